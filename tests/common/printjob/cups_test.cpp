// Printing through a CUPS print queue (.ci/cups sets one up): the figure
// lands on the sheet where the PDF path puts it, the job carries the
// program's name and the heading, a queue that refuses the job is told at
// Eject, and a dropped sheet never reaches the queue. Where no queue is set
// up these tests are skipped, unless ORR_REQUIRE_CUPS=1 asks for them.
//
// Read from the environment: ORR_CUPS_PDF_DIR (where the default queue
// writes its PDF files), ORR_CUPS_REJECTING_QUEUE (a queue that refuses
// every job), ORR_REQUIRE_CUPS; and, by the CUPS library, CUPS_SERVER.
#include "CupsSupport.h"

using namespace orr;
using namespace printjob;

namespace {
// The figure's frame on a rendered page: the outermost rows and columns
// that hold a line of at least `length` pixels.
QRect FrameOn(const QImage& page, int length)
{
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < page.height(); ++y)
        if (InkIn(page, QRect(0, y, page.width(), 1)) >= length) {
            if (top < 0) top = y;
            bottom = y;
        }
    for (int x = 0; x < page.width(); ++x)
        if (InkIn(page, QRect(x, 0, 1, page.height())) >= length) {
            if (left < 0) left = x;
            right = x;
        }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

TEST_F(CupsPrintTest, TheQueuePrintsTheFigureWhereThePdfPathPutsIt)
{
    const QString mark = UniqueMark("Placed");
    // On the PDF path first.
    open();
    const int pdfPageWidth = dlg->PageWidth;
    PrintSheet(mark);
    const QStringList own = PdfFiles(folder.path());
    ASSERT_EQ(own.size(), 1);

    Printer& p = Printer::instance();
    p.useSystemPrinter();
    ASSERT_TRUE(p.HasRealPrinter());
    open();
    // The page and its "max" values are the printable area in force.
    EXPECT_EQ(dlg->PageWidth, p.PrintableWidth());
    EXPECT_EQ(dlg->PageHeight, p.PrintableHeight());
    EXPECT_EQ(dlg->Label_maxX->text(),
              "max " + QString::fromStdString(Format(p.PrintableWidth() / 568.0f, "###0.0#")));
    boxes.calls.clear();
    PrintSheet(mark);
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_TRUE(PdfFiles(folder.path()).size() == 1); // nothing written by the program itself
    SCOPED_TRACE("printable width on the PDF path " + std::to_string(pdfPageWidth) + ", on the queue " +
                 std::to_string(dlg->PageWidth));

    const QString queued = WaitForPdf(pdfDir, mark, 60);
    ASSERT_FALSE(queued.isEmpty()) << "no PDF from the queue in " << pdfDir.toStdString();
    EXPECT_TRUE(PdfTitle(queued).contains("printjob - " + mark)) << PdfTitle(queued).toStdString();

    // The frame at the same place of the sheet, to a point: measured from the
    // sheet's top and from its middle (the sheets may differ in size).
    const int dpi = 72;
    const QImage a = RenderFirstPage(own[0], dpi), b = RenderFirstPage(queued, dpi);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    const QRect fa = FrameOn(a, 200), fb = FrameOn(b, 200);
    ASSERT_TRUE(fa.isValid() && fb.isValid());
    EXPECT_NEAR(fa.top(), fb.top(), 1);
    EXPECT_NEAR(fa.bottom(), fb.bottom(), 1);
    EXPECT_NEAR(fa.left() - a.width() / 2, fb.left() - b.width() / 2, 1);
    EXPECT_NEAR(fa.right() - a.width() / 2, fb.right() - b.width() / 2, 1);
    QFile::remove(queued);
}

// A queue that refuses the job is told at Eject, and the sheet is kept with
// its figures: Eject sends it again, to the same queue, to another one
// chosen meanwhile, or to a PDF file.
TEST_F(CupsPrintTest, ARefusedSheetIsKeptForTheNextEject)
{
    const QString queue = qEnvironmentVariable("ORR_CUPS_REJECTING_QUEUE");
    if (queue.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(queue))
        return Missing("ORR_CUPS_REJECTING_QUEUE names no queue");
    auto refused = [&](const QString& mark) {
        Printer::instance().useSystemPrinter(queue);
        open();
        boxes.calls.clear();
        PrintSheet(mark);
        ASSERT_EQ(boxes.calls.size(), 1) << boxes.texts().join(" | ").toStdString();
        const BoxCall& box = boxes.calls[0];
        EXPECT_TRUE(box.text.contains("not accepting jobs")) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains("\nThere was a problem printing to your system printer!"));
        EXPECT_TRUE(box.text.endsWith("The figures are kept: choose another printer if you like, and press Eject to "
                                      "send them again."));
        EXPECT_EQ(box.style, vbExclamation);
        EXPECT_EQ(box.title, "Print Job");
        // The figures wait; the next figure would start a new sheet.
        EXPECT_EQ(Printer::instance().sheetsKept(), 1);
        EXPECT_TRUE(host.hooks.PictureStored);
        EXPECT_TRUE(dlg->Command_Eject->isEnabled());
        EXPECT_TRUE(dlg->PageEmpty);
        EXPECT_TRUE(dlg->Command_Print->isEnabled());
        // Eject again on the same queue: refused again, still kept.
        boxes.calls.clear();
        dlg->Command_Eject_Click();
        EXPECT_EQ(boxes.calls.size(), 1);
        EXPECT_EQ(Printer::instance().sheetsKept(), 1);
    };

