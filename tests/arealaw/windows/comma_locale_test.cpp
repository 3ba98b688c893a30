// arealaw in a decimal-comma locale computes what it computes in the C
// locale: the default run, and a velocity typed with a comma.
#include "ArealawFixture.h"
#include "CommaLocaleRun.h"
#include "Typing.h"

#include <gtest/gtest.h>

namespace {
ScreenNumbers Screen(ArealawRun& a)
{
    ScreenNumbers s = ScreenNumbers::Of({a.w});
    s.AddBoxes(a.boxes);
    s.values = {a.r->InitialVelocity, a.r->VelocitySquared, a.r->SemiMajor, a.r->Eccentricity, a.r->TheoreticalArea};
    return s;
}
} // namespace

TEST(CommaLocale, DefaultAndTypedVelocitiesRunAsInTheCLocale)
{
    for (const char* typed : {"", "0.8", "1.45"}) {
        SCOPED_TRACE(typed);
        ExpectSameInBothLocales([&](bool comma) {
            ArealawRun a;
            if (*typed) {
                a.w->activateWindow();
                TypeInto(a.w->Text_Velocity, Typed(typed, comma).toLatin1().constData());
                EXPECT_TRUE(a.w->VelocityField->check());
            }
            GoWithoutTimer(*a.w);
            a.Ticks(120);
            return Screen(a);
        });
    }
}
