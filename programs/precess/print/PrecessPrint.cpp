/*
 * Draws the precessing satellite's figure on a printer canvas in pixel units, black lines with
 * white marks, and sets up the print dialog for this program. Each drawing routine first puts the
 * page in black-pen pixel mode with BlackPenPixelPage, then reads m.Print and the satellite's page
 * position m.PrintHead. PrintFigureBase leaves the page's current point at the satellite, and each
 * PrintSegment extends the trace from there with LineTo. The curve routines draw chords only where
 * they end inside the figure, then set the point back to the satellite so the trace goes on
 * unbroken. The configuration, legend and values routines pass this program's texts and rules to
 * the dialog.
 */
#include "PrecessPrint.h"

#include "Canvas.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "RecordingPage.h"

#include <cmath>

using orr::Canvas;
using orr::CInt;

namespace prec {

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// The comparisons are strict, so a cell lying exactly on the figure's edge counts as outside and
// the chord ending there is skipped.
bool inside(const printjob::PrintHooks& h, Cell c)
{
    return c.X > h.PrintLeft && c.X < h.PrintLeft + h.PrintWidth && c.Y > h.PrintTop && c.Y < h.PrintTop + h.PrintHeight;
}

// A white disc with a black rim; the page's current point stays at its
// centre.
void whiteDisc(Canvas& page, Cell at, double radius)
{
    page.FillStyleValue = orr::FillStyle::Solid;
    page.FillColor = White;
    page.Circle(at.X, at.Y, radius, Black);
    // Reset to transparent so the circles drawn after this one, such as the planet's rings and the
    // dashed apsidal circles, stay outlines only.
    page.FillStyleValue = orr::FillStyle::Transparent;
}

QString fmt(double x, const char* pattern) { return QString::fromStdString(orr::Format(x, pattern)); }

} // namespace

// For example, thickness 1 or 2 gives 1, 3 gives 1 and 5 gives 3; the pen never falls below 1
// pixel.
int ReducedPen(int thickness) { return thickness <= 2 ? 1 : thickness - 2; }

void PrintFigureBase(Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& h)
{
    printjob::BlackPenPixelPage(page);
    const PrintLayout& P = m.Print;
    const int T = h.PrintThickness;
    page.FillStyleValue = orr::FillStyle::Transparent;
    page.DrawWidth = ReducedPen(T);
    page.Line(h.PrintLeft, P.PrintCenterY, h.PrintLeft + h.PrintWidth, P.PrintCenterY);
    page.Line(P.PrintCenterX, h.PrintTop, P.PrintCenterX, h.PrintTop + h.PrintHeight);

    // The planet: concentric circles, the outer one the widest.
    auto ring = [&](double radius, int pen) {
        // Inner rings can shrink to nothing on a small planet: with planet 4 and head 4, the ring
        // at planet - 1.5 head = -2 is skipped, while the one at 1.2 is drawn.
        if (radius <= 0) return;
        page.DrawWidth = pen;
        page.Circle(P.PrintCenterX, P.PrintCenterY, radius, Black);
    };
    const double planet = P.PrintPlanetPixels, head = P.PrintHeadRadius;
    ring(planet, T + 2);
    ring(planet - 0.7 * head, T);
    ring(planet - 1.5 * head, T < 3 ? 1 : T - 2);
    // The innermost ring is drawn only on a planet wider than four head radii, e.g. planet 20 and
    // head 4 give a ring at 10.8.
    if (4 * head < planet) ring(planet - 2.3 * head, 1);

    if (h.PrintFrame) {
        // The frame's pen is one pixel thinner than the trace's, and never below 1.
        page.DrawWidth = std::max(1, T - 1);
        page.Box(h.PrintLeft, h.PrintTop, h.PrintLeft + h.PrintWidth, h.PrintTop + h.PrintHeight, Black, false);
    }
    page.DrawWidth = 1;
    page.DrawStyleValue = orr::DrawStyle::Dash;
    // Dashed circles of radius MaxDistance and MinDistance, scaled to pixels, bound the region the
    // trace stays within.
    page.Circle(P.PrintCenterX, P.PrintCenterY, m.MaxDistance * P.PrintScale, Black);
    page.Circle(P.PrintCenterX, P.PrintCenterY, m.MinDistance * P.PrintScale, Black);

    page.DrawStyleValue = orr::DrawStyle::Solid;
    page.DrawWidth = T;
    // whiteDisc leaves the current point at the satellite, so the first PrintSegment after a reset
    // starts from it.
    whiteDisc(page, m.PrintHead, P.PrintHeadRadius);
}

