// What the missiles put on the printer page while a figure is recorded:
// the planet and its air, the axes, the start of each flight with its
// velocity arrow, the traces, time marks and end marks, the osculating
// ellipse and the family's envelope, all black on white inside PrintArea;
// and the two procedures the print-job dialog calls for this program, the
// legend before the figure and the values line under its caption.
#pragma once

#include "MIS_AIR1.h"
#include "PrintHooks.h"

#include <QString>

namespace orr {
class Canvas;
}
namespace printjob {
class PrintSet;
}

namespace mis {

void PrintBackground(orr::Canvas& page, const MIS_AIR1& m, int thickness);
// The start of a sequential flight: launch radius, start mark and arrow.
// Returns the paper position of the launch point.
Point2 PrintFlightStart(orr::Canvas& page, const MIS_AIR1& m, int thickness, const orr::DragState& s);
// A trace segment, drawn when both ends lie in the figure.
void PrintTrace(orr::Canvas& page, const MIS_AIR1& m, int thickness, Point2 from, Point2 to);
// A time mark or the end of a flight: a white circle of the mark radius.
void PrintMark(orr::Canvas& page, const MIS_AIR1& m, int thickness, Point2 at, bool timeMark);
// The family's envelope and the circle of the second foci.
void PrintFamily(orr::Canvas& page, const MIS_AIR1& m, int thickness);
// The osculating ellipse of launch i from the flight state s.
void PrintPredictedCurve(orr::Canvas& page, const MIS_AIR1& m, int i, const orr::DragState& s, int thickness);

// The legend texts after "Legend:   ", singular for one launch, and the
// family's words when the launches form one.
printjob::LegendTexts LegendTexts(const MIS_AIR1& m);
// The pen of the legend's second sample (and of the printed curves).
int ThinPen(int thickness);
void PrintLegend(printjob::PrintSet& dialog, const MIS_AIR1& m);
void PrintParameterValues(printjob::PrintSet& dialog, const MIS_AIR1& m);

} // namespace mis
