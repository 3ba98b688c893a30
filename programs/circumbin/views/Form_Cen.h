// The view window of the centre-of-mass frame.
#pragma once

#include "ViewWindow.h"

namespace circumbin::views {

class Form_Cen : public ViewWindow {
    Q_OBJECT
public:
    explicit Form_Cen(ViewSet& set, const WindowDesign& design = CircumbinDesign());
    static WindowDesign CircumbinDesign();

    void RedrawScene() override;

protected:
};

} // namespace circumbin::views
