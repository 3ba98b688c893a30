// ellipsolaw under random input, also started on each orbit type its
// command line names.
#include "EllipsolawProgram.h"
#include "Monkey.h"

#include <gtest/gtest.h>

TEST(Monkey, Ellipsolaw)
{
    monkey::RunSeeds({monkey::StartsLikeMain<ellipso::EllipsolawProgram>(), {QString(), "0", "1", "2"}});
}
