// precess in a decimal-comma locale computes what it computes in the C
// locale: the default run, a velocity typed with a comma below the minimal
// velocity (0,4 against 0,446), which is refused as in the C locale, and a
// distance typed with a point.
#include "CommaLocaleRun.h"
#include "PrecessFixture.h"
#include "Typing.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
ScreenNumbers Screen(PrecessRun& r)
{
    ScreenNumbers s = ScreenNumbers::Of({r.w});
    s.AddBoxes(r.boxes);
    s.values = {r.m->Oblateness, r.m->InitialDistance, r.m->InitialVelocity, r.m->S.X, r.m->S.Y};
    return s;
}
} // namespace

TEST(CommaLocale, DefaultRunIsTheSameAsInTheCLocale)
{
    ExpectSameInBothLocales([](bool) {
        PrecessRun r;
        r.Run(150);
        return Screen(r);
    });
}

TEST(CommaLocale, VelocityBelowTheMinimumIsRefused)
{
    ExpectSameInBothLocales([](bool comma) {
        PrecessRun r;
        r.w->Mnu_Input_Click();
        TypeInto(r.w->Text_Velocity, Typed("0.4", comma).toLatin1().constData());
        EXPECT_EQ(r.m->InitialVelocity, 0.4);
        r.w->Command_Ok_Click();
        EXPECT_EQ(r.boxes.count("At the initial velocity smaller than"), 1);
        EXPECT_GT(r.m->InitialVelocity, 0.446);
        r.w->Command_Ok_Click();
        r.Run(100);
        return Screen(r);
    });
}

// A point typed out of habit is the comma there: the numeric field takes
// "1.5" as 1.5, never as 15 (which its range would let through). Digits of
// another script change nothing.
TEST(CommaLocale, DistanceTypedWithAPointIsTheOneTyped)
{
    ExpectSameInBothLocales([](bool comma) {
        PrecessRun r;
        r.w->Mnu_Input_Click();
        QLineEdit* box = r.w->Text_Distance;
        TypeInto(box, "1.5");
        EXPECT_TRUE(r.w->DistanceField->check());
        EXPECT_EQ(box->text(), Typed("1.5", comma));
        EXPECT_EQ(r.m->InitialDistance, 1.5);
        TypeOverAll(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), Typed("1.5", comma));
        EXPECT_TRUE(r.w->DistanceField->check());
        EXPECT_EQ(r.m->InitialDistance, 1.5);
        r.w->Command_Ok_Click();
        r.Run(100);
        return Screen(r);
    });
}
