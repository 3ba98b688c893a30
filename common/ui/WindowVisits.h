// A window's visits. A window that acts on being activated acts when the user
// enters it from another window of the program; coming back from one of its
// own boxes (a message, input, file or printer box: modal, shown over it and
// closed again), from a menu, or from another application is no new visit.
#pragma once

#include <functional>

class QWidget;

namespace orr {

// Calls `entered` whenever `window` gets the focus from another ordinary
// window of the program, for as long as the window lives.
void OnWindowEntered(QWidget* window, std::function<void()> entered);

} // namespace orr
