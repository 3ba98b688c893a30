/*
 * Draws this program's figure onto a printer canvas and sets up the print-job dialog for it. Small
 * helpers in the anonymous namespace draw black lines, arrows and the body's white disc. Each Page
 * function draws one stage of a recorded figure: the scene, the predicted curves, the start, the
 * segments of one call, a mark, the asymptotic velocities or the end of an open orbit. It reads
 * the module's page coordinates (the Print fields), and each one first calls BlackPenPixelPage and
 * then sets its own pen width. The dialog part builds a PrintSetConfig from RecordingConfig, then
 * prints the legend and the values line through the PrintSet, which moves that dialog's print
 * cursor down the sheet.
 */
#include "VelocurvePrint.h"

#include "Canvas.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "RecordingPage.h"
#include "Printer.h"

#include <limits>

using orr::Canvas;
using orr::IntDiv;

namespace velo {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// Draws with whatever DrawWidth and DrawStyle the canvas currently holds, so callers set the pen
// before calling it.
void line(Canvas& page, Pt a, Pt b) { page.Line(a.X, a.Y, b.X, b.Y, Black); }

// The shaft runs from base to tip, and both barbs start at the tip, which gives the arrowhead its
// shape.
void arrow(Canvas& page, const Arrow& a)
{
    line(page, a.Base, a.Tip);
    line(page, a.Tip, a.Barb1);
    line(page, a.Tip, a.Barb2);
}

// The pair holds one arrow in the orbit half and one in the velocity half, and both are drawn with
// the same pen.
void arrows(Canvas& page, const ArrowPair& a)
{
    arrow(page, a.Orbit);
    arrow(page, a.Velocity);
}

// Fills with white so that the disc covers any trail lines beneath it. The solid white fill stays
// set on the canvas after this call.
void bodyCircle(Canvas& page, const VELOCURVE_GLB& m)
{
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    page.Circle(m.PrintBody.X, m.PrintBody.Y, m.PrintBodyRadius, Black);
}

} // namespace

// ---------------------------------------------------------------------------
// The dialog

QString PrintHelpText()
{
    return QStringLiteral("To print out the trajectory and velocity hodograph, enter the width and height ") +
           QStringLiteral("of the figure and the margins (in the units you are ") +
           QStringLiteral("accustomed to).  Choose also the thickness of lines ") +
           QStringLiteral("(in pixels).  If you like, you can add a heading ") +
           QStringLiteral("for the page and/or a caption for the figure.  ") +
           QStringLiteral("To do so, type the texts into the corresponding boxes.  ") +
           QStringLiteral("You can add also a legend, and the values of parameters ") +
           QStringLiteral("for the simulated system.  Then click 'Begin' button.  ") +
           QStringLiteral("When the invitation 'Proceed...' appears, perform ") +
           QStringLiteral("the simulation in the main window.  Then click 'End Picture' ") +
           QStringLiteral("button (on the 'Print' panel) to store the image ") +
           QStringLiteral("in the computer's memory.  ") + QStringLiteral("\n\n") +
           QStringLiteral("You can print several figures on the same sheet of ") +
           QStringLiteral("paper.  When all the images are stored, send them to ") +
           QStringLiteral("printer by clicking the 'Eject' button. ") + QStringLiteral("\n\n") +
           QStringLiteral("Instead of printing the trajectories to the printer ") +
           QStringLiteral("you can write the data obtained in the experiment ") +
           QStringLiteral("to an ASCII file in order to use it later on.  ") +
           QStringLiteral("To do this, check the box 'Write to ASCII file'. ");
}

printjob::PrintSetConfig VelocurvePrintConfig()
{
    // Starts from the shared recording defaults, so any field not assigned below keeps its
    // RecordingConfig value.
    printjob::PrintSetConfig c = printjob::RecordingConfig();
    c.Caption = QStringLiteral(" Print Job (Hodograph of the Velocity) ");
    c.Heading = QStringLiteral("Hodograph of the Velocity Vector");
    c.FigureCaption = QStringLiteral("Fig. 1  Keplerian orbit and hodograph of the velocity vector");
    c.HelpText = PrintHelpText();
    c.HelpTopic = 0;
    c.DefaultHeight = 7;
    c.LegendAtStart = true;
    c.ValuesAtStart = true;
    c.CancelCaption = QStringLiteral("&Close");
    c.PrinterButtonCaption = QStringLiteral("Change printer ...");
    c.HeadingFont = QStringLiteral("Arial");
    c.HeadingSize = 14;
    c.FrameThicknessLess = 2;
    c.LegendUnderFigure = true;
    c.CaptionSmallest = 9;
    // The values line keeps 10 points.
    c.ValuesLimit = c.ValuesLimit2 = std::numeric_limits<double>::infinity();
    c.EjectAlwaysEnabled = true;
    c.NoSpaceText = QStringLiteral("No space for the next figure on the sheet!");
    c.NoSpaceStopsBegin = true;
    // These are the column headings of the ASCII data file, in this order.
    c.DataColumns = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Vx"), QStringLiteral("Vy")};
    return c;
}

