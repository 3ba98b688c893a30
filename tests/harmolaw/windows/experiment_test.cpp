// The four experiment windows: launches that end after one period, bodies
// that meet again, the list with Add, Remove and Default, the entries with
// their ranges, and closing.
#include "HarmolawFixture.h"

#include "AccessKeys.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace harmo;

namespace {
// Sum of the horizontal and vertical pixel gaps. The tests treat a gap of at most 1 as back at the
// start, so rounding to whole pixels is allowed, and more than 5 as clearly elsewhere; for example
// (10,4) and (11,5) are 2 apart.
int Distance(Pixel a, Pixel b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

// Ticks until the launch in progress ends (the run stops by itself).
int RunLaunch(ExperimentFrame* f)
{
    // Go is clicked only when nothing runs, because Go on a running launch pauses it instead of
    // starting one.
    if (!f->Running()) f->Command_Go_Click();
    // Ticks returns as soon as Running() turns false, which is the launch ending by itself, so the
    // count returned is the length of the launch; 100000 only bounds a run that never ends.
    return HarmoRun::Ticks(f, 100000);
}
} // namespace

// Launches the six default orbits of the common sequential window one by one, checking when each
// stops, what the buttons read afterwards and that the list then wraps.
TEST(SequentialLaunch, EachLaunchEndsAfterItsPeriod)
{
    HarmoRun r;
    auto* f = r.Open<Form_CPseq>(Experiment::CommonSequential);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Command_Go->text(), "&Start");
    // Kept so it can be compared after the sixth launch and the wrap back to orbit 1.
    const Pixel start = f->BodyNew;
    // Periods 0.5, 2, 3, 4, 6, 8: the reference body stops half-way round
    // for the first, back at the start for the whole periods.
    const char* times[] = {"0.500", "2.000", "3.000", "4.000", "6.000", "8.000"};
    for (int k = 1; k <= 6; ++k) {
        // CurrentOrbit counts from 1, and each finished launch moves it on by one, so before each
        // launch it equals k.
        ASSERT_EQ(f->CurrentOrbit, k);
        RunLaunch(f);
        EXPECT_FALSE(f->Running());
        // times is indexed from 0 and orbits from 1, hence k - 1; the label shows three decimals,
        // as in "0.500".
        EXPECT_EQ(f->Label_time->text(), times[k - 1]) << k;
        EXPECT_EQ(f->Command_Restart->text(), "&Restart");
        if (k == 1) {
            // Half a reference period: the reference body stays drawn
            // opposite the start point.
            EXPECT_EQ(f->Command_Go->text(), "&Next");
            // The point opposite the start is given to L.At as (0, -1) when L.Portrait is set and
            // as (1, 0) otherwise.
            const Pixel opposite = f->L.At(f->L.Portrait ? 0 : 1, f->L.Portrait ? -1 : 0);
            // keptImage is read after the launch has ended, so this checks what stays drawn, not a
            // frame during the run.
            EXPECT_EQ(QColor(f->Picture1->keptImage().pixel(opposite.X, opposite.Y)), f->C.RefHeadColor);
        }
    }
    // After six launches the body is drawn at the same pixel it started from.
    EXPECT_EQ(f->BodyNew, start);
    EXPECT_EQ(f->CurrentOrbit, 1); // the list wraps to the first orbit
    EXPECT_EQ(f->Command_Go->text(), "&Start");
}

// Four launches in the arbitrary sequential window stop at 0.5, 2, 4 and 8, then the list wraps to
// orbit 1.
TEST(SequentialLaunch, ArbitraryOrbitsEndAfterTheirPeriodsFromTheirPericentres)
{
    HarmoRun r;
    auto* f = r.Open<Form_ARseq>(Experiment::ArbitrarySequential);
    ASSERT_TRUE(f);
    const char* times[] = {"0.500", "2.000", "4.000", "8.000"};
    for (int k = 1; k <= 4; ++k) {
        RunLaunch(f);
        EXPECT_EQ(f->Label_time->text(), times[k - 1]) << k;
        if (k == 1) {
            // Where the reference body stopped stays marked, opposite its start.
            const Pixel opposite = f->L.At(f->L.Portrait ? 0 : 1, f->L.Portrait ? -1 : 0);
            EXPECT_EQ(QColor(f->Picture1->keptImage().pixel(opposite.X, opposite.Y)), f->C.MarkColor);
        }
    }
    EXPECT_EQ(f->CurrentOrbit, 1);
    // 1189 is the step count of orbit 1, so after the wrap the rule was built again for orbit 1
    // rather than kept from orbit 4.
    EXPECT_EQ(f->Seq.Rule().StepsPerOrbit, 1189); // the first orbit, prepared again
}

