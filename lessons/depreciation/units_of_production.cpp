#include "lessons/depreciation/units_of_production.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/schedule_box.h"
#include "platform/cp1252.h"
#include "runner/choice_listing.h"
#include "runner/money_choices.h"
#include "runner/random.h"
#include "runner/set_checks.h"

using namespace depreciation;

namespace {
struct Equipment {
    // The business that owns it (BusinessNames), 0 for the press maker.
    int business;
    const char* assets[2];
    double costLow, costHigh;
    double lifeLow, lifeHigh;
    const char* units;
    const char* word;  // "the truck is driven ..."
    const char* verb;
};

const Equipment kEquipment[6] = {
    {},
    {1, {"lettuce packer", "cabbage packer"}, 30000, 50000, 50000, 80000, "units", "machine", " packages "},
    {2, {"new truck", "diesel truck"}, 80000, 100000, 200000, 300000, "miles", "truck", " is driven "},
    {3, {"printing machine", "cutting machine"}, 80000, 100000, 20000, 30000, "hours", "machine", " is operated for "},
    {4, {"deep fryer", "deep fryer"}, 30000, 50000, 20000, 30000, "hours", "fryer", " is operated for "},
    {0, {"punch press", "steel press"}, 80000, 100000, 50000, 80000, "units", "press", " produces "},
};

// The one business of these problems that no other lesson's problems name.
const char* const kPressMaker = "Stone & Sons";

const std::string kTimes(1, char(215));
const std::string kHard = "\\255\\";

// Numbers of more than four digits with thousands commas.
std::string Grouped(double n) {
    const std::string t = NumberText(n);
    return t.size() > 4 ? InsertCommas(t) : t;
}

// The class of a whole amount's last digits (from 0 up): 00, 50, 25 or 75,
// another ending in 0 or 5, any other even or odd ending.
inline int Ending(double amount) {
    static constexpr auto kClass = [] {
        std::array<std::uint8_t, 100> c{};
        for (int a = 0; a < 100; ++a)
            c[size_t(a)] = a == 0        ? 0
                           : a == 50     ? 1
                           : a % 25 == 0 ? 2
                           : a % 10 == 0 ? 3
                           : a % 5 == 0  ? 4
                           : a % 2 == 0  ? 5
                                         : 6;
        return c;
    }();
    return kClass[size_t((long long)amount % 100)];
}

// How often keys of a question about the schedule (type 3 the book value,
// type 4 the accumulated depreciation at the end of the second year) come
// near an amount, over every equipment, cost, life, salvage value and
// year's units the problems draw, each as often as it is drawn: the share
// of the keys in each bin of kBinWidth on a ratio scale. Worked out once,
// from the draws themselves.
constexpr double kBinWidth = 0.02;
constexpr int kBins = 600;  // amounts from $1000 up to about $160,000
const double kLowest = std::log(1000.0);

// Every equipment, cost, life and salvage value the problems draw, each
// with the share of problems that draw it: each(cost, life, salvage,
// share).
template <class Each>
void ForEachAsset(Each&& each) {
    // Grid values of a uniform draw rounded to `step`: the ends half as
    // often.
    auto grid = [](double lo, double hi, double step, auto&& at) {
        for (double x = lo; x <= hi + 1e-9; x += step) at(x, x == lo || x + step > hi + 1e-9 ? 0.5 : 1.0);
    };
    for (int kind = 1; kind <= 5; ++kind) {
        const Equipment& e = kEquipment[kind];
        grid(e.costLow, e.costHigh, 2000, [&](double cost, double wc) {
            grid(e.lifeLow, e.lifeHigh, 5000, [&](double life, double wl) {
                for (int percent = 14; percent <= 20; ++percent) {
                    // 14: no salvage value, one problem in five.
                    const double salvage = percent == 14 ? 0 : RoundToMultiple(cost * percent / 100, 500);
                    each(cost, life, salvage, wc * wl * (percent == 14 ? 0.2 : 0.8 / 6));
                }
            });
        });
    }
}

// The bin of an amount.
int BinOf(double amount) { return int((std::log(amount) - kLowest) / kBinWidth); }

// Whole amounts from $512 to $131,071, where answers lie, in slices of an
// octave's 128th (an amount's exponent and the top seven bits of its
// mantissa), each narrower than a bin. Over whole amounts BinOf never
// falls as they rise, so a slice holds the first amount of at most one
// bin: the bin of its first whole amount, and where the next bin starts.
constexpr int kLowOctave = 9, kOctaves = 8, kSlicesPerOctave = 128;
constexpr size_t kSlices = kOctaves * kSlicesPerOctave;
constexpr double kSlicedFrom = 512, kSlicedTo = 131072;
struct BinSlice {
    int bin = 0;   // the bin of the slice's first whole amount
    int next = 0;  // the first whole amount of the next bin, or past the slice
};

const std::array<BinSlice, kSlices>& BinSlices() {
    static const auto slices = [] {
        std::array<BinSlice, kSlices> t;
        auto start = [](size_t s) {
            return std::ldexp(1 + double(s % kSlicesPerOctave) / kSlicesPerOctave,
                              kLowOctave + int(s / kSlicesPerOctave));
        };
        for (size_t s = 0; s < kSlices; ++s) {
            // The slice's whole amounts, lo to hi.
            int lo = int(std::ceil(start(s))), hi = int(std::ceil(start(s + 1))) - 1;
            t[s].bin = BinOf(lo);
            if (BinOf(hi) == t[s].bin) {
                t[s].next = hi + 1;
                continue;
            }
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                (BinOf(mid) == t[s].bin ? lo : hi) = mid;
            }
            t[s].next = hi;
        }
        return t;
    }();
    return slices;
}

// The slice of a whole amount from kSlicedFrom up to kSlicedTo.
inline size_t SliceOf(double amount) {
    return size_t((std::bit_cast<std::uint64_t>(amount) >> 45) - ((1023 + kLowOctave) << 7));
}

// BinOf of a whole amount, looked up where answers lie.
int WholeBinOf(double amount) {
    if (!(amount >= kSlicedFrom && amount < kSlicedTo)) return BinOf(amount);
    const BinSlice& s = BinSlices()[SliceOf(amount)];
    return amount >= s.next ? s.bin + 1 : s.bin;
}

// A year's units: 7 to 13 tenths (`f`) of a fifth of the life, to the
// thousand.
double YearUnits(int f, double life) { return RoundToMultiple(f / 10.0 * (life / 5), 1000); }

// The keys of both questions about the schedule by size (KeyDensity) and
// by their last two digits, worked together.
struct ScheduleKeys {
    std::array<std::array<double, kBins>, 2> bins{};
    std::array<KeyEndingShares, 2> endings{};
};

const ScheduleKeys& ScheduleKeyShares() {
    static const auto keys = [] {
        ScheduleKeys t;
        ForEachAsset([&](double cost, double life, double salvage, double ws) {
            const double rate = Round3((cost - salvage) / life);
            // Each year's depreciation, by its tenths of a fifth of the life.
            std::array<double, 14> year{};
            for (int f = 7; f <= 13; ++f) year[size_t(f)] = RoundWhole(rate * YearUnits(f, life));
            for (size_t f1 = 7; f1 <= 13; ++f1)
                for (size_t f2 = 7; f2 <= 13; ++f2) {
                    const double a = year[f1] + year[f2];
                    for (size_t b = 0; b < 2; ++b) {
                        const double key = b ? cost - a : a;
                        const int bin = WholeBinOf(key);
                        if (bin >= 0 && bin < kBins) t.bins[b][size_t(bin)] += ws;
                        t.endings[b][size_t(key) % 100] += ws;
                    }
                }
        });
        for (auto& bins : t.bins) {
            double total = 0;
            for (double w : bins) total += w;
            for (double& w : bins) w /= total;
        }
        return t;
    }();
    return keys;
}

const std::array<double, kBins>& KeyDensity(bool book) { return ScheduleKeyShares().bins[book ? 1 : 0]; }

// How often those keys end in each two digits.
const KeyEndingShares& KeyEndings(bool book) { return ScheduleKeyShares().endings[book ? 1 : 0]; }

// The share of keys within two bins of bin `at`, from a table of bins.
double ShareAt(const std::array<double, kBins>& bins, int at) {
    double share = 0;
    for (int b = at - 2; b <= at + 2; ++b)
        if (b >= 0 && b < kBins) share += bins[size_t(b)];
    return share;
}

// The amount half the keys of a table of bins lie below.
double Median(const std::array<double, kBins>& bins) {
    double below = 0;
    for (int b = 0; b < kBins; ++b)
        if ((below += bins[size_t(b)]) >= 0.5) return std::exp(kLowest + (b + 0.5) * kBinWidth);
    return 1;
}

double TypicalKey(bool book) {
    static const std::array<double, 2> typical = {Median(KeyDensity(false)), Median(KeyDensity(true))};
    return typical[book ? 1 : 0];
}

// A year's depreciation (type 2) worked with the rate per unit found
// otherwise: from the cost with the salvage value subtracted (as it should
// be), not subtracted, added or subtracted twice, and the rate rounded to
// the thousandth (as it should be), to the cent, cut or rounded up at the
// cent, the thousandth or the dime; every way but the right one is a
// mistake, and both slips at once are named as such (a double slip drawn
// half as often). Then the salvage value subtracted from the year's
// depreciation, and the year's units taken out of the units still to come.
constexpr int kSalvageWays = 4, kRateWays = 8;
constexpr size_t kRateMistakes = kSalvageWays * kRateWays - 1;
constexpr size_t kSalvageFromYear = kRateMistakes, kUnitsTakenOut = kRateMistakes + 1;
constexpr size_t kYearMistakes = kRateMistakes + 2;
// The rate way (i, j) is mistake i x kRateWays + j - 1.
constexpr size_t RateMistake(size_t i, size_t j) { return i * kRateWays + j - 1; }

const std::array<std::string, kYearMistakes>& YearMistakeNames() {
    static const auto names = [] {
        const char* salvage[kSalvageWays] = {"", "the salvage value not subtracted", "the salvage value added",
                                             "the salvage value subtracted twice"};
        const char* rate[kRateWays] = {"",
                                       "the rate rounded to the cent",
                                       "the rate cut to the cent",
                                       "the rate rounded up to the cent",
                                       "the rate cut to the thousandth, not rounded",
                                       "the rate rounded up to the thousandth",
                                       "the rate cut to the dime",
                                       "the rate rounded up to the dime"};
        std::array<std::string, kYearMistakes> n;
        for (size_t i = 0; i < kSalvageWays; ++i)
            for (size_t j = i == 0 ? 1 : 0; j < kRateWays; ++j)
                n[RateMistake(i, j)] = i == 0   ? rate[j]
                                       : j == 0 ? salvage[i]
                                                : std::string(salvage[i]) + ", and " + rate[j];
        n[kSalvageFromYear] = "the salvage value subtracted from the year's depreciation";
        n[kUnitsTakenOut] = "the year's units taken out of the units still to come";
        return n;
    }();
    return names;
}

// The weight of a slip that alone leaves the answer within a few tenths of
// a percent of the key (the rate rounded at the cent, cut or rounded up at
// the thousandth), or a few percent where the two years' units are near
// (one year's units taken for both): drawn often, it would stand beside
// the key as the two closest choices.
constexpr double kNearSlip = 0.03;

constexpr std::array<double, kYearMistakes> kYearMistakeWeights = [] {
    std::array<double, kYearMistakes> w{};
    for (size_t i = 0; i < kSalvageWays; ++i)
        for (size_t j = i == 0 ? 1 : 0; j < kRateWays; ++j)
            w[RateMistake(i, j)] = i == 0 && j <= 5 ? kNearSlip : i == 0 || j == 0 ? 1.0 : 0.5;
    w[kSalvageFromYear] = 1;
    w[kUnitsTakenOut] = 0.5;
    return w;
}();

// The family of a year's mistake: a slip and its mirror around the key
// (the salvage value not subtracted and subtracted twice, a rate cut and
// rounded up at one place) never stand together.
constexpr int YearMistakeFamily(size_t mistake) {
    if (mistake >= kRateMistakes) return 0;
    const size_t i = (mistake + 1) / kRateWays, j = (mistake + 1) % kRateWays;
    const int salvage = i == 3 ? 1 : int(i);
    const int rate = j == 0 ? 0 : j == 1 ? 1 : j <= 3 ? 2 : j <= 5 ? 3 : 4;
    return salvage * 5 + rate + 1;
}

// An asset's rates per unit, each way above, as the depreciation of a
// thousand units in dollars: every way gives whole thousandths of a dollar
// (a rate cut to the cent, $1.16, is 1160 per thousand), and a year's units
// are whole thousands (as drawn), so a year's depreciation at any of them
// is that many dollars times the thousands, exactly: worked once per asset
// rather than rounded per year. (Kept in doubles, whole numbers far below
// 2^53, so that a product is the exact whole number.)
struct YearRates {
    double key = 0;  // the right way
    std::array<double, kRateMistakes> mistakes{};

