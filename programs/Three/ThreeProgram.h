// The program Three: its module, its windows, and the start-up that ties
// them together.
#pragma once

#include "THREEL.h"
#include "ViewProfile.h"
#include "WindowSpec.h"

#include <QString>
#include <array>
#include <memory>

namespace circumbin {
class ViewSet;
}

namespace three {

class Form_Settings;

class ThreeProgram {
public:
    ThreeProgram();
    ~ThreeProgram();

    // The start procedure: the start-up test of the locale, the program's
    // folder as the current folder, the help topic, Three's start values,
    // then the settings window, whose hook starts the default run.
    void Main(const QString& commandLine);
    // Ends the program.
    void ExitProgram();
    void ShowAbout();

    THREEL M;
    circumbin::ViewProfile Profile;
    std::array<circumbin::WindowSpec, circumbin::ViewCount> ViewSpecs;
    std::unique_ptr<circumbin::ViewSet> Views;
    std::unique_ptr<Form_Settings> Settings;
};

} // namespace three
