// The hodograph recorded through its own "&Print ... " item: a recorded run
// that ends its figure by itself, Go and the orbit type while a figure is
// recorded, the window's change of size at the end, the data file and its
// rows, and a sheet with no room left.
#include "VelocurveFixture.h"
#include "DataRoundEndings.h"

#include "PrintSet.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "SeqFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include "RecordedRun.h"
#include <gtest/gtest.h>

using namespace velo;

namespace {

// The program started on a fresh PDF folder, its dialog shown by "&Print ... ".
struct Recorded : VelocurveRun {
    QTemporaryDir folder;
    printjob::PrintSet* dlg = nullptr;

    explicit Recorded(const QString& commandLine = QString()) : VelocurveRun(commandLine)
    {
        orr::Printer::instance().usePdf(folder.path());
        QDir::setCurrent(folder.path());
        dlg = program->PrintJob.get();
        w->Mnu_Print_Click();
        QApplication::processEvents();
    }
    ~Recorded()
    {
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
    }
    printjob::PrintHooks& hooks() { return program->Hooks; }
    // Begin: the run starts at once from its start point.
    void Begin()
    {
        dlg->Command_Print_Click();
        w->Timer1->timer().stop();
    }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList leftovers() const { return QDir(folder.path()).entryList({"*~", "*.part*"}, QDir::Files); }
    QString eject()
    {
        dlg->Command_Eject_Click();
        return orr::Printer::instance().lastOutputFile();
    }
};

QStringList CrLfLines(const QByteArray& bytes)
{
    QStringList l = QString::fromLatin1(bytes).split("\r\n");
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

} // namespace

TEST(VelocurvePrinting, TheDialogIsTheHodographsCopy)
{
    Recorded r;
    ASSERT_TRUE(r.dlg->isVisible());
    EXPECT_EQ(r.dlg->windowTitle(), " Print Job (Hodograph of the Velocity) ");
    EXPECT_EQ(r.dlg->Text_Header->toPlainText(), "Hodograph of the Velocity Vector");
    EXPECT_EQ(r.dlg->Text_Caption->toPlainText(), "Fig. 1  Keplerian orbit and hodograph of the velocity vector");
    EXPECT_EQ(r.dlg->Text_Width->text(), "12.0");
    EXPECT_EQ(r.dlg->Text_Height->text(), "7.0");
    for (QCheckBox* c : {r.dlg->Check_Header, r.dlg->Check_Caption, r.dlg->Check_Legend, r.dlg->Check_Values})
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
    EXPECT_FALSE(r.dlg->Check_Frame->isChecked());
    EXPECT_FALSE(r.dlg->Check_Write->isChecked());
    EXPECT_TRUE(r.hooks().PrintValues);
    EXPECT_EQ(r.dlg->Command_Cancel->text(), "&Close");
    EXPECT_EQ(r.dlg->CommandPrinter->text(), "Change printer ...");
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    EXPECT_EQ(r.dlg->config().DataFileName, "tors.dat");
    r.dlg->Mnu_Help_Click();
    const orr::BoxCall* help = r.boxes.find("To print out the trajectory and velocity hodograph");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title, "Print Job");
}

// Begin starts the recorded run at once; it runs its 12 instants and ends
// the figure itself; Eject sends one page with the heading, the legend line,
// the caption and the values line, in that order.
TEST(VelocurvePrinting, ARecordedEllipseEndsItsFigureByItself)
{
    Recorded r;
    r.Begin();
    EXPECT_TRUE(r.hooks().Printing);
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.m->InstantsPerLeg, 12);
    EXPECT_EQ(r.RunToEnd(), 12 * 11);
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_EQ(r.dlg->Label_Ready->text(), "Ready");
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    const QString pdf = r.eject();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    const QString text = WithoutBlanks(PdfText(pdf));
    const QStringList items = {
        "Hodograph of the Velocity Vector",
        "Orbit in space and velocity vectors (left), hodograph of the velocity vector (right)",
        "Fig. 1  Keplerian orbit and hodograph of the velocity vector",
        "(transverse initial velocity equals 1.2 units of the circular velocity)"};
    int at = -1;
    for (const QString& item : items) {
        const int found = text.indexOf(WithoutBlanks(item));
        EXPECT_GT(found, at) << item.toStdString();
        at = found;
    }
}

// A velocity typed into the box while the figure is recorded is the next
// run's: the lines under the figure name the velocity of the run drawn.
TEST(VelocurvePrinting, TheValuesLineNamesTheVelocityOfTheRunDrawn)
{
    Recorded r;
    r.Begin();
    r.Ticks(30);
    r.w->Text_Velocity->setText(QStringLiteral("1.4")); // typed, the box not yet left
    r.RunToEnd();
    ASSERT_FALSE(r.hooks().Printing);
    const QString text = WithoutBlanks(PdfText(r.eject()));
    EXPECT_TRUE(text.contains(WithoutBlanks(
        QStringLiteral("(transverse initial velocity equals 1.2 units of the circular velocity)"))));
    EXPECT_TRUE(text.contains(WithoutBlanks(QStringLiteral("Orbit in space and velocity vectors"))));
}

