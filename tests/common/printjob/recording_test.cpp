// The recording job: the program draws while Printing is set; Begin, End
// Picture, Eject, Cancel and the program's Print item move the dialog
// between idle, recording, a stored figure and an open data file; figures
// stack on one sheet; the program's end finishes what is open.
#include "RecordingSupport.h"

#include "Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

using namespace orr;
using namespace printjob;

// Passing __LINE__ lets a failed state check report the line of the check in the test, not a line
// inside expectState.
#define EXPECT_STATE(s) expectState(State::s, __LINE__)

// The first open() shows the dialog after exactly one box, the printer choice; positions are given
// in twips and converted by tw before they are compared with widget geometry.
TEST_F(RecordingTest, LoadsAsTheProgramConfiguresIt)
{
    open();
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].kind, BoxCall::ChoosePrinter);
    EXPECT_EQ(dlg->windowTitle(), "Print Job  (Double Star)");
    // 6585 and 1470 twips are converted here exactly as the label position below, so both checks
    // use the same twip-to-pixel rule.
    EXPECT_EQ(dlg->pos(), QPoint(tw(6585), tw(1470)));
    EXPECT_FALSE(dlg->Mnu_File->isVisible());
    EXPECT_TRUE(dlg->Mnu_Close->isVisible());
    EXPECT_TRUE(dlg->CommandPrinter->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->Label_Units->geometry().topLeft(), QPoint(tw(120), tw(1080)));
    EXPECT_EQ(dlg->Text_Header->font().bold(), true); // the window's font
    EXPECT_EQ(dlg->Command_Print->toolTip(), " Start printing trajectory ");
    EXPECT_EQ(dlg->Label_Scale->toolTip(), " Thickness of the curves (in points) ");
    EXPECT_TRUE(dlg->Spin_Thickness->toolTip().isEmpty());

    EXPECT_EQ(dlg->Text_Header->toPlainText(), "Double Star");
    EXPECT_EQ(dlg->Text_Caption->toPlainText(), "Fig. 1  Trajectories of a double star components");
    EXPECT_TRUE(dlg->Check_Header->isChecked());
    EXPECT_TRUE(dlg->Check_Caption->isChecked());
    EXPECT_FALSE(dlg->Check_Frame->isChecked());
    EXPECT_FALSE(dlg->Check_Legend->isChecked());
    EXPECT_FALSE(dlg->Check_Values->isChecked());
    EXPECT_FALSE(dlg->Check_Write->isChecked());
    EXPECT_FALSE(program.hooks.PrintFrame);
    EXPECT_EQ(program.hooks.PrintThickness, 2);
    EXPECT_STATE(Idle);

    // The figure's rectangle is the program's: laid out by the dialog.
    EXPECT_EQ(dlg->PageCursor, 1140);
    // The program's figure rectangle is set from the dialog's layout as soon as the dialog loads,
    // before any Begin.
    EXPECT_EQ(program.hooks.PrintTop, 570);
    EXPECT_EQ(program.hooks.PrintWidth, 3408);
    EXPECT_EQ(program.hooks.PrintHeight, 2840);
    EXPECT_EQ(program.hooks.PrintLeft, dlg->PrintLeft);
    // Width 12 in the box gives 3408 and width 10 gives 2840, so each unit typed adds 284 to
    // PrintWidth; the same factor turns the height 10 into 2840.
    dlg->Text_Width->setText("10");
    // The new width only reaches the program's hook when the box loses focus, which this call
    // imitates.
    dlg->NumberBox_LostFocus(dlg->Text_Width);
    EXPECT_EQ(program.hooks.PrintWidth, 2840);

    dlg->Mnu_Help_Click();
    const BoxCall& help = boxes.calls.back();
    // The whole help text is compared, and three fragments are also checked so that a mismatch
    // points to the part that changed.
    EXPECT_EQ(help.text, RecordingHelpText());
    EXPECT_TRUE(help.text.startsWith("To print out the trajectories, enter the width and height of the figure"));
    EXPECT_TRUE(help.text.contains("in the computer's memory.  \n\nYou can print several figures"));
    EXPECT_TRUE(help.text.endsWith("To do this, check the box 'Write to ASCII file'. "));
    EXPECT_EQ(help.style, vbInformation);
    EXPECT_EQ(help.title, "Print Job");
}

