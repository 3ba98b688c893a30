#include "CircumbinSettings.h"

#include "StandardSettings.h"

namespace circumbin {

const SettingsDesign& CircumbinSettingsDesign()
{
    // circumbin's settings window is the engine's standard one, unchanged.
    return StandardSettingsDesign();
}

Form_Settings::Form_Settings(Circumbin1& module, ViewSet& views)
    : SettingsWindow(module, views, CircumbinSettingsDesign())
{
}

} // namespace circumbin
