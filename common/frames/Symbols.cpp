/*
 * Draws the body symbols: a Symbol collects up to sixteen lines and circles, SymbolImage turns
 * their exclusive-or sum into an image, and XorSymbol copies that image onto a pane picture.
 * Images are kept in a small process-wide cache, with the most recently used entry in front. The
 * cache is keyed by symbol contents and pixel ratio, so any change of colour, size or ratio makes
 * a new entry.
 */
#include "Symbols.h"

#include "Numbers.h"

#include "Canvas.h"
#include "ImageCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace orr::frames {

namespace {

// Half the side of the square that holds every pixel of the symbol round the
// body's place, with a margin for the pen.
int SymbolExtent(const Symbol& s)
{
    // Starts at 1, so a symbol with no primitives still gets a square with a side of 9 once the
    // margin is added.
    int extent = 1;
    for (int i = 0; i < s.size(); ++i) {
        const SymbolPrimitive& p = s[i];
        // A circle reaches its centre's farthest coordinate plus its radius; a line reaches its
        // farthest end.
        if (p.circle) extent = std::max(extent, std::max(std::abs(p.x1), std::abs(p.y1)) + std::abs(p.r));
        else extent = std::max({extent, std::abs(p.x1), std::abs(p.y1), std::abs(p.x2), std::abs(p.y2)});
    }
    return extent + 3;
}

// The symbol's primitives at (x, y) in exclusive-or mode, one by one.
void DrawPrimitives(orr::Canvas& c, const Symbol& s, int x, int y)
{
    c.DrawModeValue = orr::DrawMode::Xor;
    c.DrawWidth = 1;
    for (int i = 0; i < s.size(); ++i) {
        const SymbolPrimitive& p = s[i];
        if (p.circle) {
            c.FillStyleValue = p.filled ? orr::FillStyle::Solid : orr::FillStyle::Transparent;
            c.FillColor = QColor(p.fill);
            c.Circle(x + p.x1, y + p.y1, p.r, QColor(p.pen));
        } else {
            c.Line(x + p.x1, y + p.y1, x + p.x2, y + p.y2, QColor(p.pen));
        }
    }
    // Leaves the canvas in solid fill rather than in the fill style of the last circle, so the
    // next caller does not inherit a transparent fill.
    c.FillStyleValue = orr::FillStyle::Solid;
}

struct CachedSymbol {
    Symbol symbol;
    int ratio;
    QImage image;
    QPoint origin;
};

// Few symbols are in use at once (three bodies, two skies, a few sizes).
std::vector<CachedSymbol>& cache()
{
    // One cache shared by every window and kept for the life of the process.
    static std::vector<CachedSymbol> c;
    return c;
}

const CachedSymbol& lookUp(const Symbol& s, int ratio)
{
    auto& c = cache();
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (it->ratio == ratio && it->symbol == s) {
            // A hit is swapped with the first entry rather than moved there, so the old first
            // entry takes the hit's place.
            if (it != c.begin()) std::iter_swap(it, c.begin());
            return c.front();
        }
    }
    CachedSymbol n;
    n.symbol = s;
    n.ratio = ratio;
    n.image = SymbolImage(s, n.origin, ratio);
    // At most 24 entries; the last one is dropped. The returned reference lasts only until the
    // next lookUp changes the vector.
    if (c.size() >= 24) c.pop_back();
    c.insert(c.begin(), std::move(n));
    return c.front();
}

} // namespace

void Symbol::Line(int x1, int y1, int x2, int y2, const QColor& pen)
{
    // A seventeenth primitive and any after it are dropped silently, since the array holds
    // sixteen; Circle does the same.
    if (count_ >= int(prims_.size())) return;
    SymbolPrimitive& p = prims_[count_++];
    p = SymbolPrimitive{};
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.pen = pen.rgb();
}

void Symbol::Circle(int r, const QColor& pen, const QColor& fill)
{
    if (count_ >= int(prims_.size())) return;
    SymbolPrimitive& p = prims_[count_++];
    p = SymbolPrimitive{};
    p.circle = true;
    p.r = r;
    p.pen = pen.rgb();
    // A default-constructed QColor is invalid, so leaving out `fill` gives an unfilled circle.
    p.filled = fill.isValid();
    p.fill = p.filled ? fill.rgb() : 0;
}

