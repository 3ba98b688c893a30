// The inertial view: colours, the scale (from the maximal height or fitted
// to the trajectory's box), the planet with the clock dial, the full
// redraw, the moving heads and traces, the velocity and impulse arrows, the
// osculating orbit with its apse line and empty focus, time marks, the
// landing and the next-maneuver line.
#include "Form_Mnv.h"

#include "Form_Rel.h"
#include "Numbers.h"
#include "Sky.h"
#include "System.h"

#include <cmath>

using namespace orr;

namespace thr {

// Draws the inertial view of the flight on Picture1, in flight coordinates where the station's
// orbit has radius 1, mapped to pixels by ViewScale around CenterX/CenterY. The scale comes either
// from the maximal height (ComputeDefaultScale) or from the bounds the trajectory has grown
// (ComputeRescale). Both also size the heads and arrows, so one of them must run before any
// drawing. RedrawScene builds the whole picture: stars, planet and dial, trace, heads and the
// next-maneuver line. The heads are drawn in XOR mode, so every move paints them once at the old
// place to erase them and once at the new. ProbeNow and StationNow hold the pixel places that
// arrows, marks and the impulse ring start from.
ColorSet MakeColorSet(bool dark)
{
    ColorSet c;
    c.Back = dark ? RGB(0, 0, 0) : RGB(255, 255, 255);
    c.Text = dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
    c.ProbeTrace = dark ? RGB(255, 255, 0) : RGB(0, 0, 128);
    c.BrightProbe = dark ? RGB(255, 255, 255) : RGB(255, 0, 0);
    c.BrightStation = dark ? RGB(0, 255, 255) : RGB(255, 0, 255);
    c.NewVelocity = dark ? RGB(0, 255, 0) : RGB(0, 0, 255);
    c.PlanetFill = dark ? RGB(0, 0, 128) : RGB(0, 128, 128);
    c.StationMark = c.PlanetFill;
    c.Outline = dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
    c.PlainProbe = RGB(255, 0, 0);
    c.PlainStation = dark ? RGB(0, 0, 255) : RGB(0, 255, 0);
    c.ProbeOutline = dark ? RGB(255, 255, 255) : RGB(0, 0, 255);
    c.ProbeMark = dark ? RGB(128, 0, 0) : RGB(128, 128, 0);
    c.Curve = dark ? RGB(0, 128, 128) : RGB(128, 128, 128);
    return c;
}

namespace {
// Fixed colours that do not follow the dark or light set: Grey for the axes and the station's
// orbit, Red for the atmosphere ring.
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
} // namespace

void Form_Mnv::SetColors()
{
    // Rebuilds the set from DarkSky and gives both pictures its background; the relative picture
    // is only touched when that window exists.
    C = MakeColorSet(DarkSky);
    Picture1->setBackColor(C.Back);
    if (Rel) Rel->Pic_Rel->setBackColor(C.Back);
}

void Form_Mnv::SetHeads()
{
    // Bright heads use the bright fills and shrink to three quarters of the full radius
    // (ProbeRadius 8 gives 6). Plain heads keep the full radius and get an extra outline ring in
    // Heads.
    DrawnProbeFill = M.BrightHead ? C.BrightProbe : C.PlainProbe;
    DrawnStationFill = M.BrightHead ? C.BrightStation : C.PlainStation;
    S.DrawnStation = M.BrightHead ? nearest(0.75 * S.StationRadius) : S.StationRadius;
    S.DrawnProbe = M.BrightHead ? nearest(0.75 * S.ProbeRadius) : S.ProbeRadius;
}

void Form_Mnv::MeasurePicture()
{
    // Both sizes are floored at 1, so later sizes and divisions never see a zero picture.
    W = std::max(1, nearest(Picture1->ScaleWidth()));
    H = std::max(1, nearest(Picture1->ScaleHeight()));
    // The dial radius is 5% of the shorter side, and its centre sits 1.6 radii in from the top and
    // right edges. For example, W=600 and H=400 give DialR=20, DialX=568 and DialY=32.
    DialR = nearest(0.05 * std::min(W, H));
    DialX = nearest(W - 1.6 * DialR);
    DialY = nearest(1.6 * DialR);
    // The planet's radius in station-orbit units, with StationHeight in planet radii: a height of
    // 0.1 gives 1/1.1, about 0.909.
    M.PlanetRadius = 1 / (1 + M.StationHeight);
}

namespace {

// The radius of a head from its share of the planet's radius, kept off the
// gap between the station's orbit and the surface, at least a share of the
// picture's width, and within its limits.
int HeadRadius(double share, double rp, double gap, double gapShare, double widthShare, int w, int lo, int hi)
{
    // Worked case for the station head (0.05, 0.9, 0.02, 5..12) with rp=181.8, gap=18.2 and W=600.
    // The share gives 9, which does not exceed the gap. 0.02*600=12 is larger than 9, so r becomes
    // 12, which the clamp keeps.
    int r = nearest(share * rp);
    if (r > gap) r = nearest(gapShare * gap);
    if (widthShare * w > r) r = nearest(widthShare * w);
    return std::clamp(r, lo, hi);
}

} // namespace

static void ArrowSizes(HeadSizes& s, int w)
{
    // ArrowScale is pixels per unit of velocity, so a speed of 1 draws an arrow 30% of the
    // picture's width long.
    s.ArrowScale = float(0.3 * w);
    s.HL = nearest(1.5 * s.StationRadius);
    // The arrow-head length is at least 1.5 station radii and at least 4% of the arrow scale; its
    // half-width is a third of that length.
    if (nearest(0.04 * s.ArrowScale) > s.HL) s.HL = nearest(0.04 * s.ArrowScale);
    s.HW = nearest(s.HL / 3.0);
}

void Form_Mnv::ComputeDefaultScale()
{
    // Rescale stays disabled until a trajectory has grown bounds again.
    Mnu_Rescale->setEnabled(false);
    M.ExtentsKnown = M.Rescaled = false;
    MeasurePicture();
    M.MeasureHeights();
    // b is the maximal height's radius in station-orbit units, and 0.4 of the shorter side makes
    // that circle span 80% of it. For example, W=600, H=400, MaxHeight=1 and StationHeight=0.1
    // give b≈1.818 and ViewScale≈88.
    const float b = float((1 + M.MaxHeight) * M.PlanetRadius);
    ViewScale = float(0.4 * std::min(W, H) / b);
    CenterX = float(0.5 * W);
    CenterY = float(0.5 * H);
    // rp is the planet's radius in pixels, and gap is the pixel distance between the surface and
    // the station's orbit.
    const double rp = ViewScale * M.PlanetRadius, gap = ViewScale - rp;
    S.StationRadius = HeadRadius(0.05, rp, gap, 0.9, 0.02, W, 5, 12);
    S.ProbeRadius = HeadRadius(0.03, rp, gap, 0.7, 0.015, W, 4, 8);
    ArrowSizes(S, W);
    SetHeads();
    M.DefaultBounds();
}

void Form_Mnv::ComputeRescale()
{
    MeasurePicture();
    const Bounds& b = M.MainBounds;
    // Extents are floored at 1e-6, so bounds that are a single point do not divide by zero.
    const double dx = std::max(1e-6, double(b.MaxX) - b.MinX), dy = std::max(1e-6, double(b.MaxY) - b.MinY);
    // Each axis fits in 90% of its side, and the smaller factor makes both fit.
    ViewScale = float(std::min(0.9 * W / dx, 0.9 * H / dy));
    // The bounds' midpoint is placed at the picture's centre. Y enters with a plus because screen
    // y grows downward while flight y grows upward.
    CenterX = float(0.5 * W - 0.5 * (b.MaxX + b.MinX) * ViewScale);
    CenterY = float(0.5 * H + 0.5 * (b.MaxY + b.MinY) * ViewScale);
    const double rp = ViewScale * M.PlanetRadius, gap = ViewScale - rp;
    // Here the heads take larger shares of the planet's radius (0.07 and 0.05) than with the
    // default scale.
    S.StationRadius = HeadRadius(0.07, rp, gap, 0.9, 0.02, W, 5, 12);
    S.ProbeRadius = HeadRadius(0.05, rp, gap, 0.7, 0.015, W, 4, 8);
    ArrowSizes(S, W);
    SetHeads();
}

void Form_Mnv::DrawStarField(PictureBox& p)
{
    // The picture is cleared even when stars are off.
    p.Cls();
    if (!StarsOn) return;
    // The star count grows with the picture's width against ScreenWidth()/15, floored at 1 to
    // avoid dividing by zero. The loop draws n+1 pairs of stars of two sizes.
    const int n = CInt(120.0 * p.width() / std::max(1L, ScreenWidth() / 15));
    for (int i = 0; i <= n; ++i) {
        DrawStar(p, p.ScaleWidth(), p.ScaleHeight(), 2);
        DrawStar(p, p.ScaleWidth(), p.ScaleHeight(), 1);
    }
}

void Form_Mnv::DrawPlanet()
{
    PictureBox& p = *Picture1;
    p.DrawModeValue = DrawMode::Copy;
    p.DrawWidth = 1;
    p.DrawStyleValue = DrawStyle::Solid;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = C.PlanetFill;
    const double rp = ViewScale * M.PlanetRadius;
    p.Circle(CenterX, CenterY, rp, C.Outline);
    p.FillStyleValue = FillStyle::Transparent;
    if (M.DragOn) {
        p.DrawStyleValue = DrawStyle::Dot;
        // A dotted red ring marks the top of the atmosphere while drag is on.
        p.Circle(CenterX, CenterY, rp + M.AtmosphereScale() * ViewScale, Red);
        p.DrawStyleValue = DrawStyle::Solid;
    }
    if (M.PredictedCurve) {
        // The grey circle of radius ViewScale is the station's orbit. The predicted curve is drawn
        // only after the flight has taken a step.
        p.Circle(CenterX, CenterY, ViewScale, Grey);
        if (M.F.StepCount > 0) DrawPredictedCurve();
    }
    // A ClockAngle of 0 points the hand up, and growing angles turn it clockwise. HandEnd is kept
    // so clockHand can erase exactly this line.
    HandEnd = QPoint(CInt(DialX + std::sin(M.ClockAngle) * DialR), CInt(DialY - std::cos(M.ClockAngle) * DialR));
    p.Line(DialX - 1.4 * DialR, DialY, DialX + 1.4 * DialR, DialY, C.Outline);
    p.Line(DialX, DialY - 1.4 * DialR, DialX, DialY + 1.4 * DialR, C.Outline);
    p.Line(0, CenterY, W, CenterY, Grey);
    p.Line(CenterX, 0, CenterX, H, Grey);
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = C.Back;
    // The dial face is filled with the background colour after the axes, hiding them inside it,
    // and then the hand is drawn on top.
    p.Circle(DialX, DialY, 1.1 * DialR, C.Outline);
    p.FillStyleValue = FillStyle::Transparent;
    p.Line(DialX, DialY, HandEnd.x(), HandEnd.y(), C.Outline);
}

void Form_Mnv::drawTrace(PictureBox& p, const std::vector<float>& xs, const std::vector<float>& ys, bool relative)
{
    // Nothing is drawn before the first trace point or while traces are off.
    if (M.TraceIndex <= 0 || !TracesOn) return;
    p.DrawModeValue = DrawMode::Copy;
    p.DrawWidth = 1;
    // With relative set and the relative window present, points map through its scale; otherwise
    // they use the main picture's.
    auto at = [&](int i) {
        return relative && Rel ? Rel->RelPixel(xs[size_t(i)], ys[size_t(i)]) : Pixel(xs[size_t(i)], ys[size_t(i)]);
    };
    auto polyline = [&](int from, int to) {
        if (from > to) return;
        QPoint a = at(from);
        for (int i = from + 1; i <= to; ++i) {
            const QPoint b = at(i);
            p.Line(a.x(), a.y(), b.x(), b.y(), C.ProbeTrace);
            a = b;
        }
    };
    // TraceX/TraceY act as a ring of TicksPerPeriod points with TraceIndex the newest. Once the
    // run is longer than one full ring, the older part after TraceIndex is drawn first. With
    // TicksPerPeriod=100 and TraceIndex=30 it draws 31..99, then 0..30.
    if (M.StepsPerTick * M.TicksPerPeriod < M.F.StepCount) polyline(M.TraceIndex + 1, M.TicksPerPeriod - 1);
    polyline(0, M.TraceIndex);
}

void Form_Mnv::Heads(const QPoint& probe, const QPoint& station)
{
    PictureBox& p = *Picture1;
    // XOR drawing means a second call at the same points restores the picture, so every caller
    // pairs an erase with a draw.
    p.DrawModeValue = DrawMode::Xor;
    p.DrawWidth = 1;
    p.DrawStyleValue = DrawStyle::Solid;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = DrawnProbeFill;
    p.Circle(probe.x(), probe.y(), S.DrawnProbe, C.ProbeOutline);
    p.FillColor = DrawnStationFill;
    p.Circle(station.x(), station.y(), S.DrawnStation, C.Outline);
    p.FillStyleValue = FillStyle::Transparent;
    // Plain heads get a second outline one pixel farther out.
    if (!M.BrightHead) {
        p.Circle(probe.x(), probe.y(), S.DrawnProbe + 1, C.ProbeOutline);
        p.Circle(station.x(), station.y(), S.DrawnStation + 1, C.Outline);
    }
    p.DrawModeValue = DrawMode::Copy;
}

void Form_Mnv::RedrawScene()
{
    // The panel is hidden and the picture cleared, since DrawStarField starts with Cls.
    HidePanel();
    Hourglass(true);
    DrawStarField(*Picture1);
    DrawPlanet();
    drawTrace(*Picture1, M.TraceX, M.TraceY, false);
    double sx, sy;
    M.StationAt(sx, sy);
    StationNow = Pixel(sx, sy);
    ProbeNow = Pixel(M.F.X, M.F.Y);
    // The heads are drawn once, and the old places are set equal to them, so the next MoveBodies
    // erases at the right spot.
    Heads(ProbeNow, StationNow);
    ProbeOld = ProbeNow;
    StationOld = StationNow;
    // The stored line is emptied because the picture was just cleared, so ShowNextManeuver has no
    // old box to wipe.
    NextManeuverText.clear();
    ShowTime();
    ShowNextManeuver();
    Hourglass(false);
}

void Form_Mnv::RedrawRelative()
{
    if (Rel) Rel->RedrawRelative();
}

void Form_Mnv::MoveBodies()
{
    ProbeOld = ProbeNow;
    StationOld = StationNow;
    M.UpdateRelative();
    M.Printing = Hooks.Printing;
    M.GrowBounds();
    double sx, sy;
    M.StationAt(sx, sy);
    StationNow = Pixel(sx, sy);
    ProbeNow = Pixel(M.F.X, M.F.Y);
    // Order matters: the heads are erased at their old places, the trace segments are painted in
    // Copy mode, and then the heads are drawn at the new places. Painting the traces with the
    // heads still shown would leave XOR remnants.
    Heads(ProbeOld, StationOld);
    if (TracesOn) {
        PictureBox& p = *Picture1;
        p.DrawModeValue = DrawMode::Copy;
        p.DrawWidth = TraceWidth;
        p.Line(StationOld.x(), StationOld.y(), StationNow.x(), StationNow.y(), C.BrightStation);
        p.Line(ProbeOld.x(), ProbeOld.y(), ProbeNow.x(), ProbeNow.y(), C.ProbeTrace);
        p.DrawWidth = 1;
    }
    Heads(ProbeNow, StationNow);
    if (M.RelShown && Rel) Rel->MoveProbe();
}

void Form_Mnv::DrawVelocityArrow(double vx, double vy, const QColor& colour)
{
    const double l = std::hypot(vx, vy);
    // Arrows of length 0.1 or less are skipped, which also keeps the division by l away from zero.
    if (l <= 0.1) return;
    PictureBox& p = *Picture1;
    p.DrawModeValue = DrawMode::Copy;
    p.DrawWidth = 1;
    // The tip is the velocity scaled to pixels, with screen y opposite to flight y.
    const int tx = CInt(ProbeNow.x() + vx * S.ArrowScale), ty = CInt(ProbeNow.y() - vy * S.ArrowScale);
    const float ux = float(vx / l), uy = float(vy / l);
    // (e,f) lies HL back along the shaft. One barb end is offset by HW at right angles, and the
    // other barb is its mirror 2e-s.
    const int e = CInt(tx - S.HL * ux), f = CInt(ty + S.HL * uy);
    const int sx = CInt(e - S.HW * uy), sy = CInt(f - S.HW * ux);
    p.Line(ProbeNow.x(), ProbeNow.y(), tx, ty, colour);
    p.Line(tx, ty, sx, sy, colour);
    p.Line(tx, ty, 2 * e - sx, 2 * f - sy, colour);
}

void Form_Mnv::DrawPredictedCurve()
{
    const auto o = ComputeOsculatingOrbit(M.F.X, M.F.Y, M.F.VX, M.F.VY);
    // Without an orbit nothing is drawn, and Rescale keeps its state.
    if (!o) return;
    Hourglass(true);
    PictureBox& p = *Picture1;
    p.DrawModeValue = DrawMode::Copy;
    p.DrawWidth = 1;
    p.DrawStyleValue = DrawStyle::Solid;
    M.Printing = Hooks.Printing;
    // Round the orbit in the direction the probe moves.
    const double sense = M.F.X * M.F.VY - M.F.Y * M.F.VX < 0 ? -1 : 1;
    QPoint prev;
    // 1001 points at 1000 equal angle steps make up a full turn. The first point is a dot, and
    // each later point is joined to the one before and grows the bounds that Rescale fits.
    for (int i = 0; i <= 1000; ++i) {
        double x, y;
        o->Point(sense * i * 0.00628318530717958, x, y);
        const QPoint q = Pixel(x, y);
        if (i == 0) {
            p.PSet(q.x(), q.y(), C.ProbeOutline);
        } else {
            p.Line(prev.x(), prev.y(), q.x(), q.y(), C.Curve);
            M.MainBounds.Grow(x, y);
            if (M.Printing) M.PrintBounds.Grow(x, y);
        }
        prev = q;
    }
    // The apse line and empty focus are drawn only for eccentricity above 0.005. The line runs
    // from apoapsis (QA at Omega+Pi) to periapsis (Q at Omega).
    if (o->E > 0.005) {
        const double peri = o->Omega, apo = o->Omega + Pi;
        const QPoint a = Pixel(o->QA * std::cos(apo), o->QA * std::sin(apo));
        const QPoint q = Pixel(o->Q * std::cos(peri), o->Q * std::sin(peri));
        p.Line(a.x(), a.y(), q.x(), q.y(), C.Curve);
        // QA-Q is the distance between the two foci, so the empty focus lies that far from the
        // planet's centre, toward apoapsis.
        const double df = o->QA - o->Q;
        const QPoint focus = Pixel(df * std::cos(apo), df * std::sin(apo));
        p.FillStyleValue = FillStyle::Solid;
        // A focus inside the planet's disc is filled with the planet's colour, and one outside
        // with the background.
        p.FillColor = df > M.PlanetRadius ? C.Back : C.PlanetFill;
        p.Circle(focus.x(), focus.y(), S.ProbeRadius / 2.0, C.Curve);
        p.FillStyleValue = FillStyle::Transparent;
    }
    // Bounds now cover the predicted orbit, so Rescale is offered.
    M.ExtentsKnown = true;
    Mnu_Rescale->setEnabled(true);
    Hourglass(false);
}

void Form_Mnv::BeforeImpulse()
{
    // Arrows for the current velocity and the impulse are drawn only for impulses above 0.06. The
    // relative view is told about the impulse regardless.
    if (M.CurrentImpulse > 0.06) {
        DrawVelocityArrow(M.F.VX, M.F.VY, C.Outline);
        DrawVelocityArrow(M.F.DVX, M.F.DVY, C.Outline);
    }
    if (M.RelShown && Rel) Rel->ImpulseArrow();
}

void Form_Mnv::AfterImpulse()
{
    DrawVelocityArrow(M.F.VX, M.F.VY, C.NewVelocity);
    if (M.PredictedCurve) DrawPredictedCurve();
    // The old places are set to the current ones, so this Heads call erases the heads where they
    // stand. Then a background disc with a NewVelocity outline marks the impulse point, and the
    // heads are drawn in XOR over it.
    ProbeOld = ProbeNow;
    StationOld = StationNow;
    Heads(ProbeOld, StationOld);
    PictureBox& p = *Picture1;
    p.DrawModeValue = DrawMode::Copy;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = C.Back;
    p.Circle(ProbeNow.x(), ProbeNow.y(), S.ProbeRadius, C.NewVelocity);
    p.FillStyleValue = FillStyle::Transparent;
    Heads(ProbeNow, StationNow);
    if (M.RelShown && Rel) Rel->AfterImpulse();
}

void Form_Mnv::timeMarks()
{
    PictureBox& p = *Picture1;
    // The first call erases the heads, the marks are painted in Copy mode, and the second call
    // puts the heads back over the marks.
    Heads(ProbeNow, StationNow);
    p.DrawModeValue = DrawMode::Copy;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = C.ProbeMark;
    p.Circle(ProbeNow.x(), ProbeNow.y(), S.ProbeRadius, C.ProbeOutline);
    p.FillColor = C.StationMark;
    p.Circle(StationNow.x(), StationNow.y(), S.StationRadius, C.Outline);
    p.FillStyleValue = FillStyle::Transparent;
    Heads(ProbeNow, StationNow);
    if (M.RelShown && Rel) Rel->TimeMark();
}

void Form_Mnv::finalHeads()
{
    PictureBox& p = *Picture1;
    // The final heads are painted in Copy mode, so they stay on the picture and need no paired
    // erase.
    p.DrawModeValue = DrawMode::Copy;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = C.PlainProbe;
    p.Circle(ProbeNow.x(), ProbeNow.y(), S.DrawnProbe, C.ProbeOutline);
    p.FillColor = C.PlainStation;
    p.Circle(StationNow.x(), StationNow.y(), S.DrawnStation, C.ProbeOutline);
    p.FillStyleValue = FillStyle::Transparent;
    if (!M.BrightHead) {
        p.Circle(ProbeNow.x(), ProbeNow.y(), S.DrawnProbe + 1, C.ProbeOutline);
        p.Circle(StationNow.x(), StationNow.y(), S.DrawnStation + 1, C.Outline);
    }
    if (M.RelShown && Rel) Rel->Landing();
}

void Form_Mnv::ShowNextManeuver()
{
    PictureBox& p = *Picture1;
    p.DrawModeValue = DrawMode::Copy;
    // The previous line is wiped with a background box two pixels larger than its text.
    if (!NextManeuverText.isEmpty()) {
        p.FillStyleValue = FillStyle::Solid;
        p.Box(0, 0, p.TextWidth(NextManeuverText) + 2, p.TextHeight(NextManeuverText) + 2, C.Back, true);
        p.FillStyleValue = FillStyle::Transparent;
    }
    // The line names an entry inside the timetable whatever was removed.
    const int i = std::clamp(M.ManeuverIndex, 0, M.LastManeuver());
    const ManeuverTexts t = M.FormatManeuver(i);
    std::string text;
    // In Reproduce the line shows the timetable entry's time and direction; in Store it shows only
    // the velocity and "Manual".
    if (M.ReproduceMode)
        text = " Next maneuver:  Velocity " + t.Velocity + ",  Time " + t.Time + ", " + t.Direction;
    else
        text = " Next maneuver:  Velocity  " + t.Velocity + ", Manual";
    NextManeuverText = QString::fromStdString(text);
    p.ForeColor = C.Text;
    p.CurrentX = 0;
    p.CurrentY = 0;
    p.Print(NextManeuverText);
}

} // namespace thr
