// The timetable: the list's lines, Add, Remove and Clear, the record of
// manual pushes and its reproduction, equal times and unscheduled entries.
#include "THRUSTORB2.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace thr;

namespace {

std::vector<std::string> Lines(const THRUSTORB2& m)
{
    std::vector<std::string> v;
    for (int i = 0; i <= m.LastManeuver(); ++i) v.push_back(m.ListLine(i));
    return v;
}

std::vector<int32_t> Times(const THRUSTORB2& m)
{
    std::vector<int32_t> v;
    for (const auto& e : m.Maneuvers) v.push_back(e.Time);
    return v;
}

} // namespace

TEST(Timetable, DefaultListLines)
{
    THRUSTORB2 m;
    EXPECT_EQ(Lines(m), (std::vector<std::string>{"0.112     0.100     Forward", "0.112     1.600     Backward",
                                                  "0.112     3.000     Forward", "0.112     4.500     Backward"}));
    // In SI units the impulse in km/s and the elapsed time, past a day too.
    m.NaturalUnits = false;
    m.Maneuvers[0].Time = 7 * 1800; // seven periods of 3.978 h
    EXPECT_EQ(m.FormatManeuver(0).Time, "27:50:44");
    EXPECT_EQ(m.FormatManeuver(0).Velocity, "0.627");
    m.Maneuvers[1].Direction = 9;
    EXPECT_EQ(m.FormatManeuver(1).Direction, "Manual");
}

TEST(Timetable, RemoveAndClear)
{
    THRUSTORB2 m;
    // No selection: the last goes.
    EXPECT_EQ(m.RemoveManeuver(-1), -1);
    EXPECT_EQ(Times(m), (std::vector<int32_t>{180, 2880, 5400}));
    // A selection: that one goes and the selection stays where it was.
    EXPECT_EQ(m.RemoveManeuver(1), 1);
    EXPECT_EQ(Times(m), (std::vector<int32_t>{180, 5400}));
    // A selection that no longer exists after the removal.
    EXPECT_EQ(m.RemoveManeuver(1), -1);
    EXPECT_EQ(Times(m), (std::vector<int32_t>{180}));
    // A single entry stays.
    m.RemoveManeuver(0);
    EXPECT_EQ(Times(m), (std::vector<int32_t>{180}));

    THRUSTORB2 c;
    c.ManeuverIndex = 3;
    c.ClearManeuvers();
    EXPECT_EQ(Times(c), (std::vector<int32_t>{180}));
    EXPECT_LE(c.ManeuverIndex, c.LastManeuver());
}

TEST(Timetable, AddPlacesByTimeOrSelection)
{
    struct Case {
        const char* what;
        std::optional<double> time; // periods
        int selection;
        int position;
        std::vector<int32_t> times;
    };
    const Case cases[] = {
        {"empty time appends", std::nullopt, -1, 4, {180, 2880, 5400, 8100, -1}},
        {"earlier time goes in order", 1.0, -1, 1, {180, 1800, 2880, 5400, 8100}},
        {"the latest time goes after it", 4.5, -1, 4, {180, 2880, 5400, 8100, 8100}},
        {"a later time goes at the end", 7.0, -1, 4, {180, 2880, 5400, 8100, 12600}},
        {"a taken earlier time is refused", 1.6, -1, -1, {180, 2880, 5400, 8100}},
    };
    for (const Case& c : cases) {
        THRUSTORB2 m;
        EXPECT_EQ(m.AddManeuver(c.time, c.selection, 0.05), c.position) << c.what;
        EXPECT_EQ(Times(m), c.times) << c.what;
    }
    // With unscheduled lines after the latest entry, an empty time goes
    // before the selected line.
    THRUSTORB2 m;
    m.AddManeuver(std::nullopt, -1, 0.01);
    m.AddManeuver(std::nullopt, -1, 0.02);
    m.CurrentDirection = Up;
    m.CurrentReference = false;
    EXPECT_EQ(m.AddManeuver(std::nullopt, 5, 0.03), 5);
    EXPECT_EQ(m.Maneuvers[5], (ManeuverEntry{-1, Up, false, 0.03}));
    EXPECT_EQ(m.Maneuvers[6].Impulse, 0.02);
    EXPECT_EQ(m.FormatManeuver(5).Time, "Indef.");
    EXPECT_EQ(m.FormatManeuver(5).Direction, "Manual");
    // In SI units the impulse box holds km/s.
    THRUSTORB2 si;
    si.NaturalUnits = false;
    si.AddManeuver(std::nullopt, -1, 7.905 / std::sqrt(2.0));
    EXPECT_NEAR(si.Maneuvers.back().Impulse, 1, 1e-12);
}

