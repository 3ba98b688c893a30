/*
 * Computes, in reference-circle units, how an orbit's start speed, semimajor axis and period
 * follow from one another, and supplies the bar limits and range rules the windows use. The main
 * window's entry keeps the square of the speed and the semimajor axis in single precision, and
 * each MainEntryFrom function rounds at the same places. Windows place their bar with MainBarFor
 * and check typed values with MainRangeSide or RangeSide. Common-point orbits start at distance 1
 * with speed v. Pericentre orbits derive their start radius and speed from a and e.
 */
#include "Orbits.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace harmo {

double SemiaxisOfVelocity(double v) { return 1.0 / (2.0 - v * v); }

double VelocityOfSemiaxis(double a)
{
    // Below a = 1/2 the square would be negative, so 0 is returned instead of a root.
    const double v2 = 2.0 - 1.0 / a;
    return v2 > 0 ? std::sqrt(v2) : 0.0;
}

// Kepler's third law with the reference circle's period as the unit: a = 4 gives T = 8.
double PeriodOfSemiaxis(double a) { return std::sqrt(a * a * a); }

// The inverse of the above: T = 8 gives a = 4.
double SemiaxisOfPeriod(double T) { return std::pow(T, TwoThirds); }

// ---- The main window's entry ----

MainEntry MainEntryFromVelocity(double v)
{
    MainEntry e;
    e.v = v;
    // v^2 and a are computed in float, so a carries the rounding of the single-precision square,
    // and T is then taken from that float a. For example, v = 1.2 gives v2 = 1.44f and a ≈
    // 1.7857f.
    e.v2 = float(v * v);
    e.a = 1.0f / (2.0f - e.v2);
    e.T = PeriodOfSemiaxis(double(e.a));
    return e;
}

// Position 20000 gives v = 1, the circular orbit. MainBarStart 26457 gives v = 1.32285.
MainEntry MainEntryFromBar(int position) { return MainEntryFromVelocity(position / 20000.0); }

MainEntry MainEntryFromSemiaxis(float a)
{
    MainEntry e;
    e.a = a;
    e.v2 = float(2.0 - 1.0 / double(a));
    // The max keeps the root defined when a < 1/2 makes v2 negative, and v then stays 0.
    e.v = std::sqrt(std::max(0.0, double(e.v2)));
    e.T = PeriodOfSemiaxis(double(a));
    return e;
}

MainEntry MainEntryFromPeriod(double T)
{
    MainEntry e;
    e.T = T;
    e.a = float(SemiaxisOfPeriod(T));
    e.v2 = float(2.0 - 1.0 / double(e.a));
    e.v = std::sqrt(std::max(0.0, double(e.v2)));
    return e;
}

int MainBarFor(const MainEntry& e)
{
    // An entry with v = 1.25 gives 25000. Positions outside the span are pulled to 7000 or 27400.
    return std::clamp(orr::nearest(e.v * 20000), MainBarMin, MainBarMax);
}

const RangeRule& MainRange(int kind)
{
    static const RangeRule velocity{0.35, 1.37, "Admissible values are between 0.35 and 1.37", "Initial Velocity"};
    static const RangeRule semiaxis{0.533, 8.123, "Admissible values are between 0.533 and 8.123", "Semimajor Axis"};
    // The message names 0.390 and 23.00; the box takes 0.389 to 23.153, the
    // periods at the ends of the bar.
    static const RangeRule period{0.389, 23.153, "Admissible values are between 0.390 and 23.00",
                                  "Period of Revolution", "0.0###", "#0.0###"};
    // Any kind other than velocity or semiaxis falls through to the period rule.
    return kind == InputVelocity ? velocity : kind == InputSemiaxis ? semiaxis : period;
}

int MainRangeSide(int kind, double typed)
{
    const RangeRule& r = MainRange(kind);
    if (kind == InputSemiaxis) {
        // Stored as a Single and compared with the Singles of the bounds.
        const float a = float(typed);
        if (a < float(r.Low)) return -1;
        if (a > float(r.High)) return 1;
        return 0;
    }
    return RangeSide(r, typed);
}

double EnteredValue(const MainEntry& e, int kind)
{
    return kind == InputVelocity ? e.v : kind == InputSemiaxis ? double(e.a) : e.T;
}

int RangeSide(const RangeRule& r, double typed)
{
    if (typed < r.Low) return -1;
    if (typed > r.High) return 1;
    return 0;
}

bool ReadBoxNumber(const std::string& text, double& value)
{
    // A text without a digit is refused before parsing. A parsed value that is not finite is also
    // refused, but value has already been overwritten by then.
    if (!orr::BoxHoldsDigit(text)) return false;
    value = orr::BoxVal(text);
    return std::isfinite(value);
}

// ---- Common start point ----

CommonOrbit CommonFromVelocity(double v)
{
    const double a = SemiaxisOfVelocity(v);
    return {v, a, PeriodOfSemiaxis(a)};
}

CommonOrbit CommonFromSemiaxis(double a) { return {VelocityOfSemiaxis(a), a, PeriodOfSemiaxis(a)}; }

