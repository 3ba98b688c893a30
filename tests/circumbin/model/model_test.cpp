// The model of circumbin: time base, integrator, extents, the planet's start
// in the three frames, and the refusal of values that leave a run undefined.
#include "CircumbinModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using circumbin::Circumbin1;
using circumbin::CircumbinExamplePayload;
using circumbin::FrameChoice;
using circumbin::StartFrameCenter;
using circumbin::StartFrameGeo;
using circumbin::StartFrameHelio;
using circumbin::StartParameters;
using orr::restricted::SimulationState;

// The default circular star orbit (v0 = 1) has its period compared with these digits by EXPECT_EQ,
// so the equality checks below hold only if the module's period is this very double.
constexpr double TwoPi = 6.28318530717958;

// A start as typed into the settings window. Aggregate cases fill the fields in order (frame,
// distance, angle, velocity, direction, q, v0, radius). So {StartFrameCenter, 3, 0, 1, 90} keeps q
// = 0.5, v0 = 1 and radius 0.015, and Start{} is 0.24 from the lighter star, as a new module shows
// after OK.
struct Start {
    int frame = StartFrameGeo;
    double distance = 0.24;
    double angle = 0;
    double velocity = 1;
    double direction = 90;
    double q = 0.5;
    double v0 = 1;
    double radius = 0.015; // of both stars
};

// A module with the given start entered, as the settings window leaves it.
Circumbin1 Entered(const Start& s)
{
    Circumbin1 m;
    m.LighterStarRadius = m.HeavierStarRadius = s.radius;
    m.MassRatio = s.q;
    m.StarVelocity = s.v0;
    // The mass fractions and the stars' orbit are brought up to date before
    // ComputeInitialConditions, which places the planet relative to a star and adds that star's
    // motion; CodesBecomeFlags checks that this order holds for an applied example too.
    m.FollowMassRatio();
    m.FollowStarVelocity();
    m.SetStartFrameFlags(s.frame);
    m.PlanetDistance = s.distance;
    m.PlanetAngle = s.angle;
    m.PlanetVelocity = s.velocity;
    m.VelocityDirection = s.direction;
    // Fills InitialX, InitialY, InitialVX and InitialVY from the entered fields, wrapping the
    // angles and moving a start inside a star out to its surface, as AnglesWrapIntoHalfTurns and
    // DistanceFromAStarInItsFrame show.
    m.ComputeInitialConditions();
    return m;
}

// The same after OK: ready to run from the start.
Circumbin1 Started(const Start& s)
{
    Circumbin1 m = Entered(s);
    // StartFromSettings returns an optional reason for refusal; an empty optional means OK was
    // accepted. The streamed *refused is evaluated only when the expectation fails, that is when a
    // reason is present.
    auto refused = m.StartFromSettings();
    EXPECT_FALSE(refused) << *refused;
    return m;
}

bool Stopped(const Circumbin1& m)
{
    // True once the run has stopped for any of its three reasons; loops assert it stays false for
    // a whole revolution.
    return m.Stop.CrashedLighter || m.Stop.CrashedHeavier || m.Stop.GoneFar;
}

bool SameState(const SimulationState& a, const SimulationState& b)
{
    // Exact comparison of all eight coordinates and velocities with no tolerance, used where a
    // state must be left untouched or replayed substep for substep.
    return a.StarsX == b.StarsX && a.StarsY == b.StarsY && a.StarsVX == b.StarsVX &&
           a.StarsVY == b.StarsVY && a.PlanetX == b.PlanetX && a.PlanetY == b.PlanetY &&
           a.PlanetVX == b.PlanetVX && a.PlanetVY == b.PlanetVY;
}

// The Jacobi constant of the planet for a circular star orbit: its energy in
// the stars' field less the angular velocity of the star-star line times its
// angular momentum. Conserved by the exact motion.
double Jacobi(const Circumbin1& m)
{
    const SimulationState& s = m.SimulationState;
    const double mu1 = m.HeavierFraction, mu2 = m.LighterFraction;
    // The lighter star lies at mu1 times the star-star vector and the heavier at minus mu2 times
    // it (centre of mass at the origin, total mass 1), so d1 is the distance to the lighter star,
    // weighted by its fraction mu2, and d2 the distance to the heavier, weighted by mu1.
    const double d1 = std::hypot(s.PlanetX - mu1 * s.StarsX, s.PlanetY - mu1 * s.StarsY);
    const double d2 = std::hypot(s.PlanetX + mu2 * s.StarsX, s.PlanetY + mu2 * s.StarsY);
    const double r2 = s.StarsX * s.StarsX + s.StarsY * s.StarsY;
    // Angular velocity of the star-star line from its cross product over r squared; at the default
    // start Stars = (0, 1) and StarsV = (1, 0), so omega = -1 and the line turns clockwise.
    const double omega = (s.StarsX * s.StarsVY - s.StarsY * s.StarsVX) / r2;
    const double energy = 0.5 * (s.PlanetVX * s.PlanetVX + s.PlanetVY * s.PlanetVY) - mu2 / d1 -
                          mu1 / d2;
    const double momentum = s.PlanetX * s.PlanetVY - s.PlanetY * s.PlanetVX;
    // This sum stays fixed only while omega is constant, that is for a circular star orbit, so the
    // Jacobi test keeps v0 = 1 in every case.
    return energy - omega * momentum;
}

long StepsPerRevolution(const Circumbin1& m)
{
    // One call of IntegrateSteps is one display step, so this many calls span one revolution: 136
    // × 12 = 1632 for the default start. The product is formed in long.
    return static_cast<long>(m.Clock.StepsPerSection) * m.Clock.SectionsPerRevolution;
}

bool Contains(const orr::restricted::FrameExtents& e, double x, double y)
{
    // The extents are floats; rounding the double coordinates to float first compares at the box's
    // own precision, so a body whose coordinate rounds onto a stored bound counts as inside.
    return static_cast<float>(x) <= e.XMax && static_cast<float>(x) >= e.XMin &&
           static_cast<float>(y) <= e.YMax && static_cast<float>(y) >= e.YMin;
}

// ---------------------------------------------------------------- time base

