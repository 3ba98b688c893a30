// The view window of the heavier star's frame.
#pragma once

#include "ViewWindow.h"

namespace circumbin::views {

class Form_Helio : public ViewWindow {
    Q_OBJECT
public:
    explicit Form_Helio(ViewSet& set, const WindowDesign& design = CircumbinDesign());
    static WindowDesign CircumbinDesign();

    void RedrawScene() override;
    void hook() override;

protected:
};

} // namespace circumbin::views
