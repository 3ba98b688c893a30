// The double star recorded through its own "&Print" item: figures on a PDF
// sheet drawn by the running windows, the legend and values line the dialog
// asks the program for, the data file of the rows, and the program's end
// while something is recorded.
#include "DoubleFixture.h"
#include "DoublePrint.h"
#include "DataRoundEndings.h"
#include "PrintSet.h"
#include "PrintedPage.h"
#include "RealEnding.h"
#include "RecordedRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dbl;

namespace {

// The program started on a fresh PDF folder, its dialog shown by "&Print".
struct Recorded : RecordedRun<DoubleRun> {
    using RecordedRun::RecordedRun;
    // Begin, Go and a part of the run; the figure's rectangle.
    QRect recordFigure(int ticks = 300)
    {
        dlg->Command_Print_Click();
        const QRect f = figure();
        w->Command_Go_Click();
        w->Timer1->timer().stop();
        Ticks(ticks);
        return f;
    }
};

// The dark run down through (x, y) of an image.
int RunDown(const QImage& img, int x, int y)
{
    auto dark = [&](int yy) { return qGray(img.pixel(x, yy)) < 160; };
    if (!dark(y)) return 0;
    int top = y, bottom = y;
    while (top > 0 && dark(top - 1)) --top;
    while (bottom + 1 < img.height() && dark(bottom + 1)) ++bottom;
    return bottom - top + 1;
}

QStringList CrLfLines(const QByteArray& bytes)
{
    QStringList l = QString::fromLatin1(bytes).split("\r\n");
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

} // namespace

TEST(DoublePrinting, TheDialogIsDoublesRecordingDialog)
{
    Recorded r;
    ASSERT_TRUE(r.dlg->isVisible());
    EXPECT_EQ(r.dlg->windowTitle(), "Print Job  (Double Star)");
    EXPECT_EQ(r.dlg->config().Heading, "Double Star");
    EXPECT_EQ(r.dlg->config().FigureCaption, "Fig. 1  Trajectories of a double star components");
    EXPECT_EQ(r.dlg->config().HelpTopic, 7);
    EXPECT_EQ(r.dlg->config().DataFileName, "tors.dat");
    EXPECT_EQ(r.dlg->config().DataColumns, QStringList({"X1", "Y1", "X2", "Y2"}));
    EXPECT_FALSE(r.hooks().Printing);
    // Where the no-printer message says the figures go: the program's folder
    // is the current one, for the PDF files and a bare data file name.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(orr::ProgramFolder()).canonicalPath());
}

// Begin restarts the run through the program's hook; the run draws the
// figure; End Picture finishes it; a second figure goes under the first,
// without the heading; Eject sends one page.
TEST(DoublePrinting, TwoFiguresOnOneSheetThroughThePrintItem)
{
    Recorded r;
    r.dlg->Check_Legend->setChecked(true);
    r.dlg->Check_Values->setChecked(true);
    r.dlg->Check_Frame->setChecked(true);
    r.dlg->Text_Height->setText("6");
    r.dlg->NumberBox_LostFocus(r.dlg->Text_Height);
    const int headingTop = r.hooks().PrintTop;

    r.w->Command_Go_Click(); // a run under way is set back by Begin
    r.Ticks(20);
    r.dlg->Command_Print_Click();
    EXPECT_TRUE(r.hooks().Printing);
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_EQ(r.w->Label_time->text(), "0.000");
    const QRect f1 = r.figure();
    EXPECT_EQ(f1.top(), headingTop + 500 + 225); // heading 1000 twips, legend 450
    r.w->Command_Go_Click();
    r.Ticks(400);
    r.dlg->Command_End_Click();
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_EQ(r.dlg->Label_Ready->text(), "Ready");

    const QRect f2 = r.recordFigure(200);
    // Caption 600 twips under the first figure, values 350 under the caption
    // and 1000 after them, then the second legend.
    EXPECT_EQ(f2.top(), f1.bottom() + 1 + 300 + 175 + 500 + 225);
    r.dlg->Command_End_Click();
    r.dlg->Command_Eject_Click();
    EXPECT_FALSE(orr::Printer::instance().documentOpen());

    const QStringList pdfs = QDir(r.folder.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    const QString pdf = r.file(pdfs[0]);
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count("Double Star"), 1);
    EXPECT_EQ(text.count("Legend:"), 2);
    EXPECT_EQ(text.count("trajectory of star 1"), 2);
    EXPECT_EQ(text.count("Trajectories of a double star components"), 2);
    EXPECT_EQ(text.simplified().count(
                  "(ratio of masses 0.50, transverse relative velocity 1.22, center of mass velocity 0.00)"),
              2);
    EXPECT_LT(text.indexOf("Double Star"), text.indexOf("Legend:"));

    const int dpi = 50;
    const QImage page = RenderFirstPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    auto band = [&](const QRect& f, int top, int h) { return OnRenderedPage(QRect(f.left(), top, f.width(), h), dpi); };
    for (const QRect& f : {f1, f2}) {
        // Traces inside the figure, the legend above, caption and values
        // line under it.
        EXPECT_GT(InkIn(page, OnRenderedPage(f.adjusted(30, 30, -30, -30), dpi)), 100);
        EXPECT_GT(InkIn(page, band(f, f.top() - 225, 110)), 10);
        EXPECT_GT(InkIn(page, band(f, f.bottom() + 300, 130)), 10);
        EXPECT_GT(InkIn(page, band(f, f.bottom() + 475, 110)), 10);
    }
    EXPECT_GT(InkIn(page, band(f1, headingTop, 180)), 20);          // the heading
    EXPECT_EQ(InkIn(page, band(f2, f1.bottom() + 620, 330)), 0);   // no heading over the second
    EXPECT_EQ(InkIn(page, band(f2, f2.bottom() + 1200, 1500)), 0); // nothing below
}

// The legend: star 1's sample one pixel wider than the thickness, star 2's
// as wide; the figure starts 450 twips under the legend's line.
TEST(DoublePrinting, LegendSamplesAndTheFigureUnderIt)
{
    Recorded r;
    r.dlg->Check_Header->setChecked(false);
    r.dlg->Check_Legend->setChecked(true);
    r.dlg->Spin_Thickness->setValue(3);
    const int legendTop = r.hooks().PrintTop;
    const int cursor = r.dlg->PageCursor;
    const QRect f = r.recordFigure(10);
    EXPECT_EQ(f.top(), (cursor + 450) / r.dlg->TwipsPerPixelY);
    r.dlg->Command_End_Click();
    r.dlg->Command_Eject_Click();
    const QStringList pdfs = QDir(r.folder.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(r.dlg->TwipsPerPixelX, 2); // the page renders at 720 dpi pixel for pixel
    const QRect line = OnRenderedPage(QRect(0, legendTop, 5600, 200), 720);
    const QImage legend = RenderPage(r.file(pdfs[0]), 1, 720, line);
    ASSERT_FALSE(legend.isNull());
    // The samples: the two long lines across the legend's line, 130 twips
    // under its top; their thickness at their middles.
    std::vector<int> widths;
    int left = legend.width(), right = 0;
    for (int x = 0, runStart = -1; x < legend.width(); ++x) {
        if (InkIn(legend, QRect(x, 0, 1, legend.height())) > 0) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const bool dark = RunDown(legend, x, 65) > 0;
        if (dark && runStart < 0) runStart = x;
        if (!dark && runStart >= 0) {
            if (x - runStart > 150) widths.push_back(RunDown(legend, (runStart + x) / 2, 65));
            runStart = -1;
        }
    }
    EXPECT_EQ(widths, std::vector<int>({4, 3}));
    // Centred on the figure with 1200 twips counted for the samples, which
    // take 800: the ink lies 100 pixels left of the figure's middle.
    const QRect onPage = OnRenderedPage(f, 720);
    EXPECT_NEAR((left + right) / 2.0 + line.left(), onPage.center().x() - 100, 25);
}

// The values line: 10 points, 9 and 8 while wider than the figure; 350 twips
// under the caption, and the cursor 1000 twips further; nothing unticked.
TEST(DoublePrinting, ValuesLineShrinksToTheFigureAndIsPrintedOnlyWhenTicked)
{
    Recorded r;
    struct Case { bool ticked; int width; double points; };
    // The line measures about 3490, 3140 and 2790 printer pixels at 10, 9
    // and 8 points.
    const Case cases[] = {{true, 3600, 10}, {true, 3300, 9}, {true, 3000, 8}, {true, 400, 8}, {false, 3600, 10}};
    int top = 900;
    for (const Case& c : cases) {
        r.dlg->Check_Values->setChecked(c.ticked);
        r.hooks().PrintLeft = 2800 - c.width / 2;
        r.hooks().PrintWidth = c.width;
        r.dlg->SetPrintTop(top);
        const double points = r.dlg->PrintParameterValues();
        if (c.ticked) { EXPECT_EQ(points, c.points) << c.width; }
        EXPECT_EQ(r.hooks().PrintTop, c.ticked ? top + 175 + 500 : top) << c.width;
        EXPECT_EQ(r.dlg->PageCursor, c.ticked ? (top + 175) * 2 + 1000 : 2 * top) << c.width;
        top += 1000;
    }
    orr::Printer::instance().EndDoc();
    const QStringList pdfs = QDir(r.folder.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfText(r.file(pdfs[0])).count("ratio of masses"), 4);
}

// "&Print" while a figure is recorded ends it (the run goes on) and makes
// the dialog ready for the next; the figure stays on the sheet.
TEST(DoublePrinting, ThePrintItemEndsTheFigureAndResetsTheDialog)
{
    Recorded r;
    r.recordFigure(100);
    ASSERT_TRUE(r.hooks().Printing);
    r.w->Mnu_Print_Click();
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_TRUE(r.hooks().PictureStored);
    EXPECT_TRUE(r.w->Running());
    EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
    EXPECT_FALSE(r.dlg->Command_End->isEnabled());
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    EXPECT_TRUE(r.dlg->isVisible());
    r.Ticks(50); // nothing more is drawn on the sheet
    r.dlg->Command_Eject_Click();
    const QStringList pdfs = QDir(r.folder.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfText(r.file(pdfs[0])).count("Trajectories of a double star components"), 1);
}

// The data file: "tors.dat" offered, the header in its zones, three rows
// per tick of the stars' world positions, in which the centre of mass
// (q X1 + X2) / (1 + q) rests in its frame or moves uniformly in the moving
// one; "&Print" closes the file.
TEST(DoublePrinting, DataFileRowsKeepTheCentreOfMassRelation)
{
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        Recorded r;
        if (moving) r.w->Mnu_Center_Click();
        r.boxes.text = r.file("tors.dat");
        r.dlg->Check_Write->setChecked(true);
        r.dlg->Command_Print_Click();
        const auto* ask = r.boxes.find("Type a name for the data file:");
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->defaultText, "tors.dat");
        ASSERT_NE(r.hooks().DataRows, nullptr);
        r.w->Command_Go_Click();
        r.w->Timer1->timer().stop();
        r.Ticks(200);
        r.w->Mnu_Print_Click();
        EXPECT_EQ(r.hooks().DataRows, nullptr);
        EXPECT_FALSE(r.hooks().WritingData);
        r.Ticks(10); // no rows once the file is closed

        QFile f(r.file("tors.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = CrLfLines(f.readAll());
        ASSERT_EQ(lines.size(), 1 + 600);
        EXPECT_EQ(lines[0], QString("X1").leftJustified(14) + QString("Y1").leftJustified(14) +
                                QString("X2").leftJustified(14) + "Y2");
        const double q = r.m->MassRatio;
        std::vector<std::array<double, 2>> cm;
        for (int i = 1; i < lines.size(); ++i) {
            std::array<double, 4> v{};
            for (int k = 0; k < 4; ++k) {
                bool ok = false;
                v[k] = lines[i].mid(14 * k, k < 3 ? 14 : -1).trimmed().toDouble(&ok);
                ASSERT_TRUE(ok) << lines[i].toStdString();
            }
            cm.push_back({(q * v[0] + v[2]) / (1 + q), (q * v[1] + v[3]) / (1 + q)});
        }
        const double vx = cm.back()[0] - cm.front()[0], vy = cm.back()[1] - cm.front()[1];
        EXPECT_EQ(std::hypot(vx, vy) > 0.5, moving);
        for (size_t i = 0; i < cm.size(); ++i) {
            const double k = double(i) / (cm.size() - 1);
            EXPECT_NEAR(cm[i][0], cm.front()[0] + k * vx, 1e-5) << i;
            EXPECT_NEAR(cm[i][1], cm.front()[1] + k * vy, 1e-5) << i;
        }
        if (!moving) { EXPECT_NEAR(std::hypot(cm.front()[0], cm.front()[1]), 0, 1e-6); }
    }
}

// The program ends through each of its exits while a figure is recorded or
// a data file is open: the figure is finished and the sheet made a whole
// PDF, the file keeps its rows; nothing half written stays behind.
TEST(DoublePrinting, EndingTheProgramWhileRecordingLeavesWholeFiles)
{
    for (bool data : {false, true})
        for (MainWindowExit how : AllMainWindowExits) {
            SCOPED_TRACE(testing::Message() << data << " " << int(how));
            Recorded r;
            r.dlg->Check_Values->setChecked(true);
            if (data) {
                r.boxes.text = r.file("tors.dat");
                r.dlg->Check_Write->setChecked(true);
            }
            r.recordFigure(100);
            EXPECT_EQ(ExecUntilEnded([&] { TakeExit(*r.w, how); }), 0);
            ExpectNothingLeftOpen(r);
            const QStringList pdfs = QDir(r.folder.path()).entryList({"*.pdf"});
            if (data) {
                EXPECT_TRUE(pdfs.isEmpty());
                QFile f(r.file("tors.dat"));
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(CrLfLines(f.readAll()).size(), 1 + 300);
            } else {
                ASSERT_EQ(pdfs.size(), 1);
                const QString text = PdfText(r.file(pdfs[0]));
                EXPECT_EQ(text.count("Double Star"), 1);
                EXPECT_EQ(text.count("Trajectories of a double star components"), 1);
                EXPECT_EQ(text.count("ratio of masses"), 1);
            }
        }
}

// Go in the main window must not bury the dialog under it: the dialog is
// owned by the window it records from.
TEST(DoublePrinting, TheDialogBelongsToTheMainWindow)
{
    Recorded r;
    ExpectDialogOwnedBy(*r.dlg, *r.w);
}

// However a data round ends, the file keeps every row the run wrote and the
// dialog is idle again. (The end of a run leaves a figure open, and so a
// data file too.)
TEST(DoublePrinting, EveryEndOfADataRoundClosesTheFile)
{
    ExpectEveryEndOfADataRoundClosesTheFile<Recorded>({[](Recorded& r) {
                                                           GoWithoutTimer(*r.w);
                                                           r.Ticks(50);
                                                       },
                                                       nullptr});
}
