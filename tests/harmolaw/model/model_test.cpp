// harmolaw's model: the period against the closed form, the step rules, the
// entries with their ranges, the orbit lists, the runs and the layouts.
#include "Layout.h"
#include "Numbers.h"
#include "OrbitList.h"
#include "Orbits.h"
#include "Runs.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace harmo;

namespace {

// The angle swept about the centre until the body has gone once round,
// measured as the time (in reference periods) of the first return to the
// start direction, interpolated between two steps.
double MeasuredPeriod(double r0, double v0)
{
    // Integrates one orbit from r0 and v0 and reports how long it takes to sweep a full turn about
    // the centre, in reference periods, or -1 if no full turn comes within 200 reference periods.
    orr::KeplerState s;
    orr::ResetKeplerState(s, 0, r0, v0, 0);
    // With dt = 2π/n, n steps make up one reference period, so dividing a step count by n gives
    // reference periods.
    const int n = 4000; // steps per reference period
    const double dt = TwoPi / n;
    const orr::StepConstants k = orr::MakeStepConstants(dt);
    // atan2(X, Y) measures the direction from the +Y axis, so the angle runs from 0 at the start
    // direction, whichever way the body starts.
    double angle = 0, last = std::atan2(s.X, s.Y);
    for (long i = 1; i < 200L * n; ++i) {
        orr::IntegrateStep(s, k);
        const double now = std::atan2(s.X, s.Y);
        // Each step's change is wrapped into (-π, π], so crossing the ±π cut of atan2 adds a small
        // step and not a jump of 2π. For example, last = 3.1 and now = -3.1 give d = -6.2, which
        // becomes about +0.083.
        double d = now - last;
        if (d < -Pi) d += 2 * Pi;
        if (d > Pi) d -= 2 * Pi;
        // Step i covers time i-1 to i, and the fraction of it still needed is (2π - angle)/d. For
        // example, angle = 6.278 and d = 0.01 leave 0.0052, so the result is (i - 1 + 0.52)/n.
        if (angle + d >= 2 * Pi) return (i - 1 + (2 * Pi - angle) / d) / n;
        angle += d;
        last = now;
    }
    return -1;
}

} // namespace

TEST(Period, DependsOnTheSemimajorAxisAlone)
{
    // Orbits of one semimajor axis and any eccentricity, started at the
    // pericentre, take a^1.5 reference periods.
    for (double a : {0.55, 1.0, 2.0, 4.0})
        for (double e : {0.0, 0.3, 0.6, 0.8}) {
            // Each orbit is compared with a^1.5, so a = 4 should take 8 reference periods and a =
            // 0.55 about 0.408, within 2e-4 of its own period.
            const PericentreOrbit o = PericentreFromSemiaxis(a, e);
            EXPECT_NEAR(MeasuredPeriod(o.r0, o.v0), std::pow(a, 1.5), 2e-4 * o.T) << "a " << a << " e " << e;
        }
    // The same from the common start point: the period follows the speed
    // there only through the semimajor axis it gives.
    for (double v : {0.5, 0.9, 1.0, 1.2, 1.35}) {
        const CommonOrbit o = CommonFromVelocity(v);
        // Here the start is at distance 1, so the measured period is compared with the T that
        // CommonFromVelocity derives for that speed.
        EXPECT_NEAR(MeasuredPeriod(1, v), o.T, 2e-4 * o.T) << "v " << v;
    }
}

TEST(StepRules, StepsPerPeriodAndGroup)
{
    struct Case {
        StepRule (*rule)(double);
        double T;
        int N;
        long steps;
        int group;
    };
    const Case cases[] = {
        {MainStepRule, 8, 1414, 11312, 4},
        {MainStepRule, 1, 4000, 4000, 3},
        {MainStepRule, 0.388714, 6416, 2494, 3},
        {CommonSeqStepRule, 0.5, 1784, 892, 3},
        {CommonSeqStepRule, 1, 1500, 1500, 3},
        {CommonSeqStepRule, 4, 1061, 4244, 3},
        {CommonSeqStepRule, 8, 892, 7136, 4},
        {ArbitrarySeqStepRule, 0.4, 2515, 1006, 3},
        {ArbitrarySeqStepRule, 0.5, 2378, 1189, 3},
        {ArbitrarySeqStepRule, 2, 1682, 3364, 3},
        {ArbitrarySeqStepRule, 4, 1414, 5656, 3},
        {ArbitrarySeqStepRule, 8, 1189, 9512, 4},
        {ArbitrarySeqStepRule, 20, 946, 18920, 4},
        {ArbitraryOneByOneStepRule, 1, 2000, 2000, 6},
        {ArbitraryOneByOneStepRule, 4, 1414, 5656, 6},
        {ArbitraryOneByOneStepRule, 8, 1189, 9512, 4},
    };
    for (const Case& c : cases) {
        const StepRule r = c.rule(c.T);
        EXPECT_EQ(r.N, c.N) << "T " << c.T;
        EXPECT_EQ(r.StepsPerOrbit, c.steps) << "T " << c.T;
        EXPECT_EQ(r.StepsPerGroup, c.group) << "T " << c.T;
    }
}

