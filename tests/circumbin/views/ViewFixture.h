// circumbin's display on a module of its own (ViewSetFixture.h).
#pragma once

#include "CircumbinModel.h"
#include "CircumbinWindowDesigns.h"
#include "ViewSetFixture.h"

struct ViewFixture : ViewSetFixture<circumbin::Circumbin1> {
    explicit ViewFixture(long screenWidth = 1280, long screenHeight = 1024)
    {
        Screen(screenWidth, screenHeight);
        views = std::make_unique<orr::frames::ViewSet>(m, circumbin::CircumbinProfile(), circumbin::CircumbinWindowDesigns().data());
    }

    // The planet put on the lighter star: the next tick crashes.
    void PlanetOnLighterStar() { OnLighterBody(); }
};
