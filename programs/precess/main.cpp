// precess: an equatorial satellite of an oblate or prolate planet.
#include "PrecessProgram.h"
#include "RunProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<prec::PrecessProgram>(argc, argv, QStringLiteral("precess"));
}
