// The program: its module, its print hooks, its window, the print-job dialog
// that records its figures, and the start-up that ties them together.
#pragma once

#include "PrintHooks.h"
#include "VELOCURVE_GLB.h"

#include <QString>
#include <memory>

namespace printjob {
class PrintSet;
}

namespace velo {

class Form1;

class VelocurveProgram {
public:
    VelocurveProgram();
    ~VelocurveProgram();

    // The start-up test of the locale, then the window's load with the
    // command line (0, 1, 2: the orbit type); the run waits for Go.
    void Main(const QString& commandLine);

    VELOCURVE_GLB M;
    printjob::PrintHooks Hooks;
    std::unique_ptr<Form1> Main1;
    // The print-job dialog in its recording mode: the window draws on its
    // page while a figure is recorded and writes its rows into its file.
    std::unique_ptr<printjob::PrintSet> PrintJob;
};

} // namespace velo
