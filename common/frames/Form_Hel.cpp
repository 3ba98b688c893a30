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
    if (M.GeoDistance > 0.05) M.HelWindowScale = float(M.HeavierFraction * 0.4 * side / M.GeoDistance);
    else if (M.HelioDistance != 0) M.HelWindowScale = float(M.HeavierFraction * 0.7 * side / M.HelioDistance);
}

void Form_Hel::DrawHeavierStarHel(int x, int y)
{
    const int R = M.HelStarPixRadius;
    const QColor c = Q(M.HeavierStarColor);
    const Symbol s = StarSymbol(R, M.HelStarPixOutline, M.HelStarPixRing, M.HelStarPixCore, RaysOfRadius(R), c,
                                S.P.helRaysInStarColor ? c : Q(M.XorColor), Q(M.HeadColor));
    Pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*Pic, s, x, y);
    Pic->FillStyleValue = FillStyle::Solid;
}

void Form_Hel::Redraw()
{
    M.HelStarPixRadius =
        S.P.smallBodiesFollowZoom ? FollowZoom(M.HeavierStarPixRadius) : M.HeavierStarPixRadius;
    M.HelStarPixOutline = M.HelStarPixRadius + 1;
    M.HelStarPixRing = CInt(0.75 * M.HelStarPixRadius);
    M.HelStarPixCore = CInt(0.5 * M.HelStarPixRadius);
    if (!isVisible()) show();
    RedrawBegin();
    RedrawAxes(2 * M.HelStarPixRadius);

    if (M.Options.OsculatingOn) {
        M.ComputeHelio();
        const double k = std::sqrt(M.HeavierFraction);
        DrawOsculating(M.HelioX, M.HelioY, M.HelioVX / k, M.HelioVY / k);
    }
    Caption();
    RedrawStartMark();
    DrawHeavierStarHel(M.HelCenterX, M.HelCenterY);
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
    const double x = st.PlanetX + mu2 * st.StarsX;
    const double y = st.PlanetY + mu2 * st.StarsY;
    const double vx = (st.PlanetVX + mu2 * st.StarsVX) / k;
    const double vy = (st.PlanetVY + mu2 * st.StarsVY) / k;
    if ((vx * vx + vy * vy) * std::sqrt(x * x + y * y) < 2) DrawOsculating(x, y, vx, vy);
}

} // namespace orr::frames::views
