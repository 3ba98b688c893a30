/*
 * Checks the numeric conversions at the edges of their ranges: rounding and clamping into
 * integers, integer division, display patterns, the number text written to files and the reading
 * of it back. Shared case tables (CheckFormatPatterns, CheckFileForms, CheckValCases) run once in
 * the C locale and again under a CommaLocale, where they must give the same results. The file
 * forms and Val are also compared with printf and strtod on random bit patterns. DecimalComma is a
 * global flag that only CommaGuard sets, and the guard clears it on leaving its scope so that
 * later tests start with points.
 */
#include "CommaLocale.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

using namespace orr;

namespace {
// Sets the global DecimalComma for its scope; the destructor sets it to false rather than back to
// its earlier value.
struct CommaGuard {
    explicit CommaGuard(bool on) { DecimalComma = on; }
    ~CommaGuard() { DecimalComma = false; }
};
} // namespace

// Halves go to the even neighbour, and results are clamped to the 16-bit range: 32767.5 would
// round to 32768 and gives 32767, infinity gives 32767, and NaN gives 0.
TEST(CInt, RoundsHalfToEvenAndNeverOverflows)
{
    struct Case { double x; int expected; };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {526.5, 526},
        {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {32767.5, 32767}, {1e9, 32767}, {-1e9, -32768},
        {std::numeric_limits<double>::infinity(), 32767}, {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CInt(c.x), c.expected) << c.x;
    // CLng clamps the same way at the 32-bit limit, and 70000.5 goes to the even 70000.
    EXPECT_EQ(CLng(1e12), 2147483647L);
    EXPECT_EQ(CLng(70000.5), 70000L);
}

TEST(IntDiv, RoundsOperandsThenTruncates)
{
    struct Case { double a, b; long expected; };
    const Case cases[] = {{7, 2, 3}, {-7, 2, -3}, {11, 2, 5}, {2.5, 1, 2}, {3.5, 2, 2}, {19, 2, 9}, {5, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(IntDiv(c.a, c.b), c.expected) << c.a << " \\ " << c.b;
}

namespace {
// A # drops a leading zero ("." for 0, ".5" for 0.5) and 0 forces a digit. Rounding differs from
// CInt: it takes the decimal digits, so 1.005 gives "1.01" and -2.5 gives "-3". A carry can add a
// digit (99.96 gives "100.0"), and -0.04 loses its sign once rounded to "0.0".
void CheckFormatPatterns()
{
    struct Case { double x; const char* pattern; const char* expected; };
    const Case cases[] = {
        {1.2, "#.#", "1.2"},       {0.5, "#.#", ".5"},          {1, "#.#", "1."},
        {0, "#.#", "."},           {1.5, "0.0#", "1.5"},        {1.25, "0.0#", "1.25"},
        {1.255, "0.0#", "1.26"},   {1.005, "0.00", "1.01"},     {0.125, "0.00#", "0.125"},
        {0.1, "0.00#", "0.10"},    {12.34567, "#0.0####", "12.34567"}, {3, "#0.0####", "3.0"},
        {99.96, "##0.0", "100.0"}, {5.25, "000.0", "005.3"},    {-2.5, "0", "-3"},
        {2.5, "0", "3"},           {-0.04, "0.0", "0.0"},       {-1.75, "0.0#", "-1.75"},
        {1234.5, "#0", "1235"},    {0.0004, "0.000", "0.000"},  {7, "0.000", "7.000"},
        {1e-7, "0.0####", "0.0"},  {123456789.5, "#0", "123456790"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.x, c.pattern), c.expected) << c.x << " " << c.pattern;
}
} // namespace

TEST(Format, Patterns) { CheckFormatPatterns(); }

// A comma is written only while the flag is set; a pattern without decimals ("#0") is unaffected.
TEST(Format, CommaLocaleWritesAComma)
{
    CommaGuard comma(true);
    EXPECT_EQ(Format(1.2, "#.#"), "1,2");
    EXPECT_EQ(Format(0.25, "0.00#"), "0,25");
    EXPECT_EQ(Format(3, "#0"), "3");
    // Number text of files never follows the locale.
    EXPECT_EQ(NumText(0.5), " .5");
}

// Hours are not taken modulo 24: 19.5 days and one minute is 468 hours. 59.6 seconds rounds to 60
// and carries into the minutes.
TEST(Format, ElapsedTimeNeverWrapsAtADay)
{
    struct Case { double days; const char* expected; };
    const Case cases[] = {
        {0, "0:00:00"},
        {0.5, "12:00:00"},
        {1.0 / 24 + 2.0 / 1440 + 3.0 / 86400, "1:02:03"},
        {1, "24:00:00"},
        {25.0 / 24, "25:00:00"},
        {19.5 + 1.0 / 1440, "468:01:00"},
        {1.0 / 86400 * 59.6, "0:01:00"}, // the seconds round up into the minute
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.days, "h:nn:ss"), c.expected) << c.days;
}

namespace {
// Non-negative numbers start with a space and negative ones with a minus. The zero before the
// point is dropped. At most 15 significant digits (7 for NumTextSingle) are written, and exponent
// form with E and at least two exponent digits is used from 1e15 on. IntText adds a trailing
// space.
void CheckFileForms()
{
    struct Case { double x; const char* expected; };
    const Case cases[] = {
        {0, " 0"}, {0.5, " .5"}, {-0.5, "-.5"}, {1.5, " 1.5"}, {-2, "-2"}, {100, " 100"},
        {1.0 / 3, " .333333333333333"}, {2.0 / 3, " .666666666666667"}, {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"}, {1.5e-5, " 1.5E-05"}, {-2.5e20, "-2.5E+20"}, {0.0001, " .0001"}, {1e-300, " 1E-300"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumText(c.x), c.expected) << c.x;
    EXPECT_EQ(NumTextSingle(0.1f), " .1");
    EXPECT_EQ(NumTextSingle(1.0f / 3), " .3333333");
    EXPECT_EQ(IntText(5), " 5 ");
    EXPECT_EQ(IntText(-12), "-12 ");
    EXPECT_EQ(IntText(0), " 0 ");
}
} // namespace

TEST(NumText, FileForms) { CheckFileForms(); }

// Text of 15 digits can lose the last bits of a 17-digit double, hence the relative tolerance of
// 1e-14.
TEST(NumText, ReadsBackThroughValToFifteenDigits)
{
    const double values[] = {0.1, 1.0 / 3, -7.25, 1e-12, 6.02214076e23, 0.95, 3.14159265358979};
    for (double v : values) EXPECT_NEAR(Val(NumText(v)), v, std::fabs(v) * 1e-14) << v;
    // Values that have 15 digits or fewer come back exactly.
    for (double v : {0.1, -7.25, 0.95, 3.14159265358979}) EXPECT_EQ(Val(NumText(v)), v) << v;
}

namespace {
// Val reads the longest leading number. A comma ends it ("1,5" is 1), inner spaces are skipped ("
// 2 3" is 23), D also marks an exponent, an incomplete exponent is ignored ("3e" is 3), and text
// without a number gives 0.
void CheckValCases()
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"1.5", 1.5}, {" .5", 0.5}, {"-.25", -0.25}, {"1,5", 1}, {"  2 3", 23}, {"12abc", 12}, {"abc", 0},
        {"", 0}, {"1E+15", 1e15}, {"1.5E-05", 1.5e-5}, {"3e", 3}, {"-", 0}, {"1.2.3", 1.2},
        // Beyond the range of a double: the largest one of the sign, never infinite.
        {"1e400", DBL_MAX}, {"-1E999", -DBL_MAX}, {"1e-400", 0},
        // Below the normal range the small values are kept, as the C library reads them.
        {"1E-320", 1e-320}, {"-4.9E-324", -4.9e-324}, {"+2.5", 2.5}, {"5.", 5}, {"2D3", 2000},
        // A hexadecimal number is not one: the reading stops at the x.
        {"0x1A", 0}, {"0x1p3", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.expected) << c.text;
}
} // namespace

TEST(Val, LeadingNumberWithAPointWhateverTheLocale) { CheckValCases(); }

// Unlike Val, the whole text must be a number, spaces included. Overflow gives HUGE_VAL, not
// DBL_MAX. On failure x keeps its 99, so a rejected text must not write to it.
TEST(ReadPointNumber, WholeTextsOnly)
{
    struct Case { const char* text; bool ok; double expected; };
    const Case cases[] = {
        {"1.5", true, 1.5},      {"-.25", true, -0.25},    {"+3", true, 3},       {"2.5E-05", true, 2.5e-5},
        {"1e400", true, HUGE_VAL}, {"-1e400", true, -HUGE_VAL}, {"1e-400", true, 0}, {"1E-320", true, 1e-320},
        {"000.000e999", true, 0}, {"123456789e-330", true, 123456789e-330},
        {"", false, 0},          {"1,5", false, 0},        {" 1", false, 0},      {"1 ", false, 0},
        {"1e", false, 0},        {"1e+", false, 0},        {"--1", false, 0},     {"+-1", false, 0},
        {"inf", false, 0},       {"nan", false, 0},        {"0x10", false, 0},    {".", false, 0},
        {"1.2.3", false, 0},
    };
    for (const Case& c : cases) {
        double x = 99;
        EXPECT_EQ(ReadPointNumber(c.text, x), c.ok) << c.text;
        EXPECT_EQ(x, c.ok ? c.expected : 99) << c.text;
    }
}

// The number text of files is what printf's %.15g (%.7g) writes in the C
// locale, and Val reads what strtod reads there: files written before keep
// their bytes and read as before. Values from every part of the range.
TEST(NumText, SameDigitsAsTheCLibraryInTheCLocale)
{
    // Precondition: the reference output below must come from a point locale.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // Fixed seed, so that a failing value shows up again on the next run.
    std::mt19937_64 random(20261213);
    // Turns printf's form into the file form: e becomes E, the "0" of "0.xxx" is dropped, and a
    // space or minus is put in front of the absolute value.
    auto reference = [](double x, int digits) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", digits, std::fabs(x));
        std::string s = buf;
        for (char& c : s)
            if (c == 'e') c = 'E';
        if (s.rfind("0.", 0) == 0) s.erase(0, 1);
        return (x < 0 ? "-" : " ") + s;
    };
    for (int i = 0; i < 20000; ++i) {
        double x;
        // Random bits cover every exponent, subnormals included; infinities, NaNs and zero are
        // skipped.
        const uint64_t bits = random();
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x) || x == 0) continue;
        ASSERT_EQ(NumText(x), reference(x, 15)) << x;
        // Only doubles that stay finite as floats can be checked in single form.
        if (std::isfinite(static_cast<float>(x))) {
            ASSERT_EQ(NumTextSingle(static_cast<float>(x)), reference(static_cast<float>(x), 7)) << x;
        }
        const std::string text = NumText(x);
        // Rounding to 15 digits can lift a value near DBL_MAX to text above it, for which strtod
        // gives infinity while Val clamps to DBL_MAX, so only finite readings are compared.
        const double read = std::strtod(text.c_str(), nullptr);
        if (std::isfinite(read)) {
            ASSERT_EQ(Val(text), read) << text;
        }
    }
    // Display patterns round the 15 digits that %.14e gives: with 14
    // decimals a value in [1, 10) shows them all.
    std::uniform_real_distribution<double> oneToTen(1, 10);
    for (int i = 0; i < 20000; ++i) {
        const double x = oneToTen(random);
        char e14[64];
        // For x in [1, 10), %.14e gives "d." and 14 decimals followed by "e+00", and the first 16
        // characters are what the pattern must print.
        std::snprintf(e14, sizeof e14, "%.14e", x);
        ASSERT_EQ(Format(x, "0.00000000000000"), std::string(e14, 16)) << e14;
    }
}

