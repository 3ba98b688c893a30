// The view windows of circumbin as the rest of the program sees them: the
// settings window, the print job, the example library and main. The windows
// are built once, hidden, by CreateViewWindows; from then on the accessors
// return them.
#pragma once

#include "Form_Cen.h"
#include "Form_GeoCen.h"
#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Form_HelCen.h"
#include "Form_HelGeo.h"
#include "Form_Helio.h"
#include "Form_Planet.h"
#include "ViewSet.h"

namespace circumbin {

// Builds the eight windows, hidden, on the program module (once; later calls
// return the same set). The module must outlive them.
ViewSet& CreateViewWindows(Circumbin1& module);
// The set built by CreateViewWindows.
ViewSet& Views();

views::Form_Helio* Form_Helio();
views::Form_Planet* Form_Planet();
views::Form_Cen* Form_Cen();
views::Form_HelCen* Form_HelCen();
views::Form_HelGeo* Form_HelGeo();
views::Form_GeoCen* Form_GeoCen();
views::Form_Hel* Form_Hel();
views::Form_Geo* Form_Geo();

// Step 4 of OK: every visible view window hidden.
void HideAllViewWindows();
// Step 5 of OK: the window whose flag is set opened (its hook resets and
// draws the run); before Form_HelGeo the settings window is hidden through
// Views().onHideSettings.
void OpenChosenViewWindow();
// Step 6 of OK: the Change Step items of all six windows enabled again.
void EnableChangeStepItems();
// After SetColors: the pens and backgrounds of the eleven pictures.
void ApplyPictureColors();

} // namespace circumbin