// Begin, End Picture, the Print item, a data round and Eject are walked in one sequence, so each
// step starts from the state the previous one left; Restarts counts how often the program's run
// was begun again.
TEST_F(RecordingTest, StatesThroughTheButtonsAndThePrintItem)
{
    open();
    // Begin: the heading, Printing, "Proceed ..." and the program's hook.
    dlg->Command_Print_Click();
    EXPECT_STATE(Recording);
    // Begin restarts the program's run once and clears the heading box, so a later figure on the
    // same sheet gets no heading.
    EXPECT_EQ(program.Restarts, 1);
    EXPECT_FALSE(dlg->Check_Header->isChecked());
    EXPECT_FALSE(dlg->PageEmpty);
    EXPECT_FALSE(dlg->Text_Margin->isEnabled());
    program.Run();
    EXPECT_TRUE(Printer::instance().documentOpen());

    // End Picture: a stored figure, the next one laid out below it.
    const int figureBottom = program.Figures[0].bottom();
    dlg->Command_End_Click();
    EXPECT_STATE(Stored);
    EXPECT_GT(program.hooks.PrintTop, figureBottom);
    // After End Picture the program keeps running but draws nothing; PictureStored stays set until
    // the sheet is sent or dropped.
    program.Run(); // the run goes on, nothing more is drawn
    EXPECT_TRUE(program.hooks.PictureStored);

    // Begin again, then the program's Print item: the figure is ended and the
    // dialog made ready for the next one.
    dlg->Command_Print_Click();
    EXPECT_STATE(Recording);
    program.Run();
    // The Print item while recording ends the figure as End Picture would, then leaves the dialog
    // idle with Eject enabled because the sheet now holds figures.
    dlg->ShowForRecording();
    EXPECT_STATE(Idle);
    EXPECT_TRUE(dlg->Command_Eject->isEnabled());
    EXPECT_GT(program.hooks.PrintTop, program.Figures[1].bottom());
    EXPECT_EQ(program.Restarts, 2);

    // The data file: open between Begin and the next Print item.
    boxes.type("Type a name for the data file:", {file("tors.dat")});
    dlg->Check_Write->setChecked(true);
    EXPECT_TRUE(program.hooks.WritingData);
    dlg->Command_Print_Click();
    EXPECT_STATE(DataOpen);
    // A data round does not restart the run; rows come only from the ticks after Begin, here
    // three, plus the header line.
    EXPECT_EQ(program.Restarts, 2); // the run is not restarted for the rows
    program.Run(3);
    dlg->ShowForRecording();
    EXPECT_STATE(Idle);
    EXPECT_FALSE(dlg->Check_Write->isChecked());
    EXPECT_FALSE(program.hooks.WritingData);
    EXPECT_EQ(CrLfLines(ReadAll(file("tors.dat"))).size(), 1 + 3);

    // Eject: both figures on one sheet, and the dialog idle on an empty one.
    dlg->Command_Eject_Click();
    EXPECT_STATE(Idle);
    EXPECT_FALSE(dlg->Command_Eject->isEnabled());
    EXPECT_TRUE(dlg->PageEmpty);
    // After Eject the cursor is back at 1140, the same value the dialog has on load, so the next
    // figure starts as on a fresh sheet.
    EXPECT_EQ(dlg->PageCursor, 1140);
    const QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    EXPECT_EQ(PdfText(pdfs[0]).count("Trajectories of a double star components"), 2);
}

