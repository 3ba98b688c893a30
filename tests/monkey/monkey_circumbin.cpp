// circumbin under random input, also started on an example of its basic set.
#include "CircumbinProgram.h"
#include "Monkey.h"

#include <gtest/gtest.h>

TEST(Monkey, Circumbin)
{
    monkey::RunSeeds({monkey::StartsLikeMain<circumbin::CircumbinProgram>(), {QString(), QString(), "1", "4"}});
}
