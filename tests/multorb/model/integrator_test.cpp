// The N-body step with mergers: what it conserves, which pair merges, and
// that bodies at one place never make it divide by zero.
#include "MULTORB.h"

#include <gtest/gtest.h>

#include <cmath>

using multorb::MULTORB;

namespace {

struct Body {
    double m, x, y, vx, vy, r;
};

// A module holding exactly these bodies (index 0 first), with one substep
// of dt per tick unless told otherwise.
MULTORB WithBodies(std::initializer_list<Body> bodies, double dt = 1e-3, int substeps = 1)
{
    MULTORB m;
    m.PlanetCount = int(bodies.size()) - 1;
    m.ResizeAll(m.PlanetCount);
    int i = 0;
    for (const Body& b : bodies) {
        m.Mass[i] = b.m;
        m.PosX[i] = b.x;
        m.PosY[i] = b.y;
        m.VelX[i] = b.vx;
        m.VelY[i] = b.vy;
        m.Radius[i] = b.r;
        ++i;
    }
    m.SubSteps = substeps;
    m.TimeStep = dt;
    m.HalfStep = dt / 2;
    m.HalfStepSq = dt * dt / 2;
    return m;
}

struct Moments {
    double mass = 0, px = 0, py = 0, cx = 0, cy = 0;
};

Moments MomentsOf(const MULTORB& m)
{
    Moments s;
    for (int i = 0; i <= m.PlanetCount; ++i) {
        s.mass += m.Mass[i];
        s.px += m.Mass[i] * m.VelX[i];
        s.py += m.Mass[i] * m.VelY[i];
        s.cx += m.Mass[i] * m.PosX[i];
        s.cy += m.Mass[i] * m.PosY[i];
    }
    return s;
}

} // namespace

TEST(Integrator, BarycentreAndMomentumStayZeroOverALongRun)
{
    MULTORB m; // the default star and three planets
    m.ComputeYear();
    m.SetInitialState();
    const Moments start = MomentsOf(m);
    EXPECT_NEAR(start.px, 0, 1e-15);
    EXPECT_NEAR(start.cx, 0, 1e-15);
    // Ten years of ticks, or until a merger ends the comparison.
    const long ticks = 10L * m.TicksPerMark * m.MarksPerYear;
    long t = 0;
    for (; t < ticks && !m.CollidedPlanets && !m.CollidedStar; ++t) m.IntegrateSteps();
    ASSERT_GT(t, ticks / 2);
    const Moments end = MomentsOf(m);
    EXPECT_NEAR(end.px, 0, 1e-12);
    EXPECT_NEAR(end.py, 0, 1e-12);
    EXPECT_NEAR(end.cx, 0, 1e-11);
    EXPECT_NEAR(end.cy, 0, 1e-11);
}

TEST(Integrator, MergerConservesMassMomentumAndCentreOfMass)
{
    // Two planets on a head-on course, close enough to touch in one substep.
    MULTORB m = WithBodies({{1, 0, 0, 0, 0, 0.03}, {0.002, 2, 0, 0, 0.7, 0.01}, {0.006, 2.015, 0.01, -0.3, 0.2, 0.01}});
    const Moments before = MomentsOf(m);
    m.IntegrateSteps();
    ASSERT_TRUE(m.CollidedPlanets);
    EXPECT_FALSE(m.CollidedStar);
    EXPECT_EQ(m.Survivor, 1);
    EXPECT_EQ(m.Absorbed, 2);
    // Before the caller finishes it, the survivor holds the weighted mean.
    EXPECT_NEAR(m.PosX[1], (0.002 * 2 + 0.006 * 2.015) / 0.008, 1e-15);
    m.TakeOverAbsorbedLook();
    EXPECT_EQ(m.CompleteMerger(), MULTORB::MergerKind::Planets);
    EXPECT_EQ(m.PlanetCount, 1);
    EXPECT_EQ(m.Mass.size(), 2u);
    const Moments after = MomentsOf(m);
    EXPECT_NEAR(after.mass, before.mass, 1e-15);
    EXPECT_NEAR(after.px, before.px, 1e-15);
    EXPECT_NEAR(after.py, before.py, 1e-15);
    EXPECT_NEAR(after.cx, before.cx, 1e-15);
    EXPECT_NEAR(after.cy, before.cy, 1e-15);
    EXPECT_FALSE(m.CollidedPlanets || m.CollidedStar);
}

