/*
 * Drives the numerical runs. Step rules set the steps per reference period from the orbit's
 * period, and two run classes advance Kepler states through orr's integrator in groups, calling
 * back after each group and at every reference period. PeriodRun counts the steps of one orbit's
 * period, and its period must be set through SetPeriod for Time. AllAtOnceRun steps every prepared
 * body together without end. Both take the reference body's angle from an integer step count times
 * the step size.
 */
#include "Runs.h"

#include "Numbers.h"
#include "Orbits.h"

#include <cmath>

namespace harmo {

namespace {
double FourthRoot(double T) { return std::sqrt(std::sqrt(T)); }

StepRule Rule(int n, double T, int perGroup)
{
    StepRule r;
    r.N = n;
    // Steps in one orbit period are N times T. For example, T = 8 gives N = nearest(4000/sqrt 8) =
    // 1414, so 11312 steps.
    r.StepsPerOrbit = orr::CLng(n * T);
    r.StepsPerGroup = perGroup;
    return r;
}
} // namespace

// T = 1 gives N = 4000, and T = 4 gives N = 2000 with 3 steps a group, since 4 is not above 4.
StepRule MainStepRule(double T) { return Rule(orr::nearest(4000 / std::sqrt(T)), T, T > 4 ? 4 : 3); }
StepRule CommonSeqStepRule(double T) { return Rule(orr::nearest(1500 / FourthRoot(T)), T, T > 4 ? 4 : 3); }
StepRule ArbitrarySeqStepRule(double T) { return Rule(orr::nearest(2000 / FourthRoot(T)), T, T > 4 ? 4 : 3); }
StepRule ArbitraryOneByOneStepRule(double T) { return Rule(orr::nearest(2000 / FourthRoot(T)), T, T > 4 ? 4 : 6); }

Point ReferencePlace(double angle) { return {std::sin(angle), std::cos(angle)}; }
double ReferenceStart(bool portrait) { return portrait ? 0.0 : -Pi / 2; }

// ---- One period at a time ----

void PeriodRun::Prepare(const StepRule& rule, double x, double y, double vx, double vy, double refStart)
{
    rule_ = rule;
    // The step is one N-th of the reference period 2π, and both the integrator and RefAngle use
    // it.
    k_ = orr::MakeStepConstants(TwoPi / rule.N);
    orr::ResetKeplerState(body_, x, y, vx, vy);
    stepCount_ = 0;
    markCounter_ = 0;
    revolutions_ = 0;
    refStart_ = refStart;
    refSteps_ = 0;
}

void PeriodRun::NextRevolution(double x, double y, double vx, double vy)
{
    orr::ResetKeplerState(body_, x, y, vx, vy);
}

bool PeriodRun::Tick(const std::function<void()>& mark, const std::function<void()>& move, int groups)
{
    for (int g = 0; g < groups; ++g) {
        for (int j = 0; j < rule_.StepsPerGroup; ++j) {
            // When the period's steps are done, the counter returns to 0 and this group ends
            // early. After move runs, the check below ends the tick.
            if (stepCount_ >= rule_.StepsPerOrbit) {
                ++revolutions_;
                stepCount_ = 0;
                break;
            }
            ++stepCount_;
            ++markCounter_;
            ++refSteps_;
            orr::IntegrateStep(body_, k_);
            // A mark falls every N steps counted from Prepare, across revolutions, because
            // NextRevolution leaves markCounter_ alone.
            if (markCounter_ >= rule_.N) {
                markCounter_ = 0;
                if (mark) mark();
            }
        }
        if (move) move();
        // The revolution has finished, so the remaining groups are skipped and the caller can
        // restart the body.
        if (stepCount_ == 0) return true;
    }
    return false;
}

double PeriodRun::RefAngle() const { return refStart_ + double(refSteps_) * k_.StepH; }

double PeriodRun::Time() const
{
    // Example: two revolutions of period 2 plus N/2 steps gives 4.5. period_ comes only from
    // SetPeriod.
    return revolutions_ * period_ + (rule_.N ? double(stepCount_) / rule_.N : 0.0);
}

// ---- All at once ----

void AllAtOnceRun::Prepare(int n, int perGroup, const std::vector<Start>& starts, double refStart)
{
    n_ = n;
    perGroup_ = perGroup;
    k_ = orr::MakeStepConstants(TwoPi / n);
    // bodies_ is rebuilt to the number of starts, and each body is reset at its own start.
    bodies_.assign(starts.size(), orr::KeplerState{});
    for (size_t i = 0; i < starts.size(); ++i)
        orr::ResetKeplerState(bodies_[i], starts[i].x, starts[i].y, starts[i].vx, starts[i].vy);
    steps_ = 0;
    markCounter_ = 0;
    refStart_ = refStart;
    refSteps_ = 0;
}

void AllAtOnceRun::Tick(const std::function<void()>& mark, const std::function<void()>& move, int groups)
{
    for (int g = 0; g < groups; ++g) {
        for (int j = 0; j < perGroup_; ++j) {
            ++markCounter_;
            // All bodies take the same step within one mark count, so they share a single clock.
            for (orr::KeplerState& b : bodies_) orr::IntegrateStep(b, k_);
            ++steps_;
            ++refSteps_;
            if (markCounter_ >= n_) {
                markCounter_ = 0;
                if (mark) mark();
            }
        }
        if (move) move();
    }
}

double AllAtOnceRun::RefAngle() const { return refStart_ + double(refSteps_) * k_.StepH; }

} // namespace harmo
