/*
 * Draws the small window of the lighter star's frame. ComputeLayout sets GeoWindowScale from the
 * picture size that TakePictureSize records. Redraw then uses that scale to size the star, and
 * draws in order: the cleared picture and its stars, the axes, the dashed influence circle, the
 * osculating ellipse, the caption, the start mark, the star or disc, and the planet head. The star
 * symbols are combined with the picture in exclusive-or mode, drawn after everything they may
 * cover.
 */
#include "Form_Geo.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

using namespace orr;

namespace orr::frames::views {

namespace {
const QColor InfluenceColor(255, 0, 0);
} // namespace

Form_Geo::Form_Geo(ViewSet& set) : SmallFrameWindow(set, true), Pic_Geo(Pic) {}

void Form_Geo::ComputeLayout()
{
    const double side = TakePictureSize();
    // When the planet is farther than 0.01 from the star, that distance fills 0.4 of the shorter
    // picture side, scaled by HeavierFraction. For example, side 300, fraction 0.9 and distance 2
    // give 0.9*0.4*300/2 = 54 pixels per unit. Otherwise HelioDistance sets the scale against the
    // picture height. When neither branch applies, the scale keeps its old value.
    if (M.GeoDistance > 0.01) S.Pixels.GeoWindowScale = float(M.HeavierFraction * 0.4 * side / M.GeoDistance);
    else if (M.HelioDistance > 0.1 || (S.P.geoLayoutAnyHelioDistance && M.HelioDistance > 0))
        S.Pixels.GeoWindowScale = float(M.HeavierFraction * 0.7 * S.Pixels.GeoPicHeight / M.HelioDistance);
}

void Form_Geo::DrawLighterStarGeo(int x, int y)
{
    // Builds the star as one symbol of rays, an outlined disc and a ring, and combines it with the
    // picture at once. The fill style is set back to solid afterwards.
    const int R = S.Pixels.GeoStarPixRadius;
    const StarRays r = RaysOfRadius(R);
    Symbol s;
    s.Rays(r.ray, R, r.diagonal, r.diagonalInner, Q(M.XorColor));
    s.Circle(S.Pixels.GeoStarPixOutline, Q(M.XorColor), Q(M.LighterStarColor));
    s.Circle(S.Pixels.GeoStarPixRadius, Q(M.XorColor));
    Pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*Pic, s, x, y);
    Pic->FillStyleValue = FillStyle::Solid;
}

void Form_Geo::DrawPlanetGeo(int x, int y, int radius)
{
    Symbol s;
    s.Circle(radius, Q(M.XorColor), Q(M.LighterStarColor));
    s.Circle(radius + 1, Q(M.XorColor));
    XorSymbol(*Pic, s, x, y);
}

void Form_Geo::Redraw()
{
    // A body without rays is sized like the body in the view window.
    const bool plainDisc = !S.P.lighterStarRays;
    // Only the plain disc uses discRadius. With rays, the star takes the view's radius unscaled,
    // and its outline is one pixel larger.
    const int discRadius =
        S.P.smallBodiesFollowZoom ? FollowZoom(S.Pixels.LighterStarPixRadius) : S.Pixels.LighterStarPixRadius;
    if (!plainDisc) {
        S.Pixels.GeoStarPixRadius = S.Pixels.LighterStarPixRadius;
        S.Pixels.GeoStarPixOutline = S.Pixels.GeoStarPixRadius + 1;
    }
    // The influence circle's radius in pixels is LighterSizeFactor times the window scale that
    // ComputeLayout set, rounded by CInt.
    S.Pixels.GeoStarDiscRadius = CInt(M.LighterSizeFactor * S.Pixels.GeoWindowScale);
    RedrawBegin();
    // With geoAxesFull the axes run through the centre. Otherwise they stop twice the star's
    // radius short of it.
    RedrawAxes(S.P.geoAxesFull ? 0 : 2 * S.Pixels.GeoStarPixRadius);

    Pic->DrawStyleValue = DrawStyle::Dash;
    Pic->FillStyleValue = FillStyle::Transparent;
    // The lighter star's sphere of influence, at every redraw.
    if (M.MassRatio < 0.25)
        Pic->Circle(S.Pixels.GeoCenterX, S.Pixels.GeoCenterY, S.Pixels.GeoStarDiscRadius, InfluenceColor);
    Pic->DrawStyleValue = DrawStyle::Solid;

    // The ellipse is skipped when LighterFraction is 0.01 or less. The velocity relative to the
    // lighter star is the planet's own less HeavierFraction times the stars' velocity.
    if (M.LighterFraction > 0.01 && M.Options.OsculatingOn) {
        const auto& st = M.SimulationState;
        const double k = std::sqrt(M.LighterFraction);
        DrawOsculating(M.GeoX, M.GeoY, (st.PlanetVX - M.HeavierFraction * st.StarsVX) / k,
                       (st.PlanetVY - M.HeavierFraction * st.StarsVY) / k);
    }
    Caption();
    RedrawStartMark();
    // A disc radius of 5 draws a disc of 5 and a ring of 6.
    if (plainDisc) DrawPlanetGeo(S.Pixels.GeoCenterX, S.Pixels.GeoCenterY, discRadius);
    else DrawLighterStarGeo(S.Pixels.GeoCenterX, S.Pixels.GeoCenterY);
    RedrawPlanetHead();
}

void Form_Geo::Caption() { RedrawStripAndCaption(S.P.geoCaption, S.P.geoStripText, 0); }

void Form_Geo::DrawOsculating(double x, double y, double vx, double vy)
{
    DrawOsculatingEllipse(*Pic, S.P.geoMember, Place(), x, y, vx, vy);
}

void Form_Geo::Mnu_Oscul_Click()
{
    // Draws one ellipse on demand. It draws only where v squared times r is below 2, the
    // bound-orbit test; for example v = 1 and r = 1.5 give 1.5, which draws.
    if (!(M.LighterFraction > 0.01)) return;
    const auto& st = M.SimulationState;
    const double k = std::sqrt(M.LighterFraction);
    const double vx = (st.PlanetVX - M.HeavierFraction * st.StarsVX) / k;
    const double vy = (st.PlanetVY - M.HeavierFraction * st.StarsVY) / k;
    if ((vx * vx + vy * vy) * std::sqrt(M.GeoX * M.GeoX + M.GeoY * M.GeoY) < 2) DrawOsculating(M.GeoX, M.GeoY, vx, vy);
}

} // namespace orr::frames::views
