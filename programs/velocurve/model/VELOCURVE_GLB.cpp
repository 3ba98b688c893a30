/*
 * Turns the orbit type and initial velocity into orbit constants, into pixel layouts of the orbit
 * and velocity pictures, and, while a figure is recorded, into a page layout; it then drives the
 * integrated body tick by tick and supplies the predicted curves the window draws. InitOrbit must
 * run before any Tick: it corrects the velocity, then runs setCounts, computeConstants and
 * computeScreenLayout in that order, because each layout reads the constants before it. A Tick is
 * either a motion tick or an instant's end. It reports through RunSink, and the window reads the
 * shared trails, arrows and printed points between the calls.
 */
#include "VELOCURVE_GLB.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

using orr::nearest;

namespace velo {

VelocityRange RangeOf(int orbitType)
{
    switch (orbitType) {
    case Parabola: return {1.414, 1.4145, std::sqrt(2.0)};
    case Hyperbola: return {1.45, 1.75, 1.55};
    default: return {0.35, 1.35, 0.75};
    }
}

bool Admissible(int orbitType, double v0)
{
    const VelocityRange r = RangeOf(orbitType);
    // NaN and infinities fail isfinite, and both bounds count as admissible.
    return std::isfinite(v0) && v0 >= r.Min && v0 <= r.Max;
}

RunCounts CountsOf(int orbitType, bool printing)
{
    switch (orbitType) {
    // A recorded figure has about half the instants (8 to 4, 5 to 3, 24 to 12). Only the first
    // three counts are copied into the run.
    case Parabola: return {printing ? 4 : 8, 40, 10, 2};
    case Hyperbola: return {printing ? 3 : 5, 40, 5, 2};
    default: return {printing ? 12 : 24, 10, 10, 1};
    }
}

Arrow Arrow::MovedTo(Pt origin) const
{
    // Every point is shifted by the same offset as Base, so the arrow's shape and length stay
    // unchanged.
    const int dx = origin.X - Base.X, dy = origin.Y - Base.Y;
    auto m = [&](Pt p) { return Pt{p.X + dx, p.Y + dy}; };
    return {origin, m(Tip), m(Barb1), m(Barb2)};
}

// ---------------------------------------------------------------------------
// Set-up

void VELOCURVE_GLB::setCounts()
{
    const RunCounts c = CountsOf(OrbitType, Printing);
    InstantsPerLeg = c.InstantsPerLeg;
    TicksPerInstant = c.TicksPerInstant;
    CallsPerTick = c.CallsPerTick;
}

void VELOCURVE_GLB::computeConstants()
{
    const double v0 = InitialVelocity;
    switch (OrbitType) {
    case Parabola:
        VelocitySquared = 2;
        // The parabola's velocity is forced to sqrt(2) by InitOrbit, so v0² is exactly 2 here.
        RunSpan = 9.42477796076937;
        break;
    case Hyperbola: {
        VelocitySquared = v0 * v0;
        // With gravitational parameter 1 and the start at the periapsis, a' = 1/(v0² - 2) and b' =
        // v0/sqrt(v0² - 2). For v0 = 1.55, v0² = 2.4025, so a' ≈ 2.484, b' ≈ 2.443 and the excess
        // speed is ≈ 0.634. The hodograph radius v_inf·a'/b' simplifies to 1/v0 ≈ 0.645.
        HypSemiMinor = float(1 / std::sqrt(1 - 2 / VelocitySquared));
        HypSemiMajor = float(0.5 / (VelocitySquared / 2 - 1));
        HypCenterHeight = 1 + HypSemiMajor;
        ExcessSpeed = float(std::sqrt(VelocitySquared - 2));
        HodoRadius = ExcessSpeed * HypSemiMajor / HypSemiMinor;
        RunSpan = 12.56637061435916 / VelocitySquared;
        break;
    }
    default: {
        VelocitySquared = v0 * v0;
        // Vis-viva at r = 1 gives a = 1/(2 - v0²). The other apsis is 2a - 1 = v0²·a, and angular
        // momentum v0·1 gives the apsis speed v0/OtherApsis. For v0 = 0.75: a ≈ 0.696, other apsis
        // ≈ 0.391, Eccentricity = -0.4375 (negative when the start is the far apsis), and va ≈
        // 1.917.
        SemiMajor = float(1 / (2 - VelocitySquared));
        SemiMinor = float(v0 * std::sqrt(double(SemiMajor)));
        OtherApsis = float(VelocitySquared * SemiMajor);
        Eccentricity = float(VelocitySquared - 1);
        ApsisSpeed = v0 / OtherApsis;
        const double a = SemiMajor;
        // Kepler's third law with parameter 1 makes this span one full period, about 3.646 for a ≈
        // 0.696.
        RunSpan = 6.28318530717958 * std::sqrt(a * a * a);
        break;
    }
    }
}

void VELOCURVE_GLB::computeScreenLayout()
{
    const double v0 = InitialVelocity;
    switch (OrbitType) {
    case Parabola:
        // ArrowScale is pixels per velocity unit in the velocity picture. ViewScale is pixels per
        // orbit unit in the orbit picture.
        ArrowScale = float(0.7 * W2 / v0);
        ViewScale = float(0.45 * H1 / 8);
        CenterX = nearest(W1 / 2.0);
        CenterY = nearest(H1 / 2.0 - 3 * ViewScale);
        VelOriginX = nearest(0.1 * W2);
        SunRadius = nearest(0.4 * ViewScale);
        BodyRadius = std::min(nearest(0.65 * SunRadius), 7);
        ArrowHead = nearest(0.3 * ViewScale);
        break;
    case Hyperbola: {
        ArrowScale = float(0.8 * W2 / v0);
        ViewScale = float(0.45 * H1 / 5 * 1.4 / v0);
        CenterX = nearest(W1 / 2.0);
        CenterY = nearest(H1 / 2.0);
        VelOriginX = nearest(0.1 * W2);
        SunRadius = nearest(0.35 * ViewScale);
        BodyRadius = std::min(nearest(0.5 * SunRadius), 7);
        ArrowHead = nearest(0.25 * ViewScale);
        // The asymptotes keep inside the picture's bottom.
        const int q = nearest(CenterY + CenterX * double(HypSemiMajor) / HypSemiMinor - H1);
        if (q < 0) CenterY = nearest(CenterY - q / 2.0);
        break;
    }
    default: {
        const double a = SemiMajor, b = SemiMinor, va = ApsisSpeed;
        // Ellipse velocities run from -va at the far apsis to v0 at the start, so their whole span
        // va + v0 is fitted into 80% of the width. VelOriginX then places the span's midpoint (v0
        // - va)/2 at the picture's centre.
        ArrowScale = float(0.8 * W2 / (va + v0));
        ViewScale = float(0.35 * H1 / a);
        // A wide ellipse takes its scale from the width.
        if (float(b * ViewScale) > float(0.35 * W1)) ViewScale = float(0.35 * W1 / b);
        CenterX = nearest(W1 / 2.0 - (v0 - va) / 2 * ArrowScale * 0.5);
        CenterY = nearest(H1 / 2.0 - (a - 1) * ViewScale * 0.5);
        VelOriginX = nearest(W2 / 2.0 - (v0 - va) / 2 * ArrowScale);
        SunRadius = OtherApsis < 1 ? nearest(0.3 * OtherApsis * ViewScale) : nearest(0.3 * ViewScale);
        // The lower bounds keep the sun and body visible when the other apsis is tiny.
        SunRadius = std::max(SunRadius, nearest(0.05 * ViewScale));
        BodyRadius = std::min(nearest(0.3 * SunRadius), 7);
        BodyRadius = std::max(BodyRadius, nearest(0.03 * a * ViewScale));
        ArrowHead = nearest(0.06 * a * ViewScale);
        break;
    }
    }
    VelOriginY = nearest(H2 / 2.0);
    ArrowBarb = nearest(ArrowHead / 3.0);
    // Hodograph points lie 1% farther out than the arrow tips: with ArrowScale 100, a unit
    // velocity's tip is 100 px away and its hodograph point 101 px.
    HodoScale = float(1.01 * ArrowScale);
    HalfSpan = nearest(W1 / 2.0);
    // This needs the constants already computed, because HodoCentreVelocity reads ApsisSpeed or
    // HodoRadius.
    HodoCenterX = nearest(VelOriginX + HodoCentreVelocity() * HodoScale);
}

void VELOCURVE_GLB::computePageLayout()
{
    const double v0 = InitialVelocity;
    const double PL = PrintLeft, PT = PrintTop, PW = PrintWidth, PH = PrintHeight;
    switch (OrbitType) {
    case Parabola:
    case Hyperbola: {
        const bool hyp = OrbitType == Hyperbola;
        PrintVelScale = float(PW / 2 * 0.7 / v0);
        PrintViewScale = hyp ? float(PH * 0.22 / 5 * 1.4 / v0) : float(PH * 0.22 / 6);
        PrintVelOriginX = nearest(PL + 0.6 * PW);
        PrintVelOriginY = hyp ? nearest(PT + 0.5 * PH + PrintViewScale) : nearest(PT + 0.5 * PH);
        PrintCenterX = nearest(PL + (hyp ? 0.24 : 0.22) * PW);
        PrintCenterY = hyp ? nearest(PT + 0.5 * PH) : nearest(PT + 0.5 * PH - 3 * PrintViewScale);
        PrintSunRadius = nearest(0.55 * PrintViewScale);
        PrintBodyRadius = nearest(0.6 * PrintSunRadius);
        PrintArrowHead = nearest((hyp ? 0.7 : 0.9) * PrintViewScale);
        // The clip box is in orbit units: a quarter of the page width and half its height. It
        // stays zero for the ellipse, whose printed body is always treated as inside.
        PrintClipX = float(0.25 * PW / PrintViewScale);
        PrintClipY = float(0.5 * PH / PrintViewScale);
        break;
    }
    default: {
        const double a = SemiMajor, b = SemiMinor, va = ApsisSpeed;
        PrintVelScale = float(0.5 * PW * 0.85 / (va + v0));
        PrintViewScale = float(0.5 * PH * 0.4 / a);
        if (b * PrintViewScale > 0.5 * PW * 0.3) PrintViewScale = float(0.5 * PW * 0.4 / b);
        PrintVelOriginX = nearest(PL + 0.76 * PW - (v0 - va) / 2 * PrintVelScale);
        PrintVelOriginY = nearest(PT + 0.5 * PH);
        PrintCenterX = nearest(PL + 0.25 * PW - (v0 - va) / 2 * PrintVelScale);
        PrintCenterY = PrintVelOriginY;
        PrintSunRadius = OtherApsis < 1 ? nearest(0.3 * OtherApsis * PrintViewScale) : nearest(0.4 * PrintViewScale);
        PrintSunRadius = std::max(PrintSunRadius, nearest(0.05 * PrintViewScale));
        PrintBodyRadius = std::max(nearest(0.35 * PrintSunRadius), nearest(0.03 * a * PrintViewScale));
        PrintArrowHead = nearest(0.2 * a * PrintViewScale);
        PrintClipX = PrintClipY = 0;
        break;
    }
    }
    PrintArrowBarb = nearest(PrintArrowHead / 3.0);
    PrintHodoCenterX = nearest(PrintVelOriginX + HodoCentreVelocity() * PrintVelScale);
}

void VELOCURVE_GLB::InitOrbit(double w1, double h1, double w2, double h2, bool printing, int printLeft, int printTop,
                              int printWidth, int printHeight)
{
    Printing = printing;
    InstantCount = 0;
    TickInInstant = 0;
    Ended = false;
    // An orbit type the list does not offer keeps the ellipse.
    if (OrbitType < Ellipse || OrbitType > Hyperbola) OrbitType = Ellipse;
    // A velocity typed but not yet checked, or left from another orbit
    // type, never reaches the layout: no NaN, no division by zero. The run
    // that was on the screen goes on with its own velocity, which is also
    // the one the box gets back when its check refuses the typed text.
    if (!Admissible(OrbitType, InitialVelocity))
        InitialVelocity = Admissible(OrbitType, LayoutVelocity) ? LayoutVelocity : RangeOf(OrbitType).Default;
    // The parabola's range admits 1.414 to 1.4145, but the run always uses exactly sqrt(2) so that
    // v0² is 2.
    if (OrbitType == Parabola) InitialVelocity = std::sqrt(2.0);
    LayoutVelocity = InitialVelocity;

    // Sizes are kept at least 1 pixel.
    W1 = std::max(1, nearest(w1));
    H1 = std::max(1, nearest(h1));
    W2 = std::max(1, nearest(w2));
    H2 = std::max(1, nearest(h2));
    setCounts();
    computeConstants();
    computeScreenLayout();
    PrintLeft = printLeft;
    PrintTop = printTop;
    PrintWidth = std::max(1, printWidth);
    PrintHeight = std::max(1, printHeight);
    // Without printing, the page fields keep their earlier values, and placePrinted does nothing.
    if (Printing) computePageLayout();
    FirstLeg = true;

    orr::ResetKeplerState(Body, 0, 1, InitialVelocity, 0);

    // The trails start at the start point, with the first arrow there.
    newTrailPoint();
    // Filling every slot with the start point means the shifting in motionTick only moves copies
    // of the start through the trail, never points of an earlier run.
    for (int i = 1; i < 20; ++i) {
        TrailX[i] = TrailX[0];
        TrailY[i] = TrailY[0];
        HodoX[i] = HodoX[0];
        HodoY[i] = HodoY[0];
    }
    Current = ScreenArrow();
    OldMoving = InstantStart = Current;

    StepsPerCall = 300;
    // The run's total number of steps times TimeStep equals RunSpan. For the ellipse at v0 = 0.75
    // on screen: 24·10·10·300 = 720000 steps, so TimeStep ≈ 3.646/720000 ≈ 5.06e-6.
    TimeStep = RunSpan / InstantsPerLeg / TicksPerInstant / CallsPerTick / StepsPerCall;
    Steps = orr::MakeStepConstants(TimeStep);

    placePrinted();
    // Old equals new, so the first printed segment has zero length.
    PrintBodyOld = PrintBody;
    PrintHodoOld = PrintHodo;
    PrintBodyInside = true;
}

void VELOCURVE_GLB::placePrinted()
{
    if (!Printing) return;
    PrintBody = ToPage(Body.X, Body.Y);
    PrintHodo = PageHodoPoint(Body.VX, Body.VY);
}

void VELOCURVE_GLB::newTrailPoint()
{
    const Pt b = ToScreen(Body.X, Body.Y), h = HodoPoint(Body.VX, Body.VY);
    TrailX[0] = b.X;
    TrailY[0] = b.Y;
    HodoX[0] = h.X;
    HodoY[0] = h.Y;
}

// ---------------------------------------------------------------------------
// The run

void VELOCURVE_GLB::RunKeplerSteps(orr::DataRowSink* rows)
{
    for (int i = 0; i < StepsPerCall; ++i) orr::IntegrateStep(Body, Steps);
    if (rows) {
        const float row[4] = {float(Body.X), float(Body.Y), float(Body.VX), float(Body.VY)};
        rows->WriteRow(row);
    }
}

void VELOCURVE_GLB::motionTick(RunSink& sink, orr::DataRowSink* rows)
{
    // The arrow is taken on the instant's first tick, before any motion. It is the one kept on the
    // pictures.
    if (TickInInstant == 0) InstantStart = Current;
    ++TickInInstant;
    sink.InstantStartArrow();
    for (int c = 0; c < CallsPerTick; ++c) {
        RunKeplerSteps(rows);
        // Shifting from the oldest slot down keeps every value until it has been copied, and frees
        // slot 0 for newTrailPoint.
        for (int i = 19; i > 0; --i) {
            TrailX[i] = TrailX[i - 1];
            TrailY[i] = TrailY[i - 1];
            HodoX[i] = HodoX[i - 1];
            HodoY[i] = HodoY[i - 1];
        }
        if (Printing) {
            // The previous points are saved before placePrinted overwrites them, so the sink can
            // draw the segment from old to new.
            PrintBodyOld = PrintBody;
            PrintHodoOld = PrintHodo;
            placePrinted();
            PrintBodyInside = OrbitType == Ellipse ||
                              (std::fabs(float(Body.X)) < PrintClipX && std::fabs(float(Body.Y)) < PrintClipY);
        }
        newTrailPoint();
        sink.AfterCall();
    }
    // Current is rebuilt only after the last call, so its base is the newest trail point.
    OldMoving = Current;
    Current = ScreenArrow();
    sink.MoveArrow();
}

// instantEnd runs on the tick after TicksPerInstant motion ticks, so that tick moves nothing.
bool VELOCURVE_GLB::instantEnd(RunSink& sink)
{
    TickInInstant = 0;
    // Counting from 0, an open leg gets InstantsPerLeg marks, then one more instant of motion, and
    // then the leg ends. With 8 instants a leg has 9 instants of motion and 8 marks. The ellipse
    // always marks here, and Tick ends it on its InstantsPerLeg-th mark.
    if (OrbitType == Ellipse || InstantCount < InstantsPerLeg) {
        ++InstantCount;
        sink.Mark();
        return false;
    }
    // An open orbit's leg is over.
    if (FirstLeg) {
        switchLeg(sink);
        return false;
    }
    return true;
}

void VELOCURVE_GLB::switchLeg(RunSink& sink)
{
    // The body jumps to the mirror image of its place about the vertical
    // through the centre and flies the incoming branch back to the start.
    Body.X = -Body.X;
    Body.VY = -Body.VY;
    newTrailPoint();
    if (Printing) {
        PrintBody = ToPage(Body.X, Body.Y);
        PrintHodo = PageHodoPoint(Body.VX, Body.VY);
    }
    // When LegSwitched is called, trail point 0 and the printed points are already new. Current
    // and the older trail slots still hold the first leg's values.
    sink.LegSwitched();
    // The new leg's arrow, drawn from the next tick on.
    Current = ScreenArrow();
    // Refilling the trail with the mirror point keeps it from carrying points of the first leg.
    for (int i = 1; i < 20; ++i) {
        TrailX[i] = TrailX[0];
        TrailY[i] = TrailY[0];
        HodoX[i] = HodoX[0];
        HodoY[i] = HodoY[0];
    }
    InstantCount = 0;
    FirstLeg = false;
}

bool VELOCURVE_GLB::Tick(RunSink& sink, orr::DataRowSink* rows)
{
    // After the end, further ticks do nothing until InitOrbit clears Ended.
    if (Ended) return false;
    bool over = false;
    if (TickInInstant < TicksPerInstant) motionTick(sink, rows);
    else over = instantEnd(sink);
    // For the ellipse the count alone decides the end, overriding what instantEnd returned.
    if (OrbitType == Ellipse) over = InstantCount >= InstantsPerLeg;
    if (!over) return false;
    Ended = true;
    sink.RunEnded();
    return true;
}

// ---------------------------------------------------------------------------
// Geometry

Pt VELOCURVE_GLB::ToScreen(double x, double y) const
{
    // Screen and page y grow downward, so orbit y is subtracted.
    return {nearest(CenterX + x * ViewScale), nearest(CenterY - y * ViewScale)};
}

Pt VELOCURVE_GLB::ToPage(double x, double y) const
{
    return {nearest(PrintCenterX + x * PrintViewScale), nearest(PrintCenterY - y * PrintViewScale)};
}

Pt VELOCURVE_GLB::HodoPoint(double vx, double vy) const
{
    return {nearest(VelOriginX + vx * HodoScale), nearest(VelOriginY - vy * HodoScale)};
}

Pt VELOCURVE_GLB::PageHodoPoint(double vx, double vy) const
{
    return {nearest(PrintVelOriginX + vx * PrintVelScale), nearest(PrintVelOriginY - vy * PrintVelScale)};
}

Arrow VELOCURVE_GLB::MakeArrow(Pt P, double vx, double vy, double k, int L, int w)
{
    const Pt T{nearest(P.X + vx * k), nearest(P.Y - vy * k)};
    Speed = float(std::sqrt(vx * vx + vy * vy));
    // A zero velocity gives a zero unit vector, so the head point and both barbs collapse onto the
    // tip.
    const float ux = Speed > 0 ? float(vx) / Speed : 0.f, uy = Speed > 0 ? float(vy) / Speed : 0.f;
    const Pt B{nearest(T.X - L * ux), nearest(T.Y + L * uy)};
    // (uy, ux) is perpendicular to the shaft's screen direction (ux, -uy). E2 is E1 reflected
    // through B, which puts the barbs on both sides of the shaft.
    const Pt E1{nearest(B.X - w * uy), nearest(B.Y - w * ux)};
    const Pt E2{2 * B.X - E1.X, 2 * B.Y - E1.Y};
    return {P, T, E1, E2};
}

ArrowPair VELOCURVE_GLB::ScreenArrow()
{
    // The base is trail point 0, so newTrailPoint must have run for the current body state.
    const Arrow a = MakeArrow({TrailX[0], TrailY[0]}, Body.VX, Body.VY, ArrowScale, ArrowHead, ArrowBarb);
    return {a, a.MovedTo({VelOriginX, VelOriginY})};
}

ArrowPair VELOCURVE_GLB::PageArrow()
{
    const Arrow a = MakeArrow(PrintBody, Body.VX, Body.VY, PrintVelScale, PrintArrowHead, PrintArrowBarb);
    return {a, a.MovedTo({PrintVelOriginX, PrintVelOriginY})};
}

double VELOCURVE_GLB::HodoCentreVelocity() const
{
    const double v0 = InitialVelocity;
    switch (OrbitType) {
    case Parabola: return v0 / 2;
    // This equals v0 - 1/v0, so the circle passes through the start velocity v0: for 1.55, the
    // centre 0.905 plus the radius 0.645 gives 1.55.
    case Hyperbola: return std::sqrt(double(HodoRadius) * HodoRadius + double(ExcessSpeed) * ExcessSpeed);
    default: return (v0 - ApsisSpeed) / 2;
    }
}

double VELOCURVE_GLB::HodoRadiusVelocity() const
{
    const double v0 = InitialVelocity;
    switch (OrbitType) {
    case Parabola: return v0 / 2;
    case Hyperbola: return HodoRadius;
    // The apsis velocities v0 and -va are opposite ends of a diameter, which gives this radius and
    // the centre (v0 - va)/2.
    default: return (v0 + ApsisSpeed) / 2;
    }
}

std::vector<XY> VELOCURVE_GLB::EllipsePoints() const
{
    std::vector<XY> p;
    p.reserve(1002);
    p.push_back({0, 1});
    const float step = float(2 * Pi / 1000);
    double phi = 0;
    for (int i = 0; i < 1001; ++i) {
        phi += step;
        const double c = float(std::cos(phi));
        // This is the polar form r = p/(1 + e cos φ), with p = v0² and φ measured from the +y
        // axis. At φ = 0, r = v0²/v0² = 1, the start point. The 1001 steps of 2π/1000 go one step
        // past the start.
        const double r = VelocitySquared / (1 + Eccentricity * c);
        p.push_back({r * std::sin(phi), r * c});
    }
    return p;
}

double VELOCURVE_GLB::OpenCurveY(double x, bool farBranch) const
{
    if (OrbitType == Parabola) return 1 - x * x / (VelocitySquared * VelocitySquared);
    const float b2 = HypSemiMinor * HypSemiMinor;
    // At x = 0 the near branch gives 1 + a' - a' = 1, which is the start point.
    const double root = HypSemiMajor * std::sqrt(1 + x * x / b2);
    return farBranch ? HypCenterHeight + root : HypCenterHeight - root;
}

std::vector<Pt> VELOCURVE_GLB::ScreenOpenCurve(bool farBranch) const
{
    std::vector<Pt> p;
    p.reserve(2 * HalfSpan + 1);
    // Column col stands for x = (col - HalfSpan)/ViewScale. This lines up with the pixel columns
    // because open orbits set CenterX to the same nearest(W1/2) as HalfSpan.
    double x = -HalfSpan / double(ViewScale);
    p.push_back({0, nearest(CenterY - OpenCurveY(x, farBranch) * ViewScale)});
    for (int col = 1; col <= 2 * HalfSpan; ++col) {
        x += 1 / double(ViewScale);
        p.push_back({col, nearest(CenterY - OpenCurveY(x, farBranch) * ViewScale)});
    }
    return p;
}

std::vector<std::array<Pt, 2>> VELOCURVE_GLB::PageOpenCurve(bool farBranch) const
{
    std::vector<std::array<Pt, 2>> chords;
    const double dx = 1 / double(PrintViewScale);
    double x = -double(PrintClipX);
    Pt prev = ToPage(x, OpenCurveY(x, farBranch));
    // Steps are one printer pixel wide. Since PrintClipX is 0.25·PW/PrintViewScale, n is about
    // PW/2.
    const long n = std::lround(2 * double(PrintClipX) / dx);
    for (long i = 0; i < n; ++i) {
        x += dx;
        const double y = OpenCurveY(x, farBranch);
        const Pt next = ToPage(x, y);
        // prev advances even for a dropped chord, so the chord that re-enters the box starts at
        // the last outside point.
        if (std::fabs(float(y)) < PrintClipY) chords.push_back({prev, next});
        prev = next;
    }
    return chords;
}

std::array<Pt, 2> VELOCURVE_GLB::AsymptoticVelocityEnds(bool page) const
{
    const double a = HypSemiMajor, b = HypSemiMinor, c = std::sqrt(a * a + b * b);
    const double k = page ? PrintVelScale : ArrowScale;
    // With c = sqrt(a² + b²), the components v_inf·b/c and v_inf·a/c give a vector of length v_inf
    // along the asymptote, whose slope is a/b. Both ends point right: one below the origin and one
    // above it.
    const int vx = nearest(ExcessSpeed * b / c * k), vy = nearest(ExcessSpeed * a / c * k);
    const Pt o = page ? Pt{PrintVelOriginX, PrintVelOriginY} : Pt{VelOriginX, VelOriginY};
    return {Pt{o.X + vx, o.Y + vy}, Pt{o.X + vx, o.Y - vy}};
}

std::array<std::array<Pt, 2>, 2> VELOCURVE_GLB::ScreenAsymptotes() const
{
    const double slope = double(HypSemiMajor) / HypSemiMinor;
    // This is the screen row of the hyperbola's centre (0, HypCenterHeight), through which both
    // asymptotes pass.
    const double row = CenterY - HypCenterHeight * double(ViewScale);
    const int left = CenterX - HalfSpan, right = CenterX + HalfSpan;
    return {{{Pt{left, nearest(row + slope * HalfSpan)}, Pt{right, nearest(row - slope * HalfSpan)}},
             {Pt{left, nearest(row - slope * HalfSpan)}, Pt{right, nearest(row + slope * HalfSpan)}}}};
}

std::array<std::array<XY, 2>, 2> VELOCURVE_GLB::PageAsymptotes() const
{
    const double slope = double(HypSemiMajor) / HypSemiMinor;
    double top = HypCenterHeight + PrintClipX * slope;
    const double low = HypCenterHeight - PrintClipX * slope;
    double x2 = PrintClipX;
    // When the upper end would rise past PrintClipY, it is moved back along the same line: x2 =
    // (PrintClipY - HypCenterHeight)/slope.
    if (top > PrintClipY) {
        top = PrintClipY;
        x2 = (PrintClipY - HypCenterHeight) / slope;
    }
    return {{{XY{-double(PrintClipX), low}, XY{x2, top}}, {XY{double(PrintClipX), low}, XY{-x2, top}}}};
}

std::array<Pt, 2> VELOCURVE_GLB::AsymptoticDirections(Pt origin, int reach) const
{
    const double slope = double(HypSemiMajor) / HypSemiMinor;
    return {Pt{origin.X + reach, nearest(origin.Y + slope * reach)},
            Pt{origin.X + reach, nearest(origin.Y - slope * reach)}};
}

} // namespace velo
