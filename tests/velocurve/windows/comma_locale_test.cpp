// velocurve in a decimal-comma locale computes what it computes in the C
// locale: the default orbit and hodograph, and a velocity typed with a comma.
#include "CommaLocaleRun.h"
#include "VelocurveFixture.h"
#include "Typing.h"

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

// A point typed out of habit is the comma there: the velocity box takes
// "0.95" as 0.95, never as 95; digits of another script change nothing.
TEST(CommaLocale, VelocityTypedWithAPointIsTheOneTyped)
{
    ExpectSameInBothLocales([](bool comma) {
        VelocurveRun r;
        QLineEdit* box = r.w->Text_Velocity;
        TypeInto(box, "0.95");
        EXPECT_EQ(box->text(), Typed("0.95", comma));
        r.w->Text_Velocity_LostFocus();
        EXPECT_EQ(r.m->InitialVelocity, 0.95);
        TypeOverAll(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), Typed("0.95", comma));
        r.w->Text_Velocity_LostFocus();
        EXPECT_EQ(r.m->InitialVelocity, 0.95);
        GoWithoutTimer(*r.w);
        r.Ticks(150);
        return Screen(r);
    });
}
