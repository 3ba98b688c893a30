#include "ThreeProgram.h"

#include "About.h"
#include "DecimalCommaTest.h"
#include "System.h"
#include "ThreeViewProfile.h"
#include "ViewSet.h"
#include "settings/Form_Settings.h"

#include <QApplication>

namespace three {

ThreeProgram::ThreeProgram() : Profile(MakeThreeViewProfile(M)), ViewSpecs(ThreeWindowSpecs())
{
    Views = std::make_unique<circumbin::ViewSet>(M, Profile, ViewSpecs.data());
    Settings = std::make_unique<Form_Settings>(M, *Views);
    Views->ShowSettingsWindow = [this] {
        Settings->show();
        Settings->raise();
        Settings->activateWindow();
    };
    Views->ExitProgram = [this] { ExitProgram(); };
    Views->ShowAbout = [this] { ShowAbout(); };
    Settings->ExitProgram = [this] { ExitProgram(); };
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
    M.SubstepsPerStep = 100;
    Settings->Form_Load();
    // A number on the command line names an example of the basic set, which
    // the example library applies; without the library the program starts
    // as without a number. AutoRegion stays as OK set it.
    (void)commandLine;
    Settings->show();
    Settings->raise();
    Settings->activateWindow();
}

void ThreeProgram::ExitProgram() { QApplication::quit(); }

void ThreeProgram::ShowAbout() { orr::ShowAbout(Profile.aboutText); }

} // namespace three
