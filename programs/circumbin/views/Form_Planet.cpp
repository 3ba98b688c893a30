#include "Form_Planet.h"

namespace circumbin::views {

WindowDesign Form_Planet::CircumbinDesign()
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
    s.markCaptions[0] = QStringLiteral("&No Time Marks");
    s.markCaptions[1] = QStringLiteral("&One per Revolution");
    s.markCaptions[2] = QStringLiteral("... per 1/2 &Revolution");
    s.markCaptions[3] = QStringLiteral("... per 1/6 R&evolution");
    s.markCaptions[4] = QStringLiteral("... per 1/12 Re&volution");
    s.extraItems = {{true, QStringLiteral("Additional &Window")}, {false, QStringLiteral("Add &Frame of 2nd Star")}};
    s.switchItems = {{CenView, QStringLiteral("&Center-of-Mass Frame")},
                     {HelioView, QStringLiteral("&Frame of Heavier Star")},
                     {HelGeoView, QStringLiteral("Frames of &Both Stars")},
                     {HelCenView, QStringLiteral("&Heavier Star and C-of-M")},
                     {GeoCenView, QStringLiteral("&Lighter Star and C-of-M")}};
    s.contextItems = {{ContextItem::StartPause, QStringLiteral("Start / Pause")},
                      {ContextItem::Restart, QStringLiteral("Restart")},
                      {ContextItem::Reverse, QStringLiteral("Reverse")},
                      {ContextItem::Erase, QStringLiteral("Erase")},
                      {ContextItem::Examples, QStringLiteral("Examples")},
                      {ContextItem::Settings, QStringLiteral("Settings")},
                      {ContextItem::Exit, QStringLiteral("Exit")}};
    s.eraseOsculating = EraseOsculating::None;
    s.goOsculating = GoOsculating::LighterPaneAndSmall;
    s.goNotesOsculatingTime = true;
    s.headRedrawsSmall = true;
    s.lighterMember.rMax = 2.5;
    return s;
}

Form_Planet::Form_Planet(ViewSet& set, const WindowDesign& design) : ViewWindow(set, design) {}

void Form_Planet::BuildTitles() { panes[0].title = MassTitle(Frame::Lighter); }

void Form_Planet::RedrawScene()
{
    Pane& p = panes[0];
    Begin();
    StepAxes(p, true);
    StepTitle(p);
    StepTraceColors();
    StepFixedLighter(p);
    StepPlaces(p);
    DrawStarOrbit(p);
    StepOsculatingLighter(p);
    StepStart(p);
    StepHeads(p);
}

} // namespace circumbin::views
