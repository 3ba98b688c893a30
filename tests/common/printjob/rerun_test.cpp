// The re-run job: Begin integrates the host's run onto the page with the
// progress box, End Picture, Cancel, Eject, several figures per sheet, the
// data file, and what happens when the dialog closes or the program ends.
#include "PrintJobSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <csignal>
#include <sys/resource.h>

using namespace orr;
using namespace printjob;

namespace {
// The rectangle of the figure that StartPrintRun was given.
QRect FigureRect(const PrintSet& d) { return QRect(d.PrintLeft, d.PrintTop, d.PrintWidth, d.PrintHeight); }

// Clicks a button at the next moment the run lets events run.
void ClickSoon(QPushButton* b)
{
    // Passing the button as the context ties the queued click to it, and the zero delay means the
    // click runs only when the event loop next runs, so it lands while the run is in progress and
    // the dialog sees a busy state.
    QTimer::singleShot(0, b, [b] { b->click(); });
}

// Splits text written with CRLF line ends into lines, for example "a\r\nb\r\n" gives "a", "b" and
// a trailing empty piece that is dropped, while an empty line in the middle is kept.
QStringList Lines(const std::string& text)
{
    QStringList l = QString::fromStdString(text).split("\r\n");
    // Only the one empty piece after the last terminator goes, so a file ending in a blank line
    // still shows it as a line.
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}
} // namespace

TEST_F(PrintJobTest, BeginThenEjectPrintsTheFigureWithItsItemsOnOnePage)
{
    open();
    QRect figure;
    // The rectangle is taken at step 1, once Begin has moved PrintTop past the heading and legend,
    // so it is the place the figure is actually drawn.
    host.AtStep = [&](long k) {
        if (k == 1) figure = FigureRect(*dlg);
    };
    dlg->Check_Legend->setChecked(true);
    dlg->Check_Values->setChecked(true);
    EXPECT_TRUE(host.hooks.PrintValues);
    // Read before Begin, since Begin moves PrintTop down; the heading is looked for at this old
    // top and the figure is expected below it.
    const int headingTop = dlg->PrintTop;

    dlg->Command_Print_Click();
    EXPECT_EQ(host.Starts, 1);
    // The default run is 40 steps, each made once, with one start, one final call and one figure.
    EXPECT_EQ(host.StepCalls, 40);
    EXPECT_EQ(host.Finals, 1);
    EXPECT_EQ(host.Figures, 1);
    EXPECT_EQ(host.Resets, 1);
    EXPECT_FALSE(host.hooks.Printing);
    EXPECT_TRUE(host.hooks.PictureStored);
    EXPECT_FALSE(dlg->PageEmpty);
    EXPECT_EQ(dlg->ProgressPercent, 90); // every 4 of the 40 steps while the run goes on
    EXPECT_TRUE(dlg->Label_Ready->isVisible());
    EXPECT_EQ(dlg->Label_Ready->text(), "Ready");
    EXPECT_TRUE(dlg->Command_Eject->isEnabled());
    EXPECT_FALSE(dlg->Command_End->isEnabled());
    EXPECT_EQ(dlg->Command_Cancel->text(), "&Close");
    // Begin unchecks the heading after printing it, so a second figure on the same sheet gets
    // none.
    EXPECT_FALSE(dlg->Check_Header->isChecked()); // one heading per ticking
    EXPECT_FALSE(dlg->Text_Header->isEnabled());
    // Heading 1000 twips and legend 450 twips above the figure.
    EXPECT_EQ(figure.top(), headingTop + 500 + 225);
    EXPECT_TRUE(Printer::instance().documentOpen()); // the sheet waits for Eject

    // With no printer the sheet goes to a PDF file in the test folder, and a box names that file.
    dlg->Command_Eject_Click();
    const QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    EXPECT_EQ(PdfTitle(pdfs[0]), "printjob - Double Star with a Planet"); // the program and the heading
    ASSERT_NE(boxes.find("There is no printer on this computer"), nullptr);
    // The box ends with the file path in the platform's own separators, so it is compared with the
    // native form.
    EXPECT_TRUE(boxes.find("There is no printer")->text.endsWith(QDir::toNativeSeparators(pdfs[0])));
    EXPECT_TRUE(dlg->PageEmpty);
    EXPECT_FALSE(host.hooks.PictureStored);
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    // After Eject the cursor is back at the empty-sheet value, the same one a cancelled run
    // leaves.
    EXPECT_EQ(dlg->PageCursor, 1140);
    // Eject on an empty sheet sends nothing.
    const int shown = boxes.calls.size();
    dlg->Command_Eject_Click();
    EXPECT_EQ(PdfFiles(folder.path()).size(), 1);
    EXPECT_EQ(boxes.calls.size(), shown);
    EXPECT_FALSE(Printer::instance().documentOpen());

    // The same scale 50 goes to RenderPage and OnRenderedPage, so rectangles in page units land on
    // the rendered pixels.
    QImage page = RenderPage(pdfs[0], 1, 50);
    ASSERT_FALSE(page.isNull());
    // A strip with the figure's left edge and width at a chosen top and height, used to look for
    // the ink of each item printed above or below the figure.
    auto band = [&](int top, int height) {
        return OnRenderedPage(QRect(figure.left(), top, figure.width(), height), 50);
    };
    EXPECT_GT(InkIn(page, OnRenderedPage(figure, 50)), 100);            // circle, axes, frame
    EXPECT_GT(InkIn(page, band(headingTop, 180)), 20);                   // heading
    EXPECT_GT(InkIn(page, band(figure.top() - 225, 110)), 10);           // legend
    EXPECT_GT(InkIn(page, band(figure.bottom() + 300, 130)), 10);        // caption
    EXPECT_GT(InkIn(page, band(figure.bottom() + 475, 110)), 10);        // values line
    // A 2000-high strip starting 1200 under the figure must be blank, so no item is drawn twice or
    // off its place.
    EXPECT_EQ(InkIn(page, band(figure.bottom() + 1200, 2000)), 0);       // nothing below
}

