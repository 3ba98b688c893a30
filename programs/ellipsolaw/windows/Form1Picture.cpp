// The pictures: colours, the star field, the static scene, the predicted
// conic, the marks with their bars, and the set-up of a run that draws them.
#include "Form1.h"

#include "EllipsoPrint.h"
#include "Numbers.h"
#include "Sky.h"
#include "System.h"

#include <cmath>

using namespace orr;

namespace ellipso {

namespace {
// Fixed greys that stay the same on either sky: LightGrey draws the apsis line in DrawScene, and
// Grey draws the parabola's guide lines in DrawBars.
const QColor LightGrey(192, 192, 192), Grey(128, 128, 128);

// Sets copy mode, style and width for one stroke, then puts the style back to Solid and the width
// back to 1, so a dotted or wide call does not carry over to later drawing on the same canvas.
void line(Canvas& c, double x1, double y1, double x2, double y2, const QColor& colour, int width = 1,
          DrawStyle style = DrawStyle::Solid)
{
    c.DrawModeValue = DrawMode::Copy;
    c.DrawStyleValue = style;
    c.DrawWidth = width;
    c.Line(x1, y1, x2, y2, colour);
    c.DrawStyleValue = DrawStyle::Solid;
    c.DrawWidth = 1;
}

// The two lines of a vertical bar's arrowhead at (x, y): pointing up or down.
void barArrow(Canvas& c, double x, int y, int length, int halfWidth, bool up, const QColor& colour)
{
    // The tip stays at (x, y), and the wings end length units toward larger y when up is set, or
    // toward smaller y otherwise. For example, y 100, length 8, halfWidth 4 and up give wings to
    // (x−4, 108) and (x+4, 108).
    const int tipY = up ? y + length : y - length;
    line(c, x, y, x - halfWidth, tipY, colour);
    line(c, x, y, x + halfWidth, tipY, colour);
}
} // namespace

// Both branches set the same eleven slots, so the palette depends only on darkSky.
SkySlots ColorSlots(bool darkSky)
{
    SkySlots s;
    if (darkSky) {
        s.Back = RGB(0, 0, 0);
        s.Fore = RGB(255, 255, 255);
        s.HeadColor = RGB(255, 255, 255);
        s.TraceColor = RGB(255, 0, 0);
        s.SunColor = RGB(255, 128, 0);
        s.TextColor = RGB(255, 255, 255);
        s.PlanetColor = RGB(0, 0, 255);
        s.PlanetRimColor = RGB(255, 255, 255);
        s.RadiusColor = RGB(0, 255, 255);
        s.SecondRadiusColor = RGB(255, 200, 0);
        s.CurveColor = RGB(192, 192, 192);
    } else {
        s.Back = RGB(255, 255, 255);
        s.Fore = RGB(0, 0, 0);
        s.HeadColor = RGB(0, 128, 0);
        s.TraceColor = RGB(0, 0, 0);
        s.SunColor = RGB(255, 0, 0);
        s.TextColor = RGB(0, 0, 0);
        s.PlanetColor = RGB(0, 255, 0);
        s.PlanetRimColor = RGB(0, 0, 255);
        s.RadiusColor = RGB(0, 0, 128);
        s.SecondRadiusColor = RGB(128, 128, 0);
        s.CurveColor = RGB(128, 128, 128);
    }
    return s;
}

// C must be set before any drawing, because the scene, marks and bars take their colours from it.
void Form1::SetColors()
{
    C = ColorSlots(DarkSky);
    for (PictureBox* p : {Picture1, Picture2}) {
        p->setBackColor(C.Back);
        p->ForeColor = C.Fore;
    }
}

// Clears both pictures even when stars are off, which is why InitOrbit calls it first as the
// erase. A form whose width plus height in twips equals the screen width gives n = 40, so 41
// passes draw 82 stars on Picture1, one large and one small per pass. The divisor is kept at least
// 1.
void Form1::DrawStars()
{
    Picture1->Cls();
    Picture2->Cls();
    if (!StarsOn) return;
    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight();
    const int n = CInt(40.0 * pxToTwips(width() + height()) / std::max(1L, ScreenWidth()));
    for (int i = 0; i <= n; ++i) {
        DrawStar(*Picture1, W, H, 2);
        DrawStar(*Picture1, W, H, 1);
    }
}

// The two transparent rings, one and two units wider than the disc, thicken the Sun's rim. The
// fill is then left solid in the planet colour, ready for the body disc. The axes cross Picture1
// only, while the dotted lines span both pictures.
void Form1::DrawScene()
{
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.SunColor;
    Picture1->Circle(M.SunX, M.SunY, M.SunRadius, C.TextColor);
    Picture1->FillStyleValue = FillStyle::Transparent;
    Picture1->Circle(M.SunX, M.SunY, M.SunRadius + 1, C.TextColor);
    Picture1->Circle(M.SunX, M.SunY, M.SunRadius + 2, C.TextColor);
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.PlanetColor;

    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight(), W2 = Picture2->ScaleWidth();
    line(*Picture1, M.SunX, 0, M.SunX, H, C.CurveColor);
    line(*Picture1, 0, M.SunY, W, M.SunY, C.CurveColor);
    for (PictureBox* p : {Picture1, Picture2}) {
        const double w = p == Picture1 ? W : W2;
        line(*p, 0, M.BarTop, w, M.BarTop, C.CurveColor, 1, DrawStyle::Dot);
        if (OrbitType != Parabola) line(*p, 0, M.ApsisY, w, M.ApsisY, LightGrey, 1, DrawStyle::Dot);
    }
    if (recording()) PrintScene(*PrintPage, M, Hooks.PrintThickness);
}

// The ellipse is a single polyline and returns early. The hyperbola adds its asymptotes, and the
// parabola leaves the loop after the near branch.
void Form1::DrawPredictedCurve()
{
    if (OrbitType == Ellipse) {
        const auto pts = M.PredictedEllipse();
        for (size_t i = 1; i < pts.size(); ++i)
            line(*Picture1, pts[i - 1].X, pts[i - 1].Y, pts[i].X, pts[i].Y, C.CurveColor);
        return;
    }
    if (OrbitType == Hyperbola)
        for (const auto& [from, to] : M.Asymptotes()) line(*Picture1, from.X, from.Y, to.X, to.Y, C.CurveColor);
    for (bool farBranch : {false, true}) {
        if (farBranch && OrbitType == Parabola) break;
        const auto pts = M.PredictedBranch(farBranch);
        for (size_t i = 1; i < pts.size(); ++i)
            line(*Picture1, pts[i - 1].X, pts[i - 1].Y, pts[i].X, pts[i].Y, C.CurveColor);
    }
}

// For the parabola, the second radius runs up to the bar-top line with wings at the body;
// otherwise it runs to the second focus. The bars are redrawn for the same position.
void Form1::DrawMark()
{
    const Pt P = M.Body();
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.PlanetColor;
    Picture1->Circle(P.X, P.Y, M.BodyRadius, C.PlanetRimColor);

    const int L = M.ArrowLength, w = M.ArrowHalfWidth;
    if (OrbitType == Parabola) {
        // Straight up to the directrix, with an arrowhead at the body.
        line(*Picture1, P.X, P.Y, P.X, M.BarTop, C.SecondRadiusColor);
        line(*Picture1, P.X, P.Y, P.X - w, P.Y - L, C.SecondRadiusColor);
        line(*Picture1, P.X, P.Y, P.X + w, P.Y - L, C.SecondRadiusColor);
    } else {
        line(*Picture1, P.X, P.Y, M.SecondFocusX, M.SecondFocusY, C.SecondRadiusColor);
    }
    line(*Picture1, P.X, P.Y, M.SunX, M.SunY, C.RadiusColor);
    const Wings a = M.BodyArrow();
    line(*Picture1, P.X, P.Y, a.W1.X, a.W1.Y, C.RadiusColor);
    line(*Picture1, P.X, P.Y, a.W2.X, a.W2.Y, C.RadiusColor);

    DrawBars();
}

// The ellipse's bars share x and meet at J, so Top→J and J→K lie end to end. The other
// non-parabola types set their two bars BarGap either side of x, both starting from K.
void Form1::DrawBars()
{
    const Pt P = M.Body();
    const int L = M.ArrowLength, w = M.ArrowHalfWidth;
    const Bars b = M.MarkBars();
    switch (OrbitType) {
    case Ellipse:
        line(*Picture2, b.X, b.Top, b.X, b.J, C.RadiusColor);
        barArrow(*Picture2, b.X, b.Top, L, w, true, C.RadiusColor);
        line(*Picture2, b.X, b.J, b.X, b.K, C.SecondRadiusColor);
        barArrow(*Picture2, b.X, b.J, L, w, true, C.SecondRadiusColor);
        break;
    case Parabola:
        line(*Picture2, b.X, b.Top, b.X, b.J, C.RadiusColor);
        barArrow(*Picture2, b.X, b.J, L, w, false, C.RadiusColor);
        // Guide lines at the body's height: the bar ends on them.
        line(*Picture1, P.X, P.Y, Picture1->ScaleWidth(), P.Y, Grey, 1, DrawStyle::Dot);
        line(*Picture2, 0, P.Y, b.X, P.Y, Grey, 1, DrawStyle::Dot);
        break;
    default: {
        const double g = M.BarGap;
        line(*Picture2, b.X - g, b.K, b.X - g, b.Top, C.SecondRadiusColor);
        line(*Picture2, b.X + g, b.K, b.X + g, b.J, C.RadiusColor);
        barArrow(*Picture2, b.X + g, b.J, L, w, true, C.RadiusColor);
        break;
    }
    }
}

// M is set up before anything is drawn, and DrawStars clears both pictures, so it must come before
// the scene, the mark and the curve. The print area is passed only while printing an ellipse;
// otherwise the pointer is null.
void Form1::InitOrbit()
{
    const double typed = TypedVelocity();
    PlaceAdditionLabel();
    const PrintArea area{Hooks.PrintLeft, Hooks.PrintTop, Hooks.PrintWidth, Hooks.PrintHeight};
    const bool printing = Hooks.Printing && OrbitType == Ellipse;
    const PictureSizes sizes{Picture1->ScaleWidth(), Picture1->ScaleHeight(), Picture2->ScaleWidth()};
    const float v = M.InitOrbit(OrbitType, typed, sizes, printing ? &area : nullptr);
    // The hyperbola's box shows the velocity its run takes.
    if (OrbitType == Hyperbola && static_cast<float>(typed) != v)
        Text_Velocity->setText(QString::fromStdString(Format(v, "0.0##")));
    if (printing) {
        PrintPage->FillStyleValue = FillStyle::Solid;
        PrintPage->FillColor = Qt::white;
    }

    DrawStars();
    DrawScene();
    if (OrbitType == Parabola) {
        // Clears the stars behind the directrix label, from the corner to the Sun's x and 0.9 of
        // the bar-top height.
        Picture1->Box(0, 0, M.SunX, 0.9 * M.BarTop, C.Back, true);
        Picture1->CurrentX = 0;
        Picture1->CurrentY = 0;
        Picture1->ForeColor = C.TextColor;
        Picture1->Print(QStringLiteral(" Directrix of the parabola"));
    }
    DrawMark();
    if (printing) PrintInitialMark(*PrintPage, M, Hooks.PrintThickness);
    if (PredictedCurve) DrawPredictedCurve();
}

} // namespace ellipso
