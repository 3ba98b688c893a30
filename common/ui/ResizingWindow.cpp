#include "ResizingWindow.h"

#include <QEvent>

namespace orr {

ResizingWindow::ResizingWindow(QWidget* parent) : QMainWindow(parent) {}

void ResizingWindow::FollowSurface(QWidget* surface)
{
    surface_ = surface;
    setCentralWidget(surface);
    surface->installEventFilter(this);
}

QWidget* ResizingWindow::NewSurface()
{
    auto* surface = new QWidget(this);
    FollowSurface(surface);
    return surface;
}

void ResizingWindow::Form_Resize()
{
    if (!loaded_) {
        if (!isMinimized()) SizeBeforeLoad();
        return;
    }
    if (resizing_) return;
    resizing_ = true;
    ResizeLoaded();
    resizing_ = false;
}

bool ResizingWindow::eventFilter(QObject* o, QEvent* e)
{
    if (surface_ && o == surface_ && e->type() == QEvent::Resize) Form_Resize();
    return QMainWindow::eventFilter(o, e);
}

void ResizingWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

} // namespace orr
