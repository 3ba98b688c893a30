// multorb's figures printed by running the simulation again: two frames on
// one sheet, the interval the user confirmed, the question of each window,
// and a cancelled run.
#include "MultorbPrint.h"
#include "MultorbProgram.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "System.h"
#include "windows/Form_Input.h"
#include "windows/MultorbView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace multorb;

namespace {

const QString LongQuestion = QStringLiteral("The hard copy will display");
const QString ShortQuestion = QStringLiteral("To print out the trajectory, you should first");

struct PrintRun {
    QTemporaryDir folder;
    ScriptedBoxes boxes;
    std::unique_ptr<MultorbProgram> program;
    MULTORB* m = nullptr;
    printjob::PrintSet* dlg = nullptr;

    explicit PrintRun(const QString& commandLine = QString())
    {
        orr::DecimalComma = false;
        orr::ResetRnd();
        orr::Printer::instance().usePdf(folder.path());
        program = std::make_unique<MultorbProgram>();
        program->Main(commandLine);
        program->Helio->Timer1->timer().stop();
        m = &program->M;
        dlg = program->Print->Dialog.get();
        boxes.answers[LongQuestion] = orr::vbYes;
        boxes.answers[ShortQuestion] = orr::vbYes;
    }
    ~PrintRun()
    {
        program.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
    }
    // Ticks of the heliocentric window; returns the simulated time.
    double HelioTicks(long n)
    {
        MultorbView& w = *program->Helio;
        if (!w.Running()) w.Command_Go_Click();
        w.Timer1->timer().stop();
        double t = 0;
        for (long i = 0; i < n; ++i) {
            t += m->TimeStep * m->SubSteps;
            w.AdvanceAnimation();
        }
        return t;
    }
    MultorbView* View(int code)
    {
        program->Helio->SwitchTo(code);
        auto* v = static_cast<MultorbView*>(program->FrameWindow(code));
        v->Timer1->timer().stop();
        return v;
    }
};

} // namespace

// The dialog's help reads as plain text: no word written twice in a row.
TEST(Print, TheHelpTextHasNoDoubledWord)
{
    const QRegularExpression doubled(QStringLiteral("\\b(\\w+)\\s+\\1\\b"));
    const auto found = doubled.match(MultorbPrintConfig().HelpText);
    EXPECT_FALSE(found.hasMatch()) << found.captured(0).toStdString();
}

TEST(Print, HeliocentricAndGeocentricFiguresOnOneSheet)
{
    PrintRun r;
    const long year = long(r.m->TicksPerMark) * r.m->MarksPerYear;
    r.HelioTicks(year);
    r.program->Helio->Mnu_Print->trigger();
    ASSERT_TRUE(r.dlg->isVisible());
    // Go in the window must not bury the dialog under it.
    ASSERT_NE(r.dlg->windowHandle(), nullptr);
    EXPECT_EQ(r.dlg->windowHandle()->transientParent(), r.program->Helio->windowHandle());
    EXPECT_FALSE(r.dlg->isModal());
    EXPECT_EQ(r.dlg->Text_Header->toPlainText(), "Planetary System (3 planets)");
    EXPECT_EQ(r.dlg->Text_Caption->toPlainText(), "Fig. 1  Orbits of planets in the heliocentric reference frame");
    EXPECT_EQ(r.dlg->Text_Width->text(), "12.0");
    EXPECT_EQ(r.dlg->Text_Margin->text(), "2.0");
    r.dlg->Command_Print_Click();
    EXPECT_TRUE(r.dlg->hooks().PictureStored);
    EXPECT_EQ(r.m->TickCount, 0);
    // The same run in the geocentric window, printed under the first figure.
    MultorbView* geo = r.View(5);
    geo->Command_Go_Click();
    geo->Timer1->timer().stop();
    for (long i = 0; i < year / 2; ++i) geo->AdvanceAnimation();
    geo->Mnu_Print_Click();
    EXPECT_EQ(r.dlg->windowHandle()->transientParent(), geo->windowHandle());
    EXPECT_EQ(r.dlg->Text_Caption->toPlainText(), "Fig. 1  Orbits of planets in the geocentric reference frame");
    r.dlg->Command_Print_Click();
    r.dlg->Command_Eject_Click();
    const QString file = orr::Printer::instance().lastOutputFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(PdfPages(file), 1);
    const QString text = WithoutBlanks(PdfText(file));
    EXPECT_TRUE(text.contains("PlanetarySystem(3planets)"));
    EXPECT_TRUE(text.contains(WithoutBlanks("Orbits of planets in the heliocentric reference frame")));
    EXPECT_TRUE(text.contains(WithoutBlanks("Orbits of planets in the geocentric reference frame")));
    EXPECT_GT(InkIn(RenderFirstPage(file, 60), QRect(0, 0, 1000, 2000)), 2000);
}

