/*
 * Redraws a simulation run on a printer canvas, in black on white, in the one frame chosen in
 * PrintFrame. Start fits the scale and origin to the area with FitPrintScale, resets the module
 * while keeping the noted osculating-ellipse moment, and draws the start picture. StepPrintRun
 * then advances the module one step per call, drawing trace segments, time marks and the
 * osculating ellipse at the noted moment, until it returns false; DrawFinalMarks then draws the
 * bodies where the run stopped. PrintScale, TurnedLayout and Origin, set by the fit, are shared by
 * every mapping. The body points from the previous step give each trace segment its start.
 */
#include "PrintRun.h"

#include "FramesModule.h"
#include "Canvas.h"
#include "Numbers.h"
#include "Osculating.h"
#include "PrintRunProfile.h"
#include "System.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orr::frames {

namespace {
constexpr double Pi = orr::restricted::Pi;
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// On paper the ellipse has no limit of distance or eccentricity, only of
// size; it is clipped to the region of the motion instead.
OsculatingMember PaperMember()
{
    OsculatingMember m;
    m.rMax = std::numeric_limits<double>::infinity();
    m.aMax = 10;
    m.eMax = std::numeric_limits<double>::infinity();
    m.eApse = 0;
    return m;
}
} // namespace

// The module and the profile are held by reference, so both must outlive the run.
PrintRun::PrintRun(RestrictedModule& module, const PrintRunProfile& profile) : M(module), P(profile) {}

// ---------------------------------------------------------------------------
// Scale and mapping

void PrintRun::FitPrintScale(const PrintArea& area)
{
    // A scale of 0 and a centred origin are what remains when no frame is set or the region cannot
    // be fitted; fitted() then reports false and the run draws nothing.
    Area = area;
    PrintScale = 0;
    TurnedLayout = false;
    Origin = QPoint(area.Left + area.Width / 2, area.Top + area.Height / 2);
    if (!PrintFrame) return;

    // The Lighter frame takes GeoExtents.
    const FrameExtents& e = *PrintFrame == Frame::Center    ? M.CenExtents
                            : *PrintFrame == Frame::Heavier ? M.HelioExtents
                                                            : M.GeoExtents;
    const double dx = static_cast<double>(e.XMax) - e.XMin;
    const double dy = static_cast<double>(e.YMax) - e.YMin;
    // A region without extent (or not finite) cannot be scaled into.
    if (!(dx > 0 && dy > 0 && std::isfinite(dx) && std::isfinite(dy)) || area.Width <= 0 || area.Height <= 0)
        return;
    const double ratio = dx / dy;
    const double figureRatio = static_cast<double>(area.Width) / area.Height;
    // The frame is turned by 90 degrees when exactly one of region and area is wider than tall, a
    // ratio of 1 counting as not wider. A region 4 wide and 2 high (ratio 2) on an area 500 wide
    // and 1000 high (0.5) is turned, so its long side runs down the page.
    TurnedLayout = (ratio <= 1) != (figureRatio <= 1);

    const double cx = (static_cast<double>(e.XMax) + e.XMin) / 2;
    const double cy = (static_cast<double>(e.YMax) + e.YMin) / 2;
    double s;
    if (!TurnedLayout) {
        // Unturned, the tighter side limits the scale, with a 10 % margin. A region 4 by 2 on an
        // area 1000 by 500 has equal ratios, so s = 0.9 × 500 / 2 = 225 pixels per unit.
        s = figureRatio >= ratio ? 0.9 * area.Height / dy : 0.9 * area.Width / dx;
        PrintScale = static_cast<float>(s);
        // The scale is read back after being stored as float, so the origin is placed with exactly
        // the value MapToPage later multiplies by.
        s = PrintScale;
        // The origin is shifted so that the region's centre (cx, cy) lands on the area's centre;
        // page y grows downward, hence the plus sign on cy.
        Origin = QPoint(orr::nearest(area.Left + 0.5 * area.Width - cx * s),
                        orr::nearest(area.Top + 0.5 * area.Height + cy * s));
    } else {
        // Turned, frame x runs along the page height and frame y along its width. The region 4 by
        // 2 on an area 500 by 1000 has figureRatio 0.5, not above dy/dx = 0.5, so s = 0.9 × 500 /
        // 2 = 225, making the region 900 pixels tall and 450 wide.
        s = figureRatio > dy / dx ? 0.9 * area.Height / dx : 0.9 * area.Width / dy;
        PrintScale = static_cast<float>(s);
        s = PrintScale;
        // MapToPage takes (cx, cy) to Origin.x − cy·s and Origin.y − cx·s, so adding these terms
        // here puts the region's centre at the area's centre.
        Origin = QPoint(orr::nearest(area.Left + 0.5 * area.Width + cy * s),
                        orr::nearest(area.Top + 0.5 * area.Height + cx * s));
    }

    // Mark sizes follow the scale. With a factor of 0.1 and a scale of 225, the heavier star's
    // mark is 22.5 before CInt, held within the profile's bounds. The lighter disc scales that by
    // MassRatio to the power 0.4 (a ratio of 0.1 gives about 0.4), and the planet disc is 0.7 of
    // the lighter one, each raised to its minimum.
    HeavierMarkRadius = std::clamp(orr::CInt(P.HeavierMarkFactor * PrintScale), P.HeavierMarkMin, P.HeavierMarkMax);
    LighterDiscRadius = std::max(orr::CInt(HeavierMarkRadius * std::pow(M.MassRatio, 0.4)), P.LighterDiscMin);
    PlanetDiscRadius = std::max(orr::CInt(0.7 * LighterDiscRadius), P.PlanetDiscMin);
}

