#include "Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "Dialogs.h"

namespace orr {

Printer& Printer::instance()
{
    // Never destroyed: the application ends open documents before it quits
    // (see InitProgram), and the printer must not outlive the toolkit.
    static Printer* p = new Printer;
    return *p;
}

Printer::Printer() { setScaleMode(ScaleMode::Twips); }

Printer::~Printer()
{
    // A document still open when the program ends is ended, not left corrupt.
    if (open_) EndDoc();
}

void Printer::ensurePrinter() const
{
    if (printer_) return;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setResolution(Resolution);
    printer_->setFullPage(false);
    if (forcePdf_ || !HasRealPrinter()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        // A PDF page can be printed to its edges; a narrow margin of 4 points
        // (80 twips) on each side gives the printable area of a desk printer.
        printer_->setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Point);
    }
}

bool Printer::HasRealPrinter() const
{
    if (forcePdf_) return false;
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString Printer::DeviceName() const
{
    ensurePrinter();
    if (printer_->outputFormat() == QPrinter::PdfFormat) return QStringLiteral("PDF file");
    return printer_->printerName();
}

void Printer::usePdf(const QString& folder)
{
    if (open_) KillDoc();
    forcePdf_ = true;
    pdfFolder_ = folder;
    printer_.reset();
}

long Printer::Width() const
{
    ensurePrinter();
    return static_cast<long>(printer_->paperRect(QPrinter::Point).width() * 20);
}

long Printer::Height() const
{
    ensurePrinter();
    return static_cast<long>(printer_->paperRect(QPrinter::Point).height() * 20);
}

double Printer::deviceWidth() const
{
    ensurePrinter();
    return printer_->pageRect(QPrinter::DevicePixel).width();
}

double Printer::deviceHeight() const
{
    ensurePrinter();
    return printer_->pageRect(QPrinter::DevicePixel).height();
}

QPaintDevice* Printer::fontDevice() const
{
    ensurePrinter();
    return printer_.get();
}

bool Printer::runChoiceDialog(QWidget* parent)
{
    ensurePrinter();
    if (!HasRealPrinter()) {
        MsgBox("No printer is installed on this computer. Figures are printed into PDF files "
               "in the program's folder.",
               vbInformation, "Print Job");
        return true;
    }
    QPrintDialog dlg(printer_.get(), parent);
    bool ok = dlg.exec() == QDialog::Accepted;
    printer_->setResolution(Resolution);
    return ok;
}

bool Printer::ChoosePrinter()
{
    BoxCall c;
    c.kind = BoxCall::ChoosePrinter;
    return AskBox(c).button == vbOK;
}

QString Printer::nextPdfName() const
{
    QString folder = pdfFolder_.isEmpty() ? QDir::currentPath() : pdfFolder_;
    QString base = QCoreApplication::applicationName();
    if (base.isEmpty()) base = QStringLiteral("orrerium");
    for (int n = 1;; ++n) {
        QString name = QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n));
        if (!QFile::exists(name)) return name;
    }
}

QPainter* Printer::painter()
{
    if (open_) {
        // A new page is started only when something is drawn on it, so that
        // ending the document after a new page leaves no blank sheet.
        if (newPagePending_) {
            printer_->newPage();
            newPagePending_ = false;
        }
        pageDirty_ = true;
        return &painter_;
    }
    ensurePrinter();
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        currentFile_ = nextPdfName();
        printer_->setOutputFileName(currentFile_);
    } else {
        currentFile_.clear();
    }
    if (!painter_.begin(printer_.get())) return nullptr;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    open_ = true;
    pageDirty_ = true;
    return &painter_;
}

void Printer::NewPage()
{
    if (open_ && pageDirty_) {
        newPagePending_ = true;
        pageDirty_ = false;
    }
    CurrentX = CurrentY = 0;
}

QString Printer::EndDoc()
{
    if (!open_) return QString();
    painter_.end();
    open_ = false;
    pageDirty_ = false;
    newPagePending_ = false;
    lastFile_ = currentFile_;
    return lastFile_;
}

void Printer::KillDoc()
{
    if (!open_) return;
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        painter_.end();
        QFile::remove(currentFile_);
    } else {
        printer_->abort();
        painter_.end();
    }
    open_ = false;
    pageDirty_ = false;
    newPagePending_ = false;
    currentFile_.clear();
}

} // namespace orr
