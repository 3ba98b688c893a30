// The re-run job of the print-job dialog: Begin integrates the program's run
// again onto the page (or writes the data file) with the progress box, End
// Picture stops it early, Cancel drops it, Eject sends the sheet.
#include "PrintJob.h"
#include "PrintSet.h"

#include "Dialogs.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "Printer.h"
#include "System.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace orr;

namespace printjob {

namespace {
const QColor LightGrey(192, 192, 192); // &HC0C0C0
const QColor Blue(0, 0, 255);          // &HFF0000

QString num(long n) { return QString::number(n); }

// While a job runs, the program's other windows take no input: nothing there
// may change the simulation that is being drawn. The dialog itself, its
// message boxes and its menus stay usable.
class InputGuard : public QObject {
public:
    InputGuard(QWidget* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType()) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close: {
            QWidget* w = static_cast<QWidget*>(o)->window();
            bool ours = w == dialog_ || dialog_->isAncestorOf(w) || w->isModal() ||
                        w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip;
            if (ours) return false;
            e->ignore();
            return true;
        }
        default: return false;
        }
    }

private:
    QWidget* dialog_;
};
} // namespace

class ReRunJob : public PrintJob {
public:
    ReRunJob(PrintSet& dialog, ReRunHost host) : PrintJob(dialog), host_(std::move(host)) {}
    ~ReRunJob() override
    {
        if (inputGuard_) qApp->removeEventFilter(inputGuard_);
        if (dataFile_.isOpen()) dataFile_.close();
    }

    void Begin() override;
    void EndPicture() override;
    void Eject() override;
    bool Cancel() override;
    void Reset() override;
    void NoPrinter() override;
    bool ProgramEnding(bool tellUser) override;

    bool Busy() const override { return busy_; }
    const SeqFile& DataFile() const override { return dataFile_; }
    double PrintLegend() override
    {
        return d.PrintLegendLine(host_.Legend ? host_.Legend() : LegendTexts{}, d.PrintThickness,
                                 d.PrintThickness + 1);
    }
    double PrintParameterValues() override
    {
        return d.PrintValuesLine(host_.ParameterValues ? host_.ParameterValues() : QString());
    }
    // The legend's samples are drawn at every thickness.
    bool LegendAboveFigure() const override { return d.config_.LegendBox && d.Check_Legend->isChecked(); }

    void Loaded() override
    {
        goWidth_ = d.Picture_Go->ScaleWidth();
        goHeight_ = d.Picture_Go->ScaleHeight();
    }
    // Every repaint shows the values box as the program holds it and Eject
    // as the sheet stands.
    void Activated() override { idleLook(); }
    bool CancelOnMinimise() const override { return true; }
    bool ReloadAfterClose() const override { return true; }
    QString IdleCancelCaption() const override { return QStringLiteral("&Close"); }
    bool SoundsOn() const override { return host_.SoundsOn && host_.SoundsOn(); }

private:
    void idleLook();
    void progressStart();
    void setProgressInterval();
    bool progressStep(long step, bool drawBar);
    void drawProgress();
    bool letEventsRun();
    void setJobControlsEnabled(bool on);
    void finishJob();
    void printPath();
    bool dropFailedFigure(bool headingWasTicked);
    void dataPath();
    bool writeDataFile();
    void closeDataFile(bool deleteIt);

    ReRunHost host_;
    PrintHooks& hooks() { return d.hooks_; }

    bool busy_ = false;            // inside Begin
    bool jobCancelled_ = false;    // the running job was cancelled or the program ends
    bool figureJob_ = false;       // the running job prints (not the data file)
    bool sheetHadFigures_ = false; // figures were on the sheet before the running job

    // Progress box.
    double goWidth_ = 0, goHeight_ = 0;
    double barLength_ = 0, barStep_ = 0;
    long progressInterval_ = 1, progressEnd_ = 1;
    int lastPercent_ = 0;

    // Data file of the current job.
    SeqFile dataFile_;
    // Keeps the program's other windows from taking input while a job runs.
    QObject* inputGuard_ = nullptr;
};

std::unique_ptr<PrintJob> MakeReRunJob(PrintSet& dialog, ReRunHost host)
{
    return std::make_unique<ReRunJob>(dialog, std::move(host));
}

// ---------------------------------------------------------------------------
// Status and progress box

void ReRunJob::idleLook()
{
    d.statusLook(LightGrey, QString());
    d.Command_Print->setEnabled(true);
    d.Check_Values->setChecked(hooks().PrintValues);
    d.Command_End->setEnabled(false);
    d.Command_Eject->setEnabled(hooks().PictureStored);
    d.Command_Cancel->setText(IdleCancelCaption());
    d.Page().FillStyleValue = FillStyle::Solid;
    d.Page().FillColor = Qt::white;
    if (host_.IdleLook) host_.IdleLook(d);
}

