// MultorbView: the designs of the six windows, their pictures and panes,
// activation, size, the pause, the Print item, the View menu and the hook.
#include "MultorbView.h"

#include "ActivationSource.h"
#include "Dialogs.h"
#include "Help.h"
#include "System.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <algorithm>

using namespace orr;

namespace multorb {

namespace {
// Twips taken for the frame and title around the client area. They are subtracted from the minimum
// sizes and added back when the layout judges the window's shape.
constexpr long NonClientWidth = 120;
constexpr long NonClientHeight = 345;
} // namespace

// ---------------------------------------------------------------------------
// The six designs

namespace {
// Star-symbol sizes on the star's ring: rays 2 R1 + 2 and diagonals
// 1.4 R1 + 1 or + 2.
constexpr StarSizeRule RuleA{false, 2, 1, 1};
constexpr StarSizeRule RuleB{false, 2, 2, 0};

// A one-pane design whose redraw order is that pane alone.
ViewDesign OnePaneDesign(int frameCode, const QString& caption, PaneKind kind)
{
    ViewDesign d;
    d.FrameCode = frameCode;
    d.Caption = caption;
    d.Panes = {kind};
    d.RedrawOrder = {0};
    return d;
}
} // namespace

ViewDesign HelioDesign()
{
    ViewDesign d = OnePaneDesign(1, QStringLiteral(" Planetary System  --  Heliocentric Frame"), PaneKind::Helio);
    // Each item pairs a caption with a frame code. An empty caption with code 0 is a separator.
    // Codes 1, 3 and 5 are the single frames and 4, 6 and 8 the pairs, matching the designs'
    // FrameCode values; a window does not list its own code.
    d.ViewItems = {{QStringLiteral("&Center-of-Mass Frame"), 3}, {QStringLiteral("&Geocentric Frame"), 5},
                   {QString(), 0},
                   {QStringLiteral("Helio- and Geo &Frames"), 6},
                   {QStringLiteral("&Helio- and C-of-M Frames"), 4},
                   {QStringLiteral("C-of-&M and Geo- Frames"), 8}};
    d.YearsBack = QColor(255, 255, 128);
    d.PictureWidth = 6000;
    d.PictureHeight = 4000;
    // Fractions of the screen, passed as left, top, width and height to PlaceOnScreen at load.
    d.LoadPlace = std::array<double, 4>{0.02, 0.05, 0.6, 0.85};
    d.SceneDrawsStars = true;
    d.ResizeEnablesGo = true;
    d.OsculatingOnPause = true;
    d.HelioOsculatingLimit = 40;
    d.HelioReach = {1.05, true, 1, true};
    d.MergerStretchesTicks = true;
    d.NewBoxKeepsPause = true;
    d.ZoomInSizes = d.RectLeadSizes = {false, 1, 1, 1};
    d.ZoomOutSizes = {true, 2, 2, 0};
    return d;
}

ViewDesign CenterDesign()
{
    ViewDesign d = OnePaneDesign(3, QStringLiteral(" Planetary System  --  Center-of-Mass Frame"), PaneKind::Center);
    d.OsculatingOnPause = true;
    d.OsculatingOffWhenClose = true;
    d.ZoomInSizes = d.RectLeadSizes = {false, 1, 1, 0};
    d.ZoomOutSizes = RuleA;
    d.ViewItems = {{QStringLiteral("&Heliocentric Frame"), 1}, {QStringLiteral("&Geocentric Frame"), 5},
                   {QString(), 0},
                   {QStringLiteral("Helio- and C-of-&M Frames"), 4},
                   {QStringLiteral("Helio and Geo &Frames"), 6},
                   {QStringLiteral("C-of-M and &Geo- Frames"), 8}};
    return d;
}

ViewDesign GeoDesign()
{
    ViewDesign d = OnePaneDesign(5, QStringLiteral(" Planetary System  --  Geocentric Frame"), PaneKind::Geo);
    d.StartPause = QStringLiteral("Start /Pause");
    d.OsculatingOffWhenClose = true;
    d.ZoomInSizes = d.RectLeadSizes = RuleB;
    d.ZoomOutSizes = {true, 2, 2, 0};
    d.ViewItems = {{QStringLiteral("&Heliocentric Frame"), 1}, {QStringLiteral("&Center-of-Mass Frame"), 3},
                   {QString(), 0},
                   {QStringLiteral("Helio- and Geo- &Frames"), 6},
                   {QStringLiteral("Helio- and C-of-&M Frames"), 4},
                   {QStringLiteral("C-of-M and &Geo- Frames"), 8}};
    return d;
}

// Shared by the three two-pane designs: the screen fractions that Form_Activate uses while the
// window is not yet placed, and a Print item that only shows a message.
static ViewDesign TwoPaneDesign()
{
    ViewDesign d;
    d.Left = 0.025;
    d.Top = 0.05;
    d.Width = 0.95;
    d.Height = 0.9;
    d.Print = PrintItem::Message;
    d.NewBoxKeepsPause = true;
    d.ZoomOutSizes = RuleA;
    return d;
}

ViewDesign HelCenDesign()
{
    ViewDesign d = TwoPaneDesign();
    d.FrameCode = 4;
    d.Caption = QStringLiteral(" Planetary System  --  Helio- and Center-of-Mass Frames");
    d.Panes = {PaneKind::Helio, PaneKind::Center};
    // Pane 1, the centre-of-mass pane, leads; the redraw order draws it first as well.
    d.Lead = 1;
    d.RedrawOrder = {1, 0};
    d.HelioReach = {1.1, false, 1.1, false};
    d.ViewScaleOfFirstPane = true;
    d.FirstStarFollowsLeadOnZoomIn = true;
    d.ZoomInSizes = RuleA;
    d.RectLeadSizes = RuleB;
    d.RectOtherSizes = RuleB;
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
    // Pane 0 leads, yet the geocentric pane is redrawn first.
    d.RedrawOrder = {1, 0};
    d.Sounds = false;
    d.GeoStarStartMark = false;
    d.HelioOsculatingLimit = 10;
    d.HelioReach = {1, true, 1, false};
    d.ZoomInSizes = RuleB;
    d.RectLeadSizes = RuleA;
    d.RectOtherSizes = RuleA;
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
    // No Print item, and no bold titles.
    d.Print = PrintItem::None;
    d.Bold = false;
    d.ZoomInSizes = RuleA;
    d.RectLeadSizes = RuleA;
    d.RectOtherSizes = RuleB;
    d.ViewItems = {{QStringLiteral("&Heliocentric Frame"), 1}, {QStringLiteral("&Center-of-Mass Frame"), 3},
                   {QStringLiteral("&Geocentric Frame"), 5}, {QString(), 0},
                   {QStringLiteral("Helio- and C-of-&M Frames"), 4},
                   {QStringLiteral("Helio- and Geo- &Frames"), 6}};
    return d;
}

// ---------------------------------------------------------------------------
// Construction

MultorbView::MultorbView(MULTORB& module, ViewDesign design, QWidget* parent)
    : MultorbWindow(module, design.Caption, parent), Design(std::move(design))
{
    // Minimum client sizes in twips: 6500 × 4500 for two panes and 6550 × 4600 for one, each less
    // the non-client width and height.
    if (Design.Panes.size() == 2) setMinimumSize(tw(6500 - NonClientWidth), tw(4500 - NonClientHeight));
    else setMinimumSize(tw(6550 - NonClientWidth), tw(4600 - NonClientHeight));
    buildStrip(Design.YearsBack);
    buildPictures();
    buildRunControl();
    MenuDesign menus;
    // "&Print" opens the printing path, "&Print ..." only shows the advice message, and
    // PrintItem::None gives no item.
    if (Design.Print == PrintItem::Print) menus.Print = QStringLiteral("&Print");
    else if (Design.Print == PrintItem::Message) menus.Print = QStringLiteral("&Print ...");
    menus.Sounds = Design.Sounds;
    menus.StartPause = Design.StartPause;
    menus.ViewItems = Design.ViewItems;
    buildMenus(menus);
    // The help key reads HelpContextID when pressed; Form_Activate sets it from the module's
    // topic.
    InstallHelpKey(this, [this] { return HelpContextID; });
    orr::frames::TrackActivations();
}

MultorbView::~MultorbView() = default;

bool MultorbView::HasGeo() const
{
    return std::any_of(Design.Panes.begin(), Design.Panes.end(), [](PaneKind k) { return k == PaneKind::Geo; });
}

// ViewActions holds one action per non-separator item, in order. For example, Helio's codes 3, 5,
// 0, 6, 4, 8 map code 6 to ViewActions[2]. An unlisted code, or one past the actions built, yields
// null.
QAction* MultorbView::ViewAction(int frameCode) const
{
    size_t n = 0;
    for (const auto& [caption, code] : Design.ViewItems) {
        if (code == 0) continue;
        if (code == frameCode) return n < ViewActions.size() ? ViewActions[n] : nullptr;
        ++n;
    }
    return nullptr;
}

void MultorbView::buildPictures()
{
    for (size_t n = 0; n < Design.Panes.size(); ++n) {
        auto* pic = new orr::frames::PanePicture(Surface);
        pic->setAutoRedraw(true);
        // Each picture starts 120 twips from the left and 600 down, and each later pane sits 5520
        // twips further right. SizePictures replaces this geometry for two panes.
        pic->setGeometry(twRect(120 + long(n) * 5520, 600, Design.PictureWidth, Design.PictureHeight));
        const bool geoSingle = Design.Panes.size() == 1 && Design.Panes[0] == PaneKind::Geo;
        // A single geocentric picture uses MS Sans Serif at 8.25 points; all others use Microsoft
        // Sans Serif at 7.5.
        pic->setFontName(geoSingle ? QStringLiteral("MS Sans Serif") : QStringLiteral("Microsoft Sans Serif"));
        pic->setFontSize(geoSingle ? 8.25 : 7.5);
        pic->setFontBold(Design.Bold);
        const int k = int(n);
        // Each handler captures its pane's index, so one set of window methods serves both
        // pictures.
        pic->onMouseDown = [this, k](Qt::MouseButton b, double x, double y) { Picture_MouseDown(k, b, x, y); };
        pic->onMouseMove = [this, k](Qt::MouseButtons b, double x, double y) { Picture_MouseMove(k, b, x, y); };
        pic->onMouseUp = [this, k](Qt::MouseButton b, double x, double y) { Picture_MouseUp(k, b, x, y); };
        pic->onDblClick = [this, k] { Picture_DblClick(k); };
        pic->setMouseTracking(true);
        Pictures.push_back(pic);
        // Every pane shares the window's Bounds, so all of them use one drawable area.
        auto pane = std::make_unique<MultorbPane>(M, Design.Panes[n], pic, Bounds);
        if (Design.Panes.size() == 1) {
            // A single picture uses the first disc sizes whatever its frame.
            pane->Radius = &M.PixRadius1;
            pane->Outline = &M.PixOutline1;
        }
        pane->OsculatingOffWhenClose = Design.OsculatingOffWhenClose;
        if (pane->Kind == PaneKind::Helio) pane->OsculatingLimit = Design.HelioOsculatingLimit;
        Panes.push_back(std::move(pane));
    }
}

// ---------------------------------------------------------------------------
// Start-up, activation, size

void MultorbView::Form_Load()
{
    // The timer interval follows the speed bar's value.
    Timer1->timer().setInterval(Scroll_Speed->Value());
    if (Design.LoadPlace) {
        const auto& [left, top, width, height] = *Design.LoadPlace;
        PlaceOnScreen(left, top, width, height);
    }
    ApplyPictureColors();
}

void MultorbView::Form_Activate()
{
    HelpContextID = M.HelpTopic;
    // Frames are computed before the window is placed and laid out. The full redraw comes last,
    // after the layout and time step are set.
    ComputeFrames();
    if (!Placed) PlaceOnScreen(Design.Left, Design.Top, Design.Width, Design.Height);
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

void MultorbView::RedrawResized()
{
    RedrawAll(true);
    if (Design.ResizeEnablesGo) Command_Go->setEnabled(true);
}

void MultorbView::RedrawAgain(bool commonField)
{
    // Designs that do not draw stars in the scene get the full redraw. The others recompute the
    // frames and redraw each pane's scene in the design's order.
    if (!Design.SceneDrawsStars) {
        RedrawAll(commonField);
        return;
    }
    ComputeFrames();
    for (int k : Design.RedrawOrder) RedrawScene(k);
}

void MultorbView::SizePictures()
{
    if (!TwoPanes()) {
        MultorbWindow::SizePictures();
        return;
    }
    // Example: a client area of 9000 × 6000 twips gives outer sizes 9120 and 6345 plus the menu
    // bar. Since 9120 exceeds 6345 + menu − 1000, the pictures sit side by side, each 4320 × 5280
    // twips.
    const int mb = SizeSurface();
    const long W = pxToTwips(Surface->width()), H = pxToTwips(Surface->height());
    const long outerW = W + NonClientWidth, outerH = H + NonClientHeight + pxToTwips(mb);
    const bool sideBySide = outerW > outerH - 1000;
    if (sideBySide) {
        // Each picture keeps at least 15 twips a side however small the window.
        const long w = std::max(15L, (W - 360) / 2), h = std::max(15L, H - 720);
        Pictures[0]->setGeometry(twRect(120, 600, w, h));
        Pictures[1]->setGeometry(twRect(120 + w + 120, 600, w, h));
    } else {
        const long w = std::max(15L, W - 240), h = std::max(15L, (H - 820) / 2);
        Pictures[0]->setGeometry(twRect(120, 600, w, h));
        Pictures[1]->setGeometry(twRect(120, 600 + h + 100, w, h));
    }
    // Bold titles are dropped for side-by-side pictures in a window narrower than 10160 twips,
    // even when the design wants bold.
    const bool bold = Design.Bold && !(outerW < 10160 && sideBySide);
    for (auto* p : Pictures) p->setFontBold(bold);
}

void MultorbView::hook()
{
    if (Design.ResizeEnablesGo) Command_Go->setEnabled(true);
    TakeUpChecks();
}

// ---------------------------------------------------------------------------
// Run control and the Print item

void MultorbView::Command_Go_Click()
{
    if (Running()) {
        // On pause, pane 0's ellipses are drawn if the design asks for them, no zoom box is shown
        // and the option is on. Then the timer is stopped.
        if (Design.OsculatingOnPause && !Pane(0).BoxShown && M.OsculatingOn) Pane(0).DrawOsculating();
        Timer1->setRunning(false);
        Timer1->timer().stop();
        return;
    }
    // The context menu's Start / Pause never starts what the disabled Go
    // button refuses (a run stopped by a merger, a lost planet 1), nor a
    // system whose planets all fell into the star.
    if (!Command_Go->isEnabled() || M.PlanetCount < 1) return;
    Timer1->setRunning(true);
}

// Each item is enabled only when the FrameWindowExists callback is set and reports that frame's
// window.
void MultorbView::Mnu_View_Click()
{
    MultorbWindow::Mnu_View_Click();
    // Only the display windows that this build has can be chosen.
    for (const auto& [caption, code] : Design.ViewItems)
        if (QAction* a = ViewAction(code)) a->setEnabled(FrameWindowExists && FrameWindowExists(code));
}

void MultorbView::SwitchTo(int frameCode)
{
    // A frame with no window, or no callback to ask, is ignored.
    if (!FrameWindowExists || !FrameWindowExists(frameCode)) return;
    MultorbWindow::SwitchTo(frameCode);
}

void MultorbView::Mnu_Print_Click()
{
    // The message design only explains how to print from a single-frame window; it never prints.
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
    MultorbWindow::Mnu_Print_Click();
}

} // namespace multorb