TEST(MainEntry, RelationsInSinglePrecision)
{
    // At distance 1 the speed follows v² = 2 - 1/a, so a = 4 gives v² = 1.75 and T = 4^1.5 = 8.
    // The bar 26458 is √1.75 ≈ 1.3229 scaled by 20000.
    const MainEntry start = MainEntryFromSemiaxis(4.0f);
    EXPECT_DOUBLE_EQ(start.v, std::sqrt(1.75));
    // v2 is compared exactly with the single-precision 1.75f.
    EXPECT_EQ(start.v2, 1.75f);
    EXPECT_EQ(start.T, 8.0);
    EXPECT_EQ(MainBarFor(start), 26458);

    const MainEntry circle = MainEntryFromVelocity(1);
    EXPECT_EQ(circle.a, 1.0f);
    EXPECT_EQ(circle.T, 1.0);

    // For a = 0.533, v² = 2 - 1/0.533 ≈ 0.1238, so v ≈ 0.3519 and the bar is 7038.
    const MainEntry small = MainEntryFromSemiaxis(0.533f);
    EXPECT_NEAR(small.v, 0.3519, 1e-4);
    EXPECT_NEAR(small.T, 0.389, 5e-4);
    EXPECT_EQ(MainBarFor(small), 7038);

    // The expected ends of the bar fit speeds of 0.35 and 1.37 through a = 1/(2 - v²), e.g. 1/(2 -
    // 1.8769) ≈ 8.1235.
    const MainEntry lowEnd = MainEntryFromBar(MainBarMin), highEnd = MainEntryFromBar(MainBarMax);
    EXPECT_NEAR(lowEnd.a, 0.532623, 1e-6);
    EXPECT_NEAR(lowEnd.T, 0.388714, 1e-6);
    EXPECT_NEAR(highEnd.a, 8.123474, 2e-5);
    EXPECT_NEAR(highEnd.T, 23.153289, 1e-4);
}

