// Three's record in the example library: its lines in the file, the round
// trip through the library's writer and reader, capture and apply with the
// help topic, and the refusal of records whose values give no defined run.
#include "ExampleFile.h"
#include "Numbers.h"
#include "ThreeExampleRecord.h"
#include "ThreeViewProfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace three;

namespace {

// Tests that care only about the payload keep the default comment.
orr::ExampleRecord Record(const std::string& name, const ThreeExamplePayload& p,
                          const std::string& comment = "A comment")
{
    orr::ExampleRecord r;
    r.Name = name;
    r.Comment = comment;
    r.Payload = p;
    return r;
}

// Whole-number fields must come back exact, and each double within 1e-14 of its own size, room for
// the fifteen digits the file keeps. The tolerance is relative, so a zero must return exactly
// zero. 1/3, written as .333333333333333, is off by about 1e-15 of itself and passes.
void ExpectSamePayload(const ThreeExamplePayload& a, const ThreeExamplePayload& b)
{
    EXPECT_EQ(a.BrightHead, b.BrightHead);
    EXPECT_EQ(a.TracesOn, b.TracesOn);
    EXPECT_EQ(a.OsculatingOn, b.OsculatingOn);
    EXPECT_EQ(a.HelpTopic, b.HelpTopic);
    EXPECT_EQ(a.TimeMarks, b.TimeMarks);
    EXPECT_EQ(a.ViewWindow, b.ViewWindow);
    EXPECT_EQ(a.ExtraWindows, b.ExtraWindows);
    EXPECT_EQ(a.PlanetFrame, b.PlanetFrame);
    // Fifteen significant digits in the file.
    const double in[] = {a.MassRatio, a.PlanetVelocity, a.SatelliteDistance, a.SatelliteAngle,
                         a.SatelliteVelocity, a.VelocityDirection, a.PlanetRadius, a.StarRadius};
    const double out[] = {b.MassRatio, b.PlanetVelocity, b.SatelliteDistance, b.SatelliteAngle,
                          b.SatelliteVelocity, b.VelocityDirection, b.PlanetRadius, b.StarRadius};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[i], in[i], 1e-14 * std::fabs(in[i])) << "double " << i;
}

// Payloads with every field away from its default, and awkward numbers.
std::vector<ThreeExamplePayload> Varied()
{
    // The first payload moves every field from its default, with an angle near -180 and a speed
    // small enough to be written with an exponent. The second has a tiny mass ratio, fifteen-digit
    // values, a direction a hair above 90 and help topic -1. The third is all defaults.
    std::vector<ThreeExamplePayload> v;
    ThreeExamplePayload a;
    a.BrightHead = true;
    a.TracesOn = false;
    a.OsculatingOn = false;
    a.HelpTopic = 12;
    a.TimeMarks = false;
    a.ViewWindow = 5;
    a.ExtraWindows = 2;
    a.PlanetFrame = StartFrameHelio;
    a.MassRatio = 1.0 / 3;
    a.PlanetVelocity = 0.3;
    a.SatelliteDistance = 3.5;
    a.SatelliteAngle = -179.999999999999;
    a.SatelliteVelocity = 0.0000123456789012345;
    a.VelocityDirection = -90;
    a.PlanetRadius = 0.005;
    a.StarRadius = 0.1;
    v.push_back(a);
    ThreeExamplePayload b;
    b.MassRatio = 0.000001;
    b.PlanetVelocity = 1.3;
    b.SatelliteDistance = 0.848624096717864;
    b.SatelliteAngle = 60.493715148907;
    b.SatelliteVelocity = 10;
    b.VelocityDirection = 90.0000000000001;
    b.PlanetFrame = StartFrameCenter;
    b.HelpTopic = -1;
    v.push_back(b);
    v.push_back(ThreeExamplePayload{});
    return v;
}

std::string ReadAll(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    // A function returning a value cannot use ASSERT, so a file that fails to open reads as an
    // empty string and fails the caller's comparison instead.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
}

