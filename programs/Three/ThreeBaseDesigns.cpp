/*
 * Builds the WindowDesign for each of six views of a double star with a planet, and the design of
 * their shared settings dialog. Single-pane designs fill their fields from a fresh WindowDesign;
 * two-pane designs start from TwoPaneWindow and override a few fields. Each design's switchItems
 * name the other five views, never its own. The settings design is built once and returned by
 * reference.
 */
#include "ThreeBaseDesigns.h"

#include "DesignParts.h"
#include "RestrictedModule.h"

namespace three {

using namespace orr::frames;

WindowDesign BaseHelioDesign()
{
    WindowDesign s;
    s.code = HelioView;
    s.caption = QStringLiteral(" Double star with a Planet");
    s.designWidth = 6540;
    s.designHeight = 7395;
    s.paneCount = 1;
    // The single pane shows the heavier star's frame.
    s.frames[0] = Frame::Heavier;
    s.paneNames[0] = QStringLiteral("Pic_Helio");
    s.labelYearsPoints = 9.75;
    s.tracesBeforeOscul = true;
    s.marksCaption = QStringLiteral("Time &Marks ...");
    // Marks come from EachRevolutionMarks here and in the centre-of-mass design; the lighter
    // star's design uses PerRevolutionMarks instead.
    EachRevolutionMarks(s);
    s.extraItems = {{false, QStringLiteral("Additional &Window")}, {true, QStringLiteral("Add Second &Frame ")}};
    s.switchItems = {{PlanetView, QStringLiteral("&Frame of Lighter Star")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("&Heavier Star and C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M ")}};
    // This design and the lighter star's design both use ReverseThenErase; the centre-of-mass
    // design uses EraseThenReverse.
    s.contextItems = ContextMenu(ReverseThenErase);
    RenameContextItem(s, ContextItem::Exit, QStringLiteral("Exit "));
    s.restartOrder = RestartOrder::ResetEnableCountRedrawSmall;
    s.eraseOsculating = EraseOsculating::HelFromLastStep;
    s.goOsculating = GoOsculating::HeavierPaneAndSmall;
    s.goNotesOsculatingTime = true;
    // goRecomputesHelio and hookEndsWithoutReset are set in this design and in no other here.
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

WindowDesign BasePlanetDesign()
{
    WindowDesign s;
    s.code = PlanetView;
    s.caption = QStringLiteral(" Double Star with a Planet");
    s.designWidth = 6300;
    s.designHeight = 7110;
    s.paneCount = 1;
    // The lighter star's frame shares the pane name Pic_Cen with the centre-of-mass design.
    s.frames[0] = Frame::Lighter;
    s.paneNames[0] = QStringLiteral("Pic_Cen");
    s.marksCaption = QStringLiteral("Time &Marks");
    PerRevolutionMarks(s);
    s.extraItems = {{true, QStringLiteral("Additional &Window")}, {false, QStringLiteral("Add &Frame of 2nd Star")}};
    s.switchItems = {{CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelioView, QStringLiteral("&Frame of Heavier Star")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("&Heavier Star and C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M")}};
    s.contextItems = ContextMenu(ReverseThenErase);
    // This view erases no osculating orbit.
    s.eraseOsculating = EraseOsculating::None;
    s.goOsculating = GoOsculating::LighterPaneAndSmall;
    s.goNotesOsculatingTime = true;
    s.headRedrawsSmall = true;
    // The limit of 2.5 about the lighter star matches the heavier member's rMax in the two-pane
    // designs.
    s.lighterMember.rMax = 2.5;
    return s;
}

WindowDesign BaseCenDesign()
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
    // The reverse of the order used by the two single-star designs.
    s.contextItems = ContextMenu(EraseThenReverse);
    s.restartOrder = RestartOrder::ResetRedrawEnableCountSmallByFlag;
    // The two pauses are set only in this design.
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

WindowDesign BaseHelCenDesign()
{
    // Two panes, the heavier star's frame first, then the centre of mass; the lines below override
    // TwoPaneWindow's defaults.
    WindowDesign s = TwoPaneWindow(HelCenView, Frame::Heavier, QStringLiteral("Pic_Helio"), Frame::Center,
                                   QStringLiteral("Pic_Cen"));
    s.howToCaption = QStringLiteral("&How To ... ");
    s.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {GeoCenView, QStringLiteral("C-of-&M and Lighter Star")}};
    // The second pane takes the narrow title, as in the both-stars design.
    s.titles[1] = NarrowTitle();
    // Centred here; the lighter-star-and-centre design uses Shifted, with a scale factor of 0.5.
    s.centerLayout = CenterLayout::Centred;
    s.stopStripPlusThree = false;
    // increaseFloor is raised to 20 only in this design.
    s.increaseFloor = 20;
    s.goOsculating = GoOsculating::HeavierPane;
    s.zoomSetsRays = true;
    s.heavierMember.rMax = 2.5;
    return s;
}

WindowDesign BaseHelGeoDesign()
{
    // Heavier star's frame first, then the lighter star's.
    WindowDesign s = TwoPaneWindow(HelGeoView, Frame::Heavier, QStringLiteral("Pic_Helio"), Frame::Lighter,
                                   QStringLiteral("Pic_Geo"));
    // What another window covers is lost until the next redraw.
    s.keepsBackground = false;
    s.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("Center-of-Mass &Frame")},
                     {HelCenView, QStringLiteral("Heavier and C-of-&M")},
                     {GeoCenView, QStringLiteral("Lighter and &C-of-M")}};
    s.titles[1] = NarrowTitle();
    // 2,000,000,000 stays below the 32-bit signed limit of 2,147,483,647.
    s.restartStepLimit = 2000000000;
    s.changeStepFactor = 1.25;
    // On Go, the osculating orbit goes to the lighter pane and then to the heavier one.
    s.goOsculating = GoOsculating::LighterThenHeavierPane;
    s.heavierMember.rMax = 2.5;
    // The lighter member's limit is tighter than the heavier's 2.5, and its focus is drawn
    // unfilled.
    s.lighterMember.rMax = 1.5;
    s.lighterMember.focusFilled = false;
    return s;
}

