// Missiles and satellites launched from points of one planet, optionally
// through an exponential atmosphere: the list of up to twenty launches and
// the launch being edited, the orbit elements of a launch, the units, the
// layout of the picture (scene box, family envelope, orientation, scale),
// the flights with their step rules, landing, escape and step limit, the
// zoom's fit to the osculating orbit and the printer's layout.
//
// Natural units: the planet's radius and GM are 1, so the circular velocity
// at the surface is 1 and the low orbit's period is 2 pi. A launch's speed
// is given in units of the local circular velocity at its height. Plain C++:
// the windows draw what it computes.
#pragma once

#include "DragStep.h"

#include <string>
#include <vector>

namespace mis {

constexpr double Pi = 3.14159265358979;
constexpr double TwoPi = 6.28318530717958;
constexpr double PlanetKm = 6370;       // the planet's radius
constexpr double CircularKmS = 7.905;   // the circular velocity at the surface
constexpr double LowOrbitHours = 1.4064196502471686;
constexpr int MaxLaunches = 20;
// A launch with a semi-major axis from this value on counts as unbounded.
constexpr double UnboundedAxis = 64;

// What the user enters for one launch (degrees, planet radii, local
// circular velocities).
struct LaunchEntry {
    double Latitude = 0;        // angular position of the launch point, -180..180
    double LaunchAngle = 45;    // from the local vertical; its sign is the sense of motion
    double Height = 0;          // 0..20
    double Velocity = 1.25;     // 0..2
    double DragCoefficient = 1; // 0..10
    bool operator==(const LaunchEntry&) const = default;
};

// The orbit of a launch.
struct Elements {
    double SemiMajor = 0, Eccentricity = 0, Period = 0;
    double PerigeeRadius = 0, ApogeeRadius = 0;
    double ApseAngle = 0; // angle of the launch point from the pericentre, radians
    bool Unbounded() const { return SemiMajor >= UnboundedAxis; }
};

// Elements from the height h, the speed v (local circular velocities) and
// the angle theta from the vertical (degrees). From v = 1.36 on a launch is
// escaping; along the vertical (or at rest) the orbit is a segment.
Elements OrbitElements(double h, double v, double thetaDeg);

// A row of the list: the entered values and what StoreLaunch derives.
struct LaunchRow : LaunchEntry {
    double LatitudeRad = 0, LaunchAngleRad = 0;
    Elements E;
};
LaunchRow MakeRow(const LaunchEntry& e);

// The list line of a row, under " Ang.Pos  Height   Veloc.  Angle  Air Res.".
std::string ListLine(const LaunchEntry& e, bool naturalUnits);
// Speed of a launch in km/s, and its inverse.
double SpeedKmS(double v, double h);
double SpeedFromKmS(double kms, double h);
// The largest speed that may be typed in km/s at height h: two local
// circular velocities, to the box's four decimals.
double MaxSpeedKmS(double h);

// The orbit labels of the input panel.
struct OrbitLabels {
    std::string Major, Perigee, Apogee, Period, Height, Velocity;
    bool PeriodUnitsShown = false;
};
OrbitLabels ShowOrbitParameters(const LaunchEntry& e, bool naturalUnits);

// A number of days as an elapsed time, "h:nn:ss" with the hours going on
// past 24.
std::string TimeText(double days);
// The time read-out: low-orbit periods, or days as a time in SI.
std::string ElapsedText(double elapsed, bool naturalUnits);

// The layout of a picture W x H pixels.
struct SceneLayout {
    int W = 1, H = 1;
    double Diagonal = 1;
    float ViewScale = 1, CentreX = 0, CentreY = 0, ArrowScale = 1;
    bool Upright = true;
    int BarbBack = 3, BarbSide = 1;
    int R = 4;
    int DialL = 1, DialX = 0, DialY = 0;
    // The scene box in planet radii (upright frame) and the reference speed.
    float XMax = 0.1f, YMax = 0.1f, XMin = -0.1f, YMin = -0.1f;
    double VMax = 1;
    // A state point's pixel.
    int PX(double x) const;
    int PY(double y) const;
};

// The osculating orbit of a flight state: the polar angle psi of the body
// from the picture's up direction and the orbit's size and shape.
struct Osculating {
    double Psi = 0, A = 0, E = 0, Rp = 0, Ra = 0, P = 0, Nu0 = 0;
};
// sign: the sense of the launch (the sign of its angle).
Osculating OsculatingOrbit(double x, double y, double vx, double vy, double sign);
// The polar angle of (x, y) from the up direction.
double PolarAngle(double x, double y);

// A point of the ellipse at beta: (rho sin(beta + psi), rho cos(beta + psi)).
struct Point2 {
    double X = 0, Y = 0;
};

// The printer's figure layout.
struct PrintLayout {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool PrintUpright = true;
    double Scale = 1, X = 0, Y = 0, ArrowScale = 1;
    int BarbBack = 1, BarbSide = 0, M = 1;
    bool Inside(double px, double py) const { return Left < px && px < Right && Top < py && py < Bottom; }
};

// One flight.
struct Flight {
    orr::DragState S;
    bool Flying = false;
};

// What a tick tells the window as it goes.
class RunSink {
public:
    virtual ~RunSink() = default;
    // Sequential: after a step that goes on (the dial moved).
    virtual void DialMoved() {}
    // A time mark of launch j (0: the sequential flight).
    virtual void TimeMark(int j) { (void)j; }
    // Sequential: the step's row for the data file.
    virtual void DataRow(const orr::DragState& s) { (void)s; }
    // Sequential: after each group in which the flight goes on, and once at
    // an impact or escape; simultaneous: after each group.
    virtual void MoveBodies() {}
    // Simultaneous: launch j landed or escaped.
    virtual void Landed(int j) { (void)j; }
};

// How a tick ended.
enum class TickEnd { Going, FlightEnded, AllFinished, PeriodDone };

class MIS_AIR1 {
public:
    MIS_AIR1();

