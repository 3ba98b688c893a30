// The main window's controls and menus, its start-up, resize and close, the
// run buttons, the options, help and About.
#include "FormM.h"

#include "About.h"
#include "Help.h"
#include "Numbers.h"
#include "NumericField.h"
#include "System.h"
#include "Twips.h"
#include "PausedHelp.h"
#include "SpeedBar.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <cmath>

using namespace orr;

namespace harmo {

namespace {
// These offsets are in twips and match the picture's first geometry: left 120 and top 1080, with
// 120 left free on the right and at the bottom.
constexpr long PictureLeft = 120, PictureTop = 1080, PictureMargin = 120;

} // namespace

// Each slot is chosen by the sky. The body head and the predicted-curve grey are the same under
// both skies.
MainColors MainColorSlots(bool dark)
{
    MainColors c;
    c.SkyColor = dark ? RGB(0, 0, 0) : RGB(255, 255, 255);
    c.TextColor = dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
    c.SunColor = dark ? RGB(255, 128, 0) : RGB(0, 128, 128);
    c.ArrowColor = dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
    c.BodyTraceColor = dark ? RGB(255, 255, 0) : RGB(0, 0, 0);
    c.RefTraceColor = dark ? RGB(0, 255, 0) : RGB(0, 0, 255);
    c.BodyHeadColor = RGB(255, 0, 0);
    c.RefHeadColor = dark ? RGB(0, 0, 255) : RGB(0, 255, 0);
    c.BrightHeadColor = dark ? RGB(255, 255, 255) : RGB(255, 0, 0);
    c.OutlineColor = dark ? RGB(255, 255, 255) : RGB(0, 0, 255);
    c.MarkColor = dark ? RGB(128, 0, 0) : RGB(128, 128, 0);
    c.CurveColor = RGB(128, 128, 128);
    return c;
}

FormM::FormM(HARMOLAW_GLB& module) : ResizingWindow(nullptr), M(module)
{
    setWindowTitle(QStringLiteral(" Kepler's  Third  Law"));
    setAnimated(false);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    buildControls();
    buildMenus();
    // The minimum size is 5448 × 3400 twips, converted to pixels.
    setMinimumSize(tw(5568 - 120), tw(4000 - 600));
    // The lambda reads HelpContextID at the moment of the key press, so the value Form_Load sets
    // later applies.
    InstallHelpKey(this, [this] { return HelpContextID; });
}

FormM::~FormM() = default;

void FormM::buildControls()
{
    Surface = NewSurface();

    // Positions and sizes are x, y, width and height in twips, as in the twRect calls below.
    Command_Go = ButtonAt(Surface, QStringLiteral("&Go"), 120, 120, 975, 375,
                          QStringLiteral(" Start/pause the simulation "));
    Command_Restart = ButtonAt(Surface, QStringLiteral("&Restart"), 1320, 120, 975, 375,
                               QStringLiteral(" Retrieve the initial conditions "));

    Label1 = TahomaCaptionAt(Surface, QStringLiteral("Slow Down"), 2400, 0, 7.5);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    Label1->setToolTip(QStringLiteral(" Speed of animation "));
    Label2 = TahomaCaptionAt(Surface, QStringLiteral("Speed Up"), 3360, 0, 7.5);
    // Speed Up is right-aligned to the speed bar's right end: 2520 + 1455 = 3975 twips.
    Label2->move(tw(2520 + 1455) - Label2->width(), 0);
    Label2->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    Label2->setToolTip(QStringLiteral(" Speed of animation "));
    Scroll_Speed = SpeedBarAt(Surface, 2520, 240, 1455, 255);
    Label3 = TahomaCaptionAt(Surface, QStringLiteral("Background"), 4320, 0, 9);
    Check_Background = new QCheckBox(QStringLiteral("&Dark"), Surface);
    Check_Background->setGeometry(twRect(4320, 240, 735, 255));
    // The box starts checked, matching the dark sky that Form_Load sets.
    Check_Background->setChecked(true);
    Label4 = TahomaCaptionAt(Surface, QStringLiteral("Time:"), 4320, 525, 9, true);

    Text_Velocity = new QLineEdit(Surface);
    Text_Velocity->setGeometry(twRect(120, 720, 735, 285));
    Text_Velocity->setAlignment(Qt::AlignCenter);
    // The window's eventFilter handles Enter, the numeric key filter and leaving the box.
    Text_Velocity->installEventFilter(this);
    Scroll_Velocity = new HScrollBar(Surface);
    Scroll_Velocity->setGeometry(twRect(840, 720, 1455, 285));

    // The header.
    Label_Title = TahomaCaptionAt(Surface, QString(), 120, 495, 8.25, true);
    Label_Left = TahomaCaptionAt(Surface, QString(), 2520, 525, 8.25);
    Label_Right = TahomaCaptionAt(Surface, QString(), 3360, 525, 8.25);
    auto value = [&](long x) {
        QLabel* l = TahomaCaptionAt(Surface, QString(), x, 770, 8.25);
        l->resize(tw(730), tw(230));
        return l;
    };
    Label_Left1 = value(2520);
    Label_Right1 = value(3360);
    Label_Time = value(4320); // under "Time:", as the other values under theirs
    // The time value is wider than the other two, at 1000 twips.
    Label_Time->resize(tw(1000), tw(230));

    Picture1 = NewKeptPicture(Surface, Menu_Context);
    // The first geometry is replaced by SizePicture whenever the window sizes the picture.
    Picture1->setGeometry(twRect(120, 1080, 5295, 6255));

    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, 120, [this] { Timer1_Timer(); });
    FollowSpeedBar(*Timer1, *Scroll_Speed);
    // FollowSpeedBar and RestTimerWhilePaused tie the run timer to the speed bar and to pauses.
    RestTimerWhilePaused(*Timer1);

