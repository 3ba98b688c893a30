// A re-run figure is printed only where it lands whole: under the figures
// already on the sheet it may not fit, and the user chooses between sending
// the sheet first, a new sheet of the same job, or nothing. After "Ready"
// Begin is at once ready for the next figure, and "Ready" stays when the
// sheet has no room left for another.
#include "PictureBox.h"
#include "PrintJobSupport.h"
#include "RealBoxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orr;
using namespace printjob;

namespace {
const QString DoesNotFit = QStringLiteral("The figure with its caption and values does not fit on the sheet under");
const QString TooTall = QStringLiteral("The figure with its caption and values does not fit on the sheet.\n");

class ReRunFitTest : public PrintJobTest {
protected:
    QList<QRect> figures;

    void TearDown() override
    {
        PrintJobTest::TearDown();
        Printer::instance().usePaper(std::nullopt);
    }
    // circumbin's dialog on A4 with legend and values line, figures `height`
    // cm tall.
    void openWithHeight(const QString& height)
    {
        Printer::instance().usePaper(QPageSize::A4);
        open();
        host.EndStep = 8;
        host.AtStep = [this](long k) {
            if (k == 1) figures.append(QRect(dlg->PrintLeft, dlg->PrintTop, dlg->PrintWidth, dlg->PrintHeight));
        };
        dlg->Check_Legend->setChecked(true);
        dlg->Check_Values->setChecked(true);
        boxes.on("Not sufficient space on the paper sheet.", {vbYes});
        dlg->Text_Height->setText(height);
        ASSERT_TRUE(dlg->NumberBox_LostFocus(dlg->Text_Height));
    }
    // The values lines on each page of every PDF file written so far.
    QList<int> valuesLinesPerPage()
    {
        QList<int> perPage;
        for (const QString& pdf : PdfFiles(folder.path()))
            for (int page = 1; page <= PdfPages(pdf); ++page) perPage << PdfPageText(pdf, page).count("mass ratio");
        return perPage;
    }
};
} // namespace

TEST_F(ReRunFitTest, AThirdFigureThatDoesNotFitUnderTwoIsNeverPrintedOffTheSheet)
{
    struct Case {
        int answer;
        int figures;          // printed in all
        int sentAtBegin;      // PDF files written by the third Begin
        QList<int> perPage;   // values lines on each page after Eject
    };
    const Case cases[] = {
        {vbCancel, 2, 0, {2}},  // nothing printed, the sheet kept as it was
        {vbYes, 3, 1, {2, 1}},  // the sheet sent first, the figure on the next
        {vbNo, 3, 0, {2, 1}},   // a second sheet of the same job
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        figures.clear();
        openWithHeight("7");
        dlg->Command_Print_Click();
        dlg->Command_Print_Click();
        ASSERT_EQ(figures.size(), 2);
        EXPECT_EQ(boxes.find(DoesNotFit), nullptr); // two fit without a question

        boxes.on(DoesNotFit, {c.answer});
        dlg->Command_Print_Click();
        const auto* asked = boxes.find(DoesNotFit);
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->style, vbExclamation + vbYesNoCancel);
        EXPECT_EQ(asked->title, "Print Setup");
        EXPECT_EQ(figures.size(), c.figures);
        EXPECT_EQ(host.Figures, c.figures);
        EXPECT_EQ(PdfFiles(folder.path()).size(), c.sentAtBegin);
        if (c.figures == 3) {
            // At the top of the new sheet: the top margin, no heading, the legend.
            EXPECT_EQ(figures[2].top(), figures[0].top() - 500);
            EXPECT_EQ(dlg->Label_Ready->text(), "Ready");
        }
        EXPECT_TRUE(host.hooks.PictureStored);
        EXPECT_TRUE(dlg->Command_Print->isEnabled());
        EXPECT_TRUE(dlg->Command_Eject->isEnabled());

        dlg->Command_Eject_Click();
        // Every figure printed has its caption and values line on a page.
        EXPECT_EQ(valuesLinesPerPage(), c.perPage);
        host.Rewind();
        boxes.calls.clear();
        boxes.rules.clear();
    }
}

// A figure taller than an empty sheet is refused with the reason; "Proceed
// anyhow" only lets the box keep the height.
TEST_F(ReRunFitTest, AFigureTooTallForAnEmptySheetIsRefused)
{
    openWithHeight("26");
    dlg->Command_Print_Click();
    const auto* refused = boxes.find(TooTall);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->style, vbCritical);
    EXPECT_EQ(host.Starts, 0);
    EXPECT_TRUE(figures.isEmpty());
    EXPECT_FALSE(host.hooks.PictureStored);
    EXPECT_TRUE(dlg->PageEmpty);
    EXPECT_FALSE(Printer::instance().documentOpen());
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_TRUE(dlg->Check_Header->isChecked()); // the heading waits for the figure
}

