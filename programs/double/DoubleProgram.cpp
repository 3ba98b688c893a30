#include "DoubleProgram.h"

#include "DecimalCommaTest.h"
#include "windows/Form1.h"
#include "windows/Form_Rel.h"

namespace dbl {

DoubleProgram::DoubleProgram()
{
    Main1 = std::make_unique<Form1>(M, Hooks);
    Rel = std::make_unique<Form_Rel>(M, *Main1);
    Main1->Rel = Rel.get();
}

DoubleProgram::~DoubleProgram()
{
    // The relative-motion window refers to the main window: it goes first.
    Main1->Rel = nullptr;
    Rel.reset();
    Main1.reset();
}

void DoubleProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    Main1->Form_Load(commandLine);
}

} // namespace dbl
