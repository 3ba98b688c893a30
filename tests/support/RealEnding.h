// The program's own ending carried out for real, from the event loop, in
// place of the recorded one.
#pragma once

#include "WindowHandlers.h"

#include <QApplication>
#include <QTimer>
#include <functional>

// The exits of a main window: "E&xit" of the File menu, "&Quit", the
// context menu's "Exit" and the close box.
enum class MainWindowExit { FileExit, Quit, ContextExit, CloseBox };
constexpr MainWindowExit AllMainWindowExits[] = {MainWindowExit::FileExit, MainWindowExit::Quit,
                                                 MainWindowExit::ContextExit, MainWindowExit::CloseBox};

template <class Window>
void TakeExit(Window& w, MainWindowExit how)
{
    switch (how) {
    case MainWindowExit::FileExit: w.Mnu_Exit->trigger(); break;
    case MainWindowExit::Quit: w.Menu_Quit->trigger(); break;
    case MainWindowExit::ContextExit: w.Menu_Exit->trigger(); break;
    case MainWindowExit::CloseBox: w.close(); break;
    }
}

// Runs the event loop with `ending` as its first event and the program's real
// ending in place; the loop's exit code: 0 when the ending left it, 1 when it
// was still running after `limitMs` (an ending that does not end).
inline int ExecUntilEnded(const std::function<void()>& ending, int limitMs = 5000)
{
    orr::SetQuitAction(nullptr);
    QTimer::singleShot(0, ending);
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(limitMs);
    const int code = QApplication::exec();
    stuck.stop();
    return code;
}
