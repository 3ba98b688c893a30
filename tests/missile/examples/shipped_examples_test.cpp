// The shipped example sets must do what their comments tell a student:
// every example is applied to the model as the program applies it, its
// launches are flown to their end and the flights checked against the
// comment.
#include "ExampleFile.h"
#include "MissileExampleSets.h"
#include "ShippedSetsInACommaLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mis;

namespace {

// StepLimit is the default outcome: Fly replaces it only when the flight ends at the surface or
// beyond the escape radius.
enum class Outcome { Landed, Escaped, StepLimit };

struct Track {
    Outcome outcome = Outcome::StepLimit;
    // rmin starts high and rmax at zero, so the first data row sets both; the start state itself
    // is not counted.
    double rmin = 1e9, rmax = 0;
    double endAngle = 0;   // polar angle at the end, from the launch point's direction
    orr::DragState start, end;
    double steps = 0;
};

struct Sink : RunSink {};

// The model after applying record `index` of a set, laid out in a picture
// of the main window's default size.
MIS_AIR1 Applied(const shipped::Set& set, int index)
{
    MIS_AIR1 m;
    MissileExampleRecord host(m);
    EXPECT_EQ(host.ApplyExample(index, set.Records[index]), "");
    // The layout is computed after the record is applied, so it is made for the record's launches.
    m.ComputeLayout(580, 840);
    return m;
}

// Flies launch i alone in the sequential mode.
Track Fly(MIS_AIR1& m, int i)
{
    // Launches are numbered from 1; PrepareLaunch puts Now at this launch's start, which is read
    // right after.
    m.CurrentLaunch = i;
    m.PrepareLaunch();
    Track t;
    t.start = m.Now.S;
    Sink sink;
    long ticks = 0;
    struct Watch : RunSink {
        MIS_AIR1& m;
        Track& t;
        Watch(MIS_AIR1& mm, Track& tt) : m(mm), t(tt) {}
        void DataRow(const orr::DragState& s) override
        {
            t.rmin = std::min(t.rmin, s.R);
            t.rmax = std::max(t.rmax, s.R);
        }
    } watch(m, t);
    // Ticks are counted only while the flight is going; the cap of 2,000,000 ticks bounds a run
    // that keeps returning Going.
    while (m.AdvanceAnimation(watch) == TickEnd::Going && ++ticks < 2000000) {}
    t.end = m.Now.S;
    t.steps = ticks;
    // The last step may end below the surface, so any radius up to 1 counts as landed.
    if (t.end.R <= 1) t.outcome = Outcome::Landed;
    else if (t.end.R > m.EscapeRadius) t.outcome = Outcome::Escaped;
    const double a0 = PolarAngle(t.start.X, t.start.Y);
    // std::remainder brings the turn into [-π, π]: a start angle of 0.1 and an end angle of 6.2
    // give 6.1 − 2π ≈ −0.18.
    t.endAngle = std::remainder(PolarAngle(t.end.X, t.end.Y) - a0, 2 * Pi);
    return t;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// Writes each set as the model would and compares it byte for byte with the shipped file, then
// reads the shipped file back and compares names and launches.
TEST(ShippedExamples, FilesAreTheOnesMadeFromTheModel)
{
    MIS_AIR1 m;
    MissileExampleRecord host(m);
    for (const shipped::Set& set : {shipped::BasicSet(), shipped::ExtendedSet()}) {
        SCOPED_TRACE(set.File);
        const std::string made = (std::filesystem::temp_directory_path() / ("made_" + set.File)).string();
        ASSERT_FALSE(orr::WriteExampleFile(made, host, set.Title, set.Records));
        const std::string shippedPath = std::string(MISSILE_EXAMPLES_DIR) + "/" + set.File;
        EXPECT_EQ(ReadAll(shippedPath), ReadAll(made)) << "run make_missile_examples";
        const orr::ExampleFileResult r = orr::ReadExampleFile(shippedPath, host);
        ASSERT_EQ(r.status, orr::ExampleFileResult::Loaded);
        ASSERT_EQ(r.set.Records.size(), set.Records.size());
        for (size_t i = 0; i < set.Records.size(); ++i) {
            EXPECT_EQ(r.set.Records[i].Name, set.Records[i].Name);
            EXPECT_EQ(std::any_cast<const MissileExamplePayload&>(r.set.Records[i].Payload).Launches,
                      std::any_cast<const MissileExamplePayload&>(set.Records[i].Payload).Launches);
        }
        std::filesystem::remove(made);
    }
}

TEST(ShippedExamples, FiveShotsAllFallFartherAndFarther)
{
    MIS_AIR1 m = Applied(shipped::BasicSet(), 0);
    ASSERT_EQ(m.LaunchCount(), 5);
    double last = 0;
    for (int i = 1; i <= 5; ++i) {
        const Track t = Fly(m, i);
        EXPECT_EQ(t.outcome, Outcome::Landed) << i;
        // The comparison is strict and last starts at 0, so every shot must land farther round the
        // planet than the one before.
        EXPECT_GT(std::fabs(t.endAngle), last) << i;
        last = std::fabs(t.endAngle);
    }
}

TEST(ShippedExamples, NewtonsCannon)
{
    MIS_AIR1 m = Applied(shipped::BasicSet(), 1);
    ASSERT_EQ(m.LaunchCount(), 6);
    double last = 0;
    for (int i = 1; i <= 3; ++i) {
        const Track t = Fly(m, i);
        EXPECT_EQ(t.outcome, Outcome::Landed) << i;
        EXPECT_GT(std::fabs(t.endAngle), last);
        last = std::fabs(t.endAngle);
    }
    const Track circle = Fly(m, 4);
    // Launch 4 keeps a circle of radius 1.1 and is stopped by the step limit, neither landing nor
    // escaping.
    EXPECT_EQ(circle.outcome, Outcome::StepLimit);
    EXPECT_NEAR(circle.rmin, 1.1, 1e-4);
    EXPECT_NEAR(circle.rmax, 1.1, 1e-4);
    const Track ellipse = Fly(m, 5);
    EXPECT_EQ(ellipse.outcome, Outcome::StepLimit);
    EXPECT_NEAR(ellipse.rmin, 1.1, 1e-3);
    EXPECT_GT(ellipse.rmax, 1.5);
    // After one period the ellipse brings the body back within 0.02 of where it started.
    EXPECT_NEAR(std::hypot(ellipse.end.X - ellipse.start.X, ellipse.end.Y - ellipse.start.Y), 0, 0.02);
    EXPECT_EQ(Fly(m, 6).outcome, Outcome::Escaped);
}

TEST(ShippedExamples, FamilyStaysInsideItsEnvelopeAndTouchesIt)
{
    // The basic set's record 2 and the extended set's record 1 both hold a family, flown all
    // together rather than one by one.
    for (auto [set, index] : {std::pair{shipped::BasicSet(), 2}, std::pair{shipped::ExtendedSet(), 1}}) {
        MIS_AIR1 m = Applied(set, index);
        SCOPED_TRACE(set.Records[index].Name);
        ASSERT_TRUE(m.Envelope);
        EXPECT_FALSE(m.Sequential);
        // The envelope: rho(beta) = p / (1 + eps cos beta) at beta from the
        // direction opposite to the launch point.
        const LaunchRow& f = m.Launches[0];
        const double h = f.Height, a = f.E.SemiMajor;
        // With h = 0 and a = 1 these give eps = 1/3 and p = 4/3, so rho is 1 at beta = 0 and 2 at
        // beta = π.
        const double eps = (1 + h) / (4 * a - h - 1), p = (1 + eps) * (2 * a - h - 1);
        const double launchAngle = PolarAngle(m.StartState(1).X, m.StartState(1).Y);
        double closest = 1e9;
        m.PrepareAllBodies();
        struct Watch : RunSink {} sink;
        TickEnd end = TickEnd::Going;
        long ticks = 0;
        while (end == TickEnd::Going && ticks++ < 200000) {
            end = m.AdvanceAllBodies(sink);
            for (const Flight& fl : m.Bodies) {
                if (!fl.Flying) continue;
                // The cosine makes rho independent of how many whole turns beta is off, so the
                // angle needs no wrapping.
                const double beta = PolarAngle(fl.S.X, fl.S.Y) - launchAngle - Pi;
                const double rho = p / (1 + eps * std::cos(beta));
                // Every flying body stays inside the envelope within 1e-3, and closest checks that
                // some body comes within 2e-3 of it.
                EXPECT_LE(fl.S.R, rho + 1e-3);
                closest = std::min(closest, rho - fl.S.R);
            }
        }
        // The run must end by itself before the 200000-tick cap.
        EXPECT_NE(end, TickEnd::Going);
        EXPECT_LT(closest, 2e-3);
    }
}

TEST(ShippedExamples, StraightUpFallsBackOntoItsLaunchPoint)
{
    MIS_AIR1 m = Applied(shipped::BasicSet(), 3);
    const Track t = Fly(m, 1);
    EXPECT_EQ(t.outcome, Outcome::Landed);
    // 1/(1 − 0.405) is the apex 2a = 2/(2 − v²) of a vertical launch from the surface with v² =
    // 0.81.
    EXPECT_NEAR(t.rmax, 1 / (1 - 0.405), 1e-3);
    // Up and down the same line: it lands on its launch point to 1e-9 rad.
    EXPECT_NEAR(t.endAngle, 0, 1e-9);
}

TEST(ShippedExamples, SatelliteKeepsItsHeightForOnePeriod)
{
    MIS_AIR1 m = Applied(shipped::BasicSet(), 4);
    const Track t = Fly(m, 1);
    EXPECT_EQ(t.outcome, Outcome::StepLimit);
    EXPECT_NEAR(t.rmin, 2, 1e-4);
    EXPECT_NEAR(t.rmax, 2, 1e-4);
    // Radius 2 gives the period 2^1.5 ≈ 2.83, and the clock stops at that time to within two
    // steps.
    EXPECT_NEAR(m.Launches[0].E.Period, 2.83, 0.005);
    EXPECT_NEAR(m.ElapsedTime, m.Launches[0].E.Period, 2.0 / m.StepsPerUnit);
}

TEST(ShippedExamples, AirShortensTheSameShot)
{
    MIS_AIR1 m = Applied(shipped::BasicSet(), 5);
    const Track vacuum = Fly(m, 1), air = Fly(m, 2);
    EXPECT_EQ(vacuum.outcome, Outcome::Landed);
    EXPECT_EQ(air.outcome, Outcome::Landed);
    // The shot through air must cover less than 80 % of the vacuum shot's turn.
    EXPECT_LT(std::fabs(air.endAngle), 0.8 * std::fabs(vacuum.endAngle));
}

TEST(ShippedExamples, EscapeNeverComesBack)
{
    MIS_AIR1 m = Applied(shipped::BasicSet(), 6);
    const Track t = Fly(m, 1);
    EXPECT_EQ(t.outcome, Outcome::Escaped);
    // The radius never drops below 1.5 on the way out.
    EXPECT_GE(t.rmin, 1.5 - 1e-9);
}

TEST(ShippedExamples, LowOrbitDecaysAndFalls)
{
    MIS_AIR1 m = Applied(shipped::ExtendedSet(), 0);
    const Track t = Fly(m, 1);
    EXPECT_EQ(t.outcome, Outcome::Landed);
    // Turn after turn: several periods go by before it falls, each lower.
    EXPECT_GT(m.ElapsedTime, 3.0);
    EXPECT_LT(m.ElapsedTime, 100.0);
}

TEST(ShippedExamples, FiveShotsInKilometres)
{
    MIS_AIR1 m = Applied(shipped::ExtendedSet(), 2);
    EXPECT_FALSE(m.NaturalUnits);
    // At height 0 speed 1 is 7.905 km/s, so 5.5 km/s is about 0.70 of it.
    EXPECT_NEAR(SpeedKmS(m.Launches[0].Velocity, 0), 5.5, 0.05);
    const Track t = Fly(m, 1);
    EXPECT_EQ(t.outcome, Outcome::Landed);
    // Days on the clock: about twenty minutes.
    EXPECT_NEAR(m.ElapsedTime * 24 * 60, 20, 2.5);
}

// A user whose locale writes a decimal comma opens, saves and reopens the
// shipped sets as they are.
TEST(CommaLocale, ShippedSetsLoadSaveAndReloadUnchanged)
{
    MIS_AIR1 m;
    MissileExampleRecord host(m);
    ExpectShippedSetsInACommaLocale(host, MISSILE_EXAMPLES_DIR, {"missl_p1.dat", "missl_p2.dat"});
}