// An open orbit's legend speaks of a trajectory; its recorded run ends the
// figure itself too.
TEST(VelocurvePrinting, ARecordedParabolaNamesItsTrajectory)
{
    Recorded r{QStringLiteral("1")};
    r.Begin();
    EXPECT_EQ(r.RunToEnd(), 2 * 5 * 41);
    EXPECT_FALSE(r.hooks().Printing);
    const QString text = WithoutBlanks(PdfText(r.eject()));
    EXPECT_TRUE(text.contains(WithoutBlanks("Trajectory in space and velocity vectors (left)")));
    EXPECT_TRUE(text.contains(WithoutBlanks("equals 1.41 units")));
}

// Go while a figure is recorded starts the recorded run again from its start
// point, once, and runs it: it is never paused.
TEST(VelocurvePrinting, GoWhileRecordingRestartsOnceAndRuns)
{
    Recorded r;
    r.Begin();
    r.Ticks(40);
    r.w->Command_Go->click();
    r.w->Timer1->timer().stop();
    EXPECT_TRUE(r.hooks().Printing);
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Pause");
    EXPECT_EQ(r.m->InstantCount, 0);
    EXPECT_EQ(r.m->TickInInstant, 0);
    r.Ticks(3);
    EXPECT_EQ(r.m->TickInInstant, 3);
}

// A figure shows one orbit type: choosing another ends the figure being
// recorded before the new type's start picture is drawn.
TEST(VelocurvePrinting, AnotherOrbitTypeEndsTheRecordedFigure)
{
    Recorded r;
    r.Begin();
    r.Ticks(40);
    r.Choose(Hyperbola);
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_EQ(r.dlg->Label_Ready->text(), "Ready");
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.m->OrbitType, Hyperbola);
    EXPECT_FALSE(r.m->Printing); // the new start picture is on the screen only
    EXPECT_EQ(r.m->InstantsPerLeg, 5);
}

// A maximised window is set to normal at the end of a recorded run: the
// figure is finished before its size changes, so the start picture that the
// change of size draws never reaches the page.
TEST(VelocurvePrinting, TheResizeAtTheEndOfARecordedRunStaysOffThePage)
{
    Recorded r;
    r.w->showMaximized();
    QApplication::processEvents();
    struct Watch : QObject {
        printjob::PrintHooks* hooks;
        int resizes = 0, whilePrinting = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize || e->type() == QEvent::WindowStateChange) {
                ++resizes;
                if (hooks->Printing) ++whilePrinting;
            }
            return false;
        }
    } watch;
    watch.hooks = &r.hooks();
    r.w->Surface->installEventFilter(&watch);
    r.w->installEventFilter(&watch);
    r.Begin();
    r.RunToEnd();
    QApplication::processEvents();
    EXPECT_FALSE(r.w->isMaximized());
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_GT(watch.resizes, 0);
    EXPECT_EQ(watch.whilePrinting, 0);
    r.w->Surface->removeEventFilter(&watch);
    r.w->removeEventFilter(&watch);
}

// The data file: Begin asks its name and writes the header X, Y, Vx, Vy in
// 14-column zones; the run writes one row per 300 steps, the state after
// them; End Picture closes it.
TEST(VelocurvePrinting, DataFileRowsFollowTheModel)
{
    Recorded r;
    r.dlg->Check_Write->setChecked(true);
    r.boxes.text = QStringLiteral("hodo.dat");
    r.dlg->Command_Print_Click();
    const orr::BoxCall* ask = r.boxes.find("Type a name for the data file:");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->defaultText, "tors.dat");
    ASSERT_TRUE(r.dlg->DataFile().isOpen());
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_FALSE(r.w->Running()); // Begin starts no run here

    r.RunToEnd();
    r.dlg->Command_End_Click();
    EXPECT_FALSE(r.dlg->DataFile().isOpen());
    const QStringList lines = CrLfLines(ReadFile(r.file("hodo.dat")));
    ASSERT_EQ(lines.size(), 1 + 2400);
    EXPECT_EQ(lines[0], QStringLiteral("X             Y             Vx            Vy"));

    VELOCURVE_GLB replay;
    replay.InitialVelocity = 1.2;
    replay.InitOrbit(600, 600, 600, 600, false);
    orr::KeplerState s;
    orr::ResetKeplerState(s, 0, 1, 1.2, 0);
    for (int i = 1; i <= 2400; ++i) {
        orr::RunKeplerSteps(s, replay.Steps, 300);
        const float row[4] = {float(s.X), float(s.Y), float(s.VX), float(s.VY)};
        QString expected;
        for (int k = 0; k < 4; ++k) {
            QString item = QString::fromStdString(orr::NumTextSingle(row[k]));
            if (k < 3) item = item.leftJustified(14, ' ');
            expected += item;
        }
        ASSERT_EQ(lines[i], expected) << i;
    }
}

