#include "Canvas.h"

#include "Numbers.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QVarLengthArray>
#include <algorithm>
#include <climits>
#include <limits>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace orr {

namespace {
constexpr double Pi = 3.14159265358979;

// Farther than any picture's size, and far from the integer limits.
constexpr qint64 FarOut = qint64(1) << 20;

// A coordinate rounded to the nearest whole pixel, ties to even, as
// nearest() does, without a library call for the thousands of points a tick
// draws: adding and taking away 1.5 * 2^52 leaves a number below 2^51 rounded
// to a whole one in the default rounding.
inline int devicePixel(double v)
{
    constexpr double Rounder = 6755399441055744.0;
    if (std::fabs(v) < 2147483647.0) return int((v + Rounder) - Rounder);
    return nearest(v);
}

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

double Canvas::logicalPerUnit() const
{
    return scaleMode_ == ScaleMode::Pixels ? 1.0 : 1.0 / twipsPerDevicePixel();
}

double Canvas::devicePerUnit() const { return logicalPerUnit() * PixelRatio(); }

QPoint Canvas::devicePoint(double x, double y) const
{
    double k = devicePerUnit();
    return QPoint(devicePixel(x * k), devicePixel(y * k));
}

QPen Canvas::makePen(const QColor& c) const
{
    QPen pen(c);
    // A thin line stays one device pixel wide; a thick one keeps its logical width.
    int w = DrawWidth <= 1 ? 1 : DrawWidth * PixelRatio();
    pen.setWidth(w);
    pen.setCapStyle(w > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (DrawStyleValue == DrawStyle::Dash) pen.setStyle(Qt::DashLine);
    else if (DrawStyleValue == DrawStyle::Dot) pen.setStyle(Qt::DotLine);
    if (w == 1) pen.setCosmetic(true);
    return pen;
}

namespace {

// The part of a device rectangle (edges inclusive) on an area of w by h
// device pixels.
QRect partOn(qint64 w, qint64 h, qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    left = std::max<qint64>(left, 0);
    top = std::max<qint64>(top, 0);
    right = std::min<qint64>(right, w - 1);
    bottom = std::min<qint64>(bottom, h - 1);
    if (left > right || top > bottom) return QRect();
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

} // namespace

QRect Canvas::visiblePart(qint64 left, qint64 top, qint64 right, qint64 bottom) const
{
    return partOn(qint64(deviceWidth()), qint64(deviceHeight()), left, top, right, bottom);
}

QRect Canvas::lineReach(QPoint a, QPoint b) const
{
    const qint64 m = penMargin(DrawWidth * PixelRatio());
    return visiblePart(qint64(std::min(a.x(), b.x())) - m, qint64(std::min(a.y(), b.y())) - m,
                       qint64(std::max(a.x(), b.x())) + m, qint64(std::max(a.y(), b.y())) + m);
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

QImage* PlainImage(QPainter* p)
{
    QPaintDevice* d = p->device();
    if (!d || d->devType() != QInternal::Image || p->hasClipping() || !p->transform().isIdentity()) return nullptr;
    auto* img = static_cast<QImage*>(d);
    if (img->depth() != 32 || img->hasAlphaChannel() || !img->isDetached()) return nullptr;
    return img;
}

bool XorThinLine(QImage& img, QPoint a, QPoint b, QRgb colour)
{
    if (std::max(std::abs(qint64(b.x()) - a.x()), std::abs(qint64(b.y()) - a.y())) > 65536) return false;
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y())) std::swap(a, b);
    const QRgb bitsOff = colour & 0x00ffffff; // the alpha of an opaque image stays
    const int w = img.width(), h = img.height();
    uchar* bits = img.bits();
    const qsizetype line = img.bytesPerLine();
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (x >= 0 && x < w && y >= 0 && y < h) reinterpret_cast<QRgb*>(bits + y * line)[x] ^= bitsOff;
        if (x == b.x() && y == b.y()) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return true;
}

void CopyPixelLine(QImage& img, QPoint a, QPoint b, QRgb colour, int width)
{
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y())) std::swap(a, b);
    const bool alongX = std::abs(qint64(b.x()) - a.x()) >= std::abs(qint64(b.y()) - a.y());
    // Along the longer extent u, the other coordinate v.
    const qint64 u1 = alongX ? a.x() : a.y(), u2 = alongX ? b.x() : b.y();
    const qint64 v1 = alongX ? a.y() : a.x(), v2 = alongX ? b.y() : b.x();
    const qint64 uSize = alongX ? img.width() : img.height(), vSize = alongX ? img.height() : img.width();
    qint64 from = std::max<qint64>(std::min(u1, u2), 0), to = std::min<qint64>(std::max(u1, u2), uSize - 1);
    if (from > to) return;
    const double slope = u1 == u2 ? 0.0 : double(v2 - v1) / double(u2 - u1);
    // Only the steps whose v lies on the image, or next to it.
    double uFrom = double(from), uTo = double(to);
    if (slope == 0) {
        if (v1 < -2 || v1 > vSize + 1) return;
    } else {
        const double ua = double(u1) + (-2.0 - double(v1)) / slope, ub = double(u1) + (double(vSize) + 1 - double(v1)) / slope;
        uFrom = std::max(uFrom, std::floor(std::min(ua, ub)));
        uTo = std::min(uTo, std::ceil(std::max(ua, ub)));
    }
    if (uFrom > uTo) return;
    from = qint64(uFrom);
    to = qint64(uTo);
    const QRgb pixel = colour | 0xff000000u;
    uchar* bits = img.bits();
    const qsizetype line = img.bytesPerLine();
    // v in 32.32 fixed point, half a pixel added so that the whole part is
    // v rounded; the slope is at most 1 in size.
    constexpr double One = 4294967296.0;
    const qint64 step = qint64(std::floor(slope * One + 0.5));
    qint64 v = qint64(std::floor((double(v1) + slope * double(from - u1) + 0.5) * One));
    const quint64 vLimit = quint64(vSize);
    const int across = std::max(width, 1);
    if (alongX) {
        for (qint64 u = from; u <= to; ++u, v += step) {
            const qint64 at = v >> 32;
            for (int k = 0; k < across; ++k)
                if (quint64(at + k) < vLimit) reinterpret_cast<QRgb*>(bits + (at + k) * line)[u] = pixel;
        }
    } else {
        for (qint64 u = from; u <= to; ++u, v += step) {
            const qint64 at = v >> 32;
            QRgb* row = reinterpret_cast<QRgb*>(bits + u * line);
            for (int k = 0; k < across; ++k)
                if (quint64(at + k) < vLimit) row[at + k] = pixel;
        }
    }
}

