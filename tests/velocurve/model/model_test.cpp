// The hodograph's module without windows: the counts of a run per orbit
// type, the hodograph circle and the conserved quantities along every data
// row, the closing of the ellipse, the velocity that reaches the layout, the
// arrows and the layouts' special cases.
#include "VELOCURVE_GLB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velo;

namespace {

// Counts what a tick asks of the window.
struct CountingSink : RunSink {
    int starts = 0, calls = 0, moves = 0, marks = 0, switches = 0, ends = 0;
    void InstantStartArrow() override { ++starts; }
    void AfterCall() override { ++calls; }
    void MoveArrow() override { ++moves; }
    void Mark() override { ++marks; }
    void LegSwitched() override { ++switches; }
    void RunEnded() override { ++ends; }
};

struct RowList : orr::DataRowSink {
    std::vector<std::array<float, 4>> rows;
    void WriteRow(std::span<const float> v) override { rows.push_back({v[0], v[1], v[2], v[3]}); }
};

VELOCURVE_GLB Started(int type, double v0, bool printing = false)
{
    VELOCURVE_GLB m;
    m.OrbitType = type;
    m.InitialVelocity = v0;
    m.InitOrbit(600, 700, 600, 700, printing, 300, 1000, 3400, 1988);
    return m;
}

// Ticks until the run ends; the number of ticks (-1: it never ended).
int RunToEnd(VELOCURVE_GLB& m, RunSink& sink, orr::DataRowSink* rows = nullptr, int limit = 5000)
{
    for (int t = 1; t <= limit; ++t)
        if (m.Tick(sink, rows)) return t;
    return -1;
}

} // namespace

// The counts of a whole run: ticks, marks and calls (one data row each) for
// each orbit type, on the screen and while a figure is recorded.
TEST(VelocurveRun, CountsOfEachOrbitType)
{
    struct Case {
        int type;
        double v0;
        bool printing;
        int ticks, marks, calls, switches;
    };
    const Case cases[] = {
        {Ellipse, 1.2, false, 24 * 11, 24, 24 * 10 * 10, 0},
        {Ellipse, 1.2, true, 12 * 11, 12, 12 * 10 * 10, 0},
        {Parabola, 1.414, false, 2 * 9 * 41, 16, 2 * 9 * 40 * 10, 1},
        {Parabola, 1.414, true, 2 * 5 * 41, 8, 2 * 5 * 40 * 10, 1},
        {Hyperbola, 1.55, false, 2 * 6 * 41, 10, 2 * 6 * 40 * 5, 1},
        {Hyperbola, 1.55, true, 2 * 4 * 41, 6, 2 * 4 * 40 * 5, 1},
    };
    for (const Case& c : cases) {
        VELOCURVE_GLB m = Started(c.type, c.v0, c.printing);
        CountingSink sink;
        RowList rows;
        EXPECT_EQ(RunToEnd(m, sink, &rows), c.ticks) << c.type << " " << c.printing;
        EXPECT_EQ(sink.marks, c.marks) << c.type << " " << c.printing;
        EXPECT_EQ(sink.calls, c.calls) << c.type << " " << c.printing;
        EXPECT_EQ(int(rows.rows.size()), c.calls) << c.type << " " << c.printing;
        EXPECT_EQ(sink.switches, c.switches) << c.type << " " << c.printing;
        EXPECT_EQ(sink.ends, 1) << c.type << " " << c.printing;
        EXPECT_EQ(sink.starts, sink.moves);
        EXPECT_EQ(m.StepsPerCall, 300);
        // An ended run stays ended until it is set up again.
        EXPECT_FALSE(m.Tick(sink, &rows));
        EXPECT_EQ(sink.calls, c.calls);
    }
}

