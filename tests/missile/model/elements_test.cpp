// Orbit elements of a launch, the list line and the units.
#include "MIS_AIR1.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace mis;

namespace {

struct ElementCase {
    double h, v, theta;
    double a, e, rp, ra, T, apse;
};

} // namespace

// The cases with closed answers: circular, apocentre and pericentre
// launches, the vertical branch, a launch at rest, the escape threshold.
TEST(Elements, ClosedCases)
{
    const double ra12 = 1 / (1 - 0.72);
    const ElementCase cases[] = {
        {0.0, 1.0, 90, 1, 0, 1, 1, 1, 0},
        {3.0, 1.0, -90, 4, 0, 4, 4, 8, 0},
        {0.0, 0.8, 90, 1 / (2 - 0.64), 0.36, (1 - 0.36) / 1.36, 1 / 1.36 * 1.36, std::pow(1 / 1.36, 1.5), Pi},
        {0.0, 1.2, 90, 1 / (2 - 1.44), 0.44, 1, (1 / 0.56) * 1.44, std::pow(1 / 0.56, 1.5), 0},
        {0.0, 1.2, 0, ra12 / 2, 1, 0, ra12, std::pow(ra12 / 2, 1.5), 0},
        {0.0, 1.2, 180, ra12 / 2, 1, 0, ra12, std::pow(ra12 / 2, 1.5), 0},
        {2.0, 0.0, 37, 1.5, 1, 0, 3, std::pow(1.5, 1.5), 0},
        {0.5, 1.36, 45, 64, 0, 64, 64, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " v " << c.v << " theta " << c.theta);
        const Elements e = OrbitElements(c.h, c.v, c.theta);
        EXPECT_NEAR(e.SemiMajor, c.a, 1e-12);
        EXPECT_NEAR(e.Eccentricity, c.e, 1e-12);
        EXPECT_NEAR(e.PerigeeRadius, c.rp, 1e-12);
        EXPECT_NEAR(e.ApogeeRadius, c.ra, 1e-12);
        EXPECT_NEAR(e.Period, c.T, 1e-12);
        EXPECT_NEAR(e.ApseAngle, c.apse, 1e-12);
    }
    // A circular launch is exactly circular.
    EXPECT_EQ(OrbitElements(0.7, 1.0, 90).Eccentricity, 0.0);
}

// Inclined launches against vis-viva and the angular momentum: the orbit
// passes through the launch point at the apse angle.
TEST(Elements, InclinedLaunchesAgreeWithEnergyAndMomentum)
{
    for (double h : {0.0, 0.3, 4.0})
        for (double v : {0.3, 0.9, 1.1, 1.3})
            for (double theta : {10.0, 45.0, 80.0, 120.0, -60.0, -150.0}) {
                SCOPED_TRACE(testing::Message() << "h " << h << " v " << v << " theta " << theta);
                const double r0 = 1 + h, V = v / std::sqrt(r0), th = theta * Pi / 180;
                const double a = 1 / (2 / r0 - V * V);
                const double L = r0 * V * std::sin(th);
                const double e = std::sqrt(1 - L * L / a);
                const Elements el = OrbitElements(h, v, theta);
                EXPECT_NEAR(el.SemiMajor, a, 1e-12);
                EXPECT_NEAR(el.Eccentricity, e, 1e-9);
                EXPECT_NEAR(el.Period, std::pow(a, 1.5), 1e-9);
                const double p = (1 + el.Eccentricity) * el.PerigeeRadius;
                EXPECT_NEAR(p / (1 + el.Eccentricity * std::cos(el.ApseAngle)), r0, 1e-9);
                // Rising launches (|theta| < 90) leave the pericentre behind.
                // The apse angle counts in the sense of the motion.
                const double nu = std::fmod((theta > 0 ? 1 : -1) * el.ApseAngle + 4 * Pi, 2 * Pi);
                if (std::fabs(theta) < 90) {
                    EXPECT_LT(nu, Pi);
                } else {
                    EXPECT_GT(nu, Pi);
                }
            }
}

TEST(Elements, BoundButHugeOrbitCountsAsUnbounded)
{
    const Elements e = OrbitElements(20, 1.35, 45);
    EXPECT_NEAR(e.SemiMajor, 21 / (2 - 1.8225), 1e-9);
    EXPECT_TRUE(e.Unbounded());
    const OrbitLabels l = ShowOrbitParameters(LaunchEntry{0, 45, 20, 1.35, 0}, true);
    EXPECT_EQ(l.Major, "");
    EXPECT_EQ(l.Period, "");
    EXPECT_FALSE(l.PeriodUnitsShown);
    EXPECT_EQ(l.Height, "127400");
}

TEST(Elements, OrbitLabelsInBothUnits)
{
    const LaunchEntry low{0, 90, 0, 1, 0};
    const OrbitLabels n = ShowOrbitParameters(low, true);
    EXPECT_EQ(n.Major, "1.000");
    EXPECT_EQ(n.Period, "1.000");
    EXPECT_EQ(n.Velocity, "7.905");
    EXPECT_TRUE(n.PeriodUnitsShown);
    const OrbitLabels s = ShowOrbitParameters(low, false);
    EXPECT_EQ(s.Major, "6370");
    // 40000 km at 7.905 km/s: 5060 s.
    EXPECT_EQ(s.Period, "01:24:20");
    EXPECT_EQ(s.Height, "0.000");
    EXPECT_FALSE(s.PeriodUnitsShown);
    // A circular orbit 20 radii up at 1.25 takes 19.5 days: its hours go on
    // past a day.
    EXPECT_EQ(ShowOrbitParameters(LaunchEntry{0, 90, 20, 1.25, 0}, false).Period, "467:25:51");
}

