/*
 * Binds a checkable menu item to a bool the caller owns: each trigger writes the new state into
 * the flag, then calls changed if one is set.
 */
#include "OptionItem.h"

namespace orr {

QAction* AddOptionItem(QMenu* menu, const QString& caption, bool* flag, std::function<void()> changed)
{
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    a->setChecked(*flag);
    QObject::connect(a, &QAction::triggered, a, [a, flag, changed](bool on) {
        *flag = on;
        a->setChecked(on);
        if (changed) changed();
    });
    return a;
}

void SyncOptionItem(QAction* item, bool flag)
{
    if (item->isChecked() != flag) item->setChecked(flag);
}

} // namespace orr
