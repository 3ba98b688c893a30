/*
 * Prints a recorded stretch of the flight by replaying it onto a page. ComputePrintLayout turns
 * the model's print boxes into scales and centres for an inertial figure and a relative one,
 * placed side by side when both are requested. Replay resets the model for replay, draws the
 * background, then runs ReplayStep step by step. Once StepCount reaches StartStep it draws a
 * segment between each pair of successive rounded positions, and it stops at EndStep or on
 * landing. As the model's ImpulseListener it draws velocity and impulse arrows around each impulse
 * and the osculating orbit after it. PrintLegend writes a one-line legend with sample strokes.
 */
#include "ThrustorbPrint.h"

#include "Canvas.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "Printer.h"
#include "System.h"

#include <cmath>

using namespace orr;

namespace thr {

namespace {

const QColor Black(0, 0, 0);

// The figure's box where it cuts a circle, none where it holds the whole
// circle: a figure zoomed onto a short stretch keeps its planet and orbits
// inside its box instead of spreading them over the page.
const QRectF* Cutting(const QRectF& box, double cx, double cy, double radius)
{
    // The circle counts as held only if its whole bounding square lies inside the box.
    const bool held = cx - radius >= box.left() && cx + radius <= box.right() && cy - radius >= box.top() &&
                      cy + radius <= box.bottom();
    return held ? nullptr : &box;
}

// A size kept off the gap between the station's orbit and the surface and at
// least a share of the figure's width.
double MarkSize(double share, double rpp, double gap, double gapShare, double widthShare, int width)
{
    // The gap is the page distance between the planet's surface and the station's orbit. With
    // share 0.06, rpp 100, gap 80 and width share 0.02 of 1000, the result 6 rises to 20.
    double s = share * rpp;
    if (s > gap) s = gapShare * gap;
    if (widthShare * width > s) s = widthShare * width;
    return s;
}

class Replay : public ImpulseListener {
public:
    // The layout comes from the print boxes recorded during the flight, so those boxes must be
    // complete before a Replay is built.
    Replay(Canvas& page, THRUSTORB2& m, const printjob::PrintHooks& hooks, const PrintRequest& r)
        : p(page), M(m), h(hooks), r(r), L(ComputePrintLayout(m, hooks, r.Inertial, r.Relative))
    {
        measureBoxes();
    }

    void Run();

private:
    // Page y grows downward, so the model's y is subtracted.
    QPointF inertial(double x, double y) const { return {L.CenterX + x * L.Scale, L.CenterY - y * L.Scale}; }
    QPointF relative(double X, double Y) const
    {
        // Adding 1 to Y moves the planet's centre, at (0, -1) in the relative frame, onto
        // RelCenter.
        return {L.RelCenterX + X * L.RelScale, L.RelCenterY - (Y + 1) * L.RelScale};
    }
    static QPoint round(const QPointF& q) { return {CInt(q.x()), CInt(q.y())}; }
    void place();
    void measureBoxes();
    void background();
    void ring(double cx, double cy, double radius, const QRectF* clip);
    void dots(double cx, double cy, double radius, const QRectF& clip);
    void planetRings(double cx, double cy, double rp, const QRectF* clip);
    void arrow(const QPoint& from, double vx, double vy, double scale);
    void predictedCurve();
    void disc(const QPoint& at, double radius, int pen);
    // Steps before StartStep are flown but not drawn.
    bool drawing() const { return M.F.StepCount >= r.StartStep; }

    void BeforeImpulse() override;
    void AfterImpulse() override;

