// What every window test's run of a program holds around the program, from
// before it starts until after it has gone: its message boxes answered and
// recorded, its ending counted instead of carried out, decimal points and
// the same star field in every run. A fixture derives from it and starts its
// program in its own constructor.
#pragma once

#include "BoxRecorder.h"
#include "Numbers.h"
#include "System.h"
#include "WindowHandlers.h"

struct WindowTestRun {
    BoxRecorder boxes;
    int quits = 0;

    WindowTestRun()
    {
        orr::DecimalComma = false;
        orr::ResetRnd();
        orr::SetQuitAction([this] { ++quits; });
    }
    ~WindowTestRun() { orr::SetQuitAction(nullptr); }
    WindowTestRun(const WindowTestRun&) = delete;
    WindowTestRun& operator=(const WindowTestRun&) = delete;
};

// The run driven by the test alone: Go when paused, with the window's timer
// stopped so that only the test's ticks advance it.
template <class Window>
void GoWithoutTimer(Window& w)
{
    if (!w.Running()) w.Command_Go_Click();
    w.Timer1->timer().stop();
}

// At most n ticks of the animation, fewer when the run stops.
template <class Window>
void TicksWhileRunning(Window& w, int n)
{
    for (int i = 0; i < n && w.Running(); ++i) w.AdvanceAnimation();
}

// Ticks until the run stops or `limit` ticks have passed; their number.
template <class Window>
int TicksToEnd(Window& w, int limit)
{
    int n = 0;
    while (w.Running() && n < limit) {
        w.AdvanceAnimation();
        ++n;
    }
    return n;
}
