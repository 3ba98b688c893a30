/*
 * Redraws two panes: the heavier star's frame in the first, then the second pane.
 */
#include "Form_HelCen.h"


namespace orr::frames::views {

Form_HelCen::Form_HelCen(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_HelCen::RedrawScene()
{
    Begin();
    RedrawHeavierPane(panes[0]);
    RedrawSecondPane(panes[1]);
}

} // namespace orr::frames::views
