// Where the recorded figures go at Eject when the printer was changed after
// Begin, and what happens when the print service does not answer: the
// sheet reaches the printer chosen last or is kept with a message that says
// why, the windows go on meanwhile, and no sheet is left in the temporary
// folder.
#include "CupsSupport.h"

#include <QElapsedTimer>

using namespace orr;
using namespace printjob;

namespace {
// The temporary folder, moved to a folder of the test while it lives.
struct OwnTempFolder {
    QTemporaryDir dir;
    QByteArray saved = qgetenv("TMPDIR");
    OwnTempFolder() { qputenv("TMPDIR", QFile::encodeName(dir.path())); }
    ~OwnTempFolder() { qputenv("TMPDIR", saved); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

const QString Kept =
    QStringLiteral("The figures are kept: choose another printer if you like, and press Eject to send them again.");
} // namespace

class CupsDeliveryTest : public CupsPrintTest {
protected:
    void TearDown() override
    {
        Printer::instance().setQueueTimeLimit(20000);
        Printer::instance().KillDoc();
        CupsPrintTest::TearDown();
    }
};

// Begin for one destination, then "Choose printer ..." another one before
// Eject: the figure goes to the one chosen last, and so does the next one.
TEST_F(CupsDeliveryTest, APrinterChosenBetweenBeginAndEjectGetsTheFigures)
{
    const QString queue = QPrinterInfo::defaultPrinterName();
    const QString a = file("a.pdf"), b = file("b.pdf");
    struct Case {
        const char* name;
        QString first, firstFile; // the choice at Begin (empty: the default queue)
        QString then, thenFile;   // the choice before Eject
    };
    const Case cases[] = {
        {"queue, then a file", {}, {}, PrintToFile, b},
        {"a file, then the queue", PrintToFile, a, queue, {}},
        {"a file, then another file", PrintToFile, a, PrintToFile, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnTempFolder temp;
        Printer& p = Printer::instance();
        p.useSystemPrinter();
        if (!c.first.isEmpty()) {
            ASSERT_TRUE(ChooseInPrinterDialog(c.first, c.firstFile));
        }
        open();
        const QString mark = UniqueMark(c.name);
        Begin(mark);
        ASSERT_TRUE(ChooseInPrinterDialog(c.then, c.thenFile));
        boxes.calls.clear();
        dlg->Command_Eject_Click();
        EXPECT_EQ(p.sheetsKept(), 0);
        EXPECT_FALSE(dlg->Command_Eject->isEnabled());
        if (c.thenFile.isEmpty()) {
            EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(" | ").toStdString();
            const QString queued = WaitForPdf(pdfDir, mark, 60);
            EXPECT_FALSE(queued.isEmpty()) << "the queue never printed it";
            QFile::remove(queued);
        } else {
            ASSERT_EQ(boxes.texts(), QStringList{"The sheet was written to the file\n" + c.thenFile});
            EXPECT_TRUE(PdfText(c.thenFile).contains(mark));
            EXPECT_EQ(QFile(c.thenFile).permissions(), UsualPermissions());
        }
        // Nothing beside the file chosen last, nothing in the temporary folder.
        QStringList expected;
        if (!c.thenFile.isEmpty()) expected << QFileInfo(c.thenFile).fileName();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), expected);
        EXPECT_EQ(temp.files(), QStringList{});

        // The next figure goes to the same place.
        const QString next = UniqueMark("next");
        boxes.calls.clear();
        PrintSheet(next);
        if (c.thenFile.isEmpty()) {
            const QString queued = WaitForPdf(pdfDir, next, 60);
            EXPECT_FALSE(queued.isEmpty());
            QFile::remove(queued);
        } else {
            EXPECT_TRUE(PdfText(c.thenFile).contains(next));
        }
        EXPECT_EQ(temp.files(), QStringList{});
        for (const QString& f : {a, b}) QFile::remove(f);
    }
}

// "Print to File" that fails names the file and does not blame the system
// printer; a figure the file could not take at Eject is kept.
TEST_F(CupsDeliveryTest, AFileThatCannotBeWrittenIsNamed)
{
    Printer& p = Printer::instance();
    p.useSystemPrinter();
    // At Begin: the folder does not exist.
    const QString nowhere = file("missing/chosen.pdf");
    ASSERT_TRUE(ChooseInPrinterDialog(PrintToFile, nowhere));
    open();
    boxes.calls.clear();
    dlg->Command_Print_Click();
    ASSERT_EQ(boxes.calls.size(), 1) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(boxes.calls[0].text, "Cannot write " + nowhere +
                                       " (No such file or directory)\nThere was a problem writing the sheet to this file!");
    EXPECT_FALSE(host.hooks.PictureStored);

    // At Eject: a folder has taken the file's name meanwhile.
    const QString chosen = file("chosen.pdf");
    ASSERT_TRUE(ChooseInPrinterDialog(PrintToFile, chosen));
    open();
    const QString mark = UniqueMark("Kept for a file");
    Begin(mark);
    ASSERT_TRUE(QDir().mkdir(chosen));
    boxes.calls.clear();
    dlg->Command_Eject_Click();
    ASSERT_EQ(boxes.calls.size(), 1);
    const QString text = boxes.calls[0].text;
    EXPECT_TRUE(text.startsWith("Cannot write " + chosen + " (")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nThere was a problem writing the sheet to this file!\n\n" + Kept)) << text.toStdString();
    EXPECT_FALSE(text.contains("system printer"));
    EXPECT_EQ(p.sheetsKept(), 1);
    EXPECT_TRUE(dlg->Command_Eject->isEnabled());
    // The folder gone, the next Eject writes the figure.
    ASSERT_TRUE(QDir().rmdir(chosen));
    boxes.calls.clear();
    dlg->Command_Eject_Click();
    EXPECT_EQ(boxes.texts(), QStringList{"The sheet was written to the file\n" + chosen});
    EXPECT_TRUE(PdfText(chosen).contains(mark));
    EXPECT_EQ(p.sheetsKept(), 0);
}

// A print service that is not running, or that takes the connection and
// never answers: Eject says so in plain words, the windows go on while it
// waits, the figures are kept, and the next Eject sends them once the
// service is back.
TEST_F(CupsDeliveryTest, APrintServiceThatDoesNotAnswerKeepsTheFigures)
{
    struct Case {
        StandInPrintService::Kind kind;
        QString says;
    };
    const Case cases[] = {
        {StandInPrintService::Missing, "The print service is not running: the sheet could not be handed to the printer "},
        {StandInPrintService::Silent,
         "The print service did not answer within 2 seconds: the sheet could not be handed to the printer "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        OwnTempFolder temp;
        Printer& p = Printer::instance();
        p.useSystemPrinter();
        p.setQueueTimeLimit(1500);
        open();
        const QString mark = UniqueMark("Unanswered");
        Begin(mark);
        boxes.calls.clear();
        QString shownMeanwhile;
        bool busyMeanwhile = false;
        {
            StandInPrintService service(c.kind);
            ASSERT_TRUE(service.ready());
            // Runs only if the events go on while the sheet is being sent.
            QTimer meanwhile;
            meanwhile.setSingleShot(true);
            QObject::connect(&meanwhile, &QTimer::timeout, [&] {
                shownMeanwhile = dlg->Label_Ready->text();
                busyMeanwhile = p.sending() && dlg->Busy();
                if (!p.sending()) return;
                // A second Eject or a Cancel waits for the first.
                dlg->Command_Eject_Click();
                EXPECT_FALSE(dlg->Command_Cancel_Click());
            });
            meanwhile.start(300);
            dlg->Command_Eject_Click();
        }
        QApplication::processEvents();
        if (c.kind == StandInPrintService::Silent) {
            EXPECT_EQ(shownMeanwhile, "Sending ...");
            EXPECT_TRUE(busyMeanwhile);
        }
        ASSERT_EQ(boxes.calls.size(), 1) << boxes.texts().join(" | ").toStdString();
        const QString text = boxes.calls[0].text;
        EXPECT_TRUE(text.startsWith(c.says)) << text.toStdString();
        EXPECT_TRUE(text.endsWith("\nThere was a problem printing to your system printer!\n\n" + Kept))
            << text.toStdString();
        EXPECT_EQ(p.sheetsKept(), 1);
        EXPECT_TRUE(host.hooks.PictureStored);
        EXPECT_TRUE(dlg->Command_Eject->isEnabled());
        EXPECT_FALSE(dlg->Label_Ready->isVisible());

        // The service back: the kept figures go.
        boxes.calls.clear();
        dlg->Command_Eject_Click();
        EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(" | ").toStdString();
        EXPECT_EQ(p.sheetsKept(), 0);
        const QString queued = WaitForPdf(pdfDir, mark, 60);
        EXPECT_FALSE(queued.isEmpty());
        QFile::remove(queued);
        EXPECT_EQ(temp.files(), QStringList{});
    }
}

// The program ends while Eject waits for a print service that does not
// answer: it ends at once, and the figures become a PDF file in the
// program's folder, as a refused sheet does.
TEST_F(CupsDeliveryTest, AProgramEndedWhileASheetIsSentKeepsItAsAFile)
{
    OwnTempFolder temp;
    Printer& p = Printer::instance();
    p.useSystemPrinter();
    p.setQueueTimeLimit(60000);
    open();
    const QString mark = UniqueMark("Ended while sent");
    Begin(mark);
    boxes.calls.clear();
    QElapsedTimer clock;
    {
        StandInPrintService service(StandInPrintService::Silent);
        ASSERT_TRUE(service.ready());
        QTimer meanwhile;
        meanwhile.setSingleShot(true);
        QObject::connect(&meanwhile, &QTimer::timeout, [&] {
            ASSERT_TRUE(p.sending());
            dlg->ProgramEnding(true);
        });
        meanwhile.start(300);
        clock.start();
        dlg->Command_Eject_Click();
    }
    // Far below the time limit.
    EXPECT_LT(clock.elapsed(), 20000);
    const QStringList saved = PdfFiles(folder.path());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(PdfText(saved[0]).contains(mark));
    EXPECT_EQ(p.sheetsKept(), 0);
    ASSERT_EQ(boxes.calls.size(), 2) << boxes.texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes.calls[0].text.startsWith("The sheet was being handed to the printer "));
    EXPECT_EQ(boxes.calls[1].text, "The sheet was written to the file\n" + saved[0]);
    EXPECT_EQ(temp.files(), QStringList{});
}