// Eject has two roles: with a data file open it only closes the file, sending no sheet and showing
// no box; with nothing open it sends the sheet; on an empty sheet it does nothing at all.
TEST_F(RecordingTest, EjectWithAnOpenDataFileOnlyClosesItAndOnAnEmptySheetOnlyLaysOut)
{
    open();
    dlg->Command_Print_Click();
    program.Run();
    dlg->Command_End_Click();
    boxes.type("Type a name for the data file:", {file("tors.dat")});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    program.Run(2);
    // The number of boxes shown so far is kept so the test can prove that the first Eject asks
    // nothing.
    const int shown = boxes.calls.size();
    dlg->Command_Eject_Click();
    EXPECT_FALSE(dlg->DataFile().isOpen());
    EXPECT_FALSE(program.hooks.WritingData);
    EXPECT_TRUE(Printer::instance().documentOpen()); // the sheet was not sent
    EXPECT_TRUE(PdfFiles(folder.path()).isEmpty());
    EXPECT_EQ(boxes.calls.size(), shown);
    EXPECT_EQ(CrLfLines(ReadAll(file("tors.dat"))).size(), 1 + 2);

    // The Print item makes the dialog idle first, so the next Eject takes the sending path.
    dlg->ShowForRecording();
    dlg->Command_Eject_Click();
    ASSERT_EQ(PdfFiles(folder.path()).size(), 1);
    const int afterSend = boxes.calls.size();
    dlg->Command_Eject_Click(); // an empty sheet: nothing sent, nothing asked
    EXPECT_EQ(PdfFiles(folder.path()).size(), 1);
    EXPECT_EQ(boxes.calls.size(), afterSend);
    EXPECT_FALSE(Printer::instance().documentOpen());
}

// Each step sets the spinner through its change handler and then reads back both the hook and the
// spinner, since an out-of-range value must be corrected in both places.
TEST_F(RecordingTest, ThicknessStaysWithinOneToFourAndTheLegendNeedsTwo)
{
    open();
    dlg->Check_Legend->setChecked(true);
    struct Step {
        int set, thickness;
        bool legendEnabled;
    };
    // 0 is raised to 1 and 5 is lowered to 4; the legend box is enabled only when the thickness is
    // 2 or more.
    const Step steps[] = {{1, 1, false}, {0, 1, false}, {2, 2, true}, {4, 4, true}, {5, 4, true}, {1, 1, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.set);
        dlg->Spin_Thickness_Change(s.set);
        EXPECT_EQ(program.hooks.PrintThickness, s.thickness);
        EXPECT_EQ(dlg->Spin_Thickness->value(), s.thickness);
        EXPECT_EQ(dlg->Check_Legend->isEnabled(), s.legendEnabled);
    }
    // The reset never disables the legend box, and enables it above 1.
    dlg->Picture_Go_GotFocus();
    EXPECT_FALSE(dlg->Check_Legend->isEnabled());
    dlg->Spin_Thickness->setValue(3);
    dlg->Check_Legend->setEnabled(false);
    dlg->Picture_Go_GotFocus();
    EXPECT_TRUE(dlg->Check_Legend->isEnabled());

    // Begin prints the legend only above thickness 1; it lowers the figure.
    struct Case {
        int thickness, legends, below;
    };
    // With the legend ticked, thickness 1 puts the figure 500 below the heading top; thickness 2
    // prints the legend and adds 225 more, giving 725.
    for (const Case c : {Case{1, 0, 500}, Case{2, 1, 500 + 225}}) {
        SCOPED_TRACE(c.thickness);
        open();
        dlg->Check_Legend->setChecked(true);
        dlg->Spin_Thickness->setValue(c.thickness);
        const int headingTop = program.hooks.PrintTop;
        dlg->Command_Print_Click();
        EXPECT_EQ(program.Legends, c.legends);
        ASSERT_EQ(program.Figures.size(), 1);
        EXPECT_EQ(program.Figures[0].top(), headingTop + c.below);
        // Cancel drops the sheet before the next open(), and the counters are cleared so that each
        // case counts only its own legends and figures.
        dlg->Command_Cancel_Click();
        program.Legends = 0;
        program.Figures.clear();
    }
}

