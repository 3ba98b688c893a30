// The program module: the default system, the year and the time step, the
// reset, undoing mergers, colours, Change Step and the time-marks rescale.
#include "MULTORB.h"

#include <gtest/gtest.h>

#include <cmath>

using multorb::MULTORB;
using multorb::Rgb;

TEST(Module, DefaultSystem)
{
    MULTORB m;
    EXPECT_EQ(m.PlanetCount, 3);
    EXPECT_NEAR(m.YearLength, 31.7733, 1e-4);
    EXPECT_EQ(m.TicksPerMark, 156);
    EXPECT_EQ(m.SubSteps, 150);
    EXPECT_EQ(m.MarksPerYear, 6);
    EXPECT_DOUBLE_EQ(m.EntryRadiusRatio, 0.1);
    m.SetTimeStep();
    EXPECT_DOUBLE_EQ(m.TimeStep, m.YearLength / 156 / 6 / 150);
    // ComputeYear's own rule would give 139 ticks per mark.
    m.ComputeYear();
    EXPECT_EQ(m.TicksPerMark, 139);
}

TEST(Module, InitialStateIsBarycentricAndCountsFromZero)
{
    MULTORB m;
    m.TickCount = 55;
    m.YearCount = 3;
    m.TimeDirection = -1;
    m.SetInitialState();
    EXPECT_EQ(m.TickCount, 0);
    EXPECT_EQ(m.YearCount, 0);
    EXPECT_EQ(m.TimeDirection, 1);
    EXPECT_EQ(m.InitialPlanetCount, 3);
    double cx = 0, pvx = 0;
    for (int i = 0; i <= 3; ++i) {
        cx += m.Mass[i] * m.PosX[i];
        pvx += m.Mass[i] * m.VelX[i];
    }
    EXPECT_NEAR(cx, 0, 1e-15);
    EXPECT_NEAR(pvx, 0, 1e-15);
    // Planet 3 starts at 60 degrees from +y towards +x, moving counter-clockwise.
    EXPECT_NEAR(m.HelioX[3], 1.85 * std::sin(60 * multorb::Pi / 180), 1e-6);
    EXPECT_GT(m.StartX[1] * m.StartVelY[1] - m.StartY[1] * m.StartVelX[1], 0);
    EXPECT_FLOAT_EQ(m.GeoX[1], 0);
}

TEST(Module, YearRules)
{
    const struct {
        const char* what;
        double m1, d1, v1;
        double year;
    } cases[] = {
        {"bound planet 1", 0.001, 2, 1, multorb::TwoPi * std::sqrt(8.0) / std::sqrt(1.001)},
        {"fast planet 1: ten times its distance", 0.001, 2, 1.3, multorb::TwoPi * std::sqrt(8000.0) / std::sqrt(1.001)},
        {"multiple star", 0.6, 2, 1, multorb::TwoPi * 2 / std::sqrt(1.6)},
    };
    for (const auto& c : cases) {
        MULTORB m;
        m.PlanetCount = 1;
        m.ResizeAll(1);
        m.Mass[1] = c.m1;
        m.Distance[1] = c.d1;
        m.Velocity[1] = c.v1;
        m.ComputeYear();
        EXPECT_NEAR(m.YearLength, c.year, 1e-9) << c.what;
        EXPECT_GE(m.TicksPerMark, 1) << c.what;
    }
    // With no planet the year stays and nothing is read past the star.
    MULTORB none;
    none.PlanetCount = 0;
    none.ResizeAll(0);
    const double year = none.YearLength;
    none.ComputeYear();
    none.SetInitialState();
    EXPECT_EQ(none.YearLength, year);
}

TEST(Module, RestoreBodiesUndoesMergers)
{
    MULTORB m;
    m.PlanetCount = 4;
    m.ResizeAll(4);
    m.EntryMass = 0.003;
    m.EntryDistance = 3;
    m.EntryPosition = 90;
    m.EntryVelocity = 1;
    m.EntryDirection = -90;
    m.EntryRadiusRatio = 0.2;
    m.StorePlanet(4);
    m.ComputeYear();
    m.SetInitialState();
    const int ticks = m.TicksPerMark;
    // Two mergers by hand: 1 absorbs 2, then the star absorbs the new 2.
    for (auto [j, k, star] : {std::tuple{1, 2, false}, std::tuple{0, 2, true}}) {
        m.Survivor = j;
        m.Absorbed = k;
        m.CollidedStar = star;
        m.CollidedPlanets = !star;
        m.CompleteMerger();
    }
    EXPECT_EQ(m.PlanetCount, 2);
    EXPECT_GT(m.Mass[0], 1);
    EXPECT_NE(m.TicksPerMark, ticks);
    m.RestoreBodies();
    m.SetInitialState();
    EXPECT_EQ(m.PlanetCount, 4);
    EXPECT_DOUBLE_EQ(m.Mass[0], 1);
    EXPECT_DOUBLE_EQ(m.Mass[2], 0.005);
    EXPECT_DOUBLE_EQ(m.Radius[4], 0.2 * 0.03);
    EXPECT_DOUBLE_EQ(m.Radius[1], 0.35 * 0.03);
    EXPECT_EQ(m.TicksPerMark, ticks);
    EXPECT_EQ(m.BodyColor.size(), 5u);
}

