// Form_Helio: start-up, controls and menus, run control, options, time
// marks, Change Step, Reverse, the View menu, help and the hook.
#include "Form_Helio.h"

#include "ActivationSource.h"
#include "Help.h"
#include "System.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

using namespace orr;

namespace multorb {

namespace {
// The parts of the window outside its client area, in twips.
constexpr long NonClientWidth = 120;
constexpr long NonClientHeight = 345;
constexpr long MinWidth = 6550, MinHeight = 4600;
} // namespace

Form_Helio::Form_Helio(MULTORB& module, QWidget* parent) : QWidget(parent), M(module)
{
    setWindowTitle(QStringLiteral(" Planetary System  --  Heliocentric Frame"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(tw(MinWidth - NonClientWidth), tw(MinHeight - NonClientHeight));
    buildControls();
    buildMenus();
    InstallHelpKey(this, [this] { return HelpContextID; });
    orr::frames::TrackActivations();
}

void Form_Helio::buildControls()
{
    MenuBar = new QMenuBar(this);
    Surface = new QWidget(this);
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
    Label_Years->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192); color: black"));
    Picture1 = new PictureBox(Surface);
    Picture1->setGeometry(twRect(6360, 0, 135, 135));
    // Borderless, in the window's own colour.
    Picture1->setBackColor(palette().color(QPalette::Window));
    Picture1->Cls();

    Picture_Helio = new orr::frames::PanePicture(Surface);
    Picture_Helio->setAutoRedraw(true);
    Picture_Helio->setGeometry(twRect(120, 600, 6000, 4000));
    Picture_Helio->setFontName(QStringLiteral("Microsoft Sans Serif"));
    Picture_Helio->setFontSize(7.5);
    Picture_Helio->setFontBold(true);
    Picture_Helio->onMouseDown = [this](Qt::MouseButton b, double x, double y) { Picture_MouseDown(b, x, y); };
    Picture_Helio->onMouseMove = [this](Qt::MouseButtons b, double x, double y) { Picture_MouseMove(b, x, y); };
    Picture_Helio->onMouseUp = [this](Qt::MouseButton b, double x, double y) { Picture_MouseUp(b, x, y); };
    Picture_Helio->onDblClick = [this] { Picture_DblClick(); };
    Picture_Helio->setMouseTracking(true);
    pane_ = std::make_unique<MultorbPane>(M, PaneKind::Helio, Picture_Helio, paneBounds_);
    pane_->Radius = &M.PixRadius1;
    pane_->Outline = &M.PixOutline1;
    pane_->OsculatingLimit = 40;

    Timer1 = new RunControl(Command_Go, Scroll_Speed, this);
    Timer1->onTick = [this] { Timer1_Timer(); };
    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
    connect(Command_Erase, &QPushButton::clicked, this, [this] { Command_Erase_Click(); });
}

void Form_Helio::buildMenus()
{
    auto item = [this](QMenu* menu, const QString& caption, void (Form_Helio::*handler)()) {
        QAction* a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    auto bar = [this](const QString& caption, void (Form_Helio::*handler)()) {
        QAction* a = MenuBar->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    auto option = [this](QMenu* menu, const QString& caption, bool checked, void (Form_Helio::*handler)()) {
        return AddOptionItem(menu, caption, checked, [this, handler] { (this->*handler)(); });
    };

    Mnu_File = MenuBar->addMenu(QStringLiteral("&File"));
    Mnu_Print = Mnu_File->addAction(QStringLiteral("&Print"));
    connect(Mnu_Print, &QAction::triggered, this, [this] {
        Pause();
        if (ShowPrintJob) ShowPrintJob();
    });
    Mnu_File->addSeparator();
    Mnu_Exit = Mnu_File->addAction(QStringLiteral("E&xit"));
    connect(Mnu_Exit, &QAction::triggered, this, [this] {
        if (ExitProgram) ExitProgram();
    });
    Mnu_Examples = bar(QStringLiteral("&Examples"), &Form_Helio::Mnu_Examples_Click);
    Mnu_Input = bar(QStringLiteral("&Input"), &Form_Helio::Mnu_Input_Click);

    Mnu_Options = MenuBar->addMenu(QStringLiteral("&Options"));
    Mnu_Dark = option(Mnu_Options, QStringLiteral("&Dark Sky"), true, &Form_Helio::Mnu_Dark_Click);
    Mnu_Stars = option(Mnu_Options, QStringLiteral("&Stars on the Sky"), true, &Form_Helio::Mnu_Stars_Click);
    Mnu_Traces = option(Mnu_Options, QStringLiteral("&Traces"), true, &Form_Helio::Mnu_Traces_Click);
    Mnu_Thick = option(Mnu_Options, QStringLiteral("Thic&k Curves"), false, &Form_Helio::Mnu_Thick_Click);
    Mnu_Oscul = option(Mnu_Options, QStringLiteral("&Osculating Orbits"), true, &Form_Helio::Mnu_Oscul_Click);
    Mnu_Marks = Mnu_Options->addMenu(QStringLiteral("Time &Marks ..."));
    const std::pair<QString, int> marks[] = {{QStringLiteral("&No Time Marks"), 0},
                                             {QStringLiteral("&Each Year"), 1},
                                             {QStringLiteral("&Half Year"), 2},
                                             {QStringLiteral("Each &Month"), 12}};
    QAction** items[] = {&Mnu_No, &Mnu_Year, &Mnu_Half, &Mnu_Month};
    for (int i = 0; i < 4; ++i) {
        const int k = marks[i].second;
        *items[i] = Mnu_Marks->addAction(marks[i].first);
        connect(*items[i], &QAction::triggered, this, [this, k] { Mnu_Marks_Click(k); });
    }
    Mnu_Sounds = option(Mnu_Options, QStringLiteral("So&unds"), false, &Form_Helio::Mnu_Sounds_Click);
    Mnu_Options->addSeparator();
    Mnu_Reverse = item(Mnu_Options, QStringLiteral("&Reverse Velocities"), &Form_Helio::Mnu_Reverse_Click);
    Mnu_Change = Mnu_Options->addMenu(QStringLiteral("&Change Step ..."));
    Mnu_Decrease = item(Mnu_Change, QStringLiteral("&Decrease"), &Form_Helio::Mnu_Decrease_Click);
    Mnu_Increase = item(Mnu_Change, QStringLiteral("&Increase"), &Form_Helio::Mnu_Increase_Click);

    Mnu_View = MenuBar->addMenu(QStringLiteral("&View"));
    connect(Mnu_View, &QMenu::aboutToShow, this, [this] { Mnu_View_Click(); });
    auto target = [this](const QString& caption, int code) {
        QAction* a = Mnu_View->addAction(caption);
        connect(a, &QAction::triggered, this, [this, code] { SwitchTo(code); });
        return a;
    };
    Mnu_Center = target(QStringLiteral("&Center-of-Mass Frame"), 3);
    Mnu_Geo = target(QStringLiteral("&Geocentric Frame"), 5);
    Mnu_View->addSeparator();
    Mnu_HelGeo = target(QStringLiteral("Helio- and Geo &Frames"), 6);
    Mnu_HelCen = target(QStringLiteral("&Helio- and C-of-M Frames"), 4);
    Mnu_CenGeo = target(QStringLiteral("C-of-&M and Geo- Frames"), 8);

    Mnu_Zoom = MenuBar->addMenu(QStringLiteral("&Zoom"));
    Mnu_In = item(Mnu_Zoom, QStringLiteral("Zoom &In"), &Form_Helio::Mnu_In_Click);
    Mnu_Out = item(Mnu_Zoom, QStringLiteral("Zoom &Out"), &Form_Helio::Mnu_Out_Click);
    Mnu_Zoom->addSeparator();
    Mnu_Rescale = item(Mnu_Zoom, QStringLiteral("&Rescale"), &Form_Helio::Mnu_Rescale_Click);
    Mnu_Close = MenuBar->addAction(QStringLiteral("&Close"));
    connect(Mnu_Close, &QAction::triggered, this, [this] {
        if (ExitProgram) ExitProgram();
    });
    Mnu_Help = MenuBar->addMenu(QStringLiteral("&Help"));
    Mnu_How = item(Mnu_Help, QStringLiteral("&How To ..."), &Form_Helio::Mnu_How_Click);
    Mnu_Physics = item(Mnu_Help, QStringLiteral("Help on &Physics"), &Form_Helio::Mnu_Physics_Click);
    Mnu_Help->addSeparator();
    Mnu_About = Mnu_Help->addAction(QStringLiteral("&About"));
    connect(Mnu_About, &QAction::triggered, this, [this] {
        if (ShowAbout) ShowAbout();
    });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    Menu_StartPause = item(Menu_Context, QStringLiteral("Start / Pause"), &Form_Helio::Command_Go_Click);
    Menu_Restart = item(Menu_Context, QStringLiteral("Restart"), &Form_Helio::Command_Restart_Click);
    Menu_Erase = item(Menu_Context, QStringLiteral("Erase"), &Form_Helio::Command_Erase_Click);
    Menu_Reverse = item(Menu_Context, QStringLiteral("Reverse"), &Form_Helio::Mnu_Reverse_Click);
    Menu_Examples = item(Menu_Context, QStringLiteral("Examples"), &Form_Helio::Mnu_Examples_Click);
    Menu_Input = item(Menu_Context, QStringLiteral("Input"), &Form_Helio::Mnu_Input_Click);
    Menu_Exit = Menu_Context->addAction(QStringLiteral("Exit"));
    connect(Menu_Exit, &QAction::triggered, this, [this] {
        if (ExitProgram) ExitProgram();
    });
}

// ---------------------------------------------------------------------------
// Start-up, activation, size

void Form_Helio::Form_Load()
{
    M.ScreenWidth = orr::ScreenWidth();
    M.ScreenHeight = orr::ScreenHeight();
    if (M.ScreenWidth < 15001) {
        M.MaxStarPixels = 9;
        M.MinStarPixels = 5;
        M.MaxPlanetPixels = 6;
        M.MinPlanetPixels = 2;
    } else {
        M.MaxStarPixels = 12;
        M.MinStarPixels = 6;
        M.MaxPlanetPixels = 8;
        M.MinPlanetPixels = 3;
    }
    Timer1->timer().setInterval(Scroll_Speed->Value());
    ++layoutDepth_;
    move(tw(long(0.02 * M.ScreenWidth)), tw(long(0.05 * M.ScreenHeight)));
    resize(tw(long(0.6 * M.ScreenWidth) - NonClientWidth), tw(long(0.85 * M.ScreenHeight) - NonClientHeight));
    SizePicture();
    --layoutDepth_;
    Placed = true;
    ApplyPictureColors();
}

void Form_Helio::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous()) Form_Activate();
}

void Form_Helio::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange && isMinimized()) Pause();
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        orr::frames::ActivatedFromProgramWindow(this))
        Form_Activate();
    QWidget::changeEvent(e);
}

