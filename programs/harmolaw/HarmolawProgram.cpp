/*
 * Owns the shared module M, the main window, and one window slot for each of the four experiments.
 * The main window asks for an experiment through the ShowExperiment callback. The window is
 * created on the first request and reused while it is loaded. When its close box unloads it, the
 * window is moved to a pending list and deleted later.
 */
#include "HarmolawProgram.h"

#include "DecimalCommaTest.h"
#include "Form_CPseq.h"
#include "Form_ARseq.h"
#include "Form_ARsim.h"
#include "Form_CPsim.h"

namespace harmo {

HarmolawProgram::HarmolawProgram()
{
    Main1 = std::make_unique<FormM>(M);
    Main1->ShowExperiment = [this](Experiment e, int n) { ShowExperiment(e, n); };
}

HarmolawProgram::~HarmolawProgram()
{
    // A QPointer turns null once its window is deleted, so windows already removed by deleteLater
    // are skipped, because deleting null does nothing.
    for (auto& w : windows_) delete w.data();
    for (auto& w : unloading_) delete w.data();
    Main1.reset();
}

void HarmolawProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    Main1->Form_Load(commandLine);
}

void HarmolawProgram::ShowExperiment(Experiment which, int commandLine)
{
    QPointer<ExperimentFrame>& w = windows_[int(which)];
    Main1->hide();
    if (w) {
        w->show();
        return;
    }
    switch (which) {
    case Experiment::CommonSequential: w = new Form_CPseq(M); break;
    case Experiment::CommonSimultaneous: w = new Form_CPsim(M); break;
    case Experiment::ArbitrarySequential: w = new Form_ARseq(M); break;
    case Experiment::ArbitrarySimultaneous: w = new Form_ARsim(M); break;
    }
    ExperimentFrame* f = w;
    f->ReturnToMain = [this] { Main1->show(); };
    // Unloaded by its close box: deleted once its handlers have returned,
    // loaded afresh at the next opening.
    f->Unload = [this, which] {
        if (ExperimentFrame* gone = windows_[int(which)]) {
            windows_[int(which)] = nullptr;
            // Drops entries whose deletion has already happened, so the list keeps only windows
            // still pending.
            std::erase_if(unloading_, [](const QPointer<ExperimentFrame>& p) { return p.isNull(); });
            unloading_.emplace_back(gone);
            gone->deleteLater();
        }
    };
    f->Form_Load(commandLine);
}

ExperimentFrame* HarmolawProgram::Window(Experiment which) const { return windows_[int(which)]; }

} // namespace harmo
