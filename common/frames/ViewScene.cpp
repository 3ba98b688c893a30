// The steps of a view window's full redraw, shared by the six windows (each
// window's RedrawScene lists its own sequence of them), and the symbols of
// the bodies that the redraw shares with the animation step.
#include "ViewWindow.h"

#include "ImageCanvas.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

using namespace orr;

namespace orr::frames {

namespace {
const QColor AxesColor(0, 128, 128);
const QColor InfluenceColor(255, 0, 0);
constexpr double Pi = 3.14159265358979;

// Formats a number with two decimals, as used in the mass title.
QString twoDecimals(double x) { return QString::fromStdString(Format(x, "0.00")); }
} // namespace

// ---------------------------------------------------------------------------
// Places and symbols

QPoint ViewWindow::Map(const Pane& p, double x, double y) const
{
    // Portrait maps model x to the right and model y upward, since screen y grows downward.
    // Landscape maps model y to the left and model x upward. For example, with cx 300, cy 200, s
    // 100 and the point (1, 0.5), portrait gives (400, 150) and landscape gives (250, 100).
    const double s = *p.scale;
    if (M.Portrait) return QPoint(CInt(*p.cx + s * x), CInt(*p.cy - s * y));
    return QPoint(CInt(*p.cx - s * y), CInt(*p.cy - s * x));
}

// The same mapping as Map without rounding, so orbit chords join smoothly.
QPointF ViewWindow::MapF(const Pane& p, double x, double y) const
{
    const double s = *p.scale;
    if (M.Portrait) return QPointF(*p.cx + s * x, *p.cy - s * y);
    return QPointF(*p.cx - s * y, *p.cy - s * x);
}

void ViewWindow::BodyPlaces(const Pane& p, QPoint& heavier, QPoint& lighter, QPoint& planet) const
{
    // Each frame's fixed body sits at the pane's origin. In the centre frame the stars'
    // mass-weighted positions mu1*(-mu2*d) and mu2*(mu1*d) cancel, so the origin is their centre
    // of mass.
    const auto& st = M.SimulationState;
    switch (p.frame) {
    case Frame::Heavier:
        heavier = QPoint(*p.cx, *p.cy);
        lighter = Map(p, st.StarsX, st.StarsY);
        planet = Map(p, M.HelioX, M.HelioY);
        break;
    case Frame::Lighter:
        heavier = Map(p, -st.StarsX, -st.StarsY);
        lighter = QPoint(*p.cx, *p.cy);
        planet = Map(p, M.GeoX, M.GeoY);
        break;
    case Frame::Center:
        heavier = Map(p, -M.LighterFraction * st.StarsX, -M.LighterFraction * st.StarsY);
        lighter = Map(p, M.HeavierFraction * st.StarsX, M.HeavierFraction * st.StarsY);
        planet = Map(p, st.PlanetX, st.PlanetY);
        break;
    }
}

void ViewWindow::SetRaysFromRadius(int R)
{
    const orr::frames::StarRays r = RaysOfRadius(R);
    HeavierStarPixRay = r.ray;
    HeavierStarPixDiagonal = r.diagonal;
    HeavierStarPixDiagonalInner = r.diagonalInner;
}

StarRays ViewWindow::StarRays() const
{
    // Without raysFromRadius the stored lengths are used, as set by the last SetRaysFromRadius.
    // With it, the lengths follow the current radius every time.
    if (!design.layout.raysFromRadius) return {HeavierStarPixRay, HeavierStarPixDiagonal, HeavierStarPixDiagonalInner};
    return RaysOfRadius(S.Pixels.HeavierStarPixRadius);
}

Symbol ViewWindow::PlanetSymbol() const { return PlanetHeadSymbol(M, S.Pixels); }

Symbol ViewWindow::LighterStarSymbol() const
{
    Symbol s;
    // The rays take the heavier star's lengths, so they start outside the disc.
    if (P.lighterStarRays) {
        const orr::frames::StarRays r = StarRays();
        s.Rays(r.ray, S.Pixels.HeavierStarPixRadius, r.diagonal, r.diagonalInner, Q(M.XorColor));
    }
    // The outline ring is drawn first, then the disc filled with the lighter star's colour.
    s.Circle(S.Pixels.LighterStarPixOutline, Q(M.XorColor));
    s.Circle(S.Pixels.LighterStarPixRadius, Q(M.XorColor), Q(M.LighterStarColor));
    return s;
}

Symbol ViewWindow::HeavierStarSymbol() const
{
    const QColor c = Q(M.HeavierStarColor);
    return StarSymbol(S.Pixels.HeavierStarPixRadius, S.Pixels.HeavierStarPixOutline, S.Pixels.HeavierStarPixRing,
                      S.Pixels.HeavierStarPixCore, StarRays(), c, c, Q(M.HeadColor));
}

// Everything is drawn in XOR, so a second call at the same places erases what the first drew. Only
// the bodies the pane reports as moving are drawn, and always the planet.
void ViewWindow::XorMovingBodies(Pane& p, const QPoint& h, const QPoint& l, const QPoint& pl)
{
    PanePicture& c = *p.pic;
    c.DrawModeValue = DrawMode::Xor;
    c.DrawWidth = 1;
    if (p.frame == Frame::Center) c.XorLine(h.x(), h.y(), l.x(), l.y(), Q(M.LighterStarTraceColor));
    if (p.movesHeavier()) XorSymbol(c, HeavierStarSymbol(), h.x(), h.y());
    if (p.movesLighter()) XorSymbol(c, LighterStarSymbol(), l.x(), l.y());
    XorSymbol(c, PlanetSymbol(), pl.x(), pl.y());
}

// ---------------------------------------------------------------------------
// Star field

void ViewWindow::DrawStars()
{
    const long screen = M.ScreenWidth > 0 ? M.ScreenWidth : orr::ScreenWidth();
    const long paneTwips = pxToTwips(panes[0].pic->width());
    // The number of stars grows with the pane's share of the screen width. For example, a pane of
    // 9000 twips on an 18000 screen gives N 50, so 51 rounds of two stars each, 102 in all.
    const int N = screen > 0 ? nearest(100.0 * paneTwips / screen) : 0;
    const double W = PicWidth > 0 ? PicWidth : panes[0].pic->ScaleWidth();
    const double H = PicHeight > 0 ? PicHeight : panes[0].pic->ScaleHeight();
    for (int i = 0; i < paneCount(); ++i) {
        if (!design.keepsBackground) panes[i].pic->setAutoRedraw(false);
        panes[i].pic->Cls();
    }
    auto star = [&](int width) {
        double x = W * Rnd();
        double y = H * Rnd();
        const int r = CInt(255 * Rnd());
        const int g = CInt(255 * Rnd());
        const int b = CInt(255 * Rnd());
        // With two panes the point is rounded to whole pixels. The same random star is drawn in
        // every pane.
        if (paneCount() == 2) {
            x = nearest(x);
            y = nearest(y);
        }
        for (int k = 0; k < paneCount(); ++k) {
            PanePicture& c = *panes[k].pic;
            c.DrawModeValue = DrawMode::Copy;
            c.DrawWidth = width;
            c.PSet(x, y, RGB(r, g, b));
            c.DrawWidth = 1;
        }
    };
    for (int i = 0; i <= N; ++i) {
        star(2);
        star(1);
    }
}

// ---------------------------------------------------------------------------
// Redraw steps

void ViewWindow::Begin()
{
    // The Go text is reset only on a window that is not running, and only when the profile asks
    // for it.
    if (P.redrawShowsGo && !Running()) Command_Go->setText(Timer1->goCaption);
    BuildTitles();
    for (int i = 0; i < paneCount(); ++i) panes[i].pic->DrawModeValue = DrawMode::Copy;
    // The head colour is chosen before any symbol is drawn, since the heavier star's symbol reads
    // it.
    M.HeadColor = M.Options.BrightHead ? M.BrightHeadColor : M.CrashColor;
    if (M.Options.StarsOn) {
        DrawStars();
    } else {
        for (int i = 0; i < paneCount(); ++i) {
            if (!design.keepsBackground) panes[i].pic->setAutoRedraw(false);
            panes[i].pic->Cls();
        }
    }
}

void ViewWindow::StepCopy(Pane& p) { p.pic->DrawModeValue = DrawMode::Copy; }

void ViewWindow::StepAxes(Pane& p, bool gapped)
{
    PanePicture& c = *p.pic;
    const double W = PicWidth, H = PicHeight;
    const int X0 = *p.cx, Y0 = *p.cy;
    c.DrawWidth = 1;
    // The gap around the origin is the ray length, so the axes stop where the star's rays end.
    int G = StarRays().ray;
    if (p.frame == Frame::Lighter) {
        if (design.scene.lighterAxes == AxesGap::None) gapped = false;
        else if (design.scene.lighterAxes == AxesGap::LighterOutline) G = S.Pixels.LighterStarPixOutline;
    }
    if (gapped) {
        // The axes run from 2% to 98% of the picture through the origin, leaving a gap of G on
        // each side.
        c.Line(0.02 * W, Y0, X0 - G, Y0, AxesColor);
        c.Line(X0 + G, Y0, 0.98 * W, Y0, AxesColor);
        c.Line(X0, 0.02 * H, X0, Y0 - G, AxesColor);
        c.Line(X0, Y0 + G, X0, 0.98 * H, AxesColor);
    } else {
        c.Line(0.02 * W, Y0, 0.98 * W, Y0, AxesColor);
        c.Line(X0, 0.02 * H, X0, 0.98 * H, AxesColor);
    }
}

void ViewWindow::StepFixedHeavier(Pane& p)
{
    p.pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*p.pic, HeavierStarSymbol(), *p.cx, *p.cy);
}

