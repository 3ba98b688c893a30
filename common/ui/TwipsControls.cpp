/*
 * Creates labels, buttons and read-outs on a parent, turning twip positions and sizes into pixels
 * with tw, twPoint and twRect. Captions take their size from their text, the others from the given
 * rectangle.
 */
#include "TwipsControls.h"

#include "Twips.h"

#include <QFont>
#include <QFrame>
#include <algorithm>

namespace orr {

QLabel* CaptionAt(QWidget* parent, const QString& text, long x, long y)
{
    auto* l = new QLabel(text, parent);
    l->move(twPoint(x, y));
    l->adjustSize();
    return l;
}

QLabel* TahomaCaptionAt(QWidget* parent, const QString& text, long x, long y, double points, bool bold)
{
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    l->move(twPoint(x, y));
    // Sizing after setFont fits the label to the Tahoma face it shows, not to the default one.
    l->adjustSize();
    return l;
}

QPushButton* ButtonAt(QWidget* parent, const QString& caption, long x, long y, long w, long h, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(twRect(x, y, w, h));
    b->setToolTip(tip);
    return b;
}

QRect PictureArea(QSize client, long left, long top, long right, long bottom)
{
    // The margins are taken off the client size and clamped: if they come to 900 pixels on an
    // 800-pixel surface, the width is 1, not -100.
    const int w = std::max(1, client.width() - tw(left + right));
    const int h = std::max(1, client.height() - tw(top + bottom));
    return {tw(left), tw(top), w, h};
}

QLabel* TimeReadOut(QWidget* parent, long x, long y, long w, long h)
{
    auto* l = new QLabel(QStringLiteral("0.000"), parent);
    l->setGeometry(twRect(x, y, w, h));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    return l;
}

} // namespace orr
