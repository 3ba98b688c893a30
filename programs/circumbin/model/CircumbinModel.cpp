/*
 * Moves the example values between the payload and the module's fields. Applying checks first and
 * assigns only when the check gives no reason, then derives the run from the new fields. Capturing
 * refreshes the codes and region, then reads the fields back into a payload.
 */
#include "CircumbinModel.h"

namespace circumbin {

std::optional<std::string> Circumbin1::ApplyExample(const CircumbinExamplePayload& e)
{
    StartParameters p;
    p.MassRatio = e.MassRatio;
    p.StarVelocity = e.StarVelocity;
    p.PlanetDistance = e.PlanetDistance;
    p.PlanetAngle = e.PlanetAngle;
    p.PlanetVelocity = e.PlanetVelocity;
    p.VelocityDirection = e.VelocityDirection;
    p.LighterStarRadius = e.LighterStarRadius;
    p.HeavierStarRadius = e.HeavierStarRadius;
    p.PlanetFrame = e.PlanetFrame;
    // The check sees only the nine start values. AutoRegion, the options and the window codes are
    // taken without a check.
    if (auto reason = CheckStartParameters(p)) return reason;

    AutoRegion = e.AutoRegion;
    Options.BrightHead = e.BrightHead;
    Options.TracesOn = e.TracesOn;
    Options.OsculatingOn = e.OsculatingOn;
    Options.TimeMarks = e.TimeMarks;
    Windows.ViewWindow = e.ViewWindow;
    Windows.ExtraWindows = e.ExtraWindows;
    PlanetFrame = e.PlanetFrame;
    MassRatio = e.MassRatio;
    StarVelocity = e.StarVelocity;
    PlanetDistance = e.PlanetDistance;
    PlanetAngle = e.PlanetAngle;
    PlanetVelocity = e.PlanetVelocity;
    VelocityDirection = e.VelocityDirection;
    LighterStarRadius = e.LighterStarRadius;
    HeavierStarRadius = e.HeavierStarRadius;

    // These four steps run only after every field is assigned, so each one works from the
    // example's values and not from the previous run's.
    DecodeOptionCodes();
    FollowMassRatio();
    ComputeInitialConditions();
    ComputeRunParameters();
    return std::nullopt;
}

CircumbinExamplePayload Circumbin1::CaptureExample()
{
    EncodeOptionCodes();
    // A centre distance above 2 stores 0, and anything up to and including 2 stores 1: 2.5 gives
    // 0, exactly 2 gives 1. This also overwrites the module's own AutoRegion.
    AutoRegion = CenDistance > 2 ? 0 : 1;

    CircumbinExamplePayload e;
    e.AutoRegion = AutoRegion;
    e.BrightHead = Options.BrightHead;
    e.TracesOn = Options.TracesOn;
    e.OsculatingOn = Options.OsculatingOn;
    e.TimeMarks = Options.TimeMarks;
    e.ViewWindow = Windows.ViewWindow;
    e.ExtraWindows = Windows.ExtraWindows;
    e.PlanetFrame = PlanetFrame;
    e.MassRatio = MassRatio;
    e.StarVelocity = StarVelocity;
    e.PlanetDistance = PlanetDistance;
    e.PlanetAngle = PlanetAngle;
    e.PlanetVelocity = PlanetVelocity;
    e.VelocityDirection = VelocityDirection;
    e.LighterStarRadius = LighterStarRadius;
    e.HeavierStarRadius = HeavierStarRadius;
    return e;
}

} // namespace circumbin
