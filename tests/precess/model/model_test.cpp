// The precessing satellite's module: characteristic velocities, the second
// apsis and the period against their closed forms, the layout's worked
// values, the run's conservation laws, the turn of the line of apsides, the
// closed rosettes, the reference curves and the data rows.
#include "PREC_GLB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace prec;

namespace {

struct Rows : orr::DataRowSink {
    std::vector<std::array<float, 4>> rows;
    void WriteRow(std::span<const float> v) override { rows.push_back({v[0], v[1], v[2], v[3]}); }
};

struct NoSink : TickSink {
    int marks = 0, moves = 0;
    void TimeMark() override { ++marks; }
    void MoveBodies() override { ++moves; }
};

PREC_GLB Module(double b, double d, double V, double W = 600, double H = 600)
{
    PREC_GLB m;
    EXPECT_TRUE(m.SetInitialDistance(d));
    EXPECT_TRUE(m.SetOblateness(b));
    EXPECT_TRUE(m.SetInitialVelocity(V));
    m.ComputeLayout(W, H);
    m.SetInitialState(nullptr);
    return m;
}

double Radius(const PREC_GLB& m) { return std::hypot(m.S.X, m.S.Y); }

// The polar angle from the positive y axis towards the positive x axis,
// followed without jumps.
struct Unwrapped {
    double angle = 0, last = 0;
    bool first = true;
    double operator()(double x, double y)
    {
        const double a = std::atan2(x, y);
        if (first) {
            angle = last = a;
            first = false;
            return angle;
        }
        double step = a - last;
        while (step > Pi) step -= 2 * Pi;
        while (step < -Pi) step += 2 * Pi;
        angle += step;
        last = a;
        return angle;
    }
};

// The polar angles of the pericentres passed in `units` time units, each
// placed by a parabola through the three samples around the minimum of r.
std::vector<double> PericentreAngles(PREC_GLB m, int units)
{
    std::vector<double> r, angle;
    Unwrapped unwrap;
    for (int i = 0; i < units; ++i) {
        r.push_back(Radius(m));
        angle.push_back(unwrap(m.S.X, m.S.Y));
        m.IntegrateOblateSteps();
    }
    std::vector<double> peri;
    for (size_t i = 1; i + 1 < r.size(); ++i) {
        if (!(r[i] < r[i - 1] && r[i] <= r[i + 1])) continue;
        const double denom = r[i - 1] - 2 * r[i] + r[i + 1];
        const double s = denom != 0 ? 0.5 * (r[i - 1] - r[i + 1]) / denom : 0;
        const double a = s < 0 ? angle[i] + s * (angle[i] - angle[i - 1]) : angle[i] + s * (angle[i + 1] - angle[i]);
        peri.push_back(a);
    }
    return peri;
}

} // namespace

