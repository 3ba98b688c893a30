// Three's figure on paper: the default run printed from its view window and
// read back from the PDF file, the marks of the bodies, the texts under the
// figure by frame, the shrinking of the legend and the values line, the
// dialog's copy, and a sheet that keeps its figures when the dialog closes.
#include "ThreePrintFixture.h"

#include "ThreePrintProfile.h"
#include "Twips.h"
#include "settings/Form_Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <cmath>
#include <gtest/gtest.h>

using namespace orr::frames;

namespace {

// Points along the edges of a figure's rectangle, 5 % in from its corners.
QList<QPointF> FrameEdges(const PrintArea& a)
{
    QList<QPointF> points;
    for (int k = 1; k < 20; ++k) {
        const double x = a.Left + a.Width * k / 20.0, y = a.Top + a.Height * k / 20.0;
        points << QPointF(x, a.Top) << QPointF(x, a.Top + a.Height) << QPointF(a.Left, y)
               << QPointF(a.Left + a.Width, y);
    }
    return points;
}

} // namespace

TEST(ThreeFigure, DefaultRunIsPrintedWithThePlanetsOrbitAndTheSatellitesTrace)
{
    PrintingThree p;
    ViewWindow& w = p.shown();
    ASSERT_EQ(w.design.code, HelioView); // the star's frame
    three::THREEL replay = *p.m;       // the same run, integrated again below
    const long year = p.stepsPerYear();
    p.steps(w, year);

    const QImage page = PrintShownRun(p, w, QStringLiteral("interval of 1 years 0 months (up to "));
    ASSERT_FALSE(page.isNull());
    const PrintRun& run = p.job->Run;

    // The planet's elliptic orbit about the star (v0 = 1.08), its perihelion
    // at the start, along +y.
    const double a = replay.SemiMajor, e = replay.PlanetVelocity() * replay.PlanetVelocity() - 1;
    QList<QPointF> orbit;
    for (int k = 0; k < 36; ++k) {
        const double t = k * 3.14159265358979 / 18;
        const double r = a * (1 - e * e) / (1 + e * std::cos(t));
        orbit << run.MapToPage(r * std::sin(t), r * std::cos(t));
    }
    EXPECT_GE(Inked(page, orbit), 35);
    // The far side of the orbit lies farther from the star than the start.
    EXPECT_GT(std::hypot(orbit[18].x() - run.Origin.x(), orbit[18].y() - run.Origin.y()),
              1.3 * std::hypot(orbit[0].x() - run.Origin.x(), orbit[0].y() - run.Origin.y()));

    // The satellite's trace: the run integrated again, every 40th display step.
    const QList<QPointF> trace = HeliocentricTrace(replay, run, year);
    EXPECT_EQ(Inked(page, trace), trace.size());

    // The frame around the figure; inside it, the corners clear of the orbits
    // stay white.
    const PrintArea& area = run.Area;
    EXPECT_GE(Inked(page, FrameEdges(area)), 72);
    for (QPointF corner :
         {QPointF(area.Left + 60, area.Top + 60), QPointF(area.Left + area.Width - 60, area.Top + area.Height - 60)})
        EXPECT_EQ(InkNear(page, OnRenderedPage(corner, Dpi), 3), 0);
}

