// What the precessing satellite puts on the printer page while a figure is
// recorded: the base of the figure at every reset (axes, planet, apsidal
// circles, the satellite), the trace segment by segment, the time marks, the
// reference curves and the resume arrow, all inside PrintArea; the
// dialog's configuration for this program, and the two procedures the
// dialog calls, the legend before the figure and the values line under its
// caption. The page is in pixel scale; everything is black, marks white.
#pragma once

#include "PREC_GLB.h"
#include "PrintHooks.h"
#include "PrintSetConfig.h"

#include <QString>
#include <vector>

namespace orr {
class Canvas;
}
namespace printjob {
class PrintSet;
}

namespace prec {

// The pen of the thin lines: 1 for thickness 1 and 2, the thickness less 2
// above.
int ReducedPen(int thickness);

// The base of the figure at a reset: the axes across the figure, the
// planet as concentric circles, the frame when asked for, the dashed
// apsidal circles, and the satellite as a white disc at m.PrintHead, where
// the trace continues.
void PrintFigureBase(orr::Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& hooks);
// A segment of the trace from the page's current point to m.PrintHead.
void PrintSegment(orr::Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& hooks);
// A time mark: a white disc at m.PrintHead.
void PrintTimeMark(orr::Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& hooks);
// The unperturbed curve once more about the page's centre; a chord only
// where its new end lies strictly inside the figure.
void PrintUnperturbedCurve(orr::Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& hooks,
                           const std::vector<Point>& curve);
// The osculating ellipse with its line of apsides and empty focus, as far as
// they fall inside the figure; the page's current point goes back to the
// satellite.
void PrintOsculatingEllipse(orr::Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& hooks,
                            const OsculatingEllipse& o);
// The resume arrow from the satellite along its velocity, and the satellite.
void PrintResumeMark(orr::Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& hooks);

// The dialog as this program has it: texts, data file, and its rules for
// the caption, the values line and Eject.
printjob::PrintSetConfig PrecessPrintConfig();

// Begin's legend: "Legend:" with a sample of the trace (the thickness) and
// of the osculating ellipse (the thinner pen).
void PrintLegend(printjob::PrintSet& dialog);
QString ParameterValuesText(const PREC_GLB& m);
// End Picture's values line: 10 points, 9 when wider than 1.2 times the
// figure.
void PrintParameterValues(printjob::PrintSet& dialog, const PREC_GLB& m);

} // namespace prec
