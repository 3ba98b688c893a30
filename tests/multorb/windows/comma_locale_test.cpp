// multorb in a decimal-comma locale computes what it computes in the C
// locale: the default system, an entry typed with commas (0,85 for the
// velocity, 1,2 for the distance) or with a point (1.5 for the distance),
// and the shipped examples, whose Basic list is there.
#include "CommaLocaleRun.h"
#include "MultorbFixture.h"
#include "Typing.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace multorb;

namespace {
ScreenNumbers Screen(MultorbRun& r)
{
    ScreenNumbers s = ScreenNumbers::Of({r.w, r.input});
    s.AddBoxes(r.boxes);
    for (int i = 0; i <= r.m->PlanetCount; ++i) {
        s.values.push_back(r.m->PosX[i]);
        s.values.push_back(r.m->PosY[i]);
    }
    return s;
}
} // namespace

TEST(CommaLocale, DefaultSystemRunsAsInTheCLocale)
{
    ExpectSameInBothLocales([](bool) {
        MultorbRun r;
        r.Go();
        r.Ticks(60);
        return Screen(r);
    });
}

TEST(CommaLocale, EntryTypedWithCommasIsTheOneTyped)
{
    ExpectSameInBothLocales([](bool comma) {
        MultorbRun r;
        r.w->Mnu_Input_Click();
        QCoreApplication::processEvents();
        TypeInto(r.input->Text_Velocity, Typed("0.85", comma).toLatin1().constData());
        r.input->LeaveVelocity();
        TypeInto(r.input->Text_Distance, Typed("1.2", comma).toLatin1().constData());
        r.input->LeaveDistance();
        EXPECT_EQ(r.m->EntryVelocity, 0.85);
        EXPECT_EQ(r.m->EntryDistance, 1.2);
        EXPECT_EQ(r.input->Text_Velocity->text(), Typed("0.85", comma));
        EXPECT_EQ(r.input->Text_Distance->text(), Typed("1.2", comma));
        r.input->Command_Add_Click();
        r.input->Command_Ok_Click();
        QCoreApplication::processEvents();
        r.Go();
        r.Ticks(40);
        return Screen(r);
    });
}

// A point typed out of habit (or by a keypad that gives one) is the comma
// there: "1.5" is 1.5 in both locales, never 15. Digits of another script
// change nothing.
TEST(CommaLocale, DistanceTypedWithAPointIsTheOneTyped)
{
    ExpectSameInBothLocales([](bool comma) {
        MultorbRun r;
        r.w->Mnu_Input_Click();
        QCoreApplication::processEvents();
        QLineEdit* box = r.input->Text_Distance;
        TypeInto(box, "1.5");
        EXPECT_EQ(box->text(), Typed("1.5", comma));
        r.input->LeaveDistance();
        EXPECT_EQ(r.m->EntryDistance, 1.5);
        const QString shown = box->text();
        TypeOverAll(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), shown);
        r.input->LeaveDistance();
        EXPECT_EQ(r.m->EntryDistance, 1.5);
        EXPECT_TRUE(r.boxes.calls.isEmpty());
        return Screen(r);
    });
}

TEST(CommaLocale, ShippedExamplesOpenAndRunAsInTheCLocale)
{
    ExpectSameInBothLocales([](bool) {
        MultorbRun r;
        r.w->Mnu_Examples_Click();
        QCoreApplication::processEvents();
        auto* x = r.program->ExamplesWindow.get();
        EXPECT_GT(x->List1->count(), 5);
        EXPECT_EQ(r.boxes.count("Type mismatch"), 0);
        x->List1->setCurrentRow(1);
        x->List1_Click();
        x->List1_DblClick();
        r.Go();
        r.Ticks(40);
        ScreenNumbers s = Screen(r);
        for (int i = 0; i < x->List1->count(); ++i) s.texts.push_back(x->List1->item(i)->text());
        return s;
    });
}
