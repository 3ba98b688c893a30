#include "ActivationSource.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace orr::frames {

namespace {
struct FocusHistory {
    QPointer<QWindow> previous, current;
};

FocusHistory& history()
{
    static FocusHistory h;
    return h;
}

QWidget* widgetOf(QWindow* w)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == w) return t;
    return nullptr;
}
} // namespace

void TrackActivations()
{
    static bool started = false;
    if (started || !qApp) return;
    started = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
        history().previous = history().current;
        history().current = w;
    });
    history().current = QGuiApplication::focusWindow();
}

bool ActivatedFromProgramWindow(QWidget* window)
{
    const FocusHistory& h = history();
    // The focus report may come before or after the window hears of its activation.
    QWindow* before = h.current == window->windowHandle() ? h.previous.data() : h.current.data();
    // Nothing before: another application, or a box that is gone already.
    if (!before || before == window->windowHandle()) return false;
    QWidget* w = widgetOf(before);
    if (!w) return false;
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isModal()) return false;
    if (w->windowTitle() == QLatin1String("Orrerium Help")) return false;
    return true;
}

} // namespace orr::frames
