// The figure on paper: the default run printed from its view window and read
// back from the PDF file, the osculating ellipse of the pause, the texts
// under the figure, Cancel while the figure is in work, and the end of the
// program with a document open.
#include "PrintFixture.h"

#include "CircumbinPrintProfile.h"
#include "CircumbinSettings.h"
#include "Osculating.h"
#include "PictureBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace circumbin;
using namespace orr::frames;

namespace {

// Points of a circle of `radius` printer pixels around `centre`.
QList<QPointF> Ring(QPointF centre, double radius, int count = 24)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * 3.14159265358979 * i / count;
        points << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

} // namespace

TEST(PrintFigure, DefaultRunIsPrintedWithItsStarOrbitAndTrace)
{
    PrintingProgram p;
    ViewWindow& w = p.shown();
    ASSERT_EQ(w.design.code, HelioView);
    Circumbin1 replay = *p.m; // the same run, integrated again below
    const long revolution = static_cast<long>(p.m->Clock.StepsPerSection) * p.m->Clock.SectionsPerRevolution;
    p.steps(w, revolution);

    const QImage page = PrintShownRun(p, w, QStringLiteral("interval of 1.0 revolutions"));
    ASSERT_FALSE(page.isNull());
    const PrintRun& run = p.job->Run;

    // The heavier star's frame is about as tall as wide and the figure wider
    // than tall: the frame is turned, the lighter star starts to the left.
    EXPECT_TRUE(run.TurnedLayout);
    EXPECT_LT(run.MapToPage(0, 1).x(), run.Origin.x() - 100);

    // The lighter star's circular orbit of radius 1 about the heavier star.
    QList<QPointF> orbit;
    for (int k = 0; k < 36; ++k) {
        const double t = k * 3.14159265358979 / 18;
        orbit << run.MapToPage(std::sin(t), std::cos(t));
    }
    EXPECT_GE(Inked(page, orbit), 35);

    // The planet's trace: the run integrated again, every 40th display step.
    const QList<QPointF> trace = HeliocentricTrace(replay, run, revolution);
    EXPECT_EQ(Inked(page, trace), trace.size());

    // The corners of the figure, outside the orbits, stay white.
    const PrintArea& a = run.Area;
    for (QPointF corner : {QPointF(a.Left + 60, a.Top + 60), QPointF(a.Left + a.Width - 60, a.Top + a.Height - 60)})
        EXPECT_EQ(InkNear(page, OnRenderedPage(corner, Dpi), 3), 0);

    // Closing the dialog brings the settings window back.
    EXPECT_TRUE(p.dlg->Command_Cancel_Click());
    EXPECT_FALSE(p.dlg->isVisible());
    EXPECT_TRUE(p.program->Settings->isVisible());
}

// Points of the far side of the osculating ellipse about the lighter star
// for the planet of `m` as it stands, on the page of `run`.
static QList<QPointF> FarSideAboutTheLighterStar(const Circumbin1& m, const PrintRun& run)
{
    const auto& s = m.SimulationState;
    const double mu1 = m.HeavierFraction, mu2 = m.LighterFraction;
    const double x = s.PlanetX - mu1 * s.StarsX, y = s.PlanetY - mu1 * s.StarsY;
    const double vx = (s.PlanetVX - mu1 * s.StarsVX) / std::sqrt(mu2);
    const double vy = (s.PlanetVY - mu1 * s.StarsVY) / std::sqrt(mu2);
    OsculatingMember paper;
    paper.rMax = paper.eMax = std::numeric_limits<double>::infinity();
    paper.aMax = 10;
    const auto conic = ComputeOsculatingConic(paper, !run.TurnedLayout, x, y, vx, vy);
    if (!conic) return {};
    OsculatingPlace at;
    at.cx = run.Origin.x();
    at.cy = run.Origin.y();
    at.s = run.PrintScale;
    QList<QPointF> farSide;
    for (int k = 0; k <= 20; ++k) farSide << CurvePoint(*conic, at, 3.14159265358979 * (0.5 + k / 20.0));
    return farSide;
}