QString LegendText(double initialVelocity)
{
    // A value of 1.4 splits the text. The ellipse range ends at 1.35, so ellipses say "Orbit". The
    // parabola's sqrt(2) ≈ 1.414 and the hyperbola range from 1.45 say "Trajectory".
    return initialVelocity < 1.4
               ? QStringLiteral("Orbit in space and velocity vectors (left), hodograph of the velocity vector (right)")
               : QStringLiteral(
                     "Trajectory in space and velocity vectors (left), hodograph of the velocity vector (right)");
}

void PrintLegend(printjob::PrintSet& dialog, double initialVelocity)
{
    orr::Printer& p = dialog.Page();
    // The scale mode is pixels, so CurrentX and CurrentY below, and the TextWidth comparisons with
    // PrintWidth, are all in pixels.
    p.setScaleMode(orr::ScaleMode::Pixels);
    p.ForeColor = Black;
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontBold(false);
    p.setFontItalic(false);
    p.setFontSize(10);
    const QString text = LegendText(initialVelocity);
    // The font shrinks at most twice, 10 to 9 to 8 points, and stops at 8 whatever the width.
    if (p.TextWidth(text) > dialog.PrintWidth) p.setFontSize(9);
    if (p.TextWidth(text) > dialog.PrintWidth) p.setFontSize(8);
    // Centring uses the width at the final font size, so it has to come after the shrinking.
    const int x = dialog.CentredX(p.TextWidth(text));
    // The 350-twip gap under the figure is converted to pixels with TwipsPerPixelY, and the
    // dialog's PrintTop is moved before the text is placed there.
    dialog.SetPrintTop(static_cast<int>(dialog.PrintTop + IntDiv(350, dialog.TwipsPerPixelY)));
    p.CurrentY = dialog.PrintTop;
    p.CurrentX = x;
    p.Print(text);
    // The next item on the sheet starts below the legend.
    dialog.AdvancePageCursor(250);
}

QString ParameterValuesText(double initialVelocity)
{
    // The "#0.0#" pattern gives one or two decimals, so 0.85 prints as "0.85" and 1.2 as "1.2".
    return QStringLiteral("(transverse initial velocity equals ") +
           QString::fromStdString(orr::Format(initialVelocity, "#0.0#")) +
           QStringLiteral(" units of the circular velocity)");
}

void PrintParameterValues(printjob::PrintSet& dialog, double initialVelocity)
{
    dialog.PrintValuesLine(ParameterValuesText(initialVelocity));
}

// ---------------------------------------------------------------------------
// The page

void PagePredictedCurve(Canvas& page, const VELOCURVE_GLB& m, int thickness)
{
    // Curves are drawn one pixel thin with no fill. The two lines at the end hand the following
    // drawing solid fill and the chosen thickness.
    printjob::BlackPenPixelPage(page);
    page.FillStyleValue = orr::FillStyle::Transparent;
    page.DrawWidth = 1;
    const Pt o{m.PrintVelOriginX, m.PrintVelOriginY};
    if (m.OrbitType == Ellipse) {
        // For the ellipse, the first point only sets prev. Each later point joins the previous
        // one, so n points give n−1 segments.
        Pt prev;
        bool first = true;
        for (const XY& q : m.EllipsePoints()) {
            const Pt p = m.ToPage(q.X, q.Y);
            if (!first) line(page, prev, p);
            prev = p;
            first = false;
        }
    } else {
        // Open orbits draw the segment pairs of PageOpenCurve. A hyperbola adds
        // PageOpenCurve(true), its asymptotes and the asymptotic directions.
        for (const auto& c : m.PageOpenCurve()) line(page, c[0], c[1]);
        if (m.OrbitType == Hyperbola) {
            for (const auto& c : m.PageOpenCurve(true)) line(page, c[0], c[1]);
            for (const auto& a : m.PageAsymptotes()) line(page, m.ToPage(a[0].X, a[0].Y), m.ToPage(a[1].X, a[1].Y));
            // The directions start at the velocity origin and use a length of 0.22 × PrintWidth
            // rounded to the nearest whole number.
            for (const Pt& end : m.AsymptoticDirections(o, orr::nearest(0.22 * m.PrintWidth))) line(page, o, end);
        }
    }
    // The hodograph circle is centred at PrintHodoCenterX on the velocity axis. Its radius is
    // HodoRadiusVelocity scaled to the page by PrintVelScale.
    page.Circle(m.PrintHodoCenterX, m.PrintVelOriginY, m.HodoRadiusVelocity() * m.PrintVelScale, Black);
    // Draws a short vertical tick, 2 × PrintBodyRadius tall, marking the circle's centre.
    line(page, {m.PrintHodoCenterX, m.PrintVelOriginY + m.PrintBodyRadius},
         {m.PrintHodoCenterX, m.PrintVelOriginY - m.PrintBodyRadius});
    page.FillStyleValue = orr::FillStyle::Solid;
    page.DrawWidth = thickness;
}

