#include "Printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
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
#include "System.h"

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

Printer::Look Printer::lookAtPrinters() const
{
    serviceSilent_ = false;
    silenceTold_ = false;
    if (forcePdf_) return Look::NoQueue;
    Hourglass(true);
    const ServiceAnswer answer = AskPrintService(ServiceLimitMs);
    Hourglass(false);
    if (answer == ServiceAnswer::NoAnswer) {
        serviceSilent_ = true;
        return Look::NoAnswer;
    }
    // With no service there is nothing for the toolkit to find.
    if (answer != ServiceAnswer::Answers) return Look::NoQueue;
    return QPrinterInfo::availablePrinterNames().isEmpty() ? Look::NoQueue : Look::Queues;
}

void Printer::makeQueuePrinter() const
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pageSize_.reset();
    if (!systemPrinter_.isEmpty()) printer_->setPrinterName(systemPrinter_);
    printer_->setResolution(Resolution);
    printer_->setFullPage(false);
    if (paper_) printer_->setPageSize(QPageSize(*paper_));
    // The toolkit found no valid printer after all.
    if (printer_->outputFormat() == QPrinter::PdfFormat) usePdfLayout();
}

void Printer::usePdfLayout() const
{
    printer_.reset();
    pageSize_.reset();
    // A PDF page can be printed to its edges; a narrow margin of 4 points
    // (80 twips) on each side gives the printable area of a desk printer.
    pdfLayout_ = QPageLayout(QPageSize(paper_.value_or(QPageSize::A4)), QPageLayout::Portrait, QMarginsF(4, 4, 4, 4),
                             QPageLayout::Point);
}

void Printer::ensurePrinter() const
{
    if (decided_) return;
    decided_ = true;
    if (lookAtPrinters() == Look::Queues) makeQueuePrinter();
    else usePdfLayout();
}

QPageLayout Printer::layout() const
{
    ensurePrinter();
    return printer_ ? printer_->pageLayout() : pdfLayout_;
}

bool Printer::HasRealPrinter() const
{
    ensurePrinter();
    return printer_ != nullptr;
}

bool Printer::sendsToQueue() const
{
    ensurePrinter();
    return printer_ && printer_->outputFormat() != QPrinter::PdfFormat;
}

QString Printer::DeviceName() const
{
    if (!sendsToQueue()) return QStringLiteral("PDF file");
    return printer_->printerName();
}

QString Printer::queueName() const { return printer_ ? printer_->printerName() : QString(); }

void Printer::usePdf(const QString& folder)
{
    if (open_) KillDoc();
    chosenFile_.clear();
    forcePdf_ = true;
    pdfFolder_ = folder;
    printer_.reset();
    decided_ = false;
    failedQueues_.clear();
}

void Printer::useSystemPrinter(const QString& name)
{
    if (open_) KillDoc();
    chosenFile_.clear();
    forcePdf_ = false;
    systemPrinter_ = name;
    printer_.reset();
    decided_ = false;
    failedQueues_.clear();
}

void Printer::usePaper(std::optional<QPageSize::PageSizeId> paper)
{
    if (open_) KillDoc();
    paper_ = paper;
    printer_.reset();
    decided_ = false;
}

long Printer::Width() const
{
    return static_cast<long>(layout().fullRect(QPageLayout::Point).width() * 20);
}

long Printer::Height() const
{
    return static_cast<long>(layout().fullRect(QPageLayout::Point).height() * 20);
}

long Printer::PrintableLeft() const { return std::lround(layout().paintRect(QPageLayout::Point).left() * 20); }

long Printer::PrintableTop() const { return std::lround(layout().paintRect(QPageLayout::Point).top() * 20); }

long Printer::PrintableWidth() const
{
    return static_cast<long>(layout().paintRect(QPageLayout::Point).width() * 20);
}

long Printer::PrintableHeight() const
{
    return static_cast<long>(layout().paintRect(QPageLayout::Point).height() * 20);
}

QSizeF Printer::pageSize() const
{
    if (!pageSize_) pageSize_ = QSizeF(layout().paintRectPixels(Resolution).size());
    return *pageSize_;
}

double Printer::deviceWidth() const { return pageSize().width(); }

double Printer::deviceHeight() const
{
    // Measured drawings may reach below the page: they are not cut there.
    if (measuring_) return 1e7;
    return pageSize().height();
}

