#include "ThreeViewProfile.h"

#include "DesignParts.h"
#include "StandardDesigns.h"
#include "StepChange.h"

namespace three {

using namespace orr::frames;

namespace {

// The satellite's osculating ellipse: no distance limit about either body,
// the empty focus a little larger than the double star's.
OsculatingMember SatelliteMember(double aMax)
{
    OsculatingMember m;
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
    if (s.paneCount == 1) {
        s.paneDesign[0] = QRect(120, 600, 6735, 7095);
    } else {
        s.paneDesign[0] = QRect(120, 600, 5655, 7095);
        s.paneDesign[1] = QRect(5880, 600, 5655, 7095);
    }
    s.labelYearsPoints = 12;
    s.keepsBackground = true;

    // Options: Dark, Stars, Head, Marks, Oscul, Traces, Thick; the marks are one flag.
    s.tracesBeforeOscul = false;
    s.marksToggle = true;
    s.marksCaption = QStringLiteral("Time &Marks");
    s.howToCaption = QStringLiteral("&How To ...");
    s.contextItems = ContextMenu(EraseThenReverse);
    s.contextExamplesEnabled = true;

    // Run.
    s.restartStepLimit = 2000000;
    s.changeStepFactor = 1.5;
    s.increaseFloor = 50;
    s.substepsCap = MaxSubsteps;
    s.pauseBeforeDecrease = false;
    s.pauseBeforeDark = false;
    s.reverseMovesStepCount = false;
    s.eraseNeedsRunning = false;
    s.widensAllExtents = false;
    s.stopStripPlusThree = true;
    s.stopStripSecondLine = false;
    s.stopTextX = 3;

    // Go draws the ellipses when it pauses, in a small window only while it is shown.
    s.goDrawsOnlyWhenPausing = true;
    s.goSmallNeedsVisible = true;

    // Layout.
    s.initialScaleFromExtents = true;
    s.activateRescalesAndRedraws = false;
    s.hookEndsWithoutReset = false;

    s.heavierMember = SatelliteMember(10);
    s.lighterMember = SatelliteMember(10);
}

WindowDesign HelioWindow()
{
    WindowDesign s = StandardWindowDesigns()[HelioView];
    CommonDifferences(s, 6975, 7845);
    s.extraItems = {{false, QStringLiteral("Additional &Window")}, {true, QStringLiteral("Add &Geocentric Frame")}};
    s.switchItems = {{PlanetView, QStringLiteral("&Geocentric Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("&Helio- and Geo-")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {GeoCenView, QStringLiteral("C-of-Mass and G&eo-")}};
    // The small windows are redrawn by their flags, as in the centre-of-mass window.
    s.restartOrder = RestartOrder::ResetEnableCountRedrawSmallByFlag;
    s.raysFromRadius = true;
    s.hookSetsTimeStep = false;
    s.geoItemLaysOut = false;
    s.titles[0].measurePad = 10;
    s.traceColors = TraceColors::PlanetAndLighter;
    s.stopTextX = 0;
    s.heavierMember = SatelliteMember(15);
    return s;
}

WindowDesign PlanetWindow()
{
    WindowDesign s = StandardWindowDesigns()[PlanetView];
    CommonDifferences(s, 6990, 7845);
    s.speedLargeChange = 20;
    s.extraItems = {{true, QStringLiteral("Additional &Window")}, {false, QStringLiteral("Add &Heliocentric Frame")}};
    s.switchItems = {{CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelioView, QStringLiteral("&Heliocentric Frame")},
                     {HelGeoView, QStringLiteral("H&elio- and Geo-")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {GeoCenView, QStringLiteral("C-of-Mass and Ge&o-")}};
    s.lighterAxes = AxesGap::LighterOutline;
    return s;
}

WindowDesign CenWindow()
{
    WindowDesign s = StandardWindowDesigns()[CenView];
    CommonDifferences(s, 6990, 7845);
    s.printCaption = QStringLiteral("&Print ...");
    s.extraItems = {{true, QStringLiteral("Add &Geocentric Frame")}, {false, QStringLiteral("Add &Heliocentric Frame")}};
    s.switchItems = {{PlanetView, QStringLiteral("&Geocentric Frame")},
                     {HelioView, QStringLiteral("&Heliocentric Frame")},
                     {HelGeoView, QStringLiteral("H&elio- and Geo-")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {GeoCenView, QStringLiteral("C-of-Mass and Ge&o-")}};
    // Trading steps against substeps by halves, from 32 to 1024 steps a month.
    s.stepChange = StepChange::Halving;
    s.increaseFloor = 32;
    s.decreaseCap = 1024;
    s.stopStripSecondLine = true;
    s.stopStripPlusThree = false;
    s.zoomRedrawsSmall = false;
    s.cenLandscapeCentredWhenCircular = true;
    s.hookAlwaysRescales = true;
    s.hookSetsTimeStep = false;
    s.titles[0].measurePad = 0;
    s.titles[0].boxPad = 20;
    // The trace colours stay as a year boundary or another window chose them.
    s.traceColors = TraceColors::None;
    return s;
}

WindowDesign HelCenWindow()
{
    WindowDesign s = StandardWindowDesigns()[HelCenView];
    CommonDifferences(s, 11655, 7815);
    s.switchItems = {{HelioView, QStringLiteral("&Heliocentric Frame")},
                     {PlanetView, QStringLiteral("&Geocentric Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Helio- and G&eocentric")},
                     {GeoCenView, QStringLiteral("Geo- and C-of-&Mass ")}};
    s.restartStepLimit = 2000000000;
    s.stopStripSecondLine = true;
    s.centerLayout = CenterLayout::Shifted;
    s.centerScaleFactor = 0.4;
    s.hookShowsSmallWindows = false;
    s.goSmallWindows = true;
    s.heavierOrbitXor = true;
    return s;
}

WindowDesign HelGeoWindow()
{
    WindowDesign s = StandardWindowDesigns()[HelGeoView];
    CommonDifferences(s, 11670, 7815);
    s.switchItems = {{HelioView, QStringLiteral("&Heliocentric Frame")},
                     {PlanetView, QStringLiteral("&Geocentric Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {GeoCenView, QStringLiteral("C-of-Mass and G&eo-")}};
    s.hookShowsSmallWindows = false;
    s.goSmallWindows = true;
    s.heavierOrbitXor = true;
    s.lighterAxes = AxesGap::LighterOutline;
    return s;
}

WindowDesign GeoCenWindow()
{
    WindowDesign s = StandardWindowDesigns()[GeoCenView];
    CommonDifferences(s, 11640, 7830);
    s.switchItems = {{HelioView, QStringLiteral("&Heliocentric Frame")},
                     {PlanetView, QStringLiteral("&Geocentric Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Helio- and C-of-&Mass")},
                     {HelGeoView, QStringLiteral("H&elio- and Geocentric")}};
    s.contextItems = ContextMenu({ContextItem::StartPause, ContextItem::Restart, ContextItem::Erase,
                                  ContextItem::Reverse, ContextItem::Settings, ContextItem::Examples,
                                  ContextItem::Exit});
    RenameContextItem(s, ContextItem::Examples, QStringLiteral("Examples "));
    s.decreaseAlwaysEnablesIncrease = true;
    s.stopTextX = 0;
    s.centerLayout = CenterLayout::Shifted;
    s.centerScaleFactor = 0.4;
    s.hookShowsSmallWindows = false;
    s.goSmallWindows = true;
    s.lighterAxes = AxesGap::None;
    s.lighterMember.keepMode = true;
    s.ratioPattern = "0.00";
    // The first pane's width decides the weight of both titles; the second
    // title's strip follows its own width.
    s.titles[0].measurePad = 0;
    s.titles[0].boxPad = 10;
    s.titles[1] = NarrowTitle();
    s.titles[1].measurePad = 10;
    // The star-to-star spoke of the start stays light grey on either sky.
    s.startSegmentColor = QColor(192, 192, 192);
    return s;
}

} // namespace

ViewProfile MakeThreeViewProfile(const THREEL& module)
{
    ViewProfile v;
    v.counterLabel = QStringLiteral("Years:");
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
    v.goneFarTwoPanes = v.goneFarOnePane;
    v.geoCaption = QStringLiteral("Geocentric Frame (");
    v.geoStripText = QStringLiteral("Geocentric Reference Frame (");
    v.helCaption = QStringLiteral("Heliocentric Frame (");
    v.helStripText = QStringLiteral("Heliocentric Reference Frame (");
    v.helStripHeight = 0; // as high as the geocentric window's strip
    v.lighterStarRays = false; // the planet is a plain disc
    v.redrawShowsGo = true;
    v.finalHeadOutlinedInText = true;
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
    return {HelioWindow(), PlanetWindow(), CenWindow(), HelCenWindow(), HelGeoWindow(), GeoCenWindow()};
}

} // namespace three
