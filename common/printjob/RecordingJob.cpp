// The recording job of the print-job dialog: Begin lays the figure out,
// prints heading and legend and sets Printing; the program then draws on the
// page while the user runs it; End Picture adds frame, caption and values
// line. Instead of a figure, Begin opens a data file whose rows the program
// writes until the round ends: the program's run ends it, or End Picture,
// Eject, the data box unticked or Cancel; each closes the file with all its
// rows and leaves the dialog idle.
#include "PrintJob.h"
#include "PrintSet.h"

#include "DataRowSink.h"
#include "Dialogs.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "Printer.h"
#include "System.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QPushButton>

using namespace orr;

namespace printjob {

namespace {
const QColor LightGrey(192, 192, 192); // &HC0C0C0
const QColor Blue(0, 0, 255);          // &HFF0000

const QString NoPrinterTitle = QStringLiteral("Printer Job");

// The status box while a data file is open.
const QString WritingRowsText = QStringLiteral("Writing rows ...\nEnd Picture ends the file");
} // namespace

class RecordingJob : public PrintJob {
public:
    RecordingJob(PrintSet& dialog, RecordingHost host) : PrintJob(dialog), host_(std::move(host)), rows_(dataFile_) {}
    ~RecordingJob() override { closeDataFile(false); }

    void Begin() override;
    void EndPicture() override;
    void Eject() override;
    bool Cancel() override;
    void Reset() override;
    void NoPrinter() override;
    bool ProgramEnding(bool tellUser) override;

    const SeqFile& DataFile() const override { return dataFile_; }
    double PrintLegend() override
    {
        if (host_.PrintLegend) host_.PrintLegend(d);
        return d.Page().font().pointSizeF();
    }
    double PrintParameterValues() override
    {
        if (host_.PrintParameterValues) host_.PrintParameterValues(d);
        return d.Page().font().pointSizeF();
    }
    // The legend's line samples need a thickness above 1; a copy may put
    // the legend under the figure instead.
    bool LegendAboveFigure() const override
    {
        return d.config_.LegendBox && !d.config_.LegendUnderFigure && d.Check_Legend->isChecked() &&
               d.PrintThickness > 1;
    }

    // The legend's line samples need a thickness above 1.
    void ThicknessChanged() override { d.Check_Legend->setEnabled(d.PrintThickness > 1); }
    bool CancelOnMinimise() const override { return false; }
    bool ReloadAfterClose() const override { return false; }
    QString IdleCancelCaption() const override
    {
        return d.config_.CancelCaption.isEmpty() ? QStringLiteral("&Cancel") : d.config_.CancelCaption;
    }
    // Unticking the data box ends the round of the open file.
    void DataBoxUnticked() override
    {
        if (dataFile_.isOpen()) endDataRound();
    }
    bool SoundsOn() const override { return true; }

private:
    PrintHooks& hooks() { return d.hooks_; }
    void idleLook();
    void layout();
    void beginDataFile();
    // The file open and the program writing rows into it.
    void dataFileOpened();
    // Closes the open data file; false when its rows could not all be
    // written or put in place (the user has been told which file; an old
    // file of its name is kept, and complete rows that could not replace it
    // are kept in a file the message names).
    bool closeDataFile(bool tellUser);
    // Whatever ends a data round: the file closed with all its rows, and the
    // dialog idle, ready for a figure or another file.
    void endDataRound();
    void finishRecordedFigure();
    void killSheet();

