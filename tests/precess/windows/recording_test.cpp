// The precessing satellite recorded through its "&Print ..." item: figures
// on a PDF sheet drawn by the running window, the legend and values line
// the dialog asks the program for, the data file of the rows, and the
// program's end while something is recorded.
#include "PrecessFixture.h"
#include "PrecessPrint.h"
#include "DataRoundEndings.h"
#include "PrintSet.h"
#include "PrintedPage.h"
#include "RealEnding.h"
#include "RecordedRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

using namespace prec;

namespace {

// The program started on a fresh PDF folder, its dialog shown by "&Print ...".
struct Recorded : RecordedRun<PrecessRun> {
    using RecordedRun::RecordedRun;
    // Begin, Go, a part of the run and a pause; the figure's rectangle.
    QRect recordFigure(int ticks = 200)
    {
        dlg->Command_Print_Click();
        const QRect f = figure();
        Run(ticks);
        w->Command_Go_Click();
        return f;
    }
};

QStringList CrLfLines(const QByteArray& bytes)
{
    QStringList l = QString::fromLatin1(bytes).split("\r\n");
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

std::array<double, 4> RowValues(const QString& line)
{
    std::array<double, 4> v{};
    for (int k = 0; k < 4; ++k) v[k] = line.mid(14 * k, k < 3 ? 14 : -1).trimmed().toDouble();
    return v;
}

} // namespace

// The dialog as this program has it: no printer question at its load, its
// texts and data file.
TEST(PrecessPrinting, TheDialogIsThisProgramsRecordingDialog)
{
    Recorded r;
    ASSERT_TRUE(r.dlg->isVisible());
    EXPECT_EQ(r.dlg->windowTitle(), " Print Job (Precession of the Orbit)");
    EXPECT_EQ(r.dlg->Text_Header->toPlainText(), "Precession of the Orbit of an Equatorial Satellite");
    EXPECT_EQ(r.dlg->Text_Caption->toPlainText(),
              "Fig. 1  Trajectory of an equatorial satellite orbiting an oblate planet");
    EXPECT_EQ(r.dlg->config().DataFileName, "tors.dat");
    EXPECT_EQ(r.dlg->config().DataColumns, QStringList({"X", "Y", "Vx", "Vy"}));
    EXPECT_EQ(r.dlg->config().HelpTopic, 0);
    for (const orr::BoxCall& c : r.boxes.calls) EXPECT_NE(c.kind, orr::BoxCall::ChoosePrinter);
    r.dlg->Mnu_Help_Click();
    const orr::BoxCall* help = r.boxes.find("To print out the trajectories");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->text.contains("(in pixels).  If you like, you can add a header for the page"));
    EXPECT_TRUE(help->text.contains("perform all the launches that you intend to show"));
    EXPECT_EQ(help->title, "Print Job");
}

