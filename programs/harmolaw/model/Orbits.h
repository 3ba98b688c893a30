// The arithmetic of harmolaw's orbits in the units of the reference circle
// (gravitational parameter 1, radius 1, circular speed 1, periods counted in
// revolutions of the circle): the relations between the speed at a start
// point, the semimajor axis and the period, the entries of the main window
// and of the experiment windows with their ranges, and the orbits that start
// from their own pericentres. Plain C++.
#pragma once

#include <string>

namespace harmo {

constexpr double Pi = 3.14159265358979;
constexpr double TwoPi = 6.28318530717958;
constexpr double TwoThirds = 0.6666666666666666;

// The quantity a box holds.
enum InputKind { InputVelocity = -1, InputSemiaxis = 0, InputPeriod = 1 };

// An orbit that starts at distance 1, perpendicular to the radius, with speed v.
double SemiaxisOfVelocity(double v);  // 1 / (2 - v^2)
double VelocityOfSemiaxis(double a);  // sqrt(2 - 1/a), 0 below a = 1/2
double PeriodOfSemiaxis(double a);    // sqrt(a^3)
double SemiaxisOfPeriod(double T);    // T^(2/3)

// ---- The main window's entry ----

// Speed v at the start point, its square and the semimajor axis in single
// precision, the period: always a = 1/(2 - v^2), T = a^1.5 up to rounding.
struct MainEntry {
    double v = 0;
    float v2 = 0;
    float a = 0;
    double T = 0;
};
// The bar moves in velocity: v = position / 20000, 0.35 to 1.37.
constexpr int MainBarMin = 7000, MainBarMax = 27400, MainBarStart = 26457;
MainEntry MainEntryFromBar(int position);
MainEntry MainEntryFromVelocity(double v);
MainEntry MainEntryFromSemiaxis(float a);
MainEntry MainEntryFromPeriod(double T);
// The bar's place for an entry: nearest(v x 20000), within the bar.
int MainBarFor(const MainEntry& e);

// What leaving a box does with the value typed.
struct RangeRule {
    double Low, High;
    std::string Message, Title;
    // The box after a refusal: the bound in its pattern.
    std::string LowPattern = "0.0###", HighPattern = "0.0###";
};
// The main window's ranges by input kind (velocity compared in double
// precision, the semimajor axis as a Single against the Singles of its
// bounds, the period in double precision).
const RangeRule& MainRange(int kind);
// -1 below the range, 1 above, 0 inside.
int MainRangeSide(int kind, double typed);

// The value of the entered quantity.
double EnteredValue(const MainEntry& e, int kind);

// ---- A box's text ----

// The number in a box, read with the user's separator; nothing when the text
// holds no number at all (empty, or only a separator).
bool ReadBoxNumber(const std::string& text, double& value);

// ---- Orbits from a common start point ----

struct CommonOrbit {
    double v = 0, a = 0, T = 0;
    double Key(int kind) const { return kind == InputVelocity ? v : kind == InputSemiaxis ? a : T; }
};
CommonOrbit CommonFromVelocity(double v);
CommonOrbit CommonFromSemiaxis(double a);
CommonOrbit CommonFromPeriod(double T);
CommonOrbit CommonFrom(int kind, double value);
// The eccentricity |1 - v^2| computed as sqrt(1 - p/a) in single precision,
// never the root of a negative number.
float CommonEccentricity(double v);
// A period of a default set passed through its display "#.#" and read back.
double PeriodThroughText(double T);

// The ranges of the common-point windows: the sequential window's bar runs
// 7000..27000 in velocity for every kind; the simultaneous window's bar in
// the typed quantity.
struct CommonBar {
    int Min, Max, Start;
    double Divisor;
};
CommonBar CommonSeqBar();
CommonBar CommonSimBar(int kind);
const RangeRule& CommonSeqRange(int kind);
const RangeRule& CommonSimRange(int kind);
int RangeSide(const RangeRule& r, double typed);

// ---- Orbits from their own pericentres ----

struct PericentreOrbit {
    double a = 0, v0 = 0, T = 0, e = 0, r0 = 0;
    double Key(int kind) const { return kind == InputPeriod ? T : a; }
    double Apocentre() const { return 2 * a - r0; }
    double SemiMinor() const;
};
// r0 = a(1 - e), v0 = sqrt((1 + e)/r0), T = a^1.5.
PericentreOrbit PericentreFromSemiaxis(double a, double e);
PericentreOrbit PericentreFromPeriod(double T, double e);

struct ArbitraryBar {
    int Min, Max, Start;
    double Divisor;
};
ArbitraryBar ArbitraryBarFor(int kind); // semimajor axis or period
constexpr int EccBarMin = 0, EccBarMax = 8000;
const RangeRule& ArbitraryRange(int kind);
const RangeRule& EccentricityRange();

} // namespace harmo
