// double under random input, also started in each frame its command line names.
#include "DoubleProgram.h"
#include "Monkey.h"

#include <gtest/gtest.h>

TEST(Monkey, Double)
{
    monkey::RunSeeds({monkey::StartsLikeMain<dbl::DoubleProgram>(), {QString(), "1", "2", "3"}});
}