// Begin restarts the run through the Go button's hook and draws the base of
// the figure; the run, a pause and a resume add trace, ellipse and arrow;
// End Picture adds caption and values; a second figure goes under the
// first without the heading; Eject sends one page with all of it.
TEST(PrecessPrinting, TwoFiguresOnOneSheet)
{
    Recorded r;
    r.dlg->Check_Legend->setChecked(true);
    r.dlg->Check_Values->setChecked(true);
    r.dlg->Text_Height->setText("8");
    r.dlg->NumberBox_LostFocus(r.dlg->Text_Height);
    const int headingTop = r.hooks().PrintTop;

    r.Run(20); // a run under way is set back by Begin
    r.dlg->Command_Print_Click();
    EXPECT_TRUE(r.hooks().Printing);
    EXPECT_FALSE(r.w->Running());
    EXPECT_EQ(r.w->Command_Go->text(), "&Start");
    EXPECT_EQ(r.m->UnitCount, 0);
    const QRect f1 = r.figure();
    EXPECT_EQ(f1.top(), headingTop + 500 + 225); // heading 1000 twips, legend 450
    // The figure's scale: 0.45 of its shorter side for the larger distance.
    EXPECT_FLOAT_EQ(r.m->Print.PrintScale, float(0.45 * std::min(f1.width(), f1.height()) / r.m->MaxDistance));
    EXPECT_EQ(r.m->Print.PrintCenterX, f1.left() + f1.width() / 2);
    r.Run(300);
    r.w->Command_Go_Click(); // the pause: the osculating ellipse
    r.w->Command_Go_Click(); // the resume: the arrow
    r.Ticks(50);
    const Cell last = r.m->PrintHead;
    r.dlg->Command_End_Click();
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_EQ(r.dlg->Label_Ready->text(), "Ready");

    r.dlg->Check_Values->setChecked(false);
    const QRect f2 = r.recordFigure(100);
    // Caption 600 twips under the first figure, values 350 under the caption
    // and 1000 after them, then the second legend.
    EXPECT_EQ(f2.top(), f1.bottom() + 1 + 300 + 175 + 500 + 225);
    r.dlg->Command_End_Click();
    // Without a values line the next figure starts 600 twips under the
    // caption.
    EXPECT_EQ(r.hooks().PrintTop, f2.bottom() + 1 + 300 + 300);
    r.dlg->Command_Eject_Click();
    EXPECT_FALSE(orr::Printer::instance().documentOpen());

    ASSERT_EQ(r.pdfs().size(), 1);
    const QString pdf = r.file(r.pdfs()[0]);
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = PdfText(pdf).simplified();
    EXPECT_EQ(text.count("Precession of the Orbit of an Equatorial Satellite"), 1);
    EXPECT_EQ(text.count("Legend:"), 2);
    EXPECT_EQ(text.count("- actual trajectory,"), 2);
    EXPECT_EQ(text.count("- osculating ellipse."), 2);
    EXPECT_EQ(text.count("Trajectory of an equatorial satellite orbiting an oblate planet"), 2);
    EXPECT_EQ(text.count("(oblateness of the planet 0.50, initial distance 8.0, initial velocity 0.55)"), 1);

    const int dpi = 60;
    const QImage page = RenderFirstPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    for (const QRect& f : {f1, f2}) {
        // The trace and the planet inside the figure, nothing outside it
        // between the legend and the caption.
        EXPECT_GT(InkIn(page, OnRenderedPage(f.adjusted(20, 20, -20, -20), dpi)), 300);
        EXPECT_EQ(InkIn(page, OnRenderedPage(QRect(f.left() - 300, f.top() + 50, 200, f.height() - 100), dpi)), 0);
    }
    // The satellite's last place of the first figure is on the page.
    EXPECT_GT(InkNear(page, OnRenderedPage(QPointF(last.X, last.Y), dpi), 2), 0);
}

// The legend's thinner sample and the figure's lines follow the thickness;
// at thickness 1 no legend is printed.
TEST(PrecessPrinting, LegendOnlyAboveThicknessOne)
{
    for (int thickness : {1, 2, 4}) {
        SCOPED_TRACE(thickness);
        Recorded r;
        r.dlg->Check_Legend->setChecked(true);
        r.dlg->Spin_Thickness->setValue(thickness);
        r.recordFigure(20);
        r.dlg->Command_End_Click();
        r.dlg->Command_Eject_Click();
        ASSERT_EQ(r.pdfs().size(), 1);
        EXPECT_EQ(PdfText(r.file(r.pdfs()[0])).count("Legend:"), thickness > 1 ? 1 : 0);
    }
    EXPECT_EQ(ReducedPen(1), 1);
    EXPECT_EQ(ReducedPen(2), 1);
    EXPECT_EQ(ReducedPen(3), 1);
    EXPECT_EQ(ReducedPen(4), 2);
}

// The values line takes 9 points when wider than 1.2 times the figure, never
// less.
TEST(PrecessPrinting, ValuesLineShrinksOnce)
{
    Recorded r;
    r.dlg->Check_Values->setChecked(true);
    struct Case { int width; double points; };
    for (const Case& c : {Case{4000, 10}, Case{2400, 9}, Case{600, 9}}) {
        r.hooks().PrintLeft = 2800 - c.width / 2;
        r.hooks().PrintWidth = c.width;
        r.dlg->SetPrintTop(1000);
        EXPECT_EQ(r.dlg->PrintParameterValues(), c.points) << c.width;
    }
    orr::Printer::instance().KillDoc();
}

