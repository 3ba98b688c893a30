// The data file of the recording job: its name and overwrite questions, the
// header in print zones, the program's rows while it is open, and that no
// row ever goes to a file that is not open.
#include "RecordingSupport.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

using namespace orr;
using namespace printjob;

#define EXPECT_STATE(s) expectState(State::s, __LINE__)

namespace {
void WriteText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The current folder for one test: the name box's default is a bare name.
struct InFolder {
    QString saved = QDir::currentPath();
    explicit InFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(saved); }
};
} // namespace

TEST_F(RecordingTest, TheDefaultNameGetsTheHeaderInZonesAndTheProgramsRows)
{
    InFolder here(folder.path());
    open();
    boxes.type("Type a name for the data file:", {"tors.dat"});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    const auto* name = boxes.find("Type a name for the data file:");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->kind, BoxCall::Input);
    EXPECT_EQ(name->title, "Write Data to ASCII file");
    EXPECT_EQ(name->defaultText, "tors.dat");
    EXPECT_STATE(DataOpen);
    EXPECT_FALSE(Printer::instance().documentOpen()); // nothing printed

    program.Run(3);
    dlg->Command_End_Click();
    EXPECT_FALSE(dlg->DataFile().isOpen());
    EXPECT_EQ(program.hooks.DataRows, nullptr);
    EXPECT_FALSE(program.hooks.WritingData);
    EXPECT_STATE(Idle);
    program.Run(2); // no rows after the close
    EXPECT_EQ(program.RowsWritten, 3);

    const std::string text = ReadAll(file("tors.dat"));
    const QStringList lines = CrLfLines(text);
    ASSERT_EQ(lines.size(), 1 + 3);
    EXPECT_EQ(lines[0], "X1            Y1            X2            Y2"); // columns 1, 15, 29, 43
    EXPECT_EQ(lines[2].left(14), " 2            ");
    EXPECT_EQ(lines[2].mid(14, 14), "-1            ");
    EXPECT_EQ(lines[2].mid(28, 14), " .25          ");
    EXPECT_EQ(lines[2].mid(42), "-2");
    // Every line ends with CR LF.
    EXPECT_EQ(QByteArray::fromStdString(text).count("\r\n"), 4);
    EXPECT_EQ(QByteArray::fromStdString(text).count("\n"), 4);
}

TEST_F(RecordingTest, TheNameBoxAndTheOverwriteQuestionHaveAWayOut)
{
    open();
    const QString old = file("tors.dat"), other = file("other.dat"), missing = file("no/such/folder/x.dat");
    struct Case {
        QStringList typed;    // the names typed in turn ("" = Cancel)
        QList<int> overwrite; // answers to "already exists"
        const char* opened;   // the file open after Begin, or nullptr
        int nameBoxes;
        int errors;           // boxes that say a file cannot be opened
    };
    const Case cases[] = {
        {{""}, {}, nullptr, 1, 0},                  // Cancel of the name box ends the question
        {{old}, {vbCancel}, nullptr, 1, 0},         // Cancel of the overwrite question
        {{old, other}, {vbNo}, "other", 2, 0},      // No asks for another name
        {{missing, ""}, {}, nullptr, 2, 1},         // a name that cannot be opened is asked again
        {{old}, {vbYes}, "old", 1, 0},              // the old file is replaced, at the close
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(",").toStdString());
        WriteText(old, "old rows\r\n");
        QFile::remove(other);
        boxes.dataFileName(c.typed, c.overwrite);

        dlg->ShowForRecording();
        dlg->Check_Write->setChecked(true);
        dlg->Command_Print_Click();
        EXPECT_EQ(boxes.count("Type a name for the data file:"), c.nameBoxes);
        if (!c.overwrite.isEmpty()) {
            const auto* q = boxes.find("File ");
            EXPECT_EQ(q->text, "File " + old + " already exists. Overwrite?");
            EXPECT_EQ(q->style, vbExclamation + vbYesNoCancel);
            EXPECT_EQ(q->title, "Write Data in ASCII file");
        }
        int errors = 0;
        for (const auto& call : boxes.calls)
            if (call.title == "Print Job" && call.style == vbExclamation) ++errors;
        EXPECT_EQ(errors, c.errors);
        // The old file is untouched while a new one is written.
        EXPECT_EQ(ReadAll(old), "old rows\r\n");
        if (!c.opened) {
            EXPECT_STATE(Idle);
            EXPECT_FALSE(dlg->Check_Write->isChecked());
            EXPECT_FALSE(program.hooks.WritingData);
            continue;
        }
        EXPECT_STATE(DataOpen);
        // End Picture right after Begin: the header alone.
        dlg->Command_End_Click();
        const QString written = c.opened == std::string("old") ? old : other;
        EXPECT_EQ(ReadAll(written), "X1            Y1            X2            Y2\r\n");
        EXPECT_TRUE(QDir(folder.path()).entryList({"*.new~"}).isEmpty());
    }
}

