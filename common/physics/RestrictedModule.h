// The program module of the programs built on the restricted motion of a
// massless body in the field of two bodies (circumbin, Three). It holds the
// model (parameters, the integrated state, start frames, extents, colours)
// beside the run clock, the display options, the stop flags and the choice of
// windows, each a struct of its own, and the procedures that work on them: the integrator and its time
// base, the start of a run, the conversion of the planet's start between
// frames, and the checks that keep undefined values out of a run.
//
// Frames: Helio (Hel) is the frame of the heavier star, Geo (Planet) the frame
// of the lighter star, Cen (Center) the centre-of-mass frame. A revolution of
// the stars is divided into sections (between time marks), a section into
// display steps, a display step into integration substeps.
#pragma once

#include "DisplayOptions.h"
#include "RestrictedMotion.h"
#include "RunClock.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

namespace orr::restricted {

// Codes of the frame in which the planet's start is given (PlanetFrame).
inline constexpr int StartFrameGeo = 0;
inline constexpr int StartFrameHelio = 1;
inline constexpr int StartFrameCenter = 2;

// The lighter star's frame needs a lighter star that pulls: below this mass
// ratio its circular velocity is no unit for the planet's speed.
inline constexpr double MinMassRatioForGeoFrame = 0.01;

// The eight entered values and the frame of the planet's start.
struct StartParameters {
    double MassRatio = 0.5;
    double StarVelocity = 1;
    double PlanetDistance = 0.24;
    double PlanetAngle = 0;
    double PlanetVelocity = 1;
    double VelocityDirection = 90;
    double LighterStarRadius = 0.015;
    double HeavierStarRadius = 0.015;
    int PlanetFrame = StartFrameGeo;
};

// Nothing when the values give a defined run; otherwise the reason, as a
// sentence for a message box. Refused: anything not a number; a mass ratio
// outside 0..1; a velocity of the stars of 0 or of sqrt(2) and more (the stars
// would fall onto each other or not orbit at all); a negative distance or
// speed, or a zero distance from a star in that star's frame; a star radius of
// 0 or less; an unknown start frame; values so large that the start or the
// time step of the run would not be finite.
std::optional<std::string> CheckStartParameters(const StartParameters& p);

// Outcome of choosing another start frame.
enum class FrameChoice {
    Converted,
    // The lighter star's frame with a mass ratio below MinMassRatioForGeoFrame:
    // "You can use this frame of reference if the ratio of masses exceeds 0.01."
    RefusedMassRatio,
    // The planet starts exactly at the centre of the chosen frame's star, where
    // neither its angle nor the unit of its speed is defined; see
    // StartAtStarMessage.
    RefusedStartAtStar,
    // Not one of the three start-frame codes.
    RefusedUnknownFrame,
};

inline const std::string StartAtStarMessage =
    "The planet starts at the centre of this star: its position and velocity cannot be "
    "given in the frame of reference of the star.";

using orr::DisplayOptions;
using orr::MaxSubsteps;
using orr::RunClock;
using orr::StepMenuState;

// Which of the six view windows and the two small frame windows are to be
// shown, as flags and as the codes the settings and the examples store.
struct WindowChoice {
    int ViewWindow = 0;   // 0 Helio, 1 Planet, 2 Cen, 3 HelCen, 4 HelGeo, 5 GeoCen
    int ExtraWindows = 3; // 0 none, 1 Geo, 2 Hel, 3 both
    bool HelioShown = false, PlanetShown = false, CenShown = false;
    bool HelCenShown = false, HelGeoShown = false, GeoCenShown = false;
    bool GeoWindowOn = false, HelWindowOn = false;
    bool NoFrameChosen = false;

    // The flags to their codes, and back (an unknown small-window code leaves
    // the small windows' flags as they were).
    void Encode();
    void Decode();
};

// The display options of the frame windows: those of every program, and the
// bright head and the osculating ellipses.
struct FrameOptions : DisplayOptions {
    bool BrightHead = false;
    bool OsculatingOn = true;
};

// A program built on this module (another double-star program with other
// roles for the bodies) derives from it and replaces the procedures marked
// virtual; the view windows and the settings window reach them through this
// type.
struct RestrictedModule : orr::restricted::ColourSlots {
    // Start-up values; then SetColors and LoadSettingsDefaults, so a new
    // module holds the default configuration, ready for StartFromSettings.
    RestrictedModule();
    virtual ~RestrictedModule() = default;

