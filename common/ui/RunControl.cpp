/*
 * Wraps a precise timer whose ticks call onTick only while running and never from inside a tick;
 * the speed bar's value is the interval in milliseconds.
 */
#include "RunControl.h"

namespace orr {

RunControl::RunControl(QPushButton* go, HScrollBar* speed, QObject* parent)
    : QObject(parent), go_(go), speed_(speed)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (inTick_ || !running_ || !onTick) return;
        inTick_ = true;
        onTick();
        inTick_ = false;
    });
    if (speed_) {
        speed_->onChange = [this] { timer_.setInterval(speed_->Value()); };
        // A bar value of zero or less gives 20 ms, so the timer never starts with a zero interval.
        timer_.setInterval(speed_->Value() > 0 ? speed_->Value() : 20);
    }
}

void RunControl::setSpeedRange(int slowestMs, int fastestMs, int startMs)
{
    speed_->setRange(slowestMs, fastestMs);
    speed_->setValue(startMs);
    timer_.setInterval(speed_->Value());
}

void RunControl::setRunning(bool on)
{
    running_ = on;
    if (go_) go_->setText(on ? pauseCaption : goCaption);
    // Pausing leaves the timer going; its ticks return at once until the run is on again.
    if (on && !timer_.isActive()) timer_.start();
}

} // namespace orr
