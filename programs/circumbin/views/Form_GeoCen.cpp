/*
 * Describes the two-pane window that pairs the lighter star's frame with the centre-of-mass frame.
 * CircumbinDesign starts from the shared TwoPaneWindow description and then overrides its menus,
 * its centre-pane layout and its osculating-orbit settings. RedrawScene begins the drawing, then
 * redraws the lighter-star pane before the second pane.
 */
#include "Form_GeoCen.h"

#include "DesignParts.h"

namespace circumbin::views {

WindowDesign Form_GeoCen::CircumbinDesign()
{
    WindowDesign s = TwoPaneWindow(GeoCenView, Frame::Lighter, QStringLiteral("Pic_Geo"), Frame::Center,
                                   QStringLiteral("Pic_Cen"));
    s.switchItems = {{HelioView, QStringLiteral("&Heavier Star Frame")},
                     {PlanetView, QStringLiteral("&Lighter Star Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Heavier Star and C-of-&M")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")}};
    // In this window the Examples item of the context menu starts disabled.
    s.contextExamplesEnabled = false;
    s.centerLayout = CenterLayout::Shifted;
    s.centerScaleFactor = 0.5;
    s.reverseMovesStepCount = true;
    s.picture1PopsUp = true;
    s.goOsculating = GoOsculating::LighterPane;
    s.zoomSetsRays = true;
    // Osculating ellipses about the lighter star are limited to radius 1.5 here, against 2.5 in
    // the lighter star's own window.
    s.lighterMember.rMax = 1.5;
    s.lighterMember.keepMode = true;
    return s;
}

Form_GeoCen::Form_GeoCen(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_GeoCen::RedrawScene()
{
    Begin();
    RedrawLighterPane(panes[0]);
    RedrawSecondPane(panes[1]);
}

} // namespace circumbin::views
