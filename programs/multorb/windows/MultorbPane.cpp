/*
 * Draws one frame of reference into a picture. Body places come from the module's arrays and are
 * turned into pixels by the pane's origin and scale. They are kept in PixX/PixY pairs, with the
 * current place in slot 0 and the previous one in slot 1. A full redraw clears and draws the star
 * field, axes, title, ellipses and bodies. Each tick then calls MoveBodies or MarkBodies, which
 * steps every place and moves the exclusive-or heads from the previous slot to the current one.
 * The shared DrawBounds decides which places are drawn, and the same test must hold when a head is
 * erased as when it was drawn.
 */
#include "MultorbPane.h"

#include "Numbers.h"
#include "Osculating.h"
#include "Sky.h"
#include "Symbols.h"
#include "System.h"
#include "Twips.h"

#include <algorithm>
#include <cmath>

using namespace orr;
using orr::frames::PanePicture;

namespace multorb {

namespace {

QColor Q(const Rgb& c) { return QColor(c.r, c.g, c.b); }
const QColor AxisColor(0, 128, 128);
const QColor StarDiscColor(255, 128, 0);

} // namespace

// Draws in this order: a transparent ring of r + 1, the four axial rays from `ray` in to r, the
// four diagonals, and last the filled disc over the ray ends.
void DrawStarSymbol(orr::Canvas& c, int x, int y, int r, int ray, int diagOuter, int diagInner, const QColor& pen,
                    const QColor& fill)
{
    c.FillStyleValue = FillStyle::Transparent;
    c.Circle(x, y, r + 1, pen);
    c.Line(x - ray, y, x - r, y, pen);
    c.Line(x, y - ray, x, y - r, pen);
    c.Line(x + ray, y, x + r, y, pen);
    c.Line(x, y + ray, x, y + r, pen);
    // One diagonal per quadrant, from the sign pairs (−1,−1), (−1,1), (1,−1) and (1,1).
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) c.Line(x + sx * diagOuter, y + sy * diagOuter, x + sx * diagInner, y + sy * diagInner, pen);
    c.FillStyleValue = FillStyle::Solid;
    c.FillColor = fill;
    c.Circle(x, y, r, pen);
}

// A NaN or infinite place becomes −1000000, far off any picture. Other values are clamped to ±1e6
// and rounded by the current rounding mode, so 2.5 gives 2 under the default round-to-even.
int ix(double v)
{
    if (!std::isfinite(v)) return -1000000;
    return int(std::nearbyint(std::clamp(v, -1.0e6, 1.0e6)));
}

// Helio panes use the module's third pixel tables and disc sizes, centre-of-mass panes the first,
// and geocentric panes the fourth. A single-picture window later points Radius and Outline at the
// first sizes.
MultorbPane::MultorbPane(MULTORB& module, PaneKind kind, PanePicture* picture, DrawBounds& bounds)
    : M(module), Kind(kind), Picture(picture), Bounds(bounds)
{
    switch (kind) {
    case PaneKind::Helio:
        PixX = &M.HelioPixX;
        PixY = &M.HelioPixY;
        Radius = &M.PixRadius3;
        Outline = &M.PixOutline3;
        break;
    case PaneKind::Center:
        PixX = &M.CenPixX;
        PixY = &M.CenPixY;
        Radius = &M.PixRadius1;
        Outline = &M.PixOutline1;
        break;
    case PaneKind::Geo:
        PixX = &M.GeoPixX;
        PixY = &M.GeoPixY;
        Radius = &M.PixRadius4;
        Outline = &M.PixOutline4;
        break;
    }
}

// Heliocentric places come from HelioX/Y, centre-of-mass places from PosX/Y, and geocentric places
// from GeoX/Y.
void MultorbPane::FramePlace(int i, double& u, double& v) const
{
    switch (Kind) {
    case PaneKind::Helio:
        u = M.HelioX[i];
        v = M.HelioY[i];
        return;
    case PaneKind::Center:
        u = M.PosX[i];
        v = M.PosY[i];
        return;
    case PaneKind::Geo:
        // Planet 1 stands at the origin; with no planet left there is no
        // planet 1, and nothing is measured from it.
        if (i == 1 || M.PlanetCount < 1) {
            u = v = 0;
            return;
        }
        u = M.GeoX[i];
        v = M.GeoY[i];
        return;
    }
}

