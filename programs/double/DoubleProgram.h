// The program: its module, its print hooks, its two windows, the print-job
// dialog that records its figures, and the start-up that ties them together.
#pragma once

#include "DBL_GLB.h"
#include "PrintHooks.h"

#include <QString>
#include <memory>

namespace printjob {
class PrintSet;
}

namespace dbl {

class Form1;
class Form_Rel;

class DoubleProgram {
public:
    DoubleProgram();
    ~DoubleProgram();

    // The start-up test of the locale, then the main window's load with the
    // command line (1 the moving frame, 2 the relative motion in the frame
    // of m, 3 both); the run waits for the user.
    void Main(const QString& commandLine);

    DBL_GLB M;
    // The flags and the figure rectangle shared with the print-job dialog.
    printjob::PrintHooks Hooks;
    std::unique_ptr<Form1> Main1;
    std::unique_ptr<Form_Rel> Rel;
    // The print-job dialog in its recording mode: the windows draw on its
    // page while a figure is recorded and write their rows into its file.
    std::unique_ptr<printjob::PrintSet> PrintJob;
};

} // namespace dbl
