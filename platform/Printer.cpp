#include "Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPicture>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Dialogs.h"

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define ORR_HAVE_DLFCN 1
#endif

namespace orr {

namespace {
// A PDF file is written under this name beside its final one.
QString partName(const QString& file) { return file + QStringLiteral(".new~"); }

QString cannotWrite(const QString& file) { return QStringLiteral("Cannot write ") + QDir::toNativeSeparators(file); }

// The numbered name of the next document in `folder`: neither the file nor
// a part of one may exist yet.
QString nextPdfName(const QString& folder)
{
    QString base = QCoreApplication::applicationName();
    if (base.isEmpty()) base = QStringLiteral("orrerium");
    for (int n = 1;; ++n) {
        QString name = QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n));
        if (!QFile::exists(name) && !QFile::exists(partName(name))) return name;
    }
}

// The PDF writer ends a file with its trailer; a write that failed on the
// way (a full disk) leaves a file without it.
bool pdfComplete(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 8) return false;
    f.seek(std::max<qint64>(0, f.size() - 32));
    return f.readAll().contains("%%EOF");
}

// The print dialog's list of CUPS options (name, value, name, value ...):
// the CUPS print engine reads it when it hands the document to the queue.
const auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

QString Printer::FailureText(const QString& error)
{
    return error + QStringLiteral("\n") + QStringLiteral("There was a problem printing to your system printer!");
}

// What measuring draws on and what it gives back at its end.
struct Printer::Measure {
    QPicture picture;
    QPainter painter;
    QColor foreColor, fillColor;
    FillStyle fillStyle = FillStyle::Transparent;
    int drawWidth = 1;
    DrawStyle drawStyle = DrawStyle::Solid;
    DrawMode drawMode = DrawMode::Copy;
    double currentX = 0, currentY = 0;
    ScaleMode scaleMode = ScaleMode::Twips;
    QFont font;
};

void Printer::beginMeasure()
{
    if (measuring_) return;
    // The traces held belong to the document, not to the measurement.
    EndTraces();
    if (!measure_) measure_ = std::make_unique<Measure>();
    Measure& m = *measure_;
    m.foreColor = ForeColor;
    m.fillColor = FillColor;
    m.fillStyle = FillStyleValue;
    m.drawWidth = DrawWidth;
    m.drawStyle = DrawStyleValue;
    m.drawMode = DrawModeValue;
    m.currentX = CurrentX;
    m.currentY = CurrentY;
    m.scaleMode = scaleMode();
    m.font = font();
    m.picture = QPicture();
    m.painter.begin(&m.picture);
    lowestRow_ = -1;
    measuring_ = true;
}

long Printer::endMeasure()
{
    if (!measuring_) return -1;
    measuring_ = false;
    Measure& m = *measure_;
    m.painter.end();
    ForeColor = m.foreColor;
    FillColor = m.fillColor;
    FillStyleValue = m.fillStyle;
    DrawWidth = m.drawWidth;
    DrawStyleValue = m.drawStyle;
    DrawModeValue = m.drawMode;
    CurrentX = m.currentX;
    CurrentY = m.currentY;
    setScaleMode(m.scaleMode);
    setFont(m.font);
    return lowestRow_;
}

void Printer::changed(const QRect& deviceRect)
{
    if (measuring_) lowestRow_ = std::max<long>(lowestRow_, deviceRect.bottom());
}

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
    pageSize_.reset();
    if (!forcePdf_ && !systemPrinter_.isEmpty()) printer_->setPrinterName(systemPrinter_);
    printer_->setResolution(Resolution);
    printer_->setFullPage(false);
    if (paper_) printer_->setPageSize(QPageSize(*paper_));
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
    chosenFile_.clear();
    forcePdf_ = true;
    pdfFolder_ = folder;
    printer_.reset();
}

void Printer::useSystemPrinter(const QString& name)
{
    if (open_) KillDoc();
    chosenFile_.clear();
    forcePdf_ = false;
    systemPrinter_ = name;
    printer_.reset();
}

