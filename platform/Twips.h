// Window places and sizes are given in twips (1/1440 inch); on screen 15 twips
// make one logical pixel. Conversions happen here and nowhere else.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orr {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;
// The page unit of the print dialogs: a whole number of twips, 568, one more
// than the nearest to 1440 / 2.54, so that printed sizes come out as before.
constexpr int TwipsPerCentimetre = 568;
// One logical pixel on screen.
constexpr int TwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel. Wide types
// throughout: a screen size in twips does not fit 16 bits.
constexpr int tw(long twips)
{
    return static_cast<int>((twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel);
}
inline QRect twRect(long x, long y, long w, long h) { return QRect(tw(x), tw(y), tw(w), tw(h)); }
inline QSize twSize(long w, long h) { return QSize(tw(w), tw(h)); }
inline QPoint twPoint(long x, long y) { return QPoint(tw(x), tw(y)); }
constexpr long pxToTwips(long px) { return px * TwipsPerPixel; }

} // namespace orr
