/*
 * Checks the drag integrator: with no effective air, a circular orbit keeps its energy and closes
 * after one period; with air, each step loses energy until the distance falls to 1; DragFactor is
 * checked at set heights.
 */
#include "DragStep.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orr;

namespace {
constexpr double Pi = 3.14159265358979;

// Energy per unit mass with the central attraction set to 1.
double energy(const DragState& s) { return 0.5 * s.Speed * s.Speed - 1 / std::hypot(s.X, s.Y); }

// The circular speed for attraction 1 is sqrt(1/r).
DragState circular(double r)
{
    DragState s;
    s.X = 0;
    s.Y = r;
    s.VX = std::sqrt(1 / r);
    s.R = r;
    s.Speed = s.VX;
    return s;
}
} // namespace

TEST(StepWithDrag, WithoutAirACircularOrbitCloses)
{
    // No drag coefficient, a vanishing scale height, or a limit below the
    // orbit: the body keeps its energy and is back at its start after a period.
    const DragTerms cases[] = {
        {0, 0.02, 1, 10},
        {0.5, 0, 1, 10},
        {0.5, 0.02, 1, 1.05},
    };
    for (const DragTerms& t : cases) {
        DragState s = circular(1.1);
        const double e0 = energy(s);
        const int n = 2000;
        // One period is 2π·r^1.5, about 7.25 for r = 1.1, so n steps make one revolution.
        const double dt = 2 * Pi * std::pow(1.1, 1.5) / n;
        for (int i = 0; i < n; ++i)
            StepWithDrag(s, dt, t);
        EXPECT_NEAR(energy(s), e0, 1e-5);
        EXPECT_NEAR(s.X, 0, 1e-3);
        EXPECT_NEAR(s.Y, 1.1, 1e-3);
        EXPECT_TRUE(std::isfinite(s.R));
    }
}

TEST(StepWithDrag, AirTakesEnergyAndTheBodyFalls)
{
    DragState s = circular(1.02);
    const DragTerms t{0.5, 0.02, 1, 1.2};
    double e = energy(s);
    int steps = 0;
    // The step cap ends the loop if the body never falls.
    while (s.R > 1 && steps < 200000) {
        StepWithDrag(s, 0.002, t);
        EXPECT_LE(energy(s), e + 1e-9);
        e = energy(s);
        ++steps;
    }
    EXPECT_LE(s.R, 1);
    EXPECT_LT(steps, 200000);
}

TEST(DragFactor, FollowsTheDensityOfTheAir)
{
    const DragTerms t{0.3, 0.05, 1, 2};
    EXPECT_DOUBLE_EQ(DragFactor(t, 1, 2), 0.6);
    EXPECT_NEAR(DragFactor(t, 1.05, 2), 0.6 / std::exp(1.0), 1e-12);
    EXPECT_EQ(DragFactor(t, 2, 2), 0);
    EXPECT_EQ(DragFactor(DragTerms{0.3, 0.0001, 1, 2}, 1, 2), 0);
}
