// Flights: a circular orbit closes, a drag-free launch lands where its
// ellipse meets the planet, air shortens the range, escapes and the limits
// that end every run.
#include "MIS_AIR1.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace mis;

namespace {

// Counts every callback of a run; one Recorder shared across flights keeps adding, so where one is
// shared only positions are checked.
struct Recorder : RunSink {
    int marks = 0, moves = 0, rows = 0, landed = 0;
    void TimeMark(int) override { ++marks; }
    void MoveBodies() override { ++moves; }
    void DataRow(const orr::DragState&) override { ++rows; }
    void Landed(int) override { ++landed; }
};

// A model with these launches laid out in a 600 x 500 picture.
MIS_AIR1 Model(const std::vector<LaunchEntry>& launches, double atmosphere = 0)
{
    MIS_AIR1 m;
    m.SetLaunches(launches);
    // With the default atmosphere of 0 the launches fly without air.
    m.SetAtmosphere(atmosphere);
    m.ComputeLayout(600, 500);
    return m;
}

// Flies the current sequential launch to its end; the ticks it took.
long FlyToEnd(MIS_AIR1& m, RunSink& sink, long maxTicks = 200000)
{
    // Returns the tick, counted from 1, on which FlightEnded came, or -1 if it did not come within
    // maxTicks; any other result keeps the loop going.
    m.PrepareLaunch();
    for (long t = 1; t <= maxTicks; ++t)
        if (m.AdvanceAnimation(sink) == TickEnd::FlightEnded) return t;
    return -1;
}

// Angle from the up direction, positive clockwise: (1, 1) gives π/4.
double Angle(const orr::DragState& s) { return PolarAngle(s.X, s.Y); }

} // namespace

TEST(Flight, CircularSatelliteKeepsItsRadiusAndClosesAtTheStepLimit)
{
    // Height 0.5 at speed 1 and angle 90 is a circle of radius 1.5 with period 1.5^1.5 ≈ 1.84.
    MIS_AIR1 m = Model({LaunchEntry{30, 90, 0.5, 1.0, 0}});
    m.PrepareLaunch();
    const orr::DragState start = m.Now.S;
    // Without air the run stops after one period.
    EXPECT_DOUBLE_EQ(m.StepLimit, m.StepsPerUnit * std::pow(1.5, 1.5));
    Recorder r;
    double rmin = 10, rmax = 0;
    TickEnd end = TickEnd::Going;
    while (end == TickEnd::Going) {
        end = m.AdvanceAnimation(r);
        rmin = std::min(rmin, m.Now.S.R);
        rmax = std::max(rmax, m.Now.S.R);
    }
    EXPECT_NEAR(rmin, 1.5, 1e-5);
    EXPECT_NEAR(rmax, 1.5, 1e-5);
    // One period: back at the start, within one step's arc.
    const double arc = std::hypot(m.Now.S.X - start.X, m.Now.S.Y - start.Y);
    EXPECT_LT(arc, 1.5 * m.TimeStep / std::pow(1.5, 1.5) * 1.5 + 1e-3);
    // Reaching the limit sets StepCount back to 0.
    EXPECT_EQ(m.StepCount, 0);
    // One data row per step: ceil(StepLimit) rows.
    EXPECT_EQ(r.rows, long(std::ceil(m.StepLimit)));
}

TEST(Flight, DragFreeLaunchLandsWhereItsEllipseMeetsThePlanet)
{
    for (double theta : {45.0, -30.0, 70.0}) {
        SCOPED_TRACE(theta);
        MIS_AIR1 m = Model({LaunchEntry{20, theta, 0, 0.85, 0}});
        Recorder r;
        ASSERT_GT(FlyToEnd(m, r), 0);
        EXPECT_LE(m.Now.S.R, 1.0);
        // Launched from the surface, it lands symmetrically about the apex.
        const Elements& e = m.Launches[0].E;
        const double sgn = theta > 0 ? 1 : -1;
        // range = 2π − 2ν, with ν the apse angle taken in the sense of motion; ν = 2.5 would give
        // 2π − 5 ≈ 1.28 rad.
        const double range = 2 * Pi - 2 * std::fmod(sgn * e.ApseAngle + 4 * Pi, 2 * Pi);
        // A turned picture holds the scene a quarter turn back.
        const double expected = 20 * Pi / 180 + sgn * range - (m.View.Upright ? 0 : Pi / 2);
        // Within the last step, which ends below the surface.
        EXPECT_NEAR(std::remainder(Angle(m.Now.S) - expected, 2 * Pi), 0, m.TimeStep);
    }
}

