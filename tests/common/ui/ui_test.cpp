/*
 * Tests of the widgets the main windows share: a number field that ties a text box to a scroll
 * bar, the Go/Pause run control with its speed bar, and the menu and option handlers. A
 * NumericField is built from a QLineEdit, an HScrollBar and a FieldDesign that gives its range,
 * its bar factor, its display pattern, whether it is signed and how it folds. Each field test then
 * sets or types text, calls check() and reads value() and the bar. A BoxRecorder in scope collects
 * the messages a failed check shows, so they can be compared.
 */
#include "BoxRecorder.h"
#include "NumericField.h"
#include "Numbers.h"
#include "RunControl.h"
#include "Typing.h"
#include "WindowHandlers.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace orr;

TEST(NumericField, SignedBoxTakesWhatIsTypedOverASelection)
{
    // Ctrl+A then "-1" gives -1; a digit in front of the sign is dropped.
    struct Case { const char* start; bool selectAll; int caret; const char* keys; double value; };
    // A digit typed in front of "-0.5" is dropped, but with everything selected any key replaces
    // the whole text, sign included.
    const Case cases[] = {
        {"0.5", true, 0, "-1", -1},
        {"-0.5", false, 0, "5", -0.5},
        {"-0.5", true, 0, "2", 2},
        {"0.5", false, 0, "-", -0.5},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh parent widget; the box and bar are its children and go away with
        // it at the end of the iteration.
        QWidget w;
        auto* text = new QLineEdit(&w);
        auto* bar = new HScrollBar(&w);
        FieldDesign design;
        design.Min = -5;
        design.Max = 5;
        design.Signed = true;
        NumericField f(text, bar, design);
        text->setText(c.start);
        text->setFocus();
        // Ctrl+A selects all, so the typed keys replace the text; otherwise they go in at the
        // caret.
        if (c.selectAll) QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        else text->setCursorPosition(c.caret);
        QTest::keyClicks(text, c.keys);
        EXPECT_TRUE(f.check()) << c.start << " " << c.keys;
        EXPECT_EQ(f.value(), c.value) << c.start << " " << c.keys << " -> " << text->text().toStdString();
    }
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

    // With factor 1000, 0.8123456 puts the bar at 812 and pattern "0.0##" shows "0.812". The field
    // still returns the unrounded value.
    f.setValue(0.8123456);
    EXPECT_EQ(f.value(), 0.8123456); // the exact value, not the bar's rounded copy
    EXPECT_EQ(bar->Value(), 812);
    EXPECT_EQ(text->text(), "0.812");

    // A bar value of 1000 divided by the factor gives 1.0; the pattern's optional "##" digits
    // drop, so the box shows "1.0".
    bar->setValue(1000); // the user moves the bar
    EXPECT_EQ(f.value(), 1.0);
    EXPECT_EQ(text->text(), "1.0");
    EXPECT_GE(changes, 1);

    BoxRecorder rec;
    text->setText("5"); // far outside, and 5 x 1000 must not wrap a 16-bit bar either
    // 5 is above Max 1.3, so the check shows one exclamation message and clamps to 1.3, which puts
    // the bar at 1300.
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
    // A value inside the range adds no message to the one already recorded.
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
    // 99999999 times factor 10000 is about 1e12, far past an int; the check still clamps to Max 3,
    // which puts the bar at 30000.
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
    // Among these arguments the starting interval is 20, as the next line checks; the bar runs
    // reversed, so value 1 (the right end) is the shortest interval.
    rc.setSpeedRange(200, 1, 20);
    EXPECT_EQ(rc.timer().interval(), 20);
    int ticks = 0;
    rc.onTick = [&] { ++ticks; };
    // Toggling flips the running state and swaps the button caption between "&Go" and "&Pause".
    rc.toggle();
    EXPECT_TRUE(rc.Running());
    EXPECT_EQ(go->text(), "&Pause");
    speed->setValue(1); // the right end: fastest
    EXPECT_EQ(rc.timer().interval(), 1);
    // QTRY_VERIFY keeps the event loop running until the timer has ticked more than three times.
    QTRY_VERIFY(ticks > 3);
    rc.toggle();
    EXPECT_EQ(go->text(), "&Go");
    int stopped = ticks;
    QTest::qWait(20);
    EXPECT_EQ(ticks, stopped);
}

