/*
 * Redraws the one pane as the heavier star's frame, after Begin.
 */
#include "Form_Helio.h"


namespace orr::frames::views {

Form_Helio::Form_Helio(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_Helio::RedrawScene()
{
    Begin();
    RedrawHeavierPane(panes[0]);
}

} // namespace orr::frames::views
