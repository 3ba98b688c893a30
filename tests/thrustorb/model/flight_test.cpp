// The probe's flight: the step counts, the impulses in the local frame, the
// rendezvous of the default timetable, the drift after a push, landing and
// escape, the drag step and the osculating orbit.
#include "THRUSTORB2.h"

#include "DragStep.h"
#include "KeplerStep.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace thr;

namespace {

// Flies until the step counter reaches `step` or the flight ends.
void FlyTo(THRUSTORB2& m, int step)
{
    while (m.F.StepCount < step && !m.F.FlightOver) {
        m.Step();
        m.UpdateRelative();
    }
}

double StationDistance(const THRUSTORB2& m)
{
    double sx, sy;
    m.StationAt(sx, sy);
    return std::hypot(m.F.X - sx, m.F.Y - sy);
}

// A flight with one timetable entry: the impulse J in direction d at step t.
THRUSTORB2 OnePush(int d, double j, int t = 0, bool localVertical = true)
{
    THRUSTORB2 m;
    m.Maneuvers = {{t, int16_t(d), localVertical, j}};
    m.ReproduceMode = true;
    m.ResetSimulation();
    return m;
}

} // namespace

TEST(Flight, DefaultsGiveStepsPerTickEscapeRadiusAndPlanet)
{
    THRUSTORB2 m;
    EXPECT_EQ(m.StepsPerTick, 4);
    EXPECT_EQ(m.TicksPerPeriod, 450);
    EXPECT_FLOAT_EQ(m.EscapeRadius, float(3 * std::sqrt(2.0) * 1.047));
    EXPECT_DOUBLE_EQ(m.PlanetRadius, 0.5);

    struct Case { double maxHeight; int steps; };
    for (Case c : {Case{0.01, 3}, Case{0.4, 3}, Case{0.5, 4}, Case{1.5, 4}, Case{1.6, 5}, Case{10, 5}}) {
        m.MaxHeight = c.maxHeight;
        m.ResetSimulation();
        EXPECT_EQ(m.StepsPerTick, c.steps) << c.maxHeight;
        EXPECT_EQ(m.TicksPerPeriod, 1800 / c.steps);
    }
}

TEST(Flight, ImpulsesInTheLocalFrame)
{
    const double J = 0.1;
    struct Case { int d; bool localVertical; double vx, vy; };
    // At the start the probe is at (0, 1) moving (1, 0): both references agree.
    const Case cases[] = {
        {Forward, true, 1 + J, 0}, {Forward, false, 1 + J, 0}, {Backward, true, 1 - J, 0}, {Backward, false, 1 - J, 0},
        {Up, true, 1, J},          {Up, false, 1, J},          {Down, true, 1, -J},        {Down, false, 1, -J},
    };
    for (const Case& c : cases) {
        THRUSTORB2 m;
        m.CurrentImpulse = J;
        m.CurrentReference = c.localVertical;
        m.ComputeImpulse(c.d);
        m.ApplyImpulse();
        EXPECT_NEAR(m.F.VX, c.vx, 1e-15) << c.d << c.localVertical;
        EXPECT_NEAR(m.F.VY, c.vy, 1e-15) << c.d << c.localVertical;
        EXPECT_NEAR(m.F.Speed, std::hypot(c.vx, c.vy), 1e-15);
    }

    // Where the references differ: at (1, 0) moving straight out, "Forward"
    // along the local vertical is the station's clockwise direction (0, -1),
    // along the velocity it is outwards; "Up" along the velocity is the
    // velocity turned a quarter turn counter-clockwise.
    THRUSTORB2 m;
    m.F.X = 1, m.F.Y = 0, m.F.R = 1, m.F.VX = 0.5, m.F.VY = 0, m.F.Speed = 0.5;
    m.CurrentImpulse = J;
    m.CurrentReference = true;
    m.ComputeImpulse(Forward);
    EXPECT_NEAR(m.F.DVX, 0, 1e-15);
    EXPECT_NEAR(m.F.DVY, -J, 1e-15);
    m.CurrentReference = false;
    m.ComputeImpulse(Forward);
    EXPECT_NEAR(m.F.DVX, J, 1e-15);
    m.ComputeImpulse(Up);
    EXPECT_NEAR(m.F.DVX, 0, 1e-15);
    EXPECT_NEAR(m.F.DVY, J, 1e-15);
    // The drag acts from the first impulse on.
    m.DragCoefficient = 0.7;
    m.ComputeImpulse(Down);
    EXPECT_EQ(m.F.DragInEffect, 0.7);
}

