// What the programs that carry the print-job dialog make different in it: one
// dialog, configured by each program with its texts, the controls it offers
// and the few rules in which its copy differs.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace printjob {

// How the progress box of a re-run advances: by tenths of the ordered steps
// (a tenth of the bar and 10 % at a time), or with every step by its share of
// the bar, redrawn at each new multiple of 5 %.
enum class ProgressStyle { Tenths, FivePercent };

// When the caption shrinks: while wider than CaptionLimit x the figure
// width, or while wider than the mean of the page's and the figure's width,
// or while wider than either of the two.
enum class CaptionRule { FigureWidth, PageAndFigure, Both };

struct PrintSetConfig {
    // The window: caption and place in twips; a sizable window can be made
    // larger than its controls.
    QString Caption = QStringLiteral(" Print Job");
    long Left = 255, Top = 1830;
    bool Sizable = false;
    // Where "Units:" stands, in twips from the top of its panel.
    long UnitsLabelTop = 735;
    // The heading and caption boxes write in the window's bold font rather
    // than a plain one.
    bool TextBoxesInWindowFont = false;

    // The program's texts put into the heading and caption boxes at load.
    QString Heading;
    QString FigureCaption;
    // The explanation shown by the Help menu, and the help topic of F1 (0:
    // none).
    QString HelpText;
    int HelpTopic = 0;
    // Tool tips by control name ("Command_Print", "Check_Write", ...); a
    // control left out has none.
    QMap<QString, QString> ToolTips;

    // What the copy offers.
    bool PrinterChoice = true; // "Choose printer ..." and the choice at load
    QString PrinterButtonCaption = QStringLiteral("Choose printer ...");
    bool LegendBox = true;     // "Print &Legend"
    bool ValuesBox = true;     // "&Values of Parameters"
    bool DataFile = true;      // "&Write data to ASCII file"
    bool FileMenu = true;      // the "&File" menu (with DataFile)
    bool FrameAtLoad = true;   // "&Frame" ticked at load
    // The caption of the button that starts a figure.
    QString BeginCaption = QStringLiteral("&Begin");
    // "&End Picture" is offered; without it the program ends each figure
    // through Picture_Link.
    bool EndPictureButton = true;
    // "Frame of Reference:" with a box for the inertial view and one for the
    // view from the station, read by the program when a figure begins.
    bool ViewChoice = false;
    // The program draws the whole figure after Begin and sets PictureStored
    // itself once it is on the sheet: Begin leaves PictureStored alone, the
    // end of the figure enables Eject only for a stored figure, and the
    // dialog draws no frame (the program's figure brings its own).
    bool FigureByHost = false;
    float DefaultMargin = 2.5f; // top and bottom margin at load, in cm

    // A recorded figure's caption is the text the caption box held at its
    // Begin; a caption typed while the figure is recorded is the next one's.
    bool CaptionFixedAtBegin = false;

    // Closing the idle dialog keeps the figures of the sheet for the next
    // figure; otherwise they are sent or dropped, as the user chooses.
    bool CloseKeepsSheet = false;

    // Shrink rules of the page items: the caption goes from 12 points down
    // to CaptionSmallest while wider than CaptionLimit x the figure width; the
    // legend goes to 9 points when wider than LegendLimit x the figure width
    // (and is centred with the new width when LegendRemeasure); the values
    // line goes to 9 and 8 points past ValuesLimit and ValuesLimit2.
    CaptionRule CaptionShrink = CaptionRule::FigureWidth;
    double CaptionLimit = 1.4;
    int CaptionSmallest = 10;
    double LegendLimit = 1.2;
    bool LegendRemeasure = true;
    double ValuesLimit = 1.4, ValuesLimit2 = 1.4;
    // The frame is drawn with the line thickness less one; otherwise with
    // the pen the figure was finished with.
    bool FrameFromThickness = true;

    ProgressStyle Progress = ProgressStyle::Tenths;

    // The line thickness stays at 2: the spin box shows it and does nothing.
    bool FixedThickness = false;
    // Eject is never disabled.
    bool EjectAlwaysEnabled = false;
    // The caption starts CaptionGap twips under the figure, and the page
    // cursor ends on the line below it (on the figure's bottom without a
    // caption), whatever follows; otherwise the rule of 600 twips with the
    // cursor left at the caption for the values line or 1000 twips further.
    bool CaptionOnItsOwnLine = false;
    long CaptionGap = 600;
    // --- recording copies that differ from double's ---
    // The figure's height at load, in cm; "Print &Legend" and "&Values of
    // Parameters" ticked when the dialog is built.
    float DefaultHeight = 10;
    bool LegendAtStart = false;
    bool ValuesAtStart = false;
    // What "&Cancel" reads while no figure is made (empty: the job's own).
    QString CancelCaption;
    // The heading's font and point size.
    QString HeadingFont = QStringLiteral("Times New Roman");
    double HeadingSize = 16;
    // The frame's pen is the line thickness less this (at least 1).
    int FrameThicknessLess = 1;
    // The legend goes under the figure rather than above it: Begin prints
    // none, and End Picture adds the frame, then, from the figure's bottom
    // edge, the legend (ticked, whatever the thickness), the caption 500
    // twips lower and the values line.
    bool LegendUnderFigure = false;
    // The message of a sheet with no room left under its last item; with
    // NoSpaceStopsBegin, Begin refuses a figure there instead of drawing it
    // off the sheet.
    QString NoSpaceText = QStringLiteral("No space for the next plot on the sheet!");
    bool NoSpaceStopsBegin = false;

    // The data file: the name offered and the column names of its header.
    QString DataFileName;
    QStringList DataColumns;

    // --- more rules in which a recording copy can differ ---
    // With PrinterChoice, the printer is also chosen when the dialog loads.
    bool ChoosePrinterAtLoad = true;
    // How far the page cursor moves under a caption that no values line
    // follows, in twips.
    long CaptionGapWithoutValues = 1000;
    // End Picture enables Eject whatever it ends (a figure, a data file or
    // nothing); otherwise only after a figure.
    bool EndPictureEnablesEject = false;
    // Cancel keeps the sheet as it is: a figure being recorded stays with
    // what was drawn of it and leaves with the next Eject, as do the figures
    // before it; otherwise Cancel sends or drops them, as the user chooses.
    bool CancelKeepsSheet = false;
    // What the no-printer message calls the figures it cannot print.
    QString FiguresWord = QStringLiteral("plots");
};

// The tool tips and the help text of the re-run dialog as circumbin has them.
QMap<QString, QString> ReRunToolTips();
QString ReRunHelpText();

// A configuration with the re-run dialog's shared texts filled in.
PrintSetConfig ReRunConfig();

// The tool tips and the help text of the recording dialog as double has them.
QMap<QString, QString> RecordingToolTips();
QString RecordingHelpText();
// The recording dialog's help as the launching programs have it (ellipsolaw,
// Missile): thickness in pixels, and all the launches to perform.
QString LaunchesHelpText();

// The recording dialog as double has it: its window, texts and data file.
// The other recording programs start from it and put in their own texts.
PrintSetConfig RecordingConfig();

} // namespace printjob
