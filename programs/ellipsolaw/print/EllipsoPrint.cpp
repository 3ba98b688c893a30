/*
 * Draws the printed figure of the elliptic orbit in black on a recording page. Small helpers set
 * the canvas's width, line style and fill before each line or circle, then put the style back to
 * solid, so the public procedures can call them in any order. Each drawing procedure first calls
 * printjob::BlackPenPixelPage on the page. It then takes its coordinates from the module's print
 * geometry P and its current print points: PrintQ, PrintOldQ, PrintBars and PrintGraphX/Y. The
 * scene procedure draws the fixed parts, the mark, chord and graph procedures draw each step of a
 * run, and the two dialog procedures write the legend and the values line on the printer page.
 */
#include "EllipsoPrint.h"

#include "Canvas.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "RecordingPage.h"
#include "Printer.h"

#include <QCheckBox>

using orr::Canvas;
using orr::CInt;
using orr::DrawStyle;
using orr::FillStyle;

namespace ellipso {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// Only the style is put back to Solid afterwards; the width stays as set, so every caller passes
// its own.
void line(Canvas& page, double x1, double y1, double x2, double y2, int width, DrawStyle style = DrawStyle::Solid)
{
    page.DrawWidth = width;
    page.DrawStyleValue = style;
    page.Line(x1, y1, x2, y2, Black);
    page.DrawStyleValue = DrawStyle::Solid;
}

// A filled circle is filled white, not black, and an open one gets a transparent fill; the fill
// style returns to Solid but the fill colour stays white.
void circle(Canvas& page, double x, double y, double r, int width, bool filled)
{
    page.DrawWidth = width;
    page.FillStyleValue = filled ? FillStyle::Solid : FillStyle::Transparent;
    page.FillColor = White;
    page.Circle(x, y, r, Black);
    page.FillStyleValue = FillStyle::Solid;
}

// An upward arrowhead at the bar's point (x, y).
void upArrow(Canvas& page, const ELLIPSOLAW_GLB& m, double x, int y, int width)
{
    // Each wing runs from the tip to a point at y + L and w to one side, rounded by CInt: with L
    // 60 and w 20, a tip at (500, 300) gives wings ending at (480, 360) and (520, 360).
    const double L = m.P.ArrowLength, w = m.P.ArrowHalfWidth;
    line(page, x, y, CInt(x - w), CInt(y + L), width);
    line(page, x, y, CInt(x + w), CInt(y + L), width);
}

// The body's radius from the sun with the arrowhead at the body.
void radius(Canvas& page, const ELLIPSOLAW_GLB& m, int width)
{
    const Pt q = m.PrintQ;
    line(page, q.X, q.Y, m.P.SunX, m.P.SunY, width);
    // The two wing points come from the module, so the arrowhead follows the body's direction
    // without any angle being computed here.
    const Wings a = m.PrintBodyArrow();
    line(page, q.X, q.Y, a.W1.X, a.W1.Y, width);
    line(page, q.X, q.Y, a.W2.X, a.W2.Y, width);
}

} // namespace

void PrintScene(Canvas& page, const ELLIPSOLAW_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    const PrintGeometry& P = m.P;
    // The axes are two pixels thinner than the rings, but never thinner than 1: thickness 4 gives
    // 2, and thickness 2 or 1 gives 1.
    const int thin = thickness <= 2 ? 1 : thickness - 2;
    line(page, P.Left, P.SunY, P.Left + P.Width, P.SunY, thin);
    line(page, P.SunX, P.Top, P.SunX, P.Top + P.Height, thin);
    const int R = P.SunRadius;
    // Three concentric rings of radius R, 0.85 R and 0.7 R, drawn with widths thickness + 2,
    // thickness and thickness − 2 (at least 1).
    circle(page, P.SunX, P.SunY, R, thickness + 2, false);
    circle(page, P.SunX, P.SunY, int(0.85 * R), thickness, false);
    circle(page, P.SunX, P.SunY, int(0.7 * R), thickness < 3 ? 1 : thickness - 2, false);
    // A fourth, thin ring is drawn only when the sun is more than four body radii wide: with R 40
    // and a body radius of 8, 32 < 40 and it appears.
    if (4 * P.BodyRadius < R) circle(page, P.SunX, P.SunY, int(0.6 * R), 1, false);
    // Dotted lines across the whole figure; the line helper restores the solid style after each
    // one.
    line(page, P.Left, P.StartLevel, P.Left + P.Width, P.StartLevel, 1, DrawStyle::Dot);
    line(page, P.Left, P.ApsisLevel, P.Left + P.Width, P.ApsisLevel, 1, DrawStyle::Dot);
}