// The velocities of the panel and the second apsis: the worked example, the
// unperturbed planet, and the apsis as a root of the apsidal equation
// V^2 u^2/2 - u - eps u^3 = V^2/2 - 1 - eps for each built-in case.
TEST(PrecessModel, CharacteristicVelocitiesAndTheSecondApsis)
{
    const CharacteristicVelocities cv = ComputeCharacteristicVelocities(0.5, 8);
    EXPECT_NEAR(cv.Epsilon, 0.0026042, 1e-7);
    EXPECT_NEAR(cv.Circular, std::sqrt(1 + 0.5 / 64), 1e-15);
    EXPECT_NEAR(cv.Escape, std::sqrt(2 * (1 + 0.5 / 192)), 1e-15);
    const double e = 0.5 / 192;
    EXPECT_NEAR(cv.Minimal, std::sqrt(2 * (2 * std::sqrt(e * (e + 1)) - e)), 1e-15);
    // Neither an unperturbed nor a prolate planet has a minimal velocity.
    EXPECT_EQ(ComputeCharacteristicVelocities(0, 8).Minimal, 0);
    EXPECT_EQ(ComputeCharacteristicVelocities(-0.5, 8).Minimal, 0);

    double u = 0;
    ASSERT_TRUE(SecondApsisRatio(0.5, 8, 0.55, u));
    EXPECT_NEAR(u, 6.45807, 5e-6);
    EXPECT_NEAR(8 / u, 1.23876, 5e-6);
    ASSERT_TRUE(SecondApsisRatio(0, 8, 0.5, u));
    EXPECT_DOUBLE_EQ(8 / u, 8.0 / 7);

    struct Case { double b, d, V; };
    const Case cases[] = {{0, 8, 0.5},   {0.5, 8, 0.5},   {-0.5, 8, 0.5}, {0.49366, 8, 0.5},
                          {-1, 8, 0.4056}, {0.5, 8, 0.55}, {1, 1.5, 1.2},  {-1, 1.5, 1.25}, {0.3, 20, 1.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.d << " " << c.V);
        ASSERT_TRUE(SecondApsisRatio(c.b, c.d, c.V, u));
        const double eps = c.b / (3 * c.d * c.d), V2 = c.V * c.V;
        // The first-order series holds to O(eps^2) only.
        const double tolerance = std::fabs(c.b) < 0.01 ? 1e-9 : 1e-9 * u * u * u;
        EXPECT_NEAR(V2 * u * u / 2 - u - eps * u * u * u, V2 / 2 - 1 - eps, tolerance);
        EXPECT_GT(u, 0);
    }
}

// Below |b| = 0.01 the series, at 0.01 the exact root: nearly the same apsis
// on both sides, and the series approaches the root as b goes to 0.
TEST(PrecessModel, SeriesAndExactRootMeetAtTheSwitch)
{
    // Orbits that keep off the centre; the series' error grows as the
    // orbit dives towards it.
    struct Case { double V, d; };
    for (const Case& c : {Case{0.5, 8}, Case{0.8, 8}, Case{1.2, 8}, Case{0.5, 20}, Case{1.2, 20}, Case{0.8, 1.5},
                          Case{1.2, 1.5}}) {
        SCOPED_TRACE(testing::Message() << c.V << " " << c.d);
        for (double b : {0.01, -0.01}) {
            double below = 0, at = 0;
            ASSERT_TRUE(SecondApsisRatio(b * 0.99999, c.d, c.V, below));
            ASSERT_TRUE(SecondApsisRatio(b, c.d, c.V, at));
            EXPECT_NEAR(c.d / below, c.d / at, 1e-3 * c.d / at) << b;
        }
    }
}

// No second apsis at or below the minimal velocity or at or above the
// escape velocity.
TEST(PrecessModel, NoSecondApsisOutsideTheBandOfFiniteMotions)
{
    const CharacteristicVelocities cv = ComputeCharacteristicVelocities(0.5, 8);
    double u = 0;
    EXPECT_FALSE(SecondApsisRatio(0.5, 8, cv.Minimal, u));
    EXPECT_FALSE(SecondApsisRatio(0.5, 8, 0.4, u));
    EXPECT_FALSE(SecondApsisRatio(0.5, 8, cv.Escape, u));
    EXPECT_TRUE(SecondApsisRatio(0.5, 8, cv.Minimal + 1e-6, u));
}

