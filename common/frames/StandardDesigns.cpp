#include "StandardDesigns.h"

#include "DesignParts.h"

namespace orr::frames {

namespace {

WindowDesign HelioWindow()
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

WindowDesign PlanetWindow()
{
    WindowDesign s;
    s.code = PlanetView;
    s.caption = QStringLiteral(" Double Star with a Planet");
    s.designWidth = 6300;
    s.designHeight = 7110;
    s.paneCount = 1;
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
    s.eraseOsculating = EraseOsculating::None;
    s.goOsculating = GoOsculating::LighterPaneAndSmall;
    s.goNotesOsculatingTime = true;
    s.headRedrawsSmall = true;
    s.lighterMember.rMax = 2.5;
    return s;
}

WindowDesign CenWindow()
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

WindowDesign HelCenWindow()
{
    WindowDesign s = TwoPaneWindow(HelCenView, Frame::Heavier, QStringLiteral("Pic_Helio"), Frame::Center,
                                   QStringLiteral("Pic_Cen"));
    s.howToCaption = QStringLiteral("&How To ... ");
    s.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {GeoCenView, QStringLiteral("C-of-&M and Lighter Star")}};
    s.titles[1] = NarrowTitle();
    s.centerLayout = CenterLayout::Centred;
    s.stopStripPlusThree = false;
    s.increaseFloor = 20;
    s.goOsculating = GoOsculating::HeavierPane;
    s.zoomSetsRays = true;
    s.heavierMember.rMax = 2.5;
    return s;
}

WindowDesign HelGeoWindow()
{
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
    s.restartStepLimit = 2000000000;
    s.changeStepFactor = 1.25;
    s.goOsculating = GoOsculating::LighterThenHeavierPane;
    s.heavierMember.rMax = 2.5;
    s.lighterMember.rMax = 1.5;
    s.lighterMember.focusFilled = false;
    return s;
}

WindowDesign GeoCenWindow()
{
    WindowDesign s = TwoPaneWindow(GeoCenView, Frame::Lighter, QStringLiteral("Pic_Geo"), Frame::Center,
                                   QStringLiteral("Pic_Cen"));
    s.switchItems = {{HelioView, QStringLiteral("&Heavier Star Frame")},
                     {PlanetView, QStringLiteral("&Lighter Star Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Heavier Star and C-of-&M")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")}};
    s.contextExamplesEnabled = false;
    s.centerLayout = CenterLayout::Shifted;
    s.centerScaleFactor = 0.5;
    s.reverseMovesStepCount = true;
    s.picture1PopsUp = true;
    s.goOsculating = GoOsculating::LighterPane;
    s.zoomSetsRays = true;
    s.lighterMember.rMax = 1.5;
    s.lighterMember.keepMode = true;
    return s;
}

} // namespace

std::array<WindowDesign, ViewCount> StandardWindowDesigns()
{
    return {HelioWindow(), PlanetWindow(), CenWindow(), HelCenWindow(), HelGeoWindow(), GeoCenWindow()};
}

} // namespace orr::frames
