// The example record of the maneuvering probe and its shipped sets: the file
// layout with the last-index rule, the checks of hand-edited files, Create's
// cut to twenty maneuvers, and every shipped example doing what its comment
// says.
#include "ExampleFile.h"
#include "ExampleSets.h"
#include "SeqFile.h"
#include "ShippedSetsInACommaLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace thr;

namespace {

const std::string ShippedDir = THRUSTORB_EXAMPLES_DIR;

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        path = std::filesystem::temp_directory_path() /
               ("thrustorb_examples_" + std::to_string(std::hash<const void*>{}(this)) + "_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

const ThrustorbExamplePayload& PayloadOf(const orr::ExampleRecord& r)
{
    return std::any_cast<const ThrustorbExamplePayload&>(r.Payload);
}

// The module after the example was applied and flown for `steps` steps (or
// until the flight ended), with the relative coordinates kept up.
struct Flown {
    THRUSTORB2 m;
    double maxR = 0, minR = 1e9, maxRelX = -1e9, minRelX = 1e9;
    bool landed = false, escaped = false;
    Flown(const ThrustorbExamplePayload& p, int32_t steps)
    {
        ThrustorbExampleRecord rec(m);
        rec.Apply(p);
        while (m.F.StepCount < steps && !m.F.FlightOver) step();
    }
    void step()
    {
        const StepEvents e = m.Step();
        m.UpdateRelative();
        landed = landed || e.Landed;
        escaped = escaped || e.Escaped;
        maxR = std::max(maxR, m.F.R);
        minR = std::min(minR, m.F.R);
        maxRelX = std::max(maxRelX, m.F.RelX);
        minRelX = std::min(minRelX, m.F.RelX);
    }
    void to(int32_t steps)
    {
        while (m.F.StepCount < steps && !m.F.FlightOver) step();
    }
    double stationDistance() const { return std::hypot(m.F.RelX, m.F.RelY); }
};

} // namespace

TEST(ThrustorbExamples, ShippedFilesAreWhatTheGeneratorWrites)
{
    TempDir dir;
    THRUSTORB2 m;
    ThrustorbExampleRecord host(m);
    for (const ShippedSet& s : MakeShippedSets()) {
        ASSERT_FALSE(orr::WriteExampleFile(dir.file(s.File), host, s.Title, s.Records));
        EXPECT_EQ(Slurp(dir.file(s.File)), Slurp(ShippedDir + "/" + s.File)) << s.File;
    }
}

TEST(ThrustorbExamples, EachShippedExampleDoesWhatItsCommentSays)
{
    THRUSTORB2 m;
    ThrustorbExampleRecord host(m);
    std::map<std::string, ThrustorbExamplePayload> byName;
    for (const char* file : {"manvr_1.dat", "manvr_2.dat"}) {
        const orr::ExampleFileResult r = orr::ReadExampleFile(ShippedDir + "/" + file, host);
        ASSERT_EQ(r.status, orr::ExampleFileResult::Loaded) << file;
        EXPECT_EQ(r.set.LastIndex, int(r.set.Records.size()) - 1);
        for (const auto& rec : r.set.Records) {
            EXPECT_EQ(host.CheckExample(rec), "") << rec.Name;
            byName[rec.Name] = PayloadOf(rec);
        }
    }
    ASSERT_EQ(byName.size(), 6u);

    {
        // Opposite the station after the second push, back at it after the fourth.
        Flown f(byName.at("Phasing rendezvous "), 2881);
        EXPECT_NEAR(f.stationDistance(), 2, 0.01);
        f.to(8101);
        EXPECT_LT(f.stationDistance(), 0.01);
    }
    {
        // Up to 1.5 radii and circling there, then down to the station's orbit.
        const ThrustorbExamplePayload& p = byName.at("Hohmann transfer up and down ");
        ASSERT_EQ(p.Maneuvers.size(), 4u);
        Flown f(p, p.Maneuvers[1].Time + 1);
        EXPECT_NEAR(f.maxR, 1.5, 0.002);
        f.minR = 1e9;
        f.to(p.Maneuvers[2].Time);
        EXPECT_NEAR(f.minR, 1.5, 0.003);
        EXPECT_NEAR(f.maxR, 1.5, 0.003);
        f.to(p.Maneuvers[3].Time + 1);
        f.minR = 1e9, f.maxR = 0;
        f.to(p.Maneuvers[3].Time + 2 * StepsPerPeriod);
        EXPECT_NEAR(f.minR, 1, 0.003);
        EXPECT_NEAR(f.maxR, 1, 0.003);
    }
    {
        // Ahead for a moment (at most 0.48 x the push, by the linear theory),
        // then behind by about 6 pi x the push at every revolution.
        Flown f(byName.at("Push forward, fall behind "), 180 + 3 * StepsPerPeriod);
        EXPECT_NEAR(f.m.F.RelX, -3 * 6 * Pi * 0.01, 0.1 * 3 * 6 * Pi * 0.01);
        EXPECT_NEAR(f.maxRelX, 0.4776 * 0.01, 0.1 * 0.4776 * 0.01);
    }
    {
        // A closed loop: back near the station after each period (the drift
        // is of the order of the push squared), twice as long as wide.
        Flown f(byName.at("Radial push: a closed relative ellipse "), 180 + StepsPerPeriod);
        EXPECT_LT(f.stationDistance(), 0.2 * 0.02);
        f.to(180 + 2 * StepsPerPeriod);
        EXPECT_LT(f.stationDistance(), 0.4 * 0.02);
        EXPECT_NEAR(f.maxRelX - f.minRelX, 4 * 0.02, 0.1 * 4 * 0.02);
    }
    {
        // Through the atmosphere onto the surface within the first
        // revolution; the air does it: without it the pericentre stays above
        // the ground and the probe comes round again.
        const ThrustorbExamplePayload& p = byName.at("De-orbit burn and landing ");
        Flown f(p, 180 + StepsPerPeriod);
        EXPECT_TRUE(f.m.DragOn);
        EXPECT_TRUE(f.landed);
        ThrustorbExamplePayload airless = p;
        airless.AtmosphereHeight = 0;
        Flown g(airless, 180 + 3 * StepsPerPeriod);
        EXPECT_FALSE(g.m.DragOn);
        EXPECT_FALSE(g.landed);
        EXPECT_GT(g.minR, g.m.PlanetRadius);
        const double scale = p.AtmosphereHeight / (1 + p.StationHeight); // in orbit radii
        EXPECT_LT(g.minR, g.m.PlanetRadius + 2 * scale); // deep in the air
    }
    {
        Flown f(byName.at("Escape "), 100000);
        EXPECT_TRUE(f.escaped);
        EXPECT_FALSE(f.landed);
    }
}

TEST(ThrustorbExamples, RecordsRoundTripWithTheLastIndexAndTheLastManeuver)
{
    TempDir dir;
    THRUSTORB2 m;
    ThrustorbExampleRecord host(m);
    m.NaturalUnits = false;
    m.RelShown = true;
    m.RelLocal = true;
    m.TimeMarks = true;
    m.HelpTopic = 33;
    std::vector<orr::ExampleRecord> records(2);
    host.CaptureExample(records[0]);
    m.Maneuvers.push_back({-1, Up, false, 0.5});
    host.CaptureExample(records[1]);
    for (auto& r : records) r.Name = "x ", r.Comment = "y";
    ASSERT_FALSE(orr::WriteExampleFile(dir.file("set.dat"), host, "T", records));

    const std::string text = Slurp(dir.file("set.dat"));
    // Line 3 is the last index (1 for two records); each record starts with
    // the index of its last maneuver (3, then 4).
    EXPECT_EQ(text.substr(0, text.find("\"x")), "\"$1\"\r\n\"T\"\r\n 1 \r\n 3 \r\n");
    EXPECT_NE(text.find(".11198\r\n 4 \r\n\"x \""), std::string::npos);

    const orr::ExampleFileResult back = orr::ReadExampleFile(dir.file("set.dat"), host);
    ASSERT_EQ(back.status, orr::ExampleFileResult::Loaded);
    ASSERT_EQ(back.set.Records.size(), 2u);
    const ThrustorbExamplePayload& p = PayloadOf(back.set.Records[1]);
    EXPECT_EQ(back.set.Records[1].Count, 4);
    EXPECT_EQ(p.NaturalUnits, 0);
    EXPECT_EQ(p.TimeMarks, -1);
    EXPECT_EQ(p.RelMode, -1);
    // A created example carries the program's own help topic.
    EXPECT_EQ(p.HelpTopic, 10);
    ASSERT_EQ(p.Maneuvers.size(), 5u);
    EXPECT_EQ(p.Maneuvers[4].Reference, 0);
    EXPECT_EQ(p.Maneuvers[4].Direction, Up);
    EXPECT_EQ(p.Maneuvers[1].Impulse, 0.11214);
    EXPECT_EQ(p.MainBounds, m.MainBounds);

    // Applied to another program it gives the timetable back.
    THRUSTORB2 other;
    ThrustorbExampleRecord(other).Apply(p);
    EXPECT_EQ(other.Maneuvers, m.Maneuvers);
    EXPECT_TRUE(other.RelShown || other.RelMode == -1);
}

TEST(ThrustorbExamples, CreateKeepsTwentyManeuversInTheRecordAndTheProgram)
{
    THRUSTORB2 m;
    ThrustorbExampleRecord host(m);
    int told = 0;
    host.TimetableShortened = [&](int kept) { told = kept; };
    while (m.LastManeuver() < 22) m.Maneuvers.push_back({-1, Up, true, 0.01});
    m.ManeuverIndex = 22;
    orr::ExampleRecord r;
    host.CaptureExample(r);
    EXPECT_EQ(told, 20);
    EXPECT_EQ(r.Count, 19);
    EXPECT_EQ(PayloadOf(r).Maneuvers.size(), 20u);
    EXPECT_EQ(m.LastManeuver(), 19);
    EXPECT_LE(m.ManeuverIndex, m.LastManeuver());
}

TEST(ThrustorbExamples, HandEditedValuesOutOfRangeAreRefused)
{
    TempDir dir;
    THRUSTORB2 m;
    ThrustorbExampleRecord host(m);
    orr::ExampleRecord good;
    host.CaptureExample(good);
    good.Name = "n ";
    ASSERT_FALSE(orr::WriteExampleFile(dir.file("good.dat"), host, "T", {good}));
    const std::string text = Slurp(dir.file("good.dat"));

    auto withLine = [&](int lineIndex, const std::string& replacement) {
        std::vector<std::string> lines;
        std::stringstream s(text);
        for (std::string l; std::getline(s, l);) lines.push_back(l);
        lines[size_t(lineIndex)] = replacement + "\r";
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        std::ofstream(dir.file("bad.dat"), std::ios::binary) << out;
        return orr::ReadExampleFile(dir.file("bad.dat"), host);
    };
    // Lines: 0 tag, 1 title, 2 last index, 3 last maneuver, 4 name, 5 comment,
    // 6 options, 7 marks/mode/topic, 8..19 singles, 20.. first maneuver.
    struct Case { const char* what; int line; std::string text; bool readable; };
    const Case cases[] = {
        {"a last maneuver of 20", 3, " 20 ", false},
        {"a negative last maneuver", 3, "-1 ", false},
        {"a direction of 7", 21, " 7 ", true},
        {"a reference of 1", 22, " 1 ", true},
        {"a relative mode of 2", 7, " 0             2             10 ", true},
        {"a station height of 7", 8, " 7", true},
    };
    for (const Case& c : cases) {
        const orr::ExampleFileResult r = withLine(c.line, c.text);
        if (!c.readable) {
            EXPECT_NE(r.status, orr::ExampleFileResult::Loaded) << c.what;
            continue;
        }
        ASSERT_EQ(r.status, orr::ExampleFileResult::Loaded) << c.what;
        EXPECT_NE(host.CheckExample(r.set.Records[0]), "") << c.what;
    }
    // The unedited file passes.
    const orr::ExampleFileResult r = orr::ReadExampleFile(dir.file("good.dat"), host);
    ASSERT_EQ(r.status, orr::ExampleFileResult::Loaded);
    EXPECT_EQ(host.CheckExample(r.set.Records[0]), "");
}

// A user whose locale writes a decimal comma opens, saves and reopens the
// shipped sets as they are.
TEST(CommaLocale, ShippedSetsLoadSaveAndReloadUnchanged)
{
    THRUSTORB2 m;
    ThrustorbExampleRecord host(m);
    ExpectShippedSetsInACommaLocale(host, ShippedDir, {"manvr_1.dat", "manvr_2.dat"});
}
