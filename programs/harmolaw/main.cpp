// harmolaw: Kepler's third law.
#include "HarmolawProgram.h"
#include "RunProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<harmo::HarmolawProgram>(argc, argv, QStringLiteral("harmolaw"));
}
