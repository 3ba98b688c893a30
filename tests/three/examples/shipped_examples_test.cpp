// The shipped example sets of Three must do what their comments tell a
// student: every example is run as the program runs it (applied, then OK of
// the settings window) and its motion checked against its comment.
#include "ExampleFile.h"
#include "ThreeExampleRecord.h"
#include "ThreeExampleSets.h"
#include "ShippedSetsInACommaLocale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace three;

namespace {

enum class Outcome { Bounded, CrashPlanet, CrashStar, GoneFar };

const char* OutcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Bounded: return "bounded";
    case Outcome::CrashPlanet: return "crash on the planet";
    case Outcome::CrashStar: return "crash on the star";
    case Outcome::GoneFar: return "gone far";
    }
    return "?";
}

// The state after each display step, as seen from the bodies.
struct Sample {
    double years = 0;
    double geoX = 0, geoY = 0; // satellite relative to the planet
    double geoDistance = 0, helioDistance = 0;
    // The satellite in the frame that turns and stretches with star and
    // planet: xi along R (star to planet), eta along R rotated a right angle
    // against the motion (ahead of the planet), both in units of |R|.
    double xi = 0, eta = 0;
    // Angular momentum about the star, positive in the planet's sense of
    // revolution (clockwise).
    double helioMomentum = 0;
    double cenDistance = 0;
    double starPlanet = 0;
};

struct Track {
    std::vector<Sample> samples;
    Outcome outcome = Outcome::Bounded;
    double endYears = 0;
    double mu1 = 0, mu2 = 0;
};

Sample Observe(const THREEL& m, double years)
{
    const auto& s = m.SimulationState;
    const double mu1 = m.HeavierFraction, mu2 = m.LighterFraction;
    Sample o;
    o.years = years;
    o.geoX = s.PlanetX - mu1 * s.StarsX;
    o.geoY = s.PlanetY - mu1 * s.StarsY;
    o.geoDistance = std::hypot(o.geoX, o.geoY);
    const double hx = s.PlanetX + mu2 * s.StarsX, hy = s.PlanetY + mu2 * s.StarsY;
    const double hvx = s.PlanetVX + mu2 * s.StarsVX, hvy = s.PlanetVY + mu2 * s.StarsVY;
    o.helioDistance = std::hypot(hx, hy);
    o.helioMomentum = -(hx * hvy - hy * hvx);
    const double r2 = s.StarsX * s.StarsX + s.StarsY * s.StarsY;
    o.xi = (s.PlanetX * s.StarsX + s.PlanetY * s.StarsY) / r2;
    o.eta = (s.PlanetX * s.StarsY - s.PlanetY * s.StarsX) / r2;
    o.cenDistance = std::hypot(s.PlanetX, s.PlanetY);
    o.starPlanet = std::sqrt(r2);
    return o;
}

// Applies the example as OK of the Examples window does, presses OK of the
// settings window and runs for a number of years or until the run stops.
Track RunExample(const orr::ExampleRecord& r, double years)
{
    THREEL m;
    ThreeExampleRecord host(m);
    Track t;
    EXPECT_EQ(host.CheckExample(r), "") << r.Name;
    EXPECT_EQ(host.ApplyExample(0, r), "") << r.Name;
    EXPECT_EQ(m.StartFromSettings(), std::nullopt) << r.Name;
    t.mu1 = m.HeavierFraction;
    t.mu2 = m.LighterFraction;
    const long perYear = static_cast<long>(m.StepsPerMonth()) * m.MonthsPerYear();
    const long steps = std::lround(years * perYear);
    t.samples.push_back(Observe(m, 0));
    for (long i = 1; i <= steps; ++i) {
        m.IntegrateSteps();
        const double now = static_cast<double>(i) / perYear;
        t.endYears = now;
        if (m.CrashedPlanet()) t.outcome = Outcome::CrashPlanet;
        if (m.CrashedStar()) t.outcome = Outcome::CrashStar;
        if (m.Stop.GoneFar) t.outcome = Outcome::GoneFar;
        if (t.outcome != Outcome::Bounded) break;
        t.samples.push_back(Observe(m, now));
    }
    return t;
}

