/*
 * Builds the six default view-window designs: each builder starts from a shared single-frame or
 * two-pane base design and then overrides only the fields in which that window differs, and
 * StandardWindowDesigns gathers them into one array. Every window's switch menu lists the five
 * other views and never its own, so a window cannot offer to switch to itself. Captions are kept
 * per window exactly as written, including the '&' that marks a Qt menu mnemonic and the odd
 * trailing space.
 */
#include "StandardDesigns.h"

#include "DesignParts.h"

namespace orr::frames {

namespace {

WindowDesign HelioWindow()
{
    // The base comes from SingleFrameWindow with this view, title, the two sizes, the heavier
    // star's frame and the picture's name; every later line overrides one field of it.
    WindowDesign s = SingleFrameWindow(HelioView, QStringLiteral(" Double star with a Planet"), 6540, 7395,
                                       Frame::Heavier, QStringLiteral("Pic_Helio"));
    s.labelYearsPoints = 9.75;
    s.menus.tracesBeforeOscul = true;
    s.menus.marksCaption = QStringLiteral("Time &Marks ...");
    // EachRevolutionMarks here and PerRevolutionMarks in PlanetWindow fill the time-marks settings
    // differently; the caption set just before is kept beside them.
    EachRevolutionMarks(s);
    // The first member of each pair is set per window: here the first item takes false and the
    // second true, the reverse of PlanetWindow and CenWindow.
    s.menus.extraItems = {{false, QStringLiteral("Additional &Window")}, {true, QStringLiteral("Add Second &Frame ")}};
    s.menus.switchItems = {{PlanetView, QStringLiteral("&Frame of Lighter Star")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("&Heavier Star and C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M ")}};
    // Reverse comes before Erase in this context menu; CenWindow uses the opposite order.
    s.menus.contextItems = ContextMenu(ReverseThenErase);
    // Only the Exit item is renamed here, after ContextMenu has built the list, so the rename has
    // to follow that line.
    RenameContextItem(s, ContextItem::Exit, QStringLiteral("Exit "));
    s.run.restartOrder = RestartOrder::ResetEnableCountRedrawSmall;
    s.osculating.erase = EraseOsculating::HelFromLastStep;
    s.osculating.go = GoOsculating::HeavierPaneAndSmall;
    s.osculating.goNotesTime = true;
    s.osculating.goRecomputesHelio = true;
    s.menus.headRedrawsSmall = true;
    s.layout.activateRescalesAndRedraws = true;
    s.hook.endsWithoutReset = true;
    // No distance limit about the heavier star in its own frame, wider ellipses.
    s.osculating.heavierMember.aMax = 40;
    s.osculating.heavierMember.eMax = 0.98;
    s.osculating.heavierMember.eApse = 0.1;
    return s;
}

// Works in the lighter star's frame and draws into "Pic_Cen", the same picture name that CenWindow
// uses.
WindowDesign PlanetWindow()
{
    WindowDesign s = SingleFrameWindow(PlanetView, QStringLiteral(" Double Star with a Planet"), 6300, 7110,
                                       Frame::Lighter, QStringLiteral("Pic_Cen"));
    s.menus.marksCaption = QStringLiteral("Time &Marks");
    PerRevolutionMarks(s);
    s.menus.extraItems = {{true, QStringLiteral("Additional &Window")},
                          {false, QStringLiteral("Add &Frame of 2nd Star")}};
    s.menus.switchItems = {{CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelioView, QStringLiteral("&Frame of Heavier Star")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("&Heavier Star and C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M")}};
    s.menus.contextItems = ContextMenu(ReverseThenErase);
    // No osculating erase for this window, unlike the heavier-star and centre windows.
    s.osculating.erase = EraseOsculating::None;
    s.osculating.go = GoOsculating::LighterPaneAndSmall;
    s.osculating.goNotesTime = true;
    s.menus.headRedrawsSmall = true;
    s.osculating.lighterMember.rMax = 2.5;
    s.hook.smallOnlyHidden = true;
    return s;
}

// The one single-frame window whose context menu puts Erase before Reverse and whose restart order
// depends on a flag.
WindowDesign CenWindow()
{
    WindowDesign s = SingleFrameWindow(CenView, QStringLiteral(" Double Star with a Planet"), 6435, 7395, Frame::Center,
                                       QStringLiteral("Pic_Cen"));
    s.menus.marksCaption = QStringLiteral("Time &Marks");
    EachRevolutionMarks(s);
    s.menus.extraItems = {{true, QStringLiteral("Add Frame of &Lighter Star")},
                    {false, QStringLiteral("Add Frame of &Heavier Star")}};
    s.menus.switchItems = {{PlanetView, QStringLiteral("&Frame of Lighter Star")},
                     {HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("Heavier Star and &C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M")}};
    s.menus.contextItems = ContextMenu(EraseThenReverse);
    s.run.restartOrder = RestartOrder::ResetRedrawEnableCountSmallByFlag;
    // Both pause settings are set only in this design; the other five keep whatever the base
    // gives.
    s.run.pauseBeforeDecrease = true;
    s.run.pauseBeforeDark = true;
    s.osculating.erase = EraseOsculating::HelRecomputed;
    s.osculating.go = GoOsculating::SmallOnly;
    s.osculating.goNotesTime = true;
    s.menus.headRedrawsSmall = true;
    s.layout.zoomRedrawsSmall = true;
    // Turns off the upper bound on zooming out that the base design carries, here alone.
    s.layout.zoomOutUpperBound = false;
    s.layout.zoomSetsRays = true;
    s.layout.smallInitialStar = true;
    return s;
}

// A two-pane window with the heavier star's frame in the first pane and the centre of mass in the
// second.
WindowDesign HelCenWindow()
{
    WindowDesign s = TwoPaneWindow(HelCenView, Frame::Heavier, QStringLiteral("Pic_Helio"), Frame::Center,
                                   QStringLiteral("Pic_Cen"));
    s.menus.howToCaption = QStringLiteral("&How To ... ");
    s.menus.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {GeoCenView, QStringLiteral("C-of-&M and Lighter Star")}};
    // Index 1 is the second pane's title; HelGeoWindow narrows it the same way, and GeoCenWindow
    // keeps the base title.
    s.scene.titles[1] = NarrowTitle();
    s.layout.centerLayout = CenterLayout::Centred;
    s.run.stopStripPlusThree = false;
    // Raises the step floor used when Increase halves the steps, so steps stop halving at 20.
    s.run.increaseFloor = 20;
    s.osculating.go = GoOsculating::HeavierPane;
    s.layout.zoomSetsRays = true;
    s.osculating.heavierMember.rMax = 2.5;
    return s;
}

// Pairs the heavier star's frame with the lighter star's frame, each in its own picture.
WindowDesign HelGeoWindow()
{
    WindowDesign s = TwoPaneWindow(HelGeoView, Frame::Heavier, QStringLiteral("Pic_Helio"), Frame::Lighter,
                                   QStringLiteral("Pic_Geo"));
    // What another window covers is lost until the next redraw.
    s.keepsBackground = false;
    s.menus.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("Center-of-Mass &Frame")},
                     {HelCenView, QStringLiteral("Heavier and C-of-&M")},
                     {GeoCenView, QStringLiteral("Lighter and &C-of-M")}};
    s.scene.titles[1] = NarrowTitle();
    // A limit just below the int maximum of 2147483647, so the step count still fits an int.
    s.run.restartStepLimit = 2000000000;
    // Each step change multiplies or divides by 1.25 in this window.
    s.run.changeStepFactor = 1.25;
    s.osculating.go = GoOsculating::LighterThenHeavierPane;
    s.osculating.heavierMember.rMax = 2.5;
    // The lighter-star pane takes a smaller radius limit than the heavier one (1.5 against 2.5),
    // and its focus is drawn unfilled.
    s.osculating.lighterMember.rMax = 1.5;
    s.osculating.lighterMember.focusFilled = false;
    return s;
}