QPaintDevice* Printer::fontDevice() const
{
    if (!fontDevice_) {
        // Never painted on: no file is ever made.
        fontDevice_ = std::make_unique<QPdfWriter>(QString());
        fontDevice_->setResolution(Resolution);
    }
    return fontDevice_.get();
}

QString Printer::pdfFolder() const { return pdfFolder_.isEmpty() ? QDir::currentPath() : pdfFolder_; }

QString Printer::pdfPromise() const
{
    // Where the program's folder cannot be written, the files go to the
    // user's documents folder (see startPdfFile).
    QTemporaryFile probe(QDir(pdfFolder()).filePath(QStringLiteral("probe-XXXXXX")));
    const QString where =
        probe.open() ? QStringLiteral("in the program's folder")
                     : QStringLiteral("in the folder ") +
                           QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString why =
        serviceSilent_
            ? QStringLiteral("The print service did not answer within %1 seconds. ").arg(ServiceLimitMs / 1000)
            : QStringLiteral("No printer is installed on this computer. ");
    return why + QStringLiteral("Figures are printed into PDF files ") + where + QStringLiteral(".");
}

void Printer::tellPdfPromise() const
{
    silenceTold_ = true;
    MsgBox(pdfPromise(), vbInformation, "Print Job");
}

void Printer::TellIfServiceSilent()
{
    ensurePrinter();
    if (serviceSilent_ && !silenceTold_) tellPdfPromise();
}

bool Printer::runChoiceDialog(QWidget* parent)
{
    // A printer may have come or gone, the print service may have stopped
    // or come back, since the last look.
    const Look look = lookAtPrinters();
    decided_ = true;
    if (look != Look::Queues) {
        // From now on the figures go where the message says.
        usePdfLayout();
        chosenFile_.clear();
        tellPdfPromise();
        return true;
    }
    if (!printer_) makeQueuePrinter();
    if (!printer_) return true;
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
    QStringList errors;
    for (const QString& folder : pdfFolders(pdfFolder())) {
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
    // The document is drawn with the chosen printer's page, on a PDF
    // writer: unlike the toolkit's printer, it never asks the print service.
    sheet_ = std::make_unique<QPdfWriter>(sheetFile_);
    sheet_->setResolution(Resolution);
    sheet_->setPageLayout(layout());
    sheet_->setTitle(title);
    sheet_->setCreator(QCoreApplication::applicationName());
    if (!painter_.begin(target())) {
        if (!pdf) QFile::remove(sheetFile_);
        sheetFile_.clear();
        sheet_.reset();
        failDocument(pdf ? cannotWrite(currentFile_)
                         : QStringLiteral("The printer ") + queueName() + QStringLiteral(" cannot start the document."),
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
            kept_.append(Sheet{sheetFile_, sheet_->title(), currentFile_, chosen, QString(), 0});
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
    closeForDelivery();
    const QString file = deliverKept(queueLimitMs_, true);
    lastFile_ = file;
    return file;
}

void Printer::closeForDelivery()
{
    lastNotice_.clear();
    // A document that could not be started keeps its reason.
    if (!(open_ && failed_)) {
        lastError_.clear();
        lastErrorToFile_ = false;
    }
    closeSheet();
}

QString Printer::deliverKept(int queueLimitMs, bool runEvents)
{
    QString file;
    while (!kept_.isEmpty()) {
        const Sheet sheet = kept_.first();
        QString written, why;
        bool delivered;
        bool toFile = false;
        int job = 0;
        if (sendsToQueue()) {
            delivered = handToQueue(sheet, queueLimitMs, runEvents, job, why);
            // The program ended meanwhile: what is left is its business.
            if (interrupted_) {
                lastError_.clear();
                return QString();
            }
        } else {
            toFile = !chosenFile_.isEmpty();
            written = toFile ? writeSheet(sheet, chosenFile_, why) : writeNumbered(sheet, why);
            delivered = !written.isEmpty();
        }
        if (!delivered) {
            setError(why, toFile);
            kept_.first().why = why;
            kept_.first().job = job;
            break;
        }
        QFile::remove(sheet.file);
        kept_.removeFirst();
        if (!written.isEmpty()) file = written;
    }
    return file;
}

QStringList Printer::pdfFolders(const QString& first) const
{
    // Where `first` cannot be written, the user's documents folder.
    QStringList folders{QDir(first).absolutePath()};
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents) != QDir(first)) folders << documents;
    return folders;
}

QString Printer::writeNumbered(const Sheet& sheet, QString& why)
{
    QStringList errors;
    // A numbered file goes where it was begun (its part is there), or to the
    // program's folder.
    const bool begun = !sheet.name.isEmpty() && !sheet.chosen;
    for (const QString& folder : pdfFolders(begun ? QFileInfo(sheet.name).absolutePath() : pdfFolder())) {
        QDir().mkpath(folder);
        // A numbered file keeps the name it was begun with, unless another
        // document has taken it meanwhile.
        const bool begunHere = begun && QFileInfo(sheet.name).absolutePath() == folder;
        const QString name = begunHere && !QFile::exists(sheet.name) ? sheet.name : nextPdfName(folder);
        QString e;
        const QString written = writeSheet(sheet, name, e);
        if (!written.isEmpty()) return written;
        errors << e;
    }
    why = errors.join(QStringLiteral("\n"));
    return QString();
}

QString Printer::writeSheet(const Sheet& sheet, const QString& name, QString& why)
{
    // Complete before it takes its name: a file the user named is replaced
    // as a whole.
    const QString part = partName(name);
    QString error;
    if (sheet.file != part) {
        QFile::remove(part);
        error = copyIntoNewFile(sheet.file, part);
    }
    if (error.isEmpty()) {
        if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(name).constData()) == 0) return name;
        error = QString::fromLocal8Bit(std::strerror(errno));
    }
    // The sheet itself stays, to be delivered again.
    if (sheet.file != part) QFile::remove(part);
    why = cannotWrite(name) + QStringLiteral(" (") + error + QStringLiteral(")");
    return QString();
}

