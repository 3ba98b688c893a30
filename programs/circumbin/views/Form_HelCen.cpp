#include "Form_HelCen.h"

namespace circumbin::views {

WindowDesign Form_HelCen::CircumbinDesign()
{
    WindowDesign s;
    s.code = HelCenView;
    s.caption = QStringLiteral(" Double Star with a Planet");
    s.designWidth = 11400;
    s.designHeight = 7065;
    s.paneCount = 2;
    s.frames[0] = Frame::Heavier;
    s.frames[1] = Frame::Center;
    s.paneNames[0] = QStringLiteral("Pic_Helio");
    s.paneNames[1] = QStringLiteral("Pic_Cen");
    s.marksCaption = QStringLiteral("Time &Marks");
    s.markCaptions[0] = QStringLiteral("&No Time Marks");
    s.markCaptions[1] = QStringLiteral("&One per Revolution");
    s.markCaptions[2] = QStringLiteral("... per 1/2 &Revolution");
    s.markCaptions[3] = QStringLiteral("... per 1/6 R&evolution");
    s.markCaptions[4] = QStringLiteral("... per 1/12 Re&volution");
    s.howToCaption = QStringLiteral("&How To ... ");
    s.switchItems = {{HelioView, QStringLiteral("Frame of &Heavier Star")},
                     {PlanetView, QStringLiteral("Frame of &Lighter Star")},
                     {CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {GeoCenView, QStringLiteral("C-of-&M and Lighter Star")}};
    s.contextItems = {{ContextItem::StartPause, QStringLiteral("Start / Pause")},
                      {ContextItem::Restart, QStringLiteral("Restart")},
                      {ContextItem::Erase, QStringLiteral("Erase")},
                      {ContextItem::Reverse, QStringLiteral("Reverse")},
                      {ContextItem::Examples, QStringLiteral("Examples")},
                      {ContextItem::Settings, QStringLiteral("Settings")},
                      {ContextItem::Exit, QStringLiteral("Exit")}};
    s.titles[0].bold = TitleStrip::Bold::Both;
    s.titles[1] = NarrowTitle();
    s.centerLayout = CenterLayout::Centred;
    s.stopStripPlusThree = false;
    s.increaseFloor = 20;
    s.eraseOsculating = EraseOsculating::HelAndGeoRecomputed;
    s.goOsculating = GoOsculating::HeavierPane;
    s.headRedrawsSmall = false;
    s.zoomSetsRays = true;
    s.heavierMember.rMax = 2.5;
    return s;
}

Form_HelCen::Form_HelCen(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_HelCen::BuildTitles()
{
    panes[0].title = RatioTitle(Frame::Heavier, M.HelioScale, M.CenScale);
    panes[1].title = RatioTitle(Frame::Center, M.CenScale, M.HelioScale);
}

void Form_HelCen::RedrawScene()
{
    Pane& h = panes[0];
    Pane& c = panes[1];
    Begin();
    StepAxes(h, true);
    StepFixedHeavier(h);
    StepPlaces(h);
    DrawStarOrbit(h);
    StepTitle(h);
    StepTraceColors();
    StepOsculatingHeavier(h);
    StepStart(h);
    StepHeads(h);

    StepCopy(c);
    StepAxes(c, false);
    StepTitle(c);
    StepPlaces(c);
    DrawStarOrbit(c);
    StepStart(c);
    StepHeads(c);
}

} // namespace circumbin::views
