/*
 * Checks how circumbin's view windows pass a run from one to another. A fixture opens a window by
 * OK of the settings window, ticks the animation, and SwitchTo moves to another view code. The
 * tests expect the old window paused and hidden, and the new one paused at the same step count and
 * planet position. They also expect the shown flag set for one code only. Other cases cover what a
 * switch or an OK does to the two small frame windows and their wanted flags, the menu items and
 * close box of those windows, and the scale ratio in their captions.
 */
#include "Form_Geo.h"
#include "Form_Hel.h"
#include "ViewFixture.h"

#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;

namespace {
// Counts the view codes whose shown flag is set. After a switch the tests expect 1, so only the
// window switched to is still chosen.
int setFlags(ViewFixture& f)
{
    int n = 0;
    for (int c = 0; c < ViewCount; ++c) n += f.views->shownFlag(c);
    return n;
}
} // namespace

// Switching pauses the run in the old window; the new one shows the same
// moment, paused, and Go goes on from there.
TEST(CircumbinFrameSwitching, KeepsTheRun)
{
    // Six switches round the ring of six view codes. Each code is left once and entered once, so
    // every window is tried both as the old one and as the new one.
    const int paths[][2] = {{HelioView, CenView}, {CenView, GeoCenView}, {GeoCenView, HelGeoView},
                            {HelGeoView, PlanetView}, {PlanetView, HelCenView}, {HelCenView, HelioView}};
    for (const auto& path : paths) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(path[0]).arg(path[1]).toStdString());
        ViewFixture f;
        ViewWindow* from = f.Ok(path[0]);
        // Going by the comment, 3 steps per section gives a revolution of 36 steps. The 80 ticks
        // below then make 2 whole revolutions (72 steps) and part of a third, so the years label
        // is expected to read 2.
        f.ShortSections(3); // revolutions of 36 steps
        from->Command_Go_Click();
        ViewFixture::Ticks(from, 80);
        // Copied before the switch, so the planet position afterward can be compared with the one
        // the old window ran to.
        const auto state = f.m.SimulationState;
        // The switch is made through the old window, as its View menu would make it.
        from->SwitchTo(path[1]);
        ViewWindow* to = f.view(path[1]);
        EXPECT_FALSE(from->Running());
        EXPECT_FALSE(from->isVisible());
        EXPECT_TRUE(to->isVisible());
        EXPECT_FALSE(to->Running());
        EXPECT_EQ(to->Command_Go->text(), "&Go");
        EXPECT_EQ(f.m.Clock.StepCount, 80);
        EXPECT_EQ(f.m.SimulationState.PlanetX, state.PlanetX);
        EXPECT_EQ(to->Label_Years->text(), "2");
        EXPECT_EQ(setFlags(f), 1);
        EXPECT_EQ(f.views->chosen(), to);
        // One Go and one timer tick take the clock from 80 to 81. The new window goes on from the
        // step the old one reached, not from the start.
        to->Command_Go_Click();
        to->Timer1_Timer();
        EXPECT_EQ(f.m.Clock.StepCount, 81);
    }
}

