// The settings window as the engine has it by default: the double star with a
// planet, its rows, frames and options. A program takes this table and
// changes what differs.
#pragma once

#include "SettingsWindow.h"

namespace orr::frames {

const SettingsDesign& StandardSettingsDesign();

} // namespace orr::frames
