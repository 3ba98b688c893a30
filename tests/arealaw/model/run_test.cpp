// The area-law run without windows: the kind of orbit and its read-out scale
// for velocities at the edges of each kind, the areas of every sector held
// against Kepler's second law, the two legs of an open orbit, the layouts,
// the predicted curves against the body's path, and velocities that the
// run cannot use.
#include "AreaLawRun.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace arl;

namespace {

struct NoDrawing : TickSink {
    void TrailMoved() override {}
};

// Every pixel the body passes through, one per call.
struct PathSink : TickSink {
    const AreaLawRun& r;
    std::vector<Pixel> path;
    explicit PathSink(const AreaLawRun& run) : r(run) {}
    void TrailMoved() override { path.push_back(r.Trail[0]); }
};

AreaLawRun Started(double v, double W = 600, double H = 800)
{
    AreaLawRun r;
    r.SetVelocity(v);
    r.InitOrbit(W, H);
    return r;
}

// The final read-out of every sector, in the order they close, and how the
// run went: the results of the ticks that did not integrate.
struct WholeRun {
    std::vector<double> finals;
    int mirrored = 0, ended = 0, ticks = 0;
};

WholeRun RunToEnd(AreaLawRun& r)
{
    NoDrawing sink;
    WholeRun w;
    while (w.ticks < 10000) {
        ++w.ticks;
        const TickResult t = r.Tick(sink);
        if (t == TickResult::Integrated && r.TickInSector == AreaLawRun::TicksPerSector)
            w.finals.push_back(r.ReadoutValue());
        if (t == TickResult::LegMirrored) ++w.mirrored;
        if (t == TickResult::RunEnded) {
            ++w.ended;
            break;
        }
    }
    return w;
}

} // namespace

// ---- The kind of orbit and its read-outs ----

TEST(AreaLawOrbit, KindCaptionScaleAndTheoreticalReadout)
{
    constexpr double Pi20 = 20 * Pi, Pi30 = 30 * Pi;
    struct Case {
        double v;
        OrbitKind kind;
        const char* caption;
        int scale;
        const char* theoretical; // as the window shows it, "0000"
        double span;             // time of one leg; 0: one period of the ellipse
    };
    const Case cases[] = {
        {0.35, OrbitKind::Ellipse, " Elliptical orbit \n Semimajor axis 0.53 Ro", 1000, "0136", 0},
        {1.0, OrbitKind::Ellipse, " Circular orbit ", 1000, "1000", 0},
        {1.25, OrbitKind::Ellipse, " Elliptical orbit \n Semimajor axis 2.29 Ro", 1000, "4320", 0},
        {1.36, OrbitKind::Ellipse, " Elliptical orbit \n Semimajor axis 6.65 Ro", 100, "2332", 0},
        {1.4, OrbitKind::Ellipse, " Elliptical orbit \n Semimajor axis 25.0 Ro", 10, "1750", 0},
        {1.407, OrbitKind::Ellipse, " Elliptical orbit \n Semimajor axis 49.14 Ro", 10, "4846", 0},
        // Above v^2 = 1.98 the ellipse runs two legs, like a parabola.
        {1.41, OrbitKind::NearParabola, " Elliptical orbit \n Semimajor axis 84.03 Ro", 1000, "2769", Pi20},
        {1.4138, OrbitKind::NearParabola, " Elliptical orbit \n Semimajor axis 855.02 Ro", 1000, "2776", Pi20},
        // Within 0.001 of v^2 = 2: the parabola, run at the parabolic speed.
        {1.4139, OrbitKind::Parabola, " Parabolic trajectory ", 1000, "2777", Pi20},
        {1.4142, OrbitKind::Parabola, " Parabolic trajectory ", 1000, "2777", Pi20},
        {1.4145, OrbitKind::Parabola, " Parabolic trajectory ", 1000, "2777", Pi20},
        {1.4146, OrbitKind::Hyperbola, " Hyperbolic trajectory ", 1000, "4166", Pi30},
        {1.47, OrbitKind::Hyperbola, " Hyperbolic trajectory ", 1000, "4330", Pi30},
        {1.6, OrbitKind::Hyperbola, " Hyperbolic trajectory ", 1000, "4712", Pi30},
    };
    for (const Case& c : cases) {
        const AreaLawRun r = Started(c.v);
        SCOPED_TRACE(c.v);
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_EQ(r.Caption, c.caption);
        EXPECT_EQ(r.ReadoutScale, c.scale);
        EXPECT_EQ(orr::Format(r.TheoreticalArea, "0000"), c.theoretical);
        const double a = 1 / (2 - c.v * c.v);
        EXPECT_NEAR(r.RunSpan, c.span ? c.span : 2 * Pi * std::pow(a, 1.5), 1e-9 * r.RunSpan);
        EXPECT_EQ(r.OpenRun(), c.kind != OrbitKind::Ellipse);
        EXPECT_EQ(r.FirstLeg, r.OpenRun());
    }
}

