#include "Canvas.h"

#include "Numbers.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace orr {

namespace {
constexpr double Pi = 3.14159265358979;

// Farther than any picture's size, and far from the integer limits.
constexpr qint64 FarOut = qint64(1) << 20;

// How far a pen of this width may reach beyond the points it joins.
qint64 penMargin(int drawWidth) { return qint64(drawWidth) + 2; }

// The rectangle of an ellipse about ctr, in floating point: twice a radius
// near the integer limit does not fit an int.
QRectF ellipseRect(const QPoint& ctr, int rx, int ry)
{
    return QRectF(double(ctr.x()) - rx, double(ctr.y()) - ry, 2.0 * rx, 2.0 * ry);
}

QImage& scratchImage(const QSize& atLeast)
{
    static QImage scratch;
    if (scratch.width() < atLeast.width() || scratch.height() < atLeast.height()) {
        scratch = QImage(std::max(atLeast.width(), scratch.width()),
                         std::max(atLeast.height(), scratch.height()),
                         QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
    }
    return scratch;
}
} // namespace

void Canvas::setFontName(const QString& name) { font_.setFamily(name); }
void Canvas::setFontSize(double points) { font_.setPointSizeF(points); }
void Canvas::setFontBold(bool b) { font_.setBold(b); }
void Canvas::setFontItalic(bool b) { font_.setItalic(b); }

double Canvas::devicePerUnit() const
{
    return scaleMode_ == ScaleMode::Pixels ? 1.0 : 1.0 / twipsPerDevicePixel();
}

QPoint Canvas::devicePoint(double x, double y) const
{
    double k = devicePerUnit();
    return QPoint(nearest(x * k), nearest(y * k));
}

QPen Canvas::makePen(const QColor& c) const
{
    QPen pen(c);
    int w = DrawWidth < 1 ? 1 : DrawWidth;
    pen.setWidth(w);
    pen.setCapStyle(w > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (DrawStyleValue == DrawStyle::Dash) pen.setStyle(Qt::DashLine);
    else if (DrawStyleValue == DrawStyle::Dot) pen.setStyle(Qt::DotLine);
    if (w == 1) pen.setCosmetic(true);
    return pen;
}

QRect Canvas::visiblePart(qint64 left, qint64 top, qint64 right, qint64 bottom) const
{
    const qint64 w = static_cast<qint64>(deviceWidth()), h = static_cast<qint64>(deviceHeight());
    left = std::max<qint64>(left, 0);
    top = std::max<qint64>(top, 0);
    right = std::min<qint64>(right, w - 1);
    bottom = std::min<qint64>(bottom, h - 1);
    if (left > right || top > bottom) return QRect();
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

template <typename DrawFn>
void Canvas::drawShape(QPainter* p, qint64 left, qint64 top, qint64 right, qint64 bottom, DrawFn fn)
{
    const QRect bounds = visiblePart(left, top, right, bottom);
    if (bounds.isEmpty()) return;
    bool xorOnImage = DrawModeValue == DrawMode::Xor && p->paintEngine() &&
                      p->paintEngine()->type() == QPaintEngine::Raster;
    if (!xorOnImage) {
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        fn(*p);
    } else {
        QImage& scratch = scratchImage(bounds.size() + QSize(1, 1));
        {
            QPainter s(&scratch);
            s.setCompositionMode(QPainter::CompositionMode_Source);
            s.fillRect(QRect(QPoint(0, 0), bounds.size()), Qt::transparent);
            s.setCompositionMode(QPainter::CompositionMode_SourceOver);
            s.translate(-bounds.topLeft());
            s.setClipRect(bounds);
            fn(s);
        }
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p->drawImage(bounds.topLeft(), scratch, QRect(QPoint(0, 0), bounds.size()));
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    changed(bounds);
}

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& c)
{
    CurrentX = x2;
    CurrentY = y2;
    QPainter* p = painter();
    if (!p) return;
    QPoint a = devicePoint(x1, y1), b = devicePoint(x2, y2);
    const qint64 m = penMargin(DrawWidth);
    QPen pen = makePen(c);
    drawShape(p, qint64(std::min(a.x(), b.x())) - m, qint64(std::min(a.y(), b.y())) - m,
              qint64(std::max(a.x(), b.x())) + m, qint64(std::max(a.y(), b.y())) + m, [&](QPainter& q) {
        q.setPen(pen);
        q.drawLine(a, b);
    });
}

void Canvas::Box(double x1, double y1, double x2, double y2, const QColor& c, bool filled)
{
    CurrentX = x2;
    CurrentY = y2;
    QPainter* p = painter();
    if (!p) return;
    const QPoint a = devicePoint(x1, y1), b = devicePoint(x2, y2);
    const qint64 m = penMargin(DrawWidth);
    // The rectangle from a to b; given right to left or bottom to top, the
    // span between the two corners (as the box has always been drawn).
    qint64 left = a.x(), right = b.x(), top = a.y(), bottom = b.y();
    if (right < left) std::tie(left, right) = std::pair(right + 1, left - 1);
    if (bottom < top) std::tie(top, bottom) = std::pair(bottom + 1, top - 1);
    // Corners far out of the drawing area are held at a distance from it
    // that no pen reaches across: what shows is the same, and the
    // rectangle's sizes stay in range.
    auto hold = [](qint64 v, double size) { return int(std::clamp<qint64>(v, -FarOut, qint64(size) + FarOut)); };
    const QRect r(QPoint(hold(left, deviceWidth()), hold(top, deviceHeight())),
                  QPoint(hold(right, deviceWidth()), hold(bottom, deviceHeight())));
    QPen pen = makePen(c);
    drawShape(p, left - m, top - m, right + m, bottom + m, [&](QPainter& q) {
        if (filled) {
            q.fillRect(r, c);
        } else {
            if (FillStyleValue == FillStyle::Solid) q.fillRect(r, FillColor);
            q.setPen(pen);
            q.setBrush(Qt::NoBrush);
            q.drawRect(r.adjusted(0, 0, -1, -1));
        }
    });
}

void Canvas::Circle(double x, double y, double r, const QColor& c, double aspect)
{
    CurrentX = x;
    CurrentY = y;
    QPainter* p = painter();
    if (!p || !(r >= 0) || !std::isfinite(x) || !std::isfinite(y)) return;
    QPoint ctr = devicePoint(x, y);
    double rd = toDevice(r);
    const int rx = nearest(aspect <= 1 ? rd : rd / aspect);
    const int ry = nearest(aspect <= 1 ? rd * aspect : rd);
    const qint64 m = penMargin(DrawWidth);
    QPen pen = makePen(c);
    bool fill = FillStyleValue == FillStyle::Solid;
    QColor fillColor = FillColor;
    drawShape(p, qint64(ctr.x()) - rx - m, qint64(ctr.y()) - ry - m, qint64(ctr.x()) + rx + m,
              qint64(ctr.y()) + ry + m, [&](QPainter& q) {
                  q.setPen(pen);
                  q.setBrush(fill ? QBrush(fillColor) : Qt::NoBrush);
                  q.drawEllipse(ellipseRect(ctr, rx, ry));
              });
}

void Canvas::Arc(double x, double y, double r, const QColor& c, double start, double end, double aspect)
{
    QPainter* p = painter();
    if (!p || !(r >= 0)) return;
    bool pieStart = start < 0, pieEnd = end < 0;
    start = std::fabs(start);
    end = std::fabs(end);
    double span = end - start;
    if (span <= 0) span += 2 * Pi;
    QPoint ctr = devicePoint(x, y);
    double rd = toDevice(r);
    const int rx = nearest(aspect <= 1 ? rd : rd / aspect);
    const int ry = nearest(aspect <= 1 ? rd * aspect : rd);
    const qint64 m = penMargin(DrawWidth);
    const QRectF ell = ellipseRect(ctr, rx, ry);
    QPen pen = makePen(c);
    drawShape(p, qint64(ctr.x()) - rx - m, qint64(ctr.y()) - ry - m, qint64(ctr.x()) + rx + m,
              qint64(ctr.y()) + ry + m, [&](QPainter& q) {
        q.setPen(pen);
        q.setBrush(Qt::NoBrush);
        q.drawArc(ell, nearest(start * 180 / Pi * 16), nearest(span * 180 / Pi * 16));
        if (pieStart) q.drawLine(ctr, QPoint(nearest(ctr.x() + rx * std::cos(start)), nearest(ctr.y() - ry * std::sin(start))));
        if (pieEnd) q.drawLine(ctr, QPoint(nearest(ctr.x() + rx * std::cos(end)), nearest(ctr.y() - ry * std::sin(end))));
    });
    CurrentX = x;
    CurrentY = y;
}

void Canvas::PSet(double x, double y, const QColor& c)
{
    CurrentX = x;
    CurrentY = y;
    QPainter* p = painter();
    if (!p) return;
    QPoint a = devicePoint(x, y);
    int w = DrawWidth < 1 ? 1 : DrawWidth;
    drawShape(p, qint64(a.x()) - w, qint64(a.y()) - w, qint64(a.x()) + w, qint64(a.y()) + w, [&](QPainter& q) {
        if (w == 1) {
            q.setPen(QPen(c, 1));
            q.drawPoint(a);
        } else {
            q.setPen(Qt::NoPen);
            q.setBrush(c);
            q.drawEllipse(a, w / 2, w / 2);
        }
    });
}

void Canvas::Print(const QString& text, bool endLine)
{
    QPainter* p = painter();
    QFontMetricsF fm(font_, fontDevice());
    QPoint at = devicePoint(CurrentX, CurrentY);
    if (p) {
        // Text is always drawn in copy mode, whatever the drawing mode.
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->setFont(font_);
        p->setPen(ForeColor);
        p->drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
        const QRect touched = visiblePart(qint64(at.x()) - 1, qint64(at.y()) - 1,
                                          qint64(at.x()) + qint64(fm.horizontalAdvance(text)) + 1,
                                          qint64(at.y()) + qint64(fm.height()) + 1);
        if (!touched.isEmpty()) changed(touched);
    }
    if (endLine) {
        CurrentX = 0;
        CurrentY += fm.height() / devicePerUnit();
    } else {
        CurrentX += fm.horizontalAdvance(text) / devicePerUnit();
    }
}

double Canvas::TextWidth(const QString& text) const
{
    QFontMetricsF fm(font_, fontDevice());
    return fm.horizontalAdvance(text) / devicePerUnit();
}

double Canvas::TextHeight(const QString& text) const
{
    QFontMetricsF fm(font_, fontDevice());
    int lines = text.count(QLatin1Char('\n')) + 1;
    return lines * fm.height() / devicePerUnit();
}

void Canvas::Cls()
{
    QPainter* p = painter();
    if (p) {
        p->setCompositionMode(QPainter::CompositionMode_Source);
        QRect all(0, 0, int(deviceWidth()), int(deviceHeight()));
        p->fillRect(all, backColor_);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        changed(all);
    }
    CurrentX = 0;
    CurrentY = 0;
}

} // namespace orr
