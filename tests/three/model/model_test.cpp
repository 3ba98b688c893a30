// The model of Three: time base, the satellite's start in the three frames
// and its velocity units, the pre-run of one year, and the refusal of values
// that leave a run undefined.
#include "THREEL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using three::CheckStartParameters;
using three::FrameChoice;
using three::StartFrameCenter;
using three::StartFrameGeo;
using three::StartFrameHelio;
using three::THREEL;

// A module after the settings window's load: Three's defaults.
THREEL Loaded()
{
    THREEL m;
    m.LoadSettingsDefaults();
    m.ComputeInitialConditions();
    return m;
}

// The default module with a start entered in a frame, as the settings
// window leaves it before OK.
THREEL Entered(int frame, double q, double distance, double angle = 0, double speed = 1, double direction = 90)
{
    THREEL m = Loaded();
    m.MassRatio = q;
    m.FollowMassRatio();
    m.SetStartFrameFlags(frame);
    m.SatelliteDistance() = distance;
    m.SatelliteAngle() = angle;
    m.SatelliteVelocity() = speed;
    m.VelocityDirection = direction;
    m.ComputeInitialConditions();
    return m;
}

TEST(ThreeTimeBase, DefaultConfigurationAfterOk)
{
    THREEL m = Loaded();
    ASSERT_EQ(m.StartFromSettings(), std::nullopt);
    EXPECT_DOUBLE_EQ(m.HeavierFraction, 0.75);
    EXPECT_DOUBLE_EQ(m.LighterFraction, 0.25);
    EXPECT_NEAR(m.SemiMajor, 1.19962, 1e-5);
    EXPECT_NEAR(m.Period, 8.25550, 1e-5);
    EXPECT_NEAR(m.Step.TimeStep, 6.8796e-5, 1e-9);
    EXPECT_DOUBLE_EQ(m.Step.TimeStep, m.Period / 100 / 12 / 100);
    EXPECT_EQ(m.StepsPerMonth(), 100);
    EXPECT_EQ(m.MonthsPerYear(), 12);
    EXPECT_EQ(m.Clock.SubstepsPerStep, 100);
    EXPECT_EQ(m.AutoRegion, 1);
    EXPECT_TRUE(m.NewSettings);
    EXPECT_TRUE(m.StartGeo);
    EXPECT_TRUE(m.TimeMarksOn());
    EXPECT_EQ(m.HelpTopic, 8);
    // The satellite 0.3 above the planet, at rest after the pre-run.
    EXPECT_DOUBLE_EQ(m.SimulationState.PlanetY, 0.3 + 0.75);
    EXPECT_EQ(m.Clock.StepCount, 0);
}

TEST(ThreeTimeBase, StepCountsDoNotFollowTheSatellitesStart)
{
    // Far out or close in, OK keeps the step counts; only an applied example
    // sets them back to 100 steps a month.
    THREEL m = Entered(StartFrameCenter, 1.0 / 3, 3);
    m.StepsPerMonth() = 150;
    ASSERT_EQ(m.StartFromSettings(), std::nullopt);
    EXPECT_EQ(m.StepsPerMonth(), 150);
    EXPECT_EQ(m.AutoRegion, 1);

    m.PlanetVelocity() = 0.9;
    m.MassRatio = 0.1;
    m.Clock.SubstepsPerStep = 40;
    m.ComputeRunParameters();
    EXPECT_EQ(m.StepsPerMonth(), 100);
    EXPECT_EQ(m.MonthsPerYear(), 12);
    EXPECT_EQ(m.Clock.SubstepsPerStep, 40);
    EXPECT_DOUBLE_EQ(m.LighterFraction, 0.1 / 1.1);
    EXPECT_DOUBLE_EQ(m.SemiMajor, 1 / (2 - 0.81));
    EXPECT_DOUBLE_EQ(m.Period, 6.28318530717958 * std::sqrt(std::pow(m.SemiMajor, 3)));
}

TEST(ThreeTimeBase, StepCountsOfZeroAreRaisedBeforeTheStart)
{
    THREEL m = Loaded();
    m.StepsPerMonth() = 0;
    m.Clock.SubstepsPerStep = 0;
    ASSERT_EQ(m.StartFromSettings(), std::nullopt);
    EXPECT_EQ(m.StepsPerMonth(), 1);
    EXPECT_EQ(m.Clock.SubstepsPerStep, 1);
    EXPECT_GT(m.Step.TimeStep, 0);
    EXPECT_TRUE(std::isfinite(m.Step.TimeStep));
}