TEST(Timetable, PushesAreRecordedAndReproduced)
{
    THRUSTORB2 m;
    m.ReproduceMode = false; // Store
    struct Push { int step, button; double impulse; };
    const Push pushes[] = {{300, Forward, 0.05}, {1000, Up, 0.03}, {1000, Backward, 0.02}, {2500, Down, 0.04}};
    for (const Push& p : pushes) {
        while (m.F.StepCount < p.step) m.Step();
        m.CurrentImpulse = p.impulse;
        m.ComputeImpulse(p.button);
        m.ApplyImpulse();
        // The entry keeps its own impulse: set it as the list would.
        m.Maneuvers[m.ManeuverIndex].Impulse = p.impulse;
        m.AfterPush(p.button);
    }
    while (m.F.StepCount < 4000) m.Step();
    const FlightState flown = m.F;
    // The list ends with an unscheduled line after the last push; the rest
    // of the old plan is no longer scheduled.
    EXPECT_EQ(Times(m), (std::vector<int32_t>{300, 1000, 1000, 2500, -1}));
    EXPECT_EQ(m.Maneuvers[2].Direction, Backward);
    EXPECT_EQ(m.ListLine(4), "0.040     Indef.     Manual");

    // Reproduced: the same flight, equal times included.
    m.ReproduceMode = true;
    m.ResetSimulation();
    while (m.F.StepCount < 4000) m.Step();
    EXPECT_EQ(m.F.X, flown.X);
    EXPECT_EQ(m.F.Y, flown.Y);
    EXPECT_EQ(m.F.VX, flown.VX);
    // ... and replayed for the printer.
    m.ResetForReplay();
    while (m.F.StepCount < 4000) m.ReplayStep();
    EXPECT_EQ(m.F.X, flown.X);
    EXPECT_EQ(m.F.VY, flown.VY);
}

TEST(Timetable, EqualTimesAllFireAndUnscheduledEntriesDoNotBlock)
{
    struct Recorder : ImpulseListener {
        std::vector<double> dv; // signed: negative backwards
        THRUSTORB2* m = nullptr;
        void BeforeImpulse() override
        {
            const double along = m->F.DVX * m->F.VX + m->F.DVY * m->F.VY;
            dv.push_back(along < 0 ? -std::hypot(m->F.DVX, m->F.DVY) : std::hypot(m->F.DVX, m->F.DVY));
        }
    };
    // An unscheduled first entry, then two at the same step, then one later.
    const std::vector<ManeuverEntry> table = {
        {-1, Forward, true, 0.5}, {100, Forward, true, 0.01}, {100, Forward, true, 0.02}, {200, Backward, true, 0.04}};
    for (bool replay : {false, true}) {
        THRUSTORB2 m;
        m.Maneuvers = table;
        m.ReproduceMode = true;
        m.ResetSimulation();
        if (replay) m.ResetForReplay();
        Recorder r;
        r.m = &m;
        for (int i = 0; i < 300; ++i) replay ? (void)m.ReplayStep(&r) : (void)m.Step(&r);
        ASSERT_EQ(r.dv.size(), 3u) << replay;
        EXPECT_NEAR(r.dv[0], 0.01, 1e-12);
        EXPECT_NEAR(r.dv[1], 0.02, 1e-12);
        EXPECT_NEAR(r.dv[2], -0.04, 1e-12);
        // The replay leaves the timetable and the mode as they were.
        if (replay) {
            EXPECT_EQ(m.Maneuvers, table);
            EXPECT_TRUE(m.ReproduceMode);
        }
    }
}

TEST(Timetable, ReproduceSwitchesToStoreAtTheEnd)
{
    THRUSTORB2 m;
    m.Maneuvers = {{10, Forward, true, 0.01}};
    m.ResetSimulation();
    while (m.F.StepCount < 20) m.Step();
    EXPECT_FALSE(m.ReproduceMode);
    EXPECT_EQ(m.LastManeuver(), 1);
    EXPECT_EQ(m.ManeuverIndex, 1);
    EXPECT_EQ(m.FormatManeuver(1).Direction, "Manual");
}

TEST(Timetable, RerunsLeaveTheListAsTheFirstFlightLeftIt)
{
    // The first flight appends one spare line after the last maneuver; the
    // reruns find it there and append none.
    THRUSTORB2 m;
    m.Maneuvers = {{10, Backward, true, 0.25}};
    std::vector<ManeuverEntry> afterFirst;
    for (int run = 0; run < 3; ++run) {
        m.ReproduceMode = true;
        m.ResetSimulation();
        while (m.F.StepCount < 20) m.Step();
        EXPECT_FALSE(m.ReproduceMode) << run;
        EXPECT_EQ(m.ManeuverIndex, 1) << run;
        if (run == 0) afterFirst = m.Maneuvers;
        EXPECT_EQ(m.Maneuvers, afterFirst) << run;
    }
    ASSERT_EQ(afterFirst.size(), 2u);
    EXPECT_EQ(m.FormatManeuver(1).Time, "Indef.");
}

TEST(Timetable, InSITheTimeBoxCountsTheStationsOwnPeriod)
{
    // One period of a station h planet radii up lasts 1.4064 (1 + h)^1.5 h.
    struct Case { double h; double seconds; const char* text; };
    const Case cases[] = {
        {0.01, 5139.0, "1:25:39"},
        {1, 14321.0, "3:58:41"},
        {5, 74412.0, "20:40:12"},
    };
    for (const Case& c : cases) {
        THRUSTORB2 m;
        m.NaturalUnits = false;
        m.StationHeight = c.h;
        EXPECT_EQ(m.TimeBoxSteps(c.seconds), 1800) << c.h;
        m.Maneuvers[0].Time = 1800;
        EXPECT_EQ(m.FormatManeuver(0).Time, c.text) << c.h;
    }
}