namespace {

// The same on a painter's target, when it is a plain 32-bit image of its own;
// false otherwise (the painter then draws it).
bool XorThinLineInPlace(QPainter* p, QPoint a, QPoint b, QRgb colour)
{
    QImage* img = PlainImage(p);
    return img && XorThinLine(*img, a, b, colour);
}

} // namespace

void Canvas::xorLine(QPainter* p, QPoint a, QPoint b, const QPen& pen, const QRect& rawBounds)
{
    // A solid line is one primitive and covers each of its pixels once, so it
    // is inverted in place: composing it apart would cost its whole bounding
    // box, large for a long line. A line of one pixel's width is inverted
    // straight in the pixels; a wider one is drawn by the painter in bands of
    // 90 pixels along its longer extent, each clipped to its band: the
    // toolkit hands a drawing of more pixel runs to worker threads, which
    // costs more than the line. The bands do not overlap, so no pixel is
    // inverted twice. Either way the bands are what changed.
    const QRect& bounds = rawBounds;
    if (bounds.isEmpty()) return;
    constexpr int Band = 90; // a run of spans up to 95 stays on this thread
    const int m = DrawWidth * PixelRatio() + 2;
    const bool alongX = std::abs(qint64(b.x()) - a.x()) >= std::abs(qint64(b.y()) - a.y());
    // Along the longer extent u, the other coordinate v of the line.
    const double u1 = alongX ? a.x() : a.y(), u2 = alongX ? b.x() : b.y();
    const double v1 = alongX ? a.y() : a.x(), v2 = alongX ? b.y() : b.x();
    auto vAt = [&](double u) {
        if (u1 == u2) return v1;
        u = std::clamp(u, std::min(u1, u2), std::max(u1, u2));
        return v1 + (v2 - v1) * (u - u1) / (u2 - u1);
    };
    const bool inPlace = pen.width() <= 1 && XorThinLineInPlace(p, a, b, pen.color().rgb());
    const int from = alongX ? bounds.left() : bounds.top();
    const int to = alongX ? bounds.right() : bounds.bottom();
    if (!inPlace) {
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p->setPen(pen);
    }
    for (int s = from; s <= to; s += Band) {
        const int n = std::min(Band, to - s + 1);
        // The band holds the line's pixels between its two ends in u, within
        // the pen's reach of the line in v.
        const double va = vAt(s), vb = vAt(s + n - 1);
        // Reckoned in 64 bits: the line's far ends may lie near the integer limits.
        const qint64 lo = qint64(std::floor(std::min(va, vb))) - m, hi = qint64(std::ceil(std::max(va, vb))) + m;
        const QRect band = alongX ? visiblePart(s, lo, s + n - 1, hi).intersected(bounds)
                                  : visiblePart(lo, s, hi, s + n - 1).intersected(bounds);
        if (band.isEmpty()) continue;
        if (!inPlace) {
            p->setClipRect(band);
            p->drawLine(a, b);
        }
        changed(band);
    }
    if (!inPlace) {
        p->setClipping(false);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& c)
{
    CurrentX = x2;
    CurrentY = y2;
    QPainter* p = painter();
    if (!p) return;
    QPoint a = devicePoint(x1, y1), b = devicePoint(x2, y2);
    const qint64 m = penMargin(DrawWidth * PixelRatio());
    const qint64 left = qint64(std::min(a.x(), b.x())) - m, top = qint64(std::min(a.y(), b.y())) - m;
    const qint64 right = qint64(std::max(a.x(), b.x())) + m, bottom = qint64(std::max(a.y(), b.y())) + m;
    QPen pen = makePen(c);
    if (DrawModeValue == DrawMode::Xor && DrawStyleValue == DrawStyle::Solid && p->paintEngine() &&
        p->paintEngine()->type() == QPaintEngine::Raster) {
        xorLine(p, a, b, pen, visiblePart(left, top, right, bottom));
        return;
    }
    drawShape(p, left, top, right, bottom, [&](QPainter& q) {
        q.setPen(pen);
        q.drawLine(a, b);
    });
}

void Canvas::PixelLine(double x1, double y1, double x2, double y2, const QColor& c)
{
    QPainter* p = painter();
    QImage* img = p && DrawModeValue == DrawMode::Copy && DrawStyleValue == DrawStyle::Solid && DrawWidth <= 2
                      ? PlainImage(p)
                      : nullptr;
    if (!img) {
        Line(x1, y1, x2, y2, c);
        return;
    }
    CurrentX = x2;
    CurrentY = y2;
    // Hundreds of these a tick: the scale is asked once, and the image
    // (the whole drawing area) bounds what changed.
    const double k = devicePerUnit();
    const QPoint a(devicePixel(x1 * k), devicePixel(y1 * k)), b(devicePixel(x2 * k), devicePixel(y2 * k));
    const int width = DrawWidth <= 1 ? 1 : DrawWidth * PixelRatio();
    CopyPixelLine(*img, a, b, c.rgb(), width);
    const QRect touched = partOn(img->width(), img->height(), qint64(std::min(a.x(), b.x())), qint64(std::min(a.y(), b.y())),
                                 qint64(std::max(a.x(), b.x())) + width, qint64(std::max(a.y(), b.y())) + width);
    if (!touched.isEmpty()) changed(touched);
}

void Canvas::Box(double x1, double y1, double x2, double y2, const QColor& c, bool filled)
{
    CurrentX = x2;
    CurrentY = y2;
    QPainter* p = painter();
    if (!p) return;
    const QPoint a = devicePoint(x1, y1), b = devicePoint(x2, y2);
    const qint64 m = penMargin(DrawWidth * PixelRatio());
    // The rectangle from a to b; given right to left or bottom to top, the
    // span between the two corners (as the box has always been drawn).
    qint64 left = a.x(), right = b.x(), top = a.y(), bottom = b.y();
    if (right < left) std::tie(left, right) = std::pair(right + 1, left - 1);
    if (bottom < top) std::tie(top, bottom) = std::pair(bottom + 1, top - 1);
    // On a denser screen a logical pixel is a square of device pixels: the
    // far edges take in the whole of their pixel.
    right += PixelRatio() - 1;
    bottom += PixelRatio() - 1;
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
    const qint64 m = penMargin(DrawWidth * PixelRatio());
    QPen pen = makePen(c);
    bool fill = FillStyleValue == FillStyle::Solid;
    QColor fillColor = FillColor;
    const qint64 left = qint64(ctr.x()) - rx - m, top = qint64(ctr.y()) - ry - m;
    const qint64 right = qint64(ctr.x()) + rx + m, bottom = qint64(ctr.y()) + ry + m;
    constexpr qint64 SpriteArea = 128 * 128; // larger circles are rare: composed each time
    const bool nearby = left > -FarOut && top > -FarOut && right < FarOut && bottom < FarOut;
    // Moving heads are drawn in copy mode too (over the pixels they cover):
    // on a plain image they come from the same composed circles.
    const bool copy = DrawModeValue == DrawMode::Copy;
    const bool spriteTarget = copy ? PlainImage(p) != nullptr
                                   : p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster;
    if (spriteTarget && nearby && (right - left + 1) * (bottom - top + 1) <= SpriteArea) {
        const QRect full{QPoint(int(left), int(top)), QPoint(int(right), int(bottom))};
        xorSprite(p, full,
                  CircleLook{rx, ry, int(m), c.rgba(), DrawWidth, int(DrawStyleValue), fill, fillColor.rgba(), copy},
                  [&](QPainter& q, QPoint centre) {
                      q.setPen(pen);
                      q.setBrush(fill ? QBrush(fillColor) : Qt::NoBrush);
                      // Each mode as it has always drawn a circle.
                      if (copy) q.drawEllipse(ellipseRect(centre, rx, ry));
                      else q.drawEllipse(centre, rx, ry);
                  });
        return;
    }
    drawShape(p, left, top, right, bottom, [&](QPainter& q) {
        q.setPen(pen);
        q.setBrush(fill ? QBrush(fillColor) : Qt::NoBrush);
        q.drawEllipse(ellipseRect(ctr, rx, ry));
    });
}

namespace {

// The last few circles drawn in exclusive-or mode, each composed once: the
// moving heads and rings of an animation are the same few circles at ever
// new places, and composing one costs far more than inverting it.
struct Sprite {
    Canvas::CircleLook look;
    QImage image;
    // The bits each pixel inverts (its colour where drawn, 0 elsewhere), and
    // of each row the first and one past the last drawn pixel.
    std::vector<QRgb> bits;
    std::vector<std::pair<int, int>> rows;
    // In copy mode: whether every pixel between a row's first and last is
    // drawn (a filled circle's rows are), so that the row is copied whole.
    std::vector<char> solid;
};
std::vector<Sprite>& sprites()
{
    static std::vector<Sprite> s;
    return s;
}

} // namespace

template <typename DrawFn> void Canvas::xorSprite(QPainter* p, const QRect& full, const CircleLook& look, DrawFn fn)
{
    const QRect bounds = full.intersected(QRect(0, 0, int(deviceWidth()), int(deviceHeight())));
    if (bounds.isEmpty()) return;
    auto& cache = sprites();
    auto it = std::find_if(cache.begin(), cache.end(), [&](const Sprite& s) { return s.look == look; });
    if (it == cache.end()) {
        constexpr size_t Kept = 16;
        if (cache.size() >= Kept) cache.erase(cache.begin());
        Sprite s{look, QImage(full.size(), QImage::Format_ARGB32_Premultiplied), {}, {}, {}};
        s.image.fill(Qt::transparent);
        {
            QPainter q(&s.image);
            q.setRenderHint(QPainter::Antialiasing, false);
            fn(q, QPoint(full.width() / 2, full.height() / 2));
        }
        const int w = s.image.width();
        s.bits.resize(size_t(w) * s.image.height());
        for (int y = 0; y < s.image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(s.image.constScanLine(y));
            int first = w, last = -1, drawnCount = 0;
            for (int x = 0; x < w; ++x) {
                const bool drawn = qAlpha(row[x]) != 0;
                s.bits[size_t(y) * w + x] = drawn ? row[x] & 0x00ffffff : 0;
                if (drawn) {
                    first = std::min(first, x);
                    last = x;
                    ++drawnCount;
                }
            }
            s.rows.push_back({first, last + 1});
            s.solid.push_back(drawnCount == last + 1 - first);
        }
        cache.push_back(std::move(s));
        it = cache.end() - 1;
    } else if (it != cache.end() - 1) {
        std::rotate(it, it + 1, cache.end()); // the most recent last
        it = cache.end() - 1;
    }
    if (QImage* img = PlainImage(p)) {
        // Straight in the pixels, row by row over the drawn part of each.
        uchar* bits = img->bits();
        const qsizetype line = img->bytesPerLine();
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            const int sy = y - full.top();
            const int x0 = std::max(bounds.left(), full.left() + it->rows[sy].first);
            const int x1 = std::min(bounds.right() + 1, full.left() + it->rows[sy].second);
            const QRgb* from = it->bits.data() + size_t(sy) * full.width() - full.left();
            QRgb* to = reinterpret_cast<QRgb*>(bits + y * line);
            if (look.copy && it->solid[size_t(sy)]) {
                for (int x = x0; x < x1; ++x) to[x] = from[x] | 0xff000000u;
            } else if (look.copy) {
                const QRgb* drawn = reinterpret_cast<const QRgb*>(it->image.constScanLine(sy)) - full.left();
                for (int x = x0; x < x1; ++x)
                    if (qAlpha(drawn[x]) != 0) to[x] = from[x] | 0xff000000u;
            } else {
                for (int x = x0; x < x1; ++x) to[x] ^= from[x];
            }
        }
    } else {
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p->drawImage(bounds.topLeft(), it->image, bounds.translated(-full.topLeft()));
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    changed(bounds);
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
    const qint64 m = penMargin(DrawWidth * PixelRatio());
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

namespace {

// The longest edge walked in fixed point: its rounding stays below 1 / dy.
constexpr qint64 MostFixedRows = qint64(1) << 15;

// Floor of a / b for b > 0, whatever the sign of a.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return q - (a % b < 0);
}

// Of each row of an edge from a down to b (a.y < b.y) between rows `from`
// and `to`, the first pixel centre on or right of the edge (`leftSide`) or
// the last one on or left of it, written to out[0 ..]. With `keepExtreme`
// the value only replaces a larger one (a smaller one on the right side).
void EdgeRows(QPoint a, QPoint b, int from, int to, bool leftSide, bool keepExtreme, int* out)
{
    const qint64 dx = qint64(b.x()) - a.x(), dy = qint64(b.y()) - a.y();
    const int rows = to - from + 1;
    if (!keepExtreme && dy <= MostFixedRows) {
        // x in 32.32 fixed point, the step rounded up: the sum never falls
        // below the true x and stays less than 1 / dy above it, so its whole
        // part is x rounded down, and a fraction of at least 2^16 / 2^32
        // tells an x that is not whole (its fraction is at least 1 / dy).
        const qint64 step = -floorDiv(-(dx << 32), dy);
        qint64 x = (qint64(a.x()) << 32) + step * (from - a.y());
        const qint64 up = leftSide ? (qint64(1) << 32) - (qint64(1) << 16) : 0;
        x += up;
        for (int k = 0; k < rows; ++k, x += step) out[k] = int(x >> 32);
        return;
    }
    // x = a.x + q + r / dy with 0 <= r < dy, in whole numbers.
    const qint64 start = dx * (from - a.y());
    qint64 q = floorDiv(start, dy), r = start - q * dy;
    const qint64 stepQ = floorDiv(dx, dy), stepR = dx - stepQ * dy;
    for (int k = 0; k < rows; ++k) {
        const int whole = int(a.x() + q);
        if (leftSide) out[k] = keepExtreme ? std::min(out[k], whole + (r != 0)) : whole + (r != 0);
        else out[k] = keepExtreme ? std::max(out[k], whole) : whole;
        q += stepQ;
        r += stepR;
        const bool carry = r >= dy;
        q += carry;
        r -= carry ? dy : 0;
    }
}

// Whether the corners, in their order, go round a convex area once: every
// turn the same way or straight on (never back), at least one turn, and
// down and up once each. `turning` is the sign of the turns.
bool GoesRoundConvex(std::span<const QPoint> given, int& turning)
{
    // A corner given twice in a row is one corner.
    QVarLengthArray<QPoint, 8> corners;
    for (const QPoint& p : given)
        if (corners.isEmpty() || p != corners.back()) corners.append(p);
    while (corners.size() > 1 && corners.back() == corners.front()) corners.removeLast();
    const qsizetype n = corners.size();
    if (n < 3) return false;
    int sign = 0, reversals = 0, firstDown = 0, lastDown = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint a = corners[i], b = corners[(i + 1) % n], c = corners[(i + 2) % n];
        const qint64 ux = qint64(b.x()) - a.x(), uy = qint64(b.y()) - a.y();
        const qint64 vx = qint64(c.x()) - b.x(), vy = qint64(c.y()) - b.y();
        const qint64 cross = ux * vy - uy * vx;
        if (cross == 0 && ux * vx + uy * vy < 0) return false; // straight back
        const int s = (cross > 0) - (cross < 0);
        if (s != 0) {
            if (sign != 0 && s != sign) return false;
            sign = s;
        }
        const int down = (uy > 0) - (uy < 0);
        if (down != 0) {
            if (lastDown != 0 && down != lastDown) ++reversals;
            if (firstDown == 0) firstDown = down;
            lastDown = down;
        }
    }
    if (firstDown != lastDown) ++reversals; // from the last sloping edge round to the first
    turning = sign;
    return sign != 0 && reversals == 2;
}

// A convex polygon of device corners filled in copy mode straight into a
// 32-bit image's pixels: in each row of `rows` (a part of the image) the
// pixels whose centres lie inside the polygon or on its edges.
void FillConvexRows(QImage& img, std::span<const QPoint> corners, QRgb colour, const QRect& rows)
{
    if (rows.isEmpty() || corners.empty()) return;
    const int y0 = rows.top(), n = rows.height();
    // Of each row the leftmost and rightmost pixel centre on the edges,
    // walked in whole pixels and fractions so that a centre lying on an edge
    // counts exactly, and nothing allocated for the thin pieces painted
    // hundreds of times a second.
    thread_local std::vector<int> spans;
    if (spans.size() < 2 * size_t(n)) spans.resize(2 * size_t(n));
    int* lo = spans.data();
    int* hi = lo + n;
    std::fill(lo, lo + n, INT_MAX);
    std::fill(hi, hi + n, INT_MIN);
    // Going round a convex area, the edges that go down lie all on one side
    // and those that go up on the other: each row takes its ends from one
    // edge of each side. Any other outline takes the extremes of all edges.
    int turning = 0;
    const bool convex = GoesRoundConvex(corners, turning);
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        QPoint a = corners[i], b = corners[(i + 1) % count];
        const bool down = a.y() < b.y();
        if (!down) std::swap(a, b);
        const int from = std::max(a.y(), y0), to = std::min(b.y(), y0 + n - 1);
        if (from > to) continue;
        if (a.y() == b.y()) {
            lo[from - y0] = std::min({lo[from - y0], a.x(), b.x()});
            hi[from - y0] = std::max({hi[from - y0], a.x(), b.x()});
            continue;
        }
        if (convex) {
            // Turning clockwise on the screen, the edges going down are the right side.
            const bool leftSide = down != (turning > 0);
            EdgeRows(a, b, from, to, leftSide, false, (leftSide ? lo : hi) + (from - y0));
        } else {
            EdgeRows(a, b, from, to, true, true, lo + (from - y0));
            EdgeRows(a, b, from, to, false, true, hi + (from - y0));
        }
    }
    const QRgb pixel = colour | 0xff000000u;
    uchar* bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    const int firstX = std::max(0, rows.left()), lastX = std::min(img.width() - 1, rows.right());
    for (int k = 0; k < n; ++k) {
        const int x0 = std::max(firstX, lo[k]), x1 = std::min(lastX, hi[k]);
        auto* line = reinterpret_cast<QRgb*>(bits + (y0 + k) * stride);
        for (int x = x0; x <= x1; ++x) line[x] = pixel;
    }
}

} // namespace

