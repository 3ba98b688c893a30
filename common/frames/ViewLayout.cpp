// Placing a view window and its panes, choosing each pane's scale and the
// pixel place of its frame's origin, the symbol sizes, the Zoom menu, the
// focus hook, Go and Pause, Activate and Resize.
#include "ViewWindow.h"

#include "ActivationSource.h"

#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <cmath>

using namespace orr;

namespace orr::frames {

namespace {
// The parts of a window outside its client area (borders and caption), in
// twips: the window sizes of the layout include them.
constexpr long NonClientWidth = 120;
constexpr long NonClientHeight = 345;

// A screen size set in the module, if positive, takes precedence over the system's size.
long screenWidth(const RestrictedModule& m) { return m.ScreenWidth > 0 ? m.ScreenWidth : orr::ScreenWidth(); }
long screenHeight(const RestrictedModule& m) { return m.ScreenHeight > 0 ? m.ScreenHeight : orr::ScreenHeight(); }

// Rejects zero, negative, NaN and infinite values, so a pane never stores a scale it cannot draw
// with.
bool usable(double s) { return std::isfinite(s) && s > 0; }
} // namespace

// ---------------------------------------------------------------------------
// Window and panes

void ViewWindow::SizePanes()
{
    // The menu bar takes its natural height at the top, and the drawing surface fills the rest
    // with at least 1 pixel of height.
    const int mb = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), mb);
    Surface->setGeometry(0, mb, width(), std::max(1, height() - mb));

    // The layout works in twips on the whole window, so the non-client parts are added back to the
    // client size.
    const long W = pxToTwips(width()) + NonClientWidth;
    const long H = pxToTwips(height()) + NonClientHeight;
    auto place = [](PanePicture* p, long x, long y, long w, long h) {
        // Width and height are clamped to one pixel's twips, so a very small window never gives a
        // pane of zero or negative size.
        p->setGeometry(twRect(x, y, std::max(pxToTwips(1), w), std::max(pxToTwips(1), h)));
    };
    if (!IsTwoPane(design.code)) {
        place(panes[0].pic, 120, 600, W - 405, H - 1425);
        return;
    }
    // Panes sit side by side when the window is wide enough, and stacked otherwise. For example, W
    // 12000 and H 9000 give 12000 > 8000, so each pane is 5760 wide and 7595 high, and the second
    // pane starts at x 6000.
    if (W > H - 1000) {
        const long w = (W - 480) / 2, h = H - 1405;
        place(panes[0].pic, 120, 600, w, h);
        place(panes[1].pic, 120 + w + 120, 600, w, h);
    } else {
        const long w = W - 340, h = (H - 1480) / 2;
        place(panes[0].pic, 120, 600, w, h);
        place(panes[1].pic, 120, 600 + h + 100, w, h);
    }
}

void ViewWindow::resizeEvent(QResizeEvent*) { Form_Resize(); }

void ViewWindow::Form_Resize()
{
    // A minimized window only pauses; nothing is laid out for its empty client area.
    if (isMinimized()) {
        Pause();
        return;
    }
    SizePanes();
    // While Form_Activate sets the first size, layoutDepth_ is 1. The resize it causes then only
    // places the panes, and never lays out or redraws.
    if (Activated && layoutDepth_ == 0) {
        ChooseLayout();
        RedrawScene();
    }
}

void ViewWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange && isMinimized()) Pause();
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Showing the window has already run Activate; the window system
        // reports that activation only a moment later.
        const bool reportOfShow = activatedByShow_ && shownAt_.isValid() && shownAt_.elapsed() < 500;
        // The flag is cleared on any activation, so at most one report after a show is skipped.
        activatedByShow_ = false;
        if (!reportOfShow && ActivatedFromProgramWindow(this)) Form_Activate();
    }
    QWidget::changeEvent(e);
}

void ViewWindow::showEvent(QShowEvent* e)
{
    // Only a show made by the program runs Activate. A show from the window system, such as a
    // restore, does not.
    if (!e->spontaneous()) {
        Form_Activate();
        activatedByShow_ = true;
        shownAt_.start();
    }
    QWidget::showEvent(e);
}