// The file lives while its box says so: a ticked box opens nothing before
// Begin (no row goes anywhere); unticking the box closes the open file, and
// no row follows; closing the dialog closes it too.
TEST(VelocurvePrinting, TheDataFileFollowsItsBox)
{
    Recorded r;
    r.dlg->Check_Write->setChecked(true);
    r.Go();
    r.Ticks(5);
    EXPECT_FALSE(r.dlg->DataFile().isOpen());
    EXPECT_FALSE(QFile::exists(r.file("tors.dat")));

    r.boxes.text = QStringLiteral("tors.dat");
    r.dlg->Command_Print_Click();
    r.Ticks(3);
    r.dlg->Check_Write->setChecked(false);
    EXPECT_FALSE(r.dlg->DataFile().isOpen());
    EXPECT_FALSE(r.hooks().WritingData);
    r.Ticks(3);
    EXPECT_EQ(CrLfLines(ReadFile(r.file("tors.dat"))).size(), 1 + 3 * 10);

    r.dlg->Check_Write->setChecked(true);
    r.boxes.text = QStringLiteral("second.dat");
    r.dlg->Command_Print_Click();
    r.Ticks(2);
    r.dlg->Command_Cancel_Click();
    EXPECT_FALSE(r.dlg->isVisible());
    EXPECT_FALSE(r.dlg->DataFile().isOpen());
    EXPECT_FALSE(r.dlg->Check_Write->isChecked());
    r.Ticks(2);
    EXPECT_EQ(CrLfLines(ReadFile(r.file("second.dat"))).size(), 1 + 2 * 10);
}

// Figures of 8 cm fill the sheet after two: the layout says there is no
// room, and Begin then refuses a third figure instead of drawing it off the
// sheet.
TEST(VelocurvePrinting, NoRoomLeftStopsBegin)
{
    Recorded r;
    r.dlg->Text_Height->setText("8");
    r.dlg->NumberBox_LostFocus(r.dlg->Text_Height);
    const QString full = QStringLiteral("No space for the next figure on the sheet!");
    for (int figure = 0; figure < 2; ++figure) {
        r.Begin();
        ASSERT_TRUE(r.hooks().Printing) << figure;
        r.dlg->Command_End_Click();
    }
    ASSERT_NE(r.boxes.find(full), nullptr);
    EXPECT_EQ(r.boxes.find(full)->title, "Print Setup");
    const int before = r.boxes.count(full);
    r.Begin();
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_EQ(r.boxes.count(full), before + 1);
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
    EXPECT_FALSE(r.dlg->Command_End->isEnabled());
    EXPECT_EQ(PdfPages(r.eject()), 1);
}

// Go in the main window must not bury the dialog under it: the dialog is
// owned by the window it records from.
TEST(VelocurvePrinting, TheDialogBelongsToTheMainWindow)
{
    Recorded r;
    ExpectDialogOwnedBy(*r.dlg, *r.w);
}

// A data round ended by the run itself: the file holds every row, and the
// dialog is idle, ready for a figure.
TEST(VelocurvePrinting, TheRunsEndClosesTheDataFileAndTheDialogIsIdle)
{
    Recorded r;
    r.dlg->Check_Write->setChecked(true);
    r.boxes.text = QStringLiteral("tors.dat");
    r.dlg->Command_Print_Click();
    ASSERT_TRUE(r.dlg->DataFile().isOpen());
    r.RunToEnd();
    EXPECT_FALSE(r.dlg->DataFile().isOpen());
    EXPECT_EQ(CrLfLines(ReadFile(r.file("tors.dat"))).size(), 1 + 2400);
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
    EXPECT_FALSE(r.dlg->Command_End->isEnabled());
    EXPECT_EQ(r.dlg->Picture_Go->backColor(), QColor(192, 192, 192));
    EXPECT_FALSE(r.dlg->Check_Write->isChecked());
    r.Begin();
    EXPECT_TRUE(r.hooks().Printing);
}

// However a data round ends, the run's end among the ways, the file keeps
// every row the run wrote and the dialog is idle again.
TEST(VelocurvePrinting, EveryEndOfADataRoundClosesTheFile)
{
    ExpectEveryEndOfADataRoundClosesTheFile<Recorded>({[](Recorded& r) {
                                                           r.Go();
                                                           r.Ticks(20);
                                                       },
                                                       [](Recorded& r) { r.RunToEnd(); }});
}
