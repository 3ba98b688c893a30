// The ellipse recorded through "&Print ...": the dialog's variant, a figure
// that restarts the run with 11 marks and ends itself, the texts on the
// page, the places of caption and values line, the data file of the rows,
// and a change of orbit type while recording.
#include "EllipsoFixture.h"
#include "EllipsoPrint.h"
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
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace ellipso;

namespace {

struct Recorded : RecordedRun<EllipsoRun> {
    using RecordedRun::RecordedRun;
    QString pdf() const
    {
        const QStringList pdfs = QDir(folder.path()).entryList({"*.pdf"});
        return pdfs.size() == 1 ? file(pdfs[0]) : QString();
    }
};

} // namespace

TEST(FirstLawPrinting, TheDialogsVariant)
{
    Recorded r;
    ASSERT_TRUE(r.dlg->isVisible());
    EXPECT_EQ(r.dlg->windowTitle(), " Print Job (Kepler's First Law)");
    EXPECT_EQ(r.dlg->Text_Header->toPlainText(), "Elliptical Orbit of a Keplerian Motion");
    EXPECT_EQ(r.dlg->Text_Caption->toPlainText(), "Fig. 1  Addition of distances from the foci of the ellipse");
    EXPECT_FALSE(r.dlg->CommandPrinter->isVisible());
    EXPECT_FALSE(r.dlg->Spin_Thickness->isEnabled());
    EXPECT_EQ(r.dlg->Spin_Thickness->value(), 2);
    EXPECT_EQ(r.hooks().PrintThickness, 2);
    EXPECT_TRUE(r.dlg->Check_Legend->isEnabled());
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    EXPECT_EQ(r.dlg->config().HelpText, printjob::LaunchesHelpText());
    EXPECT_EQ(r.dlg->config().HelpTopic, 0);
    EXPECT_EQ(r.dlg->config().DataColumns, QStringList({"X", "Y", "s1", "s2"}));
    EXPECT_EQ(r.dlg->Command_Print->toolTip(), " Start drawing the figure ");
    // No printer choice at the load: no box was asked.
    EXPECT_TRUE(r.boxes.calls.isEmpty());
}

// Without a printer the message offers the data file for the figures.
TEST(FirstLawPrinting, TheNoPrinterMessageSpeaksOfFigures)
{
    Recorded r;
    r.dlg->NoPrinter();
    ASSERT_FALSE(r.boxes.calls.isEmpty());
    EXPECT_EQ(r.boxes.calls.back().text, "Your system printer not detected.\nNow instead of printing the figures \n"
                                         "you can write the data to an ASCII \nfile in order to use it later on.");
    EXPECT_EQ(r.boxes.calls.back().title, "Printer Job");
}

// Begin while the run is on: the run starts again from the start point with
// 11 marked segments and goes on; its end finishes the figure; Eject sends
// a page with the heading, the caption and the values line.
TEST(FirstLawPrinting, BeginRestartsTheRunAndItsEndEndsTheFigure)
{
    Recorded r;
    r.dlg->Check_Values->setChecked(true);
    r.dlg->Check_Legend->setChecked(true);
    r.dlg->Check_Frame->setChecked(true);
    r.Go();
    r.Ticks(40);
    r.dlg->Command_Print_Click();
    EXPECT_TRUE(r.hooks().Printing);
    EXPECT_TRUE(r.w->Running());
    EXPECT_EQ(r.m->SegmentLimit, 11);
    EXPECT_EQ(r.m->SegmentCount, 0);
    EXPECT_EQ(r.m->SegmentTicks, 0);
    EXPECT_EQ(r.m->Body(), r.m->Screen(0, 1));
    const QRect f = r.figure();
    EXPECT_EQ(r.RunToEnd(), 11 * 11 + 1);
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_EQ(r.dlg->Label_Ready->text(), "Ready");
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    r.dlg->Command_Eject_Click();
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    const QString pdf = r.pdf();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = WithoutBlanks(PdfText(pdf));
    EXPECT_TRUE(text.contains("EllipticalOrbitofaKeplerianMotion"));
    EXPECT_TRUE(text.contains("Fig.1Additionofdistancesfromthefocioftheellipse"));
    EXPECT_TRUE(text.contains("(transverseinitialvelocityequals1.2unitsofthecircularvelocity)"));
    EXPECT_TRUE(text.contains("Legend:-actualtrajectory,-distancefromthefocusversustime."));

    // The orbit in the left part, bars and graph in the right part.
    const int dpi = 60;
    const QImage page = RenderFirstPage(pdf, dpi);
    auto part = [&](double from, double to) {
        return OnRenderedPage(QRect(f.left() + int(from * f.width()) + 20, f.top() + 20,
                                    int((to - from) * f.width()) - 40, f.height() - 40),
                              dpi);
    };
    EXPECT_GT(InkIn(page, part(0.03, 0.45)), 200);
    EXPECT_GT(InkIn(page, part(0.52, 0.96)), 100);
}