TEST_F(RecordingTest, TickingTheDataBoxWhileRecordingWritesNoRows)
{
    open();
    dlg->Command_Print_Click();
    program.Run(5);
    dlg->Check_Write->setChecked(true);
    EXPECT_TRUE(program.hooks.WritingData);
    EXPECT_EQ(program.hooks.DataRows, nullptr);
    program.Run(5);
    EXPECT_EQ(program.RowsWritten, 0);
    // The Print item ends the figure; no file was ever made.
    dlg->ShowForRecording();
    EXPECT_STATE(Idle);
    EXPECT_TRUE(program.hooks.PictureStored);
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.dat*"}, QDir::Files).isEmpty());
}

TEST_F(RecordingTest, WithoutAPrinterOnlyTheDataFileCanBeMade)
{
    for (int answer : {vbOK, vbCancel}) {
        SCOPED_TRACE(answer);
        create();
        boxes.calls.clear();
        boxes.rules.clear();
        boxes.on("Your system printer not detected.\n", {answer});
        dlg->NoPrinter();
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_EQ(boxes.calls[0].text, "Your system printer not detected.\nNow instead of printing the plots \n"
                                       "you can write the data to an ASCII \nfile in order to use it later on.");
        EXPECT_EQ(boxes.calls[0].style, vbCritical + vbOKCancel);
        EXPECT_EQ(boxes.calls[0].title, "Printer Job");
        const bool chosen = answer == vbOK;
        EXPECT_EQ(dlg->Check_Write->isChecked(), chosen);
        EXPECT_EQ(program.hooks.WritingData, chosen);
        // Chosen is not open: the program's ticks write nothing yet.
        EXPECT_EQ(program.hooks.DataRows, nullptr);
        program.Run(4);
        EXPECT_EQ(program.RowsWritten, 0);

        // The Print item keeps the choice: there is nothing else to make.
        dlg->ShowForRecording();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->Check_Write->isChecked(), chosen);
        if (chosen) {
            boxes.type("Type a name for the data file:", {file("tors.dat")});
            dlg->Command_Print_Click();
            EXPECT_STATE(DataOpen);
            program.Run(3);
            dlg->ShowForRecording();
            EXPECT_EQ(CrLfLines(ReadAll(file("tors.dat"))).size(), 1 + 3);
            dlg->Check_Write->setChecked(false);
        }
        // A figure cannot be made.
        dlg->Command_Print_Click();
        EXPECT_EQ(boxes.calls.back().text, "Your system printer not detected.");
        EXPECT_EQ(boxes.calls.back().title, "Printer Job");
        EXPECT_STATE(Idle);
        EXPECT_EQ(program.Restarts, 0);
        EXPECT_FALSE(Printer::instance().documentOpen());
        program.RowsWritten = 0;
    }
}

TEST_F(RecordingTest, EndingTheProgramClosesAnOpenDataFile)
{
    open();
    WriteText(file("tors.dat"), "old rows\r\n");
    boxes.type("Type a name for the data file:", {file("tors.dat")});
    boxes.on("File ", {vbYes});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    program.Run(5);
    EXPECT_EQ(ReadAll(file("tors.dat")), "old rows\r\n");

    dlg->ProgramEnding(false);
    EXPECT_FALSE(dlg->DataFile().isOpen());
    EXPECT_EQ(program.hooks.DataRows, nullptr);
    EXPECT_FALSE(program.hooks.WritingData);
    EXPECT_EQ(CrLfLines(ReadAll(file("tors.dat"))).size(), 1 + 5);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"tors.dat"});
    EXPECT_TRUE(PdfFiles(folder.path()).isEmpty());
}

