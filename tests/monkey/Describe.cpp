/*
 * Builds the one-line name that steps and reports use for a widget. Describe() writes the class
 * and object name, then the button caption or window title. A nameless line edit also gets the
 * text of the nearest label on its row, found by labelBeside(). Every widget that is not a window
 * then gets its position within its window and that window's title.
 */
#include "Describe.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>

namespace monkey {

namespace {
// The label nearest to a box on its line.
QString labelBeside(QWidget* w)
{
    QWidget* top = w->window();
    const QRect box(w->mapTo(top, QPoint(0, 0)), w->size());
    QString found;
    // Labels whose centre lies 400 px or more across from the box's centre are never chosen.
    int best = 400;
    for (QLabel* l : top->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
        const QRect r(l->mapTo(top, QPoint(0, 0)), l->size());
        // Only labels that overlap the box vertically, that is on its line, are considered.
        if (r.bottom() < box.top() || r.top() > box.bottom()) continue;
        // Horizontal distance between centres: a box centred at x=200 and a label at x=120 give
        // 80.
        const int d = std::abs(r.center().x() - box.center().x());
        if (d < best) {
            best = d;
            found = l->text().simplified().left(50);
        }
    }
    return found;
}
} // namespace

QByteArray Describe(QWidget* w)
{
    // A null widget is named "(none)".
    if (!w) return "(none)";
    QByteArray s = w->metaObject()->className();
    if (!w->objectName().isEmpty()) s += " " + w->objectName().toUtf8();
    QString label;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) label = b->text().simplified();
    else if (w->isWindow()) label = w->windowTitle().simplified();
    if (!label.isEmpty()) s += " \"" + label.left(40).toUtf8() + "\"";
    // A window's description ends after its title; its position and title would only repeat it.
    if (w->isWindow()) return s;
    // Only nameless line edits get a label, since a name already identifies the others.
    if (qobject_cast<QLineEdit*>(w) && w->objectName().isEmpty()) {
        const QString beside = labelBeside(w);
        if (!beside.isEmpty()) s += " beside \"" + beside.toUtf8() + "\"";
    }
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    s += " at (" + QByteArray::number(at.x()) + "," + QByteArray::number(at.y()) + ") in \"" +
         w->window()->windowTitle().simplified().left(40).toUtf8() + "\"";
    return s;
}

} // namespace monkey