TEST(Flight, ImpulseAlongAVelocityOfZeroStaysFinite)
{
    THRUSTORB2 m;
    m.F.VX = m.F.VY = m.F.Speed = 0;
    m.CurrentImpulse = 0.2;
    m.CurrentReference = false;
    m.ComputeImpulse(Forward);
    EXPECT_TRUE(std::isfinite(m.F.DVX) && std::isfinite(m.F.DVY));
    EXPECT_NEAR(std::hypot(m.F.DVX, m.F.DVY), 0.2, 1e-15);
}

TEST(Flight, RelativeFrameTurnsWithTheStation)
{
    // X along the station's motion, Y outwards, whatever its phase.
    struct Case { double phase, along, out; };
    for (Case c : {Case{0, 0.1, 0}, Case{0, 0, 0.2}, Case{1.0, 0.1, -0.05}, Case{2.5, -0.3, 0.1}, Case{-4, 0.2, 0.2}}) {
        THRUSTORB2 m;
        m.F.StationPhase = c.phase;
        double sx, sy;
        m.StationAt(sx, sy);
        // The station moves clockwise: its direction of motion is (cos, -sin).
        m.F.X = sx + c.along * std::cos(c.phase) + c.out * sx;
        m.F.Y = sy - c.along * std::sin(c.phase) + c.out * sy;
        m.UpdateRelative();
        EXPECT_NEAR(m.F.RelX, c.along, 1e-12) << c.phase;
        EXPECT_NEAR(m.F.RelY, c.out, 1e-12) << c.phase;
    }
}

TEST(Flight, DefaultTimetableMeetsTheStationAgain)
{
    THRUSTORB2 m;
    ASSERT_TRUE(m.ReproduceMode);
    // After the second impulse the probe rides the station's circle again,
    // half a period behind: opposite the station.
    FlyTo(m, 2881);
    EXPECT_EQ(m.ManeuverIndex, 2);
    EXPECT_NEAR(m.F.R, 1, 0.003);
    EXPECT_NEAR(StationDistance(m), 2, 0.01);
    // Between the phasing orbits it stays opposite.
    FlyTo(m, 5400);
    EXPECT_NEAR(StationDistance(m), 2, 0.01);
    // After the fourth it is back at the station.
    FlyTo(m, 8101);
    EXPECT_LT(StationDistance(m), 0.01);
    EXPECT_NEAR(m.F.R, 1, 0.003);
    // The timetable is done: the next push is a manual one.
    EXPECT_FALSE(m.ReproduceMode);
    EXPECT_EQ(m.LastManeuver(), 4);
    EXPECT_EQ(m.Maneuvers[4].Time, -1);
    EXPECT_EQ(m.ManeuverIndex, 4);
}

TEST(Flight, PushForwardFallsBehindAsLinearTheorySays)
{
    // A forward push of d at the station: after one period the probe is
    // 6 pi d behind it, back at the same height (the linearised relative
    // motion about a circular orbit).
    const double d = 0.001;
    THRUSTORB2 m = OnePush(Forward, d);
    // (The heights carry the step's own small error over a period, about
    // 2e-4 of the orbit's radius against the exact station.)
    FlyTo(m, 1800);
    EXPECT_NEAR(m.F.RelX, -6 * Pi * d, 0.02 * 6 * Pi * d);
    EXPECT_NEAR(m.F.RelY, 0, 3e-4);
    // Half a period later it is highest: 4 d above the station's orbit.
    FlyTo(m, 2700);
    EXPECT_NEAR(m.F.RelY, 4 * d, 0.15 * 4 * d);

    // A radial push gives a closed ellipse: after a period the probe is
    // back at the station, its path reaching 4 d behind it on the way.
    THRUSTORB2 r = OnePush(Up, d);
    double minX = 0, maxX = 0;
    while (r.F.StepCount < 1800) {
        r.Step();
        r.UpdateRelative();
        minX = std::min(minX, r.F.RelX);
        maxX = std::max(maxX, r.F.RelX);
    }
    EXPECT_LT(std::hypot(r.F.RelX, r.F.RelY), 0.02 * d);
    EXPECT_NEAR(maxX - minX, 4 * d, 0.05 * 4 * d);
}