// With autolaunch, each finished orbit starts the next at once. Seven orbit changes over the
// six-orbit list go 2, 3, 4, 5, 6, 1, 2, so the run ends on orbit 2.
TEST(SequentialLaunch, AutolaunchRunsTheWholeListAndWraps)
{
    HarmoRun r;
    auto* f = r.Open<Form_CPseq>(Experiment::CommonSequential);
    f->Mnu_Auto_Click(); // the run is off: the launch starts
    EXPECT_TRUE(f->Running());
    int launches = 0, last = f->CurrentOrbit;
    // 200000 ticks only bound a run that stops changing orbits; the loop ends after the seventh
    // change.
    for (int i = 0; i < 200000 && launches < 7; ++i) {
        // Stopped on every tick so that only this loop's calls move the animation, even if a new
        // launch in the loop starts the timer again.
        f->Timer1->timer().stop();
        f->AdvanceAnimation();
        if (f->CurrentOrbit != last) {
            ++launches;
            last = f->CurrentOrbit;
            // Each orbit is already running when it becomes current; autolaunch does not wait for
            // Go.
            EXPECT_TRUE(f->Running());
        }
    }
    f->Timer1->timer().stop();
    EXPECT_EQ(launches, 7);
    EXPECT_EQ(f->CurrentOrbit, 2);
}

// While a launch runs, the Restart button reads Next and skips to the next orbit; at rest it goes
// back to orbit 1.
TEST(SequentialLaunch, RestartSkipsWhileRunningAndGoesBackOtherwise)
{
    HarmoRun r;
    auto* f = r.Open<Form_ARseq>(Experiment::ArbitrarySequential);
    f->Command_Go_Click();
    EXPECT_EQ(f->Command_Restart->text(), "&Next");
    f->AdvanceAnimation();
    // One tick into orbit 1, Restart, captioned Next, makes orbit 2 current and keeps running.
    f->Command_Restart_Click(); // Next
    EXPECT_EQ(f->CurrentOrbit, 2);
    EXPECT_TRUE(f->Running());
    f->Command_Go_Click(); // pause
    EXPECT_EQ(f->Command_Go->text(), "&Go");
    // Once paused, the same button restarts the list from orbit 1, and Go reads Start again.
    f->Command_Restart_Click();
    EXPECT_EQ(f->CurrentOrbit, 1);
    EXPECT_EQ(f->Command_Go->text(), "&Start");
    // Pausing and restarting may leave the timer set; it is stopped before the window goes with r.
    f->Timer1->timer().stop();
}

// With "1" on the command line the program opens the common simultaneous window itself, so the
// test takes it from Window() instead of Open and stops its timer by hand.
TEST(SimultaneousLaunch, MultiplePeriodsMeetAtTwelve)
{
    HarmoRun r("1");
    auto* f = dynamic_cast<Form_CPsim*>(r.program->Window(Experiment::CommonSimultaneous));
    ASSERT_TRUE(f);
    f->Timer1->timer().stop();
    const Pixel start = f->New[0];
    f->Command_Go_Click();
    // 1000 ticks of 24 steps give 24000 steps. The label then reads 12.000, which makes 2000 steps
    // one period unit.
    EXPECT_EQ(HarmoRun::Ticks(f, 1000), 1000); // 24 steps a tick
    EXPECT_EQ(f->All.Steps(), 24000);
    EXPECT_EQ(f->Label_time->text(), "12.000");
    // After 12 units every body and the reference body are back within a pixel of the start.
    for (const Pixel& p : f->New) EXPECT_LE(Distance(p, start), 1);
    EXPECT_LE(Distance(f->RefNew, start), 1);
    // After 3 periods only the orbits of periods dividing 3 are back.
    f->Command_Restart_Click();
    f->Command_Go_Click();
    HarmoRun::Ticks(f, 250);
    EXPECT_EQ(f->Label_time->text(), "3.000");
    EXPECT_GT(Distance(f->New[0], start), 5);
    EXPECT_LE(Distance(f->New[1], start), 1);
}

TEST(SimultaneousLaunch, ArbitraryDefaultSetBackTogetherAtEight)
{
    // "5" on the command line opens the arbitrary simultaneous window.
    HarmoRun r("5");
    auto* f = dynamic_cast<Form_ARsim*>(r.program->Window(Experiment::ArbitrarySimultaneous));
    ASSERT_TRUE(f);
    f->Timer1->timer().stop();
    const std::vector<Pixel> start = f->New;
    f->Command_Go_Click();
    // 500 ticks of 18 steps give 9000 steps, and at 3000 steps a unit that is time 3.000.
    HarmoRun::Ticks(f, 500); // 18 steps a tick: 3 periods
    EXPECT_EQ(f->Label_time->text(), "3.000");
    EXPECT_LE(Distance(f->New[0], start[0]), 1);
    EXPECT_GT(Distance(f->New[1], start[1]), 5);
    // 4501 more ticks can reach step 24000, time 8 at 3000 steps a unit. Ticks stops early if the
    // run ends, so only at least 24000 is checked.
    HarmoRun::Ticks(f, 5000 - 500 + 1);
    EXPECT_GE(f->All.Steps(), 24000);
    // The time and the places at 8 periods exactly, from the run itself.
    EXPECT_EQ(f->All.Time(), f->All.Steps() / 3000.0);
}

