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
static_assert(std::tuple_size_v<decltype(TableSlipEndings::Amounts::cents)> == kMost + 1);

// A set of three slips, by the key's rank in it and its kinds of
// misreading.
struct Set {
    std::array<std::uint8_t, 3> at;
    std::uint8_t rank;
    // Its misread columns and rows as one number (which sets its shares):
    // 4 times the columns and the rows.
    std::uint8_t kinds;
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
    int aboveKinds = 0, belowKinds = 0;     // of those sets, as Set::kinds gives
    double weight = 0;
};

// A problem's sets and how they are drawn.
struct Listing {
    long long keyCents = 0;
    // The slips this problem can show, each value once (the first listed).
    // (The arrays by slip are set by ListSets as far as `count` reaches.)
    std::array<size_t, kMost> shown;
    std::array<long long, kMost> cents;
    size_t count = 0;
    std::array<Rank, 4>* ranks = nullptr;  // those drawn from
    bool anyKeyForm = false;
    double toRow = 0.5;
    // What a set asks of each slip shown, read once: the slips of its
    // family (none of which stands beside it), the slips it needs beside it
    // (a misread of both its two single misreads), whether it lies below
    // the key or is written as the key is, its kind (as Set::kinds counts it)
    // and weight; and the slips that can stand in a set (a misread of both
    // whose single misreads are not both shown cannot), those needing none
    // beside them, those below the key, those written as the key is, and
    // those of each kind.
    using Mask = std::uint32_t;
    std::array<Mask, kMost> family, needs;
    std::array<Mask, kMost> withBoth;  // the misreads of both needing it
    std::array<std::uint8_t, kMost> below, form, kind;
    std::array<double, kMost> weight;
    Mask open = 0, plain = 0, belowKey = 0, keyForm = 0;
    std::array<Mask, 5> ofKind{};
    // Every pair of slips a < b that makes a set with some third slips, in
    // order, with those thirds (ForEachPair); left unset beyond pairCount.
    struct Pair {
        std::uint8_t a, b;
        Mask thirds;
    };
    std::array<Pair, kMost*(kMost - 1) / 2> pairs;
    size_t pairCount = 0;
    // The kinds a rank's set is drawn of: the first with chance `toRow`
    // where it may lean either way, else the only one.
    std::array<int, 2> Kinds(const Rank& r) const {
        if (r.above >= 0 && r.below <= 0) return {r.aboveKinds, r.belowKinds};
        const int only = r.above >= 0 ? r.aboveKinds : r.belowKinds;
        return {only, only};
    }
};

// Calls take(a, b, thirds) for every pair of slips a < b of `l` in order
// (by their places, the first slip's first) with the third slips c > b
// that make a set with them (a mask): no two of a family, and the single
// misreads of a misread of both beside it.
template <class Take>
void ForEachPair(const Listing& l, Take&& take) {
    using Mask = Listing::Mask;
    const Mask both = l.open & ~l.plain;
    for (size_t a = 0; a < l.count; ++a) {
        if (!(l.open >> a & 1)) continue;
        // The slips after a of no family of a's.
        const Mask afterA = l.open & ~l.family[a] & ~((Mask(2) << a) - 1);
        for (Mask bs = afterA; bs != 0; bs &= bs - 1) {
            const size_t b = size_t(std::countr_zero(bs));
            // The third slips in order: above b, none of a's or b's family,
            // and beside a pair that needs none a slip needing none or a
            // misread of both whose two single misreads the pair is.
            Mask thirds = afterA & ~l.family[b] & ~((Mask(2) << b) - 1);
            if (thirds == 0) continue;
            const Mask pairIn = Mask(1) << a | Mask(1) << b, pairNeeds = l.needs[a] | l.needs[b];
            if (pairNeeds == 0) {
                Mask fitting = thirds & l.plain;
                for (Mask m = thirds & both & l.withBoth[a] & l.withBoth[b]; m != 0; m &= m - 1)
                    if (l.needs[size_t(std::countr_zero(m))] == pairIn) fitting |= m & -m;
                thirds = fitting;
            } else if (const Mask must = pairNeeds & ~pairIn; must != 0) {
                // A misread of both in the pair whose other single misread
                // is to come: that one alone, where it needs none else.
                const bool one = (must & (must - 1)) == 0;
                thirds =
                    one && (thirds & must) != 0 && (l.needs[size_t(std::countr_zero(must))] & ~(pairIn | must)) == 0
                        ? must
                        : 0;
            } else {
                // A misread of both beside its single misreads: any third
                // needing none but the set's own.
                Mask fitting = thirds & l.plain;
                for (Mask m = thirds & both; m != 0; m &= m - 1)
                    if ((l.needs[size_t(std::countr_zero(m))] & ~(pairIn | (m & -m))) == 0) fitting |= m & -m;
                thirds = fitting;
            }
            if (thirds != 0) take(a, b, thirds);
        }
    }
}