void ViewWindow::Form_Activate()
{
    HelpContextID = P.physicsTopic();
    // The first activation places the window at 5% of the screen from its corner. Its width is 90%
    // of the screen for two panes and 60% for one; its height is 90%. For example, a screen 19200
    // twips wide with two panes gives 17280 minus NonClientWidth.
    if (!Activated) {
        const double SW = screenWidth(M), SH = screenHeight(M);
        const double widthShare = IsTwoPane(design.code) ? 0.9 : 0.6;
        ++layoutDepth_;
        move(tw(long(0.05 * SW)), tw(long(0.05 * SH)));
        // resize sets the client size, while the shares count the whole window, so the non-client
        // parts are subtracted.
        resize(tw(long(widthShare * SW) - NonClientWidth), tw(long(0.9 * SH) - NonClientHeight));
        SizePanes();
        --layoutDepth_;
        // Activated is set only after the panes are sized, so the resize events above cannot lay
        // out early.
        Activated = true;
    }
    if (design.layout.activateRescalesAndRedraws) {
        ComputeRescale();
        RedrawScene();
    }
}

void ViewWindow::ShowNormal()
{
    if (isMinimized()) showNormal();
    else show();
    raise();
}

// ---------------------------------------------------------------------------
// Layouts

void ViewWindow::ChooseLayout()
{
    // A fresh layout is made only with AutoRegion off, during the first half of the first
    // revolution. For example, with 12 sections per revolution, section 5 gives a layout because 6
    // > 5, and section 6 gives a rescale from the extents.
    if (M.AutoRegion == 0 && M.Clock.SectionsPerRevolution / 2.0 > M.Clock.SectionCount && M.Clock.RevolutionCount == 0)
        ComputeLayout();
    else
        ComputeRescale();
}

bool ViewWindow::MeasurePicture()
{
    // Only the first pane is measured; SizePanes gives both panes the same size.
    const int w = CInt(panes[0].pic->ScaleWidth());
    const int h = CInt(panes[0].pic->ScaleHeight());
    // A picture without extent has nothing to lay out; the last layout stays.
    if (w < 1 || h < 1) return false;
    PicWidth = w;
    PicHeight = h;
    // A square picture counts as portrait.
    M.Portrait = PicHeight >= PicWidth;
    return true;
}

void ViewWindow::ComputeLayout()
{
    if (!MeasurePicture()) return;
    const double W = PicWidth, H = PicHeight;
    for (int i = 0; i < paneCount(); ++i) {
        if (panes[i].frame == Frame::Center) LayoutCenterPane(panes[i], W, H);
        else LayoutStarPane(panes[i], W, H);
    }
    // Symbol sizes follow the first pane's scale; initial is true, so a small initial star can
    // apply.
    SymbolSizes(*panes[0].scale, true);
}

void ViewWindow::LayoutStarPane(Pane& p, double W, double H)
{
    const double A = M.SemiMajor, B = M.SemiMinor, dL = M.GeoDistance;
    float& s = *p.scale;
    if (M.Portrait) {
        // The scale fits A+dL into 0.43 of the height, then shrinks to fit the width if 2(B+dL)
        // does not fit. For example, H 600, A 1.5, dL 0.5 give s 129. With B 1 that needs 387
        // pixels of width, so a W of 400 keeps it.
        s = float(0.43 * H / (A + dL));
        if (s * 2 * (B + dL) > W) s = float(0.45 * W / (B + dL));
        *p.cx = CInt(0.5 * W);
        *p.cy = p.frame == Frame::Heavier ? CInt(0.5 * H - (A - 1) * s + 14)
                                          : CInt(0.5 * H + std::fabs(A - 1) * s + 14);
    } else {
        // Landscape swaps the roles of width and height, matching Map, which draws model x along
        // the screen's vertical.
        s = float(0.45 * W / (A + dL));
        if (s * 2 * (B + dL) > H) s = float(0.43 * H / (B + dL));
        *p.cx = p.frame == Frame::Heavier ? CInt(0.5 * W - (A - 1) * s) : CInt(0.5 * W + std::fabs(A - 1) * s);
        *p.cy = CInt(0.5 * H + 14);
    }
}

