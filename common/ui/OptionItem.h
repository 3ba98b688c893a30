// An option flag shown as the check mark of its menu item and toggled by it.
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>

namespace orr {

QAction* AddOptionItem(QMenu* menu, const QString& caption, bool* flag, std::function<void()> changed = {});
// Brings an item's check mark into step with its flag.
void SyncOptionItem(QAction* item, bool flag);

} // namespace orr
