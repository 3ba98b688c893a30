// The main picture: colours, layout, the star field, the full redraw with
// the planet, its air, the axes and the dial, the pieces the run draws
// (heads, dots, arrows), the predicted curves, the family's envelope and
// Bright Head.
#include "Form1.h"

#include "Form_Zoom.h"
#include "MissilePrint.h"
#include "Numbers.h"
#include "Sky.h"
#include "System.h"

#include <cmath>

using namespace orr;

namespace mis {

// Both branches assign the same slots, so switching between dark and light sky replaces every
// colour set here; Trace is indexed 0 to 4, and slot 0 is filled last.
SkySlots ColorSlots(bool darkSky)
{
    SkySlots s;
    if (darkSky) {
        s.Back = RGB(0, 0, 0);
        s.Text = RGB(255, 255, 255);
        s.BrightHead = RGB(255, 255, 255);
        s.Trace[1] = RGB(255, 255, 0);
        s.Trace[2] = RGB(0, 255, 255);
        s.Trace[3] = RGB(0, 255, 0);
        s.Trace[4] = RGB(128, 128, 0);
        s.Trace[0] = RGB(255, 0, 255);
        s.PlanetFill = RGB(0, 0, 128);
        s.PlanetOutline = RGB(255, 255, 255);
        s.DimHead = RGB(255, 0, 0);
        s.Outline = RGB(255, 255, 255);
        s.TimeMark = RGB(128, 0, 0);
        s.Arrow = RGB(255, 255, 255);
        s.Radius = RGB(0, 128, 128);
        s.Predicted = RGB(128, 128, 128);
        s.Dial = RGB(255, 255, 255);
    } else {
        s.Back = RGB(255, 255, 255);
        s.Text = RGB(0, 0, 0);
        s.BrightHead = RGB(0, 255, 255);
        s.Trace[1] = RGB(0, 0, 128);
        s.Trace[2] = RGB(0, 128, 128);
        s.Trace[3] = RGB(128, 128, 0);
        s.Trace[4] = RGB(255, 0, 0);
        s.Trace[0] = RGB(128, 0, 128);
        s.PlanetFill = RGB(0, 255, 255);
        s.PlanetOutline = RGB(0, 0, 0);
        s.DimHead = RGB(0, 255, 0);
        s.Outline = RGB(255, 0, 0);
        s.TimeMark = RGB(128, 128, 0);
        s.Arrow = RGB(0, 0, 0);
        s.Radius = RGB(128, 128, 128);
        s.Predicted = RGB(192, 192, 192);
        s.Dial = RGB(0, 0, 0);
    }
    return s;
}

// C is replaced first because the pictures' back colours and every piece drawn later read from it.
void Form1::SetColors()
{
    C = ColorSlots(DarkSky);
    Picture1->setBackColor(C.Back);
    Picture1->ForeColor = C.Text;
    // Either branch reaches the zoom window's picture whenever that window exists, shown or
    // hidden, so it already has the right back colour when it is next shown.
    if (PictureBox* z = ZoomPicture()) z->setBackColor(C.Back);
    else if (Zoom) Zoom->Picture_Zoom->setBackColor(C.Back);
}

// True only when the model says the zoom is shown and the window object exists; ZoomPicture turns
// a false here into a null picture, which callers test before drawing a second copy.
bool Form1::zoomShown() const { return M.ZoomShown && Zoom; }

PictureBox* Form1::ZoomPicture() const { return zoomShown() ? Zoom->Picture_Zoom : nullptr; }

void Form1::ComputeLayout()
{
    // The main picture's size is rounded with CInt before the model lays the scene out. The print
    // layout is worked out afterwards, and only while printing, from the hooks' page rectangle.
    M.ComputeLayout(CInt(Picture1->ScaleWidth()), CInt(Picture1->ScaleHeight()));
    if (Hooks.Printing) M.ComputePrintLayout(Hooks.PrintLeft, Hooks.PrintTop, Hooks.PrintWidth, Hooks.PrintHeight);
}

void Form1::ComputeZoomScale()
{
    // Without a zoom window there is nothing to scale.
    if (!Zoom) return;
    M.ComputeZoomScale(CInt(Zoom->Picture_Zoom->ScaleWidth()), CInt(Zoom->Picture_Zoom->ScaleHeight()));
}

void Form1::DrawStars()
{
    Picture1->Cls();
    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight();
    // The count of star pairs grows with the picture's width relative to the screen. A width of
    // 800 on a ScreenWidth of 12000 gives 120·800·15/12000 = 120, plus one, so 121 pairs. The max
    // guards against a zero screen width, and the +1 keeps at least one pair.
    const int pairs = CInt(120.0 * W * 15 / std::max(1L, M.ScreenWidth)) + 1;
    for (int i = 0; i < pairs; ++i) {
        DrawStar(*Picture1, W, H, 2);
        DrawStar(*Picture1, W, H, 1);
    }
    // Leaves the pen width at 1 for the drawing that follows.
    Picture1->DrawWidth = 1;
}

void Form1::ShowTime() { Label_time->setText(QString::fromStdString(ElapsedText(M.ElapsedTime, M.NaturalUnits))); }

void Form1::RedrawScene()
{
    Hourglass(true);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawStyleValue = DrawStyle::Solid;
    if (StarsOn) DrawStars();
    else Picture1->Cls();
    // A single launch forces sequential mode. Both the menu item and the check box are set from
    // the one flag, so they never disagree.
    if (M.LaunchCount() == 1) M.Sequential = true;
    Mnu_Simultaneous->setChecked(!M.Sequential);
    Check_Sequential->setChecked(M.Sequential);
    ShowTime();

    const SceneLayout& L = M.View;
    Picture1->DrawWidth = 1;
    if (M.AtmosphereHeight > 0) {
        Picture1->FillStyleValue = FillStyle::Transparent;
        Picture1->DrawStyleValue = DrawStyle::Dot;
        // The air is a dotted red ring of 1 + height/ln 2 planet radii; a height of 0.1 gives
        // about 1.144 radii. The solid planet of radius 1 is drawn next, inside it.
        Picture1->Circle(L.CentreX, L.CentreY, (1 + M.AtmosphereHeight / std::log(2.0)) * L.ViewScale, RGB(255, 0, 0));
        Picture1->DrawStyleValue = DrawStyle::Solid;
    }
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.PlanetFill;
    // One planet radius is ViewScale pixels; the disc is filled with PlanetFill and outlined in
    // PlanetOutline.
    Picture1->Circle(L.CentreX, L.CentreY, L.ViewScale, C.PlanetOutline);

    // The dial cross reaches 1.4 DialL each way. The face of radius 1.1 DialL, filled with the
    // back colour and drawn later, covers the cross's middle, leaving four ticks. It also covers
    // the grey axes where they pass beneath it.
    const double d = 1.4 * L.DialL;
    Picture1->Line(L.DialX - d, L.DialY, L.DialX + d, L.DialY, C.Dial);
    Picture1->Line(L.DialX, L.DialY - d, L.DialX, L.DialY + d, C.Dial);
    Picture1->Line(L.CentreX, 0, L.CentreX, L.H, RGB(128, 128, 128));
    Picture1->Line(0, L.CentreY, L.W, L.CentreY, RGB(128, 128, 128));
    Picture1->FillColor = C.Back;
    Picture1->Circle(L.DialX, L.DialY, 1.1 * L.DialL, C.Dial);
    Picture1->FillStyleValue = FillStyle::Transparent;
    // The hand starts pointing straight up; dialEnd_ keeps its tip so that DialHand can erase
    // exactly this line later.
    dialEnd_ = {L.DialX, L.DialY - L.DialL};
    Picture1->Line(L.DialX, L.DialY, dialEnd_.X, dialEnd_.Y, C.Dial);

    // Printing lays down its background before the curves, so the printed curves lie over it.
    if (Hooks.Printing) PrintBackground(*PrintPage, M, Hooks.PrintThickness);
    if (M.PredictedCurve) DrawPredictedCurves();
    if (M.Sequential) PrepareLaunch();
    else PrepareAllBodies();
    // The counter is reset only after the launches are prepared.
    M.MarkStepCount = 0;
    Hourglass(false);
}

// ---- Pieces ----

void Form1::Dot(Canvas& c, Pix at, int radius, const QColor& fill)
{
    // A filled disc in the given colour, outlined in C.Outline. The fill style is left
    // transparent, so later circles on the same canvas are outlines only.
    c.DrawWidth = 1;
    c.DrawStyleValue = DrawStyle::Solid;
    c.FillStyleValue = FillStyle::Solid;
    c.FillColor = fill;
    c.Circle(at.X, at.Y, radius, C.Outline);
    c.FillStyleValue = FillStyle::Transparent;
}

void Form1::Head(Canvas& c, Pix at, int radius)
{
    const DrawMode old = c.DrawModeValue;
    // In XOR mode a second identical draw at the same spot restores the pixels beneath. Heads are
    // erased this way, and Mnu_Head_Click swaps styles this way. The canvas's previous mode is put
    // back at the end.
    c.DrawModeValue = DrawMode::Xor;
    if (M.BrightHead) {
        Dot(c, at, radius, C.BrightHead);
    } else {
        Dot(c, at, radius, C.DimHead);
        // A dim head gets an extra ring one pixel wider, in the outline colour.
        c.FillStyleValue = FillStyle::Transparent;
        c.Circle(at.X, at.Y, radius + 1, C.Outline);
    }
    c.DrawModeValue = old;
}

void Form1::Arrow(Canvas& c, Pix at, double vx, double vy)
{
    const SceneLayout& L = M.View;
    const double speed = std::hypot(vx, vy);
    // A zero speed draws nothing, and so does a NaN, which fails the comparison; this also keeps
    // the divisions below off zero.
    if (!(speed > 0)) return;
    const double ux = vx / speed, uy = vy / speed;
    // The tip lies ArrowScale pixels per unit of velocity away, with y subtracted because pixel
    // rows grow downwards. The barbs branch from a point BarbBack back along the shaft, BarbSide
    // to either side along the perpendicular (uy, ux). For v = (0, 2) and ArrowScale 10, the tip
    // is 20 pixels straight up, and the barbs end BarbBack below it, BarbSide to the left and
    // right.
    const int tx = nearest(at.X + vx * L.ArrowScale), ty = nearest(at.Y - vy * L.ArrowScale);
    const int bx = nearest(tx - L.BarbBack * ux), by = nearest(ty + L.BarbBack * uy);
    // Arrows are drawn in copy mode, so a second draw does not remove them as it does a head.
    c.DrawModeValue = DrawMode::Copy;
    c.DrawWidth = 1;
    c.Line(at.X, at.Y, tx, ty, C.Arrow);
    c.Line(tx, ty, bx - L.BarbSide * uy, by - L.BarbSide * ux, C.Arrow);
    c.Line(tx, ty, bx + L.BarbSide * uy, by + L.BarbSide * ux, C.Arrow);
}

// The same rule Mnu_Head_Click uses for HeadRadius. With R = 6, a bright head has radius
// round(5.1) = 5; a dim one has 5, plus its ring at 6.
int Form1::ZoomHeadRadius() const { return M.BrightHead ? nearest(0.85 * M.View.R) : M.View.R - 1; }

void Form1::DialHand()
{
    const SceneLayout& L = M.View;
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    // The old hand is wiped by redrawing it in the back colour before the new tip is worked out.
    // The angle runs clockwise from straight up: ClockAngle 0 points up and π/2 points right.
    Picture1->Line(L.DialX, L.DialY, dialEnd_.X, dialEnd_.Y, C.Back);
    dialEnd_ = {nearest(L.DialX + std::sin(M.ClockAngle) * L.DialL), nearest(L.DialY - std::cos(M.ClockAngle) * L.DialL)};
    Picture1->Line(L.DialX, L.DialY, dialEnd_.X, dialEnd_.Y, C.Dial);
}

// ---- Predicted curves ----

void Form1::DrawEllipse(Canvas& c, const Osculating& o, double sgn, double cx, double cy, double scale, bool apse,
                        int markRadius)
{
    // The colour is read once per call. The same routine thus draws in C.Radius or C.Predicted,
    // depending on which one DrawPredictedCurves has left set.
    const QColor curve = curveColour_;
    c.DrawModeValue = DrawMode::Copy;
    c.DrawWidth = 1;
    // Directions are measured clockwise from straight up, as on the dial, and rho in planet radii
    // is scaled to pixels.
    auto at = [&](double rho, double ang) { return QPointF(cx + rho * scale * std::sin(ang), cy - rho * scale * std::cos(ang)); };
    // One full turn in 1000 steps, run forward or backward by sgn. The curve starts at true
    // anomaly Nu0 along direction Psi, and that first point is marked in the outline colour.
    const double step = sgn * TwoPi / 1000;
    QPointF prev = at(o.P / (1 + o.E * std::cos(o.Nu0)), o.Psi);
    c.PSet(prev.x(), prev.y(), C.Outline);
    for (int k = 1; k <= 1000; ++k) {
        const double b = k * step;
        const double d = 1 + o.E * std::cos(b + o.Nu0);
        // rho follows the conic P / (1 + E cos ν).
        const QPointF q = at(o.P / d, b + o.Psi);
        // Beyond an open orbit's asymptotes there is nothing to draw.
        if (d > 0 && std::isfinite(q.x()) && std::isfinite(q.y()) && std::fabs(q.x()) < 1e6 && std::fabs(q.y()) < 1e6 &&
            std::fabs(prev.x()) < 1e6 && std::fabs(prev.y()) < 1e6)
            c.Line(prev.x(), prev.y(), q.x(), q.y(), curve);
        // prev advances even when a segment is skipped, so drawing resumes on the next usable pair
        // of points.
        prev = q;
    }
    if (!apse) return;
    // Periapsis lies where ν = 0, at angle Psi − Nu0, and apoapsis half a turn round. The apse
    // line joins them unless the apoapsis point is out of range.
    const QPointF apo = at(o.Ra, o.Psi - o.Nu0 + Pi), peri = at(o.Rp, o.Psi - o.Nu0);
    if (std::fabs(apo.x()) < 1e6 && std::fabs(apo.y()) < 1e6) c.Line(apo.x(), apo.y(), peri.x(), peri.y(), curve);
    // The second focus lies Ra − Rp from the centre, towards apoapsis. With Rp = 1.2 and Ra = 3 it
    // sits 1.8 radii out and is filled with the back colour; within one radius it takes the
    // planet's fill, so it shows against the disc.
    const double fd = o.Ra - o.Rp;
    const QPointF f = at(fd, o.Psi - o.Nu0 + Pi);
    if (std::fabs(f.x()) < 1e6 && std::fabs(f.y()) < 1e6) {
        c.FillStyleValue = FillStyle::Solid;
        c.FillColor = std::fabs(fd) > 1 ? C.Back : C.PlanetFill;
        c.Circle(f.x(), f.y(), markRadius, curve);
        c.FillStyleValue = FillStyle::Transparent;
    }
}

void Form1::DrawPredictedCurve(int i, const orr::DragState& s)
{
    // i counts launches from 1. A semi-major axis of 60 or more is skipped here, as in
    // DrawPredictedCurves.
    const LaunchRow& r = M.Launches[i - 1];
    if (r.E.SemiMajor >= 60) return;
    Hourglass(true);
    const SceneLayout& L = M.View;
    // The marker radius is 0.7 R rounded, capped at 4 pixels.
    const int m = std::min(4, nearest(0.7 * L.R));
    PictureBox* z = ZoomPicture();
    // For eccentricity 1 or more, no conic is traced. Instead, a segment of 2·SemiMajor radii runs
    // from the centre along the launch latitude and ends in the marker. It is turned a quarter
    // turn when the view is not upright.
    if (r.E.Eccentricity >= 1) {
        const Point2 u = L.Upright ? Point2{std::sin(r.LatitudeRad), std::cos(r.LatitudeRad)}
                                   : Point2{-std::cos(r.LatitudeRad), std::sin(r.LatitudeRad)};
        const double apex = 2 * r.E.SemiMajor;
        auto draw = [&](Canvas& c, double cx, double cy, double scale) {
            c.DrawModeValue = DrawMode::Copy;
            c.DrawWidth = 1;
            const double ex = cx + apex * u.X * scale, ey = cy - apex * u.Y * scale;
            c.Line(cx, cy, ex, ey, curveColour_);
            c.FillStyleValue = FillStyle::Solid;
            c.FillColor = apex > 1 ? C.Back : C.PlanetFill;
            c.Circle(ex, ey, m, curveColour_);
            c.FillStyleValue = FillStyle::Transparent;
        };
        draw(*Picture1, L.CentreX, L.CentreY, L.ViewScale);
        if (z) draw(*z, M.Zoom.CentreX, M.Zoom.CentreY, M.Zoom.Scale);
    } else {
        // The sense of travel follows the sign of the launch angle. The osculating orbit comes
        // from the state s, not from the launch row.
        const double sgn = r.LaunchAngle < 0 ? -1 : 1;
        const Osculating o = OsculatingOrbit(s.X, s.Y, s.VX, s.VY, sgn);
        // The main picture takes its apse-line test from the launch row's eccentricity, the zoom
        // from the osculating one.
        DrawEllipse(*Picture1, o, sgn, L.CentreX, L.CentreY, L.ViewScale, r.E.Eccentricity > 0.001, m);
        if (z) DrawEllipse(*z, o, sgn, M.Zoom.CentreX, M.Zoom.CentreY, M.Zoom.Scale, o.E > 0.001, m);
    }
    // Both zoom positions are set from s, so the zoom's next step starts there.
    ZoomNow = ZoomOld = ZoomPlace(s);
    if (Hooks.Printing) PrintPredictedCurve(*PrintPage, M, i, s, Hooks.PrintThickness);
    Hourglass(false);
}

void Form1::DrawPredictedCurves()
{
    // ZoomShown is cleared so that ZoomPicture yields null and the starting curves go to the main
    // picture only; the flag is restored at the end.
    const bool zoom = M.ZoomShown;
    M.ZoomShown = false;
    // Starting curves use C.Radius; C.Predicted is left set for curves drawn later in the run.
    curveColour_ = C.Radius;
    for (int i = 1; i <= M.LaunchCount(); ++i)
        if (M.Launches[i - 1].E.SemiMajor < 60) DrawPredictedCurve(i, M.StartState(i));
    if (M.Envelope) {
        const SceneLayout& L = M.View;
        // A point (x, y) becomes (−y, x) when the view is not upright, the same quarter turn used
        // for the launch direction.
        auto toPicture = [&](Point2 p) { return L.Upright ? p : Point2{-p.Y, p.X}; };
        Picture1->DrawModeValue = DrawMode::Copy;
        Picture1->DrawWidth = 1;
        bool first = true;
        Pix prev;
        for (const Point2& p : M.EnvelopePoints()) {
            const Point2 q = toPicture(p);
            const Pix now{L.PX(q.X), L.PY(q.Y)};
            // The first point only starts the red polyline.
            if (!first) Picture1->Line(prev.X, prev.Y, now.X, now.Y, RGB(255, 0, 0));
            prev = now;
            first = false;
        }
        const LaunchRow& f = M.Launches.front();
        // The circle is centred on the first launch's starting point, 1 + Height radii out along
        // its latitude, with radius SecondFocusRadius.
        const Point2 lp = toPicture({(1 + f.Height) * std::sin(f.LatitudeRad), (1 + f.Height) * std::cos(f.LatitudeRad)});
        Picture1->FillStyleValue = FillStyle::Transparent;
        Picture1->Circle(L.CentreX + lp.X * L.ViewScale, L.CentreY - lp.Y * L.ViewScale,
                         M.SecondFocusRadius() * L.ViewScale, RGB(255, 0, 255));
        if (Hooks.Printing) PrintFamily(*PrintPage, M, Hooks.PrintThickness);
    }
    curveColour_ = C.Predicted;
    M.ZoomShown = zoom;
}

// ---- Bright Head ----

void Form1::Mnu_Head_Click()
{
    // Because heads are drawn in XOR, the swap takes two passes. The first heads() call erases the
    // heads in the old style; then the flag and HeadRadius change, and the second call draws the
    // heads anew. Both passes apply the same test, so every head erased is redrawn.
    PictureBox* z = ZoomPicture();
    auto heads = [&] {
        if (M.Sequential) {
            Head(*Picture1, HeadNow[0], HeadRadius);
            // ZoomHeadRadius is read at call time, so the second pass already uses the new radius.
            if (z) Head(*z, ZoomNow, ZoomHeadRadius());
        } else {
            for (int j = 1; j <= M.LaunchCount(); ++j) {
                // Bodies are 0-based, while HeadNow holds them from 1, with slot 0 for the
                // sequential head. Only bodies with R above 1 and at most EscapeRadius get a head.
                const Flight& f = M.Bodies[j - 1];
                if (f.S.R > 1 && f.S.R <= M.EscapeRadius) Head(*Picture1, HeadNow[j], HeadRadius);
            }
        }
    };
    heads();
    M.BrightHead = !M.BrightHead;
    Mnu_Head->setChecked(M.BrightHead);
    HeadRadius = M.BrightHead ? nearest(0.85 * M.View.R) : M.View.R - 1;
    heads();
}

} // namespace mis
