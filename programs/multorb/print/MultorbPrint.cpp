/*
 * Prints the system's trajectories. It sets up the print dialog and asks whether the interval
 * simulated so far is the one to print, then re-runs the system from its initial state while
 * drawing each body's path on a page. The PrintSet dialog drives the re-run through the host
 * callbacks set in the constructor: StartPrintRun once, StepPrintRun each tick until it returns
 * false, then DrawFinalMarks. Each body's page place, now and one tick back, is kept in arrays
 * sized to the live bodies; a merger shrinks them in step with the module's arrays. OrderedTicks,
 * set by PrintItem, bounds the length of the re-run.
 */
#include "MultorbPrint.h"

#include "Dialogs.h"
#include "Numbers.h"
#include "Osculating.h"
#include "PrintSet.h"
#include "PrintSetConfig.h"
#include "Printer.h"
#include "System.h"

#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

using namespace orr;
using printjob::PrintSet;

namespace multorb {

namespace {

const QColor Black(0, 0, 0);

// Removes element k and leaves the vector unchanged when k lies outside it; Merger uses it to drop
// an absorbed body's page entries.
template <class T>
void RemoveAt(std::vector<T>& v, int k)
{
    if (k >= 0 && k < int(v.size())) v.erase(v.begin() + k);
}

} // namespace

printjob::PrintSetConfig MultorbPrintConfig()
{
    // Starts from the re-run job's settings and turns off the parts this figure does not use:
    // printer choice, legend, values box, data file and file menu.
    printjob::PrintSetConfig c = printjob::ReRunConfig();
    c.Caption = QStringLiteral(" Print Job (Planetary System)");
    c.PrinterChoice = false;
    c.LegendBox = false;
    c.ValuesBox = false;
    c.DataFile = false;
    c.FileMenu = false;
    c.FrameAtLoad = false;
    c.DefaultMargin = 2.0f;
    c.DefaultHeight = 10;
    c.Heading = QStringLiteral("Many-Body Problem - Planetary System");
    c.FigureCaption = QStringLiteral("Fig. 1  Planets orbiting the sun (heliocentric reference frame)");
    c.Progress = printjob::ProgressStyle::FivePercent;
    c.CaptionLimit = 1.2;
    c.CaptionSmallest = 9;
    c.FrameFromThickness = false;
    c.ToolTips[QStringLiteral("Command_Print")] = QStringLiteral(" Start drawing the trajectories ");
    c.ToolTips[QStringLiteral("Command_End")] = QStringLiteral(" End drawing the trajectories ");
    c.ToolTips[QStringLiteral("Command_Eject")] = QStringLiteral(" Send the pictures to the printer ");
    c.ToolTips[QStringLiteral("Check_Header")] = QStringLiteral(" Heading printed at the top of page ");
    c.ToolTips[QStringLiteral("Check_Frame")] = QStringLiteral(" Frame around the figure ");
    c.ToolTips[QStringLiteral("Label_Thickness")] = QStringLiteral(" Thickness of the lines (in points)  ");
    c.ToolTips[QStringLiteral("Text_Margin")] = QStringLiteral(" Top margin ");
    c.ToolTips[QStringLiteral("Text_MarginB")] = QStringLiteral(" Bottom margin ");
    c.HelpText = QStringLiteral(
        "To print out the trajectories, enter the width and height of the figure and the margins (in the units "
        "you are accustomed to).  Choose also the thickness of lines (in pixels).  If you like, you can add a "
        "heading for the page and/or a caption for the figure.  To do so, type the texts into the "
        "corresponding boxes.  Then click 'Begin' button.  After the program has finished printing (caption "
        "'Ready' appeared in the box), the image is stored in the computer's memory.  Now you can send it to "
        "the printer by clicking the 'Eject' button.\n\nYou can print several figures on the same sheet of "
        "paper.  When all the images are stored, send them to printer by clicking the 'Eject' button. ");
    return c;
}

MultorbPrint::MultorbPrint(MULTORB& module) : M(module)
{
    printjob::ReRunHost host;
    host.StartPrintRun = [this](PrintSet& d) { StartPrintRun(d); };
    host.StepPrintRun = [this](PrintSet& d) { return StepPrintRun(d); };
    host.DrawFinalMarks = [this](PrintSet& d) { DrawFinalMarks(d); };
    // The dialog's end step as a long: the ordered tick count, capped at 2 000 000 000 so it stays
    // within 32 bits.
    host.PrintEndStep = [this] { return long(std::min<long long>(OrderedTicks, 2000000000LL)); };
    host.Period = [this] {
        return printjob::PrintedPeriod{M.YearCount, M.MarkCount, M.PrintEndYears, M.PrintEndMarks};
    };
    // A fresh setup and the return to the input window both rebuild the system as entered, which
    // undoes any merger from the print run.
    host.SetInitialState = [this] { ResetSystem(); };
    host.ReturnToHost = [this] {
        ResetSystem();
        if (ReturnToInput) ReturnToInput();
    };
    host.SoundsOn = [this] { return M.SoundsOn; };
    Dialog = std::make_unique<PrintSet>(MultorbPrintConfig(), Hooks, std::move(host));
}

MultorbPrint::~MultorbPrint() = default;

void MultorbPrint::ResetSystem()
{
    M.Printing = false;
    // Fewer live planets than at the start means a merger happened. RestoreBodies brings the lost
    // bodies back before SetInitialState rebuilds their state.
    if (M.PlanetCount < M.InitialPlanetCount) {
        M.RestoreBodies();
        // The step the run started with, not a stretched one or the year's rule.
        M.TicksPerMark = M.RunTicksPerMark;
        M.SubSteps = M.RunSubSteps;
        M.SetTimeStep();
    }
    M.SetInitialState();
}

bool MultorbPrint::PrintItem(bool afterAMark)
{
    // A negative tick count means the run went backwards in time, and no print interval is offered
    // then.
    if (M.TickCount < 0) {
        MsgBox(QStringLiteral("For the reversed motion, the program does not print out the trajectories."),
               vbInformation, QStringLiteral("Warning"));
        return false;
    }
    // The interval is the simulated time: ticks made before a Change Step or
    // a merger's stretch are not as long as those of the print run.
    const double simulatedYears = M.ElapsedTime / M.YearLength;
    QString text;
    // Whole years are shown once a year has been counted, or when the call comes right after the
    // mark that completed a year. Example: an ElapsedTime of 2.5 years with YearCount 2 reads "2
    // years 6.0 months".
    const bool years = M.YearCount != 0 || (afterAMark && M.MarkCount >= M.MarksPerYear);
    if (years) {
        text = QStringLiteral("The hard copy will display the trajectory of motion for the time interval of ") +
               QString::number(M.YearCount) + QStringLiteral(" years ") +
               QString::fromStdString(Format(std::max(0.0, simulatedYears - M.YearCount) * 12, "#0.0")) +
               QStringLiteral(" months (up to the current time of the simulation).  Does this time interval "
                              "satisfy you?");
    } else {
        text = QStringLiteral("To print out the trajectory, you should first perform the simulation of motion "
                              "during the time interval which you would like to be displayed on the hard copy "
                              "and only then click on the menu item <Print>.  Presently you have performed the "
                              "simulation only for ") +
               QString::fromStdString(Format(simulatedYears * 12, "#0.0")) +
               QStringLiteral(" months.  Does this time interval satisfy you?");
    }
    if (MsgBox(text, vbYesNo + vbQuestion, QStringLiteral("Print job")) != vbYes) return false;
    // The counts reached on the screen become the print run's end; its year counter is held to
    // PrintEndYears.
    M.PrintEndYears = years ? M.YearCount : 0;
    M.PrintEndMarks = M.MarkCount;
    M.PrintEndTicks = M.TickCount;
    // The interval in ticks of the step the print run will use: the step
    // the run started with, or the one Change Step chose since.
    const double printTick = M.YearLength / double(M.RunTicksPerMark) / M.MarksPerYear;
    // A tick lasts YearLength / RunTicksPerMark / MarksPerYear. Example: 2 pi / 156 / 6 = 2 pi /
    // 936, so one elapsed year orders 936 ticks.
    OrderedTicks = std::llround(M.ElapsedTime / printTick);
    Dialog->ShowForPrint();
    // The heading counts the planets the figure starts with (a merger on the
    // screen does not change them) and the caption names the frame of the
    // figure; typed once here, they stay as the user edits them.
    const int planets = M.InitialPlanetCount;
    Dialog->Text_Header->setPlainText(QStringLiteral("Planetary System (") + QString::number(planets) +
                                      (planets == 1 ? QStringLiteral(" planet)") : QStringLiteral(" planets)")));
    QString caption;
    switch (M.FrameCode) {
    case 3: caption = QStringLiteral("Fig. 1  Orbits of planets in the inertial center-of-mass reference frame"); break;
    case 1: caption = QStringLiteral("Fig. 1  Orbits of planets in the heliocentric reference frame"); break;
    case 5: caption = QStringLiteral("Fig. 1  Orbits of planets in the geocentric reference frame"); break;
    default: break;
    }
    // Other frame codes leave the dialog's caption as it was.
    if (!caption.isEmpty()) Dialog->Text_Caption->setPlainText(caption);
    return true;
}

// ---------------------------------------------------------------------------
// The print run

void MultorbPrint::SizePageArrays()
{
    // One entry per live body, star included, all zero until MapBodiesToPage fills them.
    const size_t n = size_t(M.PlanetCount) + 1;
    for (auto* v : {&PageX, &PageY, &PrevPageX, &PrevPageY}) v->assign(n, 0.0f);
    MarkRadius.assign(n, 0);
}

void MultorbPrint::StartPrintRun(PrintSet& d)
{
    // ResetSystem comes first because it may restore merged bodies, and the page arrays are sized
    // to the restored count.
    ResetSystem();
    M.Printing = true;
    M.CollidedPlanets = M.CollidedStar = false;
    PrintedTime = 0;
    SizePageArrays();
    FitPrintScale(d);
    // Mapping twice makes the previous places equal the start places, so the first traced segment
    // does not start from the zeroed entries.
    MapBodiesToPage();
    MapBodiesToPage();
    DrawPrintStart(d);
}

void MultorbPrint::FitPrintScale(PrintSet& d)
{
    // The clip rectangle reaches one unit beyond the figure's left and top edges.
    ClipLeft = d.PrintLeft - 1;
    ClipTop = d.PrintTop - 1;
    ClipRight = d.PrintLeft + d.PrintWidth;
    ClipBottom = d.PrintTop + d.PrintHeight;
    // Page units per AU: the window's scale share of the figure's shorter side, so that circles
    // stay round.
    PrintScale = M.ScaleFraction * float(std::min(d.PrintWidth, d.PrintHeight));
    PrintOriginX = d.PrintLeft + M.CenterFractionX * d.PrintWidth;
    PrintOriginY = d.PrintTop + M.CenterFractionY * d.PrintHeight;
    // The star mark is 4 sqrt(radius) times the scale, kept within 20 to 40. Example: radius 0.03
    // at scale 40 gives 0.693 x 40 = 27.7, so 28.
    MarkRadius[0] = std::clamp(nearest(4 * std::sqrt(M.Radius[0]) * PrintScale), 20, 40);
    for (int i = 1; i <= M.PlanetCount; ++i) {
        // A planet's mark grows with the root of its radius against the star mark; a heavy compact
        // body (mass above 0.1, radius below 0.5) uses the root of its mass instead. With a star
        // mark of 28, mass 0.25 gives 14, and radius 0.003 gives 4.6, raised to the minimum 7.
        int r = nearest(3 * std::sqrt(M.Radius[i]) * MarkRadius[0]);
        if (M.Mass[i] > 0.1 && M.Radius[i] < 0.5) r = nearest(std::sqrt(M.Mass[i]) * MarkRadius[0]);
        MarkRadius[i] = std::clamp(r, 7, 20);
    }
    // The star symbol's rays reach twice its radius, and its diagonals run from 0.7 to 1.4 of it
    // along each axis.
    PrintRayReach = 2 * MarkRadius[0];
    PrintDiagOuter = nearest(1.4 * MarkRadius[0]);
    PrintDiagInner = nearest(0.5 * PrintDiagOuter);
}

void MultorbPrint::MapBodiesToPage()
{
    // Only the frame in use is brought up to date; the barycentric places need no computing.
    if (M.FrameCode == 1) M.ComputeHelio();
    if (M.FrameCode == 5) M.ComputeGeo();
    for (int i = 0; i <= M.PlanetCount; ++i) {
        // The current places become the previous ones before the new ones are computed, and
        // TraceSegment joins the two.
        PrevPageX[i] = PageX[i];
        PrevPageY[i] = PageY[i];
        double u, v;
        switch (M.FrameCode) {
        case 1: u = M.HelioX[i], v = M.HelioY[i]; break;
        case 3: u = M.PosX[i], v = M.PosY[i]; break;
        case 5: u = M.GeoX[i], v = M.GeoY[i]; break;
        default: continue;
        }
        // Page y grows downward, hence the minus. The clamp keeps a body flung far away at a
        // bounded float place.
        PageX[i] = float(std::clamp(PrintOriginX + u * PrintScale, -1e7, 1e7));
        PageY[i] = float(std::clamp(PrintOriginY - v * PrintScale, -1e7, 1e7));
    }
}

void MultorbPrint::DrawPrintStart(PrintSet& d)
{
    Printer& p = d.Page();
    p.DrawWidth = 1;
    p.DrawModeValue = DrawMode::Copy;
    // The axes pass through the figure's origin and span its full width and height.
    p.Line(d.PrintLeft, PrintOriginY, d.PrintLeft + d.PrintWidth, PrintOriginY, Black);
    p.Line(PrintOriginX, d.PrintTop, PrintOriginX, d.PrintTop + d.PrintHeight, Black);
    p.DrawStyleValue = DrawStyle::Solid;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Qt::white;
    // The geocentric frame gets no ellipses. In the other two frames each planet's ellipse is
    // drawn about the page origin.
    if (M.OsculatingOn && M.FrameCode != 5) {
        for (int i = 1; i <= M.PlanetCount; ++i) {
            if (M.FrameCode == 3) {
                // In the centre-of-mass frame the barycentric velocity is scaled by f = (1 +
                // Mi/M0)/sqrt(M0). Example: Mi 0.001 and M0 1 give f = 1.001.
                const float f = float((1 + M.Mass[i] / M.Mass[0]) / std::sqrt(M.Mass[0]));
                PrintOsculatingEllipse(d, PrintOriginX, PrintOriginY, M.PosX[i], M.PosY[i], M.VelX[i] * f,
                                       M.VelY[i] * f);
            } else if (M.FrameCode == 1) {
                // In the heliocentric frame the velocity relative to the star, stored in
                // StartVelX/StartVelY, is divided by sqrt(M0 + Mi), as in RelativeVelocity.
                const float s = float(std::sqrt(M.Mass[0] + M.Mass[i]));
                M.StartVelX[i] = M.VelX[i] - M.VelX[0];
                M.StartVelY[i] = M.VelY[i] - M.VelY[0];
                PrintOsculatingEllipse(d, PrintOriginX, PrintOriginY, M.HelioX[i], M.HelioY[i],
                                       M.StartVelX[i] / s, M.StartVelY[i] / s);
            }
        }
    }
    // k = 2 adds the extra inner and outer rings that mark the star's place at the start and at
    // the end.
    DrawStarMark(d, PageX[0], PageY[0], 2);
    p.DrawWidth = 1;
    for (int i = 1; i <= M.PlanetCount; ++i) {
        if (!InClip(PageX[i], PageY[i])) continue;
        // Each planet is marked by two concentric circles two units apart, and only when its place
        // lies in the clip.
        p.Circle(PageX[i], PageY[i], MarkRadius[i], Black);
        p.Circle(PageX[i], PageY[i], MarkRadius[i] - 2, Black);
    }
}

void MultorbPrint::DrawStarMark(PrintSet& d, float x, float y, int k)
{
    Printer& p = d.Page();
    // R is the disc radius, L the ray reach, and D and dd the outer and inner ends of the
    // diagonals.
    const int R = MarkRadius[0], L = PrintRayReach, D = PrintDiagOuter, dd = PrintDiagInner;
    p.DrawWidth = 3;
    p.Line(x - L, y, x - R, y, Black);
    p.Line(x, y - L, x, y - R, Black);
    p.Line(x + L, y, x + R, y, Black);
    p.Line(x, y + L, x, y + R, Black);
    p.DrawWidth = 2;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) p.Line(x + sx * D, y + sy * D, x + sx * dd, y + sy * dd, Black);
    p.DrawWidth = 1;
    p.FillStyleValue = FillStyle::Solid;
    p.FillColor = Qt::white;
    // A k above 1 adds a ring k units inside the disc and another one unit outside it.
    if (k > 1) {
        p.Circle(x, y, R - k, Black);
        p.Circle(x, y, R + 1, Black);
    }
    p.Circle(x, y, R, Black);
    p.Circle(x, y, R - 3, Black);
}