// The defaults' worked values, and the circular launch: the other apsis at d,
// 4 steps per unit and 3 units per segment.
TEST(PrecessModel, LayoutOfTheDefaultsAndOfACircularLaunch)
{
    PREC_GLB m = Module(0.5, 8, 0.55);
    EXPECT_DOUBLE_EQ(m.MaxDistance, 8);
    EXPECT_NEAR(m.MinDistance, 1.23876, 5e-6);
    EXPECT_NEAR(m.PericentreSpeed, 1.25580, 5e-6);
    EXPECT_NEAR(m.Period, 62.3814, 5e-5);
    EXPECT_EQ(m.UnitsPerSegment, 4);
    EXPECT_EQ(m.StepsPerUnit, 6);
    EXPECT_NEAR(m.Steps.StepH, 0.0103969, 5e-8);
    EXPECT_EQ(m.UnitsPerMark, 1000);
    EXPECT_DOUBLE_EQ(m.KeplerSemiAxis, (8 + 8 / (2 / 0.3025 - 1)) / 2);

    for (double b : {0.5, -0.5}) {
        SCOPED_TRACE(b);
        PREC_GLB c = Module(b, 8, std::sqrt(1 + b / 64));
        EXPECT_NEAR(c.OtherApsis, 8, 1e-9);
        EXPECT_EQ(c.StepsPerUnit, 4);
        EXPECT_EQ(c.UnitsPerSegment, 3);
    }
}

// The period of each built-in case is that of the Kepler ellipse whose
// semi-major axis is the mean of the two apsides.
TEST(PrecessModel, OtherApsisAndPeriodOfTheFiveCases)
{
    struct Case { Example e; double otherApsis; };
    // The other apsis from the closed form of the apsidal quadratic.
    auto root = [](double b, double d, double V) {
        if (b == 0) return d / (2 / (V * V) - 1);
        const double eps = b / (3 * d * d), c = 1 - V * V / (2 * eps);
        const double D = c * c / 4 - (c + 1 / eps);
        return d / (b > 0 ? -c / 2 - std::sqrt(D) : -c / 2 + std::sqrt(D));
    };
    for (Example e : {Example::SphericalSymmetry, Example::OblateSpheroid, Example::DilateSpheroid,
                      Example::ClosedOrbitOblate, Example::ClosedOrbitProlate}) {
        const ExampleValues v = ExampleInputs(e);
        SCOPED_TRACE(testing::Message() << v.b << " " << v.V);
        PREC_GLB m;
        m.ApplyExample(e);
        m.ComputeLayout(700, 800);
        EXPECT_NEAR(m.OtherApsis, root(v.b, v.d, v.V), 1e-12);
        EXPECT_NEAR(m.Period, 2 * Pi * std::pow((v.d + m.OtherApsis) / 2, 1.5), 1e-9);
    }
    PREC_GLB oblate;
    oblate.ApplyExample(Example::OblateSpheroid);
    oblate.ComputeLayout(600, 600);
    EXPECT_NEAR(oblate.OtherApsis, 0.90615, 5e-6);
}

// A wide picture takes its height as the size, a tall one its width; the
// planet is drawn smaller when the orbit comes near its surface; the head
// stays within 4 to 9 pixels.
TEST(PrecessModel, PictureSizePlanetAndHead)
{
    PREC_GLB wide = Module(0.5, 8, 0.7, 900, 500);
    PREC_GLB tall = Module(0.5, 8, 0.7, 500, 900);
    EXPECT_FLOAT_EQ(wide.View.ViewScale, float(0.45 * 500 / 8));
    EXPECT_FLOAT_EQ(tall.View.ViewScale, float(0.45 * 500 / 8));
    EXPECT_EQ(wide.View.CenterX, 450);
    EXPECT_EQ(wide.View.CenterY, 250);
    EXPECT_EQ(wide.View.PlanetPixels, 28); // nearest(28.125)
    EXPECT_EQ(wide.View.HeadRadius, 8);    // 0.25 x 28, raised to 0.015 x 500
    EXPECT_EQ(wide.View.OutlineRadius, 9);

    PREC_GLB grazing = Module(0.5, 8, 0.5, 600, 600);
    const float scale = float(0.95f * float(0.45 * 600 / 8));
    EXPECT_FLOAT_EQ(grazing.View.ViewScale, scale);
    EXPECT_EQ(grazing.View.PlanetPixels, orr::CInt(0.7 * grazing.OtherApsis * scale));

    for (double side : {100.0, 300.0, 2000.0}) {
        PREC_GLB m = Module(0.5, 8, 0.55, side, side);
        EXPECT_GE(m.View.HeadRadius, 4);
        EXPECT_LE(m.View.HeadRadius, 9);
    }
}

