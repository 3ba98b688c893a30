// The program module of Three: a massless satellite of a planet that orbits
// a star. It is the module of the double star with a planet with other roles
// for the bodies: the heavier star is the star, the lighter star the planet,
// the planet the satellite. Helio (Hel) is the star's frame, Geo (Planet) the
// planet's frame, Cen the centre-of-mass frame. One revolution of the planet
// is a year of twelve months; a month is divided into display steps, a
// display step into integration substeps.
//
// The shared values keep their role-neutral names in the base; the accessors
// below give them the names this program uses. Note that PlanetVelocity here
// is the planet's velocity about the star (the base's StarVelocity); the
// satellite's speed is SatelliteVelocity.
#pragma once

#include "RestrictedModule.h"

#include <optional>
#include <string>

namespace three {

using orr::restricted::FrameChoice;
using orr::restricted::StartFrameCenter;
using orr::restricted::StartFrameGeo;
using orr::restricted::StartFrameHelio;

// Below this share of the total mass the planet's circular velocity at the
// satellite's distance is no unit for the satellite's speed: the speed is
// then read in units of the planet's own circular velocity about the star.
inline constexpr double MinPlanetFractionForSatelliteUnits = 0.001;

inline const std::string StartAtPlanetMessage =
    "The satellite starts at the centre of the planet: its position and velocity cannot be "
    "given in the frame of reference of the planet.";

struct THREEL : orr::restricted::RestrictedModule {
    // Start-up values of Three, then its default configuration.
    THREEL();

    // ---- Added values ----
    int HelpTopic = 8;          // topic of "Help on Physics"; an applied example replaces it
    bool UnitChoice = false;    // the unit of the satellite's speed may be chosen
    bool SatelliteUnits = true; // speed in units of the satellite's circular velocity about
                                // the planet (else of the planet's circular velocity)

    // ---- The shared values under this program's names ----
    double& SatelliteDistance() { return PlanetDistance; }
    double SatelliteDistance() const { return PlanetDistance; }
    double& SatelliteAngle() { return PlanetAngle; }
    double SatelliteAngle() const { return PlanetAngle; }
    double& SatelliteVelocity() { return RestrictedModule::PlanetVelocity; }
    double SatelliteVelocity() const { return RestrictedModule::PlanetVelocity; }
    double& PlanetVelocity() { return StarVelocity; }
    double PlanetVelocity() const { return StarVelocity; }
    double& PlanetRadius() { return LighterStarRadius; }
    double PlanetRadius() const { return LighterStarRadius; }
    double& StarRadius() { return HeavierStarRadius; }
    double StarRadius() const { return HeavierStarRadius; }
    int& MonthsPerYear() { return Clock.SectionsPerRevolution; }
    int MonthsPerYear() const { return Clock.SectionsPerRevolution; }
    int& StepsPerMonth() { return Clock.StepsPerSection; }
    int StepsPerMonth() const { return Clock.StepsPerSection; }
    int& MonthCount() { return Clock.SectionCount; }
    int& YearCount() { return Clock.RevolutionCount; }
    int& PrintEndYears() { return Clock.PrintEndRevolutions; }
    int& PrintEndMonth() { return Clock.PrintEndSection; }
    bool& CrashedPlanet() { return Stop.CrashedLighter; }
    bool& CrashedStar() { return Stop.CrashedHeavier; }
    // Time marks are a flag here: a mark at the end of every month while set.
    bool TimeMarksOn() const { return Options.TimeMarks != 0; }
    void SetTimeMarks(bool on) { Options.TimeMarks = on ? -1 : 0; }

    // ---- Procedures that differ from the base ----

    // The codes and default values that the settings window's load puts
    // into the module.
    void LoadSettingsDefaults() override;
    // The satellite's start in the centre-of-mass frame from the entered
    // values and the start frame. In the planet's frame the speed is in the
    // unit SatelliteUnits chooses; in the centre-of-mass and the star's frame
    // it is absolute. No distance is held off a surface here: a start inside
    // a body stops the run at its first substep.
    void ComputeInitialConditions() override;
    // After an applied example: 100 steps a month, 12 months, the mass
    // fractions and the year from the planet's velocity.
    void ComputeRunParameters() override;
    // The initial extents from the planet's orbit and the satellite's start,
    // then one year with one substep per display step. Ends reset to the start.
    void PrecomputeExtents() override;
    // The model side of OK: checks the values; when they hold, computes the
    // start, pre-runs one year for the extents and resets the run. The step
    // counts are not derived from the start. A refusal changes nothing but
    // keeps the step counts at least 1, and returns the reason.
    std::optional<std::string> StartFromSettings() override;
    // The same physical start expressed in another frame: in the planet's
    // frame in the unit SatelliteUnits chooses, elsewhere absolute. Refused
    // only for a satellite at the centre of the planet (in the planet's frame).
    FrameChoice ChooseStartFrame(int planetFrame) override;
    std::optional<std::string> StartProblem() const override;

private:
    void KeepStepCountsPositive();
};

// Nothing when the values entered in `m` give a defined run; otherwise the
// reason, as a sentence for a message box. Refused: anything not a number; a
// mass of the planet outside 0..1; a velocity of the planet of 0 or of sqrt(2)
// and more (the planet would fall onto the star or escape); a negative
// distance or speed of the satellite, or a zero distance from the planet in
// the planet's frame (no angle, and no circular velocity to measure the speed
// in); a radius of 0 or less; values so large that the start or the time
// step would not be finite. A start inside a body is
// admitted: the run stops at its first substep. `m` is not changed.
std::optional<std::string> CheckStartParameters(const THREEL& m);

} // namespace three
