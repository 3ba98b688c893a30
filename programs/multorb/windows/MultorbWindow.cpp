// MultorbWindow: the strip of controls, the menus, run control, options,
// time marks, Change Step, Reverse, help and the window's events.
#include "MultorbWindow.h"

#include "ActivationSource.h"
#include "Help.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <cstdlib>

using namespace orr;

namespace multorb {

namespace {
// The parts of the window outside its client area, in twips.
constexpr long NonClientWidth = 120;
constexpr long NonClientHeight = 345;
// A run restarts at the first year's end past this many ticks.
constexpr long long RestartTicks = 2000000000LL;
} // namespace

MultorbWindow::MultorbWindow(MULTORB& module, const QString& caption, QWidget* parent) : QWidget(parent), M(module)
{
    setWindowTitle(caption);
    // Closing this window must not quit the application by itself; closeEvent routes the user's
    // close to ExitProgram instead.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void MultorbWindow::buildStrip(const QColor& yearsBack)
{
    MenuBar = new QMenuBar(this);
    Surface = new QWidget(this);
    // Every button sits at the same top offset of 120 twips and is 1095 by 375 twips, so the x
    // offsets 120, 1440 and 2760 leave a 225-twip gap between buttons. TabFocus lets a button take
    // the focus from the keyboard but not from a click.
    auto button = [this](const QString& caption, long x, const QString& tip) {
        auto* b = new QPushButton(caption, Surface);
        b->setGeometry(twRect(x, 120, 1095, 375));
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    Command_Go = button(QStringLiteral("&Go"), 120, QStringLiteral(" Start/pause the simulation "));
    Command_Restart = button(QStringLiteral("&Restart"), 1440, QStringLiteral(" Retrieve the initial conditions "));
    Command_Erase = button(QStringLiteral("Era&se"), 2760, QStringLiteral(" Clear the screen from old curves "));

    QFont small(QStringLiteral("Tahoma"));
    small.setPointSizeF(7.5);
    Label1 = new QLabel(QStringLiteral("Slow Down"), Surface);
    Label1->setGeometry(twRect(3960, 0, 900, 240));
    Label1->setFont(small);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0,0,128)"));
    Label2 = new QLabel(QStringLiteral("Speed Up"), Surface);
    Label2->setGeometry(twRect(4980, 0, 660, 240));
    Label2->setFont(small);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setStyleSheet(QStringLiteral("color: rgb(128,0,0)"));
    Scroll_Speed = new HScrollBar(Surface);
    Scroll_Speed->setGeometry(twRect(4080, 240, 1455, 255));
    Scroll_Speed->setRange(100, 1);
    Scroll_Speed->setSmallChange(5);
    Scroll_Speed->setLargeChange(10);
    Scroll_Speed->setValue(20);
    Label3 = new QLabel(QStringLiteral("Years:"), Surface);
    Label3->setGeometry(twRect(5760, 0, 600, 240));
    Label_Years = new QLabel(QStringLiteral("0"), Surface);
    Label_Years->setGeometry(twRect(5760, 240, 495, 300));
    Label_Years->setAlignment(Qt::AlignCenter);
    QFont years(QStringLiteral("MS Sans Serif"));
    years.setPointSizeF(12);
    years.setBold(true);
    Label_Years->setFont(years);
    Label_Years->setAutoFillBackground(true);
    Label_Years->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3); color: black")
                                   .arg(yearsBack.red())
                                   .arg(yearsBack.green())
                                   .arg(yearsBack.blue()));
    Picture1 = new PictureBox(Surface);
    Picture1->setGeometry(twRect(6360, 0, 135, 135));
    // Borderless, in the window's own colour.
    Picture1->setBackColor(palette().color(QPalette::Window));
    Picture1->Cls();
}

void MultorbWindow::buildRunControl()
{
    // Needs buildStrip to have run first, since the run control is given Command_Go and
    // Scroll_Speed. The run control's tick is routed to Timer1_Timer.
    Timer1 = new RunControl(Command_Go, Scroll_Speed, this);
    Timer1->onTick = [this] { Timer1_Timer(); };
    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
    connect(Command_Erase, &QPushButton::clicked, this, [this] { Command_Erase_Click(); });
}