// One simulated year brings the planet and the star back to their start:
// the time base makes a year one revolution of the planet.
TEST(ThreeIntegrator, OneYearClosesThePlanetsOrbit)
{
    for (double v0 : {1.08, 0.8, 1.0, 1.25}) {
        THREEL m = Loaded();
        m.PlanetVelocity() = v0;
        // The satellite far from both, so that nothing stops the year.
        m.SetStartFrameFlags(StartFrameCenter);
        m.SatelliteDistance() = 3;
        ASSERT_EQ(m.StartFromSettings(), std::nullopt) << v0;
        const long steps = static_cast<long>(m.StepsPerMonth()) * m.MonthsPerYear();
        for (long i = 0; i < steps; ++i) m.IntegrateSteps();
        const auto& s = m.SimulationState;
        EXPECT_FALSE(m.CrashedPlanet() || m.CrashedStar()) << v0;
        EXPECT_NEAR(s.StarsX, 0, 1e-6) << v0;
        EXPECT_NEAR(s.StarsY, 1, 1e-6) << v0;
        EXPECT_NEAR(s.StarsVX, v0, 1e-6) << v0;
        EXPECT_NEAR(s.StarsVY, 0, 1e-6) << v0;
    }
}

TEST(ThreeIntegrator, StartInsideThePlanetStopsAtOnce)
{
    THREEL m = Entered(StartFrameGeo, 1.0 / 3, 0.01); // planet radius 0.015
    ASSERT_EQ(m.StartFromSettings(), std::nullopt);
    const auto before = m.SimulationState;
    m.IntegrateSteps();
    EXPECT_TRUE(m.CrashedPlanet());
    EXPECT_FALSE(m.CrashedStar());
    EXPECT_EQ(m.SimulationState.PlanetX, before.PlanetX);
    EXPECT_EQ(m.SimulationState.PlanetY, before.PlanetY);
    EXPECT_EQ(m.SimulationState.StarsY, before.StarsY);
}

TEST(ThreeStart, SpeedUnitsOfTheThreeFrames)
{
    const double q = 0.5, mu1 = 1 / 1.5, mu2 = 0.5 / 1.5, v0 = 1.08;
    struct Case {
        int frame;
        bool satelliteUnits;
        double relativeSpeed; // the start speed relative to the frame's origin
    };
    const double d = 0.3, v = 0.7;
    const Case cases[] = {
        {StartFrameGeo, true, v * std::sqrt(mu2 / d)}, // the satellite's circular velocity about the planet
        {StartFrameGeo, false, v * mu1},               // the planet's circular velocity about the centre of mass
        {StartFrameCenter, true, v},                   // absolute, at any distance
        {StartFrameHelio, true, v},                    // absolute
    };
    for (const Case& c : cases) {
        THREEL m = Loaded();
        m.SatelliteUnits = c.satelliteUnits;
        m.MassRatio = q;
        m.FollowMassRatio();
        m.SetStartFrameFlags(c.frame);
        m.SatelliteDistance() = d;
        m.SatelliteVelocity() = v;
        m.VelocityDirection = 90; // along +x at angle 0
        m.ComputeInitialConditions();
        // The frame's origin moves along x at the start: planet +v0 mu1, star -v0 mu2.
        const double origin = c.frame == StartFrameGeo ? v0 * mu1 : c.frame == StartFrameHelio ? -v0 * mu2 : 0;
        EXPECT_NEAR(m.InitialVX - origin, c.relativeSpeed, 1e-12) << c.frame << c.satelliteUnits;
        EXPECT_NEAR(m.InitialVY, 0, 1e-12);
        const double y0 = c.frame == StartFrameGeo ? mu1 : c.frame == StartFrameHelio ? -mu2 : 0;
        EXPECT_NEAR(m.InitialY, d + y0, 1e-12);
        // Distances from every body follow the start.
        EXPECT_NEAR(m.GeoDistance, std::fabs(m.InitialY - mu1), 1e-12);
        EXPECT_NEAR(m.HelioDistance, std::fabs(m.InitialY + mu2), 1e-12);
        EXPECT_NEAR(m.CenDistance, std::fabs(m.InitialY), 1e-12);
    }
}