// Energy and angular momentum of the perturbed motion stay put over several
// radial periods (the satellite passes its pericentre at every one).
TEST(PrecessModel, EnergyAndAngularMomentumAreConserved)
{
    for (Example e : {Example::OblateSpheroid, Example::DilateSpheroid, Example::ClosedOrbitProlate}) {
        PREC_GLB m;
        m.ApplyExample(e);
        m.ComputeLayout(600, 600);
        m.SetInitialState(nullptr);
        const double E0 = m.Energy(), L0 = m.AngularMomentum();
        double rMin = 1e9;
        for (int unit = 0; unit < 5000; ++unit) {
            m.IntegrateOblateSteps();
            rMin = std::min(rMin, Radius(m));
        }
        EXPECT_NEAR(m.Energy(), E0, 1e-5 * std::fabs(E0)) << int(e);
        EXPECT_NEAR(m.AngularMomentum(), L0, 1e-5 * std::fabs(L0)) << int(e);
        EXPECT_NEAR(rMin, m.MinDistance, 1e-3 * m.MinDistance) << int(e);
    }
}

// The line of apsides turns forwards (with the motion) about an oblate
// planet and backwards about a prolate one; for nearly circular orbits by
// 2 pi (sqrt((1 + beta)/(1 - beta)) - 1) per radial period, beta = b/r^2.
TEST(PrecessModel, TurnOfTheLineOfApsidesPerRadialPeriod)
{
    struct Case { double b, d; };
    for (const Case& c : {Case{0.5, 3}, Case{-0.5, 3}, Case{0.2, 1.5}, Case{-1, 4}}) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.d);
        const double V = std::sqrt(1 + c.b / (c.d * c.d)) * 1.01; // nearly circular
        PREC_GLB m = Module(c.b, c.d, V);
        const std::vector<double> peri = PericentreAngles(m, 12000);
        ASSERT_GE(peri.size(), 4u);
        // At the radius of the circular orbit with the same angular
        // momentum h: h^2 = r + b/r.
        const double h2 = m.AngularMomentum() * m.AngularMomentum();
        const double rc = (h2 + std::sqrt(h2 * h2 - 4 * c.b)) / 2;
        const double beta = c.b / (rc * rc);
        const double expected = 2 * Pi * (std::sqrt((1 + beta) / (1 - beta)) - 1);
        for (size_t i = 1; i < peri.size(); ++i) {
            const double turn = peri[i] - peri[i - 1] - 2 * Pi;
            EXPECT_NEAR(turn, expected, 0.03 * std::fabs(expected) + 2e-3) << i;
            EXPECT_EQ(turn > 0, c.b > 0) << i;
        }
    }
}

// Over a long run with a wide orbit the pericentre keeps turning the same
// way: forwards about the oblate planet, backwards about the prolate one.
TEST(PrecessModel, PrecessionOverALongRun)
{
    for (Example e : {Example::OblateSpheroid, Example::DilateSpheroid}) {
        PREC_GLB m;
        m.ApplyExample(e);
        m.ComputeLayout(600, 600);
        m.SetInitialState(nullptr);
        const std::vector<double> peri = PericentreAngles(m, 20000);
        ASSERT_GE(peri.size(), 10u);
        for (size_t i = 1; i < peri.size(); ++i) {
            const double turn = peri[i] - peri[i - 1] - 2 * Pi;
            if (e == Example::OblateSpheroid) {
                EXPECT_GT(turn, 0.1) << i;
            } else {
                EXPECT_LT(turn, -0.1) << i;
            }
        }
    }
    // The unperturbed planet: the ellipse stays where it is.
    PREC_GLB kepler;
    kepler.ApplyExample(Example::SphericalSymmetry);
    kepler.ComputeLayout(600, 600);
    kepler.SetInitialState(nullptr);
    const std::vector<double> peri = PericentreAngles(kepler, 20000);
    ASSERT_GE(peri.size(), 10u);
    for (size_t i = 1; i < peri.size(); ++i) EXPECT_NEAR(peri[i] - peri[i - 1], 2 * Pi, 2e-3) << i;
}

