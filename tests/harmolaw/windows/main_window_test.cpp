// The main window: start-up, one revolution per Go, the entry with its
// cascades between box, bar and header, and the command line.
#include "WholeControls.h"
#include "HarmolawFixture.h"

#include <gtest/gtest.h>

using namespace harmo;

// The default input is a semimajor axis of 4, so the header shows velocity and period; the period
// 8.000 follows from T = sqrt(a^3) as checked later, sqrt(4*4*4) = sqrt(64) = 8.
TEST(MainWindow, StartsWithTheSemimajorAxisFour)
{
    HarmoRun r;
    ASSERT_TRUE(r.w->isVisible());
    EXPECT_EQ(r.w->Label_Title->text(), "Semimajor Axis:");
    EXPECT_EQ(r.w->Label_Left->text(), "Velocity:");
    EXPECT_EQ(r.w->Label_Left1->text(), "1.323");
    EXPECT_EQ(r.w->Label_Right->text(), "Period:");
    EXPECT_EQ(r.w->Label_Right1->text(), "8.000");
    EXPECT_EQ(r.w->Text_Velocity->text(), "4.0");
    EXPECT_EQ(r.w->Scroll_Velocity->Value(), 26457);
    EXPECT_EQ(r.w->Entry.T, 8.0);
    // A fresh start counts as unchanged; only an edit or the input menu sets EntryChanged, and the
    // next Go then resets with the entry.
    EXPECT_FALSE(r.w->EntryChanged);
    // Before any run the button reads "Go" without an ampersand, while a finished run leaves
    // "&Go", so both forms are compared as exact text.
    EXPECT_EQ(r.w->Command_Go->text(), "Go");
}

TEST(MainWindow, OneRevolutionPerGoEndsWithTheBodiesAtTheStart)
{
    HarmoRun r;
    const Pixel start = r.w->BodyNew;
    r.w->Command_Go_Click();
    EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
    // RunMain returns the number of ticks the run took until it stopped by itself at the end of
    // the revolution.
    const int ticks = r.RunMain();
    // With 11312 steps to the period, the end is seen at step 11313, so the count is that rounded
    // up to whole ticks: (11313 + 11) / 12 = 943.
    EXPECT_EQ(ticks, (11312 + 1 + 11) / 12); // 12 steps a tick; the end is found at the step after the last
    EXPECT_EQ(r.w->Label_Time->text(), "8.000");
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    // The body is back on its exact pixel, while the reference marker may be off by one pixel
    // counted as |dx| + |dy|.
    EXPECT_EQ(r.w->BodyNew, start);
    EXPECT_LE(std::abs(r.w->RefNew.X - start.X) + std::abs(r.w->RefNew.Y - start.Y), 1);
    // The next Go runs the next revolution on.
    r.w->Command_Go_Click();
    r.RunMain();
    EXPECT_EQ(r.w->Label_Time->text(), "16.000");
    EXPECT_EQ(r.w->Run.Revolutions(), 2);
    // Restart is the way back to time 0.
    r.w->Command_Restart_Click();
    EXPECT_EQ(r.w->Label_Time->text(), "0.000");
    EXPECT_EQ(r.w->Command_Go->text(), "Go");
}

TEST(MainWindow, GoAfterAChangedEntryResetsWithIt)
{
    HarmoRun r;
    r.w->Command_Go_Click();
    // One tick makes the next Go meet a running animation that also has a pending change.
    r.w->AdvanceAnimation();
    r.w->Mnu_Input_Click(InputVelocity); // changes no value but marks the entry
    EXPECT_TRUE(r.w->EntryChanged);
    // Enter fills the box and then runs the given handler, so the value is parsed and checked as
    // on losing focus.
    Enter(r.w->Text_Velocity, "1", [&] { r.w->Text_Velocity_LostFocus(); });
    r.w->Command_Go_Click(); // resets with v = 1, and pauses the run that was on
    EXPECT_FALSE(r.w->Running());
    // With v = 1 the period is 1.0, the same as the first row of the cascade table, and one
    // revolution ends at time 1.000.
    EXPECT_EQ(r.w->RunPeriod, 1.0);
    // The reset clears the step count as well, so the following Go starts from time 0.
    EXPECT_EQ(r.w->Run.StepCount(), 0);
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    r.w->Command_Go_Click();
    r.RunMain();
    EXPECT_EQ(r.w->Label_Time->text(), "1.000");
}