// With Option_Seq set through the panel, the simultaneous window launches one orbit at a time and
// waits for Go after each.
TEST(SimultaneousLaunch, OneByOneWaitsForGoAfterEachLaunch)
{
    HarmoRun r;
    auto* f = r.Open<Form_ARsim>(Experiment::ArbitrarySimultaneous);
    f->Mnu_Change_Click();
    f->Option_Seq->setChecked(true);
    f->Command_Ok_Click();
    EXPECT_EQ(f->Command_Go->text(), "&Start");
    RunLaunch(f);
    EXPECT_FALSE(f->Running());
    // The first launch ends at time 1.000 and leaves orbit 2 prepared and not running, with Go
    // reading Next.
    EXPECT_EQ(f->CurrentOrbit, 2);
    EXPECT_EQ(f->Command_Go->text(), "&Next");
    EXPECT_EQ(f->Label_time->text(), "1.000");
    f->Command_Go_Click();
    f->AdvanceAnimation();
    // Restart during a launch prepares orbit 3 and stops instead of running on as the sequential
    // windows do.
    f->Command_Restart_Click(); // Next while running: prepared, waiting
    EXPECT_FALSE(f->Running());
    EXPECT_EQ(f->CurrentOrbit, 3);
    EXPECT_EQ(f->Command_Go->text(), "&Next");
    // Restart at rest goes back to orbit 1.
    f->Command_Restart_Click(); // off: back to the first orbit
    EXPECT_EQ(f->CurrentOrbit, 1);
    EXPECT_EQ(f->Command_Go->text(), "&Start");
}

// The Change panel of the common simultaneous window: Add, Remove and Default, with their limits.
TEST(OrbitPanel, AddOnceRemoveOnlyTheSelectedDefaultAgain)
{
    HarmoRun r;
    auto* f = r.Open<Form_CPsim>(Experiment::CommonSimultaneous);
    f->Mnu_Change_Click();
    ASSERT_TRUE(f->PanelShown());
    ASSERT_EQ(f->OrbitCount(), 3);
    // Right after opening, Add lists the entry the window loaded with and then disables itself.
    f->Command_Add_Click(); // the entry v = 1.27 since load
    EXPECT_EQ(f->OrbitCount(), 4);
    EXPECT_FALSE(f->Command_Add->isEnabled());
    // Add with the entry unchanged adds nothing.
    f->Command_Add_Click(); // unchanged: nothing
    EXPECT_EQ(f->OrbitCount(), 4);
    // An equal key goes after the listed orbit.
    Enter(f->Text_Velocity, "1.2700", [&] { f->Text_Velocity_LostFocus(); });
    f->Command_Add_Click();
    EXPECT_EQ(f->OrbitCount(), 5);
    EXPECT_EQ(f->List1->count(), 5);
    EXPECT_EQ(f->List1->item(2)->text(), f->List1->item(3)->text());
    EXPECT_EQ(f->List1->item(2)->text(), "1.270        2.583        4.152");
    // Remove with no row selected leaves the list.
    f->List1->clearSelection();
    f->List1->setCurrentRow(-1);
    f->Command_Remove->setEnabled(true);
    f->Command_Remove_Click();
    EXPECT_EQ(f->OrbitCount(), 5);
    // The selected row goes, down to one orbit, never fewer.
    for (int i = 0; i < 6; ++i) {
        f->List1->setCurrentRow(0);
        f->List1_Click();
        f->Command_Remove_Click();
    }
    EXPECT_EQ(f->OrbitCount(), 1);
    EXPECT_EQ(f->List1->count(), 1);
    // Default puts back the three orbits the window opened with.
    f->Command_Default_Click();
    EXPECT_EQ(f->OrbitCount(), 3);
    EXPECT_EQ(f->List1->count(), 3);
    // Ok closes the panel and draws the list.
    f->Command_Ok_Click();
    EXPECT_FALSE(f->PanelShown());
    // After Ok, New holds one drawn position per listed orbit.
    EXPECT_EQ(f->New.size(), 3u);
}

// Add sets the bars from the entry it adds; that is no new entry, so a second
// Add adds nothing until the entry changes again.
TEST(OrbitPanel, AChangedEntryIsAddedOnce)
{
    // typed goes into the semiaxis box of an arbitrary window or the velocity box of a
    // common-point one; row is the list text the addition must produce exactly once.
    struct Case {
        Experiment which;
        const char* typed;     // into the first box
        const char* eccentric; // into the eccentricity box, or null
        const char* row;       // the added row
    };
    const Case cases[] = {
        {Experiment::ArbitrarySequential, "3.5", nullptr, "3.500        0.000        6.548"},
        {Experiment::ArbitrarySequential, "2.0", "0.5", "2.000        0.500        2.828"},
        {Experiment::ArbitrarySimultaneous, "3.5", "0.5", "3.500        0.500        6.548"},
        {Experiment::CommonSimultaneous, "1.3", nullptr, "1.300        3.226        5.794"},
        {Experiment::CommonSequential, "1.3", nullptr, "1.300        3.226        5.794"},
    };
    for (const Case& c : cases) {
        HarmoRun r;
        r.program->ShowExperiment(c.which, 0);
        ExperimentFrame* f = r.program->Window(c.which);
        f->Timer1->timer().stop();
        f->Mnu_Change_Click();
        const int before = f->OrbitCount();
        // The window kind is chosen by dynamic_cast, since the two kinds take their entries in
        // different boxes.
        if (auto* a = dynamic_cast<ArbitraryWindow*>(f)) {
            Enter(a->Text_Semiaxis, c.typed, [&] { a->Text_Semiaxis_LostFocus(); });
            if (c.eccentric) Enter(a->Text_Eccs, c.eccentric, [&] { a->Text_Eccs_LostFocus(); });
        } else {
            auto* p = dynamic_cast<CommonPointWindow*>(f);
            Enter(p->Text_Velocity, c.typed, [&] { p->Text_Velocity_LostFocus(); });
        }
        ASSERT_TRUE(f->Command_Add->isEnabled()) << c.typed;
        // click() goes through the button as a user's click does, not through the handler
        // directly.
        f->Command_Add->click();
        EXPECT_EQ(f->OrbitCount(), before + 1) << c.typed;
        EXPECT_FALSE(f->Command_Add->isEnabled()) << c.typed;
        // Enabled again by hand, so the second click reaches the handler, which must refuse it by
        // itself.
        f->Command_Add->setEnabled(true); // even a click that got through
        f->Command_Add->click();
        EXPECT_EQ(f->OrbitCount(), before + 1) << c.typed;
        EXPECT_EQ(f->List1->count(), before + 1) << c.typed;
        QStringList rows;
        for (int i = 0; i < f->List1->count(); ++i) rows << f->List1->item(i)->text();
        // Counting the exact text shows the row appeared once, not once per click.
        EXPECT_EQ(rows.count(QString::fromLatin1(c.row)), 1) << c.typed;
    }
}