void ViewWindow::StepFixedLighter(Pane& p)
{
    p.pic->DrawModeValue = DrawMode::Xor;
    XorSymbol(*p.pic, LighterStarSymbol(), *p.cx, *p.cy);
}

// Setting old equal to current means the first MoveBodies erases the heads that StepHeads draws
// here.
void ViewWindow::StepPlaces(Pane& p)
{
    p.pic->DrawModeValue = DrawMode::Copy;
    BodyPlaces(p, p.heavier, p.lighter, p.planet);
    p.heavierOld = p.heavier;
    p.lighterOld = p.lighter;
    p.planetOld = p.planet;
}

void ViewWindow::DrawStarOrbit(Pane& p)
{
    // In exclusive-or mode the orbit is drawn whole on a sheet of its own and
    // combined with the picture once, so that every pixel of the curve is
    // inverted once, also where two chords meet.
    const bool xorOrbit = design.scene.heavierOrbitXor && p.frame == Frame::Heavier;
    std::optional<orr::ImageCanvas> sheet;
    if (xorOrbit)
        sheet.emplace(std::max(1, int(p.pic->ScaleWidth())), std::max(1, int(p.pic->ScaleHeight())), p.pic->PixelRatio());
    orr::Canvas& c = sheet ? static_cast<orr::Canvas&>(*sheet) : *p.pic;
    const double v = M.StarVelocity;
    // The orbit is the conic r = factor * pr / (1 + e cos theta). For example, v 1 gives e 0 and
    // pr 1, a circle of radius factor. v^2 1.2 gives e 0.2 and pr 1.2, so r runs from 1 at theta 0
    // to 1.5 at pi.
    const double e = v * v - 1;
    const double pr = (1 + e) * (1 / (2 - v * v)) * (1 - e);
    auto curve = [&](double factor) {
        c.FillStyleValue = FillStyle::Transparent;
        auto point = [&](double theta) {
            const double r = factor * pr / (1 + e * std::cos(theta));
            // Theta 0 lies along model y. The curve is sampled at 500 points and joined by chords.
            return MapF(p, r * std::sin(theta), r * std::cos(theta));
        };
        QPointF q = point(0);
        // The PSet only places the pen at the first point; the LineTo calls draw the chords in the
        // orbit colour.
        c.PSet(q.x(), q.y(), Q(M.XorColor));
        for (int k = 1; k <= 500; ++k) {
            q = point(k * 2 * Pi / 500);
            c.LineTo(q.x(), q.y(), Q(M.OrbitColor));
        }
        c.FillStyleValue = FillStyle::Solid;
    };
    switch (p.frame) {
    case Frame::Heavier: curve(1); break;
    // A factor of -1 draws the mirrored curve. The centre frame draws one curve scaled by mu1 and
    // one mirrored, scaled by mu2.
    case Frame::Lighter: curve(-1); break;
    case Frame::Center:
        curve(M.HeavierFraction);
        curve(-M.LighterFraction);
        break;
    }
    if (xorOrbit) {
        // The sheet is combined once, then Copy mode and Solid fill are restored for the later
        // steps.
        p.pic->XorImage(sheet->finish(), 0, 0);
        p.pic->DrawModeValue = DrawMode::Copy;
        p.pic->FillStyleValue = FillStyle::Solid;
    }
}