TEST(PrintFigure, TheOsculatingEllipseOfThePauseIsOnPaper)
{
    // The same run paused after 500 steps and printed after 700, with the
    // option on and off: only with it on a disc lies on the planet's place of
    // the pause (clear of the time marks) and the far side of its ellipse is
    // drawn.
    int ringInk[2] = {}, farSideInk[2] = {}, farSideCount = 0;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        PrintingProgram p;
        ViewWindow& w = p.view(PlanetView);
        p.m->Options.OsculatingOn = on;
        p.steps(w, 500);
        w.Command_Go_Click(); // Go draws the ellipse and notes its moment
        const Circumbin1 paused = *p.m;
        p.steps(w, 200);
        w.Mnu_Print_Click(); // pauses
        EXPECT_EQ(p.m->OsculatingTime[2], on ? 500 : 0);
        p.dlg->Command_Print_Click();
        PrintRun& run = p.job->Run;
        EXPECT_EQ(run.EllipsesPrinted, on ? 1 : 0);
        const QImage page = RenderFirstPage(p.eject(), Dpi);
        ASSERT_FALSE(page.isNull());

        // The planet at the pause, relative to the lighter star.
        const auto& s = paused.SimulationState;
        const double mu1 = paused.HeavierFraction;
        const double x = s.PlanetX - mu1 * s.StarsX, y = s.PlanetY - mu1 * s.StarsY;
        ringInk[on ? 0 : 1] = Inked(page, Ring(run.MapToPage(x, y), run.PlanetDiscRadius));

        const QList<QPointF> farSide = FarSideAboutTheLighterStar(paused, run);
        ASSERT_FALSE(farSide.isEmpty());
        farSideInk[on ? 0 : 1] = Inked(page, farSide);
        farSideCount = farSide.size();
    }
    // The trace alone crosses the disc's outline here and there.
    EXPECT_GE(ringInk[0], 22);
    EXPECT_LE(ringInk[1], 14);
    EXPECT_GE(farSideInk[0], farSideCount - 1);
    EXPECT_LT(farSideInk[1], farSideInk[0] - 5);
}

TEST(PrintFigure, TheStartsOsculatingEllipseIsOnPaperWhateverTheOption)
{
    // A short run printed with the option on and off: the ellipse of the
    // start, far side included, is drawn either way (the short trace covers
    // only its near side).
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        PrintingProgram p;
        ViewWindow& w = p.view(PlanetView);
        p.m->Options.OsculatingOn = on;
        const Circumbin1 start = *p.m;
        p.steps(w, 40);
        w.Mnu_Print_Click();
        p.dlg->Command_Print_Click();
        PrintRun& run = p.job->Run;
        const QImage page = RenderFirstPage(p.eject(), Dpi);
        ASSERT_FALSE(page.isNull());

        const QList<QPointF> farSide = FarSideAboutTheLighterStar(start, run);
        ASSERT_FALSE(farSide.isEmpty());
        EXPECT_GE(Inked(page, farSide), farSide.size() - 1);
    }
}

TEST(PrintFigure, TheFigureEndsAtTheStepOfThePrintItem)
{
    // Print pauses a running window: the figure runs up to that very step,
    // ends with the planet where the screen left it and prints the ellipse
    // that the pause drew.
    PrintingProgram p;
    ViewWindow& w = p.view(PlanetView);
    p.steps(w, 500);
    w.Command_Go_Click();
    w.Mnu_Print_Click();
    ASSERT_EQ(p.m->OsculatingTime[2], 500);
    const auto s = p.m->SimulationState;
    const double x = s.PlanetX - p.m->HeavierFraction * s.StarsX, y = s.PlanetY - p.m->HeavierFraction * s.StarsY;
    p.dlg->Command_Print_Click();
    const PrintRun& run = p.job->Run;
    EXPECT_EQ(run.EllipsesPrinted, 1);
    const QPointF ended = run.MapToPage(x, y);
    EXPECT_EQ(run.PlanetPoint, QPoint(qRound(ended.x()), qRound(ended.y())));
}

