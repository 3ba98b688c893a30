// The missiles' example record: what Create stores reads back the same,
// in any locale, and hand-edited records with impossible values are
// refused.
#include "ExampleFile.h"
#include "MissileExampleRecord.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mis;

namespace {

// Every file written here goes into the system temporary directory under a "missile_" prefix and
// is removed at the end of its test.
std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("missile_") + name)).string();
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps the "\r\n" line ends, so a byte-for-byte comparison sees the file exactly
    // as written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A set of one record as text, with the record's lines given.
std::string OneRecordFile(const std::string& count, const std::string& payload)
{
    // The count goes on the fourth line, after three fixed lines, and the payload follows two more
    // fixed lines; every line ends in "\r\n" like a written file.
    return "\"$$$\"\r\n\"Hand made\"\r\n 0 \r\n" + count + "\r\n\"x \"\r\n\"\"\r\n" + payload;
}

} // namespace

TEST(MissileRecord, CreatedExampleReadsBackEqual)
{
    // DecimalComma is global state: the record must read back the same under either setting, and
    // it is set back to false after the loop so later tests see a point.
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma);
        orr::DecimalComma = comma;
        MIS_AIR1 m;
        std::vector<LaunchEntry> list;
        // Thirteen launches: all of them are kept, none is dropped.
        // Decimal values, which the file keeps to the last bit.
        for (int i = 0; i < 13; ++i)
            list.push_back({-170.5 + 25 * i, 12.25 - 13 * i, i / 1000.0, (125 + 100 * i) / 1000.0, 3 * i / 10.0});
        m.SetLaunches(list);
        m.SetAtmosphere(0.0375);
        m.HelpTopic = 5;
        m.NaturalUnits = false;
        m.TimeMarks = true;
        m.Sequential = false;
        MissileExampleRecord host(m);
        orr::ExampleRecord r;
        r.Name = "Thirteen ";
        r.Comment = "all of them";
        // Capture copies the model's launches and options into r.Count and r.Payload; the model
        // itself must still hold all 13 launches afterwards.
        host.CaptureExample(r);
        EXPECT_EQ(r.Count, 13);
        EXPECT_EQ(m.LaunchCount(), 13);
        const std::string path = TempPath("roundtrip.dat");
        // A false result means the file was written.
        ASSERT_FALSE(orr::WriteExampleFile(path, host, "Mine", {r}));
        // Even with DecimalComma on, the file holds no comma, so numbers are written with a point
        // whatever the setting.
        EXPECT_EQ(ReadAll(path).find(','), std::string::npos);
        const orr::ExampleFileResult back = orr::ReadExampleFile(path, host);
        ASSERT_EQ(back.status, orr::ExampleFileResult::Loaded) << back.error.text;
        ASSERT_EQ(back.set.Records.size(), 1u);
        const auto& p = std::any_cast<const MissileExamplePayload&>(back.set.Records[0].Payload);
        const auto& q = std::any_cast<const MissileExamplePayload&>(r.Payload);
        EXPECT_EQ(p.Launches, q.Launches);
        // Exact equality: 0.0375 must survive the text round trip to the last bit.
        EXPECT_EQ(p.AtmosphereHeight, 0.0375);
        EXPECT_EQ(p.HelpTopic, 5);
        EXPECT_FALSE(p.NaturalUnits);
        EXPECT_TRUE(p.TimeMarks);
        EXPECT_FALSE(p.Sequential);
        // AutoScaling was never set on the model, so this checks the value the record took from a
        // fresh model.
        EXPECT_TRUE(p.AutoScaling);

        // Applied to another model, it gives the same list.
        MIS_AIR1 other;
        MissileExampleRecord apply(other);
        // An empty string means the record was applied; any other text is the refusal message.
        EXPECT_EQ(apply.ApplyExample(0, back.set.Records[0]), "");
        ASSERT_EQ(other.LaunchCount(), 13);
        for (int i = 0; i < 13; ++i) EXPECT_EQ(static_cast<const LaunchEntry&>(other.Launches[i]), list[i]);
        EXPECT_EQ(other.InputLaunch, list.back());
        // 1.375 is 1 + 10 × 0.0375, the same relation that gives 1.2 for the default air height
        // 0.02 in the launch-list test.
        EXPECT_DOUBLE_EQ(other.DragLimitRadius, 1.375);
        std::remove(path.c_str());
    }
    orr::DecimalComma = false;
}

TEST(MissileRecord, HandEditedRecordsOutOfRangeAreRefused)
{
    const std::string flags = " 0             -1            -1 \r\n-1            -1             0 \r\n 5 \r\n .02\r\n";
    // One launch, in the order the cases below edit it: first value, angle 45, height 0, speed .9,
    // last value.
    const std::string launch = " 0\r\n 45\r\n 0\r\n .9\r\n 1\r\n";
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    // Each refused case changes one field of the good record: the count, an option code, the help
    // topic, the air height or one launch value.
    const Case cases[] = {
        {"a good record", OneRecordFile(" 1 ", flags + launch), true},
        {"no launch", OneRecordFile(" 0 ", flags), false},
        {"21 launches", OneRecordFile(" 21 ", flags + launch), false},
        {"a negative count", OneRecordFile("-3 ", flags + launch), false},
        {"an option code 2", OneRecordFile(" 1 ", " 2             -1            -1 \r\n-1            -1             0 \r\n 5 \r\n .02\r\n" + launch), false},
        {"help topic 0", OneRecordFile(" 1 ", " 0             -1            -1 \r\n-1            -1             0 \r\n 0 \r\n .02\r\n" + launch), false},
        {"air of 3 radii", OneRecordFile(" 1 ", " 0             -1            -1 \r\n-1            -1             0 \r\n 5 \r\n 3\r\n" + launch), false},
        {"speed 7", OneRecordFile(" 1 ", flags + " 0\r\n 45\r\n 0\r\n 7\r\n 1\r\n"), false},
        {"height -1", OneRecordFile(" 1 ", flags + " 0\r\n 45\r\n-1\r\n .5\r\n 1\r\n"), false},
        {"angle 400", OneRecordFile(" 1 ", flags + " 0\r\n 400\r\n 0\r\n .5\r\n 1\r\n"), false},
    };
    MIS_AIR1 m;
    MissileExampleRecord host(m);
    const std::string path = TempPath("edited.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path, std::ios::binary) << c.text;
        const orr::ExampleFileResult r = orr::ReadExampleFile(path, host);
        EXPECT_EQ(r.status == orr::ExampleFileResult::Loaded, c.loads) << r.error.text;
        if (!c.loads) {
            // A refused file leaves the result with no records.
            EXPECT_TRUE(r.set.Records.empty());
        }
    }
    std::remove(path.c_str());
    // Nothing of the model changed.
    EXPECT_EQ(m.LaunchCount(), 5);
}

TEST(MissileRecord, RecordThatCannotBeFlownIsNotApplied)
{
    MIS_AIR1 m;
    MissileExampleRecord host(m);
    MissileExamplePayload p;
    p.Launches = {LaunchEntry{0, 45, 0, 2.5, 0}};
    orr::ExampleRecord r;
    r.Count = 1;
    r.Payload = p;
    // Speed 2.5 is above 2, the largest speed the units test admits at any height, so applying
    // fails with a message and the model keeps its five default launches.
    EXPECT_NE(host.ApplyExample(0, r), "");
    EXPECT_EQ(m.LaunchCount(), 5);
}