    YearRates(double C, double S, double life) {
        // Floor and ceiling of an amount above -1, as whole numbers.
        auto down = [](double x) { return double(static_cast<long long>(x)); };
        auto up = [](double x) {
            const double t = double(static_cast<long long>(x));
            return t < x ? t + 1 : t;
        };
        const double bases[kSalvageWays] = {C - S, C, C + S, C - 2 * S};
        for (size_t i = 0; i < kSalvageWays; ++i) {
            const double r = bases[i] / life;
            // Rounded to the thousandth and the cent (the whole number of
            // thousandths and cents Round3 and RoundCents take); cut and
            // rounded up at the cent, the thousandth and the dime.
            const double perThousand[kRateWays] = {down(r / 0.001 + 0.5000001), 10 * down(r / 0.01 + 0.5000001),
                                                   10 * down(r * 100 + 1e-9),   10 * up(r * 100 - 1e-9),
                                                   down(r * 1000 + 1e-9),       up(r * 1000 - 1e-9),
                                                   100 * down(r * 10 + 1e-9),   100 * up(r * 10 - 1e-9)};
            for (size_t j = i == 0 ? 1 : 0; j < kRateWays; ++j) mistakes[RateMistake(i, j)] = perThousand[j];
            if (i == 0) key = perThousand[0];
        }
    }
};

// The year's depreciation (units `u1`) under the mistakes after those of
// the rate, in the order of the list: each(amount).
template <class Each>
void ForEachOtherYearMistake(const YearRates& rates, double C, double S, double life, double u1, Each&& each) {
    each(rates.mistakes[RateMistake(1, 0)] * RoundWhole(u1 / 1000) - S);
    each(RoundWhole((C - S) * u1 / (life - u1)));
}

// The year's depreciation (units `u1`) under each mistake, in the order
// of the list: each(amount).
template <class Each>
void ForEachYearMistake(const YearRates& rates, double C, double S, double life, double u1, Each&& each) {
    const double thousands = RoundWhole(u1 / 1000);
    for (const double perThousand : rates.mistakes) each(perThousand * thousands);
    ForEachOtherYearMistake(rates, C, S, life, u1, each);
}

// How often a year's depreciation (type 2) comes near an amount and ends
// in each two digits, over every problem of type 2 the lesson draws, each
// as often as it is drawn. Worked out once, from the draws.
struct YearKeys {
    // The share of the keys in each bin (as KeyDensity).
    std::array<double, kBins> bins{};
    // How often a key ends in each two digits (key), and an answer under a
    // mistake below or above the key (mistake[0], [1]), the mistakes of a
    // problem taken alike.
    std::array<double, 100> key{};
    std::array<std::array<double, 100>, 2> mistake{};
};

const YearKeys& YearKeyShares() {
    static const YearKeys shares = [] {
        YearKeys e;
        ForEachAsset([&](double cost, double life, double salvage, double ws) {
            const YearRates rates(cost, salvage, life);
            const double D = cost - salvage;
            // The rate mistakes that can be shown whatever the year's units
            // (whole thousands): those whose amount is not the key's and is
            // above nothing, with the endings of their side of the key. (A
            // rate per thousand, the thousands and their product are whole
            // numbers far below 2^32, and so is the depreciable amount: the
            // product and its last two digits are worked in whole numbers.)
            struct Rate {
                std::uint32_t perThousand;
                double* side;
            };
            std::array<Rate, kRateMistakes> shownRates;
            size_t rateCount = 0;
            for (const double perThousand : rates.mistakes)
                if (perThousand != rates.key && perThousand >= 1)
                    shownRates[rateCount++] = {std::uint32_t(perThousand),
                                               e.mistake[perThousand > rates.key ? 1 : 0].data()};
            const std::uint32_t wholeD = std::uint32_t(D);
            for (int f = 7; f <= 13; ++f) {
                const double u1 = YearUnits(f, life), thousands = RoundWhole(u1 / 1000);
                const double key = rates.key * thousands;
                const int bin = WholeBinOf(key);
                if (bin >= 0 && bin < kBins) e.bins[size_t(bin)] += ws;
                e.key[size_t(key) % 100] += ws;
                // The cells of the mistakes shown, in the order of the list
                // (ForEachYearMistake's).
                std::array<double*, kYearMistakes> cells;
                size_t n = 0;
                const std::uint32_t t = std::uint32_t(thousands);
                for (size_t r = 0; r < rateCount; ++r) {
                    const std::uint32_t x = shownRates[r].perThousand * t;
                    if (x <= wholeD) cells[n++] = shownRates[r].side + x % 100;
                }
                ForEachOtherYearMistake(rates, cost, salvage, life, u1, [&](double x) {
                    if (x != key && x >= 1 && x <= D)
                        cells[n++] = &e.mistake[x > key ? 1 : 0][static_cast<std::uint32_t>(x) % 100];
                });
                const double share = ws / double(n);
                for (size_t i = 0; i < n; ++i) *cells[i] += share;
            }
        });
        double total = 0;
        for (double w : e.bins) total += w;
        for (double& w : e.bins) w /= total;
        return e;
    }();
    return shares;
}

// The share of keys near a whole amount (ShareAt over a table of bins:
// KeyDensity, YearKeyShares) to the sixth power: how much more often
// mistakes are drawn where keys are common. By bin, and by slice where
// answers lie (the weights of its two bins), worked once per table.
class KeyNearWeights {
public:
    explicit KeyNearWeights(const std::array<double, kBins>& bins) {
        for (int at = -2; at < kBins + 2; ++at) byBin_[size_t(at + 2)] = std::pow(ShareAt(bins, at), 6);
        for (size_t s = 0; s < kSlices; ++s) {
            const BinSlice& b = BinSlices()[s];
            bySlice_[s] = {ofBin(b.bin), ofBin(b.bin + 1), double(b.next)};
        }
    }

    double operator()(double amount) const {
        if (amount >= kSlicedFrom && amount < kSlicedTo) {
            const Slice& s = bySlice_[SliceOf(amount)];
            return amount >= s.next ? s.from : s.below;
        }
        return ofBin(amount <= 0 ? -3 : BinOf(amount));
    }

private:
    double ofBin(int at) const { return at < -2 || at >= kBins + 2 ? 0 : byBin_[size_t(at + 2)]; }

    struct Slice {
        double below, from;  // before and from `next`
        double next;
    };
    std::array<double, kBins + 4> byBin_{};
    std::array<Slice, kSlices> bySlice_{};
};

// How much more often keys end in two digits than mistakes on a side of
// the key do (YearKeyShares), to the third power: [above][end].
const std::array<std::array<double, 100>, 2>& YearEndingWeights() {
    static const auto weights = [] {
        const YearKeys& e = YearKeyShares();
        std::array<std::array<double, 100>, 2> w{};
        for (size_t side = 0; side < 2; ++side)
            for (size_t d = 0; d < 100; ++d)
                w[side][d] = std::pow(e.key[d] / std::max(2 * e.mistake[side][d], 1e-12), 3);
        return w;
    }();
    return weights;
}

// Room for the mistakes drawn, each put in turn: left unset past the last
// (no NamedAmount is made per mistake of the list only to be passed over).
template <size_t N>
class DrawnMistakes {
public:
    DrawnMistakes() {}
    void put(const NamedAmount& a) { std::construct_at(&items_[n_++], a); }
    std::span<const NamedAmount> all() const { return {items_, n_}; }

private:
    union {
        NamedAmount items_[N];
    };
    size_t n_ = 0;
};

// Where a set is moved onto its key, its values lie about the key as the
// slips lie about theirs: keys of a size few keys have (past the ends of
// the costs, between the cheap and the dear equipment) would come up among
// the distractors far more often than among the keys. The chance that a
// set is kept, for each of its distractors: how often keys come near it
// against how often they come near amounts a set's width about it (the
// keys' share smoothed over the width), at most 1. By bin, worked once
// for a table of bins.
class KeepWhereKeysLie {
public:
    explicit KeepWhereKeysLie(const std::array<double, kBins>& bins) {
        // The keys' share near each bin, and smoothed over about a set's
        // width on a ratio scale (a normal weight of sd kWidth).
        constexpr double kWidth = 0.1;
        const int reach = int(3 * kWidth / kBinWidth);
        std::array<double, kBins> near{};
        for (int b = 0; b < kBins; ++b) near[size_t(b)] = ShareAt(bins, b);
        for (int b = 0; b < kBins; ++b) {
            double smooth = 0, weights = 0;
            for (int d = -reach; d <= reach; ++d) {
                const double x = d * kBinWidth / kWidth, w = std::exp(-x * x / 2);
                weights += w;
                if (b + d >= 0 && b + d < kBins) smooth += w * near[size_t(b + d)];
            }
            smooth /= weights;
            keep_[size_t(b)] = smooth > 0 ? std::min(1.0, std::pow(near[size_t(b)] / smooth, 3)) : 0;
        }
    }
    double operator()(double amount) const {
        const int at = amount <= 0 ? -1 : IsWholeNumber(amount) ? WholeBinOf(amount) : BinOf(amount);
        return at < 0 || at >= kBins ? 0 : keep_[size_t(at)];
    }

private:
    std::array<double, kBins> keep_{};
};

// Whether the key (the first amount, choice 1) is one of the two amounts of
// choices 1..4 that lie closest on a ratio scale.
bool KeyInClosestPair(const std::array<double, 4>& a) {
    double closest = 1e300;
    bool key = false;
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j)
            if (a[i] > 0 && a[j] > 0) {
                // The larger over the smaller: its order is that of their
                // distance on a ratio scale, with no logarithm.
                const double apart = a[i] > a[j] ? a[i] / a[j] : a[j] / a[i];
                if (apart < closest) {
                    closest = apart;
                    key = i == 0;
                }
            }
    return key;
}

// The share of problems of types 2 to 4 whose set stands as this
// problem's mistakes give it, drawn by the key's rank; the others move the
// drawn set onto the key (MistakeOptions::keyAnywhere). Sets of mistakes
// alone leave the key where a student's rules find it (beside a slip of a
// few tenths of a percent, by its last digits with its rank, or by its
// size against the slips that reach far): each share is the most that
// keeps every such rule within its limit. (Type 1 keeps a set of slips by
// its sizes instead: RateChoices.)
constexpr std::array<double, 5> kAsDrawn{0, 0, 0.55, 0.4, 0.36};

// How many sets of slips type 1 draws (each kept by its sizes) before it
// takes other costs' rates, the key's rank the same for all: more keep
// more sets of slips, and let their sizes tell the key from them (five
// already do).
constexpr int kRateSetTries = 4;

// Choices drawn by `draws` again while their distractors lie where keys
// seldom do (each kept by `near`), at most `tries` times: the last set
// drawn stands, and only the set that stands is written (its amounts, the
// key's first, in `a`). Sets whose
// distractors lie where keys are common hold them nearer the key than to
// each other: a set with the key in its closest pair is kept only
// `pairKept` times as often.
void DrawWhereKeysLie(Visit& v, const KeepWhereKeysLie& near, double pairKept, MoneyChoiceDraws& draws,
                      std::array<double, 4>& a, int tries = 40) {
    for (int attempt = 1;; ++attempt) {
        // The amounts shown, read once for both checks (the key's only
        // where the closest pair counts), and left in `a` for the set that
        // stands.
        draws.drawAmounts(v.Choices, v.ChoiceMistakes, a);
        if (attempt >= tries) return draws.write(v.Choices, v.ChoiceMistakes);
        double chance = 1;
        for (size_t c = 1; c < 4; ++c) chance *= near(a[c]);
        // (A set given up already needs no pair.)
        if (pairKept < 1 && chance > 0 && KeyInClosestPair(a)) chance *= pairKept;
        if (chance >= 1 || NextRandom() < chance) return draws.write(v.Choices, v.ChoiceMistakes);
    }
}

// Choices of rates worked from other costs, the key at `rank` (0 the
// lowest, drawn already for the sets of slips tried first, so that how
// often those are kept does not lean the rank): four places of `window`
// neighbouring costs drawn alike, the true cost the one of rank `rank`
// among them, so that the places tell the key from no other choice. Every
// cost lies within the range (a rate past it would be one no key of the
// equipment takes), each end drawn half as often; near an end where the
// rank leaves too few costs on one side, the nearest rank they allow.
// (A template: the answer, the check and the format are called for every
// place tried.)
template <class AnswerFor, class CostCanBe, class Format>
void RankedCostChoices(Visit& v, int rank, double cost, const CostRange& costs, double salvage, int window,
                       const AnswerFor& answerFor, const CostCanBe& costCanBe, const Format& format) {
    v.CorrectChoice = 1;
    const double key = answerFor(cost);
    auto drawAt = [&](int r) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Four of the places 0..window-1, by a partial shuffle, in order.
            std::array<int, 16> places{};
            const int w = std::clamp(window, 4, 16);
            for (int i = 0; i < w; ++i) places[size_t(i)] = i;
            for (int i = 0; i < 4; ++i)
                std::swap(places[size_t(i)], places[size_t(i + std::min(w - i - 1, int(NextRandom() * (w - i))))]);
            std::sort(places.begin(), places.begin() + 4);
            std::array<double, 3> out{};
            double kept = 1;
            bool fits = true;
            for (int i = 0, c = 0; i < 4 && fits; ++i) {
                if (i == r) continue;
                const double at = cost + (places[size_t(i)] - places[size_t(r)]) * costs.step;
                const double x = at < costs.least - costs.step / 2 || at > costs.most + costs.step / 2 || !costCanBe(at)
                                     ? 0
                                     : answerFor(at);
                fits = x > 0 && x != key;
                if (at == costs.least || at == costs.most) kept *= 0.5;
                out[size_t(c++)] = x;
            }
            if (!fits || (kept < 1 && NextRandom() >= kept)) continue;
            v.Choices[1] = format(key);
            for (size_t c = 0; c < 3; ++c) v.Choices[c + 2] = format(out[c]);
            return true;
        }
        return false;
    };
    if (drawAt(rank)) return;
    // The costs of the range on each side of the true cost.
    std::array<int, 2> room{};
    for (double c = costs.least; c <= costs.most + costs.step / 2; c += costs.step)
        if (c != cost && costCanBe(c)) ++room[c < cost ? 0 : 1];
    if (room[0] + room[1] >= 3 && drawAt(std::clamp(rank, 3 - std::min(room[1], 3), std::min(room[0], 3)))) return;
    CostChoices(v, cost, costs, salvage, window, answerFor, ScheduleBounds(0, 1e300), costCanBe, format);
}

