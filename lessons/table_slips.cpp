#include "lessons/table_slips.h"

#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/helpers.h"
#include "runner/choice_listing.h"
#include "runner/money_choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

namespace {

constexpr size_t kMost = 24;

// A set of three slips, by the key's rank in it and its kinds of
// misreading.
struct Set {
    std::array<std::uint8_t, 3> at;
    std::uint8_t rank;
    std::array<std::uint8_t, 3> kinds;
    bool keyForm;  // a slip written as the key is (whole dollars or not)
    double weight;
};

// Per rank: the least the two shares a set leaves (see below) come to
// together, and among the sets of that least sum the one nearest even on
// each side (the row's share over the column's, at or above zero, and at
// or below it); over the sets with a slip written as the key is and over
// the others.
struct Rank {
    bool any = false;
    double sum = 9, above = -1, below = 1;  // -1, 1: none
    int aboveKinds = 0, belowKinds = 0;     // of those sets, as KindsOf gives
    double weight = 0;
};

// The misread columns and rows of a set, one number (which sets its
// shares).
int KindsOf(const Set& s) { return 4 * s.kinds[TableSlip::Column] + s.kinds[TableSlip::Row]; }

// A problem's sets and how they are drawn.
struct Listing {
    long long keyCents = 0;
    // The slips this problem can show, each value once (the first listed).
    std::array<size_t, kMost> shown{};
    std::array<long long, kMost> cents{};
    size_t count = 0;
    std::array<Rank, 4>* ranks = nullptr;  // those drawn from
    bool anyKeyForm = false;
    double toRow = 0.5;
    // The sets of rank `rank` and kinds `kinds` a problem draws from.
    bool Holds(const Set& s, size_t rank, int kinds) const {
        return s.rank == rank && KindsOf(s) == kinds && (s.keyForm || !anyKeyForm);
    }
    // The kinds a rank's set is drawn of: the first with chance `toRow`
    // where it may lean either way, else the only one.
    std::array<int, 2> Kinds(const Rank& r) const {
        if (r.above >= 0 && r.below <= 0) return {r.aboveKinds, r.belowKinds};
        const int only = r.above >= 0 ? r.aboveKinds : r.belowKinds;
        return {only, only};
    }
};

// Lists a problem's sets into `sets` and how they are drawn into `out`; false
// where none.
bool ListSets(double key, std::span<const TableSlip> slips, const TableSlipDraw& d, Listing& out,
              std::vector<Set>& sets, std::array<Rank, 4>& formRanks, std::array<Rank, 4>& otherRanks) {
    const long long keyCents = CentsIn(key);
    out.keyCents = keyCents;
    auto& shown = out.shown;
    auto& cents = out.cents;
    std::array<int, kMost> placeOf{};  // in `shown`, by place in `slips`; -1: not shown
    placeOf.fill(-1);
    size_t& count = out.count;
    count = 0;
    for (size_t i = 0; i < slips.size() && i < kMost; ++i) {
        const TableSlip& s = slips[i];
        if (!(s.value > 0) || !std::isfinite(s.value) || s.value < d.low || s.value > d.high || !(s.weight > 0))
            continue;
        const long long c = CentsIn(s.value);
        if (c == keyCents ||
            std::find(cents.begin(), cents.begin() + std::ptrdiff_t(count), c) != cents.begin() + std::ptrdiff_t(count))
            continue;
        placeOf[i] = int(count);
        shown[count] = i;
        cents[count++] = c;
    }
    // Every set of three.
    const bool keyWhole = keyCents % 100 == 0;
    // A student who takes the choices some cell of the right row gives on
    // this problem finds the key among itself and the misread columns, one who
    // takes the right column's among itself and the misread rows: each set
    // leaves each of them a share of the key. Where the table's edge leaves
    // a rank only sets that leave one of them the key alone (at the highest
    // rate every misread column lies below the key), that rank is drawn
    // less often; the misread columns and rows of the other ranks are then
    // drawn so that over the problem's ranks neither finds it more often
    // than the other.
    // The share of the key each student finds in a set: the row's, the
    // column's.
    auto shares = [](const Set& s) {
        constexpr double kShare[4] = {1, 1.0 / 2, 1.0 / 3, 1.0 / 4};
        return std::array<double, 2>{kShare[s.kinds[TableSlip::Column]], kShare[s.kinds[TableSlip::Row]]};
    };
    formRanks = {};
    otherRanks = {};
    constexpr double kEps = 1e-9;
    auto note = [&](Rank& r, const Set& s) {
        const auto [row, column] = shares(s);
        if (row + column < r.sum - kEps) r = Rank{true, row + column, -1, 1, 0, 0, 0};
        if (row + column > r.sum + kEps) return;
        const double lead = row - column;
        if (lead >= 0 && (r.above < 0 || lead < r.above)) {
            r.above = lead;
            r.aboveKinds = KindsOf(s);
        }
        if (lead <= 0 && (r.below > 0 || lead > r.below)) {
            r.below = lead;
            r.belowKinds = KindsOf(s);
        }
    };
    sets.clear();
    auto fits = [&](const TableSlip& x, size_t a, size_t b, size_t c) {
        if (x.kind != TableSlip::Both) return true;
        // A misread of both stands beside its two single misreads.
        for (int part : x.of) {
            if (part < 0 || size_t(part) >= kMost || placeOf[size_t(part)] < 0) return false;
            const size_t at = size_t(placeOf[size_t(part)]);
            if (at != a && at != b && at != c) return false;
        }
        return true;
    };
    for (size_t a = 0; a < count; ++a)
        for (size_t b = a + 1; b < count; ++b)
            for (size_t c = b + 1; c < count; ++c) {
                const TableSlip &x = slips[shown[a]], &y = slips[shown[b]], &z = slips[shown[c]];
                auto apart = [](int f, int g) { return f == 0 || f != g; };
                if (!apart(x.family, y.family) || !apart(x.family, z.family) || !apart(y.family, z.family)) continue;
                if (!fits(x, a, b, c) || !fits(y, a, b, c) || !fits(z, a, b, c)) continue;
                Set set{{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c)},
                        std::uint8_t((cents[a] < keyCents) + (cents[b] < keyCents) + (cents[c] < keyCents)),
                        {0, 0, 0},
                        (cents[a] % 100 == 0) == keyWhole || (cents[b] % 100 == 0) == keyWhole ||
                            (cents[c] % 100 == 0) == keyWhole,
                        x.weight * y.weight * z.weight};
                for (const TableSlip* s : {&x, &y, &z}) ++set.kinds[size_t(s->kind)];
                note((set.keyForm ? formRanks : otherRanks)[set.rank], set);
                sets.push_back(set);
            }
    if (sets.empty()) return false;
    // Only sets with a slip written as the key is, where there are any
    // (else the key alone ends in whole dollars, or alone does not).
    out.anyKeyForm = std::any_of(formRanks.begin(), formRanks.end(), [](const Rank& r) { return r.any; });
    std::array<Rank, 4>& ranks = out.anyKeyForm ? formRanks : otherRanks;
    out.ranks = &ranks;
    // A rank whose best set is worse than two of one kind and one of the
    // other is drawn a tenth as often as the others.
    constexpr double kEdgeRank = 0.1, kMixed = 1.0 / 2 + 1.0 / 3;
    for (Rank& r : ranks)
        if (r.any) r.weight = r.sum > kMixed + kEps ? kEdgeRank : 1;
    // Leaned by the key's side of a typical key, where asked.
    if (d.endTilt > 0 && d.typical > 0 && key != d.typical) {
        const size_t nearEnd = key > d.typical ? 0 : 3;
        ranks[nearEnd].weight *= 1 - d.endTilt;
        ranks[3 - nearEnd].weight *= 1 + d.endTilt;
    }
    // The ranks whose sets lean one way only, and those that may lean
    // either way.
    double free = 0, freeBelow = 0, lean = 0;
    for (Rank& r : ranks) {
        if (!r.any) continue;
        if (r.above >= 0 && r.below <= 0) {
            free += r.weight * (r.above - r.below);
            freeBelow += r.weight * r.below;
        } else {
            lean += r.weight * (r.above >= 0 ? r.above : r.below);
        }
    }
    // The share of the free ranks' sets that lean to the row's student, so
    // that the problem leans to neither where it can (or half).
    out.toRow = d.leanToEven && free > kEps ? std::clamp((-lean - freeBelow) / free, 0.0, 1.0) : 0.5;
    return true;
}

}  // namespace

void TableSlipChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const TableSlip> slips,
                      const TableSlipDraw& d) {
    TellListedMistakes(slips);
    static thread_local std::vector<Set> sets;
    std::array<Rank, 4> formRanks{}, otherRanks{};
    Listing l;
    if (!ListSets(key, slips, d, l, sets, formRanks, otherRanks)) {
        Mistakes mistakes;
        for (const TableSlip& s : slips) {
            mistakes.emplace_back(std::string(s.name), s.value, s.weight);
            mistakes.back().family = s.family;
        }
        MoneyChoices(choices, names, key, mistakes, MoneyOptions(d.low, d.high), kCentsForm);
        return;
    }
    const long long keyCents = l.keyCents;
    const auto& shown = l.shown;
    const auto& cents = l.cents;
    const std::array<Rank, 4>& ranks = *l.ranks;
    const size_t rank = DrawByWeight(ranks, [](const Rank& r) { return r.weight; });
    const Rank& drawn = ranks[rank];
    const std::array<int, 2> kinds = l.Kinds(drawn);
    int want = kinds[0];
    if (drawn.above >= 0 && drawn.below <= 0) want = NextRandom() < l.toRow ? kinds[0] : kinds[1];
    static thread_local std::vector<std::pair<const Set*, double>> candidates;
    candidates.clear();
    for (const Set& s : sets)
        if (l.Holds(s, rank, want)) candidates.push_back({&s, s.weight});
    if (d.endings && candidates.size() > 1) {
        // The logarithms of the key and the slips shown, once.
        std::array<double, kMost + 1> logs{};
        logs[kMost] = std::log(Dollars(keyCents));
        for (size_t i = 0; i < l.count; ++i) logs[i] = std::log(Dollars(cents[i]));
        for (auto& [s, weight] : candidates)
            weight *= d.endings->Factor({keyCents, cents[s->at[0]], cents[s->at[1]], cents[s->at[2]]},
                                        {logs[kMost], logs[s->at[0]], logs[s->at[1]], logs[s->at[2]]});
    }
    const Set* pick = candidates[DrawByWeight(candidates, [](const auto& c) { return c.second; })].first;
    for (std::string& name : names) name.clear();
    choices[1] = FormatMoneyCents(key);
    std::array<long long, 3> picked{};
    for (size_t k = 0; k < 3; ++k) {
        const TableSlip& s = slips[shown[pick->at[k]]];
        picked[k] = cents[pick->at[k]];
        choices[k + 2] = FormatMoneyCents(s.value);
        names[k + 2] = s.name;
    }
    // Nor is a key in cents: where every misreading comes out whole (a
    // premium's rates times a round face value), the last gives way to a
    // value spread beside the key on its side, within a fifth of it, in
    // nickels where the key is a whole number of them, else in cents.
    if (keyCents % 100 != 0) {
        if (picked[0] % 100 != 0 || picked[1] % 100 != 0 || picked[2] % 100 != 0) return;
        const bool below = picked[2] < keyCents;
        ChoiceSpread near;
        near.width = 1.2;
        near.step = keyCents % 5 == 0 ? 0.05 : 0.01;
        const std::vector<double> spread = SpreadValues(key, near, 1, [&](double x) {
            const long long c = CentsIn(x);
            return (c < keyCents) == below && c % 100 != 0 && c != picked[0] && c != picked[1];
        });
        choices[4] = FormatMoneyCents(spread.front());
        names[4] = kSpreadChoice;
        return;
    }
    // A key in whole dollars is not the one choice so written: where no
    // misreading comes out whole, one of them rounded to the dollar (the
    // last whose rounding shows a value of its own within the bounds).
    for (long long c : picked)
        if (c % 100 == 0) return;
    for (size_t k = 3; k-- > 0;) {
        const long long whole = RoundHalfAway(double(picked[k]) / 100) * 100;
        const double value = Dollars(whole);
        bool free = whole != keyCents && value >= d.low && value <= d.high;
        for (long long c : picked) free = free && c != whole;
        if (!free) continue;
        choices[k + 2] = FormatMoneyCents(value);
        names[k + 2] += d.rounded;
        return;
    }
}