void Printer::usePaper(std::optional<QPageSize::PageSizeId> paper)
{
    if (open_) KillDoc();
    paper_ = paper;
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

long Printer::PrintableLeft() const
{
    ensurePrinter();
    return std::lround(printer_->pageRect(QPrinter::Point).left() * 20);
}

long Printer::PrintableTop() const
{
    ensurePrinter();
    return std::lround(printer_->pageRect(QPrinter::Point).top() * 20);
}

long Printer::PrintableWidth() const
{
    ensurePrinter();
    return static_cast<long>(printer_->pageRect(QPrinter::Point).width() * 20);
}

long Printer::PrintableHeight() const
{
    ensurePrinter();
    return static_cast<long>(printer_->pageRect(QPrinter::Point).height() * 20);
}

QSizeF Printer::pageSize() const
{
    ensurePrinter();
    if (!pageSize_) pageSize_ = printer_->pageRect(QPrinter::DevicePixel).size();
    return *pageSize_;
}

double Printer::deviceWidth() const { return pageSize().width(); }

double Printer::deviceHeight() const
{
    // Measured drawings may reach below the page: they are not cut there.
    if (measuring_) {
        ensurePrinter();
        return 1e7;
    }
    return pageSize().height();
}

QPaintDevice* Printer::fontDevice() const
{
    ensurePrinter();
    return printer_.get();
}

QString Printer::pdfFolder() const { return pdfFolder_.isEmpty() ? QDir::currentPath() : pdfFolder_; }

bool Printer::runChoiceDialog(QWidget* parent)
{
    ensurePrinter();
    if (!HasRealPrinter()) {
        // Where the program's folder cannot be written, the files go to the
        // user's documents folder (see startPdfFile).
        QTemporaryFile probe(QDir(pdfFolder()).filePath(QStringLiteral("probe-XXXXXX")));
        const QString where =
            probe.open() ? QStringLiteral("in the program's folder")
                         : QStringLiteral("in the folder ") +
                               QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        MsgBox(QStringLiteral("No printer is installed on this computer. Figures are printed into PDF files ") + where +
                   QStringLiteral("."),
               vbInformation, "Print Job");
        return true;
    }
    QPrintDialog dlg(printer_.get(), parent);
    bool ok = dlg.exec() == QDialog::Accepted;
    printer_->setResolution(Resolution);
    pageSize_.reset(); // another printer, paper or orientation
    // "Print to File" leaves the printer writing PDF into the file named.
    if (ok) {
        chosenFile_ = printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
        if (!chosenFile_.isEmpty()) chosenFile_ = QFileInfo(chosenFile_).absoluteFilePath();
    }
    return ok;
}

bool Printer::ChoosePrinter()
{
    BoxCall c;
    c.kind = BoxCall::ChoosePrinter;
    return AskBox(c).button == vbOK;
}

void Printer::failDocument(const QString& error)
{
    // Told once; the drawings that follow go nowhere without a word.
    failed_ = true;
    lastError_ = error;
    if (!partFile_.isEmpty()) QFile::remove(partFile_);
    partFile_.clear();
    MsgBox(FailureText(error), vbExclamation, QStringLiteral("Print Job"));
}

bool Printer::startPdfFile()
{
    if (!chosenFile_.isEmpty()) {
        QFile part(partName(chosenFile_));
        if (!part.open(QIODevice::WriteOnly)) {
            failDocument(cannotWrite(chosenFile_) + QStringLiteral(" (") + part.errorString() + QStringLiteral(")"));
            return false;
        }
        part.close();
        currentFile_ = chosenFile_;
        partFile_ = part.fileName();
        printer_->setOutputFileName(partFile_);
        return true;
    }
    // The program's folder first; where it cannot be written, the user's
    // documents folder.
    QStringList folders{pdfFolder()};
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents) != QDir(folders[0])) folders << documents;
    QStringList errors;
    for (const QString& folder : folders) {
        QDir().mkpath(folder);
        const QString name = nextPdfName(folder);
        QFile part(partName(name));
        if (part.open(QIODevice::WriteOnly)) {
            part.close();
            currentFile_ = name;
            partFile_ = part.fileName();
            printer_->setOutputFileName(partFile_);
            return true;
        }
        errors << cannotWrite(name) + QStringLiteral(" (") + part.errorString() + QStringLiteral(")");
    }
    failDocument(errors.join(QStringLiteral("\n")));
    return false;
}

