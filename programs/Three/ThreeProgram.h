// The program Three: its module, its windows, and the start-up that ties
// them together.
#pragma once

#include "THREEL.h"
#include "ViewProfile.h"
#include "WindowDesign.h"

#include <QString>
#include <array>
#include <memory>

namespace orr::frames {
class ViewSet;
class PrintJobHost;
}

namespace three {

class Form_Settings;
class ThreeExampleHost;
class ThreeExamples;

class ThreeProgram {
public:
    ThreeProgram();
    ~ThreeProgram();

    // The start procedure: the start-up test of the locale, the program's
    // folder as the current folder, the help topic, Three's start values,
    // then the settings window, whose hook starts the default run, and the
    // example of the basic set that the command line names.
    void Main(const QString& commandLine);
    // Closes the example library (which may offer to save its custom set)
    // and ends the program.
    void ExitProgram();
    void ShowAbout();

    THREEL M;
    orr::frames::ViewProfile Profile;
    std::array<orr::frames::WindowDesign, orr::frames::ViewCount> ViewDesigns;
    std::unique_ptr<orr::frames::ViewSet> Views;
    std::unique_ptr<Form_Settings> Settings;
    // The print-job dialog with the figure and the data file, one per run.
    std::unique_ptr<orr::frames::PrintJobHost> PrintJob;
    std::unique_ptr<ThreeExampleHost> ExampleHost;
    std::unique_ptr<ThreeExamples> ExamplesWindow;
};

} // namespace three
