// The program module of circumbin: a massless planet in the field of a double
// star. The motion, the run and the start frames are the restricted-motion
// module's; what circumbin adds is the example it stores.
#pragma once

#include "RestrictedModule.h"

#include <optional>
#include <string>

namespace orr::frames {
}

namespace circumbin {

// The shared model, windows, settings window and print job are reached by
// their names from the program's code.
using namespace orr::restricted;
using namespace orr::frames;

// The values an example stores (its file format belongs to the example
// library; the flags are held as booleans here).
struct CircumbinExamplePayload {
    int AutoRegion = 1;
    bool BrightHead = false;
    bool TracesOn = true;
    bool OsculatingOn = true;
    int TimeMarks = 12;
    int ViewWindow = 0;
    int ExtraWindows = 3;
    int PlanetFrame = StartFrameGeo;
    double MassRatio = 0.5;
    double StarVelocity = 1;
    double PlanetDistance = 0.24;
    double PlanetAngle = 0;
    double PlanetVelocity = 1;
    double VelocityDirection = 90;
    double LighterStarRadius = 0.015;
    double HeavierStarRadius = 0.015;
};

struct Circumbin1 : RestrictedModule {
    // The model side of applying an example: checks its values; when they
    // hold, takes all sixteen, turns the codes into flags and computes the
    // start and run parameters. A refusal changes nothing and returns the
    // reason (the library reports it as corrupted example data).
    std::optional<std::string> ApplyExample(const CircumbinExamplePayload& e);
    // The values Create stores; sets the codes and AutoRegion from the
    // current state as it does so.
    CircumbinExamplePayload CaptureExample();
};

} // namespace circumbin
