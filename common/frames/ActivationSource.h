// Where an activation of a window comes from. A view window acts on being
// activated when the user comes to it from another window of the program;
// coming back from a message box, the help window or another application is
// no such move.
#pragma once

class QWidget;

namespace orr::frames {

// Starts following the focus between windows (once; later calls do nothing).
void TrackActivations();
// Whether `window`, now active, was reached from another window of the program.
bool ActivatedFromProgramWindow(QWidget* window);

} // namespace orr::frames