// Each case selects the quantity the box stands for, types a value and checks the message, the
// refilled box, the bar and both header values. Out-of-range input is clamped to the nearest
// limit: "30" becomes the largest period 23.153 with the bar at 27400, and "0.3889", just under
// 0.390, becomes the smallest with the bar at 7000.
TEST(MainWindow, EntryCascadesBetweenBoxBarAndHeader)
{
    struct Case {
        int kind;
        const char* typed;
        const char* message; // null: accepted
        const char* title;
        const char* box;
        int bar;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {InputVelocity, "1", nullptr, nullptr, "1.0", 20000, "1.000", "1.000"},
        {InputSemiaxis, "0.533", nullptr, nullptr, "0.533", 7038, "0.352", "0.389"},
        {InputPeriod, "23.1", nullptr, nullptr, "23.1", 27399, "8.111", "1.370"},
        {InputPeriod, "0.3889", "Admissible values are between 0.390 and 23.00", "Period of Revolution", "0.389",
         7000, "0.533", "0.350"},
        {InputPeriod, "30", "Admissible values are between 0.390 and 23.00", "Period of Revolution", "23.153", 27400,
         "8.123", "1.370"},
        {InputSemiaxis, "8.1234", "Admissible values are between 0.533 and 8.123", "Semimajor Axis", "8.123", 27400,
         "1.370", "23.153"},
        {InputVelocity, "1.38", "Admissible values are between 0.35 and 1.37", "Initial Velocity", "1.37", 27400,
         "8.123", "23.153"},
        {InputVelocity, "0.2", "Admissible values are between 0.35 and 1.37", "Initial Velocity", "0.35", 7000,
         "0.533", "0.389"},
    };
    for (const Case& c : cases) {
        HarmoRun r;
        // The window starts with the semimajor axis as its input, so only the other kinds need the
        // menu click.
        if (c.kind != InputSemiaxis) r.w->Mnu_Input_Click(c.kind);
        Enter(r.w->Text_Velocity, c.typed, [&] { r.w->Text_Velocity_LostFocus(); });
        if (c.message) {
            // A rejected value must raise exactly one exclamation box; the typed text is streamed
            // into each failure to tell the cases apart.
            ASSERT_EQ(r.boxes.calls.size(), 1) << c.typed;
            EXPECT_EQ(r.boxes.calls[0].text, c.message);
            EXPECT_EQ(r.boxes.calls[0].title, c.title);
            EXPECT_EQ(r.boxes.calls[0].style, orr::vbExclamation);
        } else {
            EXPECT_TRUE(r.boxes.calls.isEmpty()) << c.typed;
        }
        EXPECT_EQ(r.w->Text_Velocity->text(), c.box) << c.typed;
        EXPECT_EQ(r.w->Scroll_Velocity->Value(), c.bar) << c.typed;
        EXPECT_EQ(r.w->Label_Left1->text(), c.left) << c.typed;
        EXPECT_EQ(r.w->Label_Right1->text(), c.right) << c.typed;
        // Accepted and clamped entries alike mark the entry changed, so the next Go resets with
        // whatever value now stands.
        EXPECT_TRUE(r.w->EntryChanged);
    }
}

