// A program started in a decimal-comma locale: the application object has
// taken up the user's locale, and the program's start has put the C
// library's numbers back on a point while the toolkit still follows the user.
#include "CommaLocale.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

TEST(CommaLocale, StartPutsTheCLibraryNumbersBackOnAPoint)
{
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    const char* all = std::getenv("LC_ALL");
    if (!all || std::string(all) != CommaLocaleName)
        GTEST_SKIP() << "checked again with LC_ALL=" << CommaLocaleName << " (ctest: platform.CommaLocaleStart.*)";
    // The rest of the C library's locale, and the toolkit's, are the user's.
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    if (!ctype || std::string(ctype) != CommaLocaleName) {
        CommaLocale::Missing();
        return;
    }
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1.5");
}
