// The data file of the motion: "planet.dat" written through the dialog's
// Begin, its rows, revolution separators and parameter lines, the number
// form of its coordinates, and an interval of no steps.
#include "PrintFixture.h"

#include "DataFileRun.h"
#include "Numbers.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;

TEST(DataFile, ShortIntervalIsWrittenAsTheFixture)
{
    // Two sections of three display steps per revolution: Print after eleven
    // steps is one revolution, one section and two steps. The stars move on
    // their circle by 60 degrees a step, so their columns can be read off
    // the fixture: R = (sin 60k, cos 60k), the heavier star at -R/3, the
    // lighter at 2R/3.
    PrintingProgram p;
    ViewWindow& w = p.shown();
    p.m->Clock.StepsPerSection = 3;
    p.m->Clock.SectionsPerRevolution = 2;
    p.m->Clock.SubstepsPerStep = 1000;
    w.Command_Restart_Click();
    p.steps(w, 11);
    ASSERT_EQ(p.m->Clock.RevolutionCount, 1);
    ASSERT_EQ(p.m->Clock.SectionCount, 1);
    w.Mnu_Print_Click();

    const QString file = p.path(QStringLiteral("planet.dat"));
    WriteData(p, file, true);

    ExpectDataFileAsFixture(p, file, QStringLiteral(FIXTURE_DIR "/planet_short.dat"));
    EXPECT_EQ(QString::fromStdString(p.m->DataPath), file);
}

TEST(DataFile, CoordinatesHaveOneToFiveDecimalsAndAPoint)
{
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {-0.123456, "-0.12346"}, {0.0432, "0.0432"}, {2, "2.0"},          {0, "0.0"},
        {-0.000001, "0.0"},      {12.345678, "12.34568"}, {-20.5, "-20.5"},
    };
    for (bool comma : {false, true}) {
        orr::DecimalComma = comma;
        for (const Case& c : cases) EXPECT_EQ(DataFileRun::DataNumber(c.x), c.text) << c.x << " comma " << comma;
    }
    orr::DecimalComma = false;
}

TEST(DataFile, AnIntervalOfNoStepsHasNoRowsAndNoTrace)
{
    PrintingProgram p;
    ViewWindow& w = p.shown();
    w.Mnu_Print_Click();
    ASSERT_NE(p.boxes.find(ShortQuestion), nullptr);
    EXPECT_TRUE(p.boxes.find(ShortQuestion)->text.contains(QStringLiteral("only for a 0.0 portion")));

    const QString file = p.path(QStringLiteral("planet.dat"));
    WriteData(p, file, false);
    EXPECT_EQ(ReadFile(file), QByteArray("X_sat         Y_sat         X_star        Y_star        X_pln         Y_pln\r\n"
                                         "\r\n"
                                         " \r\n"));

    // The figure of the same interval: the start and the final marks only.
    p.dlg->Command_Print_Click();
    EXPECT_EQ(p.m->Clock.StepCount, 0);
    EXPECT_EQ(p.job->Run.EllipsesPrinted, 0);
    EXPECT_EQ(PdfPages(p.eject()), 1);
}
