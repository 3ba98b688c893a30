// The program: its shared module, the main window and the experiment
// windows, opened from the main window's Orbits menu or by the command line.
#pragma once

#include "HARMOLAW_GLB.h"
#include "windows/ExperimentFrame.h"
#include "windows/FormM.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

namespace harmo {

class HarmolawProgram {
public:
    HarmolawProgram();
    ~HarmolawProgram();

    // The start-up test of the locale, then the main window's load with the
    // command line (1 to 5: an experiment window alone).
    void Main(const QString& commandLine);

    // Hides the main window and shows an experiment window, loading it first
    // when it is not loaded.
    void ShowExperiment(Experiment which, int commandLine);
    // The window of an experiment while it is loaded, else null.
    ExperimentFrame* Window(Experiment which) const;

    HARMOLAW_GLB M;
    std::unique_ptr<FormM> Main1;

private:
    QPointer<ExperimentFrame> windows_[4];
    // Windows unloaded by their close box whose deletion is still pending
    // when the program ends.
    std::vector<QPointer<ExperimentFrame>> unloading_;

private:

};

} // namespace harmo
