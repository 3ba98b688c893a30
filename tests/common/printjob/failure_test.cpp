// Sheets and data files that cannot be written: the user is told, nothing
// is reported ready that is not, and an old file is never lost to a new one
// that could not be written whole.
#include "FullDisk.h"
#include "PrintJobSupport.h"
#include "Unwritable.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QTimer>
#include <optional>

using namespace orr;
using namespace printjob;

namespace {
// Counts the Qt messages whose text contains "Paint", whatever their type. It is a global because
// a Qt message handler is a plain function with no context. Each case sets it back to zero before
// printing.
int PainterWarningCount = 0;
void CountPainterWarnings(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QStringLiteral("Paint"))) ++PainterWarningCount;
}
} // namespace

// There are two cases, both with the program's folder read-only. If the home folder can be
// written, the sheet falls back to the documents folder and only that is reported. If it cannot,
// the failure is reported once and the run is left with no figure.
TEST_F(PrintJobTest, APdfThatCannotBeCreatedIsToldOnceAndTheFigureIsNotReady)
{
    struct Case {
        bool homeWritable;
        bool figure; // else the failure is told
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.homeWritable);
        ReadOnlyProgramFolder folders(c.homeWritable);
        {
            Unprivileged user;
            // The check runs as the unprivileged user, because a privileged process might write in
            // the folder despite its permissions; if that user can still write there, the case
            // cannot be tested.
            if (CanWriteIn(folders.program)) GTEST_SKIP() << "The program's folder cannot be made read-only here";
        }
        Printer::instance().usePdf(folders.program);
        open();
        host.Rewind();
        boxes.calls.clear();
        PainterWarningCount = 0;
        // The handler is installed only around Print and Eject, and the previous one is restored
        // right after, so later tests keep the usual handler.
        QtMessageHandler previous = qInstallMessageHandler(CountPainterWarnings);
        {
            Unprivileged user;
            dlg->Command_Print_Click();
            // Eject only follows when a figure is expected; in the failure case Print itself fails
            // and leaves nothing to send.
            if (c.figure) dlg->Command_Eject_Click();
        }
        qInstallMessageHandler(previous);
        // The expectation is zero in both cases: a PDF that cannot be created must be reported
        // through the message box, not through Qt warnings about painting.
        EXPECT_EQ(PainterWarningCount, 0);
        const QString inDocuments = QDir(folders.documents()).filePath("printjob-1.pdf");
        if (c.figure) {
            // The sheet went to the documents folder, and the message says so.
            EXPECT_EQ(folders.files(), QStringList{inDocuments});
            ASSERT_EQ(boxes.calls.size(), 1);
            EXPECT_EQ(boxes.calls[0].text, "There is no printer on this computer: the sheet was written to the file\n" +
                                               QDir::toNativeSeparators(inDocuments));
            // The working case is fully checked here; the remaining expectations apply only to the
            // failure case.
            continue;
        }
        ASSERT_EQ(boxes.calls.size(), 1) << boxes.texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes.calls[0].text.startsWith("Cannot write " + QDir(folders.program).filePath("printjob-1.pdf")));
        EXPECT_TRUE(boxes.calls[0].text.contains(inDocuments));
        EXPECT_EQ(boxes.calls[0].title, "Print Job");
        // No figure: not "Ready", nothing to send, the run stopped and reset,
        // the heading still to be printed.
        EXPECT_FALSE(dlg->Label_Ready->isVisible());
        EXPECT_FALSE(dlg->Command_Eject->isEnabled());
        EXPECT_TRUE(dlg->Command_Print->isEnabled());
        EXPECT_EQ(dlg->Command_Cancel->text(), "&Close");
        EXPECT_FALSE(host.hooks.PictureStored);
        EXPECT_FALSE(host.hooks.Printing);
        EXPECT_TRUE(dlg->PageEmpty);
        EXPECT_TRUE(dlg->Check_Header->isChecked());
        // The cursor is back at its value from the default layout, 1140 twips, so the next figure
        // is placed as on a fresh sheet.
        EXPECT_EQ(dlg->PageCursor, 1140);
        EXPECT_EQ(host.StepCalls, 0);
        EXPECT_EQ(host.Resets, 1);
        EXPECT_FALSE(Printer::instance().documentOpen());
        EXPECT_TRUE(folders.files().isEmpty());
    }
}

TEST_F(PrintJobTest, ASheetThatCannotBeWrittenWhollyIsToldAtEjectAndLeavesNoFile)
{
    open();
    dlg->Command_Print_Click();
    ASSERT_TRUE(host.hooks.PictureStored);
    {
        // The disk is full only while Eject runs, so Print has already stored the figure normally.
        FullDisk disk(2000);
        dlg->Command_Eject_Click();
    }
    // Two boxes are expected: the first is the printer choice shown when the dialog opens, and the
    // second is the write failure.
    ASSERT_EQ(boxes.calls.size(), 2) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(boxes.calls[1].text, "Cannot write " + file("printjob-1.pdf") +
                                       "\nThere was a problem printing to your system printer!");
    EXPECT_EQ(boxes.calls[1].style, vbExclamation);
    // Hidden files are listed too, so a partly written or temporary file left behind would fail
    // the check.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(dlg->PageEmpty);
    EXPECT_FALSE(host.hooks.PictureStored);
}

TEST_F(PrintJobTest, OverwritingADataFileNeverLosesTheOldOneToAnIncompleteOne)
{
    open();
    const QString path = file("planet.dat");
    enum End { Complete, DiskFull, Cancelled };
    // Each pass first writes "old rows" again. The order runs the two failing ends before the
    // complete one, so each failure is checked against that old content.
    for (End end : {DiskFull, Cancelled, Complete}) {
        SCOPED_TRACE(int(end));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("old rows\r\n");
        }
        host.Rewind();
        // The long run of 5000 steps leaves room for the cancel at step 30 to arrive before the
        // run ends; the Complete case stops after 20 steps.
        host.EndStep = 5000;
        if (end == Cancelled)
            host.AtStep = [&](long k) {
                // The click is posted to the event loop rather than made inside the step hook, so
                // the Cancel is handled while the run is going on.
                if (k == 30) QTimer::singleShot(0, dlg->Command_Cancel, [this] { dlg->Command_Cancel->click(); });
            };
        if (end == Complete) host.EndStep = 20;
        boxes.calls.clear();
        boxes.rules.clear();
        boxes.type("Type a name for the data file:", {path, ""});
        boxes.on("File ", {vbYes});
        boxes.on("Do you really mean", {vbYes});
        dlg->Check_Write->setChecked(true);
        {
            // The optional FullDisk is made only in the DiskFull case and lasts only until the end
            // of this block, so only Print runs on the full disk.
            std::optional<FullDisk> disk;
            if (end == DiskFull) disk.emplace(3000);
            dlg->Command_Print_Click();
        }
        EXPECT_EQ(boxes.count("File " + path + " already exists. Overwrite?"), 1);
        EXPECT_EQ(boxes.find("Device I/O error") != nullptr, end == DiskFull);
        // A completed file holds the 20 step rows plus three further lines, each ending in CRLF,
        // and the old row is gone.
        if (end == Complete) EXPECT_EQ(QString::fromStdString(ReadAll(path)).count("\r\n"), 2 + 20 + 1);
        else EXPECT_EQ(ReadAll(path), "old rows\r\n");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"planet.dat"});
        EXPECT_FALSE(dlg->DataFile().isOpen());
        // The dialog is shown again so that the next pass starts from a fresh Print.
        dlg->ShowForPrint();
    }
}
