/*
 * Redraws the one pane as the lighter star's frame, after Begin.
 */
#include "Form_Planet.h"


namespace orr::frames::views {

Form_Planet::Form_Planet(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_Planet::RedrawScene()
{
    Begin();
    RedrawLighterPane(panes[0]);
}

} // namespace orr::frames::views
