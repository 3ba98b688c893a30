// missile: missiles and satellites launched from a planet.
#include "MissileProgram.h"
#include "RunProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<mis::MissileProgram>(argc, argv, QStringLiteral("missile"));
}
