// velocurve under random input, also started on each orbit type its command
// line names.
#include "Monkey.h"
#include "VelocurveProgram.h"

#include <gtest/gtest.h>

TEST(Monkey, Velocurve)
{
    monkey::RunSeeds({monkey::StartsLikeMain<velo::VelocurveProgram>(), {QString(), "1", "2"}});
}
