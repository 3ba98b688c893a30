// missile under random input, also started with an example of the basic set,
// with a number that names none, and with a negative one.
#include "MissileProgram.h"
#include "Monkey.h"

#include <gtest/gtest.h>

TEST(Monkey, Missile)
{
    monkey::RunSeeds({monkey::StartsLikeMain<mis::MissileProgram>(), {QString(), "2", "3", "99", "-4"}});
}
