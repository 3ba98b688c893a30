// What the hodograph puts on the printer page while a figure is recorded: the
// scene, the predicted curves, the start of an open orbit, the segments of
// each call, the marks with their arrows, the construction of the asymptotic
// velocities and the end of an open orbit, all in black inside PrintArea; and
// the print-job dialog as this program has it, with the legend and the values
// line it prints under the figure.
#pragma once

#include "PrintHooks.h"
#include "PrintSetConfig.h"
#include "VELOCURVE_GLB.h"

#include <QString>

namespace orr {
class Canvas;
}
namespace printjob {
class PrintSet;
}

namespace velo {

// The dialog: its texts and sizes, the legend and the values under the
// figure, Eject always enabled, the data file X, Y, Vx, Vy.
printjob::PrintSetConfig VelocurvePrintConfig();
QString PrintHelpText();

// The legend line: the orbit's for closed orbits, the trajectory's for open
// ones; 10 points, 9 or 8 while wider than the figure, 350 twips under the
// figure's bottom edge; the cursor then 250 twips lower.
QString LegendText(double initialVelocity);
void PrintLegend(printjob::PrintSet& dialog, double initialVelocity);
// The values line, 350 twips under the caption; the cursor then 1000 twips
// lower.
QString ParameterValuesText(double initialVelocity);
void PrintParameterValues(printjob::PrintSet& dialog, double initialVelocity);

// The page's part of the start picture.
void PagePredictedCurve(orr::Canvas& page, const VELOCURVE_GLB& m, int thickness);
void PageScene(orr::Canvas& page, const VELOCURVE_GLB& m, const printjob::PrintHooks& hooks);
// The open orbits' start: the body and the first arrow at both origins.
void PageStart(orr::Canvas& page, VELOCURVE_GLB& m, int thickness);
// One call's segments: the hodograph always, the body inside the clipping box.
void PageSegments(orr::Canvas& page, const VELOCURVE_GLB& m, int thickness);
// A mark: the body's circle and the arrow at both origins.
void PageMark(orr::Canvas& page, VELOCURVE_GLB& m, int thickness);
// The hyperbola's asymptotic velocities with the radii to the ends of the arc.
void PageAsymptoticVelocities(orr::Canvas& page, VELOCURVE_GLB& m, int thickness);
// The end of an open orbit: the body's circle with a stroke to the right.
void PageOpenEnd(orr::Canvas& page, const VELOCURVE_GLB& m);

} // namespace velo