void ViewWindow::StepTitle(Pane& p)
{
    const TitleStrip& t = design.scene.titles[&p == &panes[0] ? 0 : 1];
    PanePicture& c = *p.pic;
    c.FillColor = Q(M.SkyColor);
    // The width is measured in the weight the last redraw left.
    double w = c.TextWidth(p.title) + t.measurePad;
    if (t.rounded) w = nearest(w);
    // The title is bold only if its measured width is less than the picture's width. With Both,
    // every pane takes the same weight.
    const bool bold = w < PicWidth;
    if (t.bold == TitleStrip::Bold::Both) {
        for (int i = 0; i < paneCount(); ++i) panes[i].pic->setFontBold(bold);
    } else if (t.bold == TitleStrip::Bold::Own) {
        c.setFontBold(bold);
    }
    const double h = c.TextHeight(p.title);
    // A sky-coloured box 3 pixels taller than the text clears the area behind the title.
    c.Box(0, 0, w + t.boxPad, h + 3, Q(M.SkyColor), true);
    c.CurrentX = 3;
    c.CurrentY = 0;
    c.ForeColor = Q(M.TextColor);
    c.Print(p.title);
}

void ViewWindow::ChooseTraceColors(TraceColors which)
{
    if (which == TraceColors::None) return;
    const int n = std::abs(M.Clock.RevolutionCount);
    // The planet cycles through four entries and the stars alternate between entries 4 and 5. For
    // example, revolution 5 gives planet entry 1 and star entry 5.
    M.PlanetTraceColor = M.TraceColorTable[n % 4];
    M.LighterStarTraceColor = M.TraceColorTable[n % 2 + 4];
    // The heavier star's colour changes only when All is asked for.
    if (which == TraceColors::All) M.HeavierStarTraceColor = M.TraceColorTable[n % 2 + 4];
}

