// The sketch of the initial configuration in the settings window: the two
// stars on a vertical line, the planet, its radius vector and angle arc from
// the origin of the start frame, the velocity arrows as seen in that frame,
// the centre of mass and, for a small mass ratio, the lighter star's circle
// of influence.
#pragma once

#include "FramesModule.h"
#include "PictureBox.h"

namespace orr::frames {

struct SketchStyle {
    // The lighter body drawn as a star with rays (a double star), or as a
    // plain disc (a planet of a star).
    bool lighterHasRays = true;
};

// Draws the sketch over the picture's kept background (the star field);
// W and H are the picture's size in pixels.
void DrawConfigurationSketch(orr::PictureBox& pic, RestrictedModule& m, int W, int H, const SketchStyle& style = {});

// The settings window's star field: 31 pairs of stars on the kept background.
void DrawSettingsStars(orr::PictureBox& pic, int W, int H);

} // namespace orr::frames