void ReRunJob::setProgressInterval()
{
    long end = host_.PrintEndStep ? host_.PrintEndStep() : 0;
    progressEnd_ = std::max(1L, end);
    // A very short run still lets events run: at least every step.
    progressInterval_ = std::max(1L, CLng(0.1 * end));
}

void ReRunJob::progressStart()
{
    d.Picture_Go->setBackColor(Qt::white);
    d.Picture_Go->Cls();
    d.Picture_Go->ForeColor = Blue;
    d.Label_Ready->hide();
    barLength_ = 0;
    barStep_ = CInt(0.1 * goWidth_);
    d.ProgressPercent = 0;
    lastPercent_ = 0;
    setProgressInterval();
}

void ReRunJob::drawProgress()
{
    PictureBox* go = d.Picture_Go;
    const double bar = std::min(barLength_, goWidth_);
    if (bar < goWidth_) go->Box(bar, 0, goWidth_, goHeight_, Qt::white, true);
    if (bar > 0) go->Box(0, 0, bar, goHeight_, Blue, true);
    const QString text = QString::number(d.ProgressPercent) + QStringLiteral("%");
    go->ForeColor = d.ProgressPercent > 50 ? QColor(Qt::white) : Blue;
    go->CurrentX = (goWidth_ - go->TextWidth(text)) / 2;
    go->CurrentY = 50;
    go->Print(text, false);
}

bool ReRunJob::progressStep(long step, bool drawBar)
{
    if (d.config_.Progress == ProgressStyle::Tenths) {
        if (step % progressInterval_ != 0) return true;
        if (drawBar) {
            barLength_ += barStep_;
            d.ProgressPercent += 10;
            drawProgress();
        }
        return letEventsRun();
    }
    barLength_ += goWidth_ / progressEnd_;
    const int percent = goWidth_ > 0 ? CInt(barLength_ / goWidth_ * 100) : 100;
    if (percent % 5 != 0 || percent <= lastPercent_) return true;
    lastPercent_ = percent;
    if (drawBar) {
        d.ProgressPercent = percent;
        drawProgress();
    }
    return letEventsRun();
}

bool ReRunJob::letEventsRun()
{
    // End Picture and Cancel act here, between two steps of the run.
    DoEvents();
    return !jobCancelled_;
}

// ---------------------------------------------------------------------------
// Begin

void ReRunJob::setJobControlsEnabled(bool on)
{
    // While a job runs nothing that would change it can be touched.
    d.Frame3D1->setEnabled(on);
    d.Frame3D2->setEnabled(on);
    d.Check_Write->setEnabled(on);
    d.Mnu_File->setEnabled(on);
    d.Command_Eject->setEnabled(on && hooks().PictureStored);
}

void ReRunJob::Begin()
{
    if (!hooks().WritingData && !d.figureSizeGiven()) return;
    // A figure that would run off the sheet is never printed.
    if (!hooks().WritingData && !d.makeRoomForFigure()) return;

    busy_ = true;
    jobCancelled_ = false;
    figureJob_ = !hooks().WritingData;
    if (!inputGuard_) inputGuard_ = new InputGuard(&d);
    qApp->installEventFilter(inputGuard_);
    Hourglass(true);
    d.Page().setScaleMode(ScaleMode::Pixels);
    d.Command_Print->setEnabled(false);
    d.Command_End->setEnabled(true);
    d.Label_Ready->hide();
    setJobControlsEnabled(false);

    if (figureJob_) printPath();
    else dataPath();
    finishJob();
}

void ReRunJob::finishJob()
{
    qApp->removeEventFilter(inputGuard_);
    busy_ = false;
    setJobControlsEnabled(true);
    d.Command_End->setEnabled(false);
    Hourglass(false);
}

bool ReRunJob::dropFailedFigure(bool headingWasTicked)
{
    if (!d.dropFailedFigure(headingWasTicked)) return false;
    if (host_.SetInitialState) host_.SetInitialState();
    return true;
}