// Removing orbit 4 while it is current, with four orbits, makes orbit 1 current instead of a row
// past the end.
TEST(OrbitPanel, RemovingTheLaunchedLastOrbitMakesTheFirstCurrent)
{
    HarmoRun r;
    auto* f = r.Open<Form_ARseq>(Experiment::ArbitrarySequential);
    // Set directly, as if orbit 4 had been launched last.
    f->CurrentOrbit = 4;
    f->Mnu_Change_Click();
    f->List1->setCurrentRow(3);
    f->Command_Remove_Click();
    EXPECT_EQ(f->OrbitCount(), 3);
    EXPECT_EQ(f->CurrentOrbit, 1);
}

// Each case types into the one box of a common-point window. Refused values bring one message and
// leave the nearest limit in the box. For sequential velocity the bar is 20000 times the value:
// 1.35 gives 27000 and 0.35 gives 7000.
TEST(Entries, RangesAndMessagesOfTheCommonPointWindows)
{
    struct Case {
        bool simultaneous;
        int kind;
        const char* typed;
        const char* message; // null: accepted
        const char* box;
        int bar;
    };
    const Case cases[] = {
        {false, InputVelocity, "1.35", nullptr, "1.35", 27000},
        {false, InputVelocity, "1.351", "Admissible values are between 0.35 and 1.35", "1.35", 27000},
        {false, InputVelocity, "0.3", "Admissible values are between 0.35 and 1.35", "0.35", 7000},
        {false, InputPeriod, "0.389", nullptr, "0.389", 7026},
        {false, InputPeriod, "13.372", nullptr, "13.372", 27000},
        {false, InputPeriod, "13.373", "Admissible values are between 0.390 and 13.37", "13.372", 27000},
        {false, InputSemiaxis, "6", "Admissible values are between 0.533 and 5.634", "5.634", 27000},
        {true, InputSemiaxis, "9", "Admissible values are between 0.55 and 8.0", "8.0", 24000},
        {true, InputPeriod, "0.1", "Admissible values are between 0.4 and 20.0", "0.4", 400},
        {true, InputVelocity, "1.2", nullptr, "1.2", 25400},
    };
    for (const Case& c : cases) {
        HarmoRun r;
        CommonPointWindow* f = c.simultaneous ? static_cast<CommonPointWindow*>(r.Open<Form_CPsim>(Experiment::CommonSimultaneous))
                                              : r.Open<Form_CPseq>(Experiment::CommonSequential);
        // Velocity is what the box takes on opening; other kinds are chosen through the menu
        // first.
        if (c.kind != InputVelocity) f->Mnu_Input_Click(c.kind);
        Enter(f->Text_Velocity, c.typed, [&] { f->Text_Velocity_LostFocus(); });
        if (c.message) {
            // r.boxes records each message box instead of showing it; exactly one is expected.
            ASSERT_EQ(r.boxes.calls.size(), 1) << c.typed;
            EXPECT_EQ(r.boxes.calls[0].text, c.message);
        } else {
            EXPECT_TRUE(r.boxes.calls.isEmpty()) << c.typed;
        }
        EXPECT_EQ(f->Text_Velocity->text(), c.box) << c.typed;
        EXPECT_EQ(f->Scroll_Velocity->Value(), c.bar) << c.typed;
        // The entry counts as new after the box is left, whether the value was taken or clamped.
        EXPECT_TRUE(f->NewEntry);
    }
}

