#include "ViewFixture.h"

#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;

namespace {
Rgb entry(const Circumbin1& m, int i) { return m.TraceColorTable[i]; }
} // namespace

TEST(CircumbinAdvanceAnimation, FirstRevolutionBoundaryCountsAndRecoloursTheTraces)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    f.ShortSections(4); // 12 sections of 4 steps
    ViewFixture::Ticks(w, 47);
    EXPECT_EQ(f.m.Clock.RevolutionCount, 0);
    EXPECT_EQ(f.m.Clock.SectionCount, 11);
    EXPECT_EQ(f.m.PlanetTraceColor, entry(f.m, 0));
    EXPECT_EQ(f.m.LighterStarTraceColor, entry(f.m, 4));
    w->AdvanceAnimation();
    EXPECT_EQ(f.m.Clock.StepCount, 48);
    EXPECT_EQ(f.m.Clock.RevolutionCount, 1);
    EXPECT_EQ(f.m.Clock.SectionCount, 0);
    EXPECT_EQ(w->Label_Years->text(), "1");
    EXPECT_EQ(f.m.PlanetTraceColor, entry(f.m, 1));
    EXPECT_EQ(f.m.LighterStarTraceColor, entry(f.m, 5));
    EXPECT_EQ(f.m.HeavierStarTraceColor, entry(f.m, 5));
}

// Sections and revolutions are counted whether marks are drawn or not, and
// with one section a revolution every section end is a revolution.
TEST(CircumbinAdvanceAnimation, CountsWithoutMarksAndWithOneSectionPerRevolution)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(CenView);
    w->Mnu_Marks_Click(0);
    f.ShortSections(2);
    ViewFixture::Ticks(w, 48);
    EXPECT_EQ(f.m.Clock.RevolutionCount, 2);
    EXPECT_EQ(f.m.PlanetTraceColor, entry(f.m, 2));

    w->Mnu_Marks_Click(1);
    EXPECT_EQ(f.m.Clock.SectionsPerRevolution, 1);
    EXPECT_EQ(f.m.Clock.StepCount, 0); // a new section length restarts the run
    f.ShortSections(3);
    ViewFixture::Ticks(w, 9);
    EXPECT_EQ(f.m.Clock.RevolutionCount, 3);
}

// The tick in which the planet crashes does none of the counting, even when
// it ends a section.
TEST(CircumbinAdvanceAnimation, StopTickDoesNoBookkeeping)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(PlanetView);
    f.ShortSections(1); // every step ends a section
    ViewFixture::Ticks(w, 3);
    ASSERT_EQ(f.m.Clock.SectionCount, 3);
    f.PlanetOnLighterStar();
    w->AdvanceAnimation();
    EXPECT_TRUE(f.m.Stop.CrashedLighter);
    EXPECT_EQ(f.m.Clock.StepCount, 4);
    EXPECT_EQ(f.m.Clock.SectionCount, 3);
}

// Backwards the counter drops at the boundary where it rose, keeps its value
// at the boundary of step 0, and goes negative below; the colours follow its
// absolute value.
TEST(CircumbinAdvanceAnimation, ReversedRunCountsBackThroughTheStart)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    f.ShortSections(2); // 24 steps a revolution
    ViewFixture::Ticks(w, 31);
    ASSERT_EQ(f.m.Clock.RevolutionCount, 1);
    w->Mnu_Reverse_Click();
    EXPECT_EQ(f.m.Clock.TimeDirection, -1);
    ViewFixture::Ticks(w, 6);
    EXPECT_EQ(f.m.Clock.StepCount, 25);
    EXPECT_EQ(f.m.Clock.RevolutionCount, 1);
    w->AdvanceAnimation();
    EXPECT_EQ(f.m.Clock.StepCount, 24);
    EXPECT_EQ(f.m.Clock.RevolutionCount, 0);
    EXPECT_EQ(w->Label_Years->text(), "0");
    ViewFixture::Ticks(w, 24);
    EXPECT_EQ(f.m.Clock.StepCount, 0);
    EXPECT_EQ(f.m.Clock.RevolutionCount, 0);
    EXPECT_EQ(f.m.Clock.SectionCount, 0);
    ViewFixture::Ticks(w, 24);
    EXPECT_EQ(f.m.Clock.RevolutionCount, -1);
    EXPECT_EQ(w->Label_Years->text(), "-1");
    EXPECT_EQ(f.m.PlanetTraceColor, entry(f.m, 1));
    EXPECT_EQ(f.m.LighterStarTraceColor, entry(f.m, 5));
}