QPointF PrintRun::MapToPage(double x, double y) const
{
    const double s = PrintScale;
    // Turned, frame +x points up the page and frame +y to the left. Unturned, +x points right and
    // +y up, with page y growing downward in both cases.
    if (TurnedLayout) return QPointF(Origin.x() - y * s, Origin.y() - x * s);
    return QPointF(Origin.x() + x * s, Origin.y() - y * s);
}

QPoint PrintRun::pagePixel(double x, double y) const
{
    // Rounded into the int range: a planet far outside the figure keeps its
    // direction instead of being pinned to a 16-bit edge.
    const QPointF p = MapToPage(x, y);
    return QPoint(orr::nearest(p.x()), orr::nearest(p.y()));
}

void PrintRun::deriveRelativeCoordinates()
{
    // Runs before each MapBodiesToPage, which reads the module's Helio and Geo coordinates.
    M.ComputeHelioAndGeo();
}

void PrintRun::MapBodiesToPage()
{
    // Without a frame, the body points keep their previous values.
    if (!PrintFrame) return;
    const auto& s = M.SimulationState;
    const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction;
    // The Stars vector points from the heavier to the lighter star: the heavier frame puts the
    // lighter one at +Stars and the lighter frame puts the heavier one at −Stars. The frame's own
    // star sits exactly at Origin.
    switch (*PrintFrame) {
    case Frame::Heavier:
        HeavierPoint = Origin;
        LighterPoint = pagePixel(s.StarsX, s.StarsY);
        PlanetPoint = pagePixel(M.HelioX, M.HelioY);
        break;
    case Frame::Center:
        PlanetPoint = pagePixel(s.PlanetX, s.PlanetY);
        // About the centre of mass the stars lie on opposite sides: the lighter at mu1 times the
        // separation, the heavier at mu2 times it the other way.
        LighterPoint = pagePixel(mu1 * s.StarsX, mu1 * s.StarsY);
        HeavierPoint = pagePixel(-mu2 * s.StarsX, -mu2 * s.StarsY);
        break;
    case Frame::Lighter:
        LighterPoint = Origin;
        PlanetPoint = pagePixel(M.GeoX, M.GeoY);
        HeavierPoint = pagePixel(-s.StarsX, -s.StarsY);
        break;
    }
}