// ---- Naming type 1's other rates by the slips that give them ----
//
// A rate shown beside the key that no slip was drawn for (another cost's
// rate, a rate spread beside the key) is often what a slip on this
// problem's own cost, salvage value and units of life gives, worked to the
// thousandth as the lesson rounds: such a rate is named by the first slip,
// or two together, that gives exactly it. The choices are drawn as before;
// this only tells where a choice comes from.

// The places where the lesson's amounts may have two digits swapped: the
// first three. Costs, salvage values and depreciable amounts are whole
// $500s of five digits (or $100,000), lives of six digits whole 5,000s, so
// only 0s stand after the third digit.
constexpr int kSwapPlaces = 3;

// The digits at `at` and `at` + 1 (from the left, from 0) swapped, as a
// name says it ("second and third digits swapped"), and with the amount's
// name ("the cost's second and third digits swapped").
std::string SwappedPlaces(int at) {
    static const char* const kOrdinals[] = {"first", "second", "third", "fourth"};
    return std::string(kOrdinals[at]) + " and " + kOrdinals[at + 1] + " digits swapped";
}
std::string SwappedDigitsName(const char* what, int at) { return std::string(what) + "'s " + SwappedPlaces(at); }

// A slip on the depreciable amount, the amount divided: the salvage value
// misused, an amount copied with two digits swapped, a slip of the
// subtraction, or two of those.
enum class Minus : std::uint8_t { kRight, kNot, kAdded, kTwice, kBorrowKept, kSmallerFromLarger };
struct TopSlip {
    Minus minus = Minus::kRight;
    // The place of the first of the two digits swapped as the cost, the
    // salvage value or the depreciable amount was copied (-1: copied as
    // printed).
    std::int8_t cost = -1, salvage = -1, depreciable = -1;
    int slips = 0;
    std::string name;
};

const char* MinusName(Minus m) {
    switch (m) {
        case Minus::kNot: return "the salvage value not subtracted";
        case Minus::kAdded: return "the salvage value added";
        case Minus::kTwice: return "the salvage value subtracted twice";
        case Minus::kBorrowKept: return "a borrow in the cost less the salvage value not taken from the next digit";
        case Minus::kSmallerFromLarger:
            return "the smaller digit taken from the larger in each column of the cost less the salvage value";
        default: return "";
    }
}

// Every slip on the depreciable amount, alone and then two together: none;
// the salvage value misused; the cost, the salvage value copied wrong; the
// subtraction's two slips; the depreciable amount copied wrong; then a
// copied cost with a misused salvage value, a copied salvage value with
// one, both copied, and either with a slip of the subtraction. (AmountsBySlip
// works their amounts in this order.)
constexpr size_t kTopSlips = 1 + 3 + 2 * kSwapPlaces + 2 + kSwapPlaces + kSwapPlaces * (3 + 2 + kSwapPlaces + 4);
const std::array<TopSlip, kTopSlips>& TopSlips() {
    static const auto tops = [] {
        std::array<TopSlip, kTopSlips> t;
        size_t n = 0;
        auto add = [&](int slips, std::string name, Minus minus, int cost = -1, int salvage = -1,
                       int depreciable = -1) {
            t[n++] = {minus, std::int8_t(cost), std::int8_t(salvage), std::int8_t(depreciable), slips, std::move(name)};
        };
        add(0, "", Minus::kRight);
        for (Minus m : {Minus::kNot, Minus::kAdded, Minus::kTwice}) add(1, MinusName(m), m);
        for (int at = 0; at < kSwapPlaces; ++at) add(1, SwappedDigitsName("the cost", at), Minus::kRight, at);
        for (int at = 0; at < kSwapPlaces; ++at)
            add(1, SwappedDigitsName("the salvage value", at), Minus::kRight, -1, at);
        for (Minus m : {Minus::kBorrowKept, Minus::kSmallerFromLarger}) add(1, MinusName(m), m);
        for (int at = 0; at < kSwapPlaces; ++at)
            add(1, SwappedDigitsName("the depreciable amount", at) + " as it was divided", Minus::kRight, -1, -1, at);
        for (int at = 0; at < kSwapPlaces; ++at)
            for (Minus m : {Minus::kTwice, Minus::kNot, Minus::kAdded})
                add(2, SwappedDigitsName("the cost", at) + ", and " + MinusName(m), m, at);
        for (int at = 0; at < kSwapPlaces; ++at)
            for (Minus m : {Minus::kTwice, Minus::kAdded})
                add(2, SwappedDigitsName("the salvage value", at) + ", and " + MinusName(m), m, -1, at);
        for (int at = 0; at < kSwapPlaces; ++at)
            for (int s = 0; s < kSwapPlaces; ++s)
                add(2, SwappedDigitsName("the cost", at) + ", and " + SwappedDigitsName("the salvage value", s),
                    Minus::kRight, at, s);
        for (int at = 0; at < kSwapPlaces; ++at)
            for (Minus m : {Minus::kBorrowKept, Minus::kSmallerFromLarger}) {
                add(2, SwappedDigitsName("the cost", at) + ", and " + MinusName(m), m, at);
                add(2, SwappedDigitsName("the salvage value", at) + ", and " + MinusName(m), m, -1, at);
            }
        return t;
    }();
    return tops;
}

// `top` less `bottom` worked column by column with a slip in every column
// whose top digit is the smaller: ten borrowed but the next digit left as
// it is (`kept`), or the smaller digit taken from the larger (`smaller`).
struct SlippedDifferences {
    long long kept = 0, smaller = 0;
};
SlippedDifferences SlippedSubtractions(long long top, long long bottom) {
    return {SlippedSubtraction(top, bottom, false), SlippedSubtraction(top, bottom, true)};
}

// How the rate is rounded: to the thousandth (as it should be), cut or
// rounded up at the thousandth, rounded, cut or rounded up at the cent, or
// cut or rounded up at the dime.
enum Rounding : std::uint8_t {
    kToThousandth,
    kCutThousandth,
    kUpThousandth,
    kToCent,
    kCutCent,
    kUpCent,
    kCutDime,
    kUpDime,
    kRoundings
};

// `num` over `den` in thousandths of a dollar, rounded so (worked on
// whole numbers).
template <class Whole>
Whole MillsOf(Whole num, Whole den, int rounding) {
    switch (rounding) {
        case kToThousandth: return (2000 * num + den) / (2 * den);
        case kCutThousandth: return 1000 * num / den;
        case kUpThousandth: return (1000 * num + den - 1) / den;
        case kToCent: return 10 * ((200 * num + den) / (2 * den));
        case kCutCent: return 10 * (100 * num / den);
        case kUpCent: return 10 * ((100 * num + den - 1) / den);
        case kCutDime: return 100 * (10 * num / den);
        default: return 100 * ((10 * num + den - 1) / den);
    }
}
// The lesson's amounts and lives have six digits at most, so the work fits
// in 32 bits, whose division is the quicker.
inline long long Mills(long long num, long long den, int rounding) {
    return num < 2000000 && den < 2000000 ? MillsOf<std::uint32_t>(std::uint32_t(num), std::uint32_t(den), rounding)
                                          : MillsOf<long long>(num, den, rounding);
}

// Every way to the rate with one slip or two, with its name, in the order
// they are tried (each slip alone, those the type draws first, then two
// together): a slip on the depreciable amount (TopSlips), the units of
// life as copied (0 as printed, else 1 + the place of the first of two
// digits swapped) and the rounding; and the fraction upside down, the
// units of life over the depreciable amount or over the cost. Type 1's
// statement asks for the rate to the thousandth, so only the schedule's
// ways (`dimes`), whose statement says nothing of the rate's
// rounding, take it cut or rounded up at the dime too.
constexpr std::uint16_t kNoWay = 0xFFFF;
struct RateWays {
    std::vector<std::string> names;  // by place in that order
    struct Way {
        std::uint8_t top, life, rounding;
        std::uint16_t place;
    };
    std::vector<Way> ways;  // by slip on the amount
    std::uint16_t lifeOverAmount = kNoWay, lifeOverCost = kNoWay;
    // The place of the first way of two slips: those before it are one.
    std::uint16_t pairsFrom = 0;
    // By place: whether the way misuses or miscopies the salvage value.
    std::vector<bool> salvage;
    // How far (in thousandths) a rounding takes a rate from the quotient.
    long long slack = 10;
};

const RateWays& RateWaysInOrder(bool dimes = false) {
    static const auto build = [](bool dimes) {
        const auto& tops = TopSlips();
        RateWays w;
        w.slack = dimes ? 100 : 10;
        auto put = [&w](std::string name, size_t top, int life = 0, int rounding = kToThousandth) {
            w.ways.push_back(
                {std::uint8_t(top), std::uint8_t(life), std::uint8_t(rounding), std::uint16_t(w.names.size())});
            w.names.push_back(std::move(name));
        };
        const char* const roundingAlone[] = {"",
                                             "the rate cut to the thousandth, not rounded",
                                             "the rate rounded up to the thousandth",
                                             "the rate rounded to the cent",
                                             "the rate cut to the cent",
                                             "the rate rounded up to the cent",
                                             "the rate cut to the dime",
                                             "the rate rounded up to the dime"};
        const char* const roundingAlso[] = {"",
                                            ", and the rate cut to the thousandth",
                                            ", and the rate rounded up to the thousandth",
                                            ", and the rate rounded to the cent",
                                            ", and the rate cut to the cent",
                                            ", and the rate rounded up to the cent",
                                            ", and the rate cut to the dime",
                                            ", and the rate rounded up to the dime"};
        // The roundings after the thousandth's, each slip rounded so too.
        std::vector<int> later{kToCent, kCutCent, kUpCent}, also{kCutThousandth, kUpThousandth};
        if (dimes) later.insert(later.end(), {kCutDime, kUpDime});
        also.insert(also.end(), later.begin(), later.end());
        auto lifeName = [](int life) { return SwappedDigitsName("the units of life", life - 1); };
        auto topsWith = [&](int slips, auto&& each) {
            for (size_t t = 0; t < tops.size(); ++t)
                if (tops[t].slips == slips) each(t, tops[t]);
        };
        // One slip: the salvage value misused, the rate cut or rounded up,
        // an amount copied wrong, the fraction upside down, a slip of the
        // subtraction, the rate rounded, cut or rounded up at the cent, the
        // depreciable amount copied wrong.
        for (size_t t = 1; t <= 3; ++t) put(tops[t].name, t);
        for (int k : {kCutThousandth, kUpThousandth}) put(roundingAlone[k], 0, 0, k);
        topsWith(1, [&](size_t t, const TopSlip& s) {
            if (s.cost >= 0) put(s.name, t);
        });
        for (int l = 1; l <= kSwapPlaces; ++l) put(lifeName(l), 0, l);
        topsWith(1, [&](size_t t, const TopSlip& s) {
            if (s.salvage >= 0) put(s.name, t);
        });
        w.lifeOverAmount = std::uint16_t(w.names.size());
        w.names.push_back("the units of life divided by the depreciable amount");
        w.lifeOverCost = std::uint16_t(w.names.size());
        w.names.push_back("the units of life divided by the cost");
        topsWith(1, [&](size_t t, const TopSlip& s) {
            if (s.minus == Minus::kBorrowKept || s.minus == Minus::kSmallerFromLarger) put(s.name, t);
        });
        for (int k : later) put(roundingAlone[k], 0, 0, k);
        topsWith(1, [&](size_t t, const TopSlip& s) {
            if (s.depreciable >= 0) put(s.name, t);
        });
        // Two slips: on the amount divided, ...
        w.pairsFrom = std::uint16_t(w.names.size());
        topsWith(2, [&](size_t t, const TopSlip& s) { put(s.name, t); });
        // ... one there and the units of life copied wrong (the cost and the
        // life copied wrong at the same place named as one) ...
        topsWith(1, [&](size_t t, const TopSlip& s) {
            const bool misused = s.minus == Minus::kNot || s.minus == Minus::kAdded || s.minus == Minus::kTwice;
            for (int l = 1; l <= kSwapPlaces; ++l)
                put(misused           ? lifeName(l) + ", and " + s.name
                    : s.cost == l - 1 ? "the cost's and the units of life's " + SwappedPlaces(l - 1)
                                      : s.name + ", and " + lifeName(l),
                    t, l);
        });
        // ... or the rate then rounded the wrong way.
        topsWith(1, [&](size_t t, const TopSlip& s) {
            for (int k : also) put(s.name + roundingAlso[k], t, 0, k);
        });
        for (int l = 1; l <= kSwapPlaces; ++l)
            for (int k : also) put(lifeName(l) + roundingAlso[k], 0, l, k);
        std::sort(w.ways.begin(), w.ways.end(), [](const RateWays::Way& a, const RateWays::Way& b) {
            return a.top != b.top ? a.top < b.top : a.life != b.life ? a.life < b.life : a.rounding < b.rounding;
        });
        for (const std::string& name : w.names) w.salvage.push_back(name.find("salvage value") != std::string::npos);
        return w;
    };
    static const std::array<RateWays, 2> ways{build(false), build(true)};
    return ways[dimes ? 1 : 0];
}