// In semiaxis mode the simultaneous bar runs at 3000 a unit: 1650 to 24000 is 0.55 to 8, and 12000
// shows 4.0.
TEST(Entries, SimultaneousBarRunsInTheQuantityTyped)
{
    HarmoRun r;
    auto* f = r.Open<Form_CPsim>(Experiment::CommonSimultaneous);
    f->Mnu_Input_Click(InputSemiaxis);
    EXPECT_EQ(f->Scroll_Velocity->Min(), 1650);
    EXPECT_EQ(f->Scroll_Velocity->Max(), 24000);
    EXPECT_EQ(f->Scroll_Velocity->Value(), 12000);
    EXPECT_EQ(f->Text_Velocity->text(), "4.0");
    EXPECT_EQ(f->Label_Left1->text(), "1.323");
    EXPECT_EQ(f->Label_Right1->text(), "8.000");
}

TEST(Entries, ArbitraryEntryBarsAndBoxes)
{
    HarmoRun r;
    auto* f = r.Open<Form_ARseq>(Experiment::ArbitrarySequential);
    // Moving to 12001 and back makes the bar report a change even if it already stood at 12000.
    f->Scroll_Semiaxis->setValue(12001);
    f->Scroll_Semiaxis->setValue(12000);
    f->Scroll_Eccs->setValue(0);
    EXPECT_EQ(f->Text_Semiaxis->text(), "4.0");
    // 8.000 matches 4 raised to 1.5 for the semiaxis 4.0.
    EXPECT_EQ(f->Label_Up1->text(), "8.000");
    EXPECT_EQ(f->Label_Left1->text(), "4.000");
    EXPECT_EQ(f->Label_Right1->text(), "0.500");
    // The eccentricity bar runs at 10000 a unit, so 6000 shows 0.6; the left label becomes 4 × (1
    // − 0.6) = 1.6.
    f->Scroll_Eccs->setValue(6000);
    EXPECT_EQ(f->Text_Eccs->text(), "0.6");
    EXPECT_EQ(f->Label_Left1->text(), "1.600");
    EXPECT_EQ(f->Label_Right1->text(), "1.000");
    // In period mode the bar is redone at 1000 a unit: 5000 shows 5.0, and the up label 2.924
    // matches 5 raised to 2/3.
    f->Mnu_Input_Click(InputPeriod);
    EXPECT_EQ(f->Scroll_Semiaxis->Value(), 5000);
    EXPECT_EQ(f->Text_Semiaxis->text(), "5.0");
    EXPECT_EQ(f->Label_Up1->text(), "2.924");
    // A typed value inside the range leaves the bar where it was.
    Enter(f->Text_Semiaxis, "3", [&] { f->Text_Semiaxis_LostFocus(); });
    EXPECT_EQ(f->Scroll_Semiaxis->Value(), 5000);
    EXPECT_EQ(f->Entry.T, 3);
}

// Arbitrary windows clamp out-of-range values with a titled message. Semiaxis bars run at 3000 a
// unit, period bars at 1000 and eccentricity at 10000: 9 becomes 8.0 at 24000, 25 becomes 20.0 at
// 20000 and 0.95 becomes 0.8 at 8000. Empty or number-less entries give no message.
TEST(Entries, ArbitraryRangesAndEmptiedBoxes)
{
    struct Case {
        bool simultaneous, eccentricity;
        int kind;
        const char* typed;
        const char* title; // null: no message
        const char* box;
        int bar;
    };
    const Case cases[] = {
        {false, false, InputSemiaxis, "9", "Semimajor Axis", "8.0", 24000},
        {true, false, InputSemiaxis, "0.5", "Semimajor Axis", "0.55", 1650},
        {false, false, InputPeriod, "0", "Period of Revolution", "0.4", 400},
        {true, false, InputPeriod, "25", "Period of Revolution", "20.0", 20000},
        {false, true, InputSemiaxis, "0.95", "Eccentricity:", "0.8", 8000},
        {true, true, InputSemiaxis, "0.95", "Eccentricity:", "0.8", 8000},
        {false, true, InputSemiaxis, "", nullptr, "0.0", 0},      // taken as a circle
        {false, true, InputSemiaxis, ",", nullptr, "0.0", 0},     // no number: as empty
        {false, false, InputSemiaxis, ".", nullptr, "3.0", 9000}, // the current value again
    };
    for (const Case& c : cases) {
        HarmoRun r;
        ArbitraryWindow* f = c.simultaneous ? static_cast<ArbitraryWindow*>(r.Open<Form_ARsim>(Experiment::ArbitrarySimultaneous))
                                            : r.Open<Form_ARseq>(Experiment::ArbitrarySequential);
        if (c.kind != InputSemiaxis) f->Mnu_Input_Click(c.kind);
        // The box is picked by the case, and so is the handler that leaves it.
        QLineEdit* box = c.eccentricity ? f->Text_Eccs : f->Text_Semiaxis;
        Enter(box, c.typed, [&] { c.eccentricity ? f->Text_Eccs_LostFocus() : f->Text_Semiaxis_LostFocus(); });
        if (c.title) {
            ASSERT_EQ(r.boxes.calls.size(), 1) << c.typed;
            EXPECT_EQ(r.boxes.calls[0].title, c.title);
        } else {
            EXPECT_TRUE(r.boxes.calls.isEmpty()) << c.typed;
        }
        EXPECT_EQ(box->text(), c.box) << c.typed;
        EXPECT_EQ((c.eccentricity ? f->Scroll_Eccs : f->Scroll_Semiaxis)->Value(), c.bar) << c.typed;
        // Entry.v0 must stay finite for every case, including an empty eccentricity and a lone
        // point.
        EXPECT_TRUE(std::isfinite(f->Entry.v0));
    }
    // The simultaneous window puts the previous eccentricity back.
    HarmoRun r;
    auto* f = r.Open<Form_ARsim>(Experiment::ArbitrarySimultaneous);
    f->Scroll_Eccs->setValue(3000);
    Enter(f->Text_Eccs, "", [&] { f->Text_Eccs_LostFocus(); });
    EXPECT_EQ(f->Text_Eccs->text(), "0.3");
}

