// velocurve: Keplerian motion beside its hodograph.
#include "RunProgram.h"
#include "VelocurveProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<velo::VelocurveProgram>(argc, argv, QStringLiteral("velocurve"));
}
