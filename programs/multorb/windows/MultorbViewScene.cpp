// MultorbView's pictures: the layout of one or two panes, the full redraw,
// the zoom items and the zoom rectangles, and the tick with its mergers.
#include "MultorbView.h"

#include "Numbers.h"
#include "WindowHandlers.h"
#include "System.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace orr;
using orr::frames::PanePicture;

namespace multorb {

namespace {

// Clamping to 1e-30..1e30 before the narrowing keeps a pane's scale finite and above zero, so the
// divisions by Scale (the least rectangle size, the scale ratios) never divide by zero; a scale of
// 0 becomes 1e-30.
float SafeScale(double s) { return float(std::clamp(s, 1e-30, 1e30)); }

// The reach of planet i as entered: the far apse of an orbit started at
// right angles to the radius, or the distance itself.
double Reach(const MULTORB& M, int i)
{
    const double d = M.Distance[i], v = M.Velocity[i];
    // Only 1 < v < 1.35 takes the apse formula; v = 1.2 at d = 1 gives 1 / (2 / 1.44 − 1) ≈ 2.57,
    // while v = 1, v ≤ 1 or v ≥ 1.35 give d itself.
    return v > 1 && v < 1.35 ? d / (2 / (v * v) - 1) : d;
}

// The star's disc radius at a scale and a planet's from it.
int StarPixels(const MULTORB& M, double scale)
{
    // std::clamp needs MinStarPixels ≤ MaxStarPixels. Example: Radius[0] = 0.005 gives sqrt(0.01)
    // = 0.1, so scale 200 gives 20 pixels before the clamp.
    return std::clamp(nearest(std::sqrt(2 * M.Radius[0]) * scale), M.MinStarPixels, M.MaxStarPixels);
}

// The size follows the square root of the radius ratio to the star, tried again with twice the
// ratio when too small, then raised to sqrt(Mass)·r0 if that is larger; ratio 0.01 at r0 = 20
// gives 2, retried as sqrt(0.02)·20 ≈ 2.8, and Mass 0.04 lifts it to 4 before the clamp.
int PlanetPixels(const MULTORB& M, int i, int r0)
{
    const double ratio = M.StarRadius > 0 ? M.Radius[i] / M.StarRadius : 0;
    int r = nearest(std::sqrt(ratio) * r0);
    if (r < M.MinPlanetPixels) r = nearest(std::sqrt(2 * ratio) * r0);
    if (std::sqrt(M.Mass[i]) * r0 > r) r = nearest(std::sqrt(M.Mass[i]) * r0);
    return std::clamp(r, M.MinPlanetPixels, M.MaxPlanetPixels);
}

} // namespace

// ---------------------------------------------------------------------------
// Layout

void MultorbView::ComputeFrames()
{
    M.ComputeHelio();
    // The geocentric coordinates are only computed when HasGeo() holds; the heliocentric ones are
    // always computed.
    if (HasGeo()) M.ComputeGeo();
}

void MultorbView::ComputeLayout()
{
    // Every pane takes the size of the last picture, so both panes of a window share one width and
    // height.
    const int w = CInt(Pictures.back()->ScaleWidth()), h = CInt(Pictures.back()->ScaleHeight());
    // A picture without extent keeps the last layout.
    if (w < 1 || h < 1) return;
    PicWidth = w;
    PicHeight = h;
    for (auto& p : Panes) {
        p->PicWidth = w;
        p->PicHeight = h;
    }
    // This runs before the layouts, which fill per-body radii for indices 0..PlanetCount.
    M.ResizeLive(M.PlanetCount);
    if (TwoPanes()) LayoutTwo();
    else LayoutSingle();
    const int d = Pane(Design.Lead).DiagOuter;
    // The visible bounds reach twice the lead star's diagonal beyond each edge: DiagOuter 15 on
    // 400×300 gives x −30..430 and y −30..330.
    Bounds.VisibleMin = -2 * d;
    Bounds.VisibleMaxX = PicWidth + 2 * d;
    Bounds.VisibleMaxY = PicHeight + 2 * d;
}

float MultorbView::HelioExtent(int planets) const
{
    const HelioReachRule& rule = Design.HelioReach;
    // Index 0 of Distance is the star, so size − 1 is the number of planets entered.
    const int n = rule.EveryEntered ? int(M.Distance.size()) - 1 : planets;
    // The starting value is either 1.05 times planet 1's distance (1 with no planet) or Floor, and
    // any larger scaled reach replaces it.
    float e = rule.FromFirst ? (n >= 1 ? float(1.05 * M.Distance[1]) : 1.0f) : float(rule.Floor);
    for (int i = 1; i <= n; ++i) e = std::max(e, float(rule.Factor * Reach(M, i)));
    return e;
}

void MultorbView::SetFractions(const MultorbPane& p)
{
    // ScaleFraction is the scale per pixel of the shorter side and the centre fractions are the
    // origin's share of each side; scale 150 with origin (200, 156) on 400×300 gives 0.5, 0.5 and
    // 0.52.
    const double side = std::min(PicWidth, PicHeight);
    M.ViewScale = p.Scale;
    M.ScaleFraction = float(p.Scale / side);
    M.CenterFractionX = float(double(p.OriginX) / PicWidth);
    M.CenterFractionY = float(double(p.OriginY) / PicHeight);
}

void MultorbView::LayoutSingle()
{
    MultorbPane& p = Pane(0);
    // The count is capped by the entered distances so Distance and Velocity are never read past
    // their end.
    const int n = std::min(M.PlanetCount, int(M.Distance.size()) - 1);
    if (p.Kind == PaneKind::Helio) {
        p.Extent = HelioExtent(n);
    } else if (p.Kind == PaneKind::Center) {
        float e = 1;
        for (int i = 1; i <= n; ++i) {
            const double d = M.Distance[i], v = M.Velocity[i];
            // Unlike Reach, a start outside the apse range counts as 1.1 d here, and each reach is
            // shrunk by 1 + Mass.
            const double f = v > 1 && v < 1.35 ? d / (2 / (v * v) - 1) : 1.1 * d;
            e = std::max(e, float(f / (1 + M.Mass[i])));
        }
        p.Extent = e;
    } else {
        // The geocentric extent is planet 1's reach plus the largest reach of the others, at least
        // 0.1.
        float m = 0.1f;
        for (int i = 2; i <= n; ++i) m = std::max(m, float(Reach(M, i)));
        p.Extent = n >= 1 ? m + float(Reach(M, 1)) : 1.0f;
    }
    // A zero, negative, NaN or infinite extent becomes 1 because the scale divides by it.
    if (!(p.Extent > 0) || !std::isfinite(p.Extent)) p.Extent = 1;
    // Half the shorter side spans the extent, and each zoom step multiplies by 1.25: side 300 with
    // extent 2 gives 75 pixels per AU, and ZoomLevel 2 gives about 117.
    double scale = 0.5 * std::min(PicWidth, PicHeight) / p.Extent;
    if (M.ZoomLevel != 0) scale *= std::pow(1.25, M.ZoomLevel);
    p.Scale = SafeScale(scale);
    p.OriginX = nearest(0.5 * PicWidth);
    // The origin sits at 0.52 of the height, just below the middle.
    p.OriginY = nearest(0.52 * PicHeight);
    SetFractions(p);
    // The planets' sizes all derive from the star's radius, so it is set first.
    const int r0 = StarPixels(M, p.Scale);
    (*p.Radius)[0] = r0;
    (*p.Outline)[0] = r0 + 1;
    for (int i = 1; i <= M.PlanetCount; ++i) {
        (*p.Radius)[i] = PlanetPixels(M, i, r0);
        (*p.Outline)[i] = (*p.Radius)[i] + 1;
    }
    // The centre-of-mass symbol is built on the star's ring, the geocentric
    // one on its disc.
    p.SetStarSizes(p.Kind == PaneKind::Center ? r0 + 1 : r0, 2, 1, 1);
}

void MultorbView::LayoutTwo()
{
    // Both panes share one planet count, capped as in LayoutSingle.
    const int n = std::min(M.PlanetCount, int(M.Distance.size()) - 1);
    for (auto& pp : Panes) {
        MultorbPane& p = *pp;
        float e = 1;
        switch (p.Kind) {
        case PaneKind::Helio: e = HelioExtent(n); break;
        case PaneKind::Center:
            e = 1;
            // In two panes the centre-of-mass extent uses 1.1 times Reach for every planet, apse
            // formula included.
            for (int i = 1; i <= n; ++i) e = std::max(e, float(1.1 * Reach(M, i) / (1 + M.Mass[i])));
            break;
        case PaneKind::Geo: {
            float m = 0.1f;
            for (int i = 2; i <= n; ++i) m = std::max(m, float(Reach(M, i)));
            e = n >= 1 ? float(Reach(M, 1)) + m : 1.0f;
            break;
        }
        }
        // The same guard as LayoutSingle keeps the division below finite.
        if (!(e > 0) || !std::isfinite(e)) e = 1;
        p.Extent = e;
        double scale = 0.5 * std::min(PicWidth, PicHeight) / e;
        if (M.ZoomLevel != 0) scale *= std::pow(1.25, M.ZoomLevel);
        p.Scale = SafeScale(scale);
        p.OriginX = nearest(0.5 * PicWidth);
        p.OriginY = nearest(0.52 * PicHeight);
    }
    MultorbPane& lead = Pane(Design.Lead);
    MultorbPane& other = Pane(1 - Design.Lead);
    // Without this flag a two-pane layout leaves ViewScale as it was; SetFractions is not called
    // here.
    if (Design.ViewScaleOfFirstPane) M.ViewScale = Pane(0).Scale;
    // Only the lead pane sizes its bodies from its own scale.
    const int r0 = StarPixels(M, lead.Scale);
    (*lead.Radius)[0] = r0;
    for (int i = 1; i <= M.PlanetCount; ++i) (*lead.Radius)[i] = PlanetPixels(M, i, r0);
    // The other pane's bodies are the lead's scaled by the square root of the scale ratio: other
    // scale 50 with lead 200 gives 0.5, so radius 20 becomes 10.
    const double f = std::sqrt(double(other.Scale) / lead.Scale);
    for (int i = 0; i <= M.PlanetCount; ++i) {
        (*other.Radius)[i] = nearest((*lead.Radius)[i] * f);
        (*lead.Outline)[i] = (*lead.Radius)[i] + 1;
        (*other.Outline)[i] = (*other.Radius)[i] + 1;
    }
    lead.SetStarSizes(r0, 2, 1, 1);
    // The other pane copies the lead's star symbol, so both stars show at one size.
    other.RayReach = lead.RayReach;
    other.DiagOuter = lead.DiagOuter;
    other.DiagInner = lead.DiagInner;
}

// ---------------------------------------------------------------------------
// The full redraw

void MultorbView::RedrawAll(bool commonField)
{
    // The frames are computed first so the stars and scenes use the current coordinates.
    ComputeFrames();
    if (TwoPanes()) {
        // One field for both pictures, unless their scales differ after a
        // Restart, Erase or a change of sky.
        if (commonField || Pane(0).Scale == Pane(1).Scale) MultorbPane::DrawStarsBoth(Pane(0), Pane(1));
        else
            for (int k : Design.RedrawOrder) Pane(k).DrawStars();
    } else {
        Pane(0).DrawStars();
    }
    // Every scene is drawn after all star fields, in the design's order.
    for (int k : Design.RedrawOrder) RedrawScene(k);
}

void MultorbView::RedrawScene(int k)
{
    MultorbPane& p = Pane(k);
    // Any rectangle or drag in progress is forgotten, so a later Zoom In does not zoom to a
    // rectangle this redraw drew over.
    p.BoxShown = false;
    DrawingBox = MovingBox = false;
    if (Design.SceneDrawsStars) p.DrawStars();
    p.DrawAxes();
    PrintTitles();
    if (M.OsculatingOn) p.DrawOsculating();
    // The start-mark choice applies only in two panes; a single pane always passes true.
    p.DrawBodies(TwoPanes() ? Design.GeoStarStartMark : true);
}

void MultorbView::PrintTitles()
{
    if (TwoPanes()) {
        MultorbPane &p = Pane(0), &q = Pane(1);
        // Each title gets its scale relative to the other pane: scales 200 and 50 give 4 and 0.25;
        // a single pane passes 0.
        p.PrintTitle(p.Title(double(p.Scale) / q.Scale));
        q.PrintTitle(q.Title(double(q.Scale) / p.Scale));
    } else {
        Pane(0).PrintTitle(Pane(0).Title(0));
    }
}

// ---------------------------------------------------------------------------
// Zoom

void MultorbView::Mnu_In_Click()
{
    // Without a laid-out picture there is no width to zoom against.
    if (PicWidth < 1 || PicHeight < 1) return;
    const bool anyBox = std::any_of(Panes.begin(), Panes.end(), [](const auto& p) { return p->BoxShown; });
    if (anyBox) {
        // Each pane that shows a rectangle is zoomed to it, the lead first.
        const int lead = Design.Lead;
        for (int k : {lead, 1 - lead})
            if (k < int(Panes.size()) && Pane(k).BoxShown) ZoomPaneTo(k, k == lead);
        return;
    }
    // Only the zoom without a rectangle changes ZoomLevel, so ComputeLayout reproduces step zooms
    // but not rectangle zooms.
    ++M.ZoomLevel;
    ZoomAll(1.25f, true);
}

void MultorbView::Mnu_Out_Click()
{
    if (PicWidth < 1 || PicHeight < 1) return;
    --M.ZoomLevel;
    // 0.8 is the inverse of 1.25, though rounded and clamped radii need not come back exactly.
    ZoomAll(0.8f, false);
}

static void SizesByRule(MultorbPane& p, const StarSizeRule& rule)
{
    // Outline is Radius + 1, so OnDisc builds the symbol one pixel smaller.
    p.SetStarSizes(rule.OnDisc ? (*p.Radius)[0] : (*p.Outline)[0], rule.RayAdd, rule.DiagAdd, rule.InnerSub);
}

void MultorbView::ZoomPaneTo(int k, bool lead)
{
    MultorbPane& p = Pane(k);
    // An empty or inverted rectangle leaves the pane as it is.
    if (p.BoxRight <= p.BoxLeft) return;
    BoxWidth = p.BoxRight - p.BoxLeft;
    // MouseUp gave the rectangle the picture's aspect, so one factor serves both axes.
    const float b = float(double(PicWidth) / BoxWidth);
    // The rectangle's top-left corner becomes the picture's corner: PicWidth 400 with a box 100
    // wide gives b = 4, and origin 250 with BoxLeft 200 becomes 200.
    p.OriginX = nearest((p.OriginX - p.BoxLeft) * double(b));
    p.OriginY = nearest((p.OriginY - p.BoxTop) * double(b));
    // Symbols grow by the fourth root of the magnification: b = 4 gives about 1.41, so radius 10
    // becomes 14.
    const float g = std::pow(b, 0.25f);
    for (int i = 0; i <= M.PlanetCount; ++i) {
        int r = nearest(double(g) * (*p.Radius)[i]);
        // The star is capped at MaxStarPixels + 2; planets are capped only in two panes, and a
        // single pane keeps r.
        r = std::min(r, i == 0 ? M.MaxStarPixels + 2 : (TwoPanes() ? M.MaxPlanetPixels : r));
        (*p.Radius)[i] = r;
        (*p.Outline)[i] = r + 1;
    }
    SizesByRule(p, lead ? Design.RectLeadSizes : Design.RectOtherSizes);
    Bounds.VisibleMin = -2 * p.DiagOuter;
    Bounds.VisibleMaxX = PicWidth + 2 * p.DiagOuter;
    Bounds.VisibleMaxY = PicHeight + 2 * p.DiagOuter;
    p.Scale = SafeScale(double(p.Scale) * b);
    if (!TwoPanes()) SetFractions(p);
    // A pane whose scene does not lay its own field gets one here, before its scene.
    if (!Design.SceneDrawsStars) p.DrawStars();
    RedrawScene(k);
}

void MultorbView::ZoomAll(float f, bool in)
{
    const float g = std::pow(f, 0.25f);
    for (auto& pp : Panes) {
        MultorbPane& p = *pp;
        p.BoxShown = false;
        // The zoom is about the picture's centre: PicWidth 400 with origin 260 becomes 200 +
        // 60·1.25 = 275.
        p.OriginX = nearest(0.5 * PicWidth + (p.OriginX - 0.5 * PicWidth) * double(f));
        p.OriginY = nearest(0.5 * PicHeight + (p.OriginY - 0.5 * PicHeight) * double(f));
        for (int i = 0; i <= M.PlanetCount; ++i) {
            int r = nearest(double(g) * (*p.Radius)[i]);
            if (in) {
                if (i == 0) r = std::min(r, M.MaxStarPixels + 2);
                else if (TwoPanes()) r = std::min(r, M.MaxPlanetPixels);
            } else {
                // Zooming out only floors sizes at the minimums, and zooming in only caps them.
                r = std::max(r, i == 0 ? M.MinStarPixels : M.MinPlanetPixels);
            }
            (*p.Radius)[i] = r;
            (*p.Outline)[i] = r + 1;
        }
        p.Scale = SafeScale(double(p.Scale) * f);
    }
    MultorbPane& lead = Pane(Design.Lead);
    if (TwoPanes() && in && Design.FirstStarFollowsLeadOnZoomIn) {
        (*Pane(0).Radius)[0] = (*lead.Radius)[0];
        (*Pane(0).Outline)[0] = (*lead.Outline)[0];
    }
    // Only the lead's star symbol is rebuilt; the other pane copies it below.
    SizesByRule(lead, in ? Design.ZoomInSizes : Design.ZoomOutSizes);
    if (TwoPanes()) {
        MultorbPane& other = Pane(1 - Design.Lead);
        other.RayReach = lead.RayReach;
        other.DiagOuter = lead.DiagOuter;
        other.DiagInner = lead.DiagInner;
    }
    // Zoom Out of two panes keeps the earlier visible bounds.
    if (in || !TwoPanes()) {
        Bounds.VisibleMin = -2 * lead.DiagOuter;
        Bounds.VisibleMaxX = PicWidth + 2 * lead.DiagOuter;
        Bounds.VisibleMaxY = PicHeight + 2 * lead.DiagOuter;
    }
    if (!TwoPanes()) SetFractions(lead);
    RedrawAgain(true);
}

void MultorbView::Mnu_Rescale_Click()
{
    // A zero zoom level and a fresh layout also drop any rectangle zoom.
    M.ZoomLevel = 0;
    ComputeLayout();
    RedrawAgain(true);
}

// ---------------------------------------------------------------------------
// The zoom rectangles

void MultorbView::EraseZoomBox(int k)
{
    MultorbPane& p = Pane(k);
    // The same outline is drawn again over the shown one before the flag is cleared.
    if (p.BoxShown) p.XorBoxOutline(p.BoxLeft, p.BoxTop, p.BoxRight, p.BoxBottom, false);
    p.BoxShown = false;
    DrawingBox = MovingBox = false;
}

void MultorbView::Picture_MouseDown(int k, Qt::MouseButton button, double x, double y)
{
    // The right button acts only on release, where it opens the context menu.
    if (button == Qt::RightButton) return;
    MultorbPane& p = Pane(k);
    // The run is paused during the mouse action, and MouseUp resumes it when WasRunning is set.
    WasRunning = Running();
    if (Running()) Command_Go_Click();
    // The edges count as outside, as they do in MouseMove and DblClick.
    const bool inside = x > p.BoxLeft && x < p.BoxRight && y > p.BoxTop && y < p.BoxBottom;
    if (p.BoxShown && button == Qt::LeftButton && inside) {
        MovingBox = true;
        GrabX = ix(x);
        GrabY = ix(y);
    } else if (p.BoxShown) {
        EraseZoomBox(k);
        p.Picture->unsetCursor();
        // Clearing Placed keeps MouseMove from showing the cross cursor until the next release.
        Placed = false;
    } else if (button == Qt::LeftButton) {
        // A new rectangle in a heliocentric or geocentric pane of some
        // windows leaves the run paused after the release.
        if (Design.NewBoxKeepsPause && p.Kind != PaneKind::Center) WasRunning = Running();
        DrawingBox = true;
        p.BoxLeft = ix(x);
        p.BoxTop = ix(y);
        // The last mouse position equals the anchor, so no rubber band exists yet to erase.
        LastMouseX = p.BoxLeft;
        LastMouseY = p.BoxTop;
    }
}

void MultorbView::Picture_MouseMove(int k, Qt::MouseButtons, double x, double y)
{
    MultorbPane& p = Pane(k);
    const int mx = ix(x), my = ix(y);
    if (!p.BoxShown) {
        if (Placed) p.Picture->setCursor(Qt::CrossCursor);
        if (DrawingBox) {
            // The earlier band is erased and the new one drawn, each skipped when it would have no
            // size at the anchor, matching the same skip in MouseUp.
            if (LastMouseX != p.BoxLeft || LastMouseY != p.BoxTop)
                p.XorBoxOutline(p.BoxLeft, p.BoxTop, LastMouseX, LastMouseY, true);
            if (mx != p.BoxLeft || my != p.BoxTop) p.XorBoxOutline(p.BoxLeft, p.BoxTop, mx, my, true);
        }
    } else if (x > p.BoxLeft && x < p.BoxRight && y > p.BoxTop && y < p.BoxBottom) {
        p.Picture->setCursor(Qt::SizeAllCursor);
        if (MovingBox) {
            // The outline is erased at the old place, shifted by the movement since the grab, kept
            // at BoxWidth × BoxHeight and drawn again.
            p.XorBoxOutline(p.BoxLeft, p.BoxTop, p.BoxRight, p.BoxBottom, false);
            p.BoxLeft += mx - GrabX;
            p.BoxTop += my - GrabY;
            p.BoxRight = p.BoxLeft + BoxWidth;
            p.BoxBottom = p.BoxTop + BoxHeight;
            p.XorBoxOutline(p.BoxLeft, p.BoxTop, p.BoxRight, p.BoxBottom, false);
            GrabX = mx;
            GrabY = my;
        }
    } else {
        p.Picture->unsetCursor();
    }
    // The position is kept in every case for MouseUp and DblClick.
    LastMouseX = mx;
    LastMouseY = my;
}

void MultorbView::Picture_MouseUp(int k, Qt::MouseButton button, double, double)
{
    if (button == Qt::RightButton) {
        // The right button returns before the resume below, so a run is not restarted by it.
        orr::PopUpOnRightButton(Menu_Context, button);
        return;
    }
    MultorbPane& p = Pane(k);
    Placed = true;
    if (DrawingBox) {
        if (LastMouseX != p.BoxLeft || LastMouseY != p.BoxTop)
            p.XorBoxOutline(p.BoxLeft, p.BoxTop, LastMouseX, LastMouseY, true);
        p.BoxRight = LastMouseX;
        p.BoxBottom = LastMouseY;
        // The corners are swapped so that left ≤ right and top ≤ bottom.
        if (p.BoxRight < p.BoxLeft) std::swap(p.BoxLeft, p.BoxRight);
        if (p.BoxBottom < p.BoxTop) std::swap(p.BoxTop, p.BoxBottom);
        int bw = p.BoxRight - p.BoxLeft, bh = p.BoxBottom - p.BoxTop;
        const double W = PicWidth, H = PicHeight, s = p.Scale;
        // The rectangle spans at least a tenth of the extent, with width by the picture's aspect:
        // extent 2 at 75 pixels per AU on 400×300 needs 15 pixels high and 20 wide.
        const double leastWidth = 0.1 * p.Extent * W / H, leastHeight = 0.1 * p.Extent;
        if (bw / s < leastWidth) bw = std::min(nearest(leastWidth * s), PicWidth);
        if (bh / s < leastHeight) bh = std::min(nearest(leastHeight * s), PicHeight);
        DrawingBox = false;
        // A rectangle with no height (or width) left after the least size
        // (far zoomed out) has no aspect: it is dropped and the layout stays.
        if (bw >= 1 && bh >= 1 && W >= 1 && H >= 1) {
            // The narrow side is widened to the picture's aspect: 100×30 on 400×300 becomes
            // 100×75.
            if (double(bw) / bh > W / H) bh = nearest(H / W * bw);
            else bw = nearest(W / H * bh);
        }
        if (bw >= 1 && bh >= 1) {
            BoxWidth = bw;
            BoxHeight = bh;
            // The grown rectangle keeps the centre of the drag.
            p.BoxLeft = nearest(0.5 * (p.BoxLeft + p.BoxRight - bw));
            p.BoxTop = nearest(0.5 * (p.BoxTop + p.BoxBottom - bh));
            p.BoxRight = p.BoxLeft + bw;
            p.BoxBottom = p.BoxTop + bh;
            p.XorBoxOutline(p.BoxLeft, p.BoxTop, p.BoxRight, p.BoxBottom, false);
            p.BoxShown = true;
        }
    } else if (MovingBox) {
        MovingBox = false;
    }
    // The draw style is set back to solid after the rubber band.
    p.Picture->DrawStyleValue = DrawStyle::Solid;
    p.Picture->unsetCursor();
    if (WasRunning) Command_Go_Click();
}

void MultorbView::Picture_DblClick(int k)
{
    MultorbPane& p = Pane(k);
    // The double-click position is the last one MouseMove saw.
    if (p.BoxShown && LastMouseX > p.BoxLeft && LastMouseX < p.BoxRight && LastMouseY > p.BoxTop &&
        LastMouseY < p.BoxBottom)
        Mnu_In_Click();
}

// ---------------------------------------------------------------------------
// The tick

void MultorbView::AdvanceAnimation()
{
    // A frame measured from planet 1 has nothing to show without it.
    if (HasGeo() && M.PlanetCount < 1) {
        QuietStop();
        return;
    }
    // Time moves by the signed direction, SubSteps steps of TimeStep per tick, before the
    // integration.
    M.TickCount += M.TimeDirection;
    M.ElapsedTime += M.TimeDirection * M.TimeStep * M.SubSteps;
    M.IntegrateSteps();
    // The frames are computed after the integration so panes move to the new positions.
    ComputeFrames();
    if (M.CollidedPlanets || M.CollidedStar) {
        // A merger replaces this tick's ordinary move.
        MergerAftermath();
        return;
    }
    for (auto& p : Panes) p->MoveBodies();
    // Bodies are marked only on ticks CountTick accepts and only when TimeMarks is non-zero.
    if (!CountTick()) return;
    if (M.TimeMarks != 0)
        for (auto& p : Panes) p->MarkBodies();
}

void MultorbView::QuietStop()
{
    Timer1->setRunning(false);
    Command_Go->setEnabled(false);
}

void MultorbView::MergerAftermath()
{
    const int j = M.Survivor, k = M.Absorbed;
    // The survivor must precede the absorbed body, which must be a current planet; otherwise the
    // flags are cleared and nothing is drawn.
    if (j < 0 || k <= j || k > M.PlanetCount) {
        M.CollidedPlanets = M.CollidedStar = false;
        return;
    }
    const bool single = !TwoPanes();
    std::vector<bool> moved(Panes.size(), false);
    for (size_t n = 0; n < Panes.size(); ++n) {
        MultorbPane& p = *Panes[n];
        // When the star survives, the heliocentric pane pins it at the origin.
        if (p.Kind == PaneKind::Helio && j == 0) {
            (*p.PixX)[0][0] = float(p.OriginX);
            (*p.PixY)[0][0] = float(p.OriginY);
        }
        const bool drawable = p.CurrentInside(j);
        if (drawable) {
            // Only the first pane beeps, so a two-pane window sounds once.
            if (n == 0 && M.SoundsOn) Beep();
            if (j == 0) {
                if (p.StarMoves()) p.XorStar((*p.PixX)[0][0], (*p.PixY)[0][0]);
            } else {
                p.XorHead(j, (*p.PixX)[j][0], (*p.PixY)[j][0]);
            }
            p.XorHead(k, (*p.PixX)[k][0], (*p.PixY)[k][0]);
        }
        // A single picture moves the survivor whether or not it was drawn; a
        // pane of two only where it was.
        if (!drawable && !single) continue;
        moved[n] = true;
        // The absorbed body's last place is copied into its previous one so its trace ends where
        // it was drawn.
        p.StepPlace(j);
        (*p.PixX)[k][1] = (*p.PixX)[k][0];
        (*p.PixY)[k][1] = (*p.PixY)[k][0];
        if (M.TracesOn && (j > 0 || p.StarMoves())) {
            const float nx = (*p.PixX)[j][0], ny = (*p.PixY)[j][0];
            p.Trace((*p.PixX)[j][1], (*p.PixY)[j][1], nx, ny, M.TraceColor[j]);
            p.Trace((*p.PixX)[k][1], (*p.PixY)[k][1], nx, ny, M.TraceColor[k]);
        }
        // The geocentric picture draws the survivor where the absorbed body
        // was drawn last; the next tick moves it on from there.
        if (single && p.Kind == PaneKind::Geo) {
            (*p.PixX)[j][0] = (*p.PixX)[k][0];
            (*p.PixY)[j][0] = (*p.PixY)[k][0];
        }
    }
    // The symbols are erased before and redrawn after the survivor takes the absorbed body's look,
    // so the second pass draws the new look.
    M.TakeOverAbsorbedLook();
    for (size_t n = 0; n < Panes.size(); ++n) {
        MultorbPane& p = *Panes[n];
        // Only panes that moved the survivor and still hold it inside redraw it.
        if (!moved[n] || !p.CurrentInside(j)) continue;
        if (j == 0) {
            if (p.StarMoves()) p.XorStar((*p.PixX)[0][0], (*p.PixY)[0][0]);
        } else {
            p.XorHead(j, (*p.PixX)[j][0], (*p.PixY)[j][0]);
        }
        p.Picture->DrawModeValue = DrawMode::Copy;
    }
    const MULTORB::MergerKind kind = M.CompleteMerger(Design.MergerStretchesTicks);
    LastMessage = QString::fromStdString(M.MergerMessage(kind));
    // The run stops when the star absorbed the last planet.
    bool stop = kind == MULTORB::MergerKind::Star && M.PlanetCount == 0;
    // In a window with a geocentric frame, planet 1 falling into the star stops the run too.
    if (HasGeo() && kind == MULTORB::MergerKind::Star && k == 1) {
        LastMessage = QStringLiteral("The earth crashed against the sun ... ");
        stop = true;
    }
    if (stop) {
        Timer1->setRunning(false);
        Timer1->timer().stop();
        Command_Go->setEnabled(false);
    }
    PrintTitles();
    // The message goes into every pane's band, last pane first.
    for (int n = int(Panes.size()) - 1; n >= 0; --n) Pane(n).MessageBand(LastMessage);
}

} // namespace multorb