void Canvas::Polygon(std::span<const QPointF> points, const QColor& c)
{
    QPainter* p = painter();
    if (!p || points.size() < 3) return;
    const double k = devicePerUnit();
    QVarLengthArray<QPoint, 8> device;
    qint64 left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QPointF& q : points) {
        if (!std::isfinite(q.x()) || !std::isfinite(q.y())) return;
        if (std::fabs(q.x()) * k > FarOut || std::fabs(q.y()) * k > FarOut) return;
        const QPoint d(devicePixel(q.x() * k), devicePixel(q.y() * k));
        device.append(d);
        left = std::min<qint64>(left, d.x());
        top = std::min<qint64>(top, d.y());
        right = std::max<qint64>(right, d.x());
        bottom = std::max<qint64>(bottom, d.y());
    }
    if (QImage* img = DrawModeValue == DrawMode::Copy ? PlainImage(p) : nullptr) {
        // Straight in the pixels: in each row the pixels whose centres lie
        // between the edges. The pieces painted this way are convex.
        const QRect rows = partOn(img->width(), img->height(), left, top, right, bottom);
        if (rows.isEmpty()) return;
        FillConvexRows(*img, device, c.rgb(), rows);
        changed(rows);
        return;
    }
    drawShape(p, left - 1, top - 1, right + 1, bottom + 1, [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(c);
        q.drawPolygon(device.constData(), int(device.size()));
    });
}

