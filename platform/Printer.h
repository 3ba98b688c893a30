// The printer the programs draw figures on. Its page is measured in twips and
// divided into printer pixels of a whole number of twips (720 dpi: 2 twips).
// A document starts with the first drawing and ends with EndDoc; KillDoc
// drops it, leaving no sheet and no file. Where the machine has no real
// printer, or its print service does not answer, documents become PDF files
// named after the program and numbered, in the current folder, or in the
// user's documents folder where the current one cannot be written; a file
// the user chose in the printer dialog is written where he chose it. Every
// document is drawn into a PDF file of its own with the chosen printer's
// page: beside its final name when it is for a PDF file, in the temporary
// folder when it is for a print queue. At EndDoc the finished sheet goes
// where the printer chosen last sends it (the user may choose another
// printer or a file while a document is open): a PDF file takes its name
// only when it is complete, and a queue gets the file whole, handed over
// without blocking the windows and within a time limit. A sheet that could
// not be delivered is kept to be sent again, and saved as a PDF file when
// the program ends.
//
// The print service is asked about its printers only after it answered a
// question put on a thread of its own within a short limit: the toolkit's
// own printer functions wait on the window's thread, for minutes where the
// service has stopped answering.
#pragma once

#include "Canvas.h"
#include "Twips.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QList>
#include <QPolygon>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPdfWriter;
class QPrinter;
class QWidget;

namespace orr {

class QueueHandover;

class Printer : public Canvas {
public:
    static Printer& instance();
    ~Printer() override;

    static constexpr int Resolution = 720;
    int TwipsPerPixelX() const { return TwipsPerInch / Resolution; }
    int TwipsPerPixelY() const { return TwipsPerInch / Resolution; }
    // The whole sheet, in twips.
    long Width() const;
    long Height() const;
    // The printable area actually in force (the printer's own margins), in
    // twips from the sheet's top left corner. The printer's pixels start at
    // its top left corner.
    long PrintableLeft() const;
    long PrintableTop() const;
    long PrintableWidth() const;
    long PrintableHeight() const;

    // The message a printing failure is shown with: the error, then the
    // printer problem.
    static QString FailureText(const QString& error);
    // The message for lastError: a file the user chose in the printer dialog
    // is named as a file, not as the system printer.
    QString lastFailureText() const;

    // The machine has a printer, as found when the printer was last looked
    // at (the first use, Choose printer): false where the print service did
    // not answer.
    bool HasRealPrinter() const;
    // The last look found a print service that did not answer.
    bool serviceSilent() const { return serviceSilent_; }
    // Tells the user, once, that figures go to PDF files because the print
    // service did not answer (looking at the printers first if need be).
    void TellIfServiceSilent();
    QString DeviceName() const;
    // Lets the user choose the printer (through the interceptable box
    // function); false when cancelled. The printers are looked at anew:
    // where there is none, or the service does not answer, the user is told
    // that figures go to PDF files, and they do from then on.
    bool ChoosePrinter();
    bool runChoiceDialog(QWidget* parent);
    // How long the print service may take to answer whether it is there.
    static constexpr int ServiceLimitMs = 3000;
    // How long a print queue may take to take a sheet when the program ends.
    static constexpr int ProgramEndLimitMs = 2000;

    // The name the next document carries: the print job's title on a
    // printer, the title of a PDF file.
    void setDocName(const QString& name) { docName_ = name; }