// The amount divided under each slip of TopSlips, in its order, on the
// cost `C` and the salvage value `S` (0: no such slip on these amounts).
std::array<long long, kTopSlips> AmountsBySlip(long long C, long long S) {
    std::array<long long, kTopSlips> a{};
    // The cost and the salvage value copied with two digits swapped.
    std::array<long long, kSwapPlaces> costs{}, salvages{};
    for (size_t at = 0; at < kSwapPlaces; ++at) {
        const long long cost = SwappedDigits(C, at), salvage = S > 0 ? SwappedDigits(S, at) : 0;
        costs[at] = cost > S ? cost : 0;
        salvages[at] = salvage > 0 && 2 * salvage < C ? salvage : 0;
    }
    size_t n = 0;
    auto put = [&](long long amount) { a[n++] = amount > 0 ? amount : 0; };
    const bool salvage = S > 0;
    put(C - S);
    for (const long long x : {C, C + S, C - 2 * S}) put(salvage ? x : 0);
    for (const long long c : costs) put(c > 0 ? c - S : 0);
    for (const long long s : salvages) put(s > 0 ? C - s : 0);
    const SlippedDifferences slipped = salvage ? SlippedSubtractions(C, S) : SlippedDifferences{};
    for (const long long d : {slipped.kept, slipped.smaller}) put(d != C - S ? d : 0);
    for (size_t at = 0; at < kSwapPlaces; ++at) put(SwappedDigits(C - S, at));
    for (const long long c : costs)
        for (const long long x : {c - 2 * S, c, c + S}) put(salvage && c > 0 ? x : 0);
    for (const long long s : salvages)
        for (const long long x : {C - 2 * s, C + s}) put(s > 0 ? x : 0);
    for (const long long c : costs)
        for (const long long s : salvages) put(c > 0 && s > 0 ? c - s : 0);
    for (size_t at = 0; at < kSwapPlaces; ++at) {
        const long long c = costs[at], s = salvages[at];
        const SlippedDifferences ofCost = salvage && c > 0 ? SlippedSubtractions(c, S) : SlippedDifferences{},
                                 ofSalvage = s > 0 ? SlippedSubtractions(C, s) : SlippedDifferences{};
        put(ofCost.kept != c - S ? ofCost.kept : 0);
        put(ofSalvage.kept != C - s ? ofSalvage.kept : 0);
        put(ofCost.smaller != c - S ? ofCost.smaller : 0);
        put(ofSalvage.smaller != C - s ? ofSalvage.smaller : 0);
    }
    return a;
}

// The amounts divided under each slip of TopSlips (AmountsBySlip) and the
// units of life as copied (as printed, then with two digits swapped at
// each place) on the cost `C`, the salvage value `S` and the units of life
// `L`. The problems draw few of them (some 150 costs with their salvage
// values, 31 lives), and a digit swap is worked by division: each is
// worked once and kept.
struct SlippedAmounts {
    using Amounts = std::array<long long, kTopSlips>;
    using Lives = std::array<long long, kSwapPlaces + 1>;
    long long C, S, L;
    const Amounts& amounts;
    const Lives& lives;
    SlippedAmounts(long long cost, long long salvage, long long life)
        : C(cost), S(salvage), L(life), amounts(AmountsOf(cost, salvage)), lives(LivesOf(life)) {}

private:
    // (An unordered map's entries stay where they are as it grows.)
    static const Amounts& AmountsOf(long long cost, long long salvage) {
        static thread_local std::unordered_map<long long, Amounts> known;
        const auto [at, fresh] = known.try_emplace(cost << 24 | salvage);
        if (fresh) at->second = AmountsBySlip(cost, salvage);
        return at->second;
    }
    static const Lives& LivesOf(long long life) {
        static thread_local std::unordered_map<long long, Lives> known;
        const auto [at, fresh] = known.try_emplace(life);
        if (fresh) {
            at->second[0] = life;
            for (size_t i = 0; i < kSwapPlaces; ++i) at->second[i + 1] = SwappedDigits(life, i);
        }
        return at->second;
    }
};

// The rate each way of `ways` gives on the amounts `in` whose amount
// divided `passes` (the amount and the place of the life in in.lives):
// each(mills, place of the way).
template <class Passes, class Each>
void ForEachWayRate(const SlippedAmounts& in, const RateWays& ways, Passes&& passes, Each&& each) {
    for (const RateWays::Way& w : ways.ways) {
        const long long amount = in.amounts[w.top], life = in.lives[w.life];
        if (amount > 0 && life > 0 && passes(amount, size_t(w.life))) each(Mills(amount, life, w.rounding), w.place);
    }
    each(Mills(in.L, in.C - in.S, kToThousandth), ways.lifeOverAmount);
    if (in.S > 0) each(Mills(in.L, in.C, kToThousandth), ways.lifeOverCost);
}

// The first way of `ways` that gives each rate of `rates` (in
// thousandths) on the amounts `in` (whole dollars and units), or kNoWay.
template <size_t N>
std::array<std::uint16_t, N> FirstWays(const SlippedAmounts& in, const std::array<long long, N>& rates,
                                       const RateWays& ways) {
    const auto& lives = in.lives;
    std::array<std::uint16_t, N> first;
    first.fill(kNoWay);
    // Most ways give a rate beyond all of them: for each life, the amounts
    // that may give one (as far either way as the roundings reach) pass on
    // to the division.
    const auto [least, most] = std::minmax_element(rates.begin(), rates.end());
    std::array<long long, kSwapPlaces + 1> fewest{}, greatest{};
    for (size_t l = 0; l <= kSwapPlaces; ++l) {
        fewest[l] = (*least - ways.slack) * lives[l] / 1000 - 1;
        greatest[l] = (*most + ways.slack) * lives[l] / 1000 + 1;
    }
    ForEachWayRate(
        in, ways, [&](long long amount, size_t life) { return amount >= fewest[life] && amount <= greatest[life]; },
        [&](long long mills, std::uint16_t way) {
            for (size_t i = 0; i < N; ++i)
                if (rates[i] == mills && way < first[i]) first[i] = way;
        });
    return first;
}

// The same on the cost `C`, the salvage value `S` and the units of life
// `L`, with type 1's ways.
template <size_t N>
std::array<std::uint16_t, N> FirstWays(long long C, long long S, long long L, const std::array<long long, N>& rates) {
    return FirstWays(SlippedAmounts(C, S, L), rates, RateWaysInOrder());
}

// How many costs of the equipment's grid ($2,000 apart) on each side of
// the true one give the rates whose first ways are kept (other costs'
// rates are drawn from within five).
constexpr long long kNearCosts = 6;

// For each cost, salvage value and life (a few thousand of them), worked
// once: the rates of the nearby costs of the grid, and for each the first
// way that gives it; found by a table open at every eighth place or more
// (refilled from empty should it ever fill further).
class KnownRates {
public:
    struct Near {
        std::array<long long, 2 * kNearCosts> rates;
        std::array<std::uint16_t, 2 * kNearCosts> first;
    };

    const Near& of(long long C, long long S, long long L) {
        const std::uint64_t key = std::uint64_t(C) << 42 | std::uint64_t(S) << 21 | std::uint64_t(L);
        for (size_t at = size_t((key * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));; at = (at + 1) & (kSlots - 1)) {
            Slot& slot = slots_[at];
            if (slot.key == key) return near_[slot.index];
            if (slot.key != 0) continue;
            if (near_.size() >= kSlots / 8 * 7) {
                *this = KnownRates();
                return of(C, S, L);
            }
            Near n;
            for (long long j = 1; j <= kNearCosts; ++j) {
                const long long below = C - 2000 * j - S;
                n.rates[size_t(2 * j - 2)] = below > 0 ? Mills(below, L, kToThousandth) : -1;
                n.rates[size_t(2 * j - 1)] = Mills(C + 2000 * j - S, L, kToThousandth);
            }
            n.first = FirstWays(C, S, L, n.rates);
            slot = {key, std::uint32_t(near_.size())};
            near_.push_back(n);
            return near_.back();
        }
    }

private:
    static constexpr int kSlotBits = 13;
    static constexpr size_t kSlots = size_t(1) << kSlotBits;
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t index = 0;
    };
    std::vector<Near> near_;
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
};

// Names the distractors of type 1 left unnamed (or spread) by the first
// way of RateWaysInOrder that gives their rate on this problem's cost `C`,
// salvage value `S` and units of life `L` (whole dollars and units):
// looked up where it is a nearby cost's rate (as other costs' rates are),
// else worked out.
void NameRatesBySlips(Visit& v, long long C, long long S, long long L) {
    static thread_local KnownRates known;
    const RateWays& ways = RateWaysInOrder();
    const KnownRates::Near* near = nullptr;
    for (size_t c = 2; c <= 4; ++c) {
        std::string& name = v.ChoiceMistakes[c];
        if (!name.empty() && name != kSpreadChoice) continue;
        long long mills = 0;
        for (char ch : v.Choices[c])
            if (ch >= '0' && ch <= '9') mills = 10 * mills + (ch - '0');
        if (!near) near = &known.of(C, S, L);
        const auto at = std::find(near->rates.begin(), near->rates.end(), mills);
        const std::uint16_t first = at != near->rates.end() ? near->first[size_t(at - near->rates.begin())]
                                                            : FirstWays(C, S, L, std::array<long long, 1>{mills})[0];
        if (first != kNoWay) name = ways.names[first];
    }
}

// ---- Naming type 4's spread amounts by the slips that give them ----
//
// An accumulated depreciation spread beside the key is often what a slip
// on this problem's printed amounts gives: the rate worked a wrong way
// (RateWaysInOrder(true)) and the two years taken as they should be, or the
// years taken a wrong way (a year alone, one year's units for both, the
// book value given, the salvage value added, a carry dropped as the second
// year's depreciation is added to the first) at the rate worked right or
// with one slip of its own (the salvage value added to the accumulated
// depreciation only where that slip leaves the salvage value alone): two
// slips at most. Such an amount is named by
// the one of fewest slips that gives it, the years' slips in this order,
// then the rate's in theirs.
constexpr size_t kYearWays = 12;
const std::array<const char*, kYearWays> kYearWayNames = {
    "",
    "the first year's depreciation alone",
    "the second year's depreciation alone",
    "the first year's units taken for both years",
    "the second year's units taken for both years",
    "the book value given for the accumulated depreciation",
    "the salvage value added to the accumulated depreciation",
    "the carry into the tens dropped in adding the second year's depreciation to the first",
    "the carry into the hundreds dropped in adding the second year's depreciation to the first",
    "the carry into the thousands dropped in adding the second year's depreciation to the first",
    "the carry into the ten thousands dropped in adding the second year's depreciation to the first",
    "the carry into the hundred thousands dropped in adding the second year's depreciation to the first"};
constexpr size_t kSalvageAdded = 6, kFirstCarry = 7;

// The schedule's ways of one slip (RateWaysInOrder(true) cut down, the
// names and the places kept): a year's slip takes one of them.
const RateWays& ScheduleSingleWays() {
    static const RateWays ways = [] {
        RateWays w = RateWaysInOrder(true);
        std::erase_if(w.ways, [&w](const RateWays::Way& way) { return way.place >= w.pairsFrom; });
        return w;
    }();
    return ways;
}

