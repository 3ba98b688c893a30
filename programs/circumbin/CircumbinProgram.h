// The program: its module, its windows, and the start-up that ties them
// together.
#pragma once

#include "CircumbinModel.h"

#include <QString>
#include <memory>

namespace orr {
class Examples;
}

namespace orr::frames {
class ViewSet;
class PrintJobHost;
}

namespace circumbin {

class Form_Settings;
class CircumbinExampleHost;

class CircumbinProgram {
public:
    CircumbinProgram();
    ~CircumbinProgram();

    // The start procedure: the start-up test of the locale, the program's
    // folder as the current folder, the settings window (whose hook starts
    // the default run), then the example given on the command line.
    void Main(const QString& commandLine);
    // Closes the example library (which may offer to save its custom set),
    // ends an open print document and data file, and ends the program.
    void ExitProgram();
    void ShowAbout();

    Circumbin1 M;
    std::unique_ptr<ViewSet> Views;
    std::unique_ptr<Form_Settings> Settings;
    std::unique_ptr<CircumbinExampleHost> ExampleHost;
    std::unique_ptr<orr::Examples> ExamplesWindow;
    // The print-job dialog with the figure and the data file, one per run.
    std::unique_ptr<PrintJobHost> PrintJob;
};

} // namespace circumbin