void ViewWindow::StepTraceColors() { ChooseTraceColors(design.scene.traceColors); }

OsculatingMember ViewWindow::HeavierMember(const Pane&) const { return design.osculating.heavierMember; }
OsculatingMember ViewWindow::LighterMember(const Pane&) const { return design.osculating.lighterMember; }

void ViewWindow::DrawOsculating(Pane& p, const OsculatingMember& m, double x, double y, double vx, double vy)
{
    OsculatingPlace at;
    at.cx = *p.cx;
    at.cy = *p.cy;
    at.s = *p.scale;
    at.portrait = M.Portrait;
    at.planetPixRadius = S.Pixels.PlanetPixRadius;
    at.xorColor = Q(M.XorColor);
    at.orbitColor = Q(M.OrbitColor);
    at.skyColor = Q(M.SkyColor);
    DrawOsculatingEllipse(*p.pic, m, at, x, y, vx, vy);
}

void ViewWindow::StepOsculatingHeavier(Pane& p)
{
    if (!M.Options.OsculatingOn) return;
    const double k = std::sqrt(M.HeavierFraction);
    DrawOsculating(p, HeavierMember(p), M.HelioX, M.HelioY, M.HelioVX / k, M.HelioVY / k);
}

void ViewWindow::StepOsculatingLighter(Pane& p)
{
    if (!M.Options.OsculatingOn || !(M.LighterFraction > 0.01)) return;
    const auto& st = M.SimulationState;
    const double k = std::sqrt(M.LighterFraction);
    // The lighter star's relative velocity is the planet's velocity minus mu1 times the stars'
    // velocity, then scaled by the square root of the lighter fraction.
    DrawOsculating(p, LighterMember(p), M.GeoX, M.GeoY, (st.PlanetVX - M.HeavierFraction * st.StarsVX) / k,
                   (st.PlanetVY - M.HeavierFraction * st.StarsVY) / k);
}