    // The velocity bar steps by 10 on an arrow and by 100 on a page.
    Scroll_Velocity->setSmallChange(10);
    Scroll_Velocity->setLargeChange(100);
    // Both the finished change and live dragging run the same handler, so the entry follows the
    // thumb as it moves.
    Scroll_Velocity->onChange = [this] { Scroll_Velocity_Change(); };
    Scroll_Velocity->onScroll = [this] { Scroll_Velocity_Change(); };
    connect(Text_Velocity, &QLineEdit::textChanged, this, [this] { Text_Velocity_Change(); });

    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
    connect(Check_Background, &QCheckBox::toggled, this, [this] { Check_Background_Click(); });
}

void FormM::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Mnu_Exit = file->addAction(QStringLiteral("E&xit"), this, [] { QuitProgram(); });

    Mnu_Orbits = menuBar()->addMenu(QStringLiteral("Orbit&s"));
    connect(Mnu_Orbits, &QMenu::aboutToShow, this, [this] { Mnu_Orbits_Open(); });
    QMenu* common = Mnu_Orbits->addMenu(QStringLiteral("&Common point ..."));
    // Each item asks the program to open its experiment with command-line number 0. Nothing
    // happens when ShowExperiment is unset.
    auto open = [this](Experiment e) {
        return [this, e] {
            if (ShowExperiment) ShowExperiment(e, 0);
        };
    };
    Mnu_CPseq = common->addAction(QStringLiteral("&Sequential launch"), this, open(Experiment::CommonSequential));
    Mnu_CPsim = common->addAction(QStringLiteral("Si&multaneous"), this, open(Experiment::CommonSimultaneous));
    QMenu* arbitrary = Mnu_Orbits->addMenu(QStringLiteral("&Arbitrary ..."));
    Mnu_ARseq = arbitrary->addAction(QStringLiteral("&Sequential launch"), this, open(Experiment::ArbitrarySequential));
    Mnu_ARsim = arbitrary->addAction(QStringLiteral("Si&multaneous"), this, open(Experiment::ArbitrarySimultaneous));

    QMenu* input = menuBar()->addMenu(QStringLiteral("&Input"));
    auto inputItem = [&](const QString& text, int kind) {
        QAction* a = input->addAction(text);
        a->setCheckable(true);
        // Qt flips a checkable item before triggered fires. Flipping it back leaves the check
        // marks to Mnu_Input_Click alone.
        connect(a, &QAction::triggered, this, [this, a, kind] {
            a->setChecked(!a->isChecked()); // the handler sets the marks
            Mnu_Input_Click(kind);
        });
        return a;
    };
    Mnu_Velocity = inputItem(QStringLiteral("Initial &Velocity"), InputVelocity);
    Mnu_Semiaxis = inputItem(QStringLiteral("&Semimajor axis"), InputSemiaxis);
    Mnu_Period = inputItem(QStringLiteral("&Period"), InputPeriod);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    // The starting checks match Form_Load: dark sky, stars, predicted curve, traces and marks on;
    // bright head and thick curves off.
    Mnu_Dark = AddOptionItem(options, QStringLiteral("&Dark Sky"), true, [this] { Mnu_Dark_Click(); });
    Mnu_Stars = AddOptionItem(options, QStringLiteral("&Stars on the Sky"), true, [this] { Mnu_Stars_Click(); });
    Mnu_Theor = AddOptionItem(options, QStringLiteral("&Predicted Curve"), true, [this] { Mnu_Theor_Click(); });
    Mnu_Traces = AddOptionItem(options, QStringLiteral("&Traces"), true, [this] { Mnu_Traces_Click(); });
    Mnu_Head = AddOptionItem(options, QStringLiteral("Bright &Head"), false, [this] { Mnu_Head_Click(); });
    Mnu_Marks = AddOptionItem(options, QStringLiteral("Time &Marks "), true, [this] { Mnu_Marks_Click(); });
    Mnu_Thick = AddOptionItem(options, QStringLiteral("Thick &Curves"), false, [this] { Mnu_Thick_Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Mnu_How = help->addAction(QStringLiteral("&How To ..."), this, [this] { Mnu_How_Click(); });
    Mnu_Physics = help->addAction(QStringLiteral("Help on &Physics"), this, [this] { Mnu_Physics_Click(); });
    help->addSeparator();
    Mnu_About = help->addAction(QStringLiteral("&About"), this, [this] { Mnu_About_Click(); });
    // Quit sits on the menu bar itself and ends the program at once.
    Menu_Quit = menuBar()->addAction(QStringLiteral("&Quit"), this, [] { QuitProgram(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_StartPause = Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Restart = Menu_Context->addAction(QStringLiteral("Restart"), this, [this] { Command_Restart_Click(); });
    // The help of this window is reached through its Help menu and F1.
    Menu_Help = Menu_Context->addAction(QStringLiteral("Help"));
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"), this, [] { QuitProgram(); });
}

void FormM::SizePicture()
{
    // The picture fills the surface below the header, less the margins on the right and at the
    // bottom.
    Picture1->setGeometry(PictureArea(Surface->size(), PictureLeft, PictureTop, PictureMargin, PictureMargin));
}

// ---- Start-up ----

void FormM::Form_Load(const QString& commandLine)
{
    Hourglass(true);
    // Context 3 is also the page opened by Help on Physics.
    HelpContextID = 3;
    Timer1->setRunning(false);
    // The sky, stars, traces, predicted curve and time marks are reset to on at each load, and
    // traces drawn one pixel wide.
    M.StarsOn = M.DarkSky = M.TracesOn = true;
    PredictedCurve = TimeMarks = true;
    TraceWidth = 1;
    SetColors();

    // The semimajor axis is the entered quantity.
    Mnu_Semiaxis->setChecked(false);
    // 99 is none of the three input kinds, so InputType differs from InputSemiaxis when the click
    // below runs.
    InputType = 99;
    Entry = MainEntryFromSemiaxis(4.0f);
    Mnu_Input_Click(InputSemiaxis);
    // keepEntry_ stays set only while the bar's range and value are set.
    keepEntry_ = true;
    Scroll_Velocity->setRange(MainBarMin, MainBarMax);
    Scroll_Velocity->setValue(MainBarStart);
    keepEntry_ = false;
    // The entry is computed again after the bar is set, so it stands at semiaxis 4 whatever the
    // bar's handler left.
    Entry = MainEntryFromSemiaxis(4.0f);
    // The pattern shows 4 as "4.0". Setting the text raises textChanged and so runs
    // Text_Velocity_Change.
    Text_Velocity->setText(QString::fromStdString(Format(4, "0.0###")));
    PaintHeader(InputType);

    M.ScreenWidth = orr::ScreenWidth();
    M.ScreenHeight = orr::ScreenHeight();
    TextColor = Qt::black;
    Timer1->timer().setInterval(Scroll_Speed->Value());
    // The window is placed at 5% of the screen from the top left and sized to 60% × 75% of it. A
    // 19200 × 10800 twip screen gives the position 960, 540 and the size 11520 × 8100 twips.
    move(tw(long(0.05 * M.ScreenWidth)), tw(long(0.05 * M.ScreenHeight)));
    resize(tw(long(0.6 * M.ScreenWidth)), tw(long(0.75 * M.ScreenHeight)));
    SizePicture();

    // A number 1 to 5 opens an experiment window alone: 1 and 4 the
    // common-point simultaneous window, 2, 3 and 5 the arbitrary-orbit one.
    const QString line = commandLine.trimmed();
    const double n = line.isEmpty() ? 0 : Val(line.toStdString());
    // Only a whole number from 1 to 5 counts: "2.5" and "6" fall through to the normal start,
    // while "3" opens the arbitrary simultaneous window.
    if (n == std::floor(n) && n >= 1 && n <= 5) {
        // In this branch the main window is never shown; only the experiment window appears.
        MarkLoaded();
        ResetOrbit();
        const int k = int(n);
        if (ShowExperiment)
            ShowExperiment(k == 1 || k == 4 ? Experiment::CommonSimultaneous : Experiment::ArbitrarySimultaneous, k);
        Hourglass(false);
        return;
    }

    // On a normal start, the window is shown and the Restart handler puts the orbit at its start
    // and paints the header and time.
    show();
    MarkLoaded();
    EntryChanged = false;
    Command_Restart_Click();
    Hourglass(false);
}

// ---- Resize, close, context menu ----

bool FormM::eventFilter(QObject* o, QEvent* e)
{
    if (o == Text_Velocity) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter ends the entry: leaving the box checks it.
                Command_Restart->setFocus();
                return true;
            }
            // Any other key goes to the numeric filter, which returns true when it uses the key
            // up.
            return orr::NumericKeyPressUsedUp(Text_Velocity, k, false);
        }
        if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Losing focus to another window or to a popup menu does not end the entry. The check
            // is posted to the event loop so it runs after the focus has settled.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this] { Text_Velocity_LostFocus(); });
        }
    }
    return ResizingWindow::eventFilter(o, e);
}