TEST(MainWindow, TypedValueKeptExactlyWhileTheBarRounds)
{
    HarmoRun r;
    Enter(r.w->Text_Velocity, "2.5", [&] { r.w->Text_Velocity_LostFocus(); });
    // The entry keeps the typed 2.5 exactly, and T is derived from it as sqrt(2.5^3), about 3.953,
    // whatever rounding the bar applies.
    EXPECT_EQ(r.w->Entry.a, 2.5f);
    EXPECT_EQ(r.w->Entry.T, std::sqrt(2.5 * 2.5 * 2.5));
    // A velocity out of range while the bar already stands at that end: the
    // entry is that of the bar's end all the same.
    r.w->Mnu_Input_Click(InputVelocity);
    // MainBarMax sets the bar to its top end before the two entries.
    r.w->Scroll_Velocity->setValue(MainBarMax);
    Enter(r.w->Text_Velocity, "1.3", [&] { r.w->Text_Velocity_LostFocus(); });
    Enter(r.w->Text_Velocity, "9", [&] { r.w->Text_Velocity_LostFocus(); });
    // The out-of-range 9 leaves the entry at the top velocity 1.37, the same limit the cascade
    // table reports.
    EXPECT_EQ(r.w->Entry.v, 1.37);
}

TEST(MainWindow, BoxWithoutANumberIsRefilled)
{
    // Empty text, a lone point and blanks hold no number; no message is shown and the box is
    // refilled from the current entry, 4.0.
    for (const char* text : {"", ".", "  "}) {
        HarmoRun r;
        Enter(r.w->Text_Velocity, text, [&] { r.w->Text_Velocity_LostFocus(); });
        EXPECT_TRUE(r.boxes.calls.isEmpty());
        EXPECT_EQ(r.w->Text_Velocity->text(), "4.0") << '"' << text << '"';
        EXPECT_EQ(r.w->Entry.a, 4.0f);
    }
}

TEST(MainWindow, KeyFilterAndEnter)
{
    HarmoRun r;
    r.w->show();
    // The key filter drops the letter, the minus and the second point: "1a.-5.2" keeps 1, the
    // first point, 5 and 2, giving "1.52".
    TypeInto(r.w->Text_Velocity, "1a.-5.2");
    EXPECT_EQ(r.w->Text_Velocity->text(), "1.52");
}

TEST(MainWindow, BackgroundRecoloursAndRestartsARunningRevolution)
{
    HarmoRun r;
    r.w->Command_Go_Click();
    // Fifty ticks carry the bodies away from the start before the sky changes.
    for (int i = 0; i < 50; ++i) r.w->AdvanceAnimation();
    // Unchecking the background sets the program's shared DarkSky and the menu tick, and restarts
    // the revolution without pausing it: the step count returns to 0 and the button still reads
    // "Pause".
    r.w->Check_Background->setChecked(false);
    EXPECT_FALSE(r.program->M.DarkSky);
    EXPECT_FALSE(r.w->Mnu_Dark->isChecked());
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "Pause");
    EXPECT_EQ(r.w->Run.StepCount(), 0);
    // The alpha bits are forced on before the comparison, so only the colour of the kept pixel
    // counts.
    EXPECT_EQ(r.w->Picture1->keptImage().pixel(1, 1) | 0xff000000, QColor(Qt::white).rgb());
    // The run goes on from the new start: moving on leaves no head behind,
    // only the start circle filled with the sky.
    const Pixel start = r.w->BodyNew;
    for (int i = 0; i < 40; ++i) r.w->AdvanceAnimation();
    // The body must end more than 20 pixels from the start, counted as |dx| + |dy|, so that its
    // head no longer overlaps the start circle.
    ASSERT_GT(std::abs(r.w->BodyNew.X - start.X) + std::abs(r.w->BodyNew.Y - start.Y), 20);
    const QImage img = r.w->Picture1->keptImage();
    // The disc is taken two pixels inside the body radius so that the circle's rim is left out of
    // the count.
    const int rad = r.w->L.BodyRadius - 2;
    int sky = 0, all = 0;
    for (int dy = -rad; dy <= rad; ++dy)
        for (int dx = -rad; dx <= rad; ++dx)
            if (dx * dx + dy * dy <= rad * rad) {
                ++all;
                if (QColor(img.pixel(start.X + dx, start.Y + dy)) == r.w->C.SkyColor) ++sky;
            }
    EXPECT_GT(sky, all / 2); // the traces cross it; no head covers it
}

