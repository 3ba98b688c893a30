// Keplerian motion beside its hodograph. A body starts at distance 1 straight
// above an attracting centre (gravitational parameter 1) with the horizontal
// velocity v0 in units of the circular velocity; by the orbit type the path
// is an ellipse, a parabola or a hyperbola. The run is cut into instants of
// equal duration; each instant ends with a mark, and the velocity arrow of
// each instant's start stays on both pictures, so that the finished figure
// shows the velocity at equal times along the orbit beside the same vectors
// drawn from one origin, whose tips lie on a circle: the hodograph.
//
// The module holds the orbit's constants, the layouts of the orbit picture,
// of the velocity picture and of the printed figure, the run with its counts
// and trails, and the tick's bookkeeping. Plain C++: the window draws what it
// computes, through the RunSink a tick calls.
#pragma once

#include "DataRowSink.h"
#include "KeplerStep.h"

#include <array>
#include <vector>

namespace velo {

constexpr double Pi = 3.14159265358979;

enum OrbitKind { Ellipse = 0, Parabola = 1, Hyperbola = 2 };

// The admissible initial velocities of each orbit type (bounds included),
// and the value a choice of the type puts into the velocity box.
struct VelocityRange {
    double Min, Max, Default;
};
VelocityRange RangeOf(int orbitType);
bool Admissible(int orbitType, double v0);

// A pixel of a picture or of the printer page.
struct Pt {
    int X = 0, Y = 0;
    bool operator==(const Pt&) const = default;
};

// A velocity arrow: the shaft from Base to Tip and the two barbs from Tip to
// Barb1 and Barb2.
struct Arrow {
    Pt Base, Tip, Barb1, Barb2;
    bool operator==(const Arrow&) const = default;
    // The same arrow moved so that its shaft starts at `origin`.
    Arrow MovedTo(Pt origin) const;
};

// An arrow in the orbit picture and its copy from the velocity origin.
struct ArrowPair {
    Arrow Orbit, Velocity;
};

// A point of the orbit in orbit units.
struct XY {
    double X = 0, Y = 0;
};

// The run's counts of one orbit type (the figure of a recorded run has fewer
// instants).
struct RunCounts {
    int InstantsPerLeg, TicksPerInstant, CallsPerTick, Legs;
};
RunCounts CountsOf(int orbitType, bool printing);

// What a tick asks of the window, in the order the tick does it. The module
// has updated what each call names before the call.
class RunSink {
public:
    virtual ~RunSink() = default;
    // A motion tick starts: the arrow of the instant's start is drawn again
    // (InstantStart), then the traces are drawn with the trace pen.
    virtual void InstantStartArrow() = 0;
    // After each call of the integrator: the trails have moved (trail point
    // 0 is the new place) and, while printing, the printed points too.
    virtual void AfterCall() = 0;
    // The end of a motion tick: OldMoving is to be erased, Current drawn.
    virtual void MoveArrow() = 0;
    // An instant ended with a mark at trail point 0.
    virtual void Mark() = 0;
    // The first leg of an open orbit ended; the body is at the mirror point.
    virtual void LegSwitched() = 0;
    // The run is over (after its last mark).
    virtual void RunEnded() = 0;
};

class VELOCURVE_GLB {
public:
    // ---- Inputs ----
    double InitialVelocity = 1.2;
    int OrbitType = Ellipse;
    // The velocity the last layout was made with (0 before the first).
    double LayoutVelocity = 0;

    // ---- Orbit constants ----
    double VelocitySquared = 0;
    float SemiMajor = 0, SemiMinor = 0, OtherApsis = 0, Eccentricity = 0; // ellipse
    double ApsisSpeed = 0;                                                 // ellipse: va
    float HypSemiMinor = 0, HypSemiMajor = 0, HypCenterHeight = 0;         // hyperbola: b', a', 1 + a'
    float ExcessSpeed = 0, HodoRadius = 0;                                 // hyperbola: v_inf, 1/v0

    // ---- Screen layout (pixels of the two pictures) ----
    int W1 = 1, H1 = 1, W2 = 1, H2 = 1;
    int CenterX = 0, CenterY = 0;
    float ViewScale = 1;
    int VelOriginX = 0, VelOriginY = 0;
    float ArrowScale = 1, HodoScale = 1;
    int SunRadius = 0, BodyRadius = 0, ArrowHead = 0, ArrowBarb = 0;
    int HalfSpan = 0, HodoCenterX = 0;

    // ---- Printed figure (printer pixels; set while a figure is recorded) ----
    int PrintLeft = 0, PrintTop = 0, PrintWidth = 0, PrintHeight = 0;
    int PrintCenterX = 0, PrintCenterY = 0, PrintVelOriginX = 0, PrintVelOriginY = 0;
    int PrintSunRadius = 0, PrintBodyRadius = 0, PrintArrowHead = 0, PrintArrowBarb = 0, PrintHodoCenterX = 0;
    float PrintViewScale = 1, PrintVelScale = 1, PrintClipX = 0, PrintClipY = 0;

