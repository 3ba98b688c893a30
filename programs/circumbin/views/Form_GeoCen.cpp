#include "Form_GeoCen.h"

namespace circumbin::views {

WindowDesign Form_GeoCen::CircumbinDesign()
{
    WindowDesign s;
    s.code = GeoCenView;
    s.caption = QStringLiteral(" Double Star with a Planet");
    s.designWidth = 11400;
    s.designHeight = 7065;
    s.paneCount = 2;
    s.frames[0] = Frame::Lighter;
    s.frames[1] = Frame::Center;
    s.paneNames[0] = QStringLiteral("Pic_Geo");
    s.paneNames[1] = QStringLiteral("Pic_Cen");
    s.marksCaption = QStringLiteral("Time &Marks");
    s.markCaptions[0] = QStringLiteral("&No Time Marks");
    s.markCaptions[1] = QStringLiteral("&One per Revolution");
    s.markCaptions[2] = QStringLiteral("... per 1/2 &Revolution");
    s.markCaptions[3] = QStringLiteral("... per 1/6 R&evolution");
    s.markCaptions[4] = QStringLiteral("... per 1/12 Re&volution");
    s.switchItems = {{HelioView, QStringLiteral("&Heavier Star Frame")},
                     {PlanetView, QStringLiteral("&Lighter Star Frame")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelCenView, QStringLiteral("Heavier Star and C-of-&M")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")}};
    s.contextItems = {{ContextItem::StartPause, QStringLiteral("Start / Pause")},
                      {ContextItem::Restart, QStringLiteral("Restart")},
                      {ContextItem::Erase, QStringLiteral("Erase")},
                      {ContextItem::Reverse, QStringLiteral("Reverse")},
                      {ContextItem::Examples, QStringLiteral("Examples")},
                      {ContextItem::Settings, QStringLiteral("Settings")},
                      {ContextItem::Exit, QStringLiteral("Exit")}};
    s.contextExamplesEnabled = false;
    s.titles[0].bold = TitleStrip::Bold::Both;
    s.centerLayout = CenterLayout::Shifted;
    s.centerScaleFactor = 0.5;
    s.reverseMovesStepCount = true;
    s.picture1PopsUp = true;
    s.eraseOsculating = EraseOsculating::HelAndGeoRecomputed;
    s.goOsculating = GoOsculating::LighterPane;
    s.headRedrawsSmall = false;
    s.zoomSetsRays = true;
    s.lighterMember.rMax = 1.5;
    s.lighterMember.keepMode = true;
    return s;
}

Form_GeoCen::Form_GeoCen(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_GeoCen::BuildTitles()
{
    panes[0].title = RatioTitle(Frame::Lighter, M.GeoScale, M.CenScale);
    panes[1].title = RatioTitle(Frame::Center, M.CenScale, M.GeoScale);
}

void Form_GeoCen::RedrawScene()
{
    Pane& g = panes[0];
    Pane& c = panes[1];
    Begin();
    StepAxes(g, true);
    StepTitle(g);
    StepTraceColors();
    StepFixedLighter(g);
    StepPlaces(g);
    DrawStarOrbit(g);
    StepOsculatingLighter(g);
    StepStart(g);
    StepHeads(g);

    StepCopy(c);
    StepAxes(c, false);
    StepTitle(c);
    StepPlaces(c);
    DrawStarOrbit(c);
    StepStart(c);
    StepHeads(c);
}

} // namespace circumbin::views