TEST(Print, TheFigureCoversTheConfirmedTime)
{
    // Without a merger the print run integrates every tick, the mark ticks
    // too: the same time as the screen.
    {
        PrintRun r;
        const double shown = r.HelioTicks(1500);
        r.program->Helio->Mnu_Print->trigger();
        r.dlg->Command_Print_Click();
        EXPECT_NEAR(r.program->Print->PrintedTime, shown, 1e-9 * shown);
    }
    // A merger on the screen stretched the ticks per mark; the figure still
    // covers the confirmed time, within a mark.
    {
        PrintRun r("7");
        ASSERT_EQ(r.m->PlanetCount, 2);
        const double mark = r.m->TimeStep * r.m->SubSteps * r.m->TicksPerMark;
        double shown = 0;
        for (int i = 0; i < 40 && r.m->PlanetCount == 2; ++i) shown += r.HelioTicks(500);
        ASSERT_EQ(r.m->PlanetCount, 1);
        shown += r.HelioTicks(2000);
        r.program->Helio->Mnu_Print->trigger();
        r.dlg->Command_Print_Click();
        EXPECT_NEAR(r.program->Print->PrintedTime, shown, mark);
        // Afterwards both planets are back, with their colours.
        EXPECT_EQ(r.m->PlanetCount, 2);
        EXPECT_NE(r.m->BodyColor[1], r.m->BodyColor[2]);
    }
    // Change Step > Increase during the run: the ticks before it were
    // shorter than the print run's, and the figure still covers the time
    // the question named.
    {
        PrintRun r;
        double shown = r.HelioTicks(1200);
        r.program->Helio->Mnu_Increase->trigger();
        const double tick = r.m->TimeStep * r.m->SubSteps;
        shown += r.HelioTicks(300);
        r.program->Helio->Mnu_Print->trigger();
        ASSERT_FALSE(r.boxes.calls.isEmpty());
        const double months = (shown / r.m->YearLength - r.m->YearCount) * 12;
        EXPECT_TRUE(r.boxes.calls.last().text.contains(
            QString::number(r.m->YearCount) + " years " + QString::fromStdString(orr::Format(months, "#0.0")) +
            " months"))
            << r.boxes.calls.last().text.toStdString();
        r.dlg->Command_Print_Click();
        EXPECT_NEAR(r.program->Print->PrintedTime, shown, tick);
    }
}

TEST(Print, TheHeadingCountsThePlanetsOfTheStart)
{
    // After a merger on the screen the figure still runs the system from its
    // start; one planet is named in the singular.
    struct Case {
        const char* commandLine;
        int removed;
        QString heading;
    };
    const Case cases[] = {
        {"7", 0, "Planetary System (2 planets)"},
        {"", 2, "Planetary System (1 planet)"},
    };
    for (const Case& c : cases) {
        PrintRun r(c.commandLine);
        if (c.removed > 0) {
            r.program->Helio->Mnu_Input_Click();
            for (int i = 0; i < c.removed; ++i) r.program->Input->Command_Remove_Click();
            r.program->Input->Command_Ok_Click();
        }
        const int start = r.m->PlanetCount;
        for (int i = 0; i < 40 && r.m->PlanetCount == start && start > 1; ++i) r.HelioTicks(500);
        if (start > 1) {
            ASSERT_LT(r.m->PlanetCount, start) << c.commandLine;
        }
        r.HelioTicks(1000);
        r.program->Helio->Mnu_Print->trigger();
        ASSERT_TRUE(r.dlg->isVisible()) << c.commandLine;
        EXPECT_EQ(r.dlg->Text_Header->toPlainText(), c.heading);
    }
}

