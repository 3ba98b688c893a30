// The main window's controls and menus, its start-up, resizing, the menu
// handlers, help, About, Print and Exit.
#include "Form1.h"

#include "About.h"
#include "Form_Zoom.h"
#include "Help.h"
#include "Numbers.h"
#include "Printer.h"
#include "System.h"
#include "Twips.h"
#include "SpeedBar.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

using namespace orr;

namespace mis {

namespace {

// These are the picture offsets for PictureArea; a top of 640 clears the buttons (at 120, 375
// high) and the speed captions placed at 390.
constexpr long PictureLeft = 120, PictureTop = 640, PictureRightMargin = 120, PictureBottomMargin = 120;

} // namespace

Form1::Form1(MIS_AIR1& module, printjob::PrintHooks& hooks)
    : ResizingWindow(nullptr), M(module), Hooks(hooks), PrintPage(&Printer::instance())
{
    setWindowTitle(QStringLiteral(" Missiles and Satellites"));
    setAnimated(false);
    buildControls();
    buildPanel();
    buildMenus();
    // The smallest window is 5310 by 4000 less a frame of 120 across and 345 down, the same
    // allowance Mnu_Input_Click makes.
    setMinimumSize(tw(5310 - 120), tw(4000 - 345));
    // The lambda reads HelpContextID when the key is pressed, so later changes by the menus and by
    // activation take effect.
    InstallHelpKey(this, [this] { return HelpContextID; });
    // There is one head place for each possible launch plus index 0 for the sequential flight,
    // however many launches are loaded.
    HeadNow.assign(MaxLaunches + 1, Pix{});
    HeadOld = HeadNow;
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    Surface = NewSurface();

    Command_Go = ButtonAt(Surface, QStringLiteral("&Go"), 120, 120, 975, 375,
                          QStringLiteral(" Start/pause the launch "));
    Command_Restart = ButtonAt(Surface, QStringLiteral("&Restart"), 1320, 120, 975, 375,
                               QStringLiteral(" Next launch / start again "));

    Scroll_Speed = SpeedBarAt(Surface, 2520, 150, 1455, 240);
    const SpeedCaptions speedCaptions = SpeedCaptionsUnderBar(Surface, 2520, 1455, 390);
    Label_Slow = speedCaptions.Slow;
    Label_Fast = speedCaptions.Fast;

    // The read-out under its caption, so that the narrowest window shows it.
    Label_TimeCaption = CaptionAt(Surface, QStringLiteral("Time:"), 4200, 20);
    Label_time = TimeReadOut(Surface, 4200, 250, 960, 285);

    Picture1 = NewKeptPicture(Surface, Menu_Context);
    SizePicture();

    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, 80, [this] { Timer1_Timer(); });
    FollowSpeedBar(*Timer1, *Scroll_Speed);
    RestTimerWhilePaused(*Timer1);

    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
}

