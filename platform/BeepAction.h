// A stand-in for the sound of Beep (System.h), for tests that count the
// beeps; null restores the sound.
#pragma once

#include <functional>

namespace orr {

void SetBeepAction(std::function<void()> action);

} // namespace orr
