// The print-job dialog. The user composes figures on a printer sheet: size of
// the figure and margins in a unit of his choice, line thickness, a heading
// for the page, a caption under the figure, and optionally a legend, a line
// of parameter values and a frame. Begin produces one figure, the following
// ones go under it on the same sheet, and Eject sends the sheet. Instead of a
// figure, Begin can have the program write the simulated coordinates to a
// text file.
//
// One dialog serves every program, in one of two kinds of job (PrintJob.h):
// - re-run: the program's view window notes how far the simulation has run
//   and shows the dialog; Begin integrates the run again from its initial
//   conditions through the program's hooks (ReRunHost), drawing each step on
//   the printer page, with a progress box, until the noted time or End
//   Picture.
// - recording: Begin lays the figure out and sets Printing; the program's own
//   drawing repeats every element on the page while the user runs it, until
//   End Picture adds frame, caption and values line (RecordingHost).
// What differs between programs is the configuration (PrintSetConfig).
#pragma once

#include "PrintHooks.h"
#include "PrintSetConfig.h"
#include "SeqFile.h"

#include <memory>

#include <QDialog>
#include <QPointer>
#include <QString>
#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orr {
class Canvas;
class PictureBox;
class Printer;
} // namespace orr

namespace printjob {

class PrintJob;
class ReRunJob;
class RecordingJob;

class PrintSet : public QDialog {
    Q_OBJECT
public:
    // The program keeps the dialog for its whole run; `hooks` is the
    // program's own copy of the print flags. The figure's rectangle, the
    // line thickness and the frame flag below are the hooks' own fields.
    // A re-run dialog:
    PrintSet(const PrintSetConfig& config, PrintHooks& hooks, ReRunHost host, QWidget* parent = nullptr);
    // A recording dialog (RecordingConfig() gives double's copy):
    PrintSet(const PrintSetConfig& config, PrintHooks& hooks, RecordingHost host, QWidget* parent = nullptr);
    ~PrintSet() override;

    // The program's Print item, after the interval was confirmed: loads the
    // dialog at its first showing (or after it was closed with an empty
    // sheet) and shows it in normal size. While a job runs it only raises
    // the dialog.
    void ShowForPrint();
    // The dialog stays above `window`, the view window it prints from, for
    // as long as both are shown. (A recording dialog is parented to its
    // program's main window instead; a re-run dialog serves several view
    // windows that come and go, so it is only linked to the one shown;
    // null: to none.)
    void KeepAbove(QWidget* window);
    // The "&Print" item of a recording program: shows the dialog (loading it
    // the first time); a figure being recorded or an open data file is ended
    // (Picture_Link), and the dialog is made ready for a new figure
    // (Picture_Go).
    void ShowForRecording();
    // A figure or a data file is being made inside Begin (re-run job), or
    // Eject is handing the sheet to a print queue.
    bool Busy() const;
    // The program ends: a run stops, a figure being recorded is finished, a
    // data file is closed with the rows written so far, and an open document
    // is ended, not left corrupt. With tellUser, figures waiting on the sheet
    // of a re-run are sent only when the user says so, and a document that
    // became a PDF file is named to the user. False when the user chose to go
    // on with the program instead: nothing has changed.
    bool ProgramEnding(bool tellUser = true);

    const PrintSetConfig& config() const { return config_; }
    PrintHooks& hooks() { return hooks_; }
    // The page the figure is drawn on.
    orr::Printer& Page() const;

    // Handlers, public so that programs' hooks and tests can drive them.
    void Form_Load();
    void Command_Print_Click();
    void Command_End_Click();
    void Command_Eject_Click();
    // True when the dialog closed (a busy job asks first).
    bool Command_Cancel_Click();
    void CommandPrinter_Click();
    void Mnu_File_Click();
    void Mnu_Help_Click();
    void Mnu_Close_Click() { Command_Cancel_Click(); }
    // The program's two hooks: Picture_Go makes the dialog ready for a new
    // figure, Picture_Link ends the figure or the data file.
    void Picture_Go_GotFocus();
    void Picture_Link_GotFocus() { Command_End_Click(); }
    void Spin_Thickness_Change(int value);
    // The load found no printer.
    void NoPrinter();
    void Option_Click(int unitCode);
    void Check_Header_Click();
    void Check_Caption_Click();
    // The leave check of a number box (focus lost or Enter). False when the
    // value was refused and the focus went back into the box.
    bool NumberBox_LostFocus(QLineEdit* box);
    void Text_Caption_LostFocus();

