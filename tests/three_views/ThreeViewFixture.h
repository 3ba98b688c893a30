// Three's display on a module of its own: the eight windows with Three's
// descriptions, a fixed screen, and OK of the settings window as it does it.
#pragma once

#include "THREEL.h"
#include "ThreeViewProfile.h"
#include "ViewSet.h"
#include "ViewWindow.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <memory>

struct ThreeViewFixture {
    three::THREEL m;
    circumbin::ViewProfile profile;
    std::array<circumbin::WindowDesign, circumbin::ViewCount> designs;
    std::unique_ptr<circumbin::ViewSet> views;

    explicit ThreeViewFixture(long screenWidth = 1280, long screenHeight = 1024)
        : profile(three::MakeThreeViewProfile(m)), designs(three::ThreeWindowDesigns())
    {
        m.ScreenWidth = screenWidth * 15;
        m.ScreenHeight = screenHeight * 15;
        views = std::make_unique<circumbin::ViewSet>(m, profile, designs.data());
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

    // Short months, so that years pass in a few ticks; each display step
    // takes more substeps, so that the motion keeps its time step.
    void ShortMonths(int stepsPerMonth)
    {
        const double dt = m.TimeStep;
        m.StepsPerMonth() = stepsPerMonth;
        const double substeps = m.Period / (double(stepsPerMonth) * m.MonthsPerYear()) / dt;
        m.SubstepsPerStep = std::clamp(int(substeps + 0.5), 1, 32767);
        m.SetTimeStep();
    }

    // The satellite put on the planet: the next tick crashes.
    void SatelliteOnPlanet()
    {
        auto& s = m.SimulationState;
        s.PlanetX = m.HeavierFraction * s.StarsX;
        s.PlanetY = m.HeavierFraction * s.StarsY;
    }

    static QImage Picture(circumbin::PanePicture* p) { return p->AutoRedraw() ? p->keptImage() : p->screenImage(); }

    // Pixels of exactly `c` in `img`, within `area` when it is given.
    static int Count(const QImage& img, const QColor& c, QRect area = QRect())
    {
        if (area.isNull()) area = img.rect();
        area &= img.rect();
        const QRgb want = c.rgb() & 0xFFFFFF;
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == want) ++n;
        return n;
    }

    // The satellite started slowly against the planet's motion, so that it is
    // bound to the star as well as to the planet (the default start leaves
    // the star's field): both osculating ellipses exist at the start.
    void BoundToTheStar()
    {
        m.VelocityDirection = -90;
        m.SatelliteVelocity() = 0.6;
    }

    // A start without the star field, whose random stars differ at every redraw.
    void NoStars() { m.StarsOn = false; }

    // The light sky, with the pictures' colours to match.
    void LightSky()
    {
        m.DarkSky = false;
        m.SetColors();
        views->ApplyPictureColors();
    }
};