WindowDesign BaseGeoCenDesign()
{
    // Lighter star's frame first, then the centre of mass.
    WindowDesign s = TwoPaneWindow(GeoCenView, Frame::Lighter, QStringLiteral("Pic_Geo"), Frame::Center,
                                   QStringLiteral("Pic_Cen"));
    s.switchItems = {{HelioView, QStringLiteral("&Heavier Star Frame")},
                     {PlanetView, QStringLiteral("&Lighter Star Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Heavier Star and C-of-&M")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")}};
    // Only this design disables the examples in the context menu.
    s.contextExamplesEnabled = false;
    s.centerLayout = CenterLayout::Shifted;
    s.centerScaleFactor = 0.5;
    s.reverseMovesStepCount = true;
    s.picture1PopsUp = true;
    s.goOsculating = GoOsculating::LighterPane;
    s.zoomSetsRays = true;
    s.lighterMember.rMax = 1.5;
    // Only this design sets keepMode for a member.
    s.lighterMember.keepMode = true;
    return s;
}

const SettingsDesign& BaseSettingsDesign()
{
    // A function-local static built by the lambda on the first call. Every call returns the same
    // object, later calls do no work, and the language makes the first construction thread-safe.
    static const SettingsDesign d = [] {
        SettingsDesign d;
        d.caption = QStringLiteral("Double Star with a Planet -- Settings");
        d.left = 345;
        d.top = 1545;
        d.width = 7590;
        d.height = 5880;
        d.helpContext = 88;
        // The array holds exactly RowCount rows, so the initialiser cannot list more than that.
        // The planet-distance row has an empty first label.
        const SettingsRowDesign rows[RowCount] = {
            {"Ratio of Stars' Masses:", "(the lighter star to heavier one)",
             " Ratio of masses m/M (lighter star to heavier) ", 0, 10000, 10000, "0.0###", false, 600},
            {"Velocity of the Stars:", "(in units of the circular velocity)",
             " Initial transverse velocity (in units of the circular velocity) ", 3000, 13000, 10000, "##0.0##", false,
             1080},
            {"", "(in units of the star--star distance)", "  Distance of the planet (ratio to star-star distance) ", 0,
             30000, 1000, "##0.0####", false, 3000},
            {"Planet's Angular Position:", "(degrees from the line star--star)",
             " Angular position of the planet relative star-star line  ", -18000, 18000, 100, "##0.0", true, 3480},
            {"Planet's Initial Velocity:", "", " Initial velocity of the planet ", 0, 15000, 10000, "##0.0##", false,
             3960},
            {"Direction of the Velocity:", "(in degrees from the radius) ",
             " Direction of the initial velocity of the planet ", -18000, 18000, 100, "##0.0", true, 4440},
            {"Radius of the Heavier Star:", "(in units of the star--star distance)",
             " Radius of the heavier star (ratio to star-star distance) ", 1000, 10000, 100000, "0.0####", false, 4920},
            {"Radius of the Lighter Star:", "in units of the star--star distance)",
             " Radius of the lighter star (ratio to star-star distance) ", 500, 10000, 100000, "0.0####", false, 5400},
        };
        // Copied one row at a time, since a plain array cannot be assigned whole.
        for (int row = 0; row < RowCount; ++row) d.rows[row] = rows[row];
        d.checkCenter = {QStringLiteral("Center-of-&Mass Frame"), 4260};
        d.checkGeo = {QStringLiteral("&Lighter Star Frame"), 4530};
        d.checkHelio = {QStringLiteral("Heavier &Star Frame"), 4800};
        d.frameCaption = QStringLiteral("Define position and velocity of the planet relative to:");
        d.optionCenter = {QStringLiteral("&Center-of-Mass (C-of-M) frame of reference"), 276};
        d.optionGeo = {QStringLiteral("Lighter star (&upper) frame of reference"), 540};
        d.optionHelio = {QStringLiteral("Heavier star (&lower) frame of reference"), 816};
        d.okToolTip = QStringLiteral(" Accept and start the simulation ");
        // Starts in either star's frame share one distance label; only the centre-of-mass start
        // names the C-of-M.
        d.distanceLabels[StartFrameGeo] = QStringLiteral("Planet -- Star Distance:");
        d.distanceLabels[StartFrameHelio] = QStringLiteral("Planet -- Star Distance:");
        d.distanceLabels[StartFrameCenter] = QStringLiteral("Planet -- C-of-M Distance:");
        d.loadUnitsText = QStringLiteral("(in units of the planet's circ. vel.)");
        d.starRadiusRefusal =
            QStringLiteral("Admissible values are between 0.01 and 0.1 (in units of the Star -- Star distance).");
        d.startAtBodyMessage = QString::fromStdString(StartAtStarMessage);
        d.options = {{SettingsOption::Dark, "&Dark Sky", true},
                     {SettingsOption::Stars, "&Stars in the Sky", true},
                     {SettingsOption::Head, "&Bright Head", false},
                     {SettingsOption::Oscul, "&Osculating Orbit", true},
                     {SettingsOption::Traces, "&Traces", true},
                     {SettingsOption::Thick, "Thick &Curves", false},
                     {SettingsOption::Sounds, "So&unds", true},
                     {SettingsOption::MarksCounts, "Time &Marks ...", false}};
        // The physics help uses 88, the same number as helpContext.
        d.helpItems = {{QStringLiteral("How &To ..."), 100}, {QStringLiteral("&Help on Physics"), 88}};
        return d;
    }();
    return d;
}

} // namespace three