TEST_F(PrintJobTest, FiguresStackOnOneSheetUntilItIsFullAndEjectStartsAnEmptyOne)
{
    open();
    // NumberBox_LostFocus is what turns the typed height into PrintHeight; setText alone leaves it
    // unchanged.
    dlg->Text_Height->setText("3");
    dlg->NumberBox_LostFocus(dlg->Text_Height);
    ASSERT_EQ(dlg->PrintHeight, 852);
    host.EndStep = 8;
    QList<QRect> figures;
    host.AtStep = [&](long k) {
        if (k == 1) figures.append(FigureRect(*dlg));
    };
    // The bound of 20 figures ends the loop even if the full-sheet box never shows, so a fault
    // fails the asserts instead of hanging.
    while (!boxes.find("No space for the next plot on the sheet!") && figures.size() < 20) {
        dlg->Command_Print_Click();
        EXPECT_TRUE(dlg->Text_Margin->isEnabled() == false); // the top margin is the first figure's
    }
    ASSERT_GE(figures.size(), 3);
    // Tops step by 852 + 300 + 500 = 1652, for example a first top of 2000 puts the second at
    // 3652, and all share the first figure's left edge.
    for (int i = 1; i < figures.size(); ++i) {
        // Caption 600 twips under the figure, the next figure 1000 twips lower.
        EXPECT_EQ(figures[i].top(), figures[i - 1].top() + 852 + 300 + 500);
        EXPECT_EQ(figures[i].left(), figures[0].left());
    }
    const auto* full = boxes.find("No space for the next plot on the sheet!");
    EXPECT_EQ(full->style, vbCritical);
    EXPECT_EQ(full->title, "Print Setup");

    // Eject sends all stacked figures as one page, and each of their rectangles must carry ink.
    dlg->Command_Eject_Click();
    const QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    QImage page = RenderPage(pdfs[0], 1, 50);
    for (const QRect& f : figures) EXPECT_GT(InkIn(page, OnRenderedPage(f, 50)), 20);

    // The next figure starts a new sheet at the top margin (no heading now).
    figures.clear();
    // On an empty sheet the margin box answers again, and the next figure starts at 570, with no
    // heading above it.
    EXPECT_TRUE(dlg->Text_Margin->isEnabled());
    dlg->Command_Print_Click();
    ASSERT_EQ(figures.size(), 1);
    EXPECT_EQ(figures[0].top(), 570);
}

