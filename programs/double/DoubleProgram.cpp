#include "DoubleProgram.h"

#include "DecimalCommaTest.h"
#include "DoublePrint.h"
#include "PrintSet.h"
#include "System.h"
#include "windows/Form1.h"
#include "windows/Form_Rel.h"

namespace dbl {

DoubleProgram::DoubleProgram()
{
    Main1 = std::make_unique<Form1>(M, Hooks);
    Rel = std::make_unique<Form_Rel>(M, *Main1);
    Main1->Rel = Rel.get();

    printjob::RecordingHost host;
    host.PrintLegend = [](printjob::PrintSet& d) { PrintLegend(d); };
    host.PrintParameterValues = [this](printjob::PrintSet& d) { PrintParameterValues(d, M); };
    host.PrintHook = [this] { Main1->Picture2_GotFocus(); };
    PrintJob = std::make_unique<printjob::PrintSet>(printjob::RecordingConfig(), Hooks, std::move(host), Main1.get());
    Main1->PrintJob = [this] { PrintJob->ShowForRecording(); };
}

DoubleProgram::~DoubleProgram()
{
    // The dialog goes before the windows whose hooks it holds; the
    // relative-motion window refers to the main window: it goes first.
    PrintJob.reset();
    Main1->PrintJob = nullptr;
    Main1->Rel = nullptr;
    Rel.reset();
    Main1.reset();
}

void DoubleProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    // Its figures (PDF files without a printer) and a data file given by a
    // bare name go into the program's folder, as the print-job dialog says.
    orr::MakeProgramFolderCurrent();
    Main1->Form_Load(commandLine);
}

} // namespace dbl
