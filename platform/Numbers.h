// Number conversions shared by every program: rounding to the integer types
// the windows work in, the display patterns, and the number text of files.
// Plain C++ so that models and file formats can use it without a display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orr {

// Set at start-up when the user's locale writes decimals with a comma. Key
// filters then accept a comma (and put one in for a typed point) and Format
// writes one; files always hold a point.
extern bool DecimalComma;

// Round half to even, clamped into the 16-bit range (NaN gives 0), so that a
// typed value or a long run can never overflow a pixel place or a counter.
int CInt(double x);
// The same into the 32-bit range.
long CLng(double x);
// Round half to even into a plain int (clamped to the int range).
int nearest(double x);

// Integer division as the programs write it with a backslash: both operands
// are rounded first, the quotient truncates toward zero. A zero divisor gives 0
// instead of a fault.
long IntDiv(double a, double b);

// A number in a display pattern: digit placeholders 0 (always shown) and #
// (shown when significant), one decimal point written as the locale's
// separator (a comma when DecimalComma is set), the last digit rounded half
// away from zero, a minus sign for a negative result. "h:nn:ss" writes a
// number of days as an elapsed time in hours, minutes and seconds, the hours
// counting on past 24 ("25:00:00").
std::string Format(double x, const std::string& pattern);

// Number text as files and Str write it: a blank for zero or more, otherwise a
// minus sign; up to 15 significant digits (7 for a Single); ".5" without the
// zero; an exponent form with a capital E, a sign and two or more digits for
// very small or very large magnitudes. Always a decimal point.
std::string NumText(double x);
std::string NumTextSingle(float x);
// A whole number as Print writes it: sign or blank, digits, one trailing blank.
std::string IntText(long n);

// The leading number of a text, read with a point whatever the locale; blanks
// are skipped, reading stops at the first character that cannot continue the
// number, and a text with no number gives 0. A number beyond the range of a
// double gives the largest double of its sign, never an infinity.
double Val(const std::string& text);

// The number a box's text holds, however its separator was written: the
// comma (the screen's separator in a comma locale, or a pasted one) and the
// point both read as the decimal point, then as Val reads. Only the digits
// 0-9 are digits: those of other scripts end the number as any letter does.
double BoxVal(std::string text);
// True when a box's text holds at least one of the digits 0-9: a lone
// separator or sign holds no number, and neither do digits of other scripts.
bool BoxHoldsDigit(const std::string& text);

// A text for the screen or paper that writes its numbers with a point (a
// message's admissible range, "1.414 units"), in the locale's separator: with
// DecimalComma set, a point between digits, or before a digit at the start of
// a number, becomes a comma; a point elsewhere (a file name's) stays.
std::string LocaleDecimals(std::string text);

// A whole text that is one number written with a point: an optional sign,
// digits with at most one point, an optional exponent with e or E. The C
// library's locale plays no part. A magnitude beyond the range of a double
// gives the infinity of its sign, one below it zero. False, with `x` left
// alone, for anything else (blanks, a comma, "inf", hexadecimal digits).
bool ReadPointNumber(std::string_view text, double& x);

// True when a locale that formats 1.2 as `formatted` (its own pattern "#.#")
// does not read back as 1.2 through Val, that is when it writes a comma.
bool IsDecimalCommaText(const std::string& formatted);

} // namespace orr
