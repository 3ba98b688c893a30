#pragma once

#include <QString>

namespace orr {

// The information box of a program, titled "About ...".
void ShowAbout(const QString& text);

} // namespace orr
