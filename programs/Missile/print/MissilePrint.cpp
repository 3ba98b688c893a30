/*
 * Draws the missile figure in black on white onto a recording page: the planet's rings and air
 * with the axes, each flight's start with its velocity arrow, trace segments, marks, the family's
 * envelope and a launch's osculating ellipse, plus the legend and values lines passed to the
 * print-job dialog. Each drawing routine starts with printjob::BlackPenPixelPage and then sets
 * width, style and fill on the shared Canvas. The Canvas keeps these between calls, so most
 * routines put the width or style back before returning. Positions come from m.Print: its centre
 * X,Y, its Scale in paper units per planet radius, and Inside(), which decides what belongs to the
 * figure.
 */
#include "MissilePrint.h"

#include "Canvas.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "RecordingPage.h"

#include <cmath>

using orr::Canvas;
using orr::nearest;

namespace mis {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// Fills with white so the mark hides what lies under it, outlines it in black, then goes back to
// transparent fill so later Circle calls draw outlines only.
void whiteCircle(Canvas& page, Point2 at, double r)
{
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    page.Circle(at.X, at.Y, r, Black);
    page.FillStyleValue = orr::FillStyle::Transparent;
}

void axes(Canvas& page, const MIS_AIR1& m)
{
    const PrintLayout& P = m.Print;
    // Each axis is drawn only when the planet's centre lies strictly inside the figure's span
    // across it, so a centre off the figure leaves that axis out.
    if (P.Top < P.Y && P.Y < P.Bottom) page.Line(P.Left, P.Y, P.Right, P.Y, Black);
    if (P.Left < P.X && P.X < P.Right) page.Line(P.X, P.Top, P.X, P.Bottom, Black);
}

// A circle around the planet's centre as chords, each drawn when both its
// ends lie in the figure.
void clippedCircle(Canvas& page, const MIS_AIR1& m, double radius)
{
    const PrintLayout& P = m.Print;
    const float step = float(TwoPi / 1000);
    // The radius is in planet radii and is multiplied by Scale here; the walk starts at angle
    // zero, to the right of the centre, and returns near it after 1000 steps.
    double px = P.X + radius * P.Scale, py = P.Y;
    for (int k = 1; k <= 1000; ++k) {
        const double b = k * double(step);
        const double x = P.X + radius * P.Scale * std::cos(b), y = P.Y - radius * P.Scale * std::sin(b);
        // A chord with either end outside the figure is dropped whole rather than cut at the edge.
        if (P.Inside(px, py) && P.Inside(x, y)) page.Line(px, py, x, y, Black);
        px = x;
        py = y;
    }
}

} // namespace

// Gives a pen thinner than the trace pen but never below 1: 4 gives 2, while 3 and anything under
// 3 give 1.
int ThinPen(int thickness) { return thickness > 2 ? thickness - 2 : 1; }

void PrintBackground(Canvas& page, const MIS_AIR1& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    const PrintLayout& P = m.Print;
    page.FillStyleValue = orr::FillStyle::Transparent;
    if (thickness >= 2) page.DrawWidth = ThinPen(thickness);
    axes(page, m);
    const double s = P.Scale, M = P.M, H = m.AtmosphereHeight;
    // For thickness 2 the rings get pens 5, 3, 1 and 1 and lie 0, 0.7, 1.5 and 2.3 times P.M
    // inside the planet's radius. The fourth ring is drawn only when Scale exceeds 4*P.M: Scale
    // 200 with P.M 4 gives radii 200, 197.2, 194 and 190.8.
    const int pens[4] = {thickness + 3, thickness + 1, std::max(1, thickness - 1), 1};
    const double insets[4] = {0, 0.7 * M, 1.5 * M, 2.3 * M};
    const int rings = s > 4 * M ? 4 : 3;
    const SceneLayout& V = m.View;
    // A view reaching past ±1 on all four sides holds the whole planet, so full circles are drawn;
    // otherwise the rings are built from clipped chords and the air from dots.
    if (V.XMax > 1 && V.XMin < -1 && V.YMax > 1 && V.YMin < -1) {
        if (H > 0) {
            page.DrawWidth = 1;
            page.DrawStyleValue = orr::DrawStyle::Dot;
            // Air of height H planet radii is a dotted circle of radius s*(1+H), drawn with pen 1
            // whatever the thickness.
            page.Circle(P.X, P.Y, s + H * s, Black);
            page.DrawStyleValue = orr::DrawStyle::Solid;
        }
        for (int k = 0; k < rings; ++k) {
            page.DrawWidth = pens[k];
            page.Circle(P.X, P.Y, s - insets[k], Black);
        }
    } else {
        if (H > 0) {
            // Past Scale 1000 the 1000 dots stand far apart, so they are drawn two wide.
            page.DrawWidth = s > 1000 ? 2 : 1;
            const float step = float(TwoPi / 1000);
            for (int k = 0; k < 1000; ++k) {
                const double b = k * double(step);
                const double x = P.X + (1 + H) * s * std::cos(b), y = P.Y - (1 + H) * s * std::sin(b);
                if (P.Inside(x, y)) page.PSet(x, y, Black);
            }
        }
        for (int k = 0; k < rings; ++k) {
            page.DrawWidth = pens[k];
            // clippedCircle multiplies by Scale, so 1 - inset/s gives the same s - inset radius as
            // the full circles above.
            clippedCircle(page, m, 1 - insets[k] / s);
        }
    }
    // The axes are drawn again with pen 1 after the rings so that the rings do not cover them.
    page.DrawWidth = 1;
    axes(page, m);
}

