// The view window's controls and menus, and the handlers of the top strip,
// the options, the time marks, Reverse, help, About and Exit.
#include "ViewWindow.h"

#include "About.h"
#include "ActivationSource.h"
#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Help.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <cmath>

using namespace orr;

namespace orr::frames {

namespace {

// Bold 8.25-point font set on the window in the constructor; child widgets inherit it unless they
// set their own, as the speed labels and the year counter do.
QFont formFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// Positions are in twips and converted by twRect; the translucent background lets the Surface show
// through behind the text.
QLabel* label(QWidget* parent, const QString& text, long x, long y, long w, long h)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(twRect(x, y, w, h));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

// Surface and MenuBar from buildControls must exist before panes and menus are added, and
// Form_Load comes last because it reads Timer1 and Scroll_Speed. The help key reads HelpContextID
// at press time through the lambda, so Mnu_How_Click and Mnu_Physics_Click can change the topic.
ViewWindow::ViewWindow(ViewSet& set, const WindowDesign& s)
    : QWidget(nullptr, Qt::Window), S(set), M(set.M), P(set.P), design(s)
{
    setWindowTitle(design.caption);
    setFont(formFont());
    buildControls();
    buildPanes();
    buildMenus();
    buildContextMenu();
    // Both sizes are given in twips and converted with tw; the design sizes vary per window, while
    // the minimum is shared by all.
    setMinimumSize(tw(6420 - 120), tw(6420 - 345));
    resize(tw(design.designWidth - 120), tw(design.designHeight - 345));
    InstallHelpKey(this, [this] { return HelpContextID; });
    TrackActivations();
    Form_Load();
}

ViewWindow::~ViewWindow() = default;

void ViewWindow::buildControls()
{
    MenuBar = new QMenuBar(this);
    Surface = new QWidget(this);
    // Mouse releases on the Surface reach eventFilter, which opens the context menu on the right
    // button.
    Surface->installEventFilter(this);

    // The three buttons sit 1200 twips apart (120, 1320, 2520), each 975 wide, on the same row.
    auto button = [this](const QString& caption, long x, const QString& tip) {
        auto* b = new QPushButton(caption, Surface);
        b->setGeometry(twRect(x, 120, 975, 375));
        b->setToolTip(tip);
        return b;
    };
    Command_Go = button(QStringLiteral("&Go"), 120, QStringLiteral(" Start/pause the simulation "));
    Command_Restart = button(QStringLiteral("&Restart"), 1320, QStringLiteral(" Retrieve the initial conditions "));
    Command_Erase = button(QStringLiteral("&Erase"), 2520, QStringLiteral(" Clear the screen "));

    Scroll_Speed = new HScrollBar(Surface);
    Scroll_Speed->setGeometry(twRect(3720, 120, 1455, 240));
    Scroll_Speed->setSmallChange(5);
    Scroll_Speed->setLargeChange(design.run.speedLargeChange);

    QFont small(QStringLiteral("Tahoma"));
    small.setPointSizeF(7.5);
    Label1 = label(Surface, QStringLiteral("Slow Down"), 3600, 360, 900, 200);
    Label1->setFont(small);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); background: transparent;"));
    Label1->adjustSize();
    // Right-aligned under the right end of the speed bar.
    Label2 = label(Surface, QStringLiteral("Speed Up"), 4632, 360, 5175 - 4632, 200);
    Label2->setFont(small);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background: transparent;"));
    Label2->adjustSize();
    // After adjustSize the label is as wide as its text; moving it so that its right edge lands at
    // twip 5175 aligns it with the speed bar's right end (3720 + 1455).
    Label2->move(orr::tw(5175) - Label2->width(), orr::tw(360));
    Label3 = label(Surface, P.counterLabel, 5520, 0, 615, 255);
    Label3->setAlignment(Qt::AlignCenter);

    Label_Years = new QLabel(QStringLiteral("0"), Surface);
    Label_Years->setGeometry(twRect(5520, 240, 615, 285));
    Label_Years->setAlignment(Qt::AlignCenter);
    QFont years(QStringLiteral("MS Sans Serif"));
    years.setPointSizeF(design.labelYearsPoints);
    years.setBold(true);
    Label_Years->setFont(years);
    Label_Years->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128); color: black;"));

