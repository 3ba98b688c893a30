#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace orr {

QRect FitIntoArea(const QRect& frame, const QRect& area, const QSize& minimum)
{
    if (area.isEmpty()) return frame;
    const int w = std::max(std::min(frame.width(), area.width()), minimum.width());
    const int h = std::max(std::min(frame.height(), area.height()), minimum.height());
    // Moved in from the right and bottom first, so that a window larger than
    // the area keeps its top-left corner (its title bar) on it.
    const int x = std::max(std::min(frame.x(), area.right() + 1 - w), area.left());
    const int y = std::max(std::min(frame.y(), area.bottom() + 1 - h), area.top());
    return QRect(x, y, w, h);
}

std::optional<QRect> PlaceBeside(const QRect& frame, const std::vector<QRect>& open, const QRect& area,
                                 const QSize& minimum)
{
    const int narrowest = std::max(minimum.width(), (frame.width() + 1) / 2);
    auto freeOfOthers = [&](const QRect& r) {
        return std::none_of(open.begin(), open.end(), [&](const QRect& o) { return o.intersects(r); });
    };
    for (const QRect& next : open) {
        // The right side first: the windows of a program open from the left.
        const int roomRight = area.right() - next.right();
        const int roomLeft = next.left() - area.left();
        for (const bool right : {true, false}) {
            const int room = right ? roomRight : roomLeft;
            if (room < narrowest) continue;
            const int w = std::min(frame.width(), room);
            // At its own height, or else level with the window it goes beside.
            for (const int top : {frame.y(), next.y()}) {
                QRect r(right ? next.right() + 1 : next.left() - w, top, w, frame.height());
                r = FitIntoArea(r, area, QSize(w, minimum.height()));
                if (freeOfOthers(r)) return r;
            }
        }
    }
    return std::nullopt;
}

namespace {

bool placedWindow(const QWidget* w)
{
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
        return true;
    default:
        return false; // menus, tool tips, splash screens place themselves
    }
}

// The window frame's width at each side. Before a window is first mapped its
// own frame is unknown: it is taken to be that of another window of the
// program, which the same window manager decorates alike.
QMargins frameMargins(const QWidget* w, const std::vector<QPointer<QWidget>>& shown)
{
    auto of = [](const QWidget* x) {
        const QRect f = x->frameGeometry(), g = x->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    const QMargins own = of(w);
    if (!own.isNull()) return own;
    for (const auto& x : shown)
        if (x && x != w && x->isVisible() && !of(x).isNull()) return of(x);
    return own;
}

QSize smallest(const QWidget* w)
{
    QSize s = w->minimumSize();
    const QSize hint = w->minimumSizeHint();
    if (hint.isValid()) s = s.expandedTo(hint);
    return s;
}

QRect availableArea(const QWidget* w)
{
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

class Placement : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (placedWindow(w)) place(w);
        }
        return false;
    }

private:
    void place(QWidget* w)
    {
        std::erase_if(shown_, [](const QPointer<QWidget>& x) { return !x; });
        const bool first = std::find(shown_.begin(), shown_.end(), w) == shown_.end();
        if (first) shown_.push_back(w);
        const QRect area = availableArea(w);
        if (area.isEmpty()) return;
        const QMargins m = frameMargins(w, shown_);
        const QSize edges(m.left() + m.right(), m.top() + m.bottom());
        const QSize minimum = smallest(w) + edges;
        // A window the program gave no place would be put wherever the window
        // manager likes: it opens at the middle of the screen instead.
        QRect frame(w->pos(), w->size() + edges);
        if (!w->testAttribute(Qt::WA_Moved)) frame.moveCenter(area.center());
        QRect to = FitIntoArea(frame, area, minimum);
        if (first && !w->isModal()) {
            std::vector<QRect> open;
            for (const auto& x : shown_)
                if (x && x != w && x->isVisible() && x->windowType() != Qt::Popup) open.push_back(x->frameGeometry());
            // Only a window that would cover the main window moves: one that
            // the program stacks over another companion is meant to be there.
            const bool over = !open.empty() && open.front().intersects(to) && shown_.front() != w;
            if (over)
                if (auto beside = PlaceBeside(to, open, area, minimum)) to = *beside;
        }
        apply(w, to, edges);
        if (first) {
            // The window manager tells the frame's size only once the window
            // is mapped: the frame is checked again then.
            QPointer<QWidget> later(w);
            QTimer::singleShot(200, this, [later, this] {
                if (!later || !later->isVisible()) return;
                const QMargins m2 = frameMargins(later, shown_);
                const QSize edges2(m2.left() + m2.right(), m2.top() + m2.bottom());
                const QRect frame2(later->pos(), later->size() + edges2);
                const QRect to2 = FitIntoArea(frame2, availableArea(later), smallest(later) + edges2);
                if (to2 != frame2) apply(later, to2, edges2);
            });
        }
    }
    static void apply(QWidget* w, const QRect& frame, const QSize& edges)
    {
        if (frame.topLeft() != w->pos()) w->move(frame.topLeft());
        const QSize client = frame.size() - edges;
        if (client != w->size()) w->resize(client);
    }

    std::vector<QPointer<QWidget>> shown_; // in the order of their first showing
};

} // namespace

void InstallWindowPlacement(QApplication& app) { app.installEventFilter(new Placement(&app)); }

} // namespace orr