void Form_Helio::Form_Activate()
{
    HelpContextID = M.HelpTopic;
    M.ComputeHelio();
    if (!Placed) {
        ++layoutDepth_;
        move(tw(long(0.05 * M.ScreenWidth)), tw(long(0.05 * M.ScreenHeight)));
        resize(tw(long(0.6 * M.ScreenWidth) - NonClientWidth), tw(long(0.9 * M.ScreenHeight) - NonClientHeight));
        SizePicture();
        --layoutDepth_;
        Placed = true;
    }
    // The caption follows the run: every path that leaves the window pauses
    // first, so this shows "&Go".
    Timer1->setRunning(Running());
    Label_Years->setText(QString::number(M.YearCount));
    TakeUpChecks();
    // The sky may have changed in another frame window.
    ApplyPictureColors();
    ComputeLayout();
    M.SetTimeStep();
    DrawStars();
    RedrawScene();
}

void Form_Helio::TakeUpChecks()
{
    Mnu_Dark->setChecked(M.DarkSky);
    Mnu_Stars->setChecked(M.StarsOn);
    Mnu_Traces->setChecked(M.TracesOn);
    Mnu_Thick->setChecked(M.TraceWidth != 1);
    Mnu_Oscul->setChecked(M.OsculatingOn);
    Mnu_Sounds->setChecked(M.SoundsOn);
}