    Picture1 = new PictureBox(Surface);
    Picture1->setGeometry(twRect(6120, 0, 135, 135));
    Picture1->setBackColor(palette().color(QPalette::Window));
    Picture1->setAutoRedraw(true);
    Picture1->Cls();
    // Unlike the panes, this picture opens the context menu only when the design enables it.
    Picture1->onMouseUp = [this](Qt::MouseButton b, double, double) {
        if (design.menus.picture1PopsUp) Form_MouseUp(b);
    };

    // Timer1 binds the Go button and the speed bar; each tick calls AdvanceAnimation.
    Timer1 = new RunControl(Command_Go, Scroll_Speed, this);
    Timer1->setSpeedRange(100, 1, 20);
    Timer1->onTick = [this] { AdvanceAnimation(); };
    // Dragging the thumb changes the speed at once.
    Scroll_Speed->onScroll = [this] { orr::SpeedChanged(Timer1->timer(), *Scroll_Speed); };
    // A tick of a paused window takes no step and switches the timer off.
    connect(&Timer1->timer(), &QTimer::timeout, this, [this] {
        if (!Running()) Timer1->timer().stop();
    });

    connect(Command_Go, &QPushButton::clicked, this, [this] { Command_Go_Click(); });
    connect(Command_Restart, &QPushButton::clicked, this, [this] { Command_Restart_Click(); });
    connect(Command_Erase, &QPushButton::clicked, this, [this] { Command_Erase_Click(); });
}

void ViewWindow::buildPanes()
{
    // Only the first design.paneCount panes are built, which is the same bound ApplyPictureColors
    // loops to.
    for (int i = 0; i < design.paneCount; ++i) {
        Pane& p = panes[i];
        p.pic = new PanePicture(Surface);
        p.pic->setObjectName(design.paneNames[i]);
        const QRect& at = design.paneDesign[i];
        // An empty design rectangle falls back to a default: one pane 6015 twips wide at x 120, or
        // two 5535-wide panes at x 120 and 5760, leaving 105 twips between them (120 + 5535 =
        // 5655).
        if (!at.isEmpty()) p.pic->setGeometry(twRect(at.x(), at.y(), at.width(), at.height()));
        else if (design.paneCount == 1) p.pic->setGeometry(twRect(120, 600, 6015, 6375));
        else p.pic->setGeometry(i == 0 ? twRect(120, 600, 5535, 6375) : twRect(5760, 600, 5535, 6375));
        p.pic->setBackColor(RGB(0, 0, 0));
        p.pic->setAutoRedraw(design.keepsBackground);
        p.pic->setFontName(QStringLiteral("MS Sans Serif"));
        p.pic->setFontSize(8.25);
        p.pic->setFontBold(true);
        p.pic->Cls();
        p.pic->onMouseUp = [this](Qt::MouseButton b, double, double) { Form_MouseUp(b); };
        p.frame = design.frames[i];
        // The first pane uses CenterX/CenterY and every other pane CenterX2/CenterY2, so at most
        // two panes have their own centre.
        p.cx = i == 0 ? &CenterX : &CenterX2;
        p.cy = i == 0 ? &CenterY : &CenterY2;
        // A single-pane window uses ViewScale whatever its frame; in two-pane windows the scale,
        // and in all windows the extents, follow the pane's frame, with any frame other than
        // Heavier or Lighter taking the Cen ones.
        if (design.paneCount == 1) p.scale = &S.Pixels.ViewScale;
        else if (p.frame == Frame::Heavier) p.scale = &S.Pixels.HelioScale;
        else if (p.frame == Frame::Lighter) p.scale = &S.Pixels.GeoScale;
        else p.scale = &S.Pixels.CenScale;
        p.extents = p.frame == Frame::Heavier ? &M.HelioExtents
                    : p.frame == Frame::Lighter ? &M.GeoExtents
                                                : &M.CenExtents;
        // Any pane name other than Pic_Helio or Pic_Geo is stored as Pic_Cen.
        if (design.paneNames[i] == QLatin1String("Pic_Helio")) Pic_Helio = p.pic;
        else if (design.paneNames[i] == QLatin1String("Pic_Geo")) Pic_Geo = p.pic;
        else Pic_Cen = p.pic;
    }
}

