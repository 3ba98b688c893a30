// The two pictures: colours, the star field, the start picture (predicted
// curves, the scene, the first arrow) on the screen and on the page, and the
// moving parts of a tick: trails with their red heads, the arrows, the marks,
// the leg switch and the closing picture of a run.
#include "Form1.h"

#include "Numbers.h"
#include "Sky.h"
#include "System.h"
#include "VelocurvePrint.h"

#include <cmath>

using namespace orr;

namespace velo {

namespace {
// Both pictures draw their axis lines in this fixed grey, whichever sky is chosen.
const QColor Grey(128, 128, 128);
} // namespace

// The head stays red and the predicted curve light grey in both skies. Every other slot switches
// between a set for the dark sky and a set for the light sky, and C holds the chosen set for all
// the drawing below.
ColorSlots SlotsFor(bool darkSky)
{
    ColorSlots s;
    s.HeadColor = RGB(255, 0, 0);
    s.CurveColor = RGB(192, 192, 192);
    if (darkSky) {
        s.SkyColor = RGB(0, 0, 0);
        s.OrbitTraceColor = RGB(0, 255, 0);
        s.HodoTraceColor = RGB(0, 255, 255);
        s.SunColor = RGB(255, 128, 0);
        s.SunLineColor = RGB(255, 255, 0);
        s.BodyFillColor = RGB(0, 0, 255);
        s.BodyLineColor = RGB(255, 255, 255);
        s.ArrowColor = RGB(255, 255, 255);
        s.TextColor = RGB(255, 255, 255);
    } else {
        s.SkyColor = RGB(255, 255, 255);
        s.OrbitTraceColor = RGB(0, 0, 0);
        s.HodoTraceColor = RGB(0, 0, 0);
        s.SunColor = RGB(255, 0, 0);
        s.SunLineColor = RGB(0, 0, 0);
        s.BodyFillColor = RGB(0, 255, 0);
        s.BodyLineColor = RGB(0, 0, 255);
        s.ArrowColor = RGB(0, 0, 128);
        s.TextColor = RGB(0, 0, 0);
    }
    return s;
}

// Both pictures take SkyColor as their background. This is why MoveArrow can erase an old arrow by
// drawing it again in SkyColor.
void Form1::SetColors()
{
    C = SlotsFor(DarkSky);
    Picture1->setBackColor(C.SkyColor);
    Picture2->setBackColor(C.SkyColor);
    Label7->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(C.TextColor.name()));
}

void Form1::DrawStars()
{
    // DrawStar takes the width and height rounded by CInt.
    const double W = CInt(Picture1->ScaleWidth()), H = CInt(Picture1->ScaleHeight());
    // Both pictures are cleared even when stars are off, so InitOrbit always starts from a blank
    // sky.
    Picture1->Cls();
    Picture2->Cls();
    if (StarsOn) {
        // The star count grows with the window size relative to the screen width. The max keeps
        // the divisor at least 1. For example, width + height = 1000 on a 1500-wide screen gives
        // 50*1000*15/1500 = 500. The loop then runs 501 times, drawing 1002 stars, all in
        // Picture1.
        const int n = nearest(float(50.0 * (width() + height()) * 15 / std::max(1L, ScreenWidth())));
        for (int i = 0; i <= n; ++i) {
            DrawStar(*Picture1, W, H, 2);
            DrawStar(*Picture1, W, H, 1);
        }
    }
    // DrawStar may leave another width set, so the width is reset to 1 for what follows.
    Picture1->DrawWidth = 1;
}

// The order matters. DrawStars clears both pictures first. The model then lays itself out from the
// picture sizes and, when printing, the page box. The predicted curve is drawn before the scene,
// so the sun and body lie on top of it. The first arrow follows, and the page start comes last.
void Form1::InitOrbit()
{
    DrawStars();
    Label7->hide();
    // Label6 is lined up with the left edge of Picture2.
    Label6->move(Picture2->x(), Label6->y());
    const bool printing = Hooks.Printing;
    M.InitOrbit(Picture1->ScaleWidth(), Picture1->ScaleHeight(), Picture2->ScaleWidth(), Picture2->ScaleHeight(),
                printing, Hooks.PrintLeft, Hooks.PrintTop, Hooks.PrintWidth, Hooks.PrintHeight);
    // Only an ellipse can show Image1, and DrawScene decides whether it does.
    if (M.OrbitType != Ellipse) Image1->hide();
    if (PredictedCurve) DrawPredictedCurve();
    DrawScene();

    // The first arrow, horizontal, in both pictures.
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture2->DrawModeValue = DrawMode::Copy;
    drawArrows(M.Current, C.ArrowColor);
    if (printing) PageStart(*PrintPage, M, Hooks.PrintThickness);
}

