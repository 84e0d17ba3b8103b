// Money choices placed by the key's place in the set: three mistakes that
// may stand together, drawn so that the key's rank and its nearness to the
// mean of the others are each drawn alike, then the set moved onto the key
// from any of its values where the type asks.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/authoring.h"
#include "runner/choice_listing.h"
#include "runner/choice_parts.h"
#include "runner/choices.h"
#include "runner/money_choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

namespace {

// The mistakes MistakeChoices can draw against `key` under `o`, in their
// order: the ones it would pass over before writing them (none for this
// problem, no weight, outside the bounds or the band, the key's own value)
// are left out, so that only the others are copied (followed by mistakes
// without weight). The list is kept from call to call (one thread), so
// that its names keep their room.
const Mistakes& moneyCandidates(double key, std::span<const NamedAmount> mistakes, const MistakeOptions& o) {
    static Mistakes kept;
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(key));
    size_t used = 0;
    for (const NamedAmount& m : mistakes) {
        if (!std::isfinite(m.value) || m.value <= 0 || m.weight <= 0) continue;
        if (m.value < o.low - tolerance || m.value > o.high + tolerance) continue;
        if (std::fabs(m.value - key) <= tolerance) continue;
        if (o.band > 0 && key > 0 && (m.value > key * o.band || m.value < key / o.band)) continue;
        PutNamedAmount(kept, used++, m);
    }
    // What an earlier call left beyond these stays, without weight: such
    // a mistake is never drawn.
    for (size_t i = used; i < kept.size(); ++i) kept[i].weight = 0;
    return kept;
}

// While it lasts, no listener hears the mistakes a builder is handed.
struct Unheard {
    Unheard() : heard(ListenToMistakes({})) {}
    ~Unheard() { ListenToMistakes(heard); }
    Unheard(const Unheard&) = delete;
    Unheard& operator=(const Unheard&) = delete;
    MistakeListening heard;
};

// Where no set can be drawn: in cents, only the mistakes with cents of the
// key's kind (a distractor that ends unlike the keys would be told apart by
// its last digits), and against a key in whole dollars whole dollars
// spread.
constexpr MoneyForm kPlacedForm{.cents = true,
                                .alike = MoneyForm::Alike::CentsShape,
                                .unlike = MoneyForm::Unlike::Drop,
                                .spreadOnKeyUnit = true};

// The band where a type sets none.
constexpr double kDefaultBand = 1.35;

