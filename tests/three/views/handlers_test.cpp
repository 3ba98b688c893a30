#include "WholeControls.h"
#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Help.h"
#include "System.h"
#include "ThreeViewFixture.h"

#include <gtest/gtest.h>

using namespace orr::frames;

namespace {
QStringList Captions(const QMenu* menu)
{
    QStringList list;
    for (const QAction* a : menu->actions()) list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}
} // namespace

// Three's options and context menus, built from the double star's windows
// with the differences of this program laid over them.
TEST(ThreeMenus, OptionsAndContextMenusOfEveryWindow)
{
    ThreeViewFixture f;
    const QStringList options = {"&Dark Sky", "&Stars on the Sky", "&Bright Head", "Time &Marks",
                                 "&Osculating Orbit", "&Traces", "Thick &Curves", "-",
                                 "&Reverse Velocities", "C&hange Step ..."};
    const QStringList context = {"Start / Pause", "Restart", "Erase", "Reverse", "Examples", "Settings", "Exit"};
    for (int code = 0; code < ViewCount; ++code) {
        SCOPED_TRACE(code);
        ViewWindow* w = f.view(code);
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Planet with a Satellite"));
        EXPECT_EQ(w->Label3->text(), QStringLiteral("Years:"));
        EXPECT_EQ(Captions(w->Mnu_Options), options);
        EXPECT_TRUE(w->Mnu_Marks->isCheckable());
        EXPECT_EQ(w->Mnu_MarksMenu, nullptr);
        EXPECT_EQ(w->Mnu_How->text(), QStringLiteral("&How To ..."));
        if (code == GeoCenView) {
            EXPECT_EQ(Captions(w->Menu_Context), (QStringList{"Start / Pause", "Restart", "Erase", "Reverse",
                                                              "Settings", "Examples ", "Exit"}));
        } else {
            EXPECT_EQ(Captions(w->Menu_Context), context);
        }
        EXPECT_TRUE(w->Menu_Examples->isEnabled());
    }
    EXPECT_EQ(f.view(PlanetView)->Scroll_Speed->pageStep(), 20);
    EXPECT_EQ(f.view(HelioView)->Scroll_Speed->pageStep(), 10);
}

// The time marks are one flag: toggling it during a run neither restarts
// nor redraws; the next month boundary draws a mark or not.
TEST(ThreeTimeMarks, ToggledDuringARunTakeEffectAtTheNextMonth)
{
    ThreeViewFixture f;
    f.NoStars();
    ViewWindow* w = f.Ok(PlanetView);
    f.ShortMonths(10);
    w->Command_Go_Click();
    ThreeViewFixture::Ticks(w, 5);
    // Only the satellite's marks are filled in this colour on a dark sky.
    const QColor markFill = Q(f.m.MarkFillColor);
    auto marks = [&] { return ThreeViewFixture::Count(ThreeViewFixture::Picture(w->panes[0].pic), markFill); };
    const int before = marks();
    ASSERT_GT(before, 0); // the start mark

    w->Mnu_Marks_Click();
    EXPECT_FALSE(w->Mnu_Marks->isChecked());
    EXPECT_EQ(f.m.Options.TimeMarks, 0);
    EXPECT_EQ(f.m.Clock.StepCount, 5);
    EXPECT_TRUE(w->Running());
    ThreeViewFixture::Ticks(w, 10);
    EXPECT_EQ(f.m.Clock.SectionCount, 1);
    const int unmarked = marks();
    EXPECT_LE(unmarked, before);

    w->Mnu_Marks_Click();
    EXPECT_TRUE(w->Mnu_Marks->isChecked());
    EXPECT_NE(f.m.Options.TimeMarks, 0);
    EXPECT_EQ(f.m.Clock.StepCount, 15);
    EXPECT_EQ(marks(), unmarked); // nothing drawn before the boundary
    ThreeViewFixture::Ticks(w, 8);
    EXPECT_EQ(f.m.Clock.SectionCount, 2);
    EXPECT_GT(marks(), unmarked + 5);

    // Another window takes up the flag's check mark at its hook.
    w->Mnu_Marks_Click();
    ViewWindow* other = f.view(CenView);
    other->Mnu_Marks->setChecked(true);
    w->SwitchTo(CenView);
    EXPECT_FALSE(other->Mnu_Marks->isChecked());
}

