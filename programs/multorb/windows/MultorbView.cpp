// MultorbView: the designs of the five windows, controls and menus, run
// control, options, the View menu, help and the hook.
#include "MultorbView.h"

#include "ActivationSource.h"
#include "Dialogs.h"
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
constexpr long NonClientWidth = 120;
constexpr long NonClientHeight = 345;
} // namespace

// ---------------------------------------------------------------------------
// The five designs

ViewDesign CenterDesign()
{
    ViewDesign d;
    d.FrameCode = 3;
    d.Caption = QStringLiteral(" Planetary System  --  Center-of-Mass Frame");
    d.Panes = {PaneKind::Center};
    d.RedrawOrder = {0};
    d.ViewItems = {{QStringLiteral("&Heliocentric Frame"), 1}, {QStringLiteral("&Geocentric Frame"), 5},
                   {QString(), 0},
                   {QStringLiteral("Helio- and C-of-&M Frames"), 4},
                   {QStringLiteral("Helio and Geo &Frames"), 6},
                   {QStringLiteral("C-of-M and &Geo- Frames"), 8}};
    return d;
}

ViewDesign GeoDesign()
{
    ViewDesign d;
    d.FrameCode = 5;
    d.Caption = QStringLiteral(" Planetary System  --  Geocentric Frame");
    d.Panes = {PaneKind::Geo};
    d.RedrawOrder = {0};
    d.StartPause = QStringLiteral("Start /Pause");
    d.ViewItems = {{QStringLiteral("&Heliocentric Frame"), 1}, {QStringLiteral("&Center-of-Mass Frame"), 3},
                   {QString(), 0},
                   {QStringLiteral("Helio- and Geo- &Frames"), 6},
                   {QStringLiteral("Helio- and C-of-&M Frames"), 4},
                   {QStringLiteral("C-of-M and &Geo- Frames"), 8}};
    return d;
}

static ViewDesign TwoPaneDesign()
{
    ViewDesign d;
    d.Left = 0.025;
    d.Top = 0.05;
    d.Width = 0.95;
    d.Height = 0.9;
    d.Print = PrintItem::Message;
    return d;
}

ViewDesign HelCenDesign()
{
    ViewDesign d = TwoPaneDesign();
    d.FrameCode = 4;
    d.Caption = QStringLiteral(" Planetary System  --  Helio- and Center-of-Mass Frames");
    d.Panes = {PaneKind::Helio, PaneKind::Center};
    d.Lead = 1;
    d.RedrawOrder = {1, 0};
    d.InRule = 'A';
    d.RectLeadRule = 'B';
    d.RectOtherRule = 'B';
    d.ViewItems = {{QStringLiteral("&Heliocentric Frame"), 1}, {QStringLiteral("&Center-of-Mass Frame"), 3},
                   {QStringLiteral("&Geocentric Frame"), 5}, {QString(), 0},
                   {QStringLiteral("Helio- and Geo- &Frames"), 6},
                   {QStringLiteral("C-of-&M and Geo- Frames"), 8}};
    return d;
}

ViewDesign HelGeoDesign()
{
    ViewDesign d = TwoPaneDesign();
    d.FrameCode = 6;
    d.Caption = QStringLiteral(" Planetary System  --  Helio- and Geocentric Frames");
    d.Panes = {PaneKind::Helio, PaneKind::Geo};
    d.Lead = 0;
    d.RedrawOrder = {1, 0};
    d.Sounds = false;
    d.GeoStarStartMark = false;
    d.InRule = 'B';
    d.RectLeadRule = 'A';
    d.RectOtherRule = 'A';
    d.ViewItems = {{QStringLiteral("&Heliocentric Frame"), 1}, {QStringLiteral("&Center-of-Mass Frame"), 3},
                   {QStringLiteral("&Geocentric Frame"), 5}, {QString(), 0},
                   {QStringLiteral("Helio- and C-of-M &Frames"), 4},
                   {QStringLiteral("C-of-&M and Geo- Frames"), 8}};
    return d;
}

