/*
 * Describes the single-pane window that shows the double star and its planet in the centre-of-mass
 * frame, and redraws that pane. CircumbinDesign fills a WindowDesign with the captions, menus and
 * behaviour flags that the shared ViewWindow base reads, and the constructor hands that design on.
 * RedrawScene draws the one pane as a fixed sequence of steps, after Begin.
 */
#include "Form_Cen.h"

#include "DesignParts.h"

namespace circumbin::views {

WindowDesign Form_Cen::CircumbinDesign()
{
    WindowDesign s;
    s.code = CenView;
    s.caption = QStringLiteral(" Double Star with a Planet");
    s.designWidth = 6435;
    s.designHeight = 7395;
    s.paneCount = 1;
    s.frames[0] = Frame::Center;
    s.paneNames[0] = QStringLiteral("Pic_Cen");
    s.marksCaption = QStringLiteral("Time &Marks");
    EachRevolutionMarks(s);
    s.extraItems = {{true, QStringLiteral("Add Frame of &Lighter Star")},
                    {false, QStringLiteral("Add Frame of &Heavier Star")}};
    s.switchItems = {{PlanetView, QStringLiteral("&Frame of Lighter Star")},
                     {HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("Heavier Star and &C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M")}};
    s.contextItems = ContextMenu(EraseThenReverse);
    // Restart resets, redraws the pane, enables Go and shows the counter, and only then redraws
    // the small windows by their flags, so a wanted small window is redrawn even while hidden.
    s.restartOrder = RestartOrder::ResetRedrawEnableCountSmallByFlag;
    s.pauseBeforeDecrease = true;
    s.pauseBeforeDark = true;
    s.eraseOsculating = EraseOsculating::HelRecomputed;
    s.goOsculating = GoOsculating::SmallOnly;
    s.goNotesOsculatingTime = true;
    s.headRedrawsSmall = true;
    s.zoomRedrawsSmall = true;
    s.zoomOutUpperBound = false;
    s.zoomSetsRays = true;
    s.smallInitialStar = true;
    return s;
}

Form_Cen::Form_Cen(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_Cen::RedrawScene()
{
    // The star orbit comes after the places and before the start and the heads, so the heads are
    // the last thing drawn on the pane.
    Pane& p = panes[0];
    Begin();
    StepAxes(p, false);
    StepTitle(p);
    StepTraceColors();
    StepPlaces(p);
    DrawStarOrbit(p);
    StepStart(p);
    StepHeads(p);
}

} // namespace circumbin::views