void FormM::SizeBeforeLoad()
{
    SizePicture();
}

void FormM::ResizeLoaded()
{
    // Minimizing pauses a running simulation. The picture is resized only while the window is not
    // minimized, and every resize restarts the orbit.
    if (isMinimized() && Running()) Command_Go_Click();
    if (!isMinimized()) SizePicture();
    Command_Restart_Click();
}

void FormM::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the whole program, experiment windows included.
    e->accept();
    QuitProgram();
}

void FormM::mouseReleaseEvent(QMouseEvent* e)
{
    // A right-button release pops up the context menu, then the base class handles the event.
    PopUpOnRightButton(Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

// ---- Run buttons ----

void FormM::Command_Go_Click()
{
    // A pending entry change is applied first, so even a pause leaves the orbit reset to the new
    // entry.
    if (EntryChanged) {
        ResetOrbit();
        EntryChanged = false;
    }
    // A running simulation is paused: the timer is stopped and Go reads "&Go" again.
    if (Running()) {
        Timer1->setRunning(false);
        Command_Go->setText(QStringLiteral("&Go"));
        Timer1->timer().stop();
        return;
    }
    // The time turns red while the simulation runs.
    TextColor = RGB(255, 0, 0);
    // Heads are drawn only before the first step. They are exclusive-or, so drawing them again on
    // a resumed run would erase them.
    if (Run.StepCount() == 0) DrawHeads();
    Timer1->setRunning(true); // "&Pause"
}

void FormM::Command_Restart_Click()
{
    EntryChanged = false;
    // A running simulation is paused before the reset, so no tick moves the old orbit after it.
    if (Running()) Command_Go_Click();
    ResetOrbit();
    ReDraw();
}

// Pending window events run when the tick returns to the event loop; the
// run control never lets a tick run inside another.
void FormM::Timer1_Timer()
{
    // A tick that arrives after a pause stops the timer instead of moving the bodies.
    if (Running()) AdvanceAnimation();
    else Timer1->timer().stop();
}

void FormM::Mnu_Orbits_Open()
{
    // Opening the Orbits menu pauses a running simulation.
    if (Running()) Command_Go_Click();
}

// ---- Options ----

void FormM::Mnu_Dark_Click()
{
    // The menu's check is flipped and copied into the module's sky flag.
    Mnu_Dark->setChecked(!Mnu_Dark->isChecked());
    M.DarkSky = Mnu_Dark->isChecked();
    // When the box already shows this state, Qt emits no toggled signal, and the colours are not
    // refreshed here.
    Check_Background->setChecked(M.DarkSky); // a change runs the box's handler
}

void FormM::Check_Background_Click()
{
    // The box and the menu item are kept in step, then the colours are derived again for the new
    // sky.
    M.DarkSky = Check_Background->isChecked();
    Mnu_Dark->setChecked(M.DarkSky);
    SetColors();
    Picture1->setBackColor(C.SkyColor);
    ResetOrbit(); // a running simulation runs on from the new start
}

void FormM::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, M.StarsOn); }
void FormM::Mnu_Theor_Click() { TogglePredictedCurve(Mnu_Theor, PredictedCurve); }
void FormM::Mnu_Traces_Click() { ToggleOptionItem(Mnu_Traces, M.TracesOn); }
void FormM::Mnu_Marks_Click() { ToggleOptionItem(Mnu_Marks, TimeMarks); }
void FormM::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, TraceWidth); }