// The two closed-orbit cases: the line of apsides turns a fifth of a turn
// (oblate) and a quarter turn back (prolate) per radial period, so the orbit
// closes into a 5-fold and a 4-fold rosette and returns to its launch point.
TEST(PrecessModel, ClosedOrbitCasesCloseAsRosettes)
{
    struct Case { Example e; int lobes; double turn; };
    for (const Case& c : {Case{Example::ClosedOrbitOblate, 5, 2 * Pi / 5}, Case{Example::ClosedOrbitProlate, 4, -2 * Pi / 4}}) {
        SCOPED_TRACE(c.lobes);
        PREC_GLB m;
        m.ApplyExample(c.e);
        m.ComputeLayout(600, 600);
        m.SetInitialState(nullptr);
        const std::vector<double> peri = PericentreAngles(m, 12000);
        ASSERT_GE(peri.size(), size_t(c.lobes + 1));
        for (int i = 1; i <= c.lobes; ++i) EXPECT_NEAR(peri[i] - peri[i - 1] - 2 * Pi, c.turn, 0.01);
        EXPECT_NEAR(peri[c.lobes] - peri[0], c.lobes * 2 * Pi + c.lobes * c.turn, 0.02);

        // Back at the launch point after that many radial periods: the
        // closest approach to it after most of them lies on it.
        double closest = 1e9;
        int units = 0;
        const double d = m.InitialDistance;
        while (units < 12000) {
            m.IntegrateOblateSteps();
            ++units;
            const double r = Radius(m);
            const double gap = std::hypot(m.S.X, m.S.Y - d);
            if (units > 800 && std::fabs(r - d) < 0.2) closest = std::min(closest, gap);
        }
        EXPECT_LT(closest, 0.02 * d);
    }
}

// Whatever the inputs, the layout and the run have finite numbers: a
// velocity at or above the escape velocity, or at or below the minimal one,
// is launched just inside the band of finite motions.
TEST(PrecessModel, EveryInputGivesAFiniteLayoutAndRun)
{
    for (double b = -1; b <= 1.0001; b += 0.25)
        for (double d : {1.0, 1.05, 1.1, 2.0, 8.0, 20.0})
            for (double V = 0.35; V <= 1.3501; V += 0.125) {
                SCOPED_TRACE(testing::Message() << b << " " << d << " " << V);
                PREC_GLB m = Module(b, d, V);
                const CharacteristicVelocities cv = ComputeCharacteristicVelocities(b, d);
                const double launched = m.LaunchVelocity();
                EXPECT_GT(launched, cv.Minimal);
                EXPECT_LT(launched, cv.Escape);
                if (V > cv.Minimal && V < cv.Escape) {
                    EXPECT_EQ(launched, V);
                }
                EXPECT_TRUE(std::isfinite(m.Period) && m.Period > 0);
                EXPECT_GT(m.OtherApsis, 0);
                EXPECT_TRUE(std::isfinite(m.Steps.StepH) && m.Steps.StepH > 0);
                EXPECT_GE(m.View.HeadRadius, 4);
                NoSink sink;
                m.AdvanceAnimation(sink, nullptr);
                EXPECT_TRUE(std::isfinite(m.S.X) && std::isfinite(m.S.Y));
            }
}

