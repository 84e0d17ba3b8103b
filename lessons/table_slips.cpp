#include "lessons/table_slips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/helpers.h"
#include "runner/choice_listing.h"
#include "runner/money_choices.h"
#include "runner/random.h"

void TableSlipChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const TableSlip> slips,
                      const TableSlipDraw& d) {
    TellListedMistakes(slips);
    // The slips this problem can show, each value once (the first listed).
    const long long keyCents = CentsIn(key);
    constexpr size_t kMost = 24;
    std::array<size_t, kMost> shown{};
    std::array<long long, kMost> cents{};
    std::array<int, kMost> placeOf{};  // in `shown`, by place in `slips`; -1: not shown
    placeOf.fill(-1);
    size_t count = 0;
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
    // Every set of three, by the key's rank in it and its kinds of misreading.
    struct Set {
        std::array<std::uint8_t, 3> at;
        std::uint8_t rank;
        std::array<std::uint8_t, 3> kinds;
        bool keyForm;  // a slip written as the key is (whole dollars or not)
        double weight;
    };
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
    // Per rank: the least the two shares come to together, and among the
    // sets of that least sum the one nearest even on each side (the row's
    // share over the column's, at or above zero, and at or below it); over
    // the sets with a slip written as the key is and over the others.
    struct Rank {
        bool any = false;
        double sum = 9, above = -1, below = 1;  // -1, 1: none
        int aboveKinds = 0, belowKinds = 0;     // of those sets, as kindsOf gives
        double weight = 0;
    };
    // The misread columns and rows of a set, one number (which sets its
    // shares).
    auto kindsOf = [](const Set& s) { return 4 * s.kinds[TableSlip::Column] + s.kinds[TableSlip::Row]; };
    std::array<Rank, 4> formRanks{}, otherRanks{};
    constexpr double kEps = 1e-9;
    auto note = [&](Rank& r, const Set& s) {
        const auto [row, column] = shares(s);
        if (row + column < r.sum - kEps) r = Rank{true, row + column, -1, 1, 0, 0, 0};
        if (row + column > r.sum + kEps) return;
        const double lead = row - column;
        if (lead >= 0 && (r.above < 0 || lead < r.above)) {
            r.above = lead;
            r.aboveKinds = kindsOf(s);
        }
        if (lead <= 0 && (r.below > 0 || lead > r.below)) {
            r.below = lead;
            r.belowKinds = kindsOf(s);
        }
    };
    static thread_local std::vector<Set> sets;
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
    if (sets.empty()) {
        Mistakes mistakes;
        for (const TableSlip& s : slips) {
            mistakes.emplace_back(std::string(s.name), s.value, s.weight);
            mistakes.back().family = s.family;
        }
        MoneyChoices(choices, names, key, mistakes, MoneyOptions(d.low, d.high), kCentsForm);
        return;
    }
    // Only sets with a slip written as the key is, where there are any
    // (else the key alone ends in whole dollars, or alone does not).
    const bool anyKeyForm = std::any_of(formRanks.begin(), formRanks.end(), [](const Rank& r) { return r.any; });
    std::array<Rank, 4>& ranks = anyKeyForm ? formRanks : otherRanks;
    // A rank whose best set is worse than two of one kind and one of the
    // other is drawn a tenth as often as the others.
    constexpr double kEdgeRank = 0.1, kMixed = 1.0 / 2 + 1.0 / 3;
    // The ranks whose sets lean one way only, and those that may lean
    // either way.
    double free = 0, freeBelow = 0, lean = 0;
    for (Rank& r : ranks) {
        if (!r.any) continue;
        r.weight = r.sum > kMixed + kEps ? kEdgeRank : 1;
        if (r.above >= 0 && r.below <= 0) {
            free += r.weight * (r.above - r.below);
            freeBelow += r.weight * r.below;
        } else {
            lean += r.weight * (r.above >= 0 ? r.above : r.below);
        }
    }
    // The share of the free ranks' sets that lean to the row's student, so
    // that the problem leans to neither where it can (or half).
    const double toRow = d.leanToEven && free > kEps ? std::clamp((-lean - freeBelow) / free, 0.0, 1.0) : 0.5;
    const size_t rank = DrawByWeight(ranks, [](const Rank& r) { return r.weight; });
    const Rank& drawn = ranks[rank];
    int want = drawn.above >= 0 ? drawn.aboveKinds : drawn.belowKinds;
    if (drawn.above >= 0 && drawn.below <= 0) want = NextRandom() < toRow ? drawn.aboveKinds : drawn.belowKinds;
    auto chosen = [&](const Set& s) { return s.rank == rank && kindsOf(s) == want && (s.keyForm || !anyKeyForm); };
    static thread_local std::vector<const Set*> candidates;
    candidates.clear();
    for (const Set& s : sets)
        if (chosen(s)) candidates.push_back(&s);
    const Set* pick = candidates[DrawByWeight(candidates, [](const Set* s) { return s->weight; })];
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
