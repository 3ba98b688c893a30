// harmolaw in a decimal-comma locale computes what it computes in the C
// locale: the main window's run, and an orbit entered with a comma in an
// experiment window; a value typed with a point, in the main window's box
// and in an experiment window's, is the one typed.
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

// A point typed out of habit is the comma there, in the main window's box and
// in an experiment window's, each with a key filter of its own; digits of
// another script typed over the value change nothing.
TEST(CommaLocale, ValuesTypedWithAPointAreTheOnesTyped)
{
    ExpectSameInBothLocales([](bool comma) {
        HarmoRun r;
        QLineEdit* box = r.w->Text_Velocity;
        TypeInto(box, "1.5");
        EXPECT_EQ(box->text(), Typed("1.5", comma));
        r.w->Text_Velocity_LostFocus();
        EXPECT_EQ(r.w->Entry.a, 1.5f);
        const QString shown = box->text();
        TypeOverAll(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), shown);
        r.w->Text_Velocity_LostFocus();
        EXPECT_EQ(r.w->Entry.a, 1.5f);

        auto* f = r.Open<Form_CPsim>(Experiment::CommonSimultaneous);
        f->Mnu_Change_Click();
        TypeInto(f->Text_Velocity, "1.15");
        EXPECT_EQ(f->Text_Velocity->text(), Typed("1.15", comma));
        f->Text_Velocity_LostFocus();
        EXPECT_EQ(f->Entry.v, 1.15);
        const QString entered = f->Text_Velocity->text();
        TypeOverAll(f->Text_Velocity, ArabicFortyFive());
        EXPECT_EQ(f->Text_Velocity->text(), entered);
        f->Text_Velocity_LostFocus();
        EXPECT_EQ(f->Entry.v, 1.15);
        EXPECT_TRUE(r.boxes.calls.isEmpty());
        ScreenNumbers s = ScreenNumbers::Of({r.w, f});
        s.AddBoxes(r.boxes);
        return s;
    });
}
