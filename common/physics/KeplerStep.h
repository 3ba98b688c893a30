// The suite's fixed-step integrator for one body around a centre of
// attraction with gravitational parameter 1 (r'' = -r/|r|^3 in the plane).
#pragma once

namespace orr {

struct KeplerState {
    double X = 0, Y = 0;        // position relative to the centre
    double VX = 0, VY = 0;      // velocity
    double AccelFactor = -1;    // -1/rho^3 at the last stage point of the previous step
    double StageDistance = 1;   // rho, the distance of that point
};

struct StepConstants {
    double StepH = 0;
    double StepHalf = 0;
    double StepHalfSq = 0;
    double StepSqHalf = 0;
    double StepSixth = 0;
    double StepSqSixth = 0;
};

// Derived from h in this order (products and quotients of fields already
// computed) so that every program gets the same bits.
StepConstants MakeStepConstants(double h);

// Puts a body at (x, y) with velocity (vx, vy) and sets the carried factor
// for its start position.
void ResetKeplerState(KeplerState& s, double x, double y, double vx, double vy);

// One step. The first stage reuses the factor left by the previous step's
// last stage instead of evaluating it at the entry position; this makes the
// step third order overall, and every program relies on exactly this sequence.
void IntegrateStep(KeplerState& s, const StepConstants& c);

// `count` steps one after another.
void RunKeplerSteps(KeplerState& s, const StepConstants& c, long count);

} // namespace orr
