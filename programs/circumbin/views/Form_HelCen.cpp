#include "Form_HelCen.h"

#include "Numbers.h"

using orr::CInt;

namespace circumbin::views {

WindowSpec Form_HelCen::CircumbinSpec()
{
    WindowSpec s;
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
    s.stopStripPlusThree = false;
    s.increaseFloor = 20;
    s.eraseOsculating = EraseOsculating::HelAndGeoRecomputed;
    s.goOsculating = GoOsculating::HeavierPane;
    s.headRedrawsSmall = false;
    s.zoomSetsRays = true;
    s.heavierMember.rMax = 2.5;
    return s;
}

Form_HelCen::Form_HelCen(ViewSet& set, const WindowSpec& spec) : ViewWindow(set, spec) {}

void Form_HelCen::BuildTitles()
{
    panes[0].title = RatioTitle(Frame::Heavier, M.HelioScale, M.CenScale);
    panes[1].title = RatioTitle(Frame::Center, M.CenScale, M.HelioScale);
}

void Form_HelCen::LayoutCenterPane(Pane& p, double W, double H)
{
    const double A = M.SemiMajor, B = M.SemiMinor, dL = M.GeoDistance, mu1 = M.HeavierFraction;
    float& s = *p.scale;
    if (M.Portrait) {
        s = float(0.45 * H / (0.5 + dL));
        if (s * 2 * (B * mu1 + dL) > W) s = float(0.45 * W / (B * mu1 + dL));
        *p.cx = CInt(0.5 * W);
        *p.cy = A == 1 ? CInt(0.5 * H) : CInt(0.5 * H + 14);
    } else {
        s = float(0.45 * W / (0.5 + dL));
        if (s * 2 * (B * mu1 + dL) > H) s = float(0.45 * H / (B * mu1 + dL));
        *p.cx = CInt(0.5 * W);
        *p.cy = CInt(0.5 * H + 14);
    }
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
    StepTitleWide(h, true);
    StepTraceColors();
    StepOsculatingHeavier(h);
    StepStart(h);
    StepHeads(h);

    StepCopy(c);
    StepAxes(c, false);
    StepTitleNarrow(c);
    StepPlaces(c);
    DrawStarOrbit(c);
    StepStart(c);
    StepHeads(c);
}

} // namespace circumbin::views
