/*
 * Builds Three's view profile and the designs of its six view windows. Each window function copies
 * the engine's standard design for its view code, applies the differences all six share in
 * CommonDifferences, and then sets its own menus, run, layout and scene fields. Because the
 * per-window assignments come after CommonDifferences, they replace the common values: stopTextX 3
 * becomes 0 in the heliocentric and GeoCen windows, and the heavier member's aMax 10 becomes 15 in
 * the heliocentric window. ThreeWindowDesigns then packs the six results into one array.
 */
#include "ThreeViewProfile.h"

#include "DesignParts.h"
#include "StandardDesigns.h"
#include "RunClock.h"

namespace three {

using namespace orr::frames;

namespace {

// The satellite's osculating ellipse: no distance limit about either body,
// the empty focus a little larger than the double star's.
OsculatingMember SatelliteMember(double aMax)
{
    OsculatingMember m;
    // Only aMax differs between callers: 10 for every member except the heliocentric window's
    // heavier member, which gets 15.
    m.aMax = aMax;
    m.eMax = 0.9;
    m.eApse = 0.01;
    m.focusFactor = 0.65;
    return m;
}

// What the six windows of Three have in common where they differ from the
// engine's standard windows.
void CommonDifferences(WindowDesign& s, long width, long height)
{
    s.caption = QStringLiteral(" Planet with a Satellite");
    s.designWidth = width;
    s.designHeight = height;
    // All panes share the same top (600) and height (7095). A single pane is 6735 wide, which
    // leaves 120 on either side of a 6975-wide window. Two panes are 5655 wide each, with the
    // second starting at 5880, which leaves a gap of 105 after the first pane's right edge at
    // 5775. Only the first two panes are set.
    if (s.paneCount == 1) {
        s.paneDesign[0] = QRect(120, 600, 6735, 7095);
    } else {
        s.paneDesign[0] = QRect(120, 600, 5655, 7095);
        s.paneDesign[1] = QRect(5880, 600, 5655, 7095);
    }
    s.labelYearsPoints = 12;
    s.keepsBackground = true;

    // Options: Dark, Stars, Head, Marks, Oscul, Traces, Thick; the marks are one flag.
    s.menus.tracesBeforeOscul = false;
    s.menus.marksToggle = true;
    s.menus.marksCaption = QStringLiteral("Time &Marks");
    s.menus.howToCaption = QStringLiteral("&How To ...");
    // GeoCenWindow replaces this list with its own seven items.
    s.menus.contextItems = ContextMenu(EraseThenReverse);
    s.menus.contextExamplesEnabled = true;

    // Run.
    s.run.restartStepLimit = 2000000;
    s.run.changeStepFactor = 1.5;
    s.run.increaseFloor = 50;
    s.run.substepsCap = orr::MaxSubsteps;
    s.run.pauseBeforeDecrease = false;
    s.run.pauseBeforeDark = false;
    s.run.reverseMovesStepCount = false;
    s.osculating.eraseNeedsRunning = false;
    s.run.widensAllExtents = false;
    s.run.stopStripPlusThree = true;
    s.run.stopStripSecondLine = false;
    s.run.stopTextX = 3;

    // Go draws the ellipses when it pauses, in a small window only while it is shown.
    s.osculating.goOnlyWhenPausing = true;
    s.osculating.goSmallNeedsVisible = true;

    // Layout.
    s.layout.initialScaleFromExtents = true;
    s.layout.activateRescalesAndRedraws = false;
    s.hook.endsWithoutReset = false;

    // Both members start with aMax 10, and HelioWindow later raises the heavier one to 15.
    s.osculating.heavierMember = SatelliteMember(10);
    s.osculating.lighterMember = SatelliteMember(10);
}

WindowDesign HelioWindow()
{
    // s is a local copy, so the changes below shape only Three's window and do not touch the
    // standard table.
    WindowDesign s = StandardWindowDesigns()[HelioView];
    CommonDifferences(s, 6975, 7845);
    s.menus.extraItems = {{false, QStringLiteral("Additional &Window")},
                          {true, QStringLiteral("Add &Geocentric Frame")}};
    // Each window's switch list names exactly the other five views. The '&' puts the keyboard
    // mnemonic on the next letter, and within one list the letters differ, here G, C, H, M and e.
    s.menus.switchItems = {{PlanetView, QStringLiteral("&Geocentric Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("&Helio- and Geo-")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {GeoCenView, QStringLiteral("C-of-Mass and G&eo-")}};
    // The small windows are redrawn by their flags, as in the centre-of-mass window.
    s.run.restartOrder = RestartOrder::ResetEnableCountRedrawSmallByFlag;
    s.layout.raysFromRadius = true;
    s.hook.setsTimeStep = false;
    s.layout.geoItemLaysOut = false;
    s.scene.titles[0].measurePad = 10;
    s.scene.traceColors = TraceColors::PlanetAndLighter;
    // This undoes the common stopTextX of 3.
    s.run.stopTextX = 0;
    s.osculating.heavierMember = SatelliteMember(15);
    return s;
}

WindowDesign PlanetWindow()
{
    WindowDesign s = StandardWindowDesigns()[PlanetView];
    CommonDifferences(s, 6990, 7845);
    s.run.speedLargeChange = 20;
    s.menus.extraItems = {{true, QStringLiteral("Additional &Window")},
                          {false, QStringLiteral("Add &Heliocentric Frame")}};
    s.menus.switchItems = {{CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelioView, QStringLiteral("&Heliocentric Frame")},
                     {HelGeoView, QStringLiteral("H&elio- and Geo-")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {GeoCenView, QStringLiteral("C-of-Mass and Ge&o-")}};
    s.scene.lighterAxes = AxesGap::LighterOutline;
    return s;
}

WindowDesign CenWindow()
{
    WindowDesign s = StandardWindowDesigns()[CenView];
    CommonDifferences(s, 6990, 7845);
    s.menus.printCaption = QStringLiteral("&Print ...");
    s.menus.extraItems = {{true, QStringLiteral("Add &Geocentric Frame")},
                          {false, QStringLiteral("Add &Heliocentric Frame")}};
    s.menus.switchItems = {{PlanetView, QStringLiteral("&Geocentric Frame")},
                     {HelioView, QStringLiteral("&Heliocentric Frame")},
                     {HelGeoView, QStringLiteral("H&elio- and Geo-")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {GeoCenView, QStringLiteral("C-of-Mass and Ge&o-")}};
    // Trading steps against substeps by halves, from 32 to 1024 steps a month.
    s.run.stepChange = StepChange::Halving;
    // The floor of 32 replaces the common 50, so that it lies on the chain of halvings from the
    // cap: 1024, 512, 256, 128, 64, 32.
    s.run.increaseFloor = 32;
    s.run.decreaseCap = 1024;
    // These swap the two strip flags that CommonDifferences set the other way round.
    s.run.stopStripSecondLine = true;
    s.run.stopStripPlusThree = false;
    s.layout.zoomRedrawsSmall = false;
    s.layout.cenLandscapeCentredWhenCircular = true;
    s.hook.alwaysRescales = true;
    s.hook.setsTimeStep = false;
    s.scene.titles[0].measurePad = 0;
    s.scene.titles[0].boxPad = 20;
    // The trace colours stay as a year boundary or another window chose them.
    s.scene.traceColors = TraceColors::None;
    return s;
}

WindowDesign HelCenWindow()
{
    WindowDesign s = StandardWindowDesigns()[HelCenView];
    CommonDifferences(s, 11655, 7815);
    s.menus.switchItems = {{HelioView, QStringLiteral("&Heliocentric Frame")},
                     {PlanetView, QStringLiteral("&Geocentric Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Helio- and G&eocentric")},
                     {GeoCenView, QStringLiteral("Geo- and C-of-&Mass ")}};
    // This is a thousand times the common limit of 2000000, and it still fits in a 32-bit signed
    // long, whose maximum is 2147483647.
    s.run.restartStepLimit = 2000000000;
    s.run.stopStripSecondLine = true;
    // GeoCenWindow uses the same shifted layout and the same factor of 0.4.
    s.layout.centerLayout = CenterLayout::Shifted;
    s.layout.centerScaleFactor = 0.4;
    // The three two-pane windows all turn off showing the small windows from the hook and let Go
    // draw the ellipses in them instead.
    s.hook.showsSmallWindows = false;
    s.osculating.goSmallWindows = true;
    s.scene.heavierOrbitXor = true;
    return s;
}

WindowDesign HelGeoWindow()
{
    WindowDesign s = StandardWindowDesigns()[HelGeoView];
    CommonDifferences(s, 11670, 7815);
    s.menus.switchItems = {{HelioView, QStringLiteral("&Heliocentric Frame")},
                     {PlanetView, QStringLiteral("&Geocentric Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {GeoCenView, QStringLiteral("C-of-Mass and G&eo-")}};
    s.hook.showsSmallWindows = false;
    s.osculating.goSmallWindows = true;
    s.scene.heavierOrbitXor = true;
    s.scene.lighterAxes = AxesGap::LighterOutline;
    return s;
}

WindowDesign GeoCenWindow()
{
    WindowDesign s = StandardWindowDesigns()[GeoCenView];
    CommonDifferences(s, 11640, 7830);
    s.menus.switchItems = {{HelioView, QStringLiteral("&Heliocentric Frame")},
                     {PlanetView, QStringLiteral("&Geocentric Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {HelGeoView, QStringLiteral("H&elio- and Geocentric")}};
    // The explicit list replaces the common one. The rename that follows must come after it, since
    // it acts on the Examples item of this list.
    s.menus.contextItems = ContextMenu({ContextItem::StartPause, ContextItem::Restart, ContextItem::Erase,
                                  ContextItem::Reverse, ContextItem::Settings, ContextItem::Examples,
                                  ContextItem::Exit});
    RenameContextItem(s, ContextItem::Examples, QStringLiteral("Examples "));
    s.run.decreaseAlwaysEnablesIncrease = true;
    s.run.stopTextX = 0;
    s.layout.centerLayout = CenterLayout::Shifted;
    s.layout.centerScaleFactor = 0.4;
    s.hook.showsSmallWindows = false;
    s.osculating.goSmallWindows = true;
    s.scene.lighterAxes = AxesGap::None;
    s.osculating.lighterMember.keepMode = true;
    s.scene.ratioPattern = "0.00";
    // The first pane's width decides the weight of both titles; the second
    // title's strip follows its own width.
    s.scene.titles[0].measurePad = 0;
    s.scene.titles[0].boxPad = 10;
    // The whole second title is replaced here, so its measurePad has to be set afterwards, or
    // NarrowTitle's value would win.
    s.scene.titles[1] = NarrowTitle();
    s.scene.titles[1].measurePad = 10;
    // The star-to-star spoke of the start stays light grey on either sky.
    s.scene.startSegmentColor = QColor(192, 192, 192);
    return s;
}

} // namespace

ViewProfile MakeThreeViewProfile(const THREEL& module)
{
    ViewProfile v;
    v.counterLabel = QStringLiteral("Years:");
    // The lambda keeps a reference to the module, so the module must outlive the profile. The
    // topic is read each time it is asked for, which picks up changes such as an applied example's
    // help topic.
    v.physicsTopic = [&module] { return module.HelpTopic; };
    v.aboutText = QStringLiteral(
        "Planet with a Satellite\n\n"
        "The motion of a satellite of a planet that orbits a star (the restricted three-body "
        "problem), shown in the heliocentric, the geocentric and the center-of-mass frames of "
        "reference.\n\n"
        "Orrerium: an educational suite on celestial mechanics.");
    v.frameTitles[0] = QStringLiteral("Motion in the Heliocentric Reference Frame");
    v.frameTitles[1] = QStringLiteral("Motion in the Geocentric Reference Frame");
    v.frameTitles[2] = QStringLiteral("Motion in the Center-of-Mass Reference Frame");
    v.crashedLighter = QStringLiteral("The satellite reached the surface of the planet ...");
    v.crashedHeavier = QStringLiteral("The satellite reached the surface of the star ...");
    v.goneFarOnePane = QStringLiteral("The satellite has gone very far ... ");
    // One message serves both pane layouts.
    v.goneFarTwoPanes = v.goneFarOnePane;
    v.geoCaption = QStringLiteral("Geocentric Frame (");
    v.geoStripText = QStringLiteral("Geocentric Reference Frame (");
    v.helCaption = QStringLiteral("Heliocentric Frame (");
    v.helStripText = QStringLiteral("Heliocentric Reference Frame (");
    v.helStripHeight = 0; // as high as the geocentric window's strip
    v.lighterStarRays = false; // the planet is a plain disc
    v.redrawShowsGo = true;
    v.finalHeadOutlinedInText = true;
    // This is the same member that CommonDifferences gives the windows by default.
    v.geoMember = SatelliteMember(10);
    v.helMember = SatelliteMember(10);
    v.geoLayoutAnyHelioDistance = true;
    v.smallBodiesFollowZoom = true;
    v.geoAxesFull = true;
    v.helRaysInStarColor = true;
    return v;
}

std::array<WindowDesign, ViewCount> ThreeWindowDesigns()
{
    // The order is Helio, Planet, Cen, HelCen, HelGeo and GeoCen, the same order as view codes 0
    // to 5 in ThreeExamplePayload.
    return {HelioWindow(), PlanetWindow(), CenWindow(), HelCenWindow(), HelGeoWindow(), GeoCenWindow()};
}

} // namespace three
