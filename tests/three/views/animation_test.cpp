#include "Form_Geo.h"
#include "Form_Hel.h"
#include "ThreeViewFixture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <utility>

using namespace orr::frames;

namespace {
double ExpectedStep(const three::THREEL& m)
{
    return m.Period / (double(m.StepsPerMonth()) * 12 * m.Clock.SubstepsPerStep);
}
} // namespace

// Form_Cen trades steps against substeps by halves between 32 and 1024 steps
// a month, without pausing; the substeps never reach 0.
TEST(ThreeChangeStep, CentreOfMassWindowHalvesAndDoubles)
{
    ThreeViewFixture f;
    ViewWindow* w = f.Ok(CenView);
    w->Command_Go_Click();
    ASSERT_EQ(f.m.StepsPerMonth(), 100);
    ASSERT_EQ(f.m.Clock.SubstepsPerStep, 100);

    w->Mnu_Increase_Click();
    EXPECT_EQ(f.m.StepsPerMonth(), 50);
    EXPECT_EQ(f.m.Clock.SubstepsPerStep, 200);
    EXPECT_TRUE(w->Mnu_Increase->isEnabled());
    w->Mnu_Increase_Click();
    EXPECT_EQ(f.m.StepsPerMonth(), 32);
    EXPECT_EQ(f.m.Clock.SubstepsPerStep, 400);
    EXPECT_FALSE(w->Mnu_Increase->isEnabled());
    EXPECT_TRUE(w->Mnu_Decrease->isEnabled());
    EXPECT_DOUBLE_EQ(f.m.Step.TimeStep, ExpectedStep(f.m));

    const int steps[] = {64, 128, 256, 512, 1024};
    const int substeps[] = {200, 100, 50, 25, 12};
    for (int i = 0; i < 5; ++i) {
        w->Mnu_Decrease_Click();
        EXPECT_EQ(f.m.StepsPerMonth(), steps[i]);
        EXPECT_EQ(f.m.Clock.SubstepsPerStep, substeps[i]);
        EXPECT_TRUE(w->Mnu_Decrease->isEnabled());
        EXPECT_TRUE(w->Mnu_Increase->isEnabled());
    }
    w->Mnu_Decrease_Click();
    EXPECT_EQ(f.m.StepsPerMonth(), 1024);
    EXPECT_EQ(f.m.Clock.SubstepsPerStep, 6);
    EXPECT_FALSE(w->Mnu_Decrease->isEnabled());
    EXPECT_TRUE(w->Running());
    EXPECT_EQ(f.m.Clock.StepCount, 0); // each change restarts the run
    EXPECT_DOUBLE_EQ(f.m.Step.TimeStep, ExpectedStep(f.m));

    // Past the ends (the handlers run by code as well): never 0 substeps,
    // never beyond a 16-bit count.
    for (int i = 0; i < 12; ++i) w->Mnu_Decrease_Click();
    EXPECT_EQ(f.m.StepsPerMonth(), 1024);
    EXPECT_EQ(f.m.Clock.SubstepsPerStep, 1);
    EXPECT_GT(f.m.Step.TimeStep, 0);
    for (int i = 0; i < 40; ++i) w->Mnu_Increase_Click();
    EXPECT_EQ(f.m.StepsPerMonth(), 32);
    EXPECT_GT(f.m.Clock.SubstepsPerStep, 0);
    EXPECT_LE(f.m.Clock.SubstepsPerStep, 32767);
    EXPECT_TRUE(std::isfinite(f.m.Step.TimeStep) && f.m.Step.TimeStep > 0);
}

// The other windows trade by the factor 1.5 with the floor 50 and the cap
// 1000, and no window pauses for a Decrease.
TEST(ThreeChangeStep, OtherWindowsTradeByOneAndAHalf)
{
    for (int code : {int(HelioView), int(PlanetView), int(HelCenView), int(HelGeoView), int(GeoCenView)}) {
        SCOPED_TRACE(code);
        ThreeViewFixture f;
        ViewWindow* w = f.Ok(code);
        w->Command_Go_Click();
        w->Mnu_Increase_Click();
        EXPECT_EQ(f.m.StepsPerMonth(), 67);
        EXPECT_EQ(f.m.Clock.SubstepsPerStep, 150);
        w->Mnu_Increase_Click();
        EXPECT_EQ(f.m.StepsPerMonth(), 50);
        EXPECT_FALSE(w->Mnu_Increase->isEnabled());
        w->Mnu_Decrease_Click();
        EXPECT_EQ(f.m.StepsPerMonth(), 75);
        EXPECT_TRUE(w->Mnu_Increase->isEnabled());
        EXPECT_TRUE(w->Running());
        for (int i = 0; i < 20 && w->Mnu_Decrease->isEnabled(); ++i) w->Mnu_Decrease_Click();
        EXPECT_FALSE(w->Mnu_Decrease->isEnabled());
        EXPECT_EQ(f.m.StepsPerMonth(), 1000);
        EXPECT_GE(f.m.Clock.SubstepsPerStep, 1);
        EXPECT_DOUBLE_EQ(f.m.Step.TimeStep, ExpectedStep(f.m));
    }
}