// ---------------------------------------------------------------------------
// Elements of the figure

void PrintRun::disc(orr::Canvas& page, QPoint at, int radius)
{
    // A white disc with a circle 2 pixels inside its edge.
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    // The filled outer circle is drawn first, so the inner ring lies on top of its white fill.
    page.Circle(at.x(), at.y(), radius, Black);
    page.Circle(at.x(), at.y(), radius - 2, Black);
}

void PrintRun::DrawConicOrbit(orr::Canvas& page, double a, double e)
{
    page.DrawWidth = 1;
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    auto point = [&](double theta) {
        // This is the polar equation of a conic with its focus at the frame's origin, and theta is
        // measured from +y. For a = 1 and e = 0.5, the point at theta 0 lies 0.5 along +y and the
        // one at theta pi lies 1.5 along −y; e = −0.5 swaps the two.
        const double r = a * (1 - e * e) / (1 + e * std::cos(theta));
        return MapToPage(r * std::sin(theta), r * std::cos(theta));
    };
    // ChordCount chords of ChordAngle each are drawn from theta 0, each chord starting where the
    // one before ended.
    QPointF from = point(0);
    for (int i = 1; i <= ChordCount; ++i) {
        const QPointF to = point(i * ChordAngle);
        page.Line(from.x(), from.y(), to.x(), to.y(), Black);
        from = to;
    }
}

void PrintRun::DrawStarMark(orr::Canvas& page, QPoint at, int r, int w)
{
    const int x = at.x(), y = at.y();
    // The diagonal ticks run from about 0.7 r to 1.4 r along each diagonal; for r = 20 the offsets
    // are c = 14 and b = 28.
    const int b = orr::CInt(1.4 * r), c = orr::CInt(0.5 * b);
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.DrawWidth = w;
    // Four ticks on the axes, from r to 2r out from the centre.
    page.Line(x - 2 * r, y, x - r, y, Black);
    page.Line(x, y - 2 * r, x, y - r, Black);
    page.Line(x + 2 * r, y, x + r, y, Black);
    page.Line(x, y + 2 * r, x, y + r, Black);
    // Only a mark wider than one pixel gets the diagonals and the double ring at r + w and r + 1.
    if (w > 1) {
        page.DrawWidth = w - 1;
        page.Line(x - b, y - b, x - c, y - c, Black);
        page.Line(x + b, y - b, x + c, y - c, Black);
        page.Line(x - b, y + b, x - c, y + c, Black);
        page.Line(x + b, y + b, x + c, y + c, Black);
    }
    page.DrawWidth = 1;
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    if (w > 1) {
        page.Circle(x, y, r + w, Black);
        page.Circle(x, y, r + 1, Black);
    }
    // The disc comes last so its white fill covers the inner ends of the diagonal ticks, which
    // start inside radius r (offset 14,14 lies 19.8 from the centre for r = 20).
    disc(page, at, r);
}