// Heads are exclusive-or, so drawing them in the old style removes them before the style changes.
void FormM::Mnu_Head_Click()
{
    DrawHeads(); // erased in the old style
    ToggleOptionItem(Mnu_Head, M.BrightHead);
    SetHeadStyle();
    DrawHeads();
    Picture1->DrawModeValue = DrawMode::Copy;
}

// ---- Help, About ----

void FormM::Mnu_How_Click()
{
    // How To opens help context 100, and Help on Physics opens context 3; PauseAndShowHelp is
    // given the window to pause.
    PauseAndShowHelp(*this, 100);
}

void FormM::Mnu_Physics_Click()
{
    PauseAndShowHelp(*this, 3);
}

void FormM::Mnu_About_Click()
{
    ShowAbout(QStringLiteral(
        "Kepler's Third Law\n\n"
        "The squares of the periods of revolution are as the cubes of the semimajor axes: "
        "an orbit runs beside a body on the reference circle, and four experiments launch "
        "whole families of orbits to compare their periods.\n\n"
        "Part of Orrerium, motions of celestial bodies."));
}

// ---- The header and the redraw ----

void FormM::ReDraw()
{
    Hourglass(true);
    // The option checks are brought back in line with the module's flags before the header and the
    // time are painted.
    Mnu_Stars->setChecked(M.StarsOn);
    Check_Background->setChecked(M.DarkSky); // a change runs the box's handler
    Mnu_Dark->setChecked(M.DarkSky);
    Mnu_Traces->setChecked(M.TracesOn);
    Mnu_Head->setChecked(M.BrightHead);
    PaintHeader(InputType);
    // The time turns red before it is printed at the run's current time.
    TextColor = RGB(255, 0, 0);
    PrintTime();
    Hourglass(false);
}

