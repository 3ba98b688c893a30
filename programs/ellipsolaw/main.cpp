// ellipsolaw: Kepler's first law on the ellipse, the parabola and the hyperbola.
#include "EllipsolawProgram.h"
#include "RunProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<ellipso::EllipsolawProgram>(argc, argv, QStringLiteral("ellipsolaw"));
}
