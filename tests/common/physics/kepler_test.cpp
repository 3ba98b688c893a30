#include "KeplerStep.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orr;

namespace {
constexpr double Pi = 3.14159265358979;

double energy(const KeplerState& s) { return 0.5 * (s.VX * s.VX + s.VY * s.VY) - 1 / std::hypot(s.X, s.Y); }
double angularMomentum(const KeplerState& s) { return s.X * s.VY - s.Y * s.VX; }
} // namespace

TEST(StepConstants, DerivedInOrderToTheSameBits)
{
    StepConstants c = MakeStepConstants(2 * Pi / 300);
    EXPECT_EQ(c.StepH, 0.02094395102393193);
    EXPECT_EQ(c.StepHalf, c.StepH / 2);
    EXPECT_EQ(c.StepHalfSq, c.StepHalf * c.StepHalf);
    EXPECT_EQ(c.StepSqHalf, c.StepH * c.StepHalf);
    EXPECT_EQ(c.StepSixth, c.StepHalf / 3);
    EXPECT_EQ(c.StepSqSixth, c.StepSqHalf / 3);
}

TEST(IntegrateStep, ClosesTheOrbitAfterOnePeriod)
{
    // Orbits started at distance 1 at the pericentre or apocentre with
    // several speeds: after one analytic period the body is back at its start.
    for (double v : {1.0, 1.1, 1.27, 0.8}) {
        double a = 1 / (2 - v * v);
        double period = 2 * Pi * std::pow(a, 1.5);
        int n = 3000;
        StepConstants c = MakeStepConstants(period / n);
        KeplerState s;
        ResetKeplerState(s, -1, 0, 0, v);
        double e0 = energy(s), l0 = angularMomentum(s);
        RunKeplerSteps(s, c, n);
        EXPECT_NEAR(s.X, -1, 2e-4) << v;
        EXPECT_NEAR(s.Y, 0, 2e-3) << v;
        EXPECT_NEAR(energy(s), e0, 1e-5) << v;
        EXPECT_NEAR(angularMomentum(s), l0, 1e-5) << v;
    }
}

TEST(IntegrateStep, LauncherOrbitKeepsItsInvariantsOverManyLoops)
{
    StepConstants c = MakeStepConstants(2 * Pi / 300);
    KeplerState s;
    ResetKeplerState(s, -1, 0, 0, 1.27);
    double e0 = energy(s), l0 = angularMomentum(s);
    double minR = 10, maxR = 0;
    for (int i = 0; i < 20 * 1246; ++i) {
        IntegrateStep(s, c);
        double r = std::hypot(s.X, s.Y);
        minR = std::min(minR, r);
        maxR = std::max(maxR, r);
    }
    EXPECT_NEAR(energy(s), e0, 2e-3);
    EXPECT_NEAR(angularMomentum(s), l0, 2e-3);
    // Pericentre 1 and apocentre 2a - 1 = 4.17 of the menu window's orbit.
    EXPECT_NEAR(minR, 1, 0.01);
    EXPECT_NEAR(maxR, 2 / (2 - 1.27 * 1.27) - 1, 0.02);
}

TEST(IntegrateStep, FirstStageAfterResetIsTheClassicalOne)
{
    // After a reset at distance 1 the carried factor is -1 = -1/|r|^3, so the
    // first step equals one with the factor evaluated at the start.
    StepConstants c = MakeStepConstants(0.05);
    KeplerState a;
    a.X = -1; a.Y = 0; a.VX = 0; a.VY = 1.27; a.AccelFactor = -1; a.StageDistance = 1;
    KeplerState b;
    ResetKeplerState(b, -1, 0, 0, 1.27);
    EXPECT_EQ(b.AccelFactor, -1.0);
    IntegrateStep(a, c);
    IntegrateStep(b, c);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.VY, b.VY);
}

TEST(IntegrateStep, UsesTheCarriedFactorAndLeavesTheLastStagePoint)
{
    const double h = 0.1;
    StepConstants c = MakeStepConstants(h);
    KeplerState s;
    s.X = 1.2; s.Y = 0.3; s.VX = -0.2; s.VY = 0.9;
    s.AccelFactor = -0.25; // deliberately not -1/|r|^3 of the position
    s.StageDistance = 1.5874;
    KeplerState t = s;
    t.AccelFactor = -1 / std::pow(std::hypot(t.X, t.Y), 3);
    IntegrateStep(s, c);
    IntegrateStep(t, c);
    EXPECT_NE(s.X, t.X); // the first stage took the carried factor

    // Recompute the stage points by hand: k1 from -0.25, P3 from k2.
    double x = 1.2, y = 0.3, vx = -0.2, vy = 0.9;
    double p1x = x + vx * c.StepHalf, p1y = y + vy * c.StepHalf;
    double r1 = std::hypot(p1x, p1y);
    double k2x = -p1x / (r1 * r1 * r1), k2y = -p1y / (r1 * r1 * r1);
    double p3x = x + vx * c.StepH + k2x * c.StepSqHalf, p3y = y + vy * c.StepH + k2y * c.StepSqHalf;
    double r3 = std::hypot(p3x, p3y);
    EXPECT_DOUBLE_EQ(s.StageDistance, r3);
    EXPECT_DOUBLE_EQ(s.AccelFactor, -1 / (r3 * r3 * r3));
    EXPECT_NE(s.StageDistance, std::hypot(s.X, s.Y)); // not the new position
}

TEST(IntegrateStep, AStagePointOnTheCentreGivesNoNaN)
{
    StepConstants c = MakeStepConstants(0.1);
    KeplerState s;
    ResetKeplerState(s, 0, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(s.AccelFactor));
    for (int i = 0; i < 50; ++i) IntegrateStep(s, c);
    EXPECT_FALSE(std::isnan(s.X));
    EXPECT_FALSE(std::isnan(s.VX));

    // A radial fall through the centre stays free of NaN too.
    ResetKeplerState(s, 1, 0, -0.5, 0);
    for (int i = 0; i < 500; ++i) IntegrateStep(s, c);
    EXPECT_FALSE(std::isnan(s.X) || std::isnan(s.Y) || std::isnan(s.VX) || std::isnan(s.VY));
}