TEST(AreaLawOrbit, TheParabolaRunsAtTheParabolicSpeed)
{
    const AreaLawRun r = Started(1.41425);
    EXPECT_EQ(r.Kind, OrbitKind::Parabola);
    EXPECT_EQ(r.VelocitySquared, 2);
    EXPECT_EQ(r.Body.VX, std::sqrt(2.0));
    EXPECT_EQ(r.InitialVelocity, std::sqrt(2.0));
}

// ---- Equal areas in equal times ----

// Each sector's last read-out is the area it swept times the read-out scale
// (an ellipse: pi a b / 16 of the area of the ellipse; an open orbit: the
// area swept at the constant rate v/2 over a sixteenth of the leg) to within
// the rounding of the read-out.
TEST(AreaLawRun, EverySectorSweepsTheAreaOfTheSecondLaw)
{
    for (double v : {0.35, 0.7, 1.0, 1.25, 1.36, 1.4, 1.41, 1.4142, 1.47, 1.6}) {
        SCOPED_TRACE(v);
        AreaLawRun r = Started(v);
        const bool open = r.OpenRun();
        const double v2 = r.VelocitySquared, speed = r.InitialVelocity;
        double expected;
        if (!open) {
            const double a = 1 / (2 - v2), b = speed * std::sqrt(a);
            expected = Pi * a * b / 16 * r.ReadoutScale * 16 / Pi; // = a b x scale
        } else {
            const double leg = r.Kind == OrbitKind::Hyperbola ? 30 * Pi : 20 * Pi;
            expected = speed / 2 * (leg / 16) * r.ReadoutScale;
        }
        EXPECT_NEAR(r.TheoreticalArea, expected, 1e-9 * expected);
        const WholeRun w = RunToEnd(r);
        ASSERT_EQ(w.finals.size(), open ? 32u : 16u);
        EXPECT_EQ(w.mirrored, open ? 1 : 0);
        EXPECT_EQ(w.ended, 1);
        EXPECT_EQ(w.ticks, (open ? 32 : 16) * 21);
        for (size_t i = 0; i < w.finals.size(); ++i)
            EXPECT_EQ(orr::Format(w.finals[i], "0000"), orr::Format(expected, "0000")) << "sector " << i;
    }
}

// The body comes back to where it started: an ellipse after its period, an
// open orbit at the end of its incoming leg, the mirror image of the
// outgoing one.
TEST(AreaLawRun, TheBodyEndsWhereItStarted)
{
    for (double v : {0.35, 1.36, 1.41, 1.4142, 1.6}) {
        SCOPED_TRACE(v);
        AreaLawRun r = Started(v);
        const double x0 = r.Body.X, y0 = r.Body.Y;
        RunToEnd(r);
        EXPECT_NEAR(r.Body.X, x0, 1e-3);
        EXPECT_NEAR(r.Body.Y, y0, 1e-3);
        EXPECT_TRUE(r.RunHasEnded());
        // An ended run stays ended and moves nothing.
        NoDrawing sink;
        const double x = r.Body.X;
        EXPECT_EQ(r.Tick(sink), TickResult::RunEnded);
        EXPECT_EQ(r.Body.X, x);
    }
}

// Within a sector an ellipse's read-out grows with the square of the ticks
// done, an open orbit's with the ticks.
TEST(AreaLawRun, ReadoutGrowsQuadraticallyOnEllipsesAndLinearlyOnOpenOrbits)
{
    NoDrawing sink;
    AreaLawRun e = Started(1.0); // a circle: the area grows evenly in time
    for (int i = 0; i < 10; ++i) e.Tick(sink);
    EXPECT_NEAR(e.ReadoutValue(), e.TheoreticalArea / 4, 1e-3 * e.TheoreticalArea);
    AreaLawRun h = Started(1.47);
    for (int i = 0; i < 10; ++i) h.Tick(sink);
    EXPECT_NEAR(h.ReadoutValue(), h.TheoreticalArea / 2, 1e-6 * h.TheoreticalArea);
}

TEST(AreaLawRun, SectorsCloseAfterTwentyTicksAndTheOutgoingLegIsMirrored)
{
    NoDrawing sink;
    AreaLawRun r = Started(1.47);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r.Tick(sink), TickResult::Integrated);
    EXPECT_EQ(r.Tick(sink), TickResult::SectorClosed);
    EXPECT_EQ(r.SectorIndex, 1);
    EXPECT_EQ(r.TickInSector, 0);
    EXPECT_EQ(r.SweptArea, 0);
    while (r.SectorIndex < 15 || r.TickInSector < 20) r.Tick(sink);
    const double x = r.Body.X, y = r.Body.Y, vx = r.Body.VX, vy = r.Body.VY;
    ASSERT_GT(x, 5);
    ASSERT_LT(vy, 0); // going away, downwards
    EXPECT_EQ(r.Tick(sink), TickResult::LegMirrored);
    EXPECT_EQ(r.Body.X, -x);
    EXPECT_EQ(r.Body.Y, y);
    EXPECT_EQ(r.Body.VX, vx);
    EXPECT_EQ(r.Body.VY, -vy);
    EXPECT_EQ(r.SectorIndex, 0);
    EXPECT_FALSE(r.FirstLeg);
}

// ---- Layout ----