void FormM::PaintHeader(int kind)
{
    struct Texts {
        const char *title, *left, *right;
    };
    static const Texts velocity{"Initial velocity:", "Semiaxis:", "Period:"};
    static const Texts semiaxis{"Semimajor Axis:", "Velocity:", "Period:"};
    static const Texts period{"Period of Revolution:", "Semiaxis:", "Velocity:"};
    // Any kind that is neither velocity nor semiaxis gets the period texts, 99 included.
    const Texts& t = kind == InputVelocity ? velocity : kind == InputSemiaxis ? semiaxis : period;
    Label_Title->setText(QString::fromLatin1(t.title));
    Label_Title->adjustSize();
    Label_Left->setText(QString::fromLatin1(t.left));
    Label_Left->adjustSize();
    Label_Right->setText(QString::fromLatin1(t.right));
    Label_Right->adjustSize();
    // The title names the entered quantity and the two values show the others. For semiaxis: left
    // is velocity, right is period. For velocity: left is the semiaxis, right is the period. For
    // period: left is the semiaxis, right is the velocity.
    const double left = kind == InputSemiaxis ? Entry.v : double(Entry.a);
    const double right = kind == InputPeriod ? Entry.v : Entry.T;
    Label_Left1->setText(QString::fromStdString(Format(left, "#0.000")));
    Label_Right1->setText(QString::fromStdString(Format(right, "#0.000")));
}

// As in the experiment frame, the palette is set only when the colour changes. "#0.000" prints a
// time of 0.5 as "0.500".
void FormM::PrintTime()
{
    QPalette p = Label_Time->palette();
    if (p.color(QPalette::WindowText) != TextColor) {
        p.setColor(QPalette::WindowText, TextColor);
        Label_Time->setPalette(p);
    }
    Label_Time->setText(QString::fromStdString(Format(Run.Time(), "#0.000")));
}

} // namespace harmo
