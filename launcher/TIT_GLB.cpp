/*
 * Launcher-wide actions: the about box, the message for a missing program file, and starting a
 * program from the table.
 */
#include "TIT_GLB.h"

#include "About.h"
#include "Dialogs.h"
#include "ProgramTable.h"
#include "System.h"

namespace launcher {

void ShowAbout()
{
    orr::ShowAbout(QStringLiteral(
        "Orrerium\n\n"
        "Motions of Celestial Bodies\n\n"
        "A launcher and eleven simulation programs of celestial mechanics for students and teachers: "
        "Kepler's laws, the hodograph of the velocity, missiles and satellites, the precession of an "
        "equatorial orbit, orbital maneuvers, and two-body and many-body problems."));
}

void ShowMissingFile()
{
    orr::MsgBox(QStringLiteral("File with the required program not found!"), orr::vbExclamation, AppTitle);
}

bool LaunchProgram(const QString& name, const std::function<void()>& beforeStart,
                   const std::function<void()>& missing)
{
    // A program starts only when its file exists and it is listed. The missing callback runs
    // before the modal message.
    if (!orr::ProgramFileExists(name) || !orr::IsListedProgram(name)) {
        if (missing) missing();
        ShowMissingFile();
        return false;
    }
    // Either callback may be empty. beforeStart runs only when the program will actually start.
    if (beforeStart) beforeStart();
    orr::StartProgram(name, orr::ProgramFileNames());
    return true;
}

} // namespace launcher
