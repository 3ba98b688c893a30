// ellipsolaw in a decimal-comma locale computes what it computes in the C
// locale: the default velocity 1,2 gives the ellipse with the sun in a focus,
// a velocity typed with a comma is the one typed.
#include "CommaLocaleRun.h"
#include "EllipsoFixture.h"
#include "Typing.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
ScreenNumbers Screen(EllipsoRun& r)
{
    ScreenNumbers s = ScreenNumbers::Of({r.w});
    s.values = {r.m->InitialVelocity, r.m->X(), r.m->Y(), r.m->R()};
    return s;
}
} // namespace

TEST(CommaLocale, DefaultAndTypedVelocitiesRunAsInTheCLocale)
{
    for (const char* typed : {"", "1.35", "0.85"}) {
        SCOPED_TRACE(typed);
        ExpectSameInBothLocales([&](bool comma) {
            EllipsoRun r;
            if (*typed) {
                QApplication::setActiveWindow(r.w);
                TypeInto(r.w->Text_Velocity, Typed(typed, comma).toLatin1().constData());
                EXPECT_TRUE(r.w->Text_Velocity_LostFocus());
                EXPECT_EQ(r.w->Text_Velocity->text(), Typed(typed, comma));
            }
            r.Go();
            r.Ticks(150);
            EXPECT_GT(r.m->X() * r.m->X() + r.m->Y() * r.m->Y(), 0);
            return Screen(r);
        });
    }
    // The run takes the box's 1,2 as 1.2, not as 1 (a circle about the sun).
    WindowsLocale comma(true);
    if (!comma.ready()) return;
    EllipsoRun r;
    EXPECT_EQ(r.w->Text_Velocity->text(), "1,2");
    r.Go();
    EXPECT_FLOAT_EQ(r.m->InitialVelocity, 1.2f);
}
