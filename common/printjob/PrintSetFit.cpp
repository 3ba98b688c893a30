// Whether the next figure lands whole on the sheet. Before Begin the dialog
// goes through every item of the figure as Begin and End Picture would print
// them (heading, legend, the figure with its frame, caption, values line),
// with the printer measuring instead of drawing, and compares the lowest row
// reached with the bottom of the printable area. A figure that does not fit
// is never printed or recorded, in either kind of job: what would land off
// the sheet would be lost while the dialog said "Ready".
#include "PrintSet.h"

#include "Dialogs.h"
#include "PrintJob.h"
#include "Printer.h"

#include <QCheckBox>
#include <algorithm>

using namespace orr;

namespace printjob {

long PrintSet::MeasureFigureBottom()
{
    const int pageCursor = PageCursor, printTop = PrintTop, printLeft = PrintLeft;
    const int printWidth = PrintWidth, printHeight = PrintHeight;
    const float available = AvailableHeight;
    Printer& p = Page();
    p.beginMeasure();
    p.setScaleMode(ScaleMode::Pixels);
    if (Check_Header->isChecked()) PrintHeading();
    if (job_->LegendAboveFigure()) PrintLegend();
    const long figureBottom = PrintTop + PrintHeight;
    finishFigure();
    const long lowest = std::max(p.endMeasure(), figureBottom);
    PageCursor = pageCursor;
    PrintTop = printTop;
    PrintLeft = printLeft;
    PrintWidth = printWidth;
    PrintHeight = printHeight;
    AvailableHeight = available;
    return (lowest + 1) * TwipsPerPixelY;
}

bool PrintSet::FigureFits()
{
    // The bottom margin says where figures may start (the height's limit);
    // what the printer cannot reach is lost.
    return MeasureFigureBottom() <= PageHeight;
}

bool PrintSet::makeRoomForFigure()
{
    if (FigureFits()) return true;
    const QString title = QStringLiteral("Print Setup");
    if (PageEmpty) {
        MsgBox(QStringLiteral("The figure with its caption and values does not fit on the sheet.") +
                   QStringLiteral("\nMake it smaller or the margins narrower."),
               vbCritical, title);
        return false;
    }
    const int answer =
        MsgBox(QStringLiteral("The figure with its caption and values does not fit on the sheet under the figures ") +
                   QStringLiteral("already there.\n\nYes sends the sheet to the printer now and puts the figure on ") +
                   QStringLiteral("a new one; No puts it on a new sheet of the same print job; Cancel records nothing."),
               vbExclamation + vbYesNoCancel, title);
    if (answer == vbYes) {
        hooks_.Printing = false;
        if (!ejectSheet()) return false;
    } else if (answer == vbNo) {
        Page().NewPage();
        PageEmpty = true;
        SetPrintUnits();
        LayoutFigure();
    } else {
        return false;
    }
    // On the fresh sheet it may still be too large.
    return makeRoomForFigure();
}

} // namespace printjob