bool PrintRun::PrintOsculatingEllipse(orr::Canvas& page, QPoint centre, double x, double y, double vx, double vy)
{
    // The turned layout turns the frame by 90 degrees; the conic is computed
    // in the page's orientation, where a point on the x axis takes the sign
    // of x for its direction (never the opposite side of the star).
    const auto conic = ComputeOsculatingConic(PaperMember(), !TurnedLayout, x, y, vx, vy);
    // When there is no conic, nothing at all is drawn.
    if (!conic) return false;
    OsculatingPlace at;
    at.cx = centre.x();
    at.cy = centre.y();
    at.s = PrintScale;
    at.portrait = !TurnedLayout;

    // The clip box: the centre-of-mass region, 5 % larger, around the star.
    const FrameExtents& e = M.CenExtents;
    // The box is in page pixels around the star's page point, using the region's extents scaled by
    // 1.05. Turned, its x sides come from the region's y extents and its y sides from the x
    // extents, the same swap as in MapToPage.
    const double s = PrintScale, k = 1.05;
    double x1, x2, y1, y2;
    if (!TurnedLayout) {
        x1 = at.cx + k * e.XMin * s, x2 = at.cx + k * e.XMax * s;
        y1 = at.cy - k * e.YMax * s, y2 = at.cy - k * e.YMin * s;
    } else {
        x1 = at.cx - k * e.YMax * s, x2 = at.cx - k * e.YMin * s;
        y1 = at.cy - k * e.XMax * s, y2 = at.cy - k * e.XMin * s;
    }
    // The comparisons are strict, so a point on the box's edge counts as outside. A chord is drawn
    // only when both its ends are inside, so a curve leaving the box shows gaps rather than being
    // cut at the edge.
    auto inside = [&](const QPointF& p) { return p.x() > x1 && p.x() < x2 && p.y() > y1 && p.y() < y2; };

    page.DrawWidth = 1;
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    // The planet's own place on the conic, at angle 0, gets a planet-sized circle.
    const QPointF start = CurvePoint(*conic, at, 0);
    page.Circle(start.x(), start.y(), PlanetDiscRadius, Black);

    QPointF from = start;
    for (int i = 1; i <= ChordCount; ++i) {
        // Each step's angle is ChordAngle times the conic's sigma, negated.
        const QPointF to = CurvePoint(*conic, at, -i * conic->sigma * ChordAngle);
        if (inside(from) && inside(to)) page.Line(from.x(), from.y(), to.x(), to.y(), Black);
        from = to;
    }

    const QPointF apocentre = ConicPoint(*conic, at, Pi - conic->theta0, conic->ra);
    const QPointF pericentre = ConicPoint(*conic, at, -conic->theta0, conic->rp);
    // The line of apsides is drawn only when both of its ends lie in the box.
    if (inside(apocentre) && inside(pericentre))
        page.Line(apocentre.x(), apocentre.y(), pericentre.x(), pericentre.y(), Black);
    // This point lies in the apocentre's direction at distance ra − rp, which for an ellipse is
    // 2ae, the spacing of its foci.
    const QPointF focus = ConicPoint(*conic, at, Pi - conic->theta0, conic->ra - conic->rp);
    if (inside(focus)) page.Circle(focus.x(), focus.y(), 0.55 * PlanetDiscRadius, Black);
    return true;
}

void PrintRun::printStepEllipse(orr::Canvas& page)
{
    // A frame must be set; StepPrintRun calls this only after fitted() has checked it.
    const auto& s = M.SimulationState;
    const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction;
    bool drawn = false;
    if (*PrintFrame == Frame::Heavier) {
        // Velocities are divided by the square root of the star's mass fraction, giving units
        // where that star's GM is 1: with a fraction of 0.81 they are divided by 0.9. Positions
        // stay as they are.
        drawn = PrintOsculatingEllipse(page, HeavierPoint, M.HelioX, M.HelioY, M.HelioVX / std::sqrt(mu1),
                                       M.HelioVY / std::sqrt(mu1));
    } else if (*PrintFrame == Frame::Lighter && mu2 > 0.01) {
        drawn =
            PrintOsculatingEllipse(page, LighterPoint, M.GeoX, M.GeoY, (s.PlanetVX - mu1 * s.StarsVX) / std::sqrt(mu2),
                                   (s.PlanetVY - mu1 * s.StarsVY) / std::sqrt(mu2));
    }
    // Only ellipses actually drawn are counted; a missing conic leaves the count unchanged.
    if (drawn) ++EllipsesPrinted;
}

// ---------------------------------------------------------------------------
// The run

