// The help items of a main window with a run ("&How To ...", "Help on
// &Physics"): a running window pauses first, then help opens on the item's
// topic, which stays the window's F1 topic.
#pragma once

#include "Help.h"

namespace orr {

template <class Window>
void PauseAndShowHelp(Window& w, int topic)
{
    w.HelpContextID = topic;
    if (w.Running()) w.Command_Go_Click();
    SendHelpKey(&w);
}

} // namespace orr
