// The small window of the lighter star's frame: the planet's motion about
// the lighter star, with the star's symbol, the dashed circle of its
// influence for a small mass ratio and the osculating ellipse about it.
#pragma once

#include "SmallFrameWindow.h"

namespace orr::frames::views {

class Form_Geo : public SmallFrameWindow {
    Q_OBJECT
public:
    explicit Form_Geo(ViewSet& set);
    PanePicture* const Pic_Geo;

    void ComputeLayout() override;  // ComputeGeoLayout
    void Redraw() override;         // RedrawGeoWindow
    void Caption() override;        // CaptionGeoWindow
    // DrawOsculatingEllipseGeo
    void DrawOsculating(double x, double y, double vx, double vy) override;
    void Mnu_Oscul_Click() override;
    void DrawLighterStarGeo(int x, int y);
    // The lighter body without rays: a disc of `radius` and its ring one larger.
    void DrawPlanetGeo(int x, int y, int radius);
};

} // namespace orr::frames::views
