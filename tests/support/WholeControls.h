// What a user cannot read in a window: controls that stick out of the part of
// the window that holds them, captions cut by their control, captions that
// run into each other, lists that show a part of a row.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace whole {

inline QString nameOf(const QWidget* w)
{
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

inline QString shownText(QString t) { return t.remove(QLatin1Char('&')); }

// The part of a caption's control that its text covers, in the parent's
// coordinates; empty for a control without a caption of one line.
inline QRect captionRect(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap() || l->text().contains(QLatin1Char('\n')) ||
            l->textFormat() == Qt::RichText)
            return QRect();
        const QRect c = l->contentsRect().translated(l->pos());
        const int tw = fm.horizontalAdvance(shownText(l->text()));
        const Qt::Alignment a = l->alignment();
        const int x = a & Qt::AlignRight ? c.right() + 1 - tw : a & Qt::AlignHCenter ? c.center().x() - tw / 2 : c.left();
        return QRect(x, c.top(), tw, c.height());
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return QRect();
        int extra = 8; // the frame and padding of a push button
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
            extra = b->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
        return QRect(b->pos(), QSize(fm.horizontalAdvance(shownText(b->text())) + extra, b->height()));
    }
    return QRect();
}

// Descriptions of every fault in `window` as it stands; empty when all is whole.
inline QStringList Faults(QWidget* window)
{
    QStringList faults;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisibleTo(window) || w->isWindow()) continue;
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w);
        if (!control) continue;
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QAbstractButton*>(parent) || qobject_cast<QListWidget*>(parent) || qobject_cast<QLineEdit*>(parent)) continue;
        if (!parent->rect().contains(w->geometry()))
            faults << nameOf(w) + QStringLiteral(" sticks out of its place");
        const QRect caption = captionRect(w);
        if (!caption.isEmpty()) {
            if (caption.width() > w->width() + (qobject_cast<QLabel*>(w) ? 0 : 2) ||
                QFontMetrics(w->font()).height() > w->height())
                faults << nameOf(w) + QStringLiteral(" is cut");
            for (QWidget* o : all) {
                if (o == w || o->parentWidget() != parent || !o->isVisibleTo(window)) continue;
                const QRect other = captionRect(o);
                if (other.isEmpty() || nameOf(o) < nameOf(w)) continue;
                // Two captions on one line need a blank's room between them.
                if (caption.adjusted(-2, 0, 2, 0).intersects(other) &&
                    caption.top() < other.bottom() && other.top() < caption.bottom())
                    faults << nameOf(w) + QStringLiteral(" runs into ") + nameOf(o);
            }
        }
        if (auto* list = qobject_cast<QListWidget*>(w); list && list->count() > 0) {
            const int row = list->sizeHintForRow(0);
            const int inside = list->viewport()->height();
            if (row > 0 && inside % row > row / 4 && inside % row < row - 1)
                faults << nameOf(w) + QStringLiteral(" shows part of a row");
        }
    }
    return faults;
}

// The window at its smallest size, shown, and what is not whole in it.
inline QStringList FaultsAtSmallestSize(QWidget* window)
{
    window->showNormal();
    window->resize(window->minimumSize().expandedTo(QSize(1, 1)));
    QApplication::processEvents();
    return Faults(window);
}

} // namespace whole