    // ---- The run clock, the options and the stop flags ----
    RunClock Clock;
    FrameOptions Options;
    orr::restricted::StopFlags Stop;

    // The windows chosen to be shown (the settings window and the examples
    // choose them, the view windows follow them).
    WindowChoice Windows;

    // ---- Flags and codes ----
    bool Portrait = false;
    bool NewSettings = false;
    bool StartGeo = false, StartHelio = false, StartCenter = true;
    int PlanetFrame = 0;  // StartFrameGeo, StartFrameHelio, StartFrameCenter
    int AutoRegion = 0; // 1: the start pre-runs one revolution to find the region shown
    int ScreenWidth = 0, ScreenHeight = 0; // twips; never held in 16 bits
    int AutoRun = 0;
    int OsculatingTime[3] = {0, 0, 0}; // revolutions, section, step; step 0: not yet

    FrameExtents CenExtents, GeoExtents, HelioExtents;

    // ---- Parameters (as entered) and derived quantities ----
    double PlanetDistance = 0.24;
    double PlanetAngle = 0;       // degrees from +y towards +x
    double VelocityDirection = 90; // degrees from the planet's radius vector
    double PlanetVelocity = 1;    // in the start frame's unit
    double LighterStarRadius = 0.015;
    double HeavierStarRadius = 0.015;
    double MassRatio = 0.5;
    double HeavierFraction = 1 / 1.5;
    double LighterFraction = 0.5 / 1.5;
    double StarVelocity = 1;
    double InitialX = 0, InitialY = 0, InitialVX = 0, InitialVY = 0;
    double SemiMajor = 1, SemiMinor = 1;
    double GeoDistance = 0, GeoAngle = 0, GeoSpeed = 0, GeoDirection = 0;
    double CenDistance = 0, CenAngle = 0, CenSpeed = 0, CenDirection = 0;
    double HelioDistance = 0, HelioAngle = 0, HelioSpeed = 0, HelioDirection = 0;
    double LighterSizeFactor = 0;

    // ---- Integrated state and run constants ----
    orr::restricted::SimulationState SimulationState;
    double HelioX = 0, HelioY = 0, HelioVX = 0, HelioVY = 0; // planet relative to the heavier star
    double GeoX = 0, GeoY = 0;                               // planet relative to the lighter star
    double Period = orr::restricted::TwoPi;
    orr::restricted::StepSizes Step; // of one substep

    std::string DataPath;

    // ---- Program-wide procedures ----

    // The colour slots for the current DarkSky (the pictures' pens and
    // backgrounds are the windows' to set from them).
    void SetColors();
    // What the settings window's load puts into the module: the view, small
    // window and start-frame codes turned into flags, and the default values.
    virtual void LoadSettingsDefaults();
    // Sets NoFrameChosen when no view window flag is set; never clears it.
    void CheckNoFrameChosen();
    // View, small-window and start-frame flags to their codes and back.
    void EncodeOptionCodes();
    void DecodeOptionCodes();

    // ---- Integrator and time base ----

    // One display step of SimulationState (Clock.SubstepsPerStep substeps).
    void IntegrateSteps();
    // The same on another state, with the module's stop flags.
    void IntegrateSteps(orr::restricted::SimulationState& s);
    // Step from the clock: dt = Period / StepsPerSection / SectionsPerRevolution / SubstepsPerStep.
    void SetTimeStep();
    // Counters, stop flags and state back to the start held in Initial*.
    void SetInitialState();
    // The planet's start in the centre-of-mass frame from the entered values
    // and the start frame; also the start seen from each star.
    virtual void ComputeInitialConditions();
    // Sections, steps per section and AutoRegion for a start from the
    // settings window, from the planet's distances.
    void ApplyRunConstantRule();
    // Mass fractions, star orbit and coarser step counts after an example
    // was applied.
    virtual void ComputeRunParameters();
    // Extents from the stars' orbit and the planet's start.
    void InitExtents();
    // Resets the run and, when AutoRegion is 1, runs one revolution with one
    // substep per display step to collect the extents. Leaves the state where
    // the pre-run ended and TimeStep for one substep: the caller sets the
    // step again and resets before running.
    virtual void PrecomputeExtents();