void Canvas::PSet(double x, double y, const QColor& c)
{
    CurrentX = x;
    CurrentY = y;
    QPainter* p = painter();
    if (!p) return;
    QPoint a = devicePoint(x, y);
    const int ratio = PixelRatio();
    int w = (DrawWidth < 1 ? 1 : DrawWidth) * ratio;
    drawShape(p, qint64(a.x()) - w, qint64(a.y()) - w, qint64(a.x()) + w, qint64(a.y()) + w, [&](QPainter& q) {
        if (DrawWidth <= 1) {
            // One logical pixel: a square of device pixels on a denser screen.
            if (ratio == 1) {
                q.setPen(QPen(c, 1));
                q.drawPoint(a);
            } else {
                q.fillRect(QRect(a, QSize(ratio, ratio)), c);
            }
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
        // Fonts are measured in logical pixels; on a denser screen the text
        // is drawn at that size on more pixels.
        const int ratio = PixelRatio();
        if (ratio == 1) {
            p->drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
        } else {
            p->save();
            p->scale(ratio, ratio);
            p->drawText(QPointF(double(at.x()) / ratio, double(at.y()) / ratio + fm.ascent()), text);
            p->restore();
        }
        const QRect touched = visiblePart(qint64(at.x()) - 1, qint64(at.y()) - 1,
                                          qint64(at.x()) + qint64(std::ceil(fm.horizontalAdvance(text))) * ratio + 1,
                                          qint64(at.y()) + qint64(std::ceil(fm.height())) * ratio + 1);
        if (!touched.isEmpty()) changed(touched);
    }
    if (endLine) {
        CurrentX = 0;
        CurrentY += fm.height() / logicalPerUnit();
    } else {
        CurrentX += fm.horizontalAdvance(text) / logicalPerUnit();
    }
}

double Canvas::TextWidth(const QString& text) const
{
    QFontMetricsF fm(font_, fontDevice());
    return fm.horizontalAdvance(text) / logicalPerUnit();
}

double Canvas::TextHeight(const QString& text) const
{
    QFontMetricsF fm(font_, fontDevice());
    int lines = text.count(QLatin1Char('\n')) + 1;
    return lines * fm.height() / logicalPerUnit();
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