    // ---- The list ----
    std::vector<LaunchRow> Launches; // rows 1..LaunchCount are [0..count-1]
    int LaunchCount() const { return int(Launches.size()); }
    LaunchEntry InputLaunch;
    double AtmosphereHeight = 0.02; // scale height H, 0..1
    double DragLimitRadius = 1.2;   // 1 + 10 H

    // Options shared with the windows, the print job and the examples.
    bool AutoScaling = true, BrightHead = true, PredictedCurve = true, TimeMarks = false;
    bool NaturalUnits = true, Sequential = true;
    bool Envelope = false;
    int HelpTopic = 5;
    int CurrentLaunch = 1;
    int ScaleLaunch = 0;
    bool IncludeCentre = false;
    // The zoom window follows the flight; the user closed it, so its next
    // repaint must not reopen it.
    bool ZoomShown = false, SuppressRefocus = false;
    long ScreenWidth = 15 * 1280, ScreenHeight = 15 * 1024; // twips

    // The row of `i` (1-based) computed from the input launch.
    void StoreLaunch(int i);
    // One more launch from the input; false (nothing changed) at 20.
    bool AddLaunch();
    // Removes row k (1-based); keeps the last remaining launch.
    bool RemoveLaunch(int k);
    void LoadDefaultLaunches();
    // Replaces the list by these launches (1..20 of them, checked by the
    // caller); the input launch keeps the last one.
    void SetLaunches(const std::vector<LaunchEntry>& list);
    void SetAtmosphere(double h);
    // The drag of row j (1-based).
    orr::DragTerms Drag(int j) const;

    // ---- Layout ----
    SceneLayout View;
    float EscapeRadius = 3;
    double MinPeriod = 10, MaxPeriod = 0.01;
    void ComputeLayout(int w, int h);
    // The envelope of the family (launch 1's height, axis and position):
    // 1001 points in the upright frame.
    std::vector<Point2> EnvelopePoints() const;
    double SecondFocusRadius() const; // 2a - h - 1 of launch 1
    // The launch point of row i (1-based), in the picture's frame.
    Point2 LaunchPoint(int i) const;

    // ---- Run ----
    int StepsPerUnit = 100; // N
    int StepsPerGroup = 2;  // S
    double StepLimit = 0;
    double StepCount = 0;
    int MarkStepCount = 0;
    int FinishedCount = 0;
    double TimeStep = 0.01;
    double ElapsedTime = 0, TimePerStep = 0.01;
    double ClockAngle = 0, ClockStep = 0;
    Flight Now;                   // the sequential flight
    std::vector<Flight> Bodies;   // simultaneous: one per launch
    double LaunchSpeed = 0;       // V of the prepared sequential launch

    // The start state of row i in the picture's orientation.
    orr::DragState StartState(int i) const;
    void PrepareLaunch();
    void PrepareAllBodies();
    // One tick of three groups.
    TickEnd AdvanceAnimation(RunSink& sink);
    TickEnd AdvanceAllBodies(RunSink& sink);
    // The end of a sequential flight: the next launch.
    void NextLaunch();

    // ---- Zoom ----
    struct ZoomLayout {
        int W = 1, H = 1;
        float Scale = 1, CentreX = 0, CentreY = 0;
        int PX(double x) const;
        int PY(double y) const;
    } Zoom;
    void ComputeZoomScale(int w, int h);

    // ---- Paper ----
    PrintLayout Print;
    void ComputePrintLayout(int left, int top, int width, int height);
    // A state point on paper, and a velocity turned like a point.
    Point2 PaperPoint(double x, double y) const;
    Point2 PaperVector(double vx, double vy) const;

    // The values line of a printed figure.
    std::string ParameterValuesText() const;
    // The header items of the data file.
    std::vector<std::string> DataColumns() const;

private:
    void addToBox(float& xmin, float& xmax, float& ymin, float& ymax, double x, double y) const;
    void stepsAndTime(int n);
};

} // namespace mis
