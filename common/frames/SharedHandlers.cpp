/*
 * Small menu and mouse handlers that act only on the values passed in: time marks, trace width,
 * timer interval and option flags. Where a menu item is toggled, its check state is flipped first
 * and the value follows from it.
 */
#include "SharedHandlers.h"

#include <QCursor>

namespace orr::frames::shared {

void NoTimeMarks(int& timeMarks) { timeMarks = 0; }

void PopUpOnRightButton(QMenu* contextMenu, Qt::MouseButton button)
{
    if (button == Qt::RightButton && contextMenu) contextMenu->popup(QCursor::pos());
}

void SpeedChanged(QTimer& timer, const orr::HScrollBar& speed) { timer.setInterval(speed.Value()); }

void ToggleThick(QAction* item, int& traceWidth)
{
    if (item->isChecked()) {
        item->setChecked(false);
        traceWidth = 1;
    } else {
        item->setChecked(true);
        traceWidth = 2;
    }
}

void ToggleOption(QAction* item, bool& flag)
{
    item->setChecked(!item->isChecked());
    flag = item->isChecked();
}

} // namespace orr::frames::shared
