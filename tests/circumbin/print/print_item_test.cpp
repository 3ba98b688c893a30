// The Print item of the view windows: the question naming the interval, the
// window hiding for the dialog, the two-pane windows' explanation, and the
// refusal of reversed motion.
#include "PrintFixture.h"

#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;

TEST(PrintItem, AsksForTheIntervalSimulatedSoFarAndNotesItsEnd)
{
    struct Case {
        int view;
        // One revolution here is 12 × 150 = 1800 steps, so 4500 steps read as 2.5 revolutions, 900
        // as 0.5 and 40 as 40/1800 ≈ 0.02, shown as "0.0".
        long steps;         // with 12 sections of 150 steps
        int revolutions, section;
        const char* asked;  // what the question says of the interval
        // Only the CenView window stays visible behind the dialog; the others are hidden once the
        // user answers Yes.
        bool staysShown;
    };
    // Cases with a whole revolution done expect the long wording, and those with none expect the
    // short "portion of one revolution" wording.
    const Case cases[] = {
        {HelioView, 4500, 2, 6, "interval of 2.5 revolutions (up to ", false},
        {PlanetView, 4500, 2, 6, "interval of 2.5 revolutions (up to ", false},
        {CenView, 4500, 2, 6, "interval of 2.5 revolutions (up to ", true},
        {HelioView, 900, 0, 6, "only for a 0.5 portion of one revolution.", false},
        {CenView, 40, 0, 0, "only for a 0.0 portion of one revolution.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        PrintingProgram p;
        ViewWindow& w = p.view(c.view);
        p.m->Clock.StepsPerSection = 150;
        p.m->Clock.SectionsPerRevolution = 12;
        p.m->Clock.StepCount = c.steps;
        p.m->Clock.RevolutionCount = c.revolutions;
        p.m->Clock.SectionCount = c.section;

        // No: nothing is noted and the window stays.
        p.boxes.calls.clear();
        // Both question forms get the same answer, so the case passes whichever form the window
        // picks.
        p.boxes.answers[LongQuestion] = p.boxes.answers[ShortQuestion] = orr::vbNo;
        w.Mnu_Print_Click();
        ASSERT_EQ(p.boxes.calls.size(), 1);
        EXPECT_TRUE(p.boxes.calls[0].text.contains(QString::fromLatin1(c.asked))) << p.boxes.calls[0].text.toStdString();
        EXPECT_TRUE(p.boxes.calls[0].text.endsWith(QStringLiteral("Does this time interval satisfy you?")));
        EXPECT_EQ(p.boxes.calls[0].title, "Print job");
        // Only the low three bits, which hold the button set, are compared, so icon flags added to
        // the style do not matter.
        EXPECT_EQ(p.boxes.calls[0].style & 7, orr::vbYesNo);
        // A refused interval leaves the noted end at its initial zero.
        EXPECT_EQ(p.m->Clock.PrintEndStep, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(p.dlg->isVisible());

        // Yes: the end of the interval is noted and the dialog shown.
        p.boxes.answers[LongQuestion] = p.boxes.answers[ShortQuestion] = orr::vbYes;
        w.Mnu_Print_Click();
        // The noted end copies the clock's step, revolution and section counts at the moment of
        // the click.
        EXPECT_EQ(p.m->Clock.PrintEndStep, c.steps);
        EXPECT_EQ(p.m->Clock.PrintEndRevolutions, c.revolutions);
        EXPECT_EQ(p.m->Clock.PrintEndSection, c.section);
        EXPECT_EQ(w.isVisible(), c.staysShown);
        EXPECT_TRUE(p.dlg->isVisible());
        EXPECT_EQ(p.dlg->windowTitle(), " Print Job");
    }
}

// The window is set running after 30 steps, and Print must stop the timer before it notes the
// interval end at step 30.
TEST(PrintItem, PausesARunningWindowFirst)
{
    PrintingProgram p;
    ViewWindow& w = p.shown();
    p.steps(w, 30);
    w.Command_Go_Click();
    ASSERT_TRUE(w.Running());
    w.Mnu_Print_Click();
    EXPECT_FALSE(w.Running());
    EXPECT_EQ(p.m->Clock.PrintEndStep, 30);
}

TEST(PrintItem, TwoPaneWindowsExplainHowToPrint)
{
    // HelCenView and GeoCenView answer with an explanation, while HelGeoView shows no box at all;
    // all three keep the window and never open the dialog.
    for (int code : {HelCenView, GeoCenView, HelGeoView}) {
        SCOPED_TRACE(code);
        PrintingProgram p;
        ViewWindow& w = p.view(code);
        p.boxes.calls.clear();
        w.Mnu_Print_Click();
        if (code == HelGeoView) {
            EXPECT_TRUE(p.boxes.calls.isEmpty());
        } else {
            ASSERT_EQ(p.boxes.calls.size(), 1);
            EXPECT_EQ(p.boxes.calls[0].title, "Print Info");
            EXPECT_EQ(p.boxes.calls[0].text,
                      "To print out the trajectories, choose in menu <Wiew> a single reference frame for which you "
                      "would like to have a hard copy, execute the simulation during the time you wish to be "
                      "displayed, and then click on the menu item <Print>. ");
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(p.dlg->isVisible());
    }
}

TEST(PrintItem, ReversedMotionIsRefused)
{
    PrintingProgram p;
    ViewWindow& w = p.shown();
    // 20 steps forward, then 40 backward after reversing, take the step count to −20, below zero.
    p.steps(w, 20);
    w.Mnu_Reverse_Click();
    p.steps(w, 40);
    ASSERT_LT(p.m->Clock.StepCount, 0);
    p.boxes.calls.clear();
    w.Mnu_Print_Click();
    ASSERT_EQ(p.boxes.calls.size(), 1);
    EXPECT_EQ(p.boxes.calls[0].text, "For the reversed motion, the program does not print out the trajectories.");
    EXPECT_EQ(p.boxes.calls[0].title, "Warning");
    // Neither form of the interval question may be asked once the reversed motion is refused.
    EXPECT_EQ(p.boxes.count(LongQuestion) + p.boxes.count(ShortQuestion), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(p.dlg->isVisible());
    EXPECT_EQ(p.m->Clock.PrintEndStep, 0);
}
