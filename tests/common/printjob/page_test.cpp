// The dialog's window, units, number boxes and the layout of the items on the
// sheet.
#include "PrintJobSupport.h"
#include "Typing.h"

#include "Twips.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

using namespace orr;
using namespace printjob;

namespace {
// Wraps Format so that its result can be compared with the text of a QLabel.
QString fmt(double x, const char* pattern) { return QString::fromStdString(Format(x, pattern)); }
} // namespace

TEST_F(PrintJobTest, LoadsInCentimetresWithTheFigureCentredBelowTheTopMargin)
{
    open();
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].kind, BoxCall::ChoosePrinter); // circumbin's copy chooses the printer first

    EXPECT_EQ(dlg->Text_Width->text(), "12.0");
    EXPECT_EQ(dlg->Text_Height->text(), "10.0");
    EXPECT_EQ(dlg->Text_Margin->text(), "2.5");
    EXPECT_EQ(dlg->Text_MarginB->text(), "2.5");
    EXPECT_TRUE(dlg->Option_cm->isChecked());

    Printer& p = Printer::instance();
    p.setScaleMode(ScaleMode::Twips);
    // In twips the page is the printer's width and height less 160 twips. The scale mode is set
    // back to pixels afterwards, because the rest of the dialog is drawn in that mode.
    EXPECT_EQ(dlg->PageWidth, p.Width() - 160);
    EXPECT_EQ(dlg->PageHeight, p.Height() - 160);
    p.setScaleMode(ScaleMode::Pixels);

    EXPECT_EQ(dlg->PageCursor, 1140); // 280 twips above the 2.5 cm margin
    // The Print values are in pixels, half of twips: 1140 / 2 = 570. At 568 twips per cm, 12 cm is
    // 6816 twips, which is 3408 pixels, and 10 cm is 2840 pixels.
    EXPECT_EQ(dlg->PrintTop, 570);
    EXPECT_EQ(dlg->PrintWidth, 3408);
    EXPECT_EQ(dlg->PrintHeight, 2840);
    // The 6816-twip figure is centred on the page in twips, and the result is halved into pixels
    // by integer division.
    EXPECT_EQ(dlg->PrintLeft, IntDiv(CLng((dlg->PageWidth - 6816) / 2.0), 2));
    // Whole centimetres below the cursor, less the bottom margin.
    EXPECT_EQ(dlg->Label_maxY->text(), "max " + fmt(IntDiv(dlg->PageHeight - 1140, 568) - 2.5, "###0.0#"));
    // The width limit is the whole page width in centimetres at 568 twips each, with no margins
    // taken off.
    EXPECT_EQ(dlg->Label_maxX->text(), "max " + fmt(dlg->PageWidth / 568.0f, "###0.0#"));

    EXPECT_EQ(dlg->Text_Header->toPlainText(), "Double Star with a Planet");
    EXPECT_EQ(dlg->Text_Caption->toPlainText(), "Fig. 1  Trajectory of a planet orbiting a double star");
    EXPECT_TRUE(dlg->Check_Header->isChecked());
    EXPECT_TRUE(dlg->Check_Frame->isChecked());
    EXPECT_FALSE(dlg->Check_Write->isChecked());
    EXPECT_EQ(dlg->Command_Cancel->text(), "&Close");
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_FALSE(dlg->Command_End->isEnabled());
    EXPECT_FALSE(dlg->Command_Eject->isEnabled());
    EXPECT_EQ(dlg->PrintThickness, 2);
    EXPECT_EQ(dlg->Command_Print->toolTip(), " Start drawing trajectories ");
}