TEST(Flight, AirShortensTheRange)
{
    const LaunchEntry launch{0, 45, 0, 0.85, 0};
    LaunchEntry draggy = launch;
    draggy.DragCoefficient = 1;
    // Both fly through the same air height; only the drag coefficient differs, 0 against 1.
    MIS_AIR1 free = Model({launch}, 0.02), air = Model({draggy}, 0.02);
    Recorder r;
    ASSERT_GT(FlyToEnd(free, r), 0);
    ASSERT_GT(FlyToEnd(air, r), 0);
    // With air the run may last 100 periods instead of one.
    EXPECT_DOUBLE_EQ(air.StepLimit, 100 * air.StepsPerUnit * air.Launches[0].E.Period);
    // Air must cost at least 0.05 rad of range, yet the shot still lands ahead of its launch
    // point.
    EXPECT_LT(Angle(air.Now.S), Angle(free.Now.S) - 0.05);
    EXPECT_GT(Angle(air.Now.S), 0);
    // A scale height below the threshold is no air.
    MIS_AIR1 thin = Model({draggy}, 0.00005);
    ASSERT_GT(FlyToEnd(thin, r), 0);
    // Air height 0.00005 counts as no air: the draggy launch lands exactly where the free one
    // does.
    EXPECT_NEAR(Angle(thin.Now.S), Angle(free.Now.S), 1e-12);
}

TEST(Flight, VerticalLaunchFallsBack)
{
    MIS_AIR1 m = Model({LaunchEntry{0, 0, 0, 0.8, 0}});
    Recorder r;
    ASSERT_GT(FlyToEnd(m, r), 0);
    EXPECT_LE(m.Now.S.R, 1.0);
    // The launch point at phi 0 sits at angle 0 in an upright picture and at −π/2 in a turned one.
    EXPECT_NEAR(Angle(m.Now.S), m.View.Upright ? 0 : -Pi / 2, 1e-6);
}

TEST(Flight, EscapeEndsTheFlightBeyondTheEscapeRadius)
{
    MIS_AIR1 m = Model({LaunchEntry{0, 60, 0, 1.5, 0}});
    m.PrepareLaunch();
    EXPECT_EQ(m.StepsPerGroup, 4);
    // An escaping launch gets a fixed limit of 10000 steps.
    EXPECT_EQ(m.StepLimit, 10000);
    Recorder r;
    long ticks = 0;
    while (m.AdvanceAnimation(r) == TickEnd::Going) ++ticks;
    EXPECT_GT(m.Now.S.R, m.EscapeRadius);
    EXPECT_LT(ticks * 12, 10000);
}

TEST(Flight, UnboundedLaunchFromAHeightDoesNotEscapeAtOnce)
{
    // Only unbounded launches: the scene box is a dot at the launch point.
    MIS_AIR1 m = Model({LaunchEntry{0, 90, 5, 1.5, 0}});
    // EscapeRadius must exceed the launch radius 6, so the first tick takes steps instead of
    // ending the flight.
    EXPECT_GT(m.EscapeRadius, 6);
    m.PrepareLaunch();
    Recorder r;
    EXPECT_EQ(m.AdvanceAnimation(r), TickEnd::Going);
    EXPECT_GT(m.StepCount, 0);
}

TEST(Flight, TimeMarksEveryNStepsWhenAsked)
{
    MIS_AIR1 m = Model({LaunchEntry{0, 90, 0.5, 1.0, 0}});
    m.TimeMarks = true;
    Recorder r;
    ASSERT_GT(FlyToEnd(m, r), 0);
    // One mark per whole time unit, by integer division: a limit of 1.84 units gives one mark.
    EXPECT_EQ(r.marks, int(m.StepLimit) / m.StepsPerUnit);
}

TEST(Simultaneous, AllLandedEndsTheRun)
{
    // All three speeds are below circular speed at the surface, so every body comes down.
    MIS_AIR1 m = Model({LaunchEntry{0, 45, 0, 0.5, 0}, LaunchEntry{40, 30, 0, 0.6, 0}, LaunchEntry{-40, -20, 0, 0.4, 0}});
    m.PrepareAllBodies();
    Recorder r;
    TickEnd end = TickEnd::Going;
    long ticks = 0;
    while (end == TickEnd::Going && ticks < 100000) {
        end = m.AdvanceAllBodies(r);
        ++ticks;
    }
    EXPECT_EQ(end, TickEnd::AllFinished);
    EXPECT_EQ(r.landed, 3);
    EXPECT_EQ(m.FinishedCount, 3);
}

