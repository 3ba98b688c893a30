#include "Form_GeoCen.h"

#include "Numbers.h"

using orr::CInt;

namespace circumbin::views {

WindowSpec Form_GeoCen::CircumbinSpec()
{
    WindowSpec s;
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
    s.picture1PopsUp = true;
    s.eraseOsculating = EraseOsculating::HelAndGeoRecomputed;
    s.goOsculating = GoOsculating::LighterPane;
    s.headRedrawsSmall = false;
    s.zoomSetsRays = true;
    s.lighterMember.rMax = 1.5;
    s.lighterMember.keepMode = true;
    return s;
}

Form_GeoCen::Form_GeoCen(ViewSet& set, const WindowSpec& spec) : ViewWindow(set, spec) {}

void Form_GeoCen::BuildTitles()
{
    panes[0].title = RatioTitle(Frame::Lighter, M.GeoScale, M.CenScale);
    panes[1].title = RatioTitle(Frame::Center, M.CenScale, M.GeoScale);
}

void Form_GeoCen::LayoutCenterPane(Pane& p, double W, double H)
{
    const double A = M.SemiMajor, B = M.SemiMinor, dL = M.GeoDistance;
    const double mu1 = M.HeavierFraction, mu2 = M.LighterFraction;
    float& s = *p.scale;
    if (M.Portrait) {
        s = float(0.5 * H / (0.5 + dL));
        if (s * 2 * (B * mu1 + dL) > W) s = float(0.5 * W / (B * mu1 + dL));
        *p.cx = CInt(0.5 * W);
        *p.cy = A == 1 ? CInt(0.5 * H) : CInt(0.5 * H - (mu1 - mu2) * s);
    } else {
        s = float(0.5 * W / (0.5 + dL));
        if (s * 2 * (B * mu1 + dL) > H) s = float(0.5 * H / (B * mu1 + dL));
        *p.cx = A == 1 ? CInt(0.5 * W) : CInt(0.5 * W - (mu1 - mu2) * s);
        *p.cy = CInt(0.5 * H + 14);
    }
}

void Form_GeoCen::RedrawScene()
{
    Pane& g = panes[0];
    Pane& c = panes[1];
    Begin();
    StepAxes(g, true);
    StepTitleWide(g, true);
    StepTraceColors();
    StepFixedLighter(g);
    StepPlaces(g);
    DrawStarOrbit(g);
    StepOsculatingLighter(g);
    StepStart(g);
    StepHeads(g);

    StepCopy(c);
    StepAxes(c, false);
    StepTitleWide(c, false);
    StepPlaces(c);
    DrawStarOrbit(c);
    StepStart(c);
    StepHeads(c);
}

} // namespace circumbin::views
