// What harmolaw's five windows share: the sky options, the main window's
// bright-head flag, and the screen size by which every window is placed.
#pragma once

namespace harmo {

struct HARMOLAW_GLB {
    bool DarkSky = true;
    bool StarsOn = true;
    bool TracesOn = true;
    bool BrightHead = false;
    long ScreenWidth = 15360, ScreenHeight = 11520; // twips
};

} // namespace harmo
