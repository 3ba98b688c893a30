/*
 * Picks the sky and text colours, white on black or black on white, and draws each star from five
 * random draws.
 */
#include "Sky.h"

#include "Numbers.h"
#include "System.h"

namespace orr {

SkyColors SetColors(bool darkSky)
{
    if (darkSky) return {RGB(0, 0, 0), RGB(255, 255, 255)};
    return {RGB(255, 255, 255), RGB(0, 0, 0)};
}

void DrawStar(Canvas& c, double w, double h, int penWidth)
{
    double x = w * Rnd();
    double y = h * Rnd();
    int r = CInt(255 * Rnd());
    int g = CInt(255 * Rnd());
    int b = CInt(255 * Rnd());
    int old = c.DrawWidth;
    c.DrawWidth = penWidth;
    c.PSet(x, y, RGB(r, g, b));
    // The pen width goes back, so later drawing on the canvas keeps its own width.
    c.DrawWidth = old;
}

void DrawStars(Canvas& c, double w, double h, int count)
{
    for (int i = 0; i < count; ++i) DrawStar(c, w, h, 1);
}

} // namespace orr