TEST(MainWindow, RestartFollowsSkyOptionsChangedElsewhere)
{
    HarmoRun r;
    // The sky options are changed on the program's shared M, not through the window's controls;
    // Restart must read them back into the check box, both menu ticks and the sky colour.
    r.program->M.DarkSky = false;
    r.program->M.StarsOn = false;
    r.w->Command_Restart_Click();
    EXPECT_FALSE(r.w->Check_Background->isChecked());
    EXPECT_FALSE(r.w->Mnu_Dark->isChecked());
    EXPECT_FALSE(r.w->Mnu_Stars->isChecked());
    EXPECT_EQ(r.w->C.SkyColor, QColor(255, 255, 255));
}

// Each digit from 1 to 5 hides the main window and opens one experiment window with its own orbit
// count; "2" and "3" both open the arbitrary simultaneous experiment with three orbits.
TEST(CommandLine, OneToFiveOpenAnExperimentWindowAlone)
{
    struct Case {
        const char* line;
        Experiment which;
        int orbits;
    };
    const Case cases[] = {{"1", Experiment::CommonSimultaneous, 4},
                          {"2", Experiment::ArbitrarySimultaneous, 3},
                          {"3", Experiment::ArbitrarySimultaneous, 3},
                          {"4", Experiment::CommonSimultaneous, 6},
                          {"5", Experiment::ArbitrarySimultaneous, 4}};
    for (const Case& c : cases) {
        HarmoRun r(c.line);
        EXPECT_FALSE(r.w->isVisible()) << c.line;
        ExperimentFrame* f = r.program->Window(c.which);
        ASSERT_TRUE(f) << c.line;
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->OrbitCount(), c.orbits) << c.line;
        // Close, the context Close and the close box end the program.
        f->Menu_Close_Click();
        EXPECT_EQ(r.quits, 1) << c.line;
        f->close();
        EXPECT_EQ(r.quits, 2) << c.line;
    }
}

TEST(CommandLine, OtherLinesAreIgnored)
{
    // Zero, digits above five, negatives, fractions and words are all ignored: the main window
    // shows and no experiment window is open.
    for (const char* line : {"0", "7", "-2", "2.5", "word", "6"}) {
        HarmoRun r(line);
        EXPECT_TRUE(r.w->isVisible()) << line;
        for (Experiment e : {Experiment::CommonSequential, Experiment::CommonSimultaneous,
                             Experiment::ArbitrarySequential, Experiment::ArbitrarySimultaneous})
            EXPECT_EQ(r.program->Window(e), nullptr) << line;
    }
}

TEST(MainWindow, OrbitsMenuOpensAWindowAndCloseComesBack)
{
    HarmoRun r;
    r.w->Command_Go_Click();
    r.w->Mnu_Orbits_Open();
    // Opening the orbits menu pauses the running revolution.
    EXPECT_FALSE(r.w->Running());
    auto* f = r.Open<Form_CPseq>(Experiment::CommonSequential);
    ASSERT_TRUE(f);
    EXPECT_FALSE(r.w->isVisible());
    // Opened from the menu, Close hides the experiment window and shows the main window again
    // instead of quitting.
    f->Menu_Close_Click();
    EXPECT_EQ(r.quits, 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(r.w->isVisible());
}

// Every control and caption of the main window whole at its smallest size.
TEST(HarmolawWindow, EveryControlWholeAtTheSmallestSize)
{
    HarmoRun r;
    // The returned list holds one text per fault found; joined, it becomes the failure message.
    const QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // Each value of the header starts under its caption.
    const std::pair<QLabel*, QLabel*> pairs[] = {
        {r.w->Label_Left, r.w->Label_Left1}, {r.w->Label_Right, r.w->Label_Right1}, {r.w->Label4, r.w->Label_Time}};
    // Each value label must start at the same x as its caption.
    for (const auto& [caption, value] : pairs) EXPECT_EQ(value->x(), caption->x()) << caption->text().toStdString();
}
