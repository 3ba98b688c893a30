// What the view windows show of Three while they are the double star's
// windows: the roles of the bodies in titles and messages, the counter of
// years, the help topic, the small windows' captions, and the windows'
// captions.
#pragma once

#include "THREEL.h"
#include "ViewProfile.h"
#include "WindowDesign.h"

#include <array>

namespace three {

// The texts of Three; the physics topic is the module's HelpTopic at the
// moment it is asked for.
orr::frames::ViewProfile MakeThreeViewProfile(const THREEL& module);

// The six view windows by view code, with Three's caption.
std::array<orr::frames::WindowDesign, orr::frames::ViewCount> ThreeWindowDesigns();

} // namespace three
