// The drawing state a recording program's figure starts from on the print
// page.
#pragma once

#include "Canvas.h"

namespace printjob {

// Pixel coordinates, copy mode, solid lines and a black pen.
void BlackPenPixelPage(orr::Canvas& page);

} // namespace printjob