TEST_F(PrintJobTest, UnitChangesKeepTheFigureOnPaperAndConvertTheMargins)
{
    open();
    struct Case {
        int unit;
        int twipsPerUnit;
        float pixelsPerUnit;
        const char *width, *height, *margin;
    };
    // Each row gives a unit's twips and pixels and the figure shown in it. In inches, 3408 / 720 =
    // 4.733, shown as "4.73". The 2.5 cm margin is 1420 twips, or 710 pixels; 710 / 720 = 0.986,
    // shown as "0.99".
    const Case cases[] = {
        {2, 1440, 720, "4.73", "3.94", "0.99"},
        {3, 20, 10, "340.8", "284.0", "71.0"},
        {4, 2, 1, "3408", "2840", "710"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        dlg->Option_Click(c.unit);
        EXPECT_EQ(dlg->TwipsPerUnit, c.twipsPerUnit);
        EXPECT_FLOAT_EQ(dlg->PixelsPerUnitX, c.pixelsPerUnit);
        EXPECT_EQ(dlg->Text_Width->text(), c.width);
        EXPECT_EQ(dlg->Text_Height->text(), c.height);
        EXPECT_EQ(dlg->Text_Margin->text(), c.margin);
        EXPECT_EQ(dlg->Text_MarginB->text(), c.margin);
        // Changing the unit only changes how the values are shown; the figure's size in pixels
        // stays 3408.
        EXPECT_EQ(dlg->PrintWidth, 3408);
        // And back: the same figure and margins in centimetres.
        dlg->Option_Click(1);
        EXPECT_EQ(dlg->Text_Width->text(), "12.0");
        EXPECT_EQ(dlg->Text_Height->text(), "10.0");
        EXPECT_EQ(dlg->Text_Margin->text(), "2.5");
        EXPECT_EQ(dlg->Text_MarginB->text(), "2.5");
    }
    // A size typed in inches is laid out in inches.
    dlg->Option_Click(2);
    dlg->Text_Width->setText("5");
    EXPECT_TRUE(dlg->NumberBox_LostFocus(dlg->Text_Width));
    // Five inches at 720 pixels per inch is 3600 pixels, and the box shows the value again in the
    // unit's own format.
    EXPECT_EQ(dlg->PrintWidth, 3600);
    EXPECT_EQ(dlg->Text_Width->text(), "5.0");
}

TEST_F(PrintJobTest, NumberBoxKeyFilter)
{
    open();
    struct Case {
        bool decimalComma;
        const char* start;
        bool atStart; // the caret at the start just after the box got the focus
        const char* keys;
        const char* result;
        bool warned;
    };
    // Each row types keys into the height box, with the caret at the start or at the end, and
    // gives the text expected afterwards. It also says whether the warning about a second decimal
    // delimiter appeared. DecimalComma chooses the separator for that row.
    const Case cases[] = {
        {false, "12.0", true, "7", "7", false},     // the first digit replaces the value
        {false, "12.0", false, "7", "12.07", false}, // only at the start
        {false, "12.0", false, ",", "12.0", false},  // the other separator: refused silently
        {false, "12.0", false, ".", "12.0", true},   // a second separator
        {false, "12", false, ".5", "12.5", false},
        {false, "123456", false, "7", "123456", false}, // seven characters are too many
        {false, "12", false, "a-+e", "12", false},
        {false, "12.0", false, "\b", "12.", false},
        {true, "12", false, ",5", "12,5", false},
        {true, "12", false, ".5", "12,5", false},  // a point is the comma there
        {true, "12,5", false, ",", "12,5", true},
        {true, "12,5", false, ".", "12,5", true},  // ... a second one too
        {true, "12,0", true, "1.5", "1,5", false},
        {false, "12.0", true, "٤٥", "12.0", false}, // digits of other scripts go nowhere
        {true, "12,0", false, "٤", "12,0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.keys);
        DecimalComma = c.decimalComma;
        QLineEdit* box = dlg->Text_Height;
        box->setText(c.start);
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(box, &in);
        // The selection is cleared after the focus event, so only the caret position decides where
        // the typed keys go.
        box->deselect();
        box->setCursorPosition(c.atStart ? 0 : box->text().size());
        int before = boxes.calls.size();
        TypeKeys(box, QString::fromUtf8(c.keys));
        EXPECT_EQ(box->text(), c.result);
        // A warning counts as shown only if a new box call was recorded while the keys were typed.
        bool warned = boxes.calls.size() > before;
        EXPECT_EQ(warned, c.warned);
        if (warned) {
            EXPECT_EQ(boxes.calls.back().text, "The decimal delimiter already present!");
            EXPECT_EQ(boxes.calls.back().title, "Warning!");
            EXPECT_EQ(boxes.calls.back().style, vbExclamation);
        }
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason); // no leave check
        QApplication::sendEvent(box, &out);
    }
}

TEST_F(PrintJobTest, NumberBoxLeaveChecksAndTheirMessages)
{
    open();
    const QString setup = "Print Setup";
    struct Case {
        // Each case names its box as a pointer to a PrintSet member, which is applied to the
        // dialog in the loop.
        QLineEdit* PrintSet::*box;
        const char* typed;
        int answer;
        const char* message; // nullptr: none
        int style;
        bool accepted;
        const char* shownAfter;
        int printWidth, printHeight;
    };
    const int YNC = vbCritical + vbYesNoCancel;
    // Traced at 568 twips per cm, halved into pixels: a width of 15 cm gives 4260 and 25 cm gives
    // 7100; a height of 30 cm gives 8520. If the answer refuses the value, or leaves it without a
    // new layout, the figure stays at 3408 × 2840.
    const Case cases[] = {
        {&PrintSet::Text_Width, "15", vbYes, nullptr, 0, true, "15.0", 4260, 2840},
        {&PrintSet::Text_Width, "0", vbOK, "You should input some nonzero value in the box!", vbCritical, false, "0", 3408, 2840},
        {&PrintSet::Text_Height, "0", vbOK, "You should input some nonzero value in the box!", vbCritical, false, "0", 3408, 2840},
        {&PrintSet::Text_Width, "", vbOK, "You should input some value in the box!", vbCritical, false, "", 3408, 2840},
        {&PrintSet::Text_Height, "", vbOK, "You should input some value in the box!", vbCritical, false, "10.0", 3408, 2840},
        {&PrintSet::Text_Margin, ".", vbOK, "You should input some value in the box!", vbCritical, false, "2.5", 3408, 2840},
        {&PrintSet::Text_Margin, "0", vbOK, nullptr, 0, true, "0", 3408, 2840},
        {&PrintSet::Text_Width, "25", vbYes, "This value is beyond the limit.  Proceed anyhow?", YNC, true, "25.0", 7100, 2840},
        {&PrintSet::Text_Width, "25", vbNo, "This value is beyond the limit.  Proceed anyhow?", YNC, false, "25", 3408, 2840},
        {&PrintSet::Text_Width, "25", vbCancel, "This value is beyond the limit.  Proceed anyhow?", YNC, true, "25", 3408, 2840},
        {&PrintSet::Text_Height, "30", vbYes, "Not sufficient space on the paper sheet. Proceed anyhow?", YNC, true, "30.0", 3408, 8520},
        {&PrintSet::Text_MarginB, "30", vbNo, "Not sufficient space on the paper sheet. Proceed anyhow?", YNC, false, "30", 3408, 2840},
    };
    for (const Case& c : cases) {
        QLineEdit* box = (*dlg).*(c.box);
        SCOPED_TRACE(box->objectName().toStdString() + " = '" + c.typed + "'");
        // Each case starts from the defaults.
        for (QLineEdit* b : {dlg->Text_Width, dlg->Text_Height, dlg->Text_Margin, dlg->Text_MarginB}) {
            b->setText(b == dlg->Text_Width ? "12" : b == dlg->Text_Height ? "10" : "2.5");
            dlg->NumberBox_LostFocus(b);
        }
        boxes.calls.clear();
        boxes.rules.clear();
        boxes.on("", {c.answer});
        box->setText(c.typed);
        EXPECT_EQ(dlg->NumberBox_LostFocus(box), c.accepted);
        if (c.message) {
            ASSERT_EQ(boxes.calls.size(), 1);
            EXPECT_EQ(boxes.calls[0].text, c.message);
            EXPECT_EQ(boxes.calls[0].style, c.style);
            EXPECT_EQ(boxes.calls[0].title, setup);
        } else {
            EXPECT_TRUE(boxes.calls.isEmpty());
        }
        EXPECT_EQ(box->text(), c.shownAfter);
        EXPECT_EQ(dlg->PrintWidth, c.printWidth);
        EXPECT_EQ(dlg->PrintHeight, c.printHeight);
    }
}

TEST_F(PrintJobTest, ATopMarginOfZeroPlacesTheFigure280TwipsAboveThePrintableTop)
{
    open();
    dlg->Text_Margin->setText("0");
    EXPECT_TRUE(dlg->NumberBox_LostFocus(dlg->Text_Margin));
    EXPECT_EQ(dlg->PageCursor, 1140); // accepted without a new layout
    // The new layout subtracts 280 twips from a top margin of zero, which gives -280. PrintTop is
    // half of that, -140, so the figure starts above the printable top.
    dlg->LayoutFigure();
    EXPECT_EQ(dlg->PageCursor, -280);
    EXPECT_EQ(dlg->PrintTop, -140);
}

TEST_F(PrintJobTest, HeadingMovesThePageCursor)
{
    open();
    // The height of a heading line (16 points) in twips.
    Printer& p = Printer::instance();
    p.setScaleMode(ScaleMode::Pixels);
    p.setFontName("Times New Roman");
    p.setFontSize(16);
    // TextHeight is in pixels here, so doubling it gives one heading line's height in twips; the
    // cases allow two twips either way.
    const int line = CInt(p.TextHeight() * 2);
    struct Case {
        bool pageEmpty;
        const char* text;
        int cursorBefore, cursorAfter;
    };
    const Case cases[] = {
        {true, "Double Star with a Planet", 1140, 2140}, // the figure starts 1000 twips lower
        {true, "", 1140, 1140},                          // nothing printed, nothing moved
        {false, "Double Star with a Planet", 4000, 5400}, // 400 twips of room first
        {false, "", 4000, 4400},
        {true, "Two\nlines", 1140, 2140 + line},         // each further line moves it one more
        {true, "Three\nlines\nhere", 1140, 2140 + 2 * line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.pageEmpty ? " on an empty page" : " below a figure"));
        dlg->PageEmpty = c.pageEmpty;
        dlg->PageCursor = c.cursorBefore;
        // PrintTop starts at half the cursor, the same relation the test expects PrintHeading to
        // keep after it moves the cursor.
        dlg->PrintTop = c.cursorBefore / 2;
        dlg->Text_Header->setPlainText(c.text);
        dlg->PrintHeading();
        EXPECT_NEAR(dlg->PageCursor, c.cursorAfter, 2);
        EXPECT_EQ(dlg->PrintTop, dlg->PageCursor / 2);
    }
}

