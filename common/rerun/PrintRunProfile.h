// What the print job of a double-star program says in its own words: the
// dialog's texts, the legend by frame, the lines of the data file, the sizes
// of the marks on the page and the question of the Print item. The print run,
// the data file and the Print item are one design for every program built on
// the module; each program brings one such profile.
#pragma once

#include "PrintSetConfig.h"

#include <QString>
#include <functional>
#include <string>

namespace orr::restricted {
struct RestrictedModule;
}

namespace orr::frames {

using orr::restricted::RestrictedModule;

struct PrintRunProfile {
    // The dialog: caption, heading, caption under the figure, data file.
    printjob::PrintSetConfig Dialog;

    // Legend: the planet's trace, then the trace of the moving star or stars
    // by the frame printed (indexed by Frame: heavier, lighter, centre).
    QString LegendPlanet;
    QString LegendStars[3];

    // The data file's line after the row of a crash.
    std::string CrashLighter, CrashHeavier;
    // Its parameter lines (each text is followed by a number with its sign
    // position, the angle and direction lines by their tails).
    std::string MassLine, StarVelocityLine;
    std::string DistanceLine, DistanceFromLighter, DistanceFromCenter, DistanceFromHeavier;
    std::string AngleLine, AngleTail;
    std::string VelocityLine;
    std::string DirectionLine, DirectionTail;

    // Marks on the page, from the scale: the heavier star's mark radius is
    // HeavierMarkFactor x scale within [HeavierMarkMin, HeavierMarkMax]; the
    // lighter star's disc follows the mass ratio, the planet's disc is 0.7 of
    // it; each has a smallest radius.
    double HeavierMarkFactor = 0.1;
    int HeavierMarkMin = 15, HeavierMarkMax = 80;
    int LighterDiscMin = 10, PlanetDiscMin = 7;

    // The Print item's question naming the interval simulated so far, asked
    // from the view window with the given code.
    std::function<QString(const RestrictedModule&, int viewCode)> IntervalQuestion;
    // The two-pane windows whose Print item explains how to print instead.
    bool HelGeoShowsInfo = false;
};

// The opening of the Print item's question when less than the program's
// larger time unit has been simulated: it asks to simulate first; the
// program's own words for the amount follow.
QString SimulateFirstText();

// The explanation of the Print item of the two-pane windows.
QString PrintInfoText();

} // namespace orr::frames
