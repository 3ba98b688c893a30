// The main window's picture: colours, layout, the star field, the full
// redraw (axes, planet, apsidal circles, the head at its place) and the
// reference curves, on the screen and, while a figure is recorded, on the
// page.
#include "Form1.h"

#include "Numbers.h"
#include "PrecessPrint.h"
#include "Sky.h"
#include "System.h"

#include <cmath>

using namespace orr;

namespace prec {

namespace {
// Runs Format with a number pattern and wraps the result as a QString for the labels and the
// picture text.
QString fmt(double x, const char* pattern) { return QString::fromStdString(Format(x, pattern)); }
// The axes are grey and the apsidal circles red on both skies. Neither colour is in the palette
// slots.
const QColor Grey = RGB(128, 128, 128);
const QColor Red = RGB(255, 0, 0);
} // namespace

// The head, planet and arrow colours are the same on both skies. Every other slot is swapped, so
// text, trace and marks contrast with the background: white and yellow on black for a dark sky,
// black on white otherwise.
ColorSlots SetColorSlots(bool darkSky)
{
    ColorSlots s;
    s.HeadBright = RGB(255, 255, 255);
    s.HeadDim = RGB(255, 0, 0);
    s.HeadOutline = RGB(255, 255, 255);
    s.Planet = RGB(255, 128, 0);
    s.ArrowFill = RGB(0, 0, 0);
    if (darkSky) {
        s.Background = RGB(0, 0, 0);
        s.PictureText = RGB(255, 255, 255);
        s.Trace = RGB(255, 255, 0);
        s.MarkOutline = RGB(255, 255, 255);
        s.MarkFill = RGB(0, 0, 255);
        s.KeplerCurve = RGB(0, 128, 128);
        s.OsculatingEllipse = RGB(128, 128, 128);
    } else {
        s.Background = RGB(255, 255, 255);
        s.PictureText = RGB(0, 0, 0);
        s.Trace = RGB(0, 0, 0);
        s.MarkOutline = RGB(0, 0, 0);
        s.MarkFill = RGB(255, 255, 0);
        s.KeplerCurve = RGB(0, 0, 255);
        s.OsculatingEllipse = RGB(255, 0, 255);
    }
    return s;
}

void Form1::SetColors()
{
    // Later drawing reads C, so this must run before a redraw for a change of sky to show.
    C = SetColorSlots(DarkSky);
    Picture1->setBackColor(C.Background);
    Picture1->ForeColor = C.PictureText;
}

void Form1::ComputeLayout(bool runInputs)
{
    // Both layouts are computed from the picture's scale size. The page layout is added on top
    // only while a figure is being printed, from the print rectangle in Hooks.
    if (runInputs) M.ComputeRunLayout(Picture1->ScaleWidth(), Picture1->ScaleHeight());
    else M.ComputeLayout(Picture1->ScaleWidth(), Picture1->ScaleHeight());
    if (Hooks.Printing) M.ComputePrintLayout(Hooks.PrintLeft, Hooks.PrintTop, Hooks.PrintWidth, Hooks.PrintHeight);
    // A run that goes on through a rescale keeps its "&Pause".
    Command_Go->setText(Running() ? QStringLiteral("&Pause") : QStringLiteral("&Start"));
}

void Form1::SetInitialState()
{
    Command_Go->setText(Running() ? QStringLiteral("&Pause") : QStringLiteral("&Start"));
    // The module gets the data rows only while data is being written, and nullptr otherwise.
    M.SetInitialState(Hooks.WritingData ? Hooks.DataRows : nullptr);
}

void Form1::DrawStars()
{
    Picture1->Cls();
    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight();
    // The star count grows with the picture's width. For example, a width of 600 and a ScreenWidth
    // of 15000 give a divisor of 1000, so CInt(60) + 1 = 61 pairs, each one star of size 2 and one
    // of size 1. The max with 1 keeps the divisor above zero.
    const int pairs = CInt(100.0 * Picture1->width() / std::max(1L, ScreenWidth() / 15)) + 1;
    for (int i = 0; i < pairs; ++i) {
        DrawStar(*Picture1, W, H, 2);
        DrawStar(*Picture1, W, H, 1);
    }
    // Resets the pen width so that later lines do not inherit the stars' width.
    Picture1->DrawWidth = 1;
}

void Form1::DrawAxes()
{
    const ViewLayout& L = M.View;
    Picture1->DrawWidth = 1;
    Picture1->Line(L.CenterX, 0, L.CenterX, Picture1->ScaleHeight(), Grey);
    Picture1->Line(0, L.CenterY, Picture1->ScaleWidth(), L.CenterY, Grey);
}

void Form1::ShowReadOuts()
{
    // The values of the run on the picture, not those typed since.
    const double d = M.RunDistance, other = M.OtherApsis;
    // The smaller and larger of the two apsides go to the min and max labels, whichever of the two
    // is larger.
    Label_Oblateness->setText(fmt(M.RunOblateness, "0.000"));
    Label_mind->setText(fmt(std::min(d, other), "#0.000"));
    Label_maxd->setText(fmt(std::max(d, other), "#0.000"));
    // The velocity the run was launched with.
    Label_velocity->setText(fmt(M.RunVelocity, "0.000"));
    Label_time->setText(fmt(M.TimeInPeriods, "#0.00"));
}

void Form1::RedrawAll()
{
    const ViewLayout& L = M.View;
    // The head colour is chosen before anything is drawn, so Head and the later fills use it.
    HeadFill = BrightHead ? C.HeadBright : C.HeadDim;
    if (StarsOn) DrawStars();
    else Picture1->Cls();

    Picture1->DrawModeValue = DrawMode::Copy;
    DrawAxes();
    Picture1->FillStyleValue = FillStyle::Solid;
    // Below an apsis of 1.25 the note gives the shrink factor as 0.7 times that apsis, e.g. 1.0
    // gives "0.70". A box in the background colour is painted first so that the text stays
    // readable over stars and axes.
    if (M.OtherApsis < 1.25) {
        const QString text =
            QStringLiteral("The image of the planet is diminished by a factor of ") + fmt(0.7 * M.OtherApsis, "0.00");
        Picture1->setFontBold(true);
        const double w = Picture1->TextWidth(text), h = Picture1->TextHeight(text);
        Picture1->Box(0, 0, CInt(w + 2), CInt(h + 1), C.Background, true);
        Picture1->CurrentX = 0;
        Picture1->CurrentY = 0;
        Picture1->ForeColor = C.PictureText;
        Picture1->Print(text);
        Picture1->setFontBold(false);
    }
    // The reference curve is drawn only while UnitCount is zero and one of the two curve options
    // is on. It is drawn before the planet, so the disc covers it.
    if (M.UnitCount == 0 && (PredictedCurve || OsculatingOn)) DrawUnperturbedCurve();

    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.Planet;
    Picture1->Circle(L.CenterX, L.CenterY, L.PlanetPixels, C.MarkOutline);
    Picture1->FillColor = HeadFill;
    Picture1->FillStyleValue = FillStyle::Transparent;
    // The axes are drawn a second time so that they cross the planet's disc.
    DrawAxes();
    // The radius in pixels is the distance times ViewScale. The fill is transparent, so only the
    // red outlines are drawn.
    Picture1->Circle(L.CenterX, L.CenterY, M.MaxDistance * L.ViewScale, Red);
    Picture1->Circle(L.CenterX, L.CenterY, M.MinDistance * L.ViewScale, Red);

    // Both head slots start at the state's mapped position.
    M.Head[0] = M.Head[1] = L.Map(M.S.X, M.S.Y);
    Picture1->FillStyleValue = FillStyle::Solid;
    if (M.UnitCount == 0 && TimeMarks) MarkDisc(M.Head[0]);
    // In Xor mode, drawing the same head a second time restores the pixels under it.
    Picture1->DrawModeValue = DrawMode::Xor;
    Head(M.Head[0]);
    // A dim head gets a ring as well as its fill.
    if (!BrightHead) Ring(M.Head[0]);
    Picture1->DrawModeValue = DrawMode::Copy;

    if (Hooks.Printing) {
        // The head's place on the page comes from the print layout, not the screen one.
        M.PrintHead = M.Print.Map(M.S.X, M.S.Y);
        PrintFigureBase(*PrintPage, M, Hooks);
    }
    ShowReadOuts();
}

// ---- Reference curves ----

void Form1::DrawUnperturbedCurve()
{
    const std::vector<Point> curve = M.UnperturbedCurve();
    // An empty curve draws nothing and leaves the hourglass untouched.
    if (curve.empty()) return;
    Hourglass(true);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    // Each mapped point is joined to the one before it, so N points give N-1 segments.
    Cell last = M.View.Map(curve[0].X, curve[0].Y);
    for (size_t i = 1; i < curve.size(); ++i) {
        const Cell at = M.View.Map(curve[i].X, curve[i].Y);
        Picture1->Line(last.X, last.Y, at.X, at.Y, C.KeplerCurve);
        last = at;
    }
    // The page gets the same point list that was drawn on the screen.
    if (Hooks.Printing) PrintUnperturbedCurve(*PrintPage, M, Hooks, curve);
    Hourglass(false);
}

void Form1::DrawOsculatingEllipse()
{
    Hourglass(true);
    const ViewLayout& L = M.View;
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.Background;
    // The focus mark's radius is 0.6 of the head radius, capped at 4. A HeadRadius of 5 gives 3; a
    // HeadRadius of 10 gives 6, cut to 4.
    const int m = std::min(CInt(0.6 * L.HeadRadius), 4);
    const OsculatingEllipse o = M.Osculating();
    // When the ellipse is not drawn, only the hourglass is switched on and off.
    if (o.Drawn) {
        Cell last = L.Map(o.Points[0].X, o.Points[0].Y);
        Picture1->PSet(last.X, last.Y, C.HeadOutline);
        for (size_t i = 1; i < o.Points.size(); ++i) {
            const Cell at = L.Map(o.Points[i].X, o.Points[i].Y);
            Picture1->Line(last.X, last.Y, at.X, at.Y, C.OsculatingEllipse);
            last = at;
        }
        // The major axis and the empty focus are drawn only for a positive eccentricity. A circle
        // skips both.
        if (o.Eccentricity > 0) {
            const Cell apo = L.Map(o.Apocentre.X, o.Apocentre.Y), peri = L.Map(o.Pericentre.X, o.Pericentre.Y);
            Picture1->Line(apo.X, apo.Y, peri.X, peri.Y, C.OsculatingEllipse);
            const Cell focus = L.Map(o.EmptyFocus.X, o.EmptyFocus.Y);
            // A focus inside the planet is filled in the planet's colour.
            if (std::hypot(focus.X - L.CenterX, focus.Y - L.CenterY) < L.ViewScale) Picture1->FillColor = C.Planet;
            Picture1->Circle(focus.X, focus.Y, m, C.OsculatingEllipse);
        }
        if (Hooks.Printing) PrintOsculatingEllipse(*PrintPage, M, Hooks, o);
    }
    Hourglass(false);
}

void Form1::DrawOsculatingOrbit()
{
    const std::vector<Point> orbit = M.OsculatingOrbit();
    if (orbit.empty()) return;
    Hourglass(true);
    // Drawn for good, whatever mode the last head move left.
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    // The first point is set on its own so that a single-point orbit still shows.
    Cell last = M.View.Map(orbit[0].X, orbit[0].Y);
    Picture1->PSet(last.X, last.Y, C.KeplerCurve);
    for (size_t i = 1; i < orbit.size(); ++i) {
        const Cell at = M.View.Map(orbit[i].X, orbit[i].Y);
        Picture1->Line(last.X, last.Y, at.X, at.Y, C.KeplerCurve);
        last = at;
    }
    // A wider dot in the head outline colour marks where the orbit list ends.
    Picture1->DrawWidth = 3;
    Picture1->PSet(last.X, last.Y, C.HeadOutline);
    Picture1->DrawWidth = 1;
    Hourglass(false);
}

void Form1::DrawResumeMark()
{
    const ViewLayout& L = M.View;
    // The mark is drawn in Xor mode, so drawing it again at the same head erases it.
    Picture1->DrawModeValue = DrawMode::Xor;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.ArrowFill;
    const Cell head = M.Head[0];
    Picture1->Circle(head.X, head.Y, L.HeadRadius, C.MarkOutline);
    // The arrow is built from the head cell, the velocity components and the current speed, scaled
    // by the layout's velocity and arrow sizes.
    const Arrow a = MakeArrow(head, M.S.VX, M.S.VY, M.CurrentSpeed, L.VelocityScale, L.ArrowBack, L.ArrowSide);
    Picture1->Line(a.Head.X, a.Head.Y, a.Tip.X, a.Tip.Y, C.HeadOutline);
    Picture1->Line(a.Tip.X, a.Tip.Y, a.Barb1.X, a.Barb1.Y, C.HeadOutline);
    Picture1->Line(a.Tip.X, a.Tip.Y, a.Barb2.X, a.Barb2.Y, C.HeadOutline);
    Picture1->DrawModeValue = DrawMode::Copy;
    if (Hooks.Printing) PrintResumeMark(*PrintPage, M, Hooks);
}

} // namespace prec