    // ---- Entries that keep undefined values out of a run ----

    // The entered values and the start frame as they stand.
    StartParameters CurrentParameters() const;
    // The model side of OK of the settings window: checks the current values
    // and, when they hold, computes the start and the run constants (with the
    // pre-run), sets NewSettings and clears OsculatingTime. A refusal changes
    // nothing and returns the reason.
    virtual std::optional<std::string> StartFromSettings();
    // Choosing the frame of the planet's start: the same physical start is
    // expressed in the new frame (distance, angle, speed in the frame's unit,
    // direction) and the start recomputed from it. A refusal changes nothing.
    virtual FrameChoice ChooseStartFrame(int planetFrame);
    // Why the values as they stand give no defined start (nothing when they
    // do): a start is only carried to another frame from a defined one.
    virtual std::optional<std::string> StartProblem() const { return CheckStartParameters(CurrentParameters()); }

    // ---- Step counts changed from the menus ----

    // Time marks chosen in the settings window: k sections per revolution,
    // keeping dt about the same (0: marks off, nothing else changes).
    void SetTimeMarksFromSettings(int k);
    // Time marks chosen in a view window: keeps the display steps per
    // revolution. Returns true when the window has to restart its run.
    bool SetTimeMarksFromView(int k);

    // ---- Values that follow an entered one ----

    // HeavierFraction, LighterFraction and LighterSizeFactor from MassRatio.
    void FollowMassRatio();
    // SemiMajor, SemiMinor and Period from StarVelocity.
    void FollowStarVelocity();
    // Exactly one of StartGeo, StartHelio, StartCenter, by its code.
    void SetStartFrameFlags(int planetFrame);

    // The planet relative to the heavier star, place and velocity (HelioX to
    // HelioVY), from the state as it stands.
    void ComputeHelio();
    // The same, and the planet's place relative to the lighter star (GeoX, GeoY).
    void ComputeHelioAndGeo();

protected:
    // The second half of choosing a start frame: the start given by its
    // distance, angle alpha, speed in the frame's unit and velocity angle beta
    // (radians, from the frame's origin) becomes the entered values of that
    // frame, and the start is recomputed from them.
    FrameChoice TakeStartInFrame(int planetFrame, double distance, double alpha, double speed, double beta);
    // The first half of choosing the lighter body's frame: the start as seen
    // from that body goes to GeoDistance and GeoSpeed, its place's angle to
    // alpha and its velocity's to beta (radians). False, with nothing set,
    // when the start lies on the body itself.
    bool SeenFromLighter(double& alpha, double& beta);
    // The pre-run of PrecomputeExtents: `count` display steps from the state
    // as it stands, each widening the extents of the three frames by the
    // planet's place in them; a crash ends it early.
    void WidenExtentsOver(long count);

private:
    orr::restricted::BodyField Field() const;
};

// ---- Checks shared by the programs built on the module ----

inline bool AllFinite(std::initializer_list<double> values)
{
    for (double x : values)
        if (!std::isfinite(x)) return false;
    return true;
}

// After a start was computed on a trial module: every value a window or the
// time base will use is finite, and the time step above zero.
bool StartValuesFinite(const RestrictedModule& t);

// The same start shown in each of the three frames stays finite. Each frame
// is tried on a copy of the trial module of the program's own type, so that
// its own conversion is the one tried.
template <class Module>
bool FrameConversionsFinite(const Module& t)
{
    for (int frame : {StartFrameGeo, StartFrameHelio, StartFrameCenter}) {
        Module c = t;
        if (c.ChooseStartFrame(frame) != FrameChoice::Converted) continue;
        // Read through the shared type: a program may give these values
        // other names.
        const RestrictedModule& b = c;
        if (!AllFinite({b.PlanetDistance, b.PlanetAngle, b.PlanetVelocity, b.VelocityDirection,
                        b.InitialX, b.InitialY, b.InitialVX, b.InitialVY}))
            return false;
    }
    return true;
}

} // namespace orr::restricted