bool Printer::handToQueue(const Sheet& sheet, int limitMs, bool runEvents, int& jobLeft, QString& why)
{
    // The queue gets the finished PDF through the CUPS library, with the
    // choices made in the printer dialog. The library may wait a long time
    // for a print service that does not answer: it works on a thread of its
    // own while the events go on, until the queue has the sheet or the time
    // is up.
    QueueJob job;
    const QString queue = queueName();
    job.queue = queue.toUtf8();
    job.file = QFile::encodeName(sheet.file);
    job.title = sheet.title.toUtf8();
    const QStringList chosen = printer_->printEngine()->property(CupsOptions).toStringList();
    for (int i = 0; i + 1 < chosen.size(); i += 2) job.options.append({chosen[i].toUtf8(), chosen[i + 1].toUtf8()});
    job.copies = printer_->copyCount();
    job.limitMs = limitMs;
    job.earlierJob = sheet.job;
    QueueHandover handover(job);
    handover_ = &handover;
    sending_ = true;
    QElapsedTimer clock;
    clock.start();
    // The program's end quits every event loop: the loop below then returns
    // without having been told to.
    bool programEnds = false;
    if (runEvents && !handover.done()) {
        QEventLoop loop;
        bool toldToQuit = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (handover.done() || interrupted_ || clock.elapsed() >= limitMs) {
                toldToQuit = true;
                loop.quit();
            }
        });
        poll.start();
        loop.exec();
        programEnds = !toldToQuit && !interrupted_;
    } else if (!runEvents) {
        handover.waitDone(limitMs);
    }
    // Given up at once when the program ends; otherwise out of time: given
    // up, unless it is just ending.
    if (programEnds) interruptSending();
    if (!handover.done() && !interrupted_) {
        handover.cancel();
        handover.waitDone(300);
    }
    sending_ = false;
    handover_ = nullptr;
    if (interrupted_) return false;
    const QString name = queue.isEmpty() ? QStringLiteral("(the default printer)") : queue;
    const QueueOutcome outcome = handover.done() ? handover.outcome() : QueueOutcome::NoAnswer;
    // A job the hand-over made and left behind is asked for the next time;
    // one it gave up before making keeps the earlier one's question.
    jobLeft = handover.jobId() ? handover.jobId() : outcome == QueueOutcome::Refused ? 0 : sheet.job;
    failedQueues_.removeAll(queue);
    switch (outcome) {
    case QueueOutcome::Taken:
        return true;
    case QueueOutcome::AlreadyTaken:
        lastNotice_ = QStringLiteral("The printer ") + name +
                      QStringLiteral(" had taken the sheet before the print service stopped answering: it is not "
                                     "sent again.");
        return true;
    case QueueOutcome::NotRunning:
        why = QStringLiteral("The print service is not running: the sheet could not be handed to the printer ") + name +
              QStringLiteral(".");
        break;
    case QueueOutcome::NoAnswer:
        why = QStringLiteral("The print service did not answer within %1 seconds: the sheet could not be handed "
                             "to the printer ")
                      .arg((limitMs + 999) / 1000) +
              name + QStringLiteral(".");
        break;
    case QueueOutcome::Refused:
        why = handover.errorText().isEmpty()
                  ? QStringLiteral("The printer ") + name + QStringLiteral(" did not take the document.")
                  : handover.errorText();
        break;
    case QueueOutcome::NoLibrary:
        why = QStringLiteral("The printer ") + name + QStringLiteral(" cannot be reached.");
        break;
    }
    failedQueues_ << queue;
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
    // The sheet being handed over is the first one kept.
    if (kept_.isEmpty()) return;
    const QueueOutcome outcome = handover_->done() ? handover_->outcome() : QueueOutcome::NoAnswer;
    const QString queue = queueName();
    if (outcome == QueueOutcome::Taken || outcome == QueueOutcome::AlreadyTaken) {
        // The queue took it just in time.
        QFile::remove(kept_.takeFirst().file);
        failedQueues_.removeAll(queue);
        return;
    }
    Sheet& sheet = kept_.first();
    if (handover_->jobId()) sheet.job = handover_->jobId();
    sheet.why = QStringLiteral("The sheet was being handed to the printer ") + queue +
                QStringLiteral(" when the program ended.");
    // In doubt: the program's end hands it nothing more.
    if (!failedQueues_.contains(queue)) failedQueues_ << queue;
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