bool Printer::finishPdfFile()
{
    const bool complete = pdfComplete(partFile_);
    if (complete && currentFile_ == chosenFile_) {
        // The file the user named is replaced as a whole.
        if (std::rename(QFile::encodeName(partFile_).constData(), QFile::encodeName(currentFile_).constData()) == 0) {
            // The printer dialog offers the file chosen again, not its part.
            printer_->setOutputFileName(chosenFile_);
            return true;
        }
    } else if (complete) {
        // Another document may have taken the name meanwhile.
        if (QFile::exists(currentFile_)) currentFile_ = nextPdfName(QFileInfo(currentFile_).absolutePath());
        if (QFile::rename(partFile_, currentFile_)) return true;
    }
    QFile::remove(partFile_);
    return false;
}

QPainter* Printer::painter()
{
    // Whatever is drawn now covers the traces drawn before it.
    if (tracesHeld_) EndTraces();
    return documentPainter();
}

void Printer::TraceLine(int trace, double x1, double y1, double x2, double y2, const QColor& c)
{
    const QPen pen = makePen(c);
    if (trace < 0 || measuring_ || DrawModeValue != DrawMode::Copy || DrawStyleValue != DrawStyle::Solid ||
        c.alpha() != 255) {
        Line(x1, y1, x2, y2, c);
        return;
    }
    // Opaque lines of one colour look the same in any order; lines of
    // different colours must be drawn in turn.
    if (tracesHeld_ && std::any_of(traces_.begin(), traces_.end(), [&](const Trace& t) {
            return !t.points.isEmpty() && t.pen.color() != pen.color();
        }))
        EndTraces();
    CurrentX = x2;
    CurrentY = y2;
    if (!documentPainter()) return;
    if (size_t(trace) >= traces_.size()) traces_.resize(size_t(trace) + 1);
    Trace& t = traces_[size_t(trace)];
    const QPoint a = devicePoint(x1, y1), b = devicePoint(x2, y2);
    const bool continues = !t.points.isEmpty() && t.points.last() == a && t.pen == pen;
    if (!continues) drawTrace(t);
    const QRect reach = lineReach(a, b);
    if (reach.isEmpty()) {
        // Nothing of the line shows (Line draws nothing): the trace breaks off.
        drawTrace(t);
        return;
    }
    if (!continues) {
        t.pen = pen;
        t.points = QPolygon{a};
        t.reach = QRect();
    } else if (b == a) {
        return; // the trace's end already covers it
    } else if (t.points.size() >= 2) {
        // A piece straight on from the last one makes it longer: the line
        // is the same, with one point less to write.
        const QPoint p = t.points[t.points.size() - 2];
        const qint64 ux = a.x() - p.x(), uy = a.y() - p.y(), vx = b.x() - a.x(), vy = b.y() - a.y();
        if (ux * vy == uy * vx && ux * vx + uy * vy > 0) {
            t.points.last() = b;
            t.reach |= reach;
            return;
        }
    }
    t.points << b;
    t.reach |= reach;
    tracesHeld_ = true;
}

void Printer::drawTrace(Trace& t)
{
    if (t.points.size() < 2) {
        t.points.clear();
        return;
    }
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(t.pen);
    painter_.drawPolyline(t.points);
    changed(t.reach);
    t.points.clear();
}

void Printer::EndTraces()
{
    if (!tracesHeld_) return;
    tracesHeld_ = false;
    for (Trace& t : traces_) drawTrace(t);
}

