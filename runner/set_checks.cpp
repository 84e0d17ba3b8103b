#include "runner/set_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// 10^-d as std::pow gives it, looked up for the decimals texts have.
double tenToMinus(int d) {
    static const std::array<double, 24> table = [] {
        std::array<double, 24> t{};
        for (int k = 0; k < int(t.size()); ++k) t[size_t(k)] = std::pow(10.0, -k);
        return t;
    }();
    return d >= 0 && d < int(table.size()) ? table[size_t(d)] : std::pow(10.0, -d);
}

// KeyAloneRelated for four whole amounts above nothing. A choice is a
// change of at most three others and at most three are changes of it: where
// the key is a change of all three others (or they all of it), none can be
// more often, and no more pairs need a test.
bool KeyAloneRelatedWhole(const std::array<long long, 4>& w) {
    for (long long per : {100, 200}) {
        std::array<int, 4> changedFrom{}, changedTo{};
        for (size_t o = 1; o < 4; ++o) {
            if (ChangedByWhole(w[0], w[o], per, per)) {
                ++changedTo[0];
                ++changedFrom[o];
            }
            if (ChangedByWhole(w[o], w[0], per, per)) {
                ++changedTo[o];
                ++changedFrom[0];
            }
        }
        if (changedFrom[0] == 0 && changedTo[0] == 0) continue;
        if (changedFrom[0] == 3 || changedTo[0] == 3) return true;
        // Whether another is a change of the others more often than the key
        // (or the key of none), and the same for changes of it: once both
        // are known, the pairs left are not tested.
        bool fromBeaten = changedFrom[0] == 0, toBeaten = changedTo[0] == 0;
        for (size_t f = 1; f < 4 && !(fromBeaten && toBeaten); ++f)
            for (size_t t = 1; t < 4; ++t)
                if (f != t && ChangedByWhole(w[f], w[t], per, per)) {
                    if (++changedFrom[t] > changedFrom[0]) fromBeaten = true;
                    if (++changedTo[f] > changedTo[0]) toBeaten = true;
                }
        if (!fromBeaten || !toBeaten) return true;
    }
    return false;
}

}  // namespace

bool PercentChangeEitherWay(const std::vector<NumberToken>& a, const std::vector<NumberToken>& b) {
    if (a.empty() || b.empty()) return false;
    const double y = a[0].value, x = b[0].value;
    // Half a unit of the last place of each as written, a little widened.
    const double withinX = tenToMinus(b[0].decimals) / 2 * (1 + 1e-9) + 1e-12;
    const double withinY = tenToMinus(a[0].decimals) / 2 * (1 + 1e-9) + 1e-12;
    auto changeOf = [](double from, double to, double per, double within) {
        return from > 0 && ChangedByParts(from, to, per, within);
    };
    for (double per : {100.0, 200.0})
        if (changeOf(y, x, per, withinX) || changeOf(x, y, per, withinY)) return true;
    return false;
}

bool KeyNearest(const std::array<double, 4>& distance) {
    for (size_t c = 1; c < 4; ++c)
        if (distance[c] <= distance[0]) return false;
    return true;
}

bool KeyMiddleNearestMidrange(const std::array<double, 4>& x) {
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    if (x[0] == *lo || x[0] == *hi) return false;
    const double mid = (*lo + *hi) / 2;
    for (size_t c = 1; c < 4; ++c)
        if (x[c] != *lo && x[c] != *hi && std::fabs(x[c] - mid) < std::fabs(x[0] - mid)) return false;
    return true;
}

namespace {
// How far choice c lies from the mean of the other three.
double OffMeanOfOthers(const std::array<double, 4>& x, size_t c) {
    double others = 0;
    for (size_t o = 0; o < 4; ++o)
        if (o != c) others += x[o];
    return std::fabs(x[c] - others / 3);
}
}  // namespace

bool KeyCentral(const std::array<double, 4>& x) {
    const double key = OffMeanOfOthers(x, 0);
    for (size_t c = 1; c < 4; ++c)
        if (OffMeanOfOthers(x, c) <= key) return false;
    return true;
}