void PrintRun::Start(orr::Canvas& page, const PrintArea& area, int thickness)
{
    Thickness = thickness;
    EllipsesPrinted = 0;
    // The fit comes first, because DrawPrintStart and every step draw nothing while fitted() is
    // false.
    FitPrintScale(area);
    // The run starts afresh, but the moment at which the screen first showed
    // an osculating ellipse belongs to the run being printed.
    int noted[3] = {M.OsculatingTime[0], M.OsculatingTime[1], M.OsculatingTime[2]};
    M.SetInitialState();
    std::copy(noted, noted + 3, M.OsculatingTime);
    DrawPrintStart(page);
}

void PrintRun::DrawPrintStart(orr::Canvas& page)
{
    if (!fitted()) return;
    deriveRelativeCoordinates();
    MapBodiesToPage();
    page.ForeColor = Black;
    page.DrawModeValue = orr::DrawMode::Copy;
    page.DrawWidth = 1;
    page.DrawStyleValue = orr::DrawStyle::Solid;

    // Axes through the origin across the figure.
    page.Line(Area.Left, Origin.y(), Area.Left + Area.Width, Origin.y(), Black);
    page.Line(Origin.x(), Area.Top, Origin.x(), Area.Top + Area.Height, Black);

    // The lighter star's sphere of influence and the planet's radius vector.
    page.DrawStyleValue = orr::DrawStyle::Dash;
    page.FillStyleValue = orr::FillStyle::Transparent;
    // The dashed circle, of radius LighterSizeFactor × scale, is drawn only for a mass ratio below
    // 0.25.
    if (M.MassRatio < 0.25) page.Circle(LighterPoint.x(), LighterPoint.y(), M.LighterSizeFactor * PrintScale, Black);
    page.Line(Origin.x(), Origin.y(), PlanetPoint.x(), PlanetPoint.y(), Black);
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;

    // The analytic orbit of the star or stars and the osculating ellipse of
    // the start, whatever the screen shows.
    const auto& s = M.SimulationState;
    // The stars' eccentricity comes from their velocity: StarVelocity 1 gives e = 0, a circle, and
    // 1.2 gives 0.44.
    const double a = M.SemiMajor, e = M.StarVelocity * M.StarVelocity - 1;
    const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction;
    switch (*PrintFrame) {
    case Frame::Heavier:
        // DrawConicOrbit draws about the frame's origin. The heavier frame therefore gets the
        // lighter star's orbit with the whole separation a, and the lighter frame gets the heavier
        // star's orbit with −e, on the opposite side.
        DrawConicOrbit(page, a, e);
        PrintOsculatingEllipse(page, HeavierPoint, M.HelioX, M.HelioY, M.HelioVX / std::sqrt(mu1),
                               M.HelioVY / std::sqrt(mu1));
        break;
    case Frame::Center:
        // About the centre of mass, each star's orbit is the separation orbit scaled by a mass
        // fraction; the sign of e puts the two pericentres on opposite sides.
        DrawConicOrbit(page, a * mu1, e);
        DrawConicOrbit(page, a * mu2, -e);
        DrawStarMark(page, HeavierPoint, HeavierMarkRadius, 3);
        break;
    case Frame::Lighter:
        DrawConicOrbit(page, a, -e);
        if (mu2 > 0.01)
            PrintOsculatingEllipse(page, LighterPoint, M.GeoX, M.GeoY, (s.PlanetVX - mu1 * s.StarsVX) / std::sqrt(mu2),
                                   (s.PlanetVY - mu1 * s.StarsVY) / std::sqrt(mu2));
        break;
    }

    // The bodies at the start.
    DrawStarMark(page, HeavierPoint, HeavierMarkRadius, 3);
    page.DrawWidth = 1;
    disc(page, PlanetPoint, PlanetDiscRadius);
    disc(page, LighterPoint, LighterDiscRadius);
}