// Names the spread distractors of type 4 on the cost `C`, the salvage
// value `S`, the units of life `L` and the years' units in thousands `k1`
// and `k2`, the key's rate `key` in thousandths.
void NameAccumulatedBySlips(Visit& v, long long C, long long S, long long L, long long k1, long long k2,
                            long long key) {
    const RateWays& ways = RateWaysInOrder(true);
    const long long K = k1 + k2;
    // For each distractor, the rate each way of taking the years needs to
    // give its amount (0: none, or not spread). (The amounts and the units
    // fit in 32 bits, whose division is the quicker; an amount that gives a
    // rate over both years leaves the same remainder of K as the cost,
    // the salvage value or the carry it is taken from or added to.)
    std::array<std::array<long long, kYearWays>, 3> rates{};
    // The rates with both years taken right, looked up among all the
    // rate's ways at once.
    std::array<long long, 3> both{};
    bool spread = false, anyBoth = false;
    const std::uint32_t uK = std::uint32_t(K), u1 = std::uint32_t(k1), u2 = std::uint32_t(k2);
    std::uint32_t costLeft = 0, salvageLeft = 0;
    std::array<std::uint32_t, kYearWays - kFirstCarry> carryLeft{};
    for (size_t c = 0; c < 3; ++c) {
        if (v.ChoiceMistakes[c + 2] != kSpreadChoice) continue;
        if (!spread) {
            spread = true;
            costLeft = std::uint32_t(C) % uK;
            salvageLeft = std::uint32_t(S) % uK;
            for (size_t w = 0, place = 10; w < carryLeft.size(); ++w, place *= 10)
                carryLeft[w] = std::uint32_t(place) % uK;
        }
        const long long x = (long long)AmountShown(v.Choices[c + 2]);
        if (x <= 0 || x >= (1LL << 31)) continue;
        const std::uint32_t ux = std::uint32_t(x), left = ux % uK;
        std::array<long long, kYearWays>& r = rates[c];
        if (left == 0) r[0] = ux / uK;
        if (ux % u1 == 0) {
            r[1] = ux / u1;
            if (r[1] % 2 == 0) r[3] = r[1] / 2;
        }
        if (ux % u2 == 0) {
            r[2] = ux / u2;
            if (r[2] % 2 == 0) r[4] = r[2] / 2;
        }
        if (C > x && left == costLeft) r[5] = (C - x) / K;
        if (S > 0 && x > S && left == salvageLeft) r[kSalvageAdded] = (x - S) / K;
        for (size_t w = kFirstCarry, place = 10; w < kYearWays; ++w, place *= 10) {
            const std::uint32_t sum = left + carryLeft[w - kFirstCarry];
            if (sum != 0 && sum != uK) continue;
            // Only where the two years' amounts carry into that place.
            const long long m = (x + (long long)place) / K, p = (long long)place;
            if ((m * k1) % p + (m * k2) % p >= p) r[w] = m;
        }
        both[c] = r[0];
        anyBoth = anyBoth || r[0] > 0;
    }
    if (!spread) return;
    const SlippedAmounts in(C, S, L);
    std::array<std::uint16_t, 3> firstBoth{kNoWay, kNoWay, kNoWay};
    if (anyBoth) {
        // (A distractor that asks for none asks for another's, passed over.)
        const long long asked = *std::max_element(both.begin(), both.end());
        for (long long& m : both)
            if (m == 0) m = asked;
        firstBoth = FirstWays(in, both, ways);
    }
    // The rates of the single slips with their ways, worked where a year's
    // slip first asks for one: the first that gives a rate (that leaves the
    // salvage value alone, where it is then added).
    struct Single {
        long long mills;
        std::uint16_t place;
    };
    std::array<Single, 64> singles;
    size_t singleCount = 0;
    bool singlesWorked = false;
    auto firstSingle = [&](long long m, bool leavingSalvage) {
        if (!singlesWorked) {
            singlesWorked = true;
            ForEachWayRate(
                in, ScheduleSingleWays(), [](long long, size_t) { return true; },
                [&](long long mills, std::uint16_t place) {
                    if (singleCount < singles.size()) singles[singleCount++] = {mills, place};
                });
        }
        std::uint16_t first = kNoWay;
        for (size_t i = 0; i < singleCount; ++i)
            if (singles[i].mills == m && singles[i].place < first &&
                !(leavingSalvage && ways.salvage[singles[i].place]))
                first = singles[i].place;
        return first;
    };
    for (size_t c = 0; c < 3; ++c) {
        std::string& name = v.ChoiceMistakes[c + 2];
        if (name != kSpreadChoice) continue;
        // The fewest slips, then the first way of the years, then the
        // first of the rate.
        int bestSlips = 3;
        size_t bestYears = 0;
        std::uint16_t bestRate = kNoWay;
        for (size_t w = 0; w < kYearWays; ++w) {
            const long long m = rates[c][w];
            if (m == 0) continue;
            const bool right = m == key;
            // (A year's slip that would make more slips than the best
            // found so far, or as many, is not looked up.)
            const int atLeast = w > 0 ? 1 : 0;
            if (atLeast + (right ? 0 : 1) >= bestSlips) continue;
            const std::uint16_t first = right ? kNoWay : w == 0 ? firstBoth[c] : firstSingle(m, w == kSalvageAdded);
            if (!right && first == kNoWay) continue;
            const int slips = (w > 0 ? 1 : 0) + (right ? 0 : first < ways.pairsFrom ? 1 : 2);
            if (slips == 0 || slips >= bestSlips) continue;
            bestSlips = slips;
            bestYears = w;
            bestRate = first;
        }
        if (bestSlips > 2) continue;
        const std::string years = kYearWayNames[bestYears];
        name = bestRate == kNoWay ? years
               : years.empty()    ? ways.names[bestRate]
                                  : ways.names[bestRate] + ", and " + years;
    }
}
}  // namespace

std::string UnitsOfProductionDepreciation::CountWithUnit(double n, const std::string& unitWord) {
    return Grouped(n) + char(255) + unitWord;
}

std::string UnitsOfProductionDepreciation::DollarsToThousandths(double x) {
    // Whole thousandths (every rate the choices show) written at once: the
    // digits NumberText gives them, to three places.
    if (x >= 0 && x < 1e12) {
        const long long m = RoundHalfAway(x * 1000);
        if (double(m) / 1000.0 == x) {
            char out[32] = {'$'};
            char* end = std::to_chars(out + 1, out + 24, m / 1000).ptr;
            *end++ = '.';
            for (int unit = 100, places = int(m % 1000); unit > 0; places %= unit, unit /= 10)
                *end++ = char('0' + places / unit);
            return std::string(out, end);
        }
    }
    std::string t = NumberText(x);
    const int places = DecimalPlaces(t);
    if (places == 0) return "$" + t + ".000";
    return "$" + t + std::string(size_t(std::max(0, 3 - places)), '0');
}

std::string UnitsOfProductionDepreciation::UsageText(int kind, double n) {
    if (kind < 1 || kind > 5) return {};
    const Equipment& e = kEquipment[kind];
    return std::string("the ") + e.word + e.verb + Grouped(n) + " " + e.units;
}

std::vector<std::string> UnitsOfProductionDepreciation::conceptParagraphs() const {
    return MethodConcept(
        {"The \\yunits of production method\\z of depreciation is based on an asset's usage, "
         "instead of the passage of time. Under the units of production method, depreciation "
         "during a given year will be higher if its usage is high and lower if its usage is low.",
         "The measure of usage will depend on the asset.  A truck may have a useful life "
         "of 500,000 driving miles, and the depreciation in a year will depend on the miles driven.  "
         "The useful life of a machine in a factory may be based on the number of units it can produce."},
        "units of production method");
}

void UnitsOfProductionDepreciation::GenerateProblem(Visit& v) {
    p = Problem{};
    p.type = GatedProblemType(*this, 4);
    p.kind = int(Rand(1, 5));
    const Equipment& e = kEquipment[p.kind];
    p.company = e.business != 0 ? BusinessNames()[size_t(e.business)] : kPressMaker;
    p.asset = e.assets[int(Rand(1, 2)) - 1];
    bool differ = false;
    for (int pass = 0; pass < kMaxRedraws && !differ; ++pass) {
        p.cost = RoundToMultiple(Rand(e.costLow, e.costHigh), 2000);
        p.life = RoundToMultiple(Rand(e.lifeLow, e.lifeHigh), 5000);
        differ = p.life != p.cost;
    }
    if (!differ) {
        // Past the bound: the next life within the range.
        p.fallback = true;
        p.life += p.life - 5000 >= e.lifeLow ? -5000 : 5000;
    }
    p.unitWord = e.units;
    DrawSalvage(p.cost, p.scrapWord, p.salvage);
    p.depreciable = p.cost - p.salvage;
    p.perUnit = Round3(p.depreciable / p.life);
    p.k = int(Rand(2, 3));
    if (p.type == 3 || p.type == 4) p.k = 2;
    for (int i = 1; i <= p.k; ++i) {
        const double f = Rand(7, 13) / 10;
        p.yearUsage[size_t(i)] = RoundToMultiple(f * (p.life / 5), 1000);
    }
    Schedule();
    v.ProblemType = p.type;
}

void UnitsOfProductionDepreciation::Schedule() {
    // The rate per unit as the student sees it, so that every line of the
    // working holds and the key is the amount the working reaches.
    FillSchedule(p.cost, p.k, p.yearDepreciation, p.accumDepreciation, p.bookValue,
                 [this](int y, double) { return RoundWhole(p.perUnit * p.yearUsage[size_t(y)]); });
}

double UnitsOfProductionDepreciation::Answer() const {
    switch (p.type) {
        case 1: return p.perUnit;
        case 2: return p.yearDepreciation[1];
        case 3: return p.bookValue[size_t(p.k)];
        default: return p.accumDepreciation[size_t(p.k)];
    }
}

void UnitsOfProductionDepreciation::ScheduleChoices(Visit& v) {
    const double C = p.cost, S = p.salvage, D = p.depreciable, life = p.life;
    const double u1 = p.yearUsage[1], u2 = p.yearUsage[2], exact = D / life;
    const bool book = p.type == 3;
    // Whether the set stands as drawn (kAsDrawn): only then do the slips
    // made two at once join (a moved set's values seldom show one, and each
    // of its draws sifts every mistake).
    const bool asDrawn = NextRandom() < kAsDrawn[size_t(p.type)];
    // The depreciation of both years at a rate per unit, each year to the
    // dollar as in the schedule.
    auto both = [u1, u2](double rate) { return RoundWhole(rate * u1) + RoundWhole(rate * u2); };
    // What the question asks for, from the depreciation taken so far.
    auto asked = [book, C](double accumulated) { return book ? C - accumulated : accumulated; };
    const double R = p.perUnit, d1 = RoundWhole(R * u1), d2 = RoundWhole(R * u2), A = d1 + d2, key = Answer();
    // The rate per unit from the cost with the salvage value not
    // subtracted, and subtracted twice: they stand the same way apart from
    // the key's rate, so each of their slips is of one family with its
    // mirror, and never drawn beside it.
    const double Rc = Round3(C / life), R2 = Round3((C - 2 * S) / life);
    DrawnMistakes<32> mistakes;
    // A moved set takes every mistake alike (the key's place is drawn, not
    // its rank: no family nor weight of the rank draw counts).
    auto put = [&](std::string_view name, double accumulated, double weight, int family) {
        mistakes.put({name, asked(accumulated), asDrawn ? weight : 1, asDrawn ? family : 0});
    };
    // Years 1 and 2 at a rate: both, the first alone, the second alone,
    // the first year's units for both years, the second year's for both.
    // The names are fixed; the rates are this problem's.
    struct Slip {
        std::string_view names[5];
        int family;
    };
    static constexpr std::array<Slip, 3> kSlips{{
        {{"", "the first year's depreciation alone", "the second year's depreciation alone",
          "the first year's units taken for both years", "the second year's units taken for both years"},
         0},
        {{"the salvage value not subtracted",
          "the salvage value not subtracted, and the first year's depreciation alone",
          "the salvage value not subtracted, and the second year's depreciation alone",
          "the salvage value not subtracted, and the first year's units taken for both years",
          "the salvage value not subtracted, and the second year's units taken for both years"},
         10},
        {{"the salvage value subtracted twice",
          "the salvage value subtracted twice, and the first year's depreciation alone",
          "the salvage value subtracted twice, and the second year's depreciation alone",
          "the salvage value subtracted twice, and the first year's units taken for both years",
          "the salvage value subtracted twice, and the second year's units taken for both years"},
         10},
    }};
    const std::array<double, 3> slipRates{R, Rc, R2};
    for (size_t k = 0; k < kSlips.size(); ++k) {
        const Slip& r = kSlips[k];
        if (r.family != 0 && S == 0) continue;
        // The key's own years are worked already.
        const double y1 = k == 0 ? d1 : RoundWhole(slipRates[k] * u1), y2 = k == 0 ? d2 : RoundWhole(slipRates[k] * u2);
        const double single = r.family == 0 ? 1 : 0.5;
        if (r.family != 0) put(r.names[0], y1 + y2, 1, r.family);
        if (r.family != 0 && !asDrawn) continue;
        put(r.names[1], y1, single, r.family + 1);
        put(r.names[2], y2, single, r.family + 2);
        // The first year's units for both and the second's stand as far
        // below and above the key's: one family.
        put(r.names[3], 2 * y1, r.family == 0 ? kNearSlip : single, r.family + 3);
        put(r.names[4], 2 * y2, r.family == 0 ? kNearSlip : single, r.family + 3);
    }
    if (S > 0) put("the salvage value added", both(Round3((C + S) / life)), 1, 0);
    put("the rate rounded to the cent", both(RoundCents(exact)), kNearSlip, 0);
    // (One family, numbered below 16 as every family here: the sets of
    // whole dollars are drawn from bit masks of that many families.)
    put("the rate cut to the thousandth, not rounded", both(std::floor(exact * 1000 + 1e-9) / 1000), kNearSlip, 4);
    put("the rate rounded up to the thousandth", both(std::ceil(exact * 1000 - 1e-9) / 1000), kNearSlip, 4);
    // The accumulated depreciation given for the book value lets the key of
    // type 3 be told from the choices (by its last digits with its rank,
    // 32 % of the problems): only type 4 shows the book value for it.
    if (!book) {
        mistakes.put({"the book value given for the accumulated depreciation", C - A, 1, 0});
        if (S > 0 && asDrawn)
            mistakes.put({"the salvage value not subtracted, and the book value given for the accumulated "
                          "depreciation",
                          C - both(Rc), 0.5, 0});
    }
    mistakes.put({book ? "the salvage value subtracted from the book value too"
                       : "the salvage value added to the accumulated depreciation",
                  book ? C - A - S : A + S, 1, 0});
    // What the statement allows: a book value between salvage and cost, an
    // accumulated depreciation up to cost less salvage.
    const double low = book ? S : 1, high = book ? C : D;
    // Worked with the rate unrounded, as sound as the key: never a
    // distractor.
    const double unrounded = asked(both(exact));
    const int keyEnding = Ending(key);
    const long long wholeKey = (long long)key;
    static const KeyNearWeights bookWeights(KeyDensity(true)), accumulatedWeights(KeyDensity(false));
    const KeyNearWeights& nearWeight = book ? bookWeights : accumulatedWeights;
    // The mistakes drawn, and their amounts side by side for the check of
    // each new one.
    DrawnMistakes<32> drawn;
    WholeAmountsMet taken;
    for (const NamedAmount& m : mistakes.all()) {
        const double x = RoundWhole(m.value);
        if (x == key || x == unrounded || x < low || x > high) continue;
        if (taken.Met((long long)x)) continue;
        // Drawn as often as keys come near the amount (far more often near
        // where keys are common), the more often where it ends as the key
        // does, and hardly ever where it is a whole or half percent change
        // of the key (a half or three quarters of it, the rates' ratio).
        double w = nearWeight(x);
        if (w == 0) continue;
        if (Ending(x) == keyEnding) w *= 6;
        if (ChangedByPercentWhole(wholeKey, (long long)x) || ChangedByPercentWhole((long long)x, wholeKey))
            w *= book ? 0.02 : 0.001;
        if (w > 0) {
            drawn.put({m.name, x, w * m.weight, m.family});
            taken.Put((long long)x);
        }
    }
    MistakeOptions o;
    o.keyAnywhere = asDrawn ? 0 : 20;
    o.low = low;
    o.high = high;
    o.spread.step = 1;
    o.spread.width = 1.3;
    // Keys lie nearer the middle of their range than answers under
    // mistakes: a set where the key is the choice nearest the typical key
    // is drawn again now and then (at most three times).
    MoneyForm form;
    form.typical = TypicalKey(book);
    form.redraw = {.nearest = 0.3, .most = 3};
    v.CorrectChoice = 1;
    static const KeepWhereKeysLie nearBook(KeyDensity(true)), nearAccumulated(KeyDensity(false));
    MoneyChoiceDraws draws(key, drawn.all(), o, form, {&unrounded, 1});
    std::array<double, 4> shown{};
    DrawWhereKeysLie(v, book ? nearBook : nearAccumulated, book ? 1 : 0.7, draws, shown, o.keyAnywhere > 0 ? 40 : 1);
    static const KeyEndingDraws bookEndings(KeyEndings(true)), accumulatedEndings(KeyEndings(false));
    EndSpreadAsKeysEnd(v, book ? bookEndings : accumulatedEndings, low, high, {&unrounded, 1}, &shown);
}