Point2 PrintFlightStart(Canvas& page, const MIS_AIR1& m, int thickness, const orr::DragState& s)
{
    printjob::BlackPenPixelPage(page);
    const PrintLayout& P = m.Print;
    const Point2 at = m.PaperPoint(s.X, s.Y);
    page.DrawWidth = 1;
    // The dashed launch radius needs only the planet's centre to be in the figure; the launch
    // point itself is not tested.
    if (P.Inside(P.X, P.Y)) {
        page.DrawStyleValue = orr::DrawStyle::Dash;
        page.Line(P.X, P.Y, at.X, at.Y, Black);
        page.DrawStyleValue = orr::DrawStyle::Solid;
    }
    page.DrawWidth = thickness;
    // The first white circle hides the end of the dashed radius. It is drawn again after the
    // arrow, so the arrow seems to leave from the mark's rim, and a dot then marks its centre.
    whiteCircle(page, at, P.M);
    const double speed = std::hypot(s.VX, s.VY);
    if (speed > 0.125) {
        const Point2 w = m.PaperVector(s.VX, s.VY);
        // The tip lies w times ArrowScale from the launch point, passed through nearest. The barbs
        // start BarbBack back from the tip along u = w/speed and stand BarbSide to either side
        // along (-uy, ux).
        const double tx = nearest(at.X + w.X * P.ArrowScale), ty = nearest(at.Y + w.Y * P.ArrowScale);
        const double ux = w.X / speed, uy = w.Y / speed;
        const double bx = tx - P.BarbBack * ux, by = ty - P.BarbBack * uy;
        page.Line(at.X, at.Y, tx, ty, Black);
        page.Line(tx, ty, bx - P.BarbSide * uy, by + P.BarbSide * ux, Black);
        page.Line(tx, ty, bx + P.BarbSide * uy, by - P.BarbSide * ux, Black);
    }
    page.DrawWidth = thickness;
    whiteCircle(page, at, P.M);
    page.PSet(at.X, at.Y, Black);
    return at;
}

void PrintTrace(Canvas& page, const MIS_AIR1& m, int thickness, Point2 from, Point2 to)
{
    // A segment with an end outside the figure is skipped whole, before the page is even prepared.
    if (!m.Print.Inside(from.X, from.Y) || !m.Print.Inside(to.X, to.Y)) return;
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = thickness;
    page.Line(from.X, from.Y, to.X, to.Y, Black);
}

void PrintMark(Canvas& page, const MIS_AIR1& m, int thickness, Point2 at, bool timeMark)
{
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = timeMark ? ThinPen(thickness) : thickness;
    // Below thickness 2 a time mark keeps the given thickness, so 0 stays 0 instead of ThinPen's
    // 1.
    if (timeMark && thickness < 2) page.DrawWidth = thickness;
    if (m.Print.Inside(at.X, at.Y)) whiteCircle(page, at, m.Print.M);
    page.DrawWidth = thickness;
}

void PrintFamily(Canvas& page, const MIS_AIR1& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    const PrintLayout& P = m.Print;
    page.DrawWidth = 1;
    // The envelope as on the screen, turned with the paper.
    const LaunchRow& f = m.Launches.front();
    const double h = f.Height, a = f.E.SemiMajor;
    // This is a conic about the centre with eccentricity eps and parameter p. At h = 0 and a = 1,
    // eps is 1/3 and p is 4/3, so rho runs from 1 at b = 0 to 2 at b = pi.
    const double eps = (1 + h) / (4 * a - h - 1), p = (1 + eps) * (2 * a - h - 1);
    // The curve is turned by the latitude plus d, so the far point (b = pi) lies along the
    // direction ang used for the launch point below. Upright, pi + pi adds a full turn; otherwise
    // both are turned back a quarter.
    const double d = P.PrintUpright ? Pi : Pi / 2;
    const float step = float(TwoPi / 1000);
    double px = 0, py = 0;
    for (int k = 0; k <= 1000; ++k) {
        const double b = k * double(step);
        const double rho = p / (1 + eps * std::cos(b));
        const double x = P.X + rho * P.Scale * std::sin(b + f.LatitudeRad + d);
        const double y = P.Y - rho * P.Scale * std::cos(b + f.LatitudeRad + d);
        // These chords are joined without the Inside test the traces use.
        if (k > 0) page.Line(px, py, x, y, Black);
        px = x;
        py = y;
    }
    const double ang = P.PrintUpright ? f.LatitudeRad : f.LatitudeRad - Pi / 2;
    const double lx = P.X + (1 + h) * P.Scale * std::sin(ang), ly = P.Y - (1 + h) * P.Scale * std::cos(ang);
    page.DrawStyleValue = orr::DrawStyle::Dash;
    page.FillStyleValue = orr::FillStyle::Transparent;
    page.Circle(lx, ly, m.SecondFocusRadius() * P.Scale, Black);
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.DrawWidth = thickness;
}