    // ---- Run ----
    int InstantsPerLeg = 24, TicksPerInstant = 10, CallsPerTick = 10, StepsPerCall = 300;
    int InstantCount = 0, TickInInstant = 0;
    bool FirstLeg = true;
    // The end step ran since the last InitOrbit.
    bool Ended = false;
    double RunSpan = 0, TimeStep = 0;
    orr::StepConstants Steps;
    orr::KeplerState Body;
    bool Printing = false;

    // Positions at the ends of the last 20 calls, index 0 the newest.
    std::array<int, 20> TrailX{}, TrailY{}, HodoX{}, HodoY{};
    // The arrow drawn last, the one it replaces, and the arrow of the
    // instant's start; Speed is |v| of the last arrow.
    ArrowPair Current, OldMoving, InstantStart;
    float Speed = 0;
    // The last printed points of the body and of the hodograph, the ones
    // before them, and whether the body's new point lies inside the page's
    // clipping box (open orbits).
    Pt PrintBody, PrintHodo, PrintBodyOld, PrintHodoOld;
    bool PrintBodyInside = true;

    // Sets the run up again for the pictures' sizes (and, while `printing`,
    // for the figure rectangle of the page): the counts and the span, the
    // orbit constants, both layouts, the start state, the trails, the first
    // arrow, the time step and the printed points. A velocity that is not
    // admissible for the orbit type is replaced first, by the velocity of
    // the last layout when the type admits it, else by the type's default,
    // so no layout is ever computed from one. The parabola runs at sqrt(2).
    void InitOrbit(double w1, double h1, double w2, double h2, bool printing, int printLeft = 0, int printTop = 0,
                   int printWidth = 0, int printHeight = 0);

    // StepsPerCall integration steps, then one data row (x, y, vx, vy as
    // single-precision numbers) into `rows` when it is given.
    void RunKeplerSteps(orr::DataRowSink* rows);

    // One timer tick of the running run; true when the run ended in it.
    bool Tick(RunSink& sink, orr::DataRowSink* rows);

    // ---- Geometry ----
    // The pixel of an orbit point in the orbit picture and on the page.
    Pt ToScreen(double x, double y) const;
    Pt ToPage(double x, double y) const;
    // The hodograph pixel of a velocity in the velocity picture and on the page.
    Pt HodoPoint(double vx, double vy) const;
    Pt PageHodoPoint(double vx, double vy) const;
    // The velocity arrow at P with scale k, head length L and half-width w;
    // Speed takes |v|.
    Arrow MakeArrow(Pt P, double vx, double vy, double k, int L, int w);
    // The current body state's arrow at trail point 0 and from the velocity
    // origin; and the page's arrow at the printed body point.
    ArrowPair ScreenArrow();
    ArrowPair PageArrow();

    // ---- Predicted curves (orbit units or pixels) ----
    // The ellipse from the start point: 1002 points, 1001 chords.
    std::vector<XY> EllipsePoints() const;
    // y of the open orbit's curve at x: the parabola, the hyperbola's branch
    // through the start point (farBranch false) or the other branch.
    double OpenCurveY(double x, bool farBranch = false) const;
    // The open curve column by column across the orbit picture: 2 HalfSpan
    // + 1 points.
    std::vector<Pt> ScreenOpenCurve(bool farBranch = false) const;
    // The open curve on the page from -PrintClipX to PrintClipX: chords
    // whose new end lies inside |y| < PrintClipY.
    std::vector<std::array<Pt, 2>> PageOpenCurve(bool farBranch = false) const;
    // The hodograph circle in velocity units as the layout draws it: its
    // centre on the vx axis and its radius.
    double HodoCentreVelocity() const;
    double HodoRadiusVelocity() const;
    // The asymptotic velocities' ends (added and subtracted second
    // component) from the velocity origin, screen and page.
    std::array<Pt, 2> AsymptoticVelocityEnds(bool page) const;
    // The hyperbola's asymptotes: across the orbit picture (two lines of
    // pixels), and on the page in orbit units, cut at the clipping height.
    std::array<std::array<Pt, 2>, 2> ScreenAsymptotes() const;
    std::array<std::array<XY, 2>, 2> PageAsymptotes() const;
    // The directions of the asymptotic velocities from the velocity origin,
    // reaching `reach` pixels to the right.
    std::array<Pt, 2> AsymptoticDirections(Pt origin, int reach) const;

private:
    void setCounts();
    void computeConstants();
    void computeScreenLayout();
    void computePageLayout();
    void placePrinted();
    void newTrailPoint();
    void motionTick(RunSink& sink, orr::DataRowSink* rows);
    bool instantEnd(RunSink& sink);
    void switchLeg(RunSink& sink);
};

} // namespace velo
