// Sky colours and the random star field. The field takes its numbers from the
// never-seeded generator, so it is the same at every start of a program.
#pragma once

#include "Canvas.h"

namespace orr {

struct SkyColors {
    QColor SkyColor;  // black on a dark sky, white otherwise
    QColor TextColor; // white on a dark sky, black otherwise
};
SkyColors SetColors(bool darkSky);

// One star at a random place of a w x h picture in a random colour, drawn as
// a dot of the given pen width: five random numbers, x, y, red, green, blue.
void DrawStar(Canvas& c, double w, double h, int penWidth);
// `count` stars of pen width 1.
void DrawStars(Canvas& c, double w, double h, int count);

} // namespace orr