// The osculating ellipse of a state passes through it, agrees with the
// orbit integrated under the pure inverse-square force from it, and puts
// its pericentre and focus on the right side at an apsis (radial velocity
// 0) and on the x axis (y = 0) as well.
TEST(PrecessModel, OsculatingEllipseAgreesWithTheIntegratedKeplerOrbit)
{
    struct State { double x, y, vx, vy; };
    const State states[] = {
        {0, 8, 0.55 / std::sqrt(8.0), 0},         // launch at the apocentre
        {0, 1.5, 0.95, 0},                        // launch at the pericentre (v^2 r > 1)
        {3, 0, 0, -0.45},                         // on the positive x axis
        {-3, 0, 0, 0.45},                         // on the negative x axis
        {2.2, -4.1, -0.31, -0.12},                // anywhere
    };
    for (const State& s : states) {
        SCOPED_TRACE(testing::Message() << s.x << " " << s.y);
        PREC_GLB m = Module(0.5, 8, 0.55);
        m.S.X = s.x;
        m.S.Y = s.y;
        m.S.VX = s.vx;
        m.S.VY = s.vy;
        const double r = std::hypot(s.x, s.y);
        m.S.StageDistance = r;
        m.S.AccelFactor = -1 / (r * r * r); // the pure force from the first stage on
        const OsculatingEllipse o = m.Osculating();
        ASSERT_TRUE(o.Drawn);
        EXPECT_NEAR(o.Points.front().X, s.x, 1e-9);
        EXPECT_NEAR(o.Points.front().Y, s.y, 1e-9);
        EXPECT_NEAR(o.Points.back().X, s.x, 1e-9);
        // Every integrated point lies on the ellipse: its distance from the
        // planet matches the ellipse's at its own direction.
        const std::vector<Point> orbit = m.OsculatingOrbit();
        ASSERT_GT(orbit.size(), 1000u);
        const double a = o.SemiAxis, e = o.Eccentricity, p = a * (1 - e * e);
        const double periDir = std::atan2(o.Pericentre.X, o.Pericentre.Y);
        for (size_t i = 0; i < orbit.size(); i += 50) {
            const double rho = std::hypot(orbit[i].X, orbit[i].Y);
            const double psi = std::atan2(orbit[i].X, orbit[i].Y);
            EXPECT_NEAR(rho, p / (1 + e * std::cos(psi - periDir)), 1e-3 * a) << i;
        }
        // One period brings the integrated orbit back to its start.
        EXPECT_NEAR(orbit.back().X, s.x, 2e-3 * a);
        EXPECT_NEAR(orbit.back().Y, s.y, 2e-3 * a);
        // The empty focus lies 2ae from the planet, opposite the pericentre.
        EXPECT_NEAR(std::hypot(o.EmptyFocus.X, o.EmptyFocus.Y), 2 * a * e, 1e-9);
        EXPECT_NEAR(o.EmptyFocus.X * o.Pericentre.X + o.EmptyFocus.Y * o.Pericentre.Y,
                    -std::hypot(o.EmptyFocus.X, o.EmptyFocus.Y) * std::hypot(o.Pericentre.X, o.Pericentre.Y), 1e-9);
        // The model's state is untouched by the integrated orbit.
        EXPECT_EQ(m.S.X, s.x);
        EXPECT_EQ(m.S.VY, s.vy);
    }
}

// Too large or unbound osculating orbits are not drawn; the unperturbed
// curve starts at the launch point and closes there, and is not drawn for an
// unbound Kepler orbit.
TEST(PrecessModel, ReferenceCurvesAndTheirLimits)
{
    PREC_GLB m = Module(0.5, 8, 0.55);
    const std::vector<Point> curve = m.UnperturbedCurve();
    ASSERT_EQ(curve.size(), 501u);
    EXPECT_NEAR(curve.front().Y, 8, 1e-6);
    EXPECT_NEAR(curve.back().X, 0, 1e-3);
    EXPECT_NEAR(curve.back().Y, 8, 1e-3);
    double rMin = 1e9;
    for (const Point& p : curve) rMin = std::min(rMin, std::hypot(p.X, p.Y));
    EXPECT_NEAR(rMin, 8 / (2 / 0.3025 - 1), 1e-3);

    m.S.VX = 2; // unbound
    EXPECT_FALSE(m.Osculating().Drawn);
    EXPECT_TRUE(m.OsculatingOrbit().empty());
    m.S.VX = std::sqrt(2 / 8.0) * 0.99; // bound, but far beyond the picture
    EXPECT_FALSE(m.Osculating().Drawn);
    EXPECT_TRUE(m.OsculatingOrbit().empty());

    m.KeplerSemiAxis = 40;
    EXPECT_TRUE(m.UnperturbedCurve().empty());
}

