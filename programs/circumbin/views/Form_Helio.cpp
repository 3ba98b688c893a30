/*
 * Describes and drives the single-pane window of the heavier star's frame. CircumbinDesign sets
 * its captions and menus, and wider limits for the osculating ellipses about the heavier star.
 * RedrawScene draws that one pane. hook overrides the shared focus hook: with hookEndsWithoutReset
 * set, it resets and redraws the run only when the portrait orientation has changed or new
 * settings are waiting.
 */
#include "Form_Helio.h"

#include "DesignParts.h"

namespace circumbin::views {

WindowDesign Form_Helio::CircumbinDesign()
{
    WindowDesign s;
    s.code = HelioView;
    s.caption = QStringLiteral(" Double star with a Planet");
    s.designWidth = 6540;
    s.designHeight = 7395;
    s.paneCount = 1;
    s.frames[0] = Frame::Heavier;
    s.paneNames[0] = QStringLiteral("Pic_Helio");
    s.labelYearsPoints = 9.75;
    s.tracesBeforeOscul = true;
    s.marksCaption = QStringLiteral("Time &Marks ...");
    EachRevolutionMarks(s);
    s.extraItems = {{false, QStringLiteral("Additional &Window")}, {true, QStringLiteral("Add Second &Frame ")}};
    s.switchItems = {{PlanetView, QStringLiteral("&Frame of Lighter Star")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("&Heavier Star and C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M ")}};
    s.contextItems = ContextMenu(ReverseThenErase);
    RenameContextItem(s, ContextItem::Exit, QStringLiteral("Exit "));
    s.restartOrder = RestartOrder::ResetEnableCountRedrawSmall;
    s.eraseOsculating = EraseOsculating::HelFromLastStep;
    s.goOsculating = GoOsculating::HeavierPaneAndSmall;
    s.goNotesOsculatingTime = true;
    s.goRecomputesHelio = true;
    s.headRedrawsSmall = true;
    s.activateRescalesAndRedraws = true;
    s.hookEndsWithoutReset = true;
    // No distance limit about the heavier star in its own frame, wider ellipses.
    s.heavierMember.aMax = 40;
    s.heavierMember.eMax = 0.98;
    s.heavierMember.eApse = 0.1;
    return s;
}

Form_Helio::Form_Helio(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_Helio::RedrawScene()
{
    Begin();
    RedrawHeavierPane(panes[0]);
}

// Where the window redraws at each activation, its hook redraws only after a
// reset; otherwise the hook is the others' with the counter at 0 until the
// run is taken up.
void Form_Helio::hook()
{
    Command_Go->setEnabled(true);
    // With the flag clear, the window zeroes the years label and falls back on the base hook.
    if (!design.hookEndsWithoutReset) {
        Label_Years->setText(QStringLiteral("0"));
        ViewWindow::hook();
        return;
    }
    ShowCounter();
    // Portrait is read before the options and the layout are taken up, so that a change of
    // orientation they cause can be detected.
    const bool kept = M.Portrait;
    TakeUpOptionChecks();
    SizePanes();
    ChooseLayout();
    // If neither the orientation nor the settings have changed, the run stays as it was and the
    // counter has already been shown.
    if (M.Portrait == kept && !M.NewSettings) return;
    M.SetInitialState();
    ShowCounter();
    RedrawScene();
    ShowWantedSmallWindows(false);
    // The flag is cleared last, so the next activation without changes returns early.
    M.NewSettings = false;
}

} // namespace circumbin::views