void ReRunJob::printPath()
{
    d.Command_Cancel->setText(QStringLiteral("&Cancel"));
    sheetHadFigures_ = hooks().PictureStored;
    hooks().Printing = true;
    hooks().PictureStored = true;

    const bool headingTicked = d.startFigure();
    if (LegendAboveFigure()) d.PrintLegend();

    if (host_.StartPrintRun) host_.StartPrintRun(d);
    if (dropFailedFigure(headingTicked)) return;
    progressStart();

    long step = 0;
    while (hooks().Printing && !jobCancelled_) {
        if (!host_.StepPrintRun || !host_.StepPrintRun(d)) {
            hooks().Printing = false;
            break;
        }
        ++step;
        if (dropFailedFigure(headingTicked)) return;
        if (hooks().Printing && !progressStep(step, true)) return;
    }
    // Cancelled, or the program ends: nothing more is drawn for this job.
    if (jobCancelled_) return;

    d.Command_End->setEnabled(false);
    d.Command_Cancel->setText(IdleCancelCaption());
    d.Page().setScaleMode(ScaleMode::Pixels);
    if (host_.DrawFinalMarks) host_.DrawFinalMarks(d);
    d.finishFigure();
    if (dropFailedFigure(headingTicked)) return;

    d.readyLook();
    d.Command_Eject->setEnabled(true);
    if (host_.FigureDone) host_.FigureDone();
    d.LayoutFigure();
    if (host_.SetInitialState) host_.SetInitialState();
}

void ReRunJob::dataPath()
{
    const bool written = writeDataFile();
    if (jobCancelled_) return;
    hooks().WritingData = false;
    d.Check_Write->setChecked(false);
    // "Ready" only when there is a file to be ready.
    if (written) d.readyLook();
    else d.statusLook(LightGrey, QString());
    d.Command_End->setEnabled(false);
    d.Command_Print->setEnabled(true);
    d.LayoutFigure();
}

// ---------------------------------------------------------------------------
// The data file

bool ReRunJob::writeDataFile()
{
    const QString title = QStringLiteral("Write Data to ASCII file");
    for (;;) {
        hooks().WritingData = true;
        const QString name = InputBox(QStringLiteral("Type a name for the data file:"), title, d.config_.DataFileName);
        // Cancel (or no name) gives up the data file.
        if (name.isEmpty()) {
            hooks().WritingData = false;
            return false;
        }
        const std::string path = QFile::encodeName(name).toStdString();
        if (SeqFile::exists(path)) {
            int answer = MsgBox(QStringLiteral("File ") + name + QStringLiteral(" already exists. Overwrite?"),
                                vbExclamation + vbYesNoCancel, QStringLiteral("Write Data in ASCII file"));
            if (answer == vbNo) continue;
            if (answer != vbYes) {
                hooks().WritingData = false;
                return false;
            }
        }

        auto failed = [&] {
            // The file is closed before the error is shown; an old file of
            // that name stays as it was.
            if (dataFile_.isOpen()) dataFile_.close();
            MsgBox(DataFileErrorText(dataFile_, name), vbExclamation, QStringLiteral("Print Job"));
        };
        // The rows go into a file beside the old one, which is replaced only
        // by a complete file.
        if (!dataFile_.open(path, SeqFile::Mode::Replace)) {
            failed();
            continue;
        }
        for (int i = 0; i < d.config_.DataColumns.size(); ++i) {
            if (i > 0) dataFile_.nextZone();
            dataFile_.print(d.config_.DataColumns[i].toStdString());
        }
        dataFile_.endLine();
        dataFile_.endLine();

        if (host_.StartDataRun) host_.StartDataRun();
        setProgressInterval();
        long step = 0;
        while (hooks().WritingData && !dataFile_.error()) {
            if (!host_.WriteDataStep || !host_.WriteDataStep(dataFile_)) {
                hooks().WritingData = false;
                break;
            }
            ++step;
            // A Cancel while events run has closed and deleted the file.
            if (hooks().WritingData && !progressStep(step, false)) return false;
        }
        if (jobCancelled_) return false;
        if (!dataFile_.error()) {
            dataFile_.print(" ");
            dataFile_.endLine();
            if (hooks().PrintValues && host_.WriteParameterLines) host_.WriteParameterLines(dataFile_);
        }
        if (!dataFile_.error() && dataFile_.close()) {
            hooks().WritingData = false;
            return true;
        }
        failed();
    }
}

void ReRunJob::closeDataFile(bool deleteIt)
{
    if (!dataFile_.isOpen()) return;
    // A dropped file leaves an old file of its name as it was.
    if (deleteIt) dataFile_.discard();
    else dataFile_.close();
}

void ReRunJob::NoPrinter()
{
    d.hideDialog();
    if (!d.config_.DataFile) {
        MsgBox(QStringLiteral("Your system printer not detected."), vbCritical, QStringLiteral("Printer Job"));
        if (host_.ReturnToHost) host_.ReturnToHost();
        return;
    }
    int answer = MsgBox(QStringLiteral("Your system printer not detected.") + QStringLiteral("\n") +
                            QStringLiteral("Now instead of printing the plots ") + QStringLiteral("\n") +
                            QStringLiteral("you can write the data to an ASCII ") + QStringLiteral("\n") +
                            QStringLiteral("file in order to use it later on."),
                        vbCritical + vbOKCancel, QStringLiteral("Printer Job"));
    if (answer == vbOK) {
        hooks().WritingData = true;
        busy_ = true;
        jobCancelled_ = false;
        figureJob_ = false;
        writeDataFile();
        busy_ = false;
        hooks().WritingData = false;
    }
    // The view window hid itself for the dialog: the program shows its
    // settings window, or nothing would be left on the screen.
    if (host_.ReturnToHost) host_.ReturnToHost();
}

