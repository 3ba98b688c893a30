// Run control of a view window: the Running flag, the Go button whose caption
// reads "&Pause" while the run is on and "&Go" while paused, and the timer
// whose interval is the value of the reversed speed bar (slow at the left).
// The tick never runs inside itself.
#pragma once

#include "HScrollBar.h"

#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace orr {

class RunControl : public QObject {
    Q_OBJECT
public:
    RunControl(QPushButton* go, HScrollBar* speed, QObject* parent = nullptr);

    bool Running() const { return running_; }
    void setRunning(bool on);
    void toggle() { setRunning(!running_); }

    // The speed bar: slowest interval at the left, fastest at the right.
    void setSpeedRange(int slowestMs, int fastestMs, int startMs);
    QTimer& timer() { return timer_; }

    QString goCaption = QStringLiteral("&Go");
    QString pauseCaption = QStringLiteral("&Pause");

    std::function<void()> onTick;

private:
    QPushButton* go_;
    HScrollBar* speed_;
    QTimer timer_;
    bool running_ = false;
    bool inTick_ = false;
};

} // namespace orr