// The member-function pointer is captured together with this, so the menu item calls the handler
// on this window.
QAction* ViewWindow::addOption(const QString& caption, bool checked, void (ViewWindow::*handler)())
{
    return orr::AddOptionItem(Mnu_Options, caption, checked, [this, handler] { (this->*handler)(); });
}

// Returns a reference so that buildMenus can store the new action into the matching member; any
// code not listed maps to Mnu_CenterGeo.
QAction*& ViewWindow::switchItem(int target)
{
    switch (target) {
    case HelioView: return Mnu_Helio;
    case PlanetView: return Mnu_Planeto;
    case CenView: return Mnu_Center;
    case HelCenView: return Mnu_HelioCenter;
    case HelGeoView: return Mnu_HelioGeo;
    default: return Mnu_CenterGeo;
    }
}

void ViewWindow::buildMenus()
{
    Mnu_File = MenuBar->addMenu(QStringLiteral("&File"));
    Mnu_Print = Mnu_File->addAction(design.menus.printCaption);
    Mnu_Exit = Mnu_File->addAction(QStringLiteral("E&xit"));
    Mnu_Examples = MenuBar->addAction(QStringLiteral("&Examples"));
    Mnu_Settings = MenuBar->addAction(QStringLiteral("&Settings"));
    connect(Mnu_Print, &QAction::triggered, this, [this] { Mnu_Print_Click(); });
    connect(Mnu_Exit, &QAction::triggered, this, [this] { Mnu_Exit_Click(); });
    connect(Mnu_Examples, &QAction::triggered, this, [this] { Mnu_Examples_Click(); });
    connect(Mnu_Settings, &QAction::triggered, this, [this] { Mnu_Settings_Click(); });

    Mnu_Options = MenuBar->addMenu(QStringLiteral("&Options"));
    Mnu_Dark = addOption(QStringLiteral("&Dark Sky"), true, &ViewWindow::Mnu_Dark_Click);
    Mnu_Stars = addOption(QStringLiteral("&Stars on the Sky"), true, &ViewWindow::Mnu_Stars_Click);
    Mnu_Head = addOption(QStringLiteral("&Bright Head"), false, &ViewWindow::Mnu_Head_Click);
    // The static_cast picks the parameterless Mnu_Marks_Click overload, which toggles the item;
    // the int overload serves the submenu below.
    if (design.menus.marksToggle)
        Mnu_Marks = addOption(design.menus.marksCaption, true,
                              static_cast<void (ViewWindow::*)()>(&ViewWindow::Mnu_Marks_Click));
    // The design decides only the order in which the Traces and Osculating Orbit items appear.
    if (design.menus.tracesBeforeOscul) {
        Mnu_Traces = addOption(QStringLiteral("&Traces"), true, &ViewWindow::Mnu_Traces_Click);
        Mnu_Oscul = addOption(QStringLiteral("&Osculating Orbit"), true, &ViewWindow::Mnu_Oscul_Click);
    } else {
        Mnu_Oscul = addOption(QStringLiteral("&Osculating Orbit"), true, &ViewWindow::Mnu_Oscul_Click);
        Mnu_Traces = addOption(QStringLiteral("&Traces"), true, &ViewWindow::Mnu_Traces_Click);
    }
    Mnu_Thick = addOption(QStringLiteral("Thick &Curves"), false, &ViewWindow::Mnu_Thick_Click);
    if (!design.menus.marksToggle) {
        // Without a toggle, the marks item is a submenu whose five entries pass k = 0, 1, 2, 6 or
        // 12; Mnu_Marks then points at the submenu's own action.
        Mnu_MarksMenu = Mnu_Options->addMenu(design.menus.marksCaption);
        Mnu_Marks = Mnu_MarksMenu->menuAction();
        const int marks[5] = {0, 1, 2, 6, 12};
        for (int i = 0; i < 5; ++i) {
            Mnu_m[i] = Mnu_MarksMenu->addAction(design.menus.markCaptions[i]);
            const int k = marks[i];
            connect(Mnu_m[i], &QAction::triggered, this, [this, k] { Mnu_Marks_Click(k); });
        }
    }
    Mnu_Options->addSeparator();
    Mnu_Reverse = Mnu_Options->addAction(QStringLiteral("&Reverse Velocities"));
    connect(Mnu_Reverse, &QAction::triggered, this, [this] { Mnu_Reverse_Click(); });
    Mnu_Change = Mnu_Options->addMenu(QStringLiteral("C&hange Step ..."));
    Mnu_Increase = Mnu_Change->addAction(QStringLiteral("&Increase"));
    Mnu_Decrease = Mnu_Change->addAction(QStringLiteral("&Decrease"));
    connect(Mnu_Increase, &QAction::triggered, this, [this] { Mnu_Increase_Click(); });
    connect(Mnu_Decrease, &QAction::triggered, this, [this] { Mnu_Decrease_Click(); });

    Mnu_View = MenuBar->addMenu(QStringLiteral("&View"));
    QMenu* frames = Mnu_View;
    // Single-frame windows get the small-window items and put the frame switches in a Change
    // Frames submenu; two-pane windows put the switches straight into View.
    if (!IsTwoPane(design.code)) {
        for (const auto& [geo, caption] : design.menus.extraItems) {
            QAction* a = Mnu_View->addAction(caption);
            a->setCheckable(true);
            a->setChecked(true);
            connect(a, &QAction::triggered, this, [this, a, geo = geo] {
                // A checkable action has already flipped its mark when triggered, so flipping it
                // back leaves the mark as it was when Mnu_Geo_Click or Mnu_Hel_Click runs.
                a->setChecked(!a->isChecked());
                if (geo) Mnu_Geo_Click();
                else Mnu_Hel_Click();
            });
            (geo ? Mnu_Geo : Mnu_Hel) = a;
        }
        Mnu_Frames = Mnu_View->addMenu(QStringLiteral("&Change Frames ..."));
        frames = Mnu_Frames;
    }
    bool separated = false;
    for (const auto& [target, caption] : design.menus.switchItems) {
        // One separator goes before the first two-pane target only; for example, targets Helio,
        // Planet, HelCen, HelGeo get it between Planet and HelCen.
        if (IsTwoPane(target) && !separated) {
            frames->addSeparator();
            separated = true;
        }
        QAction* a = frames->addAction(caption);
        switchItem(target) = a;
        connect(a, &QAction::triggered, this, [this, t = target] { SwitchTo(t); });
    }

    Mnu_Zoom = MenuBar->addMenu(QStringLiteral("&Zoom"));
    Mnu_Out = Mnu_Zoom->addAction(QStringLiteral("Zoom &Out"));
    Mnu_In = Mnu_Zoom->addAction(QStringLiteral("Zoom &In"));
    Mnu_Zoom->addSeparator();
    Mnu_Rescale = Mnu_Zoom->addAction(QStringLiteral("&Rescale"));
    Mnu_InScale = Mnu_Zoom->addAction(QStringLiteral("Initial &Scale"));
    connect(Mnu_Out, &QAction::triggered, this, [this] { Mnu_Out_Click(); });
    connect(Mnu_In, &QAction::triggered, this, [this] { Mnu_In_Click(); });
    connect(Mnu_Rescale, &QAction::triggered, this, [this] { Mnu_Rescale_Click(); });
    connect(Mnu_InScale, &QAction::triggered, this, [this] { Mnu_InScale_Click(); });

    Mnu_Close = MenuBar->addAction(QStringLiteral("&Close"));
    // Close runs the same handler as Exit, so it ends the program through ViewSet::Exit.
    connect(Mnu_Close, &QAction::triggered, this, [this] { Mnu_Exit_Click(); });

    Mnu_Help = MenuBar->addMenu(QStringLiteral("&Help"));
    Mnu_How = Mnu_Help->addAction(design.menus.howToCaption);
    Mnu_Physics = Mnu_Help->addAction(QStringLiteral("Help on &Physics"));
    Mnu_Help->addSeparator();
    Mnu_About = Mnu_Help->addAction(QStringLiteral("&About ..."));
    connect(Mnu_How, &QAction::triggered, this, [this] { Mnu_How_Click(); });
    connect(Mnu_Physics, &QAction::triggered, this, [this] { Mnu_Physics_Click(); });
    connect(Mnu_About, &QAction::triggered, this, [this] { Mnu_About_Click(); });
}

