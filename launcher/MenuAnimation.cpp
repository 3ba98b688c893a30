/*
 * Animates an orbit in the menu's picture box. `InitAnimation` paints the lasting background with
 * auto-redraw on: stars, the sun, the axes and the starting velocity arrow. It then turns
 * auto-redraw off, so the moving bodies are drawn only on the screen. `ResetAnimation` puts the
 * planet at its start and fills both trails with that point. Each `AdvanceAnimation` integrates
 * the planet, moves a second body around a circle and draws three frames. Each trail is a list of
 * recent screen positions, newest first, from which a frame draws the head, erases behind it and
 * leaves a thin trace.
 */
#include "MenuAnimation.h"

#include "Numbers.h"
#include "Sky.h"
#include "System.h"

#include <cmath>

using namespace orr;

namespace launcher {

namespace {
constexpr double Pi = 3.14159265358979;
const QColor AxisColor(128, 128, 128);
} // namespace

MenuAnimation::MenuAnimation(PictureBox* picture) : Picture1(picture) {}

void MenuAnimation::SetAnimationColors()
{
    SkyColor = RGB(0, 0, 0);
    HeadColor = RGB(255, 255, 255);
    PlanetTraceColor = RGB(0, 255, 0);
    SecondTraceColor = RGB(255, 0, 0);
    SunColor = RGB(255, 128, 0);
    SunOutlineColor = RGB(255, 255, 255);
    ArrowColor = RGB(255, 255, 255);
    Picture1->setBackColor(SkyColor);
    Picture1->ForeColor = RGB(255, 255, 255);
}

// Converts orbit units to pixels around the sun, with y turned upward.
void MenuAnimation::planetPlace(int& x, int& y) const
{
    x = CInt(SunX + Planet.X * AnimScale);
    y = CInt(SunY - Planet.Y * AnimScale);
}

// The second body moves on a circle of radius 0.95. Angle 0 is straight up, and a growing angle
// moves it to the right, so the start of -π/2 is left of the sun, beside the planet.
void MenuAnimation::secondPlace(int& x, int& y) const
{
    x = CInt(SunX + 0.95 * std::sin(SecondAngle) * AnimScale);
    y = CInt(SunY - 0.95 * std::cos(SecondAngle) * AnimScale);
}

void MenuAnimation::InitAnimation()
{
    Hourglass(true);
    StepsPerRevolution = 300;
    StepsPerFrame = 3;
    Steps = MakeStepConstants(2 * 3.14159265358979 / StepsPerRevolution);
    StartVelocity = 1.27;
    // With a start distance of 1 and unit gravitational parameter, the vis-viva relation gives a =
    // 1/(2 − 1.27²) ≈ 2.583. The semi-minor axis is b = 1.27·√a ≈ 2.041.
    AnimSemiMajor = static_cast<float>(1 / (2 - 1.27 * 1.27));
    AnimSemiMinor = static_cast<float>(1.27 * std::sqrt(AnimSemiMajor));

    const int W = CInt(Picture1->ScaleWidth());
    const int H = CInt(Picture1->ScaleHeight());
    // The scale makes the orbit's width 0.8 of the picture, then shrinks it if the height exceeds
    // 0.8. On a 160-pixel-wide picture, for example, it is 64/2.583 ≈ 24.8 pixels per unit.
    AnimScale = static_cast<float>(0.4 * W / AnimSemiMajor);
    if (static_cast<float>(AnimSemiMinor * AnimScale) > static_cast<float>(0.4 * H))
        AnimScale = static_cast<float>(0.4 * H / AnimSemiMinor);

    Picture1->setAutoRedraw(true);
    Picture1->Cls();
    for (int i = 0; i <= 20; ++i) {
        DrawStar(*Picture1, W, H, 2);
        DrawStar(*Picture1, W, H, 1);
    }
    Picture1->DrawWidth = 1;

    SunY = CInt(H / 2.0);
    // The planet starts at perihelion, so the orbit's centre lies a − 1 units right of the sun.
    // Moving the sun left by that much centres the ellipse.
    SunX = CInt(W / 2.0 - (AnimSemiMajor - 1) * AnimScale);
    // The starting velocity arrow is 0.45 of the picture height long. Its head is one fifth of
    // that, and its half-width a third of the head.
    ArrowScale = static_cast<float>(0.45 * H / StartVelocity);
    SecondAngle = -3.14159265358979 / 2;
    ArrowLength = CInt(0.2 * StartVelocity * ArrowScale);
    ArrowHalfWidth = CInt(ArrowLength / 3.0);
    SunRadius = CInt(0.5 * AnimScale);

    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = SunColor;
    Picture1->Circle(SunX, SunY, SunRadius, SunOutlineColor);
    Picture1->FillStyleValue = FillStyle::Transparent;

    Picture1->Line(SunX, 0, SunX, Picture1->ScaleHeight(), AxisColor);
    Picture1->Line(0, SunY, Picture1->ScaleWidth(), SunY, AxisColor);

    ResetAnimation();

    const int P0x = TrailX[0], P0y = TrailY[0];
    const int Ex = CInt(P0x + Planet.VX * ArrowScale);
    const int Ey = CInt(P0y - Planet.VY * ArrowScale);
    Speed = static_cast<float>(std::sqrt(Planet.VX * Planet.VX + Planet.VY * Planet.VY));
    const float ux = static_cast<float>(Planet.VX / Speed);
    const float uy = static_cast<float>(Planet.VY / Speed);
    // `B` is the base of the arrowhead, back along the direction of motion. `S` is offset from it
    // at right angles, and the other barb mirrors `S` through `B`.
    const int Bx = CInt(Ex - ArrowLength * ux);
    const int By = CInt(Ey + ArrowLength * uy);
    const int Sx = CInt(Bx - ArrowHalfWidth * uy);
    const int Sy = CInt(By - ArrowHalfWidth * ux);
    Picture1->Line(P0x, P0y, Ex, Ey, ArrowColor);
    Picture1->Line(Ex, Ey, Sx, Sy, ArrowColor);
    Picture1->Line(Ex, Ey, 2 * Bx - Sx, 2 * By - Sy, ArrowColor);

    Hourglass(false);
    // The moving bodies are drawn on the screen only, over the kept background.
    Picture1->setAutoRedraw(false);
}

void MenuAnimation::ResetAnimation()
{
    Planet.X = -1;
    Planet.Y = 0;
    Planet.VX = 0;
    Planet.VY = StartVelocity;
    Planet.AccelFactor = -1;
    Planet.StageDistance = 1;
    SecondAngle = -3.14159265358979 / 2;

    planetPlace(TrailX[0], TrailY[0]);
    secondPlace(SecondTrailX[0], SecondTrailY[0]);
    // Filling every trail slot with the start point makes the first frames' erasing and trace
    // segments collapse onto that point instead of crossing the picture.
    for (int n = 1; n <= 19; ++n) {
        TrailX[n] = TrailX[0];
        TrailY[n] = TrailY[0];
    }
    for (int n = 1; n <= 9; ++n) {
        SecondTrailX[n] = SecondTrailX[0];
        SecondTrailY[n] = SecondTrailY[0];
    }
    if (onReset) onReset();
}

void MenuAnimation::AdvanceAnimation()
{
    // Each tick draws three frames, with `StepsPerFrame` integration steps before each one.
    for (int frame = 0; frame < 3; ++frame) {
        for (int k = 0; k < StepsPerFrame; ++k) {
            IntegrateStep(Planet, Steps);
            SecondAngle += Steps.StepH;
            planetPlace(TrailX[0], TrailY[0]);
            secondPlace(SecondTrailX[0], SecondTrailY[0]);
        }
        DrawAnimationFrame();
    }
}

void MenuAnimation::DrawAnimationFrame()
{
    // Shifts each trail one place older, so slot 0 is free for the new position.
    for (int n = 19; n >= 1; --n) {
        TrailX[n] = TrailX[n - 1];
        TrailY[n] = TrailY[n - 1];
    }
    for (int n = 9; n >= 1; --n) {
        SecondTrailX[n] = SecondTrailX[n - 1];
        SecondTrailY[n] = SecondTrailY[n - 1];
    }
    planetPlace(TrailX[0], TrailY[0]);
    secondPlace(SecondTrailX[0], SecondTrailY[0]);

    Speed = static_cast<float>(std::sqrt(Planet.VX * Planet.VX + Planet.VY * Planet.VY));
    // Slower motion gives a longer tail, held between 3 and 19. At the start speed of 1.27, 3 +
    // 10/1.27 rounds to 11. Near aphelion the speed is about 0.305, which gives over 35 and is
    // clamped to 19.
    TailLength = CInt(3 + 10 / Speed);
    if (TailLength > 19) TailLength = 19;
    if (TailLength < 3) TailLength = 3;

    PictureBox& p = *Picture1;
    p.DrawWidth = 3;
    // The newest segment is drawn thick in the head colour, and an older segment is painted over
    // in sky colour. For the planet that is at `TailLength/2`, for example slot 5 when the tail is
    // 11. A thin coloured segment drawn further back then leaves a lasting trace of the path.
    p.Line(SecondTrailX[7], SecondTrailY[7], SecondTrailX[6], SecondTrailY[6], SkyColor);
    p.Line(SecondTrailX[1], SecondTrailY[1], SecondTrailX[0], SecondTrailY[0], HeadColor);
    const int back = static_cast<int>(IntDiv(TailLength, 2));
    p.Line(TrailX[back + 1], TrailY[back + 1], TrailX[back], TrailY[back], SkyColor);
    p.Line(TrailX[1], TrailY[1], TrailX[0], TrailY[0], HeadColor);
    p.DrawWidth = 1;
    p.Line(SecondTrailX[9], SecondTrailY[9], SecondTrailX[8], SecondTrailY[8], SecondTraceColor);
    p.Line(TrailX[TailLength], TrailY[TailLength], TrailX[TailLength - 1], TrailY[TailLength - 1], PlanetTraceColor);
}

} // namespace launcher