    // A document is open from its first drawing until EndDoc or KillDoc,
    // also when it could not be started (documentFailed).
    bool documentOpen() const { return open_; }
    // The open document could not be started: the user has been told once,
    // and drawing goes nowhere until the document is ended or killed.
    bool documentFailed() const { return open_ && failed_; }
    void NewPage();
    // Ends the document and sends it where the printer chosen last sends it,
    // after the sheets kept before (they go first, in turn); with no
    // document open it sends only those. Returns the PDF file written last,
    // or an empty text for a real printer and for a document that could not
    // be delivered. A complete sheet that could not be delivered (the queue
    // refused it or did not answer, the file could not take it) is kept
    // (sheetsKept) for the next EndDoc, to this printer or to another one
    // chosen meanwhile, or to a PDF file. While a sheet is handed to a queue
    // the events go on (sending); an EndDoc or KillDoc called meanwhile (the
    // program ends) gives the hand-over up and leaves the sheet kept.
    QString EndDoc();
    // A sheet is being handed to a print queue (EndDoc has not returned).
    bool sending() const { return sending_; }
    // Documents are sent to a print queue (not written to a PDF file).
    bool sendsToQueue() const;
    // Drops the open document and every sheet kept: nothing reaches a queue.
    void KillDoc();
    int sheetsKept() const { return static_cast<int>(kept_.size()); }
    // The job a given-up hand-over of kept sheet `i` left in a queue (0:
    // none); asked for before the sheet is sent again.
    int keptJob(int i) const { return i >= 0 && i < kept_.size() ? kept_[i].job : 0; }
    // The program ends: the open document is ended and sent as EndDoc sends
    // it, except that nothing is handed to a queue that failed before in
    // this run or was being handed a sheet, and no queue is waited for
    // longer than ProgramEndLimitMs. Every sheet that is not delivered is
    // saved as a numbered PDF file in the program's folder (or the user's
    // documents folder), and the user is told why and where; a sheet no
    // folder takes stays where it is, and the message says where. Returns
    // the PDF file the document became where that was its destination.
    QString EndAtProgramEnd();
    // What was said about the last sheet that was not sent because its
    // earlier hand-over had reached the queue after all; empty otherwise.
    QString lastNotice() const { return lastNotice_; }
    QString lastOutputFile() const { return lastFile_; }
    // The user chose a file rather than a printer in the printer dialog.
    bool fileChosen() const { return !chosenFile_.isEmpty(); }
    // Why the last document went nowhere (its PDF file could not be written,
    // the print queue refused it); empty when it was delivered.
    QString lastError() const { return lastError_; }

    // Measuring: between beginMeasure and endMeasure drawing goes nowhere
    // and starts no document, and the printer notes the lowest pixel row it
    // would have reached; endMeasure returns that row (-1 when nothing was
    // drawn) and gives back the drawing state of beginMeasure.
    void beginMeasure();
    long endMeasure();
    bool measuring() const { return measuring_; }

    // Tests and machines without printers: force the PDF printer, into
    // `folder` (standing for the current folder when given).
    void usePdf(const QString& folder = QString());
    // Tests: print on the system's print queue `name`, its default queue
    // when empty.
    void useSystemPrinter(const QString& name = QString());
    // Tests: the sheet's size (the printer's own when never set).
    void usePaper(std::optional<QPageSize::PageSizeId> paper);
    // Tests: how long a print queue may take to take a sheet.
    void setQueueTimeLimit(int ms) { queueLimitMs_ = ms; }
    int queueTimeLimit() const { return queueLimitMs_; }

    void Cls() override {}

    // A path drawn a piece at a time, such as a body's trace: a line that
    // starts where the last line of the same trace (a number from 0) ended,
    // with the same pen, continues it. A trace goes on the page as one
    // connected line when it breaks off, when anything else is drawn, at a
    // new page and at the end of the document; a killed document drops it.
    // The page looks as if each line had been drawn by Line, but the
    // document holds far fewer drawings. A line in another colour than the
    // traces held first puts those on the page (lines that cross keep their
    // order); one that is not solid, or in exclusive-or mode, is drawn at
    // once by Line, as is every line while measuring.
    void TraceLine(int trace, double x1, double y1, double x2, double y2, const QColor& c);
    // Puts every trace held on the page.
    void EndTraces();

protected:
    QPainter* painter() override;
    double deviceWidth() const override;
    double deviceHeight() const override;
    double twipsPerDevicePixel() const override { return double(TwipsPerInch) / Resolution; }
    QPaintDevice* fontDevice() const override;
    void changed(const QRect& deviceRect) override;

private:
    Printer();
    // The painter of the open document (started by the first drawing), or
    // of the measurement; null when the document could not be started.
    QPainter* documentPainter();
    // The page's size in device pixels: asked for at every line drawn, and
    // costly to ask the printer for; forgotten whenever the printer or its
    // page may change.
    QSizeF pageSize() const;
    mutable std::optional<QSizeF> pageSize_;
    // The traces held: the pen and the points of each, and the part of the
    // page they touch.
    struct Trace {
        QPen pen;
        QPolygon points;
        QRect reach;
    };
    std::vector<Trace> traces_;
    bool tracesHeld_ = false;
    void drawTrace(Trace& t);
    void ensurePrinter() const;
    // Looks at the printers: asks the service whether it answers (within
    // ServiceLimitMs), then the toolkit for its queues.
    enum class Look { Queues, NoQueue, NoAnswer };
    Look lookAtPrinters() const;
    void makeQueuePrinter() const;
    void usePdfLayout() const;
    QPageLayout layout() const;
    bool startPdfFile();
    void failDocument(const QString& error, bool toFile);
    void setError(const QString& error, bool toFile);
    QString pdfFolder() const;
    void resetDocument();