TEST_F(PrintJobTest, TextsOfSeveralLinesPushTheItemsBelowThemDown)
{
    open();
    dlg->Text_Header->setPlainText("Double Star\nwith a Planet\nand its Orbit");
    dlg->Text_Caption->setPlainText("Fig. 1  Trajectory of a planet\norbiting a double star");
    dlg->Check_Values->setChecked(true);
    QRect figure;
    // The figure's rectangle is recorded at the first step, when the heading has been printed and
    // the figure's position on the page is final.
    host.AtStep = [&](long k) {
        if (k == 1) figure = QRect(dlg->PrintLeft, dlg->PrintTop, dlg->PrintWidth, dlg->PrintHeight);
    };
    const int headingTop = dlg->PrintTop;
    dlg->Command_Print_Click();
    dlg->Command_Eject_Click();
    const QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);

    // The lines of text in a band across the figure's width: runs of rows
    // with ink, apart by at least one blank row. Each run is [top, bottom].
    const int dpi = 144;
    const QImage page = RenderPage(pdfs[0], 1, dpi);
    ASSERT_FALSE(page.isNull());
    const QRect onPage = OnRenderedPage(figure, dpi);
    // Groups the rows that have ink within the figure's width into runs of adjacent rows; a blank
    // row starts a new run.
    auto runs = [&](int top, int bottom) {
        QList<QPair<int, int>> r;
        for (int y = top; y <= bottom; ++y) {
            if (InkIn(page, QRect(onPage.left(), y, onPage.width(), 1)) == 0) continue;
            if (!r.isEmpty() && r.back().second == y - 1) r.back().second = y;
            else r.append({y, y});
        }
        return r;
    };
    // Three heading lines, all clear of the figure's frame.
    const int pageTop = OnRenderedPage(QPointF(0, headingTop), dpi).y() - 5;
    const auto heading = runs(pageTop, onPage.top() - 1);
    ASSERT_EQ(heading.size(), 3);
    EXPECT_LT(heading.back().second, onPage.top() - 10);
    // Two caption lines and the values line, none over another.
    const auto below = runs(onPage.bottom() + 3, onPage.bottom() + 250);
    EXPECT_EQ(below.size(), 3);
}

