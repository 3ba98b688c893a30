// The animation step of a view window: one display step of the motion, the
// bodies moved on the screen, sections and revolutions counted, time marks,
// the restart of a long run, and the stop at a crash or an escape.
#include "ViewWindow.h"

#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Numbers.h"
#include "System.h"

#include <cmath>
#include <cstdlib>

using namespace orr;

namespace orr::frames {

namespace {
// The revolution counter is shown as a 16-bit number; a run that would pass
// it starts again as a run past the step limit does.
constexpr int RevolutionLimit = 32767;
} // namespace

// Runs one timer tick. The step count moves by TimeDirection and the motion is integrated. A crash
// or escape ends the run before anything is drawn; otherwise the bodies move. Only when the step
// count reaches a multiple of StepsPerSection is a section counted and time marks drawn. Only when
// the section count then reaches a multiple of SectionsPerRevolution does the revolution counter
// move, or the run restart.
void ViewWindow::AdvanceAnimation()
{
    M.Clock.StepCount += M.Clock.TimeDirection;
    M.IntegrateSteps();
    if (M.Stop.CrashedLighter || M.Stop.CrashedHeavier || M.Stop.GoneFar) {
        StopRun();
        return;
    }
    MoveBodies();

    // The floor of 1 keeps the modulo defined: with StepsPerSection 0, every step counts as a
    // section.
    const int perSection = std::max(1, M.Clock.StepsPerSection);
    // With TimeDirection -1 the step count is negative, but the C++ remainder is still 0 at each
    // multiple: for example, -20 % 10 is 0.
    if (M.Clock.StepCount % perSection != 0) return;
    M.Clock.SectionCount += M.Clock.TimeDirection;

    const int perRevolution = std::max(1, M.Clock.SectionsPerRevolution);
    if (M.Clock.SectionCount % perRevolution == 0) {
        // For example, RevolutionCount 32767 with direction +1 gives 32768, which is past the
        // limit. At step 0 the counter never counts as full.
        const bool counterFull =
            M.Clock.StepCount != 0 && std::abs(M.Clock.RevolutionCount + M.Clock.TimeDirection) > RevolutionLimit;
        // labs compares the size of the step count, so the limit also holds for a run going
        // backwards. A restart replaces the rest of this tick.
        if (std::labs(M.Clock.StepCount) > design.run.restartStepLimit || counterFull) {
            Command_Restart_Click();
            return;
        }
        // Back at step 0 the counter stands still, so reaching the start does not count as a
        // revolution.
        if (M.Clock.StepCount != 0) M.Clock.RevolutionCount += M.Clock.TimeDirection;
        ShowCounter();
        // Resetting makes the next revolution count from zero, so the modulo test above is met
        // once per revolution in either direction.
        M.Clock.SectionCount = 0;
        // New trace colours follow the new revolution count, including the heavier star's colour.
        ChooseTraceColors(TraceColors::All);
    }
    if (M.Options.TimeMarks != 0) DrawTimeMarks();
}

void ViewWindow::MoveBodies()
{
    // The old places are kept so the heads can be XORed away at their old place and each trace can
    // join the old place to the new one.
    for (int i = 0; i < paneCount(); ++i) {
        Pane& p = panes[i];
        p.heavierOld = p.heavier;
        p.lighterOld = p.lighter;
        p.planetOld = p.planet;
    }
    // The small windows keep their own old pixel places in S.Pixels, for their own MoveBodies.
    S.Pixels.GeoPlanetOldX = S.Pixels.GeoPlanetX;
    S.Pixels.GeoPlanetOldY = S.Pixels.GeoPlanetY;
    S.Pixels.HelPlanetOldX = S.Pixels.HelPlanetX;
    S.Pixels.HelPlanetOldY = S.Pixels.HelPlanetY;

    const auto& st = M.SimulationState;
    M.ComputeHelio();
    // In the heavier frame the lighter star stands at StarsX/StarsY and the planet at
    // HelioX/HelioY. Their difference is the planet seen from the lighter star.
    M.GeoX = M.HelioX - st.StarsX;
    M.GeoY = M.HelioY - st.StarsY;

    // Extents grow only for frames that a pane shows, or for all frames when widensAllExtents is
    // set; ComputeRescale later fits panes to these boxes.
    auto shows = [this](Frame f) { return design.run.widensAllExtents || PaneOf(f) != nullptr; };
    if (shows(Frame::Center)) orr::restricted::Widen(M.CenExtents, st.PlanetX, st.PlanetY);
    if (shows(Frame::Lighter)) orr::restricted::Widen(M.GeoExtents, M.GeoX, M.GeoY);
    if (shows(Frame::Heavier)) orr::restricted::Widen(M.HelioExtents, M.HelioX, M.HelioY);

    // New pixel places are found before any drawing, since the loop below needs both the old and
    // the new places.
    for (int i = 0; i < paneCount(); ++i) BodyPlaces(panes[i], panes[i].heavier, panes[i].lighter, panes[i].planet);
    // The small windows' places follow also while they are hidden.
    const QPoint g = S.Geo()->MapPlanet();
    S.Pixels.GeoPlanetX = g.x();
    S.Pixels.GeoPlanetY = g.y();
    const QPoint h = S.Hel()->MapPlanet();
    S.Pixels.HelPlanetX = h.x();
    S.Pixels.HelPlanetY = h.y();

    // The order matters. First the XOR at the old places erases the old heads. Then the traces are
    // drawn in Copy mode. Last the heads are XORed at the new places. A trace drawn over a head
    // would spoil the next XOR erase.
    for (int i = 0; i < paneCount(); ++i) {
        Pane& p = panes[i];
        PanePicture& c = *p.pic;
        XorMovingBodies(p, p.heavierOld, p.lighterOld, p.planetOld);
        if (M.Options.TracesOn) {
            c.DrawModeValue = DrawMode::Copy;
            c.DrawWidth = M.Options.TraceWidth;
            // Only bodies that move in this pane leave a trace; the planet always does.
            if (p.movesHeavier())
                c.Line(p.heavierOld.x(), p.heavierOld.y(), p.heavier.x(), p.heavier.y(), Q(M.HeavierStarTraceColor));
            if (p.movesLighter())
                c.Line(p.lighterOld.x(), p.lighterOld.y(), p.lighter.x(), p.lighter.y(), Q(M.LighterStarTraceColor));
            c.Line(p.planetOld.x(), p.planetOld.y(), p.planet.x(), p.planet.y(), Q(M.PlanetTraceColor));
            c.DrawWidth = 1;
        }
        XorMovingBodies(p, p.heavier, p.lighter, p.planet);
        // The picture is left in Copy, Solid fill and width 1 for whatever draws next.
        c.DrawModeValue = DrawMode::Copy;
        c.FillStyleValue = FillStyle::Solid;
        c.DrawWidth = 1;
    }

    // A small window moves its bodies only when it is both visible and switched on.
    if (S.GeoVisible() && M.Windows.GeoWindowOn) S.Geo()->MoveBodies();
    if (S.HelVisible() && M.Windows.HelWindowOn) S.Hel()->MoveBodies();
}

void ViewWindow::StopRun()
{
    // The Go button is disabled, so the run cannot resume after a stop.
    if (M.Options.SoundsOn) Beep();
    Command_Go->setText(QStringLiteral("&Go"));
    Command_Go->setEnabled(false);
    // One last MoveBodies shows the bodies at the place where the run ended, before the timer
    // stops.
    MoveBodies();
    Timer1->setRunning(false);
    Timer1->timer().stop();

    for (int i = 0; i < paneCount(); ++i)
        DrawFinalHead(*panes[i].pic, M, S.Pixels, panes[i].planet.x(), panes[i].planet.y(), P.finalHeadOutlinedInText);
    for (int i = 0; i < paneCount(); ++i) {
        PanePicture& c = *panes[i].pic;
        // The strip's size comes from the height of "R" in the pane's current font. The text
        // position set here is used by the Print below.
        const double th = c.TextHeight(QStringLiteral("R"));
        const double extra = design.run.stopStripPlusThree ? 3 : 0;
        if (design.run.stopStripSecondLine) {
            // The title line stays readable; the message takes the line under it.
            c.Box(0, th, PicWidth, 2 * th + extra, Q(M.SkyColor), true);
            c.CurrentX = design.run.stopTextX;
            c.CurrentY = th + 2;
        } else {
            c.Box(0, 0, PicWidth, th + extra, Q(M.SkyColor), true);
            c.CurrentX = design.run.stopTextX;
            c.CurrentY = 0;
        }
    }

    QString message;
    // The lighter crash is checked first, then the heavier one. Any other stop gets the gone-far
    // message chosen by the number of panes.
    if (M.Stop.CrashedLighter) {
        message = P.crashedLighter;
        // Only the small window that belongs to the crashed body gets a final head: Geo for the
        // lighter star, Hel for the heavier.
        if (S.GeoVisible() && M.Windows.GeoWindowOn) S.Geo()->FinalHead();
    } else if (M.Stop.CrashedHeavier) {
        message = P.crashedHeavier;
        if (S.HelVisible() && M.Windows.HelWindowOn) S.Hel()->FinalHead();
    } else {
        message = paneCount() == 2 ? P.goneFarTwoPanes : P.goneFarOnePane;
    }
    for (int i = 0; i < paneCount(); ++i) {
        PanePicture& c = *panes[i].pic;
        c.ForeColor = Q(M.TextColor);
        c.Print(message);
    }
}

void ViewWindow::DrawTimeMarks()
{
    for (int i = 0; i < paneCount(); ++i) {
        Pane& p = panes[i];
        PanePicture& c = *p.pic;
        // The old places are made equal to the current ones, since the marks are drawn at the
        // current places.
        p.heavierOld = p.heavier;
        p.lighterOld = p.lighter;
        p.planetOld = p.planet;
        // Lift the heads, mark the places, put the heads back on top.
        XorMovingBodies(p, p.heavier, p.lighter, p.planet);
        c.DrawModeValue = DrawMode::Copy;
        c.FillStyleValue = FillStyle::Solid;
        const QColor ring = Q(M.LighterStarTraceColor);
        // Only the centre pane marks the segment joining the two stars.
        if (p.frame == Frame::Center) c.Line(p.heavier.x(), p.heavier.y(), p.lighter.x(), p.lighter.y(), ring);
        c.FillColor = Q(M.SkyColor);
        // The star rings are filled with the sky colour; the planet's mark uses its own fill and
        // outline colours.
        if (p.movesHeavier()) c.Circle(p.heavier.x(), p.heavier.y(), S.Pixels.HeavierStarPixRadius, ring);
        if (p.movesLighter()) c.Circle(p.lighter.x(), p.lighter.y(), S.Pixels.LighterStarPixRadius, ring);
        c.FillColor = Q(M.MarkFillColor);
        c.Circle(p.planet.x(), p.planet.y(), S.Pixels.PlanetPixRadius, Q(M.MarkOutlineColor));
        XorMovingBodies(p, p.heavier, p.lighter, p.planet);
        c.DrawModeValue = DrawMode::Copy;
    }
    if (S.GeoVisible() && M.Windows.GeoWindowOn) S.Geo()->TimeMark();
    if (S.HelVisible() && M.Windows.HelWindowOn) S.Hel()->TimeMark();
}

} // namespace orr::frames
