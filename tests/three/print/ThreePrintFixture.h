// What the print tests of Three share: a started Three printing into PDF
// files in a fresh folder, with the questions of the Print item answered Yes
// (PrintingProgram.h): in years and months, or with the months so far.
#pragma once

#include "PrintingProgram.h"
#include "ThreeProgram.h"

struct PrintingThree : PrintingRun<three::ThreeProgram> {
    long stepsPerYear() const { return long(m->StepsPerMonth()) * m->MonthsPerYear(); }
};