TEST_F(PrintJobTest, ProgressCountsTenthsAndEvenShortRunsLetEventsRun)
{
    struct Case {
        long endStep;
        ProgressStyle style;
        int percent;
        long eventsAtStep; // when a pending event ran (0: only after the run)
    };
    // The percent matches the count of updates before the last step times the step size: 40 steps
    // in tenths update at 4, 8, ..., 36, 9 updates, 90; 25 steps at 2, 4, ..., 24, 12 updates,
    // 120; 3 steps at 1 and 2, 20; one step never, 0; five-percent steps on 40 at every second
    // step up to 38, 19 updates, 95.
    const Case cases[] = {
        {40, ProgressStyle::Tenths, 90, 4},
        {25, ProgressStyle::Tenths, 120, 2}, // a tenth of 25 rounds to 2: 12 updates
        {3, ProgressStyle::Tenths, 20, 1},   // a tenth rounds to 0: every step
        {1, ProgressStyle::Tenths, 0, 0},
        {40, ProgressStyle::FivePercent, 95, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endStep);
        PrintSetConfig config = CircumbinConfig();
        config.Progress = c.style;
        open(config);
        host.EndStep = c.endStep;
        long ranAt = -1;
        // The zero-delay timer fires at the first moment the run lets events run and records the
        // step then, or 0 if the dialog is no longer busy.
        QTimer::singleShot(0, [&] { ranAt = dlg->Busy() ? host.Step : 0; });
        dlg->Command_Print_Click();
        // For a run that never lets events run, this makes the timer fire after it, so ranAt reads
        // 0 instead of staying at -1.
        QApplication::processEvents();
        EXPECT_EQ(dlg->ProgressPercent, c.percent);
        EXPECT_EQ(ranAt, c.eventsAtStep);
        EXPECT_EQ(host.StepCalls, c.endStep);
        // Rewind clears the host's counters so the next case counts from zero.
        host.Rewind();
    }
}

TEST_F(PrintJobTest, EndPictureStopsTheRunAndFinishesTheFigure)
{
    for (int answer : {vbYes, vbNo}) {
        SCOPED_TRACE(answer);
        open();
        boxes.rules.clear();
        boxes.on("You have printed", {answer});
        host.AtStep = [&](long k) {
            // The End click is queued at step 12 and handled at the next point where the run lets
            // events run.
            if (k == 12) ClickSoon(dlg->Command_End);
        };
        dlg->Command_Print_Click();
        const auto* q = boxes.find("You have printed");
        ASSERT_NE(q, nullptr);
        // The periods fit 12 of 40 steps over an ordered 48 months, 14.4 months, shown as 1 years
        // 2 months.
        EXPECT_EQ(q->text, "You have printed the trajectory for the period of 1 years 2 months, while the ordered "
                           "duration is 4 years 0 months.  Do you really intend to stop now?");
        EXPECT_EQ(q->style, vbYesNo + vbQuestion);
        EXPECT_EQ(q->title, "Print job");
        // Yes stops the run at step 12, No lets it go on to all 40; in both cases the figure is
        // finished once and stored.
        EXPECT_EQ(host.StepCalls, answer == vbYes ? 12 : 40);
        EXPECT_EQ(host.Finals, 1);
        EXPECT_EQ(dlg->Label_Ready->text(), "Ready");
        EXPECT_TRUE(host.hooks.PictureStored);
        dlg->Command_Eject_Click();
        host.Rewind();
        boxes.calls.clear();
    }
    // Both figures were finished and sent, each on its own sheet.
    EXPECT_EQ(PdfFiles(folder.path()).size(), 2);
}

