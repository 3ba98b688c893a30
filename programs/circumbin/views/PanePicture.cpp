/*
 * Extends the picture box with exclusive-or drawing, so that a symbol or a line drawn twice at the
 * same place leaves the picture as it was. XorImage switches the painter to raster XOR for one
 * image and then back to normal blending. XorLine walks the line itself on 32-bit images and
 * otherwise falls back on the box's Line in Xor mode. Both report the rectangle they touched
 * through changed.
 */
#include "PanePicture.h"

#include <cstdlib>

namespace circumbin {

PanePicture::PanePicture(QWidget* parent) : orr::PictureBox(parent, orr::ScaleMode::Pixels) {}

void PanePicture::XorImage(const QImage& image, int x, int y)
{
    QPainter* p = painter();
    if (!p) return;
    // The mode is restored right after the image, so later drawing on the same painter blends
    // normally again.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->drawImage(QPoint(x, y), image);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    changed(QRect(QPoint(x, y), image.size()));
}

void PanePicture::XorLine(int x1, int y1, int x2, int y2, const QColor& c)
{
    // The current position moves to the line's end even when no painter is open.
    CurrentX = x2;
    CurrentY = y2;
    QPainter* p = painter();
    if (!p) return;
    // Only a 32-bit image can be written pixel by pixel; any other device goes through Line in Xor
    // mode.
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
    // dy is kept negative for the error walk. For example, from (0,0) to (3,1): dx 3, dy −1, err
    // starts at 2, and the pixels visited are (0,0), (1,0), (2,1) and (3,1).
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    uchar* data = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (;;) {
        // The mask has no alpha bits, so each pixel keeps its alpha. Pixels outside the image are
        // skipped, but the walk goes on, so the part inside the image stays on the same line.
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
    // The reported rectangle is the box of the two ends, widened by one pixel on every side.
    changed(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(-1, -1, 1, 1));
}

} // namespace circumbin
