// The view window of the heavier star's frame.
#pragma once

#include "ViewWindow.h"

namespace orr::frames::views {

class Form_Helio : public ViewWindow {
    Q_OBJECT
public:
    explicit Form_Helio(ViewSet& set, const WindowDesign& design);

    void RedrawScene() override;
};

} // namespace orr::frames::views
