// The design tables of circumbin's six view windows (captions, menus, panes
// and each window's differences of behaviour) and the texts of its display.
#pragma once

#include "ViewProfile.h"
#include "WindowDesign.h"

#include <array>

namespace circumbin {

using namespace orr::frames;

// The six view windows by view code.
std::array<WindowDesign, ViewCount> CircumbinWindowDesigns();

// The texts of circumbin's display.
const ViewProfile& CircumbinProfile();

} // namespace circumbin