void MultorbWindow::buildMenus(const MenuDesign& design)
{
    // The handlers are looked up when the item fires, so that a window's
    // own steps answer.
    auto item = [this](QMenu* menu, const QString& caption, auto handler) {
        QAction* a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    auto bar = [this](const QString& caption, void (MultorbWindow::*handler)()) {
        QAction* a = MenuBar->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    // ExitProgram is read when the item fires, not when the menu is built, so the program may
    // assign it after buildMenus; while it is empty, Exit, Close and the context menu's Exit do
    // nothing.
    auto exit = [this] {
        if (ExitProgram) ExitProgram();
    };
    using W = MultorbWindow;

    Mnu_File = MenuBar->addMenu(QStringLiteral("&File"));
    // With an empty caption there is no Print item or separator, and Mnu_Print stays nullptr.
    if (!design.Print.isEmpty()) {
        Mnu_Print = item(Mnu_File, design.Print, &W::Mnu_Print_Click);
        Mnu_File->addSeparator();
    }
    Mnu_Exit = Mnu_File->addAction(QStringLiteral("E&xit"));
    connect(Mnu_Exit, &QAction::triggered, this, exit);
    // Examples and Input are plain actions on the bar, not drop-down menus; both leave the window
    // through LeaveWith.
    Mnu_Examples = bar(QStringLiteral("&Examples"), &W::Mnu_Examples_Click);
    Mnu_Input = bar(QStringLiteral("&Input"), &W::Mnu_Input_Click);

    Mnu_Options = MenuBar->addMenu(QStringLiteral("&Options"));
    Mnu_Dark = AddOptionItem(Mnu_Options, QStringLiteral("&Dark Sky"), true, [this] { Mnu_Dark_Click(); });
    Mnu_Stars = AddOptionItem(Mnu_Options, QStringLiteral("&Stars on the Sky"), true,
                              [this] { ToggleOptionItem(Mnu_Stars, M.StarsOn); });
    Mnu_Traces = AddOptionItem(Mnu_Options, QStringLiteral("&Traces"), true,
                               [this] { ToggleOptionItem(Mnu_Traces, M.TracesOn); });
    Mnu_Thick = AddOptionItem(Mnu_Options, QStringLiteral("Thic&k Curves"), false,
                              [this] { ToggleThickCurves(Mnu_Thick, M.TraceWidth); });
    Mnu_Oscul = AddOptionItem(Mnu_Options, QStringLiteral("&Osculating Orbits"), true,
                              [this] { ToggleOptionItem(Mnu_Oscul, M.OsculatingOn); });
    Mnu_Marks = Mnu_Options->addMenu(QStringLiteral("Time &Marks ..."));
    // The number paired with each caption is what Mnu_Marks_Click receives: 0 turns marks off,
    // otherwise it is the number of marks per year.
    const std::pair<QString, int> marks[] = {{QStringLiteral("&No Time Marks"), 0},
                                             {QStringLiteral("&Each Year"), 1},
                                             {QStringLiteral("&Half Year"), 2},
                                             {QStringLiteral("Each &Month"), 12}};
    // Addresses of the four member fields, so the loop stores each new action in its own field in
    // the same order as marks.
    QAction** items[] = {&Mnu_No, &Mnu_Year, &Mnu_Half, &Mnu_Month};
    for (int i = 0; i < 4; ++i) {
        const int k = marks[i].second;
        *items[i] = Mnu_Marks->addAction(marks[i].first);
        connect(*items[i], &QAction::triggered, this, [this, k] { Mnu_Marks_Click(k); });
    }
    // When the design has no sounds, Mnu_Sounds stays nullptr; TakeUpChecks tests for that.
    if (design.Sounds)
        Mnu_Sounds = AddOptionItem(Mnu_Options, QStringLiteral("So&unds"), false,
                                   [this] { ToggleOptionItem(Mnu_Sounds, M.SoundsOn); });
    Mnu_Options->addSeparator();
    Mnu_Reverse = item(Mnu_Options, QStringLiteral("&Reverse Velocities"), &W::Mnu_Reverse_Click);
    Mnu_Change = Mnu_Options->addMenu(QStringLiteral("&Change Step ..."));
    Mnu_Decrease = item(Mnu_Change, QStringLiteral("&Decrease"), &W::Mnu_Decrease_Click);
    Mnu_Increase = item(Mnu_Change, QStringLiteral("&Increase"), &W::Mnu_Increase_Click);

    Mnu_View = MenuBar->addMenu(QStringLiteral("&View"));
    // Opening the View menu already pauses the run quietly, before any item is chosen.
    connect(Mnu_View, &QMenu::aboutToShow, this, [this] { Mnu_View_Click(); });
    // Each nonzero code becomes an item that switches to that frame; code 0 only adds a separator
    // and no action, so ViewActions holds just the real items.
    for (const auto& [caption, code] : design.ViewItems) {
        if (code == 0) {
            Mnu_View->addSeparator();
            continue;
        }
        QAction* a = Mnu_View->addAction(caption);
        const int c = code;
        connect(a, &QAction::triggered, this, [this, c] { SwitchTo(c); });
        ViewActions.push_back(a);
    }

    Mnu_Zoom = MenuBar->addMenu(QStringLiteral("&Zoom"));
    Mnu_In = item(Mnu_Zoom, QStringLiteral("Zoom &In"), &W::Mnu_In_Click);
    Mnu_Out = item(Mnu_Zoom, QStringLiteral("Zoom &Out"), &W::Mnu_Out_Click);
    Mnu_Zoom->addSeparator();
    Mnu_Rescale = item(Mnu_Zoom, QStringLiteral("&Rescale"), &W::Mnu_Rescale_Click);
    Mnu_Close = MenuBar->addAction(QStringLiteral("&Close"));
    connect(Mnu_Close, &QAction::triggered, this, exit);
    Mnu_Help = MenuBar->addMenu(QStringLiteral("&Help"));
    Mnu_How = item(Mnu_Help, QStringLiteral("&How To ..."), &W::Mnu_How_Click);
    Mnu_Physics = item(Mnu_Help, QStringLiteral("Help on &Physics"), &W::Mnu_Physics_Click);
    Mnu_Help->addSeparator();
    Mnu_About = Mnu_Help->addAction(QStringLiteral("&About"));
    connect(Mnu_About, &QAction::triggered, this, [this] {
        if (ShowAbout) ShowAbout();
    });

    // The context menu repeats the main commands; Start / Pause calls the same Command_Go_Click
    // toggle as the Go button.
    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_StartPause = item(Menu_Context, design.StartPause, &W::Command_Go_Click);
    Menu_Restart = item(Menu_Context, QStringLiteral("Restart"), &W::Command_Restart_Click);
    Menu_Erase = item(Menu_Context, QStringLiteral("Erase"), &W::Command_Erase_Click);
    Menu_Reverse = item(Menu_Context, QStringLiteral("Reverse"), &W::Mnu_Reverse_Click);
    Menu_Examples = item(Menu_Context, QStringLiteral("Examples"), &W::Mnu_Examples_Click);
    Menu_Input = item(Menu_Context, QStringLiteral("Input"), &W::Mnu_Input_Click);
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"));
    connect(Menu_Exit, &QAction::triggered, this, exit);
}

// ---------------------------------------------------------------------------
// Activation, size, events

void MultorbWindow::PlaceOnScreen(double left, double top, double width, double height)
{
    // move and resize raise resize events; while layoutDepth_ is above zero, Form_Resize only
    // re-sizes the pictures and skips ComputeLayout and RedrawResized. The layout is left to the
    // caller.
    ++layoutDepth_;
    move(tw(long(left * M.ScreenWidth)), tw(long(top * M.ScreenHeight)));
    // Screen fractions become whole-window sizes, and the frame is subtracted to give the client
    // size. For example, a width of 0.5 on a 12000-twip screen gives a client width of 6000 - 120
    // = 5880 twips.
    resize(tw(long(width * M.ScreenWidth) - NonClientWidth), tw(long(height * M.ScreenHeight) - NonClientHeight));
    SizePictures();
    --layoutDepth_;
    // Set only after the first placement, so resize events before it never trigger a layout or a
    // redraw.
    Placed = true;
}

int MultorbWindow::SizeSurface()
{
    const int mb = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), mb);
    // The surface keeps at least one pixel of height even when the window is no taller than the
    // menu bar.
    Surface->setGeometry(0, mb, width(), std::max(1, height() - mb));
    return mb;
}