    // The printer chosen where the machine has one: where documents go, and
    // what they are measured and laid out with. It is never drawn on, so
    // that the printer dialog may change it while a document is open. Null
    // where documents become PDF files for want of a printer (or of a print
    // service that answers): they are laid out on pdfLayout_.
    mutable std::unique_ptr<QPrinter> printer_;
    mutable QPageLayout pdfLayout_;
    // The printer (or the PDF layout) was chosen since the last change.
    mutable bool decided_ = false;
    // The last look found the print service silent, and the user was told.
    mutable bool serviceSilent_ = false;
    mutable bool silenceTold_ = false;
    // Where figures go for want of a printer, and why; told to the user.
    QString pdfPromise() const;
    void tellPdfPromise() const;
    // Text is measured as on the sheet: on a PDF device of the same
    // resolution, which never asks the print service.
    mutable std::unique_ptr<QPdfWriter> fontDevice_;
    // The open document is drawn into a PDF file of its own (sheetFile_)
    // and delivered whole at EndDoc, so that a sheet that cannot be
    // delivered is still there to be sent again.
    std::unique_ptr<QPdfWriter> sheet_;
    QString sheetFile_;
    // A finished sheet waiting to be delivered: its file, its job title,
    // and the PDF file it was begun for (empty when begun for a queue).
    struct Sheet {
        QString file, title, name;
        bool chosen = false; // name is a file the user chose
        // Why it was not delivered the last time it was sent.
        QString why;
        // The job a hand-over given up left in the queue.
        int job = 0;
    };
    QList<Sheet> kept_;
    // Ends the open document's drawing; a complete sheet joins the kept ones.
    void closeSheet();
    // The same before the sheets are delivered: the last delivery's words
    // are forgotten.
    void closeForDelivery();
    // Sends the kept sheets in turn, a queue waited for at most
    // `queueLimitMs` (with the events going on when `runEvents`), until one
    // is not delivered; the PDF file written last.
    QString deliverKept(int queueLimitMs, bool runEvents);
    // True when the queue took the sheet; otherwise why not, and the job a
    // hand-over given up left in the queue.
    bool handToQueue(const Sheet& sheet, int limitMs, bool runEvents, int& jobLeft, QString& why);
    // The sheet as the PDF file `name`; empty, and why, when it cannot be.
    QString writeSheet(const Sheet& sheet, const QString& name, QString& why);
    // Writes a sheet as a numbered PDF file: in the program's folder (or
    // where it was begun), else in the documents folder. The file, or empty
    // and why.
    QString writeNumbered(const Sheet& sheet, QString& why);
    // The folders a numbered PDF file may go to: `first`, else the user's
    // documents folder.
    QStringList pdfFolders(const QString& first) const;
    void interruptSending();
    QueueHandover* handover_ = nullptr;
    bool sending_ = false;
    bool interrupted_ = false;
    int queueLimitMs_ = 20000;
    // Queues that did not take a sheet in this run (by name, empty for the
    // default one) since they last took one: the program's end hands them
    // nothing.
    QStringList failedQueues_;
    QString queueName() const;
    QString lastNotice_;
    QPdfWriter* target() const { return sheet_.get(); }
    QPainter painter_;
    // Measuring: drawings recorded nowhere but for their lowest row.
    struct Measure;
    std::unique_ptr<Measure> measure_;
    bool measuring_ = false;
    long lowestRow_ = -1;
    bool open_ = false;
    bool failed_ = false;
    bool pageDirty_ = false;
    bool newPagePending_ = false;
    bool forcePdf_ = false;
    QString pdfFolder_, systemPrinter_;
    // The file the user chose in the printer dialog ("Print to File"):
    // every document is written there; empty for the numbered files.
    QString chosenFile_;
    std::optional<QPageSize::PageSizeId> paper_;
    QString docName_;
    QString currentFile_, partFile_, lastFile_, lastError_;
    bool lastErrorToFile_ = false;
};

} // namespace orr