struct DecimalCommaScope {
    // saved is initialised before the constructor body sets the flag, so it holds the old value.
    // The destructor restores it even when an ASSERT leaves the loop body early, so no later test
    // sees a decimal comma.
    bool saved = orr::DecimalComma;
    explicit DecimalCommaScope(bool on) { orr::DecimalComma = on; }
    ~DecimalCommaScope() { orr::DecimalComma = saved; }
};

} // namespace

TEST(ThreeExampleRecord, PayloadLinesOfTheFile)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/set.dat";
    THREEL m;
    ThreeExampleRecord host(m);
    // A false result from WriteExampleFile is taken as success. In the expected text, true flags
    // are -1 and false ones 0, and StartFrameHelio appears as 1. Non-negative numbers carry a
    // leading blank and drop the zero before the point, and 0.0000123456789012345 is cut to
    // fifteen digits as 1.23456789012345E-05.
    ASSERT_FALSE(orr::WriteExampleFile(path, host, "Title", {Record("First ", Varied()[0])}));
    // Tag, title, last index, name, comment, then the twelve payload lines:
    // the three flags and the help topic, the time marks and the three
    // codes, each line in print zones of 14 columns, then the eight doubles.
    EXPECT_EQ(ReadAll(path), "\"$2\"\r\n\"Title\"\r\n 0 \r\n\"First \"\r\n\"A comment\"\r\n"
                             "-1             0             0             12 \r\n"
                             " 0             5             2             1 \r\n"
                             " .333333333333333\r\n .3\r\n 3.5\r\n-179.999999999999\r\n"
                             " 1.23456789012345E-05\r\n-90\r\n .005\r\n .1\r\n");
}

TEST(ThreeExampleRecord, WrittenSetReadsBackEqualAlsoInACommaLocale)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        DecimalCommaScope scope(comma);
        QTemporaryDir dir;
        const std::string path = dir.path().toStdString() + "/set.dat";
        THREEL m;
        ThreeExampleRecord host(m);
        std::vector<orr::ExampleRecord> records;
        for (const auto& p : Varied()) records.push_back(Record("Example " + std::to_string(records.size()) + " ", p));
        // A comment with CRLF breaks inside must come back as one comment, breaks included.
        records[1].Comment = "Three lines\r\nof a\r\ncomment";
        ASSERT_FALSE(orr::WriteExampleFile(path, host, "A set", records));
        // No comma may appear anywhere in the written file, numbers or texts, even with the comma
        // setting on.
        EXPECT_EQ(ReadAll(path).find(','), std::string::npos);

        const orr::ExampleFileResult r = orr::ReadExampleFile(path, host);
        ASSERT_EQ(r.status, orr::ExampleFileResult::Loaded);
        EXPECT_EQ(r.set.SetTitle, "A set");
        ASSERT_EQ(r.set.Records.size(), records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(r.set.Records[i].Name, records[i].Name);
            EXPECT_EQ(r.set.Records[i].Comment, records[i].Comment);
            // std::any_cast to a reference throws if a payload holds another type, which ends the
            // test with an exception.
            ExpectSamePayload(std::any_cast<const ThreeExamplePayload&>(records[i].Payload),
                              std::any_cast<const ThreeExamplePayload&>(r.set.Records[i].Payload));
        }
    }
}

TEST(ThreeExampleRecord, ASetOfAnotherProgramOrACutRecordIsRefused)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/set.dat";
    THREEL m;
    ThreeExampleRecord host(m);
    QFile f(QString::fromStdString(path));
    // The double star's tag.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A header with another program's tag and last index -1, so no records: the tag alone must
    // refuse it.
    f.write("\"$22\"\r\n\"Other\"\r\n-1 \r\n");
    f.close();
    EXPECT_EQ(orr::ReadExampleFile(path, host).status, orr::ExampleFileResult::WrongTag);
    // A record that ends after its seventh double.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Reopening WriteOnly truncates the first contents. The record has its two lines of codes and
    // then only seven doubles, .01 to .015, with the star's radius missing.
    f.write(
        "\"$2\"\r\n\"Cut\"\r\n 0 \r\n\"A \"\r\n\"c\"\r\n 0 -1 -1 8\r\n-1 0 3 0\r\n .01\r\n 1\r\n .05\r\n 0\r\n 1\r\n"
        " 90\r\n .015\r\n");
    f.close();
    EXPECT_EQ(orr::ReadExampleFile(path, host).status, orr::ExampleFileResult::ReadError);
}

