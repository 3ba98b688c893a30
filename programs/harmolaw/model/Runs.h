// The runs of harmolaw: one orbit beside the reference body for one period at
// a time (the main window and the sequential launches), or every orbit of a
// list at once without end (the simultaneous launches). Steps, time marks
// and the reference body's angle are counted as integers and the time and
// the angle derived from them, so long runs neither drift nor freeze.
#pragma once

#include "KeplerStep.h"

#include <functional>
#include <vector>

namespace harmo {

// Integration steps per reference period, steps of one period of the orbit,
// steps between two screen updates.
struct StepRule {
    int N = 0;
    long StepsPerOrbit = 0;
    int StepsPerGroup = 3;
};
// The main window: N = nearest(4000/sqrt(T)), 3 or (T > 4) 4 steps a group.
StepRule MainStepRule(double T);
// A sequential launch from the common point: N = nearest(1500/T^(1/4)).
StepRule CommonSeqStepRule(double T);
// A sequential launch from a pericentre: N = nearest(2000/T^(1/4)).
StepRule ArbitrarySeqStepRule(double T);
// One by one in the simultaneous arbitrary-orbit window: as above, with 6
// steps a group, or 4 when T > 4.
StepRule ArbitraryOneByOneStepRule(double T);

// The place of the reference body: (sin angle, cos angle) on the unit circle.
struct Point {
    double x = 0, y = 0;
};
Point ReferencePlace(double angle);
// The reference body's start angle: 0 at the top (portrait), -pi/2 at the
// left (landscape).
double ReferenceStart(bool portrait);

// One orbit and the reference body, one period at a time.
class PeriodRun {
public:
    // Puts the body at (x, y) with (vx, vy); the reference body at `refStart`;
    // time, steps and marks back to zero.
    void Prepare(const StepRule& rule, double x, double y, double vx, double vy, double refStart);
    // The body back at (x, y) with (vx, vy) for the next revolution; the
    // reference body, the marks and the time go on (the main window).
    void NextRevolution(double x, double y, double vx, double vy);
    // Three groups of steps. `mark` runs when a reference period has passed
    // since the last mark, `move` after each group. Returns true when the
    // period of the orbit ended in this tick (the counter is back at 0).
    bool Tick(const std::function<void()>& mark, const std::function<void()>& move, int groups = 3);

    const StepRule& Rule() const { return rule_; }
    const orr::KeplerState& Body() const { return body_; }
    orr::KeplerState& Body() { return body_; }
    long StepCount() const { return stepCount_; }
    int MarkCounter() const { return markCounter_; }
    int Revolutions() const { return revolutions_; }
    double RefAngle() const;
    // Reference periods since the preparation: the periods completed plus
    // the steps of the current one.
    double Time() const;
    double Period() const { return period_; }
    void SetPeriod(double T) { period_ = T; }
    double dt() const { return k_.StepH; }

private:
    StepRule rule_;
    orr::StepConstants k_;
    orr::KeplerState body_;
    long stepCount_ = 0;
    int markCounter_ = 0;
    int revolutions_ = 0;
    double period_ = 0;
    double refStart_ = 0;
    long long refSteps_ = 0;
};

// Every orbit of a list at once, with the reference body, without end.
class AllAtOnceRun {
public:
    struct Start {
        double x, y, vx, vy;
    };
    // `n` steps per reference period, `perGroup` steps between updates.
    void Prepare(int n, int perGroup, const std::vector<Start>& starts, double refStart);
    // Three groups; `mark` runs every reference period, `move` after each group.
    void Tick(const std::function<void()>& mark, const std::function<void()>& move, int groups = 3);
    // The reference body set back to its start (at a time mark).
    void ResetReference() { refSteps_ = 0; }

    int N() const { return n_; }
    int StepsPerGroup() const { return perGroup_; }
    const std::vector<orr::KeplerState>& Bodies() const { return bodies_; }
    long long Steps() const { return steps_; }
    int MarkCounter() const { return markCounter_; }
    double Time() const { return n_ ? double(steps_) / n_ : 0.0; }
    double RefAngle() const;

private:
    int n_ = 0, perGroup_ = 0;
    orr::StepConstants k_;
    std::vector<orr::KeplerState> bodies_;
    long long steps_ = 0;
    int markCounter_ = 0;
    double refStart_ = 0;
    long long refSteps_ = 0;
};

} // namespace harmo
