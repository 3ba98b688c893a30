// The view window of the lighter star's frame.
#pragma once

#include "ViewWindow.h"

namespace orr::frames::views {

class Form_Planet : public ViewWindow {
    Q_OBJECT
public:
    explicit Form_Planet(ViewSet& set, const WindowDesign& design);

    void RedrawScene() override;

protected:
};

} // namespace orr::frames::views