namespace {
// The ending with rank of a set's slip `i` beside a key of `keyCents`.
std::uint16_t EndingWithRank(long long keyCents, const std::array<long long, 3>& slips, size_t i) {
    int rank = keyCents < slips[i];
    for (size_t j = 0; j < 3; ++j) rank += j != i && slips[j] < slips[i];
    return std::uint16_t(slips[i] % 100 * 4 + rank);
}
}  // namespace

void TableSlipEndings::Add(double key, std::span<const TableSlip> slips, const TableSlipDraw& d, double share) {
    std::vector<Set> sets;
    std::array<Rank, 4> formRanks{}, otherRanks{};
    Listing l;
    if (!(share > 0) || !ListSets(key, slips, d, l, sets, formRanks, otherRanks)) return;
    const std::array<Rank, 4>& ranks = *l.ranks;
    double total = 0;
    for (const Rank& r : ranks) total += r.any ? r.weight : 0;
    for (size_t rank = 0; rank < 4; ++rank) {
        const Rank& r = ranks[rank];
        if (!r.any || !(r.weight > 0)) continue;
        const double chance = share * r.weight / total;
        keys_[size_t(l.keyCents % 100 * 4) + rank] += chance;
        keyShares_.push_back({key, chance});
        // (Beside a key in whole dollars a slip is shown rounded: its sets
        // are drawn by their weights alone, unless wholeKeys.)
        if (l.keyCents % 100 == 0 && !wholeKeys) continue;
        const std::array<int, 2> kinds = l.Kinds(r);
        const bool free = r.above >= 0 && r.below <= 0;
        for (size_t k = 0; k < 2; ++k) {
            const double of = free ? (k == 0 ? l.toRow : 1 - l.toRow) : (k == 0 ? 1 : 0);
            if (!(of > 0)) continue;
            const size_t first = listed_.size();
            for (const Set& s : sets) {
                if (!l.Holds(s, rank, kinds[k])) continue;
                const std::array<long long, 3> cents{l.cents[s.at[0]], l.cents[s.at[1]], l.cents[s.at[2]]};
                listed_.push_back({{EndingWithRank(l.keyCents, cents, 0), EndingWithRank(l.keyCents, cents, 1),
                                    EndingWithRank(l.keyCents, cents, 2)},
                                   s.weight,
                                   {std::log(Dollars(l.keyCents)), std::log(Dollars(cents[0])),
                                    std::log(Dollars(cents[1])), std::log(Dollars(cents[2]))}});
            }
            if (listed_.size() > first) groups_.push_back({chance * of, first, listed_.size()});
        }
    }
}

