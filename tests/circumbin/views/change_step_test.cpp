#include "ViewFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;

TEST(CircumbinChangeStep, HeavierAndCentreOfMassWindowReachesItsFloorOf20)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelCenView);
    while (w->Mnu_Increase->isEnabled()) w->Mnu_Increase_Click();
    EXPECT_EQ(f.m.Clock.StepsPerSection, 20);
    const int expected[] = {30, 45, 68};
    for (int steps : expected) {
        w->Mnu_Decrease_Click();
        EXPECT_EQ(f.m.Clock.StepsPerSection, steps);
        EXPECT_EQ(w->Mnu_Increase->isEnabled(), steps > 50);
    }
}

// Clicking an item as far as it goes, with OK enabling it again between
// rounds, drives the substeps up at the floor and down at the ceiling; the
// counts stay within their ranges: no 16-bit overflow, never zero substeps,
// a finite time step, and the run goes on.
TEST(CircumbinChangeStep, CyclesAtFloorAndCeilingKeepTheCountsInRange)
{
    for (int code = 0; code < ViewCount; ++code) {
        SCOPED_TRACE(code);
        ViewFixture f;
        ViewWindow* w = f.Ok(code);
        for (QAction* item : {w->Mnu_Increase, w->Mnu_Decrease}) {
            for (int round = 0; round < 20; ++round) {
                while (item->isEnabled()) item->trigger();
                f.views->EnableChangeStepItems();
                EXPECT_GE(f.m.Clock.StepsPerSection, 1);
                EXPECT_LE(f.m.Clock.StepsPerSection, 1000);
                EXPECT_GE(f.m.Clock.SubstepsPerStep, 1);
                EXPECT_LE(f.m.Clock.SubstepsPerStep, 32767);
                EXPECT_LT(long(f.m.Clock.StepsPerSection) * f.m.Clock.SectionsPerRevolution, 32768);
                EXPECT_TRUE(std::isfinite(f.m.Step.TimeStep) && f.m.Step.TimeStep > 0);
            }
            w->AdvanceAnimation();
            EXPECT_TRUE(std::isfinite(f.m.SimulationState.PlanetX));
        }
    }
}

TEST(CircumbinChangeStep, CentreOfMassWindowPausesBeforeDecrease)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(CenView);
    w->Command_Go_Click();
    w->Mnu_Decrease_Click();
    EXPECT_FALSE(w->Running());
    EXPECT_EQ(f.m.Clock.StepCount, 0);

    // The other windows keep running from the new start.
    ViewWindow* h = f.Ok(HelioView);
    h->Command_Go_Click();
    h->Mnu_Decrease_Click();
    EXPECT_TRUE(h->Running());
}

TEST(CircumbinTimeMarks, ChoosingTheCurrentCountOrNoneDoesNotRestart)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    ViewFixture::Ticks(w, 5);
    w->Mnu_Marks_Click(12);
    w->Mnu_Marks_Click(0);
    EXPECT_EQ(f.m.Clock.StepCount, 5);
    EXPECT_EQ(f.m.Options.TimeMarks, 0);

    // From 6 sections of 25 steps, 12 marks make 12.5 steps a section, rounded
    // to the even 12.
    f.m.Clock.SectionsPerRevolution = 6;
    f.m.Clock.StepsPerSection = 25;
    w->Mnu_Marks_Click(12);
    EXPECT_EQ(f.m.Clock.StepsPerSection, 12);
    EXPECT_EQ(f.m.Clock.SectionsPerRevolution, 12);
    EXPECT_EQ(f.m.Clock.StepCount, 0);
}
