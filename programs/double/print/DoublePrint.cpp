/*
 * Draws the double star's figure on the printer page in pixel scale, all in black. The small
 * helpers in the unnamed namespace set the canvas's DrawWidth before each line or circle, so every
 * stroke carries its own width. The star marks, arrows, axes, predicted curves, traces and time
 * marks only read what DBL_GLB has already computed (PrintNow, PrintOld, Print, the shares), so
 * its print layout and places must be current before any of them is called. The legend and the
 * values line go through the print-job dialog rather than the canvas.
 */
#include "DoublePrint.h"

#include "Canvas.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "RecordingPage.h"

#include <cmath>

using orr::Canvas;
using orr::CInt;

namespace dbl {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

void segment(Canvas& page, Cell a, Cell b, int width)
{
    page.DrawWidth = width;
    page.Line(a.X, a.Y, b.X, b.Y, Black);
}

void circle(Canvas& page, Cell at, double radius, int width)
{
    page.DrawWidth = width;
    page.Circle(at.X, at.Y, radius, Black);
}

void arrow(Canvas& page, const Arrow& a)
{
    // The three lines keep whatever DrawWidth the caller last set, so an arrow is as thick as the
    // width in force when it is drawn.
    segment(page, a.Base, a.Tip, page.DrawWidth);
    segment(page, a.Tip, a.Wing1, page.DrawWidth);
    segment(page, a.Tip, a.Wing2, page.DrawWidth);
}

} // namespace

void PrintStarMarks(Canvas& page, const PrintCells& at, const PrintLayout& layout, int thickness)
{
    printjob::BlackPenPixelPage(page);
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    // Star 1 gets an outer circle one pixel thicker than star 2's and an inner circle at three
    // quarters of its radius, which tells the stars apart on a black page; e.g. PrintStar1Radius
    // 40 gives circles of 40 and 30.
    circle(page, at.Star1, layout.PrintStar1Radius, thickness + 1);
    circle(page, at.Star1, 0.75 * layout.PrintStar1Radius, 1);
    circle(page, at.Star2, layout.PrintStar2Radius, thickness);
    // The joining line is one pixel wide and dashed; the style goes back to solid so the lines
    // drawn after it are not dashed.
    page.DrawStyleValue = orr::DrawStyle::Dash;
    segment(page, at.Star1, at.Star2, 1);
    page.DrawStyleValue = orr::DrawStyle::Solid;
}

void PrintInitialFigure(Canvas& page, const DBL_GLB& m, int thickness)
{
    PrintStarMarks(page, m.PrintNow, m.Print, thickness);
    const PrintLayout& L = m.Print;
    // Set after the star marks, whose circles leave their own widths behind, so that the arrows
    // come out at `thickness`.
    page.DrawWidth = thickness;
    const auto u1 = m.StartVelocity1(), u2 = m.StartVelocity2();
    const Cell at[2] = {m.PrintNow.Star1, m.PrintNow.Star2};
    const std::array<double, 2> u[2] = {u1, u2};
    for (int i = 0; i < 2; ++i) {
        // A star whose start speed is 0.1 or less gets no arrow; the length is compared in single
        // precision, e.g. (0.06, 0.08) has length 0.1 and is skipped.
        if (float(std::hypot(u[i][0], u[i][1])) <= 0.1f) continue;
        arrow(page, DBL_GLB::MakeArrow(at[i], u[i][0], u[i][1], L.PrintSwap, L.PrintArrowScale, L.PrintArrowHead,
                                       L.PrintArrowWing));
    }
}

void PrintAxes(Canvas& page, const DBL_GLB& m, const printjob::PrintHooks& hooks)
{
    printjob::BlackPenPixelPage(page);
    // The axes are two pixels thinner than the curves but never under one pixel: thickness 1 or 2
    // gives 1, thickness 5 gives 3.
    const int width = hooks.PrintThickness <= 2 ? 1 : hooks.PrintThickness - 2;
    const PrintLayout& L = m.Print;
    segment(page, {hooks.PrintLeft, L.PrintOriginY}, {hooks.PrintLeft + hooks.PrintWidth, L.PrintOriginY}, width);
    segment(page, {L.PrintOriginX, hooks.PrintTop}, {L.PrintOriginX, hooks.PrintTop + hooks.PrintHeight}, width);
}

void PrintPredictedCurves(Canvas& page, const DBL_GLB& m)
{
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = 1;
    const Mapping map = m.Print.mapping();
    Cell cm, s1, s2, p1, p2;
    bool first = true;
    // Each orbit point is split into the two stars' places with the centre of mass held at its
    // start (offset 0, 0); the first point only seeds p1 and p2, each later one is joined to the
    // one before.
    for (const auto& r : m.PredictedOrbit()) {
        DBL_GLB::MapStars(map, m.ShareOfm, m.ShareOfM, 0, 0, r[0], r[1], cm, s1, s2);
        if (!first) {
            segment(page, p1, s1, 1);
            segment(page, p2, s2, 1);
        }
        p1 = s1;
        p2 = s2;
        first = false;
    }
}

void PrintTraces(Canvas& page, const DBL_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    // The centre of mass is always one pixel wide and star 1's trace one pixel wider than star
    // 2's, matching the legend samples.
    segment(page, m.PrintOld.Cm, m.PrintNow.Cm, 1);
    segment(page, m.PrintOld.Star1, m.PrintNow.Star1, thickness + 1);
    segment(page, m.PrintOld.Star2, m.PrintNow.Star2, thickness);
}

void PrintTimeMark(Canvas& page, const DBL_GLB& m, int thickness)
{
    PrintStarMarks(page, m.PrintNow, m.Print, thickness);
    // The radius is a fifth of the two star radii added, e.g. 40 and 30 give 14.
    if (!m.CenterFrame) circle(page, m.PrintNow.Cm, 0.2 * (m.Print.PrintStar1Radius + m.Print.PrintStar2Radius), 1);
}

void PrintLegend(printjob::PrintSet& dialog)
{
    const printjob::LegendTexts traces{QStringLiteral("  - trajectory of star 1,   "),
                                       QStringLiteral("  - trajectory of star 2.")};
    // Star 1's sample is one pixel thicker than star 2's, as in PrintTraces.
    dialog.PrintLegendLine(traces, dialog.PrintThickness + 1, dialog.PrintThickness);
}

QString ParameterValuesText(const DBL_GLB& m)
{
    // A positive CmVelocityUsed shows the entered CmVelocity; otherwise CmVelocityUsed itself is
    // printed, e.g. 0 rather than an entered 0.2.
    const double w = m.CmVelocityUsed > 0 ? m.CmVelocity : m.CmVelocityUsed;
    return QStringLiteral("(ratio of masses  ") + QString::fromStdString(orr::Format(m.MassRatio, "0.00#")) +
           QStringLiteral(",  transverse relative velocity  ") +
           QString::fromStdString(orr::Format(m.RelVelocity, "#0.0#")) +
           QStringLiteral(",  center of mass velocity  ") + QString::fromStdString(orr::Format(w, "0.00#")) +
           QStringLiteral(")");
}

void PrintParameterValues(printjob::PrintSet& dialog, const DBL_GLB& m)
{
    dialog.PrintValuesLine(ParameterValuesText(m));
}

} // namespace dbl
