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

// A point typed out of habit is the comma there: "1.35" is 1.35, never 135
// (which the range would refuse with a message); digits of another script
// change nothing.
TEST(CommaLocale, VelocityTypedWithAPointIsTheOneTyped)
{
    ExpectSameInBothLocales([](bool comma) {
        EllipsoRun r;
        QApplication::setActiveWindow(r.w);
        QLineEdit* box = r.w->Text_Velocity;
        TypeInto(box, "1.35");
        EXPECT_EQ(box->text(), Typed("1.35", comma));
        EXPECT_TRUE(r.w->Text_Velocity_LostFocus());
        EXPECT_EQ(r.m->InitialVelocity, 1.35f);
        TypeOverAll(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), Typed("1.35", comma));
        EXPECT_TRUE(r.w->Text_Velocity_LostFocus());
        EXPECT_EQ(r.m->InitialVelocity, 1.35f);
        r.Go();
        r.Ticks(150);
        return Screen(r);
    });
}
