// Where harmolaw's pictures put things: the scale and the attracting centre
// for the orbits shown, the sizes of the central body, the bodies and the
// arrow heads, the points of the predicted curves and the lines of a velocity
// arrow. Lengths in pixels of the picture (y downwards); scales in single
// precision.
#pragma once

#include "Orbits.h"

#include <vector>

namespace harmo {

struct Pixel {
    int X = 0, Y = 0;
    bool operator==(const Pixel&) const = default;
};

struct Layout {
    bool Portrait = true;
    float ViewScale = 1;  // pixels per unit length
    float ArrowScale = 1; // pixels per unit of speed
    int CenterX = 0, CenterY = 0;
    int SunRadius = 12, BodyRadius = 5;
    int ArrowHead = 0, ArrowBarb = 0;

    // The pixel of the place (x, y).
    Pixel At(double x, double y) const;
};

// Portrait when the picture is not wider than tall.
bool IsPortrait(double width, double height);

// The main window: one orbit from the common start point with speed v.
Layout MainLayout(int W, int H, bool portrait, double v, float a);

// The common-point windows: the first and the last (largest) orbit's speeds;
// body radius limited to 5..9.
Layout CommonLayout(int W, int H, bool portrait, double vFirst, double vLast);

// The arbitrary-orbit windows, over the extents of the list.
struct Extents {
    float A = 1, Q = 1, P = 1, p = 1, V = 1, B = 1;
};
Extents ListExtents(const std::vector<PericentreOrbit>& orbits);
enum class ArbitraryKind { Sequential, Simultaneous };
Layout ArbitraryLayout(int W, int H, bool portrait, const Extents& x, ArbitraryKind which);

// The start of an orbit from the common point with speed v, in the
// orientation: (0, 1) moving right, or (-1, 0) moving up.
struct StartState {
    double x, y, vx, vy;
};
StartState CommonStart(bool portrait, double v);
// An orbit at its pericentre r0 with speed v0.
StartState PericentreStart(bool portrait, double r0, double v0);

// The predicted curves as polylines of pixels.
// The main window: the reference circle and the ellipse, 1000 chords each,
// both in one polyline from the start point.
std::vector<Pixel> MainPredictedCurve(const Layout& L, double v);
// 500 chords of the reference circle.
std::vector<Pixel> ReferenceCircle(const Layout& L);
// 500 chords of the conic of an orbit from the common point.
std::vector<Pixel> CommonConic(const Layout& L, double v);
// 500 chords of an ellipse from its pericentre.
std::vector<Pixel> PericentreConic(const Layout& L, const PericentreOrbit& o);

// The three lines of a velocity arrow from a pixel: shaft, two barbs.
struct Segment {
    Pixel from, to;
};
std::vector<Segment> VelocityArrow(const Layout& L, Pixel start, double vx, double vy);

} // namespace harmo
