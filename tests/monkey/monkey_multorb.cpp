// multorb under random input, also started on examples of its basic set.
#include "Monkey.h"
#include "MultorbProgram.h"

#include <gtest/gtest.h>

TEST(Monkey, Multorb)
{
    monkey::RunSeeds({monkey::StartsLikeMain<multorb::MultorbProgram>(), {QString(), QString(), "2", "7", "99"}});
}
