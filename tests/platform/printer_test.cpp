// Where the printer's PDF files go and what happens when one cannot be
// written: the documents folder stands in for a read-only program folder, a
// file that cannot be created is reported once, and a file is never left
// half written.
#include "BoxRecorder.h"
#include "PrintedPage.h"
#include "Printer.h"
#include "Unwritable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace orr;

namespace {
// Counts the toolkit's warnings about painting while it lives.
class PainterWarnings {
public:
    PainterWarnings() { previous_ = qInstallMessageHandler(&PainterWarnings::handler); count() = 0; }
    ~PainterWarnings() { qInstallMessageHandler(previous_); }
    static int& count()
    {
        static int n = 0;
        return n;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (text.contains(QStringLiteral("Paint"))) ++count();
    }
    QtMessageHandler previous_ = nullptr;
};

// A page with enough on it to make a file of some size.
void DrawAPage(Printer& pr)
{
    pr.setScaleMode(ScaleMode::Twips);
    pr.setFontName("Times New Roman");
    pr.setFontSize(12);
    for (int i = 0; i < 1000; ++i) {
        pr.Line(100 + (i * 37) % 9000, 100 + (i * 91) % 12000, 100 + (i * 53) % 9000, 100 + (i * 17) % 12000);
        if (i % 50 == 0) {
            pr.CurrentX = 1440;
            pr.CurrentY = 100 + 200 * (i / 50);
            pr.Print(QStringLiteral("Line of text number %1").arg(i));
        }
    }
}
} // namespace

TEST(Printer, APdfGoesToTheDocumentsFolderWhenTheProgramsFolderIsReadOnly)
{
    struct Case {
        bool homeWritable;
        bool written; // else reported once
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.homeWritable);
        ReadOnlyProgramFolder folders(c.homeWritable);
        Printer& pr = Printer::instance();
        pr.usePdf(folders.program);
        BoxRecorder boxes;
        PainterWarnings warnings;
        QString file;
        {
            Unprivileged user;
            if (CanWriteIn(folders.program)) GTEST_SKIP() << "The program's folder cannot be made read-only here";
            DrawAPage(pr);
            EXPECT_TRUE(pr.documentOpen());
            EXPECT_EQ(pr.documentFailed(), !c.written);
            file = pr.EndDoc();
        }
        EXPECT_EQ(warnings.count(), 0);
        EXPECT_FALSE(pr.documentOpen());
        if (c.written) {
            EXPECT_TRUE(boxes.calls.isEmpty());
            EXPECT_EQ(file, QDir(folders.documents()).filePath("guitest-1.pdf"));
            EXPECT_EQ(folders.files(), QStringList{file});
            EXPECT_EQ(PdfPages(file), 1);
            EXPECT_TRUE(pr.lastError().isEmpty());
        } else {
            // One message for a thousand drawings, naming both places tried.
            ASSERT_EQ(boxes.calls.size(), 1);
            const BoxCall& box = boxes.calls[0];
            EXPECT_TRUE(box.text.startsWith("Cannot write " + QDir(folders.program).filePath("guitest-1.pdf")))
                << box.text.toStdString();
            EXPECT_TRUE(box.text.contains("Cannot write " + QDir(folders.documents()).filePath("guitest-1.pdf")));
            EXPECT_TRUE(box.text.endsWith("\nThere was a problem printing to your system printer!"));
            EXPECT_EQ(box.style, vbExclamation);
            EXPECT_EQ(box.title, "Print Job");
            EXPECT_TRUE(file.isEmpty());
            EXPECT_FALSE(pr.lastError().isEmpty());
            EXPECT_TRUE(folders.files().isEmpty());
        }
    }
}

