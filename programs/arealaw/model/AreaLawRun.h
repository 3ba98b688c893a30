// The area-law run: a body starts at distance 1 from the attracting centre
// with a speed v at right angles to the radius (in units of the circular
// speed) and moves on an ellipse, a parabola or a hyperbola. The run is cut
// into 16 sectors of equal time; while a sector runs, the area the radius
// vector sweeps is summed step by step, so that the read-out of every sector
// can be held against the area Kepler's second law predicts. An ellipse runs
// one period; an open orbit runs an outgoing leg and then its mirror image
// coming in, 16 sectors each.
//
// The run holds the orbit's elements, the layout of a picture of W x H
// pixels, the body's state with the integrator's constants, the sector
// counters and the swept area, and the trail's pixels. Plain C++: the window
// draws what it computes.
#pragma once

#include "KeplerStep.h"

#include <array>
#include <string>
#include <vector>

namespace arl {

constexpr double Pi = 3.14159265358979;

// The admissible initial velocities and the one at start.
struct VelocityLimits {
    static constexpr double Min = 0.35, Max = 1.6, Start = 1.36;
};

// The kinds of orbit. NearParabola: an ellipse so close to a parabola that
// its period would not fit a run; it runs two legs like an open orbit.
enum class OrbitKind { Hyperbola = -1, Parabola = 0, Ellipse = 1, NearParabola = 2 };

// A pixel of the picture.
struct Pixel {
    int X = 0, Y = 0;
    bool operator==(const Pixel&) const = default;
};

// The three lines of a velocity arrow: from the body to the tip, and from
// the tip to both barb ends.
struct Arrow {
    Pixel From, Tip, Barb1, Barb2;
};

// How the picture is laid out for the orbit.
struct Layout {
    int CenterX = 0, CenterY = 0;   // the attracting centre
    float ViewScale = 1;            // pixels per unit length
    float ArrowScale = 1;           // pixels per unit speed
    int SunRadius = 8, BodyRadius = 4;
    int ArrowHead = 0, ArrowBarb = 0;
    bool Landscape = false;         // an ellipse laid along the picture's width
};

// What happened in one tick.
enum class TickResult {
    Integrated,   // the sector grew; its read-out is ReadoutValue()
    SectorClosed, // a new sector begins (SectorIndex)
    LegMirrored,  // the outgoing leg ended; the incoming leg begins
    RunEnded,     // the last sector is done
};

// What a tick asks of the window while it integrates: after each call of
// steps the trail has moved on by one point.
class TickSink {
public:
    virtual ~TickSink() = default;
    virtual void TrailMoved() = 0;
};

class AreaLawRun {
public:
    // ---- Constants of the run ----
    static constexpr int SectorsPerLeg = 16;
    static constexpr int TicksPerSector = 20;
    static constexpr int StepsPerCall = 5;
    static constexpr int TrailPoints = 10;
    int CallsPerTick = 200;
    double ParabolaTolerance = 0.001;

    // ---- The input ----
    double InitialVelocity = VelocityLimits::Start;
    double VelocitySquared = VelocityLimits::Start * VelocityLimits::Start;
    // The velocity as entered, and the square of the value the box shows
    // (the same number unless the box rounded it).
    void SetVelocity(double v) { SetVelocity(v, v); }
    void SetVelocity(double v, double shown);
    // A velocity the run can use: a value outside the admissible range goes
    // to the nearer bound, a value that is no number to the start value.
    static double UsableVelocity(double v);

    // ---- The orbit ----
    OrbitKind Kind = OrbitKind::Ellipse;
    double SemiMajor = 0, SemiMinor = 0, OtherApsis = 0, Eccentricity = 0;
    double SpeedAtOtherApsis = 0; // u = v / q, ellipses only
    double HypA = 0, HypB = 0, HypC = 0; // a', b' and the distance c to the hyperbola's centre
    double RunSpan = 0;                  // the time of one leg
    int ReadoutScale = 1000;
    double TheoreticalArea = 0;
    std::string Caption;                 // the picture's caption (a line feed between lines)
    bool OpenRun() const { return Kind != OrbitKind::Ellipse; }

    // ---- Layout ----
    Layout View;
    double PictureWidth = 0, PictureHeight = 0;

    // ---- Run state ----
    orr::KeplerState Body;
    orr::StepConstants Steps;
    double TimeStep = 0;
    int TickInSector = 0, SectorIndex = 0;
    bool FirstLeg = false;
    double SweptArea = 0; // twice the area swept so far in the sector
    std::array<Pixel, TrailPoints> Trail{};

    // Sets the run up for the present velocity in a picture of W x H pixels
    // (landscape when it is wider than tall): the kind, the elements and
    // read-out scale, the layout, the start state and trail, the step. A
    // velocity that the run cannot use is made usable first. For a parabola
    // the velocity becomes exactly the parabolic one.
    void InitOrbit(double W, double H);
    void SetTimeStep();

    // One call: five steps, each adding the area of its triangle.
    void RunKeplerSteps();
    // The trail moves back one place; the newest point is the body's pixel.
    void MoveTrail();
    Pixel BodyPixel() const;
    // The pixel the body starts from.
    Pixel StartPixel() const;

    // One tick of the run (the window calls it only while running).
    TickResult Tick(TickSink& sink);
    // The read-out of the sector so far (the area times ReadoutScale): for
    // an ellipse it reaches the theoretical value at the sector's last tick.
    double ReadoutValue() const;
    bool RunHasEnded() const { return SectorIndex >= SectorsPerLeg; }

    // ---- Static elements ----
    // The velocity arrow at the trail's newest point for the present velocity.
    Arrow VelocityArrow() const;
    // The predicted curve as polylines of pixels.
    std::vector<std::vector<Pixel>> PredictedCurve() const;

private:
    void initEllipse(double W, double H);
    void initParabola(double W, double H);
    void initHyperbola(double W, double H);
};

} // namespace arl
