// The main window's controls and menus, its start-up, resizing and closing,
// and the handlers of the run buttons, the options, zoom, help, About and
// Print.
#include "Form1.h"

#include "About.h"
#include "Help.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "Printer.h"
#include "System.h"
#include "Twips.h"
#include "PausedHelp.h"
#include "SpeedBar.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>

using namespace orr;

namespace prec {

namespace {

// The picture lies under the two rows of controls, 120 twips from the
// window's other edges.
constexpr long PictureLeft = 120, PictureTop = 1080, PictureRightMargin = 120, PictureBottomMargin = 120;

// A bordered, centred read-out.
QLabel* readOut(QWidget* parent, long x, long y, long w, long h)
{
    auto* l = new QLabel(parent);
    l->setGeometry(twRect(x, y, w, h));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

// buildPanel has to follow buildControls, because the settings panel is created as a child of
// Picture1, which buildControls makes. The minimum size takes off the same 120 and 345 twips that
// Form_Load takes off the start-up size.
Form1::Form1(PREC_GLB& module, printjob::PrintHooks& hooks)
    : ResizingWindow(nullptr), M(module), Hooks(hooks), PrintPage(&Printer::instance())
{
    setWindowTitle(QStringLiteral(" Equatorial Satellite"));
    setAnimated(false);
    buildControls();
    buildPanel();
    buildMenus();
    setMinimumSize(tw(5280 - 120), tw(6000 - 345));
    // The lambda reads HelpContextID each time the help key is pressed, so a later change to the
    // field takes effect without installing the key again.
    InstallHelpKey(this, [this] { return HelpContextID; });
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    Surface = NewSurface();

    // Every geometry here is in twips and goes through the twip helpers. The Go button starts at
    // the same 120-twip margin that the picture keeps from the window's edges.
    Command_Go = ButtonAt(Surface, QStringLiteral("&Go"), 120, 120, 975, 375,
                          QStringLiteral(" Start/pause the simulation "));
    Command_Restart = ButtonAt(Surface, QStringLiteral("&Restart"), 1320, 120, 975, 375,
                               QStringLiteral(" Retrieve the initial conditions "));

    Scroll_Speed = SpeedBarAt(Surface, 2520, 240, 1455, 255);
    // The two captions above the speed bar use a 7.5-point copy of the window font. adjustSize is
    // called again after the font changes so that each label's box fits the smaller text.
    QFont small = font();
    small.setPointSizeF(7.5);
    Label_Slow = CaptionAt(Surface, QStringLiteral("Slow Down"), 2400, 0);
    Label_Slow->setFont(small);
    Label_Slow->adjustSize();
    Label_Fast = CaptionAt(Surface, QStringLiteral("Speed Up"), 3420, 0);
    Label_Fast->setFont(small);
    Label_Fast->adjustSize();

    Label_TimeCaption = CaptionAt(Surface, QStringLiteral("Time:"), 4320, 36);
    Label_time = readOut(Surface, 4200, 240, 852, 252);
    // Only the time read-out gets its own text colour; the four input read-outs keep the palette
    // they inherit.
    QPalette tp = Label_time->palette();
    tp.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label_time->setPalette(tp);

    // The four columns are 1200 twips apart, so each 972-twip read-out sits under its caption and
    // leaves a gap before the next column.
    const long across[4] = {120, 1320, 2520, 3720};
    const QString names[4] = {QStringLiteral("Oblateness:"), QStringLiteral("Min. distance:"),
                              QStringLiteral("Max. distance:"), QStringLiteral("Init. velocity:")};
    // Each entry holds the address of a member, so the loop below can store each new read-out in
    // its own field.
    QLabel** values[4] = {&Label_Oblateness, &Label_mind, &Label_maxd, &Label_velocity};
    for (int i = 0; i < 4; ++i) {
        CaptionAt(Surface, names[i], across[i], 500);
        *values[i] = readOut(Surface, across[i], 720, 972, 252);
    }

    Picture1 = NewKeptPicture(Surface, Menu_Context);
    SizePicture();

    // The run timer is tied to the Go button and the speed bar, with a 100 interval. Each tick
    // calls Timer1_Timer, which advances the animation only while the run is going.
    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, 100, [this] { Timer1_Timer(); });
    FollowSpeedBar(*Timer1, *Scroll_Speed);
    RestTimerWhilePaused(*Timer1);

    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Mnu_Print = file->addAction(QStringLiteral("&Print ..."), this, [this] { Mnu_Print_Click(); });
    Mnu_Exit = file->addAction(QStringLiteral("E&xit"), this, [] { QuitProgram(); });
    Mnu_Input = menuBar()->addAction(QStringLiteral("&Input"), this, [this] { Mnu_Input_Click(); });

    Mnu_Options = menuBar()->addMenu(QStringLiteral("&Options"));
    auto option = [this](const QString& text, bool checked, void (Form1::*handler)()) {
        return AddOptionItem(Mnu_Options, text, checked, [this, handler] { (this->*handler)(); });
    };
    Mnu_Marks = option(QStringLiteral("&Time Marks "), true, &Form1::Mnu_Marks_Click);
    Mnu_Unperturbed = option(QStringLiteral("&Unperturbed Curve"), true, &Form1::Mnu_Unperturbed_Click);
    Mnu_Osculating = option(QStringLiteral("&Osculating Orbit"), false, &Form1::Mnu_Osculating_Click);
    Mnu_Dark = option(QStringLiteral("&Dark Sky"), true, &Form1::Mnu_Dark_Click);
    Mnu_Stars = option(QStringLiteral("&Stars on the Sky"), true, &Form1::Mnu_Stars_Click);
    Mnu_Head = option(QStringLiteral("&Bright Head"), true, &Form1::Mnu_Head_Click);
    Mnu_Thick = option(QStringLiteral("Thick &Curves"), false, &Form1::Mnu_Thick_Click);

    Mnu_Zoom = menuBar()->addMenu(QStringLiteral("&Zoom"));
    connect(Mnu_Zoom, &QMenu::aboutToShow, this, [this] { Mnu_Zoom_Open(); });
    Mnu_ZoomOut = Mnu_Zoom->addAction(QStringLiteral("&Zoom Out"), this, [this] { Mnu_ZoomOut_Click(); });
    Mnu_ZoomIn = Mnu_Zoom->addAction(QStringLiteral("Zoom &In"), this, [this] { Mnu_ZoomIn_Click(); });
    Mnu_Rescale = Mnu_Zoom->addAction(QStringLiteral("&Rescale"), this, [this] { Mnu_Rescale_Click(); });

    Mnu_Examples = menuBar()->addMenu(QStringLiteral("&Examples"));
    connect(Mnu_Examples, &QMenu::aboutToShow, this, [this] { Mnu_Examples_Open(); });
    auto example = [this](const QString& text, Example e) {
        return Mnu_Examples->addAction(text, this, [this, e] { Mnu_Example_Click(e); });
    };
    Mnu_Spherical = example(QStringLiteral("&Spherical Symmetry"), Example::SphericalSymmetry);
    Mnu_Oblate = example(QStringLiteral("&Oblate Spheroid"), Example::OblateSpheroid);
    Mnu_Dilate = example(QStringLiteral("&Dilate Spheroid"), Example::DilateSpheroid);
    Mnu_ClosedOblate = example(QStringLiteral("&Closed Orbit (b > 0)"), Example::ClosedOrbitOblate);
    Mnu_ClosedProlate = example(QStringLiteral("C&losed Orbit (b < 0)"), Example::ClosedOrbitProlate);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Mnu_How = help->addAction(QStringLiteral("&How To ..."), this, [this] { Mnu_How_Click(); });
    Mnu_Physics = help->addAction(QStringLiteral("Help on &Physics"), this, [this] { Mnu_Physics_Click(); });
    help->addSeparator();
    Mnu_About = help->addAction(QStringLiteral("&About"), this, [this] { Mnu_About_Click(); });
    Menu_Quit = menuBar()->addAction(QStringLiteral("&Quit"), this, [] { QuitProgram(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_StartPause = Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Restart = Menu_Context->addAction(QStringLiteral("Restart"), this, [this] { Command_Restart_Click(); });
    Menu_Erase = Menu_Context->addAction(QStringLiteral("Erase"), this, [this] { RedrawAll(); });
    Menu_Input = Menu_Context->addAction(QStringLiteral("Input"), this, [this] { Mnu_Input_Click(); });
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"), this, [] { QuitProgram(); });
}

void Form1::SizePicture()
{
    // The picture fills the surface below the control rows at 1080 twips, with a 120-twip margin
    // on the other three sides. It is recomputed from the surface's current size on every call.
    Picture1->setGeometry(PictureArea(Surface->size(), PictureLeft, PictureTop, PictureRightMargin, PictureBottomMargin));
}

// ---- Start-up ----

void Form1::Form_Load(const QString& commandLine)
{
    // The hourglass stays on through all of set-up and is turned off only after the first restart.
    Hourglass(true);
    Panel_Settings->hide();
    HelpContextID = 6;
    // The timer is stopped before the window is shown, so no tick can reach the module while its
    // inputs are still being set.
    Timer1->setRunning(false);
    // These values match the check marks that buildMenus gives the option items, so the flags and
    // the menu start out in agreement.
    StarsOn = PredictedCurve = DarkSky = BrightHead = TimeMarks = true;
    OsculatingOn = false;
    PanelClosed = true;
    SetColors();
    TraceWidth = 1;
    SetDefaultInputs();

    // The window's place and size are fractions of the screen. For example, with a width of 15360
    // it is placed 307 in, and its width is 8448 less 120, which is 8328.
    const long W = ScreenWidth(), H = ScreenHeight();
    move(tw(long(0.02 * W)), tw(long(0.02 * H)));
    resize(tw(long(0.55 * W) - 120), tw(long(0.9 * H) - 345));
    // The first interval is taken from the speed bar's starting value, before the window appears.
    Timer1->timer().setInterval(Scroll_Speed->Value());
    ComputeCharacteristicVelocities();
    show();

    const QString line = commandLine.trimmed();
    if (!line.isEmpty()) {
        // The command line is compared exactly with 1 to 4. Any other value, such as 2.5, leaves
        // the default inputs as they are. The codes do not follow menu order: 1 is the dilate
        // spheroid and 2 is spherical symmetry.
        const double code = Val(line.toStdString());
        if (code == 1) Mnu_Example_Click(Example::DilateSpheroid);
        else if (code == 2) Mnu_Example_Click(Example::SphericalSymmetry);
        else if (code == 3) Mnu_Example_Click(Example::ClosedOrbitOblate);
        else if (code == 4) Mnu_Example_Click(Example::ClosedOrbitProlate);
    }
    // Restart comes after MarkLoaded and lays out and draws the first frame with the run paused,
    // whatever the command line picked.
    MarkLoaded();
    Command_Restart_Click();
    Hourglass(false);
}

// ---- Resize, minimise, close, pop-up ----

void Form1::SizeBeforeLoad()
{
    SizePicture();
}

void Form1::ResizeLoaded()
{
    // A minimised window leaves the picture at its last size. Every other resize, and every resize
    // of any kind, restarts the run, which discards the trace drawn so far.
    if (!isMinimized()) SizePicture();
    Command_Restart_Click();
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Closing the window ends the program as Quit does.
    e->accept();
    // The close event is accepted before QuitProgram runs, so the window does not try to stay
    // open.
    QuitProgram();
}

void Form1::mouseReleaseEvent(QMouseEvent* e)
{
    // A right-button release opens the context menu, and the event is still passed on to the base
    // window.
    PopUpOnRightButton(Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

// ---- Run buttons ----

void Form1::Command_Go_Click()
{
    // Pausing also sets the Restart caption back and draws the reference curves for the point
    // where the run stopped.
    if (Running()) {
        Command_Restart->setText(QStringLiteral("&Restart"));
        Timer1->setRunning(false); // "&Go"
        // The reference curves of the state where the run stands.
        if (PredictedCurve) DrawOsculatingEllipse();
        if (OsculatingOn) {
            // While a figure is printed, the osculating orbit is also given the ellipse, even when
            // the unperturbed-curve option is off.
            if (Hooks.Printing && !PredictedCurve) DrawOsculatingEllipse();
            DrawOsculatingOrbit();
        }
        return;
    }
    // With the panel open, the run is reset from the judged fields and Go is called again. The
    // panel is now hidden and the timer is stopped, so the second call reaches the start path and
    // does not recurse further.
    if (PanelShown()) {
        HidePanel();
        ResetRun();
        Command_Go_Click();
        return;
    }
    // The speed is taken from the module each time the run resumes.
    M.CurrentSpeed = M.Speed();
    // A resume mark is drawn only once time units have been counted and at least one reference
    // curve is shown, so the very first start draws none.
    if (M.UnitCount != 0 && (OsculatingOn || PredictedCurve)) DrawResumeMark();
    Timer1->setRunning(true); // "&Pause"
}

void Form1::Command_Restart_Click()
{
    // Closing the panel already leaves the run paused, since Input paused it, so the timer is not
    // touched on this path.
    if (PanelShown()) {
        HidePanel();
        ResetRun();
        return;
    }
    EndPrintJobOfHiddenDialog();
    Timer1->setRunning(false);
    ResetRun();
}

void Form1::Command_Go_GotFocus()
{
    // Restarting redraws the picture from scratch, which puts the base of the recorded figure on
    // the page.
    if (Hooks.Printing) Command_Restart_Click();
}

void Form1::ResetRun()
{
    // The layout and the initial state have to exist before RedrawAll, which draws from both.
    ComputeLayout();
    SetInitialState();
    RedrawAll();
}

void Form1::PauseWithoutDrawing()
{
    // Unlike pausing with Go, this stops the timer without drawing the reference curves. It does
    // nothing if the run is already paused.
    if (!Running()) return;
    Timer1->setRunning(false); // "&Go"
}

void Form1::Timer1_Timer()
{
    // A tick that arrives after the timer was stopped is ignored.
    if (Running()) AdvanceAnimation();
}

void Form1::EndPrintJobOfHiddenDialog()
{
    // The dialog is brought back only when a print or data job is in progress, a dialog has been
    // set, and that dialog is hidden.
    if (!(Hooks.Printing || Hooks.WritingData) || !PrintDialog || PrintDialog->isVisible()) return;
    PrintDialog->ShowForPrint();
    PrintDialog->Picture_Link_GotFocus();
}

// ---- Options ----

void Form1::Mnu_Marks_Click() { ToggleOptionItem(Mnu_Marks, TimeMarks); }
void Form1::Mnu_Unperturbed_Click() { TogglePredictedCurve(Mnu_Unperturbed, PredictedCurve); }
void Form1::Mnu_Osculating_Click() { ToggleOptionItem(Mnu_Osculating, OsculatingOn); }
void Form1::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, StarsOn); }
void Form1::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, TraceWidth); }

void Form1::Mnu_Dark_Click()
{
    // A sky change alters the background and every colour slot, so the whole picture is redrawn
    // rather than patched.
    ToggleOptionItem(Mnu_Dark, DarkSky);
    SetColors();
    RedrawAll();
}

void Form1::Mnu_Head_Click()
{
    // The head is erased where it stands and drawn again in its new fill.
    Picture1->DrawModeValue = DrawMode::Xor;
    // The first pair draws in exclusive-or with the old fill and ring, which erases the head. The
    // second pair draws with the new ones. Going from bright to dim, for example, the head is
    // erased without a ring, then drawn dim with its ring.
    if (!BrightHead) Ring(M.Head[0]);
    Head(M.Head[0]);
    ToggleOptionItem(Mnu_Head, BrightHead);
    HeadFill = BrightHead ? C.HeadBright : C.HeadDim;
    if (!BrightHead) Ring(M.Head[0]);
    Head(M.Head[0]);
    Picture1->DrawModeValue = DrawMode::Copy;
}

// ---- Zoom ----

void Form1::Mnu_Zoom_Open() { EndPrintJobOfHiddenDialog(); }

void Form1::Mnu_ZoomOut_Click()
{
    // Zooming out by 0.8 and then in by 1.25 gives back the original scale, since 0.8 × 1.25 = 1.
    M.Zoom(1 / 1.25f);
    RedrawAll();
}

void Form1::Mnu_ZoomIn_Click()
{
    M.Zoom(1.25f);
    RedrawAll();
}

void Form1::Mnu_Rescale_Click()
{
    // The run goes on: it is laid out with its own values.
    ComputeLayout(true);
    RedrawAll();
}

// ---- Help, About, Print ----

void Form1::Mnu_How_Click()
{
    // The Physics topic uses context 6, the same value Form_Load sets as the help key's context.
    PauseAndShowHelp(*this, 100);
}

void Form1::Mnu_Physics_Click()
{
    PauseAndShowHelp(*this, 6);
}

void Form1::Mnu_About_Click()
{
    ShowAbout(QStringLiteral(
        "Equatorial Satellite\n\n"
        "A satellite moves in the equatorial plane of a planet that is not a sphere. "
        "Near an oblate planet the attraction is stronger than the inverse-square law, "
        "near a prolate one weaker; the orbit is then no fixed ellipse, and its line of "
        "apsides turns forwards or backwards.\n\n"
        "Part of Orrerium, motions of celestial bodies."));
}

void Form1::Mnu_Print_Click()
{
    // A maximised window is restored before the print dialog opens.
    if (isMaximized()) showNormal();
    // An open panel is closed and its values are judged, so that the recorded figure starts from a
    // fresh run.
    if (PanelShown()) {
        HidePanel();
        ResetRun();
    }
    // Without a dialog set, Print does nothing beyond the steps above.
    if (PrintDialog) PrintDialog->ShowForRecording();
}

} // namespace prec
