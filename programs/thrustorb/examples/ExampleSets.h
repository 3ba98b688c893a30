// The shipped example sets of the maneuvering probe, built from their
// maneuvers by flying each one: the burn times of a transfer are the steps
// at which the probe reaches its apsis, and the boxes of both views are those
// of the whole flight. The small program make_examples writes them into
// "manvr_1.dat" and "manvr_2.dat". Plain C++.
#pragma once

#include "ExampleHost.h"
#include "ExampleFile.h"
#include "ThrustorbExampleRecord.h"

#include <string>
#include <vector>

namespace thr {

struct ShippedSet {
    std::string File, Title;
    std::vector<orr::ExampleRecord> Records;
};

// The basic set: the phasing rendezvous, a transfer up and down, a push
// forward that ends behind the station, a radial push. The extended set: a
// de-orbit burn to landing, an escape.
std::vector<ShippedSet> MakeShippedSets();

// How long each shipped example is flown to show what its comment promises.
int32_t ExampleFlightSteps(const ThrustorbExamplePayload& p);

} // namespace thr