// ---------------------------------------------------------------------------
// Reset, End Picture, Cancel, Eject

void ReRunJob::Reset()
{
    d.SetPrintUnits();
    d.LayoutFigure();
    d.statusLook(LightGrey, QString());
    d.Command_Print->setEnabled(true);
    d.Command_End->setEnabled(false);
    d.setMarginBoxLook(d.PageEmpty);
    d.Check_Legend->setEnabled(true);
    d.Check_Write->setChecked(false);
    hooks().WritingData = false;
}

void ReRunJob::EndPicture()
{
    if (!busy_ || jobCancelled_ || !(hooks().Printing || hooks().WritingData)) return;
    PrintedPeriod p = host_.Period ? host_.Period() : PrintedPeriod{};
    const QString text = QStringLiteral("You have printed the trajectory for the period of ") + num(p.Years) +
                         QStringLiteral(" years ") + num(p.Months) +
                         QStringLiteral(" months, while the ordered duration is ") + num(p.EndYears) +
                         QStringLiteral(" years ") + num(p.EndMonths) +
                         QStringLiteral(" months.  Do you really intend to stop now?");
    if (MsgBox(text, vbYesNo + vbQuestion, QStringLiteral("Print job")) != vbYes) return;
    if (!busy_ || jobCancelled_) return;
    // The run stops at its next test; Begin finishes the figure or the file.
    hooks().Printing = false;
    hooks().WritingData = false;
}

bool ReRunJob::Cancel()
{
    if (busy_) {
        if (jobCancelled_) return true;
        QString text = QStringLiteral("Do you really mean to cancel printing the trajectory?");
        if (figureJob_ && sheetHadFigures_)
            text += QStringLiteral("\nThe figures stored earlier on this sheet will be lost as well.");
        if (MsgBox(text, vbYesNo + vbQuestion, QStringLiteral("Print job")) != vbYes) {
            if (d.isMinimized()) d.showNormal();
            return false;
        }
        if (!busy_ || jobCancelled_) return true;
        jobCancelled_ = true;
        hooks().Printing = false;
        if (figureJob_) {
            // The killed document takes the sheet with it: the page starts
            // empty again, so that the next figure is placed at the top.
            hooks().PictureStored = false;
            d.Page().KillDoc();
            d.PageEmpty = true;
            d.LayoutFigure();
        } else {
            // A cancelled data file is removed; the sheet is left alone.
            hooks().WritingData = false;
            d.Check_Write->setChecked(false);
            closeDataFile(true);
        }
        d.hideDialog();
        if (host_.SetInitialState) host_.SetInitialState();
        if (host_.ReturnToHost) host_.ReturnToHost();
        return true;
    }

    if (!d.config_.CloseKeepsSheet) {
        if (hooks().PictureStored) {
            const int answer = d.askToSendSheet();
            if (answer == vbCancel) return false;
            if (answer == vbYes) d.ejectSheet();
            else d.dropSheet();
        } else if (d.Page().documentOpen() || d.Page().sheetsKept()) {
            d.Page().KillDoc();
        }
    }
    d.hideDialog();
    if (host_.ReturnToHost) host_.ReturnToHost();
    return true;
}

void ReRunJob::Eject()
{
    if (d.PageEmpty && !d.Page().sheetsKept()) {
        d.LayoutFigure();
        return;
    }
    if (hooks().PictureStored) d.ejectSheet();
}

bool ReRunJob::ProgramEnding(bool tellUser)
{
    if (busy_) {
        jobCancelled_ = true;
        hooks().Printing = false;
        hooks().WritingData = false;
    } else if (tellUser && hooks().PictureStored && !d.Page().sending()) {
        // Figures left on the sheet (a copy that keeps the sheet when the
        // dialog closes, or the dialog still open at "Ready") are sent only
        // when the user says so, as when the dialog closes. A sheet already
        // on its way (Eject) was asked for: it is kept, not asked about.
        const int answer = d.askToSendSheet();
        if (answer == vbCancel) return false;
        if (answer == vbNo) d.dropSheet();
    }
    // The rows written so far stay in the file.
    if (dataFile_.isOpen()) dataFile_.close();
    d.endDocumentAtProgramEnd(tellUser);
    return true;
}

} // namespace printjob
