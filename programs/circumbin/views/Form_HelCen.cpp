/*
 * Describes the two-pane window that pairs the heavier star's frame with the centre-of-mass frame.
 * CircumbinDesign starts from TwoPaneWindow, then sets its menus, a narrow title for the second
 * pane, a centred layout and the osculating settings. RedrawScene begins the drawing, then redraws
 * the heavier-star pane before the second pane.
 */
#include "Form_HelCen.h"

#include "DesignParts.h"

namespace circumbin::views {

WindowDesign Form_HelCen::CircumbinDesign()
{
    WindowDesign s = TwoPaneWindow(HelCenView, Frame::Heavier, QStringLiteral("Pic_Helio"), Frame::Center,
                                   QStringLiteral("Pic_Cen"));
    s.howToCaption = QStringLiteral("&How To ... ");
    s.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {GeoCenView, QStringLiteral("C-of-&M and Lighter Star")}};
    s.titles[1] = NarrowTitle();
    s.centerLayout = CenterLayout::Centred;
    // Here the stop strip is TextHeight("R") high, without the extra 3 pixels.
    s.stopStripPlusThree = false;
    s.increaseFloor = 20;
    s.goOsculating = GoOsculating::HeavierPane;
    s.zoomSetsRays = true;
    s.heavierMember.rMax = 2.5;
    return s;
}

Form_HelCen::Form_HelCen(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_HelCen::RedrawScene()
{
    Begin();
    RedrawHeavierPane(panes[0]);
    RedrawSecondPane(panes[1]);
}

} // namespace circumbin::views
