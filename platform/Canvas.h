// One drawing interface for a picture on the screen and for the printer page,
// so that a procedure that draws an element on the screen draws the same
// element on paper. State and operations follow the picture box of the
// programs: fore, fill and back colours, pen width and style, copy or
// exclusive-or mode, fill style, a current point, text at the current point.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <span>
#include <vector>

namespace orr {

enum class DrawMode { Copy, Xor };

// The image a painter draws on when its pixels may be written straight: an
// opaque 32-bit image of its own, drawn on without clipping or transform;
// otherwise null. The raster painter draws straight into the image, so
// pixels written between its drawings are seen by it.
QImage* PlainImage(QPainter* p);
// A line of one pixel's width inverted straight in a 32-bit image's pixels,
// one pixel per step along its longer extent, both ends included; the same
// two ends always give the same pixels, whichever end comes first. False,
// with nothing drawn, for a line longer than any picture (65536 pixels).
bool XorThinLine(QImage& img, QPoint a, QPoint b, QRgb colour);
// A solid line written in copy mode straight into a 32-bit image's pixels:
// one pixel per step along its longer extent, both ends included, the same
// pixels whichever end comes first; with a width of n each pixel is repeated
// n times across the line (to the right of a steep line, below a flat one).
// Only the steps that fall on the image are walked, however far the ends lie.
void CopyPixelLine(QImage& img, QPoint a, QPoint b, QRgb colour, int width);
enum class DrawStyle { Solid, Dash, Dot };
enum class FillStyle { Solid, Transparent };
enum class ScaleMode { Pixels, Twips };

inline QColor RGB(int r, int g, int b) { return QColor(r, g, b); }

class Canvas {
public:
    virtual ~Canvas() = default;

    // Drawing state, public as the programs' pictures expose it.
    QColor ForeColor = Qt::black;
    QColor FillColor = Qt::black;
    FillStyle FillStyleValue = FillStyle::Transparent;
    int DrawWidth = 1;
    DrawStyle DrawStyleValue = DrawStyle::Solid;
    DrawMode DrawModeValue = DrawMode::Copy;
    double CurrentX = 0, CurrentY = 0;

    void setBackColor(const QColor& c) { backColor_ = c; }
    QColor backColor() const { return backColor_; }

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m) { scaleMode_ = m; }
    // Size of the drawing area in the current scale.
    double ScaleWidth() const
    {
        const double w = deviceWidth(); // first: it brings the drawing's size and ratio up to date
        return w / devicePerUnit();
    }
    double ScaleHeight() const
    {
        const double h = deviceHeight();
        return h / devicePerUnit();
    }

