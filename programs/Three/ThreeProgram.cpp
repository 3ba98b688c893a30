#include "ThreeProgram.h"

#include "About.h"
#include "DecimalCommaTest.h"
#include "PrintJobHost.h"
#include "ProgramWindows.h"
#include "SettingsExampleHost.h"
#include "System.h"
#include "ThreeExampleRecord.h"
#include "ThreeExamples.h"
#include "ThreePrintProfile.h"
#include "ThreeViewProfile.h"
#include "ViewSet.h"
#include "settings/Form_Settings.h"

#include <QApplication>

namespace three {

// The record of the example library with the hand-over to the settings
// window.
class ThreeExampleHost : public orr::frames::SettingsExampleHost<ThreeExampleRecord> {
public:
    using SettingsExampleHost::SettingsExampleHost;
};

ThreeProgram::ThreeProgram() : Profile(MakeThreeViewProfile(M)), ViewDesigns(ThreeWindowDesigns())
{
    Views = std::make_unique<orr::frames::ViewSet>(M, Profile, ViewDesigns.data());
    Settings = std::make_unique<Form_Settings>(M, *Views);
    ExampleHost = std::make_unique<ThreeExampleHost>(M, *Settings);
    ExamplesWindow = std::make_unique<ThreeExamples>(*ExampleHost);
    orr::frames::ConnectWindows(*this);
    PrintJob = std::make_unique<orr::frames::PrintJobHost>(M, *Views, Views->ShowSettingsWindow, ThreePrintProfile());
    orr::frames::ConnectMenus(*this);
}

ThreeProgram::~ThreeProgram() = default;

void ThreeProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    orr::MakeProgramFolderCurrent();
    M.HelpTopic = 8;
    M.SetTimeMarks(true);
    M.SetStartFrameFlags(StartFrameGeo);
    M.StepsPerMonth() = 100;
    M.MonthsPerYear() = 12;
    M.Clock.SubstepsPerStep = 100;
    Settings->Form_Load();
    if (!commandLine.trimmed().isEmpty()) {
        // The example of the basic set that the number names is applied and
        // its view window opened; the run waits for Go. AutoRegion stays as
        // OK set it.
        ExamplesWindow->Load(commandLine);
        return;
    }
    orr::frames::BringToFront(*Settings);
}

void ThreeProgram::ExitProgram()
{
    orr::frames::EndProgram(*this);
}

void ThreeProgram::ShowAbout() { orr::ShowAbout(Profile.aboutText); }

} // namespace three