TEST(ThreeExampleRecord, AppliedHelpTopicServesTheViewWindowsUntilAnExampleIsCreated)
{
    THREEL m;
    // The profile is made from the same THREEL, so physicsTopic follows whatever topic reaches m.
    const orr::frames::ViewProfile profile = MakeThreeViewProfile(m);
    ThreeExampleRecord host(m);
    ThreeExamplePayload p;
    p.HelpTopic = 12;
    // An empty string from ApplyExample means the record was accepted.
    ASSERT_EQ(host.ApplyExample(0, Record("Twelve ", p)), "");
    EXPECT_EQ(m.HelpTopic, 12);
    EXPECT_EQ(profile.physicsTopic(), 12);

    // Another example brings its own topic.
    p.HelpTopic = 8;
    ASSERT_EQ(host.ApplyExample(0, Record("Eight ", p)), "");
    EXPECT_EQ(profile.physicsTopic(), 8);

    // Creating an example stores topic 8 and makes it the program's.
    p.HelpTopic = 12;
    ASSERT_EQ(host.ApplyExample(0, Record("Twelve ", p)), "");
    orr::ExampleRecord created;
    // PrepareCapture comes before CaptureExample. Although topic 12 was applied last, the capture
    // holds 8, and the profile shows 8 afterwards.
    host.PrepareCapture();
    host.CaptureExample(created);
    EXPECT_EQ(std::any_cast<const ThreeExamplePayload&>(created.Payload).HelpTopic, 8);
    EXPECT_EQ(profile.physicsTopic(), 8);
}

TEST(ThreeExampleRecord, ApplyTurnsTheCodesIntoFlagsAndResetsTheRun)
{
    THREEL m;
    ThreeExampleRecord host(m);
    // A started run with fifty integration steps, seven steps a month and the planet's unit, all
    // of which the applied example must reset.
    ASSERT_EQ(m.StartFromSettings(), std::nullopt);
    for (int i = 0; i < 50; ++i) m.IntegrateSteps();
    m.StepsPerMonth() = 7;
    m.SatelliteUnits = false;

    ThreeExamplePayload p;
    p.ViewWindow = 4;
    p.ExtraWindows = 2;
    p.PlanetFrame = StartFrameCenter;
    p.TimeMarks = false;
    p.BrightHead = true;
    p.MassRatio = 0.1;
    p.PlanetVelocity = 1.2;
    p.SatelliteDistance = 0.5;
    p.SatelliteAngle = 30;
    p.SatelliteVelocity = 0.8;
    p.VelocityDirection = 90;
    // View code 4 turns on HelGeoShown alone, small-window code 2 turns on HelWindowOn, and the
    // centre-of-mass frame sets StartCenter. These match the View and Extra numbering of the
    // shipped sets.
    ASSERT_EQ(host.ApplyExample(0, Record("Codes ", p)), "");
    EXPECT_TRUE(m.Windows.HelGeoShown);
    EXPECT_FALSE(m.Windows.HelioShown || m.Windows.PlanetShown || m.Windows.CenShown || m.Windows.HelCenShown ||
                 m.Windows.GeoCenShown);
    EXPECT_TRUE(m.Windows.HelWindowOn);
    EXPECT_FALSE(m.Windows.GeoWindowOn);
    EXPECT_TRUE(m.StartCenter);
    EXPECT_FALSE(m.StartGeo || m.StartHelio);
    EXPECT_EQ(m.Options.TimeMarks, 0);
    EXPECT_TRUE(m.Options.BrightHead);
    EXPECT_TRUE(m.SatelliteUnits);

    // The start of the new values, with the mass fractions of the new ratio,
    // the year of the new orbit and the run at its beginning.
    EXPECT_DOUBLE_EQ(m.HeavierFraction, 1 / 1.1);
    // Distance 0.5 at 30 degrees gives x = 0.5 sin 30 = 0.25. The velocity's angle is 30 + 90 =
    // 120 degrees, so its y part is 0.8 cos 120 = -0.4.
    EXPECT_NEAR(m.InitialX, 0.5 * std::sin(30 * M_PI / 180), 1e-14);
    EXPECT_NEAR(m.InitialVY, 0.8 * std::cos(120 * M_PI / 180), 1e-14);
    // The year is 2 pi a^1.5 with 1/a = 2 - 1.2^2 = 0.56, so a is about 1.79.
    EXPECT_NEAR(m.Period, 2 * M_PI * std::pow(1 / (2 - 1.44), 1.5), 1e-12);
    EXPECT_EQ(m.StepsPerMonth(), 100);
    EXPECT_EQ(m.MonthsPerYear(), 12);
    EXPECT_DOUBLE_EQ(m.Step.TimeStep, m.Period / 120000);
    EXPECT_EQ(m.SimulationState.PlanetX, m.InitialX);
    EXPECT_EQ(m.SimulationState.StarsY, 1);
    EXPECT_EQ(m.Clock.StepCount, 0);

    // A small-window code outside 0..3 leaves the small windows as they were.
    p.ExtraWindows = 7;
    // The small windows are set opposite to what code 2 gave, so an unchanged state shows that
    // code 7 was ignored.
    m.Windows.GeoWindowOn = true;
    m.Windows.HelWindowOn = false;
    ASSERT_EQ(host.ApplyExample(0, Record("Seven ", p)), "");
    EXPECT_TRUE(m.Windows.GeoWindowOn);
    EXPECT_FALSE(m.Windows.HelWindowOn);
}

