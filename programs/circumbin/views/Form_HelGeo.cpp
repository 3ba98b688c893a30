#include "Form_HelGeo.h"

namespace circumbin::views {

WindowDesign Form_HelGeo::CircumbinDesign()
{
    WindowDesign s;
    s.code = HelGeoView;
    s.caption = QStringLiteral(" Double Star with a Planet");
    s.designWidth = 11400;
    s.designHeight = 7065;
    s.paneCount = 2;
    s.frames[0] = Frame::Heavier;
    s.frames[1] = Frame::Lighter;
    s.paneNames[0] = QStringLiteral("Pic_Helio");
    s.paneNames[1] = QStringLiteral("Pic_Geo");
    // What another window covers is lost until the next redraw.
    s.keepsBackground = false;
    s.marksCaption = QStringLiteral("Time &Marks");
    s.markCaptions[0] = QStringLiteral("&No Time Marks");
    s.markCaptions[1] = QStringLiteral("&One per Revolution");
    s.markCaptions[2] = QStringLiteral("... per 1/2 &Revolution");
    s.markCaptions[3] = QStringLiteral("... per 1/6 R&evolution");
    s.markCaptions[4] = QStringLiteral("... per 1/12 Re&volution");
    s.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("Center-of-Mass &Frame")},
                     {HelCenView, QStringLiteral("Heavier and C-of-&M")},
                     {GeoCenView, QStringLiteral("Lighter and &C-of-M")}};
    s.contextItems = {{ContextItem::StartPause, QStringLiteral("Start / Pause")},
                      {ContextItem::Restart, QStringLiteral("Restart")},
                      {ContextItem::Erase, QStringLiteral("Erase")},
                      {ContextItem::Reverse, QStringLiteral("Reverse")},
                      {ContextItem::Examples, QStringLiteral("Examples")},
                      {ContextItem::Settings, QStringLiteral("Settings")},
                      {ContextItem::Exit, QStringLiteral("Exit")}};
    s.titles[0].bold = TitleStrip::Bold::Both;
    s.titles[1] = NarrowTitle();
    s.restartStepLimit = 2000000000;
    s.changeStepFactor = 1.25;
    s.eraseOsculating = EraseOsculating::HelAndGeoRecomputed;
    s.goOsculating = GoOsculating::LighterThenHeavierPane;
    s.headRedrawsSmall = false;
    s.heavierMember.rMax = 2.5;
    s.lighterMember.rMax = 1.5;
    s.lighterMember.focusFilled = false;
    return s;
}

Form_HelGeo::Form_HelGeo(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_HelGeo::BuildTitles()
{
    panes[0].title = RatioTitle(Frame::Heavier, M.HelioScale, M.GeoScale);
    panes[1].title = RatioTitle(Frame::Lighter, M.GeoScale, M.HelioScale);
}

void Form_HelGeo::RedrawScene()
{
    Pane& h = panes[0];
    Pane& g = panes[1];
    Begin();
    StepAxes(h, true);
    StepFixedHeavier(h);
    StepPlaces(h);
    DrawStarOrbit(h);
    StepTitle(h);
    StepTraceColors();
    StepOsculatingHeavier(h);
    StepOsculatingLighter(g);
    StepStart(h);
    StepHeads(h);

    StepCopy(g);
    StepAxes(g, true);
    StepTitle(g);
    // The lighter star stands at the origin of its own frame.
    StepFixedLighter(g);
    StepPlaces(g);
    DrawStarOrbit(g);
    StepStart(g);
    StepHeads(g);
}

} // namespace circumbin::views
