// The figure of a re-run print job: the motion integrated again from its
// initial conditions and drawn on the printer page in the frame of the view
// window that asked for it. Axes, the analytic orbit of the moving star or
// stars, the dashed radius vector and sphere of influence, the traces of the
// planet and (in the first revolution) of the stars, time marks, the
// osculating ellipse at the moment the screen first showed one, and the
// bodies at the start and at the end. Everything is black on white.
//
// Works on the program module and on any canvas, so that the page, a test
// image and a benchmark draw the same figure.
#pragma once

#include "WindowDesign.h"

#include <QPoint>
#include <QPointF>
#include <optional>

namespace orr {
class Canvas;
}

namespace orr::restricted {
struct RestrictedModule;
}

namespace orr::frames {

using orr::restricted::RestrictedModule;
struct PrintRunProfile;

// The laid-out figure on the page, in printer pixels.
struct PrintArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class PrintRun {
public:
    PrintRun(RestrictedModule& module, const PrintRunProfile& profile);

    // The frame of the figure, noted by the Print item of the view window;
    // none: nothing is fitted and the run draws nothing.
    std::optional<Frame> PrintFrame;

    // Begin: the scale fitted to the figure, the simulation back at its
    // initial conditions with all counters and stop flags at 0 (the noted
    // moment of the osculating ellipse is kept), and the start picture.
    void Start(orr::Canvas& page, const PrintArea& area, int thickness);
    // One display step drawn on the page; false when the interval noted by
    // the Print item is complete or the planet crashed (the run ends).
    bool StepPrintRun(orr::Canvas& page);
    // The bodies where the run ended.
    void DrawFinalMarks(orr::Canvas& page);

    // ---- Pieces, public for the tests ----
    void FitPrintScale(const PrintArea& area);
    void DrawPrintStart(orr::Canvas& page);
    // The page point of a point of the printed frame.
    QPointF MapToPage(double x, double y) const;
    // The page points of the bodies from the module's current state.
    void MapBodiesToPage();
    // A conic about the frame's origin with the semi-major axis a and the
    // eccentricity e, starting along +y.
    void DrawConicOrbit(orr::Canvas& page, double a, double e);
    void DrawStarMark(orr::Canvas& page, QPoint at, int radius, int width);
    // The Kepler ellipse of the planet about the star at `centre` (place and
    // velocity relative to that star, in units where its GM is 1), clipped to
    // the centre-of-mass region around that star. False when it has none.
    bool PrintOsculatingEllipse(orr::Canvas& page, QPoint centre, double x, double y, double vx, double vy);

    // ---- Run values ----
    float PrintScale = 0;     // printer pixels per length unit
    bool TurnedLayout = false; // the frame is turned by 90 degrees on the page
    QPoint Origin;            // the frame's origin
    QPoint HeavierPoint, LighterPoint, PlanetPoint;
    int HeavierMarkRadius = 0, LighterDiscRadius = 0, PlanetDiscRadius = 0;
    PrintArea Area;
    int Thickness = 2;
    // Number of osculating ellipses printed during the run (not at the start).
    int EllipsesPrinted = 0;

private:
    QPoint pagePixel(double x, double y) const;
    void deriveRelativeCoordinates();
    void disc(orr::Canvas& page, QPoint at, int radius);
    void printStepEllipse(orr::Canvas& page);
    bool fitted() const { return PrintFrame.has_value() && PrintScale > 0; }

    RestrictedModule& M;
    const PrintRunProfile& P;
};

} // namespace orr::frames