// Every data row lies on the hodograph circle of centre ((v0^2 - 1)/v0, 0)
// and radius 1/v0, and keeps the energy v0^2/2 - 1 and the angular momentum
// -v0 of the start, to single precision; the circle the pictures draw is
// that circle.
TEST(VelocurveRun, EveryRowKeepsTheRelationsOfItsOrbit)
{
    const struct {
        int type;
        double v0;
    } cases[] = {{Ellipse, 0.35}, {Ellipse, 0.85}, {Ellipse, 1.0}, {Ellipse, 1.35},
                 {Parabola, 1.414}, {Hyperbola, 1.45}, {Hyperbola, 1.75}};
    for (const auto& c : cases) {
        VELOCURVE_GLB m = Started(c.type, c.v0);
        const double v0 = m.InitialVelocity;
        const double centre = (v0 * v0 - 1) / v0, radius = 1 / v0;
        EXPECT_NEAR(m.HodoCentreVelocity(), centre, 1e-6) << c.type << " " << v0;
        EXPECT_NEAR(m.HodoRadiusVelocity(), radius, 1e-6) << c.type << " " << v0;
        CountingSink sink;
        RowList rows;
        ASSERT_GT(RunToEnd(m, sink, &rows), 0);
        for (const auto& r : rows.rows) {
            const double x = r[0], y = r[1], vx = r[2], vy = r[3];
            const double dist = std::hypot(x, y);
            ASSERT_NEAR(std::hypot(vx - centre, vy), radius, 2e-6 * radius + 1e-6) << c.type << " " << v0;
            ASSERT_NEAR((vx * vx + vy * vy) / 2 - 1 / dist, v0 * v0 / 2 - 1, 2e-6 * (1 / dist) + 1e-6)
                << c.type << " " << v0;
            ASSERT_NEAR(x * vy - y * vx, -v0, 2e-6 * v0 * dist) << c.type << " " << v0;
        }
    }
}

// The elliptic run covers exactly one period: it ends back on the start
// point with the start velocity, its last mark there.
TEST(VelocurveRun, TheEllipseClosesAfterOnePeriod)
{
    for (double v0 : {0.35, 0.75, 1.0, 1.2, 1.35}) {
        VELOCURVE_GLB m = Started(Ellipse, v0);
        EXPECT_NEAR(m.RunSpan, 2 * Pi * std::pow(1 / (2 - v0 * v0), 1.5), 1e-5 * m.RunSpan) << v0;
        const int startX = m.TrailX[0], startY = m.TrailY[0];
        CountingSink sink;
        ASSERT_GT(RunToEnd(m, sink), 0);
        EXPECT_NEAR(m.Body.X, 0, 1e-5) << v0;
        EXPECT_NEAR(m.Body.Y, 1, 1e-5) << v0;
        EXPECT_NEAR(m.Body.VX, v0, 1e-5) << v0;
        EXPECT_NEAR(m.Body.VY, 0, 1e-5) << v0;
        EXPECT_EQ(m.TrailX[0], startX) << v0;
        EXPECT_EQ(m.TrailY[0], startY) << v0;
    }
}

// An open orbit's second leg starts at the mirror image of the first leg's
// end and flies back to the start point.
TEST(VelocurveRun, OpenOrbitsComeBackToTheStartPoint)
{
    for (auto [type, v0] : {std::pair{Parabola, 1.414}, std::pair{Hyperbola, 1.6}}) {
        VELOCURVE_GLB m = Started(type, v0);
        struct Switch : CountingSink {
            VELOCURVE_GLB* m = nullptr;
            double x = 0, vy = 0;
            void LegSwitched() override
            {
                CountingSink::LegSwitched();
                x = m->Body.X;
                vy = m->Body.VY;
            }
        } sink;
        sink.m = &m;
        RowList rows;
        ASSERT_GT(RunToEnd(m, sink, &rows), 0);
        const size_t half = rows.rows.size() / 2;
        const auto& lastOfFirst = rows.rows[half - 1];
        EXPECT_NEAR(sink.x, -lastOfFirst[0], 1e-6);
        EXPECT_NEAR(sink.vy, -lastOfFirst[3], 1e-6);
        EXPECT_NEAR(m.Body.X, 0, 2e-5) << type;
        EXPECT_NEAR(m.Body.Y, 1, 2e-5) << type;
        EXPECT_FALSE(m.FirstLeg);
    }
}