void ViewWindow::StepStart(Pane& p)
{
    // Start marks are drawn only at step 0, that is, on a fresh or restarted run.
    if (M.Clock.StepCount != 0) return;
    PanePicture& c = *p.pic;
    c.DrawStyleValue = DrawStyle::Dash;
    c.FillStyleValue = FillStyle::Transparent;
    // The dashed influence circle appears only for mass ratios below 0.25.
    if (M.MassRatio < 0.25) c.Circle(p.lighter.x(), p.lighter.y(), InfluencePixRadius, InfluenceColor);
    c.DrawStyleValue = DrawStyle::Solid;
    if (M.Options.TimeMarks == 0) return;
    c.DrawModeValue = DrawMode::Copy;
    c.FillStyleValue = FillStyle::Solid;
    const QColor ring = Q(M.LighterStarTraceColor);
    // The design may give the centre pane's start segment its own colour; otherwise it takes the
    // ring colour.
    const QColor segment = design.scene.startSegmentColor.isValid() ? design.scene.startSegmentColor : ring;
    if (p.frame == Frame::Center) c.Line(p.heavier.x(), p.heavier.y(), p.lighter.x(), p.lighter.y(), segment);
    c.FillColor = Q(M.SkyColor);
    if (p.movesHeavier()) c.Circle(p.heavier.x(), p.heavier.y(), S.Pixels.HeavierStarPixRadius, ring);
    if (p.movesLighter()) c.Circle(p.lighter.x(), p.lighter.y(), S.Pixels.LighterStarPixRadius, ring);
    c.FillColor = Q(M.MarkFillColor);
    c.Circle(p.planet.x(), p.planet.y(), S.Pixels.PlanetPixRadius, Q(M.MarkOutlineColor));
}

void ViewWindow::StepHeads(Pane& p)
{
    // The heads come last, so they lie above everything else and MoveBodies can XOR them away
    // cleanly.
    XorMovingBodies(p, p.heavier, p.lighter, p.planet);
    p.pic->FillStyleValue = FillStyle::Solid;
}

void ViewWindow::RedrawHeavierPane(Pane& p, Pane* lighterPane)
{
    // The heavier pane also draws the lighter pane's osculating ellipse when one is given, before
    // the start marks and the heads.
    StepAxes(p, true);
    StepFixedHeavier(p);
    StepPlaces(p);
    DrawStarOrbit(p);
    StepTitle(p);
    StepTraceColors();
    StepOsculatingHeavier(p);
    if (lighterPane) StepOsculatingLighter(*lighterPane);
    StepStart(p);
    StepHeads(p);
}

void ViewWindow::RedrawLighterPane(Pane& p)
{
    StepAxes(p, true);
    StepTitle(p);
    StepTraceColors();
    StepFixedLighter(p);
    StepPlaces(p);
    DrawStarOrbit(p);
    StepOsculatingLighter(p);
    StepStart(p);
    StepHeads(p);
}

void ViewWindow::RedrawSecondPane(Pane& p)
{
    // A second pane gets gapped axes and a fixed lighter star only when it shows the lighter
    // frame; it draws no osculating ellipse.
    const bool fixedLighter = p.frame == Frame::Lighter;
    StepCopy(p);
    StepAxes(p, fixedLighter);
    StepTitle(p);
    if (fixedLighter) StepFixedLighter(p);
    StepPlaces(p);
    DrawStarOrbit(p);
    StepStart(p);
    StepHeads(p);
}

void ViewWindow::BuildTitles()
{
    if (paneCount() == 1) {
        panes[0].title = MassTitle(panes[0].frame);
        return;
    }
    // Each title shows its scale against the other pane's. For example, scales 200 and 50 give 4
    // and 0.25, formatted by ratioPattern.
    panes[0].title = RatioTitle(panes[0].frame, *panes[0].scale, *panes[1].scale);
    panes[1].title = RatioTitle(panes[1].frame, *panes[1].scale, *panes[0].scale);
}

QString ViewWindow::RatioTitle(Frame f, float numerator, float denominator) const
{
    // A zero denominator or a non-finite quotient shows as 0.
    const double q = denominator != 0 ? double(numerator) / denominator : 0;
    return P.frameTitles[int(f)] + QStringLiteral(" (") +
           QString::fromStdString(Format(std::isfinite(q) ? q : 0, design.scene.ratioPattern)) +
           QStringLiteral(" : 1)");
}

QString ViewWindow::MassTitle(Frame f) const
{
    // A single pane's title shows the mass ratio with two decimals.
    return P.frameTitles[int(f)] + QStringLiteral(" (m/M = ") + twoDecimals(M.MassRatio) + QStringLiteral(")");
}

} // namespace orr::frames