TEST(MainEntry, RangesByQuantity)
{
    struct Case {
        int kind;
        double typed;
        int side;
    };
    // Side -1 means below the quantity's range, 1 above it and 0 inside, with the bounds checked
    // at the precision typed: 8.123 is inside, 8.1234 above.
    const Case cases[] = {
        {InputVelocity, 0.35, 0},     {InputVelocity, 1.37, 0},      {InputVelocity, 0.3499, -1},
        {InputVelocity, 1.3701, 1},   {InputSemiaxis, 0.533, 0},     {InputSemiaxis, 8.123, 0},
        {InputSemiaxis, 8.1234, 1},   {InputSemiaxis, 0.5329, -1},   {InputPeriod, 0.389, 0},
        {InputPeriod, 0.3889, -1},    {InputPeriod, 23.1, 0},        {InputPeriod, 23.153, 0},
        {InputPeriod, 23.154, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(MainRangeSide(c.kind, c.typed), c.side) << c.kind << " " << c.typed;
    EXPECT_EQ(MainRange(InputPeriod).Message, "Admissible values are between 0.390 and 23.00");
    EXPECT_EQ(MainRange(InputSemiaxis).Title, "Semimajor Axis");
}

TEST(BoxText, OnlyANumberIsRead)
{
    double v = -1;
    // An empty box, a lone separator or a space gives no number. A comma is read as the decimal
    // separator, and a digit on only one side of the separator is enough.
    for (const char* none : {"", ".", ",", " "}) EXPECT_FALSE(ReadBoxNumber(none, v)) << '"' << none << '"';
    ASSERT_TRUE(ReadBoxNumber("1,5", v));
    EXPECT_EQ(v, 1.5);
    ASSERT_TRUE(ReadBoxNumber("2.", v));
    EXPECT_EQ(v, 2);
    ASSERT_TRUE(ReadBoxNumber(".5", v));
    EXPECT_EQ(v, 0.5);
}

TEST(CommonOrbits, EccentricityNeverTheRootOfANegative)
{
    // 1 - p/a is (1 - v^2)^2; round-off takes it below zero near v = 1.
    for (int i = 0; i <= 20000; ++i) {
        // 20001 evenly spaced speeds cover the whole velocity range 0.35 to 1.37, including points
        // just beside v = 1.
        const double v = 0.35 + i * (1.37 - 0.35) / 20000;
        const float e = CommonEccentricity(v);
        ASSERT_TRUE(std::isfinite(e)) << v;
        // The eccentricity should be close to |1 - v²|, e.g. 0.44 at v = 1.2.
        EXPECT_NEAR(e, std::abs(1 - v * v), 2e-3) << v;
    }
    EXPECT_EQ(CommonEccentricity(1), 0.0f);
    // The predicted conic for the circular speed must give pixel coordinates of modest size, not
    // the huge values that a NaN or infinity would produce.
    for (const Pixel& p : CommonConic(CommonLayout(400, 500, true, 1, 1), 1)) {
        EXPECT_LT(std::abs(p.X), 10000);
        EXPECT_LT(std::abs(p.Y), 10000);
    }
}

TEST(CommonOrbits, DefaultAndExampleSets)
{
    struct Set {
        std::vector<CommonOrbit> orbits;
        std::vector<const char*> a, v;
    };
    const Set sets[] = {
        {CommonSeqDefaults(), {"0.630", "1.587", "2.080", "2.520", "3.302", "4.000"},
         {"0.642", "1.170", "1.233", "1.266", "1.303", "1.323"}},
        {CommonSimDefaults(), {"1.587", "2.520", "4.000"}, {"1.170", "1.266", "1.323"}},
        {MultiplePeriods(), {"1.587", "2.080", "2.520", "3.302"}, {"1.170", "1.233", "1.266", "1.303"}},
        {LongPeriodOrbits(), {"2.924", "3.302", "3.659", "4.000", "4.642", "5.241"},
         {"1.288", "1.303", "1.314", "1.323", "1.336", "1.345"}},
    };
    for (const Set& s : sets) {
        ASSERT_EQ(s.orbits.size(), s.a.size());
        for (size_t i = 0; i < s.a.size(); ++i) {
            // Values are compared as three-decimal text, so each orbit is checked only to that
            // rounding.
            EXPECT_EQ(orr::Format(s.orbits[i].a, "0.000"), s.a[i]);
            EXPECT_EQ(orr::Format(s.orbits[i].v, "0.000"), s.v[i]);
        }
    }
    // The row holds velocity, semimajor axis and period, so a = 0.630 gives 0.630^1.5 ≈ 0.5, shown
    // as "0.5" under the "#0.0##" format. The default format gives "8.000".
    EXPECT_EQ(CommonRow(CommonSeqDefaults()[0], "#0.0##"), "0.642        0.630        0.5");
    EXPECT_EQ(CommonRow(CommonSimDefaults()[2]), "1.323        4.000        8.000");
}

TEST(ArbitraryOrbits, SetsAndRows)
{
    const auto sim = ArbitrarySimDefaults();
    const double speeds[] = {2, 1.587, 1.260, 1};
    for (size_t i = 0; i < sim.size(); ++i) EXPECT_NEAR(sim[i].v0, speeds[i], 1e-3);
    EXPECT_EQ(ArbitraryRow(sim[0]), "1.000        0.600        1.000");
    const auto equal = EqualPeriods();
    // All three starts have a = 1/(2/r0 - v0²) ≈ 1, e.g. r0 = 0.5 and v0² = 3 give 1/(4 - 3), so
    // their periods are equal.
    const double r0[] = {0.7, 0.5, 0.3}, v0[] = {1.363, 1.732, 2.380};
    for (size_t i = 0; i < equal.size(); ++i) {
        EXPECT_NEAR(equal[i].r0, r0[i], 1e-9);
        EXPECT_NEAR(equal[i].v0, v0[i], 1e-3);
    }
}

TEST(OrbitList, AddKeepsTheOrderAndRemoveKeepsOneOrbit)
{
    CommonList list;
    list.Assign(CommonSimDefaults()); // periods 2, 4, 8
    // An equal key goes after the listed one; keys of each kind agree.
    for (int kind : {InputVelocity, InputSemiaxis, InputPeriod}) {
        CommonList l = list;
        // Period 4 is already at row 1, and an equal key goes after it, so Add returns 2. Period 1
        // then goes first, and period 20 goes last at row 5 of six.
        const int at = l.Add(CommonFromPeriod(4), kind);
        EXPECT_EQ(at, 2) << kind;
        EXPECT_EQ(l.Add(CommonFromPeriod(1), kind), 0) << kind;
        EXPECT_EQ(l.Add(CommonFromPeriod(20), kind), 5) << kind;
    }
    CommonList l = list;
    // Rows outside 0..Count()-1 are refused and leave the list unchanged.
    for (int row : {-1, 3, 99}) EXPECT_FALSE(l.Remove(row)) << row;
    EXPECT_EQ(l.Count(), 3);
    EXPECT_TRUE(l.Remove(1));
    EXPECT_TRUE(l.Remove(0));
    // Removing rows 1 and 0 takes periods 4 and 2, leaving only the period-8 orbit, which cannot
    // be removed.
    EXPECT_FALSE(l.Remove(0)); // one orbit left
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0].T, 8);
}