// x = OriginX + u × Scale and y = OriginY − v × Scale, since picture y runs downward. For example,
// origin (300, 200) at 100 pixels per AU puts (1.5, −0.5) at (450, 250). The clamp keeps huge
// places within float range.
void MultorbPane::PixelPlace(int i, float& x, float& y) const
{
    double u, v;
    FramePlace(i, u, v);
    x = float(std::clamp(OriginX + u * Scale, -1e9, 1e9));
    y = float(std::clamp(OriginY - v * Scale, -1e9, 1e9));
}

// The old current place must be copied before the new one is computed, since the previous slot is
// where the tick erases the head.
void MultorbPane::StepPlace(int i)
{
    (*PixX)[i][1] = (*PixX)[i][0];
    (*PixY)[i][1] = (*PixY)[i][0];
    PixelPlace(i, (*PixX)[i][0], (*PixY)[i][0]);
}

// ---------------------------------------------------------------------------
// Drawing elements

void MultorbPane::XorHead(int i, float x, float y)
{
    // One symbol of disc and ring, so a single exclusive-or draw shows the head and a second one
    // at the same pixel removes it.
    orr::frames::Symbol head;
    const QColor outline = Q(M.HeadOutlineColor);
    head.Circle((*Radius)[i], outline, Q(M.BodyColor[i]));
    head.Circle((*Outline)[i], outline);
    orr::frames::XorSymbol(*Picture, head, ix(x), ix(y));
}

// A start or time mark drawn in copy mode, so it stays when the heads are xored over it. It is a
// disc in the mark colour inside a ring in the mark outline colour.
void MultorbPane::StampMark(int i, float x, float y)
{
    PanePicture& c = *Picture;
    c.DrawModeValue = DrawMode::Copy;
    c.FillStyleValue = FillStyle::Solid;
    c.FillColor = Q(M.MarkColor[i]);
    c.Circle(ix(x), ix(y), (*Radius)[i], Q(M.MarkColor[i]));
    c.FillStyleValue = FillStyle::Transparent;
    c.Circle(ix(x), ix(y), (*Outline)[i], Q(M.MarkOutlineColor));
    c.FillStyleValue = FillStyle::Solid;
}

// The drawing mode in force on entry is restored afterwards, so a trace can be drawn in the middle
// of xor work. The line width goes back to 1.
void MultorbPane::Trace(float x1, float y1, float x2, float y2, const Rgb& colour)
{
    PanePicture& c = *Picture;
    const DrawMode mode = c.DrawModeValue;
    c.DrawModeValue = DrawMode::Copy;
    c.DrawWidth = M.TraceWidth;
    c.Line(ix(x1), ix(y1), ix(x2), ix(y2), Q(colour));
    c.DrawWidth = 1;
    c.DrawModeValue = mode;
}

void MultorbPane::DrawSun(int x, int y)
{
    // The outline is the head outline colour on a dark sky and black otherwise. The disc is always
    // orange.
    const QColor pen = M.DarkSky ? Q(M.HeadOutlineColor) : QColor(0, 0, 0);
    Picture->DrawModeValue = DrawMode::Copy;
    DrawStarSymbol(*Picture, x, y, (*Radius)[0], RayReach, DiagOuter, DiagInner, pen, StarDiscColor);
}

void MultorbPane::DrawSunAt(float fx, float fy, const Rgb& fill, const Rgb& line)
{
    // In xor mode the whole star is one symbol, so drawing it again at the same pixel removes it
    // exactly. The fill is then left solid in the fill colour, as DrawStarSymbol leaves it.
    if (Picture->DrawModeValue == DrawMode::Xor) {
        // Every element drawn once in exclusive-or: a second call removes it.
        orr::frames::Symbol s;
        const QColor pen = Q(line);
        const int r = (*Radius)[0];
        s.Circle(r + 1, pen);
        s.Rays(RayReach, r, DiagOuter, DiagInner, pen);
        s.Circle(r, pen, Q(fill));
        orr::frames::XorSymbol(*Picture, s, ix(fx), ix(fy));
        Picture->FillStyleValue = FillStyle::Solid;
        Picture->FillColor = Q(fill);
        return;
    }
    DrawStarSymbol(*Picture, ix(fx), ix(fy), (*Radius)[0], RayReach, DiagOuter, DiagInner, Q(line), Q(fill));
}

void MultorbPane::XorStarAt(float x, float y)
{
    // Switches to xor itself, so callers need not set the mode first.
    Picture->DrawModeValue = DrawMode::Xor;
    DrawSunAt(x, y, M.BodyColor[0], M.HeadOutlineColor);
}