TEST_F(PrintJobTest, CancelWhileBusyKillsTheDocumentAndNothingMoreIsDrawn)
{
    open();
    boxes.on("Do you really mean to cancel printing the trajectory?", {vbYes});
    host.AtStep = [&](long k) {
        // Queued at step 8, the Cancel click is handled at the check right after that step, so no
        // further step runs.
        if (k == 8) ClickSoon(dlg->Command_Cancel);
    };
    dlg->Command_Print_Click();
    const auto* q = boxes.find("Do you really mean");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->text, "Do you really mean to cancel printing the trajectory?");
    EXPECT_EQ(q->style, vbYesNo + vbQuestion);
    EXPECT_EQ(q->title, "Print job");
    EXPECT_EQ(host.StepCalls, 8); // the run stopped at the check after step 8
    // A confirmed cancel skips the final call, kills the document so no file is written, resets
    // the host once and hides the dialog.
    EXPECT_EQ(host.Finals, 0);
    EXPECT_FALSE(Printer::instance().documentOpen());
    EXPECT_TRUE(PdfFiles(folder.path()).isEmpty());
    EXPECT_FALSE(host.hooks.Printing);
    EXPECT_FALSE(host.hooks.PictureStored);
    EXPECT_TRUE(dlg->PageEmpty);
    EXPECT_EQ(dlg->PageCursor, 1140);
    EXPECT_EQ(host.Resets, 1);
    EXPECT_EQ(host.Returns, 1);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->Busy());

    // The next figure is a sheet of its own.
    host.AtStep = nullptr;
    // The dialog was hidden by the cancel, so it is shown again before the next figure.
    dlg->ShowForPrint();
    dlg->Command_Print_Click();
    dlg->Command_Eject_Click();
    const QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
}

TEST_F(PrintJobTest, CancelAnsweredNoOrFromTheCloseBoxWhileBusy)
{
    open();
    // Two No answers are scripted, one for the Cancel button at step 8 and one for the close box
    // at step 20; both leave the run going to step 40.
    boxes.on("Do you really mean", {vbNo, vbNo});
    host.AtStep = [&](long k) {
        if (k == 8) ClickSoon(dlg->Command_Cancel);
        // dlg.get() as context drops the queued close if the dialog is gone before the timer
        // fires.
        if (k == 20) QTimer::singleShot(0, dlg.get(), [&] { dlg->close(); });
    };
    dlg->Command_Print_Click();
    EXPECT_EQ(boxes.count("Do you really mean"), 2);
    EXPECT_EQ(host.StepCalls, 40);
    EXPECT_EQ(host.Finals, 1);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(host.hooks.PictureStored);

    // A second figure cancelled: the question says what goes with the sheet.
    boxes.rules.clear();
    // With a figure already on the sheet, Yes drops it too: the whole document goes, so still no
    // PDF exists.
    boxes.on("Do you really mean", {vbYes});
    host.AtStep = [&](long k) {
        if (k == 8) ClickSoon(dlg->Command_Cancel);
    };
    dlg->Command_Print_Click();
    // The extra sentence shows only when earlier figures on the sheet would be lost with the
    // cancel.
    EXPECT_EQ(boxes.calls.back().text, "Do you really mean to cancel printing the trajectory?\n"
                                       "The figures stored earlier on this sheet will be lost as well.");
    EXPECT_TRUE(PdfFiles(folder.path()).isEmpty());
}

TEST_F(PrintJobTest, WhileARunGoesOnNothingCanChangeIt)
{
    open();
    QPushButton other("&Go");
    other.show();
    int otherClicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });
    bool controls = true, endEnabled = false, asked = true;
    host.AtStep = [&](long k) {
        // All the checks run once, at step 5, while the run is surely in progress.
        if (k != 5) return;
        // Every control that could change the job must be disabled; only End and Cancel stay
        // usable.
        controls = dlg->Frame3D1->isEnabled() || dlg->Frame3D2->isEnabled() || dlg->Check_Write->isEnabled() ||
                   dlg->Command_Eject->isEnabled() || dlg->Command_Print->isEnabled() || dlg->Mnu_File->isEnabled();
        endEnabled = dlg->Command_End->isEnabled() && dlg->Command_Cancel->isEnabled();
        dlg->Command_Print_Click();  // Begin again: ignored
        dlg->Command_Eject_Click();  // Eject: ignored
        dlg->Option_Click(2);        // a unit: ignored
        QTest::mouseClick(&other, Qt::LeftButton); // the program's own windows take no input
        int before = boxes.calls.size();
        // asked stays false only if the call returns false and shows no box at all.
        asked = ConfirmPrintInterval(*dlg, 100, "Does this time interval satisfy you?") || boxes.calls.size() > before;
    };
    dlg->Command_Print_Click();
    EXPECT_FALSE(controls);
    EXPECT_TRUE(endEnabled);
    EXPECT_FALSE(asked);
    EXPECT_EQ(host.Starts, 1);
    EXPECT_EQ(host.StepCalls, 40);
    EXPECT_EQ(otherClicks, 0);
    // UnitCode still 1 shows that Option_Click(2) during the run had no effect.
    EXPECT_EQ(dlg->UnitCode, 1);
    EXPECT_TRUE(Printer::instance().documentOpen());
    // Afterwards everything answers again.
    EXPECT_TRUE(dlg->Frame3D2->isEnabled());
    EXPECT_TRUE(dlg->Command_Eject->isEnabled());
    // Once the run ends, the other window takes clicks again.
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(PrintJobTest, ABeginWithoutAFigureSizeIsRefused)
{
    open();
    // An empty width has no nonzero value, so Begin must stop before the host starts.
    dlg->Text_Width->setText("");
    dlg->Command_Print_Click();
    EXPECT_EQ(host.Starts, 0);
    ASSERT_NE(boxes.find("You should input some nonzero value in the box!"), nullptr);
    EXPECT_FALSE(dlg->Busy());
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
}

