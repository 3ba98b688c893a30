// What circumbin's print job prints and asks: the dialog's texts, the
// legends and run lines of the figure, the data file's columns, the Print
// item's question.
#pragma once

#include "PrintRunProfile.h"

namespace circumbin {

const orr::frames::PrintRunProfile& CircumbinPrintProfile();

} // namespace circumbin
