// The main window's controls and menus, its start-up, and the handlers of
// the run buttons, the options, the frames, help, About, Print and Exit.
#include "Form1.h"

#include "About.h"
#include "Form_Rel.h"
#include "Help.h"
#include "Numbers.h"
#include "Printer.h"
#include "System.h"
#include "Twips.h"
#include "PausedHelp.h"
#include "SpeedBar.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

using namespace orr;

namespace dbl {

namespace {

// The picture lies under the two rows of controls, 120 twips from the
// window's other edges.
constexpr long PictureLeft = 120, PictureTop = 1130, PictureRightMargin = 120, PictureBottomMargin = 120;

// A bordered, centred read-out on the tool tip's background colour.
QLabel* readOut(QWidget* parent, long x, long y, long w)
{
    auto* l = new QLabel(parent);
    l->setGeometry(twRect(x, y, w, 285));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without automatic fill the Window colour set below would not be painted behind the text.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    l->setPalette(p);
    return l;
}

} // namespace

// The widgets are built before the size limit and KeepControlsWhole, which act on controls that
// already exist.
Form1::Form1(DBL_GLB& module, printjob::PrintHooks& hooks)
    : ResizingWindow(nullptr), M(module), Hooks(hooks), PrintPage(&Printer::instance())
{
    setWindowTitle(QStringLiteral(" Double Star"));
    setAnimated(false); // the picture follows a resize at once, with one reset
    buildControls();
    buildPanel();
    buildMenus();
    // The minimum takes off the same 120 and 345 twips as the start-up size in Form_Load.
    setMinimumSize(tw(5280 - 120), tw(4000 - 345));
    KeepControlsWhole();
    // The lambda reads HelpContextID at each key press, so the value Form_Load sets later is the
    // one used.
    InstallHelpKey(this, [this] { return HelpContextID; });
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    Surface = NewSurface();

    Command_Go = ButtonAt(Surface, QStringLiteral("&Go"), 120, 120, 975, 375,
                          QStringLiteral(" Start/pause the simulation "));
    Command_Restart = ButtonAt(Surface, QStringLiteral("&Restart"), 1320, 120, 975, 375,
                               QStringLiteral(" Retrieve the initial conditions "));

    Scroll_Speed = SpeedBarAt(Surface, 2520, 240, 1455, 240);
    const SpeedCaptions speedCaptions = SpeedCaptionsUnderBar(Surface, 2520, 1455, 500);
    Label_Slow = speedCaptions.Slow;
    Label_Fast = speedCaptions.Fast;

    Label4 = CaptionAt(Surface, QStringLiteral("Time:"), 4320, 165);
    // The time read-out starts at 0 with three decimals, in dark red text over the tool-tip
    // background.
    Label_time = readOut(Surface, 4920, 120, 975);
    Label_time->setText(QString::fromStdString(Format(0, "0.000")));
    QPalette tp = Label_time->palette();
    tp.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label_time->setPalette(tp);

    // The read-outs of the inputs, in one row under the buttons.
    long x = 120;
    // Lays the caption and read-out pairs left to right on a shared x: the caption's pixel width
    // times 15 is added as twips, plus a 60-twip gap, then a 735-twip read-out and 240 twips
    // before the next pair. E.g. a caption 100 pixels wide at x = 120 puts its read-out at 1680
    // and the next caption at 2655.
    auto pair = [&](QLabel*& label, QLabel*& value, const QString& text) {
        label = CaptionAt(Surface, text, x, 750);
        x += label->width() * 15 + 60;
        value = readOut(Surface, x, 705, 735);
        x += 735 + 240;
    };
    pair(Label_Mass, Label_ratio, QStringLiteral("Mass ratio m/M: "));
    pair(Label_Velocity, Label_vel, QStringLiteral("Relative velocity:   "));
    pair(Label12, Label_center, QStringLiteral("Center-of-mass velocity:"));
    pair(Label13, Label_angle, QStringLiteral("Direction (in degrees):"));

    // The back buffer takes every drawing of the figure; the visible picture
    // lies over it and receives copies. The back buffer's repaint has nothing
    // to do; the visible one's copies the back buffer.
    Picture1 = new PictureBox(Surface);
    Picture1->setAutoRedraw(true);
    Picture1->setBackColor(RGB(0, 0, 0));
    Picture1->onPaint = KeptPicturePaint;
    Picture1->hide();
    Picture3 = new PictureBox(Surface);
    Picture3->setAutoRedraw(true);
    Picture3->setBackColor(RGB(0, 0, 0));
    // A right-button release on the visible picture opens the same context menu as one on the
    // window itself.
    Picture3->onMouseUp = [this](Qt::MouseButton b, double, double) { Picture3_MouseUp(b); };
    // Called only once both pictures exist, since Picture3 is given Picture1's geometry.
    SizePictures();

    Timer1 = MakeRunTimer(Command_Go, Scroll_Speed, this, 100, [this] { Timer1_Timer(); });
    FollowSpeedBar(*Timer1, *Scroll_Speed);
    RestTimerWhilePaused(*Timer1);

    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
}

QAction* Form1::addOption(QMenu* menu, const QString& text, bool checked, void (Form1::*handler)())
{
    return AddOptionItem(menu, text, checked, [this, handler] { (this->*handler)(); });
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Mnu_Print = file->addAction(QStringLiteral("&Print"), this, [this] { Mnu_Print_Click(); });
    file->addSeparator();
    Mnu_Exit = file->addAction(QStringLiteral("E&xit"), this, [] { QuitProgram(); });
    Mnu_Input = menuBar()->addAction(QStringLiteral("&Input"), this, [this] { Mnu_Input_Click(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Mnu_Center = addOption(options, QStringLiteral("&Center-of-mass frame"), true, &Form1::Mnu_Center_Click);
    Mnu_Marks = addOption(options, QStringLiteral("Time &Marks "), true, &Form1::Mnu_Marks_Click);
    Mnu_Dark = addOption(options, QStringLiteral("&Dark Sky"), true, &Form1::Mnu_Dark_Click);
    Mnu_Stars = addOption(options, QStringLiteral("&Stars on the Sky"), true, &Form1::Mnu_Stars_Click);
    Mnu_Theor = addOption(options, QStringLiteral("&Predicted Curve"), true, &Form1::Mnu_Theor_Click);
    Mnu_Head = addOption(options, QStringLiteral("&Bright Head"), false, &Form1::Mnu_Head_Click);
    Mnu_Traces = addOption(options, QStringLiteral("Tr&ace"), true, &Form1::Mnu_Traces_Click);
    Mnu_Thick = addOption(options, QStringLiteral("&Thick Curves"), false, &Form1::Mnu_Thick_Click);

    QMenu* frames = menuBar()->addMenu(QStringLiteral("F&rames"));
    Mnu_Center2 = frames->addAction(QStringLiteral("&Center-of-Mass"));
    Mnu_Center2->setCheckable(true);
    Mnu_Center2->setChecked(true);
    connect(Mnu_Center2, &QAction::triggered, this, [this] {
        // A checkable action has already toggled itself when triggered; undoing that leaves
        // Mnu_Center_Click, which flips Mnu_Center and copies the result here, to set both items
        // to the same state.
        Mnu_Center2->setChecked(!Mnu_Center2->isChecked()); // Mnu_Center's handler sets it
        Mnu_Center_Click();
    });
    frames->addSeparator();
    Mnu_Frame1 = frames->addAction(QStringLiteral("&Frame of m"), this, [this] { Mnu_Frame1_Click(); });
    Mnu_Frame2 = frames->addAction(QStringLiteral("Fra&me of M"), this, [this] { Mnu_Frame2_Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Mnu_How = help->addAction(QStringLiteral("&How To ..."), this, [this] { Mnu_How_Click(); });
    Mnu_Physics = help->addAction(QStringLiteral("Help on &Physics"), this, [this] { Mnu_Physics_Click(); });
    help->addSeparator();
    Mnu_About = help->addAction(QStringLiteral("&About"), this, [this] { Mnu_About_Click(); });
    Menu_Quit = menuBar()->addAction(QStringLiteral("&Quit"), this, [] { QuitProgram(); });

    Menu_Context = new QMenu(QStringLiteral("Context menu"), this);
    Menu_StartPause = Menu_Context->addAction(QStringLiteral("Start / Pause"), this, [this] { Command_Go_Click(); });
    Menu_Restart = Menu_Context->addAction(QStringLiteral("Restart"), this, [this] { Command_Restart_Click(); });
    Menu_Input = Menu_Context->addAction(QStringLiteral("Input"), this, [this] { Mnu_Input_Click(); });
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"), this, [] { QuitProgram(); });
}

void Form1::SizePictures()
{
    // Fills the surface under the control rows, 1130 twips down, with 120-twip margins; Picture3
    // lies exactly over the hidden Picture1.
    Picture1->setGeometry(PictureArea(Surface->size(), PictureLeft, PictureTop, PictureRightMargin, PictureBottomMargin));
    Picture3->setGeometry(Picture1->geometry());
}

// ---- Start-up ----

void Form1::Form_Load(const QString& commandLine)
{
    Hourglass(true);
    HelpContextID = 7;
    Panel_Settings->hide();
    // The timer's interval starts from the speed bar's present value.
    Timer1->timer().setInterval(Scroll_Speed->Value());

    Timer1->setRunning(false);
    // These flags match the ticks buildMenus gives: Bright Head and Thick Curves start unticked,
    // hence TraceWidth 1.
    StarsOn = PredictedCurve = DarkSky = TimeMarks = TracesOn = true;
    M.CenterFrame = true;
    TraceWidth = 1;
    SetDefaultInputs();

    M.ScreenWidth = orr::ScreenWidth();
    M.ScreenHeight = orr::ScreenHeight();
    // Placed 5% in from the screen's top-left corner at 65% of its width and 85% of its height,
    // less 120 and 345 twips; e.g. a 19200 x 10800-twip screen gives 12360 x 8835 twips.
    move(tw(long(0.05 * M.ScreenWidth)), tw(long(0.05 * M.ScreenHeight)));
    resize(tw(long(0.65 * M.ScreenWidth) - 120), tw(long(0.85 * M.ScreenHeight) - 345));

    const QString line = commandLine.trimmed();
    if (!line.isEmpty()) {
        // Codes of 4 or more are ignored. Code 1 toggles the ticked centre-of-mass option, so the
        // run starts in the moving frame; 2 opens the frame of m; 3 does both, in that order. Any
        // other code below 4 changes nothing.
        const double code = Val(line.toStdString());
        if (code < 4) {
            if (code == 1 || code == 3) Mnu_Center_Click(); // the frame in which the centre of mass moves
            if (code == 2 || code == 3) Mnu_Frame1_Click(); // the relative motion in the frame of m
        }
    }

    show();
    MarkLoaded();
    // The reset that draws the first figure comes after show(), with the window at the size set
    // above.
    Command_Restart_Click();
    Hourglass(false);
}

// ---- Resize, minimise, close ----

void Form1::SizeBeforeLoad()
{
    // The start-up's own sizing: the pictures follow, the start-up resets.
    SizePictures();
}

void Form1::ResizeLoaded()
{
    // A resize stops a running animation, because the run is reset for the new picture size at the
    // end.
    if (Running()) {
        Timer1->setRunning(false);
        Command_Go->setText(QStringLiteral("Go"));
    }
    // While minimised, the pictures keep their last geometry.
    if (!isMinimized()) SizePictures();
    if (M.RelShown && Rel) {
        // Minimising or maximising hides the relative-motion window and clears both frame flags,
        // so a Frames item must open it again; otherwise a relative window still marked shown but
        // hidden is brought back.
        if (isMinimized() || isMaximized()) {
            Rel->hide();
            M.RelShown = M.FrameOfm = M.FrameOfM = false;
        } else if (!Rel->isVisible()) {
            Rel->ShowNormal();
        }
    }
    Command_Restart_Click();
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the program at once.
    e->accept();
    QuitProgram();
}

void Form1::mouseReleaseEvent(QMouseEvent* e)
{
    // The event still goes on to the base class after the menu has had its chance.
    PopUpOnRightButton(Menu_Context, e->button());
    QMainWindow::mouseReleaseEvent(e);
}

void Form1::Picture3_MouseUp(Qt::MouseButton button) { PopUpOnRightButton(Menu_Context, button); }

// ---- Run buttons ----

void Form1::Command_Go_Click()
{
    if (Running()) {
        Timer1->setRunning(false);
        Command_Go->setText(QStringLiteral("&Go"));
        return;
    }
    // With the panel open, its inputs are applied (layout and redraw) and the handler calls itself
    // again to start the run with them.
    if (PanelShown()) {
        HidePanel();
        ComputeLayout();
        RedrawAll();
        Command_Go_Click();
        return;
    }
    // StepCount is 0 after a reset or after a run has ended, so FirstStart runs only for a fresh
    // run; a paused run simply resumes.
    if (M.StepCount == 0) FirstStart();
    Timer1->setRunning(true); // "&Pause"
}

void Form1::Command_Restart_Click()
{
    if (PanelShown()) HidePanel();
    Timer1->setRunning(false);
    RedrawAll();
    Command_Go->setText(QStringLiteral("&Start"));
}

void Form1::Command_Ok_Click()
{
    HidePanel();
    Command_Go->setText(QStringLiteral("&Go"));
    RedrawAll();
}

void Form1::Command_Default_Click() { SetDefaultInputs(); }

void Form1::Timer1_Timer()
{
    // A tick that arrives after a pause does nothing.
    if (Running()) AdvanceAnimation();
}

void Form1::Mnu_Input_Click()
{
    // The timer stops before the panel opens, so the run does not advance while the inputs are
    // edited.
    Timer1->setRunning(false);
    Command_Go->setText(QStringLiteral("Go"));
    ShowPanel();
}

// ---- Options ----

void Form1::Mnu_Center_Click()
{
    // The menu item is toggled first and every other view of the frame is copied from it: the
    // panel's radio buttons and the Frames item.
    Mnu_Center->setChecked(!Mnu_Center->isChecked());
    M.CenterFrame = Mnu_Center->isChecked();
    Option_Center->setChecked(M.CenterFrame);
    Option_Arbitrary->setChecked(!M.CenterFrame);
    Mnu_Center2->setChecked(M.CenterFrame);
    ComputeLayout();
    // Form_Load can call this before show() for a command-line code; the redraw then waits for the
    // first reset.
    if (isVisible()) RedrawAll();
}

void Form1::Mnu_Marks_Click() { ToggleOptionItem(Mnu_Marks, TimeMarks); }

void Form1::Mnu_Dark_Click()
{
    ToggleOptionItem(Mnu_Dark, DarkSky);
    RedrawAll();
}

void Form1::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, StarsOn); }

void Form1::Mnu_Theor_Click() { TogglePredictedCurve(Mnu_Theor, PredictedCurve); }

void Form1::Mnu_Head_Click()
{
    ToggleOptionItem(Mnu_Head, BrightHead);
    RedrawAll();
}

void Form1::Mnu_Traces_Click() { ToggleOptionItem(Mnu_Traces, TracesOn); }

void Form1::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, TraceWidth); }

void Form1::Option_Center_Click()
{
    // The panel's radio buttons only record the choice; the layout follows when Go or Print closes
    // the panel, since both call ComputeLayout.
    M.CenterFrame = Option_Center->isChecked();
    Mnu_Center->setChecked(M.CenterFrame);
}

void Form1::Option_Arbitrary_Click()
{
    M.CenterFrame = !Option_Arbitrary->isChecked();
    Mnu_Center->setChecked(M.CenterFrame);
}

// ---- Frames ----

void Form1::ShowFrameWindow(bool frameOfm)
{
    M.RelShown = true;
    // A maximised main window would make ResizeLoaded hide the relative window again, so it
    // returns to normal size first.
    if (isMaximized()) showNormal();
    const bool already = frameOfm ? M.FrameOfm : M.FrameOfM;
    // The same frame asked for again only brings its window back and redraws. A change of frame
    // switches the flags: a window already visible is redrawn with the other star as reference,
    // and a hidden one is shown.
    if (already) {
        Rel->ShowNormal();
        RedrawAll();
        return;
    }
    M.FrameOfm = frameOfm;
    M.FrameOfM = !frameOfm;
    if (Rel->isVisible()) RedrawAll();
    else Rel->ShowNormal(); // its showing resets the run through the hook
}

void Form1::Mnu_Frame1_Click() { ShowFrameWindow(true); }
void Form1::Mnu_Frame2_Click() { ShowFrameWindow(false); }

// ---- Help, About, Print ----

void Form1::Mnu_How_Click()
{
    PauseAndShowHelp(*this, 100);
}

void Form1::Mnu_Physics_Click()
{
    // Context 7 is the one Form_Load sets for the help key.
    PauseAndShowHelp(*this, 7);
}

void Form1::Mnu_About_Click()
{
    ShowAbout(QStringLiteral(
        "Double Star\n\n"
        "Two stars of a binary system move about their common centre of mass on "
        "similar ellipses, each with the centre of mass in a focus. Here you watch them "
        "from the centre-of-mass frame or from a frame in which the centre of mass drifts, "
        "and, in a second window, from either star.\n\n"
        "Part of Orrerium, motions of celestial bodies."));
}

void Form1::Mnu_Print_Click()
{
    // The window returns to normal size and any open panel's inputs are applied before the print
    // job starts; with no PrintJob set, nothing is printed.
    if (isMaximized()) showNormal();
    if (PanelShown()) {
        HidePanel();
        ComputeLayout();
        RedrawAll();
    }
    if (PrintJob) PrintJob();
}

// Null unless the relative window is marked shown and exists, so callers then have no picture to
// draw into.
orr::PictureBox* Form1::RelPicture() const { return M.RelShown && Rel ? Rel->Pic_Rel : nullptr; }

} // namespace dbl
