// The two-pane view window: beside each other, the heavier star's frame and the centre-of-mass frame.
#pragma once

#include "ViewWindow.h"

namespace orr::frames::views {

class Form_HelCen : public ViewWindow {
    Q_OBJECT
public:
    explicit Form_HelCen(ViewSet& set, const WindowDesign& design);

    void RedrawScene() override;

protected:
};

} // namespace orr::frames::views