// The legend of a re-run figure is printed whatever the thickness, and it is
// measured with the figure: a height that fits only without it is asked about.
TEST_F(ReRunFitTest, TheLegendIsMeasuredAtEveryThickness)
{
    openWithHeight("3");
    dlg->Spin_Thickness_Change(1);
    dlg->Command_Print_Click();
    ASSERT_EQ(figures.size(), 1);
    // The next figure as tall as the room left without a legend allows.
    dlg->Check_Legend->setChecked(false);
    const long withoutLegend = dlg->PageHeight - dlg->MeasureFigureBottom();
    dlg->Check_Legend->setChecked(true);
    const int height = dlg->PrintHeight + static_cast<int>(withoutLegend / dlg->TwipsPerPixelY) - 1;
    dlg->Option_Click(4); // pixels
    dlg->Text_Height->setText(QString::number(height));
    ASSERT_TRUE(dlg->NumberBox_LostFocus(dlg->Text_Height));
    ASSERT_EQ(dlg->PrintHeight, height);
    boxes.on(DoesNotFit, {vbCancel});
    dlg->Command_Print_Click();
    EXPECT_NE(boxes.find(DoesNotFit), nullptr);
    EXPECT_EQ(figures.size(), 1);
}

// "Ready" shows Begin enabled at once, as it shows after the user clicked
// into the dialog: no activation or repaint is needed for it.
TEST_F(ReRunFitTest, BeginShowsEnabledAtOnceWhenTheFigureIsReady)
{
    open();
    host.EndStep = 8;
    const QImage idle = dlg->Command_Print->grab().toImage();
    bool disabledWhileRunning = false;
    host.AtStep = [&](long) { disabledWhileRunning = !dlg->Command_Print->isEnabled(); };
    dlg->Command_Print_Click();
    EXPECT_TRUE(disabledWhileRunning);
    ASSERT_EQ(dlg->Label_Ready->text(), "Ready");
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    EXPECT_TRUE(dlg->Command_Print->grab().toImage() == idle); // not the disabled look
}

// The figure that leaves no room under it is on the sheet and waits for
// Eject: "Ready" stays on blue when the focus comes back from the message
// that the next figure needs a new sheet. Coming from another window of the
// program still shows the idle look.
TEST_F(ReRunFitTest, ReadyStaysOverTheMessageThatTheSheetIsFull)
{
    struct Case {
        const char* height;
        int figures; // Begin clicked; the last one leaves no room
    };
    const Case cases[] = {
        {"24", 1}, // a figure too tall for the rest of the sheet
        {"10", 2}, // the second figure of the usual size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Boxes answered; // by script again after the real ones of the last case
        openWithHeight(c.height);
        dlg->Check_Legend->setChecked(false);
        dlg->Check_Values->setChecked(false);
        QWidget view; // the view window the dialog prints from
        view.show();
        EnterWindow(*dlg);
        {
            // The boxes shown as the user meets them, taking the focus.
            SetBoxHandler(nullptr);
            EnterOnRealBoxes real;
            for (int i = 0; i < c.figures; ++i) dlg->Command_Print_Click();
            EXPECT_EQ(real.answered, 1); // only "No space for the next plot ..."
        }
        ASSERT_EQ(host.Figures, c.figures);
        ASSERT_LE(dlg->AvailableHeight, 0);
        // The window system gives the focus back to the dialog behind the box.
        EnterWindow(*dlg);
        EXPECT_EQ(dlg->Picture_Go->backColor(), QColor(0, 0, 255));
        EXPECT_TRUE(dlg->Label_Ready->isVisible());
        EXPECT_EQ(dlg->Label_Ready->text(), "Ready");
        EXPECT_TRUE(dlg->Command_Eject->isEnabled());

        EnterWindow(view);
        EnterWindow(*dlg);
        EXPECT_EQ(dlg->Picture_Go->backColor(), QColor(192, 192, 192));
        EXPECT_FALSE(dlg->Label_Ready->isVisible());
        EXPECT_TRUE(dlg->Command_Eject->isEnabled()); // the figures still wait

        dlg->hide();
        host.Rewind();
        figures.clear();
    }
}