    // To another queue.
    const QString first = UniqueMark("Refused then queued");
    refused(first);
    Printer::instance().useSystemPrinter();
    boxes.calls.clear();
    dlg->Command_Eject_Click();
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(Printer::instance().sheetsKept(), 0);
    EXPECT_FALSE(host.hooks.PictureStored);
    const QString queued = WaitForPdf(pdfDir, first, 60);
    ASSERT_FALSE(queued.isEmpty());
    QFile::remove(queued);

    // To a PDF file.
    const QString second = UniqueMark("Refused then written");
    refused(second);
    Printer::instance().usePdf(folder.path());
    const QStringList before = PdfFiles(folder.path());
    dlg->Command_Eject_Click();
    EXPECT_EQ(Printer::instance().sheetsKept(), 0);
    const QString written = Printer::instance().lastOutputFile();
    ASSERT_FALSE(written.isEmpty());
    EXPECT_FALSE(before.contains(written));
    EXPECT_TRUE(PdfText(written).contains(second));
    // The file the user gets is his like any other, not the private one the
    // sheet waited in.
    EXPECT_EQ(QFile(written).permissions(), UsualPermissions());
    EXPECT_FALSE(dlg->Command_Eject->isEnabled());
}

TEST_F(CupsPrintTest, ADroppedSheetNeverReachesTheQueue)
{
    const QString dropped = UniqueMark("Dropped"), sent = UniqueMark("Sent");
    Printer::instance().useSystemPrinter();
    open();
    dlg->Text_Header->setPlainText(dropped);
    dlg->Command_Print_Click();
    ASSERT_TRUE(host.hooks.PictureStored);
    boxes.on("The figures on the sheet have not been sent", {vbNo});
    ASSERT_TRUE(dlg->Command_Cancel_Click());
    EXPECT_FALSE(Printer::instance().documentOpen());

    // Jobs leave a queue in turn: once the next sheet is out, a job of the
    // dropped one would have been out before it.
    dlg->ShowForPrint();
    boxes.calls.clear();
    PrintSheet(sent);
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(" | ").toStdString();
    const QString queued = WaitForPdf(pdfDir, sent, 60);
    ASSERT_FALSE(queued.isEmpty());
    EXPECT_TRUE(WaitForPdf(pdfDir, dropped, 0).isEmpty());
    QFile::remove(queued);
}

// "Print to File (PDF)" chosen in the printer dialog: the sheet goes to the
// file named there, complete, and the user is told where it went, not that
// there is no printer.
TEST_F(CupsPrintTest, AFileChosenInThePrinterDialogGetsTheSheet)
{
    Printer& p = Printer::instance();
    p.useSystemPrinter();
    const QString chosen = QDir(folder.path()).filePath("chosen.pdf");
    ASSERT_TRUE(ChooseInPrinterDialog(PrintToFile, chosen));
    EXPECT_TRUE(p.fileChosen());
    open();
    boxes.calls.clear();
    PrintSheet(UniqueMark("Chosen"));
    ASSERT_EQ(boxes.calls.size(), 1) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(boxes.calls[0].text, "The sheet was written to the file\n" + QDir::toNativeSeparators(chosen));
    EXPECT_EQ(PdfPages(chosen), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"chosen.pdf"});

    // The next sheet replaces it as a whole.
    const QString second = UniqueMark("Again");
    PrintSheet(second);
    EXPECT_TRUE(PdfText(chosen).contains(second));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"chosen.pdf"});
}
