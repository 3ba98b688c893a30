// multorb's example record: the file round trip, refused records, Create
// from a system, and applying.
#include "ExampleFile.h"
#include "MultorbExampleRecord.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

using namespace multorb;

// Every field gets a value unlike its default, with many digits and a negative zoom, so an exact
// match after reading back shows the writer keeps full precision. The second record checks that an
// empty planet list also survives.
TEST(ExampleRecord, RoundTripKeepsEveryValue)
{
    MULTORB m;
    MultorbExampleRecord host(m);
    MultorbExamplePayload p;
    p.FrameCode = 6;
    p.OsculatingOn = false;
    p.TimeMarks = 12;
    p.TracesOn = true;
    p.HelpTopic = 9;
    p.ZoomLevel = -3;
    p.StarRadius = 0.0123456789012345;
    // The third value, -33.25, is the Position read back below, so a negative angle must come back
    // unchanged.
    p.Planets = {{0.001, 1.5, -33.25, 0.987654321, -91.5, 0.004}, {1e-7, 39.9, 180, 2.9, 90, 0.0005}};
    std::vector<orr::ExampleRecord> records(2);
    records[0].Name = "Two planets ";
    records[0].Comment = "A comment.";
    records[0].Count = 2;
    records[0].Payload = p;
    records[1].Name = "No planet ";
    records[1].Comment = "";
    records[1].Count = 0;
    records[1].Payload = MultorbExamplePayload{};
    const std::string path = testing::TempDir() + "multorb_roundtrip.dat";
    // Each pass writes with the global decimal comma on or off but always reads with it off, so a
    // file written under either setting must load under the default.
    for (bool comma : {false, true}) {
        orr::DecimalComma = comma;
        ASSERT_FALSE(orr::WriteExampleFile(path, host, "Mine", records));
        orr::DecimalComma = false;
        const auto read = orr::ReadExampleFile(path, host);
        ASSERT_EQ(read.status, orr::ExampleFileResult::Loaded);
        ASSERT_EQ(read.set.Records.size(), 2u);
        const auto& q = std::any_cast<const MultorbExamplePayload&>(read.set.Records[0].Payload);
        EXPECT_EQ(q.FrameCode, 6);
        EXPECT_FALSE(q.OsculatingOn);
        EXPECT_EQ(q.TimeMarks, 12);
        EXPECT_EQ(q.ZoomLevel, -3);
        EXPECT_EQ(q.StarRadius, p.StarRadius);
        ASSERT_EQ(q.Planets.size(), 2u);
        EXPECT_EQ(q.Planets[0].Velocity, p.Planets[0].Velocity);
        EXPECT_EQ(q.Planets[1].Mass, p.Planets[1].Mass);
        EXPECT_EQ(q.Planets[0].Position, -33.25);
        EXPECT_TRUE(std::any_cast<const MultorbExamplePayload&>(read.set.Records[1].Payload).Planets.empty());
        // Whatever the setting, the raw file text may hold no comma at all, so numbers are written
        // with a decimal point in both passes.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().find(','), std::string::npos) << "decimal comma " << comma;
    }
}

// Each case starts from a one-planet payload and spoils one field. Apply must return a reason
// holding the case's fragment and leave the module at its fresh count of three planets, so
// checking must end before anything is stored.
TEST(ExampleRecord, RefusedRecordsChangeNothing)
{
    // A record holds nothing the input window would refuse, and says why.
    const struct {
        const char* what;
        std::function<void(MultorbExamplePayload&)> spoil;
        // Matched as a substring, so Apply's message may change around it.
        const char* reason;
    } cases[] = {
        {"star of no size", [](auto& p) { p.StarRadius = 0; }, "star radius"},
        {"star of a denormal size", [](auto& p) { p.StarRadius = 1e-320; }, "between 0.01 and 0.05"},
        {"star just below its range", [](auto& p) { p.StarRadius = 0.0099; }, "star radius"},
        {"star above its range", [](auto& p) { p.StarRadius = 0.06; }, "star radius"},
        {"unknown window", [](auto& p) { p.FrameCode = 9; }, "display window"},
        {"unknown marks", [](auto& p) { p.TimeMarks = 5; }, "time marks"},
        {"planet at the star's centre", [](auto& p) { p.Planets[0].Distance = 0; }, "between 0.2 and 40"},
        {"planet closer than 0.2 AU", [](auto& p) { p.Planets[0].Distance = 0.19; }, "distance"},
        {"planet beyond 40 AU", [](auto& p) { p.Planets[0].Distance = 40.5; }, "distance"},
        {"a planet far beyond any picture", [](auto& p) { p.Planets[0].Distance = 1e300; }, "distance"},
        {"not a number", [](auto& p) { p.Planets[0].Velocity = std::nan(""); }, "not a number"},
        {"negative mass", [](auto& p) { p.Planets[0].Mass = -1; }, "mass ratio"},
        {"mass above the star's", [](auto& p) { p.Planets[0].Mass = 1.5; }, "between 0 and 1"},
        {"negative velocity", [](auto& p) { p.Planets[0].Velocity = -0.5; }, "initial velocity"},
        {"velocity above 3", [](auto& p) { p.Planets[0].Velocity = 3.5; }, "between 0.0 and 3.0"},
        {"planet radius below 0.05 of the star's", [](auto& p) { p.Planets[0].Radius = 0.001; }, "radius"},
        {"planet larger than the star", [](auto& p) { p.Planets[0].Radius = 0.04; }, "between 0.05 and 1.0"},
        {"an angle beyond rounding", [](auto& p) { p.Planets[0].Direction = 1e9; }, "angle"},
        {"twenty planets", [](auto& p) { p.Planets.resize(20, p.Planets[0]); }, "19 planets"},
    };
    for (const auto& c : cases) {
        MULTORB m;
        MultorbExampleRecord host(m);
        MultorbExamplePayload p;
        p.Planets = {{0.001, 1, 0, 1, -90, 0.003}};
        c.spoil(p);
        const auto reason = host.Apply(p);
        ASSERT_TRUE(reason) << c.what;
        EXPECT_NE(reason->find(c.reason), std::string::npos) << c.what << ": " << *reason;
        EXPECT_EQ(m.PlanetCount, 3) << c.what;
    }
}

