// The heliocentric window: the start, a run with traces, marks and years,
// the aftermath of mergers, the zoom rectangle, and the command line.
#include "WholeControls.h"
#include "MultorbFixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>

using namespace multorb;

TEST(Helio, StartsWithTheDefaultSystem)
{
    MultorbRun r;
    EXPECT_TRUE(r.w->isVisible());
    EXPECT_FALSE(r.input->isVisible());
    EXPECT_EQ(r.m->PlanetCount, 3);
    EXPECT_EQ(r.w->Label_Years->text(), "0");
    EXPECT_EQ(r.w->Label_Years->grab().toImage().pixelColor(1, 1), QColor(255, 255, 128));
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    // The View menu opens the geocentric window in place of this one.
    r.w->Mnu_View_Click();
    EXPECT_TRUE(r.w->ViewAction(5)->isEnabled());
    r.w->SwitchTo(5);
    EXPECT_FALSE(r.w->isVisible());
    EXPECT_TRUE(r.program->Geo->isVisible());
    EXPECT_EQ(r.m->FrameCode, 5);
}

TEST(Helio, RunDrawsTracesMarksAndCountsYears)
{
    MultorbRun r;
    const QRgb trace1 = qRgb(255, 255, 0); // planet 1's trace on the dark sky
    const int before = CountPixels(r.Picture(), trace1);
    r.Go();
    const long year = long(r.m->TicksPerMark) * r.m->MarksPerYear;
    r.Ticks(year);
    EXPECT_EQ(r.m->YearCount, 1);
    EXPECT_EQ(r.w->Label_Years->text(), "1");
    EXPECT_GT(CountPixels(r.Picture(), trace1), before + 50);
    // Time marks: planet 1's mark colour on the dark sky.
    EXPECT_GT(CountPixels(r.Picture(), qRgb(128, 128, 0)), 6 * 5);
    // Reversed after two marks of the second year, the run goes back
    // through the start without counting it, and below it the years count
    // down.
    const long mark = r.m->TicksPerMark;
    r.Ticks(2 * mark);
    r.w->Mnu_Reverse_Click();
    r.Ticks(year + 2 * mark);
    EXPECT_EQ(r.m->TickCount, 0);
    EXPECT_EQ(r.m->YearCount, 0);
    r.Ticks(2 * mark);
    EXPECT_EQ(r.m->YearCount, -1);
    // Erase keeps the bodies where they are.
    const long long ticks = r.m->TickCount;
    r.w->Command_Erase_Click();
    EXPECT_EQ(r.m->TickCount, ticks);
    r.w->Command_Restart_Click();
    EXPECT_EQ(r.m->TickCount, 0);
    EXPECT_TRUE(r.w->Running());
}

TEST(Helio, MergerLeavesItsMessageAndTheHeavierColour)
{
    MultorbRun r("7"); // Close Encounter and Merger
    ASSERT_TRUE(r.w->isVisible());
    ASSERT_EQ(r.m->PlanetCount, 2);
    const Rgb heavier = r.m->BodyColor[1];
    const int ticks = r.m->TicksPerMark;
    r.Go();
    for (int i = 0; i < 20000 && r.m->PlanetCount == 2; ++i) r.w->AdvanceAnimation();
    ASSERT_EQ(r.m->PlanetCount, 1);
    EXPECT_EQ(r.w->LastMessage, "Two planets collided and formed one planet ... (only one planet remains)");
    ExpectTitlesFollowTheCount(r.w, 1);
    EXPECT_EQ(r.m->BodyColor[1], heavier);
    EXPECT_EQ(r.m->TicksPerMark, orr::nearest(ticks * 1.75));
    EXPECT_TRUE(r.w->Running());
    // Restart brings both planets back.
    r.w->Command_Restart_Click();
    EXPECT_EQ(r.m->PlanetCount, 2);
    EXPECT_EQ(r.m->Mass.size(), 3u);
}

TEST(Helio, LastPlanetIntoTheStarEndsTheRun)
{
    MultorbRun r;
    // One planet dropped from rest towards the star.
    r.m->PlanetCount = 1;
    r.m->ResizeAll(1);
    r.m->Mass[1] = 0.001;
    r.m->Distance[1] = 0.5;
    r.m->Position[1] = 30;
    r.m->Velocity[1] = 0;
    r.m->Direction[1] = -90;
    r.m->Radius[1] = 0.003;
    r.m->ComputeYear();
    r.m->SetInitialState();
    r.w->Command_Restart_Click();
    r.Go();
    r.Ticks(20000);
    EXPECT_EQ(r.m->PlanetCount, 0);
    EXPECT_EQ(r.w->LastMessage, "All the planets crashed against the star ...");
    EXPECT_FALSE(r.w->Running());
    EXPECT_FALSE(r.w->Command_Go->isEnabled());
    EXPECT_EQ(r.w->Command_Go->text(), "&Go");
    // The context menu's Start / Pause starts no empty run, also after a
    // resize has redrawn the picture.
    r.w->Menu_StartPause->trigger();
    EXPECT_FALSE(r.w->Running());
    r.w->resize(r.w->width() + 40, r.w->height());
    QCoreApplication::processEvents();
    r.w->Menu_StartPause->trigger();
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.m->PlanetCount, 0);
    // Erase with no planet left is a restart.
    r.w->Command_Erase_Click();
    EXPECT_EQ(r.m->PlanetCount, 1);
    EXPECT_TRUE(r.w->Command_Go->isEnabled());
}

