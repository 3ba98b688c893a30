// The speed bar and run timer that the main windows build alike.
#include "SpeedBar.h"
#include "Twips.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace orr;

TEST(RunTimer, FollowsTheBarAndRestsWhilePaused)
{
    QWidget surface;
    QPushButton go(&surface);
    HScrollBar speed(&surface);
    int ticks = 0;
    RunControl* run = MakeRunTimer(&go, &speed, &surface, 80, [&] { ++ticks; });
    FollowSpeedBar(*run, speed);
    RestTimerWhilePaused(*run);
    EXPECT_EQ(run->timer().interval(), 20);

    // A click on the bar and a drag of its thumb both set the interval.
    speed.setValue(50);
    speed.onChange();
    EXPECT_EQ(run->timer().interval(), 50);
    speed.setValue(5);
    speed.onScroll();
    EXPECT_EQ(run->timer().interval(), 5);

    run->setRunning(true);
    QTest::qWait(40);
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(run->timer().isActive());
    // Paused, the next tick stops the timer and runs nothing.
    run->setRunning(false);
    const int before = ticks;
    QTest::qWait(40);
    EXPECT_FALSE(run->timer().isActive());
    EXPECT_EQ(ticks, before);
}

TEST(SpeedCaptions, SlowUnderTheBarsStartFastEndingAtItsEnd)
{
    QWidget surface;
    for (SpeedCaptionColours colours : {SpeedCaptionColours::BlueRed, SpeedCaptionColours::Plain}) {
        const SpeedCaptions c = SpeedCaptionsUnderBar(&surface, 2520, 1455, 500, colours);
        EXPECT_EQ(c.Slow->text(), "Slow Down");
        EXPECT_EQ(c.Fast->text(), "Speed Up");
        EXPECT_EQ(c.Slow->pos(), twPoint(2520, 500));
        EXPECT_EQ(c.Fast->x() + c.Fast->width(), tw(2520 + 1455));
        EXPECT_EQ(c.Fast->y(), tw(500));
        EXPECT_EQ(c.Slow->styleSheet().isEmpty(), colours == SpeedCaptionColours::Plain);
        EXPECT_EQ(c.Fast->styleSheet().isEmpty(), colours == SpeedCaptionColours::Plain);
    }
}

TEST(SpeedBar, StepsByFiveAndByTenWhereItIsPlaced)
{
    QWidget surface;
    HScrollBar* bar = SpeedBarAt(&surface, 2520, 240, 1455, 255);
    EXPECT_EQ(bar->geometry(), twRect(2520, 240, 1455, 255));
    EXPECT_EQ(bar->singleStep(), 5);
    EXPECT_EQ(bar->pageStep(), 10);
}