ViewDesign CenGeoDesign()
{
    ViewDesign d = TwoPaneDesign();
    d.FrameCode = 8;
    d.Caption = QStringLiteral(" Planetary System  --  Center-of-Mass and Geocentric Frames");
    d.Panes = {PaneKind::Center, PaneKind::Geo};
    d.Lead = 0;
    d.RedrawOrder = {0, 1};
    d.Print = PrintItem::None;
    d.Bold = false;
    d.InRule = 'A';
    d.RectLeadRule = 'A';
    d.RectOtherRule = 'B';
    d.ViewItems = {{QStringLiteral("&Heliocentric Frame"), 1}, {QStringLiteral("&Center-of-Mass Frame"), 3},
                   {QStringLiteral("&Geocentric Frame"), 5}, {QString(), 0},
                   {QStringLiteral("Helio- and C-of-&M Frames"), 4},
                   {QStringLiteral("Helio- and Geo- &Frames"), 6}};
    return d;
}

// ---------------------------------------------------------------------------
// Construction

MultorbView::MultorbView(MULTORB& module, ViewDesign design, QWidget* parent)
    : QWidget(parent), M(module), Design(std::move(design))
{
    setWindowTitle(Design.Caption);
    setAttribute(Qt::WA_QuitOnClose, false);
    if (TwoPanes() || Design.Panes.size() == 2) setMinimumSize(tw(6500 - NonClientWidth), tw(4500 - NonClientHeight));
    else setMinimumSize(tw(6550 - NonClientWidth), tw(4600 - NonClientHeight));
    buildControls();
    buildMenus();
    InstallHelpKey(this, [this] { return HelpContextID; });
    orr::frames::TrackActivations();
}

MultorbView::~MultorbView() = default;

bool MultorbView::Running() const { return Timer1->Running(); }

MultorbPane* MultorbView::PaneOf(PaneKind kind)
{
    for (auto& p : Panes)
        if (p->Kind == kind) return p.get();
    return nullptr;
}

bool MultorbView::HasGeo() const
{
    return std::any_of(Design.Panes.begin(), Design.Panes.end(), [](PaneKind k) { return k == PaneKind::Geo; });
}

void MultorbView::buildControls()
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
    Label_Years->setStyleSheet(QStringLiteral("background-color: rgb(255,255,0); color: black"));
    Picture1 = new PictureBox(Surface);
    Picture1->setGeometry(twRect(6360, 0, 135, 135));
    Picture1->setBackColor(palette().color(QPalette::Window));
    Picture1->Cls();

    for (size_t n = 0; n < Design.Panes.size(); ++n) {
        auto* pic = new orr::frames::PanePicture(Surface);
        pic->setAutoRedraw(true);
        pic->setGeometry(twRect(120 + long(n) * 5520, 600, 5415, 5535));
        const bool geoSingle = Design.Panes.size() == 1 && Design.Panes[0] == PaneKind::Geo;
        pic->setFontName(geoSingle ? QStringLiteral("MS Sans Serif") : QStringLiteral("Microsoft Sans Serif"));
        pic->setFontSize(geoSingle ? 8.25 : 7.5);
        pic->setFontBold(Design.Bold);
        const int k = int(n);
        pic->onMouseDown = [this, k](Qt::MouseButton b, double x, double y) { Picture_MouseDown(k, b, x, y); };
        pic->onMouseMove = [this, k](Qt::MouseButtons b, double x, double y) { Picture_MouseMove(k, b, x, y); };
        pic->onMouseUp = [this, k](Qt::MouseButton b, double x, double y) { Picture_MouseUp(k, b, x, y); };
        pic->onDblClick = [this, k] { Picture_DblClick(k); };
        pic->setMouseTracking(true);
        Pictures.push_back(pic);
        auto pane = std::make_unique<MultorbPane>(M, Design.Panes[n], pic, Bounds);
        if (Design.Panes.size() == 1) {
            // A single picture uses the first disc sizes whatever its frame.
            pane->Radius = &M.PixRadius1;
            pane->Outline = &M.PixOutline1;
            pane->OsculatingOffWhenClose = true;
        }
        Panes.push_back(std::move(pane));
    }
    // The osculating ellipses' limits of semi-major axis.
    if (Design.FrameCode == 6) PaneOf(PaneKind::Helio)->OsculatingLimit = 10;

    Timer1 = new RunControl(Command_Go, Scroll_Speed, this);
    Timer1->onTick = [this] { Timer1_Timer(); };
    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
    connect(Command_Erase, &QPushButton::clicked, this, [this] { Command_Erase_Click(); });
}