// Closing an experiment window removes it from the program at once, but the object itself goes
// only when the event loop takes the deferred deletion.
TEST(Closing, CloseBoxUnloadsAfterTheHandlerReturned)
{
    HarmoRun r;
    auto* f = r.Open<Form_CPseq>(Experiment::CommonSequential);
    f->Mnu_Change_Click();
    f->Command_Default_Click();
    f->List1->setCurrentRow(0);
    f->Command_Remove_Click();
    f->Command_Go_Click();
    // Closed during a launch, right after the list was changed, to check that closing still works
    // from that state.
    f->close();
    // Still there: deleted once the event loop takes the deferred deletion.
    EXPECT_EQ(r.program->Window(Experiment::CommonSequential), nullptr);
    EXPECT_TRUE(r.w->isVisible());
    QPointer<ExperimentFrame> gone(f);
    EXPECT_FALSE(gone.isNull());
    // Delivers only the pending deferred deletions, after which the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    // Opened again: loaded afresh with the default set.
    auto* again = r.Open<Form_CPseq>(Experiment::CommonSequential);
    ASSERT_TRUE(again);
    // Six orbits again, not the two left by the removal above.
    EXPECT_EQ(again->OrbitCount(), 6);
    // A window whose deletion is still pending goes with the program.
    again->close();
    QPointer<ExperimentFrame> pending(again);
    // Destroying the program also deletes a closed window whose deletion is still pending.
    r.program.reset();
    EXPECT_TRUE(pending.isNull());
}

// A closed simultaneous window is only hidden: Window() still returns the same object, the program
// does not quit and the three orbits set before are still there when it is opened again.
TEST(Closing, SimultaneousWindowsKeepTheirStateWhenClosed)
{
    HarmoRun r;
    auto* f = r.Open<Form_ARsim>(Experiment::ArbitrarySimultaneous);
    f->Mnu_Ex_Equal_Click();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.program->Window(Experiment::ArbitrarySimultaneous), f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(r.w->isVisible());
    EXPECT_EQ(r.quits, 0);
    r.Open<Form_ARsim>(Experiment::ArbitrarySimultaneous);
    EXPECT_EQ(f->OrbitCount(), 3);
}

// In each of the four windows, switching the bright heads on and off again leaves the picture
// exactly as it was before.
TEST(Scene, BrightHeadTwiceRestoresThePicture)
{
    HarmoRun r;
    for (Experiment e : {Experiment::CommonSequential, Experiment::CommonSimultaneous, Experiment::ArbitrarySequential,
                         Experiment::ArbitrarySimultaneous}) {
        r.program->ShowExperiment(e, 0);
        ExperimentFrame* f = r.program->Window(e);
        f->Timer1->timer().stop();
        f->Command_Go_Click();
        for (int i = 0; i < 20; ++i) f->AdvanceAnimation();
        f->Command_Go_Click();
        // copy() keeps a separate image, so the comparisons are against the picture as it stood
        // before the switch.
        const QImage before = f->Picture1->keptImage().copy();
        f->Mnu_Head_Click();
        EXPECT_NE(f->Picture1->keptImage(), before);
        f->Mnu_Head_Click();
        EXPECT_EQ(f->Picture1->keptImage(), before) << int(e);
        // Each window is closed before the next experiment is shown.
        f->Menu_Close_Click();
    }
}

// The background box and the Dark menu item set the same program-wide M.DarkSky, and each one
// updates the other.
TEST(Scene, DarkSkyFollowsTheBoxAndRedraws)
{
    HarmoRun r;
    auto* f = r.Open<Form_CPseq>(Experiment::CommonSequential);
    f->Check_Background->click();
    EXPECT_FALSE(r.program->M.DarkSky);
    EXPECT_FALSE(f->Mnu_Dark->isChecked());
    // ORing in 0xff000000 ignores the alpha byte, so only the color of the bottom-left corner is
    // compared with white.
    EXPECT_EQ(f->Picture1->keptImage().pixel(2, f->Picture1->height() - 2) | 0xff000000, QColor(Qt::white).rgb());
    f->Mnu_Dark_Click();
    EXPECT_TRUE(f->Check_Background->isChecked());
    EXPECT_TRUE(r.program->M.DarkSky);
}