// A data row is the state after each 300 steps of the Kepler step, as single
// precision numbers; the first row is not the start point.
TEST(VelocurveRun, RowsAreTheStateAfterEach300Steps)
{
    VELOCURVE_GLB m = Started(Ellipse, 0.85);
    orr::KeplerState replay;
    orr::ResetKeplerState(replay, 0, 1, 0.85, 0);
    CountingSink sink;
    RowList rows;
    for (int t = 0; t < 3; ++t) m.Tick(sink, &rows);
    ASSERT_EQ(rows.rows.size(), 30u);
    for (const auto& r : rows.rows) {
        orr::RunKeplerSteps(replay, m.Steps, 300);
        EXPECT_EQ(r[0], float(replay.X));
        EXPECT_EQ(r[1], float(replay.Y));
        EXPECT_EQ(r[2], float(replay.VX));
        EXPECT_EQ(r[3], float(replay.VY));
    }
    EXPECT_NE(rows.rows[0][0], 0.f);
}

// What reaches the layout: a velocity the orbit type does not admit (typed
// and not yet checked, left from another type, not a number) is replaced by
// the type's default, so nothing of the layout is NaN or infinite; the
// parabola always runs at sqrt(2); an orbit type no list item names runs
// the ellipse.
TEST(VelocurveLayout, OnlyAdmissibleVelocitiesReachTheLayout)
{
    const struct {
        int type;
        double typed, used;
    } cases[] = {
        {Ellipse, 0, 0.75},   {Ellipse, 1.5, 0.75},       {Ellipse, NAN, 0.75},      {Ellipse, 0.35, 0.35},
        {Hyperbola, 1, 1.55}, {Hyperbola, 1.414, 1.55},   {Hyperbola, 1.75, 1.75},   {Parabola, 0, std::sqrt(2.0)},
        {Parabola, 1.4142, std::sqrt(2.0)},               {7, 1.2, 1.2},             {-1, 3, 0.75},
    };
    for (const auto& c : cases) {
        VELOCURVE_GLB m = Started(c.type, c.typed, true);
        EXPECT_DOUBLE_EQ(m.InitialVelocity, c.used) << c.type << " " << c.typed;
        EXPECT_GE(m.OrbitType, Ellipse);
        EXPECT_LE(m.OrbitType, Hyperbola);
        for (float f : {m.ViewScale, m.ArrowScale, m.HodoScale, m.PrintViewScale, m.PrintVelScale})
            EXPECT_TRUE(std::isfinite(f) && f > 0) << c.type << " " << c.typed;
        EXPECT_TRUE(std::isfinite(m.TimeStep) && m.TimeStep > 0);
        CountingSink sink;
        RowList rows;
        m.Tick(sink, &rows);
        for (float v : rows.rows.at(0)) EXPECT_TRUE(std::isfinite(v));
    }
}

// A layout made before keeps its velocity when the next start finds an
// inadmissible one, as long as the orbit type admits it; a velocity left
// from another type gives way to the type's default.
TEST(VelocurveLayout, AnInadmissibleVelocityKeepsTheLastLayoutsOwn)
{
    const struct {
        int firstType;
        double first;
        int nextType;
        double typed, used;
    } cases[] = {
        {Ellipse, 1.1, Ellipse, 0, 1.1},
        {Ellipse, 0.4, Ellipse, NAN, 0.4},
        {Hyperbola, 1.7, Hyperbola, 1, 1.7},
        {Ellipse, 1.1, Hyperbola, 1.1, 1.55},
        {Parabola, 0, Ellipse, 1.4142, 0.75},
    };
    for (const auto& c : cases) {
        VELOCURVE_GLB m = Started(c.firstType, c.first);
        m.OrbitType = c.nextType;
        m.InitialVelocity = c.typed;
        m.InitOrbit(600, 700, 600, 700, false);
        EXPECT_DOUBLE_EQ(m.InitialVelocity, c.used) << c.firstType << " " << c.typed;
    }
}

TEST(VelocurveLayout, AdmissibleRangesIncludeTheirBounds)
{
    const struct {
        int type;
        double v;
        bool ok;
    } cases[] = {{Ellipse, 0.35, true},    {Ellipse, 1.35, true},       {Ellipse, 0.3499, false},
                 {Ellipse, 1.3501, false}, {Parabola, 1.414, true},     {Parabola, 1.4145, true},
                 {Parabola, 1.4146, false}, {Hyperbola, 1.45, true},   {Hyperbola, 1.75, true},
                 {Hyperbola, 1.0, false},  {Hyperbola, INFINITY, false}};
    for (const auto& c : cases) EXPECT_EQ(Admissible(c.type, c.v), c.ok) << c.type << " " << c.v;
}