TEST(AreaLawLayout, AWidePictureLaysTheEllipseAlongItsWidthOnly)
{
    const AreaLawRun wide = Started(1.36, 900, 600);
    EXPECT_TRUE(wide.View.Landscape);
    EXPECT_EQ(wide.Trail[0], (Pixel{wide.View.CenterX - orr::nearest(wide.View.ViewScale), wide.View.CenterY}));
    EXPECT_EQ(wide.View.CenterY, 300);
    const AreaLawRun tall = Started(1.36, 600, 900);
    EXPECT_FALSE(tall.View.Landscape);
    EXPECT_EQ(tall.Trail[0], (Pixel{300, tall.View.CenterY - orr::nearest(tall.View.ViewScale)}));
    // Open orbits stand upright in every picture, with arrows at half length.
    for (double v : {1.41, 1.4142, 1.47}) {
        const AreaLawRun open = Started(v, 900, 600);
        EXPECT_FALSE(open.View.Landscape) << v;
        EXPECT_EQ(open.Trail[0].X, 450) << v;
        EXPECT_FLOAT_EQ(open.View.ArrowScale, Started(v, 900, 1000).View.ArrowScale / 2) << v;
    }
}

// Pixel places are wide integers: a picture far wider than 16 bits hold
// still centres its figure.
TEST(AreaLawLayout, AHugePictureKeepsItsPixelsInRange)
{
    for (double v : {1.36, 1.4142, 1.6}) {
        const AreaLawRun r = Started(v, 50000, 70000);
        EXPECT_EQ(r.View.CenterX, 25000) << v;
        EXPECT_GT(r.View.CenterY, 0) << v;
        EXPECT_GT(r.Trail[0].Y, 0) << v;
        EXPECT_GE(r.View.SunRadius, 8) << v;
    }
}

// The predicted curve is the path the body takes: every pixel the body
// passes in the first sectors lies on or next to it.
TEST(AreaLawLayout, PredictedCurveFollowsTheBody)
{
    for (double v : {0.5, 1.25, 1.41, 1.4142, 1.47}) {
        for (auto [W, H] : {std::pair{600.0, 800.0}, std::pair{900.0, 600.0}}) {
            SCOPED_TRACE(std::to_string(v) + " in " + std::to_string(int(W)));
            AreaLawRun r = Started(v, W, H);
            const auto curve = r.PredictedCurve();
            const std::vector<Pixel>& path = curve.back();
            EXPECT_EQ(r.Kind == OrbitKind::Hyperbola ? 5u : 1u, curve.size());
            PathSink sink(r);
            for (int i = 0; i < 63; ++i) r.Tick(sink);
            int far = 0;
            for (const Pixel& p : sink.path) {
                if (p.X < 0 || p.X >= W || p.Y < 0 || p.Y >= H) continue;
                int best = 1 << 30;
                for (const Pixel& q : path) best = std::min(best, std::max(std::abs(p.X - q.X), std::abs(p.Y - q.Y)));
                // Between two points of the curve a pixel may lie a few pixels off.
                if (best > 3) ++far;
            }
            EXPECT_EQ(far, 0);
        }
    }
}

// ---- Velocities the run cannot use ----

// Whatever reaches the run, the body neither starts at rest and falls into
// the centre nor draws at places that are no number.
TEST(AreaLawRun, UnusableVelocitiesAreMadeUsableInsideTheSetUp)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double v, v2, usable;
    };
    const Case cases[] = {
        {0, 0, 0.35},           {-1, 1, 0.35},     {0.2, 0.04, 0.35}, {5, 25, 1.6},
        {inf, inf, 1.6},        {nan, nan, 1.36},  {1.36, nan, 1.36}, {1.36, 0, 1.36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + ", " + std::to_string(c.v2));
        AreaLawRun r;
        r.InitialVelocity = c.v;
        r.VelocitySquared = c.v2;
        r.InitOrbit(600, 800);
        EXPECT_EQ(r.InitialVelocity, c.usable);
        EXPECT_EQ(r.VelocitySquared, c.usable * c.usable);
        EXPECT_TRUE(std::isfinite(r.View.ViewScale) && std::isfinite(r.View.ArrowScale));
        const Arrow a = r.VelocityArrow();
        EXPECT_LT(std::abs(a.Tip.X), 100000);
        PathSink sink(r);
        for (int i = 0; i < 21 * 16; ++i) r.Tick(sink);
        double closest = 1e9;
        for (const Pixel& p : sink.path) {
            EXPECT_LT(std::abs(p.X), 1000000);
            closest = std::min(closest, std::hypot(p.X - r.View.CenterX, p.Y - r.View.CenterY));
        }
        EXPECT_GT(closest, 0.05 * r.View.ViewScale);
    }
}

TEST(AreaLawRun, APictureOfNoSizeStillGivesFinitePixels)
{
    for (double v : {1.36, 1.4142, 1.47}) {
        AreaLawRun r = Started(v, 0, 0);
        for (const auto& line : r.PredictedCurve())
            for (const Pixel& p : line) EXPECT_LT(std::abs(p.Y), 1000000) << v;
    }
}