// The lighter star's frame shares the window with the centre of mass, laid out shifted and scaled
// by half.
WindowDesign GeoCenWindow()
{
    WindowDesign s = TwoPaneWindow(GeoCenView, Frame::Lighter, QStringLiteral("Pic_Geo"), Frame::Center,
                                   QStringLiteral("Pic_Cen"));
    s.menus.switchItems = {{HelioView, QStringLiteral("&Heavier Star Frame")},
                     {PlanetView, QStringLiteral("&Lighter Star Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Heavier Star and C-of-&M")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")}};
    s.menus.contextExamplesEnabled = false;
    s.layout.centerLayout = CenterLayout::Shifted;
    s.layout.centerScaleFactor = 0.5;
    // Only this design makes Reverse move the step count.
    s.run.reverseMovesStepCount = true;
    s.menus.picture1PopsUp = true;
    s.osculating.go = GoOsculating::LighterPane;
    s.layout.zoomSetsRays = true;
    s.osculating.lighterMember.rMax = 1.5;
    // Keeps the osculating mode for the lighter member, set in no other design.
    s.osculating.lighterMember.keepMode = true;
    return s;
}

} // namespace

// The entries keep this order: Helio, Planet, Cen, HelCen, HelGeo, GeoCen, so a design's place in
// the list is its index in the array.
std::array<WindowDesign, ViewCount> StandardWindowDesigns()
{
    return {HelioWindow(), PlanetWindow(), CenWindow(), HelCenWindow(), HelGeoWindow(), GeoCenWindow()};
}

} // namespace orr::frames
