// Whether the next figure lands whole on the sheet. Before Begin the dialog
// goes through every item of the figure as Begin and End Picture would print
// them (heading, legend, the figure with its frame, caption, values line),
// with the printer measuring instead of drawing, and compares the lowest row
// reached with the bottom of the printable area. A figure that does not fit is never
// recorded: what would land off the sheet would be lost while the dialog
// said "Ready".
#include "PrintSet.h"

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
    if (config_.LegendBox && !config_.LegendUnderFigure && Check_Legend->isChecked() && PrintThickness > 1)
        PrintLegend();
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

} // namespace printjob
