// The settings window of circumbin: the shared settings window with the
// double star's rows, frames and options.
#pragma once

#include "CircumbinModel.h"
#include "SettingsWindow.h"

namespace circumbin {

// The settings window's look and rules for the double star with a planet.
const SettingsDesign& CircumbinSettingsDesign();

class Form_Settings : public SettingsWindow {
    Q_OBJECT
public:
    Form_Settings(Circumbin1& module, ViewSet& views);
};

} // namespace circumbin