void ViewWindow::LayoutCenterPane(Pane& p, double W, double H)
{
    const double A = M.SemiMajor, B = M.SemiMinor, dL = M.GeoDistance;
    const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction;
    float& s = *p.scale;
    switch (design.layout.centerLayout) {
    // The three centre layouts differ in the fraction of the picture used and in how far the
    // origin is shifted by (mu1-mu2)*s.
    case CenterLayout::SingleFrame:
        if (M.Portrait) {
            s = float(0.43 * H / (0.5 + dL));
            if (s * 2 * (B * mu1 + dL) > W) s = float(0.45 * W / (B * mu1 + dL));
            *p.cx = CInt(0.5 * W);
            *p.cy = A == 1 ? CInt(0.5 * H) : CInt(0.5 * H - 0.25 * (mu1 - mu2) * s);
        } else {
            s = float(0.45 * W / (A * mu1 + dL));
            if (s * 2 * (B * mu1 + dL) > H) s = float(0.43 * H / (B * mu1 + dL));
            *p.cx = A == 1 && design.layout.cenLandscapeCentredWhenCircular ? CInt(0.5 * W)
                                                                    : CInt(0.5 * W - 0.5 * (mu1 - mu2) * s);
            *p.cy = CInt(0.5 * H + 14);
        }
        break;
    case CenterLayout::Centred:
        if (M.Portrait) {
            s = float(0.45 * H / (0.5 + dL));
            if (s * 2 * (B * mu1 + dL) > W) s = float(0.45 * W / (B * mu1 + dL));
            *p.cx = CInt(0.5 * W);
            *p.cy = A == 1 ? CInt(0.5 * H) : CInt(0.5 * H + 14);
        } else {
            s = float(0.45 * W / (0.5 + dL));
            if (s * 2 * (B * mu1 + dL) > H) s = float(0.45 * H / (B * mu1 + dL));
            *p.cx = CInt(0.5 * W);
            *p.cy = CInt(0.5 * H + 14);
        }
        break;
    // Shifted uses the design's factor in place of 0.43 or 0.45, and shifts by the whole
    // (mu1-mu2)*s.
    case CenterLayout::Shifted: {
        const double f = design.layout.centerScaleFactor;
        if (M.Portrait) {
            s = float(f * H / (0.5 + dL));
            if (s * 2 * (B * mu1 + dL) > W) s = float(f * W / (B * mu1 + dL));
            *p.cx = CInt(0.5 * W);
            *p.cy = A == 1 ? CInt(0.5 * H) : CInt(0.5 * H - (mu1 - mu2) * s);
        } else {
            s = float(f * W / (0.5 + dL));
            if (s * 2 * (B * mu1 + dL) > H) s = float(f * H / (B * mu1 + dL));
            *p.cx = A == 1 ? CInt(0.5 * W) : CInt(0.5 * W - (mu1 - mu2) * s);
            *p.cy = CInt(0.5 * H + 14);
        }
        break;
    }
    }
}

void ViewWindow::ComputeRescale()
{
    if (!MeasurePicture()) return;
    const double W = PicWidth, H = PicHeight;
    // The box's ratio is compared with the picture's, to decide whether height or width limits the
    // scale.
    const float pictureRatio = float(W / H);
    for (int i = 0; i < paneCount(); ++i) {
        Pane& p = panes[i];
        const FrameExtents& e = *p.extents;
        const float dX = e.XMax - e.XMin;
        const float dY = e.YMax - e.YMin;
        // A box without extent in either direction gives no scale; one flat in
        // one direction is fitted by the other.
        if (!(dX > 0 || dY > 0) || !std::isfinite(dX) || !std::isfinite(dY)) continue;
        double s;
        if (M.Portrait) {
            // For example, in portrait with W 600, H 800 and a box 4 by 2, 0.75 < 2, so the width
            // decides: s = 0.9 * 600 / 4 = 135.
            const bool byHeight = dY > 0 && (dX == 0 || pictureRatio >= float(dX / dY));
            s = byHeight ? float(0.9 * H / dY) : float(0.9 * W / dX);
        } else {
            // In landscape the box's x runs along the screen's vertical, so dX is fitted to the
            // height and dY to the width.
            const bool byHeight = dX > 0 && (dY == 0 || pictureRatio >= float(dY / dX));
            s = byHeight ? float(0.9 * H / dX) : float(0.9 * W / dY);
        }
        // A scale that overflows or vanishes is skipped, and the pane keeps its previous layout.
        if (!usable(s)) continue;
        *p.scale = float(s);
        // The centre is computed with the value already rounded to float, so it agrees with the
        // scale that Map reads.
        const double sf = *p.scale;
        // The centre of the extents box is put at the middle of the picture. For example, with W
        // 600, XMin -1, XMax 3 and s 135, cx is 300 - 1*135 = 165.
        if (M.Portrait) {
            *p.cx = CInt(0.5 * W - (double(e.XMax) + e.XMin) / 2 * sf);
            *p.cy = CInt(0.5 * H + (double(e.YMax) + e.YMin) / 2 * sf);
        } else {
            *p.cx = CInt(0.5 * W + (double(e.YMax) + e.YMin) / 2 * sf);
            *p.cy = CInt(0.5 * H + (double(e.XMax) + e.XMin) / 2 * sf);
        }
    }
    SymbolSizes(*panes[0].scale, false);
}