void MultorbView::buildMenus()
{
    auto item = [this](QMenu* menu, const QString& caption, void (MultorbView::*handler)()) {
        QAction* a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    auto bar = [this](const QString& caption, void (MultorbView::*handler)()) {
        QAction* a = MenuBar->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    auto exit = [this] {
        if (ExitProgram) ExitProgram();
    };

    Mnu_File = MenuBar->addMenu(QStringLiteral("&File"));
    if (Design.Print == PrintItem::Print) {
        Mnu_Print = item(Mnu_File, QStringLiteral("&Print"), &MultorbView::Mnu_Print_Click);
        Mnu_File->addSeparator();
    } else if (Design.Print == PrintItem::Message) {
        Mnu_Print = item(Mnu_File, QStringLiteral("&Print ..."), &MultorbView::Mnu_Print_Click);
        Mnu_File->addSeparator();
    }
    Mnu_Exit = Mnu_File->addAction(QStringLiteral("E&xit"));
    connect(Mnu_Exit, &QAction::triggered, this, exit);
    Mnu_Examples = bar(QStringLiteral("&Examples"), &MultorbView::Mnu_Examples_Click);
    Mnu_Input = bar(QStringLiteral("&Input"), &MultorbView::Mnu_Input_Click);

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
    if (Design.Sounds)
        Mnu_Sounds = AddOptionItem(Mnu_Options, QStringLiteral("So&unds"), false,
                                   [this] { ToggleOptionItem(Mnu_Sounds, M.SoundsOn); });
    Mnu_Options->addSeparator();
    Mnu_Reverse = item(Mnu_Options, QStringLiteral("&Reverse Velocities"), &MultorbView::Mnu_Reverse_Click);
    Mnu_Change = Mnu_Options->addMenu(QStringLiteral("&Change Step ..."));
    Mnu_Decrease = item(Mnu_Change, QStringLiteral("&Decrease"), &MultorbView::Mnu_Decrease_Click);
    Mnu_Increase = item(Mnu_Change, QStringLiteral("&Increase"), &MultorbView::Mnu_Increase_Click);

    Mnu_View = MenuBar->addMenu(QStringLiteral("&View"));
    connect(Mnu_View, &QMenu::aboutToShow, this, [this] { Mnu_View_Click(); });
    for (const auto& [caption, code] : Design.ViewItems) {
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
    Mnu_In = item(Mnu_Zoom, QStringLiteral("Zoom &In"), &MultorbView::Mnu_In_Click);
    Mnu_Out = item(Mnu_Zoom, QStringLiteral("Zoom &Out"), &MultorbView::Mnu_Out_Click);
    Mnu_Zoom->addSeparator();
    Mnu_Rescale = item(Mnu_Zoom, QStringLiteral("&Rescale"), &MultorbView::Mnu_Rescale_Click);
    Mnu_Close = MenuBar->addAction(QStringLiteral("&Close"));
    connect(Mnu_Close, &QAction::triggered, this, exit);
    Mnu_Help = MenuBar->addMenu(QStringLiteral("&Help"));
    Mnu_How = item(Mnu_Help, QStringLiteral("&How To ..."), &MultorbView::Mnu_How_Click);
    Mnu_Physics = item(Mnu_Help, QStringLiteral("Help on &Physics"), &MultorbView::Mnu_Physics_Click);
    Mnu_Help->addSeparator();
    Mnu_About = Mnu_Help->addAction(QStringLiteral("&About"));
    connect(Mnu_About, &QAction::triggered, this, [this] {
        if (ShowAbout) ShowAbout();
    });

    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    item(Menu_Context, Design.StartPause, &MultorbView::Command_Go_Click);
    item(Menu_Context, QStringLiteral("Restart"), &MultorbView::Command_Restart_Click);
    item(Menu_Context, QStringLiteral("Erase"), &MultorbView::Command_Erase_Click);
    item(Menu_Context, QStringLiteral("Reverse"), &MultorbView::Mnu_Reverse_Click);
    item(Menu_Context, QStringLiteral("Examples"), &MultorbView::Mnu_Examples_Click);
    item(Menu_Context, QStringLiteral("Input"), &MultorbView::Mnu_Input_Click);
    connect(Menu_Context->addAction(QStringLiteral("Exit")), &QAction::triggered, this, exit);
}

// ---------------------------------------------------------------------------
// Start-up, activation, size

void MultorbView::Form_Load()
{
    Timer1->timer().setInterval(Scroll_Speed->Value());
    ApplyPictureColors();
}

void MultorbView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous()) Form_Activate();
}

void MultorbView::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange && isMinimized()) Pause();
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        orr::frames::ActivatedFromProgramWindow(this))
        Form_Activate();
    QWidget::changeEvent(e);
}

