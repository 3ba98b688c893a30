/*
 * Sets the global DecimalComma flag from how the user's locale writes 1.2 with one decimal, and
 * returns that flag.
 */
#include "DecimalCommaTest.h"

#include "Numbers.h"

#include <QLocale>

namespace orr {

bool DecimalCommaTest()
{
    QString formatted = QLocale().toString(1.2, 'f', 1);
    DecimalComma = IsDecimalCommaText(formatted.toStdString());
    return DecimalComma;
}

} // namespace orr