double MaxOf(const Track& t, double from, double to, const std::function<double(const Sample&)>& f)
{
    double worst = -INFINITY;
    for (const Sample& s : t.samples)
        if (s.years >= from && s.years <= to) worst = std::max(worst, f(s));
    return worst;
}
double MinOf(const Track& t, double from, double to, const std::function<double(const Sample&)>& f)
{
    return -MaxOf(t, from, to, [&](const Sample& s) { return -f(s); });
}

// How far the satellite is from where it started in the turning and
// stretching frame: zero for ever at an exact libration solution.
double DriftFromStart(const Track& t, const Sample& s)
{
    const Sample& s0 = t.samples.front();
    return std::hypot(s.xi - s0.xi, s.eta - s0.eta);
}

// The first time the drift exceeds `limit`, or infinity.
double LeavesAt(const Track& t, double limit)
{
    for (const Sample& s : t.samples)
        if (DriftFromStart(t, s) > limit) return s.years;
    return INFINITY;
}

// The satellite's angle ahead of the planet, seen from the centre of mass in
// the turning frame, in degrees, followed continuously from the start.
std::vector<double> AngleAhead(const Track& t)
{
    std::vector<double> a;
    double last = 0;
    for (const Sample& s : t.samples) {
        double now = std::atan2(s.eta, s.xi) * 180 / M_PI;
        if (a.empty()) {
            if (now < 0) now += 360;
        } else {
            double step = now - last;
            step -= 360 * std::round(step / 360);
            now = a.back() + step;
        }
        last = std::atan2(s.eta, s.xi) * 180 / M_PI;
        a.push_back(now);
    }
    return a;
}

// Turns of the satellite about the planet (positive in the planet's sense of
// revolution, clockwise).
double TurnsAboutPlanet(const Track& t)
{
    double turns = 0;
    for (size_t i = 1; i < t.samples.size(); ++i) {
        const Sample &a = t.samples[i - 1], &b = t.samples[i];
        double step = std::atan2(b.geoX, b.geoY) - std::atan2(a.geoX, a.geoY);
        step -= 2 * M_PI * std::round(step / (2 * M_PI));
        turns += step / (2 * M_PI);
    }
    return turns;
}

// An exact libration solution: the start is the named point and the
// satellite keeps it, in the turning and stretching frame, within `within`
// for `years`.
void ExpectKeepsItsPlace(const Track& t, double years, double within)
{
    EXPECT_EQ(t.outcome, Outcome::Bounded);
    EXPECT_GE(t.endYears, years);
    EXPECT_LT(MaxOf(t, 0, years, [&](const Sample& s) { return DriftFromStart(t, s); }), within);
}

// How far the satellite is from a triangular point, as the angle between the
// two seen from the star, in degrees: the point lies 60 degrees ahead of the
// planet (side +1, L4) or behind it (side -1, L5).
double AngleFromTrianglePoint(const Track& t, const Sample& s, int side)
{
    return std::fabs(side * std::atan2(s.eta, s.xi + t.mu2) * 180 / M_PI - 60);
}

// The widest swing about a triangular point between two times, in degrees.
double WidestSwing(const Track& t, int side, double from, double to)
{
    return MaxOf(t, from, to, [&](const Sample& s) { return AngleFromTrianglePoint(t, s, side); });
}

// A triangular point: both distances equal the star--planet distance.
void ExpectTriangle(const Track& t, int side)
{
    const Sample& s = t.samples.front();
    EXPECT_NEAR(std::hypot(s.xi + t.mu2, s.eta), 1, 1e-13);
    EXPECT_NEAR(std::hypot(s.xi - t.mu1, s.eta), 1, 1e-13);
    EXPECT_GT(side * s.eta, 0.8);
}

