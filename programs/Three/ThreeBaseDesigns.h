// The settings window and the six view windows as the double star with a planet has them: captions,
// menus and behaviour that Three's windows start from before its own
// differences (ThreeWindowDesigns) are applied.
#pragma once

#include "SettingsWindow.h"
#include "WindowDesign.h"

namespace three {

orr::frames::WindowDesign BaseHelioDesign();
orr::frames::WindowDesign BasePlanetDesign();
orr::frames::WindowDesign BaseCenDesign();
orr::frames::WindowDesign BaseHelCenDesign();
orr::frames::WindowDesign BaseHelGeoDesign();
orr::frames::WindowDesign BaseGeoCenDesign();

// The settings window as the double star with a planet has it.
const orr::frames::SettingsDesign& BaseSettingsDesign();

} // namespace three
