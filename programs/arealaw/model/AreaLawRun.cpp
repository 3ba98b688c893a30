/*
 * Sets up and steps the area-law run. InitOrbit makes the velocity usable, picks ellipse,
 * near-parabola, parabola or hyperbola from v², and fills in the elements, read-out scale and
 * layout; SetTimeStep then splits one leg into 16 × 20 × 200 × 5 steps. Each Tick either
 * integrates a twentieth of a sector, summing swept triangles into SweptArea and moving the trail,
 * or closes a sector; for an open orbit it mirrors the body after the outgoing leg. Tick needs
 * InitOrbit first, since the step and start state come from it. ReadoutValue, VelocityArrow and
 * PredictedCurve only read the state for drawing.
 */
#include "AreaLawRun.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

using orr::nearest;

namespace arl {

double AreaLawRun::UsableVelocity(double v)
{
    // NaN fails every comparison, so it must be caught here: std::clamp would hand it back
    // unchanged.
    if (std::isnan(v)) return VelocityLimits::Start;
    return std::clamp(v, VelocityLimits::Min, VelocityLimits::Max);
}

void AreaLawRun::SetVelocity(double v, double shown)
{
    // VelocitySquared need not equal InitialVelocity squared: the square picks the orbit kind and
    // elements, while the velocity itself starts the body.
    InitialVelocity = v;
    VelocitySquared = shown * shown;
}

void AreaLawRun::InitOrbit(double W, double H)
{
    // A picture shrunk to nothing still gets a layout of whole numbers.
    W = std::max(W, 1.0);
    H = std::max(H, 1.0);
    PictureWidth = W;
    PictureHeight = H;

    // The velocity reaches the run from a box that may hold anything typed
    // so far: zero would let the body fall into the centre, and no number
    // would put NaN into every pixel.
    const double lo = VelocityLimits::Min * VelocityLimits::Min, hi = VelocityLimits::Max * VelocityLimits::Max;
    const double usable = UsableVelocity(InitialVelocity);
    // A NaN velocity makes usable != InitialVelocity true, and a NaN square fails both bounds, so
    // either resets the pair. An in-range pair is kept as set, even when the square comes from a
    // rounded display value.
    if (usable != InitialVelocity || !(VelocitySquared >= lo && VelocitySquared <= hi)) {
        InitialVelocity = usable;
        VelocitySquared = usable * usable;
    }

    // With d = 0.001: v = 1.25 gives v² = 1.5625, an ellipse; v = 1.4142 gives 1.99996, a
    // parabola; v = 1.47 gives 2.1609, a hyperbola.
    const double v2 = VelocitySquared, d = ParabolaTolerance;
    if (v2 < 2 - d) initEllipse(W, H);
    else if (v2 <= 2 + d) initParabola(W, H);
    else initHyperbola(W, H);

    // Arrows at half length in a picture wider than tall, whatever the orbit.
    if (W > H) View.ArrowScale /= 2;

    // Tick starts from sector 0, tick 0, with nothing swept.
    TickInSector = 0;
    SectorIndex = 0;
    SweptArea = 0;

    // The head follows the largest speed on the orbit. With v > 1 the start is the nearer apsis,
    // so v is largest; otherwise u at the other apsis is. Open orbits always have v² > 1.999, so
    // they use v.
    const double w = InitialVelocity > 1 ? InitialVelocity : SpeedAtOtherApsis;
    View.ArrowHead = nearest(0.05 * w * View.ArrowScale);
    View.ArrowBarb = nearest(View.ArrowHead / 3.0);

    // Every trail point starts on the body's pixel, so the first trail drawn has no stray points.
    Trail.fill(BodyPixel());
    SetTimeStep();
}

void AreaLawRun::initEllipse(double W, double H)
{
    const double v = InitialVelocity, v2 = VelocitySquared;
    Kind = OrbitKind::Ellipse;
    FirstLeg = false;
    // With GM = 1 and start radius 1: a = 1/(2 − v²) from the energy, and q = v²a equals 2a − 1.
    // For v = 1.25: a ≈ 2.286, b ≈ 1.890, q ≈ 3.571, e = 0.5625.
    const double a = SemiMajor = 1 / (2 - v2);
    const double b = SemiMinor = v * std::sqrt(a);
    const double q = OtherApsis = v2 * a;
    Eccentricity = v2 - 1;
    // Equal angular momentum 1·v = q·u; for v = 1.25, u ≈ 0.35.
    SpeedAtOtherApsis = v / q;
    const double u = SpeedAtOtherApsis;
    Caption = Eccentricity == 0 ? std::string(" Circular orbit ")
                                : " Elliptical orbit \n Semimajor axis " + orr::Format(a, "#0.0#") + " Ro";

    // Keeps a·b·ReadoutScale short: a·b·1000 = 12000 exceeds 9999, so the scale drops to 100 and
    // the theoretical area reads 1200.
    ReadoutScale = 1000;
    if (a * b * 1000 > 9999) ReadoutScale = 100;
    if (a * b * 1000 > 99999) ReadoutScale = 10;
    TheoreticalArea = a * b * ReadoutScale;
    // One period, 2π·a^(3/2).
    RunSpan = 2 * Pi * std::sqrt(a * a * a);

    Layout& L = View;
    L.Landscape = false;
    // The semi-major axis fills 0.45 of the height, with a capped at 10; the next test shrinks the
    // scale if the semi-minor axis would pass 0.45 of the width.
    L.ViewScale = float(a >= 10 ? 0.45 * H / 10 : 0.45 * H / a);
    L.ArrowScale = float(0.45 * W / v);
    if (q < 1) L.ArrowScale = float(0.45 * W / u);
    if (a < 10 && b * L.ViewScale > 0.45 * W) L.ViewScale = float(0.45 * W / b);

    const double vs = L.ViewScale;
    L.SunRadius = nearest(0.25 * vs);
    if (q < 1) L.SunRadius = nearest(0.35 * q * vs);
    if (a > 4) L.SunRadius = nearest(0.5 * vs);
    if (0.06 * vs > L.SunRadius) L.SunRadius = nearest(0.06 * vs);
    if (L.SunRadius > 0.03 * (W + H)) L.SunRadius = nearest(0.03 * (W + H));
    // The sun's radius ends between 8 and 20 pixels, and the body's is 0.3 of it within 4 to 10.
    L.SunRadius = std::clamp(L.SunRadius, 8, 20);
    L.BodyRadius = std::clamp(nearest(0.3 * L.SunRadius), 4, 10);

    L.CenterX = nearest(W / 2);
    // The ellipse's centre lies at world y = 1 − a, so this puts it at mid-height. For a ≥ 10,
    // world y = −9 sits there, as for a = 10.
    L.CenterY = a >= 10 ? nearest(H / 2 - 9 * vs) : nearest(H / 2 - (a - 1) * vs);
    orr::ResetKeplerState(Body, 0, 1, v, 0);

    // 2 − 20·0.001 = 1.98. For example, v = 1.41 gives v² = 1.9881 and a ≈ 84, a period near 4840
    // against an open leg of 20π. The return also skips the landscape layout.
    if (v2 > 2 - 20 * ParabolaTolerance) {
        // Its period would not fit a run: two legs, as an open orbit.
        Kind = OrbitKind::NearParabola;
        FirstLeg = true;
        RunSpan = 20 * Pi;
        ReadoutScale = 1000;
        // Areal velocity v/2, fixed by the start at radius 1, times one sector's time 20π/16,
        // times 1000.
        TheoreticalArea = v * 20 * Pi / 16 / 2 * 1000;
        return;
    }

    if (W > H) {
        // The ellipse along the picture's width, starting left of the centre.
        L.Landscape = true;
        // Landscape: the body starts at (−1, 0) moving up with speed v, and the scale fits 0.45 of
        // the width with a capped at 20.
        L.ViewScale = float(a >= 20 ? 0.45 * W / 20 : 0.45 * W / a);
        L.ArrowScale = float(q < 1 ? 0.45 * H / u : 0.45 * H / v);
        if (a < 20 && b * L.ViewScale > 0.45 * H) L.ViewScale = float(0.45 * H / b);
        const double s = L.ViewScale;
        L.CenterX = a > 20 ? nearest(W / 2 - 19 * s) : nearest(W / 2 - (a - 1) * s);
        L.CenterY = nearest(H / 2);
        L.SunRadius = nearest(0.25 * s);
        if (a > 8) L.SunRadius = nearest(0.5 * s);
        if (q < 1) L.SunRadius = nearest(0.25 * q * s);
        if (0.06 * s > L.SunRadius) L.SunRadius = nearest(0.06 * s);
        if (L.SunRadius > 0.03 * (W + H)) L.SunRadius = nearest(0.03 * (W + H));
        L.BodyRadius = nearest(0.25 * L.SunRadius);
        if (a < 10 && 0.03 * a * s > L.BodyRadius) L.BodyRadius = nearest(0.03 * a * s);
        if (a > 10 && 0.3 * s > L.BodyRadius) L.BodyRadius = nearest(0.3 * s);
        orr::ResetKeplerState(Body, -1, 0, 0, v);
    }
}

void AreaLawRun::initParabola(double W, double H)
{
    // A velocity only within tolerance of √2 is snapped to it, so integration and the drawn
    // parabola agree.
    VelocitySquared = 2;
    InitialVelocity = std::sqrt(2.0);
    const double v = InitialVelocity;
    Kind = OrbitKind::Parabola;
    Caption = " Parabolic trajectory ";
    Layout& L = View;
    L.Landscape = false;
    L.ViewScale = float(0.45 * H / 10);
    L.CenterX = nearest(W / 2);
    L.CenterY = nearest(H / 2 - 9 * double(L.ViewScale));
    L.ArrowScale = float(0.45 * W / v);
    RunSpan = 20 * Pi;
    ReadoutScale = 1000;
    TheoreticalArea = v * 20 * Pi / 16 / 2 * 1000;
    L.SunRadius = nearest(0.5 * L.ViewScale);
    L.BodyRadius = nearest(0.5 * L.SunRadius);
    orr::ResetKeplerState(Body, 0, 1, std::sqrt(VelocitySquared), 0);
    FirstLeg = true;
}

void AreaLawRun::initHyperbola(double W, double H)
{
    const double v = InitialVelocity, v2 = VelocitySquared;
    Kind = OrbitKind::Hyperbola;
    Caption = " Hyperbolic trajectory ";
    // HypA = 1/(v² − 2) is a′, HypB² = v²/(v² − 2) is b′², and HypC = 1 + a′ puts the hyperbola's
    // centre above the vertex at y = 1. For v = 1.47: a′ ≈ 6.22, b′ ≈ 3.66.
    HypA = 0.5 / (v2 / 2 - 1);
    HypB = 1 / std::sqrt(1 - 2 / v2);
    HypC = 1 + HypA;
    Layout& L = View;
    L.Landscape = false;
    L.ViewScale = float(0.45 * H / 10);
    L.CenterX = nearest(W / 2);
    L.CenterY = nearest(H / 2 - 9 * double(L.ViewScale));
    // Down by half the room left under the end of the asymptote's parallel.
    const int k = nearest(L.CenterY + L.CenterX * HypA / HypB - H);
    // For W = H = 600: ViewScale 27, CenterX 300, CenterY 57, slope a′/b′ ≈ 1.70, so k ≈ 57 + 509
    // − 600 = −34 and CenterY becomes 74.
    if (k < 0) L.CenterY = nearest(L.CenterY - k / 2.0);
    L.ArrowScale = float(0.45 * W / v);
    // The hyperbola's leg runs 30π, longer than the parabola's 20π.
    RunSpan = 30 * Pi;
    ReadoutScale = 1000;
    TheoreticalArea = v * 30 * Pi / 16 / 2 * 1000;
    L.SunRadius = nearest(0.5 * L.ViewScale);
    L.BodyRadius = nearest(0.6 * L.SunRadius);
    orr::ResetKeplerState(Body, 0, 1, v, 0);
    FirstLeg = true;
}

void AreaLawRun::SetTimeStep()
{
    CallsPerTick = 200;
    // TimeStep = RunSpan/320000; for a 20π leg that is about 1.96e-4.
    TimeStep = RunSpan / SectorsPerLeg / TicksPerSector / CallsPerTick / StepsPerCall;
    Steps = orr::MakeStepConstants(TimeStep);
}

void AreaLawRun::RunKeplerSteps()
{
    for (int i = 0; i < StepsPerCall; ++i) {
        const double x0 = Body.X, y0 = Body.Y;
        orr::IntegrateStep(Body, Steps);
        const double dx = Body.X - x0, dy = Body.Y - y0;
        // Here x·dy − y·dx equals x0·y1 − y0·x1, twice the triangle with the centre, which is why
        // SweptArea holds twice the area.
        SweptArea += std::fabs(Body.X * dy - Body.Y * dx);
    }
}

Pixel AreaLawRun::BodyPixel() const
{
    // Screen y grows downward, hence the minus.
    return {nearest(View.CenterX + Body.X * View.ViewScale), nearest(View.CenterY - Body.Y * View.ViewScale)};
}

Pixel AreaLawRun::StartPixel() const
{
    // The start is (−1, 0) in landscape and (0, 1) in portrait, as the init methods set the body.
    if (View.Landscape) return {nearest(View.CenterX - double(View.ViewScale)), View.CenterY};
    return {View.CenterX, nearest(View.CenterY - double(View.ViewScale))};
}

void AreaLawRun::MoveTrail()
{
    // The shift runs from the back so each point is copied before it is overwritten.
    for (int i = TrailPoints - 1; i > 0; --i) Trail[i] = Trail[i - 1];
    Trail[0] = BodyPixel();
}

TickResult AreaLawRun::Tick(TickSink& sink)
{
    // An ended run stays ended until InitOrbit resets SectorIndex.
    if (RunHasEnded()) return TickResult::RunEnded;
    // A sector takes 20 integrating ticks plus one tick that closes it without integrating. Each
    // integrating tick makes 200 calls of 5 steps and tells the sink after each call.
    if (TickInSector < TicksPerSector) {
        ++TickInSector;
        for (int i = 0; i < CallsPerTick; ++i) {
            RunKeplerSteps();
            MoveTrail();
            sink.TrailMoved();
        }
        return TickResult::Integrated;
    }
    // The reset comes on the tick after the twentieth, so ReadoutValue still sees the whole sector
    // after the last Integrated tick.
    TickInSector = 0;
    SweptArea = 0;
    ++SectorIndex;
    if (SectorIndex < SectorsPerLeg) return TickResult::SectorClosed;
    // The orbit is symmetric about the y axis, so negating X and VY reflects the body and reverses
    // its time. It then retraces the mirrored leg inward for another 16 sectors.
    if (OpenRun() && FirstLeg) {
        // The mirror image of the outgoing leg brings the body back in.
        Body.X = -Body.X;
        Body.VY = -Body.VY;
        SectorIndex = 0;
        FirstLeg = false;
        return TickResult::LegMirrored;
    }
    return TickResult::RunEnded;
}

double AreaLawRun::ReadoutValue() const
{
    // At the sector's last tick, TickInSector = 20 and SweptArea = 2πab/16, so this gives
    // a·b·ReadoutScale, the TheoreticalArea. Open orbits show the swept area itself.
    if (Kind == OrbitKind::Ellipse)
        return SweptArea / 2 / Pi / TicksPerSector * TickInSector * SectorsPerLeg * ReadoutScale;
    return SweptArea / 2 * ReadoutScale;
}

Arrow AreaLawRun::VelocityArrow() const
{
    const Pixel p = Trail[0];
    const double as = View.ArrowScale;
    Arrow r;
    r.From = p;
    r.Tip = {nearest(p.X + Body.VX * as), nearest(p.Y - Body.VY * as)};
    const float speed = float(std::sqrt(Body.VX * Body.VX + Body.VY * Body.VY));
    // The unit direction sets the base ArrowHead pixels back from the tip. Barb1 sits ArrowBarb
    // across from it, and Barb2 is Barb1 mirrored through the base.
    const float ux = float(Body.VX) / speed, uy = float(Body.VY) / speed;
    const Pixel base{nearest(r.Tip.X - View.ArrowHead * ux), nearest(r.Tip.Y + View.ArrowHead * uy)};
    r.Barb1 = {nearest(base.X - View.ArrowBarb * uy), nearest(base.Y - View.ArrowBarb * ux)};
    r.Barb2 = {2 * base.X - r.Barb1.X, 2 * base.Y - r.Barb1.Y};
    return r;
}

std::vector<std::vector<Pixel>> AreaLawRun::PredictedCurve() const
{
    std::vector<std::vector<Pixel>> lines;
    const Layout& L = View;
    const double vs = L.ViewScale;
    // n is half the width, so columns run from 0 to 2n.
    const int n = nearest(PictureWidth / 2);
    // One point per pixel column across the picture, from column 0.
    auto acrossColumns = [&](auto worldY) {
        std::vector<Pixel> line;
        line.reserve(2 * n + 1);
        // Column col maps to world x = (col − n)/vs, which matches CenterX = W/2 in the layouts
        // that use these lines.
        float x = float(-n / vs);
        const float dx = float(1 / vs);
        line.push_back({0, nearest(L.CenterY - worldY(x) * vs)});
        for (int col = 1; col <= 2 * n; ++col) {
            x += dx;
            line.push_back({col, nearest(L.CenterY - worldY(x) * vs)});
        }
        return line;
    };

    switch (Kind) {
    case OrbitKind::Parabola: {
        const double v4 = VelocitySquared * VelocitySquared;
        // With v² = 2 this is y = 1 − x²/4: the vertex is at (0, 1) and the focus at the centre.
        lines.push_back(acrossColumns([&](float x) { return 1 - double(x) * x / v4; }));
        break;
    }
    case OrbitKind::Ellipse:
    case OrbitKind::NearParabola: {
        std::vector<Pixel> line;
        line.reserve(1002);
        line.push_back(StartPixel());
        // The polar form r = v²/(1 + e·cos φ) with e = v² − 1 gives r = 1 at φ = 0, the start
        // pixel. The 1001 steps of 2π/1000 close the loop just past it.
        const float dphi = float(2 * Pi / 1000);
        float phi = 0;
        for (int i = 0; i < 1001; ++i) {
            phi += dphi;
            const float c = std::cos(phi);
            const double rho = VelocitySquared / (1 + Eccentricity * c);
            const double s = std::sin(double(phi));
            if (L.Landscape)
                line.push_back({nearest(L.CenterX - rho * c * vs), nearest(L.CenterY - rho * s * vs)});
            else
                line.push_back({nearest(L.CenterX + rho * s * vs), nearest(L.CenterY - rho * c * vs)});
        }
        lines.push_back(std::move(line));
        break;
    }
    case OrbitKind::Hyperbola: {
        // drop is the asymptote slope a′/b′ over n columns. The first two lines are the
        // asymptotes' parallels through the attracting centre, the next two the asymptotes through
        // the hyperbola's centre at y = c.
        const int drop = nearest(n * HypA / HypB);
        const int top = nearest(L.CenterY - HypC * vs);
        lines.push_back({{L.CenterX, L.CenterY}, {L.CenterX + n, L.CenterY + drop}});
        lines.push_back({{L.CenterX, L.CenterY}, {L.CenterX - n, L.CenterY + drop}});
        lines.push_back({{L.CenterX, top}, {L.CenterX + n, top + drop}});
        lines.push_back({{L.CenterX, top}, {L.CenterX - n, top + drop}});
        const float bb = float(HypB * HypB);
        // The branch is y = c − a′·√(1 + x²/b′²), which equals 1 at x = 0.
        lines.push_back(acrossColumns(
            [&](float x) { return HypC - HypA * std::sqrt(1 + double(x) * x / double(bb)); }));
        break;
    }
    }
    return lines;
}

} // namespace arl