// Caption 500 twips under the figure, the values line 350 under the
// caption's line and the cursor 900 under the values line; without a
// caption the values line is 500 under the figure.
TEST(FirstLawPrinting, CaptionAndValuesLinePlaces)
{
    for (bool caption : {true, false}) {
        SCOPED_TRACE(caption);
        Recorded r;
        r.dlg->Check_Values->setChecked(true);
        r.dlg->Check_Caption->setChecked(caption);
        r.dlg->Command_Print_Click();
        const QRect f = r.figure();
        r.dlg->Command_End_Click();
        const int bottom = f.top() + f.height();
        const int tpp = r.dlg->TwipsPerPixelY;
        if (caption) {
            // 500 + a line of 12 points + 350 + 900.
            EXPECT_GT(r.hooks().PrintTop, bottom + (500 + 200 + 350 + 900) / tpp);
            EXPECT_LT(r.hooks().PrintTop, bottom + (500 + 400 + 350 + 900) / tpp);
        } else {
            EXPECT_EQ(r.hooks().PrintTop, bottom + (500 + 900) / tpp);
        }
        EXPECT_EQ(r.dlg->PageCursor, r.hooks().PrintTop * tpp);
    }
}

// The data file of an elliptic run: the header and one row per call of the
// steps, with s1 + s2 = 2a in every row; the run's end closes it.
TEST(FirstLawPrinting, DataFileRows)
{
    Recorded r;
    const QString name = r.file("orbit.dat");
    r.dlg->Check_Write->setChecked(true);
    r.boxes.text = name;
    r.dlg->Command_Print_Click();
    EXPECT_TRUE(r.hooks().WritingData);
    r.RunToEnd(); // ends the file
    EXPECT_FALSE(r.dlg->DataFile().isOpen());
    EXPECT_FALSE(r.hooks().WritingData);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 2500);
    EXPECT_EQ(lines[0].simplified(), "X Y s1 s2");
    const double twoA = 2 * r.m->a;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList v = lines[i].simplified().split(' ');
        ASSERT_EQ(v.size(), 4) << lines[i].toStdString();
        EXPECT_NEAR(v[2].toDouble() + v[3].toDouble(), twoA, 2e-6) << i;
    }
}

// Choosing an open orbit while a figure is recorded ends the figure with
// the ellipse drawn so far; nothing of the open orbit goes to paper.
TEST(FirstLawPrinting, ChangingTheOrbitEndsTheFigure)
{
    Recorded r;
    r.dlg->Command_Print_Click();
    r.Go();
    r.Ticks(30);
    r.w->Combo1_Click(2);
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_EQ(r.dlg->Label_Ready->text(), "Ready");
    EXPECT_FALSE(r.m->HasPrintGeometry);
    EXPECT_FALSE(r.w->Mnu_Print->isEnabled());
    // The dialog left open offers no Begin for the open orbit; back on the
    // ellipse it does.
    EXPECT_FALSE(r.dlg->Command_Print->isEnabled());
    r.w->Combo1_Click(0);
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
}

// While an open orbit is chosen the dialog left open never offers Begin,
// not even after Eject sends the sheet of the ellipse's figure or after the
// data box is ticked; back on the ellipse Begin is offered again.
TEST(FirstLawPrinting, TheOpenOrbitsNeverGetABegin)
{
    Recorded r;
    r.dlg->Command_Print_Click();
    r.w->Combo1_Click(1); // ends the figure: the sheet holds it
    r.dlg->Command_Eject_Click();
    EXPECT_FALSE(r.dlg->Command_Print->isEnabled());
    r.dlg->Check_Write->setChecked(true);
    r.dlg->Command_End_Click();
    EXPECT_FALSE(r.dlg->Command_Print->isEnabled());
    r.w->Combo1_Click(0);
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
}

// Go in the main window must not bury the dialog under it: the dialog is
// owned by the window it records from.
TEST(FirstLawPrinting, TheDialogBelongsToTheMainWindow)
{
    Recorded r;
    ExpectDialogOwnedBy(*r.dlg, *r.w);
}

// However a data round ends, the elliptic run's end among the ways, the
// file keeps every row the run wrote and the dialog is idle again.
TEST(FirstLawPrinting, EveryEndOfADataRoundClosesTheFile)
{
    ExpectEveryEndOfADataRoundClosesTheFile<Recorded>({[](Recorded& r) {
                                                           r.Go();
                                                           r.Ticks(30);
                                                       },
                                                       [](Recorded& r) { r.RunToEnd(); }});
}
