// thrustorb under random input, also started with example numbers on its
// command line.
#include "Monkey.h"
#include "ThrustorbProgram.h"

#include <gtest/gtest.h>

TEST(Monkey, Thrustorb)
{
    monkey::RunSeeds({monkey::StartsLikeMain<thr::ThrustorbProgram>(), {QString(), "1", "5", "0"}});
}
