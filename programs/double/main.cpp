// double: the two components of a double star.
#include "DoubleProgram.h"
#include "RunProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<dbl::DoubleProgram>(argc, argv, QStringLiteral("double"));
}
