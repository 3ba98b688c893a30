// multorb's figures, printed by running the simulation again: the Print
// item's question about the interval, the print-job dialog in its re-run
// form, and the print run that draws the ordered interval on the page in
// the frame of the window the figure was ordered from.
#pragma once

#include "MULTORB.h"
#include "PrintHooks.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace printjob {
class PrintSet;
struct PrintSetConfig;
}

namespace multorb {

// The dialog's configuration for this program.
printjob::PrintSetConfig MultorbPrintConfig();

class MultorbPrint {
public:
    explicit MultorbPrint(MULTORB& module);
    ~MultorbPrint();

    MULTORB& M;
    printjob::PrintHooks Hooks;
    std::unique_ptr<printjob::PrintSet> Dialog;
    // The dialog closed while idle: the program shows its input window.
    std::function<void()> ReturnToInput;

    // The Print item of a single-frame window (already paused): refuses a
    // reversed run, asks whether the interval simulated so far will do
    // (`afterAMark`: the centre-of-mass and geocentric windows also take a
    // full year of marks as a year), and on Yes orders it and shows the
    // dialog. True when the dialog was shown.
    bool PrintItem(bool afterAMark);

    // ---- The print run (public for the tests) ----
    float PrintScale = 1, PrintOriginX = 0, PrintOriginY = 0;
    int ClipLeft = 0, ClipTop = 0, ClipRight = 0, ClipBottom = 0;
    std::vector<float> PageX, PageY, PrevPageX, PrevPageY;
    std::vector<int> MarkRadius;
    int PrintRayReach = 0, PrintDiagOuter = 0, PrintDiagInner = 0;
    // The ticks of the ordered interval at the step the print run uses.
    long long OrderedTicks = 0;
    // The simulated time the last print run covered.
    double PrintedTime = 0;

    void StartPrintRun(printjob::PrintSet& d);
    bool StepPrintRun(printjob::PrintSet& d);
    void DrawFinalMarks(printjob::PrintSet& d);
    void FitPrintScale(printjob::PrintSet& d);
    void MapBodiesToPage();
    void DrawPrintStart(printjob::PrintSet& d);
    void DrawStarMark(printjob::PrintSet& d, float x, float y, int k);
    void PrintOsculatingEllipse(printjob::PrintSet& d, float ox, float oy, double x, double y, double vx, double vy);
    // Back to the initial state with every body of the configuration.
    void ResetSystem();

private:
    bool InClip(float x, float y) const
    {
        return ClipLeft < x && x < ClipRight && ClipTop < y && y < ClipBottom;
    }
    void TraceSegment(printjob::PrintSet& d, int i);
    void Merger(printjob::PrintSet& d);
    void SizePageArrays();
};

} // namespace multorb
