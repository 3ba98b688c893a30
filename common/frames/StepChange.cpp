/*
 * Does the arithmetic of Change Step on the caller's step and substep counts and returns which of
 * Increase and Decrease stays enabled.
 */
#include "StepChange.h"

#include "Numbers.h"

#include <algorithm>

namespace orr::frames {

StepMenuState HalveSteps(int& steps, int& substeps, int floor, int substepsCap)
{
    StepMenuState r;
    const int cap = substepsCap > 0 ? std::min(substepsCap, MaxSubsteps) : MaxSubsteps;
    steps = orr::CInt(steps / 2.0);
    // A substep count of 0 counts as 1, so it still doubles to 2; the product is taken in long
    // before the cap, so it cannot overflow.
    substeps = int(std::min<long>(2L * std::max(1, substeps), cap));
    r.DecreaseEnabled = true;
    if (steps < floor) {
        steps = floor;
        r.IncreaseEnabled = false;
    }
    // Keeps the count at least one even when the floor is 0 or negative.
    steps = std::max(1, steps);
    return r;
}

StepMenuState DoubleSteps(int& steps, int& substeps, int cap)
{
    StepMenuState r;
    // Doubled in long so that a count above half the int range is compared with the cap without
    // overflow.
    const long doubled = 2L * steps;
    // For example, 1 substep halves to 0.5, which rounds to 0, and is raised back to 1.
    substeps = std::max(1, orr::CInt(substeps / 2.0));
    r.IncreaseEnabled = true;
    if (doubled > cap) {
        steps = cap;
        r.DecreaseEnabled = false;
    } else {
        steps = int(std::max(1L, doubled));
    }
    return r;
}

} // namespace orr::frames