void UnitsOfProductionDepreciation::YearChoices(Visit& v) {
    const double C = p.cost, S = p.salvage, D = p.depreciable, life = p.life, u1 = p.yearUsage[1];
    const double key = p.yearDepreciation[1];
    // Worked with the rate unrounded, as sound as the key: never a
    // distractor.
    const double unrounded = RoundWhole(D / life * u1);
    std::array<double, kYearMistakes> amounts;
    size_t count = 0;
    ForEachYearMistake(YearRates(C, S, life), C, S, life, u1, [&](double x) { amounts[count++] = x; });
    // The mistakes drawn, in the order of the list.
    const auto& names = YearMistakeNames();
    DrawnMistakes<kYearMistakes> mistakes;
    WholeAmountsMet taken;  // the amounts drawn, for the check of each new one
    static_assert(kYearMistakes < 64);
    const int keyEnding = Ending(key);
    const long long wholeKey = (long long)key;
    static const KeyNearWeights nearWeight(YearKeyShares().bins);
    const auto& endingWeights = YearEndingWeights();
    for (size_t i = 0; i < kYearMistakes; ++i) {
        const double x = amounts[i];
        if (x == key || x == unrounded || x < 1 || x > D) continue;
        if (taken.Met((long long)x)) continue;
        // Drawn as often as keys come near the amount (far more often near
        // where keys are common), the more often where it ends as the key
        // does, hardly ever where it is a whole or half percent change of
        // the key; and weighed by how much more often keys end in its last
        // two digits than mistakes on its side of the key do, so that no
        // ending tells a key from the mistakes beside it.
        double w = kYearMistakeWeights[i] * nearWeight(x);
        if (w == 0) continue;
        if (Ending(x) == keyEnding) w *= 6;
        if (ChangedByPercentWhole(wholeKey, (long long)x) || ChangedByPercentWhole((long long)x, wholeKey)) w *= 0.001;
        w *= endingWeights[x > key ? 1 : 0][size_t((long long)x % 100)];
        if (w > 0) {
            taken.Put((long long)x);
            mistakes.put({names[i], x, w, YearMistakeFamily(i)});
        }
    }
    MistakeOptions o;
    o.keyAnywhere = NextRandom() < kAsDrawn[2] ? 0 : 20;
    o.low = 1;
    o.high = D;
    o.spread.step = 1;
    o.spread.width = 1.3;
    // Keys lie nearer the middle of their range than answers under
    // mistakes, and nearer the middle of their choices: a set where the key
    // is the choice nearest the typical key, or the one nearest the mean of
    // the others, is drawn again now and then (at most three times).
    static const double typical = Median(YearKeyShares().bins);
    MoneyForm form;
    form.typical = typical;
    form.redraw = {.nearest = 0.3, .central = 0.3, .most = 3};
    v.CorrectChoice = 1;
    static const KeepWhereKeysLie near(YearKeyShares().bins);
    MoneyChoiceDraws draws(key, mistakes.all(), o, form, {&unrounded, 1});
    std::array<double, 4> shown{};
    DrawWhereKeysLie(v, near, 1, draws, shown, o.keyAnywhere > 0 ? 40 : 1);
    static const KeyEndingDraws keyEndings(YearKeyShares().key);
    EndSpreadAsKeysEnd(v, keyEndings, 1, D, {&unrounded, 1}, &shown);
}

void UnitsOfProductionDepreciation::MakeChoices(Visit& v) {
    if (p.type == 2) {
        YearChoices(v);
        return;
    }
    if (p.type >= 3) {
        ScheduleChoices(v);
        // Type 4's amounts spread beside the key that a slip on the printed
        // amounts gives are named by it.
        if (p.type == 4)
            NameAccumulatedBySlips(v, (long long)p.cost, (long long)p.salvage, (long long)p.life,
                                   (long long)RoundWhole(p.yearUsage[1] / 1000),
                                   (long long)RoundWhole(p.yearUsage[2] / 1000), RoundHalfAway(p.perUnit * 1000));
        return;
    }
    // The rate's slips where a set of them is kept (RateChoices), else
    // other costs' rates. The key's rank is drawn once, for the sets of
    // slips and the other costs' rates alike, so that how often a set is
    // kept does not lean on it.
    const int rank = std::min(3, int(NextRandom() * 4));
    // Whatever the draw, a rate a slip on the printed amounts gives is
    // named by it.
    const auto nameBySlips = [&] { NameRatesBySlips(v, (long long)p.cost, (long long)p.salvage, (long long)p.life); };
    for (int attempt = 0; attempt < kRateSetTries; ++attempt)
        if (RateChoices(v, rank)) return nameBySlips();
    for (std::string& name : v.ChoiceMistakes) name.clear();
    // The answer worked as for the key from another cost of the equipment.
    // Each kind of equipment draws its cost from 11 values; half of them
    // around the true cost give the distractors.
    const Equipment& e = kEquipment[p.kind];
    const CostRange costs{e.costLow, e.costHigh, 2000};
    // Type 1's answer for another cost: the rate per unit worked from it.
    auto answerFor = [this](double cost) { return Round3((cost - p.salvage) / p.life); };
    if (!IsWholeNumber(p.perUnit)) {
        // Other costs that give a rate written to the thousandth, as the key's.
        const auto written = [&](double c) { return !IsWholeNumber(answerFor(c)); };
        RankedCostChoices(v, rank, p.cost, costs, p.salvage, 6, answerFor, written, DollarsToThousandths);
        return nameBySlips();
    }
    // Hardly another cost gives a whole-dollar rate: other whole rates near
    // the key's.
    v.CorrectChoice = 1;
    ChoiceSpread spread;
    spread.scale = ChoiceSpread::Scale::Amount;
    spread.width = 5;
    spread.step = 1;
    SpreadChoices(v.Choices, p.perUnit, spread, DollarsToThousandths);
    nameBySlips();
}

