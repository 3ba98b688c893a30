#include "PanePicture.h"

#include <QPaintEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace orr::frames {

PanePicture::PanePicture(QWidget* parent) : orr::PictureBox(parent, orr::ScaleMode::Pixels) {}

void PanePicture::XorImage(const QImage& image, int x, int y)
{
    QPainter* p = painter();
    if (!p) return;
    const QPoint at(x * PixelRatio(), y * PixelRatio());
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->drawImage(at, image);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    changed(QRect(at, image.size()));
}

void PanePicture::XorLine(int lx1, int ly1, int lx2, int ly2, const QColor& c)
{
    CurrentX = lx2;
    CurrentY = ly2;
    QPainter* p = painter();
    if (!p) return;
    // In device pixels, as the layer's Line places a line's ends; reckoned
    // wide, since far ends may lie near the integer limits.
    const int k = PixelRatio();
    auto dev = [k](int v) { return int(std::clamp<qint64>(qint64(v) * k, INT_MIN, INT_MAX)); };
    const int x1 = dev(lx1), y1 = dev(ly1), x2 = dev(lx2), y2 = dev(ly2);
    // Each pixel of the line once, the ends included; the painter's own line
    // spreads long lines over threads, which costs more than the line. A line
    // longer than any picture is left to the painter.
    auto* image = dynamic_cast<QImage*>(p->device());
    if (!image || image->depth() != 32 || !orr::XorThinLine(*image, QPoint(x1, y1), QPoint(x2, y2), c.rgb())) {
        DrawModeValue = orr::DrawMode::Xor;
        Line(lx1, ly1, lx2, ly2, c);
        return;
    }
    // The screen is told of the line piece by piece, so that a long slanted
    // line does not make the whole box around it be repainted.
    const int length = int(std::max(std::abs(qint64(x2) - x1), std::abs(qint64(y2) - y1)));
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
    PaintStarted();
    // Only the touched pieces of the picture are copied to the screen, not
    // the box around all of them.
    const QImage& image = AutoRedraw() ? keptImage() : screenImage();
    const int k = PixelRatio();
    const QRect logical(0, 0, image.width() / k, image.height() / k);
    QPainter p(this);
    for (const QRect& r : e->region()) {
        const QRect part = r.intersected(logical);
        if (part.isEmpty()) continue;
        if (k == 1) p.drawImage(part.topLeft(), image, part);
        else p.drawImage(QRectF(part), image, QRectF(part.x() * k, part.y() * k, part.width() * k, part.height() * k));
    }
}

} // namespace orr::frames