QAction* Form1::addOption(QMenu* menu, const QString& text, bool checked, void (Form1::*handler)())
{
    // Wraps a member handler as the callback AddOptionItem takes; items that only flip a flag use
    // ToggleOptionItem directly instead.
    return AddOptionItem(menu, text, checked, [this, handler] { (this->*handler)(); });
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Mnu_Print = file->addAction(QStringLiteral("&Print ..."), this, [this] { Mnu_Print_Click(); });
    file->addSeparator();
    Mnu_Exit = file->addAction(QStringLiteral("E&xit"), this, [this] { ExitProgram(); });
    Mnu_Examples = menuBar()->addAction(QStringLiteral("&Examples"), this, [this] { Mnu_Examples_Click(); });
    Mnu_Input = menuBar()->addAction(QStringLiteral("&Input"), this, [this] { Mnu_Input_Click(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Mnu_Autoscale = addOption(options, QStringLiteral("&Auto Scaling"), true, &Form1::Mnu_Autoscale_Click);
    Mnu_Simultaneous = addOption(options, QStringLiteral("&Simultaneous Launch"), false, &Form1::Mnu_Simultaneous_Click);
    options->addSeparator();
    Mnu_Marks = AddOptionItem(options, QStringLiteral("&Time Marks "), false, [this] { ToggleOptionItem(Mnu_Marks, M.TimeMarks); });
    Mnu_Dark = addOption(options, QStringLiteral("&Dark Sky"), true, &Form1::Mnu_Dark_Click);
    Mnu_Stars = AddOptionItem(options, QStringLiteral("Stars on the S&ky"), true, [this] { ToggleOptionItem(Mnu_Stars, StarsOn); });
    Mnu_Theor = AddOptionItem(options, QStringLiteral("&Predicted Curve"), true,
                              [this] { TogglePredictedCurve(Mnu_Theor, M.PredictedCurve); });
    Mnu_Head = addOption(options, QStringLiteral("&Bright Head"), true, &Form1::Mnu_Head_Click);
    Mnu_Traces = AddOptionItem(options, QStringLiteral("Tra&ces"), true, [this] { ToggleOptionItem(Mnu_Traces, TracesOn); });
    // The item precess carries too: the trace pen's width.
    Mnu_Thick = AddOptionItem(options, QStringLiteral("Thick &Curves"), false, [this] { ToggleThickCurves(Mnu_Thick, TraceWidth); });
    Mnu_Sounds = AddOptionItem(options, QStringLiteral("S&ounds"), false, [this] { ToggleOptionItem(Mnu_Sounds, SoundsOn); });
    Mnu_AutoLaunch = addOption(options, QStringLiteral("Auto &Launch"), false, &Form1::Mnu_AutoLaunch_Click);
    Mnu_Zoom = menuBar()->addAction(QStringLiteral("&Zoom"), this, [this] { Mnu_Zoom_Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Mnu_How = help->addAction(QStringLiteral("&How To ..."), this, [this] { Mnu_How_Click(); });
    Mnu_Physics = help->addAction(QStringLiteral("Help on &Physics"), this, [this] { Mnu_Physics_Click(); });
    help->addSeparator();
    Mnu_About = help->addAction(QStringLiteral("&About ..."), this, [this] { Mnu_About_Click(); });
    // This top-level Exit sits beside the File menu's Exit; both end through ExitProgram.
    Menu_Exit = menuBar()->addAction(QStringLiteral("&Exit"), this, [this] { ExitProgram(); });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    // The context items call the same handlers as the buttons and menus, so each path changes the
    // same state.
    Menu_StartPause = Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Restart = Menu_Context->addAction(QStringLiteral("Restart / Next"), this, [this] { Command_Restart_Click(); });
    Menu_Examples = Menu_Context->addAction(QStringLiteral("Examples"), this, [this] { Mnu_Examples_Click(); });
    Menu_Input = Menu_Context->addAction(QStringLiteral("Input"), this, [this] { Mnu_Input_Click(); });
    // From the context menu the zoom opens only in sequential mode, matching how SyncMenus enables
    // Mnu_Zoom.
    Menu_Zoom = Menu_Context->addAction(QStringLiteral("Zoom"), this, [this] {
        if (M.Sequential) Mnu_Zoom_Click();
    });
    Menu_ExitItem = Menu_Context->addAction(QStringLiteral("Exit"), this, [this] { ExitProgram(); });
}

void Form1::SizePicture()
{
    Picture1->setGeometry(PictureArea(Surface->size(), PictureLeft, PictureTop, PictureRightMargin, PictureBottomMargin));
}

// ---- Start-up ----

void Form1::Form_Load(const QString& commandLine)
{
    Hourglass(true);
    CommandLine = commandLine.trimmed();
    // Topic 5 serves both the window's help key and the physics help.
    HelpContextID = M.HelpTopic = 5;
    M.ScreenWidth = orr::ScreenWidth();
    M.ScreenHeight = orr::ScreenHeight();
    Panel_Settings->hide();
    Timer1->timer().setInterval(Scroll_Speed->Value());

    Timer1->setRunning(false);
    // The defaults are sequential launches in natural units, display options on and auto launch
    // off. FillSettingsPanel and SyncMenus below copy these flags into the controls, so the flags
    // must be set first.
    M.Sequential = M.NaturalUnits = true;
    StarsOn = M.PredictedCurve = DarkSky = M.BrightHead = TracesOn = M.AutoScaling = true;
    AutoLaunch = false;
    InputChanged = true;
    Command_Add->setEnabled(true);
    SetColors();
    TraceWidth = 1;
    M.CurrentLaunch = 1;
    M.LoadDefaultLaunches();
    FillSettingsPanel();
    SyncMenus();

    if (Zoom) Zoom->Place();

    // The window is placed 2.5% in from the screen's corner, at 47.5% of the screen's width and
    // 95% of its height less 345 for the frame.
    move(tw(long(0.025 * M.ScreenWidth)), tw(long(0.025 * M.ScreenHeight)));
    resize(tw(long(0.475 * M.ScreenWidth)), tw(long(0.95 * M.ScreenHeight) - 345));
    show();
    MarkLoaded();
    // The picture is sized and the layout computed only after show and MarkLoaded, from the real
    // size. Command_Restart_Click then prepares launch 1, and the button is relabelled Start.
    SizePicture();
    ComputeLayout();
    Command_Restart_Click();
    Command_Go->setText(QStringLiteral("&Start"));
    Hourglass(false);

    // An example named on the command line: the library applies it and
    // comes back through Picture2. Zero or a negative number does nothing.
    const double n = Val(CommandLine.toStdString());
    // Numbers below 0.5 are ignored as well, and nothing happens while no library has set
    // ShowExamples.
    if (!CommandLine.isEmpty() && n >= 0.5 && ShowExamples) ShowExamples();
}

// ---- Resize, activation, minimise, close ----

void Form1::changeEvent(QEvent* e)
{
    ResizingWindow::changeEvent(e);
    // Each activation sets the help key back to HelpTopic, undoing Mnu_How_Click's 100. While
    // printing, a simultaneous run is switched back, because Mnu_Simultaneous_Click reads the
    // ticked item as a request for sequential.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        HelpContextID = M.HelpTopic;
        if (Hooks.Printing && !M.Sequential) Mnu_Simultaneous_Click();
    }
}

void Form1::SizeBeforeLoad()
{
    SizePicture();
}

void Form1::ResizeLoaded()
{
    // Minimising pauses a running flight through the Go handler and hides the zoom. Maximising
    // disables the zoom, and both maximised and normal sizes restart from a new layout.
    if (isMinimized()) {
        if (Running()) Command_Go_Click();
        if (Zoom) Zoom->hide();
    } else if (isMaximized()) {
        stopForNewLayout();
        SizePicture();
        Mnu_Zoom->setEnabled(false);
        if (Zoom) Zoom->hide();
        M.ZoomShown = false;
        ComputeLayout();
        Command_Restart_Click();
    } else {
        // At normal size the zoom item is enabled only in sequential mode.
        Mnu_Zoom->setEnabled(M.Sequential);
        stopForNewLayout();
        SizePicture();
        ComputeLayout();
        Command_Restart_Click();
    }
}

void Form1::stopForNewLayout()
{
    // A flight under way belongs to the old scale: the new layout starts
    // from idle with launch 1 rather than skipping to the next launch.
    Timer1->setRunning(false);
    M.StepCount = 0;
}

void Form1::closeEvent(QCloseEvent* e)
{
    // The close is refused so that ExitProgram stops the timer and unloads the examples before
    // QuitProgram.
    e->ignore();
    ExitProgram();
}

void Form1::mouseReleaseEvent(QMouseEvent* e)
{
    PopUpOnRightButton(Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

void Form1::ExitProgram()
{
    Timer1->setRunning(false);
    if (UnloadExamples) UnloadExamples();
    QuitProgram();
}

// ---- Menus ----

void Form1::SyncMenus()
{
    // Each flag is copied to both its menu item and its panel control. Rescale is usable only with
    // auto scaling off, and the zoom only in sequential mode in a window that is not maximised.
    Mnu_Theor->setChecked(M.PredictedCurve);
    Mnu_Head->setChecked(M.BrightHead);
    Mnu_Autoscale->setChecked(M.AutoScaling);
    Mnu_Simultaneous->setChecked(!M.Sequential);
    Mnu_Marks->setChecked(M.TimeMarks);
    Check_Autoscaling->setChecked(M.AutoScaling);
    Check_Sequential->setChecked(M.Sequential);
    Option_Natural->setChecked(M.NaturalUnits);
    Option_SI->setChecked(!M.NaturalUnits);
    Command_Rescale->setEnabled(!M.AutoScaling);
    Mnu_Zoom->setEnabled(M.Sequential && !isMaximized());
}

void Form1::Mnu_Examples_Click()
{
    // Stopping an idle timer would put "&Go" where "&Next" waits.
    if (Running()) Timer1->setRunning(false);
    if (M.ZoomShown) {
        M.ZoomShown = false;
        if (Zoom) Zoom->hide();
    }
    if (ShowExamples) ShowExamples();
}

void Form1::Mnu_Input_Click()
{
    // Pauses through the Go handler, which toggles, only while running, so an idle run is not
    // started by opening the panel.
    if (Running()) Command_Go_Click();
    M.ZoomShown = false;
    if (Zoom) Zoom->hide();
    if (isMaximized()) showNormal();
    // At least 5505 twips wide and 8055 high (the frame is 120 twips across
    // and 345 down); a taller menu bar than planned still shows the panel whole.
    const int wide = std::max(tw(InputWindowWidth - 120), Panel_Settings->width() + tw(PictureLeft + PictureRightMargin));
    const int high = std::max(tw(InputWindowHeight - 345), Panel_Settings->height() +
                                                               tw(PictureTop + PictureBottomMargin) + menuBar()->height());
    // The window never shrinks here: each side is the larger of the current size and what the
    // panel needs.
    const QSize need(std::max(width(), wide), std::max(height(), high));
    // While the panel is shown a lower window is heightened again.
    setMinimumSize(tw(5310 - 120), tw(InputWindowHeight - 345));
    if (need != size()) resize(need);
    Panel_Settings->show();
    Panel_Settings->raise();
    FillSettingsPanel();
    // Remove is offered only when a launch row is current and selected.
    Command_Remove->setEnabled(List1->currentRow() >= 0 && List1->currentItem() && List1->currentItem()->isSelected());
}

void Form1::Mnu_Autoscale_Click()
{
    // The flag takes the opposite of the item's tick as read here, and then the item and the
    // panel's box are set from the flag.
    M.AutoScaling = Mnu_Autoscale->isChecked() ? false : true;
    Mnu_Autoscale->setChecked(M.AutoScaling);
    Check_Autoscaling->setChecked(M.AutoScaling);
    // Turning auto scaling back on drops the chosen scale launch and the centre, recomputes the
    // layout and the zoom scale, and redraws. Turning it off only enables Rescale and keeps the
    // present scale.
    if (M.AutoScaling) {
        Command_Rescale->setEnabled(false);
        M.ScaleLaunch = 0;
        M.IncludeCentre = false;
        ComputeLayout();
        if (M.ZoomShown) ComputeZoomScale();
        RedrawScene();
    } else {
        Command_Rescale->setEnabled(true);
    }
}

void Form1::Mnu_Simultaneous_Click()
{
    Timer1->setRunning(false);
    M.Sequential = Mnu_Simultaneous->isChecked(); // the item was ticked: back to sequential
    if (M.Sequential) {
        M.CurrentLaunch = 1;
        Mnu_Zoom->setEnabled(!isMaximized());
    } else {
        M.ZoomShown = false;
        Mnu_Zoom->setEnabled(false);
        if (Zoom) Zoom->hide();
    }
    // A single launch cannot run simultaneously, so the mode falls back to sequential whatever was
    // asked, and the item and box then show the result.
    if (M.LaunchCount() == 1) M.Sequential = true;
    Mnu_Simultaneous->setChecked(!M.Sequential);
    Check_Sequential->setChecked(M.Sequential);
    // Sequential mode prepares launch 1 and simultaneous mode prepares all bodies; with Auto
    // Launch on, the run starts at once.
    if (M.Sequential) PrepareLaunch();
    else PrepareAllBodies();
    if (AutoLaunch) Command_Go_Click();
}

void Form1::Mnu_Dark_Click()
{
    // The slot colours depend on DarkSky, so SetColors must follow the toggle and come before the
    // redraw.
    ToggleOptionItem(Mnu_Dark, DarkSky);
    SetColors();
    RedrawScene();
}

void Form1::Mnu_AutoLaunch_Click()
{
    ToggleOptionItem(Mnu_AutoLaunch, AutoLaunch);
    // Turning Auto Launch on starts an idle run; turning it off leaves a running flight going.
    if (AutoLaunch && !Running()) Command_Go_Click();
}

void Form1::Mnu_How_Click()
{
    if (Running()) Command_Go_Click();
    // SendHelpKey raises the help key, whose handler reads HelpContextID, so the topic must be set
    // first.
    HelpContextID = 100;
    SendHelpKey(this);
}

void Form1::Mnu_Physics_Click()
{
    if (Running()) Command_Go_Click();
    HelpContextID = M.HelpTopic;
    SendHelpKey(this);
}

void Form1::Mnu_About_Click()
{
    ShowAbout(QStringLiteral(
        "Missiles and Satellites\n\n"
        "A body thrown from a planet falls back along an arc of an ellipse with the planet's centre in "
        "a focus; thrown fast enough it circles the planet, faster still it escapes. Launch up to twenty "
        "missiles or satellites from any point and height, with or without air resistance, one after "
        "another or all at once.\n\n"
        "Part of Orrerium, motions of celestial bodies."));
}

void Form1::Mnu_Print_Click()
{
    if (Running()) Command_Go_Click();
    M.ZoomShown = false;
    if (Zoom) Zoom->hide();
    // A figure is recorded from a sequential run in a normal window with the panel hidden and the
    // zoom closed, so each of these is forced before the dialog is shown. The layout is redone
    // only if the panel was showing.
    if (isMaximized() || isMinimized()) showNormal();
    M.Sequential = true;
    Check_Sequential->setChecked(true);
    Mnu_Simultaneous->setChecked(false);
    Mnu_Zoom->setEnabled(true);
    if (PanelShown()) {
        HidePanel();
        ComputeLayout();
        RedrawScene();
    }
    if (PrintJob) PrintJob();
}

// ---- The hooks ----

void Form1::Picture2_GotFocus()
{
    // Runs when the example library or the print-job dialog hands back launches. The flight arrays
    // follow the launch count, the run stops at launch 1, and the menus, panel, atmosphere and
    // layout are rebuilt from the new values before the redraw.
    ResizeFlightArrays();
    HidePanel();
    Timer1->setRunning(false);
    M.CurrentLaunch = 1;
    M.ElapsedTime = 0; // the old flight's time would read in the new units
    if (M.LaunchCount() == 1) M.Sequential = true;
    if (!M.Sequential) {
        M.ZoomShown = false;
        if (Zoom) Zoom->hide();
    }
    SyncMenus();
    FillSettingsPanel();
    M.SetAtmosphere(M.AtmosphereHeight);
    HelpContextID = M.HelpTopic;
    if (isMinimized() || isMaximized()) showNormal();
    ComputeLayout();
    if (M.ZoomShown) ComputeZoomScale();
    RedrawScene();
    // A command-line example opens the zoom by itself in sequential mode, unless a figure is being
    // recorded.
    if (!CommandLine.isEmpty() && M.Sequential && !Hooks.Printing) Mnu_Zoom_Click();
    Command_Go->setText(QStringLiteral("&Start"));
    raise();
    activateWindow();
}

void Form1::Picture3_GotFocus()
{
    // SuppressRefocus swallows one call: the first call after it is set only clears it.
    if (M.SuppressRefocus) {
        M.SuppressRefocus = false;
        return;
    }
    if (M.Sequential) Mnu_Zoom_Click();
}

void Form1::ResizeFlightArrays()
{
    // Holds one default Flight for each launch row; the head places keep MaxLaunches + 1 entries
    // whatever the count.
    M.Bodies.assign(M.Launches.size(), Flight{});
    HeadNow.assign(MaxLaunches + 1, Pix{});
    HeadOld = HeadNow;
}

} // namespace mis
