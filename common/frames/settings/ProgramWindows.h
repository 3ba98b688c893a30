// How the windows of a program built on this module reach one another: the
// view windows, the settings window, the example library and the print job.
// The program holds them as Views, Settings, ExampleHost, ExamplesWindow and
// PrintJob, and has ExitProgram and ShowAbout.
#pragma once

#include <QApplication>
#include <QThread>

namespace orr::frames {

// The settings window to the front, as the start and the view windows'
// Settings item bring it.
template <class Window>
void BringToFront(Window& w)
{
    w.show();
    w.raise();
    w.activateWindow();
}

// The library and the settings window; the print job, made after this, gets
// Views->ShowSettingsWindow to come back with.
template <class Program>
void ConnectWindows(Program& p)
{
    p.ExampleHost->Library = p.ExamplesWindow.get();
    auto showExamples = [&p] { p.ExamplesWindow->Show(); };
    p.Views->ShowExamples = showExamples;
    p.Settings->ShowExamples = showExamples;
    p.Views->ShowSettingsWindow = [&p] { BringToFront(*p.Settings); };
}

// The menu items that reach the print job, the end of the program and the
// About box.
template <class Program>
void ConnectMenus(Program& p)
{
    p.Views->ShowPrintJob = [&p] { p.PrintJob->PrintItem(); };
    p.Views->ExitProgram = [&p] { p.ExitProgram(); };
    p.Views->ShowAbout = [&p] { p.ShowAbout(); };
    p.Settings->ExitProgram = [&p] { p.ExitProgram(); };
}

// The end of the program: the library may ask to save a changed custom set,
// and the print job whether to send the figures on the sheet; a refusal of
// either keeps the program running. A figure still on the sheet is ended,
// not lost, and a data file is closed. Then the event loop ends at
// once. It does not ask the windows to close first: a window that takes only
// the user's close (the settings window of Three) would refuse, and one
// refusal keeps the whole program running.
template <class Program>
void EndProgram(Program& p)
{
    if (p.ExamplesWindow->IsLoaded() && p.ExamplesWindow->Unload()) return;
    if (!p.PrintJob->ProgramEnding()) return;
    // Before the event loop runs there is none to end (and ending it then
    // would end every nested loop that runs later at once).
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

} // namespace orr::frames
