/*
 * Calls a callback each time focus reaches a given window from a different ordinary window of the
 * program. Modal boxes, popups, tooltips and focus leaving the program (a null window) are
 * skipped, so `last` keeps the window before them.
 */
#include "WindowVisits.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace orr {

void OnWindowEntered(QWidget* window, std::function<void()> entered)
{
    // The last ordinary window of the program that had the focus.
    auto last = std::make_shared<QPointer<QWindow>>();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window,
                     [window, last, entered = std::move(entered)](QWindow* w) {
                         if (!w || w->modality() != Qt::NonModal || w->type() == Qt::Popup ||
                             w->type() == Qt::ToolTip)
                             return;
                         // Returning from a skipped window finds `last` already equal to `window`,
                         // so nothing is called. The connection's context is `window`, so it ends
                         // when the window is destroyed.
                         if (w == window->windowHandle() && *last != w) entered();
                         *last = w;
                     });
}

} // namespace orr