TEST(Simultaneous, LaunchesOnTheSurfaceAtAnyPositionFly)
{
    // sin^2 + cos^2 of these angles is a hair below 1: the launch still flies.
    MIS_AIR1 m = Model({LaunchEntry{33, 45, 0, 0.7, 0}, LaunchEntry{-71, 45, 0, 0.7, 0}, LaunchEntry{123, 45, 0, 0.7, 0}});
    m.PrepareAllBodies();
    Recorder r;
    for (int t = 0; t < 5; ++t) m.AdvanceAllBodies(r);
    // After five ticks every body is above the surface, so none was counted as landed at launch.
    for (const Flight& f : m.Bodies) EXPECT_GT(f.S.R, 1.0);
}

TEST(Simultaneous, OrbitsThatNeverLandStopAfterTheLongestPeriod)
{
    for (bool family : {true, false}) {
        SCOPED_TRACE(family);
        std::vector<LaunchEntry> list = family
            ? std::vector<LaunchEntry>{{0, 60, 0.2, 1.0, 0}, {0, 90, 0.2, 1.0, 0}, {0, 120, 0.2, 1.0, 0}}
            : std::vector<LaunchEntry>{{0, 90, 0.5, 1.0, 0}, {90, 90, 1.0, 1.0, 0}};
        MIS_AIR1 m = Model(list);
        EXPECT_EQ(m.Envelope, family);
        m.PrepareAllBodies();
        Recorder r;
        TickEnd end = TickEnd::Going;
        long ticks = 0;
        while (end == TickEnd::Going && ticks < 100000) {
            end = m.AdvanceAllBodies(r);
            ++ticks;
        }
        EXPECT_EQ(end, TickEnd::PeriodDone);
        EXPECT_GE(m.StepCount, m.StepLimit);
        double tmax = 0;
        for (const LaunchRow& row : m.Launches) tmax = std::max(tmax, row.E.Period);
        // A family's limit is its shared period, the first launch's; otherwise it is the longest
        // period of all launches.
        EXPECT_NEAR(m.StepLimit, m.StepsPerUnit * (family ? m.Launches[0].E.Period : tmax), 1e-9);
    }
}

TEST(Run, StepRulesOfTheDefaultSet)
{
    MIS_AIR1 m;
    m.ComputeLayout(800, 600);
    // The slowest default launch, speed 0.7 from the surface, has the shortest period: a = 1/(2 −
    // 0.49) ≈ 0.662, T ≈ 0.539.
    EXPECT_NEAR(m.MinPeriod, std::pow(1 / (2 - 0.49), 1.5), 1e-12);
    const int S[] = {2, 2, 2, 3, 3};
    for (int i = 1; i <= 5; ++i) {
        m.CurrentLaunch = i;
        m.PrepareLaunch();
        // StepsPerUnit is the same 1856 for all five launches; only the steps per group differ.
        EXPECT_EQ(m.StepsPerUnit, 1856);
        EXPECT_EQ(m.StepsPerGroup, S[i - 1]);
        // The default air height 0.02 makes each limit 100 periods.
        EXPECT_DOUBLE_EQ(m.StepLimit, 100.0 * 1856 * m.Launches[i - 1].E.Period);
    }
    m.NextLaunch();
    // NextLaunch after the fifth wraps back to 1.
    EXPECT_EQ(m.CurrentLaunch, 1);
    // Two launches: one step a group.
    MIS_AIR1 two = Model({LaunchEntry{0, 45, 0, 0.9, 0}, LaunchEntry{0, 45, 0, 0.8, 0}});
    two.PrepareLaunch();
    EXPECT_EQ(two.StepsPerGroup, 1);
}

TEST(Run, SiClockCountsHours)
{
    MIS_AIR1 m = Model({LaunchEntry{0, 90, 0.5, 1.0, 0}});
    m.NaturalUnits = false;
    m.PrepareLaunch();
    const int n = m.StepsPerUnit;
    // TimeStep and StepLimit both carry LowOrbitHours, so the run still covers one period of the
    // radius-1.5 orbit.
    EXPECT_DOUBLE_EQ(m.TimeStep, TwoPi / LowOrbitHours / n);
    EXPECT_DOUBLE_EQ(m.StepLimit, n * std::pow(1.5, 1.5) * LowOrbitHours);
    Recorder r;
    while (m.AdvanceAnimation(r) == TickEnd::Going) {}
    // One period of the orbit of radius 1.5, in days.
    EXPECT_NEAR(m.ElapsedTime * 24, std::pow(1.5, 1.5) * LowOrbitHours, 2.0 / n);
}