// The frame's line is measured across the figure's left edge: thickness 1 and 2 both give 1 pixel
// at 720 dpi, and 4 gives 3, so the frame width is the thickness minus one but never less than
// one.
TEST_F(RecordingTest, TheFrameIsDrawnWithThePenWidthLessOne)
{
    for (const auto& [thickness, pixels] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{4, 3}}) {
        SCOPED_TRACE(thickness);
        open();
        dlg->Check_Frame->setChecked(true);
        EXPECT_TRUE(program.hooks.PrintFrame);
        dlg->Spin_Thickness->setValue(thickness);
        // Heading and caption are switched off, so the page holds only the framed figure.
        dlg->Check_Header->setChecked(false);
        dlg->Check_Caption->setChecked(false);
        dlg->Command_Print_Click();
        const QRect figure = program.Figures[0];
        dlg->Command_End_Click();
        const QString pdf = Printer::instance().EndDoc();
        // The left edge at the printer's own resolution, away from the diagonal.
        const QRect r = OnRenderedPage(QRect(figure.left() - 10, figure.top() + figure.height() * 3 / 4, 21, 1), 720);
        const QImage row = RenderPage(pdf, 1, 720, QRect(r.left(), r.top(), r.width(), 1));
        ASSERT_FALSE(row.isNull());
        EXPECT_EQ(InkIn(row, row.rect()), pixels);
        QFile::remove(pdf);
    }
}

// The caption starts at 12 points and drops one point at a time while it is wider than the mean of
// the page width and the figure width, stopping at 10.
TEST_F(RecordingTest, TheCaptionShrinksAgainstTheMeanOfPageAndFigureWidth)
{
    open();
    Printer& p = Printer::instance();
    auto width = [&](const QString& text, int points) {
        p.setScaleMode(ScaleMode::Pixels);
        p.setFontName("Times New Roman");
        p.setFontSize(points);
        return p.TextWidth(text);
    };
    const QString shortCaption = dlg->Text_Caption->toPlainText();
    const QString longCaption = shortCaption.repeated(3);
    // The page width is turned into pixels so that it can be compared with TextWidth measured in
    // Pixels scale mode.
    const double page = dlg->PageWidth / dlg->TwipsPerPixelX;
    // The widest figure under which the caption at `points` is too wide.
    auto tooWideAt = [&](const QString& text, int points) { return int(2 * width(text, points) - page) - 2; };
    struct Case {
        QString caption;
        int figureWidth;
        double size;
    };
    // A figure 4 above the 12-point limit keeps 12; a figure at that limit drops to 11; at the
    // 11-point limit it drops to 10; a figure 1 wide still stays at 10.
    const Case cases[] = {
        {shortCaption, 3408, 12},
        {longCaption, tooWideAt(longCaption, 12) + 4, 12},
        {longCaption, tooWideAt(longCaption, 12), 11},
        {longCaption, tooWideAt(longCaption, 11), 10},
        {longCaption, 1, 10}, // never below 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figureWidth);
        ASSERT_GT(c.figureWidth, 0);
        dlg->Text_Caption->setPlainText(c.caption);
        // PrintTop and PrintWidth are set straight on the dialog, so only PrintCaption's own
        // sizing is under test.
        dlg->PrintTop = 1000;
        dlg->PrintWidth = c.figureWidth;
        EXPECT_EQ(dlg->PrintCaption(), c.size);
    }
}

