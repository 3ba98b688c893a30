// The double star in a decimal-comma locale computes what it computes in the
// C locale: the default run moves the stars on the predicted 1,22 ellipses,
// a velocity typed with a comma is the one typed, and the data file holds
// the same bytes (decimal points) as in the C locale.
#include "CommaLocaleRun.h"
#include "DoubleFixture.h"
#include "RecordedRun.h"
#include "Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <gtest/gtest.h>

namespace {
ScreenNumbers Screen(DoubleRun& r)
{
    ScreenNumbers s = ScreenNumbers::Of({r.w, r.rel});
    s.values = {r.m->MassRatio, r.m->RelVelocity, r.m->CmVelocity, r.m->CmDirectionDeg,
                r.m->Eccentricity, r.m->RelX(), r.m->RelY(), r.m->ElapsedTime};
    return s;
}
} // namespace

TEST(CommaLocale, DefaultAndTypedValuesRunAsInTheCLocale)
{
    for (const char* typed : {"", "0.85"}) {
        SCOPED_TRACE(typed);
        ExpectSameInBothLocales([&](bool comma) {
            DoubleRun r;
            if (*typed) {
                QApplication::setActiveWindow(r.w);
                TypeInto(r.w->Text_Velocity, Typed(typed, comma).toLatin1().constData());
                EXPECT_TRUE(r.w->VelocityField->check());
                EXPECT_EQ(r.m->RelVelocity, 0.85);
            }
            GoWithoutTimer(*r.w);
            r.Ticks(120);
            return Screen(r);
        });
    }
}

TEST(CommaLocale, DataFileHoldsTheSameBytesAsInTheCLocale)
{
    auto dataFile = [](bool comma) {
        WindowsLocale locale(comma);
        if (!locale.ready()) return QByteArray();
        RecordedRun<DoubleRun> r;
        r.boxes.text = r.file("tors.dat");
        r.dlg->Check_Write->setChecked(true);
        r.dlg->Command_Print_Click();
        EXPECT_NE(r.hooks().DataRows, nullptr);
        GoWithoutTimer(*r.w);
        r.Ticks(100);
        r.w->Mnu_Print_Click();
        QFile f(r.file("tors.dat"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray inC = dataFile(false);
    ASSERT_GT(inC.count('.'), 100);
    const QByteArray inComma = dataFile(true);
    if (inComma.isEmpty()) return; // no comma locale here
    EXPECT_EQ(inComma.count(','), 0);
    EXPECT_EQ(inComma, inC);
}

// The print dialog's boxes and "max" labels show the comma, and a width typed
// with one is the width typed; the legend and the values line hold the
// program's numbers with the comma too.
TEST(CommaLocale, PrintDialogShowsAndReadsTheComma)
{
    ExpectSameInBothLocales([](bool comma) {
        RecordedRun<DoubleRun> r;
        TypeInto(r.dlg->Text_Width, Typed("10.5", comma).toLatin1().constData());
        EXPECT_TRUE(r.dlg->NumberBox_LostFocus(r.dlg->Text_Width));
        EXPECT_EQ(r.dlg->Text_Width->text(), Typed("10.5", comma));
        ScreenNumbers s = ScreenNumbers::Of({r.dlg});
        s.AddBoxes(r.boxes);
        s.values = {double(r.hooks().PrintWidth), double(r.hooks().PrintHeight)};
        return s;
    });
}

// A width typed with a point out of habit is the width typed, shown with the
// comma: 1.5 cm, never 15 cm (which fits the page). Digits of another script
// change nothing.
TEST(CommaLocale, PrintWidthTypedWithAPointIsTheOneTyped)
{
    ExpectSameInBothLocales([](bool comma) {
        RecordedRun<DoubleRun> r;
        QLineEdit* box = r.dlg->Text_Width;
        TypeInto(box, "1.5");
        EXPECT_EQ(box->text(), Typed("1.5", comma));
        EXPECT_TRUE(r.dlg->NumberBox_LostFocus(box));
        EXPECT_EQ(r.dlg->FigureWidth, 1.5f);
        TypeOverAll(box, ArabicFortyFive());
        EXPECT_EQ(box->text(), Typed("1.5", comma));
        EXPECT_TRUE(r.dlg->NumberBox_LostFocus(box));
        EXPECT_EQ(r.dlg->FigureWidth, 1.5f);
        ScreenNumbers s = ScreenNumbers::Of({r.dlg});
        s.AddBoxes(r.boxes);
        s.values = {double(r.dlg->FigureWidth), double(r.hooks().PrintWidth), double(r.hooks().PrintHeight)};
        return s;
    });
}
