#include "PrecessProgram.h"

#include "DecimalCommaTest.h"
#include "PrecessPrint.h"
#include "PrintSet.h"
#include "System.h"
#include "windows/Form1.h"

namespace prec {

PrecessProgram::PrecessProgram()
{
    Main1 = std::make_unique<Form1>(M, Hooks);
    printjob::RecordingHost host;
    host.PrintLegend = [](printjob::PrintSet& d) { PrintLegend(d); };
    host.PrintParameterValues = [this](printjob::PrintSet& d) { PrintParameterValues(d, M); };
    // Begin hands the focus to the Go button, which restarts the run.
    host.PrintHook = [this] { Main1->Command_Go_GotFocus(); };
    PrintJob = std::make_unique<printjob::PrintSet>(PrecessPrintConfig(), Hooks, std::move(host), Main1.get());
    Main1->PrintDialog = PrintJob.get();
}

PrecessProgram::~PrecessProgram()
{
    // The dialog goes before the window whose hook it holds.
    Main1->PrintDialog = nullptr;
    PrintJob.reset();
    Main1.reset();
}

void PrecessProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    // Its figures (PDF files without a printer) and a data file given by a
    // bare name go into the program's folder.
    orr::MakeProgramFolderCurrent();
    Main1->Form_Load(commandLine);
}

} // namespace prec
