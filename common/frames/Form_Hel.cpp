/*
 * Draws the small window of the heavier star's frame. ComputeLayout sets HelWindowScale from the
 * picture size. Redraw derives the star's pixel sizes, shows the window if needed, then draws the
 * cleared picture, the axes, the osculating ellipse about the heavier star, the caption, the start
 * mark, the star symbol and the planet head, in that order.
 */
#include "Form_Hel.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

using namespace orr;

namespace orr::frames::views {

Form_Hel::Form_Hel(ViewSet& set) : SmallFrameWindow(set, false), Pic_Hel(Pic) {}

void Form_Hel::ComputeLayout()
{
    const double side = TakePictureSize();
    // Above a distance of 0.05, the planet's distance from the lighter star sets the scale,
    // filling 0.4 of the side. Otherwise a nonzero HelioDistance fills 0.7 of it. When both fail,
    // the scale keeps its old value.
    if (M.GeoDistance > 0.05) S.Pixels.HelWindowScale = float(M.HeavierFraction * 0.4 * side / M.GeoDistance);
    else if (M.HelioDistance != 0) S.Pixels.HelWindowScale = float(M.HeavierFraction * 0.7 * side / M.HelioDistance);
}

void Form_Hel::DrawHeavierStarHel(int x, int y)
{
    const int R = S.Pixels.HelStarPixRadius;
    const QColor c = Q(M.HeavierStarColor);
    const Symbol s = StarSymbol(R, S.Pixels.HelStarPixOutline, S.Pixels.HelStarPixRing, S.Pixels.HelStarPixCore,
                                RaysOfRadius(R), c, S.P.helRaysInStarColor ? c : Q(M.XorColor), Q(M.HeadColor));
    Pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*Pic, s, x, y);
    Pic->FillStyleValue = FillStyle::Solid;
}

void Form_Hel::Redraw()
{
    // Outline, ring and core follow this radius. A radius of 8 gives outline 9, ring 6 and core 4.
    S.Pixels.HelStarPixRadius =
        S.P.smallBodiesFollowZoom ? FollowZoom(S.Pixels.HeavierStarPixRadius) : S.Pixels.HeavierStarPixRadius;
    S.Pixels.HelStarPixOutline = S.Pixels.HelStarPixRadius + 1;
    S.Pixels.HelStarPixRing = CInt(0.75 * S.Pixels.HelStarPixRadius);
    S.Pixels.HelStarPixCore = CInt(0.5 * S.Pixels.HelStarPixRadius);
    if (!isVisible()) show();
    RedrawBegin();
    RedrawAxes(2 * S.Pixels.HelStarPixRadius);

    if (M.Options.OsculatingOn) {
        // The Helio place and velocity are read only after ComputeHelio has run.
        M.ComputeHelio();
        const double k = std::sqrt(M.HeavierFraction);
        DrawOsculating(M.HelioX, M.HelioY, M.HelioVX / k, M.HelioVY / k);
    }
    Caption();
    RedrawStartMark();
    DrawHeavierStarHel(S.Pixels.HelCenterX, S.Pixels.HelCenterY);
    RedrawPlanetHead();
}

void Form_Hel::Caption() { RedrawStripAndCaption(S.P.helCaption, S.P.helStripText, S.P.helStripHeight); }

void Form_Hel::DrawOsculating(double x, double y, double vx, double vy)
{
    DrawOsculatingEllipse(*Pic, S.P.helMember, Place(), x, y, vx, vy);
}

void Form_Hel::Mnu_Oscul_Click()
{
    const auto& st = M.SimulationState;
    const double mu2 = M.LighterFraction;
    const double k = std::sqrt(M.HeavierFraction);
    // Place and velocity relative to the heavier star come from the simulation state plus
    // LighterFraction times the stars' values. The velocity is divided by the root of
    // HeavierFraction, as in Redraw.
    const double x = st.PlanetX + mu2 * st.StarsX;
    const double y = st.PlanetY + mu2 * st.StarsY;
    const double vx = (st.PlanetVX + mu2 * st.StarsVX) / k;
    const double vy = (st.PlanetVY + mu2 * st.StarsVY) / k;
    // An ellipse is drawn only where v squared times r is below 2.
    if ((vx * vx + vy * vy) * std::sqrt(x * x + y * y) < 2) DrawOsculating(x, y, vx, vy);
}

} // namespace orr::frames::views