TEST(Flight, LandingAndEscapeEndTheFlight)
{
    THRUSTORB2 land = OnePush(Backward, 0.3);
    int landedAt = -1;
    for (int i = 0; i < 5000 && !land.F.FlightOver; ++i)
        if (land.Step().Landed) landedAt = land.F.StepCount;
    EXPECT_GT(landedAt, 0);
    EXPECT_TRUE(land.F.FlightOver);
    EXPECT_LT(land.F.R, land.PlanetRadius);

    THRUSTORB2 away = OnePush(Forward, 1.0);
    bool escaped = false;
    for (int i = 0; i < 20000 && !away.F.FlightOver; ++i) escaped = away.Step().Escaped;
    EXPECT_TRUE(escaped);
    EXPECT_GT(float(away.F.R), away.EscapeRadius);
}

TEST(Flight, DragActsOnlyAfterTheFirstImpulseAndDecaysTheOrbit)
{
    THRUSTORB2 m;
    m.Maneuvers = {{900, Backward, true, 0.05}};
    m.AtmosphereHeight = 0.1;
    m.DragCoefficient = 1;
    m.SetDragLimit();
    m.RenewDragOn();
    ASSERT_TRUE(m.DragOn);
    m.ResetSimulation();
    FlyTo(m, 900);
    // Riding with the station, undisturbed although inside the drag limit.
    EXPECT_NEAR(m.F.R, 1, 1e-4);
    EXPECT_EQ(m.F.DragInEffect, 0);
    FlyTo(m, 200000);
    EXPECT_TRUE(m.F.FlightOver);
    EXPECT_LT(m.F.R, m.PlanetRadius);
}

TEST(Flight, KeplerStepAfterTheAtmosphereTakesItsFactorAfresh)
{
    // A thin atmosphere whose drag limit (1.2) holds the station's orbit; a
    // forward push carries the probe out of it.
    THRUSTORB2 m = OnePush(Forward, 0.2);
    m.AtmosphereHeight = 0.01;
    m.DragCoefficient = 0.001;
    m.SetDragLimit();
    m.RenewDragOn();
    m.ResetSimulation();
    while (!(m.F.R >= m.DragLimitRadius) && m.F.StepCount < 5000) m.Step();
    ASSERT_LT(m.F.StepCount, 5000);
    ASSERT_TRUE(m.F.InAir);
    orr::KeplerState fresh;
    orr::ResetKeplerState(fresh, m.F.X, m.F.Y, m.F.VX, m.F.VY);
    orr::IntegrateStep(fresh, orr::MakeStepConstants(TimeStep));
    m.Step();
    EXPECT_FALSE(m.F.InAir);
    EXPECT_DOUBLE_EQ(m.F.X, fresh.X);
    EXPECT_DOUBLE_EQ(m.F.Y, fresh.Y);
    EXPECT_DOUBLE_EQ(m.F.VX, fresh.VX);
    EXPECT_DOUBLE_EQ(m.F.KeptFactor, fresh.AccelFactor);
}

