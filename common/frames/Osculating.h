// The osculating ellipse: the Kepler ellipse the planet would follow about
// one star if the other vanished, from the planet's place and velocity
// relative to that star (the velocity divided by the square root of the
// star's mass fraction, so that its gravitational parameter is 1). Drawn as
// a closed polygon of 500 chords from the planet's own place, with the line
// of apsides and the empty focus. States without a bound ellipse within the
// limits draw nothing.
#pragma once

#include "Canvas.h"

#include <QPointF>
#include <functional>
#include <limits>
#include <optional>

namespace orr::frames {

// One picture's member of the family: its limits and how it fills.
struct OsculatingMember {
    double rMax = std::numeric_limits<double>::infinity(); // largest distance from the star
    double aMax = 10;      // largest semi-major axis
    double eMax = 0.9;     // largest eccentricity
    double eApse = 0.01;   // smallest eccentricity with apse line and empty focus
    bool focusFilled = true;   // the empty focus filled with the sky colour (else outline only)
    bool keepMode = false;     // draws in the picture's current mode (else copy mode)
    double focusFactor = 0.5;  // radius of the empty focus: this share of the planet's, at most 4
    int focusRadius = 0;       // a fixed radius of the empty focus in pixels (0: by focusFactor)
};

// Where the member draws.
struct OsculatingPlace {
    double cx = 0, cy = 0;     // pixel place of the star
    double s = 1;              // pixels per length unit
    bool portrait = true;      // else the view is turned by 90 degrees
    int planetPixRadius = 4;   // sizes the empty focus
    QColor xorColor, orbitColor, skyColor;
    // When set, an empty focus inside the picture is filled with the colour
    // the picture has under it (so it shows as a ring over a star of the
    // field), or with the sky's where that colour is axisColor.
    std::function<QColor(int x, int y)> colourUnder;
    QColor axisColor;
};

// The conic through the planet, in the picture's (possibly turned) frame.
struct OsculatingConic {
    double sigma = 0;   // sense of motion: +1, 0, -1
    double phi = 0;     // direction of the planet from the star, from +y towards +x
    double r = 0, a = 0, e = 0;
    double ra = 0, rp = 0, p = 0;
    double theta0 = 0;  // true anomaly of the planet's place, signed by the sense
};

// The ellipse for (x, y, vx, vy), or nothing when the member draws none.
std::optional<OsculatingConic> ComputeOsculatingConic(const OsculatingMember& m, bool portrait, double x,
                                                      double y, double vx, double vy);
// The pixel point of the conic at the angle psi from the planet's direction
// and the distance rho.
QPointF ConicPoint(const OsculatingConic& c, const OsculatingPlace& at, double psi, double rho);
// The point of the curve itself at psi.
QPointF CurvePoint(const OsculatingConic& c, const OsculatingPlace& at, double psi);

// Draws the member's ellipse; returns whether it drew one.
bool DrawOsculatingEllipse(orr::Canvas& picture, const OsculatingMember& m, const OsculatingPlace& at, double x,
                           double y, double vx, double vy);

inline constexpr double ChordAngle = 0.01256637061435916; // 2 pi / 500
inline constexpr int ChordCount = 500;

} // namespace orr::frames
