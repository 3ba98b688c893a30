#include "KeplerStep.h"

#include <cmath>
#include <limits>

namespace orr {

namespace {

// Smallest stage distance the step divides by. A stage point that falls on
// the centre would give an infinite factor and NaN positions; the orbit is
// meaningless there anyway, so the factor stays finite and the body is flung
// off instead of poisoning every pixel that follows.
constexpr double MinStageDistance = 1e-100;

inline void evaluateStage(KeplerState& s, double px, double py, double& ax, double& ay)
{
    double rho = std::sqrt(px * px + py * py);
    if (!(rho >= MinStageDistance)) rho = MinStageDistance;
    s.StageDistance = rho;
    s.AccelFactor = -1.0 / (rho * rho * rho);
    ax = s.AccelFactor * px;
    ay = s.AccelFactor * py;
}

} // namespace

StepConstants MakeStepConstants(double h)
{
    StepConstants c;
    c.StepH = h;
    c.StepHalf = h / 2;
    c.StepHalfSq = c.StepHalf * c.StepHalf;
    c.StepSqHalf = c.StepH * c.StepHalf;
    c.StepSixth = c.StepHalf / 3;
    c.StepSqSixth = c.StepSqHalf / 3;
    return c;
}

void ResetKeplerState(KeplerState& s, double x, double y, double vx, double vy)
{
    s.X = x; s.Y = y; s.VX = vx; s.VY = vy;
    double r = std::sqrt(x * x + y * y);
    if (!(r >= MinStageDistance)) r = MinStageDistance;
    s.StageDistance = r;
    s.AccelFactor = -1.0 / (r * r * r);
}

void IntegrateStep(KeplerState& s, const StepConstants& c)
{
    const double x = s.X, y = s.Y, vx = s.VX, vy = s.VY;

    const double k1x = s.AccelFactor * x;
    const double k1y = s.AccelFactor * y;

    const double p1x = x + vx * c.StepHalf;
    const double p1y = y + vy * c.StepHalf;
    double k2x, k2y;
    evaluateStage(s, p1x, p1y, k2x, k2y);

    const double p2x = p1x + k1x * c.StepHalfSq;
    const double p2y = p1y + k1y * c.StepHalfSq;
    double k3x, k3y;
    evaluateStage(s, p2x, p2y, k3x, k3y);

    const double p3x = x + vx * c.StepH + k2x * c.StepSqHalf;
    const double p3y = y + vy * c.StepH + k2y * c.StepSqHalf;
    double k4x, k4y;
    evaluateStage(s, p3x, p3y, k4x, k4y);

    s.X = x + vx * c.StepH + (k1x + k2x + k3x) * c.StepSqSixth;
    s.Y = y + vy * c.StepH + (k1y + k2y + k3y) * c.StepSqSixth;
    s.VX = vx + (k1x + 2 * k2x + 2 * k3x + k4x) * c.StepSixth;
    s.VY = vy + (k1y + 2 * k2y + 2 * k3y + k4y) * c.StepSixth;
}

void RunKeplerSteps(KeplerState& s, const StepConstants& c, long count)
{
    for (long i = 0; i < count; ++i) IntegrateStep(s, c);
}

} // namespace orr
