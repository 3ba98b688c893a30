// A figure is recorded only where it lands whole. Before Begin the dialog
// measures the figure with everything printed around it (heading, legend,
// frame, caption, values line); under figures already on the sheet it may
// not fit, and the user chooses between sending the sheet first, a new
// sheet of the same job, or nothing.
#include "RecordingSupport.h"

#include <QPageSize>

using namespace orr;
using namespace printjob;

#define EXPECT_STATE(s) expectState(State::s, __LINE__)

namespace {
const QString DoesNotFit = QStringLiteral("The figure with its caption and values does not fit on the sheet under");

class RecordingFitTest : public RecordingTest {
protected:
    void TearDown() override
    {
        RecordingTest::TearDown();
        Printer::instance().usePaper(std::nullopt);
    }
    // Legend, caption, values line and frame, at the sizes of the load.
    void openAtDefaults(QPageSize::PageSizeId paper)
    {
        Printer::instance().usePaper(paper);
        program = RecordingProgram{};
        open();
        dlg->Check_Legend->setChecked(true);
        dlg->Check_Values->setChecked(true);
        dlg->Check_Frame->setChecked(true);
        ASSERT_EQ(dlg->Text_Width->text(), "12.0");
        ASSERT_EQ(dlg->Text_Height->text(), "10.0");
    }
    void record()
    {
        program.Run();
        dlg->Command_End_Click();
    }
    void answer(int button)
    {
        boxes.calls.clear();
        boxes.rules.clear();
        boxes.on(DoesNotFit, {button});
    }
    int valuesLines(const QString& pdf) { return PdfText(pdf).count("ratio of masses"); }
};
} // namespace

TEST_F(RecordingFitTest, ASecondFigureThatDoesNotFitIsNeverRecorded)
{
    const struct {
        const char* name;
        QPageSize::PageSizeId paper;
    } papers[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        openAtDefaults(paper.paper);
        dlg->Command_Print_Click();
        ASSERT_TRUE(program.hooks.Printing); // the first figure fits
        const QRect first = program.Figures.back();
        record();

        // Cancel: nothing is recorded, the sheet keeps its figure.
        answer(vbCancel);
        dlg->Command_Print_Click();
        EXPECT_NE(boxes.find(DoesNotFit), nullptr);
        EXPECT_FALSE(program.hooks.Printing);
        EXPECT_EQ(program.Restarts, 1);
        EXPECT_STATE(Stored);
        EXPECT_TRUE(PdfFiles(folder.path()).isEmpty());

        // Yes: the sheet goes first, whole; the figure starts a new one.
        answer(vbYes);
        dlg->Command_Print_Click();
        ASSERT_TRUE(program.hooks.Printing);
        ASSERT_EQ(PdfFiles(folder.path()).size(), 1);
        const QString sent = file(PdfFiles(folder.path()).first());
        EXPECT_EQ(PdfPages(sent), 1);
        EXPECT_EQ(valuesLines(sent), 1);
        EXPECT_LT(program.Figures.back().top(), first.top()); // at the top margin, no heading
        record();
        dlg->Command_Eject_Click();
        ASSERT_EQ(PdfFiles(folder.path()).size(), 2);

        // No: the figure goes on a new sheet of the same job.
        dlg->Check_Header->setChecked(true);
        dlg->Command_Print_Click();
        record();
        answer(vbNo);
        dlg->Command_Print_Click();
        EXPECT_NE(boxes.find(DoesNotFit), nullptr);
        ASSERT_TRUE(program.hooks.Printing);
        record();
        dlg->Command_Eject_Click();
        ASSERT_EQ(PdfFiles(folder.path()).size(), 3);
        const QString job = Printer::instance().lastOutputFile();
        EXPECT_EQ(PdfPages(job), 2);
        EXPECT_EQ(valuesLines(job), 2);
    }
}

// Smaller figures share the sheet without a question; a figure too tall for
// an empty sheet is refused with the reason.
TEST_F(RecordingFitTest, FiguresThatFitAreNotAskedAboutAndATooTallOneIsRefused)
{
    openAtDefaults(QPageSize::A4);
    dlg->Text_Height->setText("6");
    dlg->NumberBox_LostFocus(dlg->Text_Height);
    for (int figure = 0; figure < 2; ++figure) {
        dlg->Command_Print_Click();
        ASSERT_TRUE(program.hooks.Printing) << figure;
        record();
    }
    EXPECT_EQ(boxes.find(DoesNotFit), nullptr);
    dlg->Command_Eject_Click();

    boxes.calls.clear();
    boxes.on("Not sufficient space", {vbYes});
    dlg->Text_Height->setText("27");
    dlg->NumberBox_LostFocus(dlg->Text_Height);
    dlg->Command_Print_Click();
    EXPECT_FALSE(program.hooks.Printing);
    EXPECT_NE(boxes.find("The figure with its caption and values does not fit on the sheet.\n"), nullptr);
}
