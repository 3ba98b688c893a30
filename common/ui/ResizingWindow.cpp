/*
 * Routes the central surface's resizes and the window's state changes into one guarded
 * Form_Resize, which sizes the pictures before loading and runs the subclass's own resize
 * afterwards. KeepControlsWhole raises the minimum width from the controls placed on the surface.
 */
#include "ResizingWindow.h"

#include "PictureBox.h"
#include "Twips.h"

#include <QEvent>
#include <algorithm>

namespace orr {

ResizingWindow::ResizingWindow(QWidget* parent) : QMainWindow(parent) {}

void ResizingWindow::FollowSurface(QWidget* surface)
{
    surface_ = surface;
    setCentralWidget(surface);
    // Without this filter the surface's resizes would never reach eventFilter.
    surface->installEventFilter(this);
}

void ResizingWindow::KeepControlsWhole()
{
    if (!surface_) return;
    int right = 0;
    for (QWidget* c : surface_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isHidden() || qobject_cast<PictureBox*>(c)) continue;
        // geometry().right() is the last pixel column, so +1 gives the edge: a control ending at
        // column 499 makes right 500.
        right = std::max(right, c->geometry().right() + 1);
    }
    // The surface spans the window's width.
    if (right > 0) setMinimumWidth(std::max(minimumWidth(), right + tw(120)));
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
    // Passing the event on lets the surface still handle its own resize.
    return QMainWindow::eventFilter(o, e);
}

void ResizingWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

} // namespace orr
