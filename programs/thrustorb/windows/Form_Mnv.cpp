// The main window's controls and menus, its start-up, resize and close, and
// the handlers of the options, zoom items, help, About and Exit.
#include "Form_Mnv.h"

#include "About.h"
#include "NumericField.h"
#include "Form_Rel.h"
#include "Help.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"
#include "SpeedBar.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

using namespace orr;

namespace thr {

namespace {

// The picture lies under the rows of controls.
constexpr long PictureLeft = 180, PictureTop = 2000, PictureMargin = 120;

} // namespace

Form_Mnv::Form_Mnv(THRUSTORB2& module, printjob::PrintHooks& hooks) : ResizingWindow(nullptr), M(module), Hooks(hooks)
{
    setWindowTitle(QStringLiteral(" Orbital Maneuvers"));
    setAnimated(false);
    buildControls();
    buildPanel();
    buildMenus();
    // The minimum size is 5900 by 7000 twips less the menu bar's height, the narrowest window that
    // the rows of controls above the picture are laid out to fit.
    setMinimumSize(tw(5900), tw(7000) - menuBar()->sizeHint().height());
    // The help key reads M.HelpTopic when it is pressed, not now, so Mnu_How_Click can swap the
    // topic for a moment around SendHelpKey and put it back.
    InstallHelpKey(this, [this] { return M.HelpTopic; });
}

Form_Mnv::~Form_Mnv() = default;

QPoint Form_Mnv::Pixel(double x, double y) const
{
    // Model coordinates become picture pixels about (CenterX, CenterY); y is negated because
    // screen y grows downward. With CenterX 200, CenterY 150 and ViewScale 100, the point (1, 0.5)
    // lands at (300, 100).
    return QPoint(CInt(CenterX + x * ViewScale), CInt(CenterY - y * ViewScale));
}

void Form_Mnv::buildControls()
{
    Surface = NewSurface();

    // Every push button above the picture is made here with its geometry in twips and a tooltip,
    // and setAutoDefault is switched off.
    auto button = [this](const QString& text, long x, long y, long w, long h, const QString& tip) {
        auto* b = new QPushButton(text, Surface);
        b->setGeometry(twRect(x, y, w, h));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        return b;
    };
    // Everything above the picture fits the narrowest window (5900 twips).
    Command_Go = button(QStringLiteral("&Start"), 120, 120, 900, 375, QStringLiteral(" Start/pause the flight "));
    Command_Restart = button(QStringLiteral("&Restart"), 1080, 120, 900, 375, QStringLiteral(" Back to the start "));
    Command_Erase = button(QStringLiteral("Er&ase"), 2040, 120, 900, 375, QStringLiteral(" Erase the traces "));

    Label_TimeCaption = CaptionAt(Surface, QStringLiteral("Time:"), 3000, 165);
    Label_time = TimeReadOut(Surface, 3420, 120, 900, 330);

    Scroll_Speed = SpeedBarAt(Surface, 4380, 150, 1440, 240);
    const SpeedCaptions speedCaptions = SpeedCaptionsUnderBar(Surface, 4380, 1440, 400, SpeedCaptionColours::Plain);
    Label_Slow = speedCaptions.Slow;
    Label_Fast = speedCaptions.Fast;

    Frame_Mode = new QGroupBox(QStringLiteral("Maneuvers:"), Surface);
    Frame_Mode->setGeometry(twRect(120, 660, 1920, 1200));
    Option_Store = new QRadioButton(QStringLiteral("&Store in memory"), Frame_Mode);
    Option_Store->setGeometry(twRect(100, 330, 1780, 300));
    Option_Reproduce = new QRadioButton(QStringLiteral("Repro&duce"), Frame_Mode);
    Option_Reproduce->setGeometry(twRect(100, 720, 1780, 300));
    // The initial choices are Reproduce and Local vertical; the options built later and the menu
    // items are initialised to match.
    Option_Reproduce->setChecked(true);
    connect(Option_Store, &QRadioButton::clicked, this, [this] { Option_Store_Click(); });
    connect(Option_Reproduce, &QRadioButton::clicked, this, [this] { Option_Reproduce_Click(); });

    Frame_Orientation = new QGroupBox(QStringLiteral("Use for orientation:"), Surface);
    Frame_Orientation->setGeometry(twRect(2100, 660, 1920, 1200));
    Option_Velocity = new QRadioButton(QStringLiteral("&Velocity vector"), Frame_Orientation);
    Option_Velocity->setGeometry(twRect(100, 330, 1780, 300));
    Option_Space = new QRadioButton(QStringLiteral("&Local vertical"), Frame_Orientation);
    Option_Space->setGeometry(twRect(100, 720, 1780, 300));
    Option_Space->setChecked(true);
    connect(Option_Space, &QRadioButton::clicked, this, [this] { Option_Space_Click(); });
    connect(Option_Velocity, &QRadioButton::clicked, this, [this] { Option_Velocity_Click(); });

    // The push buttons stand as a cross: up, down, forward (right), backward.
    const QString arrows[4] = {QString(QChar(0x2191)), QString(QChar(0x2193)), QString(QChar(0x2192)),
                               QString(QChar(0x2190))};
    const char* tips[4] = {" Manual control -- Up ", " Manual control -- Down ", " Manual control -- Forward ",
                           " Manual control -- Backward "};
    // The four positions form a cross. Up (y 690) and down (y 1470) share x 4660, and forward (x
    // 5200) and backward (x 4120) sit on the middle row, y 1080, halfway between. Index i matches
    // arrows, tips and the value passed to Command_Push_Click.
    const long px[4] = {4660, 4660, 5200, 4120}, py[4] = {690, 1470, 1080, 1080};
    for (int i = 0; i < 4; ++i) {
        Command_Push[i] = button(arrows[i], px[i], py[i], 510, 375, QString::fromLatin1(tips[i]));
        QFont f = Command_Push[i]->font();
        f.setBold(true);
        Command_Push[i]->setFont(f);
        // The lambda captures i by value, so each button reports its own index after the loop
        // ends.
        connect(Command_Push[i], &QPushButton::clicked, this, [this, i] { Command_Push_Click(i); });
    }

    Frame_Printing = new QGroupBox(QStringLiteral("Printing the trajectory:"), Surface);
    Frame_Printing->setGeometry(twRect(5880, 660, 2300, 1200));
    Frame_Printing->setToolTip(QStringLiteral(" To print the trajectory click <Begin> and then perform the maneuvers "));
    Command_Begin = new QPushButton(QStringLiteral("&Begin"), Frame_Printing);
    Command_Begin->setGeometry(twRect(120, 300, 2060, 375));
    Command_Begin->setToolTip(QStringLiteral(" Swith on/off printing the trajectory "));
    Command_Cancel = new QPushButton(QStringLiteral("&Cancel"), Frame_Printing);
    Command_Cancel->setGeometry(twRect(120, 720, 2060, 375));
    Command_Cancel->setToolTip(QStringLiteral(" Stop printing the trajectory "));
    // The printing frame starts hidden.
    Frame_Printing->hide();
    connect(Command_Begin, &QPushButton::clicked, this, [this] { Command_Begin_Click(); });
    connect(Command_Cancel, &QPushButton::clicked, this, [this] { Command_Cancel_Click(); });

    Picture1 = NewKeptPicture(Surface, Menu_Context);
    // This runs before buildPanel, so Panel_Settings is still null and sizePicture places only the
    // picture.
    sizePicture();

    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, 80, [this] { Timer1_Timer(); });
    FollowSpeedBar(*Timer1, *Scroll_Speed);
    RestTimerWhilePaused(*Timer1);

    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
    connect(Command_Erase, &QPushButton::clicked, this, [this] { Command_Erase_Click(); });
}