TEST(Printer, APdfThatCannotBeWrittenWhollyLeavesNoFile)
{
    QTemporaryDir dir;
    Printer& pr = Printer::instance();
    pr.usePdf(dir.path());
    BoxRecorder boxes;
    DrawAPage(pr);
    // The file is being written beside its name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"guitest-1.pdf.new~"});

    // A file size limit makes the writes fail part of the way, as a full
    // disk does.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 2000;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString file = pr.EndDoc();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(pr.lastError(), "Cannot write " + QDir(dir.path()).filePath("guitest-1.pdf"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(boxes.calls.isEmpty()); // the caller tells the user

    // The next document is written as usual.
    DrawAPage(pr);
    EXPECT_EQ(pr.EndDoc(), QDir(dir.path()).filePath("guitest-1.pdf"));
    EXPECT_TRUE(pr.lastError().isEmpty());
}

TEST(Printer, ADocumentCarriesItsName)
{
    QTemporaryDir dir;
    Printer& pr = Printer::instance();
    pr.usePdf(dir.path());
    pr.setDocName("circumbin - Double Star with a Planet");
    pr.Line(0, 0, 1000, 1000);
    EXPECT_EQ(PdfTitle(pr.EndDoc()), "circumbin - Double Star with a Planet");
    pr.setDocName(QString());
}

// A sheet that could not be written where it was to go is never left in a
// hidden place: Eject puts a numbered file in the documents folder where the
// program's folder cannot be written, and when neither folder takes it the
// program's end tries both again, saves it where it can and says where, or
// says where the sheet still is.
TEST(Printer, AKeptSheetGoesToTheDocumentsFolderOrTheMessageSaysWhereItIs)
{
    struct Case {
        const char* name;
        bool homeAtEject;   // the documents folder can be made at Eject
        bool homeAtEnd;     // ... at the program's end
    };
    const Case cases[] = {
        {"written at Eject", true, true},
        {"saved at the end", false, true},
        {"left where it is", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadOnlyProgramFolder folders(c.homeAtEject);
        const QByteArray program = QFile::encodeName(folders.program), home = QFile::encodeName(folders.home);
        ::chmod(program.constData(), 0777);
        Printer& pr = Printer::instance();
        pr.usePdf(folders.program);
        BoxRecorder boxes;
        QString file, part;
        {
            Unprivileged user;
            DrawAPage(pr);
        }
        part = QDir(folders.program).filePath("guitest-1.pdf.new~");
        ASSERT_TRUE(QFile::exists(part));
        ::chmod(program.constData(), 0555);
        {
            Unprivileged user;
            if (CanWriteIn(folders.program)) GTEST_SKIP() << "The program's folder cannot be made read-only here";
            file = pr.EndDoc();
        }
        const QString documents = QDir(folders.documents()).filePath("guitest-1.pdf");
        if (c.homeAtEject) {
            EXPECT_EQ(file, documents);
            EXPECT_TRUE(pr.lastError().isEmpty());
            EXPECT_EQ(pr.sheetsKept(), 0);
            EXPECT_EQ(PdfPages(documents), 1);
            continue;
        }
        EXPECT_TRUE(file.isEmpty());
        EXPECT_TRUE(pr.lastError().startsWith("Cannot write " + QDir(folders.program).filePath("guitest-1.pdf")))
            << pr.lastError().toStdString();
        ASSERT_EQ(pr.sheetsKept(), 1);

        ::chmod(home.constData(), c.homeAtEnd ? 0777 : 0555);
        boxes.calls.clear();
        {
            Unprivileged user;
            pr.EndAtProgramEnd();
        }
        EXPECT_EQ(pr.sheetsKept(), 0);
        ASSERT_EQ(boxes.calls.size(), 1);
        const QString text = boxes.calls[0].text;
        EXPECT_TRUE(text.startsWith("Cannot write " + QDir(folders.program).filePath("guitest-1.pdf")))
            << text.toStdString();
        if (c.homeAtEnd) {
            EXPECT_TRUE(text.endsWith("\n\nThe sheet was written to the file\n" + documents)) << text.toStdString();
            EXPECT_EQ(PdfPages(documents), 1);
        } else {
            EXPECT_TRUE(text.endsWith("\nThe sheet is still in the file\n" + part)) << text.toStdString();
            EXPECT_EQ(PdfPages(part), 1);
        }
    }
}
