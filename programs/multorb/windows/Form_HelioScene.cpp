// Form_Helio's picture: the layout (scale, origin, disc sizes, star symbol,
// drawing box), the zoom items and the zoom rectangle, and the full redraw.
#include "Form_Helio.h"

#include "Numbers.h"
#include "Osculating.h"
#include "Sky.h"
#include "Symbols.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <algorithm>
#include <cmath>

using namespace orr;
using orr::frames::PanePicture;

namespace multorb {

// ---------------------------------------------------------------------------
// Layout

void Form_Helio::ComputeLayout()
{
    // The farthest reach of the configuration as entered: the far apse of an
    // orbit started at right angles to the radius, or the distance itself.
    const int entered = int(M.Distance.size()) - 1;
    // With at least one planet entered, Extent starts at 1.05 times the first planet's distance;
    // index 0 is never read, and with no planets entered Extent is 1.
    Extent = entered >= 1 ? float(1.05 * M.Distance[1]) : 1.0f;
    for (int i = 1; i <= entered; ++i) {
        const double d = M.Distance[i], v = M.Velocity[i];
        // The apse formula only applies for 1 < v < 1.35. For example, d = 1 and v = 1.2 give
        // 2/1.44 − 1 = 0.389, so the reach is 1.05/0.389 ≈ 2.70. At v = 1.35 the denominator is
        // already 0.097, giving about 10.8 d. At or above 1.35, and at or below 1, the reach is
        // just 1.05 d.
        const double reach = v > 1 && v < 1.35 ? 1.05 * d / (2 / (v * v) - 1) : 1.05 * d;
        Extent = std::max(Extent, float(reach));
    }
    // Written this way so that NaN, zero and negative values also fail the test and fall back to
    // 1.
    if (!(Extent > 0) || !std::isfinite(Extent)) Extent = 1;

    const int w = CInt(Picture_Helio->ScaleWidth()), h = CInt(Picture_Helio->ScaleHeight());
    // A picture without extent keeps the last layout.
    if (w < 1 || h < 1) return;
    PicWidth = w;
    PicHeight = h;
    // A square picture counts as portrait.
    Portrait = PicHeight >= PicWidth;
    const double side = std::min(PicWidth, PicHeight);
    // Fits Extent into half the shorter side. For example, side 400 and Extent 2 give 100 pixels
    // per unit; ZoomLevel 2 multiplies that by 1.5625 to 156.25, and a negative level divides
    // instead.
    double scale = 0.5 * side / Extent;
    if (M.ZoomLevel != 0) scale *= std::pow(1.25, M.ZoomLevel);
    // The clamp keeps the scale positive and finite before the narrowing to float, however far the
    // zoom level has gone.
    M.ViewScale = float(std::clamp(scale, 1e-30, 1e30));
    HelioOriginX = nearest(0.5 * PicWidth);
    // The origin sits slightly below the vertical middle, at 52% of the height.
    HelioOriginY = nearest(0.52 * PicHeight);
    SetFractions();

    M.ResizeLive(M.PlanetCount);
    // Star disc example: Radius 0.005 at scale 100 gives sqrt(0.01)·100 = 10, which the
    // narrow-screen limits then clamp to 9.
    int R0 = nearest(std::sqrt(2 * M.Radius[0]) * M.ViewScale);
    R0 = std::clamp(R0, M.MinStarPixels, M.MaxStarPixels);
    M.PixRadius1[0] = R0;
    M.PixOutline1[0] = R0 + 1;
    for (int i = 1; i <= M.PlanetCount; ++i) {
        // A star radius that is not positive gives ratio 0, so there is no division; the disc then
        // comes from the mass term or the minimum.
        const double ratio = M.StarRadius > 0 ? M.Radius[i] / M.StarRadius : 0;
        int r = nearest(std::sqrt(ratio) * R0);
        // Planet disc example: ratio 0.01 with R0 9 gives 0.9, which rounds to 1. That is below
        // the minimum of 2, so the retry gives sqrt(0.02)·9 ≈ 1.27, still 1. Mass 0.001 adds only
        // 0.28, so the clamp sets 2.
        if (r < M.MinPlanetPixels) r = nearest(std::sqrt(2 * ratio) * R0);
        if (std::sqrt(M.Mass[i]) * R0 > r) r = nearest(std::sqrt(M.Mass[i]) * R0);
        r = std::clamp(r, M.MinPlanetPixels, M.MaxPlanetPixels);
        M.PixRadius1[i] = r;
        M.PixOutline1[i] = r + 1;
    }
    // The star symbol's arms scale with R0: R0 9 gives RayReach 20, DiagOuter 14 and DiagInner 6.
    RayReach = 2 * R0 + 2;
    DiagOuter = nearest(1.4 * R0 + 1);
    DiagInner = nearest(0.5 * DiagOuter - 1);
    // Last, because the drawing box depends on DiagOuter.
    SetDrawingBox();
}

void Form_Helio::SetFractions()
{
    const double side = std::min(PicWidth, PicHeight);
    // Stores the scale and the origin on M as ratios to the picture size rather than pixels.
    M.ScaleFraction = float(M.ViewScale / side);
    M.CenterFractionX = float(double(HelioOriginX) / PicWidth);
    M.CenterFractionY = float(double(HelioOriginY) / PicHeight);
}

void Form_Helio::SetDrawingBox()
{
    // The box reaches two DiagOuter past every edge. With DiagOuter 14 on a 400×300 picture it
    // spans −28 to 428 by −28 to 328, so a body just off the picture still counts as inside.
    VisibleMin = -2 * DiagOuter;
    VisibleMaxX = PicWidth + 2 * DiagOuter;
    VisibleMaxY = PicHeight + 2 * DiagOuter;
}

// ---------------------------------------------------------------------------
// Zoom

void Form_Helio::Mnu_In_Click()
{
    // Skipped for a picture without extent, which would otherwise divide by zero.
    if (PicWidth < 1 || PicHeight < 1) return;
    float f = 1.25f;
    if (BoxShown && BoxRight > BoxLeft) {
        // Maps the box width onto the picture width and moves the box's top-left corner to the
        // picture's. For example, width 600 with a box 150 wide at (200, 100) and origin (300,
        // 312) gives f = 4 and a new origin of (400, 848). ZoomLevel is untouched here, so the
        // next ComputeLayout drops this zoom.
        f = float(double(PicWidth) / (BoxRight - BoxLeft));
        HelioOriginX = nearest((HelioOriginX - BoxLeft) * double(f));
        HelioOriginY = nearest((HelioOriginY - BoxTop) * double(f));
        BoxShown = false;
    } else {
        BoxShown = false;
        ++M.ZoomLevel;
        // Scales the origin's offset from the picture centre, so the centre point stays put: width
        // 600 and origin 400 become 300 + 100·1.25 = 425.
        HelioOriginX = nearest(0.5 * PicWidth + (HelioOriginX - 0.5 * PicWidth) * 1.25);
        HelioOriginY = nearest(0.5 * PicHeight + (HelioOriginY - 0.5 * PicHeight) * 1.25);
    }
    Zoom(f, true);
}

void Form_Helio::Mnu_Out_Click()
{
    if (PicWidth < 1 || PicHeight < 1) return;
    BoxShown = false;
    --M.ZoomLevel;
    // 0.8 is the inverse of 1.25, matching the ZoomLevel step in ComputeLayout.
    const float f = 0.8f;
    HelioOriginX = nearest(0.5 * PicWidth + (HelioOriginX - 0.5 * PicWidth) * double(f));
    HelioOriginY = nearest(0.5 * PicHeight + (HelioOriginY - 0.5 * PicHeight) * double(f));
    Zoom(f, false);
}

void Form_Helio::Zoom(float f, bool in)
{
    M.ViewScale = float(std::clamp(double(M.ViewScale) * f, 1e-30, 1e30));
    SetFractions();
    // Discs follow the fourth root of the zoom: f 1.25 gives g ≈ 1.057, turning radius 9 into 10,
    // while f 4 gives g ≈ 1.414, turning 9 into 13.
    const float g = std::pow(f, 0.25f);
    for (int i = 0; i <= M.PlanetCount; ++i) {
        M.PixRadius1[i] = nearest(double(g) * M.PixRadius1[i]);
        M.PixOutline1[i] = M.PixRadius1[i] + 1;
    }
    if (in) {
        // Zooming in caps only the star, at two pixels over its maximum; planets are not capped.
        if (M.PixRadius1[0] > M.MaxStarPixels + 2) M.PixRadius1[0] = M.MaxStarPixels + 2;
        M.PixOutline1[0] = M.PixRadius1[0] + 1;
        RayReach = 2 * M.PixOutline1[0] + 1;
        DiagOuter = nearest(1.4 * M.PixOutline1[0] + 1);
        DiagInner = nearest(0.5 * DiagOuter - 1);
    } else {
        // Zooming out floors every radius at its minimum; no maximum is applied.
        for (int i = 0; i <= M.PlanetCount; ++i) {
            const int least = i == 0 ? M.MinStarPixels : M.MinPlanetPixels;
            if (M.PixRadius1[i] < least) M.PixRadius1[i] = least;
            M.PixOutline1[i] = M.PixRadius1[i] + 1;
        }
        RayReach = 2 * M.PixRadius1[0] + 2;
        DiagOuter = nearest(1.4 * M.PixRadius1[0] + 2);
        DiagInner = nearest(0.5 * DiagOuter);
    }
    SetDrawingBox();
    // RedrawScene also clears the box flags.
    RedrawScene();
}

void Form_Helio::Mnu_Rescale_Click()
{
    // Returns to ComputeLayout's fit, discarding box zooms and origin shifts as well.
    M.ZoomLevel = 0;
    ComputeLayout();
    RedrawScene();
}

// ---------------------------------------------------------------------------
// The zoom rectangle

void Form_Helio::EraseZoomBox()
{
    // Drawing the XOR outline again removes it; this only happens when one is shown.
    if (BoxShown) pane_->XorBoxOutline(BoxLeft, BoxTop, BoxRight, BoxBottom, false);
    BoxShown = DrawingBox = MovingBox = false;
}

void Form_Helio::Picture_MouseDown(Qt::MouseButton button, double x, double y)
{
    if (button == Qt::RightButton) return;
    WasRunning = Running();
    // Pressing the mouse pauses a run; MouseUp restarts it when WasRunning is set.
    if (Running()) Command_Go_Click();
    const bool inside = x > BoxLeft && x < BoxRight && y > BoxTop && y < BoxBottom;
    if (BoxShown && button == Qt::LeftButton && inside) {
        MovingBox = true;
        GrabX = ix(x);
        GrabY = ix(y);
    } else if (BoxShown) {
        EraseZoomBox();
        Picture_Helio->unsetCursor();
        // With Placed false, MouseMove shows no cross cursor until the next release sets it back.
        Placed = false;
    } else if (button == Qt::LeftButton) {
        DrawingBox = true;
        BoxLeft = ix(x);
        BoxTop = ix(y);
        LastMouseX = BoxLeft;
        LastMouseY = BoxTop;
        WasRunning = Running();
    }
}

void Form_Helio::Picture_MouseMove(Qt::MouseButtons, double x, double y)
{
    const int mx = ix(x), my = ix(y);
    if (!BoxShown) {
        if (Placed) Picture_Helio->setCursor(Qt::CrossCursor);
        if (DrawingBox) {
            // The band from the press to the last place is taken away (none
            // was drawn before the first move), the new one drawn.
            if (LastMouseX != BoxLeft || LastMouseY != BoxTop)
                pane_->XorBoxOutline(BoxLeft, BoxTop, LastMouseX, LastMouseY, true);
            if (mx != BoxLeft || my != BoxTop) pane_->XorBoxOutline(BoxLeft, BoxTop, mx, my, true);
        }
    } else if (x > BoxLeft && x < BoxRight && y > BoxTop && y < BoxBottom) {
        Picture_Helio->setCursor(Qt::SizeAllCursor);
        if (MovingBox) {
            pane_->XorBoxOutline(BoxLeft, BoxTop, BoxRight, BoxBottom, false);
            // Shifts the box by the mouse movement since the last grab, keeping its stored size.
            BoxLeft += mx - GrabX;
            BoxTop += my - GrabY;
            BoxRight = BoxLeft + BoxWidth;
            BoxBottom = BoxTop + BoxHeight;
            pane_->XorBoxOutline(BoxLeft, BoxTop, BoxRight, BoxBottom, false);
            GrabX = mx;
            GrabY = my;
        }
    } else {
        Picture_Helio->unsetCursor();
    }
    LastMouseX = mx;
    LastMouseY = my;
}

void Form_Helio::Picture_MouseUp(Qt::MouseButton button, double, double)
{
    if (button == Qt::RightButton) {
        orr::PopUpOnRightButton(Menu_Context, button);
        return;
    }
    Placed = true;
    if (DrawingBox) {
        if (LastMouseX != BoxLeft || LastMouseY != BoxTop)
            pane_->XorBoxOutline(BoxLeft, BoxTop, LastMouseX, LastMouseY, true);
        BoxRight = LastMouseX;
        BoxBottom = LastMouseY;
        // Normalises drags made up or to the left so that left < right and top < bottom.
        if (BoxRight < BoxLeft) std::swap(BoxLeft, BoxRight);
        if (BoxBottom < BoxTop) std::swap(BoxTop, BoxBottom);
        BoxWidth = BoxRight - BoxLeft;
        BoxHeight = BoxBottom - BoxTop;
        const double W = PicWidth, H = PicHeight, s = M.ViewScale;
        // The least box is a tenth of Extent high, and proportionally wide for the picture's
        // aspect. For example, Extent 2, scale 100 and 600×400 give at least 30 by 20 pixels.
        const double leastWidth = 0.1 * Extent * W / H, leastHeight = 0.1 * Extent;
        if (BoxWidth / s < leastWidth) BoxWidth = std::min(nearest(leastWidth * s), PicWidth);
        if (BoxHeight / s < leastHeight) BoxHeight = std::min(nearest(leastHeight * s), PicHeight);
        DrawingBox = false;
        // A rectangle with no height (or width) left after the minimum size
        // (far zoomed out) has no aspect: it is dropped and the layout stays.
        if (BoxWidth >= 1 && BoxHeight >= 1 && W >= 1 && H >= 1) {
            // The short side grows to the picture's aspect: a 100×100 box in a 600×400 picture
            // becomes 150 wide.
            if (double(BoxWidth) / BoxHeight > W / H) BoxHeight = nearest(H / W * BoxWidth);
            else BoxWidth = nearest(W / H * BoxHeight);
        }
        if (BoxWidth >= 1 && BoxHeight >= 1) {
            // Recentres the resized box on the centre of the rectangle as dragged.
            BoxLeft = nearest(0.5 * (BoxLeft + BoxRight - BoxWidth));
            BoxTop = nearest(0.5 * (BoxTop + BoxBottom - BoxHeight));
            BoxRight = BoxLeft + BoxWidth;
            BoxBottom = BoxTop + BoxHeight;
            pane_->XorBoxOutline(BoxLeft, BoxTop, BoxRight, BoxBottom, false);
            BoxShown = true;
        }
    } else if (MovingBox) {
        MovingBox = false;
    }
    Picture_Helio->DrawStyleValue = DrawStyle::Solid;
    Picture_Helio->unsetCursor();
    if (WasRunning) Command_Go_Click();
}

void Form_Helio::Picture_DblClick()
{
    // Uses the last mouse place, since the double click carries no coordinates.
    if (BoxShown && LastMouseX > BoxLeft && LastMouseX < BoxRight && LastMouseY > BoxTop && LastMouseY < BoxBottom)
        Mnu_In_Click();
}

// ---------------------------------------------------------------------------
// The full redraw

void Form_Helio::SyncPane()
{
    MultorbPane& p = *pane_;
    // The pane works on copies of the layout fields; each drawing entry calls this first, because
    // zoom and layout change the originals.
    p.Scale = M.ViewScale;
    p.Extent = Extent;
    p.OriginX = HelioOriginX;
    p.OriginY = HelioOriginY;
    p.RayReach = RayReach;
    p.DiagOuter = DiagOuter;
    p.DiagInner = DiagInner;
    p.PicWidth = PicWidth;
    p.PicHeight = PicHeight;
    paneBounds_.VisibleMin = VisibleMin;
    paneBounds_.VisibleMaxX = VisibleMaxX;
    paneBounds_.VisibleMaxY = VisibleMaxY;
}

void Form_Helio::RedrawScene()
{
    // A full redraw wipes the rectangle off the picture, so the flags are cleared without an XOR
    // erase.
    BoxShown = DrawingBox = MovingBox = false;
    SyncPane();
    pane_->DrawStars();
    pane_->DrawAxes();
    pane_->PrintTitle(pane_->Title(0));
    if (M.OsculatingOn) pane_->DrawOsculating();
    pane_->DrawBodies(false);
}

void Form_Helio::DrawAllOsculating()
{
    SyncPane();
    pane_->DrawOsculating();
}

void Form_Helio::DrawStars()
{
    SyncPane();
    pane_->DrawStars();
}

void Form_Helio::DrawSun(int x, int y)
{
    SyncPane();
    pane_->DrawSun(x, y);
}

void Form_Helio::PixelPlace(int i, float& x, float& y) const
{
    // Far off the picture a place stays a finite single.
    x = float(std::clamp(HelioOriginX + double(M.HelioX[i]) * M.ViewScale, -1e9, 1e9));
    // Y is negated because simulation y points up and picture y points down.
    y = float(std::clamp(HelioOriginY - double(M.HelioY[i]) * M.ViewScale, -1e9, 1e9));
}

void Form_Helio::XorHead(int i, float x, float y) { pane_->XorHead(i, x, y); }

void Form_Helio::StampMark(int i, float x, float y) { pane_->StampMark(i, x, y); }

void Form_Helio::Trace(float x1, float y1, float x2, float y2, const Rgb& colour)
{
    pane_->Trace(x1, y1, x2, y2, colour);
    // Drawing after a trace always starts in Copy mode, whatever mode the pane left set.
    Picture_Helio->DrawModeValue = DrawMode::Copy;
}

} // namespace multorb
