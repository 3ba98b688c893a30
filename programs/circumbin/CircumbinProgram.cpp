#include "CircumbinProgram.h"

#include "About.h"
#include "CircumbinExampleRecord.h"
#include "DecimalCommaTest.h"
#include "Examples.h"
#include "Form_Settings.h"
#include "PrintJobHost.h"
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
    Views = std::make_unique<ViewSet>(M);
    Settings = std::make_unique<Form_Settings>(M, *Views);
    ExampleHost = std::make_unique<CircumbinExampleHost>(M, *Settings);
    ExamplesWindow = std::make_unique<orr::Examples>(*ExampleHost);
    ExampleHost->Library = ExamplesWindow.get();
    auto showExamples = [this] { ExamplesWindow->Show(); };
    Views->ShowExamples = showExamples;
    Settings->ShowExamples = showExamples;
    Views->ShowSettingsWindow = [this] {
        Settings->show();
        Settings->raise();
        Settings->activateWindow();
    };
    PrintJob = std::make_unique<PrintJobHost>(M, *Views, Views->ShowSettingsWindow);
    Views->ShowPrintJob = [this] { PrintJob->PrintItem(); };
    Views->ExitProgram = [this] { ExitProgram(); };
    Views->ShowAbout = [this] { ShowAbout(); };
    Settings->ExitProgram = [this] { ExitProgram(); };
}

CircumbinProgram::~CircumbinProgram() = default;

void CircumbinProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    orr::MakeProgramFolderCurrent();
    M.StepsPerSection = 150;
    M.SectionsPerRevolution = 12;
    M.SubstepsPerStep = 85;
    Settings->Form_Load();
    if (!commandLine.trimmed().isEmpty()) {
        // The example of the basic set that the number names is applied and
        // its view window opened; the run waits for Go.
        ExamplesWindow->Load(commandLine);
        return;
    }
    M.AutoRegion = 0;
    Settings->show();
    Settings->raise();
    Settings->activateWindow();
}

void CircumbinProgram::ExitProgram()
{
    // The library may ask to save a changed custom set; a refusal keeps the
    // program running.
    if (ExamplesWindow->IsLoaded() && ExamplesWindow->Unload()) return;
    // A figure still on the sheet is ended, not lost; a data file is closed.
    PrintJob->ProgramEnding();
    QApplication::quit();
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