    RecordingHost host_;
    SeqFile dataFile_;
    ZoneRowWriter rows_;
    // The load found no printer: only a data file can be made, and the
    // user's choice of it outlasts the resets.
    bool noPrinter_ = false;
    bool dataChosen_ = false;
    // The heading box as it was at the Begin of the figure being recorded.
    bool headingTicked_ = false;
    // The caption box's text at the figure's Begin.
    QString captionAtBegin_;
    // Figures ended on the sheet since it was last sent or dropped.
    bool figuresOnSheet_ = false;
};

std::unique_ptr<PrintJob> MakeRecordingJob(PrintSet& dialog, RecordingHost host)
{
    return std::make_unique<RecordingJob>(dialog, std::move(host));
}

void RecordingJob::idleLook()
{
    d.statusLook(LightGrey, QString());
    d.Command_Print->setEnabled(true);
    d.Command_End->setEnabled(false);
}

void RecordingJob::layout()
{
    // Without a printer there is no page to lay a figure out on.
    if (!noPrinter_) d.LayoutFigure();
}

// ---------------------------------------------------------------------------
// Load and reset

void RecordingJob::NoPrinter()
{
    noPrinter_ = true;
    if (!d.config_.DataFile) {
        // Without a data file there is nothing to offer instead.
        MsgBox(QStringLiteral("Your system printer not detected."), vbCritical, NoPrinterTitle);
        dataChosen_ = false;
        idleLook();
        d.loaded_ = true;
        return;
    }
    const int answer = MsgBox(QStringLiteral("Your system printer not detected.") + QStringLiteral("\n") +
                                  QStringLiteral("Now instead of printing the ") + d.config_.FiguresWord +
                                  QStringLiteral(" ") + QStringLiteral("\n") +
                                  QStringLiteral("you can write the data to an ASCII ") + QStringLiteral("\n") +
                                  QStringLiteral("file in order to use it later on."),
                              vbCritical + vbOKCancel, NoPrinterTitle);
    // OK only chooses the data file: Begin asks for its name and opens it.
    dataChosen_ = answer == vbOK;
    d.Check_Write->setChecked(dataChosen_);
    hooks().WritingData = dataChosen_;
    idleLook();
    d.loaded_ = true;
}

void RecordingJob::Reset()
{
    d.SetPrintUnits();
    layout();
    idleLook();
    d.setMarginBoxLook(d.PageEmpty);
    if (d.PrintThickness > 1) d.Check_Legend->setEnabled(true);
    const bool data = noPrinter_ && dataChosen_;
    d.Check_Write->setChecked(data);
    hooks().WritingData = data;
}

// ---------------------------------------------------------------------------
// Begin

void RecordingJob::Begin()
{
    // Begin is disabled while a figure is recorded.
    if (hooks().Printing) return;
    if (!hooks().WritingData && !noPrinter_ && !d.figureSizeGiven()) return;
    Hourglass(true);
    d.Command_Print->setEnabled(false);
    d.Command_End->setEnabled(true);
    d.statusLook(Blue, QString());

    if (hooks().WritingData) {
        beginDataFile();
        Hourglass(false);
        return;
    }
    if (noPrinter_) {
        Hourglass(false);
        MsgBox(QStringLiteral("Your system printer not detected."), vbCritical, NoPrinterTitle);
        idleLook();
        return;
    }

    // A sheet with no room left gets no figure drawn off its edge.
    if (d.config_.NoSpaceStopsBegin && !d.RoomForFigure()) {
        Hourglass(false);
        idleLook();
        return;
    }
    const bool room = d.makeRoomForFigure();
    // A sheet sent for the figure takes the figures ended so far with it.
    figuresOnSheet_ = figuresOnSheet_ && (d.Page().documentOpen() || d.Page().sheetsKept());
    if (!room) {
        Hourglass(false);
        // Nothing recorded: the sheet's figures still wait for Eject.
        if (hooks().PictureStored) d.readyLook();
        else idleLook();
        d.Command_Print->setEnabled(true);
        d.Command_End->setEnabled(false);
        return;
    }
    captionAtBegin_ = d.Text_Caption->toPlainText();
    headingTicked_ = d.startFigure();
    if (d.config_.NoSpaceStopsBegin && d.AvailableHeight <= 0) {
        // The heading took the last room (the layout has said so).
        Hourglass(false);
        idleLook();
        return;
    }
    if (LegendAboveFigure()) d.PrintLegend();
    if (d.dropFailedFigure(headingTicked_)) {
        Hourglass(false);
        return;
    }
    hooks().Printing = true;
    if (!d.config_.FigureByHost) hooks().PictureStored = true;
    d.statusLook(Blue, QStringLiteral("Proceed ..."));
    d.Command_End->setEnabled(true);
    Hourglass(false);
    // The program sets its run up again and draws on the page from now on.
    if (host_.PrintHook) host_.PrintHook();
}

void RecordingJob::beginDataFile()
{
    // A file still open from before is ended first: rows never go to two
    // files, nor to one that is not open.
    closeDataFile(true);
    const QString title = QStringLiteral("Write Data to ASCII file");
    auto giveUp = [&] {
        hooks().WritingData = false;
        d.Check_Write->setChecked(false);
        idleLook();
    };
    for (;;) {
        const QString name = InputBox(QStringLiteral("Type a name for the data file:"), title, d.config_.DataFileName);
        // Cancel, or no name, ends the question without a file.
        if (name.isEmpty()) return giveUp();
        const std::string path = QFile::encodeName(name).toStdString();
        if (SeqFile::exists(path)) {
            const int answer = MsgBox(QStringLiteral("File ") + name + QStringLiteral(" already exists. Overwrite?"),
                                      vbExclamation + vbYesNoCancel, QStringLiteral("Write Data in ASCII file"));
            if (answer == vbNo) continue;
            if (answer != vbYes) return giveUp();
        }
        // The rows go into a file beside an old one, which is replaced only
        // when the new file is complete (at its close).
        if (dataFile_.open(path, SeqFile::Mode::Replace)) {
            const QStringList columns = host_.DataColumns ? host_.DataColumns() : d.config_.DataColumns;
            for (int i = 0; i < columns.size(); ++i) {
                if (i > 0) dataFile_.nextZone();
                dataFile_.print(columns[i].toStdString());
            }
            dataFile_.endLine();
            if (!dataFile_.error()) break;
        }
        if (dataFile_.isOpen()) dataFile_.discard();
        // The name is asked again.
        MsgBox(DataFileErrorText(dataFile_, name), vbExclamation, QStringLiteral("Print Job"));
    }
    dataFileOpened();
}

void RecordingJob::dataFileOpened()
{
    hooks().WritingData = true;
    hooks().DataRows = &rows_;
    // Blue with End Picture enabled, and the user told what goes on.
    d.statusLook(Blue, WritingRowsText);
}

bool RecordingJob::closeDataFile(bool tellUser)
{
    if (!dataFile_.isOpen()) return true;
    hooks().DataRows = nullptr;
    const QString name = QFile::decodeName(QByteArray::fromStdString(dataFile_.path()));
    const bool ok = !dataFile_.error() && dataFile_.close();
    if (!ok) {
        if (dataFile_.isOpen()) dataFile_.discard();
        if (tellUser) MsgBox(DataFileErrorText(dataFile_, name), vbExclamation, QStringLiteral("Print Job"));
    }
    return ok;
}

void RecordingJob::endDataRound()
{
    closeDataFile(true);
    // Without a printer the data file stays the only choice.
    const bool data = noPrinter_ && dataChosen_;
    hooks().WritingData = data;
    {
        const QSignalBlocker quiet(d.Check_Write);
        d.Check_Write->setChecked(data);
    }
    idleLook();
}

// ---------------------------------------------------------------------------
// End Picture, Eject, Cancel

void RecordingJob::finishRecordedFigure()
{
    if (d.config_.CaptionFixedAtBegin && d.Text_Caption->toPlainText() != captionAtBegin_) {
        // The figure gets the caption of its Begin; the box keeps the text
        // typed since, for the next figure.
        const QString typed = d.Text_Caption->toPlainText();
        const QSignalBlocker quiet(d.Text_Caption);
        d.Text_Caption->setPlainText(captionAtBegin_);
        d.finishFigure();
        d.Text_Caption->setPlainText(typed);
    } else {
        d.finishFigure();
    }
    hooks().Printing = false;
    if (d.dropFailedFigure(headingTicked_)) return;
    figuresOnSheet_ = true;
}

void RecordingJob::EndPicture()
{
    if (d.config_.EndPictureEnablesEject) d.Command_Eject->setEnabled(true);
    if (dataFile_.isOpen()) endDataRound();
    if (d.config_.FigureByHost) {
        // Eject waits for a figure the program has put on the sheet; a
        // figure ended without one still gets its caption.
        d.Command_Eject->setEnabled(hooks().PictureStored);
        if (hooks().Printing) {
            finishRecordedFigure();
            d.readyLook();
            d.Command_Print->setEnabled(true);
            d.LayoutFigure();
        }
    } else if (hooks().Printing) {
        finishRecordedFigure();
        if (hooks().PictureStored) {
            d.readyLook();
            d.Command_Eject->setEnabled(true);
            d.Command_End->setEnabled(false);
            d.Command_Print->setEnabled(true);
            d.LayoutFigure();
        }
    }
    hooks().Printing = false;
}

void RecordingJob::Eject()
{
    if (dataFile_.isOpen()) {
        endDataRound();
        return;
    }
    if (d.config_.FigureByHost) {
        hooks().PictureStored = false;
        d.Command_Eject->setEnabled(false);
    }
    if (d.PageEmpty && !d.Page().sheetsKept()) {
        layout();
        return;
    }
    hooks().Printing = false;
    d.ejectSheet();
    figuresOnSheet_ = d.Page().sheetsKept() > 0;
    d.Command_End->setEnabled(false);
    if (!figuresOnSheet_) d.disableEject();
}

void RecordingJob::killSheet()
{
    hooks().Printing = false;
    d.Page().KillDoc();
    hooks().PictureStored = false;
    figuresOnSheet_ = false;
    // The killed document takes the sheet with it: the next figure starts
    // at the top of a new one.
    d.PageEmpty = true;
    d.disableEject();
    layout();
}

bool RecordingJob::Cancel()
{
    if (d.config_.CancelKeepsSheet) {
        if (hooks().Printing) {
            hooks().Printing = false;
            // The next figure goes under what was drawn of this one.
            d.SetPrintTop(d.PrintTop + d.PrintHeight + static_cast<int>(IntDiv(600, d.TwipsPerPixelY)));
            figuresOnSheet_ = d.Page().documentOpen();
            if (figuresOnSheet_) d.Command_Eject->setEnabled(true);
        }
    } else if (figuresOnSheet_ && (d.Page().documentOpen() || d.Page().sheetsKept())) {
        const int answer = d.askToSendSheet();
        if (answer == vbCancel) return false;
        if (answer == vbYes) {
            hooks().Printing = false;
            d.ejectSheet();
            figuresOnSheet_ = d.Page().sheetsKept() > 0;
        } else {
            killSheet();
        }
    } else {
        killSheet();
    }
    // An open data file ends with the dialog: no rows go on being written
    // behind a hidden dialog.
    if (dataFile_.isOpen()) endDataRound();
    idleLook();
    d.hideDialog();
    if (host_.Cancelled) host_.Cancelled();
    return true;
}

bool RecordingJob::ProgramEnding(bool tellUser)
{
    // A figure being recorded is finished as End Picture would, and the
    // sheet is sent: no document is left unended.
    if (hooks().Printing) finishRecordedFigure();
    hooks().Printing = false;
    // The rows written so far stay in the file.
    closeDataFile(tellUser);
    hooks().WritingData = false;
    d.endDocumentAtProgramEnd(tellUser);
    figuresOnSheet_ = false;
    return true;
}

} // namespace printjob