void MultorbPrint::PrintOsculatingEllipse(PrintSet& d, float ox, float oy, double x, double y, double vx, double vy)
{
    using namespace orr::frames;
    // A start along the radius has no ellipse around the star.
    if (x * vy - y * vx == 0) return;
    // These are the paper's limits, semi-major axis 20 and eccentricity 0.999; when no conic comes
    // back, nothing is drawn.
    OsculatingMember paper;
    paper.aMax = 20;
    paper.eMax = 0.999;
    const auto conic = ComputeOsculatingConic(paper, true, x, y, vx, vy);
    if (!conic) return;
    OsculatingPlace at;
    at.cx = ox;
    at.cy = oy;
    at.s = PrintScale;
    auto inside = [this](const QPointF& q) { return InClip(float(q.x()), float(q.y())); };
    Printer& p = d.Page();
    p.DrawWidth = 1;
    QPointF from = CurvePoint(*conic, at, 0);
    // The curve is ChordCount chords stepped by ChordAngle in the direction sigma gives. A chord
    // is drawn only when both its ends are in the clip.
    for (int i = 1; i <= ChordCount; ++i) {
        const QPointF to = CurvePoint(*conic, at, -i * conic->sigma * ChordAngle);
        if (inside(from) && inside(to)) p.Line(from.x(), from.y(), to.x(), to.y(), Black);
        from = to;
    }
    // Near-circular orbits get no apse line. Otherwise the line from pericentre to apocentre is
    // drawn, with a small circle at the second focus, ra - rp from the origin toward apocentre.
    // Example: rp 0.5 and ra 1.5 put it 1.0 AU out.
    if (conic->e > 0.01) {
        const QPointF pericentre = ConicPoint(*conic, at, -conic->theta0, conic->rp);
        const QPointF apocentre = ConicPoint(*conic, at, Pi - conic->theta0, conic->ra);
        if (inside(pericentre) && inside(apocentre)) {
            p.Line(pericentre.x(), pericentre.y(), apocentre.x(), apocentre.y(), Black);
            const QPointF focus = ConicPoint(*conic, at, Pi - conic->theta0, conic->ra - conic->rp);
            p.Circle(focus.x(), focus.y(), nearest(0.4 * MarkRadius[1]), Black);
        }
    }
}

