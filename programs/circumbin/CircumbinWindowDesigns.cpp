#include "CircumbinWindowDesigns.h"

#include "StandardDesigns.h"

namespace circumbin {

std::array<WindowDesign, ViewCount> CircumbinWindowDesigns()
{
    // circumbin's windows are the engine's standard ones, unchanged.
    return StandardWindowDesigns();
}

} // namespace circumbin