// An exact solution at a triangular point: the satellite starts there and
// keeps the point, in the turning and stretching frame and in its angle seen
// from the star, year after year.
void ExpectStaysAtTrianglePoint(const Track& t, int side, double years)
{
    ExpectTriangle(t, side);
    ExpectKeepsItsPlace(t, years, 1e-6);
    EXPECT_LT(WidestSwing(t, side, 0, years), 1e-4);
}

// A collinear point on the line of the bodies.
void ExpectOnTheLine(const Track& t, double from, double to)
{
    const Sample& s = t.samples.front();
    EXPECT_LT(std::fabs(s.eta), 1e-13);
    EXPECT_GT(s.xi, from);
    EXPECT_LT(s.xi, to);
}

struct Expectation {
    double years;
    // How the run ends, where the comment says so; an unstable point's
    // satellite may go anywhere once it has left.
    std::optional<Outcome> outcome;
    std::function<void(const Track&)> check;
};

const std::map<std::string, Expectation>& Expectations()
{
    static const std::map<std::string, Expectation> e = {
        {"A moon of the planet ",
         {20, Outcome::Bounded,
          [](const Track& t) {
              EXPECT_GT(MinOf(t, 0, 20, [](const Sample& s) { return s.geoDistance; }), 0.04);
              EXPECT_LT(MaxOf(t, 0, 20, [](const Sample& s) { return s.geoDistance; }), 0.06);
              EXPECT_NEAR(TurnsAboutPlanet(t) / 20, 9, 0.5); // about nine turns a year
              // Its path about the star only waves: it never goes backward.
              EXPECT_GT(MinOf(t, 0, 20, [](const Sample& s) { return s.helioMomentum; }), 0);
          }}},
        {"Moon with loops ",
         {10, Outcome::Bounded,
          [](const Track& t) {
              EXPECT_GT(MinOf(t, 0, 10, [](const Sample& s) { return s.geoDistance; }), 0.045);
              EXPECT_LT(MaxOf(t, 0, 10, [](const Sample& s) { return s.geoDistance; }), 0.055);
              EXPECT_LT(MinOf(t, 0, 10, [](const Sample& s) { return s.helioMomentum; }), 0);
          }}},
        {"Moon too far out escapes ",
         {10, Outcome::Bounded,
          [](const Track& t) {
              double away = INFINITY;
              for (const Sample& s : t.samples)
                  if (s.geoDistance > 0.5) {
                      away = s.years;
                      break;
                  }
              EXPECT_LT(away, 0.5); // within half a year
              // Then round the star, neither far out nor onto the star.
              EXPECT_LT(MaxOf(t, 0, 10, [](const Sample& s) { return s.helioDistance; }), 5);
          }}},
        {"Retrograde moon stays ",
         {50, Outcome::Bounded,
          [](const Track& t) {
              EXPECT_LT(MaxOf(t, 0, 50, [](const Sample& s) { return s.geoDistance; }), 0.2);
              EXPECT_LT(TurnsAboutPlanet(t), -100);
          }}},
        {"Falling onto the planet ",
         {1.0 / 12, Outcome::CrashPlanet,
          [](const Track& t) {
              // Before half a turn about the planet.
              EXPECT_LT(std::fabs(TurnsAboutPlanet(t)), 0.5);
          }}},
        {"Escape from the system ",
         {10, Outcome::GoneFar,
          [](const Track& t) { EXPECT_GT(MaxOf(t, 0, 1, [](const Sample& s) { return s.geoDistance; }), 0.5); }}},
        {"Satellite at L4 ",
         {100, Outcome::Bounded,
          [](const Track& t) { ExpectStaysAtTrianglePoint(t, +1, 100); }}},
        {"Satellite at L1 (unstable) ",
         {4, std::nullopt,
          [](const Track& t) {
              ExpectOnTheLine(t, -t.mu2, t.mu1);
              // About a year and a half.
              EXPECT_GT(LeavesAt(t, 1e-4), 1);
              EXPECT_LT(LeavesAt(t, 0.05), 2.5);
          }}},
        {"Trojan satellite ",
         {50, Outcome::Bounded,
          [](const Track& t) {
              const std::vector<double> a = AngleAhead(t);
              const double low = *std::min_element(a.begin(), a.end());
              const double high = *std::max_element(a.begin(), a.end());
              // Swings about L4 between about 45 and 80 degrees ahead.
              EXPECT_NEAR(low, 45, 5);
              EXPECT_NEAR(high, 80, 5);
          }}},
        {"Satellite at L2 (unstable) ",
         {5, std::nullopt,
          [](const Track& t) {
              ExpectOnTheLine(t, t.mu1, 2);
              EXPECT_GT(LeavesAt(t, 1e-4), 1.5);
              EXPECT_LT(LeavesAt(t, 0.05), 3);
          }}},
        {"Satellite at L3 (unstable) ",
         {40, std::nullopt,
          [](const Track& t) {
              ExpectOnTheLine(t, -2, -t.mu2);
              // Some twenty years.
              EXPECT_GT(LeavesAt(t, 1e-3), 15);
              EXPECT_LT(LeavesAt(t, 0.05), 35);
          }}},
        {"Satellite at L5 ",
         {100, Outcome::Bounded,
          [](const Track& t) { ExpectStaysAtTrianglePoint(t, -1, 100); }}},
        {"L4 on an elliptic orbit ",
         {100, Outcome::Bounded,
          [](const Track& t) {
              ExpectStaysAtTrianglePoint(t, +1, 100);
              // The triangle breathes with the star--planet distance.
              EXPECT_GT(MaxOf(t, 0, 2, [](const Sample& s) { return s.starPlanet; }), 1.39);
          }}},
        {"L1 on an elliptic orbit ",
         {4, std::nullopt,
          [](const Track& t) {
              ExpectOnTheLine(t, -t.mu2, t.mu1);
              EXPECT_GT(MaxOf(t, 0, 1, [](const Sample& s) { return s.starPlanet; }), 1.39);
              EXPECT_LT(MaxOf(t, 0, 1, [&](const Sample& s) { return DriftFromStart(t, s); }), 1e-4);
              EXPECT_LT(LeavesAt(t, 0.05), 2.5);
          }}},
        {"Equal masses: rest at the centre ",
         {50, Outcome::Bounded,
          [](const Track& t) {
              EXPECT_EQ(t.mu1, t.mu2);
              EXPECT_LT(MaxOf(t, 0, 50, [](const Sample& s) { return s.cenDistance; }), 1e-12);
          }}},
        {"L4 of a heavy planet (unstable) ",
         {25, std::nullopt,
          [](const Track& t) {
              ExpectTriangle(t, +1);
              // About ten years.
              EXPECT_GT(LeavesAt(t, 1e-4), 6);
              EXPECT_LT(LeavesAt(t, 0.05), 16);
          }}},
        {"Horseshoe orbit ",
         {100, Outcome::Bounded,
          [](const Track& t) {
              // The planet comes within about 20 degrees on either side but
              // is never passed, and never near.
              const std::vector<double> a = AngleAhead(t);
              const double low = *std::min_element(a.begin(), a.end());
              const double high = *std::max_element(a.begin(), a.end());
              EXPECT_NEAR(low, 20, 5);
              EXPECT_NEAR(360 - high, 20, 5);
              EXPECT_GT(MinOf(t, 0, 100, [](const Sample& s) { return s.geoDistance; }), 0.3);
              // Each way takes about 15 years: the direction of the drift
              // turns six or seven times in a hundred years.
              int turns = 0;
              double lastStep = 0;
              for (size_t i = 1200; i < a.size(); i += 1200) {
                  const double step = a[i] - a[i - 1200];
                  if (lastStep != 0 && (step > 0) != (lastStep > 0)) ++turns;
                  lastStep = step;
              }
              EXPECT_GE(turns, 6);
              EXPECT_LE(turns, 7);
          }}},
    };
    return e;
}