// One draw of the set (the key in slot 1, unmoved).
void drawPlacedSet(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const NamedAmount> mistakes,
                   const MistakeOptions& options, const std::vector<long long>* fill) {
    const double band = options.band == 0 ? kDefaultBand : options.band;
    const long long keyCents = RoundHalfAway(key * 100);
    // Written like the key: of the key's cents shape (whole dollars, whole
    // tens of cents, any other), or with `fill` only whole dollars or not,
    // as the key.
    const auto zeros = [fill](long long cents) {
        const int shape = CentsShapeOfCents(cents);
        return fill != nullptr && shape == 1 ? 0 : shape;
    };
    const int keyZeros = zeros(keyCents);
    struct Candidate {
        long long cents;
        double weight;
        int family;
        bool likeKey;  // written like the key
        std::string_view name;
    };
    std::array<Candidate, 32> left;
    size_t n = 0;
    std::uint64_t marked = 0;
    for (const NamedAmount& m : mistakes) {
        if (!std::isfinite(m.value) || m.value <= 0 || m.weight <= 0) continue;
        const long long c = RoundHalfAway(m.value * 100);
        if (c == keyCents || m.value < options.low || m.value > options.high) continue;
        if (m.value > key * band || m.value < key / band) continue;
        // (A value already taken passed the test below. The values taken
        // are marked by their last six bits, so that most new values are
        // not sought.)
        const std::uint64_t mark = std::uint64_t(1) << (std::uint64_t(c) & 63);
        if ((marked & mark) != 0) {
            Candidate* same =
                std::find_if(left.data(), left.data() + n, [c](const Candidate& x) { return x.cents == c; });
            if (same != left.data() + n) {
                same->weight += m.weight;
                continue;
            }
        }
        if (UnitsChangedByPercentEitherWay(keyCents, c)) continue;
        if (n == left.size()) plat::authoringError("", "PlacedMoneyChoices: too many mistakes");
        left[n++] = {c, m.weight, m.family, zeros(c) == keyZeros, m.name};
        marked |= mark;
    }
    // The key's rank among the four and its place by nearness to the mean
    // of the others are drawn first, each alike; then every three mistakes
    // that may stand together and give that rank are weighed, in one order,
    // by the place they give the key (how many distractors lie nearer the
    // mean of the others than it does), and the nearest drawn place that
    // has sets is taken.
    int rank = std::min(3, int(NextRandom() * 4));
    const int central = std::min(3, int(NextRandom() * 4));
    const double k = double(keyCents);
    std::array<int, 32> below{};
    for (size_t i = 0; i < n; ++i) below[i] = double(left[i].cents) < k ? 1 : 0;
    // With `fill` the mistakes below the key come first, and each of a set's
    // three is sought only among those on the side the rank gives it.
    size_t firstAbove = 0;
    if (fill != nullptr) {
        // The mistakes below the key, then those above, each side in its
        // order and sorted by weight (as indices, so that the sort moves
        // little), and the six heaviest of each side kept, so that the sets
        // stay few.
        constexpr size_t side = 6;
        std::array<unsigned char, 32> lows, highs;
        size_t lowCount = 0, highCount = 0;
        for (size_t i = 0; i < n; ++i) {
            if (double(left[i].cents) < k)
                lows[lowCount++] = (unsigned char)i;
            else
                highs[highCount++] = (unsigned char)i;
        }
        const auto heaviest = [&left](unsigned char i, unsigned char j) {
            const Candidate &x = left[i], &y = left[j];
            return x.weight > y.weight || (x.weight == y.weight && x.cents < y.cents);
        };
        std::sort(lows.begin(), lows.begin() + std::ptrdiff_t(lowCount), heaviest);
        std::sort(highs.begin(), highs.begin() + std::ptrdiff_t(highCount), heaviest);
        const size_t keptLows = std::min(lowCount, side), keptHighs = std::min(highCount, side);
        std::array<Candidate, 2 * side> kept;
        for (size_t i = 0; i < keptLows; ++i) kept[i] = left[lows[i]];
        for (size_t i = 0; i < keptHighs; ++i) kept[keptLows + i] = left[highs[i]];
        n = keptLows + keptHighs;
        std::copy(kept.begin(), kept.begin() + std::ptrdiff_t(n), left.begin());
        for (size_t i = 0; i < n; ++i) below[i] = double(left[i].cents) < k ? 1 : 0;
        while (firstAbove < n && below[firstAbove] == 1) ++firstAbove;
    }
    // The index range of a set's `place`-th member (0..2) for this rank.
    const auto range = [&](int place) -> std::pair<size_t, size_t> {
        if (fill == nullptr) return {0, n};
        return rank > place ? std::pair<size_t, size_t>{0, firstAbove} : std::pair<size_t, size_t>{firstAbove, n};
    };
    // Every set of the drawn rank, in the order of its members' places in
    // `left`, with the place it gives the key and its weight; the places'
    // weights are summed in that order. A set's last member lies on the
    // side its first two leave for the rank, so it is sought only among the
    // mistakes on that side: the members a set may take are kept as bits
    // by index (sides, families, written like the key).
    struct Set {
        unsigned char a, b, c;
        int place;
        double weight;
    };
    // (Room for every set of 32 mistakes, made once.)
    static std::vector<Set> sets(32 * 31 * 30 / 6);
    size_t setCount = 0;
    std::array<double, 4> placeWeight{};
    std::array<std::uint32_t, 2> sideMask{};     // indices of `left` above (0) and below (1) the key
    std::array<std::uint32_t, 32> sameFamily{};  // the others of a family (none for family 0)
    std::uint32_t likeKeyMask = 0;
    for (size_t i = 0; i < n; ++i) {
        sideMask[size_t(below[i])] |= std::uint32_t(1) << i;
        if (left[i].likeKey) likeKeyMask |= std::uint32_t(1) << i;
    }
    // Each family's members (worked only where sets are sought).
    const auto findFamilies = [&] {
        std::array<int, 32> families{};
        std::array<std::uint32_t, 32> members{};
        std::array<unsigned char, 32> familyOf{};
        size_t familyCount = 0;
        for (size_t i = 0; i < n; ++i) {
            if (left[i].family == 0) continue;
            size_t f = 0;
            while (f < familyCount && families[f] != left[i].family) ++f;
            if (f == familyCount) families[familyCount++] = left[i].family;
            members[f] |= std::uint32_t(1) << i;
            familyOf[i] = (unsigned char)f;
        }
        for (size_t i = 0; i < n; ++i)
            if (left[i].family != 0) sameFamily[i] = members[familyOf[i]];
    };
    // Indices i..j-1 as bits.
    const auto bitsFrom = [](size_t i, size_t j) -> std::uint32_t {
        if (i >= j) return 0;
        const std::uint32_t upTo = j >= 32 ? ~std::uint32_t(0) : (std::uint32_t(1) << j) - 1;
        return upTo & ~((std::uint32_t(1) << i) - 1);
    };
    // No set at all where a side has fewer mistakes than the rank asks of
    // it, or none is written like the key: the search is then skipped.
    if (likeKeyMask != 0 && size_t(std::popcount(sideMask[1])) >= size_t(rank) &&
        size_t(std::popcount(sideMask[0])) >= size_t(3 - rank)) {
        findFamilies();
        const auto [a0, a1] = range(0);
        const auto [b0, b1] = range(1);
        const auto [c0, c1] = range(2);
        const double k4 = 4 * k;
        for (size_t a = a0; a < a1; ++a) {
            // A set's other two lie on the sides the rank leaves.
            if (below[a] > rank || 1 - below[a] > 3 - rank) continue;
            const double x = double(left[a].cents), kx = k + x, x4 = 4 * x;
            for (size_t b = std::max(a + 1, b0); b < b1; ++b) {
                if ((sameFamily[a] >> b) & 1) continue;
                const int need = rank - below[a] - below[b];
                if (need != 0 && need != 1) continue;
                std::uint32_t cs =
                    sideMask[size_t(need)] & bitsFrom(std::max(b + 1, c0), c1) & ~sameFamily[a] & ~sameFamily[b];
                // One distractor at least written like the key.
                if (!left[a].likeKey && !left[b].likeKey) cs &= likeKeyMask;
                if (cs == 0) continue;
                const double y = double(left[b].cents), kxy = kx + y, y4 = 4 * y;
                const double ab = left[a].weight * left[b].weight;
                for (; cs != 0; cs &= cs - 1) {
                    const size_t c = size_t(std::countr_zero(cs));
                    const double z = double(left[c].cents);
                    const double sum = kxy + z;
                    // A value's distance from the mean of the other three
                    // is |4 value - sum| / 3.
                    const double keyOff = std::fabs(k4 - sum);
                    const int place = (std::fabs(x4 - sum) < keyOff) + (std::fabs(y4 - sum) < keyOff) +
                                      (std::fabs(4 * z - sum) < keyOff);
                    const double weight = ab * left[c].weight;
                    sets[setCount++] = {(unsigned char)a, (unsigned char)b, (unsigned char)c, place, weight};
                    placeWeight[size_t(place)] += weight;
                }
            }
        }
    }
    if (!(placeWeight[0] + placeWeight[1] + placeWeight[2] + placeWeight[3] > 0) && fill != nullptr) {
        // The drawn rank kept: the mistakes each side has, by weight, and
        // what a side lacks taken from `fill` on that side, within the
        // spread's window; where `fill` has too few there, MistakeChoices.
        std::array<size_t, 3> picked{};
        size_t count = 0;
        for (int side : {1, 0}) {
            int need = side == 1 ? rank : 3 - rank;
            // (The mistakes a side still has, as bits by index.)
            for (std::uint32_t open = sideMask[size_t(side)]; need > 0 && open != 0; --need) {
                const size_t pick =
                    DrawIndexByWeight(n, [&](size_t i) { return (open >> i) & 1 ? left[i].weight : 0.0; });
                open &= ~(std::uint32_t(1) << pick);
                picked[count++] = pick;
            }
        }
        std::array<int, 2> lacking{rank, 3 - rank};
        for (size_t i = 0; i < count; ++i) --lacking[below[picked[i]] ? 0 : 1];
        const double width = options.spread.width > 1 ? options.spread.width : 1.25;
        // (The lists keep their room from call to call.)
        static std::array<std::vector<long long>, 2> free;
        free[0].clear();
        free[1].clear();
        for (int side : {0, 1}) {
            if (lacking[size_t(side)] == 0) continue;
            // `fill` is sorted: the values within the window on this side.
            const double low = side == 0 ? k / width : k, high = side == 0 ? k : k * width;
            auto c =
                std::lower_bound(fill->begin(), fill->end(), low, [](long long x, double y) { return double(x) < y; });
            for (; c != fill->end() && double(*c) <= high; ++c) {
                if (*c == keyCents) continue;
                const long long value = *c;
                if (std::any_of(left.begin(), left.begin() + std::ptrdiff_t(n),
                                [value](const Candidate& y) { return y.cents == value; }))
                    continue;
                free[size_t(side)].push_back(value);
            }
        }
        if (int(free[0].size()) >= lacking[0] && int(free[1].size()) >= lacking[1]) {
            std::array<long long, 3> cents{};
            std::array<std::string_view, 3> takenNames{};
            size_t at = 0;
            for (size_t i = 0; i < count; ++i, ++at) {
                cents[at] = left[picked[i]].cents;
                takenNames[at] = left[picked[i]].name;
            }
            // Where no mistake taken is written like the key, the first
            // value filled is drawn among those that are, if any.
            bool alike = std::any_of(cents.begin(), cents.begin() + std::ptrdiff_t(count),
                                     [&](long long c) { return zeros(c) == keyZeros; });
            for (int side : {0, 1})
                for (int need = lacking[size_t(side)]; need > 0; --need, ++at) {
                    auto& from = free[size_t(side)];
                    static std::vector<long long> likeKey;
                    likeKey.clear();
                    if (!alike)
                        for (const long long c : from)
                            if (zeros(c) == keyZeros) likeKey.push_back(c);
                    const auto& pool = likeKey.empty() ? from : likeKey;
                    const long long value = pool[std::min(pool.size() - 1, size_t(NextRandom() * double(pool.size())))];
                    alike = alike || zeros(value) == keyZeros;
                    const size_t drawn = size_t(std::find(from.begin(), from.end(), value) - from.begin());
                    cents[at] = from[drawn];
                    takenNames[at] = kSpreadChoice;
                    from.erase(from.begin() + std::ptrdiff_t(drawn));
                }
            // One distractor at least written like the key.
            if (std::any_of(cents.begin(), cents.end(), [&](long long c) { return zeros(c) == keyZeros; })) {
                names = {};
                choices[1] = FormatMoneyCents(key);
                for (size_t i = 0; i < 3; ++i) {
                    choices[i + 2] = FormatMoneyCents(double(cents[i]) / 100);
                    names[i + 2] = takenNames[i];
                }
                return;
            }
        }
    }
    int from = -1;
    for (int d = 0; d < 4 && from < 0; ++d)
        for (int sign : {1, -1}) {
            const int c = central + sign * d;
            if (c >= 0 && c < 4 && placeWeight[size_t(c)] > 0) {
                from = c;
                break;
            }
        }
    if (from < 0) {
        MistakeOptions o = options;
        o.band = band;
        o.noPercentChanges = true;
        o.keyAnywhere = 0;  // placed by the caller
        // This problem's mistakes were told already; the kept list may
        // still hold, without weight, mistakes of an earlier problem, which
        // are not told as this one's.
        const Unheard unheard;
        MoneyChoices(choices, names, key, moneyCandidates(key, mistakes, o), o, kPlacedForm);
        return;
    }
    // A set of the place drawn by weight (the place's weight is its sets'
    // weights summed in their order).
    const Set& set = sets[DrawIndexByWeight(
        setCount, [&](size_t i) { return sets[i].place == from ? sets[i].weight : 0.0; }, placeWeight[size_t(from)])];
    if (set.place != from) plat::authoringError("", "PlacedMoneyChoices: no set drawn");
    const std::array<size_t, 3> picked{set.a, set.b, set.c};
    names = {};
    choices[1] = FormatMoneyCents(key);
    size_t slot = 2;
    for (size_t i : picked) {
        choices[slot] = FormatMoneyCents(double(left[i].cents) / 100);
        names[slot] = left[i].name;
        ++slot;
    }
}

}  // namespace

void PlacedMoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const NamedAmount> mistakes,
                        const MistakeOptions& options, const std::vector<long long>* fill) {
    TellListedMistakes(mistakes);
    // The options of the moved sets: the type's, with the band it draws in
    // (copied only where the type sets none and sets are moved).
    const MistakeOptions* moved = &options;
    MistakeOptions banded;
    if (options.band == 0 && options.keyAnywhere > 0) {
        banded = options;
        banded.band = kDefaultBand;
        moved = &banded;
    }
    // The key's rank in the moved set, where the type weighs it, drawn once
    // for all the sets (else the value moved from is drawn with each set).
    const int rank = choice_parts::keyPlaceRank(*moved);
    const choice_parts::NameOfShown nameOf = [&](const std::string& text) {
        return NamedAmountShowing(text, mistakes);
    };
    choice_parts::DrawSetsUntilPlaced(
        options, [&](int) { drawPlacedSet(choices, names, key, mistakes, options, fill); },
        [&](bool last) {
            return choice_parts::placeKeyNearRank(choices, names, key, &FormatMoneyCents, *moved, nullptr, nameOf,
                                                  rank, last);
        });
}
