// The double star's module without windows: elements, validation, the run
// and its groups of steps, the layouts, the pixel mapping and the data rows.
#include "DBL_GLB.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

using namespace dbl;

namespace {

// Counts the tick's calls and collects the places of every update.
struct RecordingSink : TickSink {
    DBL_GLB& m;
    orr::DataRowSink* rows = nullptr;
    int marks = 0, updates = 0;
    explicit RecordingSink(DBL_GLB& module) : m(module) {}
    void TimeMark() override
    {
        ++marks;
        m.MarkPlaces(false);
    }
    void PlaceStars() override
    {
        ++updates;
        m.PlaceStars(rows, false);
    }
};

struct RowList : orr::DataRowSink {
    std::vector<std::array<float, 4>> rows;
    void WriteRow(std::span<const float> v) override { rows.push_back({v[0], v[1], v[2], v[3]}); }
};

// A module laid out for a landscape picture on a 1920 x 1080 screen.
DBL_GLB LaidOut(double W = 1200, double H = 700, bool centerFrame = true)
{
    DBL_GLB m;
    m.ScreenWidth = 1920 * 15;
    m.ScreenHeight = 1080 * 15;
    m.CenterFrame = centerFrame;
    m.ComputeLayout(W, H);
    m.SetInitialState(W, H, false);
    return m;
}

// Ticks until the run ends; the number of ticks.
int RunToEnd(DBL_GLB& m, RecordingSink& sink, int limit = 100000)
{
    for (int t = 1; t <= limit; ++t)
        if (m.AdvanceAnimation(sink)) return t;
    return -1;
}

} // namespace

TEST(DoubleElements, MatchTheirClosedForms)
{
    for (double v : {0.4, 0.8, 1.0, 1.005, 1.22, 1.3}) {
        DBL_GLB m;
        ASSERT_TRUE(m.SetRelVelocity(v));
        const double a = 1 / (2 - v * v);
        EXPECT_DOUBLE_EQ(m.SemiMajor, a) << v;
        EXPECT_DOUBLE_EQ(m.Eccentricity, v * v - 1) << v;
        EXPECT_DOUBLE_EQ(m.LatusRectum, v * v) << v;
        EXPECT_NEAR(m.SemiMinor, a * std::sqrt(1 - (v * v - 1) * (v * v - 1)), 1e-12) << v;
        EXPECT_NEAR(m.Period, 2 * Pi * std::pow(a, 1.5), 1e-12) << v;
    }
    DBL_GLB d; // the defaults
    EXPECT_NEAR(d.Period, 17.1705, 1e-4);
    EXPECT_NEAR(d.Eccentricity, 0.4884, 1e-12);
    EXPECT_NEAR(d.SemiMajor, 1.95465, 1e-5);
    EXPECT_NEAR(d.SemiMinor, 1.70567, 1e-5);
}

// Every way into the module refuses what would break the layout or the run:
// a velocity of 0 (the arrow scale divides by it), v^2 >= 2 (an escape), a
// mass ratio or centre-of-mass speed out of range, and any non-number; an
// angle of any size is folded at once.
TEST(DoubleValidation, SettersRefuseOrFoldEveryBadValue)
{
    const double nan = std::nan(""), inf = INFINITY;
    struct Case { int field; double value; bool accepted; double stored; };
    enum { Mass, Velocity, CmSpeed, Direction };
    const Case cases[] = {
        {Mass, 0, true, 0},           {Mass, 100, true, 100},        {Mass, 100.5, false, 0.5},
        {Mass, -0.1, false, 0.5},     {Mass, nan, false, 0.5},       {Mass, inf, false, 0.5},
        {Velocity, 0, false, 1.22},   {Velocity, 0.39, false, 1.22}, {Velocity, 0.4, true, 0.4},
        {Velocity, 1.3, true, 1.3},   {Velocity, 1.4143, false, 1.22}, {Velocity, 2, false, 1.22},
        {Velocity, nan, false, 1.22}, {CmSpeed, 0, true, 0},         {CmSpeed, 2, true, 2},
        {CmSpeed, 2.01, false, 0.2},  {CmSpeed, -1, false, 0.2},     {Direction, 200, true, -160},
        {Direction, -200, true, 160}, {Direction, 180, true, 180},   {Direction, -180, true, -180},
        {Direction, 540, true, 180},  {Direction, -900, true, -180}, {Direction, 1234567890123.0, true, 123},
        {Direction, inf, false, -30}, {Direction, nan, false, -30},
    };
    for (const Case& c : cases) {
        DBL_GLB m;
        const double periodBefore = m.Period;
        bool ok = false;
        double stored = 0;
        switch (c.field) {
        case Mass: ok = m.SetMassRatio(c.value); stored = m.MassRatio; break;
        case Velocity: ok = m.SetRelVelocity(c.value); stored = m.RelVelocity; break;
        case CmSpeed: ok = m.SetCmVelocity(c.value); stored = m.CmVelocity; break;
        default: ok = m.SetCmDirectionDeg(c.value); stored = m.CmDirectionDeg; break;
        }
        EXPECT_EQ(ok, c.accepted) << c.field << " " << c.value;
        EXPECT_NEAR(stored, c.stored, 1e-9) << c.field << " " << c.value;
        if (c.field == Velocity && !c.accepted) {
            EXPECT_EQ(m.Period, periodBefore);
        }
        if (c.field == Direction && c.accepted) {
            EXPECT_NEAR(m.CmDirection, c.stored * Pi / 180, 1e-12);
        }
    }
}