TEST(PrintFigure, EllipseOfAPlanetOnTheXAxisStartsAtThePlanet)
{
    // A planet on the frame's x axis, on either side of the star, in either
    // layout: the ellipse's disc lies on the planet, never on the opposite
    // side of the star.
    struct Case {
        double x;
        bool turned;
    };
    for (Case c : {Case{1, false}, Case{-1, false}, Case{1, true}, Case{-1, true}}) {
        SCOPED_TRACE(QStringLiteral("x %1 turned %2").arg(c.x).arg(c.turned).toStdString());
        Circumbin1 m;
        m.CenExtents = FrameExtents{3, 3, -3, -3};
        PrintRun run(m, CircumbinPrintProfile());
        run.PrintScale = 50;
        run.TurnedLayout = c.turned;
        run.Origin = QPoint(200, 200);
        run.PlanetDiscRadius = 8;
        orr::PictureBox box;
        box.resize(400, 400);
        box.setAutoRedraw(true);
        box.setBackColor(Qt::white);
        box.Cls();
        // A circular orbit through the planet, moving along +y.
        ASSERT_TRUE(run.PrintOsculatingEllipse(box, run.Origin, c.x, 0, 0, c.x > 0 ? 1 : -1));
        const QImage& img = box.keptImage();
        auto ringInk = [&](QPointF centre) {
            int n = 0;
            for (const QPointF& q : Ring(centre, run.PlanetDiscRadius))
                if (InkNear(img, q.toPoint(), 1) > 0) ++n;
            return n;
        };
        const QPointF planet = run.MapToPage(c.x, 0), opposite = run.MapToPage(-c.x, 0);
        EXPECT_GE(ringInk(planet), 20);
        EXPECT_LE(ringInk(opposite), 8);
    }
}

TEST(PrintFigure, DashedSphereOfInfluenceOnlyForALightStar)
{
    struct Case {
        double massRatio;
        bool drawn;
    };
    for (Case c : {Case{0.2, true}, Case{0.25, false}, Case{0.5, false}}) {
        SCOPED_TRACE(c.massRatio);
        Circumbin1 m;
        m.MassRatio = c.massRatio;
        ASSERT_FALSE(m.StartFromSettings().has_value());
        m.SetInitialState();
        PrintRun run(m, CircumbinPrintProfile());
        run.PrintFrame = Frame::Heavier;
        run.FitPrintScale(PrintArea{50, 50, 600, 500});
        orr::PictureBox box;
        box.resize(700, 600);
        box.setAutoRedraw(true);
        box.setBackColor(Qt::white);
        box.Cls();
        run.DrawPrintStart(box);
        int inked = 0;
        for (const QPointF& q : Ring(run.LighterPoint, m.LighterSizeFactor * run.PrintScale, 36))
            if (InkNear(box.keptImage(), q.toPoint(), 1) > 0) ++inked;
        // A dashed circle leaves most of its points inked; without it only
        // the axes and the star orbit cross that circle.
        if (c.drawn) EXPECT_GE(inked, 24);
        else EXPECT_LE(inked, 8);
    }
}

TEST(PrintFigure, CentreOfMassFigureKeepsItsWindowAndPrintsTheTexts)
{
    PrintingProgram p;
    ViewWindow& w = p.view(CenView);
    p.steps(w, 700);
    w.Mnu_Print_Click();
    EXPECT_TRUE(w.isVisible());
    // Go in the window must not bury the dialog under it.
    ASSERT_NE(p.dlg->windowHandle(), nullptr);
    EXPECT_EQ(p.dlg->windowHandle()->transientParent(), w.windowHandle());
    EXPECT_FALSE(p.dlg->isModal());
    p.dlg->Check_Legend->setChecked(true);
    p.dlg->Check_Values->setChecked(true);

    // While the figure is in work, nothing that would change it takes input.
    bool checked = false;
    QTimer::singleShot(0, [&] {
        checked = true;
        EXPECT_FALSE(p.dlg->Frame3D1->isEnabled());
        EXPECT_FALSE(p.dlg->Frame3D2->isEnabled());
        EXPECT_FALSE(p.dlg->Check_Write->isEnabled());
        QTest::mouseClick(w.Command_Go, Qt::LeftButton);
        EXPECT_FALSE(w.Running());
    });
    p.dlg->Command_Print_Click();
    EXPECT_TRUE(checked);
    EXPECT_EQ(p.job->Run.EllipsesPrinted, 0); // none in the centre-of-mass frame

    const QString text = WithoutBlanks(PdfText(p.eject()));
    EXPECT_TRUE(text.contains(WithoutBlanks(QStringLiteral("Double Star with a Planet"))));
    EXPECT_TRUE(text.contains(WithoutBlanks(QStringLiteral("Legend: - trajectory of the planet, - trajectories of the stars."))));
    EXPECT_TRUE(text.contains(WithoutBlanks(QStringLiteral("Fig. 1 Trajectory of a planet orbiting a double star"))));
    EXPECT_TRUE(text.contains(WithoutBlanks(QStringLiteral(
        "(mass ratio m/M = 0.50, planet's velocity 1.0, initial distance 0.24, satellite's velocity 1.00)"))))
        << text.toStdString();
}

