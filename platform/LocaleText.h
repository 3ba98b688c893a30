// Texts of the windows that write numbers with a point, shown in the
// locale's separator (see LocaleDecimals).
#pragma once

#include "Numbers.h"

#include <QString>

namespace orr {

inline QString LocaleDecimals(const QString& text)
{
    if (!DecimalComma) return text;
    return QString::fromStdString(LocaleDecimals(text.toStdString()));
}

} // namespace orr
