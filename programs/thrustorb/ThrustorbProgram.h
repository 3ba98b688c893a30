// The program: its module, its print hooks, its two windows, the example
// library and the print-job dialog, and the start-up that ties them together.
#pragma once

#include "PrintHooks.h"
#include "THRUSTORB2.h"
#include "ThrustorbExampleRecord.h"

#include <QString>
#include <memory>

namespace printjob {
class PrintSet;
}

namespace thr {

class Form_Mnv;
class Form_Rel;
class ThrustorbExamples;

class ThrustorbProgram {
public:
    ThrustorbProgram();
    ~ThrustorbProgram();

    // The start-up test of the locale, then the main window's load with the
    // command line (a positive number applies that example of the basic set).
    void Main(const QString& commandLine);

    THRUSTORB2 M;
    printjob::PrintHooks Hooks;
    std::unique_ptr<Form_Mnv> Main1;
    std::unique_ptr<Form_Rel> Rel;
    ThrustorbExampleRecord Record{M};
    std::unique_ptr<ThrustorbExamples> Examples;
    std::unique_ptr<printjob::PrintSet> PrintJob;

private:
    void placeExamples();
    bool applying_ = false;
};

} // namespace thr
