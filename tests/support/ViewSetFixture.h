// A program's display on a module of its own: the eight windows on a fixed
// screen, and OK of the settings window as the settings window does it.
// `Module` is the program's module; the windows take the program's texts
// and window designs when it has its own (else circumbin's).
#pragma once

#include "ViewSet.h"
#include "Twips.h"
#include "ViewWindow.h"

#include <QImage>
#include <algorithm>
#include <memory>

template <class Module>
struct ViewSetFixture {
    Module m;
    std::unique_ptr<orr::frames::ViewSet> views;

    orr::frames::ViewWindow* view(int code) const { return views->view(code); }

    // OK of the settings window with the view window `code` chosen.
    orr::frames::ViewWindow* Ok(int code)
    {
        for (int c = 0; c < orr::frames::ViewCount; ++c) views->shownFlag(c) = c == code;
        const auto refused = m.StartFromSettings();
        views->HideAllViewWindows();
        views->OpenChosenViewWindow();
        views->EnableChangeStepItems();
        return refused ? nullptr : views->chosen();
    }

    // Ticks that stop early when the run stops.
    static void Ticks(orr::frames::ViewWindow* w, int n)
    {
        for (int i = 0; i < n; ++i) w->AdvanceAnimation();
    }

    // Short sections, so that revolutions pass in a few ticks; each display
    // step takes more substeps, so that the motion keeps its time step.
    void ShortSections(int stepsPerSection)
    {
        const double dt = m.Step.TimeStep;
        m.Clock.StepsPerSection = stepsPerSection;
        const double substeps = m.Period / (double(stepsPerSection) * m.Clock.SectionsPerRevolution) / dt;
        m.Clock.SubstepsPerStep = std::clamp(int(substeps + 0.5), 1, 32767);
        m.SetTimeStep();
    }

    // The body that moves freely put on the lighter body: the next tick crashes.
    void OnLighterBody()
    {
        auto& s = m.SimulationState;
        s.PlanetX = m.HeavierFraction * s.StarsX;
        s.PlanetY = m.HeavierFraction * s.StarsY;
    }

    static QImage Picture(orr::frames::PanePicture* p) { return p->AutoRedraw() ? p->keptImage() : p->screenImage(); }

protected:
    void Screen(long screenWidth, long screenHeight)
    {
        m.ScreenWidth = orr::pxToTwips(screenWidth);
        m.ScreenHeight = orr::pxToTwips(screenHeight);
    }
};