// The planets sit at the ends of the accepted ranges: distance 0.2 and 40, mass 0 and 1, velocity
// 0 and 3, direction 180 and -180, and a radius of 0.05 or 1.0 times the star's.
TEST(ExampleRecord, ValuesAtTheInputWindowsLimitsAreApplied)
{
    // The ends of every range the input window accepts, the planet's radius
    // given in AU as the record keeps it.
    const std::vector<PlanetEntry> planets = {
        {0, 0.2, -180, 0, 180, 0.01 * 0.05},
        {1, 40, 359.9, 3, -180, 0.01},
        {0.001, 1, 0, 1, -90, 0.01 * 0.35},
    };
    for (double star : {0.01, 0.05}) {
        MULTORB m;
        MultorbExampleRecord host(m);
        MultorbExamplePayload p;
        p.StarRadius = star;
        for (PlanetEntry b : planets) {
            // Radii are written for a star of 0.01 and scaled to the star under test. At 0.05 the
            // first becomes 0.0025, still 0.05 of the star, and the second becomes 0.05, equal to
            // it.
            b.Radius *= star / 0.01;
            p.Planets.push_back(b);
        }
        // The message is built only when the check fails, and then calls Apply a second time just
        // to show the reason.
        EXPECT_FALSE(host.Apply(p)) << star << ": " << host.Apply(p).value_or("");
        EXPECT_EQ(m.PlanetCount, 3);
        EXPECT_EQ(m.StarRadius, star);
    }
}

// A captured record keeps radii in AU and applies back to the same numbers. Payload Planets[1] is
// module body 2, because module index 0 is the star.
TEST(ExampleRecord, CreateAndApplyKeepRadiiInAU)
{
    MULTORB m;
    m.StarRadius = 0.02;
    m.Radius[2] = 0.007;
    // With no time marks captured, applying leaves the target's marks per year as they were, which
    // the preset of 2 below makes visible.
    m.TimeMarks = 0;
    MultorbExampleRecord host(m);
    orr::ExampleRecord r;
    host.CaptureExample(r);
    EXPECT_EQ(r.Count, 3);
    const auto& p = std::any_cast<const MultorbExamplePayload&>(r.Payload);
    EXPECT_EQ(p.Planets[1].Radius, 0.007);

    MULTORB other;
    other.MarksPerYear = 2;
    MultorbExampleRecord apply(other);
    EXPECT_FALSE(apply.Apply(p));
    EXPECT_DOUBLE_EQ(other.Radius[2], 0.007);
    EXPECT_DOUBLE_EQ(other.Radius[0], 0.02);
    // No marks keep the marks per year; twelve set them.
    EXPECT_EQ(other.MarksPerYear, 2);
    MultorbExamplePayload monthly = p;
    monthly.TimeMarks = 12;
    EXPECT_FALSE(apply.Apply(monthly));
    EXPECT_EQ(other.MarksPerYear, 12);
    // Applying also restarts the run: the tick count returns to zero and the initial planet count
    // takes the record's three.
    EXPECT_EQ(other.TickCount, 0);
    EXPECT_EQ(other.InitialPlanetCount, 3);
}