void MultorbView::Form_Activate()
{
    HelpContextID = M.HelpTopic;
    ComputeFrames();
    if (!Placed) {
        ++layoutDepth_;
        move(tw(long(Design.Left * M.ScreenWidth)), tw(long(Design.Top * M.ScreenHeight)));
        resize(tw(long(Design.Width * M.ScreenWidth) - NonClientWidth),
               tw(long(Design.Height * M.ScreenHeight) - NonClientHeight));
        SizePictures();
        --layoutDepth_;
        Placed = true;
    }
    Timer1->setRunning(Running());
    Label_Years->setText(QString::number(M.YearCount));
    TakeUpChecks();
    // A window that measures from planet 1 cannot go on once planet 1 is lost.
    if (HasGeo()) Command_Go->setEnabled(!M.EarthLost && M.PlanetCount >= 1);
    ApplyPictureColors();
    ComputeLayout();
    M.SetTimeStep();
    RedrawAll(true);
}

void MultorbView::TakeUpChecks()
{
    Mnu_Dark->setChecked(M.DarkSky);
    Mnu_Stars->setChecked(M.StarsOn);
    Mnu_Traces->setChecked(M.TracesOn);
    Mnu_Thick->setChecked(M.TraceWidth != 1);
    Mnu_Oscul->setChecked(M.OsculatingOn);
    if (Mnu_Sounds) Mnu_Sounds->setChecked(M.SoundsOn);
}

void MultorbView::SizePictures()
{
    const int mb = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), mb);
    Surface->setGeometry(0, mb, width(), std::max(1, height() - mb));
    const long W = pxToTwips(Surface->width()), H = pxToTwips(Surface->height());
    if (!TwoPanes()) {
        Pictures[0]->setGeometry(twRect(120, 600, std::max(15L, W - 240), std::max(15L, H - 720)));
        return;
    }
    const long outerW = W + NonClientWidth, outerH = H + NonClientHeight + pxToTwips(mb);
    const bool sideBySide = outerW > outerH - 1000;
    if (sideBySide) {
        const long w = std::max(15L, (W - 360) / 2), h = std::max(15L, H - 720);
        Pictures[0]->setGeometry(twRect(120, 600, w, h));
        Pictures[1]->setGeometry(twRect(120 + w + 120, 600, w, h));
    } else {
        const long w = std::max(15L, W - 240), h = std::max(15L, (H - 820) / 2);
        Pictures[0]->setGeometry(twRect(120, 600, w, h));
        Pictures[1]->setGeometry(twRect(120, 600 + h + 100, w, h));
    }
    const bool bold = Design.Bold && !(outerW < 10160 && sideBySide);
    for (auto* p : Pictures) p->setFontBold(bold);
}

void MultorbView::resizeEvent(QResizeEvent*) { Form_Resize(); }

void MultorbView::Form_Resize()
{
    if (isMinimized()) {
        Pause();
        return;
    }
    SizePictures();
    if (Placed && layoutDepth_ == 0 && isVisible()) {
        ComputeLayout();
        RedrawAll(true);
    }
}

void MultorbView::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (e->spontaneous() && ExitProgram) ExitProgram();
}

void MultorbView::mouseReleaseEvent(QMouseEvent* e) { PopUpOnRightButton(Menu_Context, e->button()); }

void MultorbView::hook() { TakeUpChecks(); }

// ---------------------------------------------------------------------------
// Run control

// The pause of the items that leave the window: no ellipses drawn.
static void QuietPause(orr::RunControl* timer)
{
    if (!timer->Running()) return;
    timer->setRunning(false);
    timer->timer().stop();
}

void MultorbView::Pause()
{
    if (Running()) Command_Go_Click();
}

void MultorbView::Command_Go_Click()
{
    if (Running()) {
        // The centre-of-mass window shows the osculating orbits of its frame
        // when paused.
        if (!TwoPanes() && Panes[0]->Kind == PaneKind::Center && !Panes[0]->BoxShown && M.OsculatingOn)
            Panes[0]->DrawOsculating();
        Timer1->setRunning(false);
        Timer1->timer().stop();
        return;
    }
    // The context menu's Start / Pause never starts what the disabled Go
    // button refuses (a run stopped by a merger, a lost planet 1).
    if (!Command_Go->isEnabled()) return;
    if (HasGeo() && M.PlanetCount < 1) return;
    Timer1->setRunning(true);
}