// "Help on Physics" opens the module's topic: 8 until an example brings its own.
TEST(ThreeHelp, PhysicsOpensTheTopicOfTheLastExample)
{
    orr::SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
    for (int code : {int(HelioView), int(HelCenView)}) {
        SCOPED_TRACE(code);
        ThreeViewFixture f;
        ViewWindow* w = f.Ok(code);
        w->Command_Go_Click();
        w->Mnu_Physics_Click();
        EXPECT_FALSE(w->Running());
        EXPECT_EQ(orr::ShownHelpTopic(), 8);

        f.m.HelpTopic = 50; // as an applied example leaves it
        w->Mnu_Physics_Click();
        EXPECT_EQ(orr::ShownHelpTopic(), 50);
        w->Mnu_How_Click();
        EXPECT_EQ(orr::ShownHelpTopic(), 100);
        w->Form_Activate();
        orr::SendHelpKey(w);
        EXPECT_EQ(orr::ShownHelpTopic(), 50);
    }
    orr::SetProgramFolder(QString());
}

// Erase of a paused window draws the small windows' ellipses again: about the
// star in Form_Hel from every window but Form_Planet, about the planet in
// Form_Geo from the two-pane windows.
TEST(ThreeErase, PausedWindowDrawsTheSmallWindowsEllipses)
{
    struct Case {
        int code;
        bool hel, geo;
    };
    const Case cases[] = {{HelioView, true, false}, {PlanetView, false, false}, {CenView, true, false},
                          {HelCenView, true, true}, {HelGeoView, true, true},   {GeoCenView, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ThreeViewFixture f;
        f.NoStars();
        f.BoundToTheStar();
        ViewWindow* w = f.Ok(c.code);
        f.m.Windows.GeoWindowOn = f.m.Windows.HelWindowOn = true;
        f.views->Geo()->ShowNormal();
        f.views->Hel()->ShowNormal();
        f.m.Options.OsculatingOn = false;
        f.views->RedrawGeoWindow();
        f.views->RedrawHelWindow();
        const QImage hel = ThreeViewFixture::Picture(f.views->Hel()->Pic);
        const QImage geo = ThreeViewFixture::Picture(f.views->Geo()->Pic);

        f.m.Options.OsculatingOn = true;
        ASSERT_FALSE(w->Running());
        w->Command_Erase_Click();
        EXPECT_EQ(ThreeViewFixture::Picture(f.views->Hel()->Pic) != hel, c.hel);
        EXPECT_EQ(ThreeViewFixture::Picture(f.views->Geo()->Pic) != geo, c.geo);
    }
}

// The pairs with the heliocentric frame drop both small windows when they are
// chosen from a single-frame window; the geocentric pair keeps them wanted.
TEST(ThreeFrameSwitching, HeliocentricPairsFromASingleFrameDropTheSmallWindows)
{
    struct Case {
        int from, to;
        bool smallWanted;
    };
    const Case cases[] = {{PlanetView, HelGeoView, false},
                          {PlanetView, HelCenView, false},
                          {CenView, HelCenView, false},
                          {PlanetView, GeoCenView, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.to);
        ThreeViewFixture f;
        ViewWindow* w = f.Ok(c.from);
        ASSERT_TRUE(f.m.Windows.GeoWindowOn && f.m.Windows.HelWindowOn);
        w->SwitchTo(c.to);
        EXPECT_EQ(f.m.Windows.GeoWindowOn, c.smallWanted);
        EXPECT_EQ(f.m.Windows.HelWindowOn, c.smallWanted);
        EXPECT_FALSE(f.views->GeoVisible() || f.views->HelVisible());
        for (int code = 0; code < ViewCount; ++code) EXPECT_EQ(f.views->shownFlag(code), code == c.to);
        EXPECT_EQ(f.views->chosen(), f.view(c.to));
    }
}

// Every control and caption of each view window whole at its smallest size.
TEST(ThreeViews, EveryControlWholeAtTheSmallestSize)
{
    ThreeViewFixture f;
    for (int code = 0; code < orr::frames::ViewCount; ++code) {
        const QStringList faults = whole::FaultsAtSmallestSize(f.Ok(code));
        EXPECT_TRUE(faults.isEmpty()) << "view " << code << ": " << faults.join(QLatin1Char('\n')).toStdString();
    }
}
