// The small window of the heavier star's frame: the planet's motion about
// the heavier star, with the star's symbol and the osculating ellipse about it.
#pragma once

#include "SmallFrameWindow.h"

namespace orr::frames::views {

class Form_Hel : public SmallFrameWindow {
    Q_OBJECT
public:
    explicit Form_Hel(ViewSet& set);
    PanePicture* const Pic_Hel;

    void ComputeLayout() override;  // ComputeHelLayout
    void Redraw() override;         // RedrawHelWindow
    void Caption() override;        // CaptionHelWindow
    // DrawOsculatingEllipseHel
    void DrawOsculating(double x, double y, double vx, double vy) override;
    void Mnu_Oscul_Click() override;
    void DrawHeavierStarHel(int x, int y);
};

} // namespace orr::frames::views
