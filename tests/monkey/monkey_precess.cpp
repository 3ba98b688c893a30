// precess under random input, also started with each built-in case its
// command line names.
#include "Monkey.h"
#include "PrecessProgram.h"

#include <gtest/gtest.h>

TEST(Monkey, Precess)
{
    monkey::RunSeeds({monkey::StartsLikeMain<prec::PrecessProgram>(), {QString(), "1", "2", "3", "4"}});
}
