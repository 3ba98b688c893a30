// The printer the programs draw figures on. Its page is measured in twips and
// divided into printer pixels of a whole number of twips (720 dpi: 2 twips).
// A document starts with the first drawing and ends with EndDoc; KillDoc
// drops it, leaving no sheet and no file. Where the machine has no real
// printer, documents become PDF files in the current folder, named after the
// program and numbered.
#pragma once

#include "Canvas.h"
#include "Twips.h"

#include <QString>
#include <memory>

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
    // The whole sheet and its printable area, in twips.
    long Width() const;
    long Height() const;

    bool HasRealPrinter() const;
    QString DeviceName() const;
    // Lets the user choose the printer (through the interceptable box
    // function); false when cancelled.
    bool ChoosePrinter();
    bool runChoiceDialog(QWidget* parent);

    bool documentOpen() const { return open_; }
    void NewPage();
    // Ends the document; returns the PDF file written, or an empty text for a
    // real printer.
    QString EndDoc();
    void KillDoc();
    QString lastOutputFile() const { return lastFile_; }

    // Tests and machines without printers: force the PDF printer, into `folder`.
    void usePdf(const QString& folder = QString());

    void Cls() override {}

protected:
    QPainter* painter() override;
    double deviceWidth() const override;
    double deviceHeight() const override;
    double twipsPerDevicePixel() const override { return double(TwipsPerInch) / Resolution; }
    QPaintDevice* fontDevice() const override;

private:
    Printer();
    void ensurePrinter() const;
    QString nextPdfName() const;

    mutable std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool open_ = false;
    bool pageDirty_ = false;
    bool newPagePending_ = false;
    bool forcePdf_ = false;
    QString pdfFolder_;
    QString currentFile_, lastFile_;
};

} // namespace orr
