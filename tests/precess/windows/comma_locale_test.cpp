// precess in a decimal-comma locale computes what it computes in the C
// locale: the default run, and a velocity typed with a comma below the
// minimal velocity (0,4 against 0,446), which is refused as in the C locale.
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