orr::ExampleSet Load(const std::string& folder, const std::string& file)
{
    THREEL m;
    ThreeExampleRecord host(m);
    auto result = orr::ReadExampleFile(folder + "/" + file, host);
    EXPECT_EQ(result.status, orr::ExampleFileResult::Loaded) << file;
    return result.set;
}

const std::string Shipped = THREE_EXAMPLES_DIR;

} // namespace

TEST(ShippedExamples, EachExampleDoesWhatItsCommentSays)
{
    const auto& expected = Expectations();
    int seen = 0;
    for (const char* file : {"three_1.dat", "three_2.dat"}) {
        const orr::ExampleSet set = Load(Shipped, file);
        for (const orr::ExampleRecord& r : set.Records) {
            SCOPED_TRACE(r.Name);
            auto it = expected.find(r.Name);
            ASSERT_NE(it, expected.end()) << "no expectation for " << r.Name;
            const Track t = RunExample(r, it->second.years);
            if (it->second.outcome) {
                EXPECT_STREQ(OutcomeName(t.outcome), OutcomeName(*it->second.outcome)) << "after " << t.endYears;
            }
            it->second.check(t);
            ++seen;
        }
    }
    EXPECT_EQ(seen, static_cast<int>(expected.size()));
}

TEST(ShippedExamples, NamesCommentsAndHelpTopicAreThoseOfTheProgram)
{
    for (const char* file : {"three_1.dat", "three_2.dat"}) {
        const orr::ExampleSet set = Load(Shipped, file);
        EXPECT_GE(set.Records.size(), 8u) << file;
        for (const orr::ExampleRecord& r : set.Records) {
            SCOPED_TRACE(r.Name);
            // A name as Create stores it: no leading blank, exactly one
            // trailing blank.
            ASSERT_GE(r.Name.size(), 2u);
            EXPECT_NE(r.Name.front(), ' ');
            EXPECT_EQ(r.Name.back(), ' ');
            EXPECT_NE(r.Name[r.Name.size() - 2], ' ');
            EXPECT_GT(r.Comment.size(), 100u);
            const auto& p = std::any_cast<const ThreeExamplePayload&>(r.Payload);
            EXPECT_EQ(p.HelpTopic, 8);
        }
    }
}

