/*
 * Describes the single-pane window of the lighter star's frame and redraws its pane.
 * CircumbinDesign builds the WindowDesign field by field rather than from TwoPaneWindow: captions,
 * menus with per-revolution time marks, a context menu with Reverse before Erase, and the
 * osculating behaviour. RedrawScene begins the drawing and draws the one lighter-star pane.
 */
#include "Form_Planet.h"

#include "DesignParts.h"

namespace circumbin::views {

WindowDesign Form_Planet::CircumbinDesign()
{
    WindowDesign s;
    s.code = PlanetView;
    s.caption = QStringLiteral(" Double Star with a Planet");
    s.designWidth = 6300;
    s.designHeight = 7110;
    s.paneCount = 1;
    s.frames[0] = Frame::Lighter;
    s.paneNames[0] = QStringLiteral("Pic_Cen");
    s.marksCaption = QStringLiteral("Time &Marks");
    PerRevolutionMarks(s);
    s.extraItems = {{true, QStringLiteral("Additional &Window")}, {false, QStringLiteral("Add &Frame of 2nd Star")}};
    s.switchItems = {{CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelioView, QStringLiteral("&Frame of Heavier Star")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("&Heavier Star and C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M")}};
    s.contextItems = ContextMenu(ReverseThenErase);
    // Erase here redraws the panes only and adds no osculating ellipse afterwards.
    s.eraseOsculating = EraseOsculating::None;
    // Go and Pause draw the ellipse in this pane, then in the small windows whose flags are set.
    s.goOsculating = GoOsculating::LighterPaneAndSmall;
    s.goNotesOsculatingTime = true;
    s.headRedrawsSmall = true;
    s.lighterMember.rMax = 2.5;
    return s;
}

Form_Planet::Form_Planet(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_Planet::RedrawScene()
{
    Begin();
    RedrawLighterPane(panes[0]);
}

} // namespace circumbin::views