TEST(Print, TheQuestionOfEachWindow)
{
    // The centre-of-mass and geocentric windows take a full year of marks
    // as a year; a reversed run is not printed.
    struct Case {
        int code;
        long long ticks;
        int marks, years;
        QString question;
    };
    const Case cases[] = {
        {1, 0, 0, 0, ShortQuestion},
        {1, 936, 6, 0, ShortQuestion},
        {3, 936, 6, 0, LongQuestion},
        {5, 936, 6, 0, LongQuestion},
        {5, 1872, 0, 2, LongQuestion},
        {3, -10, 0, 0, QStringLiteral("For the reversed motion")},
    };
    for (const Case& c : cases) {
        PrintRun r;
        if (c.code != 1) r.View(c.code);
        r.boxes.answers[LongQuestion] = orr::vbNo;
        r.boxes.answers[ShortQuestion] = orr::vbNo;
        r.m->TickCount = c.ticks;
        r.m->MarkCount = c.marks;
        r.m->YearCount = c.years;
        if (c.code == 1) r.program->Helio->Mnu_Print->trigger();
        else static_cast<MultorbView*>(r.program->FrameWindow(c.code))->Mnu_Print_Click();
        ASSERT_FALSE(r.boxes.calls.isEmpty()) << c.code;
        EXPECT_TRUE(r.boxes.calls.last().text.startsWith(c.question)) << c.code << " " << c.ticks;
        EXPECT_FALSE(r.dlg->isVisible());
    }
}

TEST(Print, CancelWhileBusyLeavesNoFigure)
{
    PrintRun r;
    r.boxes.answers[QStringLiteral("Do you really mean to cancel")] = orr::vbYes;
    r.HelioTicks(3000);
    r.program->Helio->Mnu_Print->trigger();
    long long ticksAtCancel = -1, ticksAfterTimer = -2;
    bool helioRan = true;
    QTimer::singleShot(0, [&] {
        // A display window's timer during the run moves nothing.
        MultorbView& w = *r.program->Helio;
        ticksAtCancel = r.m->TickCount;
        w.Timer1->setRunning(true);
        w.Timer1_Timer();
        ticksAfterTimer = r.m->TickCount;
        helioRan = w.Running();
        r.dlg->Command_Cancel_Click();
    });
    r.dlg->Command_Print_Click();
    EXPECT_GT(ticksAtCancel, 0);
    EXPECT_EQ(ticksAfterTimer, ticksAtCancel);
    EXPECT_FALSE(helioRan);
    EXPECT_FALSE(r.dlg->hooks().PictureStored);
    EXPECT_FALSE(r.dlg->isVisible());
    EXPECT_TRUE(r.program->Input->isVisible());
    EXPECT_EQ(r.m->TickCount, 0);
    EXPECT_TRUE(r.program->Print->Dialog->Page().documentOpen() == false);
    EXPECT_TRUE(QDir(r.folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

TEST(Print, ASecondFigureThatDoesNotFitGoesOnANewSheetAndBeginIsReadyAtOnce)
{
    // Two figures of 12 cm: the second does not fit under the first with its
    // caption. Answered No, it goes whole on a second sheet of the same job.
    PrintRun r;
    r.boxes.answers[QStringLiteral("The figure with its caption and values does not fit on the sheet under")] =
        orr::vbNo;
    r.HelioTicks(long(r.m->TicksPerMark) * r.m->MarksPerYear);
    r.program->Helio->Mnu_Print->trigger();
    ASSERT_TRUE(r.dlg->isVisible());
    r.dlg->Text_Height->setText("12");
    r.dlg->NumberBox_LostFocus(r.dlg->Text_Height);
    ASSERT_EQ(r.dlg->Text_Height->text(), "12.0");
    r.dlg->Command_Print_Click();
    ASSERT_EQ(r.dlg->Label_Ready->text(), "Ready");
    // "Ready" shows Begin enabled without a click into the dialog.
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
    EXPECT_EQ(r.boxes.count(QStringLiteral("The figure with its caption")), 0);

    r.dlg->Command_Print_Click();
    EXPECT_EQ(r.boxes.count(QStringLiteral("The figure with its caption and values does not fit on the sheet under")),
              1);
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
    r.dlg->Command_Eject_Click();
    const QString file = orr::Printer::instance().lastOutputFile();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_EQ(PdfPages(file), 2);
    for (int page = 1; page <= 2; ++page) {
        const QString text = WithoutBlanks(PdfPageText(file, page));
        EXPECT_EQ(text.count(WithoutBlanks("Orbits of planets in the heliocentric reference frame")), 1) << page;
    }
}
