// The basic and extended example sets that ship with Three, made from the
// model's own equations: the satellites at the libration points are computed
// here for the chosen mass ratio, not typed in. The tool
// make_three_examples writes them with the library's writer; a test checks
// that the files beside the program are the ones made here.
#pragma once

#include "ExampleHost.h"
#include "ThreeExampleRecord.h"

#include <string>
#include <vector>

namespace three::shipped {

// Position of a collinear libration point on the line star--planet, in the
// centre-of-mass frame with unit star--planet distance (star at -mu2,
// planet at +mu1): the root of
//   y = mu1 (y + mu2)/|y + mu2|^3 + mu2 (y - mu1)/|y - mu1|^3
// between the bodies (1: L1), beyond the planet (2: L2) or beyond the star
// (3: L3), found by bisection to the last bit.
double CollinearPoint(int which, double massRatio);

// A satellite that keeps its shape relative to star and planet while the
// pair turns (and, on an ellipse, breathes): r = a R + b R_perp and
// v = a dR/dt + b dR_perp/dt at the start, with R = (0, 1), dR/dt = (v0, 0)
// and R_perp = (R_y, -R_x). Given in the centre-of-mass frame.
ThreeExamplePayload HomographicStart(double massRatio, double planetVelocity, double a, double b);

// A start given by position and velocity in the centre-of-mass frame.
ThreeExamplePayload CentreOfMassStart(double massRatio, double planetVelocity, double x, double y, double vx,
                                      double vy);

struct ShippedSet {
    std::string File;
    std::string Title;
    std::vector<orr::ExampleRecord> Records;
};

ShippedSet BasicSet();
ShippedSet ExtendedSet();

} // namespace three::shipped
