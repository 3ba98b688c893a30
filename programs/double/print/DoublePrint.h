// What the double star puts on the printer page while a figure is recorded:
// the star marks, arrows, axes, predicted curves and traces that the main
// window's procedures repeat on the page inside PrintArea, and the two
// procedures the print-job dialog calls for this program, the legend before
// the figure and the values line under its caption. The page is in pixel
// scale; everything is drawn in black, circles filled white.
#pragma once

#include "DBL_GLB.h"
#include "PrintHooks.h"

#include <QString>

namespace orr {
class Canvas;
}
namespace printjob {
class PrintSet;
}

namespace dbl {

// Star 1 as a double circle, star 2 as a single one, joined by a dashed line.
void PrintStarMarks(orr::Canvas& page, const PrintCells& at, const PrintLayout& layout, int thickness);
// The initial figure of a reset: the star marks and both velocity arrows.
void PrintInitialFigure(orr::Canvas& page, const DBL_GLB& m, int thickness);
void PrintAxes(orr::Canvas& page, const DBL_GLB& m, const printjob::PrintHooks& hooks);
void PrintPredictedCurves(orr::Canvas& page, const DBL_GLB& m);
// The segments of one update: the centre of mass and both stars, drawn
// whether or not the screen shows traces.
void PrintTraces(orr::Canvas& page, const DBL_GLB& m, int thickness);
// A time mark: the star marks, and in the moving frame a small circle at
// the centre of mass.
void PrintTimeMark(orr::Canvas& page, const DBL_GLB& m, int thickness);

// Begin's legend (when "Print Legend" is ticked and the thickness is above
// 1): "Legend:" with a sample of each star's trace, star 1's one pixel
// wider, centred on the figure at PrintTop; the dialog's page cursor then
// moves 450 twips down and PrintTop follows it, so the figure starts under
// the legend.
void PrintLegend(printjob::PrintSet& dialog);

// The values line of End Picture.
QString ParameterValuesText(const DBL_GLB& m);
// End Picture's values line, when "Values of Parameters" is ticked: 10 points,
// 9 or 8 while wider than the figure, 350 twips under PrintTop; the page
// cursor then moves 1000 twips further down.
void PrintParameterValues(printjob::PrintSet& dialog, const DBL_GLB& m);

} // namespace dbl
