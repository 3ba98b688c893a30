// Change Step by halving and doubling: fewer, longer display steps (Increase)
// or more, shorter ones (Decrease), the substeps going the other way so that
// the integration keeps about the same time step.
#pragma once

#include "FramesModule.h"

namespace orr::frames {

// The most substeps a display step can take: the counts are 16-bit numbers.
inline constexpr int MaxSubsteps = 32767;

// Increase: the steps halved (rounded, halves to even) and the substeps
// doubled, Decrease enabled; below `floor` the steps become `floor` and
// Increase is disabled. The substeps stop at `substepsCap` (MaxSubsteps when
// 0 or beyond it), so that repeated Increases at the floor cannot overflow.
StepMenuState HalveSteps(int& steps, int& substeps, int floor, int substepsCap);

// Decrease: the steps doubled and the substeps halved (rounded, never below
// one, so that a display step always moves the bodies), Increase enabled;
// above `cap` the steps become `cap` and Decrease is disabled.
StepMenuState DoubleSteps(int& steps, int& substeps, int cap);

} // namespace orr::frames