// The folding takes one step whatever the number's size (a loop of 360s
// would never end on 1e300).
TEST(DoubleValidation, HugeAnglesFoldAtOnce)
{
    const auto start = std::chrono::steady_clock::now();
    for (double x : {1e13, -1e13, 9.99e99, 1e300, -1e300}) {
        const double d = DBL_GLB::FoldDegrees(x);
        EXPECT_GE(d, -180) << x;
        EXPECT_LE(d, 180) << x;
        EXPECT_NEAR(std::remainder(d - x, 360.0), 0, std::fabs(x) * 1e-15 + 1e-9) << x;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(DoubleRun, MarksAndStepsPerPeriodFollowFrameAndVelocity)
{
    struct Case { double v; bool center; int marks, stepsPerMark; long limit; };
    const Case cases[] = {
        {1.22, true, 12, 350, 4200},  {1.005, true, 11, 350, 3850}, {0.995, true, 11, 350, 3850},
        {1.01, true, 12, 350, 4200},  {1.22, false, 6, 200, 3600},  {1.005, false, 6, 200, 3600},
    };
    for (const Case& c : cases) {
        DBL_GLB m;
        m.SetRelVelocity(c.v);
        m.CenterFrame = c.center;
        m.ComputeLayout(800, 600);
        m.SetInitialState(800, 600, false);
        EXPECT_EQ(m.MarksPerPeriod, c.marks) << c.v;
        EXPECT_EQ(m.StepsPerMark, c.stepsPerMark) << c.v;
        EXPECT_EQ(m.StepsPerPeriod, long(c.marks) * c.stepsPerMark);
        EXPECT_EQ(m.StepLimit, c.limit) << c.v;
        EXPECT_DOUBLE_EQ(m.TimeStep, m.Period / m.StepsPerPeriod);
    }
    // Recording a figure shortens the moving frame's run to 2.15 periods.
    DBL_GLB m;
    m.CenterFrame = false;
    m.ComputeLayout(800, 600);
    m.SetInitialState(800, 600, true);
    EXPECT_EQ(m.StepLimit, 2580);
}

// The ratio of the screen's diagonal to the picture's, plus one, rounded;
// one more for a period above 4.
TEST(DoubleRun, StepsPerGroupFollowTheDiagonals)
{
    struct Case { double v; double W, H; int steps; };
    const Case cases[] = {
        {1.22, 1920 / 1.51 * 0.8, 1080 / 1.51 * 0.8 * 1.0, 4}, // ratio ~1.89: 3, +1 for T = 17.2
        {1.22, 1920 / 1.51, 1080 / 1.51, 4},                   // ratio 1.51: 3 (2.51 rounds up), +1
        {0.8, 1920 / 1.51, 1080 / 1.51, 3},                    // T = 3.96: no extra step
        {0.81, 1920 / 1.51, 1080 / 1.51, 4},                   // T = 4.04
        {1.22, 1920, 1080, 3},                                 // a picture as large as the screen
        {1.22, 0, 0, 3},                                       // no picture yet: ratio taken as 1
    };
    for (const Case& c : cases) {
        DBL_GLB m;
        m.ScreenWidth = 1920 * 15;
        m.ScreenHeight = 1080 * 15;
        m.SetRelVelocity(c.v);
        m.ComputeLayout(std::max(1.0, c.W), std::max(1.0, c.H));
        m.SetInitialState(c.W, c.H, false);
        EXPECT_EQ(m.StepsPerGroup, c.steps) << c.v << " " << c.W;
    }
}

// The default run in the centre-of-mass frame lasts exactly one period:
// 12 marks, and both stars back where they started.
TEST(DoubleRun, OnePeriodClosesTheOrbit)
{
    DBL_GLB m = LaidOut(1271, 715); // a diagonal ratio of 1.51 on the screen
    ASSERT_EQ(m.StepsPerGroup, 4);
    const Cells start = m.Now;
    RecordingSink sink(m);
    // 12 steps a tick: 350 ticks of steps, and the end found at the next one.
    EXPECT_EQ(RunToEnd(m, sink), 351);
    EXPECT_EQ(sink.marks, 12);
    EXPECT_EQ(m.StepCount, 0);
    EXPECT_EQ(orr::Format(m.TimeInPeriods, "#0.000"), "1.000");
    EXPECT_NEAR(m.RelX(), -1, 1e-4);
    EXPECT_NEAR(m.RelY(), 0, 1e-3);
    EXPECT_NEAR(m.ElapsedTime, m.Period, 1e-9);
    EXPECT_EQ(m.Now.Star1, start.Star1);
    EXPECT_EQ(m.Now.Star2, start.Star2);
    EXPECT_EQ(m.Now.Cm, start.Cm);
    // The run ended at the start of a group: the places did not move in it.
    EXPECT_EQ(m.Old.Star1, m.Now.Star1);

    // Go after the end continues from the final state for another period.
    EXPECT_EQ(RunToEnd(m, sink), 351);
    EXPECT_EQ(orr::Format(m.TimeInPeriods, "#0.000"), "2.000");
}

TEST(DoubleRun, MovingFrameRunsThreePeriodsAndTheCentreOfMassDrifts)
{
    DBL_GLB m = LaidOut(1200, 700, false);
    EXPECT_NEAR(m.CmVelX, 0.11547, 1e-5);
    EXPECT_NEAR(m.CmVelY, 0.06667, 1e-5);
    const Cells start = m.Now;
    RecordingSink sink(m);
    RunToEnd(m, sink);
    EXPECT_EQ(sink.marks, 18);
    EXPECT_EQ(orr::Format(m.TimeInPeriods, "#0.000"), "3.000");
    // After three periods the pair is back in shape, shifted by the drift.
    const double S = m.View.ViewScale, t = m.ElapsedTime;
    EXPECT_NEAR(m.Now.Cm.X - start.Cm.X, m.CmVelX * t * S, 1);
    EXPECT_NEAR(m.Now.Cm.Y - start.Cm.Y, -m.CmVelY * t * S, 1);
    EXPECT_NEAR((m.Now.Star1.X - m.Now.Cm.X) - (start.Star1.X - start.Cm.X), 0, 1);
}

// Rows of the data file: one per update (three per tick), none before the
// first group of steps, and each row satisfies the centre-of-mass relations.
TEST(DoubleRun, DataRowsFollowTheCentreOfMassRelation)
{
    for (bool center : {true, false}) {
        DBL_GLB m = LaidOut(1200, 700, center);
        const auto first = m.DataRow();
        EXPECT_FLOAT_EQ(first[0], -2.0f / 3);
        EXPECT_FLOAT_EQ(first[1], 0);
        EXPECT_FLOAT_EQ(first[2], 1.0f / 3);
        EXPECT_FLOAT_EQ(first[3], 0);

        RecordingSink sink(m);
        RowList rows;
        sink.rows = &rows;
        const double q = m.MassRatio;
        for (int tick = 1; tick <= 40; ++tick) {
            m.AdvanceAnimation(sink);
            ASSERT_EQ(rows.rows.size(), size_t(3 * tick));
            const auto& r = rows.rows.back();
            const double t = m.ElapsedTime;
            EXPECT_NEAR(r[0] - r[2], m.RelX(), 1e-6);
            EXPECT_NEAR(r[1] - r[3], m.RelY(), 1e-6);
            EXPECT_NEAR((q * r[0] + r[2]) / (1 + q), m.CmVelX * t, 1e-6);
            EXPECT_NEAR((q * r[1] + r[3]) / (1 + q), m.CmVelY * t, 1e-6);
        }
        EXPECT_NE(rows.rows.front(), first); // written after the first group's steps
    }
}

// The longer extent lies along the longer side; equal extents are turned.
TEST(DoubleLayout, TurnsForTallPicturesAndEqualExtents)
{
    DBL_GLB m;
    m.ComputeLayout(1200, 700);
    const FigureExtents f = m.Extents();
    EXPECT_NEAR(f.Ax, 2.9093, 1e-4);
    EXPECT_NEAR(f.Ay, 2.2742, 1e-4);
    EXPECT_FALSE(m.View.SwapAxes);
    EXPECT_FLOAT_EQ(m.View.ViewScale, 0.9f * 700 / f.Ay); // the height limits it
    m.ComputeLayout(1200, 300);
    EXPECT_FLOAT_EQ(m.View.ViewScale, 0.9f * 300 / f.Ay);
    m.ComputeLayout(1200, 1000);
    EXPECT_FLOAT_EQ(m.View.ViewScale, 0.9f * 1200 / f.Ax); // the width limits it

    m.ComputeLayout(700, 1200);
    EXPECT_TRUE(m.View.SwapAxes);
    EXPECT_FLOAT_EQ(m.View.ViewScale, 0.9f * 700 / f.Ay);
    m.ComputeLayout(800, 800); // square: turned when Ax >= Ay
    EXPECT_TRUE(m.View.SwapAxes);

    // The centre of the figure falls on the centre of the picture, turned or not.
    for (auto [W, H] : {std::pair{1200.0, 700.0}, std::pair{700.0, 1200.0}}) {
        DBL_GLB d;
        d.CenterFrame = false;
        d.ComputeLayout(W, H);
        const FigureExtents e = d.Extents();
        Cell cm, s1, s2;
        Mapping map = d.View.mapping();
        DBL_GLB::MapStars(map, d.ShareOfm, d.ShareOfM, e.Xc, e.Yc, 0, 0, cm, s1, s2);
        EXPECT_NEAR(cm.X, W / 2, 1) << W;
        EXPECT_NEAR(cm.Y, H / 2, 1) << W;
    }
}

TEST(DoubleLayout, DiscsAreInTheRatioOfTheRootOfTheMassRatio)
{
    struct Case { double q; double W, H; int r1, r2; };
    // A diagonal of 1562 pixels: the discs together 46.9 pixels.
    const Case cases[] = {
        {1, 1200, 1000, 23, 23},
        {0.01, 1200, 1000, 16, 31}, // h raised to 0.5: star 1 half of star 2
        {100, 1200, 1000, 39, 8},   // h cut to 5, star 2 raised to 8
        {0.5, 5280.0 / 15 - 24, 4000.0 / 15 - 130, 8, 8}, // the smallest window
    };
    for (const Case& c : cases) {
        DBL_GLB m;
        m.SetMassRatio(c.q);
        m.ComputeLayout(c.W, c.H);
        EXPECT_EQ(m.View.Star1Radius, c.r1) << c.q;
        EXPECT_EQ(m.View.Star2Radius, c.r2) << c.q;
        EXPECT_EQ(m.View.Ring1Radius, c.r1 + 1);
        EXPECT_EQ(m.View.Bright2Radius, orr::CInt(c.r2 / 2.0));
    }
}

// The table of the mapping: unturned, world x to the right and y upwards;
// turned, world x upwards and y to the left.
TEST(DoubleMapping, PlacesBothStarsAboutTheCentreOfMass)
{
    const double k1 = 2.0 / 3, k2 = 1.0 / 3;
    Cell cm, s1, s2;
    DBL_GLB::MapStars({100, 200, 10, false}, k1, k2, 3, 1, -1.5, 0.3, cm, s1, s2);
    EXPECT_EQ(cm, (Cell{130, 190}));
    EXPECT_EQ(s1, (Cell{120, 188})); // 130 - 10, 190 - 2
    EXPECT_EQ(s2, (Cell{135, 191})); // 130 + 5, 190 + 1
    DBL_GLB::MapStars({100, 200, 10, true}, k1, k2, 3, 1, -1.5, 0.3, cm, s1, s2);
    EXPECT_EQ(cm, (Cell{90, 170}));
    EXPECT_EQ(s1, (Cell{88, 180}));
    EXPECT_EQ(s2, (Cell{91, 165}));
    // Halves go to the even neighbour.
    DBL_GLB::MapStars({0, 0, 1, false}, 1, 0, 526.5, 0, 0, 0, cm, s1, s2);
    EXPECT_EQ(cm.X, 526);
    // Places far outside any picture stay within 16 bits.
    DBL_GLB::MapStars({0, 0, 1e6, false}, 1, 0, 1e3, -1e3, 0, 0, cm, s1, s2);
    EXPECT_EQ(cm.X, 32767);
    EXPECT_EQ(cm.Y, 32767);
}

TEST(DoubleMapping, RelativePictureHasTheFixedStarInAFocus)
{
    DBL_GLB m;
    m.SetRelVelocity(1); // a circle: the fixed star in the centre
    m.RelShown = m.FrameOfm = true;
    m.ComputeLayout(1200, 700);
    EXPECT_TRUE(m.View.SwapAxes); // equal extents are turned
    m.ComputeRelLayout(600, 500);
    EXPECT_FLOAT_EQ(m.Rel.RelScale, 0.45f * 500);
    EXPECT_EQ(m.Rel.RelCenterX, 300);
    EXPECT_EQ(m.Rel.RelCenterY, 250);
    // In the frame of m the moving M stands at -r: world x upwards, turned.
    EXPECT_EQ(m.MapRelative(-1, 0), (Cell{300, 250 - 225}));

    DBL_GLB d; // the defaults, frame of M: m at r, its ellipse's centre mid-picture
    d.RelShown = d.FrameOfM = true;
    d.ComputeLayout(1200, 700);
    d.ComputeRelLayout(600, 500);
    const Cell centre = d.MapRelative(d.SemiMajor - 1, 0);
    EXPECT_NEAR(centre.X, 300, 1);
    EXPECT_NEAR(centre.Y, 250, 1);
    const float ratio = d.Rel.RelScale / d.View.ViewScale;
    EXPECT_EQ(d.Rel.Caption, "Reference Frame of M (" + orr::Format(ratio, "0.0#") + " : 1)");

    d.ComputeLayout(700, 1200); // a tall main picture turns the relative one
    d.ComputeRelLayout(600, 500);
    EXPECT_EQ(d.MapRelative(0, 1), (Cell{d.Rel.RelCenterX - orr::CInt(d.Rel.RelScale), d.Rel.RelCenterY}));
}

TEST(DoubleStatic, ArrowsAndPredictedOrbit)
{
    // An arrow of 100 pixels upwards: the head 10 back, the wings 3 aside.
    const Arrow a = DBL_GLB::MakeArrow({50, 150}, 0, 1, false, 100, 10, 3);
    EXPECT_EQ(a.Tip, (Cell{50, 50}));
    EXPECT_EQ(a.Wing1, (Cell{53, 60}));
    EXPECT_EQ(a.Wing2, (Cell{47, 60}));
    const Arrow t = DBL_GLB::MakeArrow({50, 150}, 0, 1, true, 100, 10, 3); // turned: to the left
    EXPECT_EQ(t.Tip, (Cell{-50, 150}));

    // The predicted relative orbit starts at (-1, 0) and lies on the ellipse
    // with foci at the origin and at 2(a - 1) on the x axis.
    for (double v : {1.22, 0.8}) {
        DBL_GLB m;
        m.SetRelVelocity(v);
        const auto points = m.PredictedOrbit();
        ASSERT_EQ(points.size(), 501u);
        EXPECT_NEAR(points.front()[0], -1, 1e-6);
        EXPECT_NEAR(points.front()[1], 0, 1e-6);
        const double a = m.SemiMajor;
        for (const auto& p : points) {
            const double sum = std::hypot(p[0], p[1]) + std::hypot(p[0] - 2 * (a - 1), p[1]);
            ASSERT_NEAR(sum, 2 * a, 1e-5) << v;
        }
    }
}

TEST(DoublePrintLayout, FigureFitsTheRectangleAndTurnsLikeTheScreen)
{
    DBL_GLB m;
    m.ComputePrintLayout(500, 1000, 3400, 2800); // wide figure
    const FigureExtents f = m.Extents();
    EXPECT_FALSE(m.Print.PrintSwap);
    EXPECT_FLOAT_EQ(m.Print.PrintScale, 0.9f * 3400 / f.Ax);
    Cell cm, s1, s2;
    DBL_GLB::MapStars(m.Print.mapping(), m.ShareOfm, m.ShareOfM, f.Xc, f.Yc, 0, 0, cm, s1, s2);
    EXPECT_NEAR(cm.X, 500 + 1700, 1);
    EXPECT_NEAR(cm.Y, 1000 + 1400, 1);
    EXPECT_EQ(m.Print.PrintArrowHead, orr::CInt(0.04 * 2800));
    const float h = std::sqrt(0.5f);
    EXPECT_EQ(m.Print.PrintStar1Radius, orr::CInt(0.05f * 2800 * h / (1 + h)));

    m.ComputePrintLayout(500, 1000, 2000, 3000); // tall figure
    EXPECT_TRUE(m.Print.PrintSwap);
    EXPECT_EQ(m.Print.PrintArrowHead, orr::CInt(0.04 * 2000));
}