TEST(ListLine, ColumnsInBothUnits)
{
    const LaunchEntry e{-30, 45, 1, 1.0, 0.5};
    EXPECT_EQ(ListLine(e, true), "-030.0     1.000     1.000     045.0     0.50");
    // The height padded to five digits, the speed 7.905 / sqrt 2.
    EXPECT_EQ(ListLine(e, false), "-030.0     06370     5.590     045.0     0.50");
    EXPECT_EQ(ListLine(LaunchEntry{0, 90, 0.25, 0.5, 1.125}, true), "000.0     0.250     0.500     090.0     1.125");
}

TEST(Units, SpeedRoundTripAndTheTypedBound)
{
    for (double h : {0.0, 0.5, 3.0, 20.0})
        for (double v : {0.0, 0.4, 1.0, 1.97}) EXPECT_NEAR(SpeedFromKmS(SpeedKmS(v, h), h), v, 1e-12);
    // Two local circular velocities at every height, so the bound itself
    // is always an admissible speed.
    EXPECT_NEAR(MaxSpeedKmS(0), 15.81, 1e-12);
    for (double h : {0.0, 0.1, 0.2, 1.0, 20.0}) {
        EXPECT_NEAR(SpeedFromKmS(MaxSpeedKmS(h), h), 2.0, 1e-4);
        EXPECT_LE(SpeedFromKmS(MaxSpeedKmS(h), h), 2.0);
    }
}

TEST(TimeText, HoursMinutesSeconds)
{
    EXPECT_EQ(TimeText(0), "0:00:00");
    EXPECT_EQ(TimeText(1.0 / 24 + 61.0 / 86400), "1:01:01");
    EXPECT_EQ(ElapsedText(0.5, true), "0.500");
    EXPECT_EQ(ElapsedText(0.5, false), "12:00:00");
    EXPECT_EQ(ElapsedText(25.0 / 24, false), "25:00:00");
}

TEST(PolarAngle, FromTheUpDirection)
{
    EXPECT_NEAR(PolarAngle(0, 1), 0, 1e-15);
    EXPECT_NEAR(PolarAngle(1, 1), Pi / 4, 1e-15);
    EXPECT_NEAR(PolarAngle(1, -1), 3 * Pi / 4, 1e-15);
    // On the horizontal axis the angle takes the side of x.
    EXPECT_NEAR(PolarAngle(2, 0), Pi / 2, 1e-15);
    EXPECT_NEAR(PolarAngle(-2, 0), -Pi / 2, 1e-15);
}

TEST(Osculating, OfAStateOnTheHorizontalAxisPassesThroughIt)
{
    // A body to the right of the planet moving up (clockwise sense is +).
    for (double x : {1.5, -1.5}) {
        const double vy = x > 0 ? -0.9 : 0.9;
        const Osculating o = OsculatingOrbit(x, 0, 0, vy, 1);
        const double rho = o.P / (1 + o.E * std::cos(o.Nu0));
        EXPECT_NEAR(rho * std::sin(o.Psi), x, 1e-9);
        EXPECT_NEAR(rho * std::cos(o.Psi), 0, 1e-9);
    }
}

TEST(LaunchList, AddRemoveAndDefault)
{
    MIS_AIR1 m;
    ASSERT_EQ(m.LaunchCount(), 5);
    EXPECT_EQ(m.InputLaunch, (LaunchEntry{0, 45, 0, 1.25, 1}));
    EXPECT_EQ(m.AtmosphereHeight, 0.02);
    EXPECT_DOUBLE_EQ(m.DragLimitRadius, 1.2);
    while (m.AddLaunch()) {}
    EXPECT_EQ(m.LaunchCount(), MaxLaunches);
    m.CurrentLaunch = 20;
    EXPECT_TRUE(m.RemoveLaunch(3));
    EXPECT_EQ(m.LaunchCount(), 19);
    EXPECT_EQ(m.CurrentLaunch, 1);
    while (m.RemoveLaunch(1)) {}
    EXPECT_EQ(m.LaunchCount(), 1);
    EXPECT_FALSE(m.RemoveLaunch(1));
    EXPECT_FALSE(m.RemoveLaunch(0));
}

TEST(Values, LineAndDataColumns)
{
    MIS_AIR1 m;
    m.CurrentLaunch = 1; // all flown: launches 1..4
    EXPECT_EQ(m.ParameterValuesText(),
              "(initial height  0.0,  0.0,  0.0,  0.0,  angle  45,  45,  45,  45,  velocity  0.7,  0.85,  1.0,  1.15)");
    m.CurrentLaunch = 2;
    EXPECT_EQ(m.ParameterValuesText(), "(initial height  0.0,  0.0,  angle  45,  45,  velocity  0.7,  0.85)");
    m.SetLaunches({LaunchEntry{}, LaunchEntry{}, LaunchEntry{}});
    const std::vector<std::string> want{"X1", "Y1", "Vx1", "Vy1", "X2", "Y2", "Vx2", "Vy2",
                                        "X3", "Y3", "Vx3", "Vy3", " "};
    EXPECT_EQ(m.DataColumns(), want);
}