TEST(Helio, ZoomRectangle)
{
    MultorbRun r;
    MultorbPane& p = r.w->Pane(0);
    const float scale = r.m->ViewScale;
    // Dragged from right to left and bottom to top: normalised, given the
    // picture's aspect, and Zoom In through it enlarges the scale.
    r.w->Picture_MouseDown(0, Qt::LeftButton, 300, 300);
    r.w->Picture_MouseMove(0, Qt::LeftButton, 200, 250);
    r.w->Picture_MouseUp(0, Qt::LeftButton, 200, 250);
    ASSERT_TRUE(p.BoxShown);
    EXPECT_LE(p.BoxLeft, p.BoxRight);
    EXPECT_NEAR(double(r.w->BoxWidth) / r.w->BoxHeight, double(r.w->PicWidth) / r.w->PicHeight, 0.02);
    // A double-click outside does not zoom; inside it does.
    r.w->Picture_MouseMove(0, {}, p.BoxLeft - 5, p.BoxTop - 5);
    r.w->Picture_DblClick(0);
    EXPECT_EQ(r.m->ViewScale, scale);
    r.w->Picture_MouseMove(0, {}, (p.BoxLeft + p.BoxRight) / 2, (p.BoxTop + p.BoxBottom) / 2);
    r.w->Picture_DblClick(0);
    EXPECT_GT(r.m->ViewScale, scale);
    EXPECT_FALSE(p.BoxShown);
    // Far zoomed out, the least rectangle has no height: it is dropped and
    // the layout stays.
    for (int i = 0; i < 40; ++i) r.w->Mnu_Out_Click();
    const float far = r.m->ViewScale;
    r.w->Picture_MouseDown(0, Qt::LeftButton, 100, 100);
    r.w->Picture_MouseUp(0, Qt::LeftButton, 100, 100);
    EXPECT_FALSE(p.BoxShown);
    r.w->Mnu_In_Click();
    EXPECT_FLOAT_EQ(r.m->ViewScale, far * 1.25f);
    // Rescale returns to level 0.
    r.w->Mnu_Rescale_Click();
    EXPECT_EQ(r.m->ZoomLevel, 0);
}

TEST(Helio, DarkSkyAfterAMergerBringsThePlanetsBack)
{
    MultorbRun r("7");
    r.Go();
    for (int i = 0; i < 20000 && r.m->PlanetCount == 2; ++i) r.w->AdvanceAnimation();
    ASSERT_EQ(r.m->PlanetCount, 1);
    r.w->Mnu_Dark->trigger();
    EXPECT_FALSE(r.m->DarkSky);
    EXPECT_EQ(r.m->PlanetCount, 2);
    EXPECT_EQ(r.m->TickCount, 0);
    EXPECT_EQ(r.Picture().pixel(r.w->PicWidth - 2, r.w->PicHeight - 2) & 0xffffff, 0xffffffu);
}

TEST(Helio, CommandLine)
{
    {
        MultorbRun r("2"); // the inner planets of the Sun
        EXPECT_TRUE(r.w->isVisible());
        EXPECT_FALSE(r.program->ExamplesWindow->isVisible());
        EXPECT_EQ(r.m->PlanetCount, 4);
        EXPECT_EQ(r.m->TickCount, 0);
        EXPECT_FALSE(r.w->Running());
    }
    for (const char* line : {"99", "0", "-3", "x"}) {
        MultorbRun r(line);
        EXPECT_TRUE(r.w->isVisible() || r.input->isVisible()) << line;
        EXPECT_EQ(r.m->PlanetCount, 3) << line;
    }
}

TEST(Helio, TheTimerRunsTheTicks)
{
    MultorbRun r;
    r.w->Scroll_Speed->setValue(1);
    r.w->Command_Go_Click();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QCoreApplication::processEvents();
    EXPECT_GT(r.m->TickCount, 10);
    r.w->Command_Go_Click();
    const long long ticks = r.m->TickCount;
    clock.restart();
    while (clock.elapsed() < 100) QCoreApplication::processEvents();
    EXPECT_EQ(r.m->TickCount, ticks);
}

// Every control and caption of the main window whole at its smallest size.
TEST(Helio, EveryControlWholeAtTheSmallestSize)
{
    MultorbRun r;
    const QStringList faults = whole::FaultsAtSmallestSize(r.w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