TEST_F(PrintJobTest, DataFileHoldsHeaderRowsAndParameterLines)
{
    open();
    host.EndStep = 12;
    dlg->Check_Values->setChecked(true);
    dlg->Check_Write->setChecked(true);
    ASSERT_TRUE(host.hooks.WritingData);
    const QString path = file("planet.dat");
    // Scripts the input box to answer with this path.
    boxes.type("Type a name for the data file:", {path});
    dlg->Command_Print_Click();

    const auto* name = boxes.find("Type a name for the data file:");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->title, "Write Data to ASCII file");
    EXPECT_EQ(name->defaultText, "planet.dat");
    const QStringList lines = Lines(ReadAll(path));
    // Two header lines, 12 rows for 12 steps, a closing line of one space and the parameter line
    // given by the values option: 16 lines.
    ASSERT_EQ(lines.size(), 2 + 12 + 1 + 1);
    EXPECT_EQ(lines[0], "X_sat         Y_sat         X_star        Y_star        X_pln         Y_pln");
    EXPECT_EQ(lines[1], "");
    // Columns are 14 characters wide, as in the header, so the first 14 characters of the first
    // row hold the first value, formatted like sin of the step-1 angle.
    EXPECT_EQ(lines[2].left(14).trimmed(), QString::fromStdString(Format(std::sin(host.angle(1)), "#0.0####")));
    EXPECT_EQ(lines[14], " ");
    EXPECT_EQ(lines[15], "Ratio of the masses m/M =  .2");
    EXPECT_EQ(host.DataStarts, 1);
    // A data-file run clears write mode and unchecks the box, so the next Begin prints unless the
    // box is checked again.
    EXPECT_FALSE(host.hooks.WritingData);
    EXPECT_FALSE(dlg->Check_Write->isChecked());
    EXPECT_EQ(dlg->Label_Ready->text(), "Ready");
    EXPECT_TRUE(dlg->Label_Ready->isVisible());
    EXPECT_TRUE(dlg->Command_Print->isEnabled());
    // Nothing printed: no document, the sheet untouched.
    EXPECT_FALSE(Printer::instance().documentOpen());
    EXPECT_FALSE(host.hooks.PictureStored);
    EXPECT_TRUE(dlg->PageEmpty);
}

