// Kepler's first law: one body launched horizontally from (0, 1) with the
// speed v0 (in units of the circular velocity there) about a fixed centre of
// attraction at the origin, on an ellipse, a parabola or a hyperbola, with
// the two distances that make the conic's focal property visible: to both
// foci (ellipse, hyperbola) or to the focus and the directrix (parabola).
//
// The module holds the orbit constants of each conic, the screen and printer
// geometry derived from them, the run in segments of ten advancing ticks and
// a marking tick (open orbits fly two mirrored legs), the ten-point trail and
// the graph of a distance against time. Plain C++: the window draws what it
// computes, through the TickSink calls of a tick.
#pragma once

#include "DataRowSink.h"
#include "KeplerStep.h"

#include <array>
#include <utility>
#include <vector>

namespace ellipso {

enum OrbitKind { Ellipse = 0, Parabola = 1, Hyperbola = 2 };

// The velocity field of each orbit type: what may be typed, the bar's range
// (1000 times the velocity) and the value chosen with the type.
struct VelocityRange {
    float Min, Max;
    int BarMin, BarMax, BarStart;
    bool BarEnabled;
};
VelocityRange AdmissibleVelocity(int orbitType);

// The velocity a run of the type is set up with, whatever reaches it: a
// value the field would refuse, half typed, zero, or no number at all (NaN).
// Ellipse 0.35 ... 1.4, parabola the escape velocity, hyperbola 1.44 ... 1.55.
float UsableVelocity(int orbitType, double typed);

// A point of a picture or of the printer page, in pixels.
struct Pt {
    int X = 0, Y = 0;
    bool operator==(const Pt&) const = default;
};

// The arrowhead at the end P of a line from the centre: the two wing ends.
struct Wings {
    Pt W1, W2;
};
// Base B = P - L u (screen y down), W1 = B + w (-uy, -ux), W2 = 2B - W1.
Wings ArrowAt(Pt p, float ux, float uy, float length, float halfWidth);

// The bars of one mark in the right-hand picture: the mark's x, where the
// bars start (BarTop) and the ends J (r bar) and K (second-distance bar).
struct Bars {
    float X = 0;
    int Top = 0, J = 0, K = 0;
};

// The figure on the printer page (ellipse only), in printer pixels.
struct PrintGeometry {
    float PrintScale = 1;
    int SunX = 0, SunY = 0, SecondX = 0, SecondY = 0;
    int SunRadius = 0, BodyRadius = 0;
    int StartLevel = 0, ApsisLevel = 0;
    float GraphStartX = 0, GraphAdvance = 0; // per segment
    float ArrowLength = 0, ArrowHalfWidth = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// What a tick asks the window to draw, in this order within a tick.
class TickSink {
public:
    virtual ~TickSink() = default;
    // After each call of RunKeplerSteps: the trail has a new point 0 (and,
    // for the ellipse, the printer's body point moved: a chord).
    virtual void Called() = 0;
    // After the advancing tick's calls: the graph went from `from` to the
    // current GraphX, GraphY (and on paper from `printFrom`).
    virtual void GraphStepped(std::pair<float, int> from, std::pair<float, int> printFrom) = 0;
    // A marking tick: the segment mark at the current place.
    virtual void Marked() = 0;
    // The second leg of an open orbit starts at the mirrored point.
    virtual void SecondLegStarted() = 0;
    // The run is complete.
    virtual void Completed() = 0;
};

struct PictureSizes {
    double W = 1, H = 1; // the orbit picture
    double W2 = 1;       // the picture of the bars and the graph
};

struct PrintArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class ELLIPSOLAW_GLB {
public:
    static constexpr int TicksPerSegment = 10;
    static constexpr int CallsPerTick = 10;
    static constexpr int StepsPerCall = 300;

    // ---- The run's set-up ----
    int OrbitType = Ellipse;
    float InitialVelocity = 1.2f; // v0 as the run uses it

    // Sets up a run of the type from the typed velocity for pictures of the
    // given sizes; a printer figure is laid out when `print` is given (the
    // ellipse only). Returns the velocity used (UsableVelocity).
    float InitOrbit(int orbitType, double typedVelocity, const PictureSizes& sizes, const PrintArea* print = nullptr);

    // ---- Orbit constants ----
    float a = 0, b = 0, e = 0, p = 0, d = 0; // ellipse: axes, signed eccentricity, parameter, other apsis
    float a2 = 0, b2 = 0, c = 0;             // hyperbola: a', b', centre's distance from F
    float s2 = 0;                            // distance from the second focus
    double TimeSpan = 0;
    int SegmentLimit = 25;

    // ---- Screen geometry ----
    float ViewScale = 1;
    int SunX = 0, SunY = 0, SecondFocusX = 0, SecondFocusY = 0, BarTop = 0, ApsisY = 0;
    int PictureWidth = 0, PictureHeight = 0;
    int SunRadius = 0, BodyRadius = 0;
    int ArrowLength = 0, ArrowHalfWidth = 0;
    float G = 0;       // graph advance per segment
    float BarX = 0;    // x of the next mark's bars
    float GraphX = 0;  // the graph's current point
    int GraphY = 0;
    float BarGap = 0;  // hyperbola: half the distance between its two bars

    // ---- Printer geometry ----
    bool HasPrintGeometry = false;
    PrintGeometry P;
    Pt PrintQ, PrintOldQ; // the body on paper now and before the last call
    float PrintGraphX = 0;
    int PrintGraphY = 0;
    float PrintBarX = 0;

    // ---- The run ----
    orr::KeplerState K;
    orr::StepConstants Steps;
    int SegmentCount = 0, SegmentTicks = 0;
    bool FirstLeg = true;
    bool RunComplete = false;
    std::array<int, 10> TrailX{}, TrailY{};
    double X() const { return K.X; }
    double Y() const { return K.Y; }
    // The distance used for drawing and the data file: that of the last
    // stage point of the last step.
    double R() const { return K.StageDistance; }

    // One timer tick of the run. Data rows go to `rows` (ellipse only).
    void Tick(TickSink& sink, orr::DataRowSink* rows = nullptr);
    // x, y, r and 2a - r of the present state.
    std::array<float, 4> DataRow() const;

    // ---- Geometry the window draws ----
    Pt Screen(double x, double y) const;
    Pt Body() const { return {TrailX[0], TrailY[0]}; }
    // The arrowhead at the body on the line from F.
    Wings BodyArrow() const;
    Wings PrintBodyArrow() const;
    // The bars of a mark at the current r and s2.
    Bars MarkBars() const;
    // The r bar and the s2 bar on paper: J' and K' at the current state.
    Bars PrintBars() const;
    // The quantity of the graph: r, or s2 - r for the hyperbola.
    double GraphQuantity() const;
    // The distance from the second focus of the present state.
    float SecondDistance() const;
    // The predicted conic: chords of the ellipse from the start point (1001
    // after the start), or the points of the open curve's columns (parabola:
    // one list; hyperbola: near and far branch).
    std::vector<Pt> PredictedEllipse() const;
    std::vector<Pt> PredictedBranch(bool farBranch) const;
    // Hyperbola: the two asymptotes.
    std::array<std::pair<Pt, Pt>, 2> Asymptotes() const;

private:
    void computeScreen(const PictureSizes& sizes);
    void computeMarks(double W2);
    void computePrint(const PrintArea& area);
    void shiftTrail();
    void resetTrail();
    void advance(TickSink& sink, orr::DataRowSink* rows);
};

} // namespace ellipso
