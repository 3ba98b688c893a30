// The double star: the two components m and M (mass ratio q = m/M) moving
// about each other. Only the relative vector r = (place of m) - (place of M)
// is integrated, as the Kepler problem r'' = -r/|r|^3 in units in which the
// pair's gravitational parameter and the initial separation are 1 and
// velocities are in units of the circular velocity there; both places follow
// from r, the mass ratio and a uniform motion of the centre of mass.
//
// The module holds the inputs (which reach it only through its setters, so
// that no path can hand the layout a velocity of zero or an escape), the
// elements of the relative orbit, the run with its three groups of steps per
// tick, the layouts of the main picture, of the relative-motion picture and
// of the printed figure, and the pixel places of the stars. Plain C++: the
// windows draw what it computes.
#pragma once

#include "DataRowSink.h"
#include "KeplerStep.h"

#include <array>
#include <string>
#include <vector>

namespace dbl {

constexpr double Pi = 3.14159265358979;

// The admissible inputs.
struct InputLimits {
    static constexpr double MassMin = 0, MassMax = 100;
    static constexpr double VelocityMin = 0.4, VelocityMax = 1.3;
    static constexpr double CmVelocityMin = 0, CmVelocityMax = 2.0;
};

// The default inputs: q = 0.5, v = 1.22, w = 0.2 at -30 degrees.
struct DefaultInputs {
    static constexpr double MassRatio = 0.5, RelVelocity = 1.22, CmVelocity = 0.2, CmDirectionDeg = -30;
};

// A pixel of a picture (or of the printer page).
struct Cell {
    int X = 0, Y = 0;
    bool operator==(const Cell&) const = default;
};

// Where the stars of one update stand: the centre of mass and both stars in
// the main picture, both stars in the relative-motion picture.
struct Cells {
    Cell Cm, Star1, Star2;
    Cell RelStar1, RelStar2;
};

// The printer's places of the centre of mass and of both stars.
struct PrintCells {
    Cell Cm, Star1, Star2;
};

// How world coordinates become pixels: the pixel of the initial centre of
// mass, pixels per length unit, and the quarter turn for tall pictures
// (world x upwards, world y to the left).
struct Mapping {
    int OriginX = 0, OriginY = 0;
    float Scale = 1;
    bool Swap = false;
};

// The layout of the main picture.
struct ViewLayout {
    bool SwapAxes = false;
    float ViewScale = 1;
    int OriginX = 0, OriginY = 0;
    float ArrowScale = 1;
    int ArrowHead = 0, ArrowWing = 0;
    int Star1Radius = 8, Star2Radius = 8;   // discs of the stars
    int Bright1Radius = 4, Bright2Radius = 4; // heads with Bright Head
    int Ring1Radius = 9, Ring2Radius = 9;
    int CmMarkRadius = 3;
    Mapping mapping() const { return {OriginX, OriginY, ViewScale, SwapAxes}; }
};

// The layout of the figure on the printer page (printer pixels).
struct PrintLayout {
    bool PrintSwap = false;
    float PrintScale = 1;
    int PrintOriginX = 0, PrintOriginY = 0;
    float PrintArrowScale = 1;
    int PrintArrowHead = 0, PrintArrowWing = 0;
    int PrintStar1Radius = 0, PrintStar2Radius = 0;
    Mapping mapping() const { return {PrintOriginX, PrintOriginY, PrintScale, PrintSwap}; }
};

// The layout of the relative-motion picture: the fixed star at the centre
// cell, the moving one drawn with RelScale.
struct RelLayout {
    float RelScale = 1;
    int RelCenterX = 0, RelCenterY = 0;
    std::string Caption;
};

// The extents of the figure in world units (single precision, as the
// layout computes them): both orbits with two periods of drift, and the
// centre of the figure.
struct FigureExtents {
    float Ax = 0, Ay = 0, Xc = 0, Yc = 0;
};

// The three lines of a velocity arrow: from the star to the tip, and from
// the tip to the two wing points.
struct Arrow {
    Cell Base, Tip, Wing1, Wing2;
};

// What a tick asks of the window: the drawing of a time mark (whenever the
// mark step count is reached; the window draws it when time marks are on)
// and the update after each group of steps.
class TickSink {
public:
    virtual ~TickSink() = default;
    virtual void TimeMark() = 0;
    virtual void PlaceStars() = 0;
};

class DBL_GLB {
public:
    DBL_GLB();

    // ---- Inputs ----
    double MassRatio = DefaultInputs::MassRatio;
    double RelVelocity = DefaultInputs::RelVelocity;
    double CmVelocity = DefaultInputs::CmVelocity;
    double CmDirectionDeg = DefaultInputs::CmDirectionDeg;
    double CmDirection = DefaultInputs::CmDirectionDeg * Pi / 180;
    bool CenterFrame = true;