void ViewWindow::SymbolSizes(double s1, bool initial)
{
    // The radius is 7% of the scale, held between 8 and 12. For example, s1 100 gives 8, and s1
    // 300 gives 12.
    int R = CInt(0.07 * s1);
    if (R > 12) R = 12;
    if (R < 8) R = 8;
    // With the small initial star, 5% of the scale is used, with no upper bound: s1 300 gives 15.
    if (initial && design.layout.smallInitialStar) R = std::max(8, CInt(0.05 * s1));
    S.Pixels.HeavierStarPixRadius = R;
    S.Pixels.HeavierStarPixOutline = R + 1;
    LighterAndPlanetSizes(s1);
    SetRaysFromRadius(R);
    S.Pixels.HeavierStarPixRing = CInt(0.75 * R);
    S.Pixels.HeavierStarPixCore = CInt(0.5 * R);
}

void ViewWindow::LighterAndPlanetSizes(double s1)
{
    // The lighter body is never drawn larger than the heavier one, even while
    // the mass box holds a share above 1 that it has not yet refused.
    const double share = std::min(M.MassRatio, 1.0);
    // The lighter radius is R times share^0.4, at least 6. For example, R 12 with a ratio of 0.1
    // gives about 4.8, which becomes 6; the planet then gets at least 4.
    S.Pixels.LighterStarPixRadius = std::max(6, CInt(S.Pixels.HeavierStarPixRadius * std::pow(share, 0.4)));
    S.Pixels.LighterStarPixOutline = S.Pixels.LighterStarPixRadius + 1;
    S.Pixels.PlanetPixRadius = std::max(4, CInt(0.7 * S.Pixels.LighterStarPixRadius));
    S.Pixels.PlanetPixOutline = S.Pixels.PlanetPixRadius + 1;
    // The size factor uses the unclamped MassRatio. The influence radius drawn at the start comes
    // from it.
    M.LighterSizeFactor = std::pow(M.MassRatio, 0.4);
    InfluencePixRadius = CInt(M.LighterSizeFactor * s1 * M.HeavierFraction);
}

// ---------------------------------------------------------------------------
// Zoom

void ViewWindow::Zoom(double f)
{
    // The scale has no bound of its own; it only stops where a Single would
    // become infinite or vanish.
    for (int i = 0; i < paneCount(); ++i) {
        // Each pane's scale is multiplied by f; a product that is not usable leaves that pane's
        // scale unchanged.
        const float zoomed = float(*panes[i].scale * f);
        if (usable(zoomed)) *panes[i].scale = zoomed;
    }
    const double s1 = *panes[0].scale;
    int R = CInt(0.07 * s1);
    // The upper bound of 12 applies when zooming in, and when zooming out only if the design asks
    // for it.
    if (R > 12 && (f > 1 || design.layout.zoomOutUpperBound)) R = 12;
    if (R < 8) R = 8;
    S.Pixels.HeavierStarPixRadius = R;
    // One less here, where the layouts take one more.
    S.Pixels.HeavierStarPixOutline = R - 1;
    LighterAndPlanetSizes(s1);
    if (design.layout.zoomSetsRays) SetRaysFromRadius(R);
    RedrawScene();
    // Depending on the design, the small windows either redraw fully or only renew their captions.
    if (design.layout.zoomRedrawsSmall) {
        if (S.GeoVisible() && M.Windows.GeoWindowOn) S.RedrawGeoWindow();
        if (S.HelVisible() && M.Windows.HelWindowOn) S.RedrawHelWindow();
    } else {
        if (S.GeoVisible()) S.CaptionGeoWindow();
        if (S.HelVisible()) S.CaptionHelWindow();
    }
}

