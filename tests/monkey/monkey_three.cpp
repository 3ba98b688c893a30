// Three under random input, also started on an example of its basic set.
#include "Monkey.h"
#include "ThreeProgram.h"

#include <gtest/gtest.h>

TEST(Monkey, Three)
{
    monkey::RunSeeds({monkey::StartsLikeMain<three::ThreeProgram>(), {QString(), QString(), "1", "4"}});
}