    // The only ways in. A value outside its range, or no number at all, is
    // refused (false) and the previous value stays; the direction takes any
    // finite number of degrees, folded into -180 ... 180.
    bool SetMassRatio(double q);
    bool SetRelVelocity(double v); // also the elements of the orbit
    bool SetCmVelocity(double w);
    bool SetCmDirectionDeg(double degrees);
    // Degrees folded into -180 ... 180 (both ends stay), in one step
    // whatever the size of the number; NaN for a number that is not finite.
    static double FoldDegrees(double degrees);
    void SetDefaultInputs();

    // ---- Elements of the relative orbit (from RelVelocity) ----
    double LatusRectum = 0, SemiMajor = 0, SemiMinor = 0, Eccentricity = 0, Period = 0;
    void ComputeElements();

    // ---- Derived for the layout ----
    double ShareOfm = 0, ShareOfM = 0; // 1/(1 + q) and q/(1 + q)
    double ApseRatio = 0;              // (1 + e)/(1 - e)
    double CmVelocityUsed = 0, CmVelX = 0, CmVelY = 0;
    void ComputeShares();
    FigureExtents Extents() const;

    // ---- Screen and layouts ----
    long ScreenWidth = 0, ScreenHeight = 0; // twips
    ViewLayout View;
    PrintLayout Print;
    RelLayout Rel;
    bool RelShown = false, FrameOfm = false, FrameOfM = false;
    // The main picture of W x H pixels: shares and centre-of-mass velocity,
    // then turn, scale, origin, arrow and disc sizes.
    void ComputeLayout(double W, double H);
    // The figure rectangle on the printer page.
    void ComputePrintLayout(int printLeft, int printTop, int printWidth, int printHeight);
    // The relative-motion picture of W x H pixels (after ComputeLayout: it
    // follows the main picture's turn and names the ratio of the scales).
    void ComputeRelLayout(double W, double H);

    // ---- Run ----
    long StepCount = 0, StepLimit = 0, StepsPerPeriod = 0;
    int MarkStepCount = 0, StepsPerMark = 350, MarksPerPeriod = 12, StepsPerGroup = 1;
    orr::KeplerState Relative; // r and dr/dt with the carried factor
    orr::StepConstants Steps;
    double TimeStep = 0, ElapsedTime = 0, TimeInPeriods = 0;
    double RelX() const { return Relative.X; }
    double RelY() const { return Relative.Y; }

    // The reset of a run for a main picture of the given size in pixels:
    // marks and steps, the step constants, the steps per group from the
    // ratio of the screen's diagonal to the picture's, counters, the start
    // r = (-1, 0), dr/dt = (0, v), and the places of the stars at t = 0.
    // The run lasts one period in the centre-of-mass frame, three (2.15
    // while a figure is recorded) in the moving frame.
    void SetInitialState(double pictureWidth, double pictureHeight, bool printing);
    void IntegrateStep();
    // One tick: three groups of up to StepsPerGroup steps, the time marks
    // inside them and an update after each group; the remaining groups are
    // skipped when the run ended. True when the run ended in this tick (the
    // step count is then back at 0).
    bool AdvanceAnimation(TickSink& sink);

    // ---- Places ----
    Cells Now, Old;           // Old.Cm: the centre of mass before the update
    PrintCells PrintNow, PrintOld;
    // One update: the current places become the previous ones, a data row
    // goes to `rows` when one is given, and the places are computed for the
    // present state (the printer's too while `printing`).
    void PlaceStars(orr::DataRowSink* rows, bool printing);
    // The places at a time mark: as PlaceStars, without a data row.
    void MarkPlaces(bool printing);
    // The data row of the present state: the world places of m and M in the
    // chosen frame (x1, y1, x2, y2), unturned and unscaled.
    std::array<float, 4> DataRow() const;

    // ---- Pixel mapping ----
    // The centre of mass and both stars for the centre of mass moved by
    // (dx, dy) from its start and the relative vector (rx, ry).
    static void MapStars(const Mapping& m, double shareOfm, double shareOfM, double dx, double dy, double rx,
                         double ry, Cell& cm, Cell& star1, Cell& star2);
    // The moving star of the relative-motion picture for the vector r.
    Cell MapRelative(double rx, double ry) const;
    // The places of the present state in the main picture and, while
    // `printing`, on the page.
    void MapNow(Cells& c, PrintCells* printed) const;

    // ---- Static elements ----
    // The initial velocities in the chosen frame: (ux, uy) of star 1 and 2.
    std::array<double, 2> StartVelocity1() const;
    std::array<double, 2> StartVelocity2() const;
    // A velocity arrow at `base` for the velocity (ux, uy), built with a
    // mapping's turn and the arrow sizes.
    static Arrow MakeArrow(Cell base, double ux, double uy, bool swap, float scale, int head, int wing);
    // 501 points of the relative orbit r(theta) = p/(1 - e cos theta), from
    // the start point (-1, 0) on, theta decreasing by 2 pi/500.
    std::vector<std::array<double, 2>> PredictedOrbit() const;

private:
    void shiftPlaces();
};

} // namespace dbl
