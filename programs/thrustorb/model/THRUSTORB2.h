// The maneuvering probe: a probe leaves an orbital station on a circular
// orbit above a planet and changes its velocity by impulses, given by hand or
// fired from a timetable at their steps. Units: the station's orbit radius,
// the planet's gravitational parameter 1 (so the station's circular velocity
// is 1 and its period 2 pi); the station height and the atmosphere's height
// are entered in planet radii.
//
// The module holds the parameters, the timetable with its list texts, the
// flight (the Kepler step above the drag limit, the drag step below it), the
// relative coordinates in the station's turning frame, the boxes of
// everything drawn and the osculating orbit. Plain C++: the windows draw
// what it computes.
#pragma once

#include "KeplerStep.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace thr {

constexpr double Pi = 3.14159265358979;
constexpr int StepsPerPeriod = 1800;
constexpr double TimeStep = 6.28318530717958 / 1800;
// The period of a circular orbit at the planet's surface, in hours; a
// station h planet radii up takes (1 + h)^1.5 times as long.
constexpr float LowOrbitHours = float(2 * 3.14159265358979 * 6370 / 7.905 / 3600);
// The planet's radius (km) and the circular velocity at its surface (km/s).
constexpr double EarthRadiusKm = 6370;
constexpr double SurfaceVelocity = 7.905;

enum Direction : int16_t { Up = 0, Down = 1, Forward = 2, Backward = 3 };

// One maneuver of the timetable.
struct ManeuverEntry {
    int32_t Time = -1;      // step of the flight at which it fires; -1 not scheduled
    int16_t Direction = Forward;
    bool Reference = true;  // true: the local vertical; false: the velocity
    double Impulse = 0;     // in units of the station's circular velocity
    bool operator==(const ManeuverEntry&) const = default;
};

// The three columns of a maneuver's list line.
struct ManeuverTexts {
    std::string Velocity, Time, Direction;
};

// A box of everything drawn: max x, min x, max y, min y.
struct Bounds {
    float MaxX = 0.1f, MinX = -0.1f, MaxY = 0.1f, MinY = -0.1f;
    void Grow(double x, double y);
    bool operator==(const Bounds&) const = default;
};

// The osculating orbit of the probe: a conic with the planet's centre in a
// focus, whichever way the probe goes round it.
struct OsculatingOrbit {
    double P = 0;      // semi-latus rectum
    double E = 0;      // eccentricity
    double Omega = 0;  // polar angle of the pericentre (counter-clockwise from +x)
    double Start = 0;  // polar angle of the probe
    double Q = 0;      // pericentre distance
    double QA = 0;     // apocentre distance
    // The point at polar angle Start + b (a point of the curve).
    void Point(double b, double& x, double& y) const;
};
// None when the probe moves faster than the local escape speed, hardly
// moves, flies straight up or down, or the semi-major axis exceeds 100.
std::optional<OsculatingOrbit> ComputeOsculatingOrbit(double x, double y, double vx, double vy);

// The flight's state.
struct FlightState {
    double X = 0, Y = 1, VX = 1, VY = 0;
    double R = 1, Speed = 1;
    double KeptFactor = -1;   // the Kepler step's factor carried to the next step
    double StationPhase = 0;  // the station at (sin phi, cos phi), going clockwise
    double DVX = 0, DVY = 0;  // the last impulse
    double DragInEffect = 0;  // 0 until the first impulse, then the drag coefficient
    int32_t StepCount = 0;
    bool FlightOver = false;
    bool InAir = false;       // the last step was a drag step
    double RelX = 0, RelY = 0; // the probe in the station's frame
};

// What one step of the flight did.
struct StepEvents {
    int Maneuvers = 0;
    bool Landed = false, Escaped = false;
};

// Receives the impulses of a step, around the change of velocity, so that
// the windows can draw the old and the new velocity.
class ImpulseListener {
public:
    virtual ~ImpulseListener() = default;
    virtual void BeforeImpulse() {}
    virtual void AfterImpulse() {}
};

class THRUSTORB2 {
public:
    THRUSTORB2();

    // ---- Parameters ----
    double StationHeight = 1, MaxHeight = 1.094;
    double AtmosphereHeight = 0, DragCoefficient = 0;
    bool NaturalUnits = true;
    bool DragOn = false;
    double DragLimitRadius = 1;
    double PlanetRadius = 0.5;
    float EscapeRadius = 4.442f;
    // b0: the half-size of the default view at load, kept for the Global
    // relative view.
    double B0 = 1.047;