QPainter* Printer::documentPainter()
{
    if (measuring_) return &measure_->painter;
    if (open_) {
        if (failed_) return nullptr;
        // A new page is started only when something is drawn on it, so that
        // ending the document after a new page leaves no blank sheet.
        if (newPagePending_) {
            target()->newPage();
            newPagePending_ = false;
        }
        pageDirty_ = true;
        return &painter_;
    }
    ensurePrinter();
    open_ = true;
    failed_ = false;
    lastError_.clear();
    currentFile_.clear();
    partFile_.clear();
    printer_->setDocName(docName_.isEmpty() ? QCoreApplication::applicationName() : docName_);
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    if (pdf && !startPdfFile()) return nullptr;
    if (!pdf) {
        // The queue's document is drawn into a PDF file with the queue's page.
        QTemporaryFile temp(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                .filePath(QStringLiteral("orrerium-sheet-XXXXXX.pdf")));
        temp.setAutoRemove(false);
        if (!temp.open()) {
            failDocument(cannotWrite(temp.fileName()));
            return nullptr;
        }
        sheetFile_ = temp.fileName();
        temp.close();
        sheet_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        sheet_->setOutputFormat(QPrinter::PdfFormat);
        sheet_->setResolution(Resolution);
        sheet_->setFullPage(printer_->fullPage());
        sheet_->setPageLayout(printer_->pageLayout());
        sheet_->setDocName(printer_->docName());
        sheet_->setCreator(QCoreApplication::applicationName());
        sheet_->setOutputFileName(sheetFile_);
    }
    if (!painter_.begin(target())) {
        failDocument(pdf ? cannotWrite(currentFile_)
                         : QStringLiteral("The printer ") + printer_->printerName() +
                               QStringLiteral(" cannot start the document."));
        return nullptr;
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    pageDirty_ = true;
    return &painter_;
}

void Printer::NewPage()
{
    EndTraces();
    if (open_ && pageDirty_) {
        newPagePending_ = true;
        pageDirty_ = false;
    }
    CurrentX = CurrentY = 0;
}

void Printer::resetDocument()
{
    open_ = false;
    failed_ = false;
    pageDirty_ = false;
    newPagePending_ = false;
    currentFile_.clear();
    partFile_.clear();
}

QString Printer::EndDoc()
{
    QString file;
    // A document that could not be started keeps its reason.
    if (!(open_ && failed_)) lastError_.clear();
    if (!kept_.isEmpty()) ensurePrinter(); // another printer may have been chosen
    // Sheets a queue refused before go first.
    while (!kept_.isEmpty()) {
        const QString written = printer_->outputFormat() == QPrinter::PdfFormat ? writeKeptAsPdf(kept_.first())
                                                                                : sendToQueue(kept_.first(), keptTitles_.first());
        if (!lastError_.isEmpty()) break;
        QFile::remove(kept_.takeFirst());
        keptTitles_.removeFirst();
        if (!written.isEmpty()) file = written;
    }
    if (!open_) {
        lastFile_ = file;
        return file;
    }
    bool renewWriter = false;
    if (!failed_) {
        EndTraces();
        const bool ended = painter_.end();
        if (printer_->outputFormat() == QPrinter::PdfFormat) {
            if (ended && finishPdfFile()) {
                file = currentFile_;
            } else {
                lastError_ = cannotWrite(currentFile_);
                // The PDF writer keeps its failed state into the next
                // document: a new one writes that.
                renewWriter = true;
            }
        } else if (!ended || !pdfComplete(sheetFile_)) {
            if (lastError_.isEmpty()) lastError_ = cannotWrite(sheetFile_);
            QFile::remove(sheetFile_);
        } else if (!lastError_.isEmpty()) {
            // The queue refused an earlier sheet: this one waits behind it.
            kept_ << sheetFile_;
            keptTitles_ << sheet_->docName();
        } else {
            sendToQueue(sheetFile_, sheet_->docName());
            if (lastError_.isEmpty()) {
                QFile::remove(sheetFile_);
            } else {
                kept_ << sheetFile_;
                keptTitles_ << sheet_->docName();
            }
        }
    }
    sheet_.reset();
    sheetFile_.clear();
    resetDocument();
    if (renewWriter) printer_.reset();
    lastFile_ = file;
    return file;
}

void Printer::KillDoc()
{
    // Nothing is handed to a queue: the document and the kept sheets are
    // files of their own, removed.
    for (const QString& k : std::as_const(kept_)) QFile::remove(k);
    kept_.clear();
    keptTitles_.clear();
    if (!open_) return;
    for (Trace& t : traces_) t.points.clear();
    tracesHeld_ = false;
    if (!failed_) painter_.end();
    if (!partFile_.isEmpty()) QFile::remove(partFile_);
    if (!sheetFile_.isEmpty()) QFile::remove(sheetFile_);
    sheet_.reset();
    sheetFile_.clear();
    resetDocument();
}

QString Printer::sendToQueue(const QString& file, const QString& title)
{
    // The queue gets the finished PDF through the CUPS library, with the
    // choices made in the printer dialog; its refusal comes back as text.
#ifdef ORR_HAVE_DLFCN
    void* cups = dlopen("libcups.so.2", RTLD_NOW);
    if (cups) {
        using AddOption = int (*)(const char*, const char*, int, void**);
        using PrintFile = int (*)(const char*, const char*, const char*, int, void*);
        using FreeOptions = void (*)(int, void*);
        auto addOption = reinterpret_cast<AddOption>(dlsym(cups, "cupsAddOption"));
        auto printFile = reinterpret_cast<PrintFile>(dlsym(cups, "cupsPrintFile"));
        auto freeOptions = reinterpret_cast<FreeOptions>(dlsym(cups, "cupsFreeOptions"));
        auto errorText = reinterpret_cast<const char* (*)()>(dlsym(cups, "cupsLastErrorString"));
        if (addOption && printFile && freeOptions) {
            int count = 0;
            void* options = nullptr;
            const QStringList chosen = printer_->printEngine()->property(CupsOptions).toStringList();
            for (int i = 0; i + 1 < chosen.size(); i += 2)
                count = addOption(chosen[i].toUtf8().constData(), chosen[i + 1].toUtf8().constData(), count, &options);
            if (printer_->copyCount() > 1)
                count = addOption("copies", QByteArray::number(printer_->copyCount()).constData(), count, &options);
            QString queue = printer_->printerName();
            if (queue.isEmpty()) queue = QPrinterInfo::defaultPrinterName();
            const int job = printFile(queue.toUtf8().constData(), QFile::encodeName(file).constData(),
                                      title.toUtf8().constData(), count, options);
            freeOptions(count, options);
            if (job <= 0) {
                lastError_ = errorText && errorText() ? QString::fromUtf8(errorText()) : QString();
                if (lastError_.isEmpty())
                    lastError_ = QStringLiteral("The printer ") + queue + QStringLiteral(" did not take the document.");
            }
            dlclose(cups);
            return QString();
        }
        dlclose(cups);
    }
#endif
    lastError_ = QStringLiteral("The printer ") + printer_->printerName() + QStringLiteral(" cannot be reached.");
    return QString();
}

QString Printer::writeKeptAsPdf(const QString& file)
{
    // Where PDF files are written now (a file chosen, or the numbered ones),
    // complete before they take their name.
    const QString name = !chosenFile_.isEmpty() ? chosenFile_ : nextPdfName(pdfFolder());
    const QString part = partName(name);
    QFile::remove(part);
    if (QFile::copy(file, part) &&
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(name).constData()) == 0)
        return name;
    QFile::remove(part);
    lastError_ = cannotWrite(name);
    return QString();
}

QStringList Printer::SaveKeptAsPdf()
{
    QStringList files;
    const QString chosen = chosenFile_;
    chosenFile_.clear();
    while (!kept_.isEmpty()) {
        lastError_.clear();
        const QString name = writeKeptAsPdf(kept_.first());
        if (name.isEmpty()) break;
        QFile::remove(kept_.takeFirst());
        keptTitles_.removeFirst();
        files << name;
    }
    chosenFile_ = chosen;
    return files;
}

} // namespace orr