// The data file: "tors.dat" offered, the header in its zones; the launch row
// at the Restart, then a row per segment; every row on the same orbit (its
// energy and angular momentum to single precision); "&Print ..." closes the
// file, and End Picture with a data file open still enables Eject.
TEST(PrecessPrinting, DataFileRowsFromTheLaunchOn)
{
    Recorded r;
    r.boxes.text = r.file("tors.dat");
    r.dlg->Check_Write->setChecked(true);
    r.dlg->Command_Print_Click();
    const orr::BoxCall* ask = r.boxes.find("Type a name for the data file:");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->defaultText, "tors.dat");
    ASSERT_NE(r.hooks().DataRows, nullptr);
    EXPECT_FALSE(r.hooks().Printing);
    r.w->Command_Restart_Click(); // the launch row
    r.Run(100);
    r.dlg->Command_End_Click();
    EXPECT_EQ(r.hooks().DataRows, nullptr);
    EXPECT_TRUE(r.dlg->Command_Eject->isEnabled());
    r.Ticks(10); // no rows once the file is closed

    QFile f(r.file("tors.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = CrLfLines(f.readAll());
    ASSERT_EQ(lines.size(), 1 + 1 + 300);
    EXPECT_EQ(lines[0], QString("X").leftJustified(14) + QString("Y").leftJustified(14) +
                            QString("Vx").leftJustified(14) + "Vy");
    const auto launch = RowValues(lines[1]);
    EXPECT_EQ(launch[0], 0);
    EXPECT_EQ(launch[1], 8);
    EXPECT_NEAR(launch[2], 0.55 / std::sqrt(8.0), 1e-7);
    EXPECT_EQ(launch[3], 0);
    const double b = 0.5;
    auto energy = [b](const std::array<double, 4>& v) {
        const double r = std::hypot(v[0], v[1]);
        return (v[2] * v[2] + v[3] * v[3]) / 2 - 1 / r - b / (3 * r * r * r);
    };
    auto momentum = [](const std::array<double, 4>& v) { return v[0] * v[3] - v[1] * v[2]; };
    double rMin = 1e9;
    for (int i = 1; i < lines.size(); ++i) {
        const auto v = RowValues(lines[i]);
        EXPECT_NEAR(energy(v), energy(launch), 2e-5) << i;
        EXPECT_NEAR(momentum(v), momentum(launch), 2e-6) << i;
        rMin = std::min(rMin, std::hypot(v[0], v[1]));
    }
    EXPECT_LT(rMin, 1.3); // the rows pass the pericentre
}

// The program ends through each of its exits while a figure is recorded or
// a data file is open: the figure is finished and the sheet sent as a whole
// PDF, the file keeps its rows; nothing half written stays behind.
TEST(PrecessPrinting, QuittingWhileRecordingSendsTheSheetAndClosesTheFile)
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
            if (data) {
                EXPECT_TRUE(r.pdfs().isEmpty());
                QFile f(r.file("tors.dat"));
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(CrLfLines(f.readAll()).size(), 1 + 300);
            } else {
                ASSERT_EQ(r.pdfs().size(), 1);
                const QString text = PdfText(r.file(r.pdfs()[0])).simplified();
                EXPECT_EQ(text.count("Precession of the Orbit of an Equatorial Satellite"), 1);
                EXPECT_EQ(text.count("Trajectory of an equatorial satellite"), 1);
                EXPECT_EQ(text.count("oblateness of the planet"), 1);
            }
        }
}

