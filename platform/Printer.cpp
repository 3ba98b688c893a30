#include "Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPicture>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Dialogs.h"
#include "PrinterQueue.h"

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

// Copies `from` into `to`, a file made new, so that it gets the permissions
// of any file the user makes (the umask), not those of the temporary file.
QString copyIntoNewFile(const QString& from, const QString& to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return out.errorString();
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) return in.errorString();
        if (out.write(chunk) != chunk.size()) return out.errorString();
    }
    if (!out.flush()) return out.errorString();
    out.close();
    return out.error() == QFileDevice::NoError ? QString() : out.errorString();
}

// The print dialog's list of CUPS options (name, value, name, value ...):
// the CUPS print engine reads it when it hands the document to the queue.
const auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

QString Printer::FailureText(const QString& error)
{
    return error + QStringLiteral("\n") + QStringLiteral("There was a problem printing to your system printer!");
}

QString Printer::lastFailureText() const
{
    if (!lastErrorToFile_) return FailureText(lastError_);
    return lastError_ + QStringLiteral("\n") + QStringLiteral("There was a problem writing the sheet to this file!");
}

void Printer::setError(const QString& error, bool toFile)
{
    lastErrorToFile_ = toFile && (lastError_.isEmpty() || lastErrorToFile_);
    lastError_ = lastError_.isEmpty() ? error : lastError_ + QStringLiteral("\n") + error;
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

bool Printer::sendsToQueue() const
{
    ensurePrinter();
    return printer_->outputFormat() != QPrinter::PdfFormat;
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

void Printer::failDocument(const QString& error, bool toFile)
{
    // Told once; the drawings that follow go nowhere without a word.
    failed_ = true;
    lastError_.clear();
    setError(error, toFile);
    if (!partFile_.isEmpty()) QFile::remove(partFile_);
    partFile_.clear();
    MsgBox(lastFailureText(), vbExclamation, QStringLiteral("Print Job"));
}

bool Printer::startPdfFile()
{
    if (!chosenFile_.isEmpty()) {
        QFile part(partName(chosenFile_));
        if (!part.open(QIODevice::WriteOnly)) {
            failDocument(cannotWrite(chosenFile_) + QStringLiteral(" (") + part.errorString() + QStringLiteral(")"),
                         true);
            return false;
        }
        part.close();
        currentFile_ = chosenFile_;
        partFile_ = part.fileName();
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
            return true;
        }
        errors << cannotWrite(name) + QStringLiteral(" (") + part.errorString() + QStringLiteral(")");
    }
    failDocument(errors.join(QStringLiteral("\n")), false);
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
    const QString title = docName_.isEmpty() ? QCoreApplication::applicationName() : docName_;
    const bool pdf = !sendsToQueue();
    if (pdf) {
        if (!startPdfFile()) return nullptr;
        sheetFile_ = partFile_;
    } else {
        // A queue's document waits in the temporary folder until the queue
        // has it.
        QTemporaryFile temp(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                .filePath(QStringLiteral("orrerium-sheet-XXXXXX.pdf")));
        temp.setAutoRemove(false);
        if (!temp.open()) {
            failDocument(cannotWrite(temp.fileName()), false);
            return nullptr;
        }
        sheetFile_ = temp.fileName();
        temp.close();
    }
    // The document is drawn with the chosen printer's page.
    sheet_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    sheet_->setOutputFormat(QPrinter::PdfFormat);
    sheet_->setResolution(Resolution);
    sheet_->setFullPage(printer_->fullPage());
    sheet_->setPageLayout(printer_->pageLayout());
    sheet_->setDocName(title);
    sheet_->setCreator(QCoreApplication::applicationName());
    sheet_->setOutputFileName(sheetFile_);
    if (!painter_.begin(target())) {
        if (!pdf) QFile::remove(sheetFile_);
        sheetFile_.clear();
        sheet_.reset();
        failDocument(pdf ? cannotWrite(currentFile_)
                         : QStringLiteral("The printer ") + printer_->printerName() +
                               QStringLiteral(" cannot start the document."),
                     pdf && currentFile_ == chosenFile_);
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

void Printer::closeSheet()
{
    if (open_ && !failed_) {
        EndTraces();
        const bool ended = painter_.end();
        const bool toFile = !currentFile_.isEmpty(), chosen = toFile && currentFile_ == chosenFile_;
        if (ended && pdfComplete(sheetFile_)) {
            // It waits behind the sheets kept before.
            kept_.append(Sheet{sheetFile_, sheet_->docName(), currentFile_, chosen});
        } else {
            // An incomplete sheet (a full disk) is of no use to anyone.
            setError(cannotWrite(toFile ? currentFile_ : sheetFile_), chosen);
            QFile::remove(sheetFile_);
        }
    }
    sheet_.reset();
    sheetFile_.clear();
    resetDocument();
}

QString Printer::EndDoc()
{
    if (sending_) {
        // Called while the last EndDoc waits for a queue (the program ends):
        // a document begun meanwhile is kept with the others.
        closeSheet();
        interruptSending();
        return QString();
    }
    interrupted_ = false;
    // A document that could not be started keeps its reason.
    if (!(open_ && failed_)) {
        lastError_.clear();
        lastErrorToFile_ = false;
    }
    closeSheet();
    const QString file = deliverKept();
    lastFile_ = file;
    return file;
}

QString Printer::deliverKept()
{
    QString file;
    while (!kept_.isEmpty()) {
        const Sheet sheet = kept_.first();
        QString written;
        bool delivered;
        if (sendsToQueue()) {
            delivered = handToQueue(sheet);
            // The program ended meanwhile: what is left is its business.
            if (interrupted_) {
                lastError_.clear();
                return QString();
            }
        } else {
            const bool chosen = !chosenFile_.isEmpty();
            written = writeSheet(sheet, pdfNameFor(sheet), chosen);
            delivered = !written.isEmpty();
        }
        if (!delivered) break;
        QFile::remove(sheet.file);
        kept_.removeFirst();
        if (!written.isEmpty()) file = written;
    }
    return file;
}

QString Printer::pdfNameFor(const Sheet& sheet) const
{
    if (!chosenFile_.isEmpty()) return chosenFile_;
    // A numbered file keeps the name it was begun with, unless another
    // document has taken it meanwhile.
    if (!sheet.name.isEmpty() && !sheet.chosen)
        return QFile::exists(sheet.name) ? nextPdfName(QFileInfo(sheet.name).absolutePath()) : sheet.name;
    return nextPdfName(pdfFolder());
}

QString Printer::writeSheet(const Sheet& sheet, const QString& name, bool chosen)
{
    // Complete before it takes its name: a file the user named is replaced
    // as a whole.
    const QString part = partName(name);
    QString why;
    if (sheet.file != part) {
        QFile::remove(part);
        why = copyIntoNewFile(sheet.file, part);
    }
    if (why.isEmpty()) {
        if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(name).constData()) == 0) return name;
        why = QString::fromLocal8Bit(std::strerror(errno));
    }
    // The sheet itself stays, to be delivered again.
    if (sheet.file != part) QFile::remove(part);
    setError(cannotWrite(name) + QStringLiteral(" (") + why + QStringLiteral(")"), chosen);
    return QString();
}

bool Printer::handToQueue(const Sheet& sheet)
{
    // The queue gets the finished PDF through the CUPS library, with the
    // choices made in the printer dialog. The library may wait a long time
    // for a print service that does not answer: it works on a thread of its
    // own while the events go on, until the queue has the sheet or the time
    // is up.
    QueueJob job;
    const QString queue = printer_->printerName();
    job.queue = queue.toUtf8();
    job.file = QFile::encodeName(sheet.file);
    job.title = sheet.title.toUtf8();
    const QStringList chosen = printer_->printEngine()->property(CupsOptions).toStringList();
    for (int i = 0; i + 1 < chosen.size(); i += 2) job.options.append({chosen[i].toUtf8(), chosen[i + 1].toUtf8()});
    job.copies = printer_->copyCount();
    job.limitMs = queueLimitMs_;
    QueueHandover handover(job);
    handover_ = &handover;
    sending_ = true;
    QElapsedTimer clock;
    clock.start();
    {
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (handover.done() || interrupted_ || clock.elapsed() >= queueLimitMs_) loop.quit();
        });
        poll.start();
        if (!handover.done()) loop.exec();
    }
    // A loop that could not run (the program is quitting) leaves a short wait.
    if (!handover.done() && !interrupted_)
        handover.waitDone(int(std::clamp<qint64>(queueLimitMs_ - clock.elapsed(), 0, 2000)));
    // Out of time: given up, unless it is just ending.
    if (!handover.done() && !interrupted_) {
        handover.cancel();
        handover.waitDone(300);
    }
    sending_ = false;
    handover_ = nullptr;
    if (interrupted_) return false;
    const QString name = queue.isEmpty() ? QStringLiteral("(the default printer)") : queue;
    const QueueOutcome outcome = handover.done() ? handover.outcome() : QueueOutcome::NoAnswer;
    switch (outcome) {
    case QueueOutcome::Taken:
        return true;
    case QueueOutcome::NotRunning:
        setError(QStringLiteral("The print service is not running: the sheet could not be handed to the printer ") +
                     name + QStringLiteral("."),
                 false);
        break;
    case QueueOutcome::NoAnswer:
        setError(QStringLiteral("The print service did not answer within %1 seconds: the sheet could not be handed "
                                "to the printer ")
                         .arg((queueLimitMs_ + 999) / 1000) +
                     name + QStringLiteral("."),
                 false);
        break;
    case QueueOutcome::Refused:
        setError(handover.errorText().isEmpty()
                     ? QStringLiteral("The printer ") + name + QStringLiteral(" did not take the document.")
                     : handover.errorText(),
                 false);
        break;
    case QueueOutcome::NoLibrary:
        setError(QStringLiteral("The printer ") + name + QStringLiteral(" cannot be reached."), false);
        break;
    }
    return false;
}