void MultorbPane::SetStarSizes(int r, int rayAdd, double diagAdd, double innerSub)
{
    // For example, r = 5 with adds 2, 1 and 1 gives rays of 12, diagonals from nearest(8) = 8 to
    // nearest(3) = 3.
    RayReach = 2 * r + rayAdd;
    DiagOuter = nearest(1.4 * r + diagAdd);
    DiagInner = nearest(0.5 * DiagOuter - innerSub);
}

void MultorbPane::DrawStars()
{
    PanePicture& c = *Picture;
    c.DrawModeValue = DrawMode::Copy;
    c.Cls();
    // A cleared picture has no title left to erase.
    ShownTitle.clear();
    if (!M.StarsOn) return;
    // The number of star rounds scales with the picture's width in twips against the screen's,
    // assuming 15000 twips when the screen width is unknown. A picture as wide as the screen gives
    // n = 100, so 101 rounds of two dots each, because k runs to n inclusive.
    const double screen = M.ScreenWidth > 0 ? double(M.ScreenWidth) : 15000.0;
    const int n = nearest(100 * double(pxToTwips(c.width())) / screen);
    for (int k = 0; k <= n; ++k) {
        DrawStar(c, PicWidth, PicHeight, 2);
        DrawStar(c, PicWidth, PicHeight, 1);
    }
}

