#pragma once
// Whether two choices are written alike (as many numbers, each with as
// many decimals, whole where the other's is): what the choice builder asks
// of every distractor it writes, so that none is told apart by its form.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/helpers.h"

namespace choice_parts {

inline std::int64_t powerOf10(int d) {
    std::int64_t p = 1;
    for (int k = 0; k < d; ++k) p *= 10;
    return p;
}

// x in units of the d-th decimal place, rounded as the lessons round.
inline std::int64_t unitsOf(double x, int d) { return RoundHalfAway(RoundTo(x, d) * double(powerOf10(d))); }

// The same count of numbers, each with as many decimals, all zeros alike;
// the numbers of both texts already read.
inline bool writtenAlike(const std::vector<NumberToken>& x, const std::vector<NumberToken>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].decimals != y[i].decimals) return false;
        const std::int64_t scale = powerOf10(x[i].decimals);
        if ((unitsOf(x[i].value, x[i].decimals) % scale == 0) != (unitsOf(y[i].value, y[i].decimals) % scale == 0))
            return false;
    }
    return true;
}

}  // namespace choice_parts
