// An equatorial satellite of an oblate (b > 0) or prolate (b < 0) planet.
// Units: the planet's gravitational parameter and radius are 1. The
// acceleration at r is -(r/|r|^3)(1 + b/|r|^2): stronger than the inverse
// square near an oblate planet, weaker near a prolate one, so the orbit is a
// rosette whose line of apsides turns.
//
// The module holds the three inputs (b, the launch distance d, the launch
// velocity V in circular velocities of the unperturbed planet at d), the
// characteristic velocities, the apsides, the period and step constants, the
// layout of the picture and of the printed figure, the state and the run of
// three segments per tick, and the reference curves (the unperturbed orbit
// of the launch and the osculating orbit of the present state). Plain C++:
// the window draws what it computes.
#pragma once

#include "DataRowSink.h"
#include "KeplerStep.h"

#include <array>
#include <vector>

namespace prec {

constexpr double Pi = 3.14159265358979;

struct InputLimits {
    static constexpr double OblatenessMin = -1, OblatenessMax = 1;
    static constexpr double DistanceMin = 1, DistanceMax = 20;
    static constexpr double VelocityMin = 0.35, VelocityMax = 1.35;
};

struct DefaultInputs {
    static constexpr double Oblateness = 0.5, Distance = 8, Velocity = 0.55;
};

// The five built-in cases (command line 1 to 4 picks four of them).
enum class Example { SphericalSymmetry, OblateSpheroid, DilateSpheroid, ClosedOrbitOblate, ClosedOrbitProlate };
struct ExampleValues {
    double b, d, V;
};
ExampleValues ExampleInputs(Example e);

// A pixel of the picture or of the printer page.
struct Cell {
    int X = 0, Y = 0;
    bool operator==(const Cell&) const = default;
};

// A point of the plane in planet radii.
struct Point {
    double X = 0, Y = 0;
};

// The velocities of the settings panel, in circular velocities at d of the
// unperturbed planet.
struct CharacteristicVelocities {
    double Epsilon = 0; // b/(3 d^2)
    double Circular = 1, Escape = 1.4142135623730951, Minimal = 0;
};
CharacteristicVelocities ComputeCharacteristicVelocities(double b, double d);

// The ratio u = d/r of the second apsis for a transverse launch at d with V;
// false when none exists (V at or below the minimal velocity, or at or above
// the escape velocity). Below |b| = 0.01 the first-order series in b.
bool SecondApsisRatio(double b, double d, double V, double& u);

// The analytic osculating ellipse of a state (GM = 1): its points from the
// present position on, its apsides and its empty focus.
struct OsculatingEllipse {
    bool Drawn = false; // false: unbound, nearly rectilinear or too large
    double SemiAxis = 0, Eccentricity = 0;
    double Direction = 0, TrueAnomaly = 0; // of the present position
    std::vector<Point> Points;             // 1001 points, the first the present position
    Point Apocentre, Pericentre, EmptyFocus;
};

// The screen's layout.
struct ViewLayout {
    float ViewScale = 1, VelocityScale = 1;
    int CenterX = 0, CenterY = 0, PlanetPixels = 1;
    int HeadRadius = 4, OutlineRadius = 5, ArrowBack = 0, ArrowSide = 0;
    Cell Map(double x, double y) const;
};

// The printed figure's layout, in printer pixels.
struct PrintLayout {
    float PrintScale = 1, PrintVelocityScale = 1;
    int PrintCenterX = 0, PrintCenterY = 0, PrintPlanetPixels = 1;
    int PrintHeadRadius = 1, PrintArrowBack = 0, PrintArrowSide = 0;
    Cell Map(double x, double y) const;
};

// A velocity arrow: from the head to the tip and from the tip to two barbs.
struct Arrow {
    Cell Head, Tip, Barb1, Barb2;
};
Arrow MakeArrow(Cell head, double vx, double vy, float speed, float scale, int back, int side);

// What a tick asks of the window: a time mark (whenever a period is full;
// the window draws it when the marks are on) and the move at the end of
// each segment.
class TickSink {
public:
    virtual ~TickSink() = default;
    virtual void TimeMark() = 0;
    virtual void MoveBodies() = 0;
};

class PREC_GLB {
public:
    PREC_GLB();