void Symbol::Rays(int ray, int inner, int diagonal, int diagonalInner, const QColor& pen)
{
    Line(-ray, 0, -inner, 0, pen);
    Line(0, -ray, 0, -inner, pen);
    Line(ray, 0, inner, 0, pen);
    Line(0, ray, 0, inner, pen);
    const int D = diagonal, d = diagonalInner;
    Line(D, D, d, d, pen);
    Line(-D, D, -d, d, pen);
    Line(D, -D, d, -d, pen);
    Line(-D, -D, -d, -d, pen);
}

StarRays RaysOfRadius(int R)
{
    // For R = 5: ray 10, diagonal CInt(7.0) = 7, diagonalInner CInt(3.5) = 4.
    const int diagonal = orr::CInt(1.4 * R);
    return {2 * R, diagonal, orr::CInt(0.5 * diagonal)};
}

Symbol StarSymbol(int R, int outline, int ring, int core, const StarRays& rays, const QColor& pen,
                  const QColor& rayPen, const QColor& coreFill)
{
    Symbol s;
    // The rays end at R, the disc's edge, and the disc, outline, ring and core circles are drawn
    // after them.
    s.Rays(rays.ray, R, rays.diagonal, rays.diagonalInner, rayPen);
    s.Circle(R, pen);
    s.Circle(outline, pen);
    s.Circle(ring, pen);
    s.Circle(core, pen, coreFill);
    return s;
}

bool operator==(const Symbol& a, const Symbol& b)
{
    // Compares only the primitives in use, so unused slots never make two symbols differ.
    if (a.count_ != b.count_) return false;
    for (int i = 0; i < a.count_; ++i)
        if (!(a.prims_[i] == b.prims_[i])) return false;
    return true;
}

QImage SymbolImage(const Symbol& s, QPoint& origin, int ratio)
{
    const int extent = SymbolExtent(s);
    const int side = 2 * extent + 1;
    orr::ImageCanvas c(side, side, ratio);
    DrawPrimitives(c, s, extent, extent);
    QImage sum = c.finish().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < sum.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(sum.scanLine(y));
        for (int x = 0; x < sum.width(); ++x)
            line[x] = (line[x] & 0xFFFFFFu) == 0 ? 0u : (0xFF000000u | line[x]);
    }
    origin = QPoint(extent, extent);
    return sum;
}

Symbol PlanetHeadSymbol(const RestrictedModule& m, const PixelLayout& px)
{
    Symbol s;
    const QColor outline(m.XorColor.r, m.XorColor.g, m.XorColor.b);
    s.Circle(px.PlanetPixRadius, outline, QColor(m.HeadColor.r, m.HeadColor.g, m.HeadColor.b));
    // With Bright Head set, the symbol is the filled disc alone.
    if (!m.Options.BrightHead) s.Circle(px.PlanetPixOutline, outline);
    return s;
}

void DrawFinalHead(orr::Canvas& c, const RestrictedModule& m, const PixelLayout& px, int x, int y, bool outlineInText)
{
    c.DrawModeValue = orr::DrawMode::Copy;
    c.DrawWidth = 1;
    if (!m.Options.BrightHead) {
        c.FillStyleValue = orr::FillStyle::Transparent;
        c.Circle(x, y, px.PlanetPixOutline, QColor(m.TextColor.r, m.TextColor.g, m.TextColor.b));
    }
    c.FillStyleValue = orr::FillStyle::Solid;
    c.FillColor = QColor(m.CrashColor.r, m.CrashColor.g, m.CrashColor.b);
    // The ring before it, when drawn, is always in the text colour; only the disc's outline
    // switches.
    const orr::restricted::Rgb& outline = outlineInText ? m.TextColor : m.XorColor;
    c.Circle(x, y, px.PlanetPixRadius, QColor(outline.r, outline.g, outline.b));
}

void XorSymbol(orr::Canvas& c, const Symbol& s, int x, int y)
{
    // A pane picture takes the symbol's kept image in one copy; a symbol
    // larger than the picture, or another canvas, gets the primitives one by
    // one: the same pixels.
    auto* pane = dynamic_cast<PanePicture*>(&c);
    // A symbol whose square is wider than the picture's longer side goes through the primitives
    // instead, so no image larger than the picture is built or cached.
    if (pane && 2 * SymbolExtent(s) + 1 <= std::max(pane->width(), pane->height())) {
        c.DrawModeValue = orr::DrawMode::Xor;
        const CachedSymbol& cached = lookUp(s, pane->PixelRatio());
        pane->XorImage(cached.image, x - cached.origin.x(), y - cached.origin.y());
        return;
    }
    DrawPrimitives(c, s, x, y);
}

} // namespace orr::frames