void ViewWindow::Mnu_Rescale_Click()
{
    ComputeRescale();
    RedrawScene();
}

void ViewWindow::Mnu_InScale_Click()
{
    // One path resets the initial state before the extents are precomputed and always rescales.
    // The other keeps the state and picks a layout by AutoRegion. Both end in a restart.
    if (design.layout.initialScaleFromExtents) {
        M.SetInitialState();
        M.PrecomputeExtents();
        ComputeRescale();
    } else {
        M.PrecomputeExtents();
        if (M.AutoRegion != 0) ComputeRescale();
        else ComputeLayout();
    }
    Command_Restart_Click();
}

// ---------------------------------------------------------------------------
// Focus hook

void ViewWindow::TakeUpOptionChecks()
{
    Mnu_Dark->setChecked(M.Options.DarkSky);
    Mnu_Head->setChecked(M.Options.BrightHead);
    Mnu_Stars->setChecked(M.Options.StarsOn);
    Mnu_Oscul->setChecked(M.Options.OsculatingOn);
    Mnu_Traces->setChecked(M.Options.TracesOn);
    Mnu_Thick->setChecked(M.Options.TraceWidth != 1);
    if (design.menus.marksToggle) Mnu_Marks->setChecked(M.Options.TimeMarks != 0);
    // These two menu items may be absent, so they are tested first.
    if (Mnu_Geo) Mnu_Geo->setChecked(M.Windows.GeoWindowOn);
    if (Mnu_Hel) Mnu_Hel->setChecked(M.Windows.HelWindowOn);
}

// With onlyHidden, only hidden small windows are shown. Every wanted window is still laid out and
// redrawn.
void ViewWindow::ShowWantedSmallWindows(bool onlyHidden)
{
    if (M.Windows.GeoWindowOn) {
        if (!onlyHidden || !S.GeoVisible()) S.Geo()->ShowNormal();
        S.ComputeGeoLayout();
        S.RedrawGeoWindow();
    }
    if (M.Windows.HelWindowOn) {
        if (!onlyHidden || !S.HelVisible()) S.Hel()->ShowNormal();
        S.ComputeHelLayout();
        S.RedrawHelWindow();
    }
}

void ViewWindow::hook()
{
    if (design.hook.endsWithoutReset) {
        HookWithoutReset();
        return;
    }
    // Portrait is recorded before SizePanes and the layout, so a change of orientation can be
    // detected and force a reset.
    const bool kept = M.Portrait;
    TakeUpOptionChecks();
    // The panes are sized before the layout, so MeasurePicture reads the new size.
    SizePanes();
    if (design.hook.alwaysRescales) ComputeRescale();
    else ChooseLayout();
    if (M.Portrait != kept || M.NewSettings) {
        M.SetInitialState();
        if (design.hook.showsSmallWindows) ShowWantedSmallWindows(design.hook.smallOnlyHidden);
        M.NewSettings = false;
    }
    if (design.hook.setsTimeStep) M.SetTimeStep();
    Command_Go->setEnabled(true);
    ShowCounter();
    RedrawScene();
}

// A window that redraws at each activation: its hook redraws only after a
// reset, and the counter stands as the run left it.
void ViewWindow::HookWithoutReset()
{
    Command_Go->setEnabled(true);
    ShowCounter();
    const bool kept = M.Portrait;
    TakeUpOptionChecks();
    SizePanes();
    ChooseLayout();
    // With the same orientation and no new settings, the picture is left as it stands and nothing
    // is redrawn.
    if (M.Portrait == kept && !M.NewSettings) return;
    M.SetInitialState();
    ShowCounter();
    RedrawScene();
    ShowWantedSmallWindows(false);
    M.NewSettings = false;
}

// ---------------------------------------------------------------------------
// Go and Pause