// What happens to the small windows depends on the way the switch goes.
TEST(CircumbinFrameSwitching, SmallWindowsByPath)
{
    // visible is the expected on-screen state of both small windows after the switch. wanted is
    // the expected value of GeoWindowOn and HelWindowOn, which can stay true while the windows are
    // hidden.
    struct Case {
        const char* what;
        int from, to;
        bool visible, wanted;
    } cases[] = {
        {"to a single-frame window: untouched", HelioView, PlanetView, true, true},
        {"single to both stars: dropped", HelioView, HelGeoView, false, false},
        {"single to heavier and C-of-M: dropped", CenView, HelCenView, false, false},
        {"single to lighter and C-of-M: hidden, still wanted", PlanetView, GeoCenView, false, true},
        {"both stars to another pair: untouched", HelGeoView, GeoCenView, true, true},
        {"a pair of the centre to another pair: hidden, still wanted", GeoCenView, HelCenView, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewFixture f;
        f.Ok(c.from);
        // Both small windows on the screen and wanted, however they got there.
        f.m.Windows.GeoWindowOn = f.m.Windows.HelWindowOn = true;
        f.views->Geo()->ShowNormal();
        f.views->Hel()->ShowNormal();
        // Every case starts from both small windows shown and wanted, so only the path of the
        // switch decides the outcome.
        f.view(c.from)->SwitchTo(c.to);
        EXPECT_EQ(f.views->GeoVisible(), c.visible);
        EXPECT_EQ(f.views->HelVisible(), c.visible);
        EXPECT_EQ(f.m.Windows.GeoWindowOn, c.wanted);
        EXPECT_EQ(f.m.Windows.HelWindowOn, c.wanted);
    }
}

// OK before a two-pane window drops the small windows.
TEST(CircumbinFrameSwitching, OkOfAPairDropsTheSmallWindows)
{
    ViewFixture f;
    f.Ok(HelioView);
    ASSERT_TRUE(f.views->GeoVisible());
    bool settingsHidden = false;
    // The hook records whether the second OK asked the settings window to hide.
    f.views->onHideSettings = [&] { settingsHidden = true; };
    f.Ok(HelGeoView);
    EXPECT_TRUE(settingsHidden);
    EXPECT_FALSE(f.views->GeoVisible() || f.views->HelVisible());
    EXPECT_FALSE(f.m.Windows.GeoWindowOn || f.m.Windows.HelWindowOn);
    // The second OK also hides the window that the first one opened.
    EXPECT_FALSE(f.view(HelioView)->isVisible());
}

TEST(CircumbinExtraWindows, ItemsShowAndHideAndTheCloseBoxUnchecksThem)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    // The run is started first, so the test can show that dropping the small window from the menu
    // does not pause the view.
    w->Command_Go_Click();
    ASSERT_TRUE(w->Mnu_Geo->isChecked());
    w->Mnu_Geo_Click();
    EXPECT_FALSE(f.views->GeoVisible());
    EXPECT_FALSE(f.m.Windows.GeoWindowOn);
    EXPECT_TRUE(w->Running());
    ViewFixture::Ticks(w, 3); // the view goes on alone
    w->Mnu_Geo_Click();
    EXPECT_TRUE(f.views->GeoVisible());
    EXPECT_TRUE(f.m.Windows.GeoWindowOn);

    // Closing the small window by its own menu item is expected to uncheck the Hel item in the
    // three single-frame windows checked below, and not only in the chosen window.
    f.views->Hel()->Mnu_Close_Click();
    EXPECT_FALSE(f.views->HelVisible());
    EXPECT_FALSE(f.m.Windows.HelWindowOn);
    for (int code : {int(HelioView), int(PlanetView), int(CenView)})
        EXPECT_FALSE(f.view(code)->Mnu_Hel->isChecked());
}

TEST(CircumbinExtraWindows, CaptionsShowTheScaleRatioToTheView)
{
    struct Case {
        float ratio;
        const char* shown;
    } cases[] = {{1.5f, "1.5"}, {2.0f, "2.0"}, {1.0f / 3, "0.33"}};
    for (const Case& c : cases) {
        ViewFixture f;
        f.Ok(HelioView);
        // The caption shows the small window's scale over the view's scale. A ratio of 1/3 is
        // shown as 0.33, and 2 keeps one decimal as 2.0.
        f.views->Pixels.GeoWindowScale = f.views->Pixels.ViewScale * c.ratio;
        f.views->CaptionGeoWindow();
        EXPECT_EQ(f.views->Geo()->windowTitle(), QStringLiteral("Frame of Lighter Star (%1 : 1)").arg(c.shown));
    }
}

// Switching back to the heavier star's window while revolutions have been
// counted shows their count, not 0.
TEST(CircumbinFrameSwitching, HeavierStarWindowShowsTheCurrentCount)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(CenView);
    // With 3 steps per section giving 36 steps a revolution, sections of 2 steps give 24. The 50
    // ticks below are then 2 revolutions (48 steps) and 2 more, so the label is expected to read
    // 2.
    f.ShortSections(2);
    ViewFixture::Ticks(w, 50);
    w->SwitchTo(HelioView);
    EXPECT_EQ(f.view(HelioView)->Label_Years->text(), "2");
}
