// The shipped basic and extended sets of the missiles' examples, made from
// the launch model's own values.
#pragma once

#include "ExampleHost.h"
#include "MissileExampleRecord.h"

#include <string>
#include <vector>

namespace mis::shipped {

struct Set {
    std::string File, Title;
    std::vector<orr::ExampleRecord> Records;
};

Set BasicSet();
Set ExtendedSet();

} // namespace mis::shipped