namespace {
// How often type 1 draws a salvage slip's rate rounded the other way
// beside the slip's own, and the key's own rate cut or rounded up.
constexpr double kOtherRounding = 0.5, kOwnRounding = 0.1, kMiddleKept = 0.6;
// How often type 1 draws an amount copied with two digits swapped, alone
// and with a slip of the salvage value, against a slip of the salvage
// value alone (more often, the last digits of the key with its rank come
// near their limit).
constexpr double kCopyWeight = 1.6, kCopyPairWeight = 1.1;
// How strongly a slip's rate is drawn by how often keys end as it does
// (SlipEndingWeights): the ratio's power and its most.
constexpr double kEndingPower = 3, kEndingMost = 8;
// The names of type 1's slips; from kBareCopyRounded on, the copying
// slips of a problem with no salvage value.
constexpr size_t kRateSlipNames = 29, kBareCopyRounded = 24;

// A rate in whole thousandths of a dollar, rounded as the lesson rounds.
inline long long RateMills(double r) { return RoundHalfAway(Round3(r) * 1000); }

// Type 1's rates from an amount of the statement copied with two digits
// swapped (the cost 84,000 as 80,400, the life 65,000 as 60,500, the
// salvage value 6,500 as 6,050), alone and with a slip of the salvage
// value: each(mills, name, weight), the names from 13 on in kNames'
// order. The cost's swap lowers the rate, the life's raises it, the
// salvage value's goes either way; with a salvage slip each stands beside
// that slip.
template <class Each>
void ForEachCopySlip(double C, double S, double L, Each&& each) {
    const double cost = SwappedDigits(C, 1), life = SwappedDigits(L, 1), salvage = SwappedDigits(S, 1);
    if (cost > S) {
        each(RateMills((cost - S) / L), 13, kCopyWeight);
        each(RateMills((cost - 2 * S) / L), 14, kCopyPairWeight);
        each(RateMills(cost / L), 15, kCopyPairWeight);
        each(RateMills((cost + S) / L), 16, kCopyPairWeight);
    }
    if (life > 0) {
        each(RateMills((C - S) / life), 17, kCopyWeight);
        each(RateMills((C - 2 * S) / life), 18, kCopyPairWeight);
        each(RateMills(C / life), 19, kCopyPairWeight);
        each(RateMills((C + S) / life), 20, kCopyPairWeight);
    }
    if (salvage > 0 && salvage < C / 2) {
        each(RateMills((C - salvage) / L), 21, kCopyWeight);
        each(RateMills((C - 2 * salvage) / L), 22, kCopyPairWeight);
        each(RateMills((C + salvage) / L), 23, kCopyPairWeight);
    }
}

// Type 1's rates with no salvage value: the cost or the life copied with
// two digits swapped, each also rounded the other way at the thousandth
// (cut where it rounds up, rounded up where it rounds down), and both
// copied so: each(mills, name, weight).
template <class Each>
void ForEachBareCopySlip(double C, double L, Each&& each) {
    const double cost = SwappedDigits(C, 1), life = SwappedDigits(L, 1);
    auto withRounding = [&](double r, size_t name, size_t roundedName, double weight) {
        const long long m = RateMills(r), cut = (long long)std::floor(r * 1000 + 1e-9),
                        up = (long long)std::ceil(r * 1000 - 1e-9);
        each(m, name, weight);
        if (cut != m)
            each(cut, roundedName, weight * kOtherRounding);
        else if (up != m)
            each(up, roundedName + 1, weight * kOtherRounding);
    };
    if (cost > 0) withRounding(cost / L, 13, kBareCopyRounded, kCopyWeight);
    if (life > 0) withRounding(C / life, 17, kBareCopyRounded + 2, kCopyWeight);
    if (cost > 0 && life > 0) each(RateMills(cost / life), kBareCopyRounded + 4, kCopyPairWeight);
}

// Whether a slip's rate lies within the band about the key where type 1
// draws its slips (a slip far off shows itself by its size).
inline bool WithinRateBand(long long m, long long key) { return m > 0 && m * 10 <= key * 16 && m * 16 >= key * 10; }

// How much more often keys end in a rate's last two digits (in
// thousandths) than the slips' rates below or above the key do (a copied
// amount or a slip of the salvage value), to the power kEndingPower, at
// most kEndingMost: [above][end]. A copied cost (whole $100s) or salvage
// value ($50s) over the life, or a cost over a copied life, leaves the
// grid the statement's amounts give the keys, and the cost alone over the
// life lies on a coarser one; so weighed, the slips drawn end as keys do.
// Over every problem with a salvage value (`bare`: with none, against its
// copied amounts, ForEachBareCopySlip), each as often as it is drawn;
// worked once.
const std::array<std::array<double, 100>, 2>& SlipEndingWeights(bool bare) {
    static const auto weigh = [](bool none) {
        std::array<double, 100> keys{};
        std::array<std::array<double, 100>, 2> slips{};
        ForEachAsset([&](double cost, double life, double salvage, double share) {
            if ((salvage == 0) != none) return;
            const long long key = RateMills((cost - salvage) / life);
            keys[size_t(key % 100)] += share;
            std::array<long long, 14> shown{};
            size_t n = 0;
            auto show = [&](long long m) {
                if (m != key && WithinRateBand(m, key) && n < shown.size()) shown[n++] = m;
            };
            if (none) {
                ForEachBareCopySlip(cost, life, [&](long long m, size_t, double) { show(m); });
            } else {
                ForEachCopySlip(cost, salvage, life, [&](long long m, size_t, double) { show(m); });
                for (const double b : {cost - 2 * salvage, cost, cost + salvage}) show(RateMills(b / life));
            }
            for (size_t i = 0; i < n; ++i) slips[shown[i] > key ? 1 : 0][size_t(shown[i] % 100)] += share / double(n);
        });
        double allKeys = 0;
        std::array<double, 2> allSlips{};
        for (size_t d = 0; d < 100; ++d) {
            allKeys += keys[d];
            for (size_t side = 0; side < 2; ++side) allSlips[side] += slips[side][d];
        }
        std::array<std::array<double, 100>, 2> w{};
        for (size_t side = 0; side < 2; ++side)
            for (size_t d = 0; d < 100; ++d)
                w[side][d] = std::min(
                    kEndingMost,
                    std::pow(keys[d] / allKeys / std::max(slips[side][d] / allSlips[side], 1e-12), kEndingPower));
        return w;
    };
    static const std::array<std::array<std::array<double, 100>, 2>, 2> weights{weigh(false), weigh(true)};
    return weights[bare ? 1 : 0];
}

// Sizes of rates in bins of 5% on a ratio scale (as a student remembers a
// size), from about 3 cents to $30.
constexpr int kRateBins = 140;
inline int RateBin(double rate) {
    const int b = int(std::floor(std::log(rate) / std::log(1.05))) + kRateBins / 2;
    return std::clamp(b, 0, kRateBins - 1);
}

// RateBin of a rate in whole thousandths of a dollar, looked up below
// $32.768 (past the last bin), worked out once.
int RateBinOfMills(long long mills) {
    constexpr size_t kLooked = 32768;
    static const auto bins = [] {
        std::array<std::uint8_t, kLooked> t{};
        for (size_t m = 1; m < kLooked; ++m) t[m] = std::uint8_t(RateBin(double(m) / 1000));
        return t;
    }();
    return mills > 0 && mills < (long long)kLooked ? bins[size_t(mills)] : RateBin(double(mills) / 1000);
}

// The chance that a slip's rate is kept in a set, by its size: how often
// keys come to that size against how often the slips a set draws do (the
// salvage value subtracted twice and added drawn about as often, not
// subtracted a third as often: the slip below shuts it out; the copied
// amounts as often as those together),
// at most 1, to the power 2.5 (a set is drawn again up to kRateSetTries
// times, which keeps more of them than one draw would). Over every problem
// the lesson draws, each as often as it is drawn; worked once. A slip lies a fifth or more from its key, so slips
// kept alike would pile up where no key lies (below the cheapest truck's,
// between the packers' and the fryers').
const std::array<double, kRateBins>& RateKeptBySize() {
    static const auto kept = [] {
        std::array<double, kRateBins> keys{}, slips{};
        ForEachAsset([&](double cost, double life, double salvage, double share) {
            keys[size_t(RateBin(Round3((cost - salvage) / life)))] += share;
            if (salvage == 0) return;
            slips[size_t(RateBin((cost - 2 * salvage) / life))] += 0.43 * share;
            slips[size_t(RateBin((cost + salvage) / life))] += 0.42 * share;
            slips[size_t(RateBin(cost / life))] += 0.15 * share;
            // The copied amounts' rates, as often as the salvage slips, each
            // as often as it is drawn.
            const long long key = RateMills((cost - salvage) / life);
            const auto& endings = SlipEndingWeights(false);
            std::array<std::pair<long long, double>, 11> copies{};
            size_t n = 0;
            double all = 0;
            ForEachCopySlip(cost, salvage, life, [&](long long m, size_t, double w) {
                if (m == key || !WithinRateBand(m, key)) return;
                w *= endings[m > key ? 1 : 0][size_t(m % 100)];
                copies[n++] = {m, w};
                all += w;
            });
            for (size_t i = 0; i < n && all > 0; ++i)
                slips[size_t(RateBin(double(copies[i].first) / 1000))] += share * copies[i].second / all;
        });
        double allKeys = 0, allSlips = 0;
        for (int b = 0; b < kRateBins; ++b) {
            allKeys += keys[size_t(b)];
            allSlips += slips[size_t(b)];
        }
        std::array<double, kRateBins> k{};
        for (size_t b = 0; b < k.size(); ++b)
            k[b] = slips[b] > 0 ? std::pow(std::min(1.0, keys[b] / allKeys / (slips[b] / allSlips)), 2.5) : 1;
        return k;
    }();
    return kept;
}
}  // namespace

bool UnitsOfProductionDepreciation::RateChoices(Visit& v, int rank) {
    // The rate per unit under the slips students make on it, each worked to
    // the thousandth as the lesson rounds: the salvage value not
    // subtracted, subtracted twice or added; each of those with the rate
    // rounded the other way at the thousandth (cut where it rounds up,
    // rounded up where it rounds down), which stands a thousandth from the
    // slip; the key's own rate cut or rounded up (the one of the two that
    // is not the key); the units of life divided by the depreciable amount
    // or by the cost (the fraction upside down); the cost, the life or the
    // salvage value copied with two digits swapped, alone and with a slip
    // of the salvage value (ForEachCopySlip), which land nearer the key on
    // either side. With no salvage value, the cost and the life copied so,
    // each also rounded the other way, and both (ForEachBareCopySlip). The
    // slips are drawn as often as keys end as they do (SlipEndingWeights).
    //
    // A slip and the same slip rounded the other way stand together, so
    // that the two closest choices are as often two slips as the key and
    // one of them (the key's own rounding drawn seldom: with it, the key
    // is always in the closest pair). The salvage value not subtracted and
    // subtracted twice stand as far above and below the key, each with its
    // rounding: one of them shuts out the other with its rounding. The
    // key stands at `rank` (drawn once for all of a problem's sets), the
    // slips of each side drawn by weight; a side short of slips (the key
    // the highest, below it only the salvage value subtracted twice) takes
    // a rate spread there. The set is kept as often as keys come to its
    // distractors' sizes (RateKeptBySize), and the less often where the key
    // is the middle choice nearer the midrange.
    static const std::array<NamedAmount, kRateSlipNames> kNames = [] {
        std::array<NamedAmount, kRateSlipNames> n{};
        const char* names[kRateSlipNames] = {
            "the salvage value subtracted twice",
            "the salvage value subtracted twice, and the rate cut to the thousandth",
            "the salvage value subtracted twice, and the rate rounded up to the thousandth",
            "the salvage value not subtracted",
            "the salvage value not subtracted, and the rate cut to the thousandth",
            "the salvage value not subtracted, and the rate rounded up to the thousandth",
            "the salvage value added",
            "the salvage value added, and the rate cut to the thousandth",
            "the salvage value added, and the rate rounded up to the thousandth",
            "the rate cut to the thousandth, not rounded",
            "the rate rounded up to the thousandth",
            "the units of life divided by the depreciable amount",
            "the units of life divided by the cost",
            "the cost's second and third digits swapped",
            "the cost's second and third digits swapped, and the salvage value subtracted twice",
            "the cost's second and third digits swapped, and the salvage value not subtracted",
            "the cost's second and third digits swapped, and the salvage value added",
            "the units of life's second and third digits swapped",
            "the units of life's second and third digits swapped, and the salvage value "
            "subtracted twice",
            "the units of life's second and third digits swapped, and the salvage value not "
            "subtracted",
            "the units of life's second and third digits swapped, and the salvage value added",
            "the salvage value's second and third digits swapped",
            "the salvage value's second and third digits swapped, and the salvage value "
            "subtracted twice",
            "the salvage value's second and third digits swapped, and the salvage value added",
            "the cost's second and third digits swapped, and the rate cut to the thousandth",
            "the cost's second and third digits swapped, and the rate rounded up to the "
            "thousandth",
            "the units of life's second and third digits swapped, and the rate cut to the "
            "thousandth",
            "the units of life's second and third digits swapped, and the rate rounded up to "
            "the thousandth",
            "the cost's and the units of life's second and third digits swapped"};
        for (size_t i = 0; i < n.size(); ++i) n[i].name = names[i];
        return n;
    }();
    TellListedMistakes(kNames);
    const double C = p.cost, S = p.salvage, L = p.life;
    // Every rate in whole thousandths of a dollar.
    auto mills = [](double r) { return RoundHalfAway(Round3(r) * 1000); };
    auto cutMills = [](double r) { return (long long)std::floor(r * 1000 + 1e-9); };
    auto upMills = [](double r) { return (long long)std::ceil(r * 1000 - 1e-9); };
    const long long key = mills(p.perUnit);
    // Groups of slips: a slip shuts out the groups its `shuts` names.
    enum : unsigned { kTwice = 1, kNot = 2, kAdded = 4, kOwn = 8, kUpsideDown = 16, kCopied = 32 };
    struct Slip {
        long long mills;
        size_t name;
        double weight;
        unsigned group, shuts;
    };
    // The slips depend on the cost, the life and the salvage value alone:
    // worked once for the sets a problem tries (and kept while the next
    // problem's amounts are the same).
    struct Slips {
        double C = -1, S = -1, L = -1;
        std::array<Slip, kRateSlipNames> list;
        size_t count = 0;
        // As bits by place in the list: the slips below the key and above
        // it, and those of each group (by the group's bit).
        std::array<std::uint32_t, 2> onSide{};
        std::array<std::uint32_t, 6> inGroup{};
    };
    // (One thread draws the problems, as every list kept from call to
    // call: a thread's own object is looked up again at each use inside
    // the draw's loops, which cost more than the draw itself.)
    static Slips worked;
    Slips* const work = &worked;
    const bool known = work->C == C && work->S == S && work->L == L;
    if (!known) {
        // (The list past `count` is never read: only the count starts anew.)
        work->C = C;
        work->S = S;
        work->L = L;
        work->count = 0;
    }
    std::array<Slip, kRateSlipNames>& slips = work->list;
    size_t& count = work->count;
    const auto& endings = SlipEndingWeights(S == 0);
    auto add = [&](long long m, size_t name, double weight, unsigned group, unsigned shuts) {
        // Within a band about the key (a slip far off shows itself by its
        // size), above nothing and below the cost, each value once.
        if (m == key || double(m) >= 1000 * C || !WithinRateBand(m, key)) return;
        for (size_t i = 0; i < count; ++i)
            if (slips[i].mills == m) return;
        // A slip's rate drawn as often as keys end as it does
        // (SlipEndingWeights).
        if ((group & (kCopied | kTwice | kNot | kAdded)) != 0) weight *= endings[m > key ? 1 : 0][size_t(m % 100)];
        if (weight <= 0) return;
        slips[count++] = {m, name, weight, group, shuts};
    };
    // A slip of the salvage value (base `b` over the life), then the same
    // rounded the other way.
    auto salvageSlip = [&](double b, size_t name, unsigned group, unsigned shuts) {
        const double r = b / L;
        const long long m = mills(r), cut = cutMills(r), up = upMills(r);
        add(m, name, 1, group, shuts);
        if (cut != m)
            add(cut, name + 1, kOtherRounding, group, shuts);
        else if (up != m)
            add(up, name + 2, kOtherRounding, group, shuts);
    };
    if (!known && S > 0) {
        salvageSlip(C - 2 * S, 0, kTwice, kNot);
        salvageSlip(C, 3, kNot, kTwice);
        salvageSlip(C + S, 6, kAdded, 0);
    }
    if (!known) {
        const double exact = (C - S) / L;
        if (cutMills(exact) != key)
            add(cutMills(exact), 9, kOwnRounding, kOwn, kOwn);
        else if (upMills(exact) != key)
            add(upMills(exact), 10, kOwnRounding, kOwn, kOwn);
        add(mills(L / (C - S)), 11, 0.3, kUpsideDown, kUpsideDown);
        add(mills(L / C), 12, 0.15, kUpsideDown, kUpsideDown);
    }
    if (!known && S > 0)
        ForEachCopySlip(C, S, L, [&](long long m, size_t name, double weight) { add(m, name, weight, kCopied, 0); });
    // With no salvage value to misuse, the cost and the life copied with
    // two digits swapped.
    if (!known && S == 0)
        ForEachBareCopySlip(C, L, [&](long long m, size_t name, double weight) { add(m, name, weight, kCopied, 0); });

    // The slips drawn on each side, in order, and the values shown so far
    // with their names (written out only where the set is kept).
    std::array<std::array<size_t, 4>, 2> drawn{};
    std::array<size_t, 2> drawnCount{};
    std::array<long long, 4> shown{key};
    size_t slot = 1;
    if (!known) {
        work->onSide = {};
        work->inGroup = {};
        for (size_t i = 0; i < count; ++i) {
            work->onSide[slips[i].mills < key ? 0 : 1] |= 1u << i;
            for (unsigned g = slips[i].group; g != 0; g &= g - 1) work->inGroup[size_t(std::countr_zero(g))] |= 1u << i;
        }
    }
    // The slips drawn, and those of the groups the slips drawn shut out.
    std::uint32_t taken = 0, shut = 0;
    auto drawOne = [&](int side) {
        // The slips open on the side, each once in the order of the list
        // (weights summed in that order).
        const std::uint32_t open = work->onSide[size_t(side)] & ~taken & ~shut;
        if (open == 0) return false;
        size_t pick = size_t(31 - std::countl_zero(open));
        if (!std::has_single_bit(open)) {
            double total = 0;
            for (std::uint32_t m = open; m != 0; m &= m - 1) total += slips[size_t(std::countr_zero(m))].weight;
            double r = NextRandom() * total;
            for (std::uint32_t m = open; m != 0; m &= m - 1) {
                pick = size_t(std::countr_zero(m));
                if (r < slips[pick].weight) break;
                r -= slips[pick].weight;
            }
        }
        taken |= 1u << pick;
        for (unsigned g = slips[pick].shuts; g != 0; g &= g - 1) shut |= work->inGroup[size_t(std::countr_zero(g))];
        drawn[size_t(side)][drawnCount[size_t(side)]++] = pick;
        return true;
    };
    std::array<std::string_view, 4> shownNames{};
    auto put = [&](long long m, const std::string_view name) {
        ++slot;
        shown[size_t(slot - 1)] = m;
        shownNames[size_t(slot - 1)] = name;
    };
    auto putDrawn = [&](int side, int from, int to) {
        for (int k = from; k < to; ++k) {
            const Slip& s = slips[drawn[size_t(side)][size_t(k)]];
            put(s.mills, kNames[s.name].name);
        }
    };
    // A rate spread on a side: the rate of a depreciable amount 4% to 30%
    // from this one, in whole $500 as the amounts drawn (so that it keeps
    // the last digits a life's rates keep), a value no choice shows.
    bool spreadPut = false;
    auto putSpread = [&](int sign) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const double f = 1.04 + 0.26 * NextRandom();
            const long long m = mills(RoundToMultiple(sign < 0 ? (C - S) / f : (C - S) * f, 500) / L);
            if (m <= 0 || double(m) >= 1000 * C ||
                std::find(shown.begin(), shown.begin() + slot, m) != shown.begin() + slot)
                continue;
            put(m, kSpreadChoice);
            spreadPut = true;
            return true;
        }
        return false;
    };
    DrawRankThenSides(4, drawOne, putDrawn, putSpread, rank);
    // (Where neither side had room, spread values on either.)
    for (int sign = 1, tries = 0; slot < 4 && tries < 8; sign = -sign, ++tries) putSpread(sign);
    // Kept by the sizes of its distractors (the key's own rate cut or
    // rounded up is of the key's size).
    const auto& kept = RateKeptBySize();
    double chance = 1;
    for (size_t c = 1; c < 4; ++c)
        if (std::llabs(shown[c] - key) > 1) chance *= kept[size_t(RateBinOfMills(shown[c]))];
    // The slips of the salvage value stand a fifth or more from the key,
    // its own roundings beside it: the key is the middle choice nearer the
    // midrange more often than another; such a set is kept less often.
    std::array<long long, 4> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    const long long twiceMid = sorted[0] + sorted[3];
    const long long nearer =
        std::llabs(2 * sorted[1] - twiceMid) < std::llabs(2 * sorted[2] - twiceMid) ? sorted[1] : sorted[2];
    if (nearer == key) chance *= kMiddleKept;
    // With no salvage value, a set that needs a spread value is given up:
    // kept, such sets let the key's last digits with its rank tell it.
    if (S == 0 && spreadPut) return false;
    if (chance < 1 && NextRandom() >= chance) return false;
    for (std::string& name : v.ChoiceMistakes) name.clear();
    v.CorrectChoice = 1;
    v.Choices[1] = DollarsToThousandths(p.perUnit);
    for (size_t c = 1; c < size_t(slot); ++c) {
        v.Choices[c + 1] = DollarsToThousandths(double(shown[c]) / 1000);
        v.ChoiceMistakes[c + 1] = std::string(shownNames[c]);
    }
    return true;
}