void PrintSegment(Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& h)
{
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = h.PrintThickness;
    // Relies on the previous call leaving the current point at the earlier head place; otherwise
    // the trace would jump.
    page.LineTo(m.PrintHead.X, m.PrintHead.Y, Black);
}

void PrintTimeMark(Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& h)
{
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = ReducedPen(h.PrintThickness);
    // The rim uses the thinner pen; the pen is restored afterwards so the next segment keeps the
    // trace's thickness.
    whiteDisc(page, m.PrintHead, m.Print.PrintHeadRadius);
    page.DrawWidth = h.PrintThickness;
}

void PrintUnperturbedCurve(Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& h,
                           const std::vector<Point>& curve)
{
    if (curve.empty()) return;
    printjob::BlackPenPixelPage(page);
    page.DrawWidth = ReducedPen(h.PrintThickness);
    // The first point only seeds last; a chord is drawn only when its new end is inside, so a
    // chord leaving the figure is dropped while one entering it is kept.
    Cell last = m.Print.Map(curve[0].X, curve[0].Y);
    for (size_t i = 1; i < curve.size(); ++i) {
        const Cell at = m.Print.Map(curve[i].X, curve[i].Y);
        if (inside(h, at)) page.Line(last.X, last.Y, at.X, at.Y, Black);
        last = at;
    }
    page.DrawWidth = h.PrintThickness;
}

void PrintOsculatingEllipse(Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& h,
                            const OsculatingEllipse& o)
{
    if (!o.Drawn) return;
    printjob::BlackPenPixelPage(page);
    const PrintLayout& P = m.Print;
    page.DrawWidth = ReducedPen(h.PrintThickness);
    Cell last = P.Map(o.Points[0].X, o.Points[0].Y);
    page.PSet(last.X, last.Y, Black);
    for (size_t i = 1; i < o.Points.size(); ++i) {
        const Cell at = P.Map(o.Points[i].X, o.Points[i].Y);
        if (inside(h, at)) page.Line(last.X, last.Y, at.X, at.Y, Black);
        last = at;
    }
    // A circle, with eccentricity 0, gets no line of apsides and no focus disc.
    if (o.Eccentricity > 0) {
        const Cell peri = P.Map(o.Pericentre.X, o.Pericentre.Y), apo = P.Map(o.Apocentre.X, o.Apocentre.Y);
        const Cell focus = P.Map(o.EmptyFocus.X, o.EmptyFocus.Y);
        const bool periIn = inside(h, peri), apoIn = inside(h, apo);
        // The line of apsides is drawn only when both its ends are inside the figure.
        if (periIn && apoIn) page.Line(apo.X, apo.Y, peri.X, peri.Y, Black);
        // The focus disc is skipped only when the pericentre is inside and the apocentre outside;
        // in the other three cases it is drawn, and its own position is not checked.
        if (apoIn || !periIn) whiteDisc(page, focus, 0.6 * P.PrintHeadRadius);
    }
    // The trace goes on from the satellite.
    page.DrawWidth = h.PrintThickness;
    // Returns the current point to the satellite at the trace's pen, so the next PrintSegment
    // starts from the satellite and not from the ellipse's last point.
    page.PSet(m.PrintHead.X, m.PrintHead.Y, Black);
}

void PrintResumeMark(Canvas& page, const PREC_GLB& m, const printjob::PrintHooks& h)
{
    printjob::BlackPenPixelPage(page);
    const PrintLayout& P = m.Print;
    page.DrawWidth = h.PrintThickness;
    // The arrow is built in printer pixels from the present velocity and drawn before the disc, so
    // the disc covers the arrow's base.
    const Arrow a =
        MakeArrow(m.PrintHead, m.S.VX, m.S.VY, m.CurrentSpeed, P.PrintVelocityScale, P.PrintArrowBack, P.PrintArrowSide);
    page.Line(a.Head.X, a.Head.Y, a.Tip.X, a.Tip.Y, Black);
    page.Line(a.Tip.X, a.Tip.Y, a.Barb1.X, a.Barb1.Y, Black);
    page.Line(a.Tip.X, a.Tip.Y, a.Barb2.X, a.Barb2.Y, Black);
    whiteDisc(page, m.PrintHead, P.PrintHeadRadius);
    // The trace resumes from the centre of the disc.
    page.PSet(m.PrintHead.X, m.PrintHead.Y, Black);
}

