/*
 * Builds the speed bar, its two captions and the run timer, and wires the bar to the timer's
 * interval. MakeRunTimer needs a bar, since setting the range reads it; FollowSpeedBar and
 * RestTimerWhilePaused then add to the RunControl it returns.
 */
#include "SpeedBar.h"

#include "Twips.h"
#include "TwipsControls.h"
#include "WindowHandlers.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace orr {

HScrollBar* SpeedBarAt(QWidget* parent, long x, long y, long w, long h)
{
    auto* bar = new HScrollBar(parent);
    bar->setGeometry(twRect(x, y, w, h));
    bar->setSmallChange(5);
    bar->setLargeChange(10);
    return bar;
}

SpeedCaptions SpeedCaptionsUnderBar(QWidget* parent, long barLeft, long barWidth, long y, SpeedCaptionColours colours)
{
    QFont small(QStringLiteral("Tahoma"));
    small.setPointSizeF(7.5);
    SpeedCaptions c;
    c.Slow = CaptionAt(parent, QStringLiteral("Slow Down"), barLeft, y);
    c.Slow->setFont(small);
    c.Slow->adjustSize();
    if (colours == SpeedCaptionColours::BlueRed) c.Slow->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    c.Fast = CaptionAt(parent, QStringLiteral("Speed Up"), barLeft, y);
    c.Fast->setFont(small);
    c.Fast->adjustSize();
    // Under a short bar the two captions would run together: a smaller face,
    // down to what stays readable, keeps a blank's room between them.
    constexpr double Smallest = 6;
    const int gap = QFontMetrics(small).horizontalAdvance(QLatin1Char(' '));
    // The loop drops 0.25 point a step from 7.5 and stops at 6, so it runs at most six times; the
    // gap stays the blank of the first face.
    while (c.Slow->width() + gap + c.Fast->width() > tw(barWidth) && small.pointSizeF() > Smallest) {
        small.setPointSizeF(small.pointSizeF() - 0.25);
        for (QLabel* l : {c.Slow, c.Fast}) {
            l->setFont(small);
            l->adjustSize();
        }
    }
    // Fast is placed only now, after its last resize, so its right edge meets the bar's end.
    c.Fast->move(tw(barLeft + barWidth) - c.Fast->width(), tw(y));
    if (colours == SpeedCaptionColours::BlueRed) c.Fast->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    return c;
}

RunControl* MakeRunTimer(QPushButton* go, HScrollBar* speed, QObject* owner, int slowestMs, std::function<void()> tick)
{
    auto* run = new RunControl(go, speed, owner);
    run->setSpeedRange(slowestMs, 1, 20);
    run->onTick = std::move(tick);
    return run;
}

void FollowSpeedBar(RunControl& run, HScrollBar& speed)
{
    // Both are captured by reference and must outlive the bar's handlers; this replaces the
    // handler RunControl's constructor set.
    speed.onChange = [&run, &speed] { SpeedChanged(run.timer(), speed); };
    speed.onScroll = speed.onChange;
}

void RestTimerWhilePaused(RunControl& run)
{
    QObject::connect(&run.timer(), &QTimer::timeout, &run, [&run] {
        // setRunning(true) restarts a stopped timer, so the rest lasts only until the run goes on.
        if (!run.Running()) run.timer().stop();
    });
}

} // namespace orr
