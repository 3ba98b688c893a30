// The module the frame windows work on: the restricted-motion module of
// common/physics, whose names the windows use as their own.
#pragma once

#include "RestrictedModule.h"

namespace orr::frames {
using namespace orr::restricted;
}
