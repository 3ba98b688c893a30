// What the print tests share: a started circumbin printing into PDF files in
// a fresh folder (PrintingProgram.h), with message boxes answered by the
// start of their text and the printed pages read back (PrintedPage.h).
#pragma once

#include "CircumbinProgram.h"
#include "PrintingProgram.h"

using PrintingProgram = PrintingRun<circumbin::CircumbinProgram>;
