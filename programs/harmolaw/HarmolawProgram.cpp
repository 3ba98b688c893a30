#include "HarmolawProgram.h"

#include "DecimalCommaTest.h"

namespace harmo {

HarmolawProgram::HarmolawProgram()
{
    Main1 = std::make_unique<FormM>(M);
    Main1->ShowExperiment = [this](Experiment e, int n) { ShowExperiment(e, n); };
}

HarmolawProgram::~HarmolawProgram()
{

    Main1.reset();
}

void HarmolawProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    Main1->Form_Load(commandLine);
}

void HarmolawProgram::ShowExperiment(Experiment, int) {}

ExperimentFrame* HarmolawProgram::Window(Experiment) const { return nullptr; }

} // namespace harmo
