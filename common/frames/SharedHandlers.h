// Handlers of the view windows that the display windows of another program
// use unchanged, on that program's own variables. None of them redraws,
// restarts or pauses the run.
#pragma once

#include "HScrollBar.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace orr::frames::shared {

// "&No Time Marks": no time marks from now on; no check mark changes.
void NoTimeMarks(int& timeMarks);
// A mouse button released over the window: the right one pops up the
// window's hidden context menu at the pointer; any other does nothing.
void PopUpOnRightButton(QMenu* contextMenu, Qt::MouseButton button);
// The speed bar changed (and the window's load): the timer's interval is the
// bar's value in milliseconds.
void SpeedChanged(QTimer& timer, const orr::HScrollBar& speed);
// "Thick &Curves": a ticked item is unticked and the trace width becomes 1;
// an unticked one is ticked and the width becomes 2.
void ToggleThick(QAction* item, int& traceWidth);
// An option item (osculating orbit, traces, stars): its check is inverted
// and copied into the flag.
void ToggleOption(QAction* item, bool& flag);

} // namespace orr::frames::shared