TEST(ThreeFigure, MarksOfTheBodiesFollowTheScaleWithinTheirLimits)
{
    // A square region two units wide in a square figure: the scale is 0.45
    // of the figure's side. The star's mark is 0.05 of the scale within
    // 12..20 pixels, the planet's disc that times (m/M)^0.4, at least 8, the
    // satellite's 0.7 of the planet's, at least 6.
    struct Case {
        int side;
        double massRatio;
        int star, planet, satellite;
    };
    const Case cases[] = {
        {200, 1.0 / 3, 12, 8, 6},    // scale 90: the mark at its least
        {700, 1.0 / 3, 16, 10, 7},   // scale 315
        {2000, 1.0 / 3, 20, 13, 9},  // scale 900: the mark at its most
        {2000, 0.01, 20, 8, 6},      // a light planet's disc at its least
        {2000, 1.0, 20, 20, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        three::THREEL m;
        m.MassRatio = c.massRatio;
        m.HelioExtents = FrameExtents{1, 1, -1, -1};
        PrintRun run(m, three::ThreePrintProfile());
        run.PrintFrame = Frame::Heavier;
        run.FitPrintScale(PrintArea{0, 0, c.side, c.side});
        ASSERT_FLOAT_EQ(run.PrintScale, 0.45f * c.side);
        EXPECT_EQ(run.HeavierMarkRadius, c.star);
        EXPECT_EQ(run.LighterDiscRadius, c.planet);
        EXPECT_EQ(run.PlanetDiscRadius, c.satellite);
    }
}

TEST(ThreeFigure, LegendAndValuesNameThreesBodiesByFrame)
{
    struct Case {
        int view;
        const char* legend;
    };
    const Case cases[] = {
        {HelioView, "Legend: - trajectory of the satellite, - trajectory of the planet."},
        {PlanetView, "Legend: - trajectory of the satellite, - trajectory of the star."},
        {CenView, "Legend: - trajectory of the satellite, - trajectories of the planet and the star."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legend);
        PrintingThree p;
        ViewWindow& w = p.view(c.view);
        p.steps(w, 300);
        w.Mnu_Print_Click();
        p.dlg->Check_Legend->setChecked(true);
        p.dlg->Check_Values->setChecked(true);
        p.dlg->Command_Print_Click();
        const QString text = WithoutBlanks(PdfText(p.eject()));
        EXPECT_TRUE(text.contains(WithoutBlanks(QStringLiteral("Planet with a Satellite")))) << text.toStdString();
        EXPECT_TRUE(text.contains(WithoutBlanks(QString::fromLatin1(c.legend)))) << text.toStdString();
        EXPECT_TRUE(text.contains(WithoutBlanks(QStringLiteral("Fig. 1 Trajectory of a satellite orbiting a planet."))));
        EXPECT_TRUE(text.contains(WithoutBlanks(QStringLiteral(
            "(mass ratio m/M = 0.333, planet's velocity 1.08, initial distance 0.30, satellite's velocity 1.00)"))))
            << text.toStdString();
    }
}

// The centre-of-mass window, which stays on the screen beside the dialog,
// shows the run the figure reset, and its next Go starts cleanly.
TEST(ThreeFigure, CentreOfMassWindowShowsTheResetRunAfterTheFigure)
{
    PrintingThree p;
    ExpectCentreOfMassWindowResetByTheFigure(p, 300);
}

TEST(ThreeFigure, LegendAndValuesShrinkPastTheirOwnLimits)
{
    // The legend goes to 9 points past 1.3 figure widths and stays centred
    // as it measured at 10; the values line goes to 9 points past 1.4 and to
    // 8 only past 1.5 figure widths.
    PrintingThree p;
    ViewWindow& w = p.shown();
    p.steps(w, 300);
    w.Mnu_Print_Click();
    printjob::PrintSet& d = *p.dlg;
    orr::Printer& pr = orr::Printer::instance();
    pr.setScaleMode(orr::ScaleMode::Pixels);
    pr.setFontName("Times New Roman");
    pr.setFontBold(false);
    auto width = [&](const QStringList& texts, double size) {
        pr.setFontSize(size);
        double sum = 0;
        for (const QString& t : texts) sum += pr.TextWidth(t);
        return sum;
    };
    const QStringList legendTexts = {QStringLiteral("Legend:   "), QStringLiteral("  - trajectory of the satellite,  "),
                                     QStringLiteral("  - trajectory of the planet.")};
    const double room = 1200 / d.TwipsPerPixelX; // for the two line samples
    const double legend10 = width(legendTexts, 10) + room;

    struct Case {
        double ratio; // of the line at 10 points to the figure's width
        double size;
    };
    for (const Case& c : {Case{1.25, 10}, Case{1.35, 9}}) {
        SCOPED_TRACE(c.ratio);
        d.PrintWidth = int(legend10 / c.ratio);
        d.PrintTop = 1000;
        d.PageCursor = 2000;
        EXPECT_EQ(d.PrintLegend(), c.size);
        // The line started where the width at 10 points centres it: its end
        // lies the printed texts and the two samples of 400 twips further.
        const double printed = width(legendTexts, c.size) + 2 * 400.0 / d.TwipsPerPixelX;
        EXPECT_NEAR(pr.CurrentX - printed, d.CentredX(legend10), 1.0);
    }

    const QStringList valuesLine = {QStringLiteral("(mass ratio m/M = 0.333,  planet's velocity  1.08,  initial "
                                                   "distance  0.30,  satellite's velocity  1.00)")};
    d.Check_Values->setChecked(true);
    const double values10 = width(valuesLine, 10), values9 = width(valuesLine, 9);
    struct ValuesCase {
        double figureWidth;
        double size;
    };
    const ValuesCase valuesCases[] = {
        {values10 / 1.4 + 2, 10},
        {values10 / 1.4 - 2, 9},
        {values9 / 1.5 + 2, 9}, // 8 points in circumbin's copy
        {values9 / 1.5 - 2, 8},
    };
    for (const ValuesCase& c : valuesCases) {
        SCOPED_TRACE(c.figureWidth);
        d.PrintWidth = int(c.figureWidth);
        d.PrintTop = 1000;
        EXPECT_EQ(d.PrintParameterValues(), c.size);
    }
}

TEST(ThreeFigure, TheDialogIsThreesCopy)
{
    PrintingThree p;
    ViewWindow& w = p.shown();
    p.steps(w, 300);
    w.Mnu_Print_Click();
    printjob::PrintSet& d = *p.dlg;
    EXPECT_EQ(d.windowTitle(), "Print Job (Planet with a Satellite)");
    EXPECT_EQ(d.pos(), orr::twPoint(6360, 1845));
    // No printer choice: no button, and the load asked nothing.
    EXPECT_FALSE(d.CommandPrinter->isVisibleTo(&d));
    EXPECT_EQ(p.boxes.calls.size(), 1); // the Print item's question only
    EXPECT_EQ(d.Text_Header->toPlainText(), "Planet with a Satellite");
    EXPECT_EQ(d.Text_Caption->toPlainText(), "Fig. 1  Trajectory of a satellite orbiting a planet.");

    struct Tip {
        QWidget* control;
        const char* tip;
    };
    const Tip tips[] = {
        {d.Command_Eject, " Send figures to printer "},
        {d.Text_Margin, " Top margin "},
        {d.Text_MarginB, " Bottom margin "},
        {d.Check_Write, " Write data to file instead of printing the figure "},
        {d.Spin_Thickness, " Thickness of trajectories (in points) "},
        {d.Label3, " Margins of the page "},
        {d.Label_Units, " Units for the width and height of the figure "},
        {d.Check_Frame, " Frame around the figure "},
        {d.Check_Legend, " Legend for the figure "},
        {d.Check_Values, " Parameters of the system (under the figure) "},
        {d.Check_Caption, " Caption to be printed under the figure "},
        {d.Check_Header, " Heading to be printed at the page top "},
        // as in circumbin's copy
        {d.Command_Print, " Start drawing trajectories "},
        {d.Command_Cancel, " Close the panel "},
        {d.Text_Width, " Width of the figure "},
        // the unit options have none
        {d.Option_cm, ""},
        {d.Option_pixel, ""},
    };
    for (const Tip& t : tips) EXPECT_EQ(t.control->toolTip(), t.tip) << t.control->objectName().toStdString();
}

TEST(ThreeFigure, ClosingTheDialogKeepsTheSheetForTheNextFigure)
{
    // A figure printed, the dialog closed, a new run begun from the settings
    // window and printed: the second figure lands under the first on the
    // same sheet, and Eject sends both. Closed from its close box, its Close
    // button, its Close menu, or minimised.
    enum class Closing { CloseBox, CloseButton, CloseMenu, Minimise };
    for (Closing how : {Closing::CloseBox, Closing::CloseButton, Closing::CloseMenu, Closing::Minimise}) {
        SCOPED_TRACE(static_cast<int>(how));
        PrintingThree p;
        ViewWindow& first = p.shown();
        p.steps(first, 600);
        first.Mnu_Print_Click();
        p.dlg->Command_Print_Click();
        const PrintArea figure1 = p.job->Run.Area;

        switch (how) {
        case Closing::CloseBox: p.dlg->close(); break;
        case Closing::CloseButton: p.dlg->Command_Cancel->click(); break;
        case Closing::CloseMenu: p.dlg->Mnu_Close->trigger(); break;
        case Closing::Minimise:
            p.dlg->showMinimized();
            QCoreApplication::processEvents();
            break;
        }
        EXPECT_FALSE(p.dlg->isVisible());
        EXPECT_TRUE(p.program->Settings->isVisible());
        // Nothing was asked, sent or dropped.
        EXPECT_EQ(p.boxes.count(QStringLiteral("The figures on the sheet")), 0);
        EXPECT_TRUE(orr::Printer::instance().documentOpen());
        EXPECT_TRUE(p.job->Hooks.PictureStored);

        // A new run in the frame the settings window offers again.
        p.program->Settings->Form_Activate();
        p.program->Settings->Command_Ok_Click();
        ViewWindow& second = p.shown();
        EXPECT_TRUE(second.isVisible());
        EXPECT_EQ(p.m->Clock.StepCount, 0);
        p.steps(second, 300);
        second.Mnu_Print_Click();
        ASSERT_TRUE(p.dlg->isVisible());
        EXPECT_FALSE(p.dlg->PageEmpty);
        EXPECT_FALSE(p.dlg->Text_Margin->isEnabled()); // the top margin belongs to the first figure
        p.dlg->Command_Print_Click();
        const PrintArea figure2 = p.job->Run.Area;
        EXPECT_GT(figure2.Top, figure1.Top + figure1.Height);

        const QString file = p.eject();
        EXPECT_EQ(p.pdfFiles().size(), 1);
        EXPECT_EQ(PdfPages(file), 1);
        const QImage page = RenderFirstPage(file, Dpi);
        ASSERT_FALSE(page.isNull());
        EXPECT_GE(Inked(page, FrameEdges(figure1)), 72);
        EXPECT_GE(Inked(page, FrameEdges(figure2)), 72);
    }
}