    // Font.
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool b);
    void setFontItalic(bool b);
    const QFont& font() const { return font_; }
    void setFont(const QFont& f) { font_ = f; }

    // A line from (x1, y1) to (x2, y2); the current point moves to its end.
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }
    void Line(double x1, double y1, double x2, double y2, const QColor& c);
    // The same line for a picture that draws hundreds of them at a time:
    // solid, of width 1 or 2, in copy mode, it is written straight into the
    // pixels (CopyPixelLine) instead of through the painter; any other line,
    // or a target that cannot be written straight, is drawn as by Line.
    void PixelLine(double x1, double y1, double x2, double y2, const QColor& c);
    // A line from the current point.
    void LineTo(double x2, double y2) { Line(CurrentX, CurrentY, x2, y2, ForeColor); }
    void LineTo(double x2, double y2, const QColor& c) { Line(CurrentX, CurrentY, x2, y2, c); }
    // A rectangle outline (filled = false, filled with the fill style) or a
    // solid box in colour c (filled = true).
    void Box(double x1, double y1, double x2, double y2, const QColor& c, bool filled);
    // A circle (aspect 1) or ellipse: aspect = vertical / horizontal radius,
    // r is the larger radius. Outline in c, inside after FillStyle/FillColor.
    void Circle(double x, double y, double r) { Circle(x, y, r, ForeColor); }
    void Circle(double x, double y, double r, const QColor& c, double aspect = 1.0);
    // A convex polygon filled with colour c, without an outline: the pixels
    // whose centres lie inside or on its edges. A piece of an area painted
    // whole, where lines side by side would leave pixels between them; lines
    // drawn along its edges meet the fill without a gap.
    void Polygon(std::span<const QPointF> points, const QColor& c);
    // An arc from angle `start` to `end` (radians, counter-clockwise from the
    // positive x axis on the screen).
    void Arc(double x, double y, double r, const QColor& c, double start, double end, double aspect = 1.0);
    void PSet(double x, double y, const QColor& c);
    // Text at the current point; with endLine the current point goes to the
    // start of the next line, otherwise to the end of the text.
    void Print(const QString& text, bool endLine = true);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;
    // Clears to the back colour; the current point returns to (0, 0).
    virtual void Cls();

    // Device pixels per logical pixel: a picture on a screen of double density
    // is drawn on twice as many pixels each way, so that its lines stay as
    // thin as the screen allows. Coordinates, sizes and pen widths stay
    // logical; a pen of width 1 draws one device pixel wide.
    virtual int PixelRatio() const { return 1; }

    // Conversion between the current scale and device pixels.
    double devicePerUnit() const;
    // Logical pixels per unit of the current scale.
    double logicalPerUnit() const;
    double toDevice(double v) const { return v * devicePerUnit(); }
    QPoint devicePoint(double x, double y) const;

protected:
    virtual QPainter* painter() = 0;               // active painter on the target, or null
    virtual double deviceWidth() const = 0;        // in device pixels
    virtual double deviceHeight() const = 0;
    virtual double twipsPerDevicePixel() const = 0;
    virtual void changed(const QRect& deviceRect) { (void)deviceRect; }
    // Fonts are measured and drawn against this device.
    virtual QPaintDevice* fontDevice() const = 0;

    // The part of a device rectangle (edges inclusive) that lies on the
    // drawing area; empty when none does. The edges are 64-bit: far out of
    // the picture a point is clamped to the integer limit, and a pen margin
    // added to it must not wrap around.
    QRect visiblePart(qint64 left, qint64 top, qint64 right, qint64 bottom) const;
    // The pen a line in colour c is drawn with, after the drawing state.
    QPen makePen(const QColor& c) const;
    // The part of the drawing area a line between two device points may
    // touch with the current pen; empty when it lies wholly off it.
    QRect lineReach(QPoint a, QPoint b) const;

    QColor backColor_ = Qt::white;
    QFont font_{QStringLiteral("MS Sans Serif"), 8};

private:
    // Draws a closed shape once onto the target; in exclusive-or mode every
    // pixel of the shape is inverted exactly once, so a second identical
    // call restores the picture bit for bit.
    // left..bottom: the device rectangle the shape may touch, edges
    // inclusive, before it is limited to the drawing area.
    template <typename DrawFn>
    void drawShape(QPainter* p, qint64 left, qint64 top, qint64 right, qint64 bottom, DrawFn fn);
    // A solid line in exclusive-or mode on an image; `bounds` is the visible
    // part of the rectangle it may touch.
    void xorLine(QPainter* p, QPoint a, QPoint b, const QPen& pen, const QRect& bounds);

public:
    // What makes two circles look alike, whatever their place.
    struct CircleLook {
        int rx, ry, margin;
        QRgb pen;
        int penWidth, penStyle;
        bool filled;
        QRgb fill;
        bool copy; // drawn in copy mode
        bool operator==(const CircleLook&) const = default;
    };

private:
    // A circle on an image, composed once per look and then inverted (in
    // exclusive-or mode) or written (in copy mode, on a plain image) where it
    // is drawn; `full` is its whole rectangle, well inside the integer range.
    template <typename DrawFn> void xorSprite(QPainter* p, const QRect& full, const CircleLook& look, DrawFn fn);

    ScaleMode scaleMode_ = ScaleMode::Pixels;
};

} // namespace orr
