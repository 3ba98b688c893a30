/*
 * Redraws the one pane in a fixed order: axes, title, trace colours, places, the star's orbit, the
 * start mark, and last the heads on top.
 */
#include "Form_Cen.h"


namespace orr::frames::views {

Form_Cen::Form_Cen(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_Cen::RedrawScene()
{
    Pane& p = panes[0];
    Begin();
    StepAxes(p, false);
    StepTitle(p);
    StepTraceColors();
    StepPlaces(p);
    DrawStarOrbit(p);
    StepStart(p);
    StepHeads(p);
}

} // namespace orr::frames::views
