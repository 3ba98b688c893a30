// The view window of the lighter star's frame.
#pragma once

#include "ViewWindow.h"

namespace circumbin::views {

class Form_Planet : public ViewWindow {
    Q_OBJECT
public:
    explicit Form_Planet(ViewSet& set, const WindowDesign& design = CircumbinDesign());
    static WindowDesign CircumbinDesign();

    void RedrawScene() override;

protected:
};

} // namespace circumbin::views
