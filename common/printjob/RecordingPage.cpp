/*
 * Resets a canvas's scale, draw mode, line style and pen colour in place, and touches nothing else
 * on it.
 */
#include "RecordingPage.h"

namespace printjob {

void BlackPenPixelPage(orr::Canvas& page)
{
    page.setScaleMode(orr::ScaleMode::Pixels);
    page.DrawModeValue = orr::DrawMode::Copy;
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.ForeColor = QColor(0, 0, 0);
}

} // namespace printjob
