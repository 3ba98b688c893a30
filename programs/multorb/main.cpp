// multorb: a star with planets, or a multiple star, with bodies that merge.
#include "MultorbProgram.h"
#include "RunProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<multorb::MultorbProgram>(argc, argv, QStringLiteral("multorb"));
}
