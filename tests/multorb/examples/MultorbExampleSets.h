// The basic and extended example sets that ship with multorb, made from the
// equations of motion: bodies given by their place and velocity relative to
// the star (the resonances, the Lagrange triangle, the figure eight, the
// Trojan, the triple star) are turned here into the entry values the record
// keeps. make_multorb_examples writes them with the library's writer; a test
// checks that the files beside the program are the ones made here, and that
// each example does what its comment says.
#pragma once

#include "ExampleHost.h"
#include "MultorbExampleRecord.h"

#include <string>
#include <vector>

namespace multorb::shipped {

// A body given by its place and velocity relative to the star (G = 1, the
// star's mass 1), as the record's entry: distance, angle from +y towards +x,
// speed in units of the circular speed about 1 + m at that distance, and the
// direction of the velocity from the radius vector.
PlanetEntry FromState(double mass, double x, double y, double vx, double vy, double radius);

struct ShippedSet {
    std::string File;
    std::string Title;
    std::vector<orr::ExampleRecord> Records;
};

ShippedSet BasicSet();
ShippedSet ExtendedSet();

} // namespace multorb::shipped