void Form1::DrawScene()
{
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    const double v0 = M.InitialVelocity;
    // The image replaces the drawn sun only for a dark-sky ellipse with 0.5 < v0 < 1.3. For
    // example, v0 = 1.0 centres Image1 on the centre point, while v0 = 1.36 draws the sun circle.
    if (M.OrbitType == Ellipse && v0 > 0.5 && v0 < 1.3 && DarkSky) {
        Image1->move(M.CenterX - Image1->width() / 2, M.CenterY - Image1->height() / 2);
        Image1->show();
    } else {
        Image1->hide();
        Picture1->FillColor = C.SunColor;
        Picture1->Circle(M.CenterX, M.CenterY, M.SunRadius, C.SunLineColor);
    }
    Picture1->FillColor = C.BodyFillColor;
    // The body starts ViewScale above the centre.
    Picture1->Circle(M.CenterX, M.CenterY - M.ViewScale, M.BodyRadius, C.BodyLineColor);

    const int W1 = CInt(Picture1->ScaleWidth()), H1 = CInt(Picture1->ScaleHeight());
    const int W2 = CInt(Picture2->ScaleWidth()), H2 = CInt(Picture2->ScaleHeight());
    Picture1->Line(M.CenterX, 0, M.CenterX, H1, Grey);
    Picture1->Line(0, M.CenterY, W1, M.CenterY, Grey);
    Picture2->DrawWidth = 1;
    // The vertical velocity axis spans 10% to 90% of the height. For example, H2 = 500 runs it
    // from 50 to 450.
    Picture2->Line(M.VelOriginX, 0.1 * H2, M.VelOriginX, 0.9 * H2, Grey);
    Picture2->Line(0, M.VelOriginY, W2, M.VelOriginY, Grey);

    if (Hooks.Printing) PageScene(*PrintPage, M, Hooks);
}

void Form1::DrawPredictedCurve()
{
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture2->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture2->DrawWidth = 1;
    Picture2->FillStyleValue = FillStyle::Transparent;
    // Consecutive points are joined. A list of fewer than two points draws nothing.
    auto polyline = [this](const std::vector<Pt>& pts) {
        for (size_t i = 1; i < pts.size(); ++i)
            Picture1->Line(pts[i - 1].X, pts[i - 1].Y, pts[i].X, pts[i].Y, C.CurveColor);
    };
    switch (M.OrbitType) {
    case Ellipse: {
        std::vector<Pt> pts;
        for (const XY& q : M.EllipsePoints()) pts.push_back(M.ToScreen(q.X, q.Y));
        polyline(pts);
        break;
    }
    case Parabola: polyline(M.ScreenOpenCurve()); break;
    case Hyperbola: {
        // For a hyperbola, the asymptotes come first, then ScreenOpenCurve without and with true.
        // In the velocity picture, lines run from the velocity origin to the ends returned for
        // HalfSpan.
        for (const auto& a : M.ScreenAsymptotes()) Picture1->Line(a[0].X, a[0].Y, a[1].X, a[1].Y, C.CurveColor);
        polyline(M.ScreenOpenCurve());
        polyline(M.ScreenOpenCurve(true));
        const Pt o{M.VelOriginX, M.VelOriginY};
        for (const Pt& end : M.AsymptoticDirections(o, M.HalfSpan)) Picture2->Line(o.X, o.Y, end.X, end.Y, C.CurveColor);
        break;
    }
    default: break;
    }
    // Every kind gets the hodograph circle, centred at HodoCenterX on the horizontal velocity
    // axis. A short upright tick, BodyRadius above and below, marks the centre.
    Picture2->Circle(M.HodoCenterX, M.VelOriginY, M.HodoRadiusVelocity() * M.HodoScale, C.CurveColor);
    Picture2->Line(M.HodoCenterX, M.VelOriginY + M.BodyRadius, M.HodoCenterX, M.VelOriginY - M.BodyRadius, C.CurveColor);

    if (Hooks.Printing) PagePredictedCurve(*PrintPage, M, Hooks.PrintThickness);
}

