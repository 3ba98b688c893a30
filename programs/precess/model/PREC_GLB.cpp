/*
 * Models a satellite in the equatorial plane of a planet whose flattening b adds a term to the
 * inverse-square pull, and computes what the display draws for it. Inputs are range-checked
 * setters, and each change refreshes the characteristic velocities that bound the launch speed.
 * ComputeLayout derives the apsides, period, view scales and step sizes from the inputs and must
 * run before SetInitialState, which maps the start point through View. SetInitialState freezes the
 * inputs into the Run fields; AdvanceAnimation then integrates a four-stage step and reports time
 * marks and moves to a TickSink. Reference curves give the unperturbed Kepler ellipse and the
 * osculating ellipse, both analytically and by integrating a copy.
 */
#include "PREC_GLB.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

using orr::CInt;
using orr::CLng;

namespace prec {

namespace {

// The factor s of the perturbed force at distance r: a = s·r.
inline double OblateFactor(double b, double r) { return -(1 + b / (r * r)) / (r * r * r); }

// A stage point that falls on the centre would divide by zero; the run
// keeps off the centre, and this only keeps the numbers finite.
constexpr double MinStageDistance = 1e-100;

// !(rho >= min) also replaces a NaN distance. The factor is stored in the state, so the last
// stage's factor becomes the next step's first.
inline void oblateStage(orr::KeplerState& s, double b, double px, double py, double& ax, double& ay)
{
    double rho = std::sqrt(px * px + py * py);
    if (!(rho >= MinStageDistance)) rho = MinStageDistance;
    s.StageDistance = rho;
    s.AccelFactor = OblateFactor(b, rho);
    ax = s.AccelFactor * px;
    ay = s.AccelFactor * py;
}

// The suite's step with the perturbed factor at each stage point; the first
// stage reuses the factor of the previous step's last stage.
void OblateStep(orr::KeplerState& s, const orr::StepConstants& c, double b)
{
    const double x = s.X, y = s.Y, vx = s.VX, vy = s.VY;
    // The first stage uses the stored factor and does no new evaluation.
    const double k1x = s.AccelFactor * x, k1y = s.AccelFactor * y;
    const double p1x = x + vx * c.StepHalf, p1y = y + vy * c.StepHalf;
    double k2x, k2y;
    oblateStage(s, b, p1x, p1y, k2x, k2y);
    const double p2x = p1x + k1x * c.StepHalfSq, p2y = p1y + k1y * c.StepHalfSq;
    double k3x, k3y;
    oblateStage(s, b, p2x, p2y, k3x, k3y);
    const double p3x = x + vx * c.StepH + k2x * c.StepSqHalf, p3y = y + vy * c.StepH + k2y * c.StepSqHalf;
    double k4x, k4y;
    oblateStage(s, b, p3x, p3y, k4x, k4y);
    // The position takes the three earlier stages with weight h²/6 each; the velocity takes the
    // weights 1, 2, 2, 1 times h/6.
    s.X = x + vx * c.StepH + (k1x + k2x + k3x) * c.StepSqSixth;
    s.Y = y + vy * c.StepH + (k1y + k2y + k3y) * c.StepSqSixth;
    s.VX = vx + (k1x + 2 * k2x + 2 * k3x + k4x) * c.StepSixth;
    s.VY = vy + (k1y + 2 * k2y + 2 * k3y + k4y) * c.StepSixth;
}

// The point at distance rho in direction psi, measured from the positive y
// axis towards the positive x axis.
inline Point Polar(double rho, double psi) { return {rho * std::sin(psi), rho * std::cos(psi)}; }

} // namespace

// The fields are in the order oblateness, distance, velocity, as the default return shows. That
// default is reached only for a value outside the listed cases.
ExampleValues ExampleInputs(Example e)
{
    switch (e) {
    case Example::SphericalSymmetry: return {0, 8, 0.5};
    case Example::OblateSpheroid: return {0.5, 8, 0.5};
    case Example::DilateSpheroid: return {-0.5, 8, 0.5};
    case Example::ClosedOrbitOblate: return {0.49366, 8, 0.5};
    case Example::ClosedOrbitProlate: return {-1, 8, 0.4056};
    }
    return {DefaultInputs::Oblateness, DefaultInputs::Distance, DefaultInputs::Velocity};
}

// For b = 0.5 and d = 8: Circular ≈ 1.0039, Epsilon ≈ 0.0026 and Escape ≈ 1.416. Minimal is
// computed only for b > 0 and is about 0.446 here; for b ≤ 0 it keeps the struct's default.
CharacteristicVelocities ComputeCharacteristicVelocities(double b, double d)
{
    CharacteristicVelocities v;
    // Inside the admissible ranges (d >= 1, |b| <= 1) 1 + b/d^2 >= 0; the
    // roots are taken of non-negative numbers whatever reaches them.
    v.Circular = std::sqrt(std::max(0.0, 1 + b / (d * d)));
    v.Epsilon = b / (3 * d * d);
    v.Escape = std::sqrt(std::max(0.0, 2 * (1 + v.Epsilon)));
    if (b > 0) {
        const double e = v.Epsilon;
        v.Minimal = std::sqrt(std::max(0.0, 2 * (2 * std::sqrt(e * (e + 1)) - e)));
    }
    return v;
}

bool SecondApsisRatio(double b, double d, double V, double& u)
{
    const CharacteristicVelocities cv = ComputeCharacteristicVelocities(b, d);
    if (!(V > cv.Minimal && V < cv.Escape)) return false;
    // Gives the unperturbed ratio d / other apsis. For example, V = 0.5 gives u0 = 7, so for b = 0
    // the other apsis is 8/7 ≈ 1.143 when d = 8.
    const double u0 = (V != 0 && V * V < 2) ? 2 / (V * V) - 1 : 0;
    const double eps = cv.Epsilon;
    double r;
    // For a small |b| the unperturbed ratio gets a first-order correction in eps. Otherwise the
    // ratio is a root of u² + c·u - (c + 1/eps) = 0, and the sign of b chooses which root.
    if (std::fabs(b) < 0.01) {
        r = u0 + (2 * eps / (V * V)) * (1 + u0 + u0 * u0);
    } else {
        const double c = 1 - V * V / (2 * eps);
        const double D = std::max(0.0, c * c / 4 - (c + 1 / eps));
        r = b > 0 ? -c / 2 - std::sqrt(D) : -c / 2 + std::sqrt(D);
    }
    // Rejects a speed outside (Minimal, Escape) and any root that is not positive or not finite; u
    // is written only on success.
    if (!(r > 0) || !std::isfinite(r)) return false;
    u = r;
    return true;
}

Cell ViewLayout::Map(double x, double y) const
{
    // Screen y grows downward, so the model's y is subtracted from the centre.
    return {int(CLng(CenterX + x * ViewScale)), int(CLng(CenterY - y * ViewScale))};
}

Cell PrintLayout::Map(double x, double y) const
{
    return {int(CLng(PrintCenterX + x * PrintScale)), int(CLng(PrintCenterY - y * PrintScale))};
}

Arrow MakeArrow(Cell head, double vx, double vy, float speed, float scale, int back, int side)
{
    Arrow a;
    a.Head = head;
    // The tip lies at the head plus the velocity times scale, with y flipped like Map.
    a.Tip = {int(CLng(head.X + vx * scale)), int(CLng(head.Y - vy * scale))};
    const float ux = speed > 0 ? float(vx) / speed : 0, uy = speed > 0 ? float(vy) / speed : 0;
    // The barbs' root lies back pixels behind the tip along the unit velocity. With speed 0 the
    // unit vector is zero, and the root and both barbs fall on the tip.
    const Cell root{int(CLng(a.Tip.X - back * ux)), int(CLng(a.Tip.Y + back * uy))};
    a.Barb1 = {int(CLng(root.X - side * uy)), int(CLng(root.Y - side * ux))};
    // Barb2 is Barb1 reflected through the root, so the two barbs are symmetric about the shaft.
    a.Barb2 = {2 * root.X - a.Barb1.X, 2 * root.Y - a.Barb1.Y};
    return a;
}

// ---- Inputs ----

PREC_GLB::PREC_GLB()
{
    // The order is needed: SetInitialState maps the start point through View, which ComputeLayout
    // fills, here for a 600 by 600 picture.
    ComputeCharacteristicVelocities();
    ComputeLayout(600, 600);
    SetInitialState(nullptr);
}

bool PREC_GLB::SetOblateness(double b)
{
    // The negated test also rejects NaN; on rejection the stored value is left unchanged.
    if (!(b >= InputLimits::OblatenessMin && b <= InputLimits::OblatenessMax)) return false;
    Oblateness = b;
    ComputeCharacteristicVelocities();
    return true;
}

bool PREC_GLB::SetInitialDistance(double d)
{
    if (!(d >= InputLimits::DistanceMin && d <= InputLimits::DistanceMax)) return false;
    InitialDistance = d;
    ComputeCharacteristicVelocities();
    return true;
}

bool PREC_GLB::SetInitialVelocity(double V)
{
    if (!(V >= InputLimits::VelocityMin && V <= InputLimits::VelocityMax)) return false;
    InitialVelocity = V;
    return true;
}

void PREC_GLB::SetDefaultInputs()
{
    SetInitialDistance(DefaultInputs::Distance);
    SetOblateness(DefaultInputs::Oblateness);
    SetInitialVelocity(DefaultInputs::Velocity);
}

void PREC_GLB::ApplyExample(Example e)
{
    const ExampleValues v = ExampleInputs(e);
    SetInitialDistance(v.d);
    SetOblateness(v.b);
    SetInitialVelocity(v.V);
}

void PREC_GLB::ComputeCharacteristicVelocities()
{
    Velocities = prec::ComputeCharacteristicVelocities(Oblateness, InitialDistance);
}

double PREC_GLB::LaunchVelocity() const
{
    const CharacteristicVelocities cv = prec::ComputeCharacteristicVelocities(Oblateness, InitialDistance);
    double V = InitialVelocity;
    // Keeps the launch speed 0.01 inside (Minimal, Escape). For example, with b = 0.5 and d = 8,
    // an input of 2 is launched at about 1.406. If that interval is narrower than 0.02, the
    // Minimal bound wins, being applied last.
    if (V >= cv.Escape) V = cv.Escape - 0.01;
    if (V <= cv.Minimal) V = cv.Minimal + 0.01;
    return V;
}

// ---- Layout ----

void PREC_GLB::ComputeLayout(double W, double H)
{
    ComputeCharacteristicVelocities();
    const double d = InitialDistance, b = Oblateness;
    const double V = LaunchVelocity();
    // Speeds inside the model are V / sqrt(d); SetInitialState launches with the same value.
    LaunchSpeed = V / std::sqrt(d);

    double u0 = 0;
    if (V != 0 && V * V < 2) {
        u0 = 2 / (V * V) - 1;
        // The Kepler semi-axis is the mean of d and d/u0, for example (8 + 8/7)/2 ≈ 4.571 for V =
        // 0.5. Unbound or zero speeds get the fixed value 40.
        KeplerSemiAxis = (d + d / u0) / 2;
    } else {
        KeplerSemiAxis = 40;
    }
    double u = 0;
    // When no second apsis is found, the previous positive value is kept; if there is none, a
    // circle at d is assumed.
    if (SecondApsisRatio(b, d, V, u)) OtherApsis = d / u;
    else if (!(OtherApsis > 0)) OtherApsis = d;

    float vp;
    if (OtherApsis > d) {
        MaxDistance = OtherApsis;
        MinDistance = d;
        vp = float(V / std::sqrt(d));
    } else {
        MaxDistance = d;
        MinDistance = OtherApsis;
        // With d as the apocentre, the pericentre speed follows from the conserved angular
        // momentum V·sqrt(d). For example, 0.5 / sqrt(8) × 8 / (8/7) ≈ 1.237.
        vp = float(V * d / (OtherApsis * std::sqrt(d)));
    }
    PericentreSpeed = vp;
    // The period of a Kepler orbit with the mean of the apsides as semi-axis: about 2π × 4.571^1.5
    // ≈ 61.4 in the example.
    Period = 2 * Pi * std::pow((MaxDistance + MinDistance) / 2, 1.5);

    // The shorter side of the picture.
    const double n = W > H ? CInt(H) : CInt(W);
    ViewLayout& L = View;
    // The far apsis lands at 45% of the shorter side from the centre; an orbit reaching below 1.25
    // is shrunk a further 5%.
    L.ViewScale = float(0.45 * n / MaxDistance);
    L.VelocityScale = float(0.45 * n / vp);
    if (OtherApsis < 1.25) L.ViewScale = 0.95f * L.ViewScale;
    L.CenterX = CInt(W / 2);
    L.CenterY = CInt(H / 2);
    L.ArrowBack = CInt(0.08 * vp * L.VelocityScale);
    L.ArrowSide = CInt(L.ArrowBack / 3.0);
    L.PlanetPixels = std::max(CInt(L.ViewScale), CInt(0.1 * L.ViewScale));
    // An orbit that passes close to or through the surface stays visible:
    // the planet is drawn smaller (the picture says by how much).
    if (OtherApsis < 1.25) L.PlanetPixels = CInt(0.7 * OtherApsis * L.ViewScale);
    L.HeadRadius = CInt(0.25 * L.PlanetPixels);
    if (L.HeadRadius > 0.025 * n) L.HeadRadius = CInt(0.025 * n);
    if (L.HeadRadius < 0.015 * n) L.HeadRadius = CInt(0.015 * n);
    // The final clamp to 4..9 pixels overrides the two bounds above.
    L.HeadRadius = std::clamp(L.HeadRadius, 4, 9);
    L.OutlineRadius = L.HeadRadius + 1;

    // Eccentric orbits get more steps per time unit and more units per
    // drawn segment.
    const double ratio = MaxDistance / MinDistance;
    // For example, an apsis ratio of 10 gives 4 units per drawn segment and 8 steps per unit.
    UnitsPerSegment = std::max(1, CInt(0.1 * ratio + 3));
    UnitsPerMark = 1000;
    StepsPerUnit = std::max(1, CInt(0.5 * ratio + 3));
    // 1000 units make one time mark. With this step size and StepsPerUnit steps per unit, one mark
    // spans one period, and TimeUnit makes TimeInPeriods count periods.
    Steps = orr::MakeStepConstants(Period / UnitsPerMark / StepsPerUnit);
    TimeUnit = 1.0f / UnitsPerMark;
}

void PREC_GLB::ComputeRunLayout(double W, double H)
{
    // The inputs may have been edited since the launch. The layout is taken from the running
    // orbit's frozen values, and then the inputs and their velocities are put back.
    const double b = Oblateness, d = InitialDistance, V = InitialVelocity;
    Oblateness = RunOblateness;
    InitialDistance = RunDistance;
    InitialVelocity = RunVelocity;
    ComputeLayout(W, H);
    Oblateness = b;
    InitialDistance = d;
    InitialVelocity = V;
    ComputeCharacteristicVelocities();
}

// Reads MaxDistance, PericentreSpeed, OtherApsis and View.PlanetPixels, so ComputeLayout must have
// run first.
void PREC_GLB::ComputePrintLayout(int printLeft, int printTop, int printWidth, int printHeight)
{
    PrintLayout& P = Print;
    const double H = std::min(printWidth, printHeight);
    const float vp = PericentreSpeed;
    P.PrintScale = float(0.45 * H / MaxDistance);
    P.PrintVelocityScale = float(0.5 * H / vp);
    P.PrintCenterX = printLeft + printWidth / 2;
    P.PrintCenterY = printTop + printHeight / 2;
    P.PrintArrowBack = CInt(0.07 * vp * P.PrintVelocityScale);
    P.PrintArrowSide = CInt(P.PrintArrowBack / 3.0);
    P.PrintPlanetPixels = CInt(P.PrintScale);
    P.PrintHeadRadius = CInt(0.25 * View.PlanetPixels);
    if (P.PrintHeadRadius > 0.06 * H) P.PrintHeadRadius = CInt(0.06 * H);
    if (P.PrintHeadRadius < 0.01 * H) P.PrintHeadRadius = CInt(0.01 * H);
    if (OtherApsis < 1.2) P.PrintPlanetPixels = CInt(0.8 * OtherApsis * P.PrintScale);
    if (P.PrintPlanetPixels < CInt(0.1 * P.PrintScale)) P.PrintPlanetPixels = CInt(0.1 * P.PrintScale);
}

void PREC_GLB::Zoom(float factor)
{
    const float s = View.ViewScale * factor;
    // A product that is not finite, not positive or too large leaves the scale unchanged.
    if (std::isfinite(s) && s > 0 && s < 1e30f) View.ViewScale = s;
}

// ---- State and run ----

float PREC_GLB::Speed() const { return float(std::sqrt(S.VX * S.VX + S.VY * S.VY)); }

void PREC_GLB::WriteRow(orr::DataRowSink* rows) const
{
    // A null sink writes nothing; a row is x, y, vx, vy.
    if (!rows) return;
    const float row[4] = {float(S.X), float(S.Y), float(S.VX), float(S.VY)};
    rows->WriteRow(row);
}

void PREC_GLB::SetInitialState(orr::DataRowSink* rows)
{
    TimeInPeriods = 0;
    UnitCount = 0;
    RunOblateness = Oblateness;
    RunDistance = InitialDistance;
    // The Run fields freeze the inputs, so the running orbit ignores later edits; the velocity
    // stored is the clamped launch speed.
    RunVelocity = LaunchVelocity();
    const double d = RunDistance;
    S.X = 0;
    S.Y = d;
    S.VX = RunVelocity / std::sqrt(d);
    S.VY = 0;
    const double r = std::sqrt(S.X * S.X + S.Y * S.Y);
    S.StageDistance = r;
    // Seeds the stored factor that the first step's first stage reuses.
    S.AccelFactor = OblateFactor(RunOblateness, r);
    CurrentSpeed = Speed();
    // Both heads start at the same cell, so the first segment drawn has zero length.
    Head[0] = Head[1] = View.Map(S.X, S.Y);
    WriteRow(rows);
}

void PREC_GLB::IntegrateOblateSteps()
{
    for (int i = 0; i < StepsPerUnit; ++i) OblateStep(S, Steps, RunOblateness);
}

void PREC_GLB::IntegrateKeplerSteps(const orr::StepConstants& c)
{
    for (int i = 0; i < StepsPerUnit; ++i) orr::IntegrateStep(S, c);
}

void PREC_GLB::MoveHead(bool printing)
{
    Head[1] = Head[0];
    Head[0] = View.Map(S.X, S.Y);
    if (printing) PrintHead = Print.Map(S.X, S.Y);
}

void PREC_GLB::AdvanceAnimation(TickSink& sink, orr::DataRowSink* rows)
{
    // Each tick runs three segments of UnitsPerSegment units. After each segment one row is
    // written and the bodies are moved; every UnitsPerMark units, one period, a time mark is
    // raised.
    for (int segment = 0; segment < 3; ++segment) {
        for (int unit = 0; unit < UnitsPerSegment; ++unit) {
            ++UnitCount;
            IntegrateOblateSteps();
            TimeInPeriods += TimeUnit;
            if (UnitCount >= UnitsPerMark) {
                UnitCount = 0;
                sink.TimeMark();
            }
        }
        WriteRow(rows);
        sink.MoveBodies();
    }
}

double PREC_GLB::Energy() const
{
    const double r = std::sqrt(S.X * S.X + S.Y * S.Y);
    // The potential -1/r - b/(3r³) is the one whose gradient gives the force that OblateFactor
    // uses.
    return (S.VX * S.VX + S.VY * S.VY) / 2 - 1 / r - RunOblateness / (3 * r * r * r);
}

double PREC_GLB::AngularMomentum() const { return S.X * S.VY - S.Y * S.VX; }

// ---- Reference curves ----

std::vector<Point> PREC_GLB::UnperturbedCurve() const
{
    std::vector<Point> points;
    if (!KeplerBound()) return points;
    const float d = float(InitialDistance);
    // With a below d this gives a negative e, so d is the apocentre; at θ = 0 the radius p/(1 + e)
    // equals d either way.
    const float e = float((KeplerSemiAxis - InitialDistance) / KeplerSemiAxis);
    const float p = d * (1 + e);
    const float dTheta = float(2 * Pi / 500);
    points.reserve(501);
    // Angles are measured from the +y axis like the launch point; 500 steps of 2π/500 close the
    // curve in 501 points.
    points.push_back({0, InitialDistance});
    float theta = 0;
    for (int i = 1; i <= 500; ++i) {
        theta += dTheta;
        const float rho = p / (1 + e * std::cos(theta));
        points.push_back({double(rho * std::sin(theta)), double(rho * std::cos(theta))});
    }
    return points;
}

OsculatingEllipse PREC_GLB::Osculating() const
{
    OsculatingEllipse o;
    const double x = S.X, y = S.Y, vx = S.VX, vy = S.VY;
    const double r = std::sqrt(x * x + y * y), v = std::sqrt(vx * vx + vy * vy);
    if (!(r > 0) || !(v > 0)) return o;
    const double c = v * v * r;
    // The vis-viva relation with unit attraction. c > 2 gives a negative a, so open orbits fail
    // the range test below, as do ellipses larger than twice MaxDistance.
    const double a = r / (2 - c);
    if (!(a >= 0.01 && a <= 2 * MaxDistance)) return o;
    // The direction of the position, from the positive y axis towards the
    // positive x axis, with its sign also on the x axis (y = 0).
    const double phi = std::atan2(x, y);
    const double f = -(x * vx + y * vy) / (r * v);
    const double e = std::sqrt(std::max(0.0, (c - 1) * (c - 1) + (1 - (c - 1) * (c - 1)) * f * f));
    const double ra = a * (1 + e), rp = a * (1 - e), p = (1 + e) * rp;
    // The true anomaly of the present point: 0 at the pericentre and pi at
    // the apocentre also when the radial velocity is exactly 0.
    const double l = std::sqrt(std::max(0.0, 1 - f * f));
    const double nu = std::atan2(-l * f, l * l - 1 / c);
    o.Drawn = true;
    o.SemiAxis = a;
    o.Eccentricity = e;
    o.Direction = phi;
    o.TrueAnomaly = nu;
    o.Points.reserve(1001);
    for (int k = 0; k <= 1000; ++k) {
        const double t = k * 2 * Pi / 1000;
        // 1001 points from the present point once around, so the last point closes on the first.
        o.Points.push_back(Polar(p / (1 + e * std::cos(t + nu)), phi + t));
    }
    o.Apocentre = Polar(ra, phi - nu + Pi);
    o.Pericentre = Polar(rp, phi - nu);
    // The empty focus lies 2ae = ra - rp from the planet, opposite the pericentre.
    o.EmptyFocus = Polar(ra - rp, phi - nu + Pi);
    return o;
}

std::vector<Point> PREC_GLB::OsculatingOrbit() const
{
    std::vector<Point> points;
    const double r = std::sqrt(S.X * S.X + S.Y * S.Y);
    const double a = r / (2 - (S.VX * S.VX + S.VY * S.VY) * r);
    // The same semi-axis as Osculating, with a tighter upper limit of 1.5 × MaxDistance.
    if (!(a >= 0.01 && a <= 1.5 * MaxDistance)) return points;
    const int n = a > MaxDistance ? 3000 : UnitsPerMark;
    const orr::StepConstants c = orr::MakeStepConstants(2 * Pi * std::sqrt(a * a * a) / n / StepsPerUnit);
    // A copy is integrated so the running state S is left untouched; its steps use the pure Kepler
    // force over one osculating period. An ellipse larger than MaxDistance gets 3000 points
    // instead of UnitsPerMark.
    PREC_GLB copy = *this;
    points.reserve(n + 1);
    points.push_back({S.X, S.Y});
    for (int i = 0; i < n; ++i) {
        copy.IntegrateKeplerSteps(c);
        points.push_back({copy.S.X, copy.S.Y});
    }
    return points;
}

} // namespace prec