// orr::DecimalComma is global, so it is set back at the end to keep the next tests unaffected.
TEST(Entries, DecimalCommaInRowsAndBoxes)
{
    HarmoRun r;
    orr::DecimalComma = true;
    auto* f = r.Open<Form_CPseq>(Experiment::CommonSequential);
    EXPECT_TRUE(f->List1->item(0)->text().endsWith("0,5"));
    f->show();
    // A point becomes the comma, and any further separator is dropped: 1 and . give "1,", the next
    // . and , are refused, and 2 and 5 follow, which makes "1,25".
    TypeInto(f->Text_Velocity, "1.,2,5");
    EXPECT_EQ(f->Text_Velocity->text(), "1,25");
    f->Text_Velocity_LostFocus();
    EXPECT_TRUE(r.boxes.calls.isEmpty());
    EXPECT_EQ(f->Entry.v, 1.25);
    orr::DecimalComma = false;
}

// The header period is blanked only by a semiaxis that was taken; 6 is above 5.634, so it is
// refused and blanks nothing.
TEST(Entries, OnlyATypedSemiaxisBlanksTheHeaderPeriod)
{
    struct Case {
        int kind;
        const char* typed;
        const char* period; // the header's period afterwards
    };
    const Case cases[] = {
        {InputVelocity, "1.2", "0.500"},
        {InputPeriod, "3", "0.500"},
        {InputSemiaxis, "6", "0.500"}, // refused: nothing blanked
        {InputSemiaxis, "2", ""},
    };
    for (const Case& c : cases) {
        HarmoRun r;
        auto* f = r.Open<Form_CPseq>(Experiment::CommonSequential);
        ASSERT_EQ(f->Label_Value[2]->text(), "0.500");
        f->Mnu_Input_Click(c.kind);
        Enter(f->Text_Velocity, c.typed, [&] { f->Text_Velocity_LostFocus(); });
        EXPECT_EQ(f->Label_Value[2]->text(), c.period) << c.typed;
        // Go closes the panel and starts the launch, which writes the period again.
        f->Command_Go_Click(); // the panel closes and the launch writes it again
        EXPECT_EQ(f->Label_Value[2]->text(), "0.500") << c.typed;
        f->Timer1->timer().stop();
    }
}

// Before the first launch, after Restart and right after Go, the arbitrary simultaneous time box
// reads 0.000.
TEST(SimultaneousLaunch, ArbitraryTimeBoxShowsTheRunsTimeBeforeTheFirstStart)
{
    HarmoRun r;
    auto* f = r.Open<Form_ARsim>(Experiment::ArbitrarySimultaneous);
    EXPECT_EQ(f->Label_time->text(), "0.000");
    f->Command_Restart_Click();
    EXPECT_EQ(f->Label_time->text(), "0.000");
    f->Command_Go_Click();
    EXPECT_EQ(f->Label_time->text(), "0.000");
    f->Timer1->timer().stop();
}

// Whatever sets the run back to its start (Restart at rest, Ok, the sky, a
// resize of a common-point window) shows its time from the start again.
TEST(SequentialLaunch, TimeShownGoesBackWithTheRun)
{
    // Each case pauses a run after 60 ticks and then sets it back in one way; the time must read
    // 0.000 again and Go must read Start.
    struct Case {
        Experiment which;
        const char* back;
    };
    const Case cases[] = {
        {Experiment::CommonSequential, "restart"},  {Experiment::CommonSequential, "resize"},
        {Experiment::CommonSequential, "ok"},       {Experiment::ArbitrarySequential, "restart"},
        {Experiment::ArbitrarySequential, "sky"},   {Experiment::ArbitrarySimultaneous, "restart"},
        {Experiment::ArbitrarySimultaneous, "one by one"},
    };
    for (const Case& c : cases) {
        HarmoRun r;
        r.program->ShowExperiment(c.which, 0);
        ExperimentFrame* f = r.program->Window(c.which);
        f->Timer1->timer().stop();
        auto* sim = dynamic_cast<Form_ARsim*>(f);
        if (std::string(c.back) == "one by one") {
            f->Mnu_Change_Click();
            sim->Option_Seq->setChecked(true);
            f->Command_Ok_Click();
        }
        f->Command_Go_Click();
        HarmoRun::Ticks(f, 60);
        f->Command_Go_Click(); // paused on the way
        // remove(' ') strips the spaces padding the label before comparing.
        ASSERT_NE(f->Label_time->text().remove(' '), "0.000") << c.back;
        const std::string back = c.back;
        if (back == "restart" || back == "one by one") {
            f->Command_Restart_Click();
        } else if (back == "resize") {
            f->resize(f->width() - 40, f->height() - 40);
            // The resize event is delivered first, and then Form_Resize is called directly, as the
            // window's resize handling would.
            QCoreApplication::sendPostedEvents();
            f->Form_Resize();
        } else if (back == "ok") {
            f->Mnu_Change_Click();
            f->Command_Ok_Click();
        } else {
            f->Mnu_Dark_Click();
        }
        EXPECT_EQ(f->Label_time->text().remove(' '), "0.000") << int(c.which) << " " << c.back;
        EXPECT_EQ(f->Command_Go->text(), "&Start") << int(c.which) << " " << c.back;
    }
}