// ---------------------------------------------------------------------------
// The tick

void Form1::AdvanceAnimation() { M.Tick(*this, Hooks.WritingData ? Hooks.DataRows : nullptr); }

// The shaft is drawn first, then both barbs from the tip, always in Copy mode. This way a redraw
// in SkyColor exactly covers an earlier arrow.
void Form1::drawArrow(PictureBox& pic, const Arrow& a, const QColor& c)
{
    pic.DrawModeValue = DrawMode::Copy;
    pic.Line(a.Base.X, a.Base.Y, a.Tip.X, a.Tip.Y, c);
    pic.Line(a.Tip.X, a.Tip.Y, a.Barb1.X, a.Barb1.Y, c);
    pic.Line(a.Tip.X, a.Tip.Y, a.Barb2.X, a.Barb2.Y, c);
}

void Form1::drawArrows(const ArrowPair& a, const QColor& c)
{
    drawArrow(*Picture1, a.Orbit, c);
    drawArrow(*Picture2, a.Velocity, c);
}

void Form1::InstantStartArrow()
{
    Picture1->DrawWidth = 1;
    Picture2->DrawWidth = 1;
    // Drawn again each tick: the erasing of the moving arrow takes pieces of it.
    drawArrows(M.InstantStart, C.ArrowColor);
    // The trace width is left set for the trail segments drawn next.
    Picture1->DrawWidth = TraceWidth;
    Picture2->DrawWidth = TraceWidth;
}

void Form1::AfterCall()
{
    if (Hooks.Printing) PageSegments(*PrintPage, M, Hooks.PrintThickness);
    const auto& X = M.TrailX;
    const auto& Y = M.TrailY;
    const auto& U = M.HodoX;
    const auto& V = M.HodoY;
    Picture1->DrawWidth = TraceWidth;
    Picture2->DrawWidth = TraceWidth;
    // The newest segment, from point 1 to point 0, is painted red. The segment from point 19 to
    // point 18 is repainted in the trace colour, so the red head covers the stretch from 0 back to
    // 18.
    Picture1->Line(X[1], Y[1], X[0], Y[0], C.HeadColor);
    Picture1->Line(X[19], Y[19], X[18], Y[18], C.OrbitTraceColor);
    Picture2->Line(U[1], V[1], U[0], V[0], C.HeadColor);
    Picture2->Line(U[19], V[19], U[18], V[18], C.HodoTraceColor);
}

void Form1::MoveArrow()
{
    Picture1->DrawWidth = 1;
    Picture2->DrawWidth = 1;
    // The old arrows are erased before the current ones are drawn. Otherwise the erase would cut
    // through the new arrows where the two overlap.
    drawArrows(M.OldMoving, C.SkyColor);
    drawArrows(M.Current, C.ArrowColor);
}

void Form1::markCircle()
{
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.BodyFillColor;
    // The disc sits on the body's present point, TrailX[0].
    Picture1->Circle(M.TrailX[0], M.TrailY[0], M.BodyRadius, C.BodyLineColor);
}

void Form1::Mark()
{
    markCircle();
    if (Hooks.Printing) PageMark(*PrintPage, M, Hooks.PrintThickness);
}

void Form1::asymptoticVelocities()
{
    // HodoCenterX is set here, rounded to a pixel. Thin curve-coloured lines then join the
    // hodograph centre to each end. Thick arrow-coloured lines join the velocity origin to the
    // same ends.
    M.HodoCenterX = nearest(M.VelOriginX + M.HodoCentreVelocity() * M.HodoScale);
    const auto ends = M.AsymptoticVelocityEnds(false);
    Picture2->DrawWidth = 1;
    for (const Pt& e : ends) Picture2->Line(M.HodoCenterX, M.VelOriginY, e.X, e.Y, C.CurveColor);
    Picture2->DrawWidth = TraceWidth;
    for (const Pt& e : ends) Picture2->Line(M.VelOriginX, M.VelOriginY, e.X, e.Y, C.ArrowColor);
    Picture2->DrawWidth = 1;
}

