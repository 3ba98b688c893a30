// The view window of the centre-of-mass frame.
#pragma once

#include "ViewWindow.h"

namespace orr::frames::views {

class Form_Cen : public ViewWindow {
    Q_OBJECT
public:
    explicit Form_Cen(ViewSet& set, const WindowDesign& design);

    void RedrawScene() override;

protected:
};

} // namespace orr::frames::views