TEST(CircumbinReverse, GeoCenMovesTheStepCountOneStepInTheOldDirection)
{
    for (int code : {int(HelioView), int(GeoCenView)}) {
        ViewFixture f;
        ViewWindow* w = f.Ok(code);
        ViewFixture::Ticks(w, 5);
        const auto before = f.m.SimulationState;
        w->Mnu_Reverse_Click();
        EXPECT_EQ(f.m.Clock.StepCount, code == GeoCenView ? 6 : 5);
        EXPECT_EQ(f.m.SimulationState.PlanetVX, -before.PlanetVX);
        EXPECT_EQ(f.m.SimulationState.StarsVX, -before.StarsVX);
        w->Mnu_Reverse_Click();
        EXPECT_EQ(f.m.Clock.StepCount, 5);
        EXPECT_EQ(f.m.Clock.TimeDirection, 1);
    }
}

// A run past the step limit starts again at the next revolution boundary and
// keeps running; so does one whose revolution counter would pass 32767.
TEST(CircumbinAdvanceAnimation, LongRunsStartAgainAtARevolutionBoundary)
{
    struct Case {
        const char* what;
        int code;
        long step;
        int revolutions;
        bool restarts;
    } cases[] = {
        {"past 2,000,000 steps", HelioView, 2000015, 5, true},
        {"Form_HelGeo's limit is higher", HelGeoView, 2000015, 5, false},
        {"the counter would pass 16 bits", HelGeoView, 48L * 32767 + 47, 32767, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewFixture f;
        ViewWindow* w = f.Ok(c.code);
        f.ShortSections(4);
        w->Command_Go_Click();
        f.m.Clock.StepCount = c.step;
        f.m.Clock.SectionCount = 11; // the next step ends the revolution
        f.m.Clock.RevolutionCount = c.revolutions;
        w->AdvanceAnimation();
        EXPECT_TRUE(w->Running());
        if (c.restarts) {
            EXPECT_EQ(f.m.Clock.StepCount, 0);
            EXPECT_EQ(f.m.Clock.RevolutionCount, 0);
            EXPECT_EQ(w->Label_Years->text(), "0");
        } else {
            EXPECT_EQ(f.m.Clock.RevolutionCount, c.revolutions + 1);
        }
    }
}

TEST(CircumbinRunControl, PausedTickSwitchesTheTimerOffAndRestartKeepsTheRunGoing)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    w->Timer1->timer().start();
    w->Timer1_Timer();
    EXPECT_FALSE(w->Timer1->timer().isActive());
    EXPECT_EQ(f.m.Clock.StepCount, 0);

    w->Command_Go_Click();
    EXPECT_EQ(w->Command_Go->text(), "&Pause");
    EXPECT_TRUE(w->Timer1->timer().isActive());
    ViewFixture::Ticks(w, 10);
    w->Command_Restart_Click();
    EXPECT_EQ(f.m.Clock.StepCount, 0);
    EXPECT_TRUE(w->Running());
    EXPECT_EQ(w->Command_Go->text(), "&Pause");
    w->Command_Go_Click();
    EXPECT_EQ(w->Command_Go->text(), "&Go");
    EXPECT_FALSE(w->Timer1->timer().isActive());
}

// Go notes the moment of the first ellipse only away from the start.
TEST(CircumbinRunControl, GoNotesTheOsculatingTimeAwayFromTheStart)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(PlanetView);
    w->Command_Go_Click();
    EXPECT_EQ(f.m.OsculatingTime[2], 0);
    ViewFixture::Ticks(w, 7);
    w->Command_Go_Click();
    EXPECT_EQ(f.m.OsculatingTime[2], 7);
    ViewFixture::Ticks(w, 3);
    w->Command_Go_Click();
    EXPECT_EQ(f.m.OsculatingTime[2], 7);
}