QString Printer::EndAtProgramEnd()
{
    // A hand-over under way is given up (the Eject that waits for it returns
    // when this does): its sheet is saved below, never handed over again.
    const bool nested = sending_;
    if (nested) interruptSending();
    closeForDelivery();
    // Sheets that could not be delivered before are not tried again: they
    // are saved below, with the reason.
    QList<Sheet> failed;
    for (qsizetype i = 0; i < kept_.size();)
        if (!kept_[i].why.isEmpty()) failed << kept_.takeAt(i);
        else ++i;
    QString file;
    const QString queue = queueName();
    const bool queueFailed = sendsToQueue() && failedQueues_.contains(queue);
    if (!nested && !queueFailed && !kept_.isEmpty()) {
        interrupted_ = false;
        // No events: the windows are going, and a queue is waited for a
        // moment only.
        file = deliverKept(std::min(queueLimitMs_, ProgramEndLimitMs), false);
    }
    lastFile_ = file;
    kept_ = failed + kept_;
    if (kept_.isEmpty()) return file;

    // What was not delivered becomes PDF files; the user is told why and
    // where before the program has gone.
    QStringList whys, saved, left, errors;
    for (const Sheet& sheet : std::as_const(kept_)) {
        const QString why = !sheet.why.isEmpty() ? sheet.why
                                                 : QStringLiteral("The sheet was not handed to the printer ") + queue +
                                                       QStringLiteral(", which did not take the one before.");
        if (!whys.contains(why)) whys << why;
        QString error;
        const QString name = writeNumbered(sheet, error);
        if (!name.isEmpty()) {
            QFile::remove(sheet.file);
            saved << QDir::toNativeSeparators(name);
        } else {
            // Where it is now is where it stays: nothing removes it.
            left << QDir::toNativeSeparators(sheet.file);
            errors << error;
        }
    }
    kept_.clear();
    QString text = whys.join(QStringLiteral("\n"));
    if (!saved.isEmpty())
        text += (saved.size() == 1 ? QStringLiteral("\n\nThe sheet was written to the file\n")
                                   : QStringLiteral("\n\nThe sheets were written to the files\n")) +
                saved.join(QStringLiteral("\n"));
    if (!left.isEmpty())
        text += QStringLiteral("\n\n") + errors.join(QStringLiteral("\n")) +
                (left.size() == 1 ? QStringLiteral("\nThe sheet is still in the file\n")
                                  : QStringLiteral("\nThe sheets are still in the files\n")) +
                left.join(QStringLiteral("\n"));
    MsgBox(text, vbExclamation, QStringLiteral("Print Job"));
    return file;
}

} // namespace orr