TEST(Integrator, ThreeTouchingBodiesMergeOnlyTheFirstPair)
{
    // Planets 1, 2, 3 all within each other's reach: (1, 2) comes first.
    MULTORB m = WithBodies({{1, 0, 0, 0, 0, 0.03},
                            {0.001, 2, 0, 0, 0.7, 0.02},
                            {0.001, 2.01, 0, 0, 0.7, 0.02},
                            {0.001, 2.005, 0.008, 0, 0.7, 0.02}},
                           1e-3, 50);
    const MULTORB before = m;
    m.IntegrateSteps();
    ASSERT_TRUE(m.CollidedPlanets);
    EXPECT_EQ(m.Survivor, 1);
    EXPECT_EQ(m.Absorbed, 2);
    // The merger ends the tick in its first substep: nobody else moved.
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(m.PosX[i], before.PosX[i]) << i;
        EXPECT_EQ(m.VelY[i], before.VelY[i]) << i;
    }
    m.CompleteMerger();
    EXPECT_EQ(m.PlanetCount, 2);
    // The next call finds the next contact.
    m.IntegrateSteps();
    EXPECT_TRUE(m.CollidedPlanets);
    EXPECT_EQ(m.Survivor, 1);
    EXPECT_EQ(m.Absorbed, 2);
}

TEST(Integrator, APlanetTouchingTheStarMergesIntoIt)
{
    MULTORB m = WithBodies({{1, 0, 0, 0, 0, 0.03}, {0.001, 0.035, 0, 0, 0, 0.01}});
    m.IntegrateSteps();
    ASSERT_TRUE(m.CollidedStar);
    EXPECT_EQ(m.Survivor, 0);
    m.CompleteMerger();
    EXPECT_EQ(m.PlanetCount, 0);
    EXPECT_DOUBLE_EQ(m.Mass[0], 1.001);
    EXPECT_EQ(m.MergerMessage(MULTORB::MergerKind::Star), "All the planets crashed against the star ...");
}

