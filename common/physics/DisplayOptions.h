// The display options every program has: the sky, the traces, the sounds,
// the width of the curves and the time marks.
#pragma once

namespace orr {

struct DisplayOptions {
    bool DarkSky = true;
    bool StarsOn = true;
    bool TracesOn = true;
    bool SoundsOn = true;
    int TraceWidth = 1; // 1, or 2 for Thick Curves
    int TimeMarks = 12; // marks per revolution: 0, 1, 2, 6 or 12
};

} // namespace orr