// Months and years are counted with the time marks off as well; a year
// recolours the traces and brings the planet back to its start about the star.
TEST(ThreeAdvanceAnimation, YearsAreCountedWithoutMarksAndTheYearIsThePlanetsPeriod)
{
    ThreeViewFixture f;
    ViewWindow* w = f.Ok(HelioView);
    w->Mnu_Marks_Click();
    ASSERT_EQ(f.m.Options.TimeMarks, 0);
    f.ShortMonths(10);
    const auto& s = f.m.SimulationState;
    const double x0 = s.StarsX, y0 = s.StarsY;
    w->Command_Go_Click();

    ThreeViewFixture::Ticks(w, 35);
    EXPECT_EQ(f.m.Clock.SectionCount, 3);
    EXPECT_EQ(w->Label_Years->text(), QStringLiteral("0"));
    ThreeViewFixture::Ticks(w, 85);
    ASSERT_EQ(f.m.Clock.StepCount, 120);
    EXPECT_EQ(f.m.Clock.RevolutionCount, 1);
    EXPECT_EQ(f.m.Clock.SectionCount, 0);
    EXPECT_EQ(w->Label_Years->text(), QStringLiteral("1"));
    EXPECT_EQ(f.m.PlanetTraceColor, f.m.TraceColorTable[1]);
    EXPECT_EQ(f.m.LighterStarTraceColor, f.m.TraceColorTable[5]);
    EXPECT_NEAR(s.StarsX, x0, 1e-6);
    EXPECT_NEAR(s.StarsY, y0, 1e-6);
    EXPECT_GT(std::hypot(x0, y0), 0.5);
}

// A stop leaves the title line of Form_Cen and Form_HelCen readable with the
// message on the second line; the other windows write it over the title.
TEST(ThreeStop, MessageLineByWindowAndFinalHeadInTheTextColour)
{
    struct Case {
        int code;
        bool secondLine;
    };
    const Case cases[] = {{HelioView, false}, {PlanetView, false}, {CenView, true},
                          {HelCenView, true}, {HelGeoView, false}, {GeoCenView, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ThreeViewFixture f;
        f.NoStars();
        f.LightSky();
        ViewWindow* w = f.Ok(c.code);
        auto lines = [&](int i) {
            const int th = int(w->panes[i].pic->TextHeight(QStringLiteral("R")));
            return std::pair{QRect(0, 0, w->PicWidth, th), QRect(0, th + 2, 120, th - 2)};
        };
        QImage titleBefore[2];
        int textBefore[2] = {};
        for (int i = 0; i < w->paneCount(); ++i) {
            const QImage img = ThreeViewFixture::Picture(w->panes[i].pic);
            titleBefore[i] = img.copy(lines(i).first);
            textBefore[i] = ThreeViewFixture::Count(img, Qt::black, lines(i).second);
        }
        f.SatelliteOnPlanet();
        w->Command_Go_Click();
        w->AdvanceAnimation();
        ASSERT_TRUE(f.m.Stop.CrashedLighter);
        for (int i = 0; i < w->paneCount(); ++i) {
            const QImage after = ThreeViewFixture::Picture(w->panes[i].pic);
            EXPECT_EQ(after.copy(lines(i).first) == titleBefore[i], c.secondLine) << "pane " << i;
            const int textAfter = ThreeViewFixture::Count(after, Qt::black, lines(i).second);
            if (c.secondLine) EXPECT_GT(textAfter, textBefore[i] + 20) << "pane " << i;
            else EXPECT_EQ(textAfter, textBefore[i]) << "pane " << i;

            // The final head's disc is outlined in black on the light sky.
            const QPoint head = w->panes[i].planet;
            EXPECT_EQ(after.pixelColor(head + QPoint(f.views->Pixels.PlanetPixRadius, 0)), QColor(Qt::black))
                << "pane " << i;
            EXPECT_EQ(after.pixelColor(head), Q(f.m.CrashColor)) << "pane " << i;
        }
        EXPECT_FALSE(w->Running());
        EXPECT_FALSE(w->Command_Go->isEnabled());
        EXPECT_EQ(w->Command_Go->text(), QStringLiteral("&Go"));
    }
}

// The message starts at the left edge in Form_Helio and Form_GeoCen, three
// pixels in elsewhere.
TEST(ThreeStop, MessageIndentByWindow)
{
    auto firstTextColumn = [](int code) {
        ThreeViewFixture f;
        f.NoStars();
        ViewWindow* w = f.Ok(code);
        f.SatelliteOnPlanet();
        w->Command_Go_Click();
        w->AdvanceAnimation();
        const QImage img = ThreeViewFixture::Picture(w->panes[0].pic);
        const int th = int(w->panes[0].pic->TextHeight(QStringLiteral("R")));
        for (int x = 0; x < 20; ++x)
            if (ThreeViewFixture::Count(img, Qt::white, QRect(x, 0, 1, th)) > 0) return x;
        return -1;
    };
    const int helio = firstTextColumn(HelioView);
    ASSERT_GE(helio, 0);
    EXPECT_EQ(firstTextColumn(PlanetView), helio + 3);
    const int geoCen = firstTextColumn(GeoCenView);
    ASSERT_GE(geoCen, 0);
    EXPECT_EQ(firstTextColumn(HelGeoView), geoCen + 3);
}

// Every redraw shows "&Go" on a window that is not running, "&Pause" on one that is.
TEST(ThreeRedraw, GoButtonFollowsTheRun)
{
    for (int code = 0; code < ViewCount; ++code) {
        SCOPED_TRACE(code);
        ThreeViewFixture f;
        ViewWindow* w = f.Ok(code);
        w->Command_Go->setText(QStringLiteral("&Pause"));
        w->RedrawScene();
        EXPECT_EQ(w->Command_Go->text(), QStringLiteral("&Go"));
        w->Command_Go_Click();
        w->RedrawScene();
        EXPECT_EQ(w->Command_Go->text(), QStringLiteral("&Pause"));
        w->Command_Go_Click();
        f.SatelliteOnPlanet();
        w->Command_Go_Click();
        w->AdvanceAnimation();
        w->Command_Erase_Click();
        EXPECT_EQ(w->Command_Go->text(), QStringLiteral("&Go"));
    }
}
