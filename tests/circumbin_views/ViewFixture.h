// The program's display on a module of its own: the eight windows, a fixed
// screen, and OK of the settings window as the settings window does it.
#pragma once

#include "ViewSet.h"
#include "ViewWindow.h"

#include <QImage>
#include <algorithm>
#include <memory>

struct ViewFixture {
    circumbin::Circumbin1 m;
    std::unique_ptr<circumbin::ViewSet> views;

    explicit ViewFixture(long screenWidth = 1280, long screenHeight = 1024)
    {
        m.ScreenWidth = screenWidth * 15;
        m.ScreenHeight = screenHeight * 15;
        views = std::make_unique<circumbin::ViewSet>(m);
    }

    // OK of the settings window with the view window `code` chosen.
    circumbin::ViewWindow* Ok(int code)
    {
        for (int c = 0; c < circumbin::ViewCount; ++c) views->shownFlag(c) = c == code;
        const auto refused = m.StartFromSettings();
        views->HideAllViewWindows();
        views->OpenChosenViewWindow();
        views->EnableChangeStepItems();
        return refused ? nullptr : views->chosen();
    }

    circumbin::ViewWindow* view(int code) const { return views->view(code); }

    // Ticks that stop early when the run stops.
    static void Ticks(circumbin::ViewWindow* w, int n)
    {
        for (int i = 0; i < n; ++i) w->AdvanceAnimation();
    }

    // Short sections, so that revolutions pass in a few ticks; each display
    // step takes more substeps, so that the motion keeps its time step.
    void ShortSections(int stepsPerSection)
    {
        const double dt = m.TimeStep;
        m.StepsPerSection = stepsPerSection;
        const double substeps = m.Period / (double(stepsPerSection) * m.SectionsPerRevolution) / dt;
        m.SubstepsPerStep = std::clamp(int(substeps + 0.5), 1, 32767);
        m.SetTimeStep();
    }

    // The planet put on the lighter star: the next tick crashes.
    void PlanetOnLighterStar()
    {
        auto& s = m.SimulationState;
        s.PlanetX = m.HeavierFraction * s.StarsX;
        s.PlanetY = m.HeavierFraction * s.StarsY;
    }

    static QImage Picture(circumbin::PanePicture* p) { return p->AutoRedraw() ? p->keptImage() : p->screenImage(); }
};
