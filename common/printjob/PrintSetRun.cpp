// The re-run job of the print-job dialog: Begin integrates the program's run
// again onto the page (or writes the data file) with the progress box, End
// Picture stops it early, Cancel drops it, Eject sends the sheet.
#include "PrintSet.h"

#include "Dialogs.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "Printer.h"
#include "System.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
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

// ---------------------------------------------------------------------------
// Status box

void PrintSet::statusLook(const QColor& back, const QString& label)
{
    Picture_Go->setBackColor(back);
    Picture_Go->Cls();
    if (label.isEmpty()) {
        Label_Ready->hide();
    } else {
        Label_Ready->setText(label);
        Label_Ready->show();
    }
}

void PrintSet::idleLook()
{
    statusLook(LightGrey, QString());
    Command_Print->setEnabled(true);
    Check_Values->setChecked(hooks_.PrintValues);
    Command_End->setEnabled(false);
    Command_Eject->setEnabled(hooks_.PictureStored);
    Command_Cancel->setText(QStringLiteral("&Close"));
    Page().FillStyleValue = FillStyle::Solid;
    Page().FillColor = Qt::white;
    if (host_.IdleLook) host_.IdleLook(*this);
}

void PrintSet::readyLook() { statusLook(Blue, QStringLiteral("Ready")); }

void PrintSet::setProgressInterval()
{
    long end = host_.PrintEndStep ? host_.PrintEndStep() : 0;
    progressEnd_ = std::max(1L, end);
    // A very short run still lets events run: at least every step.
    progressInterval_ = std::max(1L, CLng(0.1 * end));
}

void PrintSet::progressStart()
{
    Picture_Go->setBackColor(Qt::white);
    Picture_Go->Cls();
    Picture_Go->ForeColor = Blue;
    Label_Ready->hide();
    barLength_ = 0;
    barStep_ = CInt(0.1 * goWidth_);
    ProgressPercent = 0;
    lastPercent_ = 0;
    setProgressInterval();
}

void PrintSet::drawProgress()
{
    const double bar = std::min(barLength_, goWidth_);
    if (bar < goWidth_) Picture_Go->Box(bar, 0, goWidth_, goHeight_, Qt::white, true);
    if (bar > 0) Picture_Go->Box(0, 0, bar, goHeight_, Blue, true);
    const QString text = QString::number(ProgressPercent) + QStringLiteral("%");
    Picture_Go->ForeColor = ProgressPercent > 50 ? QColor(Qt::white) : Blue;
    Picture_Go->CurrentX = (goWidth_ - Picture_Go->TextWidth(text)) / 2;
    Picture_Go->CurrentY = 50;
    Picture_Go->Print(text, false);
}

bool PrintSet::progressStep(long step, bool drawBar)
{
    if (config_.Progress == ProgressStyle::Tenths) {
        if (step % progressInterval_ != 0) return true;
        if (drawBar) {
            barLength_ += barStep_;
            ProgressPercent += 10;
            drawProgress();
        }
        return letEventsRun();
    }
    barLength_ += goWidth_ / progressEnd_;
    const int percent = goWidth_ > 0 ? CInt(barLength_ / goWidth_ * 100) : 100;
    if (percent % 5 != 0 || percent <= lastPercent_) return true;
    lastPercent_ = percent;
    if (drawBar) {
        ProgressPercent = percent;
        drawProgress();
    }
    return letEventsRun();
}

bool PrintSet::letEventsRun()
{
    // End Picture and Cancel act here, between two steps of the run.
    DoEvents();
    return !jobCancelled_;
}

// ---------------------------------------------------------------------------
// Begin

void PrintSet::setJobControlsEnabled(bool on)
{
    // While a job runs nothing that would change it can be touched.
    Frame3D1->setEnabled(on);
    Frame3D2->setEnabled(on);
    Check_Write->setEnabled(on);
    Mnu_File->setEnabled(on);
    Command_Eject->setEnabled(on && hooks_.PictureStored);
}

