// The speed bar of a main window and the run timer it drives: the captions
// "Slow Down" and "Speed Up" under the bar, the timer that ticks the run, and
// the bar's changes that set the timer's interval.
#pragma once

#include "HScrollBar.h"
#include "RunControl.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace orr {

// The speed bar at (x, y) twips, w by h: an arrow click moves it by 5, a
// click beside the thumb by 10.
HScrollBar* SpeedBarAt(QWidget* parent, long x, long y, long w, long h);

struct SpeedCaptions {
    QLabel* Slow = nullptr;
    QLabel* Fast = nullptr;
};

enum class SpeedCaptionColours { Plain, BlueRed };

// "Slow Down" under the bar's left end and "Speed Up" ending at its right
// end, both at y twips in 7.5-point Tahoma; BlueRed writes the first in blue
// and the second in red.
SpeedCaptions SpeedCaptionsUnderBar(QWidget* parent, long barLeft, long barWidth, long y,
                                    SpeedCaptionColours colours = SpeedCaptionColours::BlueRed);

// The run timer of a window: Go starts and pauses it, the bar's interval runs
// from slowestMs at the left to 1 ms at the right and starts at 20 ms, and
// every tick runs `tick`.
RunControl* MakeRunTimer(QPushButton* go, HScrollBar* speed, QObject* owner, int slowestMs, std::function<void()> tick);

// Moving the bar, by a click or by dragging its thumb, sets the timer's
// interval at once.
void FollowSpeedBar(RunControl& run, HScrollBar& speed);

// A paused window's timer rests: a tick that comes while paused stops it.
void RestTimerWhilePaused(RunControl& run);

} // namespace orr
