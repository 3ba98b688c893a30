// The motion of two stars about their common centre of mass with a massless
// body in their field: the pieces that do not depend on what the three bodies
// are called. A program names the roles (a double star with a planet, a star
// and a planet with a satellite); here they are the heavier and the lighter
// body and the test body.
//
// Units: G(M + m) = 1, the initial distance of the two heavy bodies is 1, and
// their initial relative velocity is in units of the circular velocity at that
// distance, so a circular relative orbit has the period 2 pi.
#pragma once

namespace orr::restricted {

// The value of pi used by every formula of the programs; their angles, periods
// and conversions must give the same bits wherever they are computed.
inline constexpr double Pi = 3.14159265358979;
inline constexpr double TwoPi = 6.28318530717958;

// Farther than this from either heavy body the test body counts as escaped.
inline constexpr double EscapeDistance = 20;

// R runs from the heavier to the lighter body; the test body ("planet") is
// held in the centre-of-mass frame. The heavier body is at -LighterFraction*R,
// the lighter one at +HeavierFraction*R.
struct SimulationState {
    double StarsX = 0, StarsY = 0;
    double StarsVX = 0, StarsVY = 0;
    double PlanetX = 0, PlanetY = 0;
    double PlanetVX = 0, PlanetVY = 0;
};

// The box covered by the motion in one frame. Kept in single precision: the
// windows scale their pictures from it and nothing finer is needed.
struct FrameExtents {
    float XMax = 0, YMax = 0, XMin = 0, YMin = 0;
};

// A double in single precision; beyond the single range it becomes an
// infinity instead of an undefined conversion.
float ToSingle(double x);

// Grows the box so that it contains (x, y).
void Widen(FrameExtents& e, double x, double y);

// Why a run has to stop. Set by IntegrateSteps only; a reset clears them.
struct StopFlags {
    bool CrashedLighter = false;
    bool CrashedHeavier = false;
    bool GoneFar = false;
    bool Any() const { return CrashedLighter || CrashedHeavier || GoneFar; }
};

// The integration step and the two products the step uses every substep.
struct StepSizes {
    double TimeStep = 0;   // dt
    double HalfStep = 0;   // dt/2
    double HalfStepSq = 0; // dt^2/2
};
StepSizes MakeStepSizes(double dt);

// What the test body feels: the mass fractions of the two heavy bodies and
// their radii (a test body closer than a radius has hit that body).
struct BodyField {
    double HeavierFraction = 1; // M/(M + m) = 1/(1 + q)
    double LighterFraction = 0; // m/(M + m) = q/(1 + q)
    double LighterRadius = 0;
    double HeavierRadius = 0;
};

// Advances the state by `substeps` drift-kick-drift substeps of dt. A substep
// whose half-step point lies inside a body is not taken: its crash flag is set
// and the state keeps the values it had before that substep. Passing farther
// than EscapeDistance from a body sets GoneFar but the remaining substeps are
// still taken, so a display step always ends at the same time.
void IntegrateSteps(SimulationState& s, const BodyField& f, const StepSizes& h, int substeps,
                    StopFlags& stop);

// The relative orbit of the heavy bodies started at distance 1 with the
// transverse velocity v0: semi-major axis a = 1/(2 - v0^2), semi-minor axis
// b = |v0| sqrt(a), period 2 pi sqrt(a^3). Defined for 0 < v0^2 < 2 only.
struct StarOrbit {
    double SemiMajor = 1;
    double SemiMinor = 1;
    double Period = TwoPi;
};
StarOrbit ComputeStarOrbit(double v0);

// HeavierFraction = 1/(1 + q), LighterFraction = q/(1 + q).
void ComputeMassFractions(double q, double& heavierFraction, double& lighterFraction);

// Angle of the vector (x, y) in radians, measured from +y (the initial
// direction from the heavier to the lighter body) towards +x, in [-pi, pi).
double AngleOf(double x, double y);

// Brings an angle in degrees into [-180, 180] by whole turns. Ordinary values
// take the same subtractions as a person would; a huge value is first reduced
// exactly, since subtracting 360 from it would change nothing and never end.
void WrapDegrees(double& degrees);

// A colour as red, green and blue, each 0 to 255.
struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour slots shared by the double-star programs.
struct ColourSlots {
    Rgb BrightHeadColor, LighterStarTraceColor, PlanetTraceColor, HeavierStarTraceColor;
    Rgb XorColor, LighterStarColor, HeadColor, CrashColor, HeavierStarColor;
    Rgb MarkOutlineColor, TextColor, MarkFillColor, OrbitColor, SkyColor;
    Rgb TraceColorTable[6];
};

// Fills the slots for a dark or a light sky. HeadColor and
// HeavierStarTraceColor are the windows' to set when they redraw.
void SetColors(ColourSlots& c, bool darkSky);

} // namespace orr::restricted
