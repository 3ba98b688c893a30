// The program: its module, its print hooks, the main window and the zoom
// window, the print-job dialog that records its figures and the example
// library, and the start-up that ties them together.
#pragma once

#include "MIS_AIR1.h"
#include "PrintHooks.h"

#include <QString>
#include <memory>

namespace printjob {
class PrintSet;
}

namespace mis {

class Form1;
class Form_Zoom;
class MissileExampleRecord;
class MissileExamples;

class MissileProgram {
public:
    MissileProgram();
    ~MissileProgram();

    // The start-up test of the locale, then the main window's load with the
    // command line (the number of a basic example to apply).
    void Main(const QString& commandLine);

    MIS_AIR1 M;
    printjob::PrintHooks Hooks;
    std::unique_ptr<Form1> Main1;
    std::unique_ptr<Form_Zoom> Zoom;
    std::unique_ptr<printjob::PrintSet> PrintJob;
    std::unique_ptr<MissileExampleRecord> Record;
    std::unique_ptr<MissileExamples> Examples;
};

} // namespace mis