TEST(CircumbinTimeBase, DefaultConfigurationAfterOk)
{
    Circumbin1 m;
    EXPECT_TRUE(m.Windows.HelioShown);
    EXPECT_FALSE(m.Windows.PlanetShown || m.Windows.CenShown || m.Windows.HelCenShown || m.Windows.HelGeoShown ||
                 m.Windows.GeoCenShown);
    EXPECT_TRUE(m.Windows.GeoWindowOn && m.Windows.HelWindowOn);
    EXPECT_TRUE(m.StartGeo);
    EXPECT_FALSE(m.StartHelio || m.StartCenter);

    auto refused = m.StartFromSettings();
    ASSERT_FALSE(refused) << *refused;

    // With v0 = 1 the stars move on a circle of radius 1, whose period in these units is 2π.
    EXPECT_EQ(m.Period, TwoPi);
    // Below 2 the start counts as near, giving twelve sections and a pre-run (AutoRegion 1);
    // RunConstantsOfOk shows a centre distance of exactly 2 still counts as near.
    EXPECT_LT(m.CenDistance, 2);
    EXPECT_EQ(m.GeoDistance, 0.24);
    // N = CInt(800/sqrt(0.24)) = 1633 display steps per revolution.
    EXPECT_EQ(m.Clock.SectionsPerRevolution, 12);
    // The 1633 display steps shared by 12 sections give 136.08, rounded to 136 per section, so a
    // revolution has 1632 display steps.
    EXPECT_EQ(m.Clock.StepsPerSection, 136);
    EXPECT_EQ(m.Clock.SubstepsPerStep, 85);
    EXPECT_EQ(m.AutoRegion, 1);
    // The order of division is matched exactly here, since 2π/136/12/85 need not round to the same
    // double as 2π/138720; the single division is then checked only to within a few ulps.
    const double dt = TwoPi / 136 / 12 / 85;
    EXPECT_EQ(m.Step.TimeStep, dt);
    EXPECT_DOUBLE_EQ(m.Step.TimeStep, TwoPi / (136 * 12 * 85));
    // HalfStep and HalfStepSq are pinned to these exact products, with the half taken before
    // multiplying by dt.
    EXPECT_EQ(m.Step.HalfStep, 0.5 * dt);
    EXPECT_EQ(m.Step.HalfStepSq, dt * (0.5 * dt));
    EXPECT_TRUE(m.NewSettings);

    // Left at the start, ready to run.
    EXPECT_EQ(m.SimulationState.StarsX, 0);
    // The stars start one unit apart along y, the star-star vector being (0, 1).
    EXPECT_EQ(m.SimulationState.StarsY, 1);
    EXPECT_EQ(m.SimulationState.PlanetX, m.InitialX);
    EXPECT_EQ(m.SimulationState.PlanetY, m.InitialY);
    EXPECT_EQ(m.Clock.StepCount, 0);
    EXPECT_FALSE(Stopped(m));
}

// sectionsBefore is put into the clock just before OK to see whether OK keeps or replaces it;
// sections, steps and autoRegion are what OK must leave.
struct RuleCase {
    const char* name;
    Start start;
    int sectionsBefore;
    int sections;
    int steps;
    int autoRegion;
};

TEST(CircumbinTimeBase, RunConstantsOfOk)
{
    // Worked: from the centre at 3, 154 display steps over two sections give 77; 283 over twelve
    // give 23.58, rounded to 24; 1265 over twelve give 105.4, rounded to 105; the plain 800 over
    // twelve give 66.7, rounded to 67. At 100, 800/1000 = 0.8 rounds to 1, whose half 0.5 rounds
    // to the even 0 and is raised to 1. A far start cuts twelve sections to two but leaves a
    // single section as it is.
    const RuleCase cases[] = {
        // Far out: two sections, N = CInt(800/3^1.5) = 154, no pre-run.
        {"centre 3", {StartFrameCenter, 3, 0, 1, 90}, 12, 2, 77, 0},
        {"centre 3, one section", {StartFrameCenter, 3, 0, 1, 90}, 1, 1, 154, 0},
        // Exactly 2 is not "far": twelve sections, N = CInt(800/2^1.5) = 283.
        {"centre 2", {StartFrameCenter, 2, 0, 1, 90}, 12, 12, 24, 1},
        // 0.4 from the lighter star still counts as close: N = 1265.
        {"lighter star 0.4", {StartFrameGeo, 0.4, 0, 1, 90}, 12, 12, 105, 1},
        {"lighter star 0.41", {StartFrameGeo, 0.41, 0, 1, 90}, 12, 12, 67, 1},
        // 0.01 is too close for the rule: N stays 800.
        {"lighter star 0.01", {StartFrameGeo, 0.01, 0, 1, 90, 0.5, 1, 0.005}, 12, 12, 67, 1},
        // So far out that N/2 rounds to no step at all: one step per section.
        {"centre 100", {StartFrameCenter, 100, 0, 1, 90}, 12, 2, 1, 0},
        {"centre 1000", {StartFrameCenter, 1000, 0, 0.1, 90}, 12, 2, 1, 0},
        // Between the stars, far from the lighter one.
        {"centre of mass", {StartFrameCenter, 0, 0, 0, 90}, 12, 12, 67, 1},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Entered computes the start; only the section count is changed behind it before OK.
        Circumbin1 m = Entered(c.start);
        m.Clock.SectionsPerRevolution = c.sectionsBefore;
        auto refused = m.StartFromSettings();
        ASSERT_FALSE(refused) << *refused;
        EXPECT_EQ(m.Clock.SectionsPerRevolution, c.sections);
        EXPECT_EQ(m.Clock.StepsPerSection, c.steps);
        EXPECT_EQ(m.AutoRegion, c.autoRegion);
        // The substeps stay 85 whichever rule picks the display steps.
        EXPECT_EQ(m.Clock.SubstepsPerStep, 85);
        EXPECT_TRUE(std::isfinite(m.Step.TimeStep) && m.Step.TimeStep > 0);
    }
}