    // ---- Inputs ----
    double Oblateness = DefaultInputs::Oblateness;
    double InitialDistance = DefaultInputs::Distance;
    double InitialVelocity = DefaultInputs::Velocity;
    // The only ways in: a value outside its range, or no number, is refused
    // (false) and the previous value stays.
    bool SetOblateness(double b);
    bool SetInitialDistance(double d);
    bool SetInitialVelocity(double V);
    void SetDefaultInputs();
    void ApplyExample(Example e);

    // ---- Derived ----
    CharacteristicVelocities Velocities;
    double CircularVelocity() const { return Velocities.Circular; }
    double EscapeVelocity() const { return Velocities.Escape; }
    double MinimalVelocity() const { return Velocities.Minimal; }
    void ComputeCharacteristicVelocities();
    // The velocity the run is launched with: the typed one, moved just
    // inside the band of finite motions that keep off the centre (0.01 above
    // the minimal and below the escape velocity) when it lies outside, as
    // the panel's OK would move it. A run never starts falling or escaping,
    // whatever path reset it.
    double LaunchVelocity() const;
    double LaunchSpeed = 0; // V/sqrt(d) of the last layout

    double KeplerSemiAxis = 0, OtherApsis = 0, MaxDistance = 0, MinDistance = 0, Period = 0;
    float PericentreSpeed = 0;
    int UnitsPerSegment = 3, UnitsPerMark = 1000, StepsPerUnit = 4;
    orr::StepConstants Steps;
    float TimeUnit = 0.001f;
    // The Kepler ellipse of the launch is bound (otherwise it is not drawn).
    bool KeplerBound() const { return KeplerSemiAxis != 40; }

    // ---- Layouts ----
    ViewLayout View;
    PrintLayout Print;
    // The other apsis, the distances, period and step constants and the
    // screen layout for a picture of W x H pixels; with `printing`, also the
    // figure in the printer rectangle given.
    void ComputeLayout(double W, double H);
    void ComputePrintLayout(int printLeft, int printTop, int printWidth, int printHeight);
    // The same for the run on the picture (Rescale): its own inputs are laid
    // out again, whatever has been typed since its reset.
    void ComputeRunLayout(double W, double H);
    // Zoom: the scale alone changes; a scale that would stop being a finite
    // number stays as it is.
    void Zoom(float factor);

    // ---- State and run ----
    // The inputs of the run on the picture, taken when it was reset: the
    // run, its read-outs and the printed values line keep to them, and a
    // value typed since waits for the next reset.
    double RunOblateness = DefaultInputs::Oblateness;
    double RunDistance = DefaultInputs::Distance;
    double RunVelocity = DefaultInputs::Velocity;
    orr::KeplerState S; // x, y, vx, vy and the factor s of the last stage
    float TimeInPeriods = 0;
    int UnitCount = 0;
    float CurrentSpeed = 0;
    Cell Head[2];         // 0 the new place, 1 the old
    Cell PrintHead;       // the satellite on the page
    void SetInitialState(orr::DataRowSink* rows);
    void IntegrateOblateSteps();
    void IntegrateKeplerSteps(const orr::StepConstants& c);
    // One tick: three segments of UnitsPerSegment time units, a time mark
    // at the end of each period, a data row (when rows are given) and a move
    // after each segment.
    void AdvanceAnimation(TickSink& sink, orr::DataRowSink* rows);
    // The head's places for the present state: element 0 to element 1, the
    // new place into element 0 (and the page's while `printing`).
    void MoveHead(bool printing);
    void WriteRow(orr::DataRowSink* rows) const;
    float Speed() const;

    // ---- Energy and angular momentum of the perturbed motion ----
    double Energy() const;
    double AngularMomentum() const;

    // ---- Reference curves ----
    // The unperturbed Kepler orbit through the launch point: 501 points in
    // single precision, from the launch point on; empty when it is unbound.
    std::vector<Point> UnperturbedCurve() const;
    // The osculating ellipse of the present state; not drawn when its
    // semi-major axis is below 0.01 or above 2 MaxDistance.
    OsculatingEllipse Osculating() const;
    // One period of the osculating orbit integrated with the pure inverse
    // square force from the present state (1000 time units, 3000 when it
    // reaches beyond MaxDistance): the points after each unit, the first the
    // present position. The state is left as it was. Empty when the
    // semi-major axis is below 0.01 or above 1.5 MaxDistance.
    std::vector<Point> OsculatingOrbit() const;
};

} // namespace prec