TEST(ShippedExamples, FilesAreTheSetsTheGeneratorMakes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    THREEL m;
    ThreeExampleRecord host(m);
    for (const auto& set : {shipped::BasicSet(), shipped::ExtendedSet()}) {
        const std::string made = dir.path().toStdString() + "/" + set.File;
        ASSERT_FALSE(orr::WriteExampleFile(made, host, set.Title, set.Records));
        QFile a(QString::fromStdString(made)), b(QString::fromStdString(Shipped + "/" + set.File));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << set.File;
        EXPECT_TRUE(a.readAll() == b.readAll()) << set.File << " differs from what make_three_examples writes";
    }
}

TEST(ShippedExamples, SatelliteAtATriangularPointOfASmallMassRatioStaysNearItForManyYears)
{
    const orr::ExampleSet set = Load(Shipped, "three_1.dat");
    for (const orr::ExampleRecord& r : set.Records) {
        if (r.Name != "Satellite at L4 ") continue;
        ASSERT_LT(std::any_cast<const ThreeExamplePayload&>(r.Payload).MassRatio, 1.0 / 25);
        const Track t = RunExample(r, 200);
        ExpectKeepsItsPlace(t, 200, 1e-6);
        // The satellite stays an equilateral triangle's corner away from
        // both bodies.
        EXPECT_LT(MaxOf(t, 0, 200,
                        [&](const Sample& s) {
                            return std::max(std::fabs(std::hypot(s.xi + t.mu2, s.eta) - 1),
                                            std::fabs(std::hypot(s.xi - t.mu1, s.eta) - 1));
                        }),
                  1e-6);
        return;
    }
    FAIL() << "the basic set has no satellite at L4";
}

