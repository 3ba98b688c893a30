#include "WholeControls.h"
#include "BoxRecorder.h"
#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Help.h"
#include "System.h"
#include "ViewFixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;

// Without an example library the item leaves the window as it is; with one,
// the window pauses and gives way to it.
TEST(CircumbinHandlers, ExamplesGiveWayToTheLibraryWhenThereIsOne)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    w->Command_Go_Click();
    w->Mnu_Examples_Click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Running());

    int shown = 0;
    f.views->ShowExamples = [&] { ++shown; };
    w->Mnu_Examples_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w->Running());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(f.views->GeoVisible() || f.views->HelVisible());
    EXPECT_TRUE(f.m.Windows.GeoWindowOn && f.m.Windows.HelWindowOn); // still wanted
}

TEST(CircumbinHandlers, SettingsPauseAndTwoPaneWindowsHideTheSmallOnes)
{
    for (int code : {int(HelioView), int(GeoCenView)}) {
        ViewFixture f;
        ViewWindow* w = f.Ok(code);
        f.m.Windows.GeoWindowOn = true;
        f.views->Geo()->ShowNormal();
        int shown = 0;
        f.views->ShowSettingsWindow = [&] { ++shown; };
        w->Command_Go_Click();
        w->Mnu_Settings_Click();
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(w->Running());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(f.views->GeoVisible(), code == HelioView);
        EXPECT_TRUE(f.m.Windows.GeoWindowOn);
    }
}

// Help pauses and opens the topic; F1 keeps "How To"'s topic until the window
// is activated again.
TEST(CircumbinHandlers, HelpItemsPauseAndOpenTheirTopics)
{
    orr::SetProgramFolder(QStringLiteral(ORRERIUM_BIN_DIR));
    ViewFixture f;
    ViewWindow* w = f.Ok(PlanetView);
    w->Command_Go_Click();
    w->Mnu_How_Click();
    EXPECT_FALSE(w->Running());
    EXPECT_EQ(orr::ShownHelpTopic(), 100);
    orr::SendHelpKey(w);
    EXPECT_EQ(orr::ShownHelpTopic(), 100);
    w->Mnu_Physics_Click();
    EXPECT_EQ(orr::ShownHelpTopic(), 88);
    w->Mnu_How_Click();
    w->Form_Activate();
    orr::SendHelpKey(w);
    EXPECT_EQ(orr::ShownHelpTopic(), 88);
    orr::SetProgramFolder(QString());
}

// Dark Sky redraws on the other sky at once; only Form_Cen pauses for it.
TEST(CircumbinHandlers, DarkSkyRecoloursThePicturesAndPausesOnlyTheCentreOfMassWindow)
{
    for (int code : {int(CenView), int(HelCenView)}) {
        ViewFixture f;
        f.m.Options.StarsOn = false;
        ViewWindow* w = f.Ok(code);
        w->Command_Go_Click();
        w->Mnu_Dark_Click();
        EXPECT_FALSE(f.m.Options.DarkSky);
        EXPECT_FALSE(w->Mnu_Dark->isChecked());
        EXPECT_EQ(w->Running(), code != CenView);
        for (int i = 0; i < w->paneCount(); ++i)
            EXPECT_EQ(ViewFixture::Picture(w->panes[i].pic).pixel(w->PicWidth - 2, w->PicHeight - 2), qRgb(255, 255, 255));
        EXPECT_EQ(ViewFixture::Picture(f.views->Geo()->Pic).pixel(3, 40), qRgb(255, 255, 255));
    }
}

// With Bright Head the planet has no ring and its head is white.
TEST(CircumbinHandlers, BrightHeadDrawsAWhiteHeadWithoutRing)
{
    ViewFixture f;
    f.m.Options.StarsOn = false;
    f.m.Options.OsculatingOn = false;        // its curve passes under the head
    f.m.SetTimeMarksFromSettings(0); // and so does the start mark
    ViewWindow* w = f.Ok(HelioView);
    const Pane& p = w->panes[0];
    auto at = [&](int dx) { return ViewFixture::Picture(p.pic).pixel(p.planet + QPoint(dx, 0)); };
    const int ring = f.views->Pixels.PlanetPixOutline;
    EXPECT_NE(at(ring), qRgb(0, 0, 0));
    w->Mnu_Head_Click();
    EXPECT_TRUE(f.m.Options.BrightHead);
    EXPECT_EQ(at(2), qRgb(255, 255, 255)); // beside the axis under its centre
    EXPECT_EQ(at(ring), qRgb(0, 0, 0));
}

TEST(CircumbinHandlers, MinimisingPausesARunningWindow)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelGeoView);
    w->Command_Go_Click();
    w->showMinimized();
    EXPECT_FALSE(w->Running());
    w->showNormal();
    EXPECT_FALSE(w->Running());
}

namespace {
// The close box of the window system.
void closeBox(QWidget* w)
{
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    // Delivered as the window system delivers it (sending would mark it as the program's own).
    QCoreApplication::instance()->notify(w, &e);
}
} // namespace

// Closing a view window from its close box ends the program; the window
// itself stays, as the program decides.
TEST(CircumbinHandlers, CloseBoxEndsTheProgram)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(CenView);
    int exits = 0;
    f.views->ExitProgram = [&] { ++exits; };
    closeBox(w);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(w->isVisible());
}

// The close box of a small window closes it: no longer wanted, the items
// unchecked, and placed anew at its next showing.
TEST(CircumbinHandlers, SmallWindowCloseBox)
{
    ViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    auto* geo = f.views->Geo();
    geo->move(5, 5);
    closeBox(geo);
    EXPECT_FALSE(geo->isVisible());
    EXPECT_FALSE(f.m.Windows.GeoWindowOn);
    EXPECT_FALSE(w->Mnu_Geo->isChecked());
    EXPECT_FALSE(geo->Activated);
    w->Mnu_Geo_Click();
    EXPECT_TRUE(geo->Activated);
    EXPECT_NE(geo->pos(), QPoint(5, 5));
}

// Erase clears the traces but keeps the motion and the counters.
TEST(CircumbinHandlers, EraseKeepsTheRun)
{
    ViewFixture f;
    f.m.Options.StarsOn = false;
    ViewWindow* w = f.Ok(HelioView);
    ViewFixture::Ticks(w, 200);
    const long steps = f.m.Clock.StepCount;
    const QImage traced = ViewFixture::Picture(w->panes[0].pic);
    w->Command_Erase_Click();
    EXPECT_EQ(f.m.Clock.StepCount, steps);
    EXPECT_NE(ViewFixture::Picture(w->panes[0].pic), traced);
    ViewFixture::Ticks(w, 1);
    EXPECT_EQ(f.m.Clock.StepCount, steps + 1);
}

// Every control and caption of each view window whole at its smallest size.
TEST(CircumbinViews, EveryControlWholeAtTheSmallestSize)
{
    ViewFixture f;
    for (int code = 0; code < orr::frames::ViewCount; ++code) {
        const QStringList faults = whole::FaultsAtSmallestSize(f.Ok(code));
        EXPECT_TRUE(faults.isEmpty()) << "view " << code << ": " << faults.join(QLatin1Char('\n')).toStdString();
    }
}