TEST(Module, MergerAftermath)
{
    // Planets 1 and 3 of three merge; 3 is heavier, so 1 takes its look.
    MULTORB m;
    m.SetInitialState();
    m.Mass[3] = 0.01;
    const Rgb colour3 = m.BodyColor[3], colour2 = m.BodyColor[2];
    const double radius3 = m.Radius[3];
    m.Survivor = 1;
    m.Absorbed = 3;
    m.CollidedPlanets = true;
    m.TakeOverAbsorbedLook();
    EXPECT_EQ(m.CompleteMerger(), MULTORB::MergerKind::Planets);
    EXPECT_EQ(m.BodyColor[1], colour3);
    EXPECT_EQ(m.BodyColor[2], colour2);
    EXPECT_DOUBLE_EQ(m.Radius[1], radius3);
    EXPECT_DOUBLE_EQ(m.Mass[1], 0.016);
    EXPECT_EQ(m.TicksPerMark, 234);
    EXPECT_EQ(m.MergerMessage(MULTORB::MergerKind::Planets),
              "Two planets collided and formed one planet ... (2 planets remain)");
    // A second merger of the same run: 351 ticks per mark; equal masses keep
    // the survivor's own look.
    m.Mass[2] = m.Mass[1];
    const Rgb colour1 = m.BodyColor[1];
    m.Survivor = 1;
    m.Absorbed = 2;
    m.CollidedPlanets = true;
    m.TakeOverAbsorbedLook();
    m.CompleteMerger();
    EXPECT_EQ(m.TicksPerMark, 351);
    EXPECT_EQ(m.BodyColor[1], colour1);
    EXPECT_EQ(m.MergerMessage(MULTORB::MergerKind::Planets),
              "Two planets collided and formed one planet ... (only one planet remains)");
}

TEST(Module, ColoursByPlanetNumber)
{
    MULTORB m;
    for (int i : {7, 13, 19}) {
        EXPECT_EQ(MULTORB::PlanetBodyColor(i), MULTORB::PlanetBodyColor(1)) << i;
        EXPECT_EQ(MULTORB::PlanetTraceColor(i, false), MULTORB::PlanetTraceColor(1, false)) << i;
    }
    EXPECT_EQ(MULTORB::PlanetBodyColor(25), (Rgb{128, 128, 128}));
    EXPECT_EQ(MULTORB::PlanetMarkColor(25, true), (Rgb{0, 0, 0}));
    // In the light sky every trace is darker than its head.
    for (int i = 1; i <= 6; ++i) {
        const Rgb b = MULTORB::PlanetBodyColor(i), t = MULTORB::PlanetTraceColor(i, false);
        EXPECT_LT(t.r + t.g + t.b, b.r + b.g + b.b) << i;
    }
    m.DarkSky = false;
    m.SetColors();
    EXPECT_EQ(m.BackgroundColor, (Rgb{255, 255, 255}));
    EXPECT_EQ(m.BodyColor[0], (Rgb{0, 128, 255}));
}

TEST(Module, ChangeStepSequences)
{
    MULTORB m;
    const int decrease[] = {234, 351, 526, 789, 1184, 1776, 2664, 3996, 4000};
    for (size_t n = 0; n < std::size(decrease); ++n) {
        const auto items = m.DecreaseStep();
        EXPECT_EQ(m.TicksPerMark, decrease[n]) << n;
        EXPECT_EQ(items.DecreaseEnabled, n + 1 < std::size(decrease)) << n;
        EXPECT_GE(m.SubSteps, 1);
    }
    MULTORB k;
    const int increase[] = {104, 69, 46, 31, 21, 14, 10};
    for (size_t n = 0; n < std::size(increase); ++n) {
        const auto items = k.IncreaseStep();
        EXPECT_EQ(k.TicksPerMark, increase[n]) << n;
        EXPECT_EQ(items.IncreaseEnabled, n + 1 < std::size(increase)) << n;
    }
    EXPECT_DOUBLE_EQ(k.TimeStep, k.YearLength / k.TicksPerMark / k.MarksPerYear / k.SubSteps);
}

TEST(Module, TimeMarksKeepTheTicksPerYear)
{
    MULTORB m;
    EXPECT_TRUE(m.SetMarksPerYear(12));
    EXPECT_EQ(m.TicksPerMark, 78);
    EXPECT_TRUE(m.SetMarksPerYear(2));
    EXPECT_EQ(m.TicksPerMark, 468);
    EXPECT_FALSE(m.SetMarksPerYear(2));
    EXPECT_EQ(m.TimeMarks, 2);
    // The largest rescale stays a 16-bit count.
    m.TicksPerMark = 4000;
    m.MarksPerYear = 12;
    EXPECT_TRUE(m.SetMarksPerYear(1));
    EXPECT_EQ(m.TicksPerMark, multorb::MaxTicksPerMark);
}

TEST(Module, MergerOutsideTheHeliocentricWindowAndTheLossOfPlanetOne)
{
    // The windows other than the heliocentric one keep the ticks per mark;
    // planet 1 falling into the star loses the geocentric frame, another
    // planet does not.
    struct Case {
        int absorbed;
        bool stretch;
        int ticks;
        bool earthLost;
    };
    for (const Case c : {Case{1, false, 156, true}, Case{2, false, 156, false}, Case{1, true, 234, true}}) {
        MULTORB m;
        m.SetInitialState();
        m.Survivor = 0;
        m.Absorbed = c.absorbed;
        m.CollidedStar = true;
        m.CompleteMerger(c.stretch);
        EXPECT_EQ(m.TicksPerMark, c.ticks) << c.absorbed;
        EXPECT_EQ(m.EarthLost, c.earthLost) << c.absorbed;
        m.ComputeGeo();
        EXPECT_EQ(m.GeoX[1], 0.0f);
        m.SetInitialState();
        EXPECT_FALSE(m.EarthLost);
    }
    // With no planet left, the places relative to planet 1 are zero and
    // nothing reads past the arrays.
    MULTORB m;
    m.SetInitialState();
    m.PlanetCount = 0;
    m.ResizeLive(0);
    m.ComputeGeo();
    EXPECT_EQ(m.GeoX[0], 0.0f);
}
