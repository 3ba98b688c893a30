// The two-pane view window: beside each other, the frames of the heavier and of the lighter star.
#pragma once

#include "ViewWindow.h"

namespace orr::frames::views {

class Form_HelGeo : public ViewWindow {
    Q_OBJECT
public:
    explicit Form_HelGeo(ViewSet& set, const WindowDesign& design);

    void RedrawScene() override;

protected:
};

} // namespace orr::frames::views