TEST_F(PrintJobTest, CentringFallsBackToThePageAndThenToTheLeftEdge)
{
    open();
    const int pageWidthPx = dlg->PageWidth / 2;
    struct Case {
        int left, width;
        double text;
        long x;
    };
    // In the first case the text is centred on the figure: 1231 + (3408 - 1000) / 2 = 1231 + 1204.
    // Text wider than the figure is centred on the page, and text wider than the page is placed at
    // 0.
    const Case cases[] = {
        {1231, 3408, 1000, 1231 + 1204},
        {10, 100, 1000, (pageWidthPx - 1000) / 2}, // wider than the figure: centred on the page
        {10, 100, 3.0 * pageWidthPx, 0},           // wider than the page: at the left edge
    };
    for (const Case& c : cases) {
        dlg->PrintLeft = c.left;
        dlg->PrintWidth = c.width;
        EXPECT_EQ(dlg->CentredX(c.text), c.x);
    }
}

TEST_F(PrintJobTest, CaptionAndValuesShrinkButNeverWrap)
{
    open();
    Printer& p = Printer::instance();
    p.setScaleMode(ScaleMode::Pixels);
    p.setFontName("Times New Roman");
    p.setFontBold(false);
    const QString caption = dlg->Text_Caption->toPlainText();
    auto width = [&](const QString& t, double size) {
        p.setFontSize(size);
        return p.TextWidth(t);
    };
    // Figure widths just below each size's limit of 1.4 widths.
    struct Case {
        double figureWidth;
        double size;
    };
    // A caption fits at a size while its width stays within 1.4 figure widths. Just above 12
    // points' limit, 12 points is kept. Just below it, the size drops to 11, and then to 10. A
    // tiny figure still gets 10, the smallest size, and the caption is not wrapped.
    const Case captionCases[] = {
        {width(caption, 12) / 1.4 + 2, 12},
        {width(caption, 12) / 1.4 - 2, 11},
        {width(caption, 11) / 1.4 - 2, 10},
        {10, 10},
    };
    dlg->Check_Values->setChecked(false);
    for (const Case& c : captionCases) {
        SCOPED_TRACE(c.figureWidth);
        dlg->PrintTop = 1000;
        dlg->PrintWidth = int(c.figureWidth);
        dlg->PrintHeight = 2000;
        EXPECT_EQ(dlg->PrintCaption(), c.size);
        // Caption top 600 twips below the figure, 1000 more after it.
        EXPECT_EQ(dlg->PageCursor, (1000 + 2000 + 300) * 2 + 1000);
    }
    // With the values line to follow the cursor stays at the caption.
    dlg->Check_Values->setChecked(true);
    dlg->PrintTop = 1000;
    dlg->PrintWidth = 3408;
    // The figure's height is still the 2000 left by the loop. The cursor stops at the caption's
    // top, and the values line goes 175 pixels (350 twips) further down before the usual 1000
    // twips.
    dlg->PrintCaption();
    EXPECT_EQ(dlg->PageCursor, (1000 + 2000 + 300) * 2);
    EXPECT_EQ(dlg->PrintParameterValues(), 10);
    EXPECT_EQ(dlg->PageCursor, (1000 + 2000 + 300 + 175) * 2 + 1000);

    const QString values = "(mass ratio m/M = 0.2,  planet's velocity  1.0,  initial distance  0.3)";
    // The values line starts at 10 points and shrinks by the same 1.4 rule, with 8 points as its
    // smallest size.
    const Case valuesCases[] = {
        {width(values, 10) / 1.4 - 2, 9},
        {width(values, 9) / 1.4 - 2, 8},
        {10, 8},
    };
    for (const Case& c : valuesCases) {
        dlg->PrintWidth = int(c.figureWidth);
        EXPECT_EQ(dlg->PrintParameterValues(), c.size);
    }
    // Neither ticked: the next figure follows 600 twips below this one.
    dlg->Check_Caption->setChecked(false);
    dlg->Check_Values->setChecked(false);
    dlg->PrintTop = 1000;
    dlg->PrintCaption();
    // With neither line, the cursor goes from the figure's bottom, (1000 + 2000) × 2 twips, on by
    // 600 twips.
    EXPECT_EQ(dlg->PageCursor, (1000 + 2000) * 2 + 600);
}