void TableSlipEndings::Fit(int rounds) {
    // An ending with rank that no key shows: drawn this much less often.
    // A factor stays within a thousandth and a thousand; a shape's tilt is
    // raised while it finds the key in more than shapeShare of the sets,
    // up to mostTilt.
    constexpr double kNoKey = 0.01;
    constexpr FactorStep kStep{.least = 1e-3, .most = 1e3, .growth = 4};
    for (size_t x = 0; x < kFeatures; ++x) factor_[x] = keys_[x] > 0 ? 1 : kNoKey;
    double keys = 0;
    for (const auto& k : keyShares_) keys += k.second;
    typical_ = std::log(MiddleKey(std::exchange(keyShares_, {})));
    std::vector<std::array<double, kShapes>> shares(listed_.size());
    for (size_t i = 0; i < listed_.size(); ++i) {
        const Ties ties = ShapeTies(listed_[i].logs, typical_);
        for (size_t r = 0; r < kShapes; ++r) shares[i][r] = ties[r] ? 1.0 / ties[r] : 0;
    }
    std::vector<double> weighed(listed_.size());
    std::array<double, kFeatures> drawn{};
    for (int round = 0; round < rounds; ++round) {
        drawn.fill(0);
        std::array<double, kShapes> taken{};
        ForEachDrawnShare(
            groups_, weighed,
            [&](size_t i) {
                const Listed& s = listed_[i];
                double e = 0;
                for (size_t r = 0; r < kShapes; ++r) e += tilt_[r] * shares[i][r];
                return s.weight * factor_[s.features[0]] * factor_[s.features[1]] * factor_[s.features[2]] *
                       std::exp(-e);
            },
            [&](size_t i, double p) {
                for (std::uint16_t x : listed_[i].features) drawn[x] += p;
                for (size_t r = 0; r < kShapes; ++r) taken[r] += p * shares[i][r];
            });
        for (size_t r = 0; r < kShapes; ++r)
            tilt_[r] = std::clamp(tilt_[r] + 2 * (taken[r] / keys - shapeShare), 0.0, mostTilt);
        kStep.Move(factor_, keys_, drawn, kNoKey);
    }
    for (size_t r = 0; r < kShapes; ++r) {
        tiltBy_[r][0] = 1;
        for (size_t k = 1; k < 5; ++k) tiltBy_[r][k] = std::exp(-tilt_[r] / double(k));
    }
    listed_ = {};
    groups_ = {};
}

