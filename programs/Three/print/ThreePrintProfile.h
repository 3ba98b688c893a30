// Three's print job in its own words: the dialog's copy (caption, place,
// tool tips, no printer choice, a sheet kept when the dialog is closed), the
// heading, caption, legend and data-file texts for a star, a planet and a
// satellite, the smaller marks on the page, and the Print item's question in
// years and months. The figure, the data file and the Print item themselves
// are circumbin's.
#pragma once

#include "PrintRunProfile.h"
#include "PrintSetConfig.h"

#include <QString>

namespace orr::restricted {
struct RestrictedModule;
}

namespace three {

// The print-job dialog of Three.
printjob::PrintSetConfig ThreePrintSetConfig();

// Everything the print job of Three says and sizes differently.
const orr::frames::PrintRunProfile& ThreePrintProfile();

// The question of the Print item of the view window `viewCode`, naming the
// years and months simulated so far. The centre-of-mass window speaks of
// years already after half a year.
QString ThreeIntervalQuestion(const orr::restricted::RestrictedModule& module, int viewCode);

} // namespace three