void ViewWindow::NoteOsculatingTime()
{
    // A zero third entry means no time has been noted yet. A pause at step 0 leaves it zero, so a
    // later call notes the time again.
    if (M.OsculatingTime[2] != 0) return;
    M.OsculatingTime[0] = M.Clock.RevolutionCount;
    M.OsculatingTime[1] = M.Clock.SectionCount;
    // Held as wide as the step count: a first pause after many steps keeps its step.
    M.OsculatingTime[2] = int(std::clamp<long>(M.Clock.StepCount, INT_MIN, INT_MAX));
}

void ViewWindow::DrawGoOsculating()
{
    const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction;
    const auto& st = M.SimulationState;
    // Velocities are divided by the square root of the body's mass fraction before the osculating
    // ellipse is drawn.
    auto heavierIn = [&](Pane* p) {
        if (p) DrawOsculating(*p, design.osculating.heavierMember, M.HelioX, M.HelioY, M.HelioVX / std::sqrt(mu1),
                              M.HelioVY / std::sqrt(mu1));
    };
    auto lighterIn = [&](Pane* p) {
        // The lighter star's ellipse is skipped when its fraction is 0.01 or less.
        if (p && mu2 > 0.01)
            DrawOsculating(*p, design.osculating.lighterMember, M.GeoX, M.GeoY,
                           (st.PlanetVX - mu1 * st.StarsVX) / std::sqrt(mu2),
                           (st.PlanetVY - mu1 * st.StarsVY) / std::sqrt(mu2));
    };
    const bool geoShown = !design.osculating.goSmallNeedsVisible || S.GeoVisible();
    const bool helShown = !design.osculating.goSmallNeedsVisible || S.HelVisible();
    // recompute makes the heliocentric values fresh before the Hel window draws its ellipse.
    auto smallWindows = [&](bool recompute) {
        if (mu2 > 0.01 && M.Windows.GeoWindowOn && geoShown)
            S.Geo()->DrawOsculating(M.GeoX, M.GeoY, (st.PlanetVX - mu1 * st.StarsVX) / std::sqrt(mu2),
                                    (st.PlanetVY - mu1 * st.StarsVY) / std::sqrt(mu2));
        if (M.Windows.HelWindowOn && helShown) {
            if (recompute) RecomputeHelio();
            S.Hel()->DrawOsculating(M.HelioX, M.HelioY, M.HelioVX / std::sqrt(mu1), M.HelioVY / std::sqrt(mu1));
        }
    };

    if (design.osculating.goRecomputesHelio) RecomputeHelio();
    if (design.osculating.goNotesTime) NoteOsculatingTime();
    switch (design.osculating.go) {
    case GoOsculating::HeavierPaneAndSmall:
        heavierIn(PaneOf(Frame::Heavier));
        smallWindows(false);
        break;
    case GoOsculating::LighterPaneAndSmall:
        lighterIn(PaneOf(Frame::Lighter));
        smallWindows(true);
        break;
    case GoOsculating::SmallOnly: smallWindows(true); break;
    case GoOsculating::HeavierPane:
        heavierIn(PaneOf(Frame::Heavier));
        if (design.osculating.goSmallWindows) smallWindows(true);
        break;
    case GoOsculating::LighterThenHeavierPane:
        lighterIn(PaneOf(Frame::Lighter));
        heavierIn(PaneOf(Frame::Heavier));
        if (design.osculating.goSmallWindows) smallWindows(true);
        break;
    case GoOsculating::LighterPane:
        lighterIn(PaneOf(Frame::Lighter));
        if (design.osculating.goSmallWindows) smallWindows(true);
        break;
    }
}

void ViewWindow::Command_Go_Click()
{
    const bool wasRunning = Running();
    // The osculating ellipse is drawn on each pause, and also on each start unless the design
    // limits it to pausing.
    if (M.Options.OsculatingOn && (wasRunning || !design.osculating.goOnlyWhenPausing)) DrawGoOsculating();
    Timer1->setRunning(!wasRunning);
    // The timer is stopped explicitly on a pause, after its running flag is cleared.
    if (wasRunning) Timer1->timer().stop();
}

Pane* ViewWindow::PaneOf(Frame f)
{
    // The first pane showing the frame is returned, or nullptr when no pane shows it; every caller
    // here tests for null.
    for (int i = 0; i < paneCount(); ++i)
        if (panes[i].frame == f) return &panes[i];
    return nullptr;
}

} // namespace orr::frames