double TableSlipEndings::Factor(const std::array<long long, 4>& cents, const std::array<double, 4>& logs) const {
    // (Beside a key in whole dollars one slip is shown rounded to the
    // dollar, not in the cents fitted, unless wholeKeys.)
    if (cents[0] % 100 == 0 && !wholeKeys) return 1;
    const std::array<long long, 3> slips{cents[1], cents[2], cents[3]};
    double f = 1;
    for (size_t i = 0; i < 3; ++i) f *= factor_[EndingWithRank(cents[0], slips, i)];
    const Ties ties = ShapeTies(logs, typical_);
    for (size_t r = 0; r < kShapes; ++r) f *= tiltBy_[r][ties[r]];
    return f;
}

TableSlipEndings::Ties TableSlipEndings::ShapeTies(const std::array<double, 4>& v, double typical) {
    const SetCloseness s = ClosenessOf(v);
    Ties ties{};
    ties[0] = s.lowerOfClosest & 1 ? std::uint8_t(std::popcount(s.lowerOfClosest)) : 0;
    ties[1] = s.higherOfClosest & 1 ? std::uint8_t(std::popcount(s.higherOfClosest)) : 0;
    const std::array<int, 4>& near = s.withinTenth;
    const int most = std::max(std::max(near[0], near[1]), std::max(near[2], near[3]));
    if (near[0] == most) ties[2] = std::uint8_t(std::count(near.begin(), near.end(), most));
    std::array<double, 4> off{};
    for (size_t c = 0; c < 4; ++c) off[c] = std::fabs(v[c] - typical);
    const double nearest = std::min(std::min(off[0], off[1]), std::min(off[2], off[3]));
    if (off[0] <= nearest + 1e-9)
        for (double x : off) ties[3] += x <= nearest + 1e-9;
    return ties;
}
