// velocurve in a decimal-comma locale computes what it computes in the C
// locale: the default orbit and hodograph, and a velocity typed with a comma.
#include "CommaLocaleRun.h"
#include "VelocurveFixture.h"

#include <gtest/gtest.h>

namespace {
ScreenNumbers Screen(VelocurveRun& r)
{
    ScreenNumbers s = ScreenNumbers::Of({r.w});
    s.AddBoxes(r.boxes);
    s.values = {r.m->InitialVelocity, r.m->Body.X, r.m->Body.Y, r.m->Body.VX, r.m->Body.VY};
    return s;
}
} // namespace

TEST(CommaLocale, DefaultAndTypedVelocitiesRunAsInTheCLocale)
{
    for (const char* typed : {"", "0.95", "1.6"}) {
        SCOPED_TRACE(typed);
        ExpectSameInBothLocales([&](bool comma) {
            VelocurveRun r;
            if (*typed) r.EnterVelocity(Typed(typed, comma));
            GoWithoutTimer(*r.w);
            r.Ticks(150);
            return Screen(r);
        });
    }
}