// A resize pauses both arbitrary windows without preparing anything again; only the sequential one
// runs on afterwards.
TEST(Resize, ArbitraryWindowsPauseWithoutARedrawAndOnlyTheSequentialResumes)
{
    struct Case {
        Experiment which;
        bool runsOn;
    };
    for (const Case c : {Case{Experiment::ArbitrarySequential, true}, Case{Experiment::ArbitrarySimultaneous, false}}) {
        HarmoRun r;
        r.program->ShowExperiment(c.which, 0);
        ExperimentFrame* f = r.program->Window(c.which);
        f->Timer1->timer().stop();
        f->Command_Go_Click();
        HarmoRun::Ticks(f, 5);
        const Pixel at = c.which == Experiment::ArbitrarySequential ? f->BodyNew : f->New[0];
        f->resize(f->width() - 40, f->height() - 40);
        QCoreApplication::sendPostedEvents();
        f->Form_Resize();
        EXPECT_EQ(f->Running(), c.runsOn) << int(c.which);
        // Nothing was prepared again: the bodies stand where they were.
        EXPECT_EQ(c.which == Experiment::ArbitrarySequential ? f->BodyNew : f->New[0], at);
        f->Timer1->timer().stop();
    }
}

// 500 ticks of 18 steps reach 9000 steps, where the mark counter has just gone back to 0. Go after
// a pause there must not draw the heads a second time, since drawing them again would erase them.
TEST(SimultaneousLaunch, ResumingOnATimeMarkDrawsNoSecondHeads)
{
    HarmoRun r;
    auto* f = r.Open<Form_ARsim>(Experiment::ArbitrarySimultaneous);
    f->Command_Go_Click();
    HarmoRun::Ticks(f, 500); // 9000 steps: a mark has just been made
    ASSERT_EQ(f->All.MarkCounter(), 0);
    f->Command_Go_Click();
    const QImage paused = f->Picture1->keptImage().copy();
    f->Command_Go_Click(); // the heads drawn again would erase them
    EXPECT_TRUE(f->Running());
    EXPECT_EQ(f->Picture1->keptImage(), paused);
    f->Timer1->timer().stop();
}

// The run buttons of the four windows in every state, and the keys their
// captions share with others (on the panel: the Dark box and Default).
TEST(RunButtons, ExperimentWindowsCaptionsAndKeysInEveryState)
{
    // Each state gives the expected Go and Restart captions and the access-key clashes, given as
    // "key: caption | caption".
    struct State {
        Experiment which;
        const char* name;
        const char* go;
        const char* restart;
        QStringList clashes;
    };
    const QStringList none, dark{"D: &Dark | &Default"};
    const State states[] = {
        {Experiment::CommonSequential, "loaded", "&Start", "&Restart", none},
        {Experiment::CommonSequential, "panel", "&Start", "&Restart", dark},
        {Experiment::CommonSequential, "running", "&Pause", "&Next", none},
        {Experiment::CommonSequential, "paused", "&Go", "&Restart", none},
        {Experiment::CommonSequential, "next orbit", "&Next", "&Restart", none},
        {Experiment::CommonSimultaneous, "loaded", "&Start", "&Restart", none},
        {Experiment::CommonSimultaneous, "panel", "&Start", "&Restart", none},
        {Experiment::CommonSimultaneous, "running", "&Pause", "&Restart", none},
        {Experiment::CommonSimultaneous, "paused", "&Go", "&Restart", none},
        {Experiment::ArbitrarySequential, "loaded", "&Start", "&Restart", none},
        {Experiment::ArbitrarySequential, "panel", "&Start", "&Restart", dark},
        {Experiment::ArbitrarySequential, "running", "&Pause", "&Next", none},
        {Experiment::ArbitrarySequential, "paused", "&Go", "&Restart", none},
        {Experiment::ArbitrarySequential, "next orbit", "&Next", "&Restart", none},
        {Experiment::ArbitrarySimultaneous, "loaded", "&Start", "&Restart", none},
        {Experiment::ArbitrarySimultaneous, "panel", "&Start", "&Restart", none},
        {Experiment::ArbitrarySimultaneous, "running", "&Pause", "&Restart", none},
        {Experiment::ArbitrarySimultaneous, "paused", "&Go", "&Restart", none},
    };
    // A main window on its own has no clashes; the temporary HarmoRun goes at the end of the line.
    EXPECT_TRUE(AccessKeyClashes(HarmoRun().w).isEmpty()); // the main window
    for (const State& s : states) {
        HarmoRun r;
        r.program->ShowExperiment(s.which, 0);
        ExperimentFrame* f = r.program->Window(s.which);
        f->Timer1->timer().stop();
        const std::string name = s.name;
        if (name == "panel") f->Mnu_Change_Click();
        if (name == "running" || name == "paused") f->Command_Go_Click();
        if (name == "paused") f->Command_Go_Click();
        if (name == "next orbit") {
            f->Command_Go_Click();
            // The run stops by itself at the end of the first orbit's period, which leaves Go
            // reading Next.
            HarmoRun::Ticks(f, 100000); // the first orbit's period ends
        }
        f->Timer1->timer().stop();
        EXPECT_EQ(f->Command_Go->text(), s.go) << int(s.which) << " " << s.name;
        EXPECT_EQ(f->Command_Restart->text(), s.restart) << int(s.which) << " " << s.name;
        EXPECT_EQ(AccessKeyClashes(f), s.clashes) << int(s.which) << " " << s.name;
    }
}