void Form_Helio::SizePicture()
{
    const int mb = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), mb);
    Surface->setGeometry(0, mb, width(), std::max(1, height() - mb));
    // A margin of 120 twips left, right and below; the strip of controls above.
    const long W = pxToTwips(Surface->width()), H = pxToTwips(Surface->height());
    Picture_Helio->setGeometry(twRect(120, 600, std::max(15L, W - 240), std::max(15L, H - 720)));
}

void Form_Helio::resizeEvent(QResizeEvent*) { Form_Resize(); }

void Form_Helio::Form_Resize()
{
    if (isMinimized()) {
        Pause();
        return;
    }
    SizePicture();
    if (Placed && layoutDepth_ == 0 && isVisible()) {
        ComputeLayout();
        DrawStars();
        RedrawScene();
        Command_Go->setEnabled(true);
    }
}

void Form_Helio::closeEvent(QCloseEvent* e)
{
    // The user's close ends the program; the window itself stays.
    e->ignore();
    if (e->spontaneous() && ExitProgram) ExitProgram();
}

void Form_Helio::mouseReleaseEvent(QMouseEvent* e) { PopUpOnRightButton(Menu_Context, e->button()); }

void Form_Helio::hook()
{
    Command_Go->setEnabled(true);
    TakeUpChecks();
}