TEST(Flight, OsculatingOrbitIsTheSameConicInEitherDirection)
{
    // After a forward push the orbit's apocentre is the highest point flown.
    THRUSTORB2 m = OnePush(Forward, 0.11214);
    m.Step();
    auto o = ComputeOsculatingOrbit(m.F.X, m.F.Y, m.F.VX, m.F.VY);
    ASSERT_TRUE(o);
    double highest = 0;
    while (m.F.StepCount < 2700) {
        m.Step();
        highest = std::max(highest, m.F.R);
    }
    EXPECT_NEAR(o->QA, highest, 1e-4);
    EXPECT_NEAR(o->Q, 1, 1e-3);

    // The same place and speed going the other way round: the same ellipse,
    // starting at the probe, with every point on the conic.
    struct State { double x, y, vx, vy; };
    for (State s : {State{0.3, -0.9, 0.8, 0.5}, State{-1.2, 0.4, 0.1, -0.7}}) {
        auto a = ComputeOsculatingOrbit(s.x, s.y, s.vx, s.vy);
        auto b = ComputeOsculatingOrbit(s.x, s.y, -s.vx, -s.vy);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(a->P, b->P, 1e-12);
        EXPECT_NEAR(a->E, b->E, 1e-12);
        for (double t : {0.0, 1.0, 2.5, 4.0}) {
            double xa, ya, xb, yb;
            a->Point(t, xa, ya);
            b->Point(t, xb, yb);
            EXPECT_NEAR(xa, xb, 1e-9);
            EXPECT_NEAR(ya, yb, 1e-9);
        }
        double x0, y0;
        a->Point(0, x0, y0);
        EXPECT_NEAR(x0, s.x, 1e-9);
        EXPECT_NEAR(y0, s.y, 1e-9);
    }
    // No curve beyond the escape speed, for a huge ellipse, or a radial fall.
    EXPECT_FALSE(ComputeOsculatingOrbit(0, 1, 1.5, 0));
    EXPECT_FALSE(ComputeOsculatingOrbit(0, 1, std::sqrt(2 - 1.0 / 100.5), 0));
    EXPECT_FALSE(ComputeOsculatingOrbit(0, 1, 0, -0.5));
}

TEST(Flight, InSIUnitsTheClockCountsTheStationsPeriodPastADay)
{
    // After one period the clock reads the station's period at its height;
    // at h = 5 two periods pass a day and the hours go on (the clock adds up
    // single-precision steps: 3 s over the 41 hours).
    struct Case { double h; int periods; const char* text; };
    const Case cases[] = {
        {0.01, 1, "1:25:39"},
        {1, 1, "3:58:41"},
        {5, 2, "41:20:26"},
    };
    for (const Case& c : cases) {
        THRUSTORB2 m;
        m.NaturalUnits = false;
        m.StationHeight = c.h;
        m.MaxHeight = c.h;
        m.MeasureHeights();
        m.Maneuvers = {{-1, Forward, true, 0.0}};
        m.ResetSimulation();
        FlyTo(m, 1800 * c.periods);
        EXPECT_EQ(orr::Format(m.ElapsedTime, "h:nn:ss"), c.text) << c.h;
        EXPECT_NEAR(m.ClockAngle, 2 * Pi * m.StationPeriodHours() * c.periods, 1e-6) << c.h; // a turn an hour
    }
}

TEST(Flight, TheAtmosphereEnteredInPlanetRadiiActsInOrbitRadii)
{
    // H planet radii are H / (1 + h) orbit radii: in the drag law and in the
    // limit of the drag, whatever the station's height.
    struct Case { double h, H, limit; };
    const Case cases[] = {{1, 0.05, 1.5}, {0.25, 0.1, 2.6}, {4, 0.05, 1.2}};
    for (const Case& c : cases) {
        THRUSTORB2 m = OnePush(Backward, 0.05);
        m.StationHeight = c.h;
        m.AtmosphereHeight = c.H;
        m.DragCoefficient = 1;
        m.MeasureHeights();
        m.RenewDragOn();
        m.ResetSimulation();
        EXPECT_NEAR(m.DragLimitRadius, c.limit, 1e-12) << c.h;
        m.Step(); // the push; from now on the drag acts
        const FlightState before = m.F;
        orr::DragState s{before.X, before.Y, before.VX, before.VY, before.R, before.Speed};
        orr::DragTerms t;
        t.K = 1;
        t.ScaleHeight = c.H / (1 + c.h);
        t.SurfaceRadius = 1 / (1 + c.h);
        orr::StepWithDrag(s, TimeStep, t);
        m.IntegrateStep();
        EXPECT_DOUBLE_EQ(m.F.VX, s.VX) << c.h;
        EXPECT_DOUBLE_EQ(m.F.VY, s.VY) << c.h;
    }
}