// With the C library writing and reading a comma, nothing changes: files keep
// their points, Val reads points, Format writes a comma only when told to.
TEST(CommaLocale, NumbersAreTheSameAsInTheCLocale)
{
    CommaLocale comma;
    // Without the comma locale installed the test ends without checking anything.
    if (!comma.ready()) return;
    CheckFormatPatterns();
    CheckFileForms();
    CheckValCases();
    for (double v : {0.85, 1.2, -7.25, 6.02214076e23, 1e-320}) EXPECT_EQ(Val(NumText(v)), v) << v;
    EXPECT_EQ(NumText(1.0 / 3), " .333333333333333");
    EXPECT_EQ(NumText(-1.5e-5), "-1.5E-05");
    EXPECT_EQ(Format(1.005, "0.00"), "1.01");
    // Only Format follows the flag from here on.
    CommaGuard shown(true);
    EXPECT_EQ(Format(1.2, "#.#"), "1,2");
    EXPECT_EQ(Format(-0.85, "0.0#"), "-0,85");
}

TEST(DecimalCommaTest, TellsCommaLocalesFromPointLocales)
{
    EXPECT_FALSE(IsDecimalCommaText("1.2"));
    EXPECT_TRUE(IsDecimalCommaText("1,2"));
}

// Numbers in a window's own texts follow the locale; file names and words do not.
TEST(LocaleDecimals, PointsOfNumbersOnly)
{
    struct Case { const char* text; const char* comma; };
    const Case cases[] = {
        {"Admissible values are between 0.35 and 1.35", "Admissible values are between 0,35 and 1,35"},
        {"velocity (1.414 units)", "velocity (1,414 units)"},
        {"between .5 and -.25.", "between ,5 and -,25."},
        {"the file <multorb1.dat>.", "the file <multorb1.dat>."},
        {"End. 2 planets", "End. 2 planets"},
        {"63.7 and 31 850", "63,7 and 31 850"},
    };
    // A point is changed only between a number's digits, or after a space or minus and before
    // digits. Points in file names, after words or at the end of a sentence stay.
    for (const Case& c : cases) {
        // With the flag clear the text must come back unchanged.
        EXPECT_EQ(LocaleDecimals(c.text), c.text);
        // The guard lives for one pass of the loop, so the next case starts with the flag clear
        // again.
        CommaGuard comma(true);
        EXPECT_EQ(LocaleDecimals(c.text), c.comma);
    }
}
