/*
 * Computes the Kepler-law run of one launched body for the window to draw. InitOrbit turns the
 * typed velocity into the conic's constants, lays out the screen and page geometry from them, and
 * resets the integrator and trail. Tick then drives the run: advancing ticks call advance, which
 * integrates, shifts the trail and moves the graph, while marking ticks place the bars, and every
 * drawing step is reported to the TickSink. The trail, the graph's point, the bar position and the
 * paper point are shared state that these calls update and the window reads back.
 */
#include "ELLIPSOLAW_GLB.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

using orr::CInt;

namespace ellipso {

namespace {
constexpr double TwoPi = 6.28318530717958;
constexpr double ParabolaLeg = 43.98229715025706; // 14 pi
} // namespace

// The parabola has one fixed value and a disabled bar. The bar starts at 1500 (1.5) for the
// hyperbola and at 1220 (1.22) for the ellipse.
VelocityRange AdmissibleVelocity(int orbitType)
{
    switch (orbitType) {
    case Parabola: return {1.414f, 1.4145f, 0, 0, 0, false};
    case Hyperbola: return {1.45f, 1.55f, 1450, 1550, 1500, true};
    default: return {0.35f, 1.35f, 350, 1350, 1220, true};
    }
}

// The accepted range is wider than the field's: the ellipse takes up to 1.4 and the hyperbola from
// 1.44, which still keeps v0² above 2 (2.0736), as the hyperbola's constants need. Typing 2.0 for
// the ellipse gives 1.4.
float UsableVelocity(int orbitType, double typed)
{
    // NaN fails every comparison and takes the lower bound.
    const float v = static_cast<float>(typed);
    switch (orbitType) {
    case Parabola: return std::sqrt(2.0f);
    case Hyperbola:
        if (!(v >= 1.44f)) return 1.44f;
        return std::min(v, 1.55f);
    default:
        // Below the field's range the body would fall (nearly) onto the
        // centre; above 1.4 the ellipse no longer fits a run.
        if (!(v >= 0.35f)) return 0.35f;
        return std::min(v, 1.4f);
    }
}

// With P (100, 100), u (1, 0), length 10 and half width 4, the base is (90, 100), W1 (90, 96) and
// W2 (90, 104).
Wings ArrowAt(Pt p, float ux, float uy, float length, float halfWidth)
{
    const int bx = CInt(p.X - length * ux), by = CInt(p.Y + length * uy);
    Wings w;
    w.W1 = {CInt(bx - halfWidth * uy), CInt(by - halfWidth * ux)};
    w.W2 = {2 * bx - w.W1.X, 2 * by - w.W1.Y};
    return w;
}

float ELLIPSOLAW_GLB::InitOrbit(int orbitType, double typedVelocity, const PictureSizes& sizes, const PrintArea* print)
{
    SegmentCount = 0;
    SegmentTicks = 0;
    RunComplete = false;
    FirstLeg = true;
    OrbitType = orbitType == Parabola || orbitType == Hyperbola ? orbitType : Ellipse;
    const float v0 = UsableVelocity(OrbitType, typedVelocity);
    InitialVelocity = v0;
    const float v2 = v0 * v0;

    switch (OrbitType) {
    // The body is launched at r = 1, square to the radius, with the circular speed there as 1.
    // Then a = 1/(2 - v²), p = v², signed e = v² - 1, the other apsis d = v²a = 2a - 1, b = v0√a,
    // and the period is 2πa^1.5. With v0 1.2: a 1.786, e 0.44, d 2.571, b 1.604, TimeSpan 15.0. s2
    // starts at 2a - 1, the start's distance from the second focus.
    case Ellipse:
        p = v2;
        a = 1.0f / (2.0f - v2);
        b = v0 * std::sqrt(a);
        e = v2 - 1.0f;
        d = v2 * a;
        TimeSpan = TwoPi * std::sqrt(double(a) * a * a);
        SegmentLimit = print ? 11 : 25;
        s2 = 2 * a - 1;
        break;
    // With the focus at the origin and the vertex at (0, 1), p = 2 gives the curve y = 1 - x²/4,
    // and s2 stays 0.
    case Parabola:
        p = 2;
        TimeSpan = ParabolaLeg;
        SegmentLimit = 8;
        s2 = 0;
        break;
    // Here a2 = 1/(v² - 2), b2 = v0/√(v² - 2), the centre lies c = 1 + a2 from F, and the second
    // focus is at y = 2c. With v0 1.5: a2 4, b2 3, c 5, TimeSpan 10π, and s2 = 2c - 1 = 9.
    default:
        p = v2;
        b2 = 1.0f / std::sqrt(1.0f - 2.0f / v2);
        a2 = 0.5f / (v2 / 2.0f - 1.0f);
        c = 1 + a2;
        TimeSpan = TwoPi * c;
        SegmentLimit = 8;
        s2 = 2 * c - 1;
        break;
    }
    computeScreen(sizes);
    computeMarks(sizes.W2);
    // Only an ellipse run given a page area gets printer geometry, and HasPrintGeometry gates
    // every paper update in advance.
    HasPrintGeometry = OrbitType == Ellipse && print;
    if (HasPrintGeometry) computePrint(*print);

    orr::ResetKeplerState(K, 0, 1, double(v0), 0);
    resetTrail();
    GraphY = CInt(BarTop + GraphQuantity() * ViewScale);
    // The step size divides the run evenly: SegmentLimit segments × 10 ticks × 10 calls × 300
    // steps cover TimeSpan. With v0 1.2 on screen, each step is about 2.0e-5.
    Steps = orr::MakeStepConstants(TimeSpan / SegmentLimit / TicksPerSegment / CallsPerTick / StepsPerCall);
    return v0;
}

void ELLIPSOLAW_GLB::computeScreen(const PictureSizes& sizes)
{
    const float W = static_cast<float>(sizes.W), H = static_cast<float>(sizes.H);
    PictureWidth = CInt(W);
    PictureHeight = CInt(H);
    SunX = CInt(W / 2);
    switch (OrbitType) {
    case Ellipse:
        // The major axis fills 90% of the height unless b would pass 45% of the width. The
        // ellipse's centre, at y = 1 - a, lands at mid-height, and the second focus is at y = -2(a
        // - 1). With H 600 on a wide picture and a 1.786, the scale is 151.2 and SunY is 181.
        ViewScale = 0.45f * H / a;
        if (b * ViewScale > 0.45f * W) ViewScale = 0.45f * W / b;
        SunY = CInt(H / 2 - (a - 1) * ViewScale);
        SecondFocusX = SunX;
        SecondFocusY = CInt(H / 2 + (a - 1) * ViewScale);
        // BarTop is the start's level, y = 1, and ApsisY is the other apsis, y = -d.
        BarTop = CInt(SunY - ViewScale);
        ApsisY = CInt(SunY + d * ViewScale);
        break;
    case Parabola:
        ViewScale = 0.45f * H / 10;
        SunY = CInt(H / 2 - 8 * ViewScale);
        SecondFocusX = SecondFocusY = 0;
        // BarTop and ApsisY are both at y = 2, the parabola's directrix.
        BarTop = CInt(SunY - 2 * ViewScale);
        ApsisY = BarTop;
        break;
    default:
        // The top edge lies at y = 2c + 1, one unit beyond the second focus, and BarTop is at y =
        // 2c - 1.
        ViewScale = 0.45f * H / b2 / 5;
        SunY = CInt((2 * c + 1) * ViewScale);
        SecondFocusX = SunX;
        SecondFocusY = CInt(SunY - 2 * c * ViewScale);
        BarTop = CInt(SunY - (2 * c - 1) * ViewScale);
        ApsisY = CInt(SunY - ViewScale); // the near vertex, y = 1
        break;
    }
}

void ELLIPSOLAW_GLB::computeMarks(double W2d)
{
    const float W2 = static_cast<float>(W2d);
    const float vs = ViewScale;
    if (OrbitType == Ellipse) {
        // The sun disc is 0.2 of the scale, larger when the other apsis lies beyond 3 and smaller
        // when it comes within 1, never below 0.05 of the scale, and then held to 15 ... 40
        // pixels. The body takes a fifth of that or 0.02a of the scale, whichever is larger, held
        // to 5 ... 10.
        float sr = 0.2f * vs;
        if (d > 3) sr = 0.3f * vs;
        if (d < 1) sr = 0.3f * d * vs;
        if (0.05f * vs > sr) sr = 0.05f * vs;
        SunRadius = std::clamp(CInt(sr), 15, 40);
        float br = 0.2f * SunRadius;
        if (0.02f * a * vs > br) br = 0.02f * a * vs;
        BodyRadius = std::clamp(CInt(br), 5, 10);
        // Each segment advances the graph by G, so a run spans 80% of W2: W2 400 with 25 segments
        // gives G 12.8.
        G = 0.8f * W2 / SegmentLimit;
        ArrowLength = CInt(0.03f * a * vs);
        BarX = GraphX = CInt(0.1f * W2);
    } else {
        SunRadius = std::clamp(CInt((OrbitType == Parabola ? 0.35f : 0.5f) * vs), 5, 15);
        BodyRadius = std::clamp(CInt(0.65f * SunRadius), 4, 6);
        // G is halved because the two legs share the graph: the first runs right from SunX, and
        // the second ends there.
        G = 0.85f * W2 / SegmentLimit / 2;
        ArrowLength = CInt(0.5f * G);
        BarX = GraphX = SunX;
    }
    ArrowHalfWidth = CInt(ArrowLength / 4.0f);
    BarGap = ArrowHalfWidth / 2.0f;
}

void ELLIPSOLAW_GLB::computePrint(const PrintArea& area)
{
    P = PrintGeometry{};
    P.Left = area.Left;
    P.Top = area.Top;
    P.Width = area.Width;
    P.Height = area.Height;
    const float pw = static_cast<float>(area.Width), ph = static_cast<float>(area.Height);
    // The scale is set as on screen, but the figure sits in the left part of the page, with the
    // sun at 24% of the width and b held to 21.5% of the width. The graph starts 27.5% of the
    // width further right.
    float ps = 0.45f * ph / a;
    if (b * ps > 0.5f * 0.43f * pw) ps = 0.5f * 0.43f * pw / b;
    P.PrintScale = ps;
    P.SunX = CInt(area.Left + 0.24f * pw);
    P.SunY = CInt(area.Top + 0.5f * ph - (a - 1) * ps);
    P.SecondX = P.SunX;
    P.SecondY = CInt(area.Top + 0.5f * ph + (a - 1) * ps);
    float R = 0.35f * ps;
    if (d > 4) R = 0.4f * ps;
    if (d < 1) R = 0.4f * d * ps;
    if (0.05f * ps > R) R = 0.05f * ps;
    P.SunRadius = CInt(R);
    float rho = 0.35f * P.SunRadius;
    if (0.03f * a * ps > rho) rho = 0.03f * a * ps;
    P.BodyRadius = CInt(rho);
    P.StartLevel = CInt(P.SunY - ps);
    P.ApsisLevel = CInt(P.SunY + d * ps);
    P.GraphStartX = CInt(P.SunX + 0.275f * pw);
    P.GraphAdvance = 0.9f * pw / 2 / SegmentLimit;
    P.ArrowLength = 0.1f * a * ps;
    P.ArrowHalfWidth = P.ArrowLength / 3;
    // On paper the body starts at y = 1, as both the current and the previous point, and the graph
    // starts at the level of r = 1.
    PrintQ = PrintOldQ = {P.SunX, CInt(P.SunY - ps)};
    PrintGraphX = PrintBarX = P.GraphStartX;
    PrintGraphY = CInt(P.StartLevel + ps);
}

Pt ELLIPSOLAW_GLB::Screen(double x, double y) const
{
    // Orbit y grows upward, screen y downward.
    return {CInt(SunX + x * ViewScale), CInt(SunY - y * ViewScale)};
}

void ELLIPSOLAW_GLB::resetTrail()
{
    // All ten trail points sit on the body, so a new trail grows from a single point.
    const Pt s = Screen(K.X, K.Y);
    TrailX.fill(s.X);
    TrailY.fill(s.Y);
}

void ELLIPSOLAW_GLB::shiftTrail()
{
    // Index 0 is the newest point, and the oldest, index 9, is dropped.
    for (int i = 9; i >= 1; --i) {
        TrailX[i] = TrailX[i - 1];
        TrailY[i] = TrailY[i - 1];
    }
    const Pt s = Screen(K.X, K.Y);
    TrailX[0] = s.X;
    TrailY[0] = s.Y;
}

float ELLIPSOLAW_GLB::SecondDistance() const
{
    // The second focus is (0, -2(a - 1)) for the ellipse and (0, 2c) for the hyperbola. The
    // parabola has none and gives 0.
    if (OrbitType == Ellipse) return static_cast<float>(std::sqrt(K.X * K.X + std::pow(K.Y + 2.0 * (a - 1), 2)));
    if (OrbitType == Hyperbola) return static_cast<float>(std::sqrt(K.X * K.X + std::pow(2.0 * c - K.Y, 2)));
    return 0;
}

double ELLIPSOLAW_GLB::GraphQuantity() const
{
    // On the near branch s2 - r equals 2a2: 8 with v0 1.5 (9 - 1 at the start). The ellipse graphs
    // r itself.
    return OrbitType == Hyperbola ? s2 - R() : R();
}

std::array<float, 4> ELLIPSOLAW_GLB::DataRow() const
{
    // The fourth column, 2a - r, is the ellipse's distance from the second focus.
    return {static_cast<float>(K.X), static_cast<float>(K.Y), static_cast<float>(R()),
            static_cast<float>(2.0 * a - R())};
}

Wings ELLIPSOLAW_GLB::BodyArrow() const
{
    // The arrow points along the unit vector from F to the body, with its tip on the newest trail
    // point.
    const double r = R();
    return ArrowAt(Body(), static_cast<float>(K.X / r), static_cast<float>(K.Y / r), static_cast<float>(ArrowLength),
                   static_cast<float>(ArrowHalfWidth));
}

Wings ELLIPSOLAW_GLB::PrintBodyArrow() const
{
    const double r = R();
    return ArrowAt(PrintQ, static_cast<float>(K.X / r), static_cast<float>(K.Y / r), P.ArrowLength,
                   P.ArrowHalfWidth);
}

Bars ELLIPSOLAW_GLB::MarkBars() const
{
    Bars m;
    m.X = BarX;
    m.Top = BarTop;
    const double r = R();
    switch (OrbitType) {
    // The s2 bar is stacked under the r bar, so K - Top is (r + s2) × scale = 2a × scale: about
    // 540 pixels with a 1.786 and scale 151.2.
    case Ellipse:
        m.J = CInt(BarTop + r * ViewScale);
        m.K = CInt(m.J + s2 * ViewScale);
        break;
    // The parabola has one bar of length r, which equals the distance to the directrix.
    case Parabola: m.J = m.K = CInt(BarTop + r * ViewScale); break;
    default:
        // K lies s2 below Top and J lies r back up from it, so J - Top is (s2 - r) × scale, which
        // is 2a2 on the near branch.
        m.K = CInt(BarTop + s2 * ViewScale);
        m.J = CInt(m.K - r * ViewScale);
        break;
    }
    return m;
}

Bars ELLIPSOLAW_GLB::PrintBars() const
{
    Bars m;
    m.X = PrintBarX;
    m.Top = P.StartLevel;
    m.J = CInt(P.StartLevel + R() * P.PrintScale);
    m.K = CInt(m.J + s2 * P.PrintScale);
    return m;
}

void ELLIPSOLAW_GLB::advance(TickSink& sink, orr::DataRowSink* rows)
{
    const bool ellipse = OrbitType == Ellipse;
    // Each of the ten calls integrates 300 steps. It then moves the paper point (keeping the old
    // one for a chord), writes a data row for the ellipse, and shifts the trail before telling the
    // sink.
    for (int i = 0; i < CallsPerTick; ++i) {
        orr::RunKeplerSteps(K, Steps, StepsPerCall);
        if (ellipse && HasPrintGeometry) {
            PrintOldQ = PrintQ;
            PrintQ = {CInt(P.SunX + K.X * P.PrintScale), CInt(P.SunY - K.Y * P.PrintScale)};
        }
        if (ellipse && rows) {
            const auto row = DataRow();
            rows->WriteRow(row);
        }
        shiftTrail();
        sink.Called();
    }
    // The hyperbola's s2 is updated every advancing tick, while the ellipse's is taken only at the
    // marks and at the end.
    if (OrbitType == Hyperbola) s2 = SecondDistance();
    // The graph's previous point is kept before the move, and ten ticks advance it by G, one
    // segment.
    const std::pair<float, int> from{GraphX, GraphY};
    GraphX += G / TicksPerSegment;
    GraphY = CInt(BarTop + GraphQuantity() * ViewScale);
    // printFrom is taken in every case and stays unchanged when there is no printer geometry.
    const std::pair<float, int> printFrom{PrintGraphX, PrintGraphY};
    if (ellipse && HasPrintGeometry) {
        PrintGraphX += P.GraphAdvance / TicksPerSegment;
        PrintGraphY = CInt(P.StartLevel + R() * P.PrintScale);
    }
    sink.GraphStepped(from, printFrom);
}

void ELLIPSOLAW_GLB::Tick(TickSink& sink, orr::DataRowSink* rows)
{
    if (RunComplete) return;
    // The ellipse runs ten advancing ticks, then a marking tick that counts the segment and puts
    // the next bars at the graph's place. After the last mark, one more tick completes the run.
    // With 25 segments that is 25 × 11 + 1 = 276 ticks, and the 250 advancing ones cover exactly
    // TimeSpan.
    if (OrbitType == Ellipse) {
        if (SegmentCount < SegmentLimit) {
            if (SegmentTicks < TicksPerSegment) {
                ++SegmentTicks;
                advance(sink, rows);
            } else {
                SegmentTicks = 0;
                ++SegmentCount;
                s2 = SecondDistance();
                BarX = CInt(GraphX);
                PrintBarX = CInt(PrintGraphX);
                sink.Marked();
            }
        } else {
            RunComplete = true;
            s2 = SecondDistance();
            sink.Completed();
        }
        return;
    }
    // For the open orbits, SegmentTicks is reset before the branch, so each non-advancing tick is
    // followed by ten advancing ones. A leg therefore has SegmentLimit marks and nine groups of
    // ten advancing ticks: 9/8 of TimeSpan with a limit of 8.
    if (SegmentTicks < TicksPerSegment) {
        ++SegmentTicks;
        advance(sink, rows);
        return;
    }
    SegmentTicks = 0;
    if (SegmentCount < SegmentLimit) {
        ++SegmentCount;
        // The parabola's bar x is rounded, while the hyperbola's stays fractional.
        BarX = OrbitType == Parabola ? static_cast<float>(CInt(GraphX)) : GraphX;
        sink.Marked();
    } else if (FirstLeg) {
        // The mirror image of the leg's end point, with the mirrored
        // velocity, reaches the perihelion after the same time.
        K.X = -K.X;
        K.VY = -K.VY;
        // The trail restarts at the mirrored point.
        resetTrail();
        SegmentCount = 0;
        // The second leg's graph starts (SegmentLimit + 1) × G left of SunX, so its nine groups of
        // ticks end at SunX, where the first leg began.
        BarX = GraphX = CInt(SunX - (SegmentLimit + 1) * G);
        FirstLeg = false;
        sink.SecondLegStarted();
    } else {
        RunComplete = true;
        sink.Completed();
    }
}

std::vector<Pt> ELLIPSOLAW_GLB::PredictedEllipse() const
{
    std::vector<Pt> pts;
    pts.reserve(1002);
    // Uses the polar form r = p/(1 + e cos θ), with θ measured from the +y axis: θ = 0 gives r =
    // 1, the start point, which is pushed first. The 1001 steps of 2π/1000 go slightly past a full
    // turn, closing the curve.
    pts.push_back(Screen(0, 1));
    const float delta = static_cast<float>(TwoPi / 1000);
    float theta = 0;
    for (int k = 1; k <= 1001; ++k) {
        theta += delta;
        const float ct = std::cos(theta);
        const double st = std::sin(double(theta));
        const double q = 1 + double(e) * ct;
        pts.push_back({CInt(SunX + p * st / q * ViewScale), CInt(SunY - p * ct / q * ViewScale)});
    }
    return pts;
}

std::vector<Pt> ELLIPSOLAW_GLB::PredictedBranch(bool farBranch) const
{
    // There is one point per pixel column, with column i at x = (i - E)/scale, so the columns are
    // centred about the sun's x.
    const int E = CInt(PictureWidth / 2.0);
    std::vector<Pt> pts;
    pts.reserve(2 * E + 1);
    float x = -E / ViewScale;
    const float step = 1.0f / ViewScale;
    for (int i = 0; i <= 2 * E; ++i) {
        double y;
        if (OrbitType == Parabola) {
            // With p = 2 this is y = 1 - x²/4, with its vertex at the start.
            y = 1 - double(x) * x / (p * p);
        } else {
            const double root = std::sqrt(1 + double(x) * x / (double(b2) * b2));
            // The centre is at y = c, and the near branch c - a2·root gives y = 1 at x = 0, the
            // start.
            y = farBranch ? c + a2 * root : c - a2 * root;
        }
        pts.push_back({i, CInt(SunY - y * ViewScale)});
        x += step;
    }
    return pts;
}

std::array<std::pair<Pt, Pt>, 2> ELLIPSOLAW_GLB::Asymptotes() const
{
    const int E = CInt(PictureWidth / 2.0);
    // Both asymptotes pass through the hyperbola's centre (0, c) with slopes ±a2/b2, drawn E
    // pixels either side of SunX. With v0 1.5 the slope is 4/3.
    const double m = SunY - double(c) * ViewScale;
    const double o = double(a2) / b2 * E;
    return {{{{SunX - E, CInt(m - o)}, {SunX + E, CInt(m + o)}}, {{SunX - E, CInt(m + o)}, {SunX + E, CInt(m - o)}}}};
}

} // namespace ellipso
