// Form_Helio: start-up, its picture, the View menu's targets, the pause
// with its osculating ellipses, and the hook.
#include "Form_Helio.h"

#include "ActivationSource.h"
#include "Help.h"
#include "System.h"
#include "Twips.h"

using namespace orr;

namespace multorb {

namespace {
// The parts of the window outside its client area, in twips.
constexpr long NonClientWidth = 120;
constexpr long NonClientHeight = 345;
constexpr long MinWidth = 6550, MinHeight = 4600;
} // namespace

Form_Helio::Form_Helio(MULTORB& module, QWidget* parent)
    : MultorbWindow(module, QStringLiteral(" Planetary System  --  Heliocentric Frame"), parent)
{
    setMinimumSize(tw(MinWidth - NonClientWidth), tw(MinHeight - NonClientHeight));
    buildStrip(QColor(255, 255, 128));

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
    Pictures.push_back(Picture_Helio);
    pane_ = std::make_unique<MultorbPane>(M, PaneKind::Helio, Picture_Helio, paneBounds_);
    pane_->Radius = &M.PixRadius1;
    pane_->Outline = &M.PixOutline1;
    pane_->OsculatingLimit = 40;

    buildRunControl();
    MenuDesign menus;
    menus.Print = QStringLiteral("&Print");
    menus.ViewItems = {{QStringLiteral("&Center-of-Mass Frame"), 3}, {QStringLiteral("&Geocentric Frame"), 5},
                       {QString(), 0},
                       {QStringLiteral("Helio- and Geo &Frames"), 6},
                       {QStringLiteral("&Helio- and C-of-M Frames"), 4},
                       {QStringLiteral("C-of-&M and Geo- Frames"), 8}};
    buildMenus(menus);
    Mnu_Center = ViewActions[0];
    Mnu_Geo = ViewActions[1];
    Mnu_HelGeo = ViewActions[2];
    Mnu_HelCen = ViewActions[3];
    Mnu_CenGeo = ViewActions[4];
    InstallHelpKey(this, [this] { return HelpContextID; });
    orr::frames::TrackActivations();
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
    PlaceOnScreen(0.02, 0.05, 0.6, 0.85);
    ApplyPictureColors();
}

void Form_Helio::Form_Activate()
{
    HelpContextID = M.HelpTopic;
    M.ComputeHelio();
    if (!Placed) PlaceOnScreen(0.05, 0.05, 0.6, 0.9);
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

void Form_Helio::RedrawResized()
{
    DrawStars();
    RedrawScene();
    Command_Go->setEnabled(true);
}

void Form_Helio::hook()
{
    Command_Go->setEnabled(true);
    TakeUpChecks();
}

// ---------------------------------------------------------------------------
// Run control and the View menu

void Form_Helio::Command_Go_Click()
{
    if (Running()) {
        if (!BoxShown && M.OsculatingOn) DrawAllOsculating();
        Timer1->setRunning(false);
        Timer1->timer().stop();
        return;
    }
    // The context menu's Start / Pause never starts what the disabled Go
    // button refuses, nor a system whose planets all fell into the star.
    if (!Command_Go->isEnabled() || M.PlanetCount < 1) return;
    Timer1->setRunning(true);
}

void Form_Helio::Mnu_View_Click()
{
    MultorbWindow::Mnu_View_Click();
    // Only the display windows that this build has can be chosen.
    const std::pair<QAction*, int> targets[] = {{Mnu_Center, 3}, {Mnu_Geo, 5}, {Mnu_HelGeo, 6}, {Mnu_HelCen, 4},
                                                {Mnu_CenGeo, 8}};
    for (const auto& [a, code] : targets) a->setEnabled(FrameWindowExists && FrameWindowExists(code));
}

void Form_Helio::SwitchTo(int frameCode)
{
    if (!FrameWindowExists || !FrameWindowExists(frameCode)) return;
    MultorbWindow::SwitchTo(frameCode);
}

} // namespace multorb