TEST(Integrator, CoincidentBodiesThatDoNotMergeStayFinite)
{
    // Massless planets (which never merge) and planets of no size, at one
    // place with the star or with each other.
    const struct {
        const char* what;
        Body a, b;
    } cases[] = {
        {"two massless planets at one place", {0, 1, 0, 0, 1, 0.01}, {0, 1, 0, 0, 1, 0.01}},
        {"two point planets at one place", {0.001, 1, 0, 0, 1, 0}, {0.002, 1, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        MULTORB m = WithBodies({{1, 0, 0, 0, 0, 0.03}, c.a, c.b}, 1e-3, 20);
        m.IntegrateSteps();
        EXPECT_FALSE(m.CollidedPlanets) << c.what;
        for (int i = 0; i <= 2; ++i) {
            EXPECT_TRUE(std::isfinite(m.PosX[i]) && std::isfinite(m.VelX[i])) << c.what << " body " << i;
        }
    }
    // Only the star: it keeps its place and velocity.
    MULTORB alone = WithBodies({{1, 0.5, 0.25, 0, 0, 0.03}});
    alone.IntegrateSteps();
    EXPECT_EQ(alone.PosX[0], 0.5);
    EXPECT_EQ(alone.PosY[0], 0.25);
}

TEST(Integrator, MasslessCircularPlanetReturnsAfterAYear)
{
    MULTORB m;
    m.PlanetCount = 1;
    m.ResizeAll(1);
    m.EntryMass = 0;
    m.EntryDistance = 1.5;
    m.EntryPosition = 30;
    m.EntryVelocity = 1;
    m.EntryDirection = -90;
    m.EntryRadiusRatio = 0.1;
    m.StorePlanet(1);
    m.ComputeYear();
    m.SetInitialState();
    const double x0 = m.PosX[1], y0 = m.PosY[1];
    const long ticks = long(m.TicksPerMark) * m.MarksPerYear;
    for (long t = 0; t < ticks; ++t) m.IntegrateSteps();
    EXPECT_NEAR(m.PosX[1], x0, 1e-6);
    EXPECT_NEAR(m.PosY[1], y0, 1e-6);
    // Half a year later it stands on the other side.
    for (long t = 0; t < ticks / 2; ++t) m.IntegrateSteps();
    EXPECT_NEAR(m.PosX[1], -x0, 1e-3);
}

// Systems of at least this many bodies never take the wide step.
constexpr int NarrowOnly = 1000;

TEST(Integrator, TheContactIsFoundWhereverThePairStands)
{
    // Every pair of systems of 1 to 9 planets, the others far apart: the
    // touching pair is the one reported, whatever its place among the pairs
    // and in the vectors that take them, in the small, the narrow and the
    // wide step. Crowded, a last planet also touches both: the first pair
    // still wins.
    struct Steps {
        int wideFrom, smallUpTo;
    };
    for (const Steps steps : {Steps{NarrowOnly, 7}, Steps{NarrowOnly, 0}, Steps{2, 0}}) {
        const int wideFrom = steps.wideFrom;
        for (const bool crowded : {false, true}) {
            for (int n = 1; n <= 9; ++n) {
                for (int a = 0; a < n; ++a) {
                    for (int b = a + 1; b <= n; ++b) {
                        if (crowded && b == n) continue;
                        MULTORB m;
                        m.WideStepBodies = wideFrom;
                        m.SmallStepBodies = steps.smallUpTo;
                        m.PlanetCount = n;
                        m.ResizeAll(n);
                        m.Mass[0] = 1;
                        m.Radius[0] = 0.03;
                        for (int i = 1; i <= n; ++i) {
                            m.Mass[i] = 0.001;
                            m.Radius[i] = 0.01;
                            m.PosX[i] = 2.0 * i;
                            m.VelY[i] = 0.5;
                        }
                        m.PosX[b] = m.PosX[a] + 0.005;
                        m.PosY[b] = 0.001;
                        m.VelY[b] = m.VelY[a];
                        if (crowded) {
                            m.PosX[n] = m.PosX[b] + 0.005;
                            m.VelY[n] = m.VelY[a];
                        }
                        m.SubSteps = 3;
                        m.TimeStep = 1e-4;
                        m.HalfStep = 0.5e-4;
                        m.HalfStepSq = 0.5e-8;
                        m.IntegrateSteps();
                        const auto where = ::testing::Message() << "wide from " << wideFrom << " small to "
                                                                << steps.smallUpTo
                                                                << (crowded ? " crowded " : " ") << n << " " << a
                                                                << " " << b;
                        EXPECT_EQ(m.CollidedStar, a == 0) << where;
                        EXPECT_EQ(m.CollidedPlanets, a != 0) << where;
                        EXPECT_EQ(m.Survivor, a) << where;
                        EXPECT_EQ(m.Absorbed, b) << where;
                    }
                }
            }
        }
    }
}

namespace {

// The star a hair off the origin, where nothing must pull it, and planets of
// the given radius close enough to pull each other hard; from five bodies on
// the last two are massless and at one place, where they pull nothing,
// unless every body is to have mass. 400 substeps of 1e-3 a tick.
MULTORB PlanetsPullingHard(int bodies, double radius, bool everyBodyHasMass = false)
{
    MULTORB m;
    m.PlanetCount = bodies - 1;
    m.ResizeAll(bodies - 1);
    m.Mass[0] = 1;
    m.PosX[0] = 1e-120;
    m.Radius[0] = 0.01;
    for (int i = 1; i < bodies; ++i) {
        const double angle = 2.4 * i, d = 0.6 + 0.1 * i;
        m.Mass[i] = everyBodyHasMass ? 0.001 * (1 + i % 4) : 0.003 * (i % 4);
        m.Radius[i] = radius;
        m.PosX[i] = d * std::cos(angle);
        m.PosY[i] = d * std::sin(angle);
        m.VelX[i] = -std::sin(angle) / std::sqrt(d);
        m.VelY[i] = std::cos(angle) / std::sqrt(d);
    }
    if (bodies >= 5 && !everyBodyHasMass) {
        m.Mass[bodies - 2] = m.Mass[bodies - 1] = 0;
        m.PosX[bodies - 1] = m.PosX[bodies - 2];
        m.PosY[bodies - 1] = m.PosY[bodies - 2];
        m.VelX[bodies - 1] = m.VelX[bodies - 2];
        m.VelY[bodies - 1] = m.VelY[bodies - 2];
    }
    m.SubSteps = 400;
    m.TimeStep = 1e-3;
    m.HalfStep = 0.5e-3;
    m.HalfStepSq = 0.5e-6;
    return m;
}

} // namespace

TEST(Integrator, WideAndNarrowStepsGiveTheSameNumbers)
{
    if (!MULTORB::WideStepAvailable()) GTEST_SKIP() << "this processor has no 256-bit vectors";
    // Sizes whose rows end in one, two and three pairs past the last full
    // vector, and the largest; with massless bodies at one place, and with
    // every body pulling, so that the lane of the last body's pull counts.
    for (const bool everyBodyHasMass : {false, true})
        for (const int bodies : {6, 7, 8, 9, 13, 26}) {
            const auto where = ::testing::Message()
                               << bodies << " bodies" << (everyBodyHasMass ? ", every one with mass" : "");
            MULTORB narrow = PlanetsPullingHard(bodies, 1e-4, everyBodyHasMass);
            narrow.WideStepBodies = NarrowOnly;
            narrow.SmallStepBodies = 0;
            MULTORB wide = narrow;
            wide.WideStepBodies = 2;
            narrow.IntegrateSteps();
            wide.IntegrateSteps();
            ASSERT_FALSE(narrow.CollidedPlanets || narrow.CollidedStar) << where;
            ASSERT_FALSE(wide.CollidedPlanets || wide.CollidedStar) << where;
            for (int i = 0; i < bodies; ++i) {
                EXPECT_EQ(wide.PosX[i], narrow.PosX[i]) << where << ", body " << i;
                EXPECT_EQ(wide.PosY[i], narrow.PosY[i]) << where << ", body " << i;
                EXPECT_EQ(wide.VelX[i], narrow.VelX[i]) << where << ", body " << i;
                EXPECT_EQ(wide.VelY[i], narrow.VelY[i]) << where << ", body " << i;
            }
        }
}

TEST(Integrator, SmallAndNarrowStepsGiveTheSameNumbers)
{
    // Systems of two to eight bodies (the last shrinking into the small
    // step), with planets large enough to meet and merge as they run: tick
    // by tick both steps merge the same pairs and leave the same numbers.
    for (int bodies = 2; bodies <= 8; ++bodies) {
        MULTORB small = PlanetsPullingHard(bodies, 0.06);
        small.WideStepBodies = NarrowOnly;
        MULTORB narrow = small;
        narrow.SmallStepBodies = 0;
        int mergers = 0;
        for (int tick = 0; tick < 60; ++tick) {
            small.IntegrateSteps();
            narrow.IntegrateSteps();
            const auto where = ::testing::Message() << bodies << " bodies, tick " << tick;
            ASSERT_EQ(small.CollidedPlanets, narrow.CollidedPlanets) << where;
            ASSERT_EQ(small.CollidedStar, narrow.CollidedStar) << where;
            if (narrow.CollidedPlanets || narrow.CollidedStar) {
                ++mergers;
                ASSERT_EQ(small.Survivor, narrow.Survivor) << where;
                ASSERT_EQ(small.Absorbed, narrow.Absorbed) << where;
                small.CompleteMerger(false);
                narrow.CompleteMerger(false);
            }
            ASSERT_EQ(small.PlanetCount, narrow.PlanetCount) << where;
            for (int i = 0; i <= narrow.PlanetCount; ++i) {
                ASSERT_EQ(small.PosX[i], narrow.PosX[i]) << where << " body " << i;
                ASSERT_EQ(small.PosY[i], narrow.PosY[i]) << where << " body " << i;
                ASSERT_EQ(small.VelX[i], narrow.VelX[i]) << where << " body " << i;
                ASSERT_EQ(small.VelY[i], narrow.VelY[i]) << where << " body " << i;
            }
        }
        if (bodies >= 4) {
            EXPECT_GE(mergers, 1) << bodies << " bodies";
        }
    }
}

TEST(Integrator, PairsTakenTwoAtATimePullAsOneByOne)
{
    // The forces on a body do not depend on how its pairs are grouped: a
    // ring of equal planets keeps its symmetry to round-off.
    MULTORB m;
    const int n = 7;
    m.PlanetCount = n;
    m.ResizeAll(n);
    m.Mass[0] = 1;
    m.Radius[0] = 0.01;
    for (int i = 1; i <= n; ++i) {
        const double a = 2 * multorb::Pi * i / n;
        m.Mass[i] = 0.01;
        m.Radius[i] = 0.001;
        m.PosX[i] = std::cos(a);
        m.PosY[i] = std::sin(a);
        m.VelX[i] = -std::sin(a);
        m.VelY[i] = std::cos(a);
    }
    m.SubSteps = 200;
    m.TimeStep = 1e-3;
    m.HalfStep = 0.5e-3;
    m.HalfStepSq = 0.5e-6;
    m.IntegrateSteps();
    const double r1 = std::hypot(m.PosX[1], m.PosY[1]);
    for (int i = 2; i <= n; ++i) EXPECT_NEAR(std::hypot(m.PosX[i], m.PosY[i]), r1, 1e-12) << i;
    EXPECT_NEAR(m.PosX[0], 0, 1e-12);
}