TEST_F(PrintJobTest, LegendAdvancesTheFigureAndShrinksWhenTooWide)
{
    open();
    dlg->PrintTop = 1070;
    dlg->PageCursor = 2140;
    // The legend moves the cursor by 450 twips, from 2140 to 2590. PrintTop follows at half of
    // that, 1295. A 500-pixel figure is too narrow for 10 points, so the legend shrinks to 9.
    EXPECT_EQ(dlg->PrintLegend(), 10);
    EXPECT_EQ(dlg->PageCursor, 2590);
    EXPECT_EQ(dlg->PrintTop, 1295);
    dlg->PrintWidth = 500;
    EXPECT_EQ(dlg->PrintLegend(), 9);
}

TEST_F(PrintJobTest, FrameIsThePenWidthLessOne)
{
    struct Case {
        int thickness, pixels;
        bool fromThickness;
    };
    // The cases show the frame's pixel width following the pen width less one, but never below one
    // pixel: thicknesses 1 and 2 give 1 and 4 gives 3. When the frame is not taken from the
    // thickness, the pen of 1 gives one pixel.
    for (const Case c : {Case{1, 1, true}, Case{2, 1, true}, Case{4, 3, true}, Case{4, 1, false}}) {
        SCOPED_TRACE(c.thickness);
        PrintSetConfig config = CircumbinConfig();
        config.FrameFromThickness = c.fromThickness; // else the pen the run left, here 1
        open(config);
        Printer::instance().DrawWidth = 1;
        dlg->PrintThickness = c.thickness;
        dlg->DrawFigureFrame();
        QString pdf = Printer::instance().EndDoc();
        // The left edge, at the printer's own resolution, half way down.
        QRect r = OnRenderedPage(QRect(dlg->PrintLeft - 10, dlg->PrintTop + dlg->PrintHeight / 2, 21, 1), 720);
        QImage row = RenderPage(pdf, 1, 720, QRect(r.left(), r.top(), r.width(), 1));
        ASSERT_FALSE(row.isNull());
        EXPECT_EQ(InkIn(row, row.rect()), c.pixels);
        QFile::remove(pdf);
    }
}