    // Page geometry and items.
    void SetPrintUnits();
    void LayoutFigure();
    // Whether the sheet has room below its last item for a figure; when it
    // has none the user is told.
    bool RoomForFigure();
    // Where the figure laid out now would end with all its items (heading
    // and legend when ticked, frame, caption, values line), in twips from
    // the top of the printable area; nothing is printed. Whether that is
    // inside the printable area.
    long MeasureFigureBottom();
    bool FigureFits();
    bool ChoosePrinter();
    // The legend, the caption and the values line return the point size
    // they were printed in (after the shrink rules). The legend and the
    // values line are the program's: laid out here from its texts in a
    // re-run job, printed by the program itself in a recording job.
    void PrintHeading();
    double PrintLegend();
    void DrawFigureFrame();
    double PrintCaption();
    double PrintParameterValues();
    // The legend line and the values line laid out by the dialog's rules;
    // the legend's two trace samples are drawn with the given pen widths.
    double PrintLegendLine(const LegendTexts& texts, int firstPen, int secondPen);
    double PrintValuesLine(const QString& text);
    // Where a text of the given width starts: centred on the figure, else on
    // the page, else at 0.
    int CentredX(double textWidth) const;
    // For the program's page items: a text of several lines printed from x
    // at the printer's current line (returns how far the lines after the
    // first reach below it, in twips); the page cursor moved down by twips
    // with PrintTop following it; PrintTop moved to a pixel row with the page
    // cursor following it.
    double PrintLines(const QString& text, int x);
    void AdvancePageCursor(long twips);
    void SetPrintTop(int pixels);

    // The key filter of the number boxes: what the key puts into the box (a
    // point typed in a comma locale is the comma), null for a refused key.
    QChar FilterNumericKey(QLineEdit* box, QChar key);
    void WarnDelimiterPresent();

    // Dialog state (units: twips, printer pixels, or the user's unit).
    int UnitCode = 1;
    int TwipsPerUnit = 568;
    int TwipsPerPixelX = 2, TwipsPerPixelY = 2;
    float PixelsPerUnitX = 284, PixelsPerUnitY = 284;
    int PageWidth = 0, PageHeight = 0;
    float MaxWidth = 0;
    float FigureWidth = 12, FigureHeight = 10, TopMargin = 2.5f, BottomMargin = 2.5f;
    // PrintArea, the thickness and the frame flag: the program's hooks.
    int& PrintWidth;
    int& PrintHeight;
    int PageCursor = 0;
    int& PrintLeft;
    int& PrintTop;
    float AvailableHeight = 0;
    bool PageEmpty = true;
    int& PrintThickness;
    bool& PrintFrame;
    // The progress box: the percentage shown so far.
    int ProgressPercent = 0;
    // The data file of the job, while it is open.
    const orr::SeqFile& DataFile() const;

