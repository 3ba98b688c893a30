// What the print-queue tests share: the fixture that needs a CUPS queue
// (.ci/cups sets one up; without one the tests are skipped, unless
// ORR_REQUIRE_CUPS=1 asks for them), the printer dialog answered by script,
// and a print service that does not answer.
//
// Read from the environment: ORR_CUPS_PDF_DIR (where the default queue
// writes its PDF files), ORR_CUPS_REJECTING_QUEUE (a queue that refuses
// every job), ORR_REQUIRE_CUPS; and, by the CUPS library, CUPS_SERVER.
#pragma once

#include "PrintJobSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The PDF file in `folder` whose title holds `mark`, waited for while the
// queue works; empty when none came.
inline QString WaitForPdf(const QString& folder, const QString& mark, int seconds)
{
    QDeadlineTimer deadline(seconds * 1000);
    do {
        for (const QString& f : PdfFiles(folder))
            if (PdfTitle(f).contains(mark)) return f;
        QThread::msleep(250);
    } while (!deadline.hasExpired());
    return QString();
}

// A text no other job carries.
inline QString UniqueMark(const char* what)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(what))
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentMSecsSinceEpoch());
}

// The user's choice in the printer dialog, as "Choose printer ..." shows it:
// the entry named `printer` (a queue, or "Print to File (PDF)" with `file`).
// False when the dialog did not offer it.
inline bool ChooseInPrinterDialog(const QString& printer, const QString& file = QString())
{
    bool made = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        const int at = printers ? printers->findText(printer) : -1;
        if (at >= 0) {
            printers->setCurrentIndex(at);
            if (name && !file.isEmpty()) name->setText(file);
            made = true;
        }
        d->accept();
    });
    return orr::Printer::instance().runChoiceDialog(nullptr) && made;
}

inline const QString PrintToFile = QStringLiteral("Print to File (PDF)");

// A print service that takes connections and never answers (as one stopped
// by the system does), or none at all: CUPS_SERVER points at a socket of a
// temporary folder while the object lives. The scheduler the other tests
// share is never touched.
class StandInPrintService {
public:
    enum Kind { Silent, Missing };
    explicit StandInPrintService(Kind kind)
    {
        const QString path = QDir(dir_.path()).filePath(QStringLiteral("cups.sock"));
        if (kind == Silent) {
            fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            const QByteArray p = QFile::encodeName(path);
            std::memcpy(a.sun_path, p.constData(), std::min<size_t>(p.size(), sizeof a.sun_path - 1));
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0) {
                ::close(fd_);
                fd_ = -1;
            }
        }
        saved_ = qgetenv("CUPS_SERVER");
        hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(path));
    }
    ~StandInPrintService()
    {
        if (hadServer_) qputenv("CUPS_SERVER", saved_);
        else qunsetenv("CUPS_SERVER");
        if (fd_ >= 0) ::close(fd_);
    }
    bool ready() const { return fd_ >= 0 || !QFile::exists(QDir(dir_.path()).filePath(QStringLiteral("cups.sock"))); }

private:
    QTemporaryDir dir_;
    int fd_ = -1;
    QByteArray saved_;
    bool hadServer_ = false;
};

// The mode of a file made by the user's programs (the umask's).
inline QFile::Permissions UsualPermissions()
{
    QTemporaryDir d;
    QFile f(QDir(d.path()).filePath(QStringLiteral("probe")));
    f.open(QIODevice::WriteOnly);
    f.close();
    return f.permissions();
}

class CupsPrintTest : public PrintJobTest {
protected:
    QString pdfDir;

    void SetUp() override
    {
        PrintJobTest::SetUp();
        pdfDir = qEnvironmentVariable("ORR_CUPS_PDF_DIR");
        if (pdfDir.isEmpty()) Missing("ORR_CUPS_PDF_DIR names no folder");
        else if (QPrinterInfo::defaultPrinterName().isEmpty()) Missing("no default print queue");
    }
    void Missing(const std::string& why)
    {
        if (qEnvironmentVariable("ORR_REQUIRE_CUPS") == QLatin1String("1")) FAIL() << "CUPS is required: " << why;
        else GTEST_SKIP() << "No CUPS print queue: " << why;
    }
    // Begin, with `heading` on the sheet.
    void Begin(const QString& heading)
    {
        dlg->Check_Header->setChecked(true);
        dlg->Text_Header->setPlainText(heading);
        dlg->Command_Print_Click();
        ASSERT_EQ(dlg->Label_Ready->text(), "Ready");
    }
    // Begin and Eject, with `heading` on the sheet.
    void PrintSheet(const QString& heading)
    {
        Begin(heading);
        dlg->Command_Eject_Click();
    }
};
