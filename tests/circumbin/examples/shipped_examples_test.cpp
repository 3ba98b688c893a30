// The shipped example sets must do what their comments tell a student.
#include "CircumbinExampleRecord.h"
#include "ExampleFile.h"
#include "ShippedSetsInACommaLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

using namespace circumbin;
using namespace orr::frames;

namespace {

enum class Outcome { Bounded, CrashLighter, CrashHeavier, GoneFar };

// Runs an example as the program does (apply, then OK of the settings window)
// for a number of revolutions of the stars.
Outcome run(const orr::ExampleRecord& r, int revolutions)
{
    Circumbin1 m;
    CircumbinExampleRecord host(m);
    EXPECT_EQ(host.CheckExample(r), "") << r.Name;
    EXPECT_EQ(host.ApplyExample(0, r), "") << r.Name;
    EXPECT_FALSE(m.StartFromSettings().has_value()) << r.Name;
    const long steps = static_cast<long>(m.Clock.StepsPerSection) * m.Clock.SectionsPerRevolution * revolutions;
    for (long s = 0; s < steps; ++s) {
        m.IntegrateSteps();
        if (m.Stop.CrashedLighter) return Outcome::CrashLighter;
        if (m.Stop.CrashedHeavier) return Outcome::CrashHeavier;
        if (m.Stop.GoneFar) return Outcome::GoneFar;
    }
    EXPECT_TRUE(std::isfinite(m.SimulationState.PlanetX)) << r.Name;
    return Outcome::Bounded;
}

orr::ExampleSet load(const char* file)
{
    Circumbin1 m;
    CircumbinExampleRecord host(m);
    auto result = orr::ReadExampleFile(std::string(CIRCUMBIN_EXAMPLES_DIR) + "/" + file, host);
    EXPECT_EQ(result.status, orr::ExampleFileResult::Loaded) << file;
    return result.set;
}

} // namespace

TEST(ShippedExamples, EachExampleDoesWhatItsCommentSays)
{
    const std::map<std::string, Outcome> expected = {
        {"Planet of the lighter star ", Outcome::Bounded},
        {"Planet of the heavier star ", Outcome::Bounded},
        {"Circumbinary planet ", Outcome::Bounded},
        {"Too close to the pair: ejected ", Outcome::GoneFar},
        {"Small companion, stable orbit ", Outcome::Bounded},
        {"Hopping between the stars ", Outcome::CrashHeavier},
        {"Retrograde orbit around both ", Outcome::Bounded},
        {"Escape from the system ", Outcome::GoneFar},
        {"Falling onto a star ", Outcome::CrashHeavier},
        {"Eccentric double star ", Outcome::Bounded},
        {"Equal stars, planet of one ", Outcome::Bounded},
        {"Equal stars, circumbinary ", Outcome::Bounded},
        {"Near the stability limit ", Outcome::Bounded},
        {"Just beyond the limit ", Outcome::CrashLighter},
        {"Trojan planet ", Outcome::Bounded},
        {"Trojan point too heavy ", Outcome::CrashLighter},
        {"Retrograde planet of a star ", Outcome::Bounded},
        {"Spiralling into the lighter star ", Outcome::CrashLighter},
    };
    int seen = 0;
    for (const char* file : {"dbpl_1.dat", "dbpl_2.dat"}) {
        orr::ExampleSet set = load(file);
        EXPECT_EQ(set.LastIndex + 1, static_cast<int>(set.Records.size()));
        for (const auto& r : set.Records) {
            auto it = expected.find(r.Name);
            ASSERT_NE(it, expected.end()) << "no expectation for " << r.Name;
            EXPECT_EQ(run(r, 12), it->second) << r.Name;
            EXPECT_FALSE(r.Comment.empty());
            ++seen;
        }
    }
    EXPECT_EQ(seen, static_cast<int>(expected.size()));
}

TEST(ShippedExamples, TrojanPlanetStaysNearItsLibrationPoint)
{
    orr::ExampleSet set = load("dbpl_2.dat");
    for (const auto& r : set.Records) {
        if (r.Name != "Trojan planet ") continue;
        Circumbin1 m;
        CircumbinExampleRecord host(m);
        ASSERT_EQ(host.ApplyExample(0, r), "");
        ASSERT_FALSE(m.StartFromSettings().has_value());
        const int revolutions = 50;
        const long steps = static_cast<long>(m.Clock.StepsPerSection) * m.Clock.SectionsPerRevolution * revolutions;
        double worst = 0;
        // The planet's angle ahead of the lighter star, seen from the heavier
        // one: 60 degrees at the point.
        double fewest = 360, most = -360;
        for (long s = 0; s < steps; ++s) {
            m.IntegrateSteps();
            ASSERT_FALSE(m.Stop.CrashedLighter || m.Stop.CrashedHeavier || m.Stop.GoneFar);
            const auto& S = m.SimulationState;
            // Near the point the distances to both stars stay close to 1
            // (an equilateral triangle); the planet librates around it.
            double gx = S.PlanetX - m.HeavierFraction * S.StarsX, gy = S.PlanetY - m.HeavierFraction * S.StarsY;
            double hx = S.PlanetX + m.LighterFraction * S.StarsX, hy = S.PlanetY + m.LighterFraction * S.StarsY;
            worst = std::max({worst, std::fabs(std::hypot(gx, gy) - 1), 3 * std::fabs(std::hypot(hx, hy) - 1)});
            const double ahead = std::atan2(hx * S.StarsY - hy * S.StarsX, hx * S.StarsX + hy * S.StarsY) * 180 / M_PI;
            fewest = std::min(fewest, ahead);
            most = std::max(most, ahead);
        }
        EXPECT_LT(worst, 0.15);
        // It swings to and fro about the point, on both sides of it, and never
        // far from it, revolution after revolution.
        EXPECT_LT(fewest, 60);
        EXPECT_GT(most, 60);
        EXPECT_GT(fewest, 40);
        EXPECT_LT(most, 80);
        return;
    }
    FAIL() << "the extended set has no Trojan planet";
}

// A user whose locale writes a decimal comma opens, saves and reopens the
// shipped sets as they are.
TEST(CommaLocale, ShippedSetsLoadSaveAndReloadUnchanged)
{
    Circumbin1 m;
    CircumbinExampleRecord host(m);
    ExpectShippedSetsInACommaLocale(host, CIRCUMBIN_EXAMPLES_DIR, {"dbpl_1.dat", "dbpl_2.dat"});
}