void PrintSet::Command_Print_Click()
{
    if (busy_ || !loaded_) return;
    if (!flushBoxCheck()) return;
    if (!hooks_.WritingData) {
        // A figure of no width or height cannot be scaled into.
        float w = 0, h = 0;
        QLineEdit* empty = nullptr;
        if (!boxValue(Text_Width, w) || CInt(w * PixelsPerUnitX) <= 0) empty = Text_Width;
        else if (!boxValue(Text_Height, h) || CInt(h * PixelsPerUnitY) <= 0) empty = Text_Height;
        if (empty) {
            MsgBox(QStringLiteral("You should input some nonzero value in the box!"), vbCritical,
                   QStringLiteral("Print Setup"));
            empty->setFocus();
            return;
        }
    }

    busy_ = true;
    jobCancelled_ = false;
    figureJob_ = !hooks_.WritingData;
    if (!inputGuard_) inputGuard_ = new InputGuard(this);
    qApp->installEventFilter(inputGuard_);
    Hourglass(true);
    Page().setScaleMode(ScaleMode::Pixels);
    Command_Print->setEnabled(false);
    Command_End->setEnabled(true);
    Label_Ready->hide();
    setJobControlsEnabled(false);

    if (figureJob_) printPath();
    else dataPath();
    finishJob();
}

void PrintSet::finishJob()
{
    qApp->removeEventFilter(inputGuard_);
    busy_ = false;
    setJobControlsEnabled(true);
    Command_End->setEnabled(false);
    Hourglass(false);
}

void PrintSet::printPath()
{
    Command_Cancel->setText(QStringLiteral("&Cancel"));
    sheetHadFigures_ = hooks_.PictureStored;
    hooks_.Printing = true;
    hooks_.PictureStored = true;

    // The first figure of a sheet names the print job.
    if (!Page().documentOpen()) Page().setDocName(documentName());
    const bool headingTicked = Check_Header->isChecked();
    if (headingTicked) {
        PrintHeading();
        Check_Header->setChecked(false);
    }
    PageEmpty = false;
    LayoutFigure();
    if (config_.LegendBox && Check_Legend->isChecked()) PrintLegend();

    if (host_.StartPrintRun) host_.StartPrintRun(*this);
    if (dropFailedFigure(headingTicked)) return;
    progressStart();

    long step = 0;
    while (hooks_.Printing && !jobCancelled_) {
        if (!host_.StepPrintRun) {
            hooks_.Printing = false;
            break;
        }
        host_.StepPrintRun(*this);
        ++step;
        if (dropFailedFigure(headingTicked)) return;
        if (hooks_.Printing && !progressStep(step, true)) return;
    }
    // Cancelled, or the program ends: nothing more is drawn for this job.
    if (jobCancelled_) return;

    Command_End->setEnabled(false);
    Command_Cancel->setText(QStringLiteral("&Close"));
    Printer& p = Page();
    p.setScaleMode(ScaleMode::Pixels);
    if (host_.DrawFinalMarks) host_.DrawFinalMarks(*this);
    if (PrintFrame) DrawFigureFrame();
    PrintCaption();
    if (config_.ValuesBox && Check_Values->isChecked()) PrintParameterValues();
    if (dropFailedFigure(headingTicked)) return;

    readyLook();
    Command_Eject->setEnabled(true);
    if (host_.FigureDone) host_.FigureDone();
    LayoutFigure();
    if (host_.SetInitialState) host_.SetInitialState();
}

QString PrintSet::documentName() const
{
    QString name = QCoreApplication::applicationName();
    const QString heading = Text_Header->toPlainText().simplified();
    if (Check_Header->isChecked() && !heading.isEmpty()) name += QStringLiteral(" - ") + heading;
    return name;
}

bool PrintSet::dropFailedFigure(bool headingWasTicked)
{
    // The sheet could not be started (the printer told the user so): there
    // is no figure to be ready and nothing to send; the run stops and the
    // dialog is as before Begin.
    if (!Page().documentFailed()) return false;
    hooks_.Printing = false;
    Page().KillDoc();
    hooks_.PictureStored = false;
    PageEmpty = true;
    Check_Header->setChecked(headingWasTicked);
    setTextBoxLook(Text_Header, headingWasTicked);
    statusLook(LightGrey, QString());
    Command_Print->setEnabled(true);
    Command_End->setEnabled(false);
    Command_Cancel->setText(QStringLiteral("&Close"));
    LayoutFigure();
    if (host_.SetInitialState) host_.SetInitialState();
    return true;
}

