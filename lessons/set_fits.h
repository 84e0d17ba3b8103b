#pragma once
// What the fits of the lessons' answer sets share. A type whose problems
// come back with the same few keys has its sets weighed once over every
// problem it asks: a student who remembers earlier keys (their last digits
// with their rank among the four, the rates they took) would pick the
// choice that shows what keys showed, so a set is drawn more or less often
// by a factor for each such feature of its slips, moved pass by pass till
// the feature stands on the slips about three times as often as on the
// keys (as often per choice).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// One pass's move of a feature's factor: times the ratio of `perKey` times
// how often keys show the feature to how often the slips of the sets as
// drawn show it, to the power `power` (a half: the square root), within
// [least, most]; a feature no slip shows yet, `growth` times (up to most).
struct FactorStep {
    double least = 0, most = 0, growth = 1, power = 0.5, perKey = 3;
    double operator()(double factor, double keys, double slips) const {
        if (!(slips > 0)) return std::min(most, growth * factor);
        const double ratio = perKey * keys / slips;
        return std::clamp(factor * (power == 0.5 ? std::sqrt(ratio) : std::pow(ratio, power)), least, most);
    }
    // Every feature's factor moved one pass (`keys` and `slips` by feature);
    // one that no key shows is set to `noKey`.
    void Move(std::span<double> factors, std::span<const double> keys, std::span<const double> slips,
              double noKey) const {
        for (size_t x = 0; x < factors.size(); ++x)
            factors[x] = keys[x] > 0 ? (*this)(factors[x], keys[x], slips[x]) : noKey;
    }
};

// A type's typical key: the middle one of `keys` (each amount with how
// often it is asked), where half of them lie at or below it.
inline double MiddleKey(std::vector<std::pair<double, double>> keys) {
    std::sort(keys.begin(), keys.end());
    double all = 0, below = 0, middle = 0;
    for (const auto& k : keys) all += k.second;
    for (const auto& [key, share] : keys) {
        middle = key;
        below += share;
        if (below >= all / 2) break;
    }
    return middle;
}

// The sets one draw picks from, [first, last) of those listed, and how
// often over the type it is drawn.
struct FitGroup {
    double chance = 0;
    size_t first = 0, last = 0;
};

// Each listed set's share of the draws as the sets are weighed now:
// `weigh(i)` the weight of set i (kept in `weights`), then `tally(i,
// share)`, its group's chance times its weight over the group's. A group
// of no weight is passed over.
template <class Weigh, class Tally>
void ForEachDrawnShare(std::span<const FitGroup> groups, std::vector<double>& weights, Weigh&& weigh, Tally&& tally) {
    for (const FitGroup& g : groups) {
        double sum = 0;
        for (size_t i = g.first; i < g.last; ++i) sum += weights[i] = weigh(i);
        if (!(sum > 0)) continue;
        for (size_t i = g.first; i < g.last; ++i) tally(i, g.chance * weights[i] / sum);
    }
}

// A fit kept for each of a lesson's schedule types (2, 3 and 4), made by
// `Make` the first time that type is asked: a type asked alone does not
// pay for the others' fits.
template <class Fit, Fit (*Make)(int)>
const Fit& FitOfType(int type) {
    if (type == 2) {
        static const Fit fit = Make(2);
        return fit;
    }
    if (type == 3) {
        static const Fit fit = Make(3);
        return fit;
    }
    static const Fit fit = Make(4);
    return fit;
}
