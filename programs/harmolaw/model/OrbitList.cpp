/*
 * Builds the row texts of the orbit lists and the default and example sets, each set made from a
 * list of periods. Common-point sets pass each period through its "#.#" display and read it back
 * before deriving velocity and semimajor axis. Pericentre sets pair each period with the
 * eccentricity of the same index.
 */
#include "OrbitList.h"

#include "Numbers.h"

namespace harmo {

namespace {
// The separator that joins the three formatted columns of every row.
const std::string Gap(8, ' ');
}

std::string CommonRow(const CommonOrbit& o, const char* periodPattern)
{
    return orr::Format(o.v, "0.000") + Gap + orr::Format(o.a, "#0.000") + Gap + orr::Format(o.T, periodPattern);
}

std::string ArbitraryRow(const PericentreOrbit& o, const char* semiaxisPattern)
{
    return orr::Format(o.a, semiaxisPattern) + Gap + orr::Format(o.e, "0.000") + Gap + orr::Format(o.T, "#0.000");
}

std::vector<CommonOrbit> CommonSet(const std::vector<double>& periods)
{
    std::vector<CommonOrbit> out;
    // The orbit is derived from the period as read back from its one-decimal text, not from T
    // itself. A text without a digit keeps T.
    for (double T : periods) out.push_back(CommonFromPeriod(PeriodThroughText(T)));
    return out;
}

std::vector<PericentreOrbit> ArbitrarySet(const std::vector<double>& periods, const std::vector<double>& e)
{
    std::vector<PericentreOrbit> out;
    // Periods and eccentricities are paired by index, and the loop runs over the periods.
    for (size_t i = 0; i < periods.size(); ++i) out.push_back(PericentreFromPeriod(periods[i], e[i]));
    return out;
}

// Every common-point default set goes through CommonSet, so its periods are the values read back
// from text.
std::vector<CommonOrbit> CommonSeqDefaults() { return CommonSet({0.5, 2, 3, 4, 6, 8}); }
std::vector<CommonOrbit> CommonSimDefaults() { return CommonSet({2, 4, 8}); }
std::vector<CommonOrbit> MultiplePeriods() { return CommonSet({2, 3, 4, 6}); }
std::vector<CommonOrbit> LongPeriodOrbits() { return CommonSet({5, 6, 7, 8, 10, 12}); }
std::vector<PericentreOrbit> ArbitrarySeqDefaults() { return ArbitrarySet({0.5, 2, 4, 8}, {0, 0, 0, 0}); }
std::vector<PericentreOrbit> ArbitrarySimDefaults() { return ArbitrarySet({1, 2, 4, 8}, {0.6, 0.6, 0.6, 0.6}); }
std::vector<PericentreOrbit> EqualPeriods() { return ArbitrarySet({1, 1, 1}, {0.3, 0.5, 0.7}); }
std::vector<PericentreOrbit> CircularOrbits() { return ArbitrarySet({2, 4, 8}, {0, 0, 0}); }

} // namespace harmo
