// The printer the programs draw figures on. Its page is measured in twips and
// divided into printer pixels of a whole number of twips (720 dpi: 2 twips).
// A document starts with the first drawing and ends with EndDoc; KillDoc
// drops it, leaving no sheet and no file. Where the machine has no real
// printer, documents become PDF files named after the program and numbered,
// in the current folder, or in the user's documents folder where the current
// one cannot be written; a file the user chose in the printer dialog is
// written where he chose it. A PDF file is written beside its final name and
// takes that name only when it is complete.
#pragma once

#include "Canvas.h"
#include "Twips.h"

#include <QPageSize>
#include <QString>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace orr {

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

    bool HasRealPrinter() const;
    QString DeviceName() const;
    // Lets the user choose the printer (through the interceptable box
    // function); false when cancelled.
    bool ChoosePrinter();
    bool runChoiceDialog(QWidget* parent);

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
    // Ends the document; returns the PDF file written, or an empty text for a
    // real printer and for a document that could not be delivered.
    QString EndDoc();
    void KillDoc();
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

    void Cls() override {}

protected:
    QPainter* painter() override;
    double deviceWidth() const override;
    double deviceHeight() const override;
    double twipsPerDevicePixel() const override { return double(TwipsPerInch) / Resolution; }
    QPaintDevice* fontDevice() const override;
    void changed(const QRect& deviceRect) override;

private:
    Printer();
    void ensurePrinter() const;
    bool startPdfFile();
    bool finishPdfFile();
    void failDocument(const QString& error);
    QString pdfFolder() const;
    void resetDocument();

    mutable std::unique_ptr<QPrinter> printer_;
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
};

} // namespace orr
