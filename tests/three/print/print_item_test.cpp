// The Print item of Three's view windows: the question in years or in
// months, the end of the interval it notes, the windows that hide for the
// dialog, and the two-pane windows' explanation.
#include "ThreePrintFixture.h"

#include <gtest/gtest.h>

using namespace orr::frames;

namespace {

QString YearsText(int years, int months)
{
    return QStringLiteral("The hard copy will display the trajectory of motion for the time interval of %1 years %2 "
                          "months (up to the current time of the simulation).  Does this time interval satisfy you?")
        .arg(years)
        .arg(months);
}

QString MonthsText(int months)
{
    return QStringLiteral("To print out the trajectory, you should first perform the simulation of motion during the "
                          "time interval which you would like to be displayed on the hard copy (this is necessary "
                          "for determination of the scales), and only then click on the menu item <Print>.  "
                          "Presently you have performed the simulation only for the interval of %1 months.  Does "
                          "this time interval satisfy you?")
        .arg(months);
}

} // namespace

TEST(ThreePrintItem, AsksInYearsOrMonthsAndNotesTheEnd)
{
    // 100 display steps a month, 12 months a year.
    struct Case {
        int view;
        long steps;
        int years, months;
        bool askedInYears;
        bool staysShown;
    };
    const Case cases[] = {
        {HelioView, 700, 0, 7, false, false},
        {PlanetView, 700, 0, 7, false, false},
        {CenView, 700, 0, 7, true, true},  // the centre of mass speaks of years after half a year
        {CenView, 600, 0, 6, true, true},
        {CenView, 550, 0, 5, false, true},
        {HelioView, 1530, 1, 3, true, false},
        {PlanetView, 1200, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("view %1 after %2 steps").arg(c.view).arg(c.steps).toStdString());
        PrintingThree p;
        ViewWindow& w = p.view(c.view);
        p.steps(w, c.steps);
        ASSERT_EQ(p.m->YearCount(), c.years);
        ASSERT_EQ(p.m->MonthCount(), c.months);
        const QString asked = c.askedInYears ? YearsText(c.years, c.months) : MonthsText(c.months);

        // No: nothing is noted and the window stays.
        p.boxes.calls.clear();
        p.boxes.answers[LongQuestion] = p.boxes.answers[ShortQuestion] = orr::vbNo;
        w.Mnu_Print_Click();
        ASSERT_EQ(p.boxes.calls.size(), 1);
        EXPECT_EQ(p.boxes.calls[0].text, asked);
        EXPECT_EQ(p.boxes.calls[0].title, "Print job");
        EXPECT_EQ(p.boxes.calls[0].style & 7, orr::vbYesNo);
        EXPECT_EQ(p.m->Clock.PrintEndStep, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(p.dlg->isVisible());

        // Yes: the end of the interval is noted and the dialog shown.
        p.boxes.answers[LongQuestion] = p.boxes.answers[ShortQuestion] = orr::vbYes;
        w.Mnu_Print_Click();
        EXPECT_EQ(p.m->PrintEndYears(), c.years);
        EXPECT_EQ(p.m->PrintEndMonth(), c.months);
        EXPECT_EQ(p.m->Clock.PrintEndStep, c.steps);
        EXPECT_EQ(w.isVisible(), c.staysShown);
        EXPECT_TRUE(p.dlg->isVisible());
        EXPECT_EQ(p.dlg->windowTitle(), "Print Job (Planet with a Satellite)");
    }
}

TEST(ThreePrintItem, EveryTwoPaneWindowExplainsHowToPrint)
{
    for (int code : {HelCenView, GeoCenView, HelGeoView}) {
        SCOPED_TRACE(code);
        PrintingThree p;
        ViewWindow& w = p.view(code);
        p.steps(w, 300);
        p.boxes.calls.clear();
        w.Mnu_Print_Click();
        ASSERT_EQ(p.boxes.calls.size(), 1);
        EXPECT_EQ(p.boxes.calls[0].title, "Print Info");
        EXPECT_TRUE(p.boxes.calls[0].text.startsWith("To print out the trajectories, choose in menu <Wiew> a single "));
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(p.dlg->isVisible());
        EXPECT_EQ(p.m->Clock.PrintEndStep, 0);
    }
}