printjob::PrintSetConfig PrecessPrintConfig()
{
    // Starts from the shared recording configuration and overrides only what this program needs.
    printjob::PrintSetConfig c = printjob::RecordingConfig();
    c.Caption = QStringLiteral(" Print Job (Precession of the Orbit)");
    c.UnitsLabelTop = 1200;
    c.Heading = QStringLiteral("Precession of the Orbit of an Equatorial Satellite");
    c.FigureCaption = QStringLiteral("Fig. 1  Trajectory of an equatorial satellite orbiting an oblate planet");
    c.HelpText =
        QStringLiteral("To print out the trajectories, enter the width and height ") +
        QStringLiteral("of the figure and the margins (in the units you are ") +
        QStringLiteral("accustomed to).  Choose also the thickness of lines ") +
        QStringLiteral("(in pixels).  If you like, you can add a header ") +
        QStringLiteral("for the page and/or a caption for the figure.  ") +
        QStringLiteral("To do so, type the texts into the corresponding boxes.  ") +
        QStringLiteral("You can add also a legend, and the values of parameters ") +
        QStringLiteral("for the simulated system.  Then click 'Begin' button.  ") +
        QStringLiteral("When the invitation 'Proceed...' appears, perform all ") +
        QStringLiteral("the launches that you intend to show in the figure.  ") +
        QStringLiteral("Then click 'End Picture' button to store the image ") +
        QStringLiteral("in the computer's memory.  ") + QStringLiteral("\n\n") +
        QStringLiteral("You can print several figures on the same sheet of ") +
        QStringLiteral("paper.  When all the images are stored, send them to ") +
        QStringLiteral("printer by clicking the 'Eject' button. ") + QStringLiteral("\n\n") +
        QStringLiteral("Instead of printing the trajectories to the printer ") +
        QStringLiteral("you can write the data obtained in the experiment ") +
        QStringLiteral("to an ASCII file in order to use it later on.  ") +
        QStringLiteral("To do this, check the box 'Write to ASCII file'. ");
    c.HelpTopic = 0;
    c.ToolTips.clear();
    c.ChoosePrinterAtLoad = false;
    // The caption shrinks to fit both 1.2 times the figure and the mean of
    // the page's and the figure's width; without a values line the next
    // figure starts 600 twips under it.
    c.CaptionShrink = printjob::CaptionRule::Both;
    c.CaptionLimit = 1.2;
    c.CaptionGapWithoutValues = 600;
    // The values line takes 9 points when wider than 1.2 times the figure.
    c.ValuesLimit = 1.2;
    // An infinite second limit is one that no line width can exceed.
    c.ValuesLimit2 = std::numeric_limits<double>::infinity();
    c.EndPictureEnablesEject = true;
    c.CancelKeepsSheet = true;
    c.DataFileName = QStringLiteral("tors.dat");
    c.DataColumns = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Vx"), QStringLiteral("Vy")};
    return c;
}

void PrintLegend(printjob::PrintSet& dialog)
{
    const printjob::LegendTexts texts{QStringLiteral("  - actual trajectory,   "),
                                      QStringLiteral("  - osculating ellipse.")};
    // The trace sample uses the full thickness and the ellipse sample the reduced pen, matching
    // the pens of PrintSegment and PrintOsculatingEllipse.
    dialog.PrintLegendLine(texts, dialog.PrintThickness, ReducedPen(dialog.PrintThickness));
}

QString ParameterValuesText(const PREC_GLB& m)
{
    // The values of the run drawn, not those typed since.
    return QStringLiteral("(oblateness of the planet  ") + fmt(m.RunOblateness, "0.00#") +
           QStringLiteral(",  initial distance  ") + fmt(m.RunDistance, "#0.0#") +
           QStringLiteral(",  initial velocity  ") + fmt(m.RunVelocity, "0.00#") + QStringLiteral(")");
}

void PrintParameterValues(printjob::PrintSet& dialog, const PREC_GLB& m)
{
    dialog.PrintValuesLine(ParameterValuesText(m));
}

} // namespace prec
