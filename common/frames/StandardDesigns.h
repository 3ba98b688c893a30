// The six view windows as the engine has them by default: the double star
// with a planet, its captions, menus, panes and each window's differences of
// behaviour. A program takes these tables and changes what differs.
#pragma once

#include "WindowDesign.h"

#include <array>

namespace orr::frames {

// The six view windows by view code.
std::array<WindowDesign, ViewCount> StandardWindowDesigns();

} // namespace orr::frames