    // ---- Options the example records carry ----
    bool BrightHead = false, PredictedCurve = true, TimeMarks = false;
    int HelpTopic = 10;
    int RelMode = 0;        // -1 shown Local, 0 shown Global, 1 hidden
    bool RelShown = true, RelLocal = false;

    // ---- Timetable ----
    std::vector<ManeuverEntry> Maneuvers; // never empty
    int LastManeuver() const { return int(Maneuvers.size()) - 1; }
    int ManeuverIndex = 0;
    bool ReproduceMode = true;
    double CurrentImpulse = 0;
    int CurrentDirection = Forward;
    bool CurrentReference = true;
    int32_t NextManeuverTime = 0;

    ManeuverTexts FormatManeuver(int i) const;
    std::string ListLine(int i) const;
    int FindLatestManeuver() const;
    // A time box's value in steps (periods, or seconds in SI units).
    int32_t TimeBoxSteps(double value) const;
    // An impulse box's value in units of the circular velocity.
    double ImpulseFromBox(double value) const;
    double VelocityUnit() const; // km/s per unit of circular velocity

    // Add: the time box's value (none: empty), the list's selection (-1
    // none) and the impulse box's value. Returns the new entry's position,
    // or -1 when the time is taken by an earlier entry.
    int AddManeuver(std::optional<double> timeBox, int selection, double impulseBox);
    // Remove: the selection (-1 none drops the last). Returns the selection
    // to restore, or -1.
    int RemoveManeuver(int selection);
    void ClearManeuvers();
    // Loads entry i as the next one to fire (clamped into the timetable).
    void LoadEntry(int i);
    // The timetable's half of a push (button index) and of a due maneuver.
    void AfterPush(int button);
    void AfterDueManeuver();
    // The defaults: the phasing rendezvous.
    void LoadDefaultManeuvers();
    void SetDragLimit();
    void RenewDragOn();

    // ---- Flight ----
    FlightState F;
    orr::StepConstants StepC;
    float TimePerStep = 1.0f / 1800;
    double ClockStep = TimeStep;
    int StepsPerTick = 4, TicksPerPeriod = 450;
    float ElapsedTime = 0;
    double ClockAngle = 0;
    std::vector<float> TraceX, TraceY, RelTraceX, RelTraceY;
    int TraceIndex = 0;

    // Recomputes 1 + h, the planet's radius, b, the escape radius and the
    // drag limit.
    void MeasureHeights();
    // The station's period in hours, at its height.
    double StationPeriodHours() const;
    // The atmosphere's height in orbit radii: the scale height of the drag
    // law and of the drawn atmosphere.
    double AtmosphereScale() const { return AtmosphereHeight / (1 + StationHeight); }
    void ResetSimulation();
    void IntegrateStep();
    void ComputeImpulse(int direction);
    void ApplyImpulse();
    void UpdateRelative();
    // The impulses due at this step, the step itself, the clocks, landing
    // and escape.
    StepEvents Step(ImpulseListener* l = nullptr);
    // The end of a tick: the trace slot and the wrap of a period; true when
    // the trace buffer wrapped (a time mark is due).
    bool EndTick();
    void StationAt(double& sx, double& sy) const;

    // ---- Printed replay ----
    // The flight back to its start with the timetable's first entry, the
    // timetable and the mode untouched.
    void ResetForReplay();
    // One replayed step: the entries due fire (equal times all, in order),
    // the probe and the station move. True when the probe is on the surface.
    bool ReplayStep(ImpulseListener* l = nullptr);

    // ---- Boxes ----
    Bounds MainBounds{1.15f, -1.55f, 1.62f, -1.55f};
    Bounds RelativeBounds{1.62f, -1.63f, 0.31f, -2.4f};
    Bounds PrintBounds, PrintRelBounds;
    bool Printing = false; // a printed stretch is being recorded
    bool ExtentsKnown = true, Rescaled = true;
    void ResetPrintBounds();
    void DefaultBounds();
    // The box of the probe, the station and the relative probe after a move.
    void GrowBounds();
    // The same for the printed stretch alone, while it is being recorded.
    void GrowPrintBounds();

private:
    void passOverStale();
};

} // namespace thr