// ---------------------------------------------------------------------------
// Run control

// The pause of the items that leave the window: no ellipses drawn.
static void QuietPause(orr::RunControl* timer)
{
    if (!timer->Running()) return;
    timer->setRunning(false);
    timer->timer().stop();
}

void Form_Helio::Pause()
{
    if (Running()) Command_Go_Click();
}

void Form_Helio::Command_Go_Click()
{
    if (Running()) {
        if (!BoxShown && M.OsculatingOn) DrawAllOsculating();
        Timer1->setRunning(false);
        Timer1->timer().stop();
    } else {
        Timer1->setRunning(true);
    }
}

void Form_Helio::Command_Restart_Click()
{
    if (M.PlanetCount < M.InitialPlanetCount) {
        M.RestoreBodies();
        M.SetInitialState();
        ComputeLayout();
    } else {
        M.SetInitialState();
    }
    Command_Go->setEnabled(true);
    RedrawScene();
    Label_Years->setText(QString::number(M.YearCount));
}

void Form_Helio::Command_Erase_Click()
{
    if (M.PlanetCount != 0) RedrawScene();
    else Command_Restart_Click();
}

void Form_Helio::Timer1_Timer()
{
    // A print run draws from the module's arrays: nothing else moves them.
    if (M.Printing) {
        QuietPause(Timer1);
        return;
    }
    if (Running()) AdvanceAnimation();
    else Timer1->timer().stop();
}


void Form_Helio::Mnu_Examples_Click()
{
    QuietPause(Timer1);
    if (M.PlanetCount < M.InitialPlanetCount) M.RestoreBodies();
    M.SetInitialState();
    ComputeLayout();
    hide();
    if (ShowExamples) ShowExamples();
}

void Form_Helio::Mnu_Input_Click()
{
    QuietPause(Timer1);
    if (M.PlanetCount < M.InitialPlanetCount) M.RestoreBodies();
    M.SetInitialState();
    ComputeLayout();
    hide();
    if (ShowInput) ShowInput();
}