void PrintSet::dataPath()
{
    const bool written = writeDataFile();
    if (jobCancelled_) return;
    hooks_.WritingData = false;
    Check_Write->setChecked(false);
    // "Ready" only when there is a file to be ready.
    if (written) readyLook();
    else statusLook(LightGrey, QString());
    Command_End->setEnabled(false);
    Command_Print->setEnabled(true);
    LayoutFigure();
}

// ---------------------------------------------------------------------------
// The data file

bool PrintSet::writeDataFile()
{
    const QString title = QStringLiteral("Write Data to ASCII file");
    for (;;) {
        hooks_.WritingData = true;
        const QString name = InputBox(QStringLiteral("Type a name for the data file:"), title, config_.DataFileName);
        // Cancel (or no name) gives up the data file.
        if (name.isEmpty()) {
            hooks_.WritingData = false;
            return false;
        }
        const std::string path = QFile::encodeName(name).toStdString();
        if (SeqFile::exists(path)) {
            int answer = MsgBox(QStringLiteral("File ") + name + QStringLiteral(" already exists. Overwrite?"),
                                vbExclamation + vbYesNoCancel, QStringLiteral("Write Data in ASCII file"));
            if (answer == vbNo) continue;
            if (answer != vbYes) {
                hooks_.WritingData = false;
                return false;
            }
        }

        auto failed = [&] {
            // The file is closed before the error is shown; an old file of
            // that name stays as it was.
            std::string text = dataFile_.error().text;
            if (dataFile_.isOpen()) dataFile_.close();
            if (text.empty()) text = "Device I/O error";
            MsgBox(QString::fromStdString(text), vbExclamation, QStringLiteral("Print Job"));
        };
        // The rows go into a file beside the old one, which is replaced only
        // by a complete file.
        if (!dataFile_.open(path, SeqFile::Mode::Replace)) {
            failed();
            continue;
        }
        for (int i = 0; i < config_.DataColumns.size(); ++i) {
            if (i > 0) dataFile_.nextZone();
            dataFile_.print(config_.DataColumns[i].toStdString());
        }
        dataFile_.endLine();
        dataFile_.endLine();

        if (host_.StartDataRun) host_.StartDataRun();
        setProgressInterval();
        long step = 0;
        while (hooks_.WritingData && !dataFile_.error()) {
            if (!host_.WriteDataStep) {
                hooks_.WritingData = false;
                break;
            }
            host_.WriteDataStep(dataFile_);
            ++step;
            // A Cancel while events run has closed and deleted the file.
            if (hooks_.WritingData && !progressStep(step, false)) return false;
        }
        if (jobCancelled_) return false;
        if (!dataFile_.error()) {
            dataFile_.print(" ");
            dataFile_.endLine();
            if (hooks_.PrintValues && host_.WriteParameterLines) host_.WriteParameterLines(dataFile_);
        }
        if (!dataFile_.error() && dataFile_.close()) {
            hooks_.WritingData = false;
            return true;
        }
        failed();
    }
}

void PrintSet::closeDataFile(bool deleteIt)
{
    if (!dataFile_.isOpen()) return;
    // A dropped file leaves an old file of its name as it was.
    if (deleteIt) dataFile_.discard();
    else dataFile_.close();
}

// ---------------------------------------------------------------------------
// End Picture, Cancel, Eject

void PrintSet::Command_End_Click()
{
    if (!busy_ || jobCancelled_ || !(hooks_.Printing || hooks_.WritingData)) return;
    PrintedPeriod p = host_.Period ? host_.Period() : PrintedPeriod{};
    const QString text = QStringLiteral("You have printed the trajectory for the period of ") + num(p.Years) +
                         QStringLiteral(" years ") + num(p.Months) +
                         QStringLiteral(" months, while the ordered duration is ") + num(p.EndYears) +
                         QStringLiteral(" years ") + num(p.EndMonths) +
                         QStringLiteral(" months.  Do you really intend to stop now?");
    if (MsgBox(text, vbYesNo + vbQuestion, QStringLiteral("Print job")) != vbYes) return;
    if (!busy_ || jobCancelled_) return;
    // The run stops at its next test; Begin finishes the figure or the file.
    hooks_.Printing = false;
    hooks_.WritingData = false;
}

