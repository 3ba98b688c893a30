// The run clock of a simulation program: a revolution (or year) is divided
// into sections (between time marks, or months), a section into display
// steps, a display step into integration substeps. It holds those counts,
// the counters of a run and the Change Step rules that trade display steps
// against substeps, so that every program keeps its time base the same way.
#pragma once

#include <optional>

namespace orr {

// The most substeps a display step can take: the counts are 16-bit numbers.
inline constexpr int MaxSubsteps = 32767;

// How the Change Step items are left: a value says enable or disable the item,
// none leaves it as it is.
struct StepMenuState {
    std::optional<bool> IncreaseEnabled;
    std::optional<bool> DecreaseEnabled;
};

struct RunClock {
    // ---- Time base ----
    int SubstepsPerStep = 85;
    int SectionsPerRevolution = 12;
    int StepsPerSection = 150;

    // ---- Counters of the run ----
    int TimeDirection = 1; // +1, or -1 after the velocities were reversed
    long StepCount = 0;
    int SectionCount = 0;
    int RevolutionCount = 0;
    // Where an ordered print run ends.
    int PrintEndRevolutions = 0, PrintEndSection = 0;
    long PrintEndStep = 0;

    // The duration of one substep when a revolution lasts `period`.
    double SubstepTime(double period) const
    {
        return period / StepsPerSection / SectionsPerRevolution / SubstepsPerStep;
    }
    // Forward, at the start: the direction and the counters back to 0.
    void ResetCounters()
    {
        TimeDirection = 1;
        SectionCount = 0;
        StepCount = 0;
        RevolutionCount = 0;
    }

    // ---- The print run ----

    // The end of a section of a print run: the next section, or after the
    // last one of a revolution the next revolution while the ordered end is
    // not passed. True when a revolution was completed.
    bool EndPrintSection()
    {
        if (SectionCount < SectionsPerRevolution - 1) {
            ++SectionCount;
            return false;
        }
        if (PrintEndRevolutions < RevolutionCount) return false;
        ++RevolutionCount;
        SectionCount = 0;
        return true;
    }
    // The print run has come past the ordered section.
    bool PrintEndReached() const
    {
        return RevolutionCount == PrintEndRevolutions && SectionCount == PrintEndSection + 1;
    }

    // ---- Time marks ----

    // Chosen in the settings window: k sections per revolution, keeping the
    // substep about the same (0: marks off, nothing changes).
    void SetSectionsFromSettings(int k);
    // Chosen in a view window: keeps the display steps per revolution.
    // Returns true when the sections changed and the run has to restart.
    bool SetSectionsFromView(int k);

    // ---- Change Step ----

    // By a factor: fewer, longer display steps (Increase) or more, shorter
    // ones (Decrease), by the factor f, trading steps per section against
    // substeps. Increase stops at `floor` steps, Decrease at 1000.
    StepMenuState IncreaseStep(double f, int floor);
    StepMenuState DecreaseStep(double f);
    // By halving and doubling. Increase: the steps halved (rounded, halves to
    // even) and the substeps doubled, Decrease enabled; below `floor` the
    // steps become `floor` and Increase is disabled. The substeps stop at
    // `substepsCap` (MaxSubsteps when 0 or beyond it), so that repeated
    // Increases at the floor cannot overflow.
    StepMenuState HalveSteps(int floor, int substepsCap);
    // Decrease: the steps doubled and the substeps halved (rounded, never
    // below one, so that a display step always moves the bodies), Increase
    // enabled; above `cap` the steps become `cap` and Decrease is disabled.
    StepMenuState DoubleSteps(int cap);

private:
    // The end of both Increases: Decrease enabled; below `floor` the steps
    // become `floor` and Increase is disabled; never fewer than one step.
    StepMenuState FewerStepsDone(int floor);
};

} // namespace orr
