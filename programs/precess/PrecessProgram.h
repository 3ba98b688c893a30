// The program: its module, its print hooks, its main window and the
// print-job dialog that records its figures.
#pragma once

#include "PREC_GLB.h"
#include "PrintHooks.h"

#include <QString>
#include <memory>

namespace printjob {
class PrintSet;
}

namespace prec {

class Form1;

class PrecessProgram {
public:
    PrecessProgram();
    ~PrecessProgram();

    // The start-up test of the locale, then the main window's load with the
    // command line (1 to 4: a built-in case); the run waits for the user.
    void Main(const QString& commandLine);

    PREC_GLB M;
    printjob::PrintHooks Hooks;
    std::unique_ptr<Form1> Main1;
    // The print-job dialog in its recording mode: the window draws on its
    // page while a figure is recorded and writes its rows into its file.
    std::unique_ptr<printjob::PrintSet> PrintJob;
};

} // namespace prec