TEST(CircumbinTimeBase, RunParametersOfAnAppliedExample)
{
    struct Case {
        const char* name;
        CircumbinExamplePayload e;
        int sections;
        int steps;
    };
    CircumbinExamplePayload close; // 0.24 from the lighter star: N = CInt(200/sqrt(0.24)) = 408
    close.TimeMarks = 6;
    CircumbinExamplePayload noMarks = close;
    noMarks.TimeMarks = 0; // sections kept (12 in a new module)
    CircumbinExamplePayload far;
    far.PlanetFrame = StartFrameCenter;
    far.PlanetDistance = 3; // two sections, N = CInt(200/3) = 67, 33.5 rounds to 34
    // Worked: 408 display steps over six marks give 68, over the twelve sections kept give 34; the
    // far example's 67 over two sections gives 33.5, which rounds to the even 34.
    const Case cases[] = {{"close, six marks", close, 6, 68},
                          {"close, no marks", noMarks, 12, 34},
                          {"far", far, 2, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Circumbin1 m;
        auto refused = m.ApplyExample(c.e);
        ASSERT_FALSE(refused) << *refused;
        EXPECT_EQ(m.Clock.SectionsPerRevolution, c.sections);
        EXPECT_EQ(m.Clock.StepsPerSection, c.steps);
    }

    // The stars' orbit follows the applied velocity.
    CircumbinExamplePayload fast;
    fast.StarVelocity = 1.2;
    Circumbin1 m;
    ASSERT_FALSE(m.ApplyExample(fast));
    // The stars start one unit apart moving across the line joining them, so vis-viva with total
    // mass 1 gives a = 1/(2 - v²) = 1/0.56 ≈ 1.786; the start is an apsis with angular momentum
    // 1.2, so b = 1.2·√a, and the period is 2π·a^1.5.
    const double a = 1 / (2 - 1.44);
    EXPECT_DOUBLE_EQ(m.SemiMajor, a);
    EXPECT_DOUBLE_EQ(m.SemiMinor, 1.2 * std::sqrt(a));
    EXPECT_DOUBLE_EQ(m.Period, TwoPi * std::pow(a, 1.5));
}

TEST(CircumbinTimeBase, TimeMarksOfTheSettingsWindow)
{
    Circumbin1 m;
    // A clock of 150 display steps in each of 12 sections, 1800 per revolution, with 85 substeps
    // each.
    m.Clock.StepsPerSection = 150;
    m.Clock.SubstepsPerStep = 85;
    m.SetTimeMarksFromSettings(1);
    EXPECT_EQ(m.Options.TimeMarks, 1);
    EXPECT_EQ(m.Clock.SectionsPerRevolution, 1);
    // One mark makes a single section of all 1800 display steps, and the substeps are divided by
    // the same 12: 85/12 = 7.08, rounded to 7.
    EXPECT_EQ(m.Clock.StepsPerSection, 1800);
    EXPECT_EQ(m.Clock.SubstepsPerStep, 7);
    m.SetTimeMarksFromSettings(12);
    EXPECT_EQ(m.Clock.StepsPerSection, 150);
    // Back to twelve marks: 1800/12 = 150 display steps, but the substeps become 7 × 12 = 84, not
    // 85; the earlier rounding is not undone.
    EXPECT_EQ(m.Clock.SubstepsPerStep, 84);

    // No marks, or the marks already in use: only the choice is kept.
    m.SetTimeMarksFromSettings(0);
    // Twelve sections are still in use after the 0, so neither call rescales and the 84 substeps
    // remain.
    m.SetTimeMarksFromSettings(12);
    EXPECT_EQ(m.Clock.StepsPerSection, 150);
    EXPECT_EQ(m.Clock.SubstepsPerStep, 84);

    // Few substeps spread over twelve times longer sections would round to
    // none, and the time step would divide by zero.
    m.Clock.SectionsPerRevolution = 12;
    m.Clock.SubstepsPerStep = 5;
    m.SetTimeMarksFromSettings(1);
    // 5/12 = 0.42 would round to 0 substeps; the count is held at 1.
    EXPECT_EQ(m.Clock.SubstepsPerStep, 1);
    m.Clock.SectionsPerRevolution = 1;
    m.Clock.StepsPerSection = 5;
    m.SetTimeMarksFromSettings(12);
    // Likewise 5 display steps shared by twelve sections give 0.42, held at 1, so SetTimeStep
    // divides by a nonzero count.
    EXPECT_EQ(m.Clock.StepsPerSection, 1);
    m.SetTimeStep();
    EXPECT_TRUE(std::isfinite(m.Step.TimeStep));
}

TEST(CircumbinTimeBase, TimeMarksOfTheViewWindows)
{
    Circumbin1 m;
    // Six sections of 25 display steps, 150 per revolution.
    m.Clock.SectionsPerRevolution = 6;
    m.Clock.StepsPerSection = 25;
    m.Clock.SubstepsPerStep = 85;
    EXPECT_TRUE(m.SetTimeMarksFromView(12));
    EXPECT_EQ(m.Clock.StepsPerSection, 12); // 12.5 rounds to the even 12
    EXPECT_EQ(m.Clock.SectionsPerRevolution, 12);
    // Unlike the settings window, the view windows leave the substeps alone, so the revolution now
    // has 12 × 12 = 144 display steps of 85 substeps.
    EXPECT_EQ(m.Clock.SubstepsPerStep, 85);

    // The result tells whether the clock changed: the marks already in use, or none, give false,
    // while 0 is still recorded in Options.TimeMarks.
    EXPECT_FALSE(m.SetTimeMarksFromView(12));
    EXPECT_FALSE(m.SetTimeMarksFromView(0));
    EXPECT_EQ(m.Options.TimeMarks, 0);
    EXPECT_EQ(m.Clock.StepsPerSection, 12);

    m.Clock.SectionsPerRevolution = 1;
    m.Clock.StepsPerSection = 5;
    EXPECT_TRUE(m.SetTimeMarksFromView(12));
    // 5 display steps over twelve sections round to 0 and are held at 1.
    EXPECT_EQ(m.Clock.StepsPerSection, 1);
}

TEST(CircumbinTimeBase, ChangeStep)
{
    struct Step {
        bool increase;
        double f;
        int floor;
        int steps, substeps;
        // An empty optional means the call reports nothing for that menu item; true or false is
        // the state it reports.
        std::optional<bool> increaseEnabled, decreaseEnabled;
    };
    struct Case {
        const char* name;
        int steps, substeps;
        std::vector<Step> sequence;
    };
    // Worked, first case: 136/1.5 = 90.7 → 91 display steps while 85 × 1.5 = 127.5 → 128 substeps;
    // then 61 and 192; 61/1.5 = 40.7 falls below the floor 50, so 50 and 288 with increase
    // disabled; decreasing gives 75 and 192. Halves round to even, as 127.5 → 128 and, in the
    // second case, 45 × 1.5 = 67.5 → 68.
    const Case cases[] = {
        {"single frame down to the floor and back",
         136,
         85,
         {{true, 1.5, 50, 91, 128, {}, true},
          {true, 1.5, 50, 61, 192, {}, true},
          {true, 1.5, 50, 50, 288, false, true},
          {false, 1.5, 50, 75, 192, true, {}}}},
        {"heavier star beside centre of mass from its floor",
         20,
         85,
         {{false, 1.5, 20, 30, 57, {}, {}},
          {false, 1.5, 20, 45, 38, {}, {}},
          {false, 1.5, 20, 68, 25, true, {}}}},
        {"up to the ceiling", 800, 3, {{false, 1.5, 50, 1000, 2, true, false}}},
        {"substeps never below one", 100, 1, {{false, 1.25, 50, 125, 1, true, {}}}},
        {"substeps stay in 16 bits", 100, 30000, {{true, 1.5, 50, 67, 32767, {}, true}}},
    };
    // 800 × 1.5 = 1200 is capped at 1000 with 3/1.5 = 2 substeps and decrease disabled; 1/1.25 =
    // 0.8 substeps stays 1; 30000 × 1.5 = 45000 is capped at 32767 while 100/1.5 = 66.7 gives 67.
    // In the second case the increase item is reported only at the third decrease, at 68 display
    // steps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Circumbin1 m;
        m.Clock.StepsPerSection = c.steps;
        m.Clock.SubstepsPerStep = c.substeps;
        for (const Step& s : c.sequence) {
            // Only IncreaseStep takes a floor for the display steps; DecreaseStep's limit is the
            // ceiling of 1000.
            const auto menus = s.increase ? m.Clock.IncreaseStep(s.f, s.floor) : m.Clock.DecreaseStep(s.f);
            EXPECT_EQ(m.Clock.StepsPerSection, s.steps);
            EXPECT_EQ(m.Clock.SubstepsPerStep, s.substeps);
            EXPECT_EQ(menus.IncreaseEnabled, s.increaseEnabled);
            EXPECT_EQ(menus.DecreaseEnabled, s.decreaseEnabled);
        }
    }
}