bool KeyFarthest(const std::array<double, 4>& x) {
    const double key = OffMeanOfOthers(x, 0);
    for (size_t c = 1; c < 4; ++c)
        if (OffMeanOfOthers(x, c) > key) return false;
    return true;
}

SetCloseness ClosenessOf(const std::array<double, 4>& logs) {
    constexpr std::array<std::array<size_t, 2>, 6> kPairs{{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
    std::array<double, 6> gap{};
    double closest = 1e300;
    // (Both loops worked out pair by pair: a set's closeness is asked for
    // every set a table's slips make.)
#pragma GCC unroll 6
    for (size_t p = 0; p < 6; ++p) {
        gap[p] = std::fabs(logs[kPairs[p][1]] - logs[kPairs[p][0]]);
        closest = std::min(closest, gap[p]);
    }
    static const double kTenth = std::log1p(0.10) + 1e-12;
    SetCloseness s;
#pragma GCC unroll 6
    for (size_t p = 0; p < 6; ++p) {
        const size_t a = kPairs[p][0], b = kPairs[p][1];
        if (gap[p] <= closest + 1e-12) {
            const size_t low = logs[a] < logs[b] ? a : b;
            s.lowerOfClosest |= 1u << low;
            s.higherOfClosest |= 1u << (a + b - low);
        }
        if (gap[p] <= kTenth) {
            ++s.withinTenth[a];
            ++s.withinTenth[b];
        }
    }
    return s;
}

std::array<int, 4> DigitsSharedWithOthers(const std::array<std::string, 4>& texts, bool fromRight) {
    std::array<std::string, 4> digits;
    for (size_t c = 0; c < 4; ++c)
        for (char ch : texts[c])
            if (ch >= '0' && ch <= '9') digits[c] += ch;
    std::array<int, 4> shared{};
    for (size_t c = 0; c < 4; ++c)
        for (size_t o = 0; o < 4; ++o) {
            if (o == c) continue;
            const std::string& a = digits[c];
            const std::string& b = digits[o];
            const size_t m = std::min(a.size(), b.size());
            for (size_t x = 0; x < m; ++x)
                shared[c] += fromRight ? a[a.size() - 1 - x] == b[b.size() - 1 - x] : a[x] == b[x];
        }
    return shared;
}

bool KeyAloneRelated(const std::array<double, 4>& x, bool knownWhole) {
    // Whole amounts above nothing (`knownWhole`: all four are, below 1e12),
    // as every money choice here is: tested in whole numbers.
    std::array<long long, 4> whole{};
    bool allWhole = true;
    for (size_t c = 0; c < 4; ++c) {
        allWhole = allWhole && (knownWhole || (x[c] > 0 && x[c] < 1e12 && IsWholeNumber(x[c])));
        if (allWhole) whole[c] = (long long)x[c];
    }
    if (allWhole) return KeyAloneRelatedWhole(whole);
    for (long long per : {100, 200}) {
        auto test = [&](size_t from, size_t to) {
            return allWhole ? ChangedByWhole(whole[from], whole[to], per, per)
                            : x[from] > 0 && ChangedByParts(x[from], x[to], double(per), 0.5 + 1e-9);
        };
        // How many others each choice is such a change of (changedFrom),
        // and how many are such a change of it (changedTo).
        std::array<int, 4> changedFrom{}, changedTo{};
        auto count = [&](size_t from, size_t to) {
            if (!test(from, to)) return;
            ++changedTo[from];
            ++changedFrom[to];
        };
        for (size_t o = 1; o < 4; ++o) {
            count(0, o);
            count(o, 0);
        }
        if (changedFrom[0] == 0 && changedTo[0] == 0) continue;
        for (size_t f = 1; f < 4; ++f)
            for (size_t t = 1; t < 4; ++t)
                if (f != t) count(f, t);
        // The key a change of the others the most often, then the others
        // changes of the key the most often.
        for (const auto& n : {changedFrom, changedTo})
            if (n[0] > 0 && n[1] <= n[0] && n[2] <= n[0] && n[3] <= n[0]) return true;
    }
    return false;
}
