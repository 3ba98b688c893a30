#include "PictureBox.h"

#include <QMouseEvent>
#include <cstring>
#include <QPaintEvent>
#include <QTimer>
#include <QWindow>
#include <climits>
#include <cmath>

namespace orr {

namespace {
constexpr int BorderWidth = 2;
}

PictureBox::PictureBox(QWidget* parent, ScaleMode mode) : QWidget(parent)
{
    setScaleMode(mode);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    imageSize_ = QSize(1, 1);
    kept_ = QImage(imageSize_, QImage::Format_RGB32);
    kept_.fill(backColor_);
    screen_ = kept_;
    refreshRatio();
}

PictureBox::~PictureBox() { endPainting(); }

QRect PictureBox::imageRect() const
{
    int b = border_ ? BorderWidth : 0;
    return QRect(b, b, std::max(1, width() - 2 * b), std::max(1, height() - 2 * b));
}

void PictureBox::endPainting() const
{
    if (painter_.isActive()) painter_.end();
    painting_ = nullptr;
}

namespace {
// Whole device pixels per logical pixel: at a fractional scale the picture
// keeps the next lower whole ratio and the toolkit scales the rest.
int wholeRatio(double dpr) { return std::max(1, int(std::floor(dpr + 0.01))); }
} // namespace

int PictureBox::PixelRatio() const
{
    // Asked on every drawing: the images follow only when the screen changed.
    if (ratio_ != wantedRatio_) ensureSize();
    return ratio_;
}

void PictureBox::refreshRatio() { wantedRatio_ = wholeRatio(devicePixelRatioF()); }

const QSize& PictureBox::ensureSize() const
{
    // Asked on every drawing: whole numbers only.
    const int ratio = wantedRatio_;
    const QRect ir = imageRect();
    const QSize s(ir.width() * ratio, ir.height() * ratio);
    if (s == imageSize_ && ratio == ratio_) return imageSize_;
    endPainting();
    auto grow = [&](QImage& img) {
        QImage n(s, QImage::Format_RGB32);
        n.fill(backColor_);
        QPainter p(&n);
        if (ratio != ratio_) p.scale(double(ratio) / ratio_, double(ratio) / ratio_);
        p.drawImage(0, 0, img);
        p.end();
        img = n;
    };
    grow(kept_);
    grow(screen_);
    imageSize_ = s;
    ratio_ = ratio;
    drawn_.assign(1, QRect(QPoint(0, 0), s));
    return imageSize_;
}

QPainter* PictureBox::painter()
{
    ensureSize();
    QImage* t = &target();
    if (painting_ != t) {
        endPainting();
        painter_.begin(t);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        painting_ = t;
    }
    return &painter_;
}

void PictureBox::changed(const QRect& deviceRect)
{
    // Many small pieces between two copies: one rectangle round them.
    constexpr size_t MostPieces = 256;
    if (drawn_.size() >= MostPieces) {
        QRect all;
        for (const QRect& r : drawn_) all |= r;
        drawn_.assign(1, all);
    }
    drawn_.push_back(deviceRect);
    // With AutoRedraw on, what is drawn into the kept image is what the
    // screen shows: both cases repaint just the touched pixels. Many small
    // pieces between two repaints are asked for as one growing rectangle,
    // which the toolkit merges at once.
    if (!isVisible()) return;
    // The logical pixels that hold the touched device pixels.
    const int k = ratio_;
    const QRect logical = k == 1 ? deviceRect
                                 : QRect(QPoint(deviceRect.left() / k, deviceRect.top() / k),
                                         QPoint(deviceRect.right() / k, deviceRect.bottom() / k));
    const int b = border_ ? BorderWidth : 0; // where the image starts on the box
    const QRect r = logical.translated(b, b);
    if (paintPending_.contains(r)) return;
    paintPending_ |= r;
    update(paintPending_);
}

void PictureBox::setAutoRedraw(bool on)
{
    if (on == autoRedraw_) return;
    endPainting();
    if (!on) screen_ = kept_.copy();
    autoRedraw_ = on;
    if (on) update();
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    QResizeEvent e(size(), size());
    resizeEvent(&e);
    update();
}

void PictureBox::setPicture(const QImage& image)
{
    ensureSize();
    endPainting();
    QPainter p(&kept_);
    p.drawImage(0, 0, image);
    p.end();
    drawn_.assign(1, QRect(QPoint(0, 0), imageSize_));
    if (!autoRedraw_) screen_ = kept_.copy();
    update();
}

const QImage& PictureBox::screenImage()
{
    ensureSize();
    endPainting();
    return autoRedraw_ ? kept_ : screen_;
}

const QImage& PictureBox::keptImage()
{
    ensureSize();
    endPainting();
    return kept_;
}

void PictureBox::BitBlt(int x, int y, int w, int h, PictureBox& source, int sx, int sy)
{
    // The raster painter draws straight into the image, so the source is read
    // as it stands while its painter stays open for the next drawing.
    source.ensureSize();
    const QImage& src = source.autoRedraw_ ? source.kept_ : source.screen_;
    // Only the part that lands on this picture is copied; its corners are
    // reckoned in 64 bits, so that a block given far out does not wrap round.
    const QRect to = visiblePart(x, y, qint64(x) + w - 1, qint64(y) + h - 1);
    if (to.isEmpty()) return;
    const qint64 fromLeft = qint64(to.left()) + sx - x, fromTop = qint64(to.top()) + sy - y;
    if (fromLeft < INT_MIN || fromTop < INT_MIN || fromLeft + to.width() > INT_MAX ||
        fromTop + to.height() > INT_MAX)
        return; // nowhere near the source picture
    const QRect from(QPoint(int(fromLeft), int(fromTop)), to.size());
    QPainter* p = painter();
    QImage* dst = PlainImage(p);
    if (dst && src.format() == dst->format()) {
        // Row by row: a copy of a few small pieces costs no painter set-up.
        const QRect part = from.intersected(src.rect());
        if (part.isEmpty()) return;
        // Both ends lie in their pictures, so the shift between them is small.
        const QRect r = part.translated(int(qint64(x) - sx), int(qint64(y) - sy));
        for (int row = 0; row < r.height(); ++row)
            std::memcpy(dst->scanLine(r.y() + row) + 4 * r.x(), src.constScanLine(part.y() + row) + 4 * part.x(),
                        4 * size_t(r.width()));
        changed(r);
        return;
    }
    p->setCompositionMode(QPainter::CompositionMode_Source);
    // In bands of 64 rows: the toolkit hands a taller copy to worker threads,
    // and waking them costs more than the copy of a few hundred rows.
    constexpr int Band = 64;
    for (int row = 0; row < to.height(); row += Band) {
        const int rows = std::min(Band, to.height() - row);
        p->drawImage(QPoint(to.left(), to.top() + row), src, QRect(from.left(), from.top() + row, to.width(), rows));
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    changed(to);
}

void PictureBox::SaveUnder(Saved& into, double x1, double y1, double x2, double y2)
{
    painter(); // the target as it stands, at its present size
    const QPoint a = devicePoint(x1, y1), b = devicePoint(x2, y2);
    const qint64 m = qint64(std::max(DrawWidth, 1)) * PixelRatio() + 2;
    const QRect r = visiblePart(qint64(std::min(a.x(), b.x())) - m, qint64(std::min(a.y(), b.y())) - m,
                                qint64(std::max(a.x(), b.x())) + m + PixelRatio(), qint64(std::max(a.y(), b.y())) + m + PixelRatio());
    into.rect = r;
    if (r.isEmpty()) {
        into.pixels = QImage();
        return;
    }
    const QImage& from = target();
    if (into.pixels.size() != r.size() || into.pixels.format() != from.format())
        into.pixels = QImage(r.size(), from.format());
    // Row by row through plain pointers: a few small patches on every step.
    uchar* to = into.pixels.bits();
    const uchar* src = from.constBits() + r.y() * from.bytesPerLine() + 4 * r.x();
    const qsizetype toLine = into.pixels.bytesPerLine(), srcLine = from.bytesPerLine();
    for (int row = 0; row < r.height(); ++row, to += toLine, src += srcLine) std::memcpy(to, src, 4 * size_t(r.width()));
}

void PictureBox::PutBack(const Saved& saved)
{
    if (saved.pixels.isNull()) return;
    QPainter* p = painter();
    QImage* dst = PlainImage(p);
    if (dst && dst->format() == saved.pixels.format() && dst->rect().contains(saved.rect)) {
        // Row by row: a few small pieces on every step cost no painter set-up.
        uchar* to = dst->bits() + saved.rect.y() * dst->bytesPerLine() + 4 * saved.rect.x();
        const uchar* src = saved.pixels.constBits();
        const qsizetype toLine = dst->bytesPerLine(), srcLine = saved.pixels.bytesPerLine();
        for (int row = 0; row < saved.rect.height(); ++row, to += toLine, src += srcLine)
            std::memcpy(to, src, 4 * size_t(saved.rect.width()));
        changed(saved.rect);
        return;
    }
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(saved.rect.topLeft(), saved.pixels);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    changed(saved.rect);
}

std::vector<QRect> PictureBox::TakeDrawnRects()
{
    const QRect all(QPoint(0, 0), ensureSize());
    std::vector<QRect> pieces;
    pieces.reserve(drawn_.size());
    for (const QRect& r : drawn_) {
        QRect c = r.intersected(all);
        if (c.isEmpty()) continue;
        // A piece that overlaps another is joined to it when the rectangle
        // round both is hardly larger than the two (an element erased and
        // drawn again a little further on).
        bool joined = false;
        for (QRect& p : pieces) {
            if (!p.intersects(c)) continue;
            const QRect u = p | c;
            if (long(u.width()) * u.height() <= long(p.width()) * p.height() + long(c.width()) * c.height()) {
                p = u;
                joined = true;
                break;
            }
        }
        if (!joined) pieces.push_back(c);
    }
    drawn_.clear();
    return pieces;
}

void PictureBox::Cls()
{
    if (!autoRedraw_) {
        // Clearing what was drawn on the screen only brings the kept
        // background back (a star field drawn with AutoRedraw on stays).
        ensureSize();
        endPainting();
        screen_ = kept_.copy();
        CurrentX = CurrentY = 0;
        update();
        return;
    }
    Canvas::Cls();
}

void PictureBox::Refresh() { expose(); }

void PictureBox::expose()
{
    exposePending_ = false;
    if (!autoRedraw_) {
        endPainting();
        screen_ = kept_.copy();
        update();
        if (onPaint) onPaint();
    } else {
        update();
    }
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    paintPending_ = QRect();
    ensureSize();
    QPainter p(this);
    const QImage& img = autoRedraw_ ? kept_ : screen_;
    QRect ir = imageRect();
    QRect dirty = e->rect().intersected(ir);
    if (!dirty.isEmpty()) {
        // Device pixel for device pixel: the logical rectangle on the screen
        // is the ratio's square of pixels of the image.
        const QRect from = dirty.translated(-ir.topLeft());
        if (ratio_ == 1)
            p.drawImage(dirty.topLeft(), img, from); // a plain copy, the common case
        else
            p.drawImage(QRectF(dirty), img,
                        QRectF(from.x() * ratio_, from.y() * ratio_, from.width() * ratio_, from.height() * ratio_));
    }
    if (border_) {
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(64, 64, 64));
        p.drawLine(1, 1, width() - 2, 1);
        p.drawLine(1, 1, 1, height() - 2);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.setPen(QColor(212, 208, 200));
        p.drawLine(1, height() - 2, width() - 2, height() - 2);
        p.drawLine(width() - 2, 1, width() - 2, height() - 2);
    }
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    refreshRatio();
    QSize old = imageSize_;
    if (ensureSize() == old) return;
    if (onResize) onResize();
    if (isVisible()) expose();
}

void PictureBox::showEvent(QShowEvent*)
{
    refreshRatio();
    // The first showing and every showing after a hide expose the picture.
    expose();
}

double PictureBox::toUnitsX(int px) const { return (px - imageRect().left()) / logicalPerUnit(); }
double PictureBox::toUnitsY(int py) const { return (py - imageRect().top()) / logicalPerUnit(); }

QColor PictureBox::Point(double x, double y)
{
    const QImage& img = screenImage();
    const QPoint at = devicePoint(x, y);
    return img.valid(at) ? QColor(img.pixel(at)) : QColor();
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    pressed_ = true;
    QPoint p = e->position().toPoint();
    if (onMouseDown) onMouseDown(e->button(), toUnitsX(p.x()), toUnitsY(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    QPoint p = e->position().toPoint();
    if (onMouseUp) onMouseUp(e->button(), toUnitsX(p.x()), toUnitsY(p.y()));
    if (pressed_ && rect().contains(p) && onClick) onClick();
    pressed_ = false;
}

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    QPoint p = e->position().toPoint();
    if (onMouseMove) onMouseMove(e->buttons(), toUnitsX(p.x()), toUnitsY(p.y()));
    QWidget::mouseMoveEvent(e);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    if (onDblClick) onDblClick();
}

} // namespace orr