    // Controls.
    QMenuBar* MenuBar;
    QAction* Mnu_File;
    QAction* Mnu_Close;
    QAction* Mnu_Help;
    QGroupBox* Frame3D1;
    QCheckBox* Check_Header;
    QPlainTextEdit* Text_Header;
    QCheckBox* Check_Caption;
    QPlainTextEdit* Text_Caption;
    QCheckBox* Check_Legend;
    QCheckBox* Check_Values;
    QCheckBox* Check_Frame;
    QGroupBox* Frame3D2;
    QLabel* Label_Scale;
    QSpinBox* Spin_Thickness;
    QLabel* Label_Units;
    QRadioButton* Option_cm;
    QRadioButton* Option_inch;
    QRadioButton* Option_point;
    QRadioButton* Option_pixel;
    QLabel* Label_Width;
    QLineEdit* Text_Width;
    QLabel* Label_maxX;
    QLabel* Label_Height;
    QLineEdit* Text_Height;
    QLabel* Label_maxY;
    QLabel* Label3;
    QLineEdit* Text_Margin;
    QLabel* Label4;
    QLineEdit* Text_MarginB;
    QLabel* Label2;
    QPushButton* CommandPrinter;
    QCheckBox* Check_Write;
    // The views to print (with ViewChoice).
    QLabel* Label_Reference;
    QCheckBox* Check_Inertial;
    QCheckBox* Check_Relative;
    QPushButton* Command_Print;
    QPushButton* Command_End;
    orr::PictureBox* Picture_Go;
    QLabel* Label_Ready;
    QGroupBox* Frame3D3;
    QPushButton* Command_Eject;
    QPushButton* Command_Cancel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void reject() override;

private:
    struct NumberBox {
        QLineEdit* box = nullptr;
        QString accepted;       // the text after the last accepted key
        QString lastGood;       // the text the last leave check (or the dialog) accepted
        bool firstKey = false;  // the next digit at the start replaces the text
    };

    friend class ReRunJob;
    friend class RecordingJob;

    PrintSet(const PrintSetConfig& config, PrintHooks& hooks, QWidget* parent);
    bool measurePage();
    void buildControls();
    void applyToolTips();
    NumberBox* numberBox(QObject* o);
    void setBoxText(QLineEdit* box, const QString& text);
    bool boxValue(QLineEdit* box, float& value) const;
    bool flushBoxCheck();
    bool numberKeyPress(NumberBox& nb, QKeyEvent* k);
    void setTextBoxLook(QPlainTextEdit* t, bool on);
    void setMarginBoxLook(bool enabled);
    QString unitFormat() const;

    // What the jobs share.
    void statusLook(const QColor& back, const QString& label);
    // Eject after the sheet was sent or dropped: disabled, unless the copy
    // keeps it enabled at all times.
    void disableEject();
    // "Ready", with Begin enabled for the next figure.
    void readyLook();
    // A figure needs a width and a height: false (and the user told) when a
    // box holds none.
    bool figureSizeGiven();
    // The start of a figure on the page: the sheet named, the heading when
    // ticked (then unticked), the page no longer empty and the figure laid
    // out. Returns whether the heading was ticked.
    bool startFigure();
    // The end of a figure: frame, caption and values line.
    void finishFigure();
    // Before Begin: the figure fits below what is on the sheet, or the user
    // had the sheet sent or a new one started for it; false: nothing is to
    // be printed (the user has been told why).
    bool makeRoomForFigure();
    // Figures wait on the sheet: whether to send them now. vbYes sends,
    // vbNo drops them, vbCancel leaves them (and the dialog shown normal).
    int askToSendSheet();
    // The sheet could not be started: the figure is dropped and the dialog
    // is as before Begin. False when the sheet is fine.
    bool dropFailedFigure(bool headingWasTicked);
    void dropSheet();
    bool ejectSheet();
    void tellPdfFile(const QString& file);
    // The program ends: a document still open is ended (its file written and
    // named to the user when `tellUser`), never left unended.
    void endDocumentAtProgramEnd(bool tellUser);
    void hideDialog();
    QString documentName() const;

    PrintSetConfig config_;
    PrintHooks& hooks_;
    std::unique_ptr<PrintJob> job_;
    NumberBox boxes_[4];

    bool loaded_ = false;
    int previousTwipsPerUnit_ = 0;
    // The sheet's width and where its printable area starts, in twips.
    long sheetWidth_ = 0, printableLeft_ = 80, printableTop_ = 80;
    QLineEdit* pendingCheck_ = nullptr;
    bool captionCheckPending_ = false;
    bool checking_ = false;
};

// The Print item of a single-frame view window in re-run mode, after the
// window paused its run. `stepCount` is the step counter of the run (below 0
// for reversed motion), `question` the program's text that names the interval
// simulated so far. True when the user accepted the interval: the window then
// notes the end of the interval, hides itself where it does, and calls
// ShowForPrint. While a job runs the dialog is only raised.
bool ConfirmPrintInterval(PrintSet& dialog, long stepCount, const QString& question);

} // namespace printjob