void Printer::interruptSending()
{
    if (!handover_ || interrupted_) return;
    interrupted_ = true;
    // The hand-over is given up; one that is about to end is let end.
    handover_->cancel();
    handover_->waitDone(300);
    lastError_.clear();
    lastErrorToFile_ = false;
    if (handover_->done() && handover_->outcome() == QueueOutcome::Taken) {
        // The queue took it just in time.
        if (!kept_.isEmpty()) QFile::remove(kept_.takeFirst().file);
        return;
    }
    setError(QStringLiteral("The sheet was being handed to the printer ") + printer_->printerName() +
                 QStringLiteral(" when the program ended."),
             false);
}

void Printer::KillDoc()
{
    // Nothing is handed to a queue: the document and the kept sheets are
    // files of their own, removed.
    if (sending_) interruptSending();
    for (const Sheet& k : std::as_const(kept_)) QFile::remove(k.file);
    kept_.clear();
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

QStringList Printer::SaveKeptAsPdf()
{
    if (sending_) interruptSending();
    // Numbered files in the program's folder, never over a file chosen.
    QStringList files;
    const QString chosen = chosenFile_;
    chosenFile_.clear();
    while (!kept_.isEmpty()) {
        const Sheet sheet = kept_.first();
        lastError_.clear();
        const QString name = writeSheet(sheet, pdfNameFor(sheet), false);
        if (name.isEmpty()) break;
        QFile::remove(sheet.file);
        kept_.removeFirst();
        files << name;
    }
    chosenFile_ = chosen;
    return files;
}

} // namespace orr