bool PrintRun::StepPrintRun(orr::Canvas& page)
{
    bool goOn = true;
    // A run that is not fitted, or has already reached the noted end step, draws nothing and ends.
    if (!fitted() || M.Clock.StepCount >= M.Clock.PrintEndStep) {
        return false;
    }
    // The step is counted before integrating, so the counters compared below already include it.
    ++M.Clock.StepCount;
    M.IntegrateSteps();
    // A crash ends the run without drawing this step, so the trace stops at the last step before
    // it.
    if (M.Stop.CrashedLighter || M.Stop.CrashedHeavier) {
        if (M.Options.SoundsOn) orr::Beep();
        return false;
    }

    // Traces: the planet's to the end, the moving stars' in the first
    // revolution only.
    const QPoint planetWas = PlanetPoint, lighterWas = LighterPoint, heavierWas = HeavierPoint;
    deriveRelativeCoordinates();
    MapBodiesToPage();
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.DrawWidth = Thickness;
    page.Line(planetWas.x(), planetWas.y(), PlanetPoint.x(), PlanetPoint.y(), Black);
    // Star traces are drawn only in revolution 0, one pixel thicker than the planet's. The frame's
    // own star stays at Origin and gets no trace.
    if (M.Clock.RevolutionCount == 0) {
        page.DrawWidth = Thickness + 1;
        if (*PrintFrame != Frame::Lighter)
            page.Line(lighterWas.x(), lighterWas.y(), LighterPoint.x(), LighterPoint.y(), Black);
        if (*PrintFrame != Frame::Heavier)
            page.Line(heavierWas.x(), heavierWas.y(), HeavierPoint.x(), HeavierPoint.y(), Black);
    }

    // Every StepsPerSection steps ends a section. With 20 steps per section, steps 20, 40 and so
    // on draw the time marks when TimeMarks is nonzero, then close the section, which may end the
    // run.
    if (M.Clock.StepCount % M.Clock.StepsPerSection == 0) {
        if (M.Options.TimeMarks != 0) {
            page.DrawWidth = 1;
            if (*PrintFrame == Frame::Center)
                page.Line(HeavierPoint.x(), HeavierPoint.y(), LighterPoint.x(), LighterPoint.y(), Black);
            if (*PrintFrame != Frame::Lighter && M.Clock.RevolutionCount == 0)
                disc(page, LighterPoint, LighterDiscRadius);
            if (*PrintFrame != Frame::Heavier && M.Clock.RevolutionCount == 0)
                DrawStarMark(page, HeavierPoint, HeavierMarkRadius, 3);
            disc(page, PlanetPoint, PlanetDiscRadius);
        }
        M.Clock.EndPrintSection();
        if (M.Clock.PrintEndReached()) goOn = false;
    }

    // The osculating ellipse at the moment the screen first showed one. The
    // screen noted its counters after the step's section count, so they are
    // compared here, after this step's count too.
    if (M.Options.OsculatingOn && M.OsculatingTime[2] != 0 && M.Clock.RevolutionCount == M.OsculatingTime[0] &&
        M.Clock.SectionCount == M.OsculatingTime[1] && M.Clock.StepCount == M.OsculatingTime[2])
        printStepEllipse(page);

    // The step at which Print was chosen is the last one drawn.
    if (M.Clock.StepCount >= M.Clock.PrintEndStep) goOn = false;
    return goOn;
}

void PrintRun::DrawFinalMarks(orr::Canvas& page)
{
    if (!fitted()) return;
    deriveRelativeCoordinates();
    MapBodiesToPage();
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.DrawWidth = 1;
    // The Heavier and Lighter frames keep their own star at Origin, where the start picture
    // already drew it, so only the other bodies get final marks.
    if (*PrintFrame != Frame::Heavier) DrawStarMark(page, HeavierPoint, HeavierMarkRadius, 3);
    page.DrawWidth = 1;
    if (*PrintFrame == Frame::Center)
        page.Line(HeavierPoint.x(), HeavierPoint.y(), LighterPoint.x(), LighterPoint.y(), Black);
    if (*PrintFrame != Frame::Lighter) disc(page, LighterPoint, LighterDiscRadius);
    disc(page, PlanetPoint, PlanetDiscRadius);
}

} // namespace orr::frames
