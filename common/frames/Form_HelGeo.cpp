#include "Form_HelGeo.h"


namespace orr::frames::views {

Form_HelGeo::Form_HelGeo(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_HelGeo::RedrawScene()
{
    Begin();
    // The ellipse about the lighter star goes into its pane before that pane is drawn.
    RedrawHeavierPane(panes[0], &panes[1]);
    RedrawSecondPane(panes[1]);
}

} // namespace orr::frames::views
