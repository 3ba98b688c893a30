// What the ellipse puts on the printer page while a figure is recorded: the
// orbit at the left (axes, the sun as rings, the chords of the run, the
// marks with the focal radii), the bars and the graph of the distance from
// the focus at the right on the same vertical scale; and the two procedures
// the print-job dialog calls for this program, the legend before the figure
// and the values line under its caption. Everything is black, in printer
// pixels; circles are filled white.
#pragma once

#include "ELLIPSOLAW_GLB.h"

#include <QString>
#include <utility>

namespace orr {
class Canvas;
}
namespace printjob {
class PrintSet;
}

namespace ellipso {

// Axes, the rings of the sun and the dotted levels of the start and of the
// other apsis.
void PrintScene(orr::Canvas& page, const ELLIPSOLAW_GLB& m, int thickness);
// The start: the body, its radius from the sun with the arrowhead, and the
// first bars.
void PrintInitialMark(orr::Canvas& page, const ELLIPSOLAW_GLB& m, int thickness);
// The chord of the last call of the steps.
void PrintChord(orr::Canvas& page, const ELLIPSOLAW_GLB& m, int thickness);
// The graph from `from` to its current point.
void PrintGraphStep(orr::Canvas& page, const ELLIPSOLAW_GLB& m, std::pair<float, int> from, int thickness);
void PrintSegmentMark(orr::Canvas& page, const ELLIPSOLAW_GLB& m, int thickness);
// The last bars once more, and the lower end of the bars and the second
// focus marked.
void PrintRunEnd(orr::Canvas& page, const ELLIPSOLAW_GLB& m, int thickness);

// Begin's legend: samples of the trajectory and of the graph, centred on
// the figure; the page cursor moves 450 twips down.
void PrintLegend(printjob::PrintSet& dialog);
QString ParameterValuesText(const ELLIPSOLAW_GLB& m);
// End Picture's values line: 350 twips under the caption's line (500 under
// the figure without a caption); the page cursor then 900 twips lower.
void PrintParameterValues(printjob::PrintSet& dialog, const ELLIPSOLAW_GLB& m);

} // namespace ellipso
