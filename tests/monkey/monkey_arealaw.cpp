// arealaw under random input, also started on the parabola and the hyperbola.
#include "ArealawProgram.h"
#include "Monkey.h"

#include <gtest/gtest.h>

TEST(Monkey, Arealaw)
{
    monkey::RunSeeds({monkey::StartsLikeMain<arl::ArealawProgram>(), {QString(), "1", "2"}});
}
