// The program: its module, its print hooks, its main window, the print-job
// dialog that records the ellipse's figures, and the start-up that ties them
// together.
#pragma once

#include "ELLIPSOLAW_GLB.h"
#include "PrintHooks.h"

#include <QString>
#include <memory>

namespace printjob {
class PrintSet;
struct PrintSetConfig;
}

namespace ellipso {

class Form1;
class OpenOrbitBeginGuard;

// The recording dialog as this program has it: its texts, the thickness
// fixed at 2, no printer choice, Eject always enabled, the caption on its
// own line, and the data file's columns X, Y, s1, s2.
printjob::PrintSetConfig EllipsolawPrintConfig();

class EllipsolawProgram {
public:
    EllipsolawProgram();
    ~EllipsolawProgram();

    // The start-up test of the locale, then the main window's load with the
    // command line (0 ellipse, 1 parabola, 2 hyperbola); the run waits.
    void Main(const QString& commandLine);

    ELLIPSOLAW_GLB M;
    printjob::PrintHooks Hooks;
    std::unique_ptr<Form1> Main1;
    std::unique_ptr<printjob::PrintSet> PrintJob;
    std::unique_ptr<OpenOrbitBeginGuard> BeginGuard;
};

} // namespace ellipso
