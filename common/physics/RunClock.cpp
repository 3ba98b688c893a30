/*
 * Implements RunClock's time-mark and Change Step rules, which rescale the time-base counts in
 * place. A substep lasts the period divided by sections, steps per section and substeps, so the
 * Change Step methods move steps and substeps in opposite directions by one factor. Both Increase
 * paths end in FewerStepsDone, which applies the floor and keeps at least one step. An unset field
 * in the returned StepMenuState leaves that menu item as it is.
 */
#include "RunClock.h"

#include "Numbers.h"

#include <algorithm>

namespace orr {

StepMenuState RunClock::FewerStepsDone(int floor)
{
    StepMenuState r;
    r.DecreaseEnabled = true;
    // IncreaseEnabled stays unset unless the floor is hit.
    if (StepsPerSection < floor) {
        StepsPerSection = floor;
        r.IncreaseEnabled = false;
    }
    StepsPerSection = std::max(1, StepsPerSection);
    return r;
}

void RunClock::SetSectionsFromSettings(int k)
{
    if (k <= 0) return;
    const int s = SectionsPerRevolution;
    if (s == k) return;
    const double ratio = static_cast<double>(s) / k;
    // Neither count may reach 0: the time step divides by both.
    StepsPerSection = std::max(1, orr::CInt(static_cast<double>(StepsPerSection) * s / k));
    SubstepsPerStep = std::max(1, orr::CInt(SubstepsPerStep / ratio));
    SectionsPerRevolution = k;
}

bool RunClock::SetSectionsFromView(int k)
{
    if (k <= 0) return false;
    if (SectionsPerRevolution == k) return false;
    StepsPerSection = std::max(
        1, orr::CInt(static_cast<double>(StepsPerSection) * SectionsPerRevolution / k));
    SectionsPerRevolution = k;
    return true;
}

StepMenuState RunClock::IncreaseStep(double f, int floor)
{
    // For example, f = 2 turns 150 steps and 85 substeps into 75 and 170, so their product stays
    // 12750 and the substep time is unchanged. The lower bound comes later, in FewerStepsDone.
    StepsPerSection = orr::CInt(StepsPerSection / f);
    SubstepsPerStep = std::max(1, orr::CInt(SubstepsPerStep * f));
    return FewerStepsDone(floor);
}

StepMenuState RunClock::DecreaseStep(double f)
{
    StepMenuState r;
    StepsPerSection = std::max(1, orr::CInt(StepsPerSection * f));
    SubstepsPerStep = std::max(1, orr::CInt(SubstepsPerStep / f));
    if (StepsPerSection > 50) r.IncreaseEnabled = true;
    if (StepsPerSection > 1000) {
        StepsPerSection = 1000;
        r.DecreaseEnabled = false;
    }
    return r;
}

StepMenuState RunClock::HalveSteps(int floor, int substepsCap)
{
    const int cap = substepsCap > 0 ? std::min(substepsCap, MaxSubsteps) : MaxSubsteps;
    StepsPerSection = orr::CInt(StepsPerSection / 2.0);
    // The doubled value is computed as a long and compared with cap before it is narrowed back to
    // int.
    SubstepsPerStep = int(std::min<long>(2L * std::max(1, SubstepsPerStep), cap));
    return FewerStepsDone(floor);
}

StepMenuState RunClock::DoubleSteps(int cap)
{
    StepMenuState r;
    const long doubled = 2L * StepsPerSection;
    SubstepsPerStep = std::max(1, orr::CInt(SubstepsPerStep / 2.0));
    r.IncreaseEnabled = true;
    if (doubled > cap) {
        StepsPerSection = cap;
        r.DecreaseEnabled = false;
    } else {
        StepsPerSection = int(std::max(1L, doubled));
    }
    return r;
}

} // namespace orr