TEST(ThreeStart, ChoiceOfTheVelocityUnit)
{
    struct Case {
        double q, distance;
        bool unitChoice;
        bool satelliteUnits; // after the start was computed, from set
    };
    const Case cases[] = {
        {0.5, 0.5, true, true},    // 0.5 < 1 and 0.5^0.4 ~ 0.758 < 1
        {0.5, 1.2, false, true},   // beyond the planet--star distance
        {1.0, 0.5, false, true},   // a planet as heavy as the star
        {0.0005, 0.5, false, false}, // so light a planet gives no unit: the planet's is used
    };
    for (const Case& c : cases) {
        THREEL m = Entered(StartFrameGeo, c.q, c.distance);
        EXPECT_EQ(m.UnitChoice, c.unitChoice) << c.q << " " << c.distance;
        EXPECT_EQ(m.SatelliteUnits, c.satelliteUnits) << c.q << " " << c.distance;
    }
    // With q = 0.0005 the speed is read in units of the planet's circular velocity.
    THREEL m = Entered(StartFrameGeo, 0.0005, 0.5, 0, 1, 90);
    EXPECT_NEAR(m.GeoSpeed, m.HeavierFraction, 1e-15);
    // The other frames leave the unit alone.
    THREEL c = Entered(StartFrameCenter, 0.0005, 0.5);
    EXPECT_TRUE(c.SatelliteUnits);
}

TEST(ThreeStart, FrameConversionKeepsThePhysicalStart)
{
    for (bool units : {true, false}) {
        THREEL m = Loaded();
        m.SatelliteUnits = units;
        m.SatelliteAngle() = 30;
        m.VelocityDirection = 60;
        m.SatelliteVelocity() = 0.8;
        m.ComputeInitialConditions();
        const double x = m.InitialX, y = m.InitialY, vx = m.InitialVX, vy = m.InitialVY;
        for (int frame : {StartFrameCenter, StartFrameHelio, StartFrameGeo}) {
            ASSERT_EQ(m.ChooseStartFrame(frame), FrameChoice::Converted);
            EXPECT_NEAR(m.InitialX, x, 1e-12) << frame;
            EXPECT_NEAR(m.InitialY, y, 1e-12) << frame;
            EXPECT_NEAR(m.InitialVX, vx, 1e-12) << frame;
            EXPECT_NEAR(m.InitialVY, vy, 1e-12) << frame;
        }
        // Back in the planet's frame: the entered values again.
        EXPECT_NEAR(m.SatelliteDistance(), 0.3, 1e-12);
        EXPECT_NEAR(m.SatelliteAngle(), 30, 1e-9);
        EXPECT_NEAR(m.SatelliteVelocity(), 0.8, 1e-12);
        EXPECT_NEAR(m.VelocityDirection, 60, 1e-9);
        EXPECT_EQ(m.SatelliteUnits, units);
    }
}

TEST(ThreeStart, FrameChoicesWithoutAUnitOrAnAngle)
{
    // Any mass ratio may start in the planet's frame.
    THREEL light = Entered(StartFrameCenter, 0.005, 0.8);
    EXPECT_EQ(light.ChooseStartFrame(StartFrameGeo), FrameChoice::Converted);

    // So light a planet has no unit of its own: the conversion uses the
    // planet's circular velocity instead of dividing by zero.
    THREEL none = Entered(StartFrameCenter, 0, 0.8, 0, 0.5, 90);
    ASSERT_TRUE(none.SatelliteUnits);
    ASSERT_EQ(none.ChooseStartFrame(StartFrameGeo), FrameChoice::Converted);
    EXPECT_FALSE(none.SatelliteUnits);
    EXPECT_TRUE(std::isfinite(none.SatelliteVelocity()));
    EXPECT_NEAR(none.InitialVX, 0.5, 1e-12); // the same physical start

    // A satellite at the centre of the planet has no angle in its frame.
    THREEL centre = Entered(StartFrameCenter, 1.0 / 3, 0.75);
    const double distance = centre.SatelliteDistance();
    EXPECT_EQ(centre.ChooseStartFrame(StartFrameGeo), FrameChoice::RefusedStartAtStar);
    EXPECT_TRUE(centre.StartCenter);
    EXPECT_EQ(centre.SatelliteDistance(), distance);
}