void PrintInitialMark(Canvas& page, const ELLIPSOLAW_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    const Pt q = m.PrintQ;
    // The body is a white disc over the radius and the bars, outlined in the current thickness.
    circle(page, q.X, q.Y, m.P.BodyRadius, thickness, true);
    radius(page, m, thickness);
    const Bars b = m.PrintBars();
    // The bar runs from Top to J in full thickness, with a thin arrow at J and a dashed part from
    // J to K ending in a small white disc of 0.45 body radii.
    line(page, b.X, b.Top, b.X, b.J, thickness);
    upArrow(page, m, b.X, b.Top, thickness);
    upArrow(page, m, b.X, b.J, 1);
    line(page, b.X, b.J, b.X, b.K, 1, DrawStyle::Dash);
    line(page, q.X, q.Y, m.P.SecondX, m.P.SecondY, 1, DrawStyle::Dash);
    circle(page, b.X, b.K, 0.45 * m.P.BodyRadius, 1, true);
}

void PrintChord(Canvas& page, const ELLIPSOLAW_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    // Joins the previous print point to the current one, so the orbit appears as chords, one per
    // call.
    line(page, m.PrintOldQ.X, m.PrintOldQ.Y, m.PrintQ.X, m.PrintQ.Y, thickness);
}

void PrintGraphStep(Canvas& page, const ELLIPSOLAW_GLB& m, std::pair<float, int> from, int thickness)
{
    printjob::BlackPenPixelPage(page);
    // The graph is one pixel thinner than the chords, but at least 1 pixel wide.
    line(page, from.first, from.second, m.PrintGraphX, m.PrintGraphY, std::max(1, thickness - 1));
}

void PrintSegmentMark(Canvas& page, const ELLIPSOLAW_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    const Pt q = m.PrintQ;
    // The same pieces as the initial mark, but the body is an open circle.
    circle(page, q.X, q.Y, m.P.BodyRadius, thickness, false);
    radius(page, m, thickness);
    const Bars b = m.PrintBars();
    line(page, b.X, b.Top, b.X, b.J, thickness);
    upArrow(page, m, b.X, b.Top, thickness);
    line(page, q.X, q.Y, m.P.SecondX, m.P.SecondY, 1, DrawStyle::Dash);
    line(page, b.X, b.J, b.X, b.K, 1, DrawStyle::Dash);
    circle(page, b.X, b.K, 0.45 * m.P.BodyRadius, 1, true);
    upArrow(page, m, b.X, b.J, 1);
}

void PrintRunEnd(Canvas& page, const ELLIPSOLAW_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    const Bars b = m.PrintBars();
    line(page, b.X, b.Top, b.X, b.J, thickness);
    upArrow(page, m, b.X, b.Top, thickness);
    line(page, b.X, b.J, b.X, b.K, 1, DrawStyle::Dash);
    upArrow(page, m, b.X, b.J, 1);
    // Both small circles are open here, unlike the filled disc at K in the earlier marks.
    circle(page, b.X, b.K, 0.45 * m.P.BodyRadius, 1, false);
    circle(page, m.P.SecondX, m.P.SecondY, 0.45 * m.P.BodyRadius, 1, false);
}

void PrintLegend(printjob::PrintSet& dialog)
{
    // The figure's two lines: the orbit's chords and the graph of the
    // distance from the focus, one pixel thinner.
    const printjob::LegendTexts traces{QStringLiteral("  - actual trajectory,   "),
                                       QStringLiteral("  - distance from the focus versus time.")};
    // The graph sample is two pixels thinner than the trajectory, except that width 2 gives 1: t 4
    // gives 4 and 2.
    const int t = dialog.PrintThickness;
    dialog.PrintLegendLine(traces, t, t == 2 ? 1 : t - 2);
}

QString ParameterValuesText(const ELLIPSOLAW_GLB& m)
{
    // The "#0.0#" format keeps at least one decimal and at most two, so 1.2 prints as "1.2" and
    // 0.5 as "0.5".
    return QStringLiteral("(transverse initial velocity equals ") +
           QString::fromStdString(orr::Format(m.InitialVelocity, "#0.0#")) +
           QStringLiteral(" units of the circular velocity)");
}

void PrintParameterValues(printjob::PrintSet& dialog, const ELLIPSOLAW_GLB& m)
{
    orr::Printer& p = dialog.Page();
    // Pixel scale and the font are set before TextWidth, so the centring measures the text in the
    // font it is printed in.
    p.setScaleMode(orr::ScaleMode::Pixels);
    p.ForeColor = Black;
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontBold(false);
    p.setFontItalic(false);
    p.setFontSize(10);
    const QString text = ParameterValuesText(m);
    const int x = dialog.CentredX(p.TextWidth(text));
    // The gap under the figure is smaller when a caption is printed (350) than without one (500);
    // x was already fixed by the text's width alone.
    dialog.AdvancePageCursor(dialog.Check_Caption->isChecked() ? 350 : 500);
    p.CurrentX = x;
    p.CurrentY = dialog.PrintTop;
    p.Print(text);
    // Leaves room under the values line for whatever the dialog prints next.
    dialog.AdvancePageCursor(900);
}

} // namespace ellipso
