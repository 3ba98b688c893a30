// What a program asks of the machine: its own folder, starting another
// program, the screen, the pointer, a beep, letting pending events run.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QApplication;
class QObject;

namespace orr {

// Start-up common to every program: the application's name, the C
// library's numbers back in the C locale, the toolkit style, the font names the windows use, and ending open print documents
// when the program quits.
void InitProgram(QApplication& app, const QString& name);

// Work done when the program quits, while `owner` lives, before an open
// print document is ended: a print dialog finishes the figure it records, so
// that the document is ended whole and no second one is started.
void AtProgramEnd(QObject* owner, std::function<void()> action);

// The folder of the program files (tests may point it elsewhere).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// Makes the program's own folder the current folder.
void MakeProgramFolderCurrent();

// Starts a program by its file name from the program folder: no shell, no
// search path, no arguments, not waited for. A name that is not one of
// `allowedNames` (the caller's list of programs), or that is not a plain file
// name of that folder, is refused.
enum class StartResult { Started, NotFound, Refused };
StartResult StartProgram(const QString& name, const QStringList& allowedNames);
// Tests put a stand-in in place of starting the process (null restores the
// real start); it gets the program's path and says whether it started.
using ProgramStarter = std::function<bool(const QString& path)>;
void SetProgramStarter(ProgramStarter starter);
bool ProgramFileExists(const QString& name);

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
