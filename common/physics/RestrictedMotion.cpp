/*
 * Provides the numerical core for two heavy bodies and a massless test body. IntegrateSteps
 * advances the pair's relative vector and the test body in drift-kick-drift substeps. It takes its
 * step sizes from MakeStepSizes and its body positions from the mass fractions of
 * ComputeMassFractions. The other functions serve the windows: ToSingle and Widen keep a frame's
 * box in floats, AngleOf and WrapDegrees convert angles, ComputeStarOrbit sizes the pair's
 * ellipse, and SetColors fills the palette.
 */
#include "RestrictedMotion.h"

#include <cfloat>
#include <cmath>

namespace orr::restricted {

float ToSingle(double x)
{
    // The range is tested before the cast, so a double outside the float range never reaches
    // static_cast.
    if (x > FLT_MAX) return HUGE_VALF;
    if (x < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(x);
}

void Widen(FrameExtents& e, double x, double y)
{
    const float fx = ToSingle(x);
    const float fy = ToSingle(y);
    // The box only grows, so it has to be reset before each new run. An edge that ToSingle set to
    // an infinity stays infinite, and StartValuesFinite tests for exactly that.
    if (fx > e.XMax) e.XMax = fx;
    if (fx < e.XMin) e.XMin = fx;
    if (fy > e.YMax) e.YMax = fy;
    if (fy < e.YMin) e.YMin = fy;
}

StepSizes MakeStepSizes(double dt)
{
    StepSizes h;
    h.TimeStep = dt;
    h.HalfStep = 0.5 * dt;
    h.HalfStepSq = dt * (0.5 * dt);
    return h;
}

void IntegrateSteps(SimulationState& s, const BodyField& f, const StepSizes& h, int substeps,
                    StopFlags& stop)
{
    const double mu1 = f.HeavierFraction;
    const double mu2 = f.LighterFraction;
    const double dt = h.TimeStep;
    const double half = h.HalfStep;
    const double halfSq = h.HalfStepSq;

    for (int i = 1; i <= substeps; ++i) {
        // Drift half a step; the state itself is not touched until the
        // substep is known to be taken.
        const double rhx = s.StarsX + s.StarsVX * half;
        const double rhy = s.StarsY + s.StarsVY * half;
        const double phx = s.PlanetX + s.PlanetVX * half;
        const double phy = s.PlanetY + s.PlanetVY * half;

        // Test body relative to the lighter body (at +mu1 R) and to the
        // heavier one (at -mu2 R).
        const double lx = phx - mu1 * rhx;
        const double ly = phy - mu1 * rhy;
        const double hx = phx + mu2 * rhx;
        const double hy = phy + mu2 * rhy;
        const double d1 = std::sqrt(lx * lx + ly * ly);
        const double d2 = std::sqrt(hx * hx + hy * hy);

        // The lighter body is tested first, so a half-step point inside both radii counts as a
        // crash into the lighter body only.
        if (d1 < f.LighterRadius) {
            stop.CrashedLighter = true;
            return;
        }
        if (d2 < f.HeavierRadius) {
            stop.CrashedHeavier = true;
            return;
        }
        if (d1 > EscapeDistance || d2 > EscapeDistance) stop.GoneFar = true;

        // Kick with the accelerations at the half-step point.
        const double rh = std::sqrt(rhx * rhx + rhy * rhy);
        // With G(M + m) = 1 the pair's relative acceleration is -R/|R|^3, taken at the half-step
        // R.
        const double rh3 = rh * rh * rh;
        const double ax = -rhx / rh3;
        const double ay = -rhy / rh3;
        const double d13 = d1 * d1 * d1;
        const double d23 = d2 * d2 * d2;
        // Each heavy body pulls with the other's offset weight: the lighter one (offset l,
        // distance d1) with mu2, the heavier one (offset h, distance d2) with mu1.
        const double pax = -mu2 * lx / d13 - mu1 * hx / d23;
        const double pay = -mu2 * ly / d13 - mu1 * hy / d23;

        s.StarsVX += ax * dt;
        s.StarsVY += ay * dt;
        s.PlanetVX += pax * dt;
        s.PlanetVY += pay * dt;

        // Drift the second half with the new velocities, written from the
        // start of the substep: x + v_new dt - a dt^2/2 equals the half-step
        // point plus v_new dt/2.
        s.StarsX += s.StarsVX * dt - ax * halfSq;
        s.StarsY += s.StarsVY * dt - ay * halfSq;
        s.PlanetX += s.PlanetVX * dt - pax * halfSq;
        s.PlanetY += s.PlanetVY * dt - pay * halfSq;
    }
}

StarOrbit ComputeStarOrbit(double v0)
{
    StarOrbit o;
    // This is vis-viva at distance 1. For example, v0 = 1 gives a = 1, b = 1 and period 2 pi,
    // while v0 = 1.2 gives a = 1/0.56, about 1.786.
    o.SemiMajor = 1 / (2 - v0 * v0);
    o.SemiMinor = std::fabs(v0) * std::sqrt(o.SemiMajor);
    o.Period = TwoPi * std::sqrt(std::pow(o.SemiMajor, 3));
    return o;
}

void ComputeMassFractions(double q, double& heavierFraction, double& lighterFraction)
{
    // The fractions sum to 1. For example, q = 0.25 gives 0.8 and 0.2, and q = 0 puts all the mass
    // in the heavier body.
    heavierFraction = 1 / (1 + q);
    lighterFraction = q / (1 + q);
}

double AngleOf(double x, double y)
{
    // atan(x/y) alone is right only for y > 0. For y < 0 a half turn is added or removed by the
    // sign of x, so (1, -1) gives -pi/4 + pi = 3pi/4.
    if (y > 0) return std::atan(x / y);
    if (y < 0) return x > 0 ? std::atan(x / y) + Pi : std::atan(x / y) - Pi;
    if (x > 0) return Pi / 2;
    if (x < 0) return -Pi / 2;
    return 0;
}

void WrapDegrees(double& degrees)
{
    // For example, 1000 is reduced by fmod to 280 and then to -80, while 540 skips fmod and stops
    // at 180.
    if (std::fabs(degrees) > 720) degrees = std::fmod(degrees, 360.0);
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
}

void SetColors(ColourSlots& c, bool darkSky)
{
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};

    // These four slots, and TraceColorTable[3], are the same for both skies.
    c.LighterStarColor = {0, 0, 255};
    c.CrashColor = {255, 0, 0};
    c.XorColor = white;
    c.BrightHeadColor = white;

    if (darkSky) {
        c.SkyColor = black;
        c.TextColor = white;
        c.HeavierStarColor = {255, 255, 0};
        c.MarkOutlineColor = {192, 192, 192};
        c.MarkFillColor = {128, 0, 0};
        c.LighterStarTraceColor = {0, 255, 255};
        c.PlanetTraceColor = {255, 255, 0};
        c.OrbitColor = {128, 128, 128};
        c.TraceColorTable[0] = {255, 255, 0};
        c.TraceColorTable[1] = {0, 255, 0};
        c.TraceColorTable[2] = {0, 255, 255};
        c.TraceColorTable[3] = {255, 0, 255};
        c.TraceColorTable[4] = {192, 192, 192};
        c.TraceColorTable[5] = {255, 0, 0};
    } else {
        c.SkyColor = white;
        c.TextColor = black;
        c.HeavierStarColor = white;
        c.MarkOutlineColor = {128, 128, 128};
        c.MarkFillColor = {0, 255, 255};
        c.LighterStarTraceColor = {128, 128, 128};
        c.PlanetTraceColor = black;
        c.OrbitColor = {192, 192, 192};
        c.TraceColorTable[0] = {128, 128, 0};
        c.TraceColorTable[1] = {0, 128, 0};
        c.TraceColorTable[2] = {0, 128, 128};
        c.TraceColorTable[3] = {255, 0, 255};
        c.TraceColorTable[4] = {128, 128, 128};
        c.TraceColorTable[5] = {128, 0, 0};
    }
}

} // namespace orr::restricted