// Lists into `sets` those of `l`'s sets a problem draws from for rank
// `rank` and kinds `kinds`, in order: with a slip written as the key is
// where any set has one.
void SetsOf(const Listing& l, size_t rank, int kinds, std::vector<Set>& sets) {
    using Mask = Listing::Mask;
    sets.clear();
    for (size_t p = 0; p < l.pairCount; ++p) {
        const size_t a = l.pairs[p].a, b = l.pairs[p].b;
        // The thirds that give the rank and kinds: of the kind and side of
        // the key left, and written as the key is where the pair is not.
        const int third = kinds - (l.kind[a] + l.kind[b]), thirdBelow = int(rank) - (l.below[a] + l.below[b]);
        if (third < 0 || third > 4 || thirdBelow < 0 || thirdBelow > 1) continue;
        Mask thirds = l.pairs[p].thirds & l.ofKind[size_t(third)] & (thirdBelow ? l.belowKey : ~l.belowKey);
        const bool pairForm = (l.form[a] | l.form[b]) != 0;
        if (l.anyKeyForm && !pairForm) thirds &= l.keyForm;
        const double pair = l.weight[a] * l.weight[b];
        for (; thirds != 0; thirds &= thirds - 1) {
            const size_t c = size_t(std::countr_zero(thirds));
            sets.push_back({{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c)},
                            std::uint8_t(l.below[a] + l.below[b] + l.below[c]),
                            std::uint8_t(l.kind[a] + l.kind[b] + l.kind[c]),
                            pairForm || l.form[c] != 0,
                            pair * l.weight[c]});
        }
    }
}