// The centre-of-mass window, which stays on the screen beside the dialog,
// shows the run the figure reset, and its next Go starts cleanly.
TEST(PrintFigure, CentreOfMassWindowShowsTheResetRunAfterTheFigure)
{
    PrintingProgram p;
    ExpectCentreOfMassWindowResetByTheFigure(p, 700);
}

TEST(PrintFigure, CancelWhileBusyLeavesNoFile)
{
    for (bool dataFile : {false, true}) {
        SCOPED_TRACE(dataFile);
        PrintingProgram p;
        ViewWindow& w = p.shown();
        p.steps(w, 2000);
        w.Mnu_Print_Click();
        const QString data = p.path(QStringLiteral("planet.dat"));
        if (dataFile) {
            p.dlg->Check_Write->setChecked(true);
            p.boxes.text = data;
        }
        p.boxes.answers[QStringLiteral("Do you really mean to cancel")] = orr::vbYes;
        long stepAtCancel = -1;
        QTimer::singleShot(0, [&] {
            stepAtCancel = p.m->Clock.StepCount;
            p.dlg->Command_Cancel_Click();
        });
        p.dlg->Command_Print_Click();

        EXPECT_GT(stepAtCancel, 0);
        EXPECT_LT(stepAtCancel, 2000);
        EXPECT_EQ(p.boxes.count(QStringLiteral("Do you really mean to cancel")), 1);
        EXPECT_FALSE(p.dlg->isVisible());
        EXPECT_FALSE(p.dlg->Busy());
        EXPECT_EQ(p.m->Clock.StepCount, 0);
        EXPECT_TRUE(p.program->Settings->isVisible());
        // Nothing more is drawn for the job: no document is opened again.
        QCoreApplication::processEvents();
        EXPECT_FALSE(orr::Printer::instance().documentOpen());
        EXPECT_TRUE(p.pdfFiles().isEmpty());
        EXPECT_FALSE(QFile::exists(data));
    }
}

TEST(PrintFigure, EndingTheProgramEndsTheDocumentAndClosesTheDataFile)
{
    enum class When { FigureOnTheSheet, FigureInWork, DataFileInWork };
    for (When when : {When::FigureOnTheSheet, When::FigureInWork, When::DataFileInWork}) {
        SCOPED_TRACE(static_cast<int>(when));
        PrintingProgram p;
        ViewWindow& w = p.shown();
        p.steps(w, 2000);
        w.Mnu_Print_Click();
        const QString data = p.path(QStringLiteral("planet.dat"));
        if (when == When::DataFileInWork) {
            p.dlg->Check_Write->setChecked(true);
            p.boxes.text = data;
        }
        if (when == When::FigureOnTheSheet) {
            p.dlg->Command_Print_Click();
            p.program->ExitProgram();
        } else {
            QTimer::singleShot(0, [&] { p.program->ExitProgram(); });
            p.dlg->Command_Print_Click();
        }
        EXPECT_FALSE(orr::Printer::instance().documentOpen());
        EXPECT_FALSE(p.dlg->DataFile().isOpen());
        if (when == When::DataFileInWork) {
            // The rows written so far stay in the closed file.
            EXPECT_TRUE(ReadFile(data).startsWith("X_sat         Y_sat"));
            EXPECT_TRUE(p.pdfFiles().isEmpty());
        } else {
            ASSERT_EQ(p.pdfFiles().size(), 1);
            EXPECT_EQ(PdfPages(p.path(p.pdfFiles().first())), 1);
        }
    }
}