TEST_F(PrintJobTest, DataFileNameBoxHasAWayOut)
{
    open();
    const QString old = file("planet.dat"), other = file("other.dat");
    {
        // The old file holds a known row, so the cases that write nothing can prove it was left
        // untouched.
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old rows\r\n");
    }
    struct Case {
        QStringList typed;       // the names typed in turn ("" = Cancel)
        QList<int> overwrite;    // answers to "already exists"
        const char* writtenTo;   // nullptr: no file written
        int nameBoxes;
    };
    const Case cases[] = {
        {{""}, {}, nullptr, 1},                        // Cancel of the name box gives the file up
        {{old}, {vbCancel}, nullptr, 1},               // Cancel of the overwrite question
        {{old, other}, {vbNo}, "other", 2},            // No asks for another name
        {{old}, {vbYes}, "old", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(",").toStdString());
        // Scripts the names typed in turn and the answers to the overwrite question for this case.
        boxes.dataFileName(c.typed, c.overwrite);
        host.EndStep = 5;
        dlg->Check_Write->setChecked(true);
        dlg->Command_Print_Click();
        EXPECT_EQ(boxes.count("Type a name for the data file:"), c.nameBoxes);
        if (!c.overwrite.isEmpty()) {
            const auto* q = boxes.find("File ");
            EXPECT_EQ(q->text, "File " + old + " already exists. Overwrite?");
            EXPECT_EQ(q->style, vbExclamation + vbYesNoCancel);
            EXPECT_EQ(q->title, "Write Data in ASCII file");
        }
        EXPECT_FALSE(host.hooks.WritingData);
        EXPECT_FALSE(dlg->Check_Write->isChecked());
        EXPECT_TRUE(dlg->Command_Print->isEnabled());
        EXPECT_FALSE(dlg->DataFile().isOpen());
        // Without a written file the old content stays and Ready is not shown.
        if (!c.writtenTo) {
            EXPECT_EQ(ReadAll(old), "old rows\r\n");
            EXPECT_FALSE(dlg->Label_Ready->isVisible()); // no "Ready" without a file
        } else {
            const QString written = c.writtenTo == std::string("old") ? old : other;
            // With no values option there is no parameter line: two header lines, 5 rows and the
            // closing line, 8 in all.
            EXPECT_EQ(Lines(ReadAll(written)).size(), 2 + 5 + 1);
            EXPECT_EQ(dlg->Label_Ready->text(), "Ready");
        }
    }
}

TEST_F(PrintJobTest, CancellingTheDataFileDeletesItAndLeavesTheSheet)
{
    open();
    // A printed figure waits on the sheet before the data-file run starts, so the cancel can be
    // seen to leave it.
    dlg->Command_Print_Click(); // a figure waits on the sheet
    ASSERT_TRUE(host.hooks.PictureStored);
    host.Rewind();
    host.EndStep = 100;
    host.AtStep = [&](long k) {
        if (k == 30) ClickSoon(dlg->Command_Cancel);
    };
    boxes.on("Do you really mean", {vbYes});
    const QString path = file("planet.dat");
    boxes.type("Type a name for the data file:", {path});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    // The question has no warning about the sheet, since cancelling the data file leaves the
    // stored figures.
    EXPECT_EQ(boxes.find("Do you really mean")->text, "Do you really mean to cancel printing the trajectory?");
    EXPECT_EQ(host.Step, 30);
    // The partly written data file is deleted, not left behind with some of its rows.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(dlg->DataFile().isOpen());
    EXPECT_FALSE(host.hooks.WritingData);
    // The figure stored before is still there to be sent.
    EXPECT_TRUE(host.hooks.PictureStored);
    EXPECT_TRUE(Printer::instance().documentOpen());
    // The confirmed cancel hid the dialog, so it is shown again before Eject sends the sheet kept
    // from the first figure.
    dlg->ShowForPrint();
    dlg->Command_Eject_Click();
    EXPECT_EQ(PdfFiles(folder.path()).size(), 1);
}

TEST_F(PrintJobTest, EndPictureClosesTheDataFileWithItsLastLine)
{
    open();
    host.EndStep = 100;
    host.AtStep = [&](long k) {
        if (k == 30) ClickSoon(dlg->Command_End);
    };
    boxes.on("You have printed", {vbYes});
    const QString path = file("planet.dat");
    boxes.type("Type a name for the data file:", {path});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    const QStringList lines = Lines(ReadAll(path));
    // End Picture at step 30 keeps 30 rows and closes the file with its one-space line after the
    // two header lines.
    ASSERT_EQ(lines.size(), 2 + 30 + 1);
    EXPECT_EQ(lines.back(), " ");
    EXPECT_EQ(dlg->Label_Ready->text(), "Ready");
}

