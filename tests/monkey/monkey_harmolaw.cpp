// harmolaw under random input, also started with each experiment window alone.
#include "HarmolawProgram.h"
#include "Monkey.h"

#include <gtest/gtest.h>

TEST(Monkey, Harmolaw)
{
    monkey::RunSeeds({monkey::StartsLikeMain<harmo::HarmolawProgram>(), {QString(), "1", "2", "3", "4", "5", "0"}});
}