// Restart, Input and the Zoom and Examples menus with the dialog hidden end
// the figure being recorded (the dialog comes back); Cancel keeps what was
// drawn of the figure being recorded for the next Eject.
TEST(PrecessPrinting, HiddenDialogIsBroughtBackAndCancelKeepsTheFigure)
{
    struct Case { const char* name; void (*act)(Recorded&); };
    const Case cases[] = {
        {"Restart", [](Recorded& r) { r.w->Command_Restart_Click(); }},
        {"Input", [](Recorded& r) { r.w->Mnu_Input_Click(); }},
        {"Zoom", [](Recorded& r) { r.w->Mnu_Zoom_Open(); }},
        {"Examples", [](Recorded& r) { r.w->Mnu_Examples_Open(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorded r;
        r.recordFigure(30);
        r.dlg->hide();
        c.act(r);
        EXPECT_FALSE(r.hooks().Printing);
        EXPECT_TRUE(r.dlg->isVisible());
        EXPECT_EQ(r.dlg->Label_Ready->text(), "Ready");
    }
    Recorded r;
    const QRect first = r.recordFigure(30);
    r.dlg->Command_Cancel_Click();
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_FALSE(r.dlg->isVisible());
    EXPECT_TRUE(orr::Printer::instance().documentOpen());
    EXPECT_TRUE(r.pdfs().isEmpty());
    // The next figure goes under it, and Eject sends both on one sheet.
    r.w->Mnu_Print_Click();
    const QRect second = r.recordFigure(30);
    EXPECT_GT(second.top(), first.bottom());
    r.dlg->Command_End_Click();
    r.dlg->Command_Eject_Click();
    ASSERT_EQ(r.pdfs().size(), 1);
    EXPECT_EQ(PdfPages(r.file(r.pdfs().first())), 1);
    const QImage page = RenderFirstPage(r.file(r.pdfs().first()), 180);
    auto inked = [&](const QRect& f) {
        const QRect rr = OnRenderedPage(f, 180);
        int n = 0;
        for (int y = rr.top(); y <= rr.bottom(); ++y)
            for (int x = rr.left(); x <= rr.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128) ++n;
        return n;
    };
    EXPECT_GT(inked(first), 0);
    EXPECT_GT(inked(second), 0);
}

// The caption shrinks from 12 to 11 and 10 points while it is wider than
// 1.2 times the figure or than the mean of the page's and the figure's
// width, whichever is narrower.
TEST(PrecessPrinting, CaptionFitsTheFigureAndThePage)
{
    Recorded r;
    orr::Printer& p = orr::Printer::instance();
    p.setScaleMode(orr::ScaleMode::Pixels);
    p.setFontName("Times New Roman");
    p.setFontBold(false);
    auto width = [&](const QString& text, double points) {
        p.setFontSize(points);
        return p.TextWidth(text);
    };
    const double page = r.dlg->PageWidth / r.dlg->TwipsPerPixelX;
    // A caption that the page rule can bind: wider than 0.86 of the page at
    // 12 points.
    QString text = r.dlg->Text_Caption->toPlainText();
    while (width(text, 12) < 0.9 * page) text += QStringLiteral(" x");
    r.dlg->Text_Caption->setPlainText(text);
    const double w12 = width(text, 12), w11 = width(text, 11), w10 = width(text, 10);

    struct Case { const char* rule; int figure; double points; };
    const Case cases[] = {
        {"both hold at 12", int(page), 12},
        {"the figure's limit between 11 and 12 points", int((w11 + w12) / 2 / 1.2), 11},
        {"the figure's limit below 11 points", int((w10 + w11) / 2 / 1.2), 10},
        // A figure wide enough for 1.2 x its width, but the mean with the
        // page between the widths at 11 and 12 points.
        {"the page's limit between 11 and 12 points", int((w12 / 1.2 + 2 * w12 - page) / 2) + 1, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        if (c.points == 11 && std::string(c.rule).find("page") != std::string::npos) {
            ASSERT_GT(1.2 * c.figure, w12);
            ASSERT_LT((page + c.figure) / 2, w12);
            ASSERT_GE((page + c.figure) / 2, w11);
        }
        r.hooks().PrintWidth = c.figure;
        r.hooks().PrintLeft = int((page - c.figure) / 2);
        r.dlg->SetPrintTop(500);
        EXPECT_EQ(r.dlg->PrintCaption(), c.points);
    }
    // The design's caption in a narrow figure: only the figure's limit binds.
    const QString design = QStringLiteral("Fig. 1  Trajectory of an equatorial satellite orbiting an oblate planet");
    r.dlg->Text_Caption->setPlainText(design);
    const int narrow = int((width(design, 11) + width(design, 12)) / 2 / 1.2);
    ASSERT_GT((page + narrow) / 2, width(design, 12));
    r.hooks().PrintWidth = narrow;
    r.dlg->SetPrintTop(500);
    EXPECT_EQ(r.dlg->PrintCaption(), 11);
    p.KillDoc();
}

// Go in the main window must not bury the dialog under it: the dialog is
// owned by the window it records from.
TEST(PrecessPrinting, TheDialogBelongsToTheMainWindow)
{
    Recorded r;
    ExpectDialogOwnedBy(*r.dlg, *r.w);
}

// However a data round ends, the file keeps every row the run wrote and the
// dialog is idle again.
TEST(PrecessPrinting, EveryEndOfADataRoundClosesTheFile)
{
    ExpectEveryEndOfADataRoundClosesTheFile<Recorded>({[](Recorded& r) {
                                                           r.w->Command_Restart_Click();
                                                           r.Run(50);
                                                       },
                                                       nullptr});
}
