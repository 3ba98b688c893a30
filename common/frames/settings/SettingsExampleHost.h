// The hand-over between the example library and the settings window, for
// the programs built on this module: an applied example is shown in the
// settings window, whose hook presses OK once after a double-click or a
// command line; Cancel, Close and a declined search for the set file bring
// the settings window back. `Record` is the program's record (its payload,
// capture and apply steps).
#pragma once

#include "SettingsWindow.h"

#include <QWidget>

namespace orr::frames {

template <class Record>
class SettingsExampleHost : public Record {
public:
    template <class Module>
    SettingsExampleHost(Module& module, SettingsWindow& settings) : Record(module), Settings(settings)
    {
    }

    void ExampleApplied(int) override
    {
        if (Library) Library->hide();
        Settings.showNormal();
        Settings.raise();
        Settings.hook();
    }
    void ReturnToProgram() override
    {
        Settings.showNormal();
        Settings.raise();
        Settings.activateWindow();
    }

    // The Examples window, once the program has made it.
    QWidget* Library = nullptr;
    SettingsWindow& Settings;
};

} // namespace orr::frames
