// The shipped sets: the files beside the program are the ones the set
// builder makes, and each example does what its comment tells the class to
// watch, over a run long enough to show it.
#include "ExampleFile.h"
#include "MultorbExampleSets.h"
#include "ShippedSetsInACommaLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using namespace multorb;

namespace {

std::string Slurp(const std::string& path)
{
    // Binary mode, so the byte comparison below also catches differences in line endings.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const MultorbExamplePayload& PayloadOf(const shipped::ShippedSet& set, const std::string& name)
{
    for (const auto& r : set.Records)
        if (r.Name == name + " ") return std::any_cast<const MultorbExamplePayload&>(r.Payload);
    throw std::runtime_error("no example " + name);
}

// The example applied to a module as the library applies it.
struct ExampleRun {
    MULTORB M;
    // Declared after M, so M is built first and host binds to a finished module.
    MultorbExampleRecord host{M};
    double time = 0;
    int planetMergers = 0, starMergers = 0;

    explicit ExampleRun(const MultorbExamplePayload& p)
    {
        auto reason = host.Apply(p);
        // A refused example is reported, but the run goes on with whatever state the module holds.
        // The reason is dereferenced only when the check fails.
        EXPECT_FALSE(reason) << *reason;
    }
    // Runs for `years` of the example's year, finishing mergers as the
    // windows do; `each` sees the state after every tick.
    void For(double years, const std::function<void()>& each = {})
    {
        // The end is in module time. Each IntegrateSteps call is one tick of SubSteps x TimeStep,
        // so a run may pass the end by less than a tick. A callback that sets time very large
        // stops the run after the current tick.
        const double end = time + years * M.YearLength;
        while (time < end) {
            M.IntegrateSteps();
            time += M.SubSteps * M.TimeStep;
            // A collision leaves the merger pending. TakeOverAbsorbedLook must run before
            // CompleteMerger, which lowers the planet count. With no planets left the run stops
            // without calling `each`.
            if (M.CollidedPlanets || M.CollidedStar) {
                (M.CollidedStar ? starMergers : planetMergers)++;
                M.TakeOverAbsorbedLook();
                M.CompleteMerger();
                if (M.PlanetCount == 0) return;
            }
            if (each) each();
        }
    }
    double Dist(int i, int j) const { return std::hypot(M.PosX[i] - M.PosX[j], M.PosY[i] - M.PosY[j]); }
    double Angle(int i, int about = 0) const
    {
        // The result is the angle from +x in (-pi, pi], measured about body `about`, which is the
        // star by default.
        return std::atan2(M.PosY[i] - M.PosY[about], M.PosX[i] - M.PosX[about]);
    }
};

// Revolutions of body i about body `about`, counted by the unwrapped angle.
struct Turns {
    double last, total = 0;
    explicit Turns(double start) : last(start) {}
    void Add(double a)
    {
        // Folds each step into half a turn either way, assuming a body moves less than half a turn
        // per tick. From 3.1 to -3.1 the raw step -6.2 becomes about +0.08.
        double d = a - last;
        if (d > Pi) d -= 2 * Pi;
        if (d < -Pi) d += 2 * Pi;
        total += d;
        last = a;
    }
    double revolutions() const { return total / (2 * Pi); }
};

// Built once when the test program starts and shared by every test.
const shipped::ShippedSet Basic = shipped::BasicSet();
const shipped::ShippedSet Extended = shipped::ExtendedSet();

} // namespace

// Rewrites each set with the writer make_multorb_examples uses and compares the bytes with the
// shipped file. Any change to the set builder or the writer needs the shipped files regenerated
// before this passes.
TEST(ShippedExamples, FilesAreTheOnesTheBuilderMakes)
{
    MULTORB module;
    MultorbExampleRecord host(module);
    for (const auto& set : {Basic, Extended}) {
        const std::string made = testing::TempDir() + set.File;
        ASSERT_FALSE(orr::WriteExampleFile(made, host, set.Title, set.Records));
        EXPECT_EQ(Slurp(made), Slurp(std::string(MULTORB_EXAMPLES_DIR) + "/" + set.File)) << set.File;
        // And every record reads back and can be applied.
        const auto read = orr::ReadExampleFile(made, host);
        ASSERT_EQ(read.status, orr::ExampleFileResult::Loaded) << set.File;
        // CheckExample returns an empty string for a record it accepts.
        for (const auto& r : read.set.Records) EXPECT_EQ(host.CheckExample(r), "") << r.Name;
    }
}

// The osculating eccentricity of planet i about the star.
double Eccentricity(const MULTORB& m, int i)
{
    // The two-body eccentricity vector is v x h / mu - r / |r|, with G = 1 and h the angular
    // momentum per unit mass. For r = (1, 0), v = (0, 1), mu = 1: h = 1, and the vector is (1 - 1,
    // 0), so the result is 0.
    const double mu = m.Mass[0] + m.Mass[i];
    const double x = m.PosX[i] - m.PosX[0], y = m.PosY[i] - m.PosY[0];
    const double vx = m.VelX[i] - m.VelX[0], vy = m.VelY[i] - m.VelY[0];
    const double r = std::hypot(x, y), h = x * vy - y * vx;
    return std::hypot(vy * h / mu - x / r, -vx * h / mu - y / r);
}

TEST(ShippedExamples, DefaultPlanetsChangeOneAnothersOrbits)
{
    ExampleRun r(PayloadOf(Basic, "Three Planets (Default System)"));
    double least[4] = {1, 1, 1, 1}, most[4] = {0, 0, 0, 0};
    r.For(30, [&] {
        for (int i = 1; i <= r.M.PlanetCount; ++i) {
            least[i] = std::min(least[i], Eccentricity(r.M, i));
            most[i] = std::max(most[i], Eccentricity(r.M, i));
        }
    });
    ASSERT_EQ(r.M.PlanetCount, 3);
    // Each planet's eccentricity must have ranged over more than 0.05, showing that the planets
    // perturb one another.
    for (int i = 1; i <= 3; ++i) EXPECT_GT(most[i] - least[i], 0.05) << i;
}

TEST(ShippedExamples, InnerPlanetsKeepTheirPeriods)
{
    ExampleRun r(PayloadOf(Basic, "Inner Planets of the Sun"));
    Turns earth(r.Angle(1)), mercury(r.Angle(2)), mars(r.Angle(4));
    r.For(1, [&] {
        earth.Add(r.Angle(1));
        mercury.Add(r.Angle(2));
        mars.Add(r.Angle(4));
    });
    // Mercury's period is about 0.24 years and Mars's about 1.88, so one year gives a little over
    // four turns and about 0.53 turns.
    EXPECT_NEAR(earth.revolutions(), 1, 0.01);
    EXPECT_GT(mercury.revolutions(), 4);
    EXPECT_LT(mars.revolutions(), 0.6);
    EXPECT_GT(mars.revolutions(), 0.5);
}

TEST(ShippedExamples, MoonLoopsAboutItsPlanet)
{
    ExampleRun r(PayloadOf(Basic, "A Planet and a Massive Moon"));
    // The moon's angle is taken about its planet, body 1, not about the star.
    Turns loops(r.Angle(2, 1));
    double farthest = 0;
    r.For(5, [&] {
        loops.Add(r.Angle(2, 1));
        farthest = std::max(farthest, r.Dist(1, 2));
    });
    EXPECT_EQ(r.planetMergers + r.starMergers, 0);
    // The moon stays within 0.2 of the planet with no merger, and makes more than one loop a year
    // in either direction.
    EXPECT_LT(farthest, 0.2);
    EXPECT_GT(std::fabs(loops.revolutions()), 5);
}

TEST(ShippedExamples, ResonantPairsKeepTheirRatio)
{
    for (auto [name, ratio] : {std::pair{"Resonance 2:1", 2.0}, std::pair{"Resonance 3:2", 1.5}}) {
        ExampleRun r(PayloadOf(Basic, name));
        Turns inner(r.Angle(1)), outer(r.Angle(2));
        r.For(12, [&] {
            inner.Add(r.Angle(1));
            outer.Add(r.Angle(2));
        });
        EXPECT_EQ(r.planetMergers, 0) << name;
        // The inner planet's turns over the outer's must come within 5 percent of the ratio, e.g.
        // 1.5 +/- 0.075 for 3:2.
        EXPECT_NEAR(inner.revolutions() / outer.revolutions(), ratio, 0.05 * ratio) << name;
    }
}

TEST(ShippedExamples, NeighbourTurnsTheLineOfApsides)
{
    ExampleRun r(PayloadOf(Basic, "Precession of an Orbit"));
    // The apse line of planet 1 about the star and the inner planet
    // together: the direction of its eccentricity vector.
    auto apse = [&] {
        // Planet 1's orbit is taken about the barycentre of the star and planet 2, with mu the
        // mass of all three, because planet 1 circles both as one.
        const double m0 = r.M.Mass[0], m2 = r.M.Mass[2], mu = m0 + m2 + r.M.Mass[1];
        const double cx = (m0 * r.M.PosX[0] + m2 * r.M.PosX[2]) / (m0 + m2);
        const double cy = (m0 * r.M.PosY[0] + m2 * r.M.PosY[2]) / (m0 + m2);
        const double cvx = (m0 * r.M.VelX[0] + m2 * r.M.VelX[2]) / (m0 + m2);
        const double cvy = (m0 * r.M.VelY[0] + m2 * r.M.VelY[2]) / (m0 + m2);
        const double x = r.M.PosX[1] - cx, y = r.M.PosY[1] - cy, vx = r.M.VelX[1] - cvx, vy = r.M.VelY[1] - cvy;
        const double rr = std::hypot(x, y), h = x * vy - y * vx;
        const double ex = vy * h / mu - x / rr, ey = -vx * h / mu - y / rr;
        return std::atan2(ey, ex);
    };
    Turns turned(apse());
    double farthest = 0;
    r.For(30, [&] {
        turned.Add(apse());
        farthest = std::max(farthest, r.Dist(1, 0));
    });
    EXPECT_EQ(r.planetMergers + r.starMergers, 0);
    // The apse line must turn more than 30 degrees in thirty years, while planet 1 stays within 4
    // of the star and nothing merges.
    EXPECT_GT(std::fabs(turned.revolutions()) * 360, 30);
    EXPECT_LT(farthest, 4);
}

TEST(ShippedExamples, CloseEncounterMerges)
{
    ExampleRun r(PayloadOf(Basic, "Close Encounter and Merger"));
    r.For(10, [&] {
        // Setting time past any end stops the run after the first planet merger, so later mergers
        // are not counted.
        if (r.planetMergers > 0) r.time = 1e30;
    });
    EXPECT_EQ(r.planetMergers, 1);
    EXPECT_EQ(r.M.PlanetCount, 1);
}

TEST(ShippedExamples, TripleStarHoldsTogether)
{
    ExampleRun r(PayloadOf(Basic, "Hierarchical Triple Star"));
    double innerMin = 1e9, innerMax = 0, outerMin = 1e9, outerMax = 0;
    // Two revolutions of the third star: 2 pi sqrt(4^3 / 1.9) each.
    const double outerPeriod = 2 * Pi * std::sqrt(64 / 1.9);
    // The outer period is in module time, so dividing it by YearLength gives the years For
    // expects.
    r.For(2 * outerPeriod / r.M.YearLength, [&] {
        innerMin = std::min(innerMin, r.Dist(0, 1));
        innerMax = std::max(innerMax, r.Dist(0, 1));
        outerMin = std::min(outerMin, r.Dist(0, 2));
        outerMax = std::max(outerMax, r.Dist(0, 2));
    });
    EXPECT_EQ(r.planetMergers + r.starMergers, 0);
    EXPECT_GT(innerMin, 0.2);
    EXPECT_LT(innerMax, 0.45);
    EXPECT_GT(outerMin, 3.3);
    EXPECT_LT(outerMax, 4.7);
}

TEST(ShippedExamples, LagrangeTriangleKeepsItsShape)
{
    ExampleRun r(PayloadOf(Basic, "Lagrange's Equilateral Triangle"));
    const double side = r.Dist(0, 1);
    double worst = 0;
    r.For(10, [&] {
        // The worst relative change of any side from the starting star-to-body-1 distance must
        // stay under 3 percent for ten years.
        for (double d : {r.Dist(0, 1), r.Dist(0, 2), r.Dist(1, 2)}) worst = std::max(worst, std::fabs(d / side - 1));
    });
    EXPECT_LT(worst, 0.03);
}

TEST(ShippedExamples, TrojanStaysAheadOfItsPlanet)
{
    ExampleRun r(PayloadOf(Basic, "A Trojan"));
    double least = 360, most = -360;
    r.For(30, [&] {
        // The angle of body 2 ahead of body 1 about the star, folded into -180 to 180 degrees.
        // Staying between 20 and 120 keeps it around the point 60 degrees ahead.
        double ahead = (r.Angle(2) - r.Angle(1)) * 180 / Pi;
        while (ahead > 180) ahead -= 360;
        while (ahead < -180) ahead += 360;
        least = std::min(least, ahead);
        most = std::max(most, ahead);
    });
    EXPECT_GT(least, 20);
    EXPECT_LT(most, 120);
}

TEST(ShippedExamples, SlingshotThrowsTheBodyOut)
{
    ExampleRun r(PayloadOf(Extended, "Escape by a Slingshot"));
    auto energy = [&] {
        const double vx = r.M.VelX[2] - r.M.VelX[0], vy = r.M.VelY[2] - r.M.VelY[0];
        // Energy per unit mass of body 2 against the star alone, with G = 1. Negative means bound
        // to the star; positive means it can leave.
        return 0.5 * (vx * vx + vy * vy) - r.M.Mass[0] / r.Dist(2, 0);
    };
    ASSERT_LT(energy(), 0);
    r.For(10);
    EXPECT_EQ(r.planetMergers + r.starMergers, 0);
    EXPECT_GT(energy(), 0);
    EXPECT_GT(r.Dist(2, 0), 6);
}

TEST(ShippedExamples, FigureEightRepeats)
{
    ExampleRun r(PayloadOf(Extended, "Figure Eight"));
    const double x1 = r.M.PosX[1], y1 = r.M.PosY[1];
    // This period is in the module's time units, not in years.
    const double period = 6.32591398;
    double closest = 1e9;
    // Skips 0.9 of a period, then watches from 0.9 to 1.1 periods for body 1's closest return to
    // its starting place.
    r.For(0.9 * period / r.M.YearLength);
    r.For(0.2 * period / r.M.YearLength, [&] { closest = std::min(closest, std::hypot(r.M.PosX[1] - x1, r.M.PosY[1] - y1)); });
    EXPECT_EQ(r.planetMergers + r.starMergers, 0);
    EXPECT_LT(closest, 0.02);
}

TEST(ShippedExamples, PlanetFallsIntoTheStar)
{
    ExampleRun r(PayloadOf(Extended, "A Planet Falls into the Star"));
    r.For(2, [&] {
        if (r.starMergers > 0) r.time = 1e30;
    });
    EXPECT_EQ(r.starMergers, 1);
    EXPECT_EQ(r.M.PlanetCount, 1);
}

TEST(ShippedExamples, PlanetOfADoubleStarStaysNearItsCircle)
{
    ExampleRun r(PayloadOf(Extended, "Planet of a Double Star"));
    double least = 1e9, most = 0;
    r.For(4, [&] {
        const double m0 = r.M.Mass[0], m1 = r.M.Mass[1];
        const double cx = (m0 * r.M.PosX[0] + m1 * r.M.PosX[1]) / (m0 + m1);
        const double cy = (m0 * r.M.PosY[0] + m1 * r.M.PosY[1]) / (m0 + m1);
        // Body 2's distance from the barycentre of the two stars, bodies 0 and 1, must stay within
        // 10 percent of 3 over four years.
        const double d = std::hypot(r.M.PosX[2] - cx, r.M.PosY[2] - cy);
        least = std::min(least, d);
        most = std::max(most, d);
    });
    EXPECT_EQ(r.planetMergers + r.starMergers, 0);
    EXPECT_GT(least, 2.7);
    EXPECT_LT(most, 3.3);
}

// A user whose locale writes a decimal comma opens, saves and reopens the
// shipped sets as they are.
TEST(CommaLocale, ShippedSetsLoadSaveAndReloadUnchanged)
{
    MULTORB m;
    MultorbExampleRecord host(m);
    ExpectShippedSetsInACommaLocale(host, MULTORB_EXAMPLES_DIR, {"multorb1.dat", "multorb2.dat"});
}