// An angle field folds what is typed into its range at once, without a
// message, whatever the number's size; the box then shows the folded value.
TEST(NumericField, AFoldingFieldTakesAnyAngle)
{
    QWidget w;
    auto* text = new QLineEdit(&w);
    auto* bar = new HScrollBar(&w);
    FieldDesign design;
    design.Title = "Direction";
    design.Min = -180;
    design.Max = 180;
    design.Factor = 100;
    design.Pattern = "##0.0####";
    design.Signed = true;
    // fmod keeps the sign, so 200 folds to -160 and -190 to 170, while 180 stays 180 because only
    // values beyond ±180 move; a non-finite value becomes NaN.
    design.Fold = [](double d) {
        if (!std::isfinite(d)) return std::nan("");
        d = std::fmod(d, 360.0);
        return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
    };
    NumericField f(text, bar, design);
    double seen = 0;
    f.onChange = [&] { seen = f.value(); };
    BoxRecorder rec;
    struct Case { const char* typed; double value; const char* shown; };
    const Case cases[] = {{"200", -160, "-160.0"}, {"-190", 170, "170.0"}, {"1234567890123", 123, "123.0"},
                          {"180", 180, "180.0"}};
    for (const Case& c : cases) {
        TypeInto(text, c.typed);
        EXPECT_EQ(seen, c.value) << c.typed; // at once, while typing
        EXPECT_TRUE(f.check()) << c.typed;
        EXPECT_EQ(text->text(), c.shown) << c.typed;
        // The bar holds the folded value times the factor 100, for example -160 gives -16000.
        EXPECT_EQ(bar->Value(), CInt(c.value * 100)) << c.typed;
    }
    EXPECT_TRUE(rec.calls.isEmpty());
}

TEST(WindowHandlers, OptionItemsAndThePopUp)
{
    QWidget w;
    QMenu context;
    context.addAction("Restart");
    // The menu pops up only for the right button.
    PopUpOnRightButton(&context, Qt::LeftButton);
    EXPECT_FALSE(context.isVisible());
    PopUpOnRightButton(&context, Qt::RightButton);
    EXPECT_TRUE(context.isVisible());
    context.hide();

    // The predicted curve's mark follows the flag, not the item.
    QAction curve("&Predicted Curve");
    curve.setCheckable(true);
    // The item starts checked while the flag is false; after the toggle both are true, so the mark
    // comes from the new flag.
    curve.setChecked(true);
    bool predicted = false;
    TogglePredictedCurve(&curve, predicted);
    EXPECT_TRUE(predicted);
    EXPECT_TRUE(curve.isChecked());
    TogglePredictedCurve(&curve, predicted);
    EXPECT_FALSE(predicted);
    EXPECT_FALSE(curve.isChecked());

    QAction thick("&Thick Curves");
    thick.setCheckable(true);
    int width = 1;
    ToggleThickCurves(&thick, width);
    EXPECT_EQ(width, 2);
    EXPECT_TRUE(thick.isChecked());
    ToggleThickCurves(&thick, width);
    EXPECT_EQ(width, 1);

    QAction stars("&Stars on the Sky");
    stars.setCheckable(true);
    stars.setChecked(true);
    bool on = true;
    ToggleOptionItem(&stars, on);
    EXPECT_FALSE(on);
    EXPECT_FALSE(stars.isChecked());

    QTimer timer;
    HScrollBar speed;
    // The range runs from 100 down to 1, and the bar's value 37 becomes the timer interval
    // directly.
    speed.setRange(100, 1);
    speed.setValue(37);
    SpeedChanged(timer, speed);
    EXPECT_EQ(timer.interval(), 37);

    int quits = 0;
    SetQuitAction([&] { ++quits; });
    QuitProgram();
    EXPECT_EQ(quits, 1);
    // The quit action is cleared so that no later call reaches this lambda and the local counter
    // it captures.
    SetQuitAction(nullptr);
}

// A kept picture built before its window's context menu still pops that
// menu up: the menu is read at the click.
TEST(WindowHandlers, AKeptPictureFindsTheMenuBuiltAfterIt)
{
    QWidget w;
    QMenu* context = nullptr;
    PictureBox* picture = NewKeptPicture(&w, context);
    QMenu later;
    later.addAction("Restart");
    // The pointer is passed by reference, so setting it after the picture is built is what the
    // click sees.
    context = &later;
    picture->onMouseUp(Qt::LeftButton, 0, 0);
    EXPECT_FALSE(later.isVisible());
    picture->onMouseUp(Qt::RightButton, 0, 0);
    EXPECT_TRUE(later.isVisible());
    later.hide();
    picture->onPaint(); // keeps its drawing: nothing to do
}