std::string UnitsOfProductionDepreciation::StatementText() const {
    const std::string opening =
        PurchaseOpening(p.company, p.asset, p.cost, CountWithUnit(p.life, p.unitWord), p.scrapWord, p.salvage);
    const std::string usageList = "year" + kHard + "1:" + kHard + NumberText(p.yearUsage[1]) + " " + p.unitWord +
                                  "; year" + kHard + "2:" + kHard + NumberText(p.yearUsage[2]) + " " + p.unitWord + ".";
    switch (p.type) {
        case 1: return opening + "  Find the depreciation per unit.  Round to the nearest thousandth of a dollar.";
        case 2:
            return opening + "  Find the depreciation for a year in which " + UsageText(p.kind, p.yearUsage[1]) + ".";
        case 3:
            return opening +
                   "  Use the units-of-production method of depreciation to find the book value at the end of the " +
                   OrdinalWord(p.k) + " year, given the following information: " + usageList;
        default:
            return opening + "  Use the units-of-production method to find the accumulated depreciation at the end " +
                   "of the " + OrdinalWord(p.k) + " year, given the following information: " + usageList;
    }
}

void UnitsOfProductionDepreciation::ShowProblem(Visit& v) {
    const bool schedule = p.type >= 3;
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(), {.row = schedule ? 4.2 : 4.5, .fontSize = schedule ? 14 : 15});
}

std::string UnitsOfProductionDepreciation::RateText() const {
    return DollarsToThousandths(p.perUnit) + " per " + p.unitWord.substr(0, 4);
}

std::string UnitsOfProductionDepreciation::AnswerSentence() const {
    switch (p.type) {
        case 1: return "The depreciation per unit is " + RateText() + ".";
        case 2: return "The depreciation is " + FormatMoney(p.yearDepreciation[1]) + ".";
        default: return ScheduleAnswer(p);
    }
}

Solution UnitsOfProductionDepreciation::BuildSolution() const {
    using plat::colors::White;
    using plat::colors::Yellow;
    const bool schedule = p.type >= 3;
    const int size = schedule ? 14 : 15;
    auto wiper = [size](const std::string& text) { return solution::WiperText(text, size); };
    // White or yellow Arial bold 14 at the print position.
    auto text = [](const std::string& s, double dy, plat::Color colour = White) {
        return solution::Text(s, -1, -1, colour, 14, dy);
    };
    const std::string cost = FormatMoney(p.cost), salvage = FormatMoney(p.salvage);
    const std::string D = FormatMoney(p.depreciable), lifeUnits = CountWithUnit(p.life, p.unitWord);
    const std::string rate = RateText();
    Solution s;
    s.wiperRow = schedule ? 20.5 : 19.5;
    // "Depreciable amount = cost - salvage", then " = D", from `row`.
    auto depreciableLines = [&](double row) {
        s.steps.push_back({solution::Locate(row, 7), text("Depreciable amount = " + cost + " - " + salvage, 0)});
        s.steps.push_back({ContinueFormula(" = " + D, 0, White, 14)});
    };
    // "Depreciation per unit = D / units of life" at `row`; with `mark`, its
    // result two rows under the label, else after the fraction.
    auto perUnitLines = [&](double row, bool mark) {
        const solution::Action label = text("Depreciation per unit", 3);
        s.steps.push_back({solution::Locate(row, mark ? 7 : 5), mark ? solution::ThenMark(label) : label,
                           text(" = ", 3), solution::Fraction(D, lifeUnits, White, 14)});
        s.steps.push_back({mark ? solution::TextBelowMark(" = " + rate, 2, White, 14) : text(" = " + rate, 3)});
    };
    if (p.type == 1) {
        s.steps.push_back(
            {wiper("When the units-of-production method of depreciation is used for an asset, the depreciation in a "
                   "year depends on the number of units used.  The units may also be in hours or miles.")});
        s.steps.push_back(
            {wiper("When the units-of-production method of depreciation is used, the depreciation is calculated "
                   "by multiplying the \\rdepreciation per unit\\z by the units/miles/hours for the year."),
             solution::WiperAt(4.5, 1, "The formula for depreciation per unit is shown above.", size),
             solution::PanelMarkup(11, 7, "Depreciation per unit = ", Yellow, 16),
             solution::Fraction("Depreciable amount", "Units of life", Yellow, 16),
             solution::Frame(10, 6, 12, 34.5, Yellow, 2)});
        s.steps.push_back({wiper("Now let's find the depreciable amount.")});
        depreciableLines(14);
        s.steps.push_back(
            {wiper("The units of life is " + lifeUnits + ".  We can now calculate the depreciation per unit.")});
        perUnitLines(16, true);
        s.steps.push_back({wiper(AnswerSentence())});
        return s;
    }
    const std::string perUnitSentence =
        "The depreciation per unit is equal to the depreciable amount divided by the units of life.  "
        "The depreciable amount is equal to the cost less the salvage value.  It is equal to " +
        D + " (" + cost + " - " + salvage + ").  The units of life is " + lifeUnits + ".";
    // The formula "Depreciation = per unit x units" in its yellow frame under
    // `intro`, then how the rate per unit is found.
    auto formulaSteps = [&](const std::string& intro, double row, double frameTop, double frameBottom) {
        s.steps.push_back({wiper(intro), solution::Locate(row, 7),
                           text("Depreciation = Depreciation per unit " + kTimes + " Units", 3, Yellow),
                           solution::Frame(frameTop, 6, frameBottom, 32, Yellow, 2)});
        s.steps.push_back({wiper(perUnitSentence)});
    };
    if (p.type == 2) {
        formulaSteps("When the units-of-production method of depreciation is used, the formula shown above "
                     "is used to calculate the depreciation in a year.",
                     10, 9.7, 10.6);
        perUnitLines(13, false);
        s.steps.push_back({wiper("Now we can use the formula above to calculate the depreciation for a year in which " +
                                 UsageText(p.kind, p.yearUsage[1]) + ".")});
        s.steps.push_back({solution::Locate(16, 7), solution::ThenMark(text("Depreciation", 3)),
                           text(" = " + rate + " " + kTimes + " " + NumberText(p.yearUsage[1]) + " " + p.unitWord, 3)});
        s.steps.push_back({solution::TextBelowMark(" = " + FormatMoney(p.yearDepreciation[1]), 1.5, White, 14)});
        s.steps.push_back({wiper(AnswerSentence())});
        return s;
    }
    // Types 3 and 4: the schedule of k years.
    formulaSteps("In this problem we will be using the formula shown above.", 9.7, 9.55, 10.15);
    depreciableLines(11.5);
    perUnitLines(13.5, false);
    const std::string years = NumberText(p.k);
    std::string title = p.unitWord;
    title[0] = plat::upperChar(title[0]);
    const auto box = std::make_shared<ScheduleBox>(ScheduleBoxLayout::WithLabelColumn("  " + title + " ", 14));
    s.steps.push_back({wiper("We'll fill in the table above as we step through " + years + " years."),
                       ShowSchedule(box, 15.7, 2, p.k)});
    s.steps.push_back({wiper("Let's enter the units that are given for the " + years + " years.")});
    std::vector<std::string> usage;
    for (int i = 1; i <= p.k; ++i) usage.push_back(InsertCommas(NumberText(p.yearUsage[size_t(i)])));
    s.steps.push_back({ScheduleLabels(box, usage)});
    for (int i = 1; i <= p.k; ++i) {
        const size_t y = size_t(i);
        AddScheduleYear(s, box, i,
                        "\\rYear " + NumberText(i) +
                            ".\\z  The depreciation is equal to the depreciation per unit times the " + p.unitWord +
                            " for the year.",
                        DollarsToThousandths(p.perUnit) + " " + kTimes + " " + NumberText(p.yearUsage[y]) + " " +
                            p.unitWord,
                        p.yearDepreciation[y], p.accumDepreciation[y], p.bookValue[y], size);
    }
    s.steps.push_back({wiper(AnswerSentence())});
    return s;
}

void UnitsOfProductionDepreciation::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution()); }