void MultorbView::Command_Restart_Click()
{
    if (M.PlanetCount < M.InitialPlanetCount) {
        M.RestoreBodies();
        M.SetInitialState();
        ComputeLayout();
    } else {
        M.SetInitialState();
    }
    Command_Go->setEnabled(true);
    RedrawAll(false);
    Label_Years->setText(QString::number(M.YearCount));
}

void MultorbView::Command_Erase_Click()
{
    if (M.PlanetCount != 0) RedrawAll(false);
    else Command_Restart_Click();
}

void MultorbView::Timer1_Timer()
{
    // A print run draws from the module's arrays: nothing else moves them.
    if (M.Printing) {
        QuietPause(Timer1);
        return;
    }
    if (Running()) AdvanceAnimation();
    else Timer1->timer().stop();
}

void MultorbView::Mnu_Print_Click()
{
    if (Design.Print == PrintItem::Message) {
        MsgBox(QStringLiteral(
                   "To print out the trajectory, you should choose a certain reference frame -- heliocentric, "
                   "center-of-mass, or geocentric (planetocentric) from the <View> menu.  Then execute the "
                   "simulation during the time you want to be displayed on the hard copy, and only then click on "
                   "<Print> item from <File> menu.  A panel will appear where you can indicate the title and "
                   "caption, as well as the dimensions for the figure to be printed."),
               vbOKOnly, QStringLiteral("Print"));
        return;
    }
    Pause();
    if (ShowPrintJob) ShowPrintJob();
}


void MultorbView::Mnu_Examples_Click()
{
    QuietPause(Timer1);
    if (M.PlanetCount < M.InitialPlanetCount) M.RestoreBodies();
    M.SetInitialState();
    ComputeLayout();
    hide();
    if (ShowExamples) ShowExamples();
}

void MultorbView::Mnu_Input_Click()
{
    QuietPause(Timer1);
    if (M.PlanetCount < M.InitialPlanetCount) M.RestoreBodies();
    M.SetInitialState();
    ComputeLayout();
    hide();
    if (ShowInput) ShowInput();
}

void MultorbView::Mnu_View_Click()
{
    QuietPause(Timer1);
    if (M.PlanetCount == 0) Command_Restart_Click();
}

void MultorbView::SwitchTo(int frameCode)
{
    QuietPause(Timer1);
    M.FrameCode = frameCode;
    hide();
    if (ShowFrameWindow) ShowFrameWindow();
}

// ---------------------------------------------------------------------------
// Options

void MultorbView::Mnu_Marks_Click(int marks)
{
    if (marks == 0) {
        M.TimeMarks = 0;
        return;
    }
    if (M.SetMarksPerYear(marks)) Command_Restart_Click();
}

void MultorbView::Mnu_Increase_Click()
{
    const auto items = M.IncreaseStep();
    Mnu_Decrease->setEnabled(true);
    if (!items.IncreaseEnabled) Mnu_Increase->setEnabled(false);
}

void MultorbView::Mnu_Decrease_Click()
{
    const auto items = M.DecreaseStep();
    Mnu_Increase->setEnabled(true);
    if (!items.DecreaseEnabled) Mnu_Decrease->setEnabled(false);
}

void MultorbView::Mnu_Reverse_Click()
{
    for (int i = 0; i <= M.PlanetCount; ++i) {
        M.VelX[i] = -M.VelX[i];
        M.VelY[i] = -M.VelY[i];
    }
    M.MarkCount += M.TimeDirection;
    M.TimeDirection = -M.TimeDirection;
}

void MultorbView::Mnu_Dark_Click()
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
    RedrawAll(false);
}

void MultorbView::Mnu_How_Click()
{
    Pause();
    HelpContextID = 100;
    SendHelpKey(this);
    HelpContextID = M.HelpTopic;
}

void MultorbView::Mnu_Physics_Click()
{
    Pause();
    HelpContextID = M.HelpTopic;
    SendHelpKey(this);
}

void MultorbView::ApplyPictureColors()
{
    const Rgb& f = M.ForegroundColor;
    const Rgb& b = M.BackgroundColor;
    for (auto* p : Pictures) {
        p->ForeColor = QColor(f.r, f.g, f.b);
        p->setBackColor(QColor(b.r, b.g, b.b));
    }
}

} // namespace multorb