void MultorbWindow::SizePictures()
{
    SizeSurface();
    // A margin of 120 twips left, right and below; the strip of controls above.
    const long W = pxToTwips(Surface->width()), H = pxToTwips(Surface->height());
    // Requires Pictures to hold at least one picture before any resize reaches here. For example,
    // a 6000 by 4000 twip surface gives a picture at (120, 600) of 5760 by 3280 twips; the size
    // never drops below 15 twips.
    Pictures[0]->setGeometry(twRect(120, 600, std::max(15L, W - 240), std::max(15L, H - 720)));
}

void MultorbWindow::Form_Resize()
{
    // A minimised window only pauses; its pictures keep their last size.
    if (isMinimized()) {
        Pause();
        return;
    }
    SizePictures();
    if (Placed && layoutDepth_ == 0 && isVisible()) {
        ComputeLayout();
        RedrawResized();
    }
}

void MultorbWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only a show requested by the program activates the window; a show caused by the window
    // system, such as restoring from the task bar, does not.
    if (!e->spontaneous()) Form_Activate();
}

void MultorbWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange && isMinimized()) Pause();
    // Activation counts only when ActivatedFromProgramWindow reports it for this window, and only
    // while the window is visible and active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        orr::frames::ActivatedFromProgramWindow(this))
        Form_Activate();
    QWidget::changeEvent(e);
}

