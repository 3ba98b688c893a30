/*
 * Builds circumbin's windows around its one module M and starts the program. The constructor
 * creates each object after the one it takes by reference: Views, then Settings, then ExampleHost,
 * then ExamplesWindow, so that order must be kept. The windows are connected before the print job
 * is made, and the menus after it. Main sets the clock's counts, loads the settings window, and
 * then either applies a command-line example or brings the settings window to the front.
 */
#include "CircumbinProgram.h"

#include "About.h"
#include "CircumbinExampleRecord.h"
#include "CircumbinPrintProfile.h"
#include "CircumbinWindowDesigns.h"
#include "DecimalCommaTest.h"
#include "Examples.h"
#include "CircumbinSettings.h"
#include "PrintJobHost.h"
#include "ProgramWindows.h"
#include "SettingsExampleHost.h"
#include "System.h"
#include "ViewSet.h"

#include <QApplication>

namespace circumbin {

// The record of the example library with the hand-over to the settings
// window.
class CircumbinExampleHost : public SettingsExampleHost<CircumbinExampleRecord> {
public:
    using SettingsExampleHost::SettingsExampleHost;
};

CircumbinProgram::CircumbinProgram()
{
    Views = std::make_unique<ViewSet>(M, CircumbinProfile(), CircumbinWindowDesigns().data());
    Settings = std::make_unique<Form_Settings>(M, *Views);
    ExampleHost = std::make_unique<CircumbinExampleHost>(M, *Settings);
    ExamplesWindow = std::make_unique<orr::Examples>(*ExampleHost);
    ConnectWindows(*this);
    PrintJob = std::make_unique<PrintJobHost>(M, *Views, Views->ShowSettingsWindow, CircumbinPrintProfile());
    ConnectMenus(*this);
}

CircumbinProgram::~CircumbinProgram() = default;

void CircumbinProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    orr::MakeProgramFolderCurrent();
    // With these counts one revolution takes 150 × 12 = 1800 steps, the divisor the print job's
    // interval question uses. They are set before Form_Load runs.
    M.Clock.StepsPerSection = 150;
    M.Clock.SectionsPerRevolution = 12;
    M.Clock.SubstepsPerStep = 85;
    Settings->Form_Load();
    if (!commandLine.trimmed().isEmpty()) {
        // The example of the basic set that the number names is applied and
        // its view window opened; the run waits for Go.
        ExamplesWindow->Load(commandLine);
        // Returning here skips the reset of AutoRegion and the raising of the settings window, so
        // the example's values stand.
        return;
    }
    M.AutoRegion = 0;
    BringToFront(*Settings);
}

void CircumbinProgram::ExitProgram()
{
    EndProgram(*this);
}

void CircumbinProgram::ShowAbout()
{
    orr::ShowAbout(QStringLiteral(
        "Double Star with a Planet\n\n"
        "The motion of a massless planet in the gravitational field of a double star "
        "(the restricted three-body problem), shown in the frames of reference of either star "
        "and of the centre of mass.\n\nPart of Orrerium, motions of celestial bodies."));
}

} // namespace circumbin
