#include "BoxRecorder.h"
#include "NumericField.h"
#include "Numbers.h"
#include "RunControl.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace orr;

TEST(NumericKeyFilter, PassesDigitsOneSeparatorAndALeadingMinus)
{
    struct Case { const char* text; int cursor; bool selection; char key; bool isSigned; bool comma; bool allowed; };
    const Case cases[] = {
        {"12", 2, false, '5', false, false, true},
        {"12", 2, false, 'a', false, false, false},
        {"12", 2, false, '.', false, false, true},
        {"1.2", 3, false, '.', false, false, false}, // a second point
        {"1.2", 0, true, '.', false, false, true},   // replaces the selection that holds the point
        {"12", 2, false, ',', false, false, false},  // a comma in a point locale
        {"12", 2, false, ',', false, true, true},    // ... and in a comma locale
        {"12", 2, false, '.', false, true, false},
        {"12", 0, false, '-', true, false, true},
        {"12", 1, false, '-', true, false, false},   // only at the start
        {"-12", 0, false, '-', true, false, false},  // only once
        {"12", 0, false, '-', false, false, false},  // unsigned field
        {"", 0, false, '\b', false, false, true},
    };
    for (const Case& c : cases) {
        DecimalComma = c.comma;
        EXPECT_EQ(NumericKeyAllowed(c.text, c.cursor, c.selection, QChar(c.key), c.isSigned), c.allowed)
            << c.text << " + " << c.key;
    }
    DecimalComma = false;
}

TEST(NumericField, BarAndBoxDriveEachOtherAndTheLeaveCheckClamps)
{
    QWidget w;
    auto* text = new QLineEdit(&w);
    auto* bar = new HScrollBar(&w);
    FieldDesign design;
    design.Title = "Ratio of Masses";
    design.Min = 0.4;
    design.Max = 1.3;
    design.Factor = 1000;
    design.Pattern = "0.0##";
    NumericField f(text, bar, design);
    int changes = 0;
    f.onChange = [&] { ++changes; };

    f.setValue(0.8123456);
    EXPECT_EQ(f.value(), 0.8123456); // the exact value, not the bar's rounded copy
    EXPECT_EQ(bar->Value(), 812);
    EXPECT_EQ(text->text(), "0.812");

    bar->setValue(1000); // the user moves the bar
    EXPECT_EQ(f.value(), 1.0);
    EXPECT_EQ(text->text(), "1.0");
    EXPECT_GE(changes, 1);

    BoxRecorder rec;
    text->setText("5"); // far outside, and 5 x 1000 must not wrap a 16-bit bar either
    EXPECT_FALSE(f.check());
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0].text, "Admissible values are between 0.4 and 1.3");
    EXPECT_EQ(rec.calls[0].title, "Ratio of Masses");
    EXPECT_EQ(rec.calls[0].style, vbExclamation);
    EXPECT_EQ(f.value(), 1.3);
    EXPECT_EQ(bar->Value(), 1300);

    text->setText("");
    EXPECT_TRUE(f.check()); // an empty box gets the current value back
    EXPECT_EQ(text->text(), "1.3");

    text->setText("0.5");
    EXPECT_TRUE(f.check());
    EXPECT_EQ(f.value(), 0.5);
    EXPECT_EQ(rec.calls.size(), 1);
}

TEST(NumericField, HugeFactorsNeverOverflowTheBar)
{
    QWidget w;
    auto* text = new QLineEdit(&w);
    auto* bar = new HScrollBar(&w);
    FieldDesign design;
    design.Title = "Distance";
    design.Min = 0.1;
    design.Max = 3;
    design.Factor = 10000;
    NumericField f(text, bar, design);
    BoxRecorder rec;
    text->setText("99999999");
    f.check();
    EXPECT_EQ(f.value(), 3);
    EXPECT_EQ(bar->Value(), 30000);
}

TEST(RunControl, GoPauseCaptionsAndReversedSpeedBar)
{
    QWidget w;
    auto* go = new QPushButton("&Go", &w);
    auto* speed = new HScrollBar(&w);
    RunControl rc(go, speed);
    rc.setSpeedRange(200, 1, 20);
    EXPECT_EQ(rc.timer().interval(), 20);
    int ticks = 0;
    rc.onTick = [&] { ++ticks; };
    rc.toggle();
    EXPECT_TRUE(rc.Running());
    EXPECT_EQ(go->text(), "&Pause");
    speed->setValue(1); // the right end: fastest
    EXPECT_EQ(rc.timer().interval(), 1);
    QTRY_VERIFY(ticks > 3);
    rc.toggle();
    EXPECT_EQ(go->text(), "&Go");
    int stopped = ticks;
    QTest::qWait(20);
    EXPECT_EQ(ticks, stopped);
}