void MultorbWindow::resizeEvent(QResizeEvent*) { Form_Resize(); }

void MultorbWindow::closeEvent(QCloseEvent* e)
{
    // The user's close ends the program; the window itself stays.
    e->ignore();
    // The event is always ignored. Only a close from the window system ends the program; a close()
    // call from code leaves everything as it was.
    if (e->spontaneous() && ExitProgram) ExitProgram();
}

void MultorbWindow::mouseReleaseEvent(QMouseEvent* e) { PopUpOnRightButton(Menu_Context, e->button()); }

void MultorbWindow::TakeUpChecks()
{
    Mnu_Dark->setChecked(M.DarkSky);
    Mnu_Stars->setChecked(M.StarsOn);
    Mnu_Traces->setChecked(M.TracesOn);
    // Thick Curves is shown checked for any trace width other than 1.
    Mnu_Thick->setChecked(M.TraceWidth != 1);
    Mnu_Oscul->setChecked(M.OsculatingOn);
    if (Mnu_Sounds) Mnu_Sounds->setChecked(M.SoundsOn);
}

void MultorbWindow::ApplyPictureColors()
{
    const Rgb& f = M.ForegroundColor;
    const Rgb& b = M.BackgroundColor;
    for (auto* p : Pictures) {
        p->ForeColor = QColor(f.r, f.g, f.b);
        p->setBackColor(QColor(b.r, b.g, b.b));
    }
}

// ---------------------------------------------------------------------------
// Run control

void MultorbWindow::QuietPause()
{
    // Stops the flag and the timer directly instead of going through Command_Go_Click, so the
    // pause work of the Go toggle is not done.
    if (!Timer1->Running()) return;
    Timer1->setRunning(false);
    Timer1->timer().stop();
}

void MultorbWindow::Pause()
{
    // Pausing goes through the same toggle as the Go button, so the window's own pause steps run;
    // nothing happens when the run is already stopped.
    if (Running()) Command_Go_Click();
}

void MultorbWindow::Command_Restart_Click()
{
    // When mergers have removed bodies, they are brought back and the layout is recomputed for the
    // larger count; otherwise only the initial state is reset.
    if (M.PlanetCount < M.InitialPlanetCount) {
        M.RestoreBodies();
        M.SetInitialState();
        ComputeLayout();
    } else {
        M.SetInitialState();
    }
    Command_Go->setEnabled(true);
    RedrawCleared();
    Label_Years->setText(QString::number(M.YearCount));
}

void MultorbWindow::Command_Erase_Click()
{
    // With no planets left there is nothing to erase, so a full restart is done instead.
    if (M.PlanetCount != 0) RedrawCleared();
    else Command_Restart_Click();
}

void MultorbWindow::Timer1_Timer()
{
    // A print run draws from the module's arrays: nothing else moves them.
    if (M.Printing) {
        QuietPause();
        return;
    }
    // A tick that arrives after the run has stopped only stops the timer.
    if (Running()) AdvanceAnimation();
    else Timer1->timer().stop();
}

