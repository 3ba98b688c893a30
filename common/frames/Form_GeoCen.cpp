/*
 * Redraws two panes: the lighter star's frame in the first, then the second pane.
 */
#include "Form_GeoCen.h"


namespace orr::frames::views {

Form_GeoCen::Form_GeoCen(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_GeoCen::RedrawScene()
{
    Begin();
    RedrawLighterPane(panes[0]);
    RedrawSecondPane(panes[1]);
}

} // namespace orr::frames::views