bool PrintSet::Command_Cancel_Click()
{
    if (busy_) {
        if (jobCancelled_) return true;
        QString text = QStringLiteral("Do you really mean to cancel printing the trajectory?");
        if (figureJob_ && sheetHadFigures_)
            text += QStringLiteral("\nThe figures stored earlier on this sheet will be lost as well.");
        if (MsgBox(text, vbYesNo + vbQuestion, QStringLiteral("Print job")) != vbYes) {
            if (isMinimized()) showNormal();
            return false;
        }
        if (!busy_ || jobCancelled_) return true;
        jobCancelled_ = true;
        hooks_.Printing = false;
        if (figureJob_) {
            // The killed document takes the sheet with it: the page starts
            // empty again, so that the next figure is placed at the top.
            hooks_.PictureStored = false;
            Page().KillDoc();
            PageEmpty = true;
            LayoutFigure();
        } else {
            // A cancelled data file is removed; the sheet is left alone.
            hooks_.WritingData = false;
            Check_Write->setChecked(false);
            closeDataFile(true);
        }
        hideDialog();
        if (host_.SetInitialState) host_.SetInitialState();
        if (host_.ReturnToHost) host_.ReturnToHost();
        return true;
    }

    if (!config_.CloseKeepsSheet) {
        if (hooks_.PictureStored) {
            // Figures waiting on the sheet are never dropped unasked.
            int answer = MsgBox(QStringLiteral("The figures on the sheet have not been sent to the printer.") +
                                    QStringLiteral("\nSend them now?  (No discards them.)"),
                                vbYesNoCancel + vbQuestion, QStringLiteral("Print job"));
            if (answer == vbCancel) {
                if (isMinimized()) showNormal();
                return false;
            }
            if (answer == vbYes) ejectSheet();
            else dropSheet();
        } else if (Page().documentOpen()) {
            Page().KillDoc();
        }
    }
    hideDialog();
    if (host_.ReturnToHost) host_.ReturnToHost();
    return true;
}

void PrintSet::dropSheet()
{
    Page().KillDoc();
    hooks_.PictureStored = false;
    PageEmpty = true;
    Command_Eject->setEnabled(false);
    LayoutFigure();
}

void PrintSet::Command_Eject_Click()
{
    if (busy_ || !loaded_) return;
    flushBoxCheck();
    if (PageEmpty) {
        LayoutFigure();
        return;
    }
    if (hooks_.PictureStored) ejectSheet();
}

bool PrintSet::ejectSheet()
{
    Hourglass(true);
    statusLook(Blue, QStringLiteral("Wait, please ..."));
    Picture_Go->repaint();
    // Ending the document ends its last page: a new page first would add
    // a blank sheet.
    QString file;
    bool ok = true;
    if (Page().documentOpen()) {
        // The sheet is sent when the PDF file is complete or the print queue
        // took the job; otherwise the user is told why.
        file = Page().EndDoc();
        if (!Page().lastError().isEmpty()) {
            ok = false;
            MsgBox(Printer::FailureText(Page().lastError()), vbExclamation, QStringLiteral("Print Job"));
        }
    }
    statusLook(LightGrey, QString());
    Command_Print->setEnabled(true);
    PageEmpty = true;
    hooks_.PictureStored = false;
    Command_Eject->setEnabled(false);
    LayoutFigure(); // the top margin box black and enabled again
    Hourglass(false);
    if (ok) tellPdfFile(file);
    return ok;
}

void PrintSet::tellPdfFile(const QString& file)
{
    if (file.isEmpty()) return;
    MsgBox(QStringLiteral("There is no printer on this computer: the sheet was written to the file") +
               QStringLiteral("\n") + QDir::toNativeSeparators(file),
           vbInformation, QStringLiteral("Print Job"));
}

void PrintSet::ProgramEnding(bool tellUser)
{
    if (busy_) {
        jobCancelled_ = true;
        hooks_.Printing = false;
        hooks_.WritingData = false;
    }
    // The rows written so far stay in the file.
    if (dataFile_.isOpen()) dataFile_.close();
    if (Page().documentOpen()) {
        QString file = Page().EndDoc();
        hooks_.PictureStored = false;
        PageEmpty = true;
        if (tellUser && !Page().lastError().isEmpty())
            MsgBox(Printer::FailureText(Page().lastError()), vbExclamation, QStringLiteral("Print Job"));
        else if (tellUser)
            tellPdfFile(file);
    }
}

} // namespace printjob