bool MultorbWindow::CountTick()
{
    // A time mark falls only on every TicksPerMark-th tick. MarkCount moves by TimeDirection, so
    // it counts down after a reverse.
    if (M.TickCount % M.TicksPerMark != 0) return false;
    M.MarkCount += M.TimeDirection;
    // A negative count that is a whole multiple also gives 0 here. For example, with TicksPerMark
    // 10 and MarksPerYear 12, tick 120 brings MarkCount to 12, which counts a year and resets the
    // marks to 0.
    if (M.MarkCount % M.MarksPerYear == 0) {
        // Past two billion ticks in either direction the run restarts at the year's end, and the
        // tick reports no mark.
        if (std::llabs(M.TickCount) > RestartTicks) {
            Command_Restart_Click();
            return false;
        }
        // The year boundary at tick 0 is not counted as a year.
        if (M.TickCount != 0) M.YearCount += M.TimeDirection;
        Label_Years->setText(QString::number(M.YearCount));
        M.MarkCount = 0;
    }
    return true;
}

void MultorbWindow::Mnu_Print_Click()
{
    Pause();
    if (ShowPrintJob) ShowPrintJob();
}

void MultorbWindow::LeaveWith(const std::function<void()>& show)
{
    // Order matters: the run is stopped, bodies and initial state are restored, and the layout is
    // recomputed before the window hides and hands over, so it is ready when shown again.
    QuietPause();
    if (M.PlanetCount < M.InitialPlanetCount) M.RestoreBodies();
    M.SetInitialState();
    ComputeLayout();
    hide();
    if (show) show();
}

void MultorbWindow::Mnu_Examples_Click() { LeaveWith(ShowExamples); }

void MultorbWindow::Mnu_Input_Click() { LeaveWith(ShowInput); }

void MultorbWindow::Mnu_View_Click()
{
    QuietPause();
    // A View target opened with no planets left starts from restored bodies.
    if (M.PlanetCount == 0) Command_Restart_Click();
}

void MultorbWindow::SwitchTo(int frameCode)
{
    QuietPause();
    // FrameCode is set before ShowFrameWindow, which picks the window from it.
    M.FrameCode = frameCode;
    hide();
    if (ShowFrameWindow) ShowFrameWindow();
}

// ---------------------------------------------------------------------------
// Options

void MultorbWindow::Mnu_Marks_Click(int marks)
{
    // Turning marks off does not restart the run or change the marks per year.
    if (marks == 0) {
        M.TimeMarks = 0;
        return;
    }
    // The speed bar stays where the user set it: it is the timer's interval.
    if (M.SetMarksPerYear(marks)) Command_Restart_Click();
}

void MultorbWindow::Mnu_Increase_Click()
{
    const auto items = M.IncreaseStep();
    // After one increase a decrease is always possible again; Increase is disabled only when the
    // module reports the limit.
    Mnu_Decrease->setEnabled(true);
    if (!items.IncreaseEnabled) Mnu_Increase->setEnabled(false);
}

void MultorbWindow::Mnu_Decrease_Click()
{
    const auto items = M.DecreaseStep();
    Mnu_Increase->setEnabled(true);
    if (!items.DecreaseEnabled) Mnu_Decrease->setEnabled(false);
}

void MultorbWindow::Mnu_Reverse_Click()
{
    // Negates the velocities of indices 0 through PlanetCount inclusive.
    for (int i = 0; i <= M.PlanetCount; ++i) {
        M.VelX[i] = -M.VelX[i];
        M.VelY[i] = -M.VelY[i];
    }
    M.MarkCount += M.TimeDirection;
    // Flipping the direction makes CountTick count marks and years backwards.
    M.TimeDirection = -M.TimeDirection;
}

void MultorbWindow::Mnu_Dark_Click()
{
    // The Dark Sky flag is toggled first, so SetColors reads the new value. Bodies lost to mergers
    // are restored so the cleared redraw shows the full set.
    ToggleOptionItem(Mnu_Dark, M.DarkSky);
    if (M.PlanetCount < M.InitialPlanetCount) {
        M.RestoreBodies();
        M.SetInitialState();
        ComputeLayout();
        Label_Years->setText(QString::number(M.YearCount));
    }
    M.SetColors();
    ApplyPictureColors();
    RedrawCleared();
}

void MultorbWindow::Mnu_How_Click()
{
    Pause();
    // Topic 100 is used only for this request; afterwards the field returns to the module's topic,
    // so later help requests use M.HelpTopic.
    HelpContextID = 100;
    SendHelpKey(this);
    HelpContextID = M.HelpTopic;
}

void MultorbWindow::Mnu_Physics_Click()
{
    Pause();
    HelpContextID = M.HelpTopic;
    SendHelpKey(this);
}

} // namespace multorb