CommonOrbit CommonFromPeriod(double T)
{
    const double a = SemiaxisOfPeriod(T);
    return {VelocityOfSemiaxis(a), a, T};
}

CommonOrbit CommonFrom(int kind, double value)
{
    return kind == InputVelocity ? CommonFromVelocity(value)
           : kind == InputSemiaxis ? CommonFromSemiaxis(value)
                                   : CommonFromPeriod(value);
}

float CommonEccentricity(double v)
{
    const float p = float(v * v);
    const float a = 1.0f / (2.0f - p);
    // 1 - p/a is (1 - v^2)^2, which round-off can take just below zero.
    const float d = 1.0f - p / a;
    // Example: v = 1.2 gives p = 1.44, a ≈ 1.786, d = 1 - 0.8064 = 0.1936 and e = 0.44.
    return d > 0 ? std::sqrt(d) : 0.0f;
}

double PeriodThroughText(double T)
{
    // v starts as T, so when the display holds no digit the period is kept unchanged.
    double v = T;
    ReadBoxNumber(orr::Format(T, "#.#"), v);
    return v;
}

// Start 25400 over divisor 20000 is v = 1.27, and the ends are v = 0.35 and 1.35.
CommonBar CommonSeqBar() { return {7000, 27000, 25400, 20000}; }

CommonBar CommonSimBar(int kind)
{
    // The semiaxis bar runs 1650/3000 = 0.55 to 24000/3000 = 8 with start a = 4. The period bar
    // runs 400/1000 = 0.4 to 20 with start T = 5.
    if (kind == InputSemiaxis) return {1650, 24000, 12000, 3000};
    if (kind == InputPeriod) return {400, 20000, 5000, 1000};
    return {7000, 27000, 25400, 20000};
}

const RangeRule& CommonSeqRange(int kind)
{
    static const RangeRule velocity{0.35, 1.35, "Admissible values are between 0.35 and 1.35", "Initial Velocity"};
    static const RangeRule semiaxis{0.533, 5.634, "Admissible values are between 0.533 and 5.634", "Semimajor Axis"};
    static const RangeRule period{0.389, 13.372, "Admissible values are between 0.390 and 13.37",
                                  "Period of Revolution", "0.0###", "#0.0###"};
    return kind == InputVelocity ? velocity : kind == InputSemiaxis ? semiaxis : period;
}

const RangeRule& CommonSimRange(int kind)
{
    static const RangeRule velocity{0.35, 1.35, "Admissible values are between 0.35 and 1.35", "Initial Velocity",
                                    "0.0#####", "0.0#####"};
    static const RangeRule semiaxis{0.55, 8, "Admissible values are between 0.55 and 8.0", "Semimajor Axis",
                                    "0.0#####", "0.0#####"};
    static const RangeRule period{0.4, 20, "Admissible values are between 0.4 and 20.0", "Period of Revolution",
                                  "0.0#####", "0.0#####"};
    return kind == InputVelocity ? velocity : kind == InputSemiaxis ? semiaxis : period;
}

// ---- Own pericentres ----

double PericentreOrbit::SemiMinor() const { return a * std::sqrt(std::max(0.0, 1 - e * e)); }

PericentreOrbit PericentreFromSemiaxis(double a, double e)
{
    PericentreOrbit o;
    o.a = a;
    o.e = e;
    o.T = PeriodOfSemiaxis(a);
    // The pericentre distance and the vis-viva speed there: v0^2 = 2/r0 - 1/a = (1 + e)/r0. For
    // example, a = 4 and e = 0.5 give r0 = 2 and v0 = sqrt(0.75) ≈ 0.866.
    o.r0 = a * (1 - e);
    o.v0 = std::sqrt((1 + e) / o.r0);
    return o;
}

PericentreOrbit PericentreFromPeriod(double T, double e)
{
    PericentreOrbit o = PericentreFromSemiaxis(SemiaxisOfPeriod(T), e);
    // T is set back to the given value, replacing the one recomputed from a.
    o.T = T;
    return o;
}

ArbitraryBar ArbitraryBarFor(int kind)
{
    // These are the same limits as the simultaneous common-point bar: a 0.55 to 8 with start 4, or
    // T 0.4 to 20 with start 5.
    if (kind == InputPeriod) return {400, 20000, 5000, 1000};
    return {1650, 24000, 12000, 3000};
}

const RangeRule& ArbitraryRange(int kind)
{
    static const RangeRule semiaxis{0.55, 8.0, "Admissible values are between 0.55 and 8.0", "Semimajor Axis",
                                    "0.0######", "0.0######"};
    static const RangeRule period{0.4, 20.0, "Admissible values are between 0.4 and 20.0", "Period of Revolution",
                                  "0.0######", "#0.0######"};
    // Any kind but period gets the semimajor axis rule.
    return kind == InputPeriod ? period : semiaxis;
}

const RangeRule& EccentricityRange()
{
    static const RangeRule e{0.0, 0.80, "Admissible values are between 0.0 and 0.80", "Eccentricity:", "0.0######",
                             "0.0######"};
    return e;
}

} // namespace harmo