void PageScene(Canvas& page, const VELOCURVE_GLB& m, const printjob::PrintHooks& h)
{
    printjob::BlackPenPixelPage(page);
    // Thickness 2 or 3 gives 1, 4 gives 2, and 5 gives 3.
    const int thin = h.PrintThickness > 2 ? h.PrintThickness - 2 : 1;
    page.DrawWidth = thin;
    if (h.PrintFrame) {
        page.FillStyleValue = orr::FillStyle::Transparent;
        page.Box(h.PrintLeft, h.PrintTop, h.PrintLeft + h.PrintWidth, h.PrintTop + h.PrintHeight, Black, false);
    }
    const int PL = h.PrintLeft, PT = h.PrintTop, PW = h.PrintWidth, PH = h.PrintHeight;
    // The orbit axis covers the left 48 % of the print width and the velocity axis covers the
    // right 48 %, so a 4 % gap separates the halves. Both vertical axes run the full height.
    page.Line(PL, m.PrintCenterY, PL + 0.48 * PW, m.PrintCenterY, Black);
    page.Line(PL + 0.52 * PW, m.PrintVelOriginY, PL + PW, m.PrintVelOriginY, Black);
    page.Line(m.PrintCenterX, PT, m.PrintCenterX, PT + PH, Black);
    page.Line(m.PrintVelOriginX, PT, m.PrintVelOriginX, PT + PH, Black);

    // The attracting body: a white disc with rings.
    const double R = m.PrintSunRadius, r = m.PrintBodyRadius;
    // The outer ring is drawn at thickness+2 and the first inner ring at the given thickness.
    // Further rings appear only when the disc is wide enough: with R = 40 and r = 10, 3r = 30 < 40
    // adds a ring at radius 25, while 4r = 40 is not below 40, so there is no third ring.
    const int cx = m.PrintCenterX, cy = m.PrintCenterY;
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    page.DrawWidth = h.PrintThickness + 2;
    page.Circle(cx, cy, R, Black);
    page.DrawWidth = h.PrintThickness;
    page.Circle(cx, cy, R - 0.7 * r, Black);
    // Thickness below 3 gives 1, so this width never drops under 1.
    page.DrawWidth = h.PrintThickness < 3 ? 1 : h.PrintThickness - 2;
    if (3 * r < R) {
        page.Circle(cx, cy, R - 1.5 * r, Black);
        if (4 * r < R) {
            page.DrawWidth = 1;
            page.Circle(cx, cy, R - 2.3 * r, Black);
        }
    }
}

void PageStart(Canvas& page, VELOCURVE_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = thickness;
    // A closed orbit draws nothing at its start here. Only open orbits put the body and the first
    // arrow pair on the page.
    if (m.OrbitType == Ellipse) return;
    bodyCircle(page, m);
    arrows(page, m.PageArrow());
}

void PageSegments(Canvas& page, const VELOCURVE_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = thickness;
    // The hodograph step is always drawn. The body's step is drawn only while PrintBodyInside is
    // set.
    line(page, m.PrintHodoOld, m.PrintHodo);
    if (m.PrintBodyInside) line(page, m.PrintBodyOld, m.PrintBody);
}

void PageMark(Canvas& page, VELOCURVE_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = thickness;
    bodyCircle(page, m);
    arrows(page, m.PageArrow());
}

void PageAsymptoticVelocities(Canvas& page, VELOCURVE_GLB& m, int thickness)
{
    printjob::BlackPenPixelPage(page);
    // This writes PrintHodoCenterX back into the module from HodoCentreVelocity, scaled and
    // rounded. PagePredictedCurve later centres the hodograph circle there.
    m.PrintHodoCenterX = orr::nearest(m.PrintVelOriginX + m.HodoCentreVelocity() * m.PrintVelScale);
    const Pt centre{m.PrintHodoCenterX, m.PrintVelOriginY}, o{m.PrintVelOriginX, m.PrintVelOriginY};
    const auto ends = m.AsymptoticVelocityEnds(true);
    page.DrawWidth = 1;
    page.DrawStyleValue = orr::DrawStyle::Dash;
    // The thin dashed radii run from the hodograph centre to each end. Solid vectors at full
    // thickness then run from the velocity origin to the same ends.
    for (const Pt& e : ends) line(page, centre, e);
    // The style goes back to solid so that later drawing on the canvas is not dashed.
    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.DrawWidth = thickness;
    for (const Pt& e : ends) line(page, o, e);
}

void PageOpenEnd(Canvas& page, const VELOCURVE_GLB& m)
{
    printjob::BlackPenPixelPage(page);
    bodyCircle(page, m);
    // The stroke starts at the body's centre and runs right by one body radius, reaching the
    // circle's edge.
    line(page, m.PrintBody, {m.PrintBody.X + m.PrintBodyRadius, m.PrintBody.Y});
}

} // namespace velo