void Form_Helio::Mnu_View_Click()
{
    QuietPause(Timer1);
    if (M.PlanetCount == 0) Command_Restart_Click();
    // Only the display windows that this build has can be chosen.
    const std::pair<QAction*, int> targets[] = {{Mnu_Center, 3}, {Mnu_Geo, 5}, {Mnu_HelGeo, 6}, {Mnu_HelCen, 4},
                                                {Mnu_CenGeo, 8}};
    for (const auto& [a, code] : targets) a->setEnabled(FrameWindowExists && FrameWindowExists(code));
}

void Form_Helio::SwitchTo(int frameCode)
{
    if (!FrameWindowExists || !FrameWindowExists(frameCode)) return;
    QuietPause(Timer1);
    M.FrameCode = frameCode;
    hide();
    if (ShowFrameWindow) ShowFrameWindow();
}

// ---------------------------------------------------------------------------
// Options

void Form_Helio::Mnu_Marks_Click(int marks)
{
    if (marks == 0) {
        M.TimeMarks = 0;
        return;
    }
    // The speed bar stays where the user set it: it is the timer's interval.
    if (M.SetMarksPerYear(marks)) Command_Restart_Click();
}

void Form_Helio::Mnu_Increase_Click()
{
    const auto items = M.IncreaseStep();
    Mnu_Decrease->setEnabled(true);
    if (!items.IncreaseEnabled) Mnu_Increase->setEnabled(false);
}

void Form_Helio::Mnu_Decrease_Click()
{
    const auto items = M.DecreaseStep();
    Mnu_Increase->setEnabled(true);
    if (!items.DecreaseEnabled) Mnu_Decrease->setEnabled(false);
}

void Form_Helio::Mnu_Reverse_Click()
{
    for (int i = 0; i <= M.PlanetCount; ++i) {
        M.VelX[i] = -M.VelX[i];
        M.VelY[i] = -M.VelY[i];
    }
    M.MarkCount += M.TimeDirection;
    M.TimeDirection = -M.TimeDirection;
}

void Form_Helio::Mnu_Dark_Click()
{
    ToggleOptionItem(Mnu_Dark, M.DarkSky);
    if (M.PlanetCount < M.InitialPlanetCount) {
        M.RestoreBodies();
        M.SetInitialState();
        ComputeLayout();
        Label_Years->setText(QString::number(M.YearCount));
    }
    M.SetColors();
    ApplyPictureColors();
    RedrawScene();
}

void Form_Helio::Mnu_Stars_Click() { ToggleOptionItem(Mnu_Stars, M.StarsOn); }
void Form_Helio::Mnu_Traces_Click() { ToggleOptionItem(Mnu_Traces, M.TracesOn); }
void Form_Helio::Mnu_Thick_Click() { ToggleThickCurves(Mnu_Thick, M.TraceWidth); }
void Form_Helio::Mnu_Oscul_Click() { ToggleOptionItem(Mnu_Oscul, M.OsculatingOn); }
void Form_Helio::Mnu_Sounds_Click() { ToggleOptionItem(Mnu_Sounds, M.SoundsOn); }

void Form_Helio::Mnu_How_Click()
{
    Pause();
    HelpContextID = 100;
    SendHelpKey(this);
    HelpContextID = M.HelpTopic;
}

void Form_Helio::Mnu_Physics_Click()
{
    Pause();
    HelpContextID = M.HelpTopic;
    SendHelpKey(this);
}

void Form_Helio::ApplyPictureColors()
{
    const Rgb& f = M.ForegroundColor;
    const Rgb& b = M.BackgroundColor;
    Picture_Helio->ForeColor = QColor(f.r, f.g, f.b);
    Picture_Helio->setBackColor(QColor(b.r, b.g, b.b));
}

} // namespace multorb