TEST_F(PrintJobTest, AWriteErrorClosesTheDataFileAndSaysSo)
{
    open();
    // A file size limit makes the writes fail part of the way through.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default; ignoring it
    // makes the write fail with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 2000 bytes stops the rows well before 5000 steps are written.
    small.rlim_cur = 2000;
    setrlimit(RLIMIT_FSIZE, &small);

    host.EndStep = 5000;
    const QString path = file("planet.dat");
    // The second answer, empty, cancels the name box shown again after the error.
    boxes.type("Type a name for the data file:", {path, ""});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();

    // The limit and handler are restored before any assertion, because a failed ASSERT returns at
    // once and would leave them in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    const auto* error = boxes.find("Device I/O error");
    // On failure the texts of all boxes shown are printed to help find which message appeared
    // instead.
    ASSERT_NE(error, nullptr) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(error->text, "Device I/O error: " + path); // which file
    EXPECT_EQ(error->style, vbExclamation);
    EXPECT_EQ(error->title, "Print Job");
    EXPECT_LT(host.Step, 5000);                                     // the rows stopped at the error
    EXPECT_EQ(boxes.count("Type a name for the data file:"), 2);    // asked again, then given up
    EXPECT_FALSE(dlg->DataFile().isOpen());
    EXPECT_FALSE(host.hooks.WritingData);
    EXPECT_FALSE(dlg->Label_Ready->isVisible());
}

TEST_F(PrintJobTest, ClosingWithFiguresOnTheSheetSendsOrAsks)
{
    struct Case {
        bool keepsSheet;
        int answer; // to "not been sent" (0: not asked)
        bool closed;
        int pdfs;
        bool documentOpen;
    };
    const Case cases[] = {
        {false, vbCancel, false, 0, true}, // back to the dialog, the sheet kept
        {false, vbNo, true, 0, false},     // dropped, as the user said
        {false, vbYes, true, 1, false},    // sent
        {true, 0, true, 0, true},          // this copy keeps the sheet for the next figure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case gets its own folder for PDF output, so file counts do not mix between cases.
        QTemporaryDir dir;
        Printer::instance().usePdf(dir.path());
        PrintSetConfig config = CircumbinConfig();
        config.CloseKeepsSheet = c.keepsSheet;
        open(config);
        // The boxes shown while opening are cleared, so the checks below see only those of this
        // case.
        boxes.calls.clear();
        boxes.rules.clear();
        boxes.on("The figures on the sheet have not been sent to the printer.", {c.answer});
        dlg->Command_Print_Click();
        // Command_Cancel_Click returns whether the dialog closed; Cancel on the question keeps it
        // open with the sheet.
        EXPECT_EQ(dlg->Command_Cancel_Click(), c.closed);
        const auto* q = boxes.find("The figures on the sheet");
        EXPECT_EQ(q != nullptr, c.answer != 0);
        if (q) {
            EXPECT_EQ(q->style, vbYesNoCancel + vbQuestion);
            EXPECT_EQ(q->title, "Print job");
        }
        EXPECT_EQ(dlg->isVisible(), !c.closed);
        EXPECT_EQ(host.Returns, c.closed ? 1 : 0);
        EXPECT_EQ(Printer::instance().documentOpen(), c.documentOpen);
        EXPECT_EQ(PdfFiles(dir.path()).size(), c.pdfs);
        // The open one is being written beside its name.
        EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf.new~"}).size(), c.documentOpen ? 1 : 0);
        EXPECT_EQ(host.hooks.PictureStored, c.documentOpen);
        EXPECT_EQ(dlg->PageEmpty, !c.documentOpen);
        // A document left open is killed so the next case starts without one.
        if (Printer::instance().documentOpen()) Printer::instance().KillDoc();
        host.Rewind();
    }
}

TEST_F(PrintJobTest, ACopyThatKeepsTheSheetPutsTheNextFigureBelow)
{
    PrintSetConfig config = CircumbinConfig();
    config.CloseKeepsSheet = true;
    open(config);
    QList<QRect> figures;
    host.AtStep = [&](long k) {
        if (k == 1) figures.append(FigureRect(*dlg));
    };
    dlg->Command_Print_Click();
    // With CloseKeepsSheet and a figure on the sheet, closing hides the dialog but keeps its page
    // and fields.
    dlg->close(); // the close box, with a figure waiting: the dialog keeps its page
    EXPECT_FALSE(dlg->isVisible());
    dlg->Text_Caption->setPlainText("Fig. 2");
    dlg->ShowForPrint();
    auto printerChoices = [&] {
        int n = 0;
        for (const auto& c : boxes.calls) n += c.kind == BoxCall::ChoosePrinter;
        return n;
    };
    // One printer choice, from the first load, shows the dialog was not loaded again.
    EXPECT_EQ(printerChoices(), 1); // no new load: the printer is not chosen again
    EXPECT_EQ(dlg->Text_Caption->toPlainText(), "Fig. 2");
    dlg->Command_Print_Click();
    ASSERT_EQ(figures.size(), 2);
    // The second figure is placed under the first on the same sheet.
    EXPECT_GT(figures[1].top(), figures[0].bottom());
    dlg->Command_Eject_Click();
    const QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    QImage page = RenderPage(pdfs[0], 1, 50);
    for (const QRect& f : figures) EXPECT_GT(InkIn(page, OnRenderedPage(f, 50)), 50);

    // Closed with an empty sheet, the next Print loads the dialog afresh.
    dlg->close();
    dlg->ShowForPrint();
    EXPECT_EQ(printerChoices(), 2);
    EXPECT_EQ(dlg->Text_Caption->toPlainText(), config.FigureCaption);
}

