// Three's display on a module of its own, with Three's texts and window
// designs (ViewSetFixture.h).
#pragma once

#include "THREEL.h"
#include "ThreeViewProfile.h"
#include "ViewSetFixture.h"

#include <array>

struct ThreeViewFixture : ViewSetFixture<three::THREEL> {
    orr::frames::ViewProfile profile;
    std::array<orr::frames::WindowDesign, orr::frames::ViewCount> designs;

    explicit ThreeViewFixture(long screenWidth = 1280, long screenHeight = 1024)
        : profile(three::MakeThreeViewProfile(m)), designs(three::ThreeWindowDesigns())
    {
        Screen(screenWidth, screenHeight);
        views = std::make_unique<orr::frames::ViewSet>(m, profile, designs.data());
    }

    // Short months, so that years pass in a few ticks.
    void ShortMonths(int stepsPerMonth) { ShortSections(stepsPerMonth); }

    // The satellite put on the planet: the next tick crashes.
    void SatelliteOnPlanet() { OnLighterBody(); }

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
    void NoStars() { m.Options.StarsOn = false; }

    // The light sky, with the pictures' colours to match.
    void LightSky()
    {
        m.Options.DarkSky = false;
        m.SetColors();
        views->ApplyPictureColors();
    }
};
