#include "PanePicture.h"

#include <QPaintEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orr::frames {

PanePicture::PanePicture(QWidget* parent) : orr::PictureBox(parent, orr::ScaleMode::Pixels) {}

void PanePicture::XorImage(const QImage& image, int x, int y)
{
    QPainter* p = painter();
    if (!p) return;
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->drawImage(QPoint(x, y), image);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    changed(QRect(QPoint(x, y), image.size()));
}

void PanePicture::XorLine(int x1, int y1, int x2, int y2, const QColor& c)
{
    CurrentX = x2;
    CurrentY = y2;
    QPainter* p = painter();
    if (!p) return;
    auto* image = dynamic_cast<QImage*>(p->device());
    if (!image || image->depth() != 32) {
        DrawModeValue = orr::DrawMode::Xor;
        Line(x1, y1, x2, y2, c);
        return;
    }
    // Each pixel of the line once, the ends included; the painter's own line
    // spreads long lines over threads, which costs more than the line.
    const QRgb bits = c.rgb() & 0xFFFFFFu;
    const int w = image->width(), h = image->height();
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    uchar* data = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (;;) {
        if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(data + y * stride)[x] ^= bits;
        if (x == x2 && y == y2) break;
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
    // The screen is told of the line piece by piece, so that a long slanted
    // line does not make the whole box around it be repainted.
    const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    constexpr int Piece = 24;
    for (int from = 0; from < length || from == 0; from += Piece) {
        const int to = std::min(length, from + Piece);
        const double t0 = length ? double(from) / length : 0, t1 = length ? double(to) / length : 0;
        const QPoint a(x1 + int(std::lround((x2 - x1) * t0)), y1 + int(std::lround((y2 - y1) * t0)));
        const QPoint b(x1 + int(std::lround((x2 - x1) * t1)), y1 + int(std::lround((y2 - y1) * t1)));
        changed(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
        if (length == 0) break;
    }
}

void PanePicture::paintEvent(QPaintEvent* e)
{
    // Only the touched pieces of the picture are copied to the screen, not
    // the box around all of them.
    const QImage& image = AutoRedraw() ? keptImage() : screenImage();
    QPainter p(this);
    for (const QRect& r : e->region()) {
        const QRect part = r.intersected(image.rect());
        if (!part.isEmpty()) p.drawImage(part.topLeft(), image, part);
    }
}

} // namespace orr::frames