TEST(ThreeExampleRecord, CapturedExampleGivesTheSameStartInEveryFrameAndUnit)
{
    // The cases cover the planet's frame in both units, a very light planet, the heliocentric
    // frame, and a satellite at rest at the centre of two equal bodies.
    struct Case {
        int frame;
        bool satelliteUnits;
        double q, distance, speed;
    } cases[] = {
        {StartFrameGeo, true, 0.1, 0.05, 1.2},   {StartFrameGeo, false, 0.1, 0.05, 0.5},
        {StartFrameGeo, false, 0.0005, 0.02, 1}, {StartFrameHelio, true, 0.3, 1.5, 0.7},
        {StartFrameCenter, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // The trace shows ten times the frame plus 1 for satellite units.
        SCOPED_TRACE(c.frame * 10 + c.satelliteUnits);
        THREEL a;
        a.MassRatio = c.q;
        // FollowMassRatio runs after the new ratio, then the frame flags and the entered start are
        // set. ComputeInitialConditions turns them into the Initial values the record must
        // reproduce.
        a.FollowMassRatio();
        a.SetStartFrameFlags(c.frame);
        a.SatelliteUnits = c.satelliteUnits;
        a.SatelliteDistance() = c.distance;
        a.SatelliteAngle() = 40;
        a.SatelliteVelocity() = c.speed;
        a.VelocityDirection = 80;
        a.ComputeInitialConditions();
        ThreeExampleRecord from(a);
        from.PrepareCapture();
        orr::ExampleRecord r;
        from.CaptureExample(r);

        // Applied where the user has chosen the planet's unit: the record
        // still means its own.
        THREEL b;
        b.SatelliteUnits = false;
        ThreeExampleRecord to(b);
        ASSERT_EQ(to.ApplyExample(0, r), "");
        // An absolute tolerance of 1e-14 on each component, and the frame must come back as the
        // captured one.
        EXPECT_NEAR(b.InitialX, a.InitialX, 1e-14);
        EXPECT_NEAR(b.InitialY, a.InitialY, 1e-14);
        EXPECT_NEAR(b.InitialVX, a.InitialVX, 1e-14);
        EXPECT_NEAR(b.InitialVY, a.InitialVY, 1e-14);
        EXPECT_EQ(b.PlanetFrame, c.frame);
    }
}

TEST(ThreeExampleRecord, RecordsWithoutADefinedRunAreRefusedAndNeverApplied)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        // A plain function pointer, so every lambda must be captureless; nan and inf reach it as
        // arguments instead.
        void (*change)(ThreeExamplePayload&, double nan, double inf);
    } cases[] = {
        {"zero distance in the planet's frame",
         [](ThreeExamplePayload& p, double, double) { p.SatelliteDistance = 0; }},
        {"planet fast enough to escape (no year)",
         [](ThreeExamplePayload& p, double, double) { p.PlanetVelocity = 1.5; }},
        {"planet at rest", [](ThreeExamplePayload& p, double, double) { p.PlanetVelocity = 0; }},
        {"negative mass ratio", [](ThreeExamplePayload& p, double, double) { p.MassRatio = -0.5; }},
        {"mass ratio above 1", [](ThreeExamplePayload& p, double, double) { p.MassRatio = 2; }},
        {"negative speed", [](ThreeExamplePayload& p, double, double) { p.SatelliteVelocity = -1; }},
        {"speed that overflows", [](ThreeExamplePayload& p, double, double) { p.SatelliteVelocity = 1e307; }},
        {"distance that overflows",
         [](ThreeExamplePayload& p, double, double) {
             p.PlanetFrame = StartFrameHelio;
             p.SatelliteDistance = 1e300;
         }},
        {"radius of zero", [](ThreeExamplePayload& p, double, double) { p.PlanetRadius = 0; }},
        {"not a number", [](ThreeExamplePayload& p, double nan, double) { p.SatelliteAngle = nan; }},
        {"infinite speed", [](ThreeExamplePayload& p, double, double inf) { p.SatelliteVelocity = inf; }},
        {"unknown start frame", [](ThreeExamplePayload& p, double, double) { p.PlanetFrame = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        THREEL m;
        ThreeExampleRecord host(m);
        // Each case starts from a fresh THREEL with a successful run; before is a full copy to
        // compare against.
        ASSERT_EQ(m.StartFromSettings(), std::nullopt);
        const THREEL before = m;
        ThreeExamplePayload p;
        // Topic 12 gives the record a value that could leak into m.HelpTopic.
        p.HelpTopic = 12;
        c.change(p, nan, inf);
        const orr::ExampleRecord r = Record("Bad ", p);
        // Both the check alone and the apply must return a message.
        EXPECT_NE(host.CheckExample(r), "");
        EXPECT_NE(host.ApplyExample(0, r), "");
        // Nothing of the record reached the program.
        EXPECT_EQ(m.HelpTopic, before.HelpTopic);
        EXPECT_EQ(m.MassRatio, before.MassRatio);
        EXPECT_EQ(m.PlanetVelocity(), before.PlanetVelocity());
        EXPECT_EQ(m.SatelliteDistance(), before.SatelliteDistance());
        EXPECT_EQ(m.PlanetFrame, before.PlanetFrame);
        EXPECT_EQ(m.InitialVX, before.InitialVX);
        EXPECT_EQ(m.Period, before.Period);
    }

    // At the centre of mass a distance of zero is a start like any other
    // (two equal bodies hold a satellite there at rest).
    THREEL m;
    // Unlike the first case, which keeps the payload's default frame, the centre-of-mass frame
    // with ratio 1 accepts distance and speed 0.
    ThreeExampleRecord host(m);
    ThreeExamplePayload p;
    p.MassRatio = 1;
    p.PlanetFrame = StartFrameCenter;
    p.SatelliteDistance = 0;
    p.SatelliteVelocity = 0;
    EXPECT_EQ(host.ApplyExample(0, Record("Centre ", p)), "");
    // Both coordinates must be exactly zero, not merely near it.
    EXPECT_EQ(m.InitialX, 0);
    EXPECT_EQ(m.InitialY, 0);
}