    Canvas& p;
    // The model is driven by the replay: its flight state is reset and advanced.
    THRUSTORB2& M;
    const printjob::PrintHooks& h;
    PrintRequest r;
    PrintLayout L;
    // Each figure's box: the stretch's box enlarged by a tenth on every side
    // (the relative one also in the frame's own units).
    struct Span {
        double x0, x1, y0, y1;
    };
    static Span Enlarged(const Bounds& b);
    Span relativeSpan{};
    QRectF inertialBox, relativeBox;
    // Current and previous page points; each drawn segment runs from the old point to the new one.
    QPoint station, stationOld, probe, probeOld, rel, relOld;
};

} // namespace

PrintLayout ComputePrintLayout(const THRUSTORB2& m, const printjob::PrintHooks& h, bool inertial, bool relative)
{
    PrintLayout L;
    const Bounds& b = m.PrintBounds;
    const Bounds& rb = m.PrintRelBounds;
    // A floor of 1e-6 keeps the divisions finite when a box has collapsed to a line or a point.
    const double dx = std::max(1e-6, double(b.MaxX) - b.MinX), dy = std::max(1e-6, double(b.MaxY) - b.MinY);
    const double dX = std::max(1e-6, double(rb.MaxX) - rb.MinX), dY = std::max(1e-6, double(rb.MaxY) - rb.MinY);
    const bool both = inertial && relative;
    const double across = both ? 0.45 : 0.9;
    // The smaller scale fits the box both ways. A page 1000 by 700 and a 2 by 2 box give min(450,
    // 315) = 315 for one figure alone.
    L.Scale = std::min(across * h.PrintWidth / dx, 0.9 * h.PrintHeight / dy);
    L.RelScale = std::min(across * h.PrintWidth / dX, 0.9 * h.PrintHeight / dY);
    // With both figures, the inertial box is centred at 22.5% of the width and the relative one at
    // 77.5%.
    L.CenterX = h.PrintLeft + (both ? 0.225 : 0.5) * h.PrintWidth - 0.5 * (b.MaxX + b.MinX) * L.Scale;
    L.CenterY = h.PrintTop + 0.5 * h.PrintHeight + 0.5 * (b.MaxY + b.MinY) * L.Scale;
    L.RelCenterX = h.PrintLeft + (both ? 0.775 : 0.5) * h.PrintWidth - 0.5 * (rb.MaxX + rb.MinX) * L.RelScale;
    // The +2 offsets the +1 that relative() adds to Y, so the box's middle lands at mid-page.
    L.RelCenterY = h.PrintTop + 0.5 * h.PrintHeight + 0.5 * (rb.MaxY + rb.MinY + 2) * L.RelScale;
    // Ap is the page length given to one unit of velocity in the arrows.
    L.Ap = (both ? 0.2 : 0.35) * h.PrintWidth;
    L.Rpp = L.Scale * m.PlanetRadius;
    L.Rrp = L.RelScale * m.PlanetRadius;
    const double gap = L.Scale - L.Rpp;
    // Ms sizes the station marks, Mp the probe marks and the inner planet rings.
    L.Ms = MarkSize(0.06, L.Rpp, gap, 0.9, 0.02, h.PrintWidth);
    L.Mp = MarkSize(0.04, L.Rpp, gap, 0.7, 0.015, h.PrintWidth);
    // The arrowhead is at least Ms long and at least 6% of Ap; its width is a third of that.
    L.PHL = nearest(L.Ms);
    if (nearest(0.06 * L.Ap) > L.PHL) L.PHL = nearest(0.06 * L.Ap);
    L.PHW = nearest(L.PHL / 3.0);
    return L;
}

void Replay::disc(const QPoint& at, double radius, int pen)
{
    p.DrawWidth = pen;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Black;
    p.Circle(at.x(), at.y(), radius, Black);
    // Fill goes back to transparent so later circles are drawn as outlines.
    p.FillStyleValue = FillStyle::Transparent;
}

void Replay::place()
{
    // The current points move to old before the new ones are taken, so Run can draw old to new.
    stationOld = station;
    probeOld = probe;
    relOld = rel;
    double sx, sy;
    M.StationAt(sx, sy);
    station = round(inertial(sx, sy));
    probe = round(inertial(M.F.X, M.F.Y));
    rel = round(relative(M.F.RelX, M.F.RelY));
}

Replay::Span Replay::Enlarged(const Bounds& b)
{
    const double dx = b.MaxX - b.MinX, dy = b.MaxY - b.MinY;
    // A box from 0 to 1 becomes -0.1 to 1.1.
    return {b.MinX - 0.1 * dx, b.MaxX + 0.1 * dx, b.MinY - 0.1 * dy, b.MaxY + 0.1 * dy};
}

void Replay::measureBoxes()
{
    const Span s = Enlarged(M.PrintBounds);
    // inertial(x0, y1) is the top-left corner because the y axis is flipped.
    inertialBox = QRectF(inertial(s.x0, s.y1), inertial(s.x1, s.y0));
    relativeSpan = Enlarged(M.PrintRelBounds);
    relativeBox = QRectF(relative(relativeSpan.x0, relativeSpan.y1), relative(relativeSpan.x1, relativeSpan.y0));
}

// A circle whole, or only its chords that end inside the box `clip`.
void Replay::ring(double cx, double cy, double radius, const QRectF* clip)
{
    if (!clip) {
        p.Circle(cx, cy, radius, Black);
        return;
    }
    QPointF a(cx + radius, cy);
    // 2000 chords of about 0.00314 rad each make one full turn.
    for (int i = 1; i <= 2000; ++i) {
        const double phi = i * double(0.0031415927f);
        const QPointF b(cx + radius * std::cos(phi), cy - radius * std::sin(phi));
        // A chord is kept when its end point lies inside the box, even if its start does not.
        if (clip->contains(b)) p.Line(a.x(), a.y(), b.x(), b.y(), Black);
        a = b;
    }
}

// A dotted circle as points, only those inside the box.
void Replay::dots(double cx, double cy, double radius, const QRectF& clip)
{
    for (int i = 0; i < 2000; ++i) {
        const double phi = i * double(0.0031415927f);
        const QPointF q(cx + radius * std::cos(phi), cy - radius * std::sin(phi));
        if (clip.contains(q)) p.PSet(q.x(), q.y(), Black);
    }
}

void Replay::planetRings(double cx, double cy, double rp, const QRectF* clip)
{
    const int t = h.PrintThickness;
    struct Ring { double radius; int pen; };
    // Up to four concentric rings, each further in with a thinner pen.
    std::vector<Ring> rings = {{rp, t + 3}, {rp - 0.7 * L.Mp, t + 1}, {rp - 1.5 * L.Mp, std::max(1, t - 1)}};
    if (rp > 4 * L.Mp) rings.push_back({rp - 2.3 * L.Mp, 1});
    for (const Ring& r : rings) {
        // A ring that would have zero or negative radius on a small planet is skipped.
        if (r.radius <= 0) continue;
        p.DrawWidth = r.pen;
        ring(cx, cy, r.radius, clip);
    }
}

void Replay::background()
{
    p.DrawModeValue = DrawMode::Copy;
    p.FillStyleValue = FillStyle::Transparent;
    p.DrawStyleValue = DrawStyle::Solid;
    p.DrawWidth = 1;
    p.ForeColor = Black;
    // Drawn when thicker than 0.01 planet radii, at its height in orbit radii.
    const bool air = M.AtmosphereHeight > 0.01;
    const double H = M.AtmosphereScale();
    if (r.Inertial) {
        const QRectF& box = inertialBox;
        auto axes = [&] {
            p.DrawWidth = 1;
            if (L.CenterY >= box.top() && L.CenterY <= box.bottom())
                p.Line(box.left(), L.CenterY, box.right(), L.CenterY, Black);
            if (L.CenterX >= box.left() && L.CenterX <= box.right())
                p.Line(L.CenterX, box.top(), L.CenterX, box.bottom(), Black);
        };
        // The axes are drawn again at the end, so they lie over the rings.
        axes();
        // The station's orbit has radius 1, which is L.Scale on the page.
        ring(L.CenterX, L.CenterY, L.Scale, Cutting(box, L.CenterX, L.CenterY, L.Scale));
        if (air) {
            // The atmosphere's edge lies one scale height above the surface.
            const double ra = L.Rpp + H * L.Scale;
            if (Cutting(box, L.CenterX, L.CenterY, ra)) {
                dots(L.CenterX, L.CenterY, ra, box);
            } else {
                p.DrawStyleValue = DrawStyle::Dot;
                p.Circle(L.CenterX, L.CenterY, ra, Black);
                p.DrawStyleValue = DrawStyle::Solid;
            }
        }
        planetRings(L.CenterX, L.CenterY, L.Rpp, Cutting(box, L.CenterX, L.CenterY, L.Rpp));
        // The station's starting point (0, 1) gets two circles, sized Ms and Mp.
        const QPointF s = inertial(0, 1);
        p.DrawWidth = 2;
        ring(s.x(), s.y(), L.Ms, Cutting(box, s.x(), s.y(), L.Ms));
        p.DrawWidth = 1;
        ring(s.x(), s.y(), L.Mp, Cutting(box, s.x(), s.y(), L.Mp));
        axes();
        if (h.PrintFrame) {
            p.DrawWidth = 1;
            p.Box(box.left(), box.top(), box.right(), box.bottom(), Black, false);
        }
    }
    if (r.Relative) {
        const double x0 = relativeSpan.x0, x1 = relativeSpan.x1;
        const double y0 = relativeSpan.y0 + 1, y1 = relativeSpan.y1 + 1; // about the planet's centre
        const QRectF& box = relativeBox;
        const double R = M.PlanetRadius;
        auto axes = [&] {
            p.DrawWidth = 1;
            // This axis runs through the planet's centre and is drawn only when the box reaches
            // below the centre's level.
            if (y0 < 0) p.Line(box.left(), L.RelCenterY, box.right(), L.RelCenterY, Black);
            if (L.RelCenterX >= box.left() && L.RelCenterX <= box.right())
                p.Line(L.RelCenterX, box.top(), L.RelCenterX, box.bottom(), Black);
        };
        axes();
        // Only when the whole planet lies inside the box is it drawn unclipped, with the turning
        // sign.
        if (x0 < -R && x1 > R && y0 < -R && y1 > R) {
            if (air) {
                p.DrawStyleValue = DrawStyle::Dot;
                p.Circle(L.RelCenterX, L.RelCenterY, L.Rrp + H * L.RelScale, Black);
                p.DrawStyleValue = DrawStyle::Solid;
            }
            planetRings(L.RelCenterX, L.RelCenterY, L.Rrp, nullptr);
            // The sign of the frame's turning.
            const int ra = R > 0.5 ? nearest(0.3 * L.Rrp) : nearest(1.2 * L.Rrp);
            p.DrawWidth = 2;
            p.Arc(L.RelCenterX, L.RelCenterY, ra, Black, 3.14159265358979 / 4, 3 * 3.14159265358979 / 4);
            // Two strokes about Mp long at the arc's upper-left end form the sign's arrowhead.
            const int px = CInt(L.RelCenterX - ra / std::sqrt(2.0)), py = CInt(L.RelCenterY - ra / std::sqrt(2.0));
            const int l = nearest(L.Mp), m = nearest(0.3 * l);
            p.Line(px, py, px + m, py - l, Black);
            p.Line(px, py, px + l, py - m, Black);
        } else {
            if (air) {
                p.DrawWidth = R > 0.5 ? 2 : 1;
                dots(L.RelCenterX, L.RelCenterY, (R + H) * L.RelScale, box);
            }
            planetRings(L.RelCenterX, L.RelCenterY, L.Rrp, &box);
        }
        // The station sits at the origin of the relative frame.
        const QPointF s = relative(0, 0);
        p.DrawWidth = 2;
        p.Circle(s.x(), s.y(), L.Ms, Black);
        p.DrawWidth = 1;
        p.Circle(s.x(), s.y(), L.Mp, Black);
        axes();
        if (h.PrintFrame) {
            p.DrawWidth = 1;
            p.Box(box.left(), box.top(), box.right(), box.bottom(), Black, false);
        }
    }
}

void Replay::arrow(const QPoint& from, double vx, double vy, double scale)
{
    const double l = std::hypot(vx, vy);
    // A zero or NaN vector draws nothing.
    if (!(l > 0)) return;
    p.DrawWidth = h.PrintThickness;
    // The tip lies at from + v x scale, with y flipped for the page.
    const int tx = CInt(from.x() + vx * scale), ty = CInt(from.y() - vy * scale);
    const float ux = float(vx / l), uy = float(vy / l);
    // e is the point on the shaft PHL back from the tip.
    const int e = CInt(tx - L.PHL * ux), f = CInt(ty + L.PHL * uy);
    // The barb is set off from e by PHW across the shaft; 2e - s mirrors it for the other barb.
    const int sx = CInt(e - L.PHW * uy), sy = CInt(f - L.PHW * ux);
    p.Line(from.x(), from.y(), tx, ty, Black);
    p.Line(tx, ty, sx, sy, Black);
    p.Line(tx, ty, 2 * e - sx, 2 * f - sy, Black);
}

void Replay::predictedCurve()
{
    const auto o = ComputeOsculatingOrbit(M.F.X, M.F.Y, M.F.VX, M.F.VY);
    if (!o) return;
    p.DrawWidth = h.PrintThickness <= 2 ? 1 : h.PrintThickness - 2;
    // The sign of the angular momentum makes the curve run the way the probe moves.
    const double sense = M.F.X * M.F.VY - M.F.Y * M.F.VX < 0 ? -1 : 1;
    QPointF prev;
    for (int i = 0; i <= 1000; ++i) {
        double x, y;
        // 1001 points 2 pi / 1000 apart, starting at the probe, close one full turn.
        o->Point(sense * i * 0.00628318530717958, x, y);
        const QPointF q = inertial(x, y);
        if (i > 0) p.Line(prev.x(), prev.y(), q.x(), q.y(), Black);
        prev = q;
    }
    // The line of apsides is drawn only for an orbit that is visibly not a circle.
    if (o->E > 0.005) {
        const double apo = o->Omega + 3.14159265358979;
        const QPointF a = inertial(o->QA * std::cos(apo), o->QA * std::sin(apo));
        const QPointF q = inertial(o->Q * std::cos(o->Omega), o->Q * std::sin(o->Omega));
        p.Line(a.x(), a.y(), q.x(), q.y(), Black);
        // The empty focus lies QA - Q from the planet's centre toward the apocentre: Q 0.8 and QA
        // 1.2 put it 0.4 away.
        const double df = o->QA - o->Q;
        const QPointF focus = inertial(df * std::cos(apo), df * std::sin(apo));
        p.FillStyleValue = FillStyle::Solid;
        p.FillColor = Qt::white;
        p.Circle(focus.x(), focus.y(), 0.6 * L.Mp, Black);
        p.FillStyleValue = FillStyle::Transparent;
    }
    p.DrawWidth = h.PrintThickness;
    // The pen position goes back to the probe.
    p.CurrentX = probe.x();
    p.CurrentY = probe.y();
}

void Replay::BeforeImpulse()
{
    // The beep sounds before the drawing test, so impulses before StartStep also beep.
    if (r.SoundsOn) Beep();
    if (!drawing()) return;
    // Inertial arrows for the old velocity and the impulse are drawn only for impulses above 0.09.
    if (M.CurrentImpulse > 0.09 && r.Inertial) {
        arrow(probe, M.F.VX, M.F.VY, L.Ap);
        arrow(probe, M.F.DVX, M.F.DVY, L.Ap);
    }
    if (r.Relative) {
        // The impulse is turned by the same rotation UpdateRelative uses and drawn at twice the
        // scale.
        const double c = std::cos(M.F.StationPhase), s = std::sin(M.F.StationPhase);
        arrow(rel, M.F.DVX * c - M.F.DVY * s, M.F.DVX * s + M.F.DVY * c, 2 * L.Ap);
    }
}

void Replay::AfterImpulse()
{
    if (!drawing() || !r.Inertial) return;
    // The probe point is still the one from before this step's integration, so both arrows start
    // where the impulse fired.
    arrow(probe, M.F.VX, M.F.VY, L.Ap);
    if (r.PredictedCurve) predictedCurve();
    p.DrawWidth = 1;
    p.Circle(probe.x(), probe.y(), 0.8 * L.Mp, Black);
    p.DrawWidth = h.PrintThickness;
}

void Replay::Run()
{
    p.setScaleMode(ScaleMode::Pixels);
    M.ResetForReplay();
    background();
    // Placing twice makes the old and current points both the start, so the first segment begins
    // there.
    place();
    place();
    bool done = false;
    while (!done) {
        int k = 0;
        // Each pass of this loop is one period of 1800 steps.
        for (; k < 1800; ++k) {
            // The end is checked before stepping, so EndStep itself is not flown.
            if (M.F.StepCount >= r.EndStep) {
                done = true;
                break;
            }
            const bool down = M.ReplayStep(this);
            place();
            if (drawing()) {
                if (r.Inertial) {
                    p.DrawWidth = h.PrintThickness + 1;
                    p.Line(stationOld.x(), stationOld.y(), station.x(), station.y(), Black);
                    p.DrawWidth = h.PrintThickness;
                    p.Line(probeOld.x(), probeOld.y(), probe.x(), probe.y(), Black);
                }
                if (r.Relative) {
                    p.DrawWidth = h.PrintThickness;
                    p.Line(relOld.x(), relOld.y(), rel.x(), rel.y(), Black);
                }
                // On landing, discs mark the last points before the landing step.
                if (down) {
                    if (r.Inertial) {
                        disc(probeOld, L.Mp, 2);
                        disc(stationOld, L.Ms, 2);
                        disc(stationOld, L.Mp, 1);
                    }
                    if (r.Relative) disc(relOld, L.Mp, 2);
                }
            }
            // Landing ends the run whether or not the stretch is being drawn.
            if (down) {
                done = true;
                break;
            }
        }
        // A time mark at the end of every period, also before the stretch
        // where the probe was inside the figure then.
        if (k == 1800 && r.TimeMarks) {
            if (r.Inertial && inertialBox.contains(probe)) disc(probe, L.Mp, 1);
            if (r.Relative && relativeBox.contains(rel)) disc(rel, L.Mp, 1);
        }
    }
    p.FillStyleValue = FillStyle::Transparent;
    p.DrawWidth = 1;
}

void PrintTrajectory(Canvas& page, THRUSTORB2& m, const printjob::PrintHooks& hooks, const PrintRequest& r)
{
    // The Replay lives for this call only, but the model is left at the point where the replay
    // ended.
    Replay(page, m, hooks, r).Run();
}

void PrintLegend(printjob::PrintSet& d)
{
    Printer& p = d.Page();
    p.setScaleMode(ScaleMode::Pixels);
    p.ForeColor = Black;
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontBold(false);
    p.setFontSize(10);
    const QString t1 = QStringLiteral("Legend:   "), t2 = QStringLiteral("  - actual trajectory of the space probe,   "),
                  t3 = QStringLiteral("  - predicted elliptical orbit.");
    auto total = [&] {
        // The three texts plus 1200 twips, in pixels, for the two sample strokes and their
        // spacing.
        return double(nearest(p.TextWidth(t1) + p.TextWidth(t2) + p.TextWidth(t3) + 1200.0 / d.TwipsPerPixelX));
    };
    double w = total();
    // A legend wider than 1.2 times the print width is set in 9 point instead.
    if (w > 1.2 * d.PrintWidth) {
        p.setFontSize(9);
        w = total();
    }
    p.CurrentX = d.CentredX(w);
    p.CurrentY = d.PrintTop;
    const double down = 130.0 / d.TwipsPerPixelY;
    auto sample = [&](int pen, const QString& text) {
        // The stroke is drawn 130 twips lower and the cursor is brought back, so the text keeps
        // its line.
        p.CurrentY += down;
        p.DrawWidth = pen;
        p.DrawStyleValue = DrawStyle::Solid;
        p.Line(p.CurrentX, p.CurrentY, p.CurrentX + 400.0 / d.TwipsPerPixelX, p.CurrentY, Black);
        p.CurrentY -= down;
        p.Print(text, false);
    };
    p.Print(t1, false);
    const int t = d.PrintThickness;
    sample(t, t2);
    // The second sample uses pen 1 when the thickness is 2, and two less than the thickness
    // otherwise.
    sample(t == 2 ? 1 : t - 2, t3);
    p.DrawWidth = 1;
    d.AdvancePageCursor(600);
}

} // namespace thr
