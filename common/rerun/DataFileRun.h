// The data file of the motion: instead of a figure, the motion integrated
// again from its initial conditions over the interval noted by the Print item
// and written one row per display step, for use in other software. The
// print-job dialog asks the name, opens the file and writes the header and
// the closing line; the rows and the parameter lines are written here.
//
// Each row holds, in 14-column zones, the planet, the heavier star and the
// lighter star in the centre-of-mass frame; a line with one blank closes each
// revolution; a crash of the planet ends the rows with a line naming the star.
#pragma once

#include <string>

namespace orr {
class SeqFile;
}

namespace orr::restricted {
struct RestrictedModule;
}

namespace orr::frames {

using orr::restricted::RestrictedModule;
struct PrintRunProfile;

class DataFileRun {
public:
    DataFileRun(RestrictedModule& module, const PrintRunProfile& profile);

    // The file is open: its name is noted in DataPath, the simulation goes
    // back to its initial conditions with all counters at 0 (the noted moment
    // of the osculating ellipse is kept for a figure printed later).
    void Start(const std::string& path);
    // One display step and its row, or the end of a section; false when the
    // interval is complete or the planet crashed (the file ends).
    bool WriteDataStep(orr::SeqFile& file);
    // The six lines of the start values.
    void WriteParameterLines(orr::SeqFile& file) const;

    // A coordinate as the rows hold it: at least one and at most five
    // decimals, with a point whatever the locale.
    static std::string DataNumber(double x);

private:
    RestrictedModule& M;
    const PrintRunProfile& P;
    long rows_ = 0;
    // Display steps of the current section (the module's step counter keeps
    // counting the whole run, as on the screen).
    long stepInSection_ = 0;
};

} // namespace orr::frames
