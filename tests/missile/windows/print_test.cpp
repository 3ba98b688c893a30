// The missiles printed through their own "&Print ..." item: the dialog
// beside the main window, the heading, the legend in the singular, the
// plural and the family's words, the values line, and the data file whose
// header and rows name the same launches.
#include "MissileFixture.h"
#include "MissilePrint.h"
#include "DataRoundEndings.h"
#include "PrintSet.h"
#include "PrintedPage.h"
#include "RecordedRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace mis;

namespace {

struct Recorded : RecordedRun<MissileRun> {
    using RecordedRun::RecordedRun;
    MissileProgram& r() { return *program; }
    QString onlyPdf() const
    {
        const QStringList pdfs = QDir(folder.path()).entryList({"*.pdf"});
        return pdfs.size() == 1 ? file(pdfs[0]) : QString();
    }
};

QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace

TEST(MissilePrinting, TheDialogIsTheMissilesOwn)
{
    Recorded r;
    EXPECT_EQ(r.dlg->windowTitle(), " Print Job (Missiles and Satellites)");
    EXPECT_EQ(r.dlg->Text_Header->toPlainText(), "Trajectories of Missiles and Orbits of Satellites");
    EXPECT_EQ(r.dlg->Text_Caption->toPlainText(), "Fig. 1  Trajectory of a satellite orbiting a planet with atmosphere");
    EXPECT_TRUE(r.dlg->CommandPrinter->isHidden());
    EXPECT_GE(r.dlg->x(), r.w->frameGeometry().right());
    r.dlg->Mnu_Help_Click();
    ASSERT_FALSE(r.boxes.calls.isEmpty());
    EXPECT_EQ(r.boxes.calls.back().text, printjob::LaunchesHelpText());
    EXPECT_EQ(r.boxes.calls.back().title, "Print Job");
}

TEST(MissilePrinting, FigureWithHeadingLegendAndValues)
{
    Recorded r;
    r.dlg->Check_Legend->setChecked(true);
    r.dlg->Check_Values->setChecked(true);
    r.dlg->Command_Print_Click();
    ASSERT_TRUE(r.hooks().Printing);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    const QRect f(r.hooks().PrintLeft, r.hooks().PrintTop, r.hooks().PrintWidth, r.hooks().PrintHeight);
    r.Fly();
    r.Fly(); // two of the five flown
    r.dlg->Command_End_Click();
    EXPECT_FALSE(r.hooks().Printing);
    r.dlg->Command_Eject_Click();
    const QString pdf = r.onlyPdf();
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = PdfText(pdf).simplified();
    EXPECT_TRUE(text.contains("Trajectories of Missiles and Orbits of Satellites"));
    EXPECT_TRUE(text.contains("Legend: - actual trajectories, - osculating ellipses.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Fig. 1 Trajectory of a satellite orbiting a planet with atmosphere"));
    EXPECT_TRUE(text.contains("(initial height 0.0, 0.0, 0.0, angle 45, 45, 45, velocity 0.7, 0.85, 1.0)"))
        << text.toStdString();
    // The planet and the traces are in the figure.
    const int dpi = 50;
    const QImage page = RenderFirstPage(pdf, dpi);
    EXPECT_GT(InkIn(page, OnRenderedPage(f.adjusted(20, 20, -20, -20), dpi)), 200);
}

TEST(MissilePrinting, LegendWordsFollowTheLaunches)
{
    struct Case {
        const char* commandLine;
        const char* legend;
    };
    const Case cases[] = {
        {"4", "Legend: - actual trajectory, - osculating ellipse."},
        {"3", "Legend: - trajectories, - envelope of the trajectories."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        Recorded r(c.commandLine);
        r.dlg->Check_Legend->setChecked(true);
        r.dlg->Command_Print_Click();
        r.Fly();
        r.dlg->Command_End_Click();
        r.dlg->Command_Eject_Click();
        const QString pdf = r.onlyPdf();
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_TRUE(PdfText(pdf).simplified().contains(c.legend)) << PdfText(pdf).toStdString();
    }
    // The samples: the trace pen, and the thin pen of the curves.
    MissileRun one("4");
    EXPECT_EQ(ThinPen(2), 1);
    EXPECT_EQ(ThinPen(3), 1);
    EXPECT_EQ(ThinPen(4), 2);
}

TEST(MissilePrinting, DataFileHeaderAndRowsNameTheSameLaunches)
{
    Recorded r;
    r.m->SetLaunches({LaunchEntry{0, 45, 0, 0.5, 0}, LaunchEntry{0, 45, 0, 0.6, 0}, LaunchEntry{0, 45, 0, 0.4, 0}});
    r.w->Command_Ok_Click();
    r.boxes.text = r.file("tors.dat");
    r.dlg->Check_Write->setChecked(true);
    r.dlg->Command_Print_Click();
    ASSERT_NE(r.hooks().DataRows, nullptr);
    const int ticks1 = r.Fly();
    r.Fly();
    r.Fly();
    EXPECT_GT(ticks1, 0);
    r.dlg->Command_End_Click();
    QFile f(r.file("tors.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = Lines(f.readAll());
    ASSERT_GT(lines.size(), 10);
    QString header;
    for (int i = 1; i <= 3; ++i)
        for (const char* n : {"X", "Y", "Vx", "Vy"}) header += (QString(n) + QString::number(i)).leftJustified(14);
    header += " ";
    EXPECT_EQ(lines[0], header);
    // Three flights, each ended by an empty line; each row holds the four
    // values of its launch in that launch's columns.
    int flight = 1, blanks = 0;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            ++blanks;
            ++flight;
            continue;
        }
        const int first = 14 * 4 * (flight - 1);
        ASSERT_TRUE(lines[i].left(first).trimmed().isEmpty()) << i;
        bool ok = false;
        const double x = lines[i].mid(first, 14).trimmed().toDouble(&ok);
        ASSERT_TRUE(ok) << lines[i].toStdString();
        const double y = lines[i].mid(first + 14, 14).trimmed().toDouble(&ok);
        ASSERT_TRUE(ok);
        EXPECT_GT(std::hypot(x, y), 0.99);
        EXPECT_EQ(lines[i].mid(first + 42).trimmed().isEmpty(), false);
    }
    EXPECT_EQ(blanks, 3);
    EXPECT_TRUE(lines.back().isEmpty() || blanks == 3);
}

TEST(MissilePrinting, CaptionIsTheOneOfTheFiguresBegin)
{
    Recorded r;
    r.dlg->Command_Print_Click();
    r.Fly();
    r.dlg->Text_Caption->setPlainText("Fig. 2  Typed while the first was recorded");
    r.dlg->Command_End_Click();
    EXPECT_EQ(r.dlg->Text_Caption->toPlainText(), "Fig. 2  Typed while the first was recorded");
    r.dlg->Command_Print_Click();
    r.Fly();
    r.dlg->Command_End_Click();
    r.dlg->Command_Eject_Click();
    const QString text = PdfText(r.onlyPdf()).simplified();
    EXPECT_EQ(text.count("Fig. 1 Trajectory of a satellite orbiting a planet with atmosphere"), 1) << text.toStdString();
    EXPECT_EQ(text.count("Fig. 2 Typed while the first was recorded"), 1);
    EXPECT_LT(text.indexOf("Fig. 1"), text.indexOf("Fig. 2"));
}

TEST(MissilePrinting, CancelBringsAMinimisedMainWindowBack)
{
    Recorded r;
    r.w->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(r.w->isMinimized());
    r.dlg->Command_Cancel_Click();
    QApplication::processEvents();
    EXPECT_FALSE(r.w->isMinimized());
    EXPECT_TRUE(r.dlg->isHidden());
}

// Eject can always be pressed: at load, while a figure is recorded, after
// it is stored, after the sheet went out and after a second Eject.
TEST(MissilePrinting, EjectIsNeverDisabled)
{
    Recorded r;
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    r.dlg->Command_Print_Click();
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    r.Fly();
    r.dlg->Command_End_Click();
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    r.dlg->Command_Eject_Click();
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    EXPECT_FALSE(r.onlyPdf().isEmpty());
    // On the empty sheet Eject only lays out the next figure: no second file.
    r.dlg->Command_Eject_Click();
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
    EXPECT_FALSE(r.onlyPdf().isEmpty());
}

// The dialog is loaded beside the main window and later shown where the
// user left it.
TEST(MissilePrinting, DialogKeepsThePlaceTheUserGaveIt)
{
    Recorded r;
    r.dlg->Command_Cancel_Click();
    r.dlg->move(r.dlg->x() - 40, r.dlg->y() + 30);
    const QPoint moved = r.dlg->pos();
    r.w->Mnu_Print_Click();
    QApplication::processEvents();
    EXPECT_EQ(r.dlg->pos(), moved);
}

// Go in the main window must not bury the dialog under it: the dialog is
// owned by the window it records from.
TEST(MissilePrinting, TheDialogBelongsToTheMainWindow)
{
    Recorded r;
    ExpectDialogOwnedBy(*r.dlg, *r.w);
}

// However a data round ends, the file keeps every row the flight wrote and
// the dialog is idle again. (A flight's end leaves the figure, and the data
// file, open for the next launch.)
TEST(MissilePrinting, EveryEndOfADataRoundClosesTheFile)
{
    ExpectEveryEndOfADataRoundClosesTheFile<Recorded>({[](Recorded& r) {
                                                           r.w->Command_Go_Click();
                                                           r.Ticks(60);
                                                       },
                                                       nullptr});
}
