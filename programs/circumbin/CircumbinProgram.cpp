#include "CircumbinProgram.h"

#include "About.h"
#include "DecimalCommaTest.h"
#include "Form_Settings.h"
#include "System.h"
#include "ViewSet.h"

#include <QApplication>

namespace circumbin {

CircumbinProgram::CircumbinProgram()
{
    Views = std::make_unique<ViewSet>(M);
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

CircumbinProgram::~CircumbinProgram() = default;

void CircumbinProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    orr::MakeProgramFolderCurrent();
    M.StepsPerSection = 150;
    M.SectionsPerRevolution = 12;
    M.SubstepsPerStep = 85;
    Settings->Form_Load();
    (void)commandLine;
    M.AutoRegion = 0;
    Settings->show();
    Settings->raise();
    Settings->activateWindow();
}

void CircumbinProgram::ExitProgram() { QApplication::quit(); }

void CircumbinProgram::ShowAbout()
{
    orr::ShowAbout(QStringLiteral(
        "Double Star with a Planet\n\n"
        "The motion of a massless planet in the gravitational field of a double star "
        "(the restricted three-body problem), shown in the frames of reference of either star "
        "and of the centre of mass.\n\nPart of Orrerium, motions of celestial bodies."));
}

} // namespace circumbin
