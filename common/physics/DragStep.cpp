/*
 * Advances one body by one step under unit-parameter gravity and atmospheric drag, with both
 * forces taken at the half-step point.
 */
#include "DragStep.h"

#include <cmath>

namespace orr {

double DragFactor(const DragTerms& t, double rho, double speed)
{
    // A vanishing scale height would divide by zero; it means no atmosphere.
    if (t.K == 0 || !(t.ScaleHeight > 0.0001) || !(rho < t.LimitRadius))
        return 0;
    return t.K * std::exp(-(rho - t.SurfaceRadius) / t.ScaleHeight) * speed;
}

void StepWithDrag(DragState& s, double dt, const DragTerms& t)
{
    const double xm = s.X + s.VX * dt / 2;
    const double ym = s.Y + s.VY * dt / 2;
    const double rm = std::sqrt(xm * xm + ym * ym);
    const double rm3 = rm * rm * rm;
    double ax = -xm / rm3;
    double ay = -ym / rm3;
    const double d = DragFactor(t, rm, s.Speed);
    ax -= d * s.VX;
    ay -= d * s.VY;
    s.VX += ax * dt;
    s.VY += ay * dt;
    // The velocity is already advanced, so subtracting a·dt²/2 leaves the old v·dt + a·dt²/2.
    s.X += s.VX * dt - ax * dt * dt / 2;
    s.Y += s.VY * dt - ay * dt * dt / 2;
    s.R = std::sqrt(s.X * s.X + s.Y * s.Y);
    s.Speed = std::sqrt(s.VX * s.VX + s.VY * s.VY);
}

} // namespace orr