void MultorbPrint::TraceSegment(PrintSet& d, int i)
{
    // Each body's path goes on the page as runs of connected lines (a run of
    // 100 years has hundreds of thousands of pieces), broken where the body
    // leaves the figure and by the marks drawn over it.
    if (InClip(PrevPageX[i], PrevPageY[i]) && InClip(PageX[i], PageY[i]))
        d.Page().TraceLine(i, PrevPageX[i], PrevPageY[i], PageX[i], PageY[i], Black);
}

bool MultorbPrint::StepPrintRun(PrintSet& d)
{
    // A cleared Printing flag ends the run before another tick is made.
    if (!Hooks.Printing) return false;
    Printer& p = d.Page();
    ++M.TickCount;
    // Every tick integrates, the mark ticks too, as on the screen.
    M.IntegrateSteps();
    // PrintedTime advances by one tick, that is SubSteps steps of TimeStep.
    PrintedTime += M.TimeStep * M.SubSteps;
    MapBodiesToPage();
    // The star's path is traced only in the centre-of-mass and geocentric frames; in the
    // heliocentric frame it stays at the origin.
    if (M.FrameCode > 1) {
        p.DrawWidth = d.PrintThickness + 1;
        TraceSegment(d, 0);
    }
    for (int i = 1; i <= M.PlanetCount; ++i) {
        // In the geocentric frame planet 1 sits at the origin and leaves no path.
        if (i == 1 && M.FrameCode == 5) continue;
        // Bodies of at least half the star's mass are drawn one unit thicker.
        p.DrawWidth = M.Mass[i] >= 0.5 * M.Mass[0] ? d.PrintThickness + 1 : d.PrintThickness;
        TraceSegment(d, i);
    }
    // A merger ends the tick, so no time mark is drawn on that tick.
    if (M.CollidedPlanets || M.CollidedStar) {
        Merger(d);
        return Hooks.Printing;
    }
    // Every TicksPerMark-th tick marks every body, star included, with the planets' double circle.
    // The mark and year counters then roll over as on the screen, with the year count held at the
    // printed end.
    if (M.TickCount % M.TicksPerMark == 0) {
        if (M.TimeMarks != 0) {
            p.DrawWidth = 1;
            p.FillStyleValue = FillStyle::Solid;
            p.FillColor = Qt::white;
            for (int i = 0; i <= M.PlanetCount; ++i) {
                if (!InClip(PageX[i], PageY[i])) continue;
                p.Circle(PageX[i], PageY[i], MarkRadius[i], Black);
                p.Circle(PageX[i], PageY[i], MarkRadius[i] - 2, Black);
            }
        }
        if (M.MarkCount < M.MarksPerYear - 1) {
            ++M.MarkCount;
        } else {
            if (M.YearCount < M.PrintEndYears) ++M.YearCount;
            M.MarkCount = 0;
        }
    }
    // The run stops at the ordered tick count even while Printing is still set.
    if (M.TickCount >= OrderedTicks) return false;
    return Hooks.Printing;
}

