// arealaw: Kepler's second law, equal areas in equal times.
#include "ArealawProgram.h"
#include "RunProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<arl::ArealawProgram>(argc, argv, QStringLiteral("arealaw"));
}
