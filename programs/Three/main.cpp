// three: a massless satellite of a planet that orbits a star.
#include "RunProgram.h"
#include "ThreeProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<three::ThreeProgram>(argc, argv, QStringLiteral("three"));
}
