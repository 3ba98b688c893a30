// The data file of Three: "planet.dat" written through the dialog's Begin,
// with the satellite, the star and the planet in its columns, a blank line
// after each year, Three's parameter lines and crash lines.
#include "ThreePrintFixture.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace orr::frames;

namespace {

QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& l : lines) l.replace("\r", "");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace

TEST(ThreeDataFile, ShortIntervalIsWrittenAsTheFixture)
{
    // The planet on its circle (velocity 1) in two months of three display
    // steps a year: Print after eleven steps is one year, one month and two
    // steps. The planet moves by 60 degrees a step, so the star's and the
    // planet's columns can be read off the fixture: R = (sin 60k, cos 60k),
    // the star at -R/4, the planet at 3R/4 (m/M = 1/3).
    PrintingThree p;
    ViewWindow& w = p.shown();
    p.m->PlanetVelocity() = 1;
    ASSERT_FALSE(p.m->StartFromSettings().has_value());
    p.m->StepsPerMonth() = 3;
    p.m->MonthsPerYear() = 2;
    p.m->Clock.SubstepsPerStep = 1000;
    w.Command_Restart_Click();
    p.steps(w, 11);
    ASSERT_EQ(p.m->YearCount(), 1);
    ASSERT_EQ(p.m->MonthCount(), 1);
    w.Mnu_Print_Click();

    const QString file = p.path(QStringLiteral("planet.dat"));
    WriteData(p, file, true);

    ExpectDataFileAsFixture(p, file, QStringLiteral(FIXTURE_DIR "/planet_short.dat"));
}

TEST(ThreeDataFile, DistanceLineAndCrashLineNameTheBodies)
{
    // A satellite started inside the planet or the star stops at its first
    // row with the line of the body it hit; the distance line names the
    // frame the start was entered in.
    struct Case {
        int startFrame;
        double distance;
        const char* distanceLine;
        const char* crashLine; // none: the rows run to the end of the interval
    };
    const Case cases[] = {
        {StartFrameGeo, 0.005, "Initial distance of the satellite from the planet  .005",
         "The satellite reached the surface of the planet"},
        {StartFrameHelio, 0.01, "Initial distance of the satellite from the star  .01",
         "The satellite reached the surface of the star"},
        {StartFrameCenter, 0.5, "Initial distance of the satellite from the center of mass  .5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distanceLine);
        PrintingThree p;
        p.m->SetStartFrameFlags(c.startFrame);
        p.m->SatelliteDistance() = c.distance;
        ASSERT_FALSE(p.m->StartFromSettings().has_value());
        ViewWindow& w = p.shown();
        w.Command_Restart_Click();
        p.steps(w, 1);
        ASSERT_EQ(p.m->CrashedPlanet() || p.m->CrashedStar(), c.crashLine != nullptr);
        if (!c.crashLine) p.steps(w, 9);
        w.Mnu_Print_Click();
        const QString file = p.path(QStringLiteral("planet.dat"));
        WriteData(p, file, true);

        const QList<QByteArray> lines = Lines(ReadFile(file));
        // Header, empty line, rows, the closing blank, six parameter lines.
        const int rows = c.crashLine ? 1 : 10;
        ASSERT_EQ(lines.size(), 2 + rows + (c.crashLine ? 1 : 0) + 1 + 6);
        if (c.crashLine) {
            EXPECT_EQ(lines[3], c.crashLine);
        }
        EXPECT_EQ(lines[lines.size() - 7], " ");
        EXPECT_EQ(lines[lines.size() - 4], c.distanceLine);
    }
}
