// What a program asks of the machine: its own folder, starting another
// program, the screen, the pointer, a beep, letting pending events run.
#pragma once

#include <QString>
#include <functional>

class QApplication;

namespace orr {

// Start-up common to every program: the application's name, the toolkit
// style, the font names the windows use, and ending open print documents
// when the program quits.
void InitProgram(QApplication& app, const QString& name);

// The folder of the program files (tests may point it elsewhere).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// Makes the program's own folder the current folder.
void MakeProgramFolderCurrent();

// Starts one of the suite's programs by its fixed lower-case name from the
// program folder: no shell, no search path, no arguments, not waited for.
enum class StartResult { Started, NotFound, Refused };
StartResult StartProgram(const QString& name);
// Tests put a stand-in in place of starting the process (null restores the
// real start); it gets the program's path and says whether it started.
using ProgramStarter = std::function<bool(const QString& path)>;
void SetProgramStarter(ProgramStarter starter);
bool ProgramFileExists(const QString& name);
// The names the launcher may start.
bool IsSuiteProgram(const QString& name);

// The primary screen's available size in twips (wide: it does not fit 16 bits).
long ScreenWidth();
long ScreenHeight();

void Hourglass(bool on);
void Beep();
void DoEvents();

// The process-wide random generator, never seeded: the same sequence (and so
// the same star field) at every start. Values in [0, 1).
double Rnd();
void ResetRnd(); // back to the start of the sequence (tests)

} // namespace orr
