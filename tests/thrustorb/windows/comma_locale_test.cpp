// thrustorb in a decimal-comma locale flies as in the C locale: the default
// flight with an impulse typed with a comma, and the shipped examples, which
// the program reads and applies.
#include "CommaLocaleRun.h"
#include "ThrustorbFixture.h"
#include "Typing.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {
ScreenNumbers Screen(ThrustorbRun& r)
{
    // (Not the Examples window: its comments are the file's own text.)
    ScreenNumbers s = ScreenNumbers::Of({r.w, r.rel});
    s.AddBoxes(r.boxes);
    s.values = {r.m->CurrentImpulse, r.m->F.X, r.m->F.Y, r.m->F.VX, r.m->F.VY, r.m->F.RelX, r.m->F.RelY};
    return s;
}
} // namespace

TEST(CommaLocale, TypedImpulseFliesAsInTheCLocale)
{
    ExpectSameInBothLocales([](bool comma) {
        ThrustorbRun r;
        r.w->Mnu_Input_Click();
        TypeInto(r.w->Text_Velocity, Typed("0.05", comma).toLatin1().constData());
        EXPECT_TRUE(r.w->Box_LostFocus(r.w->Text_Velocity));
        EXPECT_EQ(r.m->CurrentImpulse, 0.05);
        r.RunTo(400);
        return Screen(r);
    });
}

// A point typed out of habit is the comma there, in every box of the input
// panel: "0.05" is 0.05, never 5 (which the range would refuse); digits of
// another script change nothing.
TEST(CommaLocale, ImpulseTypedWithAPointIsTheOneTyped)
{
    ExpectSameInBothLocales([](bool comma) {
        ThrustorbRun r;
        r.w->Mnu_Input_Click();
        QLineEdit* box = r.w->Text_Velocity;
        TypeInto(box, "0.05");
        EXPECT_EQ(box->text(), Typed("0.05", comma));
        EXPECT_TRUE(r.w->Box_LostFocus(box));
        EXPECT_EQ(r.m->CurrentImpulse, 0.05);
        const QString shown = box->text();
        TypeOverAll(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), shown);
        EXPECT_TRUE(r.w->Box_LostFocus(box));
        EXPECT_EQ(r.m->CurrentImpulse, 0.05);
        EXPECT_TRUE(r.boxes.calls.isEmpty());
        r.RunTo(400);
        return Screen(r);
    });
}

TEST(CommaLocale, ShippedExamplesFlyAsInTheCLocale)
{
    for (int row : {0, 2}) {
        SCOPED_TRACE(row);
        ExpectSameInBothLocales([&](bool) {
            ThrustorbRun r;
            r.w->Mnu_Examples_Click();
            auto* ex = r.program->Examples.get();
            EXPECT_EQ(ex->List1->count(), 4);
            EXPECT_EQ(r.boxes.count("Type mismatch"), 0);
            ex->List1->setCurrentRow(row);
            ex->List1_Click();
            ex->Command_OK_Click();
            r.RunTo(400);
            return Screen(r);
        });
    }
}
