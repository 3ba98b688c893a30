// The run on the screen: the scene set up for an orbit, the trail with its
// radius lines after each call of steps, the sector boundaries, the end of a
// run, and the read-outs printed on the window. Everything is drawn in copy
// mode into the picture's kept background.
#include "Form1.h"

#include "Numbers.h"
#include "Sky.h"

#include <array>
#include <cmath>

using namespace orr;

namespace arl {

SkySlots ColorSlots(bool darkSky)
{
    SkySlots s;
    const SkyColors sky = orr::SetColors(darkSky);
    s.SkyColor = sky.SkyColor;
    s.TextColor = sky.TextColor;
    s.HeadColor = RGB(255, 0, 0);
    s.DiscFill = RGB(255, 0, 0);
    s.CurveColor = RGB(192, 192, 192);
    if (darkSky) {
        s.SunColor = RGB(255, 128, 0);
        s.ArrowColor = RGB(255, 255, 255);
        s.TraceColor = RGB(255, 255, 0);
        s.OutlineColor = RGB(255, 255, 255);
        s.EvenSectorColor = RGB(0, 0, 255);
        s.OddSectorColor = RGB(192, 192, 192);
    } else {
        s.SunColor = RGB(0, 0, 255);
        s.ArrowColor = RGB(0, 0, 0);
        s.TraceColor = RGB(0, 0, 0);
        s.OutlineColor = RGB(0, 0, 255);
        s.EvenSectorColor = RGB(192, 192, 192);
        s.OddSectorColor = RGB(128, 128, 0);
    }
    return s;
}

void Form1::SetColors()
{
    C = ColorSlots(DarkSky());
    Picture1->setBackColor(C.SkyColor);
    Picture1->ForeColor = C.TextColor;
    WindowColor = Surface->backColor();
}

// ---- The scene ----

void Form1::InitOrbit()
{
    Surface->ForeColor = RGB(0, 0, 0);
    Picture1->ForeColor = C.ArrowColor;
    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight();
    R.InitOrbit(W, H);
    if (R.Kind == OrbitKind::Parabola) {
        // The box shows the parabolic velocity; its text sets the input.
        const QString shown = QString::fromStdString(Format(R.InitialVelocity, "0.0###"));
        if (Text_Velocity->text() != shown) {
            ShowVelocity(BoxVal(shown.toStdString()));
        }
    }
    PrintTheoretical();

    if (StarsOn) DrawStars();
    else Picture1->Cls();
    DrawSun();

    // The caption in the top left corner, on a patch of sky.
    const QStringList lines = QString::fromStdString(R.Caption).split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& l : lines) width = std::max(width, Picture1->TextWidth(l));
    const double height = Picture1->TextHeight(QString::fromStdString(R.Caption));
    Picture1->Box(0, 0, width, height, Picture1->backColor(), true);
    Picture1->CurrentX = 0;
    Picture1->CurrentY = 0;
    Picture1->ForeColor = C.TextColor;
    for (const QString& l : lines) Picture1->Print(l);

    if (PredictedCurve) DrawPredictedCurve();

    BodyDisc();
    SectorColor = C.EvenSectorColor;
    radiusDrawn_ = false;
    if (R.InitialVelocity > 0.6) DrawArrow();
    StartReadoutRow();
}

void Form1::DrawStars()
{
    Picture1->Cls();
    // As many stars as a picture of the screen's width would hold a hundred.
    const double pw = pxToTwips(Picture1->width()), ph = pxToTwips(Picture1->height());
    const int count = nearest(100 * (pw + ph) / std::max(1L, ScreenW));
    orr::DrawStars(*Picture1, Picture1->ScaleWidth(), Picture1->ScaleHeight(), count);
}

void Form1::DrawSun()
{
    const Layout& L = R.View;
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.SunColor;
    Picture1->Circle(L.CenterX, L.CenterY, L.SunRadius, C.ArrowColor);
    Picture1->FillColor = C.DiscFill;
    const QColor axes = RGB(128, 128, 128);
    Picture1->Line(L.CenterX, 0, L.CenterX, Picture1->ScaleHeight(), axes);
    Picture1->Line(0, L.CenterY, Picture1->ScaleWidth(), L.CenterY, axes);
}

void Form1::DrawPredictedCurve()
{
    Picture1->DrawWidth = 1;
    for (const std::vector<Pixel>& line : R.PredictedCurve())
        for (size_t i = 1; i < line.size(); ++i)
            Picture1->Line(line[i - 1].X, line[i - 1].Y, line[i].X, line[i].Y, C.CurveColor);
}

void Form1::BodyDisc()
{
    const Pixel p = R.Trail[0];
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.DiscFill;
    Picture1->Circle(p.X, p.Y, R.View.BodyRadius, C.OutlineColor);
}

void Form1::DrawArrow()
{
    const Arrow a = R.VelocityArrow();
    Picture1->DrawWidth = 1;
    Picture1->Line(a.From.X, a.From.Y, a.Tip.X, a.Tip.Y, C.ArrowColor);
    Picture1->Line(a.Tip.X, a.Tip.Y, a.Barb1.X, a.Barb1.Y, C.ArrowColor);
    Picture1->Line(a.Tip.X, a.Tip.Y, a.Barb2.X, a.Barb2.Y, C.ArrowColor);
}

// ---- The run ----

void Form1::DrawTrail()
{
    // The newest segment in the head colour; the segment that falls out of
    // the head goes back to the trace colour, so the head travels along.
    const auto& t = R.Trail;
    Picture1->DrawWidth = TraceWidth;
    Picture1->PixelLine(t[1].X, t[1].Y, t[0].X, t[0].Y, C.HeadColor);
    Picture1->PixelLine(t[9].X, t[9].Y, t[8].X, t[8].Y, C.TraceColor);
    Picture1->DrawWidth = 1;
}