// --------------------------------------------------------------- integrator

TEST(CircumbinIntegrator, StarsCloseTheirOrbitInOneRevolution)
{
    struct Case {
        double v0;
        double closure;      // distance from the start after one revolution
        double energyDrift;  // of the stars' relative orbit
    };
    // A planet far out, so that nothing stops the run.
    const Case cases[] = {{0.3, 2e-4, 2e-4}, {0.8, 2e-6, 1e-6}, {1.0, 2e-6, 1e-12}, {1.3, 2e-4, 1e-6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v0);
        // A centre start at 3 is far, so OK runs no pre-run and picks two sections; only the
        // stars' v0 varies.
        Circumbin1 m = Started({StartFrameCenter, 3, 0, 1, 90, 0.5, c.v0});
        // Starting one unit apart, the stars' relative orbit has energy ½v0² - 1: -0.955 for v0 =
        // 0.3, -0.5 for v0 = 1.
        const double energy = 0.5 * c.v0 * c.v0 - 1;
        double drift = 0;
        const long n = StepsPerRevolution(m);
        for (long i = 0; i < n; ++i) {
            m.IntegrateSteps();
            const SimulationState& s = m.SimulationState;
            const double e = 0.5 * (s.StarsVX * s.StarsVX + s.StarsVY * s.StarsVY) -
                             1 / std::hypot(s.StarsX, s.StarsY);
            drift = std::max(drift, std::fabs(e - energy));
        }
        ASSERT_FALSE(Stopped(m));
        const SimulationState& s = m.SimulationState;
        // After one period the stars are back at (0, 1) with velocity (v0, 0); the wider
        // tolerances go to the most eccentric orbits, v0 = 0.3 and 1.3.
        EXPECT_NEAR(s.StarsX, 0, c.closure);
        EXPECT_NEAR(s.StarsY, 1, c.closure);
        EXPECT_NEAR(s.StarsVX, c.v0, c.closure);
        EXPECT_NEAR(s.StarsVY, 0, c.closure);
        EXPECT_LT(drift, c.energyDrift);
    }
}

TEST(CircumbinIntegrator, PreRunIsOneRevolution)
{
    Circumbin1 m = Started({});
    const SimulationState start = m.SimulationState;
    // Started leaves the state at the start, so the pre-run is called here by hand; it leaves the
    // stars back at their start and the planet moved on.
    m.PrecomputeExtents();
    const SimulationState coarse = m.SimulationState;
    EXPECT_NEAR(coarse.StarsX, 0, 1e-4);
    EXPECT_NEAR(coarse.StarsY, 1, 1e-4);
    EXPECT_GT(std::hypot(coarse.PlanetX - start.PlanetX, coarse.PlanetY - start.PlanetY), 0.1);
    // The pre-run leaves the substep count and time step as the run uses them.
    EXPECT_EQ(m.Clock.SubstepsPerStep, 85);
    EXPECT_DOUBLE_EQ(m.Step.TimeStep, TwoPi / (136.0 * 12 * 85)); // the run's own step

    // More display steps per revolution than a 16-bit count holds: still one
    // revolution, to the same place.
    m.Clock.StepsPerSection = 3000;
    m.PrecomputeExtents();
    const SimulationState& fine = m.SimulationState;
    EXPECT_NEAR(fine.StarsX, 0, 1e-6);
    EXPECT_NEAR(fine.StarsY, 1, 1e-6);
    // The planet must end within 0.01 of where the first pre-run put it, the same place one
    // revolution from the start.
    EXPECT_NEAR(fine.PlanetX, coarse.PlanetX, 1e-2);
    EXPECT_NEAR(fine.PlanetY, coarse.PlanetY, 1e-2);
}

TEST(CircumbinIntegrator, PlanetSeenFromTheStars)
{
    const Start starts[] = {{}, {StartFrameHelio, 0.4, 60, 1.1, 70, 0.3, 0.9}};
    for (const Start& c : starts) {
        SCOPED_TRACE(c.frame);
        Circumbin1 m = Started(c);
        // At the start and at the end of the pre-run.
        for (int pass = 0; pass < 2; ++pass) {
            // The heavier star sits at minus mu2 times the star-star vector and the lighter at mu1
            // times it, so HelioX is the planet seen from the heavier star and GeoX from the
            // lighter, both to within 1e-15.
            const SimulationState& s = m.SimulationState;
            const double mu1 = m.HeavierFraction, mu2 = m.LighterFraction;
            EXPECT_NEAR(m.HelioX, s.PlanetX + mu2 * s.StarsX, 1e-15);
            EXPECT_NEAR(m.HelioY, s.PlanetY + mu2 * s.StarsY, 1e-15);
            EXPECT_NEAR(m.HelioVX, s.PlanetVX + mu2 * s.StarsVX, 1e-15);
            EXPECT_NEAR(m.HelioVY, s.PlanetVY + mu2 * s.StarsVY, 1e-15);
            EXPECT_NEAR(m.GeoX, s.PlanetX - mu1 * s.StarsX, 1e-15);
            EXPECT_NEAR(m.GeoY, s.PlanetY - mu1 * s.StarsY, 1e-15);
            // After the check at the start, the pre-run moves the state and the second pass checks
            // the same relations at its end.
            m.PrecomputeExtents();
        }
    }
}

TEST(CircumbinIntegrator, JacobiConstantOfTheCircularDoubleStar)
{
    // Every case keeps v0 = 1, a circular star orbit; besides the default they vary q (0.1, equal
    // stars at 1.0) and put a start 2.5 out at -120 degrees.
    const Start cases[] = {
        {}, // the default: 0.24 from the lighter star
        {StartFrameCenter, 1.6, 0, 1, 90, 0.1},
        {StartFrameCenter, 1.6, 0, 1, 90, 1.0},
        {StartFrameCenter, 2.5, -120, 1, 90, 0.5},
    };
    for (const Start& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << " q=" << c.q);
        Circumbin1 m = Started(c);
        const double j0 = Jacobi(m);
        double drift = 0;
        const long n = StepsPerRevolution(m);
        for (long i = 0; i < n; ++i) {
            m.IntegrateSteps();
            ASSERT_FALSE(Stopped(m));
            drift = std::max(drift, std::fabs(Jacobi(m) - j0));
        }
        // The bound is relative to the size of the Jacobi value itself.
        EXPECT_LT(drift, 1e-6 * std::fabs(j0));
    }
}