// Both pictures are cleared even when stars are off. Each dot's place and colour is drawn once
// from Rnd and set in both, so the two fields match where the pictures overlap. The dot count and
// area come from pane a.
void MultorbPane::DrawStarsBoth(MultorbPane& a, MultorbPane& b)
{
    for (MultorbPane* p : {&a, &b}) {
        p->Picture->DrawModeValue = DrawMode::Copy;
        p->Picture->Cls();
        p->ShownTitle.clear();
    }
    if (!a.M.StarsOn) return;
    const double screen = a.M.ScreenWidth > 0 ? double(a.M.ScreenWidth) : 15000.0;
    const int n = nearest(100 * double(pxToTwips(a.Picture->width())) / screen);
    for (int k = 0; k <= n; ++k) {
        for (int width : {2, 1}) {
            const int x = CInt(a.PicWidth * Rnd()), y = CInt(a.PicHeight * Rnd());
            const int r = CInt(255 * Rnd()), g = CInt(255 * Rnd()), bl = CInt(255 * Rnd());
            for (MultorbPane* p : {&a, &b}) {
                p->Picture->DrawWidth = width;
                p->Picture->PSet(x, y, QColor(r, g, bl));
                p->Picture->DrawWidth = 1;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The full redraw

QString MultorbPane::Title(double ratio) const
{
    // Indexed by the PaneKind order: Helio 0, Center 1, Geo 2.
    static const char* const frame[] = {"Heliocentric", "Center-of-Mass", "Geocentric"};
    static const char* const single[] = {"Heliocentric", "Center-of-Mass", "Planetocentric"};
    const int k = int(Kind);
    const bool withRatio = ratio > 0;
    // For example, a ratio of 2.5 gives " (2.5 : 1)". A ratio of 0 or less adds nothing.
    const QString r = withRatio ? QStringLiteral(" (") + QString::fromStdString(Format(ratio, "0.0#")) +
                                      QStringLiteral(" : 1)")
                                : QString();
    // The single-planet wording is also used with no planets left.
    if (M.PlanetCount < 2)
        return QStringLiteral("Single Planet Orbits the Star (") + QString::fromLatin1(single[k]) +
               QStringLiteral(" Reference Frame") + r + QStringLiteral(")");
    return QStringLiteral("System of ") + QString::number(M.PlanetCount) + QStringLiteral(" Planets in the ") +
           QString::fromLatin1(frame[k]) + QStringLiteral(" Reference Frame") + r;
}

void MultorbPane::PrintTitle(const QString& title)
{
    PanePicture& c = *Picture;
    c.DrawModeValue = DrawMode::Copy;
    c.FillStyleValue = FillStyle::Solid;
    c.FillColor = Q(M.BackgroundColor);
    // The erase box fits the wider of the old and new titles, so a shorter new title leaves no
    // remains of the old one.
    const QString& widest = c.TextWidth(ShownTitle) > c.TextWidth(title) ? ShownTitle : title;
    c.Box(0, 0, c.TextWidth(widest) + 3, c.TextHeight(widest) + 3, Q(M.BackgroundColor), true);
    c.CurrentX = 3;
    c.CurrentY = 0;
    c.ForeColor = Q(M.ForegroundColor);
    c.Print(title);
    ShownTitle = title;
}

// The axes cross at the pane's origin and span 2% to 98% of the picture. Only the heliocentric
// pane draws the fixed star there.
void MultorbPane::DrawAxes()
{
    PanePicture& c = *Picture;
    c.DrawModeValue = DrawMode::Copy;
    c.Line(0.02 * PicWidth, OriginY, 0.98 * PicWidth, OriginY, AxisColor);
    c.Line(OriginX, 0.02 * PicHeight, OriginX, 0.98 * PicHeight, AxisColor);
    if (Kind == PaneKind::Helio) DrawSun(OriginX, OriginY);
}

void MultorbPane::DrawOsculating()
{
    if (Kind == PaneKind::Geo) return;
    // With the option set, no ellipses are drawn when the scale exceeds 1000 pixels per AU.
    if (OsculatingOffWhenClose && Scale > 1000) return;
    orr::frames::OsculatingMember member;
    member.aMax = OsculatingLimit;
    member.eMax = 0.999;
    member.eApse = 0.01;
    member.focusRadius = 3;
    orr::frames::OsculatingPlace at;
    at.cx = OriginX;
    at.cy = OriginY;
    at.s = Scale;
    at.portrait = true;
    at.xorColor = Q(M.HeadOutlineColor);
    at.orbitColor = Q(M.OrbitColor);
    at.skyColor = Q(M.BackgroundColor);
    at.axisColor = AxisColor;
    at.colourUnder = [this](int px, int py) {
        return Picture->Point(px, py);
    };
    for (int i = 1; i <= M.PlanetCount; ++i) {
        double x, y, vx, vy;
        if (Kind == PaneKind::Helio) {
            x = M.HelioX[i];
            y = M.HelioY[i];
            M.RelativeVelocity(i, vx, vy);
        } else {
            // The planet's two-body orbit about the centre of mass of the
            // star and itself, in the unit where the routine's parameter is 1.
            const float k = float((1 + M.Mass[i] / M.Mass[0]) / std::sqrt(M.Mass[0]));
            x = float(M.PosX[i]);
            y = float(M.PosY[i]);
            vx = float(M.VelX[i] * k);
            vy = float(M.VelY[i] * k);
        }
        orr::frames::DrawOsculatingEllipse(*Picture, member, at, float(x), float(y), vx, vy);
    }
    Picture->DrawModeValue = DrawMode::Copy;
}

// Both slots of every place are set to the current pixel, so the first tick's erase hits the heads
// drawn here.
void MultorbPane::DrawBodies(bool starStartMark)
{
    PanePicture& c = *Picture;
    const int n = M.PlanetCount;
    c.DrawStyleValue = DrawStyle::Solid;
    c.DrawModeValue = DrawMode::Copy;
    c.FillStyleValue = FillStyle::Solid;
    // The heliocentric star is fixed and drawn with the axes, so it gets no start mark.
    const int first = Kind == PaneKind::Helio ? 1 : 0;
    for (int i = 0; i <= n; ++i) {
        float x, y;
        PixelPlace(i, x, y);
        (*PixX)[i] = {x, x};
        (*PixY)[i] = {y, y};
    }
    const bool start = M.TickCount == 0;
    if (Kind == PaneKind::Geo) {
        if (start) {
            // In a geocentric pane planet 1 is the origin and gets no start mark. The other marks
            // and heads are drawn only where the bounds allow, matching the test the tick applies
            // before erasing.
            for (int i = 2; i <= n; ++i)
                if (CurrentInside(i)) StampMark(i, (*PixX)[i][0], (*PixY)[i][0]);
            if (starStartMark) {
                c.DrawModeValue = DrawMode::Copy;
                DrawSunAt((*PixX)[0][0], (*PixY)[0][0], M.MarkColor[0], M.MarkOutlineColor);
            }
        }
        if (CurrentInside(0)) XorStarAt((*PixX)[0][0], (*PixY)[0][0]);
        for (int i = 1; i <= n; ++i)
            if (CurrentInside(i)) XorHead(i, (*PixX)[i][0], (*PixY)[i][0]);
    } else {
        if (start)
            for (int i = first; i <= n; ++i) StampMark(i, (*PixX)[i][0], (*PixY)[i][0]);
        // The centre-of-mass star moves, so it is drawn as an xor symbol that the tick can remove.
        if (Kind == PaneKind::Center) XorStarAt((*PixX)[0][0], (*PixY)[0][0]);
        for (int i = 1; i <= n; ++i) XorHead(i, (*PixX)[i][0], (*PixY)[i][0]);
    }
    c.DrawModeValue = DrawMode::Copy;
    c.FillStyleValue = FillStyle::Solid;
}

// ---------------------------------------------------------------------------
// The tick

void MultorbPane::MoveBodies()
{
    const int n = M.PlanetCount;
    // The star is stepped, erased at its old place, traced and redrawn in one go. All of this is
    // skipped when its old place lay outside the bounds.
    if (StarMoves()) {
        StepPlace(0);
        if (PreviousInside(0)) {
            XorStarAt((*PixX)[0][1], (*PixY)[0][1]);
            if (M.TracesOn) Trace((*PixX)[0][1], (*PixY)[0][1], (*PixX)[0][0], (*PixY)[0][0], M.TraceColor[0]);
            XorStarAt((*PixX)[0][0], (*PixY)[0][0]);
        }
    }
    // Traces are drawn after all old heads are gone and before the new ones are drawn. Each new
    // head is then xored over finished lines, and removing it later restores them.
    const int first = FirstPlanetMoved();
    for (int i = first; i <= n; ++i) StepPlace(i);
    // Every pass decides by the previous place, so a head is drawn only
    // where the next tick looks for it before erasing it.
    for (int i = first; i <= n; ++i)
        if (PreviousInside(i)) XorHead(i, (*PixX)[i][1], (*PixY)[i][1]);
    if (M.TracesOn)
        for (int i = first; i <= n; ++i)
            if (PreviousInside(i)) Trace((*PixX)[i][1], (*PixY)[i][1], (*PixX)[i][0], (*PixY)[i][0], M.TraceColor[i]);
    for (int i = first; i <= n; ++i)
        if (PreviousInside(i)) XorHead(i, (*PixX)[i][0], (*PixY)[i][0]);
    Picture->DrawModeValue = DrawMode::Copy;
}

// Like MoveBodies, but between erasing and redrawing each head a persistent mark is stamped at the
// new place. A geocentric star is stamped as a star symbol in the mark colours.
void MultorbPane::MarkBodies()
{
    const int n = M.PlanetCount;
    if (Kind == PaneKind::Geo) {
        StepPlace(0);
        if (PreviousInside(0)) {
            XorStarAt((*PixX)[0][1], (*PixY)[0][1]);
            Picture->DrawModeValue = DrawMode::Copy;
            DrawSunAt((*PixX)[0][0], (*PixY)[0][0], M.MarkColor[0], M.MarkOutlineColor);
            XorStarAt((*PixX)[0][0], (*PixY)[0][0]);
        }
        Picture->FillStyleValue = FillStyle::Solid;
    }
    // A centre-of-mass pane marks the star with a disc like a planet's; its
    // rays stay as they are.
    const int first = Kind == PaneKind::Center ? 0 : FirstPlanetMoved();
    for (int i = first; i <= n; ++i) {
        StepPlace(i);
        if (!PreviousInside(i)) continue;
        XorHead(i, (*PixX)[i][1], (*PixY)[i][1]);
        StampMark(i, (*PixX)[i][0], (*PixY)[i][0]);
        XorHead(i, (*PixX)[i][0], (*PixY)[i][0]);
    }
    Picture->DrawModeValue = DrawMode::Copy;
}

// Fills a band from y 15 to y 30 across the picture with the background colour and prints the text
// at y 16. The title above it is not touched.
void MultorbPane::MessageBand(const QString& text)
{
    PanePicture& c = *Picture;
    c.DrawModeValue = DrawMode::Copy;
    c.FillStyleValue = FillStyle::Solid;
    const QColor back = Q(M.BackgroundColor);
    c.FillColor = back;
    c.Box(0, 15, PicWidth, 30, back, true);
    c.CurrentX = 3;
    c.CurrentY = 16;
    c.ForeColor = Q(M.ForegroundColor);
    c.Print(text);
}

// Xor lets the same call remove the outline it drew. Afterwards the style goes back to solid
// lines, copy mode and solid fill.
void MultorbPane::XorBoxOutline(int x1, int y1, int x2, int y2, bool dashed)
{
    PanePicture& c = *Picture;
    c.DrawModeValue = DrawMode::Xor;
    c.FillStyleValue = FillStyle::Transparent;
    c.DrawStyleValue = dashed ? DrawStyle::Dash : DrawStyle::Solid;
    c.Box(x1, y1, x2, y2, Q(M.HeadOutlineColor), false);
    c.DrawStyleValue = DrawStyle::Solid;
    c.DrawModeValue = DrawMode::Copy;
    c.FillStyleValue = FillStyle::Solid;
}

} // namespace multorb