TEST(LibrationPoints, CollinearPointsBalanceTheForces)
{
    // For the mass ratio of the shipped sets and for equal masses: each
    // point lies in its interval, and the pull of both bodies there is the
    // centripetal force of one turn a year, to the last bits.
    for (double q : {0.01, 0.1, 1.0}) {
        const double mu1 = 1 / (1 + q), mu2 = q / (1 + q);
        const double y1 = shipped::CollinearPoint(1, q), y2 = shipped::CollinearPoint(2, q),
                     y3 = shipped::CollinearPoint(3, q);
        EXPECT_GT(y1, -mu2);
        EXPECT_LT(y1, mu1);
        EXPECT_GT(y2, mu1);
        EXPECT_LT(y3, -mu2);
        for (double y : {y1, y2, y3}) {
            const double pull = mu1 * (y + mu2) / std::pow(std::fabs(y + mu2), 3) +
                                mu2 * (y - mu1) / std::pow(std::fabs(y - mu1), 3);
            EXPECT_NEAR(pull, y, 1e-14) << q;
        }
        if (q == 1.0) {
            EXPECT_NEAR(y1, 0, 1e-15);
        }
    }
    // The points of the shipped sets (mass ratio 0.01), as known.
    EXPECT_NEAR(shipped::CollinearPoint(1, 0.01), 0.8486240967178642, 1e-15);
    EXPECT_NEAR(shipped::CollinearPoint(2, 0.01), 1.1463196963279816, 1e-15);
    EXPECT_NEAR(shipped::CollinearPoint(3, 0.01), -1.004125359482988, 1e-15);
}

// The comments call the triangular points of the light planet stable, also on
// an ellipse: a satellite pushed a little away from the point (here a tenth
// of a degree along its orbit, about what retyping the shown angle does)
// only swings about it, year after year; at the heavy planet's point the
// same push grows until the satellite has left.
TEST(ShippedExamples, TrianglePointsCalledStableHoldADisplacedSatelliteForYears)
{
    struct Case {
        const char* file;
        const char* name;
        int side;
        bool stable;
    };
    const Case cases[] = {
        {"three_1.dat", "Satellite at L4 ", +1, true},
        {"three_2.dat", "Satellite at L5 ", -1, true},
        {"three_2.dat", "L4 on an elliptic orbit ", +1, true},
        {"three_2.dat", "L4 of a heavy planet (unstable) ", +1, false},
    };
    const double years = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const orr::ExampleSet set = Load(Shipped, c.file);
        const auto found = std::find_if(set.Records.begin(), set.Records.end(),
                                        [&](const orr::ExampleRecord& r) { return r.Name == c.name; });
        ASSERT_NE(found, set.Records.end());
        orr::ExampleRecord pushed = *found;
        auto p = std::any_cast<ThreeExamplePayload>(pushed.Payload);
        ASSERT_EQ(p.PlanetFrame, StartFrameCenter);
        p.SatelliteAngle += 0.1;
        pushed.Payload = p;
        const Track t = RunExample(pushed, years);
        const double swing = WidestSwing(t, c.side, 0, years);
        if (c.stable) {
            EXPECT_EQ(t.outcome, Outcome::Bounded);
            EXPECT_GE(t.endYears, years);
            EXPECT_LT(swing, 1.0);
        } else {
            EXPECT_GT(swing, 30);
        }
    }
}

// A user whose locale writes a decimal comma opens, saves and reopens the
// shipped sets as they are.
TEST(CommaLocale, ShippedSetsLoadSaveAndReloadUnchanged)
{
    THREEL m;
    ThreeExampleRecord host(m);
    ExpectShippedSetsInACommaLocale(host, THREE_EXAMPLES_DIR, {"three_1.dat", "three_2.dat"});
}