// However a data round ends, the file holds every row written and the
// dialog is idle again: Begin makes a figure (or, ticked anew, a file).
// While the round is open the status box says so. Every copy of the dialog
// ends its rounds alike: these run on double's.
TEST_F(RecordingTest, EveryEndOfADataRoundClosesTheFileAndLeavesTheDialogIdle)
{
    InFolder here(folder.path());
    struct Case {
        const char* name;
        std::function<void(PrintSet&)> end;
    };
    const Case cases[] = {
        {"End Picture", [](PrintSet& d) { d.Command_End_Click(); }},
        {"the run ends by itself", [](PrintSet& d) { d.Picture_Link_GotFocus(); }},
        {"the Print item", [](PrintSet& d) { d.ShowForRecording(); }},
        {"Eject", [](PrintSet& d) { d.Command_Eject_Click(); }},
        {"the box unticked", [](PrintSet& d) { d.Check_Write->setChecked(false); }},
        {"Cancel", [](PrintSet& d) { EXPECT_TRUE(d.Command_Cancel_Click()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file("tors.dat"));
        open();
        program.RowsWritten = 0;
        boxes.dataFileName({"tors.dat"}, {});
        dlg->Check_Write->setChecked(true);
        dlg->Command_Print_Click();
        ASSERT_TRUE(dlg->DataFile().isOpen());
        EXPECT_STATE(DataOpen);
        program.Run(4);
        c.end(*dlg);
        EXPECT_FALSE(dlg->DataFile().isOpen());
        EXPECT_EQ(program.hooks.DataRows, nullptr);
        EXPECT_FALSE(dlg->Check_Write->isChecked());
        EXPECT_FALSE(program.hooks.WritingData);
        EXPECT_EQ(CrLfLines(ReadAll(file("tors.dat"))).size(), 1 + 4);
        EXPECT_TRUE(QDir(folder.path()).entryList({"*~"}, QDir::Files).isEmpty());
        program.Run(2); // no rows after the close
        EXPECT_EQ(program.RowsWritten, 4);

        // The next Begin records a figure.
        dlg->ShowForRecording();
        EXPECT_STATE(Idle);
        dlg->Command_Print_Click();
        EXPECT_STATE(Recording);
        dlg->Command_End_Click();
        EXPECT_STATE(Stored);
    }
}

// A data file named through a symbolic link, overwritten: the rows go to the
// file the link leads to, and the link stays.
TEST_F(RecordingTest, ADataFileThroughASymbolicLinkWritesItsTarget)
{
    InFolder here(folder.path());
    QDir(folder.path()).mkdir("real");
    WriteText(file("real/target.txt"), "old rows\r\n");
    ASSERT_TRUE(QFile::link("real/target.txt", file("link.txt")));
    open();
    boxes.dataFileName({"link.txt"}, {vbYes});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    program.Run(3);
    dlg->Command_End_Click();
    EXPECT_TRUE(QFileInfo(file("link.txt")).isSymLink());
    EXPECT_EQ(CrLfLines(ReadAll(file("real/target.txt"))).size(), 1 + 3);
    EXPECT_TRUE(boxes.find("File link.txt already exists. Overwrite?"));
}

// A name that can never become the data file (a folder, with or without its
// closing slash, or one that does not exist) is refused at Begin with a
// message that names it, and the name is asked again: the rows go to the
// next name given, and nothing is written into or beside the folder.
TEST_F(RecordingTest, ANameThatCannotBecomeTheDataFileIsRefusedAtBegin)
{
    InFolder here(folder.path());
    QDir(folder.path()).mkdir("rows");
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"rows", "Path/File access error: rows"},
        {"rows/", "Path/File access error: rows/"},
        {"no/such/x.dat", "File not found: no/such/x.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QFile::remove(file("tors.dat"));
        open();
        boxes.dataFileName({c.typed, "tors.dat"}, {});
        dlg->Check_Write->setChecked(true);
        dlg->Command_Print_Click();
        EXPECT_EQ(boxes.count("Type a name for the data file:"), 2);
        const auto* error = boxes.find(c.message);
        ASSERT_NE(error, nullptr) << boxes.texts().join(" | ").toStdString();
        EXPECT_EQ(error->text, c.message);
        EXPECT_EQ(error->style, vbExclamation);
        EXPECT_EQ(error->title, "Print Job");
        EXPECT_STATE(DataOpen);
        program.Run(3);
        dlg->Command_End_Click();
        EXPECT_EQ(CrLfLines(ReadAll(file("tors.dat"))).size(), 1 + 3);
        EXPECT_TRUE(QDir(file("rows")).isEmpty());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tors.dat"});
    }
}

// The name became a folder while the rows were written: the file cannot be
// put in place at the end, so the rows stay in a file that the message
// names, every one of them, and the dialog is idle.
TEST_F(RecordingTest, RowsThatCannotBePutInPlaceAreKeptWhereTheMessageSays)
{
    InFolder here(folder.path());
    open();
    boxes.dataFileName({"tors.dat"}, {});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    program.Run(3);
    QDir(folder.path()).mkpath("tors.dat/inside");
    dlg->Command_End_Click();
    const auto* error = boxes.find("Path/File access error");
    ASSERT_NE(error, nullptr) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(error->text, "Path/File access error: tors.dat\nThe rows written are kept in the file tors.dat.kept.");
    EXPECT_EQ(error->title, "Print Job");
    EXPECT_EQ(CrLfLines(ReadAll(file("tors.dat.kept"))).size(), 1 + 3);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tors.dat.kept"});
    EXPECT_STATE(Idle);
    EXPECT_FALSE(dlg->Check_Write->isChecked());
}
