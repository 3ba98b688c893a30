// What the maneuvering probe puts on the printer page: the marked stretch of
// a flight, flown again from its start and drawn from its first marked step
// on, as an inertial figure, a figure in the station's frame, or both side
// by side; and the legend the print dialog asks for. Everything is black,
// in printer pixels inside PrintArea.
#pragma once

#include "PrintHooks.h"
#include "THRUSTORB2.h"

namespace orr {
class Canvas;
}
namespace printjob {
class PrintSet;
}

namespace thr {

struct PrintRequest {
    bool Inertial = true, Relative = false;
    int32_t StartStep = 0, EndStep = 0;
    bool TimeMarks = false, PredictedCurve = true, SoundsOn = false;
};

// The scales and sizes of the printed figures.
struct PrintLayout {
    double Scale = 1, RelScale = 1;
    double CenterX = 0, CenterY = 0, RelCenterX = 0, RelCenterY = 0;
    double Rpp = 0, Rrp = 0, Ms = 1, Mp = 1, Ap = 1;
    int PHL = 1, PHW = 1;
};
PrintLayout ComputePrintLayout(const THRUSTORB2& m, const printjob::PrintHooks& hooks, bool inertial, bool relative);

// The replay: the flight back at its start, flown to the end of the stretch
// and drawn from its start. Afterwards the flight stands at the stretch's end.
void PrintTrajectory(orr::Canvas& page, THRUSTORB2& m, const printjob::PrintHooks& hooks, const PrintRequest& r);

// The legend at PrintTop: "Legend:" with a sample of the probe's trace and
// one of the predicted orbit; the page cursor then moves 600 twips down.
void PrintLegend(printjob::PrintSet& dialog);

} // namespace thr
