// One picture of a multorb display window and the frame of reference it
// shows: heliocentric (the star fixed at the origin), centre of mass (the
// barycentre fixed, the star moving as a symbol with a trace of its own) or
// geocentric (planet 1 fixed, the star and the other planets moving about
// it). The pane draws everything a frame window shows in one picture: the
// star field, axes, title, the star symbols, osculating ellipses, start
// marks, heads, traces, time marks, the steps of a merger and the message
// band. The window owns the picture, the layout rules and the run.
#pragma once

#include "MULTORB.h"
#include "PanePicture.h"

#include <QColor>
#include <QString>
#include <vector>

namespace multorb {

// A pixel coordinate from a place far off the picture stays a finite int.
int ix(double v);

enum class PaneKind { Helio, Center, Geo };

// The star symbol in the picture's current drawing mode: a ring of radius
// r + 1, four axial rays from `ray` to r pixels from the centre, four
// diagonal rays from (diagOuter, diagOuter) to (diagInner, diagInner) off
// the centre, and a disc of radius r filled with `fill`, all bordered in
// `pen`. The fill stays solid in `fill` afterwards.
void DrawStarSymbol(orr::Canvas& c, int x, int y, int r, int ray, int diagOuter, int diagInner, const QColor& pen,
                    const QColor& fill);

// The drawing bounds a window shares among its panes: a place is drawable
// when VisibleMin < x < VisibleMaxX and VisibleMin < y < VisibleMaxY.
struct DrawBounds {
    int VisibleMin = 0, VisibleMaxX = 0, VisibleMaxY = 0;
    bool Inside(float x, float y) const
    {
        return VisibleMin < x && x < VisibleMaxX && VisibleMin < y && y < VisibleMaxY;
    }
};

class MultorbPane {
public:
    MultorbPane(MULTORB& module, PaneKind kind, orr::frames::PanePicture* picture, DrawBounds& bounds);

    MULTORB& M;
    PaneKind Kind;
    orr::frames::PanePicture* Picture;
    DrawBounds& Bounds;

    // The module's disc and ring radii and pixel tables this pane uses.
    std::vector<int>* Radius = nullptr;
    std::vector<int>* Outline = nullptr;
    std::vector<PixelPair>* PixX = nullptr;
    std::vector<PixelPair>* PixY = nullptr;

    float Scale = 1;  // pixels per AU
    float Extent = 1; // AU
    int OriginX = 0, OriginY = 0;
    int RayReach = 0, DiagOuter = 0, DiagInner = 0;
    float OsculatingLimit = 20; // AU: no ellipse above this semi-major axis
    bool OsculatingOffWhenClose = false; // none above 1000 pixels per AU
    int PicWidth = 0, PicHeight = 0;

    // The zoom rectangle of this pane.
    bool BoxShown = false;
    int BoxLeft = 0, BoxTop = 0, BoxRight = 0, BoxBottom = 0;

    // ---- Places ----
    // The place of body i relative to the frame's origin, in AU.
    void FramePlace(int i, double& u, double& v) const;
    void PixelPlace(int i, float& x, float& y) const;
    // Moves the current place to the previous column and stores the new.
    void StepPlace(int i);
    bool Inside(float x, float y) const { return Bounds.Inside(x, y); }
    bool CurrentInside(int i) const { return Inside((*PixX)[i][0], (*PixY)[i][0]); }
    bool PreviousInside(int i) const { return Inside((*PixX)[i][1], (*PixY)[i][1]); }
    // The bodies that move in this pane, the star as a symbol included:
    // a heliocentric pane never moves the star, a geocentric one never
    // moves planet 1.
    int FirstPlanetMoved() const { return Kind == PaneKind::Geo ? 2 : 1; }
    bool StarMoves() const { return Kind != PaneKind::Helio; }

    // ---- Drawing elements ----
    void XorHead(int i, float x, float y);
    void StampMark(int i, float x, float y);
    void Trace(float x1, float y1, float x2, float y2, const Rgb& colour);
    // The fixed star at the heliocentric origin, in copy mode.
    void DrawSun(int x, int y);
    // The star symbol in the current drawing mode with a solid disc.
    void DrawSunAt(float x, float y, const Rgb& fill, const Rgb& line);
    void XorStar(float x, float y) { XorStarAt(x, y); }
    // Sizes of the star symbol from a radius: rays 2r + 2 and diagonals
    // 1.4 r + extra, inner half of that less `inner`.
    void SetStarSizes(int r, int rayAdd, double diagAdd, double innerSub);
    // Clears the picture and draws a star field of its own.
    void DrawStars();
    // Clears both pictures and draws one field at the same places in both.
    static void DrawStarsBoth(MultorbPane& a, MultorbPane& b);

    // ---- The full redraw ----
    // The title of this pane; with `ratio` > 0 it states the scale against
    // the other pane.
    QString Title(double ratio) const;
    // Prints the title over the picture's top left, where the title shown
    // since the picture was cleared (`ShownTitle`) is erased first: a merger
    // changes the count.
    void PrintTitle(const QString& title);
    QString ShownTitle;
    void DrawAxes();
    void DrawOsculating();
    // Places, start marks (at tick 0) and heads. `starStartMark`: the star's
    // start mark in a geocentric pane.
    void DrawBodies(bool starStartMark);

    // ---- The tick ----
    void MoveBodies();
    void MarkBodies();
    // The line of a merger across the top.
    void MessageBand(const QString& text);
    // The zoom rectangle's outline, drawn and taken away alike (Xor),
    // dashed while the user drags it out.
    void XorBoxOutline(int x1, int y1, int x2, int y2, bool dashed);

private:
    void XorStarAt(float x, float y);
};

} // namespace multorb
