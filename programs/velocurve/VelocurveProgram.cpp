#include "VelocurveProgram.h"

#include "DecimalCommaTest.h"
#include "PrintSet.h"
#include "System.h"
#include "VelocurvePrint.h"
#include "windows/Form1.h"

namespace velo {

VelocurveProgram::VelocurveProgram()
{
    Main1 = std::make_unique<Form1>(M, Hooks);

    printjob::RecordingHost host;
    // The lines under the figure name the velocity of the run drawn, not
    // one typed into the box since.
    host.PrintLegend = [this](printjob::PrintSet& d) { PrintLegend(d, M.LayoutVelocity); };
    host.PrintParameterValues = [this](printjob::PrintSet& d) { PrintParameterValues(d, M.LayoutVelocity); };
    // Begin hands the focus to Go: the recorded run starts from its start.
    host.PrintHook = [this] { Main1->Command_Go_GotFocus(); };
    PrintJob = std::make_unique<printjob::PrintSet>(VelocurvePrintConfig(), Hooks, std::move(host), Main1.get());
    Main1->PrintJob = [this] { PrintJob->ShowForRecording(); };
    Main1->EndFigure = [this] { PrintJob->Picture_Link_GotFocus(); };
}

VelocurveProgram::~VelocurveProgram()
{
    // The dialog goes before the window whose hooks it holds.
    PrintJob.reset();
    Main1->PrintJob = nullptr;
    Main1->EndFigure = nullptr;
    Main1.reset();
}

void VelocurveProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    // Its figures (PDF files without a printer) and a data file given by a
    // bare name go into the program's folder.
    orr::MakeProgramFolderCurrent();
    Main1->Form_Load(commandLine);
}

} // namespace velo
