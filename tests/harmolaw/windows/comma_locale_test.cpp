// harmolaw in a decimal-comma locale computes what it computes in the C
// locale: the main window's run, and an orbit entered with a comma in an
// experiment window.
#include "CommaLocaleRun.h"
#include "HarmolawFixture.h"
#include "Typing.h"

#include <gtest/gtest.h>

using namespace harmo;

TEST(CommaLocale, MainRunAndAnEnteredOrbitAsInTheCLocale)
{
    ExpectSameInBothLocales([](bool) {
        HarmoRun r;
        r.w->Command_Go_Click();
        r.w->Timer1->timer().stop();
        for (int i = 0; i < 150 && r.w->Running(); ++i) r.w->AdvanceAnimation();
        ScreenNumbers s = ScreenNumbers::Of({r.w});
        s.AddBoxes(r.boxes);
        return s;
    });
    ExpectSameInBothLocales([](bool comma) {
        HarmoRun r;
        auto* f = r.Open<Form_CPsim>(Experiment::CommonSimultaneous);
        f->Mnu_Change_Click();
        TypeInto(f->Text_Velocity, Typed("1.1", comma).toLatin1().constData());
        f->Text_Velocity_LostFocus();
        f->Command_Add_Click();
        EXPECT_EQ(f->OrbitCount(), 4);
        f->Command_Go_Click();
        HarmoRun::Ticks(f, 200);
        ScreenNumbers s = ScreenNumbers::Of({r.w, f});
        s.AddBoxes(r.boxes);
        return s;
    });
}