TEST_F(PrintJobTest, CopiesDifferByConfiguration)
{
    // A copy without printer choice, legend, values and data file, with its
    // own margins and caption limits.
    PrintSetConfig c = ReRunConfig();
    c.Caption = " Print Job (Planetary System)";
    c.Heading = "Many-Body Problem - Planetary System";
    c.FigureCaption = "Fig. 1  Planets orbiting the sun (heliocentric reference frame)";
    c.PrinterChoice = false;
    c.LegendBox = c.ValuesBox = c.DataFile = false;
    c.FrameAtLoad = false;
    c.DefaultMargin = 2.0f;
    c.CaptionLimit = 1.2;
    c.CaptionSmallest = 9;
    open(c);
    EXPECT_TRUE(boxes.calls.isEmpty()); // no printer choice
    EXPECT_EQ(dlg->windowTitle(), " Print Job (Planetary System)");
    EXPECT_FALSE(dlg->CommandPrinter->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->Check_Legend->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->Check_Values->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->Check_Write->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->Mnu_File->isVisible());
    EXPECT_FALSE(dlg->Check_Frame->isChecked());
    EXPECT_FALSE(dlg->PrintFrame);
    EXPECT_EQ(dlg->Text_Margin->text(), "2.0");
    // A margin of 2.0 cm is 1136 twips, and 280 less gives 856.
    EXPECT_EQ(dlg->PageCursor, 856); // 2.0 cm less 280 twips
    dlg->PrintWidth = 10;
    // With a figure only 10 pixels wide the caption shrinks as far as this copy allows, 9 points.
    EXPECT_EQ(dlg->PrintCaption(), 9);
}

TEST_F(PrintJobTest, MenusExplainAndChooseTheDataFile)
{
    open();
    dlg->Mnu_Help_Click();
    // The first box is the printer choice from opening, so the help text is the second box.
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.calls[1].text, ReRunHelpText());
    EXPECT_TRUE(boxes.calls[1].text.contains("paper.  When all the images are stored, send them to the printer"));
    EXPECT_EQ(boxes.calls[1].title, "Print Job");
    EXPECT_EQ(boxes.calls[1].style, vbInformation);

    // The rule answers Cancel to the first explanation and OK to the second. The first menu click
    // therefore leaves the data file off, and the second turns it on and sets WritingData.
    boxes.on("Instead of printing", {vbCancel, vbOK});
    dlg->Mnu_File_Click();
    EXPECT_FALSE(dlg->Check_Write->isChecked());
    dlg->Mnu_File_Click();
    EXPECT_EQ(boxes.calls.back().text, "Instead of printing the plots to your system printer you can write the data "
                                       "obtained in the experiment to an ASCII file in order to use it later on.  ");
    EXPECT_EQ(boxes.calls.back().style, vbInformation + vbOKCancel);
    EXPECT_TRUE(dlg->Check_Write->isChecked());
    EXPECT_TRUE(host.hooks.WritingData);
}