TEST_F(RecordingTest, TwoFiguresOnOneSheetTheSecondWithoutHeading)
{
    open();
    dlg->Check_Legend->setChecked(true);
    dlg->Check_Values->setChecked(true);
    dlg->Check_Frame->setChecked(true);
    dlg->Text_Height->setText("6");
    dlg->NumberBox_LostFocus(dlg->Text_Height);
    const int headingTop = program.hooks.PrintTop;
    const int height = program.hooks.PrintHeight;

    // The caption is changed between the two figures so that the PDF text shows their order, Fig.
    // 1 before Fig. 2.
    dlg->Command_Print_Click();
    program.Run();
    dlg->Command_End_Click();
    dlg->Text_Caption->setPlainText("Fig. 2  The second figure");
    dlg->Command_Print_Click();
    program.Run();
    dlg->Command_End_Click();
    EXPECT_EQ(program.Legends, 2);
    EXPECT_EQ(program.ValuesLines, 2);
    ASSERT_EQ(program.Figures.size(), 2);
    const QRect f1 = program.Figures[0], f2 = program.Figures[1];
    // Heading 1000 twips and legend 450 twips above the first figure.
    EXPECT_EQ(f1.top(), headingTop + 500 + 225);
    // The second: caption 600 twips below the first, values 350 below the
    // caption, 1000 after the values, then its legend.
    EXPECT_EQ(f2.top(), f1.top() + height + 300 + 175 + 500 + 225);
    EXPECT_EQ(f2.left(), f1.left());

    dlg->Command_Eject_Click();
    const QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    const QString text = PdfText(pdfs[0]);
    EXPECT_EQ(text.count("Double Star"), 1);
    EXPECT_EQ(text.count("Legend:"), 2);
    EXPECT_EQ(text.count("ratio of masses"), 2);
    EXPECT_LT(text.indexOf("Double Star"), text.indexOf("Fig. 1"));
    EXPECT_LT(text.indexOf("Fig. 1"), text.indexOf("Fig. 2"));

    const QImage page = RenderPage(pdfs[0], 1, 50);
    ASSERT_FALSE(page.isNull());
    // band maps a strip as wide as the figure, starting at a given top and height, onto the page
    // rendered at 50 dpi, so ink can be counted under each printed item.
    auto band = [&](const QRect& f, int top, int h) { return OnRenderedPage(QRect(f.left(), top, f.width(), h), 50); };
    for (const QRect& f : {f1, f2}) {
        // The program's diagonal, the legend, the caption and the values line.
        EXPECT_GT(InkIn(page, OnRenderedPage(f.adjusted(20, 20, -20, -20), 50)), 20);
        EXPECT_GT(InkIn(page, band(f, f.top() - 225, 110)), 10);
        EXPECT_GT(InkIn(page, band(f, f.bottom() + 300, 130)), 10);
        EXPECT_GT(InkIn(page, band(f, f.bottom() + 475, 110)), 10);
    }
    EXPECT_GT(InkIn(page, band(f1, headingTop, 180)), 20);         // the heading
    // The band below the second figure's values line must stay blank; nothing more is printed
    // after the last figure.
    EXPECT_EQ(InkIn(page, band(f2, f2.bottom() + 1200, 1500)), 0); // nothing below
}

// Both ways out drop the sheet and hide the dialog, but the dialog object stays alive, keeping its
// text for the next Print item.
TEST_F(RecordingTest, CancelAndTheCloseBoxDropTheRecordingAndKeepTheDialog)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        open();
        dlg->Text_Caption->setPlainText("Fig. 7");
        dlg->Command_Print_Click();
        program.Run();
        if (closeBox) EXPECT_TRUE(dlg->close());
        else EXPECT_TRUE(dlg->Command_Cancel_Click());
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_FALSE(program.hooks.Printing);
        EXPECT_FALSE(Printer::instance().documentOpen());
        EXPECT_TRUE(PdfFiles(folder.path()).isEmpty());
        program.Run(); // the program's ticks draw nothing now
        EXPECT_FALSE(Printer::instance().documentOpen());

        // The next Print item shows it as it was, without a new load; the
        // killed sheet is gone, so the next figure starts at the top again.
        dlg->ShowForRecording();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->Text_Caption->toPlainText(), "Fig. 7");
        int choices = 0;
        // Only one printer choice in all the boxes shows that reopening did not load the dialog
        // again.
        for (const auto& c : boxes.calls) choices += c.kind == BoxCall::ChoosePrinter;
        EXPECT_EQ(choices, 1);
        EXPECT_STATE(Idle);
        EXPECT_TRUE(dlg->PageEmpty);
        EXPECT_EQ(dlg->PageCursor, 1140);
        boxes.calls.clear();
        program.Figures.clear();
    }
}

