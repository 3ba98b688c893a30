// The picture's layout, the family and its envelope, the zoom and the paper.
#include "MIS_AIR1.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace mis;

TEST(Layout, SquarePictureTurnsTheScene)
{
    MIS_AIR1 m;
    m.ComputeLayout(500, 500);
    EXPECT_FALSE(m.View.Upright);
    // Turned: phi = 0 leaves from the left side of the planet, 90 from the top.
    m.SetLaunches({LaunchEntry{0, 45, 0, 0.5, 0}, LaunchEntry{90, 45, 0, 0.5, 0}});
    m.ComputeLayout(500, 500);
    ASSERT_FALSE(m.View.Upright);
    EXPECT_NEAR(m.LaunchPoint(1).X, -1, 1e-12);
    EXPECT_NEAR(m.LaunchPoint(2).Y, 1, 1e-12);
    m.ComputeLayout(400, 700);
    ASSERT_TRUE(m.View.Upright);
    EXPECT_NEAR(m.LaunchPoint(1).Y, 1, 1e-12);
    EXPECT_NEAR(m.LaunchPoint(2).X, 1, 1e-12);
}

TEST(Layout, EscapingLaunchAloneFramesItsLaunchPoint)
{
    MIS_AIR1 m;
    m.SetLaunches({LaunchEntry{0, 45, 0, 1.5, 0}});
    m.ComputeLayout(600, 400);
    EXPECT_EQ(m.View.VMax, 1);
    EXPECT_FLOAT_EQ(m.View.ViewScale, 9 * 400);
    EXPECT_EQ(m.EscapeRadius, 3);
    EXPECT_NEAR(m.MinPeriod, 1.5 * std::sqrt(0.02) / 2, 1e-6);
}

TEST(Layout, FamilyGetsItsEnvelope)
{
    MIS_AIR1 m;
    m.SetLaunches({LaunchEntry{0, 30, 0, 0.9, 0}, LaunchEntry{0, 45, 0, 0.9, 0}, LaunchEntry{0, 60, 0, 0.9, 0}});
    m.ComputeLayout(700, 600);
    ASSERT_TRUE(m.Envelope);
    const double a = 1 / (2 - 0.81);
    EXPECT_NEAR(m.SecondFocusRadius(), 2 * a - 1, 1e-12);
    // Every trajectory of the family stays inside its envelope and touches it.
    const auto env = m.EnvelopePoints();
    ASSERT_EQ(env.size(), 1001u);
    auto inside = [&](double psi) { // envelope's radius at this polar angle
        double best = 0, bestd = 10;
        for (const Point2& p : env) {
            const double d = std::fabs(std::remainder(PolarAngle(p.X, p.Y) - psi, 2 * Pi));
            if (d < bestd) { bestd = d; best = std::hypot(p.X, p.Y); }
        }
        return best;
    };
    for (const LaunchRow& r : m.Launches) {
        const Elements& e = r.E;
        const double p = (1 + e.Eccentricity) * e.PerigeeRadius;
        for (int k = 0; k < 200; ++k) {
            const double E = e.ApseAngle + k * 0.005;
            const double rho = p / (1 + e.Eccentricity * std::cos(E));
            if (rho < 1) break;
            EXPECT_LE(rho, inside(E - e.ApseAngle) + 0.01);
        }
    }
    // Auto Scaling off, or another speed: no family.
    m.AutoScaling = false;
    m.ComputeLayout(700, 600);
    EXPECT_FALSE(m.Envelope);
    m.AutoScaling = true;
    m.SetLaunches({LaunchEntry{0, 30, 0, 0.9, 0}, LaunchEntry{0, 45, 0, 0.8, 0}});
    m.ComputeLayout(700, 600);
    EXPECT_FALSE(m.Envelope);
}

TEST(Layout, DotRadiusLimits)
{
    // R for a 600 x 600 picture: 0.15 x scale, then at most 1 % and at
    // least 0.8 % of the diagonal, within 4..7.
    MIS_AIR1 m;
    m.SetLaunches({LaunchEntry{0, 90, 0, 1.0, 0}});
    m.ComputeLayout(600, 600);
    EXPECT_EQ(m.View.R, 7);
    m.ComputeLayout(200, 150);
    EXPECT_EQ(m.View.R, 4);
}

TEST(Zoom, FitsTheOsculatingOrbitOrTheVerticalPath)
{
    MIS_AIR1 m;
    m.SetLaunches({LaunchEntry{0, 90, 1, 1.0, 0}});
    m.ComputeLayout(600, 500);
    m.PrepareLaunch();
    m.ComputeZoomScale(400, 400);
    // The whole circle of radius 2 fills 95 % of the picture.
    EXPECT_NEAR(m.Zoom.Scale, 0.95 * 400 / 4, 0.5);
    EXPECT_NEAR(m.Zoom.CentreX, 200, 1);
    EXPECT_NEAR(m.Zoom.CentreY, 200, 1);
    // Just launched upward: from the surface point to the apex 2a.
    m.SetLaunches({LaunchEntry{0, 0, 0, 1.0, 0}});
    m.ComputeLayout(400, 600);
    ASSERT_TRUE(m.View.Upright);
    m.PrepareLaunch();
    m.ComputeZoomScale(300, 600);
    const double a = m.Launches[0].E.SemiMajor;
    EXPECT_NEAR(m.Zoom.Scale, 0.95 * std::min(300 / 0.1, 600 / (2 * a - 1)), 1e-3);
}

TEST(Paper, ScreenAndPaperMapAlikeUpToAQuarterTurn)
{
    MIS_AIR1 m;
    m.SetLaunches({LaunchEntry{30, 60, 0, 0.8, 0}, LaunchEntry{30, 60, 0, 0.7, 0}});
    for (auto [w, h] : {std::pair{800, 400}, std::pair{400, 800}}) {
        m.ComputeLayout(w, h);
        for (auto [pw, ph] : {std::pair{2000, 1000}, std::pair{1000, 2000}}) {
            m.ComputePrintLayout(100, 200, pw, ph);
            // The launch point lies on paper at distance 1 from the centre,
            // in the direction of its latitude (up to a quarter turn).
            const Point2 lp = m.LaunchPoint(1);
            const Point2 p = m.PaperPoint(lp.X, lp.Y);
            EXPECT_NEAR(std::hypot(p.X - m.Print.X, p.Y - m.Print.Y), m.Print.Scale, 1e-6);
            const Point2 up = m.Print.PrintUpright ? Point2{std::sin(Pi / 6), -std::cos(Pi / 6)}
                                                   : Point2{-std::cos(Pi / 6), -std::sin(Pi / 6)};
            EXPECT_NEAR((p.X - m.Print.X) / m.Print.Scale, up.X, 1e-9);
            EXPECT_NEAR((p.Y - m.Print.Y) / m.Print.Scale, up.Y, 1e-9);
            EXPECT_GE(m.Print.M, 3);
        }
    }
}
