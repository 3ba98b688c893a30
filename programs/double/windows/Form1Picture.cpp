// The main window's picture: colours, layout, the star field, the full
// redraw and the static elements of a reset (discs, joining line, velocity
// arrows, axes, predicted curves), on the screen and, while a figure is
// recorded, on the page.
#include "Form1.h"

#include "DoublePrint.h"
#include "Form_Rel.h"
#include "Numbers.h"
#include "System.h"

using namespace orr;

namespace dbl {

// Link and star 1 keep one colour on both skies, and every other slot is chosen by the sky. On the
// dark sky BrightColor equals ForeColor (white); on the light sky it is red.
SkySlots ColorSlots(bool darkSky)
{
    SkySlots s;
    s.LinkColor = RGB(128, 128, 128);
    s.Star1Color = RGB(255, 0, 0);
    if (darkSky) {
        s.SkyColor = RGB(0, 0, 0);
        s.ForeColor = RGB(255, 255, 255);
        s.BrightColor = RGB(255, 255, 255);
        s.Trace1Color = RGB(0, 255, 255);
        s.Trace2Color = RGB(255, 255, 0);
        s.ArrowColor = RGB(255, 255, 255);
        s.Star2Color = RGB(0, 0, 255);
        s.OutlineColor = RGB(255, 255, 255);
        s.CmColor = RGB(0, 255, 0);
    } else {
        s.SkyColor = RGB(255, 255, 255);
        s.ForeColor = RGB(0, 0, 0);
        s.BrightColor = RGB(255, 0, 0);
        s.Trace1Color = RGB(0, 0, 0);
        s.Trace2Color = RGB(0, 0, 255);
        s.ArrowColor = RGB(0, 0, 0);
        s.Star2Color = RGB(0, 255, 0);
        s.OutlineColor = RGB(0, 0, 255);
        s.CmColor = RGB(128, 128, 0);
    }
    return s;
}

// Stores the palette in C, which every drawing method here reads, so RedrawAll calls this before
// any of them. The relative picture is coloured only while its window object exists.
void Form1::SetColors()
{
    C = ColorSlots(DarkSky);
    Picture1->setBackColor(C.SkyColor);
    Picture1->ForeColor = C.ForeColor;
    Picture3->setBackColor(C.SkyColor);
    if (Rel) Rel->Pic_Rel->setBackColor(C.SkyColor);
}

// The screen layout always comes from the picture's scale size. The page layout is added only
// while a figure is recorded, and the relative layout only while that window is shown.
void Form1::ComputeLayout()
{
    M.ComputeLayout(Picture1->ScaleWidth(), Picture1->ScaleHeight());
    if (Hooks.Printing) M.ComputePrintLayout(Hooks.PrintLeft, Hooks.PrintTop, Hooks.PrintWidth, Hooks.PrintHeight);
    if (M.RelShown) ComputeRelLayout();
}

void Form1::ComputeRelLayout()
{
    // Without the relative window there is nothing to lay out. Otherwise its title follows the
    // caption that the layout computed.
    if (!Rel) return;
    M.ComputeRelLayout(Rel->Pic_Rel->ScaleWidth(), Rel->Pic_Rel->ScaleHeight());
    Rel->setWindowTitle(QString::fromStdString(M.Rel.Caption));
}

void Form1::DrawStars()
{
    PictureBox* rel = RelPicture();
    Picture1->Cls();
    if (rel) rel->Cls();
    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight();
    // The star count grows with the form's width. With width 800 and ScreenWidth 12000 the divisor
    // is 800 and n is 100, so the loops set 101 pairs of points. The max keeps the divisor at 1 or
    // more when ScreenWidth is below 15.
    const int n = CInt(100.0 * width() / std::max(1L, M.ScreenWidth / 15));
    for (int i = 0; i <= n; ++i) {
        // Each pass sets one thick and one thin point, each at its own random place and colour.
        // Each point is repeated on the relative picture at the same coordinates, so both windows
        // show one star field.
        for (int pen : {2, 1}) {
            const int x = CInt(W * Rnd()), y = CInt(H * Rnd());
            const int r = CInt(255 * Rnd()), g = CInt(255 * Rnd()), b = CInt(255 * Rnd());
            Picture1->DrawWidth = pen;
            Picture1->PSet(x, y, RGB(r, g, b));
            if (rel) {
                rel->DrawWidth = pen;
                rel->PSet(x, y, RGB(r, g, b));
            }
        }
    }
    // Both pens go back to width 1 for the drawing that follows.
    Picture1->DrawWidth = 1;
    if (rel) rel->DrawWidth = 1;
}

void Form1::RedrawAll()
{
    // The timer is stopped for the redraw, and the run restarts through Command_Go_Click only if
    // it was running before.
    const bool wasRunning = Running();
    Timer1->setRunning(false);
    if (PanelShown()) HidePanel();
    // Colours come before layout, and layout before the stars and the initial state, which draw at
    // the new scale. The curves come after the axes that SetInitialState draws last.
    SetColors();
    ComputeLayout();
    if (M.RelShown) ComputeRelLayout();
    if (StarsOn) {
        DrawStars();
    } else {
        Picture1->Cls();
        if (PictureBox* rel = RelPicture()) rel->Cls();
    }
    SetInitialState();
    ShowParameters();
    if (PredictedCurve) DrawPredictedCurves();
    // The discs again, above the axes and curves.
    Picture1->DrawModeValue = DrawMode::Copy;
    Disc(*Picture1, M.Now.Star1, 1, C.Star1Color);
    Disc(*Picture1, M.Now.Star2, 2, C.Star2Color);
    CopyBackBuffer();
    if (wasRunning) Command_Go_Click();
}

void Form1::SetInitialState()
{
    // The model is reset first, because every position drawn below is read from M.Now and M.View
    // after the reset.
    M.SetInitialState(Picture1->ScaleWidth(), Picture1->ScaleHeight(), Hooks.Printing);
    for (HeadUnder& h : headsUnder_) h.pic = nullptr; // the picture is drawn afresh
    const ViewLayout& L = M.View;
    // With BrightHead set, both moving heads take the bright colour and radii; otherwise each
    // takes its own star's. The discs drawn here always use the stars' own colours.
    if (BrightHead) {
        Head1Color = Head2Color = C.BrightColor;
        Head1Radius = L.Bright1Radius;
        Head2Radius = L.Bright2Radius;
    } else {
        Head1Color = C.Star1Color;
        Head2Color = C.Star2Color;
        Head1Radius = L.Star1Radius;
        Head2Radius = L.Star2Radius;
    }

    const Cells& n = M.Now;
    Picture1->DrawModeValue = DrawMode::Copy;
    Disc(*Picture1, n.Star1, 1, C.Star1Color);
    Disc(*Picture1, n.Star2, 2, C.Star2Color);
    DrawRelStars();
    // The joining line is one pixel wider than the traces.
    Link(*Picture1, n.Star1, n.Star2, TraceWidth + 1);

    // The initial velocities in the chosen frame.
    Picture1->DrawWidth = 1;
    const std::array<double, 2> u[2] = {M.StartVelocity1(), M.StartVelocity2()};
    const Cell at[2] = {n.Star1, n.Star2};
    for (int i = 0; i < 2; ++i) {
        // A velocity of length 0.1 or less gets no arrow: (0.03, 0.04), of length 0.05, is
        // skipped.
        if (float(std::hypot(u[i][0], u[i][1])) <= 0.1f) continue;
        const Arrow a = DBL_GLB::MakeArrow(at[i], u[i][0], u[i][1], L.SwapAxes, L.ArrowScale, L.ArrowHead, L.ArrowWing);
        // The shaft runs from base to tip, then the two wings run back from the tip.
        Picture1->Line(a.Base.X, a.Base.Y, a.Tip.X, a.Tip.Y, C.ArrowColor);
        Picture1->Line(a.Tip.X, a.Tip.Y, a.Wing1.X, a.Wing1.Y, C.ArrowColor);
        Picture1->Line(a.Tip.X, a.Tip.Y, a.Wing2.X, a.Wing2.Y, C.ArrowColor);
    }
    // The page gets the same initial figure while recording. The axes are drawn last, over the
    // discs, which is why RedrawAll draws the discs again.
    if (Hooks.Printing) PrintInitialFigure(*PrintPage, M, Hooks.PrintThickness);
    DrawAxes();
}

void Form1::DrawAxes()
{
    const QColor lightGrey = RGB(192, 192, 192), grey = RGB(128, 128, 128);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    const int W = CInt(Picture1->ScaleWidth()), H = CInt(Picture1->ScaleHeight());
    // The axes cross at the view's origin and span the whole picture. The relative picture's axes,
    // in darker grey, cross at its centre cell.
    Picture1->Line(M.View.OriginX, 0, M.View.OriginX, H, lightGrey);
    Picture1->Line(0, M.View.OriginY, W, M.View.OriginY, lightGrey);
    if (PictureBox* rel = RelPicture()) {
        rel->DrawModeValue = DrawMode::Copy;
        rel->DrawWidth = 1;
        const int rw = CInt(rel->ScaleWidth()), rh = CInt(rel->ScaleHeight());
        rel->Line(M.Rel.RelCenterX, 0, M.Rel.RelCenterX, rh, grey);
        rel->Line(0, M.Rel.RelCenterY, rw, M.Rel.RelCenterY, grey);
    }
    if (Hooks.Printing) PrintAxes(*PrintPage, M, Hooks);
}

void Form1::DrawPredictedCurves()
{
    // The hourglass stays on for both the orbit's computation and its drawing.
    Hourglass(true);
    const auto orbit = M.PredictedOrbit();
    const Mapping map = M.View.mapping();
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    PictureBox* rel = RelPicture();
    if (rel) {
        rel->DrawModeValue = DrawMode::Copy;
        rel->DrawWidth = 1;
    }
    // p1, p2 and pr hold the previous point, so each point after the first is joined to the one
    // before. An orbit of zero or one point draws nothing.
    Cell cm, s1, s2, p1, p2, r, pr;
    for (size_t i = 0; i < orbit.size(); ++i) {
        // Each predicted point gives both stars' screen cells through the view's mapping with zero
        // offsets. When the relative window exists, it also gives the cell of the relative motion.
        DBL_GLB::MapStars(map, M.ShareOfm, M.ShareOfM, 0, 0, orbit[i][0], orbit[i][1], cm, s1, s2);
        if (rel) r = M.MapRelative(orbit[i][0], orbit[i][1]);
        if (i > 0) {
            Picture1->Line(p1.X, p1.Y, s1.X, s1.Y, C.LinkColor);
            Picture1->Line(p2.X, p2.Y, s2.X, s2.Y, C.LinkColor);
            if (rel) rel->Line(pr.X, pr.Y, r.X, r.Y, C.LinkColor);
        }
        p1 = s1;
        p2 = s2;
        pr = r;
    }
    if (Hooks.Printing) PrintPredictedCurves(*PrintPage, M);
    Hourglass(false);
}

// Copies only the rectangles that Picture1 reports as drawn, each to the same place on Picture3.
void Form1::CopyBackBuffer()
{
    // The rest of the back buffer is on the visible picture already.
    for (const QRect& r : Picture1->TakeDrawnRects())
        Picture3->BitBlt(r.x(), r.y(), r.width(), r.height(), *Picture1, r.x(), r.y());
}

void Form1::DrawRelStars()
{
    PictureBox* rel = RelPicture();
    // Without the relative window there is nothing to draw. Otherwise it gets the same discs and
    // joining line as the main picture, at the relative cells.
    if (!rel) return;
    const Cells& n = M.Now;
    rel->DrawModeValue = DrawMode::Copy;
    Disc(*rel, n.RelStar1, 1, C.Star1Color);
    Disc(*rel, n.RelStar2, 2, C.Star2Color);
    Link(*rel, n.RelStar1, n.RelStar2, TraceWidth + 1);
    rel->DrawWidth = 1;
}

} // namespace dbl