void Form1::TrailMoved()
{
    // Far from the centre the body takes many calls to cross one pixel: a
    // radius line to the same pixel in the same colour is already there.
    const Pixel end = R.Trail[0];
    if (radiusDrawn_ && end == radiusEnd_ && SectorColor == radiusColor_) {
        DrawTrail();
        return;
    }
    // The radius stops at the sun's edge, which stays on top of the sectors.
    const double cx = R.View.CenterX, cy = R.View.CenterY, sun = R.View.SunRadius;
    const double dx = end.X - cx, dy = end.Y - cy, d = std::hypot(dx, dy);
    const QPointF inner = d > sun ? QPointF(cx + dx * sun / d, cy + dy * sun / d) : QPointF(end.X, end.Y);
    // The piece of the sector between the last radius and this one is
    // painted whole: radii side by side leave pixels between them.
    if (radiusDrawn_) {
        const std::array<QPointF, 4> piece{QPointF(radiusEnd_.X, radiusEnd_.Y), QPointF(end.X, end.Y), inner, radiusInner_};
        Picture1->Polygon(piece, SectorColor);
    }
    DrawTrail();
    Picture1->PixelLine(end.X, end.Y, inner.x(), inner.y(), SectorColor);
    radiusDrawn_ = true;
    radiusEnd_ = end;
    radiusInner_ = inner;
    radiusColor_ = SectorColor;
}

void Form1::AdvanceAnimation()
{
    switch (R.Tick(*this)) {
    case TickResult::Integrated:
        PrintReadout(R.ReadoutValue(), R.TickInSector == AreaLawRun::TicksPerSector);
        break;
    case TickResult::SectorClosed:
        NextReadoutCell();
        SectorColor = R.SectorIndex % 2 ? C.OddSectorColor : C.EvenSectorColor;
        BodyDisc();
        Picture1->FillStyleValue = FillStyle::Transparent;
        Picture1->Circle(R.View.CenterX, R.View.CenterY, R.View.SunRadius, C.ArrowColor);
        Picture1->FillStyleValue = FillStyle::Solid;
        if (VelocityVector) DrawArrow();
        break;
    case TickResult::LegMirrored:
        NextReadoutCell();
        SectorColor = C.EvenSectorColor;
        radiusDrawn_ = false; // the mirrored leg starts a sector of its own elsewhere
        break;
    case TickResult::RunEnded:
        EndOfRun();
        break;
    }
}

void Form1::EndOfRun()
{
    Timer1->setRunning(false); // "&Go"
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Transparent;
    Picture1->Circle(R.View.CenterX, R.View.CenterY, R.View.SunRadius, C.ArrowColor);
    Picture1->FillStyleValue = FillStyle::Solid;
    // The head goes back to the trace colour.
    const auto& t = R.Trail;
    Picture1->DrawWidth = TraceWidth;
    for (int i = 0; i + 1 < AreaLawRun::TrailPoints; ++i)
        Picture1->PixelLine(t[i + 1].X, t[i + 1].Y, t[i].X, t[i].Y, C.TraceColor);
    Picture1->DrawWidth = 1;
    Command_Go->setText(QStringLiteral("&Go"));
}

// ---- Read-outs on the window ----

void Form1::PrintTheoretical()
{
    QFont f = Surface->font();
    f.setBold(false);
    Surface->setFont(f);
    TheoreticalText = QStringLiteral("Area (theor): ") + QString::fromStdString(Format(R.TheoreticalArea, "0000"));
    // The blanked box is as high as the text, so that no earlier value shows under it.
    const double h = std::max(200.0, Surface->TextHeight(TheoreticalText));
    Surface->Box(3670, 600, 3670 + 2000, 600 + h, WindowColor, true);
    Surface->ForeColor = RGB(0, 0, 0);
    Surface->CurrentX = 3670;
    Surface->CurrentY = 600;
    Surface->Print(TheoreticalText, false);
    f.setBold(true);
    Surface->setFont(f);
}

void Form1::StartReadoutRow()
{
    CursorX = 120;
    CursorY = 940;
    Surface->Box(120, 940, Surface->ScaleWidth() - 60, 940 + CellHeight, WindowColor, true);
    Surface->ForeColor = RGB(0, 0, 0);
    Surface->CurrentX = CursorX;
    Surface->CurrentY = CursorY;
    Surface->Print(QStringLiteral("Area:"), false);
    CursorX = Surface->CurrentX + 120;
    lastPrintEnd_ = CursorX;
    Readouts.clear();
    Readouts.append(QString());
}

void Form1::PrintReadout(double value, bool final)
{
    Surface->Box(CursorX, CursorY, CursorX + CellWidth, CursorY + CellHeight, WindowColor, true);
    Surface->ForeColor = final ? RGB(0, 0, 0) : RGB(255, 0, 0);
    Surface->CurrentX = CursorX;
    Surface->CurrentY = CursorY;
    const QString text = QString::fromStdString(Format(value, "0000"));
    Surface->Print(text, false);
    lastPrintEnd_ = Surface->CurrentX;
    Readouts.back() = text;
}

void Form1::NextReadoutCell()
{
    CursorX = lastPrintEnd_ + 120;
    if (CursorX + CellWidth > Surface->ScaleWidth() - 100) {
        // The row is full: it starts again from its left end.
        CursorX = 120;
        Surface->ForeColor = RGB(0, 0, 0);
        Surface->CurrentX = CursorX;
        Surface->CurrentY = CursorY;
        Surface->Print(QStringLiteral("Area:"), false);
        CursorX = Surface->CurrentX + 120;
    }
    Readouts.append(QString());
}

} // namespace arl
