// Where the recorded figures go at Eject when the printer was changed after
// Begin, and what happens when the print service does not answer: the
// sheet reaches the printer chosen last or is kept with a message that says
// why, the windows go on meanwhile (and are never held by a question to the
// service), a hand-over given up is asked for before its sheet is sent
// again, a program ended meanwhile saves the sheet and names the file, and
// no sheet is left in the temporary folder.
#include "CupsSupport.h"
#include "RealEnding.h"
#include "RelayPrintService.h"

#include <QElapsedTimer>
#include <QProcess>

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

// The jobs of `queue` that the scheduler at `server` has not finished.
QStringList ActiveJobs(const QByteArray& server, const QString& queue)
{
    QProcess lpstat;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(server));
    lpstat.setProcessEnvironment(env);
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"), queue});
    lpstat.waitForFinished(10000);
    QStringList jobs;
    for (const QString& line : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        jobs << line.section(' ', 0, 0);
    return jobs;
}

// The PDF files of the queue whose title holds `mark`.
int PrintedWith(const QString& folder, const QString& mark)
{
    int n = 0;
    for (const QString& f : PdfFiles(folder))
        if (PdfTitle(f).contains(mark)) ++n;
    return n;
}
} // namespace

class CupsDeliveryTest : public CupsPrintTest {
protected:
    // A figure begun for the default queue, which is given `limitMs` to take
    // a sheet; the figure's mark.
    QString BeginOnTheQueue(int limitMs, const char* what)
    {
        Printer& p = Printer::instance();
        p.useSystemPrinter();
        p.setQueueTimeLimit(limitMs);
        open();
        const QString mark = UniqueMark(what);
        Begin(mark);
        return mark;
    }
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
// waits, and the figures are kept. The next Eject sends them to the queue
// once the service is back; or, where Choose printer meanwhile found no
// service to ask (the printer dialog is not opened on one that does not
// answer: the toolkit would wait on the window's thread), it writes them into
// the PDF file the program promised, and names it.
TEST_F(CupsDeliveryTest, APrintServiceThatDoesNotAnswerKeepsTheFigures)
{
    const QString notRunning = "The print service is not running: the sheet could not be handed to the printer ";
    const QString silent = "The print service did not answer within 2 seconds: the sheet could not be handed to the "
                           "printer ";
    struct Case {
        StandInPrintService::Kind kind;
        QString says;
        QString choose; // what Choose printer says before the next Eject; empty: no choice, the service is back
    };
    const Case cases[] = {
        {StandInPrintService::Missing, notRunning, {}},
        {StandInPrintService::Silent, silent, {}},
        {StandInPrintService::Missing, notRunning,
         "No printer is installed on this computer. Figures are printed into PDF files in the program's folder."},
        {StandInPrintService::Silent, silent,
         "The print service did not answer within 3 seconds. Figures are printed into PDF files in the program's "
         "folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.says + " | " + c.choose).toStdString());
        OwnTempFolder temp;
        Printer& p = Printer::instance();
        const QString mark = BeginOnTheQueue(1500, "Unanswered");
        boxes.calls.clear();
        QString shownMeanwhile;
        bool busyMeanwhile = false;
        auto service = std::make_unique<StandInPrintService>(c.kind);
        ASSERT_TRUE(service->ready());
        {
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

        if (c.choose.isEmpty()) {
            // The service back: the kept figures go.
            service.reset();
            boxes.calls.clear();
            dlg->Command_Eject_Click();
            EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(" | ").toStdString();
            EXPECT_EQ(p.sheetsKept(), 0);
            const QString queued = WaitForPdf(pdfDir, mark, 60);
            EXPECT_FALSE(queued.isEmpty());
            QFile::remove(queued);
        } else {
            boxes.calls.clear();
            QElapsedTimer clock;
            clock.start();
            EXPECT_TRUE(p.runChoiceDialog(nullptr));
            EXPECT_LT(clock.elapsed(), 10000); // not the minutes of the toolkit's own wait
            EXPECT_EQ(boxes.texts(), QStringList{c.choose});
            EXPECT_FALSE(p.sendsToQueue());
            boxes.calls.clear();
            dlg->Command_Eject_Click();
            service.reset();
            const QStringList files = PdfFiles(folder.path());
            ASSERT_EQ(files.size(), 1);
            EXPECT_TRUE(PdfText(files[0]).contains(mark));
            const QString written = c.kind == StandInPrintService::Silent
                                        ? "The sheet was written to the file\n"
                                        : "There is no printer on this computer: the sheet was written to the file\n";
            EXPECT_EQ(boxes.texts(), QStringList{written + files[0]});
            EXPECT_EQ(p.sheetsKept(), 0);
            QFile::remove(files[0]);
        }
        EXPECT_EQ(temp.files(), QStringList{});
    }
}

// File > Print while the print service takes connections and never answers:
// the dialog opens within the time the service is given, says why figures
// go to PDF files, and they do.
TEST_F(CupsDeliveryTest, APrintServiceThatDoesNotAnswerNeverHoldsTheDialog)
{
    Printer& p = Printer::instance();
    StandInPrintService service(StandInPrintService::Silent);
    ASSERT_TRUE(service.ready());
    p.useSystemPrinter();
    boxes.calls.clear();
    QElapsedTimer clock;
    clock.start();
    open();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(boxes.count("The print service did not answer within 3 seconds. Figures are printed into PDF files"), 1)
        << boxes.texts().join(" | ").toStdString();
    const QString mark = UniqueMark("Silent at the start");
    boxes.calls.clear();
    PrintSheet(mark);
    const QStringList files = PdfFiles(folder.path());
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(PdfText(files[0]).contains(mark));
    EXPECT_EQ(boxes.texts(), QStringList{"The sheet was written to the file\n" + files[0]});
}

// A hand-over given up by its time limit after the queue made the job: the
// next Eject asks the service for that job before it sends the sheet again.
// A job that holds the whole document counts as the sheet sent (the user is
// told, nothing is sent twice); a job still waiting for its document is
// cancelled, and the sheet is sent anew.
TEST_F(CupsDeliveryTest, AGivenUpHandOverIsAskedForBeforeTheSheetIsSentAgain)
{
    const QString queue = QPrinterInfo::defaultPrinterName();
    struct Case {
        RelayPrintService::Kind kind;
        const char* name;
    };
    for (const Case c : {Case{RelayPrintService::StopAfterDocument, "document taken"},
                         Case{RelayPrintService::StopAfterCreateJob, "job without a document"}}) {
        SCOPED_TRACE(c.name);
        OwnTempFolder temp;
        Printer& p = Printer::instance();
        const QString mark = BeginOnTheQueue(1500, c.name);
        RelayPrintService relay(c.kind);
        ASSERT_TRUE(relay.ready());
        boxes.calls.clear();
        dlg->Command_Eject_Click();
        ASSERT_TRUE(relay.silent()) << "the relay never reached its stop";
        ASSERT_EQ(boxes.calls.size(), 1) << boxes.texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes.calls[0].text.startsWith("The print service did not answer within 2 seconds: "))
            << boxes.calls[0].text.toStdString();
        ASSERT_EQ(p.sheetsKept(), 1);
        const int job = p.keptJob(0);
        ASSERT_GT(job, 0);
        const QString jobName = queue + "-" + QString::number(job);
        if (c.kind == RelayPrintService::StopAfterDocument) {
            // The scheduler prints what it took.
            EXPECT_FALSE(WaitForPdf(pdfDir, mark, 60).isEmpty());
        } else {
            EXPECT_TRUE(ActiveJobs(relay.realServer(), queue).contains(jobName));
        }

        relay.resume();
        boxes.calls.clear();
        dlg->Command_Eject_Click();
        EXPECT_EQ(p.sheetsKept(), 0);
        EXPECT_FALSE(dlg->Command_Eject->isEnabled());
        if (c.kind == RelayPrintService::StopAfterDocument) {
            EXPECT_EQ(boxes.texts(), QStringList{"The printer " + queue +
                                                 " had taken the sheet before the print service stopped answering: "
                                                 "it is not sent again."});
        } else {
            EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(" | ").toStdString();
            EXPECT_FALSE(WaitForPdf(pdfDir, mark, 60).isEmpty());
            EXPECT_FALSE(ActiveJobs(relay.realServer(), queue).contains(jobName));
        }
        // One sheet on paper, however long the queue is watched.
        QThread::sleep(3);
        EXPECT_EQ(PrintedWith(pdfDir, mark), 1);
        for (const QString& f : PdfFiles(pdfDir))
            if (PdfTitle(f).contains(mark)) QFile::remove(f);
        EXPECT_EQ(temp.files(), QStringList{});
    }
}

// The program ends while Eject waits for a print service that does not
// answer, from its own end (a re-run program's exit asks the dialog first)
// or by Quit (the event loop ends under the hand-over): the hand-over is
// given up at once, nothing is handed to that service again, and before the
// program has gone the figures are a PDF file in the program's folder that
// the user is told of.
TEST_F(CupsDeliveryTest, AProgramEndedWhileASheetIsSentSavesItAtOnceAndNamesIt)
{
    struct Case {
        const char* name;
        bool quit; // else the dialog's own program end
    };
    for (const Case c : {Case{"program end", false}, Case{"Quit", true}}) {
        SCOPED_TRACE(c.name);
        OwnTempFolder temp;
        Printer& p = Printer::instance();
        const QString mark = BeginOnTheQueue(20000, c.name);
        boxes.calls.clear();
        QElapsedTimer clock;
        {
            StandInPrintService service(StandInPrintService::Silent);
            ASSERT_TRUE(service.ready());
            auto endMeanwhile = [&] {
                QTimer::singleShot(300, [&] {
                    EXPECT_TRUE(p.sending());
                    if (c.quit) orr::QuitProgram();
                    else dlg->ProgramEnding(true);
                });
            };
            clock.start();
            if (c.quit) {
                EXPECT_EQ(ExecUntilEnded(
                              [&] {
                                  endMeanwhile();
                                  dlg->Command_Eject_Click();
                              },
                              60000),
                          0);
            } else {
                endMeanwhile();
                dlg->Command_Eject_Click();
            }
        }
        // Well below the hand-over's limit, and below the program end's own.
        EXPECT_LT(clock.elapsed(), 5000);
        const QStringList saved = PdfFiles(folder.path());
        ASSERT_EQ(saved.size(), 1);
        EXPECT_TRUE(PdfText(saved[0]).contains(mark));
        EXPECT_EQ(p.sheetsKept(), 0);
        EXPECT_EQ(boxes.texts(),
                  QStringList{"The sheet was being handed to the printer " + QPrinterInfo::defaultPrinterName() +
                              " when the program ended.\n\nThe sheet was written to the file\n" + saved[0]});
        EXPECT_EQ(temp.files(), QStringList{});
        QFile::remove(saved[0]);
    }
}
