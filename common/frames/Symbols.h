// The symbols of the moving bodies (planet head, lighter star, heavier star)
// as lists of lines and circles relative to the body's pixel place. Drawn in
// exclusive-or mode, every primitive inverts its pixels on its own; the sum of
// all those inversions is one image per symbol, kept and copied in
// exclusive-or mode, so that a step costs one copy per body and the picture
// is exactly what drawing the primitives one by one would give.
#pragma once

#include "FramesModule.h"
#include "PanePicture.h"
#include "PixelLayout.h"

#include <QColor>
#include <array>

namespace orr::frames {

struct SymbolPrimitive {
    bool circle = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's ends, or a circle's centre in x1, y1
    int r = 0;                           // a circle's radius
    QRgb pen = 0;
    bool filled = false;
    QRgb fill = 0;
    friend bool operator==(const SymbolPrimitive&, const SymbolPrimitive&) = default;
};

class Symbol {
public:
    void Line(int x1, int y1, int x2, int y2, const QColor& pen);
    // A circle outlined in `pen`; filled with `fill` when it is valid.
    void Circle(int r, const QColor& pen, const QColor& fill = QColor());
    // The eight rays of the star symbols: along the axes from `ray` to
    // `inner`, diagonally from (±diagonal, ±diagonal) to (±diagonalInner, ±diagonalInner).
    void Rays(int ray, int inner, int diagonal, int diagonalInner, const QColor& pen);

    int size() const { return count_; }
    const SymbolPrimitive& operator[](int i) const { return prims_[i]; }
    friend bool operator==(const Symbol& a, const Symbol& b);

private:
    std::array<SymbolPrimitive, 16> prims_{};
    int count_ = 0;
};

// The lengths of a star symbol's rays: `ray` along the axes, the diagonals
// from (±diagonal, ±diagonal) to (±diagonalInner, ±diagonalInner).
struct StarRays {
    int ray, diagonal, diagonalInner;
};
// The rays of a star of radius R: 2R along the axes, the diagonals from
// CInt(1.4 R) to half of that.
StarRays RaysOfRadius(int R);
// The rayed star of radius R: its rays from the disc outwards in `rayPen`,
// the disc's circle, the outline and the ring in `pen`, and the core
// filled with `coreFill`.
Symbol StarSymbol(int R, int outline, int ring, int core, const StarRays& rays, const QColor& pen,
                  const QColor& rayPen, const QColor& coreFill);

// Draws the symbol at (x, y) in exclusive-or mode: on a pane picture from
// the symbol's kept image in one copy, on any other canvas (or when the
// symbol is larger than the picture) primitive by primitive; the pixels are
// the same.
void XorSymbol(orr::Canvas& picture, const Symbol& s, int x, int y);

// The planet's head as a body symbol: the disc in the head colour and,
// without Bright Head, the ring around it.
Symbol PlanetHeadSymbol(const RestrictedModule& m, const PixelLayout& px);

// The planet's final head at a crash, in copy mode: the ring in the text
// colour (without Bright Head) and the disc in the crash colour, outlined in
// XorColor or, with `outlineInText`, in the text colour. It stays.
void DrawFinalHead(orr::Canvas& c, const RestrictedModule& m, const PixelLayout& px, int x, int y,
                   bool outlineInText = false);

// The image of a symbol: the exclusive-or sum of its primitives over black,
// black pixels transparent; `origin` is the logical pixel of the body's
// place. The image has `ratio` device pixels each way per logical pixel.
QImage SymbolImage(const Symbol& s, QPoint& origin, int ratio = 1);

} // namespace orr::frames