TEST_F(PrintJobTest, EndingTheProgramEndsTheDocumentAndClosesTheDataFile)
{
    // A figure waiting on the sheet becomes a complete file, named to the
    // user, when the user says so.
    open();
    dlg->Command_Print_Click();
    boxes.on("The figures on the sheet have not been sent to the printer.", {vbYes});
    // Yes to the question sends the waiting figure as a complete one-page PDF before the program
    // ends.
    EXPECT_TRUE(dlg->ProgramEnding());
    EXPECT_NE(boxes.find("The figures on the sheet have not been sent to the printer."), nullptr);
    QStringList pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    EXPECT_NE(boxes.find("There is no printer on this computer"), nullptr);
    // The file is removed so the next part counts only the document it ends.
    QFile::remove(pdfs[0]);

    // Ending in the middle of a figure: the document is ended, the run stops.
    host.Rewind();
    host.AtStep = [&](long k) {
        // Queued at step 10, the call is handled at the next point where the run lets events run,
        // step 12 with the 40-step run updating every 4 steps.
        if (k == 10) QTimer::singleShot(0, [&] { dlg->ProgramEnding(false); });
    };
    dlg->Command_Print_Click();
    EXPECT_EQ(host.StepCalls, 12); // stopped at the next check
    // The run stops without the final call, yet the document is ended into a one-page file.
    EXPECT_EQ(host.Finals, 0);
    EXPECT_FALSE(dlg->Busy());
    pdfs = PdfFiles(folder.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);

    // Ending while the rows are written keeps the rows written so far.
    host.Rewind();
    host.EndStep = 100;
    host.AtStep = [&](long k) {
        if (k == 20) QTimer::singleShot(0, [&] { dlg->ProgramEnding(false); });
    };
    const QString path = file("planet.dat");
    boxes.type("Type a name for the data file:", {path});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    EXPECT_FALSE(dlg->DataFile().isOpen());
    // Two header lines and 20 rows, with no closing one-space line such as End Picture writes.
    EXPECT_EQ(Lines(ReadAll(path)).size(), 2 + 20);
}

TEST_F(PrintJobTest, ThePrintItemConfirmsTheIntervalAndRefusesReversedMotion)
{
    open();
    const QString question = "The hard copy will display the trajectory of motion for the time interval of 2.5 "
                             "revolutions (up to the current time of the simulation).  Does this time interval "
                             "satisfy you?";
    boxes.calls.clear();
    // A negative interval is refused at once with an information box, without asking the question.
    EXPECT_FALSE(ConfirmPrintInterval(*dlg, -5, question));
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].text, "For the reversed motion, the program does not print out the trajectories.");
    EXPECT_EQ(boxes.calls[0].title, "Warning");
    EXPECT_EQ(boxes.calls[0].style, vbInformation);

    // Scripts Yes for the first question and No for the second, so the same call returns true and
    // then false.
    boxes.on("The hard copy", {vbYes, vbNo});
    EXPECT_TRUE(ConfirmPrintInterval(*dlg, 450, question));
    EXPECT_EQ(boxes.calls.back().text, question);
    EXPECT_EQ(boxes.calls.back().style, vbYesNo + vbQuestion);
    EXPECT_EQ(boxes.calls.back().title, "Print job");
    EXPECT_FALSE(ConfirmPrintInterval(*dlg, 450, question));
}