// Once a figure has been ended, Cancel asks first: Cancel keeps the dialog and the sheet, No
// closes without sending, Yes sends the sheet and closes.
TEST_F(RecordingTest, CancelAsksBeforeDroppingFiguresAlreadyEnded)
{
    struct Case {
        int answer;
        bool closed;
        int pdfs;
    };
    for (const Case c : {Case{vbCancel, false, 0}, Case{vbNo, true, 0}, Case{vbYes, true, 1}}) {
        SCOPED_TRACE(c.answer);
        QTemporaryDir dir;
        Printer::instance().usePdf(dir.path());
        open();
        boxes.calls.clear();
        boxes.rules.clear();
        boxes.on("The figures on the sheet have not been sent", {c.answer});
        dlg->Command_Print_Click();
        program.Run();
        dlg->Command_End_Click();
        EXPECT_EQ(dlg->Command_Cancel_Click(), c.closed);
        const auto* q = boxes.find("The figures on the sheet have not been sent");
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->style, vbYesNoCancel + vbQuestion);
        EXPECT_EQ(dlg->isVisible(), !c.closed);
        EXPECT_EQ(PdfFiles(dir.path()).size(), c.pdfs);
        EXPECT_EQ(Printer::instance().documentOpen(), !c.closed);
        EXPECT_EQ(program.hooks.PictureStored, !c.closed);
        // A sheet left open by the Cancel answer is killed so the next case starts with no
        // document open.
        if (Printer::instance().documentOpen()) Printer::instance().KillDoc();
    }
}

// ProgramEnding while a figure is being recorded ends it with its caption and values line and
// sends the sheet; the test setup has no real printer, so a box about that is expected.
TEST_F(RecordingTest, EndingTheProgramFinishesTheFigureAndSendsTheSheet)
{
    open();
    dlg->Check_Values->setChecked(true);
    dlg->Command_Print_Click();
    program.Run();
    dlg->ProgramEnding();
    EXPECT_FALSE(program.hooks.Printing);
    EXPECT_FALSE(Printer::instance().documentOpen());
    const QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.new~"}).isEmpty()); // nothing half written
    const QString text = PdfText(pdfs[0]);
    EXPECT_TRUE(text.contains("Trajectories of a double star components")); // the caption
    EXPECT_TRUE(text.contains("ratio of masses"));                           // and the values line
    EXPECT_NE(boxes.find("There is no printer on this computer"), nullptr);

    // Nothing open: nothing to do.
    const int shown = boxes.calls.size();
    // A second ending finds nothing open, so it shows no box and sends no sheet.
    dlg->ProgramEnding();
    EXPECT_EQ(boxes.calls.size(), shown);
    EXPECT_EQ(PdfFiles(folder.path()).size(), 1);
}

// An empty height box stops Begin with a message before the run is restarted, so the state stays
// Idle.
TEST_F(RecordingTest, ABeginWithoutAFigureSizeIsRefused)
{
    open();
    dlg->Text_Height->setText("");
    dlg->Command_Print_Click();
    EXPECT_NE(boxes.find("You should input some nonzero value in the box!"), nullptr);
    EXPECT_EQ(program.Restarts, 0);
    EXPECT_STATE(Idle);
}