void Form_Mnv::buildMenus()
{
    // The helper wraps a member-function pointer in a lambda so each option item can be declared
    // on one line with its initial check state.
    auto option = [this](QMenu* menu, const QString& text, bool checked, void (Form_Mnv::*handler)()) {
        return AddOptionItem(menu, text, checked, [this, handler] { (this->*handler)(); });
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Mnu_Print = file->addAction(QStringLiteral("&Print ..."), this, [this] { Mnu_Print_Click(); });
    file->addSeparator();
    Mnu_Exit = file->addAction(QStringLiteral("E&xit"), this, [this] { Mnu_Exit_Click(); });
    Mnu_Examples = menuBar()->addAction(QStringLiteral("&Examples"), this, [this] { Mnu_Examples_Click(); });

    QMenu* zoom = menuBar()->addMenu(QStringLiteral("&Zoom "));
    Mnu_Rescale = zoom->addAction(QStringLiteral("&Rescale"), this, [this] { Mnu_Rescale_Click(); });
    Mnu_Out = zoom->addAction(QStringLiteral("Zoom &out"), this, [this] { Mnu_Out_Click(); });
    Mnu_In = zoom->addAction(QStringLiteral("Zoom &in"), this, [this] { Mnu_In_Click(); });
    zoom->addSeparator();
    QMenu* rel = zoom->addMenu(QStringLiteral("&Relative Motion"));
    Mnu_RelGlobal = rel->addAction(QStringLiteral("&Global"), this, [this] { Mnu_RelGlobal_Click(); });
    Mnu_RelLocal = rel->addAction(QStringLiteral("&Local"), this, [this] { Mnu_RelLocal_Click(); });

    Mnu_Input = menuBar()->addAction(QStringLiteral("&Input"), this, [this] { Mnu_Input_Click(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    // These initial checks must agree with the flags that Form_Load sets: DarkSky, StarsOn,
    // TracesOn and SoundsOn true, and TraceWidth 1 for thin curves.
    Mnu_Curve = option(options, QStringLiteral("&Predicted Curve"), true, &Form_Mnv::Mnu_Curve_Click);
    Mnu_Marks = option(options, QStringLiteral("&Time Marks "), false, &Form_Mnv::Mnu_Marks_Click);
    Mnu_Dark = option(options, QStringLiteral("&Dark Sky"), true, &Form_Mnv::Mnu_Dark_Click);
    Mnu_Stars = option(options, QStringLiteral("Stars on the S&ky"), true, &Form_Mnv::Mnu_Stars_Click);
    Mnu_Head = option(options, QStringLiteral("&Bright Head"), false, &Form_Mnv::Mnu_Head_Click);
    Mnu_Traces = option(options, QStringLiteral("Tra&ces"), true, &Form_Mnv::Mnu_Traces_Click);
    Mnu_Thick = option(options, QStringLiteral("Thick &Curves"), false, &Form_Mnv::Mnu_Thick_Click);
    Mnu_Sounds = option(options, QStringLiteral("&Sounds"), true, &Form_Mnv::Mnu_Sounds_Click);

    // Close on the menu bar runs the same exit path as File > Exit.
    Mnu_Close = menuBar()->addAction(QStringLiteral("&Close"), this, [this] { Mnu_Exit_Click(); });
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Mnu_How = help->addAction(QStringLiteral("&How To ..."), this, [this] { Mnu_How_Click(); });
    Mnu_Physics = help->addAction(QStringLiteral("Help on &Physics"), this, [this] { Mnu_Physics_Click(); });
    help->addSeparator();
    mnu_About = help->addAction(QStringLiteral("&About ..."), this, [this] { mnu_About_Click(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Context->addAction(QStringLiteral("Restart"), this, [this] { Command_Restart_Click(); });
    Menu_Context->addAction(QStringLiteral("Erase"), this, [this] { Command_Erase_Click(); });
    // The context menu's Zoom item opens the local relative-motion view, not the Zoom menu.
    Menu_Context->addAction(QStringLiteral("Zoom"), this, [this] { Mnu_RelLocal_Click(); });
    Menu_Context->addAction(QStringLiteral("Examples"), this, [this] { Mnu_Examples_Click(); });
    Menu_Context->addAction(QStringLiteral("Input"), this, [this] { Mnu_Input_Click(); });
    Menu_Context->addAction(QStringLiteral("Exit"), this, [this] { Mnu_Exit_Click(); });
}

void Form_Mnv::sizePicture()
{
    // The picture's origin is at 180 by 2000 twips with a 120-twip margin on the right and bottom.
    // The input panel, once built, is moved to the same top-left corner so it covers the picture.
    Picture1->setGeometry(PictureArea(Surface->size(), PictureLeft, PictureTop, PictureMargin, PictureMargin));
    if (Panel_Settings) Panel_Settings->move(Picture1->pos());
}

// ---- Start-up ----

void Form_Mnv::Form_Load(const QString& commandLine)
{
    // Colours are set before the default maneuvers are loaded. MeasureHeights must run before B0,
    // because B0 scales MaxHeight by the planet's radius: a MaxHeight of 0.5 with a PlanetRadius
    // of 6400 gives B0 = 9600.
    Hourglass(true);
    Panel_Settings->hide();
    Timer1->setRunning(false);
    DarkSky = StarsOn = TracesOn = SoundsOn = true;
    M.HelpTopic = 10;
    TraceWidth = 1;
    SetColors();
    LoadDefaultManeuvers();
    M.MeasureHeights();
    M.B0 = (1 + M.MaxHeight) * M.PlanetRadius;

    const long sw = ScreenWidth(), sh = ScreenHeight();
    // The window opens at 1% of the screen's width and 2% of its height from the corner, and is
    // 48% wide and 92% tall less the menu bar. A screen 20000 wide gets a window 9600 wide at left
    // 200.
    move(tw(long(0.01 * sw)), tw(long(0.02 * sh)));
    resize(tw(long(0.48 * sw)), tw(long(0.92 * sh)) - menuBar()->sizeHint().height());
    // The timer's interval is taken straight from the speed bar's value.
    Timer1->timer().setInterval(Scroll_Speed->Value());
    ResetSimulation();
    show();
    // MarkLoaded comes before Form_Resize so that this resize takes the loaded path, with scaling
    // and a full redraw, instead of only placing the picture.
    MarkLoaded();
    Form_Resize();
    if (Rel) Rel->PlaceBeside(*this);

    // A positive number on the command line: the program then shows the
    // example library, which applies that example.
    (void)commandLine;
    // The command line is not used here. The restart brings the flight to its start before the
    // hourglass is cleared.
    Command_Restart_Click();
    Hourglass(false);
}

// ---- Resize, minimise, close ----

bool Form_Mnv::eventFilter(QObject* o, QEvent* e)
{
    // Label10 is clicked through this filter on mouse release.
    if (o == Label10 && e->type() == QEvent::MouseButtonRelease) Label10_Click();
    // Key handling waits until Text_Time exists, that is, until the panel is built. Enter is
    // swallowed in the time box. In the other boxes it moves the focus away, and the resulting
    // FocusOut runs the range check in Box_LostFocus.
    if (e->type() == QEvent::KeyPress && Text_Time) {
        auto* box = qobject_cast<QLineEdit*>(o);
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (box == Text_Time && enter) return true;
        if (enter && (box == Text_Height || box == Text_MaxHeight || box == Text_Velocity)) {
            Command_Restart->setFocus();
            return true;
        }
        if (enter && (box == Text_Atmosphere || box == Text_Resistance)) {
            Command_Go->setFocus();
            return true;
        }
        if (box && box->parent() == Panel_Settings && NumericKeyPressUsedUp(box, k, false)) return true;
    }
    if (o == Text_Time && e->type() == QEvent::FocusOut) Text_Time_LostFocus();
    for (QLineEdit* box : {Text_Height, Text_MaxHeight, Text_Velocity, Text_Atmosphere, Text_Resistance})
        if (o == box && e->type() == QEvent::FocusOut && !filling_) Box_LostFocus(box);
    return ResizingWindow::eventFilter(o, e);
}

void Form_Mnv::SizeBeforeLoad()
{
    sizePicture();
}

void Form_Mnv::ResizeLoaded()
{
    // Minimising pauses a running flight, hides the relative-motion window and clears RelShown. A
    // normal resize keeps whichever scaling mode is active, the rescale to the extents or the
    // default scale, and then redraws.
    if (isMinimized()) {
        if (Running()) Command_Go_Click();
        if (Rel) Rel->hide();
        M.RelShown = false;
    } else {
        sizePicture();
        if (M.Rescaled) ComputeRescale();
        else ComputeDefaultScale();
        RedrawScene();
    }
}

void Form_Mnv::closeEvent(QCloseEvent* e)
{
    e->accept();
    Mnu_Exit_Click();
}

void Form_Mnv::mouseReleaseEvent(QMouseEvent* e)
{
    // Only the right button opens the context menu. The event is still passed on to QMainWindow.
    PopUpOnRightButton(Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

void Form_Mnv::Mnu_Exit_Click()
{
    // When no EndProgram has been set, the window falls back to QuitProgram.
    if (EndProgram) EndProgram();
    else QuitProgram();
}

// ---- Options ----

void Form_Mnv::Mnu_Curve_Click()
{
    // Only switching the curve on draws it at once.
    TogglePredictedCurve(Mnu_Curve, M.PredictedCurve);
    if (M.PredictedCurve) DrawPredictedCurve();
}

void Form_Mnv::Mnu_Marks_Click() { ToggleOptionItem(Mnu_Marks, M.TimeMarks); }

void Form_Mnv::Mnu_Dark_Click()
{
    // Colours are rebuilt before both pictures are redrawn, and the relative picture only when it
    // is shown.
    ToggleOptionItem(Mnu_Dark, DarkSky);
    SetColors();
    RedrawScene();
    if (M.RelShown) RedrawRelative();
}

void Form_Mnv::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, StarsOn); }

void Form_Mnv::Mnu_Head_Click()
{
    // Command_Go_Click toggles, so this pause-and-resume pair restores whatever running state
    // there was around the reset and redraw.
    const bool was = Running();
    if (was) Command_Go_Click();
    ToggleOptionItem(Mnu_Head, M.BrightHead);
    ResetSimulation();
    RedrawScene();
    if (M.RelShown) RedrawRelative();
    if (was) Command_Go_Click();
}

void Form_Mnv::Mnu_Traces_Click() { ToggleOptionItem(Mnu_Traces, TracesOn); }

void Form_Mnv::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, TraceWidth); }

void Form_Mnv::Mnu_Sounds_Click() { ToggleOptionItem(Mnu_Sounds, SoundsOn); }

// ---- Zoom ----

void Form_Mnv::Mnu_Rescale_Click()
{
    // Rescaling needs known extents. Setting Rescaled makes later resizes and zooms work on
    // M.MainBounds.
    if (!M.ExtentsKnown) return;
    M.Rescaled = true;
    ComputeRescale();
    RedrawScene();
}

namespace {
// All four bounds are multiplied about the origin, so the view keeps its centre at zero and
// changes only its size.
void ScaleBounds(Bounds& b, float f)
{
    b.MaxX *= f, b.MinX *= f, b.MaxY *= f, b.MinY *= f;
}
} // namespace

void Form_Mnv::Mnu_Out_Click()
{
    if (M.Rescaled) {
        ScaleBounds(M.MainBounds, 1.25f);
        ComputeRescale();
    } else {
        // In default mode, 1 + MaxHeight is scaled as the outer radius, as B0 uses it. With
        // MaxHeight 1, zooming out gives 1.25·2 − 1 = 1.5, capped at 10.
        M.MaxHeight = std::min(10.0, 1.25 * (1 + M.MaxHeight) - 1);
        ComputeDefaultScale();
    }
    RedrawScene();
    if (M.RelShown && Rel) Rel->ShowCaption();
}

void Form_Mnv::Mnu_In_Click()
{
    if (M.Rescaled) {
        ScaleBounds(M.MainBounds, 0.8f);
        ComputeRescale();
    } else {
        // 0.8 undoes 1.25, so zooming in after zooming out returns to the same height unless a cap
        // intervened: 9 goes out to 11.5, is capped at 10, and comes back in to 7.8. The floor
        // here is 0.01.
        M.MaxHeight = std::max(0.01, 0.8 * (1 + M.MaxHeight) - 1);
        ComputeDefaultScale();
    }
    RedrawScene();
    if (M.RelShown && Rel) Rel->ShowCaption();
}

void Form_Mnv::Mnu_RelGlobal_Click()
{
    M.RelShown = true;
    M.RelLocal = false;
    Rel->ShowNormal();
    // The global view refits to the extents when they are known. The local view does not.
    if (M.ExtentsKnown) Rel->RescaleRelative();
    RedrawRelative();
}

void Form_Mnv::Mnu_RelLocal_Click()
{
    M.RelShown = true;
    M.RelLocal = true;
    Rel->ShowNormal();
    RedrawRelative();
}

// ---- Help, About, Examples ----

void Form_Mnv::Mnu_How_Click()
{
    // The flight is paused, then topic 100 is sent through the live-reading help key and the
    // module's current topic is restored for later presses.
    if (Running()) Command_Go_Click();
    const int kept = M.HelpTopic;
    M.HelpTopic = 100;
    SendHelpKey(this);
    M.HelpTopic = kept;
}

void Form_Mnv::Mnu_Physics_Click()
{
    if (Running()) Command_Go_Click();
    SendHelpKey(this);
}

void Form_Mnv::mnu_About_Click()
{
    ShowAbout(QStringLiteral(
        "Orbital Maneuvers and Relative Motion\n\n"
        "A space probe leaves an orbital station and changes its velocity by short impulses: "
        "forward, backward, up or down. Watch its orbit about the planet and its motion as seen "
        "from the station, and learn why a push forward makes the probe fall behind.\n\n"
        "Part of Orrerium, motions of celestial bodies."));
}

void Form_Mnv::Mnu_Examples_Click()
{
    // The flight is paused and the relative window hidden before the example library opens.
    // Nothing opens if ShowExamples has not been set.
    if (Running()) Command_Go_Click();
    if (Rel) Rel->hide();
    if (ShowExamples) ShowExamples();
}

} // namespace thr
