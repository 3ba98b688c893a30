// The list of orbits of an experiment window, sorted by the quantity typed
// (for these orbits the velocity, the semimajor axis and the period all grow
// together), with the texts of its rows and the default and example sets.
#pragma once

#include "Orbits.h"

#include <string>
#include <vector>

namespace harmo {

template <class Orbit>
class OrbitList {
public:
    const std::vector<Orbit>& Orbits() const { return orbits_; }
    int Count() const { return int(orbits_.size()); }
    const Orbit& operator[](int i) const { return orbits_[size_t(i)]; }
    void Assign(std::vector<Orbit> orbits) { orbits_ = std::move(orbits); }

    // Inserts before the first orbit whose key is strictly greater, so an
    // orbit with an equal key goes after the listed ones. Returns its index.
    int Add(const Orbit& o, int kind)
    {
        size_t k = 0;
        while (k < orbits_.size() && !(orbits_[k].Key(kind) > o.Key(kind))) ++k;
        orbits_.insert(orbits_.begin() + long(k), o);
        return int(k);
    }
    // Removes the orbit of a row; refused (false) with no row selected, a row
    // out of the list, or one orbit left, so the list is never empty.
    bool Remove(int row)
    {
        if (Count() < 2 || row < 0 || row >= Count()) return false;
        orbits_.erase(orbits_.begin() + row);
        return true;
    }

private:
    std::vector<Orbit> orbits_;
};

using CommonList = OrbitList<CommonOrbit>;
using ArbitraryList = OrbitList<PericentreOrbit>;

// Row texts: velocity, semimajor axis and period (the common point), or
// semimajor axis, eccentricity and period, eight blanks apart.
std::string CommonRow(const CommonOrbit& o, const char* periodPattern = "#0.000");
std::string ArbitraryRow(const PericentreOrbit& o, const char* semiaxisPattern = "#0.000");

// Orbits given by their periods (each through its display "#.#").
std::vector<CommonOrbit> CommonSet(const std::vector<double>& periods);
std::vector<PericentreOrbit> ArbitrarySet(const std::vector<double>& periods, const std::vector<double>& e);

// The default and example sets.
std::vector<CommonOrbit> CommonSeqDefaults();   // 0.5, 2, 3, 4, 6, 8
std::vector<CommonOrbit> CommonSimDefaults();   // 2, 4, 8
std::vector<CommonOrbit> MultiplePeriods();     // 2, 3, 4, 6
std::vector<CommonOrbit> LongPeriodOrbits();    // 5, 6, 7, 8, 10, 12
std::vector<PericentreOrbit> ArbitrarySeqDefaults(); // 0.5, 2, 4, 8, circular
std::vector<PericentreOrbit> ArbitrarySimDefaults(); // 1, 2, 4, 8, e = 0.6
std::vector<PericentreOrbit> EqualPeriods();         // 1, 1, 1, e = 0.3, 0.5, 0.7
std::vector<PericentreOrbit> CircularOrbits();       // 2, 4, 8, circular

} // namespace harmo