void MultorbPrint::Merger(PrintSet& d)
{
    // Survivor and Absorbed come from IntegrateSteps. A pair out of order or out of range only
    // clears the flags.
    const int j = M.Survivor, k = M.Absorbed;
    if (M.SoundsOn) Beep();
    if (j < 0 || k <= j || k > M.PlanetCount) {
        M.CollidedPlanets = M.CollidedStar = false;
        return;
    }
    Printer& p = d.Page();
    // The bodies are numbered anew: their paths so far go on the page first.
    p.EndTraces();
    p.DrawWidth = 1;
    // An inner circle marks where the absorbed body vanished, drawn only if its last segment lay
    // in the figure.
    if (InClip(PrevPageX[k], PrevPageY[k]) && InClip(PageX[k], PageY[k]))
        p.Circle(PageX[k], PageY[k], MarkRadius[k] - 2, Black);
    // A heavier absorbed body lends its mark size to the survivor.
    if (M.Mass[j] < M.Mass[k]) MarkRadius[j] = MarkRadius[k];
    // Read before CompleteMerger, which clears the flags.
    const bool star = M.CollidedStar;
    // The colours and radii of the screen are not the figure's, but the
    // arrays move with the bodies all the same.
    M.CompleteMerger(false);
    // CompleteMerger(false) leaves the ticks per mark unstretched, so the ordered tick count keeps
    // its meaning. The page arrays drop entry k to follow the renumbered bodies.
    for (auto* v : {&PageX, &PageY, &PrevPageX, &PrevPageY}) RemoveAt(*v, k);
    RemoveAt(MarkRadius, k);
    // The run ends when no planet is left, or when a geocentric figure loses planet 1 to the star.
    if (M.PlanetCount == 0 || (M.FrameCode == 5 && star && k == 1)) Hooks.Printing = false;
}

void MultorbPrint::DrawFinalMarks(PrintSet& d)
{
    // With planet 1 lost a geocentric figure has no frame left: the last
    // places stay as they were drawn.
    if (!(M.FrameCode == 5 && M.EarthLost)) MapBodiesToPage();
    // The closing picture repeats the start's drawing at the final places: ellipses, star symbol
    // and planet circles.
    DrawPrintStart(d);
    d.Page().DrawWidth = 1;
}

} // namespace multorb
