#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

namespace orr {

bool DecimalComma = false;

namespace {

double roundHalfEven(double x)
{
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(x);
}

template <typename T> T clampRound(double x, double lo, double hi)
{
    if (std::isnan(x)) return 0;
    double r = roundHalfEven(x);
    if (r < lo) r = lo;
    if (r > hi) r = hi;
    return static_cast<T>(r);
}

// Digits of |x| rounded to 15 significant digits, as a decimal string with an
// exponent: value = 0.d1d2...d15 x 10^exp10. Rounding a shown digit then works
// on the decimal text, so 1.005 shown with two decimals gives 1.01, as a
// reader of the number expects.
struct DecimalDigits {
    std::string digits; // 15 digits, no point
    int exp10 = 0;      // position of the point: value = 0.digits * 10^exp10
};

DecimalDigits decimalDigits(double ax)
{
    DecimalDigits d;
    if (ax == 0) {
        d.digits = std::string(15, '0');
        d.exp10 = 1;
        return d;
    }
    // d.dddddddddddddde+XX, with a point whatever the C library's locale.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr);
    const auto epos = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, epos - 2);
    int e = 0;
    const char* ex = s.c_str() + epos + 1;
    if (*ex == '+') ++ex; // from_chars takes a minus sign only
    std::from_chars(ex, s.c_str() + s.size(), e);
    d.exp10 = e + 1;
    return d;
}

// Round the decimal digits at `fracDigits` places after the point, half away
// from zero; returns the integer part and fraction part digit strings.
void roundFixed(double ax, int fracDigits, std::string& intPart, std::string& fracPart)
{
    DecimalDigits d = decimalDigits(ax);
    // Build a digit string with the point after position `pointAt`.
    std::string all = d.digits;
    int pointAt = d.exp10;
    if (pointAt <= 0) {
        all = std::string(-pointAt + 1, '0') + all;
        pointAt = 1;
    }
    if (static_cast<int>(all.size()) < pointAt + fracDigits + 1)
        all += std::string(pointAt + fracDigits + 1 - all.size(), '0');
    int keep = pointAt + fracDigits;
    bool up = all[keep] >= '5';
    std::string kept = all.substr(0, keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') { kept[i] = '0'; --i; }
        if (i >= 0) kept[i]++;
        else { kept.insert(kept.begin(), '1'); ++pointAt; }
    }
    intPart = kept.substr(0, pointAt);
    fracPart = kept.substr(pointAt);
    // Drop leading zeros of the integer part (the pattern decides what stays).
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

// The power of ten just above the magnitude of a decimal number text ("123.4"
// gives 3, ".05" gives -1, "1e400" gives 401); zero digits give 0.
long decimalMagnitude(const char* p, const char* end)
{
    long lead = 0;       // digits before the point, leading zeros left out
    long zeros = 0;      // zeros after the point before the first other digit
    bool seen = false, point = false;
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') { point = true; continue; }
        if (!seen && *p == '0') { if (point) ++zeros; continue; }
        seen = true;
        if (!point) ++lead;
    }
    if (!seen) return 0;
    long e = 0;
    if (p < end) {
        ++p;
        bool neg = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-')) ++p;
        for (; p < end; ++p) e = std::min(e * 10 + (*p - '0'), 100000L);
        if (neg) e = -e;
    }
    return (lead > 0 ? lead : -zeros) + e;
}

std::string formatElapsed(double days)
{
    // An elapsed time: the hours go on past a day instead of starting again,
    // so that a 25-hour flight never reads as one hour. Held at 4E8 days,
    // which no run reaches, so that the count cannot overflow.
    double secs = std::min(std::fabs(days), 4e8) * 86400.0;
    if (!(secs >= 0)) secs = 0; // NaN
    const long long total = std::llround(secs);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    return buf;
}

std::string expText(std::string s)
{
    // The shortest form writes "1.5e-05" or "1e+20"; files want "1.5E-05", "1E+20".
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string numTextDigits(double x, int digits)
{
    if (std::isnan(x)) return " NaN";
    if (std::isinf(x)) return x > 0 ? " Inf" : "-Inf";
    std::string sign = x < 0 ? "-" : " ";
    double ax = std::fabs(x);
    if (ax == 0) return " 0";
    // The %g form of printf, with a point whatever the C library's locale.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::general, digits);
    std::string s = expText(std::string(buf, r.ptr));
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    return sign + s;
}

} // namespace

int CInt(double x) { return clampRound<int>(x, -32768.0, 32767.0); }
long CLng(double x) { return clampRound<long>(x, -2147483648.0, 2147483647.0); }
int nearest(double x) { return clampRound<int>(x, double(INT_MIN), double(INT_MAX)); }

long IntDiv(double a, double b)
{
    long ia = CLng(a), ib = CLng(b);
    if (ib == 0) return 0;
    return ia / ib;
}

std::string Format(double x, const std::string& pattern)
{
    if (pattern == "h:nn:ss") return formatElapsed(x);
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";

    auto dot = pattern.find('.');
    std::string intPat = dot == std::string::npos ? pattern : pattern.substr(0, dot);
    std::string fracPat = dot == std::string::npos ? "" : pattern.substr(dot + 1);
    int minInt = 0;
    for (char c : intPat)
        if (c == '0') ++minInt;
    int fracAll = 0, fracMin = 0;
    for (char c : fracPat) {
        if (c == '0' || c == '#') ++fracAll;
        if (c == '0') fracMin = fracAll; // zeros stand before the #s
    }

    std::string ip, fp;
    roundFixed(std::fabs(x), fracAll, ip, fp);
    while (static_cast<int>(fp.size()) > fracMin && !fp.empty() && fp.back() == '0') fp.pop_back();
    if (static_cast<int>(ip.size()) < minInt) ip = std::string(minInt - ip.size(), '0') + ip;

    bool zero = ip.find_first_not_of('0') == std::string::npos &&
                fp.find_first_not_of('0') == std::string::npos;
    std::string out = (x < 0 && !zero) ? "-" : "";
    out += ip;
    if (dot != std::string::npos) {
        out += DecimalComma ? ',' : '.';
        out += fp;
    }
    return out;
}

std::string NumText(double x) { return numTextDigits(x, 15); }
std::string NumTextSingle(float x) { return numTextDigits(static_cast<double>(x), 7); }

std::string IntText(long n)
{
    std::string s = std::to_string(n < 0 ? -n : n);
    return (n < 0 ? "-" : " ") + s + " ";
}

double Val(const std::string& text)
{
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false, point = false;
    while (i < s.size()) {
        char c = s[i];
        if (c >= '0' && c <= '9') { num += c; digits = true; ++i; }
        else if (c == '.' && !point) { num += c; point = true; ++i; }
        else break;
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
        size_t start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ex += s[j++];
        if (j > start) num += ex;
    }
    // A number too large for a double is read as the largest one of its sign
    // rather than as an infinity that no later check or sum could handle.
    double v = 0;
    ReadPointNumber(num, v);
    if (std::isinf(v)) return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return v;
}

double BoxVal(std::string text)
{
    for (char& c : text)
        if (c == ',') c = '.';
    return Val(text);
}

bool BoxHoldsDigit(const std::string& text)
{
    for (char c : text)
        if (c >= '0' && c <= '9') return true;
    return false;
}

bool ReadPointNumber(std::string_view text, double& x)
{
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // Only digits and a point may start the number: from_chars would also
    // take "inf", "nan" and a second sign, which no file or box holds.
    if (p == end || !((*p >= '0' && *p <= '9') || *p == '.')) return false;
    double v = 0;
    const auto r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ptr != end) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range, the value is left alone: the digits before the
        // exponent and the exponent tell an overflow from an underflow, as
        // strtod would give them (an infinity, or zero).
        v = decimalMagnitude(p, end) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc()) {
        return false;
    }
    x = negative ? -v : v;
    return true;
}

std::string LocaleDecimals(std::string text)
{
    if (!DecimalComma) return text;
    auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '.' || !digit(i + 1)) continue;
        const char before = i > 0 ? text[i - 1] : ' ';
        const bool afterDigit = before >= '0' && before <= '9';
        const bool startsNumber = before == ' ' || before == '(' || before == '-';
        if (afterDigit || startsNumber) text[i] = ',';
    }
    return text;
}

bool IsDecimalCommaText(const std::string& formatted) { return Val(formatted) != 1.2; }

} // namespace orr
