#include "Form_HelGeo.h"

#include "DesignParts.h"

namespace circumbin::views {

WindowDesign Form_HelGeo::CircumbinDesign()
{
    WindowDesign s = TwoPaneWindow(HelGeoView, Frame::Heavier, QStringLiteral("Pic_Helio"), Frame::Lighter,
                                   QStringLiteral("Pic_Geo"));
    // What another window covers is lost until the next redraw.
    s.keepsBackground = false;
    s.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("Center-of-Mass &Frame")},
                     {HelCenView, QStringLiteral("Heavier and C-of-&M")},
                     {GeoCenView, QStringLiteral("Lighter and &C-of-M")}};
    s.titles[1] = NarrowTitle();
    s.restartStepLimit = 2000000000;
    s.changeStepFactor = 1.25;
    s.goOsculating = GoOsculating::LighterThenHeavierPane;
    s.heavierMember.rMax = 2.5;
    s.lighterMember.rMax = 1.5;
    s.lighterMember.focusFilled = false;
    return s;
}

Form_HelGeo::Form_HelGeo(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_HelGeo::RedrawScene()
{
    Begin();
    // The ellipse about the lighter star goes into its pane before that pane is drawn.
    RedrawHeavierPane(panes[0], &panes[1]);
    RedrawSecondPane(panes[1]);
}

} // namespace circumbin::views