TEST(CircumbinIntegrator, StartInsideAStarStopsAtOnce)
{
    // With q = 0.5 the heavier star's fraction is 1/1.5 and the lighter's 0.5/1.5; the lighter
    // star starts at (0, mu1) and the heavier at (0, -mu2).
    const double mu1 = 1 / 1.5, mu2 = 0.5 / 1.5;
    struct Case {
        const char* name;
        Start start;
        bool lighter, heavier;
    };
    // Each start lies 0.005 from a star's centre, inside its radius 0.015; with equal stars at
    // ±0.5 and radius 0.6 the centre of mass lies inside both.
    const Case cases[] = {
        {"lighter star", {StartFrameCenter, mu1 + 0.005, 0, 0, 90}, true, false},
        {"heavier star", {StartFrameCenter, mu2 + 0.005, 180, 0, 90}, false, true},
        // Inside both: the lighter star is named.
        {"both stars", {StartFrameCenter, 0, 0, 0, 90, 1.0, 1, 0.6}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Circumbin1 m = Entered(c.start);
        ASSERT_FALSE(m.StartFromSettings());
        const SimulationState start = m.SimulationState;
        // A single display step stops the run and leaves the state exactly at the start.
        m.IntegrateSteps();
        EXPECT_EQ(m.Stop.CrashedLighter, c.lighter);
        EXPECT_EQ(m.Stop.CrashedHeavier, c.heavier);
        EXPECT_FALSE(m.Stop.GoneFar);
        EXPECT_TRUE(SameState(m.SimulationState, start));

        // A reset clears the flags and restores the start exactly.
        m.SetInitialState();
        EXPECT_FALSE(Stopped(m));
        EXPECT_TRUE(SameState(m.SimulationState, start));
    }
}

TEST(CircumbinIntegrator, CrashInsideADisplayStepKeepsTheLastSubstep)
{
    // Straight at the lighter star.
    Circumbin1 single = Started({StartFrameGeo, 0.3, 0, 1, 180});
    // The copy keeps the normal substep count; only the single copy runs one substep per display
    // step, its time step left as it was.
    Circumbin1 whole = single;
    single.Clock.SubstepsPerStep = 1;

    SimulationState before;
    int taken = 0;
    // Each pass saves the state before the display step, so when the crash is found, before holds
    // the state after the last substep that did not crash; the bound stops an endless loop.
    while (!single.Stop.CrashedLighter) {
        before = single.SimulationState;
        single.IntegrateSteps();
        ASSERT_LT(++taken, 100000);
    }
    // taken now counts the substeps completed before the crashing one.
    --taken;
    ASSERT_GT(taken, 0);

    // One display step that would go on well past the crash.
    whole.Clock.SubstepsPerStep = taken + 10;
    whole.IntegrateSteps();
    EXPECT_TRUE(whole.Stop.CrashedLighter);
    // Within one long display step the crashing substep is not kept: the state is the one after
    // the last substep before the crash.
    EXPECT_TRUE(SameState(whole.SimulationState, before));
}

TEST(CircumbinIntegrator, GoingFarCompletesTheDisplayStep)
{
    // From the centre at 21 with direction 0 the planet moves straight outward, and one display
    // step already sets GoneFar.
    Circumbin1 whole = Started({StartFrameCenter, 21, 0, 1, 0});
    Circumbin1 single = whole;
    const SimulationState start = whole.SimulationState;

    whole.IntegrateSteps();
    EXPECT_TRUE(whole.Stop.GoneFar);
    EXPECT_FALSE(whole.Stop.CrashedLighter || whole.Stop.CrashedHeavier);

    single.Clock.SubstepsPerStep = 1;
    // SubstepsPerStep display steps of one substep replay the whole step; the states must agree
    // exactly, so going far, unlike a crash, lets the display step finish.
    for (int i = 0; i < whole.Clock.SubstepsPerStep; ++i) single.IntegrateSteps();
    EXPECT_TRUE(SameState(whole.SimulationState, single.SimulationState));
    EXPECT_FALSE(SameState(whole.SimulationState, start));
}

// ------------------------------------------------------------------ extents

TEST(CircumbinExtents, InitialBoxHoldsEveryBodyAtTheStart)
{
    // Narrow orbits start the stars at their greatest distance; wide ones at
    // their smallest.
    for (double v0 : {0.3, 0.8, 1.0, 1.3}) {
        for (double q : {0.05, 0.5, 1.0}) {
            SCOPED_TRACE(::testing::Message() << "v0=" << v0 << " q=" << q);
            Circumbin1 m = Entered({StartFrameCenter, 1.2, 30, 1, 90, q, v0});
            // InitExtents is applied to the start itself, with no OK and no pre-run.
            m.SetInitialState();
            m.InitExtents();
            const double mu1 = m.HeavierFraction, mu2 = m.LighterFraction;
            // The stars start at an apsis one unit apart and the apsides sum to 2a, so the other
            // lies 2a - 1 away: 0.047 for v0 = 0.3 (a = 0.524) and 5.45 for v0 = 1.3 (a = 3.23).
            const double far = 2 * m.SemiMajor - 1;
            // Centre of mass: both stars at the start and at the other apsis.
            EXPECT_TRUE(Contains(m.CenExtents, 0, mu1));
            EXPECT_TRUE(Contains(m.CenExtents, 0, -mu2));
            // At the other apsis the star-star vector is (0, -far), putting the lighter star at
            // -far·mu1 and the heavier at far·mu2.
            EXPECT_TRUE(Contains(m.CenExtents, 0, -far * mu1));
            EXPECT_TRUE(Contains(m.CenExtents, 0, far * mu2));
            EXPECT_TRUE(Contains(m.CenExtents, m.InitialX, m.InitialY));
            // Each star's frame: the other star at both apsides, the planet.
            EXPECT_TRUE(Contains(m.HelioExtents, 0, 1));
            // Seen from the heavier star the lighter one sits at the star-star vector itself; seen
            // from the lighter, the heavier sits at its negative.
            EXPECT_TRUE(Contains(m.HelioExtents, 0, -far));
            EXPECT_TRUE(Contains(m.HelioExtents, m.HelioX, m.HelioY));
            EXPECT_TRUE(Contains(m.GeoExtents, 0, -1));
            EXPECT_TRUE(Contains(m.GeoExtents, 0, far));
            EXPECT_TRUE(Contains(m.GeoExtents, m.GeoX, m.GeoY));
        }
    }
}

TEST(CircumbinExtents, PreRunBoxHoldsThePlanetsPath)
{
    for (const Start& c : {Start{}, Start{StartFrameCenter, 1.6, 0, 1, 90, 0.1, 0.8}}) {
        SCOPED_TRACE(c.distance);
        // Both starts are near (AutoRegion 1), so OK ran the pre-run and set the three boxes.
        Circumbin1 m = Started(c);
        ASSERT_EQ(m.AutoRegion, 1);
        // Copied before the replay so the check uses the boxes as the pre-run left them.
        const auto cen = m.CenExtents, helio = m.HelioExtents, geo = m.GeoExtents;

        // The same revolution again, as the run takes it.
        m.SetInitialState();
        const long n = StepsPerRevolution(m);
        const double mu1 = m.HeavierFraction, mu2 = m.LighterFraction;
        for (long i = 0; i < n; ++i) {
            m.IntegrateSteps();
            const SimulationState& s = m.SimulationState;
            EXPECT_TRUE(Contains(cen, s.PlanetX, s.PlanetY)) << i;
            EXPECT_TRUE(Contains(helio, s.PlanetX + mu2 * s.StarsX, s.PlanetY + mu2 * s.StarsY)) << i;
            EXPECT_TRUE(Contains(geo, s.PlanetX - mu1 * s.StarsX, s.PlanetY - mu1 * s.StarsY)) << i;
        }
    }
}

// A planet released at rest above the heavier star falls onto it early in
// the revolution: the pre-run stops at the crash as the run does, so the box
// holds the fall and not a planet that stepped over the star and was flung
// far away.
TEST(CircumbinExtents, PreRunOfAFallStopsAtTheStar)
{
    // At rest 0.5 from the heavier star the planet falls, and every box must stay within 2 units
    // of the origin.
    Circumbin1 m = Started({StartFrameHelio, 0.5, 0, 0, 90});
    ASSERT_EQ(m.AutoRegion, 1);
    for (const auto& e : {m.CenExtents, m.HelioExtents, m.GeoExtents})
        EXPECT_LT(std::max({e.XMax, -e.XMin, e.YMax, -e.YMin}), 2.0f);
}

TEST(CircumbinExtents, AStartWithoutPreRunForgetsThePreviousBox)
{
    // Eight units out is far, so no pre-run; the box still reaches the planet's start at y = 8.
    Circumbin1 m = Started({StartFrameCenter, 8, 0, 1, 90});
    ASSERT_EQ(m.AutoRegion, 0);
    EXPECT_GE(m.CenExtents.YMax, 8.0f);

    m.PlanetDistance = 2.5;
    // The new distance must be turned into a start before OK.
    m.ComputeInitialConditions();
    ASSERT_FALSE(m.StartFromSettings());
    ASSERT_EQ(m.AutoRegion, 0);
    // A box exactly 2.5 high shows it was built from the new start alone and not kept from the old
    // 8.
    EXPECT_EQ(m.CenExtents.YMax, 2.5f);
}

// ------------------------------------------------------ the planet's start

TEST(CircumbinStart, SpeedUnitOfEachFrame)
{
    struct Case {
        const char* name;
        Start start;
        double unit; // circular speed the entered speed is measured in
    };
    const double mu1 = 1 / 1.5, mu2 = 0.5 / 1.5;
    // Worked units: √(mu2/0.24) = √1.389 ≈ 1.179 about the lighter star, √(mu1/0.3) ≈ 1.491 about
    // the heavier, and at 4 from the centre of mass the circular speed about total mass 1, which
    // is 0.5.
    const Case cases[] = {
        {"lighter star", {StartFrameGeo, 0.24, 30, 1.5, 90}, std::sqrt(mu2 / 0.24)},
        {"heavier star", {StartFrameHelio, 0.3, -60, 0.8, 45}, std::sqrt(mu1 / 0.3)},
        {"centre of mass, inside the stars' orbit", {StartFrameCenter, 0.9, 10, 1.2, 90}, 1},
        {"centre of mass, outside", {StartFrameCenter, 4, 10, 1.2, 90}, 1 / std::sqrt(4.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Circumbin1 m = Entered(c.start);
        // The angle runs from the +y axis toward +x, so angle 0 lies along the star-star vector;
        // the direction is added to it, so 90 is square to the radius.
        const double phi = c.start.angle * 3.14159265358979 / 180;
        const double gamma = (c.start.angle + c.start.direction) * 3.14159265358979 / 180;
        // The origin of the frame and its velocity in the centre-of-mass frame.
        double ox = 0, oy = 0, ovx = 0;
        // A star's frame is centred on that star: the lighter at (0, mu1) moving at (mu1, 0), the
        // heavier at (0, -mu2) moving at (-mu2, 0), for v0 = 1.
        if (c.start.frame == StartFrameGeo) { oy = mu1; ovx = mu1; }
        if (c.start.frame == StartFrameHelio) { oy = -mu2; ovx = -mu2; }
        EXPECT_NEAR(m.InitialX - ox, c.start.distance * std::sin(phi), 1e-14);
        EXPECT_NEAR(m.InitialY - oy, c.start.distance * std::cos(phi), 1e-14);
        const double speed = c.start.velocity * c.unit;
        EXPECT_NEAR(m.InitialVX - ovx, speed * std::sin(gamma), 1e-14);
        // No origin is taken off InitialVY since neither star moves along y at the start.
        EXPECT_NEAR(m.InitialVY, speed * std::cos(gamma), 1e-14);
    }
}

TEST(CircumbinStart, AnglesWrapIntoHalfTurns)
{
    struct Case {
        double angle, direction;
        double wrappedAngle, wrappedDirection;
    };
    // Worked: 540 - 360 = 180 stays 180 and -900 + 720 = -180 stays -180, so both ends of the half
    // turn can occur; 190 gives -170 and -181 gives 179.
    const Case cases[] = {
        {190, 270, -170, -90},
        {540, -900, 180, -180},
        {-181, 181, 179, -179},
    };
    for (const Case& c : cases) {
        Circumbin1 m = Entered({StartFrameCenter, 0.5, c.angle, 1, c.direction});
        EXPECT_EQ(m.PlanetAngle, c.wrappedAngle);
        EXPECT_EQ(m.VelocityDirection, c.wrappedDirection);
    }
    // Subtracting 360 from this would change nothing: it must still end.
    Circumbin1 m = Entered({StartFrameCenter, 0.5, 1e20, 1, -1e22});
    EXPECT_GE(m.PlanetAngle, -180);
    EXPECT_LE(m.PlanetAngle, 180);
    EXPECT_GE(m.VelocityDirection, -180);
    EXPECT_LE(m.VelocityDirection, 180);
}

TEST(CircumbinStart, DistanceFromAStarInItsFrame)
{
    // Inside the star: moved out to its surface.
    Circumbin1 geo = Entered({StartFrameGeo, 0.005, 0, 1, 90});
    // 0.005 lies inside the lighter star's radius 0.015, so both the entered field and the derived
    // distance move out to its surface; the heavier star's case does the same with radius 0.02.
    EXPECT_EQ(geo.PlanetDistance, 0.015);
    EXPECT_EQ(geo.GeoDistance, 0.015);
    Circumbin1 helio = Entered({StartFrameHelio, 0.005, 0, 1, 90, 0.5, 1, 0.02});
    EXPECT_EQ(helio.PlanetDistance, 0.02);
    EXPECT_EQ(helio.HelioDistance, 0.02);

    // A zero distance while it is being typed leaves the last start.
    Circumbin1 m = Entered({StartFrameGeo, 0.3, 20, 1, 90});
    const double x = m.InitialX, y = m.InitialY, vx = m.InitialVX, vy = m.InitialVY;
    m.PlanetDistance = 0;
    // The four initial values must stay exactly as the last start left them.
    m.ComputeInitialConditions();
    EXPECT_EQ(m.InitialX, x);
    EXPECT_EQ(m.InitialY, y);
    EXPECT_EQ(m.InitialVX, vx);
    EXPECT_EQ(m.InitialVY, vy);
}

TEST(CircumbinStart, FrameConversionRoundTrip)
{
    // The last start, angle 170 plus direction 100, has an absolute direction of 270 degrees.
    const Start starts[] = {
        {},
        {StartFrameGeo, 0.3, 135, 0.7, -60},
        {StartFrameHelio, 0.5, -100, 1.2, 80, 0.3},
        {StartFrameCenter, 0.5, 30, 0.8, 100},
        {StartFrameCenter, 2.5, -170, 1, 90, 0.8, 1.2},
        {StartFrameGeo, 0.2, 170, 1, 100}, // the direction passes a half turn
    };
    for (const Start& s : starts) {
        for (int target : {StartFrameGeo, StartFrameHelio, StartFrameCenter}) {
            if (target == s.frame) continue;
            SCOPED_TRACE(::testing::Message() << "from " << s.frame << " at " << s.distance
                                              << " to " << target);
            Circumbin1 m = Entered(s);
            const double x = m.InitialX, y = m.InitialY, vx = m.InitialVX, vy = m.InitialVY;

            // Converting to another frame must keep the physical start within 1e-12 and set
            // exactly the target's flag.
            ASSERT_EQ(m.ChooseStartFrame(target), FrameChoice::Converted);
            EXPECT_EQ(m.StartGeo, target == StartFrameGeo);
            EXPECT_EQ(m.StartHelio, target == StartFrameHelio);
            EXPECT_EQ(m.StartCenter, target == StartFrameCenter);
            EXPECT_GE(m.VelocityDirection, -180);
            EXPECT_LE(m.VelocityDirection, 180);
            // The same physical start.
            EXPECT_NEAR(m.InitialX, x, 1e-12);
            EXPECT_NEAR(m.InitialY, y, 1e-12);
            EXPECT_NEAR(m.InitialVX, vx, 1e-12);
            EXPECT_NEAR(m.InitialVY, vy, 1e-12);

            // Converting back must recover the entered fields; angles are allowed 1e-9 rather than
            // 1e-12.
            ASSERT_EQ(m.ChooseStartFrame(s.frame), FrameChoice::Converted);
            EXPECT_NEAR(m.PlanetDistance, s.distance, 1e-12);
            EXPECT_NEAR(m.PlanetAngle, s.angle, 1e-9);
            EXPECT_NEAR(m.PlanetVelocity, s.velocity, 1e-12);
            EXPECT_NEAR(m.VelocityDirection, s.direction, 1e-9);
        }
    }
}

TEST(CircumbinStart, FrameChoicesThatAreRefused)
{
    struct Case {
        const char* name;
        Start start;
        int target;
        FrameChoice expected;
    };
    const double mu1 = 1 / 1.5;
    // A mass ratio of 0.005 is refused for the lighter star's frame; a centre start at distance
    // mu1, angle 0, is exactly the lighter star's centre (0, mu1); with q = 0 the heavier star's
    // fraction is 1, its centre at the origin, where a zero distance puts the planet; 3 names no
    // frame.
    const Case cases[] = {
        {"light lighter star", {StartFrameCenter, 0.5, 0, 1, 90, 0.005}, StartFrameGeo,
         FrameChoice::RefusedMassRatio},
        {"at the lighter star's centre", {StartFrameCenter, mu1, 0, 1, 90}, StartFrameGeo,
         FrameChoice::RefusedStartAtStar},
        {"at the heavier star's centre", {StartFrameCenter, 0, 0, 1, 90, 0}, StartFrameHelio,
         FrameChoice::RefusedStartAtStar},
        {"unknown frame", {StartFrameCenter, 0.5, 0, 1, 90}, 3, FrameChoice::RefusedUnknownFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Circumbin1 m = Entered(c.start);
        // Every refusal must leave the entered fields and the centre-of-mass flag as they were.
        const StartParameters before = m.CurrentParameters();
        EXPECT_EQ(m.ChooseStartFrame(c.target), c.expected);
        const StartParameters after = m.CurrentParameters();
        EXPECT_EQ(after.PlanetFrame, before.PlanetFrame);
        EXPECT_TRUE(m.StartCenter);
        EXPECT_EQ(after.PlanetDistance, before.PlanetDistance);
        EXPECT_EQ(after.PlanetAngle, before.PlanetAngle);
        EXPECT_EQ(after.PlanetVelocity, before.PlanetVelocity);
        EXPECT_EQ(after.VelocityDirection, before.VelocityDirection);
    }
}

// -------------------------------------------------------------- validation

TEST(CircumbinValidation, UndefinedValuesAreRefused)
{
    struct Case {
        const char* name;
        // Captureless lambdas convert to this function pointer.
        void (*change)(StartParameters&);
        bool refused;
    };
    // Star velocities must lie strictly between 0 and √2, the escape speed at one unit with total
    // mass 1, so 1.414 passes while √2 is refused; the mass ratio may be 0 or 1; a zero distance
    // is refused only in a star's frame.
    const Case cases[] = {
        {"defaults", [](StartParameters&) {}, false},
        {"not a number", [](StartParameters& p) { p.PlanetAngle = std::nan(""); }, true},
        {"infinite", [](StartParameters& p) { p.PlanetVelocity = HUGE_VAL; }, true},
        {"negative mass ratio", [](StartParameters& p) { p.MassRatio = -0.1; }, true},
        {"mass ratio above 1", [](StartParameters& p) { p.MassRatio = 1.1; }, true},
        {"mass ratio 0", [](StartParameters& p) { p.MassRatio = 0; }, false},
        {"mass ratio 1", [](StartParameters& p) { p.MassRatio = 1; }, false},
        {"stars at rest", [](StartParameters& p) { p.StarVelocity = 0; }, true},
        {"stars backwards", [](StartParameters& p) { p.StarVelocity = -0.5; }, true},
        {"stars at sqrt 2", [](StartParameters& p) { p.StarVelocity = std::sqrt(2.0); }, true},
        {"stars escaping", [](StartParameters& p) { p.StarVelocity = 1.5; }, true},
        {"stars just bound", [](StartParameters& p) { p.StarVelocity = 1.414; }, false},
        {"negative distance", [](StartParameters& p) { p.PlanetDistance = -0.5; }, true},
        {"zero from the lighter star", [](StartParameters& p) { p.PlanetDistance = 0; }, true},
        {"zero from the heavier star",
         [](StartParameters& p) {
             p.PlanetFrame = StartFrameHelio;
             p.PlanetDistance = 0;
         },
         true},
        {"zero from the centre of mass",
         [](StartParameters& p) {
             p.PlanetFrame = StartFrameCenter;
             p.PlanetDistance = 0;
         },
         false},
        {"negative speed", [](StartParameters& p) { p.PlanetVelocity = -1; }, true},
        {"zero radius", [](StartParameters& p) { p.LighterStarRadius = 0; }, true},
        {"negative radius", [](StartParameters& p) { p.HeavierStarRadius = -0.01; }, true},
        {"unknown frame", [](StartParameters& p) { p.PlanetFrame = 5; }, true},
        {"distance overflowing",
         [](StartParameters& p) {
             p.PlanetFrame = StartFrameCenter;
             // 1e200 is finite yet refused while 1e6 passes, so the check goes beyond rejecting
             // NaN and infinity.
             p.PlanetDistance = 1e200;
         },
         true},
        {"speed overflowing", [](StartParameters& p) { p.PlanetVelocity = 1e200; }, true},
        {"far but finite",
         [](StartParameters& p) {
             p.PlanetFrame = StartFrameCenter;
             p.PlanetDistance = 1e6;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartParameters p;
        c.change(p);
        // An empty optional accepts; any refusal must carry a non-empty reason.
        const auto reason = circumbin::CheckStartParameters(p);
        EXPECT_EQ(reason.has_value(), c.refused);
        if (reason) {
            EXPECT_FALSE(reason->empty());
        }
    }
}

TEST(CircumbinValidation, RefusedSettingsLeaveTheRunAlone)
{
    // After ten display steps, an OK refused for escaping stars at 1.5 must leave the whole run,
    // StepCount included, as it was.
    Circumbin1 m = Started({});
    for (int i = 0; i < 10; ++i) m.IntegrateSteps();
    const Circumbin1 before = m;

    m.StarVelocity = 1.5;
    EXPECT_TRUE(m.StartFromSettings());
    EXPECT_TRUE(SameState(m.SimulationState, before.SimulationState));
    EXPECT_EQ(m.Step.TimeStep, before.Step.TimeStep);
    EXPECT_EQ(m.Period, before.Period);
    EXPECT_EQ(m.Clock.StepsPerSection, before.Clock.StepsPerSection);
    EXPECT_EQ(m.SemiMajor, before.SemiMajor);
    EXPECT_EQ(m.Clock.StepCount, before.Clock.StepCount);
}

TEST(CircumbinValidation, RefusedExampleChangesNothing)
{
    Circumbin1 m = Started({});
    const Circumbin1 before = m;

    CircumbinExamplePayload e;
    e.ViewWindow = 4;
    e.TimeMarks = 6;
    e.PlanetFrame = StartFrameHelio;
    // The zero distance from the heavier star is refused, so none of the example may be applied:
    // not its view code 4, its six marks nor its frame, although each is valid alone.
    e.PlanetDistance = 0;
    EXPECT_TRUE(m.ApplyExample(e));
    EXPECT_TRUE(m.Windows.HelioShown);
    EXPECT_FALSE(m.Windows.HelGeoShown);
    EXPECT_TRUE(m.StartGeo);
    EXPECT_EQ(m.Options.TimeMarks, before.Options.TimeMarks);
    EXPECT_EQ(m.PlanetDistance, before.PlanetDistance);
    EXPECT_EQ(m.InitialX, before.InitialX);
    EXPECT_EQ(m.Clock.SectionsPerRevolution, before.Clock.SectionsPerRevolution);
}

// ------------------------------------------------------ example codes

TEST(CircumbinExample, CodesBecomeFlags)
{
    CircumbinExamplePayload e;
    // View code 4 leaves only HelGeoShown set, and extra-window code 2 only HelWindowOn.
    e.ViewWindow = 4;
    e.ExtraWindows = 2;
    e.PlanetFrame = StartFrameCenter;
    e.PlanetDistance = 0.5;
    Circumbin1 m;
    ASSERT_FALSE(m.ApplyExample(e));
    EXPECT_TRUE(m.Windows.HelGeoShown);
    EXPECT_FALSE(m.Windows.HelioShown || m.Windows.PlanetShown || m.Windows.CenShown || m.Windows.HelCenShown ||
                 m.Windows.GeoCenShown);
    EXPECT_TRUE(m.Windows.HelWindowOn);
    EXPECT_FALSE(m.Windows.GeoWindowOn);
    EXPECT_TRUE(m.StartCenter);
    EXPECT_FALSE(m.StartGeo || m.StartHelio);

    // An unknown small-window code leaves those windows as they were.
    e.ExtraWindows = 7;
    ASSERT_FALSE(m.ApplyExample(e));
    EXPECT_TRUE(m.Windows.HelWindowOn);
    EXPECT_FALSE(m.Windows.GeoWindowOn);

    // The fractions follow the applied mass ratio before the start is
    // computed from them.
    e.MassRatio = 0.2;
    e.PlanetFrame = StartFrameGeo;
    ASSERT_FALSE(m.ApplyExample(e));
    // With q = 0.2 the heavier fraction is 1/1.2, so the lighter star starts at (0, 0.833), and
    // 0.5 from it at angle 0 gives 1.333.
    EXPECT_DOUBLE_EQ(m.InitialY, 0.5 + 1 / 1.2);
}

TEST(CircumbinExample, CaptureStoresTheRegionRule)
{
    // 1.5 counts as near and 2.5 as far, so the captured AutoRegion is 1 and then 0; view code 5
    // is what GeoCenShown is captured as.
    for (double d : {1.5, 2.5}) {
        SCOPED_TRACE(d);
        Circumbin1 m = Entered({StartFrameCenter, d, 0, 1, 90});
        m.Windows.HelioShown = false;
        m.Windows.GeoCenShown = true;
        const CircumbinExamplePayload e = m.CaptureExample();
        EXPECT_EQ(e.AutoRegion, d > 2 ? 0 : 1);
        EXPECT_EQ(e.ViewWindow, 5);
        EXPECT_EQ(e.PlanetFrame, StartFrameCenter);
        EXPECT_EQ(e.PlanetDistance, d);

        // Applied again, it gives the same start.
        Circumbin1 again;
        ASSERT_FALSE(again.ApplyExample(e));
        // Applying the captured payload to a new module must reproduce the start exactly.
        EXPECT_EQ(again.InitialX, m.InitialX);
        EXPECT_EQ(again.InitialY, m.InitialY);
        EXPECT_TRUE(again.Windows.GeoCenShown);
    }
}

} // namespace