TEST(PeriodRun, MainDefaultRevolutionEndsAtTheStart)
{
    const MainEntry e = MainEntryFromSemiaxis(4.0f);
    PeriodRun run;
    const StartState s = CommonStart(true, e.v);
    // T = 8 under the main rule gives 11312 steps in groups of 4. The 100000-tick cap stops a run
    // that never ends from hanging the test.
    run.Prepare(MainStepRule(e.T), s.x, s.y, s.vx, s.vy, ReferenceStart(true));
    run.SetPeriod(e.T);
    int marks = 0, moves = 0, ticks = 0;
    bool ended = false;
    while (!ended && ticks < 100000) {
        ended = run.Tick([&] { ++marks; }, [&] { ++moves; });
        ++ticks;
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(run.Revolutions(), 1);
    // After the revolution ends the step count reads zero again.
    EXPECT_EQ(run.StepCount(), 0);
    EXPECT_EQ(orr::Format(run.Time(), "#0.000"), "8.000");
    // One mark per reference period over T = 8 gives eight marks.
    EXPECT_EQ(marks, 8); // one every reference period
    // The reference body has made eight turns and stands at its start.
    const Point r = ReferencePlace(run.RefAngle());
    EXPECT_NEAR(r.x, 0, 1e-9);
    EXPECT_NEAR(r.y, 1, 1e-9);
    EXPECT_NEAR(run.Body().X, 0, 2e-3);
    EXPECT_NEAR(run.Body().Y, 1, 2e-3);
}

TEST(PeriodRun, SequentialLaunchesEndAfterOnePeriod)
{
    // Each launch stops after exactly its period; the reference body then
    // stands at the angle of that many reference periods.
    struct Case {
        StepRule (*rule)(double);
        double T, e;
    };
    const Case cases[] = {{CommonSeqStepRule, 0.5, -1}, {CommonSeqStepRule, 2.5, -1}, {ArbitrarySeqStepRule, 2, 0},
                          {ArbitrarySeqStepRule, 2, 0.7}, {ArbitraryOneByOneStepRule, 8, 0.6}};
    for (const Case& c : cases) {
        StartState s;
        // A negative e selects the common start point at distance 1; otherwise the orbit starts at
        // the pericentre with that eccentricity.
        if (c.e < 0) s = CommonStart(true, CommonFromPeriod(c.T).v);
        else {
            const PericentreOrbit o = PericentreFromPeriod(c.T, c.e);
            s = PericentreStart(true, o.r0, o.v0);
        }
        PeriodRun run;
        run.Prepare(c.rule(c.T), s.x, s.y, s.vx, s.vy, 0);
        run.SetPeriod(c.T);
        long steps = 0;
        bool ended = false;
        while (!ended) {
            const long before = run.StepCount();
            ended = run.Tick(nullptr, nullptr);
            // On the ending tick StepCount has gone back to zero (as checked at the end of the
            // main run), so that tick's steps are taken as whatever the orbit still needed.
            steps += ended ? run.Rule().StepsPerOrbit - before : run.StepCount() - before;
        }
        EXPECT_EQ(steps, run.Rule().StepsPerOrbit) << c.T;
        // The reference angle is 2π per N steps. For T = 0.5 under the common rule, 892 steps over
        // N = 1784 give 2π·0.5.
        EXPECT_NEAR(run.RefAngle(), TwoPi * run.Rule().StepsPerOrbit / run.Rule().N, 1e-9) << c.T;
        EXPECT_NEAR(run.RefAngle() / TwoPi, c.T, 1e-3) << c.T;
        EXPECT_NEAR(run.Body().X, s.x, 5e-3) << c.T;
        EXPECT_NEAR(run.Body().Y, s.y, 5e-3) << c.T;
    }
}

TEST(AllAtOnceRun, BodiesMeetAtTheCommonMultipleOfTheirPeriods)
{
    struct Case {
        std::vector<AllAtOnceRun::Start> starts;
        int n, group;
        long long steps;
    };
    std::vector<AllAtOnceRun::Start> multiple, arbitrary, equal;
    // Each start is given as (0, r, speed, 0), and the bodies' X and Y are later compared with its
    // first two fields.
    for (const CommonOrbit& o : MultiplePeriods()) multiple.push_back({0, 1, o.v, 0});
    for (const PericentreOrbit& o : ArbitrarySimDefaults()) arbitrary.push_back({0, o.r0, o.v0, 0});
    for (const PericentreOrbit& o : EqualPeriods()) equal.push_back({0, o.r0, o.v0, 0});
    // The steps for each set are the bodies' common period times n. The multiple-period set has
    // periods 2, 3, 4 and 6, which meet after 12 periods, and 12 × 2000 = 24000. The equal set
    // meets after one period, 3000 steps.
    const Case cases[] = {{multiple, 2000, 8, 24000}, {arbitrary, 3000, 6, 24000}, {equal, 3000, 6, 3000}};
    for (const Case& c : cases) {
        AllAtOnceRun run;
        run.Prepare(c.n, c.group, c.starts, 0);
        int marks = 0;
        while (run.Steps() < c.steps) run.Tick([&] { ++marks; }, nullptr, 1);
        ASSERT_EQ(run.Steps(), c.steps);
        // There is one mark per reference period, so the marks equal steps / n.
        EXPECT_EQ(double(marks), double(c.steps) / c.n);
        EXPECT_EQ(run.Time(), double(c.steps) / c.n);
        for (size_t i = 0; i < c.starts.size(); ++i) {
            EXPECT_NEAR(run.Bodies()[i].X, c.starts[i].x, 5e-3) << i;
            EXPECT_NEAR(run.Bodies()[i].Y, c.starts[i].y, 5e-3) << i;
        }
    }
}

TEST(AllAtOnceRun, TimeNeitherDriftsNorFreezesOnLongRuns)
{
    // A single-precision sum of 1/2000 stops growing near 16384 periods;
    // the time derived from the steps keeps exact.
    AllAtOnceRun run;
    // Each tick here advances 24 steps, so 25000 ticks give 600000 steps, which at 2000 per period
    // make exactly 300 periods.
    run.Prepare(2000, 8, {{0, 1, 1, 0}}, 0);
    for (int i = 0; i < 25000; ++i) run.Tick(nullptr, nullptr);
    EXPECT_EQ(run.Steps(), 25000LL * 24);
    EXPECT_EQ(run.Time(), 300.0);
    float summed = 0;
    for (long long i = 0; i < run.Steps(); ++i) summed += 1.0f / 2000;
    EXPECT_GT(std::abs(summed - 300.0f), 0.01f); // what counting in Singles would show
    // Without marks the reference body runs on its own angle.
    EXPECT_NEAR(std::remainder(run.RefAngle(), TwoPi), 0, 1e-6);
}

TEST(Layouts, ScaleAndCentreForTheOrbitsShown)
{
    const int W = 337, H = 417; // a portrait picture
    // The main window's default orbit: the ellipse's centre in the middle.
    const Layout m = MainLayout(W, H, true, std::sqrt(1.75), 4.0f);
    // The default orbit has e = 0.75 and a = 4, so the ellipse's centre lies a·e = 3 from the
    // focus. With H = 417 the scale is about 46.9 and CenterY = nearest(208.5 - 140.7) = 68.
    EXPECT_FLOAT_EQ(m.ViewScale, 0.45f * H / 4);
    EXPECT_EQ(m.CenterY, orr::nearest(H / 2.0 - 3 * m.ViewScale));
    // a >= 6 keeps the scale of 6.
    const Layout big = MainLayout(W, H, true, 1.37, MainEntryFromVelocity(1.37).a);
    EXPECT_FLOAT_EQ(big.ViewScale, 0.45f * H / 6);
    // a < 1: the reference circle fills the view.
    const Layout small = MainLayout(W, H, true, 0.5, MainEntryFromVelocity(0.5).a);
    EXPECT_FLOAT_EQ(small.ViewScale, 0.45f * W);
    EXPECT_EQ(small.CenterY, orr::nearest(H / 2.0));

    // The arbitrary-orbit default set: the span from the highest pericentre
    // to the lowest apocentre centred.
    const Extents x = ListExtents(ArbitrarySimDefaults());
    EXPECT_FLOAT_EQ(x.Q, 6.4f);
    EXPECT_FLOAT_EQ(x.P, 1.6f);
    const Layout a = ArbitraryLayout(W, H, true, x, ArbitraryKind::Simultaneous);
    EXPECT_EQ(a.CenterY, orr::nearest(0.5 * (H - 4.8f * a.ViewScale)));
    // A circular list puts the centre in the middle.
    const Layout c = ArbitraryLayout(W, H, true, ListExtents(CircularOrbits()), ArbitraryKind::Sequential);
    EXPECT_EQ(c.CenterY, orr::nearest(H / 2.0));
    // The largest orbit a = 8, e = 0.8 in a picture 0.9 as wide as tall.
    const Extents wide = ListExtents({PericentreFromSemiaxis(8, 0.8)});
    EXPECT_FLOAT_EQ(ArbitraryLayout(900, 1000, true, wide, ArbitraryKind::Simultaneous).ViewScale, 0.45f * 1000 / 6);
    EXPECT_FLOAT_EQ(ArbitraryLayout(900, 1000, true, wide, ArbitraryKind::Sequential).ViewScale, 0.9f * 1000 / 16);
    // The radii stay within their limits whatever the list.
    for (const Layout& l : {m, big, small, a, c, CommonLayout(W, H, false, 0.35, 0.4), CommonLayout(2000, 200, false, 1.35, 1.35)}) {
        EXPECT_GE(l.SunRadius, 12);
        EXPECT_LE(l.SunRadius, 25);
        EXPECT_GE(l.BodyRadius, 3);
        EXPECT_LE(l.BodyRadius, 10);
        EXPECT_LE(l.ArrowHead, 16);
    }
}

TEST(Layouts, PredictedCurvesCloseOnTheirStart)
{
    const Layout L = CommonLayout(500, 400, false, 0.8, 1.3);
    const auto circle = ReferenceCircle(L);
    // The reference circle has 501 points, starts at (-1, 0) and must close to within one pixel.
    ASSERT_EQ(circle.size(), 501u);
    EXPECT_EQ(circle.front(), L.At(-1, 0));
    EXPECT_LE(std::abs(circle.back().X - circle.front().X) + std::abs(circle.back().Y - circle.front().Y), 1);
    for (double v : {0.8, 1.0, 1.3}) {
        const auto conic = CommonConic(L, v);
        EXPECT_LE(std::abs(conic.back().X - conic.front().X) + std::abs(conic.back().Y - conic.front().Y), 1) << v;
    }
    const PericentreOrbit o = PericentreFromSemiaxis(2, 0.5);
    const auto e = PericentreConic(L, o);
    EXPECT_EQ(e.front(), L.At(-o.r0, 0));
    // The main window's curve: the circle, then the ellipse from the same point.
    const Layout m = MainLayout(400, 500, true, 1.2, MainEntryFromVelocity(1.2).a);
    const auto both = MainPredictedCurve(m, 1.2);
    // The main window's curve has 2001 points: the circle runs from (0, 1) back there at index
    // 1000, and the ellipse follows from that same point.
    ASSERT_EQ(both.size(), 2001u);
    EXPECT_EQ(both[0], m.At(0, 1));
    EXPECT_LE(std::abs(both[1000].X - both[0].X) + std::abs(both[1000].Y - both[0].Y), 1);
}