void PrintPredictedCurve(Canvas& page, const MIS_AIR1& m, int i, const orr::DragState& s, int thickness)
{
    // i counts from 1; rows with eccentricity 1 or more draw nothing.
    const LaunchRow& r = m.Launches[i - 1];
    if (r.E.Eccentricity >= 1) return;
    printjob::BlackPenPixelPage(page);
    const PrintLayout& P = m.Print;
    // The launch angle's sign sets the direction in which the curve is walked and is passed on to
    // OsculatingOrbit.
    const double sgn = r.LaunchAngle < 0 ? -1 : 1;
    const Osculating o = OsculatingOrbit(s.X, s.Y, s.VX, s.VY, sgn);
    page.DrawWidth = ThinPen(thickness);
    // Converts polar to paper, with the angle measured from the +y axis toward +x.
    auto at = [&](double rho, double ang) { return m.PaperPoint(rho * std::sin(ang), rho * std::cos(ang)); };
    const double step = sgn * 0.0020943951023931935;
    // Point k sits at true anomaly b + Nu0 in direction b + Psi, so periapsis lies in direction
    // Psi - Nu0, as used for the apse line.
    Point2 prev = at(o.P / (1 + o.E * std::cos(o.Nu0)), o.Psi);
    for (int k = 1; k <= 3000; ++k) {
        const double b = k * step;
        const Point2 q = at(o.P / (1 + o.E * std::cos(b + o.Nu0)), b + o.Psi);
        // Segments leaving the figure or reaching a non-finite point are skipped.
        if (P.Inside(prev.X, prev.Y) && P.Inside(q.X, q.Y) && std::isfinite(q.X) && std::isfinite(q.Y))
            page.Line(prev.X, prev.Y, q.X, q.Y, Black);
        prev = q;
    }
    // Orbits with eccentricity up to 0.001 get no apse line and no focus mark.
    if (o.E > 0.001) {
        const Point2 peri = at(o.Rp, o.Psi - o.Nu0), apo = at(o.Ra, o.Psi - o.Nu0 + Pi);
        // The line is drawn whole when both apses lie in the figure; otherwise it is cut into 3000
        // pieces and only pieces with both ends inside are drawn.
        if (P.Inside(peri.X, peri.Y) && P.Inside(apo.X, apo.Y)) {
            page.Line(peri.X, peri.Y, apo.X, apo.Y, Black);
        } else {
            for (int k = 0; k < 3000; ++k) {
                const double t0 = k / 3000.0, t1 = (k + 1) / 3000.0;
                const double x0 = peri.X + (apo.X - peri.X) * t0, y0 = peri.Y + (apo.Y - peri.Y) * t0;
                const double x1 = peri.X + (apo.X - peri.X) * t1, y1 = peri.Y + (apo.Y - peri.Y) * t1;
                if (P.Inside(x0, y0) && P.Inside(x1, y1)) page.Line(x0, y0, x1, y1, Black);
            }
        }
        // The empty focus lies Ra - Rp from the centre toward apoapsis: Rp 1 and Ra 3 put it 2
        // out.
        const Point2 focus = at(o.Ra - o.Rp, o.Psi - o.Nu0 + Pi);
        if (P.Inside(focus.X, focus.Y)) whiteCircle(page, focus, 0.6 * P.M);
    }
    page.DrawWidth = thickness;
    const Point2 body = m.PaperPoint(s.X, s.Y);
    page.PSet(body.X, body.Y, Black);
}

printjob::LegendTexts LegendTexts(const MIS_AIR1& m)
{
    if (m.Envelope)
        return {QStringLiteral("  - trajectories,   "), QStringLiteral("  - envelope of the trajectories.")};
    if (m.LaunchCount() == 1)
        return {QStringLiteral("  - actual trajectory,   "), QStringLiteral("  - osculating ellipse.")};
    return {QStringLiteral("  - actual trajectories,   "), QStringLiteral("  - osculating ellipses.")};
}

void PrintLegend(printjob::PrintSet& dialog, const MIS_AIR1& m)
{
    const int t = dialog.PrintThickness;
    // The second sample's pen matches the curve it names: width 1 for the envelope as PrintFamily
    // draws it, ThinPen for the osculating ellipses.
    dialog.PrintLegendLine(LegendTexts(m), t, m.Envelope ? 1 : ThinPen(t));
}

void PrintParameterValues(printjob::PrintSet& dialog, const MIS_AIR1& m)
{
    dialog.PrintValuesLine(QString::fromStdString(m.ParameterValuesText()));
}

} // namespace mis