void ViewWindow::buildContextMenu()
{
    Menu_Context = new QMenu(QStringLiteral("Context Menu"), this);
    // Items appear in the design's order, and only the listed ones are created and connected.
    for (const auto& [item, caption] : design.menus.contextItems) {
        QAction* a = Menu_Context->addAction(caption);
        switch (item) {
        case ContextItem::StartPause:
            Menu_StartPause = a;
            connect(a, &QAction::triggered, this, [this] { Command_Go_Click(); });
            break;
        case ContextItem::Restart:
            Menu_Restart = a;
            connect(a, &QAction::triggered, this, [this] { Command_Restart_Click(); });
            break;
        case ContextItem::Reverse:
            Menu_Reverse = a;
            connect(a, &QAction::triggered, this, [this] { Mnu_Reverse_Click(); });
            break;
        case ContextItem::Erase:
            Menu_Erase = a;
            connect(a, &QAction::triggered, this, [this] { Command_Erase_Click(); });
            break;
        case ContextItem::Examples:
            Menu_Examples = a;
            a->setEnabled(design.menus.contextExamplesEnabled);
            connect(a, &QAction::triggered, this, [this] { Mnu_Examples_Click(); });
            break;
        case ContextItem::Settings:
            Menu_Settings = a;
            connect(a, &QAction::triggered, this, [this] { Mnu_Settings_Click(); });
            break;
        case ContextItem::Exit:
            Menu_Exit = a;
            connect(a, &QAction::triggered, this, [this] { Mnu_Exit_Click(); });
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Run control

void ViewWindow::Form_Load() { orr::SpeedChanged(Timer1->timer(), *Scroll_Speed); }

void ViewWindow::Pause()
{
    // Go toggles between start and pause, so it is clicked only while running; a paused window is
    // left alone.
    if (Running()) Command_Go_Click();
}

void ViewWindow::Timer1_Timer()
{
    // Steps only while running; otherwise the timer is switched off, as the timeout connection in
    // buildControls also does.
    if (Running()) AdvanceAnimation();
    else Timer1->timer().stop();
}

void ViewWindow::ShowCounter() { Label_Years->setText(QString::number(M.Clock.RevolutionCount)); }

void ViewWindow::Command_Restart_Click()
{
    auto reset = [this] { M.SetInitialState(); };
    auto enableAndCount = [this] {
        Command_Go->setEnabled(true);
        ShowCounter();
    };
    auto smallWindows = [this](bool visibleOnly) {
        // With visibleOnly false, a hidden small window whose On flag is set is still redrawn.
        if ((!visibleOnly || S.GeoVisible()) && M.Windows.GeoWindowOn) S.RedrawGeoWindow();
        if ((!visibleOnly || S.HelVisible()) && M.Windows.HelWindowOn) S.RedrawHelWindow();
    };
    // The design picks one of four orders. All reset the module first; they differ in whether Go
    // is enabled and the counter shown before or after RedrawScene, and in whether the small
    // windows are redrawn only when visible or whenever their On flag is set.
    switch (design.run.restartOrder) {
    case RestartOrder::ResetEnableCountRedrawSmallByFlag:
        reset();
        enableAndCount();
        RedrawScene();
        smallWindows(false);
        break;
    case RestartOrder::ResetRedrawSmallEnableCount:
        reset();
        RedrawScene();
        smallWindows(true);
        enableAndCount();
        break;
    case RestartOrder::ResetEnableCountRedrawSmall:
        reset();
        enableAndCount();
        RedrawScene();
        smallWindows(true);
        break;
    case RestartOrder::ResetRedrawEnableCountSmallByFlag:
        reset();
        RedrawScene();
        enableAndCount();
        smallWindows(false);
        break;
    }
}

void ViewWindow::Command_Erase_Click()
{
    RedrawScene();
    // Only the main scene is redrawn unless the design erases osculating orbits, osculating is on,
    // and, where the design requires it, the run is going.
    if (design.osculating.erase == EraseOsculating::None) return;
    if (!M.Options.OsculatingOn || (design.osculating.eraseNeedsRunning && !Running())) return;
    // HelFromLastStep reuses the heliocentric values left by the last step instead of recomputing
    // them.
    if (design.osculating.erase != EraseOsculating::HelFromLastStep) RecomputeHelio();
    const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction;
    // Velocities are divided by the square root of the mass fraction; for example, mu1 = 0.25
    // divides them by 0.5, doubling them.
    if (S.HelVisible() && M.Windows.HelWindowOn)
        S.Hel()->DrawOsculating(M.HelioX, M.HelioY, M.HelioVX / std::sqrt(mu1), M.HelioVY / std::sqrt(mu1));
    // The Geo orbit is drawn only for HelAndGeoRecomputed in a two-pane window, and mu2 > 0.01
    // keeps the divisor sqrt(mu2) above 0.1. Its velocity is the planet's less mu1 times the
    // stars'.
    if (design.osculating.erase == EraseOsculating::HelAndGeoRecomputed && IsTwoPane(design.code) && S.GeoVisible() &&
        M.Windows.GeoWindowOn && mu2 > 0.01) {
        const auto& s = M.SimulationState;
        S.Geo()->DrawOsculating(M.GeoX, M.GeoY, (s.PlanetVX - mu1 * s.StarsVX) / std::sqrt(mu2),
                                (s.PlanetVY - mu1 * s.StarsVY) / std::sqrt(mu2));
    }
}

void ViewWindow::RecomputeHelio()
{
    M.ComputeHelio();
}

// ---------------------------------------------------------------------------
// Options

void ViewWindow::Mnu_Dark_Click()
{
    if (design.run.pauseBeforeDark) Pause();
    Mnu_Dark->setChecked(!Mnu_Dark->isChecked());
    M.Options.DarkSky = Mnu_Dark->isChecked();
    // ApplyPictureColors copies M.TextColor and M.SkyColor to every picture, so it follows
    // SetColors.
    M.SetColors();
    S.ApplyPictureColors();
    RedrawScene();
    // Small windows are redrawn only when both visible and switched on.
    if (S.GeoVisible() && M.Windows.GeoWindowOn) S.RedrawGeoWindow();
    if (S.HelVisible() && M.Windows.HelWindowOn) S.RedrawHelWindow();
}

void ViewWindow::Mnu_Stars_Click() { orr::ToggleOptionItem(Mnu_Stars, M.Options.StarsOn); }

void ViewWindow::Mnu_Head_Click()
{
    Mnu_Head->setChecked(!Mnu_Head->isChecked());
    M.Options.BrightHead = Mnu_Head->isChecked();
    RedrawScene();
    // Here the On flag alone decides, so a hidden small window is redrawn too.
    if (design.menus.headRedrawsSmall) {
        if (M.Windows.GeoWindowOn) S.RedrawGeoWindow();
        if (M.Windows.HelWindowOn) S.RedrawHelWindow();
    }
}

void ViewWindow::Mnu_Oscul_Click() { orr::ToggleOptionItem(Mnu_Oscul, M.Options.OsculatingOn); }

void ViewWindow::Mnu_Traces_Click() { orr::ToggleOptionItem(Mnu_Traces, M.Options.TracesOn); }

void ViewWindow::Mnu_Thick_Click() { orr::ToggleThickCurves(Mnu_Thick, M.Options.TraceWidth); }

void ViewWindow::Mnu_Marks_Click(int k)
{
    if (k == 0) {
        // "&No Time Marks": none from now on; no check mark changes.
        M.Options.TimeMarks = 0;
        return;
    }
    // Any other k goes to the module; when SetTimeMarksFromView returns true the run restarts.
    if (M.SetTimeMarksFromView(k)) Command_Restart_Click();
}

void ViewWindow::Mnu_Marks_Click()
{
    Mnu_Marks->setChecked(!Mnu_Marks->isChecked());
    M.Options.TimeMarks = Mnu_Marks->isChecked() ? -1 : 0;
}

void ViewWindow::Mnu_Reverse_Click()
{
    auto& s = M.SimulationState;
    s.StarsVX = -s.StarsVX;
    s.StarsVY = -s.StarsVY;
    s.PlanetVX = -s.PlanetVX;
    s.PlanetVY = -s.PlanetVY;
    // The counts move by the old TimeDirection before it flips; for example, with direction 1,
    // SectionCount rises by 1 and the direction becomes -1.
    if (design.run.reverseMovesStepCount) M.Clock.StepCount += M.Clock.TimeDirection;
    M.Clock.SectionCount += M.Clock.TimeDirection;
    M.Clock.TimeDirection = -M.Clock.TimeDirection;
}

// ---------------------------------------------------------------------------
// Other windows, help, About, Exit

void ViewWindow::Mnu_Settings_Click()
{
    Pause();
    // Only two-pane windows hide the small windows here; a single-frame window leaves them open.
    if (IsTwoPane(design.code)) {
        S.Geo()->hide();
        S.Hel()->hide();
    }
    if (S.ShowSettingsWindow) S.ShowSettingsWindow();
}

void ViewWindow::Mnu_Examples_Click()
{
    // Without an example library there is nothing to show instead of this
    // window, so it stays as it is.
    if (!S.ShowExamples) return;
    Pause();
    if (S.GeoVisible()) S.Geo()->hide();
    if (S.HelVisible()) S.Hel()->hide();
    hide();
    S.ShowExamples();
}

void ViewWindow::Mnu_How_Click()
{
    // HelpContextID is set before the help key is sent, because the key handler installed in the
    // constructor reads it at that moment.
    HelpContextID = P.howToTopic;
    Pause();
    SendHelpKey(this);
}

void ViewWindow::Mnu_Physics_Click()
{
    HelpContextID = P.physicsTopic();
    Pause();
    SendHelpKey(this);
}

void ViewWindow::Mnu_About_Click()
{
    if (S.ShowAbout) S.ShowAbout();
    else orr::ShowAbout(P.aboutText);
}

void ViewWindow::Mnu_Print_Click()
{
    if (S.ShowPrintJob) S.ShowPrintJob();
}

void ViewWindow::Mnu_Exit_Click() { S.Exit(); }

void ViewWindow::closeEvent(QCloseEvent* e)
{
    // The user's close box ends the program; the window itself stays.
    if (e->spontaneous()) {
        // spontaneous() is true for a close from the window system; a programmatic close() is
        // accepted and only hides the window.
        e->ignore();
        S.Exit();
        return;
    }
    e->accept();
}

void ViewWindow::Form_MouseUp(Qt::MouseButton button) { orr::PopUpOnRightButton(Menu_Context, button); }

bool ViewWindow::eventFilter(QObject* o, QEvent* e)
{
    // The event is passed on unchanged, so the Surface still gets its own handling.
    if (o == Surface && e->type() == QEvent::MouseButtonRelease)
        Form_MouseUp(static_cast<QMouseEvent*>(e)->button());
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Change Step

void ViewWindow::Mnu_Increase_Click()
{
    // Halving designs call HalveSteps with the floor and the substep cap; other designs call
    // IncreaseStep with the factor and the floor.
    const StepMenuState st = design.run.stepChange == StepChange::Halving
                                 ? M.Clock.HalveSteps(design.run.increaseFloor, design.run.substepsCap)
                                 : M.Clock.IncreaseStep(design.run.changeStepFactor, design.run.increaseFloor);
    // A positive substepsCap also bounds SubstepsPerStep afterwards; a cap of zero or less leaves
    // it unbounded here.
    if (design.run.substepsCap > 0) M.Clock.SubstepsPerStep = std::min(M.Clock.SubstepsPerStep, design.run.substepsCap);
    // Each enable state is applied only when the clock returned one; otherwise the item keeps its
    // state.
    if (st.IncreaseEnabled) Mnu_Increase->setEnabled(*st.IncreaseEnabled);
    if (st.DecreaseEnabled) Mnu_Decrease->setEnabled(*st.DecreaseEnabled);
    // The run restarts from the initial state so that the new step applies from the start.
    Command_Restart_Click();
}

void ViewWindow::Mnu_Decrease_Click()
{
    if (design.run.pauseBeforeDecrease) Pause();
    StepMenuState st = design.run.stepChange == StepChange::Halving
                           ? M.Clock.DoubleSteps(design.run.decreaseCap)
                           : M.Clock.DecreaseStep(design.run.changeStepFactor);
    // Some designs re-enable Increase after every decrease, whatever the clock reported.
    if (design.run.decreaseAlwaysEnablesIncrease) st.IncreaseEnabled = true;
    if (st.IncreaseEnabled) Mnu_Increase->setEnabled(*st.IncreaseEnabled);
    if (st.DecreaseEnabled) Mnu_Decrease->setEnabled(*st.DecreaseEnabled);
    Command_Restart_Click();
}

} // namespace orr::frames
