// The buttons of the print-job dialog and what both kinds of job do with the
// sheet: the status box, the start and the end of a figure on the page, a
// sheet that could not be started, and sending or dropping the sheet.
#include "PrintSet.h"

#include "Dialogs.h"
#include "Numbers.h"
#include "PictureBox.h"
#include "PrintJob.h"
#include "Printer.h"
#include "System.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace orr;

namespace printjob {

namespace {
const QColor LightGrey(192, 192, 192); // &HC0C0C0
const QColor Blue(0, 0, 255);          // &HFF0000
} // namespace

// ---------------------------------------------------------------------------
// Buttons

void PrintSet::Command_Print_Click()
{
    if (Busy() || !loaded_) return;
    if (!flushBoxCheck()) return;
    job_->Begin();
}

void PrintSet::Command_End_Click() { job_->EndPicture(); }

void PrintSet::Command_Eject_Click()
{
    if (Busy() || !loaded_) return;
    flushBoxCheck();
    job_->Eject();
}

bool PrintSet::Command_Cancel_Click()
{
    // The sheet being handed to the print queue is Eject's until it is.
    if (Page().sending()) return false;
    return job_->Cancel();
}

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

void PrintSet::readyLook()
{
    statusLook(Blue, QStringLiteral("Ready"));
    // "Ready" invites the next figure: Begin is shown enabled with it, not
    // only at the dialog's next activation.
    Command_Print->setEnabled(true);
}

// ---------------------------------------------------------------------------
// A figure on the sheet

bool PrintSet::figureSizeGiven()
{
    // A figure of no width or height cannot be scaled into.
    float w = 0, h = 0;
    QLineEdit* empty = nullptr;
    if (!boxValue(Text_Width, w) || CInt(w * PixelsPerUnitX) <= 0) empty = Text_Width;
    else if (!boxValue(Text_Height, h) || CInt(h * PixelsPerUnitY) <= 0) empty = Text_Height;
    if (!empty) return true;
    MsgBox(QStringLiteral("You should input some nonzero value in the box!"), vbCritical, QStringLiteral("Print Setup"));
    empty->setFocus();
    return false;
}

bool PrintSet::startFigure()
{
    // The first figure of a sheet names the print job.
    if (!Page().documentOpen()) Page().setDocName(documentName());
    Page().setScaleMode(ScaleMode::Pixels);
    const bool headingTicked = Check_Header->isChecked();
    if (headingTicked) {
        PrintHeading();
        Check_Header->setChecked(false);
    }
    PageEmpty = false;
    LayoutFigure();
    return headingTicked;
}

void PrintSet::finishFigure()
{
    Page().setScaleMode(ScaleMode::Pixels);
    if (PrintFrame && !config_.FigureByHost) DrawFigureFrame();
    if (config_.LegendUnderFigure) {
        // The legend under the figure: the cursor at its bottom edge first.
        PrintTop += PrintHeight;
        PageCursor = PrintTop * TwipsPerPixelY;
        if (config_.LegendBox && Check_Legend->isChecked()) PrintLegend();
    }
    PrintCaption();
    if (config_.ValuesBox && Check_Values->isChecked()) PrintParameterValues();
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
    // is no figure to be ready and nothing to send; the dialog is as before
    // Begin.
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
    disableEject();
    Command_Cancel->setText(job_->IdleCancelCaption());
    LayoutFigure();
    return true;
}

// ---------------------------------------------------------------------------
// The sheet

void PrintSet::dropSheet()
{
    Page().KillDoc();
    hooks_.PictureStored = false;
    PageEmpty = true;
    disableEject();
    LayoutFigure();
}

int PrintSet::askToSendSheet()
{
    // Figures put on the sheet are never sent or dropped unasked.
    const int answer = MsgBox(QStringLiteral("The figures on the sheet have not been sent to the printer.") +
                                  QStringLiteral("\nSend them now?  (No discards them.)"),
                              vbYesNoCancel + vbQuestion, QStringLiteral("Print job"));
    if (answer == vbCancel && isMinimized()) showNormal();
    return answer;
}

bool PrintSet::ejectSheet()
{
    Hourglass(true);
    // A print queue is handed the sheet while the program goes on.
    statusLook(Blue, Page().sendsToQueue() ? QStringLiteral("Sending ...") : QStringLiteral("Wait, please ..."));
    Picture_Go->repaint();
    // Ending the document ends its last page: a new page first would add
    // a blank sheet.
    QString file;
    bool ok = true;
    if (Page().documentOpen() || Page().sheetsKept()) {
        // The sheet is sent when the PDF file is complete or the print queue
        // took the job; otherwise the user is told why. A sheet that could
        // not be delivered is kept with its figures, for Eject to send again.
        file = Page().EndDoc();
        if (!Page().lastError().isEmpty()) {
            ok = false;
            QString text = Page().lastFailureText();
            if (Page().sheetsKept())
                text += QStringLiteral("\n\nThe figures are kept: choose another printer if you like, and press ") +
                        QStringLiteral("Eject to send them again.");
            MsgBox(text, vbExclamation, QStringLiteral("Print Job"));
        }
    }
    // A sheet whose earlier hand-over reached the queue after all.
    if (!Page().lastNotice().isEmpty()) MsgBox(Page().lastNotice(), vbInformation, QStringLiteral("Print Job"));
    statusLook(LightGrey, QString());
    Command_Print->setEnabled(true);
    // The next figure starts a new sheet, also while a refused one waits.
    PageEmpty = true;
    hooks_.PictureStored = Page().sheetsKept() > 0;
    if (hooks_.PictureStored) Command_Eject->setEnabled(true);
    else disableEject();
    LayoutFigure(); // the top margin box black and enabled again
    Hourglass(false);
    if (ok) tellPdfFile(file);
    return ok;
}

void PrintSet::endDocumentAtProgramEnd(bool tellUser)
{
    if (!Page().documentOpen() && !Page().sheetsKept()) return;
    // Sheets that are not delivered are not lost with the program: they
    // become PDF files, and the user is told where.
    const QString file = Page().EndAtProgramEnd();
    hooks_.PictureStored = false;
    PageEmpty = true;
    if (tellUser) tellPdfFile(file);
}

void PrintSet::tellPdfFile(const QString& file)
{
    if (file.isEmpty()) return;
    const QString written = Page().HasRealPrinter() || Page().serviceSilent()
                                ? QStringLiteral("The sheet was written to the file")
                                : QStringLiteral("There is no printer on this computer: the sheet was written to the file");
    MsgBox(written + QStringLiteral("\n") + QDir::toNativeSeparators(file), vbInformation, QStringLiteral("Print Job"));
}

} // namespace printjob