// The arrow: its tip at the velocity times the scale, two barbs of equal
// length either side of the shaft L back from the tip; its copy in velocity
// space the same shape from the velocity origin.
TEST(VelocurveLayout, ArrowShapes)
{
    VELOCURVE_GLB m;
    const struct {
        double vx, vy;
        Arrow expected;
    } cases[] = {
        {1, 0, {{100, 100}, {150, 100}, {140, 97}, {140, 103}}},
        {0, 1, {{100, 100}, {100, 50}, {97, 60}, {103, 60}}},
        {-2, 0, {{100, 100}, {0, 100}, {10, 103}, {10, 97}}},
    };
    for (const auto& c : cases) {
        const Arrow a = m.MakeArrow({100, 100}, c.vx, c.vy, 50, 10, 3);
        EXPECT_EQ(a, c.expected) << c.vx << " " << c.vy;
        EXPECT_FLOAT_EQ(m.Speed, float(std::hypot(c.vx, c.vy)));
        const Arrow moved = a.MovedTo({20, 30});
        EXPECT_EQ(moved.Tip.X - moved.Base.X, a.Tip.X - a.Base.X);
        EXPECT_EQ(moved.Barb2.Y - moved.Base.Y, a.Barb2.Y - a.Base.Y);
    }
}

// The layouts' special cases: the circular orbit unshifted with its
// hodograph about the velocity origin; an ellipse started at its apocentre
// with a small sun that keeps a least size; a wide ellipse scaled to the
// width on the screen and on the page; the hyperbola's centre moved down
// when its asymptotes would end above the picture's bottom.
TEST(VelocurveLayout, SpecialCasesOfTheLayout)
{
    VELOCURVE_GLB circle = Started(Ellipse, 1.0);
    EXPECT_EQ(circle.CenterX, 300);
    EXPECT_EQ(circle.VelOriginX, 300);
    EXPECT_EQ(circle.HodoCenterX, circle.VelOriginX);

    VELOCURVE_GLB slow = Started(Ellipse, 0.35);
    EXPECT_LT(slow.OtherApsis, 1);
    EXPECT_EQ(slow.SunRadius, std::max(orr::nearest(0.3 * slow.OtherApsis * slow.ViewScale),
                                       orr::nearest(0.05 * slow.ViewScale)));

    VELOCURVE_GLB wide;
    wide.InitialVelocity = 1.35;
    wide.InitOrbit(300, 900, 300, 900, true, 0, 0, 1000, 3000);
    EXPECT_FLOAT_EQ(wide.ViewScale, float(0.35 * 300 / wide.SemiMinor));
    EXPECT_FLOAT_EQ(wide.PrintViewScale, float(0.5 * 1000 * 0.4 / wide.SemiMinor));

    VELOCURVE_GLB tall;
    tall.OrbitType = Hyperbola;
    tall.InitialVelocity = 1.45;
    tall.InitOrbit(600, 2000, 600, 2000, false);
    const int q = orr::nearest(1000 + 300 * double(tall.HypSemiMajor) / tall.HypSemiMinor - 2000);
    ASSERT_LT(q, 0);
    EXPECT_EQ(tall.CenterY, orr::nearest(1000 - q / 2.0));
}

// The predicted ellipse starts and ends on the start point; the open curves
// pass through it in the middle column.
TEST(VelocurveLayout, PredictedCurvesPassThroughTheStartPoint)
{
    VELOCURVE_GLB e = Started(Ellipse, 1.2);
    const auto pts = e.EllipsePoints();
    ASSERT_EQ(pts.size(), 1002u);
    EXPECT_NEAR(pts.front().Y, 1, 1e-12);
    EXPECT_NEAR(pts[1000].X, 0, 1e-5);
    EXPECT_NEAR(pts[1000].Y, 1, 1e-5);
    for (int type : {Parabola, Hyperbola}) {
        VELOCURVE_GLB m = Started(type, 1.6);
        const auto curve = m.ScreenOpenCurve();
        ASSERT_EQ(int(curve.size()), 2 * m.HalfSpan + 1);
        EXPECT_EQ(curve[m.HalfSpan].Y, m.TrailY[0]) << type;
    }
}