void Form1::LegSwitched()
{
    // Every kind beeps at the leg switch, but only a hyperbola draws its asymptotic velocities.
    Beep();
    if (M.OrbitType != Hyperbola) return;
    asymptoticVelocities();
    if (Hooks.Printing) PageAsymptoticVelocities(*PrintPage, M, Hooks.PrintThickness);
}

void Form1::closingAxesAndTrails(bool velocityAxis)
{
    const int W1 = CInt(Picture1->ScaleWidth()), H1 = CInt(Picture1->ScaleHeight());
    const int H2 = CInt(Picture2->ScaleHeight());
    Picture1->DrawWidth = 1;
    Picture2->DrawWidth = 1;
    // The axes are drawn again over whatever the trails covered. The horizontal velocity axis is
    // not redrawn.
    Picture1->Line(M.CenterX, 0, M.CenterX, H1, Grey);
    Picture1->Line(0, M.CenterY, W1, M.CenterY, Grey);
    if (velocityAxis) Picture2->Line(M.VelOriginX, 0.1 * H2, M.VelOriginX, 0.9 * H2, Grey);
    // The red heads turn into the trace colours.
    Picture1->DrawWidth = TraceWidth;
    Picture2->DrawWidth = TraceWidth;
    // All nineteen segments are repainted, so no red is left on either trail.
    for (int i = 1; i < 20; ++i) {
        Picture1->Line(M.TrailX[i], M.TrailY[i], M.TrailX[i - 1], M.TrailY[i - 1], C.OrbitTraceColor);
        Picture2->Line(M.HodoX[i], M.HodoY[i], M.HodoX[i - 1], M.HodoY[i - 1], C.HodoTraceColor);
    }
    Picture1->DrawWidth = 1;
    Picture2->DrawWidth = 1;
}

void Form1::showClosingStatement(const QString& text)
{
    Label7->setText(text);
    Label7->show();
    Label7->raise();
}

void Form1::RunEnded()
{
    // The timer is stopped first, so no tick runs while the closing picture is drawn.
    Timer1->setRunning(false);
    Command_Go->setText(QStringLiteral("Go"));
    // A transparent fill makes the closing hodograph circles outlines only.
    Picture2->FillStyleValue = FillStyle::Transparent;
    if (M.OrbitType == Ellipse) {
        closingAxesAndTrails(true);
        showClosingStatement(
            QStringLiteral("Hodograph of the velocity vector for Keplerian elliptical motion is a closed circle"));
    } else {
        // On the page the open end is finished before the screen's closing marks are drawn.
        if (Hooks.Printing) PageOpenEnd(*PrintPage, M);
        markCircle();
        closingAxesAndTrails(false);
        Picture2->DrawWidth = TraceWidth;
        if (M.OrbitType == Parabola) {
            // The parabola's hodograph has radius v0/2 and its centre r to the right of the
            // origin, so the circle passes through the velocity origin. For example, v0 = 1.4142
            // with HodoScale 100 gives r ≈ 70.7.
            const double r = M.InitialVelocity / 2 * M.HodoScale;
            Picture2->Circle(M.VelOriginX + r, M.VelOriginY, r, C.HodoTraceColor);
            showClosingStatement(
                QStringLiteral("Hodograph of the velocity vector for Keplerian parabolic motion is a circle"));
        } else {
            for (const auto& a : M.ScreenAsymptotes()) {
                Picture1->DrawWidth = 1;
                Picture1->Line(a[0].X, a[0].Y, a[1].X, a[1].Y, C.CurveColor);
            }
            Picture2->Circle(M.HodoCenterX, M.VelOriginY, double(M.HodoRadius) * M.HodoScale, C.HodoTraceColor);
            asymptoticVelocities();
            showClosingStatement(
                QStringLiteral("Hodograph of the velocity for Keplerian hyperbolic motion is an arc of a circle"));
        }
        Picture2->DrawWidth = 1;
    }
    // The recorded run ends its figure, or its data file, itself.
    if (Hooks.Printing || Hooks.DataRows) Mnu_Print_Click();
}

} // namespace velo
