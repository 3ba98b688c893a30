// The looping orbit animation of the menu window: a planet on a Kepler
// ellipse around a sun and a second body on a circle just inside its
// pericentre, both drawn as comets with a thick white head and a thin
// coloured trace, over a fixed star field with axes and the arrow of the
// planet's start velocity.
#pragma once

#include "KeplerStep.h"
#include "PictureBox.h"

#include <functional>

namespace launcher {

class MenuAnimation {
public:
    explicit MenuAnimation(orr::PictureBox* picture);

    void SetAnimationColors();
    void InitAnimation();
    void ResetAnimation();
    void AdvanceAnimation();
    void DrawAnimationFrame();

    // The end of a reset: the window switches its timer on and runs the focus
    // handler of the current row again.
    std::function<void()> onReset;

    orr::KeplerState Planet;
    orr::StepConstants Steps;
    int StepsPerRevolution = 300;
    int StepsPerFrame = 3;
    double StartVelocity = 1.27;
    float AnimSemiMajor = 0, AnimSemiMinor = 0, AnimScale = 0, ArrowScale = 0;
    int SunX = 0, SunY = 0, SunRadius = 0, ArrowLength = 0, ArrowHalfWidth = 0;
    double SecondAngle = 0;
    int TrailX[20] = {}, TrailY[20] = {};
    int SecondTrailX[10] = {}, SecondTrailY[10] = {};
    float Speed = 0;
    int TailLength = 3;

    // Colours of the picture.
    QColor SkyColor, HeadColor, PlanetTraceColor, SecondTraceColor, SunColor, SunOutlineColor, ArrowColor;

private:
    void planetPlace(int& x, int& y) const;
    void secondPlace(int& x, int& y) const;

    orr::PictureBox* Picture1;
};

} // namespace launcher