// The data rows: the launch row at every reset, then one row per segment,
// three per tick; the time mark once per period, and the counter back at 0.
TEST(PrecessModel, DataRowsAndTimeMarks)
{
    PREC_GLB m = Module(0.5, 8, 0.55);
    Rows rows;
    m.SetInitialState(&rows);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0], (std::array<float, 4>{0, 8, float(0.55 / std::sqrt(8.0)), 0}));
    NoSink sink;
    int ticks = 0;
    while (sink.marks == 0) {
        m.AdvanceAnimation(sink, &rows);
        ++ticks;
    }
    EXPECT_EQ(rows.rows.size(), 1u + 3 * ticks);
    EXPECT_EQ(sink.moves, 3 * ticks);
    EXPECT_EQ(ticks, (1000 + 11) / 12); // 4 units per segment, 12 per tick
    EXPECT_EQ(m.UnitCount, 12 * ticks - 1000);
    EXPECT_NEAR(m.TimeInPeriods, 12 * ticks / 1000.0, 1e-4);
    // Each row is the state after its segment.
    EXPECT_EQ(rows.rows.back()[0], float(m.S.X));
    EXPECT_EQ(rows.rows.back()[3], float(m.S.VY));
}

// The inputs take only their ranges; anything else leaves the old value.
TEST(PrecessModel, InputsOutsideTheirRangesAreRefused)
{
    PREC_GLB m;
    struct Case { bool (PREC_GLB::*set)(double); double bad; double PREC_GLB::*field; };
    const Case cases[] = {{&PREC_GLB::SetOblateness, 1.01, &PREC_GLB::Oblateness},
                          {&PREC_GLB::SetOblateness, NAN, &PREC_GLB::Oblateness},
                          {&PREC_GLB::SetInitialDistance, 0.99, &PREC_GLB::InitialDistance},
                          {&PREC_GLB::SetInitialDistance, 25, &PREC_GLB::InitialDistance},
                          {&PREC_GLB::SetInitialVelocity, 0.3, &PREC_GLB::InitialVelocity},
                          {&PREC_GLB::SetInitialVelocity, INFINITY, &PREC_GLB::InitialVelocity}};
    for (const Case& c : cases) {
        const double before = m.*c.field;
        EXPECT_FALSE((m.*c.set)(c.bad));
        EXPECT_EQ(m.*c.field, before);
    }
}

// The resume mark's arrow: from the head along the velocity, with the barbs
// placed symmetrically about the shaft.
TEST(PrecessModel, ResumeArrow)
{
    const Arrow a = MakeArrow({100, 100}, 0.5, 0, 0.5f, 100, 6, 2);
    EXPECT_EQ(a.Tip, (Cell{150, 100}));
    EXPECT_EQ(a.Barb1, (Cell{144, 98}));
    EXPECT_EQ(a.Barb2, (Cell{144, 102}));
    const Arrow up = MakeArrow({100, 100}, 0, 0.3, 0.3f, 100, 6, 2);
    EXPECT_EQ(up.Tip, (Cell{100, 70}));
    EXPECT_EQ(up.Barb1, (Cell{98, 76}));
    EXPECT_EQ(up.Barb2, (Cell{102, 76}));
}
