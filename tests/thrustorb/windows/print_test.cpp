// Printing a marked stretch: the dialog's view choice and Eject, Begin and
// End in the main window, the replay drawn on the page in one or two
// figures, and the stretch that is too short or cancelled.
#include "PrintSet.h"
#include "PrintedPage.h"
#include "ThrustorbFixture.h"
#include "ThrustorbPrint.h"

#include <QCheckBox>
#include <QLabel>
#include "RecordedRun.h"
#include <gtest/gtest.h>

using namespace thr;

namespace {

// Dark pixels of a part of a rendered page.
int Ink(const QImage& img, QRect r)
{
    r = r.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

struct Printing : ThrustorbRun {
    printjob::PrintSet* dlg = nullptr;
    Printing(bool inertial, bool relative, const QString& commandLine = QString()) : ThrustorbRun(commandLine)
    {
        w->Mnu_Print_Click();
        dlg = program->PrintJob.get();
        dlg->Check_Inertial->setChecked(inertial);
        dlg->Check_Relative->setChecked(relative);
        dlg->Check_Legend->setChecked(true);
        dlg->Command_Print_Click();
    }
    // The figure rectangle on the page rendered at `dpi`.
    QRect area(int dpi) const
    {
        const auto& h = program->Hooks;
        return QRect(OnRenderedPage(QPointF(h.PrintLeft, h.PrintTop), dpi),
                     OnRenderedPage(QPointF(h.PrintLeft + h.PrintWidth, h.PrintTop + h.PrintHeight), dpi));
    }
    QString eject()
    {
        dlg->Command_Eject_Click();
        return orr::Printer::instance().lastOutputFile();
    }
};

} // namespace

TEST(ThrustorbPrint, MarkedStretchIsReplayedOnThePage)
{
    Printing r(true, false);
    EXPECT_FALSE(r.dlg->Command_Eject->isEnabled());
    EXPECT_EQ(r.dlg->Command_Print->text(), "&Print");
    EXPECT_FALSE(r.dlg->Command_End->isVisible());
    // The hook showed the printing frame and cleared Printing.
    EXPECT_FALSE(r.w->Frame_Printing->isHidden());
    EXPECT_FALSE(r.program->Hooks.Printing);
    r.RunTo(900);
    r.w->Command_Begin_Click();
    EXPECT_EQ(r.w->Command_Begin->text(), "En&d");
    EXPECT_TRUE(r.program->Hooks.Printing);
    r.RunTo(3000);
    const FlightState flown = r.m->F;
    const QRect area = r.area(60);
    r.w->Command_Begin_Click();
    // The flight stands where the replay ended: where it was.
    EXPECT_EQ(r.m->F.X, flown.X);
    EXPECT_EQ(r.m->F.StepCount, flown.StepCount);
    EXPECT_TRUE(r.w->Frame_Printing->isHidden());
    EXPECT_FALSE(r.program->Hooks.Printing);
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    EXPECT_EQ(r.dlg->Label_Ready->text(), "Ready");
    const QString pdf = r.eject();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(r.dlg->Command_Eject->isEnabled());
    const QImage page = RenderFirstPage(pdf, 60);
    EXPECT_GT(Ink(page, area), 200);
    // The heading and the legend stand above the figure.
    EXPECT_GT(Ink(page, QRect(0, 0, page.width(), area.top() - 2)), 50);
}

// The replay runs the flight again from its start on the page only: the
// screen shows what it showed before End (a relative window that was not
// shown stays hidden), and the run goes on drawing what a run without
// printing draws.
TEST(ThrustorbPrint, ReplayLeavesTheScreenAsItWas)
{
    // The default flight with the relative-motion window, and the Hohmann
    // transfer (example 2) without it.
    for (const QString example : {QString(), QStringLiteral("2")}) {
        auto flown = [&](bool printed) {
            orr::ResetRnd(); // the same star field in both runs
            Printing r(true, true, example);
            QCoreApplication::processEvents(); // the windows take their sizes
            r.RunTo(900);
            if (printed) r.w->Command_Begin_Click();
            r.RunTo(3000);
            const QImage before = r.Picture(), relBefore = r.RelPicture();
            const bool relVisible = r.rel->isVisible();
            const FlightState flight = r.m->F;
            if (printed) {
                r.w->Command_Begin_Click();
                EXPECT_TRUE(r.program->Hooks.PictureStored);
                EXPECT_EQ(r.Picture(), before) << "example " << example.toStdString();
                EXPECT_EQ(r.RelPicture(), relBefore) << "example " << example.toStdString();
                EXPECT_EQ(r.rel->isVisible(), relVisible) << "example " << example.toStdString();
                EXPECT_EQ(r.m->F.X, flight.X);
                EXPECT_EQ(r.m->F.StepCount, flight.StepCount);
            }
            r.RunTo(4000);
            return std::pair{r.Picture(), r.RelPicture()};
        };
        const auto plain = flown(false), printed = flown(true);
        EXPECT_EQ(printed.first, plain.first) << "example " << example.toStdString();
        EXPECT_EQ(printed.second, plain.second) << "example " << example.toStdString();
    }
}

// Print for the next figure takes the flight back to its start, and the
// picture with it: the next run draws the probe's path from the start only,
// with no line from where the heads stood before.
TEST(ThrustorbPrint, NextFigureStartsFromAFreshPicture)
{
    auto traced = [](bool secondFigure) {
        ThrustorbRun r;
        r.w->Mnu_Print_Click();
        auto* dlg = r.program->PrintJob.get();
        dlg->Text_Height->setText("3"); // room for two figures
        dlg->Command_Print_Click();
        if (secondFigure) {
            r.RunTo(200);
            r.w->Command_Begin_Click();
            r.RunTo(2500);
            r.w->Command_Begin_Click();
            r.w->Command_Go_Click(); // pause
            dlg->Command_Print_Click();
            EXPECT_EQ(r.m->F.StepCount, 0);
        }
        r.RunTo(600);
        return CountColour(r.Picture(), r.w->C.ProbeTrace);
    };
    EXPECT_EQ(traced(true), traced(false));
}

TEST(ThrustorbPrint, TwoFiguresStandSideBySide)
{
    for (int views = 0; views < 3; ++views) {
        const bool inertial = views != 1, relative = views != 0;
        Printing r(inertial, relative);
        // With the relative view the dialog steps aside while the user flies.
        EXPECT_EQ(r.dlg->isVisible(), !relative);
        r.RunTo(200);
        r.w->Command_Begin_Click();
        r.RunTo(2500);
        const QRect area = r.area(60);
        r.w->Command_Begin_Click();
        const QImage page = RenderFirstPage(r.eject(), 60);
        const QRect left(area.left(), area.top(), area.width() / 2, area.height());
        const QRect right(area.left() + area.width() / 2, area.top(), area.width() / 2, area.height());
        const int l = Ink(page, left), rr = Ink(page, right);
        if (inertial && relative) {
            EXPECT_GT(l, 100);
            EXPECT_GT(rr, 100);
        } else {
            // One figure fills the area: ink on both halves.
            EXPECT_GT(l + rr, 200);
        }
    }
}

TEST(ThrustorbPrint, ShortOrCancelledStretchPrintsNothing)
{
    Printing r(true, false);
    r.RunTo(50);
    r.w->Command_Begin_Click();
    r.RunTo(80);
    r.w->Command_Begin_Click(); // within the first 100 steps: ignored
    EXPECT_EQ(r.w->Command_Begin->text(), "En&d");
    EXPECT_FALSE(r.program->Hooks.PictureStored);
    r.w->Command_Cancel_Click();
    EXPECT_FALSE(r.program->Hooks.Printing);
    EXPECT_TRUE(r.w->Frame_Printing->isHidden());
    EXPECT_FALSE(r.dlg->Command_Eject->isEnabled());
}

TEST(ThrustorbPrint, LandingEndsTheStretch)
{
    Printing r(true, true);
    r.RunTo(150);
    r.w->Command_Begin_Click();
    // The push's impulse as the list holds it, so that the replay flies it too.
    r.m->Maneuvers[size_t(r.m->ManeuverIndex)].Impulse = r.m->CurrentImpulse = 0.3;
    r.w->Command_Push_Click(Backward);
    r.RunTo(5000);
    EXPECT_TRUE(r.m->F.FlightOver);
    EXPECT_LT(r.m->F.R, r.m->PlanetRadius);
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    EXPECT_FALSE(r.program->Hooks.Printing);
    EXPECT_EQ(r.w->Command_Begin->text(), "&Begin");
}

TEST(ThrustorbPrint, WithoutAPrinterNothingElseIsOffered)
{
    ThrustorbRun r;
    r.w->Mnu_Print_Click();
    auto* dlg = r.program->PrintJob.get();
    r.boxes.calls.clear();
    dlg->NoPrinter();
    ASSERT_EQ(r.boxes.calls.size(), 1);
    EXPECT_EQ(r.boxes.calls[0].text, "Your system printer not detected.");
    EXPECT_EQ(r.boxes.calls[0].style, orr::vbCritical);
    EXPECT_EQ(r.boxes.calls[0].title, "Printer Job");
    EXPECT_FALSE(r.program->Hooks.WritingData);
    // The print button tells it again and no figure begins.
    dlg->Command_Print_Click();
    EXPECT_EQ(r.boxes.count("Your system printer not detected."), 2);
    EXPECT_FALSE(r.program->Hooks.Printing);
    EXPECT_TRUE(r.w->Frame_Printing->isHidden());
}

// The dialog is loaded at the relative-motion window's left edge, level with
// the main window, and later stays where the user left it.
TEST(ThrustorbPrint, DialogLoadsUnderTheRelativeWindowsLeftEdge)
{
    ThrustorbRun r;
    ASSERT_NE(r.rel->x(), r.w->x());
    r.w->Mnu_Print_Click();
    printjob::PrintSet* dlg = r.program->PrintJob.get();
    // Beside the main window where that is wider than its share of a small screen.
    EXPECT_EQ(dlg->pos(), QPoint(std::max(r.rel->x(), r.w->frameGeometry().right() + 1), r.w->y()));
    dlg->move(dlg->pos() + QPoint(-30, 20));
    const QPoint moved = dlg->pos();
    dlg->Command_Cancel_Click();
    r.w->Mnu_Print_Click();
    EXPECT_EQ(dlg->pos(), moved);
}

// Go in the main window must not bury the dialog under it: the dialog is
// owned by the window it records from.
TEST(ThrustorbPrint, TheDialogBelongsToTheMainWindow)
{
    ThrustorbRun r;
    r.w->Mnu_Print_Click();
    ExpectDialogOwnedBy(*r.program->PrintJob, *r.w);
}

// End takes the stretch only once the probe has flown more than 100 steps
// since Begin, however long the flight had gone before: an End pressed
// earlier is ignored, and the figure printed at the later End is the one a
// run without it prints.
TEST(ThrustorbPrint, EndWaitsUntilTheStretchHasBeenFlown)
{
    auto page = [](int earlyEndAfter) { // -1: no early End
        Printing r(true, false);
        r.RunTo(900);
        r.w->Command_Go_Click(); // pause
        r.w->Command_Begin_Click();
        if (earlyEndAfter >= 0) {
            r.RunTo(900 + earlyEndAfter);
            EXPECT_EQ(r.m->F.StepCount, 900 + earlyEndAfter);
            r.w->Command_Go_Click(); // pause
            r.w->Command_Begin_Click();
            EXPECT_EQ(r.w->Command_Begin->text(), "En&d") << earlyEndAfter;
            EXPECT_TRUE(r.program->Hooks.Printing) << earlyEndAfter;
            EXPECT_FALSE(r.program->Hooks.PictureStored) << earlyEndAfter;
            EXPECT_FALSE(r.dlg->Command_Eject->isEnabled()) << earlyEndAfter;
        }
        r.RunTo(1500);
        r.w->Command_Begin_Click();
        EXPECT_TRUE(r.program->Hooks.PictureStored);
        return RenderFirstPage(r.eject(), 60);
    };
    const QImage plain = page(-1);
    ASSERT_FALSE(plain.isNull());
    for (int early : {0, 48, 100}) EXPECT_EQ(page(early), plain) << early << " steps flown";
}

// Whatever stretch is printed, its figure keeps to its place on the page: the
// station's orbit and the planet of a short stretch are drawn only as far as
// the figure's box reaches, never across the margins or down the page.
TEST(ThrustorbPrint, AFigureKeepsToItsPlaceOnThePage)
{
    struct Case {
        const char* name;
        int begin, end;
        bool inertial, relative;
    };
    const Case cases[] = {
        {"just past the threshold", 900, 1004, true, false},
        {"just past the threshold from the start", 0, 104, true, false},
        {"just past the threshold, both views", 900, 1004, true, true},
        {"a whole revolution", 200, 2500, true, true},
    };
    for (const Case& c : cases) {
        Printing r(c.inertial, c.relative);
        if (c.begin > 0) {
            r.RunTo(c.begin);
            r.w->Command_Go_Click(); // pause
        }
        r.w->Command_Begin_Click();
        r.RunTo(c.end);
        ASSERT_EQ(r.m->F.StepCount, c.end) << c.name;
        const QRect area = r.area(60);
        r.w->Command_Begin_Click();
        ASSERT_TRUE(r.program->Hooks.PictureStored) << c.name;
        const QImage page = RenderFirstPage(r.eject(), 60);
        EXPECT_GT(Ink(page, area), 100) << c.name;
        // Beside the figure's boxes (which may reach a twentieth of the
        // width past the area, and its thick rings a little further), below
        // its caption and above the printable part of the sheet, the page
        // stays white.
        const int side = area.width() / 10;
        EXPECT_EQ(Ink(page, QRect(0, 0, page.width(), OnRenderedPage(QPointF(0, 0), 60).y())), 0) << c.name;
        EXPECT_EQ(Ink(page, QRect(0, 0, area.left() - side, page.height())), 0) << c.name;
        EXPECT_EQ(Ink(page, QRect(area.right() + side, 0, page.width(), page.height())), 0) << c.name;
        EXPECT_EQ(Ink(page, QRect(0, area.bottom() + 60, page.width(), page.height())), 0) << c.name;
    }
}

// The time mark at the end of the first period is printed where the probe
// was then, also when the stretch begins later, as long as that place lies in
// the figure; one outside it is left out, not put elsewhere on the page.
TEST(ThrustorbPrint, TimeMarksOfTheFlightBeforeTheStretchStayInTheFigure)
{
    struct Case {
        const char* name;
        int begin, end;
        bool marked;
    };
    const Case cases[] = {
        {"a stretch round the mark", 1700, 2000, true},
        {"a stretch far from the mark", 3000, 3104, false},
    };
    for (const Case& c : cases) {
        Printing r(false, true);
        r.m->TimeMarks = true;
        r.RunTo(1800);
        ASSERT_EQ(r.m->F.StepCount, 1800);
        const QPointF mark(r.m->F.RelX, r.m->F.RelY);
        r.RunTo(c.begin);
        r.w->Command_Go_Click(); // pause
        r.w->Command_Begin_Click();
        const printjob::PrintHooks figure = r.program->Hooks;
        r.RunTo(c.end);
        r.w->Command_Begin_Click();
        ASSERT_TRUE(r.program->Hooks.PictureStored) << c.name;
        const PrintLayout L = ComputePrintLayout(*r.m, figure, false, true);
        const QPointF at(L.RelCenterX + mark.x() * L.RelScale, L.RelCenterY - (mark.y() + 1) * L.RelScale);
        const QImage page = RenderFirstPage(r.eject(), 100);
        // A mark is a filled disc: ink all round the place.
        int inked = 0;
        for (int dx : {-1, 1})
            for (int dy : {-1, 1}) inked += InkNear(page, OnRenderedPage(at, 100) + QPoint(dx, dy), 0) > 0;
        EXPECT_EQ(inked, c.marked ? 4 : 0) << c.name;
    }
}

// A stretch that the flight's end closes is printed however short it is, out
// to the probe's last place: a landing, or an escape that came before the
// screen drew the stretch's first step.
TEST(ThrustorbPrint, AStretchEndedByTheFlightIsPrintedHoweverShort)
{
    struct Case {
        const char* name;
        int direction;
        double impulse;
        int ticksBeforeTheEnd; // where Begin is pressed
    };
    const Case cases[] = {
        {"landing", Backward, 0.3, 10},
        {"escape", Forward, 1, 1},
    };
    for (const Case& c : cases) {
        // The default flight with one push given by hand, flown again as the
        // list holds it.
        auto pushed = [&c](ThrustorbRun& r) {
            r.RunTo(152);
            r.m->Maneuvers[size_t(r.m->ManeuverIndex)].Impulse = r.m->CurrentImpulse = c.impulse;
            r.w->Command_Push_Click(c.direction);
        };
        std::vector<int> ticks;
        {
            ThrustorbRun r;
            pushed(r);
            while (r.w->Running()) {
                ticks.push_back(r.m->F.StepCount);
                r.w->AdvanceAnimation();
            }
            ASSERT_TRUE(r.m->F.FlightOver) << c.name;
        }
        Printing r(true, true);
        pushed(r);
        r.RunTo(ticks[ticks.size() - size_t(c.ticksBeforeTheEnd)]);
        r.w->Command_Go_Click(); // pause
        r.w->Command_Begin_Click();
        printjob::PrintHooks figure = r.program->Hooks;
        r.RunTo(1000000);
        ASSERT_TRUE(r.m->F.FlightOver) << c.name;
        if (r.program->Hooks.Printing) r.w->Command_Begin_Click(); // an escape waits for End
        ASSERT_TRUE(r.program->Hooks.PictureStored) << c.name;
        EXPECT_EQ(r.w->Command_Begin->text(), "&Begin") << c.name;
        const PrintLayout L = ComputePrintLayout(*r.m, figure, true, true);
        const QImage page = RenderFirstPage(r.eject(), 100);
        // The probe's last place, in both figures.
        const QPointF last(L.CenterX + r.m->F.X * L.Scale, L.CenterY - r.m->F.Y * L.Scale);
        const QPointF lastRel(L.RelCenterX + r.m->F.RelX * L.RelScale,
                              L.RelCenterY - (r.m->F.RelY + 1) * L.RelScale);
        EXPECT_GT(InkNear(page, OnRenderedPage(last, 100), 3), 0) << c.name;
        EXPECT_GT(InkNear(page, OnRenderedPage(lastRel, 100), 3), 0) << c.name;
        const QRect area =
            OnRenderedPage(QRect(figure.PrintLeft, figure.PrintTop, figure.PrintWidth, figure.PrintHeight), 100);
        const int side = area.width() / 10;
        EXPECT_EQ(Ink(page, QRect(0, 0, area.left() - side, page.height())), 0) << c.name;
        EXPECT_EQ(Ink(page, QRect(area.right() + side, 0, page.width(), page.height())), 0) << c.name;
    }
}

// A stretch begun when the flight is already over holds nothing: End says so
// and gives the stretch up instead of printing an empty figure, and Begin
// can mark another one once the flight starts again.
TEST(ThrustorbPrint, AStretchBegunAfterTheLandingPrintsNothing)
{
    Printing r(true, false);
    r.RunTo(152);
    r.m->Maneuvers[size_t(r.m->ManeuverIndex)].Impulse = r.m->CurrentImpulse = 0.3;
    r.w->Command_Push_Click(Backward);
    r.RunTo(5000);
    ASSERT_TRUE(r.m->F.FlightOver);
    EXPECT_FALSE(r.program->Hooks.PictureStored);
    r.w->Command_Begin_Click();
    r.boxes.calls.clear();
    r.w->Command_Begin_Click();
    ASSERT_EQ(r.boxes.calls.size(), 1);
    EXPECT_EQ(r.boxes.calls[0].text, "The probe has not flown since Begin: there is nothing to print.");
    EXPECT_EQ(r.boxes.calls[0].title, "Print job");
    EXPECT_EQ(r.w->Command_Begin->text(), "&Begin");
    EXPECT_FALSE(r.program->Hooks.Printing);
    EXPECT_FALSE(r.program->Hooks.PictureStored);
    EXPECT_FALSE(r.dlg->Command_Eject->isEnabled());
    EXPECT_FALSE(r.w->Frame_Printing->isHidden());
    // The flight again from its start (the push now from the list), and a
    // stretch of it that the landing ends.
    r.w->Command_Go_Click();
    r.RunTo(100);
    r.w->Command_Begin_Click();
    r.RunTo(5000);
    ASSERT_TRUE(r.m->F.FlightOver);
    EXPECT_TRUE(r.program->Hooks.PictureStored);
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
}
