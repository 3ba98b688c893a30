// One step of a body in the planet's gravity (parameter 1) with air
// resistance: the midpoint scheme with the drag force -k·exp(-(rho - R)/H)·|v|·v
// taken at the half-step point, where R is the planet's radius and H the scale
// height of its atmosphere. Missiles and the maneuvering probe both fly on it.
#pragma once

#include <limits>

namespace orr {

struct DragState {
    double X = 0, Y = 0;   // position relative to the planet's centre
    double VX = 0, VY = 0; // velocity
    double R = 0;          // distance after the step
    double Speed = 0;      // speed at the end of the previous step; after the step, the new one
};

struct DragTerms {
    double K = 0;                 // drag coefficient (0: no air)
    double ScaleHeight = 0;       // H; at or below a ten-thousandth there is no atmosphere
    double SurfaceRadius = 1;     // R, where the density is the surface value
    // The air is felt only where the half-step point is nearer than this.
    double LimitRadius = std::numeric_limits<double>::infinity();
};

// The drag factor D (the acceleration is -D·v) at distance rho.
double DragFactor(const DragTerms& t, double rho, double speed);

// One step of dt: all of the state is updated in place. The drag uses the
// velocity at the start of the step and the speed kept from the previous one.
void StepWithDrag(DragState& s, double dt, const DragTerms& t);

} // namespace orr