// Lists into `out` a problem's slips shown and how its sets are drawn; false
// where there is no set.
bool ListSets(double key, std::span<const TableSlip> slips, const TableSlipDraw& d, Listing& out,
              std::array<Rank, 4>& formRanks, std::array<Rank, 4>& otherRanks) {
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
    // The shares of the key each student finds in a set (the row's, the
    // column's), added and set against each other, by the set's kinds
    // (Set::kinds: 4 times the misread columns and the misread rows).
    struct Shares {
        double sum, lead;
    };
    static const std::array<Shares, 16> kShares = [] {
        constexpr double kShare[4] = {1, 1.0 / 2, 1.0 / 3, 1.0 / 4};
        std::array<Shares, 16> out{};
        for (size_t columns = 0; columns < 4; ++columns)
            for (size_t rows = 0; rows < 4; ++rows) {
                const double row = kShare[columns], column = kShare[rows];
                out[4 * columns + rows] = {row + column, row - column};
            }
        return out;
    }();
    formRanks = {};
    otherRanks = {};
    constexpr double kEps = 1e-9;
    auto note = [&](Rank& r, int kinds) {
        const Shares& s = kShares[size_t(kinds)];
        if (s.sum < r.sum - kEps) r = Rank{true, s.sum, -1, 1, 0, 0, 0};
        if (s.sum > r.sum + kEps) return;
        const double lead = s.lead;
        if (lead >= 0 && (r.above < 0 || lead < r.above)) {
            r.above = lead;
            r.aboveKinds = kinds;
        }
        if (lead <= 0 && (r.below > 0 || lead > r.below)) {
            r.below = lead;
            r.belowKinds = kinds;
        }
    };
    // What a set asks of each slip shown (see Listing).
    using Mask = Listing::Mask;
    std::fill_n(out.family.begin(), count, 0);
    std::fill_n(out.needs.begin(), count, 0);
    std::fill_n(out.withBoth.begin(), count, 0);
    out.open = out.plain = out.belowKey = out.keyForm = 0;
    out.ofKind = {};
    // The slips of each family (the families met so far, in a short list).
    std::array<int, kMost> families{};
    std::array<Mask, kMost> ofFamily{};
    size_t familyCount = 0;
    std::array<size_t, kMost> familyAt{};
    for (size_t a = 0; a < count; ++a) {
        const int f = slips[shown[a]].family;
        size_t k = 0;
        while (k < familyCount && families[k] != f) ++k;
        if (k == familyCount) families[familyCount++] = f;
        ofFamily[k] |= Mask(1) << a;
        familyAt[a] = k;
    }
    for (size_t a = 0; a < count; ++a) {
        const TableSlip& x = slips[shown[a]];
        const Mask bit = Mask(1) << a;
        out.below[a] = cents[a] < keyCents;
        out.form[a] = (cents[a] % 100 == 0) == keyWhole;
        constexpr std::uint8_t kKindOf[3] = {4, 1, 0};  // as Set::kinds counts them
        out.kind[a] = kKindOf[size_t(x.kind)];
        out.weight[a] = x.weight;
        if (out.below[a]) out.belowKey |= bit;
        if (out.form[a]) out.keyForm |= bit;
        out.ofKind[out.kind[a]] |= bit;
        bool fits = true;
        if (x.kind == TableSlip::Both)
            for (int part : x.of) {
                if (part < 0 || size_t(part) >= kMost || placeOf[size_t(part)] < 0) {
                    fits = false;
                    break;
                }
                out.needs[a] |= Mask(1) << placeOf[size_t(part)];
                out.withBoth[size_t(placeOf[size_t(part)])] |= bit;
            }
        if (fits) out.open |= bit;
        if (out.needs[a] == 0) out.plain |= bit;
        if (x.family != 0) out.family[a] = ofFamily[familyAt[a]] & ~bit;
    }
    // The kinds each rank's sets show (bit Set::kinds), over the sets with a
    // slip written as the key is and over the others: what the ranks keep
    // of their sets follows from those alone (equal shares come out equal,
    // and a set's kinds follow from its shares). The sets themselves are
    // listed once the rank and kinds drawn are known (SetsOf).
    std::array<std::array<std::uint16_t, 4>, 2> shows{};
    bool any = false;
    // (A pair's sets by the kinds of third slip among its thirds: each
    // slip shown below the key or not, of a kind, written as the key is or
    // not, a class of its own.)
    struct Class {
        Mask slips = 0;
        int below = 0, kind = 0;
        bool form = false;
    };
    std::array<Class, 12> classes{};
    size_t classCount = 0;
    for (Mask m = out.open; m != 0; m &= m - 1) {
        const size_t c = size_t(std::countr_zero(m));
        size_t k = 0;
        while (k < classCount && !(classes[k].below == out.below[c] && classes[k].kind == out.kind[c] &&
                                   classes[k].form == (out.form[c] != 0)))
            ++k;
        if (k == classCount) classes[classCount++] = {0, out.below[c], out.kind[c], out.form[c] != 0};
        classes[k].slips |= m & -m;
    }
    out.pairCount = 0;
    ForEachPair(out, [&](size_t a, size_t b, Mask thirds) {
        out.pairs[out.pairCount++] = {std::uint8_t(a), std::uint8_t(b), thirds};
        const int pairBelow = out.below[a] + out.below[b], pairKinds = out.kind[a] + out.kind[b];
        const bool pairForm = (out.form[a] | out.form[b]) != 0;
        for (size_t k = 0; k < classCount; ++k)
            if (thirds & classes[k].slips)
                shows[pairForm || classes[k].form][size_t(pairBelow + classes[k].below)] |=
                    std::uint16_t(1u << (pairKinds + classes[k].kind));
        any = true;
    });
    for (size_t f = 0; f < 2; ++f)
        for (size_t rank = 0; rank < 4; ++rank)
            for (unsigned kinds = shows[f][rank]; kinds != 0; kinds &= kinds - 1)
                note((f ? formRanks : otherRanks)[rank], std::countr_zero(kinds));
    if (!any) return false;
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
    // The lists kept from problem to problem (one look-up of the thread's).
    struct Kept {
        std::vector<Set> sets;
        std::vector<std::pair<const Set*, double>> candidates;
    };
    static thread_local Kept kept;
    std::vector<Set>& sets = kept.sets;
    std::array<Rank, 4> formRanks{}, otherRanks{};
    Listing l;
    if (!ListSets(key, slips, d, l, formRanks, otherRanks)) {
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
    auto& candidates = kept.candidates;
    candidates.clear();
    SetsOf(l, rank, want, sets);
    for (const Set& s : sets) candidates.push_back({&s, s.weight});
    if (d.endings && candidates.size() > 1 && d.endings->Fitted(keyCents)) {
        // The amounts' logarithms worked once for every set.
        TableSlipEndings::Amounts amounts;
        amounts.count = l.count;
        std::copy_n(cents.begin(), l.count, amounts.cents.begin());
        amounts.cents[l.count] = keyCents;
        d.endings->Measure(amounts);
        for (auto& [s, weight] : candidates) weight *= d.endings->Factor(amounts, s->at[0], s->at[1], s->at[2]);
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
// TableSlipEndings::ShapeTies from the four logarithms and their distances
// from the typical key's (worked in line: a problem asks it of every set).
[[gnu::always_inline]] inline std::array<std::uint8_t, 4> TiesOf(const std::array<double, 4>& v,
                                                                 const std::array<double, 4>& off) {
    // The closest pairs and the amounts within a tenth of each, as
    // ClosenessOf finds them, each pair's gap worked once. (A tenth more on
    // a ratio scale, with a margin.)
    static const double kTenth = std::log1p(0.10) + 1e-12;
    const double g01 = std::fabs(v[1] - v[0]), g02 = std::fabs(v[2] - v[0]), g03 = std::fabs(v[3] - v[0]),
                 g12 = std::fabs(v[2] - v[1]), g13 = std::fabs(v[3] - v[1]), g23 = std::fabs(v[3] - v[2]);
    const double closest = std::min(std::min(std::min(g01, g02), std::min(g03, g12)), std::min(g13, g23));
    const double tie = closest + 1e-12;
    unsigned lowerOfClosest = 0, higherOfClosest = 0;
    std::array<int, 4> near{};
    const auto pair = [&](size_t a, size_t b, double gap) {
        if (gap <= tie) {
            const size_t low = v[a] < v[b] ? a : b;
            lowerOfClosest |= 1u << low;
            higherOfClosest |= 1u << (a + b - low);
        }
        if (gap <= kTenth) {
            ++near[a];
            ++near[b];
        }
    };
    pair(0, 1, g01);
    pair(0, 2, g02);
    pair(0, 3, g03);
    pair(1, 2, g12);
    pair(1, 3, g13);
    pair(2, 3, g23);
    // (The bits of a mask of four choices, counted by a table.)
    constexpr std::uint8_t kBits[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    std::array<std::uint8_t, 4> ties{};
    ties[0] = lowerOfClosest & 1 ? kBits[lowerOfClosest] : 0;
    ties[1] = higherOfClosest & 1 ? kBits[higherOfClosest] : 0;
    const int most = std::max(std::max(near[0], near[1]), std::max(near[2], near[3]));
    if (near[0] == most) ties[2] = std::uint8_t(std::count(near.begin(), near.end(), most));
    const double nearest = std::min(std::min(off[0], off[1]), std::min(off[2], off[3]));
    if (off[0] <= nearest + 1e-9)
        for (double x : off) ties[3] += x <= nearest + 1e-9;
    return ties;
}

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
    if (!(share > 0) || !ListSets(key, slips, d, l, formRanks, otherRanks)) return;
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
            SetsOf(l, rank, kinds[k], sets);
            for (const Set& s : sets) {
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

void TableSlipEndings::Measure(Amounts& a) const {
    for (size_t i = 0; i <= a.count; ++i) {
        a.logs[i] = std::log(Dollars(a.cents[i]));
        a.off[i] = std::fabs(a.logs[i] - typical_);
    }
}

double TableSlipEndings::Factor(const Amounts& a, size_t x, size_t y, size_t z) const {
    // Each slip's ending with its rank among the four (as EndingWithRank).
    const long long k = a.cents[a.count], cx = a.cents[x], cy = a.cents[y], cz = a.cents[z];
    const int rx = (k < cx) + (cy < cx) + (cz < cx), ry = (k < cy) + (cx < cy) + (cz < cy),
              rz = (k < cz) + (cx < cz) + (cy < cz);
    double f = 1;
    f *= factor_[size_t(cx % 100 * 4 + rx)];
    f *= factor_[size_t(cy % 100 * 4 + ry)];
    f *= factor_[size_t(cz % 100 * 4 + rz)];
    const Ties ties =
        TiesOf({a.logs[a.count], a.logs[x], a.logs[y], a.logs[z]}, {a.off[a.count], a.off[x], a.off[y], a.off[z]});
    for (size_t r = 0; r < kShapes; ++r) f *= tiltBy_[r][ties[r]];
    return f;
}

TableSlipEndings::Ties TableSlipEndings::ShapeTies(const std::array<double, 4>& v, double typical) {
    std::array<double, 4> off{};
    for (size_t c = 0; c < 4; ++c) off[c] = std::fabs(v[c] - typical);
    return ShapeTies(v, off);
}

TableSlipEndings::Ties TableSlipEndings::ShapeTies(const std::array<double, 4>& v, const std::array<double, 4>& off) {
    return TiesOf(v, off);
}