TEST(ThreeExtents, PreRunOfOneYearHoldsThePathAndEndsAtTheStart)
{
    THREEL m = Entered(StartFrameGeo, 0.5, 0.4, 20, 1.1, 80);
    m.PlanetVelocity() = 1.2;
    m.FollowStarVelocity();
    m.ComputeInitialConditions();
    m.Clock.SubstepsPerStep = 7;
    m.PrecomputeExtents();
    EXPECT_EQ(m.Clock.SubstepsPerStep, 7);
    EXPECT_EQ(m.Clock.StepCount, 0);
    EXPECT_EQ(m.SimulationState.PlanetX, m.InitialX);
    EXPECT_EQ(m.SimulationState.PlanetY, m.InitialY);
    EXPECT_DOUBLE_EQ(m.Step.TimeStep, m.Period / 100 / 12 / 7);

    // The star at the planet's far apsis lies inside the centre-of-mass box.
    const double far = 2 * m.SemiMajor - 1;
    EXPECT_GE(m.CenExtents.YMax, static_cast<float>(far * m.LighterFraction));
    EXPECT_LE(m.CenExtents.YMin, static_cast<float>(-far * m.HeavierFraction));

    // Every point of the year, as the run takes it, lies in the boxes.
    THREEL r = m;
    r.SetInitialState();
    const double mu1 = r.HeavierFraction, mu2 = r.LighterFraction;
    auto inside = [](const orr::restricted::FrameExtents& e, double x, double y, double tolerance = 1e-6) {
        return x <= e.XMax + tolerance && x >= e.XMin - tolerance && y <= e.YMax + tolerance &&
               y >= e.YMin - tolerance;
    };
    for (int i = 0; i < 1200; ++i) {
        r.IntegrateSteps();
        const auto& s = r.SimulationState;
        ASSERT_TRUE(inside(m.CenExtents, s.PlanetX, s.PlanetY)) << i;
        ASSERT_TRUE(inside(m.HelioExtents, s.PlanetX + mu2 * s.StarsX, s.PlanetY + mu2 * s.StarsY)) << i;
        ASSERT_TRUE(inside(m.GeoExtents, s.PlanetX - mu1 * s.StarsX, s.PlanetY - mu1 * s.StarsY)) << i;
        // The planet's orbit about the star, and the star's about the planet:
        // boxes of the exact orbit, which the steps of the run follow to a
        // small fraction of a pixel.
        ASSERT_TRUE(inside(m.HelioExtents, s.StarsX, s.StarsY, 1e-3)) << i;
        ASSERT_TRUE(inside(m.GeoExtents, -s.StarsX, -s.StarsY, 1e-3)) << i;
    }
}

TEST(ThreeValidation, UndefinedValuesAreRefused)
{
    struct Case {
        const char* what;
        void (*enter)(THREEL&);
    };
    const Case cases[] = {
        {"not a number", [](THREEL& m) { m.SatelliteVelocity() = std::numeric_limits<double>::quiet_NaN(); }},
        {"mass above 1", [](THREEL& m) { m.MassRatio = 1.5; }},
        {"mass below 0", [](THREEL& m) { m.MassRatio = -0.1; }},
        {"planet at rest", [](THREEL& m) { m.PlanetVelocity() = 0; }},
        {"planet escapes", [](THREEL& m) { m.PlanetVelocity() = std::sqrt(2.0); }},
        {"negative distance", [](THREEL& m) { m.SatelliteDistance() = -0.1; }},
        {"zero from the planet", [](THREEL& m) { m.SatelliteDistance() = 0; }},
        {"negative speed", [](THREEL& m) { m.SatelliteVelocity() = -1; }},
        {"zero radius", [](THREEL& m) { m.PlanetRadius() = 0; }},
        {"overflowing speed", [](THREEL& m) { m.SatelliteVelocity() = 1e308; }},
        {"overflowing distance", [](THREEL& m) {
             m.SetStartFrameFlags(StartFrameCenter);
             m.SatelliteDistance() = 1e308;
         }},
    };
    for (const Case& c : cases) {
        THREEL m = Loaded();
        c.enter(m);
        EXPECT_NE(CheckStartParameters(m), std::nullopt) << c.what;
    }

    // Admitted: a start at the star's centre (it stops at once) and a
    // satellite at rest at the centre of mass.
    THREEL star = Loaded();
    star.SetStartFrameFlags(StartFrameHelio);
    star.SatelliteDistance() = 0;
    EXPECT_EQ(CheckStartParameters(star), std::nullopt);
    THREEL centre = Loaded();
    centre.SetStartFrameFlags(StartFrameCenter);
    centre.SatelliteDistance() = 0;
    centre.SatelliteVelocity() = 0;
    EXPECT_EQ(CheckStartParameters(centre), std::nullopt);
}

TEST(ThreeValidation, RefusedSettingsLeaveTheRunAlone)
{
    THREEL m = Loaded();
    ASSERT_EQ(m.StartFromSettings(), std::nullopt);
    for (int i = 0; i < 5; ++i) m.IntegrateSteps();
    const auto state = m.SimulationState;
    const double period = m.Period, dt = m.Step.TimeStep;
    m.NewSettings = false;
    m.PlanetVelocity() = 1.5;
    const auto reason = m.StartFromSettings();
    ASSERT_NE(reason, std::nullopt);
    EXPECT_NE(reason->find("velocity of the planet"), std::string::npos);
    EXPECT_FALSE(m.NewSettings);
    EXPECT_EQ(m.Period, period);
    EXPECT_EQ(m.Step.TimeStep, dt);
    EXPECT_EQ(m.SimulationState.PlanetX, state.PlanetX);
    EXPECT_EQ(m.SimulationState.StarsX, state.StarsX);
}

} // namespace
