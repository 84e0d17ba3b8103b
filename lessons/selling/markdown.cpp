#include "lessons/selling/markdown.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/text/helpers.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace selling;

namespace {

// The whole-dollar range of each store's items' original prices.
using PriceRanges = std::array<std::array<std::array<int, 3>, 3>, 7>;
const PriceRanges kPriceRanges = {{{},
                                   {{{}, {0, 60, 80}, {0, 60, 80}}},
                                   {{{}, {0, 50, 70}, {0, 120, 150}}},
                                   {{{}, {0, 50, 70}, {0, 60, 80}}},
                                   {{{}, {0, 50, 70}, {0, 50, 70}}},
                                   {{{}, {0, 50, 70}, {0, 90, 110}}},
                                   {{{}, {0, 50, 70}, {0, 60, 80}}}}};

// The share of type 1 sets that show the markdown over the reduced price
// (the more there are, the more often a student who crosses it out
// guesses among three).
constexpr double kOverReducedShare = 0.1;

// Type 1: the markdown percents a student reaches who copies an amount
// with two digits swapped (the original price, the reduced price or the
// markdown found from them), alone or with the markdown divided by the
// reduced price, who copies two of them so, who slips in subtracting the
// reduced price from the original (alone, after copying a price so, or
// before copying the markdown so), or who drops the percent's decimals
// after one slip, each rounded to a whole percent as the answers are
// (unless its decimals are dropped); the first slip in this order that
// gives a percent names it (single slips before two together).
enum PercentSlip {
    kMarkdownSwapped,
    kReducedSwapped,
    kOriginalSwapped,
    kReducedSwappedOverIt,
    kMarkdownSwappedOverReduced,
    kOriginalSwappedOverReduced,
    kSmallerFromLarger,
    kBorrowKept,
    kMarkdownOverOriginalSwapped,
    kSmallerFromLargerOverReduced,
    kBorrowKeptOverReduced,
    kReducedThenMarkdownSwapped,
    kOriginalThenMarkdownSwapped,
    kBothPricesSwapped,
    kBothPricesSwappedOverReduced,
    kReducedSwappedSmallerFromLarger,
    kReducedSwappedBorrowKept,
    kOriginalSwappedSmallerFromLarger,
    kOriginalSwappedBorrowKept,
    kSmallerFromLargerThenSwapped,
    kBorrowKeptThenSwapped,
    kMarkdownSwappedCut,
    kReducedSwappedCut,
    kOriginalSwappedCut,
    kSmallerFromLargerCut,
    kBorrowKeptCut,
    kMarkdownOverOriginalSwappedCut,
    kSmallerFromLargerOverOriginalSwapped,
    kBorrowKeptOverOriginalSwapped,
    kMarkdownSwappedOverOriginalSwapped,
    kMarkdownOverReducedSwapped,
    kPercentSlips
};
const std::array<std::string, kPercentSlips> kPercentSlipNames = {
    "the markdown copied with two digits swapped",
    "the reduced price copied with two digits swapped",
    "the original price copied with two digits swapped",
    "the reduced price copied with two digits swapped, the markdown divided by it",
    "the markdown copied with two digits swapped and divided by the reduced price",
    "the original price copied with two digits swapped, the markdown divided by the reduced price",
    "the markdown subtracted taking the smaller digit from the larger in each place",
    "the markdown subtracted without taking the borrowed ten off the next place",
    "the markdown divided by the original price copied with two digits swapped",
    "the markdown subtracted taking the smaller digit from the larger in each place, and divided by the reduced "
    "price",
    "the markdown subtracted without taking the borrowed ten off the next place, and divided by the reduced price",
    "the reduced price copied with two digits swapped, and the markdown found from it copied so too",
    "the original price copied with two digits swapped, and the markdown found from it copied so too",
    "the original and the reduced price both copied with two digits swapped",
    "the original and the reduced price both copied with two digits swapped, the markdown divided by the reduced "
    "price",
    "the reduced price copied with two digits swapped, and the markdown subtracted taking the smaller digit from "
    "the larger in each place",
    "the reduced price copied with two digits swapped, and the markdown subtracted without taking the borrowed ten "
    "off the next place",
    "the original price copied with two digits swapped, and the markdown subtracted taking the smaller digit from "
    "the larger in each place",
    "the original price copied with two digits swapped, and the markdown subtracted without taking the borrowed "
    "ten off the next place",
    "the markdown subtracted taking the smaller digit from the larger in each place, then copied with two digits "
    "swapped",
    "the markdown subtracted without taking the borrowed ten off the next place, then copied with two digits "
    "swapped",
    "the markdown copied with two digits swapped, and the percent's decimals dropped",
    "the reduced price copied with two digits swapped, and the percent's decimals dropped",
    "the original price copied with two digits swapped, and the percent's decimals dropped",
    "the markdown subtracted taking the smaller digit from the larger in each place, and the percent's decimals "
    "dropped",
    "the markdown subtracted without taking the borrowed ten off the next place, and the percent's decimals "
    "dropped",
    "the markdown divided by the original price copied with two digits swapped, and the percent's decimals "
    "dropped",
    "the markdown subtracted taking the smaller digit from the larger in each place, and divided by the original "
    "price copied with two digits swapped",
    "the markdown subtracted without taking the borrowed ten off the next place, and divided by the original "
    "price copied with two digits swapped",
    "the markdown copied with two digits swapped and divided by the original price copied so too",
    "the markdown divided by the reduced price copied with two digits swapped"};

// The percents a type 1 set shows for their place (at most three), and
// the slip found so far that gives each (kPercentSlips while none does).
struct WantedPercents {
    std::array<long long, 3> percent{};
    std::array<int, 3> slip{kPercentSlips, kPercentSlips, kPercentSlips};
    size_t count = 0, open = 0;
};

// Names each wanted percent by the first slip in PercentSlip's order that
// gives it, for an original price and a reduced price in cents. The slips
// are worked in stages, each stage's slips after the last one's, so the
// work stops at the first stage that leaves no wanted percent unnamed.
void PercentSlips(long long original, long long reduced, WantedPercents& wanted) {
    // (A percent is compared with the wanted ones without dividing: part
    // over base rounds to w where 2w base <= 200 part + base < (2w + 2)
    // base, and is cut to w where w base <= 100 part < (w + 1) base.)
    long long least = 100, most = 0;  // the wanted percents' bounds
    for (size_t i = 0; i < wanted.count; ++i) {
        least = std::min(least, wanted.percent[i]);
        most = std::max(most, wanted.percent[i]);
    }
    // (Past one test of the bounds, which also keeps the part above 0 and
    // below the base, worked without a branch on the values: which slips
    // land on a wanted percent follows no pattern a branch could learn.)
    auto mark = [&wanted, least, most](int slip, long long part, long long base, bool cut) {
        if ((100 * part < std::max(least - 1, 1LL) * base) | (100 * part >= std::min(most + 1, 100LL) * base)) return;
        const long long scaled = cut ? 100 * part : 200 * part + base, step = cut ? base : 2 * base;
        for (size_t i = 0; i < wanted.count; ++i) {
            const long long from = (cut ? 1 : 2) * wanted.percent[i] * base;
            const bool hit = (wanted.slip[i] > slip) & (scaled >= from) & (scaled < from + step);
            wanted.open -= size_t(hit & (wanted.slip[i] == kPercentSlips));
            wanted.slip[i] = hit ? slip : wanted.slip[i];
        }
    };
    auto put = [&mark](int slip, long long part, long long base) { mark(slip, part, base, false); };
    // (The percent's decimals dropped rather than rounded.)
    auto putCut = [&mark](int slip, long long part, long long base) { mark(slip, part, base, true); };
    const long long markdown = original - reduced;
    // The places at which an amount's digits can be swapped (one fewer than
    // its digits).
    auto places = [](long long amount) {
        size_t digits = 0;
        for (; amount > 0; amount /= 10) ++digits;
        return std::min<size_t>(digits > 0 ? digits - 1 : 0, 6);
    };
    // (Each amount's digits swapped at every place, the original price's as
    // printed, with its cents; a slip that swaps two digits alike is none.)
    std::array<long long, 6> reducedCopies{}, originalCopies{}, markdownCopies{};
    for (size_t at = 0, n = places(original); at < n; ++at) {
        if (const long long m = markdownCopies[at] = SwappedDigits(markdown, at); m > 0) {
            put(kMarkdownSwapped, m, original);
            put(kMarkdownSwappedOverReduced, m, reduced);
        }
        if (const long long r = reducedCopies[at] = SwappedDigits(reduced, at); r > 0) {
            put(kReducedSwapped, original - r, original);
            put(kReducedSwappedOverIt, original - r, r);
        }
        if (const long long o = originalCopies[at] = SwappedDigits(original, at); o > 0) {
            put(kOriginalSwapped, o - reduced, o);
            put(kOriginalSwappedOverReduced, o - reduced, reduced);
            // (Or the markdown found right, the price copied so as it is
            // divided by.)
            put(kMarkdownOverOriginalSwapped, markdown, o);
        }
    }
    std::array<long long, 2> slipped{};  // smaller from larger, borrow kept
    for (bool keepBorrow : {false, true}) {
        const long long m = slipped[size_t(keepBorrow)] = SlippedSubtraction(original, reduced, !keepBorrow);
        put(keepBorrow ? kBorrowKept : kSmallerFromLarger, m, original);
        put(keepBorrow ? kBorrowKeptOverReduced : kSmallerFromLargerOverReduced, m, reduced);
    }
    if (wanted.open == 0) return;
    // Two copying slips: a price and the markdown found from it, or both
    // prices.
    for (size_t at = 0; at < 6; ++at) {
        const long long r = reducedCopies[at], o = originalCopies[at];
        if (r > 0 && r < original)
            for (size_t second = 0, n = places(original - r); second < n; ++second)
                if (const long long m = SwappedDigits(original - r, second); m > 0)
                    put(kReducedThenMarkdownSwapped, m, original);
        if (o > reduced)
            for (size_t second = 0, n = places(o - reduced); second < n; ++second)
                if (const long long m = SwappedDigits(o - reduced, second); m > 0)
                    put(kOriginalThenMarkdownSwapped, m, o);
        for (size_t second = 0; second < 6 && o > 0; ++second) {
            if (reducedCopies[second] > 0) {
                put(kBothPricesSwapped, o - reducedCopies[second], o);
                // (Over the copied reduced price only where the original's
                // dollars were copied so.)
                if (o % 100 == 0)
                    put(kBothPricesSwappedOverReduced, o - reducedCopies[second], reducedCopies[second]);
            }
        }
    }
    if (wanted.open == 0) return;
    // A copying slip and a subtraction slip: a price copied so, then the
    // markdown subtracted from it with a slip, or the markdown subtracted
    // with a slip, then copied so. (A slipped subtraction works each column
    // alone, so a copy with two digits swapped changes only their two
    // columns of the slipped markdown.)
    std::array<long long, 8> originalDigits{}, reducedDigits{};  // by place, units first
    size_t originalLength = 0, reducedLength = 0;
    for (long long a = original; a > 0 && originalLength < originalDigits.size(); a /= 10)
        originalDigits[originalLength++] = a % 10;
    for (long long a = reduced; a > 0 && reducedLength < reducedDigits.size(); a /= 10)
        reducedDigits[reducedLength++] = a % 10;
    static constexpr std::array<long long, 8> kPlace = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    auto column = [](long long top, long long bottom, bool keepBorrow) {
        return top >= bottom ? top - bottom : keepBorrow ? top + 10 - bottom : bottom - top;
    };
    // The slipped markdown with the two columns at places `high` and
    // `high` - 1 taken from these digits instead.
    auto withColumns = [&](bool keepBorrow, size_t high, long long topHigh, long long topLow, long long bottomHigh,
                           long long bottomLow) {
        const size_t low = high - 1;
        return slipped[size_t(keepBorrow)] -
               kPlace[high] * column(originalDigits[high], reducedDigits[high], keepBorrow) -
               kPlace[low] * column(originalDigits[low], reducedDigits[low], keepBorrow) +
               kPlace[high] * column(topHigh, bottomHigh, keepBorrow) + kPlace[low] * column(topLow, bottomLow, keepBorrow);
    };
    for (bool keepBorrow : {false, true}) {
        for (size_t at = 0; at < 6; ++at) {
            // (The digits swapped at `at` from the left stand at places
            // length - 1 - at and the one below.)
            if (const long long r = reducedCopies[at]; r > 0 && r < original) {
                const size_t high = reducedLength - 1 - at;
                put(keepBorrow ? kReducedSwappedBorrowKept : kReducedSwappedSmallerFromLarger,
                    withColumns(keepBorrow, high, originalDigits[high], originalDigits[high - 1],
                                reducedDigits[high - 1], reducedDigits[high]),
                    original);
            }
            if (const long long o = originalCopies[at]; o > reduced) {
                const size_t high = originalLength - 1 - at;
                put(keepBorrow ? kOriginalSwappedBorrowKept : kOriginalSwappedSmallerFromLarger,
                    withColumns(keepBorrow, high, originalDigits[high - 1], originalDigits[high], reducedDigits[high],
                                reducedDigits[high - 1]),
                    o);
            }
        }
    }
    for (bool keepBorrow : {false, true})
        for (size_t at = 0, n = places(slipped[size_t(keepBorrow)]); at < n; ++at)
            if (const long long m = SwappedDigits(slipped[size_t(keepBorrow)], at); m > 0)
                put(keepBorrow ? kBorrowKeptThenSwapped : kSmallerFromLargerThenSwapped, m, original);
    if (wanted.open == 0) return;
    // One slip, and the percent's decimals dropped.
    for (size_t at = 0; at < 6; ++at) {
        if (const long long m = markdownCopies[at]; m > 0) putCut(kMarkdownSwappedCut, m, original);
        if (const long long r = reducedCopies[at]; r > 0) putCut(kReducedSwappedCut, original - r, original);
        if (const long long o = originalCopies[at]; o > 0) putCut(kOriginalSwappedCut, o - reduced, o);
    }
    putCut(kSmallerFromLargerCut, slipped[0], original);
    putCut(kBorrowKeptCut, slipped[1], original);
    if (wanted.open == 0) return;
    // The original price copied so as the markdown is divided by it, after
    // another slip (or with the percent's decimals dropped), or the
    // reduced price copied so as the markdown is divided by it.
    for (size_t at = 0; at < 6; ++at) {
        const long long o = originalCopies[at];
        if (o <= 0) continue;
        putCut(kMarkdownOverOriginalSwappedCut, markdown, o);
        put(kSmallerFromLargerOverOriginalSwapped, slipped[0], o);
        put(kBorrowKeptOverOriginalSwapped, slipped[1], o);
        for (long long m : markdownCopies)
            if (m > 0) put(kMarkdownSwappedOverOriginalSwapped, m, o);
    }
    // The markdown found right, divided by the reduced price copied so.
    for (long long r : reducedCopies)
        if (r > 0) put(kMarkdownOverReducedSwapped, markdown, r);
}

}  // namespace

void Markdown::InitData() { priceRange = kPriceRanges; }

std::vector<std::string> Markdown::conceptParagraphs() const {
    return {"Retailers may lower the price of an item in order to boost sales.  This kind of price reduction is "
            "called a \\ymarkdown\\z.",
            "A markdown gives a lower profit on each item sold, but with a higher volume of sales the overall "
            "profit may still increase.",
            "A retail business must know its break-even point.  A markdown that takes the price below the "
            "break-even point causes a loss.",
            "The examples and problems of this lesson involve markdown, break-even point, operating loss and "
            "absolute loss.",
            "Now let's look at some examples."};
}

void Markdown::Losses(Problem& q, double cost, int expensePercent) {
    q.cost = cost;
    q.expensePercent = expensePercent;
    q.breakeven = RoundCents(cost * (1 + expensePercent / 100.0));
    q.operatingLoss = RoundCents(q.breakeven - q.reduced);
    q.expenses = RoundCents(q.breakeven - cost);
    q.absoluteLoss = cost > q.reduced ? RoundCents(cost - q.reduced) : 0;
}

void Markdown::SetLosses(double cost, int expensePercent) { Losses(p, cost, expensePercent); }

void Markdown::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 3));
    p.store = int(Rand(1, 6));
    p.item = int(Rand(1, 2));
    const auto& range = priceRange[size_t(p.store)][size_t(p.item)];
    const double lo = range[1], hi = range[2];
    p.original = RoundWhole(lo + (hi - lo) * NextRandom());
    p.percent = int(RoundToMultiple(Rand(25, 40), 5));
    p.reduced = RoundCents(p.original * (1 - p.percent / 100.0));
    if (v.ProblemType != 3) {
        p.markdown = RoundCents(p.original - p.reduced);
        return;
    }
    const double firstBreakeven = RoundCents(p.reduced + 10 + 5 * NextRandom());
    double cost = 0;
    int e = 0;
    do {
        ++p.costDraws;
        cost = RoundCents(p.reduced - 15 + 20 * NextRandom());
        e = int(RoundWhole(100 * (firstBreakeven - cost) / cost));
    } while (e > 70 && p.costDraws < kMaxRedraws);
    if (e > 70) {
        // The cost equal to the reduced price keeps the expenses well
        // under 70 % of cost.
        cost = p.reduced;
        e = int(RoundWhole(100 * (firstBreakeven - cost) / cost));
    }
    SetLosses(cost, e);
}

std::string Markdown::LossText(double operatingLoss, double absoluteLoss) {
    std::string text;
    text.reserve(48);
    text += "Oper. Loss: ";
    text += FormatMoneyCents(operatingLoss);
    text += "   Absolute Loss: ";
    text += absoluteLoss == 0 ? std::string("None") : FormatMoneyCents(absoluteLoss);
    return text;
}

void Markdown::MakeChoices(Visit& v) {
    v.CorrectChoice = 1;
    for (std::string& name : v.ChoiceMistakes) name.clear();
    if (v.ProblemType == 1) {
        // The markdown percents keep to four values, all shown (the most
        // common takes more than a quarter of the keys, which no set of
        // four choices can hide): the others are values beside the key,
        // spread. In a share of the sets one of them gives way to the
        // markdown over the reduced price (33% for 25%, 43% for 30%, ...),
        // which no key is. (The reduced price over the original, 100% less
        // the key, ends in the key's digits, which a student reads.) The
        // percent left out is drawn so that, given the three shown, each
        // is the key equally often: percent d is left out with a weight of
        // a third less d's share of the keys (the common 30% and 35%
        // seldom), which over the keys that leave it out comes to the
        // key's share.
        static const auto percents = RoundedDrawShares(25, 40, 5);
        if (NextRandom() < kOverReducedShare) {
            const long long O = CentsIn(p.original), R = CentsIn(p.reduced);
            std::array<double, 4> leftOut{};
            for (size_t i = 0; i < leftOut.size(); ++i)
                leftOut[i] = percents[i].first == p.percent ? 0 : std::max(0.0, 1.0 / 3 - percents[i].second);
            const size_t out = DrawByWeight(leftOut);
            v.Choices = {};
            v.Choices[1] = PercentText(p.percent);
            size_t slot = 2;
            for (size_t i = 0; i < percents.size(); ++i)
                if (i != out && percents[i].first != p.percent) {
                    v.Choices[slot] = PercentText(percents[i].first);
                    v.ChoiceMistakes[slot++] = kSpreadChoice;
                }
            v.Choices[4] = PercentText(double(RoundRatio(100 * (O - R), R)));
            v.ChoiceMistakes[4] = "the markdown divided by the reduced price";
            NamePercentSlips(v);
            return;
        }
        PoolChoices(v.Choices, p.percent, percents, WholePercentText);
        for (size_t k = 2; k <= 4; ++k) v.ChoiceMistakes[k] = kSpreadChoice;
        NamePercentSlips(v);
        return;
    }
    if (v.ProblemType == 2) {
        OriginalPriceChoices(v);
        return;
    }
    LossChoices(v);
}

void Markdown::NamePercentSlips(Visit& v) const {
    // The other percents shown are those keys take: each one a slip gives
    // with this problem's prices is named by it.
    static const auto percents = RoundedDrawShares(25, 40, 5);
    static const auto texts = [] {
        std::array<std::string, 4> t;
        for (size_t i = 0; i < t.size() && i < percents.size(); ++i) t[i] = PercentText(percents[i].first);
        return t;
    }();
    size_t keyAt = texts.size();
    for (size_t i = 0; i < texts.size() && i < percents.size(); ++i)
        if (percents[i].first == p.percent) keyAt = i;
    const long long original = CentsIn(p.original), reduced = CentsIn(p.reduced);
    // The slips that name the percents keys take, other than the key: the
    // same for every problem of these prices, and keys take few prices,
    // so they are worked once for each and kept (checked against both
    // prices, worked again where another pair took the place). A place
    // not yet taken holds no prices (zeros, so the table costs the
    // program file nothing).
    struct Kept {
        long long original = 0, reduced = 0;
        std::array<int, 4> slip{};
    };
    static std::array<Kept, 4096> kept;
    Kept fresh;
    Kept& named = keyAt < texts.size() ? kept[size_t(original / 100 % 1024) * 4 + keyAt] : fresh;
    if (named.original != original || named.reduced != reduced) {
        WantedPercents wanted;
        std::array<size_t, 3> percentOf{};
        for (size_t i = 0; i < texts.size() && i < percents.size(); ++i)
            if (i != keyAt && wanted.count < wanted.percent.size()) {
                percentOf[wanted.count] = i;
                wanted.percent[wanted.count++] = (long long)(percents[i].first);
            }
        wanted.open = wanted.count;
        PercentSlips(original, reduced, wanted);
        named.slip.fill(kPercentSlips);
        for (size_t i = 0; i < wanted.count; ++i) named.slip[percentOf[i]] = wanted.slip[i];
        named.original = original;
        named.reduced = reduced;
    }
    for (size_t k = 2; k <= 4; ++k) {
        if (v.ChoiceMistakes[k] != kSpreadChoice) continue;
        for (size_t i = 0; i < texts.size() && i < percents.size(); ++i)
            if (v.Choices[k] == texts[i] && i != keyAt && named.slip[i] < kPercentSlips)
                v.ChoiceMistakes[k] = kPercentSlipNames[size_t(named.slip[i])];
    }
}

double Markdown::OriginalShare(double price) const {
    double share = 0;
    for (size_t s = 1; s <= 6; ++s)
        for (size_t k = 1; k <= 2; ++k) {
            const double lo = priceRange[s][k][1], hi = priceRange[s][k][2];
            // (A price drawn evenly over the range and rounded to whole
            // dollars: each end takes half as many as a price inside.)
            if (price > lo && price < hi) share += 1 / (hi - lo);
            else if (price == lo || price == hi) share += 0.5 / (hi - lo);
        }
    return share / 12;
}

namespace {

// The weights of a type 2 set's values. A student who divides the reduced
// price by each choice finds a whole percent for the key and crosses out
// a price that gives none; a student who remembers the prices keys take
// picks a price shown less often as a distractor than as a key. Each
// weight is the balance of the two that was measured best: a mistake whose
// price the reduced price is a whole percent of weighs kWholeMistake times
// its weight, one whose price it is not kNotWholePercent times.
constexpr double kNotWholePercent = 0.15, kWholeMistake = 4.5;
// Such a mistake weighs the more where the problem offers few prices the
// reduced price is a whole percent of: 1 + kFewWhole / (n + 1) times its
// weight, n those beside the reduced price's percent taken as the price
// (a set without one is found by the student who divides; a second one
// in a set hides the key less than a first one in another). Where that is
// the only one (a key such as $61 or $67, which the reduced price's
// percent divides alone), it weighs kOnlyWhole times as much again.
constexpr double kFewWhole = 1, kOnlyWhole = 30;
// A price the reduced price is a whole percent of, no mistake's, beside
// the mistakes: against a mistake's at the same price (kWholePriceWeight),
// or, for the stores' usual ranges, kWholeBalance times its share of keys
// over its share of problems in which it is such a price (at least
// kLeastWholeShare): a price with many divisors is one in far more
// problems than another, and would otherwise be shown far more often than
// keys take it.
constexpr double kWholePriceWeight = 0.2;
constexpr double kWholeBalance = 0.017, kLeastWholeShare = 0.03;
// Such a price that a copying slip gives with this problem's numbers (as
// NameOriginalSlips names it) weighs kSlipWholePrice times as much as one
// no slip gives: the sets take their whole-percent prices from real
// mistakes first, and, these being more, fewer sets are left with none.
// One of which the key is a whole percent weighs kKeyPercentOfWhole as
// much: a student who finds a choice that is a whole percent of another
// finds the key beside it.
constexpr double kSlipWholePrice = 9, kKeyPercentOfWhole = 0.8;
// The weight of the reduced price's percent taken as the price, against 2
// for the other wrong ways (it gives one of four prices only).
constexpr double kRestAsPriceWeight = 0.25;
// Any other price of the item's range beside the mistakes (three on each
// side may be taken), the prices that are seldom whole percents kept
// rather (they are otherwise shown as distractors less often than keys
// take them).
constexpr double kRangeWeight = 0.00085;
// The weight of a mistake or price beyond the item's range, against one
// within it.
constexpr double kBeyondRange = 0.25;
// How often a price of the item's range that no copying slip worked back a
// wrong way gives is kept, where such a price lies on the side (more
// often, and fewer are named; less, and the key is the commoner price).
constexpr double kUnworkedKept = 0.15;
// How far a copying slip's price lies from the key at least.
constexpr double kSwappedApart = 3;
// A mistake before it is drawn: its name (written out only once drawn),
// its value and its weight.
struct Candidate {
    const std::string* name;
    double value, weight;
};
}  // namespace

namespace {

// Type 2: the ways a student works the original price back wrong (as the
// draw above names them), each from the reduced price, the markdown
// percent and the reduced price's percent.
enum OriginalSlip {
    kPercentAdded,
    kRestAdded,
    kPercentAsDollars,
    kOverPercent,
    kRestAsPrice,
    kOverRestTwice,
    kWorkedRight,
    kOriginalSlips
};
double OriginalUnder(int slip, double reduced, int percent, int rest) {
    const double m = percent / 100.0, r = rest / 100.0;
    switch (slip) {
        case kPercentAdded: return reduced * (1 + m);
        case kRestAdded: return reduced * (1 + r);
        case kPercentAsDollars: return reduced + percent;
        case kOverPercent: return reduced / m;
        case kRestAsPrice: return rest;
        case kOverRestTwice: return reduced / (r * r);
        default: return reduced / r;
    }
}
// The copying slips such a working starts from: the reduced price, the
// markdown percent (the reduced price's percent then worked from it) or
// the reduced price's percent copied with two digits swapped.
enum CopySlip { kReducedCopied, kPercentCopied, kRestCopied, kCopySlips };
// The name of each copy alone (kWorkedRight) or with each wrong way.
using CopyNames = std::array<std::array<std::string, kOriginalSlips>, kCopySlips>;
const std::array<std::string, kCopySlips> kCopyNames = {"the reduced price copied with two digits swapped",
                                                         "the markdown percent copied with two digits swapped",
                                                         "the reduced price's percent copied with two digits swapped"};
const std::array<std::string, kWorkedRight> kWayNames = {"the markdown percent added to the reduced price",
                                                         "the reduced price's percent added to it",
                                                         "the markdown percent added as dollars",
                                                         "the reduced price divided by the markdown percent",
                                                         "the reduced price's percent taken as the price",
                                                         "the reduced price divided by its percent twice"};
const CopyNames& OriginalCopyNames() {
    static const CopyNames named = [] {
        CopyNames n;
        for (size_t c = 0; c < n.size(); ++c) {
            for (size_t w = 0; w < kWayNames.size(); ++w) n[c][w] = kCopyNames[c] + ", and " + kWayNames[w];
            n[c][kWorkedRight] = kCopyNames[c];
        }
        return n;
    }();
    return named;
}
// The names of the slips NameOriginalSlips tries after those: one slip
// (a wrong way, or a copy worked back the right way) with the price's
// cents dropped rather than rounded, a wrong way with the price then
// copied with two digits swapped, and the reduced price copied so with
// the markdown percent or its rest.
struct MoreOriginalNames {
    std::array<std::string, kWorkedRight> wayCentsDropped, wayThenCopied;
    std::array<std::string, kCopySlips> copyCentsDropped;
    std::string reducedAndPercent, reducedAndRest;
};
const MoreOriginalNames& MoreOriginalSlipNames() {
    static const MoreOriginalNames named = [] {
        static const std::string dropped = ", and the price's cents dropped";
        MoreOriginalNames n;
        for (size_t w = 0; w < kWayNames.size(); ++w) {
            n.wayCentsDropped[w] = kWayNames[w] + dropped;
            n.wayThenCopied[w] = kWayNames[w] + ", then the price copied with two digits swapped";
        }
        for (size_t c = 0; c < kCopyNames.size(); ++c) n.copyCentsDropped[c] = kCopyNames[c] + dropped;
        n.reducedAndPercent = "the reduced price and the markdown percent both copied with two digits swapped";
        n.reducedAndRest = "the reduced price and its percent both copied with two digits swapped";
        return n;
    }();
    return named;
}

}  // namespace

void Markdown::OriginalPriceChoices(Visit& v) {
    // The original price worked back from the reduced price a wrong way,
    // rounded to whole dollars as the original prices are.
    const double R = p.reduced, m = p.percent / 100.0;
    static const std::array<std::string, 6> named = {"the markdown percent added to the reduced price",
                                                     "the reduced price's percent added to it",
                                                     "the markdown percent added as dollars",
                                                     "the reduced price divided by the markdown percent",
                                                     "the reduced price's percent taken as the price",
                                                     "the reduced price divided by its percent twice"};
    // (The reduced price's percent taken as the price gives four prices
    // only, which it would show far more often than keys take them: it is
    // drawn the less, kRestAsPriceWeight.)
    std::array<Candidate, named.size()> candidates = {{{&named[0], RoundWhole(R * (1 + m)), 2},
                                                       {&named[1], RoundWhole(R * (2 - m)), 2},
                                                       {&named[2], RoundWhole(R + p.percent), 2},
                                                       {&named[3], RoundWhole(R / m), 2},
                                                       {&named[4], double(100 - p.percent), kRestAsPriceWeight},
                                                       {&named[5], RoundWhole(R / ((1 - m) * (1 - m))), 2}}};
    // Each drawn as often as keys show its price. The prices are whole
    // dollars and every visit's ranges alike: each price's factor is worked
    // once.
    static std::array<double, 1024> factorAt = [] {
        std::array<double, 1024> f;
        f.fill(-1);
        return f;
    }();
    const bool usual = priceRange == kPriceRanges;
    // A whole-dollar price's share of keys, worked once for the stores'
    // usual ranges.
    static std::array<double, 1024> shareAt = [] {
        std::array<double, 1024> f;
        f.fill(-1);
        return f;
    }();
    auto shareOf = [&](double price) {
        // (A whole price in the table is its index.)
        if (usual && price >= 0 && price < double(shareAt.size()) && double(size_t(price)) == price) {
            double& share = shareAt[size_t(price)];
            if (share < 0) share = OriginalShare(price);
            return share;
        }
        return OriginalShare(price);
    };
    auto factorOf = [&](double price) {
        const bool kept = usual && price >= 0 && price < double(factorAt.size()) && double(size_t(price)) == price;
        double* factor = kept ? &factorAt[size_t(price)] : nullptr;
        if (factor && *factor >= 0) return *factor;
        const double f = std::pow(OriginalShare(price) + 1e-5, 1.5);
        if (factor) *factor = f;
        return f;
    };
    // A student who divides the reduced price by a choice finds a whole
    // percent for the key (the reduced price is the rest after a whole
    // percent off a whole-dollar price) and for any whole-dollar price that
    // divides a hundred times the reduced price.
    const long long reducedCents = CentsIn(R);
    auto wholePercent = [reducedCents](double price) {
        const long long dollars = (long long)(price);
        return dollars > 0 && double(dollars) == price && reducedCents % dollars == 0;
    };
    // The original price is above the reduced price and no higher than
    // the stores' prices go.
    const double low = std::floor(R) + 1;
    double highest = 0;
    for (size_t s = 1; s <= 6; ++s)
        for (size_t k = 1; k <= 2; ++k) highest = std::max(highest, double(priceRange[s][k][2]));
    const auto& range = priceRange[size_t(p.store)][size_t(p.item)];
    auto inRange = [&range](double price) { return price >= range[1] && price <= range[2] ? 1.0 : kBeyondRange; };
    // The key's rank as if the three were drawn evenly over the item's
    // range of prices: the number below it as many of three draws as fall
    // below the key's place in the range (one draw), so that the key stands
    // where its price puts it, not in the middle of the choices more often
    // than another. Each side is then drawn by weight (as above) from the
    // mistakes there, the prices the reduced price is a whole percent of,
    // and other prices of the item's range (those also where a side has too
    // few), a copying slip standing for such a price where one lies there.
    const double lo = std::max(double(range[1]), low), hi = range[2];
    const double at = hi > lo ? std::clamp((p.original - lo) / (hi - lo), 0.0, 1.0) : 0.5;
    const std::array<double, 4> rankWeight{std::pow(1 - at, 3), 3 * at * std::pow(1 - at, 2), 3 * at * at * (1 - at),
                                           std::pow(at, 3)};
    const int rank = int(DrawByWeight(rankWeight));
    // (Kept from one set to the next, so that their room is taken once.)
    static std::array<std::vector<SideCandidate>, 2> sides, picked;
    for (auto& side : sides) side.clear();
    for (Candidate& k : candidates) {
        if (k.value < low || k.value > highest || k.value == p.original || shareOf(k.value) <= 0) continue;
        bool repeated = false;
        for (const auto& side : sides)
            for (const SideCandidate& c : side) repeated = repeated || c.value == k.value;
        if (repeated) continue;
        // (Beyond the item's range a price shows itself by its size: such
        // a mistake is drawn less often.)
        k.weight *= factorOf(k.value) * inRange(k.value) * (wholePercent(k.value) ? kWholeMistake : kNotWholePercent);
        sides[k.value > p.original ? 1 : 0].push_back({k.name, k.value, k.weight});
    }
    // How often a price is one the reduced price is a whole percent of
    // (above it, not the key), over the problems keys come from: a price
    // with many divisors is one far more often than another. Worked once
    // for the stores' usual ranges.
    static std::array<double, 1024> wholeShareAt = [] {
        std::array<double, 1024> f;
        f.fill(-1);
        return f;
    }();
    if (usual && wholeShareAt[0] < 0) {
        wholeShareAt.fill(0);
        static const auto percents = RoundedDrawShares(25, 40, 5);
        for (int price = 1; price <= int(highest); ++price) {
            const double keyShare = OriginalShare(price);
            if (keyShare <= 0) continue;
            for (const auto& [percent, share] : percents) {
                const long long cents = price * (100 - (long long)(percent));
                for (long long k = 1; k < 100; ++k)
                    if (cents % k == 0 && cents / k != price && size_t(cents / k) < wholeShareAt.size())
                        wholeShareAt[size_t(cents / k)] += keyShare * share;
            }
        }
    }
    // A whole-percent price's weight: as often shown as keys take it,
    // however often it is one (some floor on that: a price that seldom is
    // one is drawn where it is, but not far more often than another).
    auto wholeWeightOf = [&](double price) {
        if (!usual || price >= double(wholeShareAt.size())) return kWholePriceWeight * factorOf(price);
        return kWholeBalance * shareOf(price) / std::max(wholeShareAt[size_t(price)], kLeastWholeShare);
    };
    // The prices on each side that the reduced price is a whole percent
    // of, no mistake's: each drawn as often as keys take it.
    // (They follow from the original price and the markdown percent alone,
    // of which keys take few pairs: for the stores' usual ranges they are
    // found once for each pair and kept, checked against both, a place not
    // yet taken holding zeros; with them the reduced price copied with two
    // digits swapped at each place, in cents, 0 where no such copy.)
    struct WholePrices {
        double original = 0;
        int percent = 0;
        size_t count = 0;
        std::array<double, 100> price;  // by k, as a hundred times the reduced price over k
        std::array<double, 4> reducedCopies;
    };
    static std::array<WholePrices, 1024> wholeKept;
    WholePrices fresh;
    WholePrices& wholePrices =
        usual && p.original > 0 && p.original < 1e6
            ? wholeKept[size_t((long long)(p.original) % 256) * 4 + size_t(p.percent / 5 % 4)]
            : fresh;
    if (wholePrices.original != p.original || wholePrices.percent != p.percent) {
        wholePrices.original = p.original;
        wholePrices.percent = p.percent;
        wholePrices.count = 0;
        for (long long k = 1; k < 100; ++k) {
            if (reducedCents % k != 0) continue;
            const double price = double(reducedCents / k);
            if (price < low || price > highest || price == p.original || shareOf(price) <= 0) continue;
            wholePrices.price[wholePrices.count++] = price;
        }
        for (size_t at = 0; at < 4; ++at) wholePrices.reducedCopies[at] = double(SwappedDigits(reducedCents, at));
    }
    std::array<std::array<double, 100>, 2> whole;
    std::array<size_t, 2> wholeCount{};
    for (size_t i = 0; i < wholePrices.count; ++i) {
        const double price = wholePrices.price[i];
        bool mistake = false;
        for (const auto& side : sides)
            for (const SideCandidate& c : side) mistake = mistake || c.value == price;
        const size_t side = price > p.original ? 1 : 0;
        if (!mistake) whole[side][wholeCount[side]++] = price;
    }
    // The mistakes whose price the reduced price is a whole percent of, the
    // fewer such prices the problem offers.
    size_t wholeOthers = wholeCount[0] + wholeCount[1];
    for (const auto& side : sides)
        for (const SideCandidate& c : side) wholeOthers += c.name != &named[4] && wholePercent(c.value) ? 1 : 0;
    for (auto& side : sides)
        for (SideCandidate& c : side)
            if (wholePercent(c.value))
                c.weight *= (1 + kFewWhole / double(wholeOthers + 1)) *
                            (c.name == &named[4] && wholeOthers == 0 ? kOnlyWhole : 1);
    // (A whole-percent price a slip on this problem's numbers gives, which
    // names it, weighs kSlipWholePrice times as much; one of which the key
    // is a whole percent, kKeyPercentOfWhole as much. A value below 0
    // stands for a price of the item's range on its side, drawn once taken;
    // none where the key is at that end of the range.)
    const auto& slipsByPrice = OriginalSlipsByPrice();
    const long long originalCents = std::llround(100 * p.original);
    for (size_t side : {0, 1}) {
        for (size_t k = 0; k < wholeCount[side]; ++k) {
            const double price = whole[side][k];
            const bool slipGives = price < double(slipsByPrice.size()) && slipsByPrice[size_t(price)];
            const bool keyPercentOf = originalCents % std::llround(price) == 0;
            sides[side].push_back({&kSpreadChoice, price,
                                   wholeWeightOf(price) * inRange(price) * (slipGives ? kSlipWholePrice : 1) *
                                       (keyPercentOf ? kKeyPercentOfWhole : 1)});
        }
        if (side == 0 ? p.original - 1 >= lo : p.original + 1 <= hi)
            for (int k = 0; k < 3; ++k) sides[side].push_back({&kSpreadChoice, -1.0 - double(side), kRangeWeight});
    }
    ChoiceSetWriter set(v, p.original, &FormatMoneyCents);
    const double keyShare = shareOf(p.original);
    // Copying slips: the reduced price copied with two digits swapped, or
    // its percent, then worked back the right way. Each is a price of the
    // item's range that stands where a price of the range would on its
    // side (kept as often as one), in this order; none beside the key, nor
    // one of which the key is a whole percent change (a student looks for
    // both among the choices). (Copied prices worked on with the slips
    // above mostly lie where keys seldom do: a student who remembers keys
    // crosses them out. They are taken below only among the range's
    // prices.)
    static const std::string swappedReduced = "the reduced price copied with two digits swapped",
                             swappedRest = "the reduced price's percent copied with two digits swapped";
    std::array<std::pair<double, const std::string*>, 5> standIns{};
    size_t standInCount = 0;
    auto standIn = [&](double price, const std::string& name) {
        if (price >= lo && price <= hi && std::abs(price - p.original) >= kSwappedApart &&
            originalCents % std::llround(price) != 0)
            standIns[standInCount++] = {price, &name};
    };
    const std::array<double, 4>& reducedCopies = wholePrices.reducedCopies;
    for (const double r : reducedCopies)
        if (r > 0) standIn(RoundWhole(r / 100 / (1 - m)), swappedReduced);
    if (const double rest = double(SwappedDigits(100 - p.percent, 0)); rest >= 10)
        standIn(RoundWhole(R / (rest / 100)), swappedRest);
    // (A price keys take less often than the key's is kept only as often,
    // so that the key is not the commonest price shown; nor, as often, a
    // price the reduced price is often a whole percent of: the
    // whole-percent prices show those enough.)
    auto keptAsKeys = [&](double price) {
        if (NextRandom() * keyShare > shareOf(price)) return false;
        return !(usual && price < double(wholeShareAt.size()) &&
                 NextRandom() * std::max(wholeShareAt[size_t(price)], kLeastWholeShare) > kLeastWholeShare);
    };
    // The same copies (and the markdown percent copied so) worked back one
    // of the wrong ways: a price of the range that one of them gives is
    // taken rather than another (kept as often as keys take it, as any),
    // where it is no commoner a price than the key (commoner ones taken
    // rather would leave the key the one price keys commonly take less
    // often than it is shown).
    // (Worked only where a side comes to the range's prices.)
    std::array<double, 40> worked;
    size_t workedCount = 0;
    bool workedOut = false;
    auto workOut = [&] {
        workedOut = true;
        const int percentCopy = int(SwappedDigits(p.percent, 0)), restCopy = int(SwappedDigits(100 - p.percent, 0));
        auto add = [&](double price) {
            price = RoundWhole(price);
            if (price >= lo && price <= hi && price != p.original && shareOf(price) <= keyShare)
                worked[workedCount++] = price;
        };
        if (percentCopy > 0 && percentCopy < 100) add(OriginalUnder(kWorkedRight, R, percentCopy, 100 - percentCopy));
        for (int w = 0; w < kWorkedRight; ++w) {
            for (size_t at = 0; at < 4 && w != kRestAsPrice; ++at)
                if (const double r = reducedCopies[at]; r > 0) add(OriginalUnder(w, r / 100, p.percent, 100 - p.percent));
            if (percentCopy > 0 && percentCopy < 100) add(OriginalUnder(w, R, percentCopy, 100 - percentCopy));
            if (restCopy > 0 && w != kPercentAdded && w != kPercentAsDollars && w != kOverPercent)
                add(OriginalUnder(w, R, p.percent, restCopy));
        }
    };
    auto isWorked = [&](double price) {
        for (size_t k = 0; k < workedCount; ++k)
            if (worked[k] == price) return true;
        return false;
    };
    auto putSpread = [&](int sign) {
        for (size_t k = 0; k < standInCount; ++k) {
            auto& [price, name] = standIns[k];
            if (price > 0 && (price > p.original) == (sign > 0)) {
                const double x = price;
                price = 0;
                if (!set.shown(x) && keptAsKeys(x)) {
                    set.put(x, *name);
                    return true;
                }
            }
        }
        // Any price of the item's range on the side.
        const double from = sign < 0 ? lo : std::max(lo, p.original + 1), to = sign < 0 ? p.original - 1 : hi;
        if (to < from) return false;
        if (!workedOut) workOut();
        bool workedHere = false;
        for (size_t k = 0; k < workedCount; ++k)
            workedHere = workedHere || (worked[k] >= from && worked[k] <= to && !set.shown(worked[k]));
        for (int tries = 0; tries < 20; ++tries) {
            const double price = RoundWhole(from + (to - from) * NextRandom());
            if (price < from || price > to || set.shown(price)) continue;
            if (tries < 19 && !keptAsKeys(price)) continue;
            if (tries < 19 && workedHere && !isWorked(price) && NextRandom() > kUnworkedKept) continue;
            set.put(price, kSpreadChoice);
            return true;
        }
        return false;
    };
    DrawRankThenSides(
        sides, picked, 4, [&](const SideCandidate& c) { set.putCandidate(c, putSpread); }, putSpread, rank);
    // (Where a side had no room after all: the lowest prices of the item's
    // range not shown, then the next above the reduced price.)
    for (double price = lo; !set.full() && price <= hi; ++price)
        if (!set.shown(price)) set.put(price, kSpreadChoice);
    for (double price = low; !set.full(); ++price)
        if (!set.shown(price)) set.put(price, kSpreadChoice);
    NameOriginalSlips(v, set.values());
}

void Markdown::NameOriginalSlips(Visit& v, const std::array<double, 5>& prices) const {
    // A price drawn for its place (no mistake's) is named by the first
    // slip that gives it (OriginalSlipsByPrice).
    bool any = false;
    for (size_t k = 2; k <= 4; ++k) any = any || v.ChoiceMistakes[k] == kSpreadChoice;
    if (!any) return;
    const auto& first = OriginalSlipsByPrice();
    for (size_t k = 2; k <= 4; ++k) {
        if (v.ChoiceMistakes[k] != kSpreadChoice) continue;
        // (Each such price is whole dollars, written "$68.00": else read
        // back as written.)
        long long cents = 0;
        if (WholeAmount(prices[k]) && prices[k] >= 0) {
            cents = 100 * (long long)(prices[k]);
        } else {
            for (char c : v.Choices[k])
                if (c >= '0' && c <= '9') cents = 10 * cents + (c - '0');
        }
        if (const long long dollars = cents / 100; dollars > 0 && dollars < 256)
            if (const std::string* mistake = first[size_t(dollars)]) v.ChoiceMistakes[k] = *mistake;
    }
}

const std::array<const std::string*, 256>& Markdown::OriginalSlipsByPrice() const {
    // Each whole-dollar price is named by a copying slip, alone or with one
    // of the wrong ways above, that gives it with this problem's numbers,
    // rounded to whole dollars as the prices are; the first in this order
    // (the copies alone, then the price found and copied so, then each copy
    // with each wrong way).
    static const std::string answerCopied = "the original price found, then copied with two digits swapped";
    const CopyNames& named = OriginalCopyNames();
    const long long reducedCents = CentsIn(p.reduced), key = std::llround(p.original);
    // The first slip that gives each whole-dollar price depends on the
    // reduced price and the markdown percent alone, and keys take few such
    // pairs: it is worked once for each pair and kept (checked against
    // both, worked again where another pair took the place; a place not
    // yet taken holds zeros, which no pair is).
    struct Kept {
        long long reduced = 0, key = 0;
        int percent = 0;
        std::array<const std::string*, 256> at{};  // by the price's dollars
    };
    static std::array<Kept, 1024> kept;
    Kept& first = kept[size_t(key % 256) * 4 + size_t(p.percent / 5 % 4)];
    if (first.reduced == reducedCents && first.key == key && first.percent == p.percent) return first.at;
    first = Kept{reducedCents, key, p.percent, {}};
    auto name = [&](double price, const std::string& mistake) {
        // (A whole number of dollars, which the cast keeps.)
        const auto dollars = (long long)(RoundWhole(price));
        if (dollars > 0 && dollars < 256 && dollars != key && !first.at[size_t(dollars)])
            first.at[size_t(dollars)] = &mistake;
    };
    // (Each copy at every place; one that swaps two digits alike is none,
    // nor one that brings a 0 to the front.)
    std::array<double, 6> reducedCopies{};
    for (size_t at = 0; at < reducedCopies.size(); ++at)
        reducedCopies[at] = double(SwappedDigits(reducedCents, at)) / 100;
    const int percentCopy = int(SwappedDigits(p.percent, 0)), restCopy = int(SwappedDigits(100 - p.percent, 0));
    auto copied = [&](int w) {
        // (The reduced price's percent taken as the price leaves the reduced
        // price out.)
        for (double r : reducedCopies)
            if (r > 0 && w != kRestAsPrice)
                name(OriginalUnder(w, r, p.percent, 100 - p.percent), named[kReducedCopied][size_t(w)]);
        if (percentCopy > 0 && percentCopy < 100)
            name(OriginalUnder(w, p.reduced, percentCopy, 100 - percentCopy), named[kPercentCopied][size_t(w)]);
        // (The markdown percent itself is copied right here.)
        if (restCopy > 0 && w != kPercentAdded && w != kPercentAsDollars && w != kOverPercent)
            name(OriginalUnder(w, p.reduced, p.percent, restCopy), named[kRestCopied][size_t(w)]);
    };
    copied(kWorkedRight);
    for (size_t at = 0; at < 3; ++at)
        if (const long long o = SwappedDigits(key, at); o > 0) name(double(o), answerCopied);
    for (int w = 0; w < kWorkedRight; ++w) copied(w);
    // Then one slip with the price's cents dropped rather than rounded
    // (a price worked back that is not whole lies at least a 10,000th of
    // a dollar above the whole dollar below it: a millionth's allowance
    // keeps a whole price whole).
    const MoreOriginalNames& more = MoreOriginalSlipNames();
    auto nameCut = [&](double price, const std::string& mistake) { name(std::floor(price + 1e-6), mistake); };
    for (int w = 0; w < kWorkedRight; ++w)
        if (w != kRestAsPrice)
            nameCut(OriginalUnder(w, p.reduced, p.percent, 100 - p.percent), more.wayCentsDropped[size_t(w)]);
    for (double r : reducedCopies)
        if (r > 0)
            nameCut(OriginalUnder(kWorkedRight, r, p.percent, 100 - p.percent), more.copyCentsDropped[kReducedCopied]);
    if (percentCopy > 0 && percentCopy < 100)
        nameCut(OriginalUnder(kWorkedRight, p.reduced, percentCopy, 100 - percentCopy),
                more.copyCentsDropped[kPercentCopied]);
    if (restCopy > 0)
        nameCut(OriginalUnder(kWorkedRight, p.reduced, p.percent, restCopy), more.copyCentsDropped[kRestCopied]);
    // A wrong way, then the price found copied with two digits swapped.
    for (int w = 0; w < kWorkedRight; ++w) {
        if (w == kRestAsPrice) continue;
        const auto dollars = (long long)(RoundWhole(OriginalUnder(w, p.reduced, p.percent, 100 - p.percent)));
        for (size_t at = 0, places = dollars >= 1000 ? 3 : dollars >= 100 ? 2 : 1; at < places; ++at)
            if (const long long o = SwappedDigits(dollars, at); o > 0) name(double(o), more.wayThenCopied[size_t(w)]);
    }
    // The reduced price and a percent both copied so, worked back the
    // right way.
    for (double r : reducedCopies) {
        if (r <= 0) continue;
        if (percentCopy > 0 && percentCopy < 100)
            name(OriginalUnder(kWorkedRight, r, percentCopy, 100 - percentCopy), more.reducedAndPercent);
        if (restCopy > 0) name(OriginalUnder(kWorkedRight, r, p.percent, restCopy), more.reducedAndRest);
    }
    return first.at;
}

namespace {

// How the operating losses of keys lie: the breakeven point is drawn $10 to
// $15 above the reduced price, give or take the rounding of the expense
// percent. 1 inside, falling to 0 over kLossRamp at each end.
constexpr double kLossLow = 10, kLossHigh = 15, kLossRamp = 0.4;
double KeyLikeLoss(double loss) {
    const double a = std::clamp((loss - (kLossLow - kLossRamp / 2)) / kLossRamp, 0.0, 1.0);
    const double b = std::clamp((kLossHigh + kLossRamp / 2 - loss) / kLossRamp, 0.0, 1.0);
    return std::min(a, b);
}

// A mistake's weight beyond keys' losses: drawn only where too few lie
// among them.
constexpr double kFarLoss = 0.01;
// The weight of the spread of losses from other costs against the sets of
// mistakes (their weights' products): taken where no three mistakes lie
// among keys' losses.
constexpr double kSpreadWeight = 2e-3;
// A set by how many of its losses lie below the key's: most mistakes come
// to a larger operating loss than the key's.
constexpr std::array<double, 4> kBelowKey = {0.5, 0.7, 1.5, 2};
// A mistake on the absolute loss alone shows the key's operating loss: the
// set that holds one is weighed by kSameAsKey, the set in which two
// mistakes share an operating loss by kSameAsOther (and no set holds more
// than one pair). The absolute loss mistaken with another mistake weighs
// kBoth of that mistake.
constexpr double kSameAsKey = 0.85, kSameAsOther = 1, kBoth = 0.6;
// How many of the heaviest mistakes the set is drawn from.
constexpr size_t kDrawnFrom = 12;
// A set whose operating losses leave one more than kApartRatio times (or
// less than 1 / kApartRatio times) every other weighs kApart of its
// weight; the spread is taken as often as before.
constexpr double kApartRatio = 1.2214, kApart = 0.01;
constexpr std::array<double, 2> kTogether = {kApart, 1};
// How many sets are drawn at most for one that can be moved onto the key
// from the place drawn (the last stands as drawn).
constexpr int kMoves = 8;
// How often a set stands as its slips put it, unmoved, beside the quarter
// of the rest in which the key's own place is drawn: more often, and the
// key's rank would follow from the markdown and expense percents, and the
// key's last digits from those its slips share.
constexpr double kStandsAsDrawn = 0.28;

// The mistakes a student makes on the losses, each with the reduced price
// it works with.
enum LossMistake {
    kExpensesOfReduced,
    kBreakevenFromReduced,
    kExpensesAsLoss,
    kExpensesOfBreakeven,
    kExpensesOfOriginal,
    kMarkdownOfReduced,
    kMarkdownPercentForExpenses,
    kMarkdownAsLoss,
    kAbsoluteAdded,
    kReducedOverBoth,
    kReducedOverExpensesOfOriginal,
    kAbsoluteOnly,
    kLossMistakes
};

const std::array<std::string, kLossMistakes> kLossMistakeNames = {
    "the expenses taken of the reduced price",
    "the breakeven point worked up from the reduced price",
    "the breakeven point less the cost taken as the operating loss",
    "the expenses taken as a percent of the breakeven point",
    "the expenses taken of the original price",
    "the markdown taken as a percent of the reduced price",
    "the markdown percent used for the expense percent",
    "the markdown taken as the operating loss",
    "the absolute loss added to the operating loss",
    "the markdown taken as a percent of the reduced price, the expenses of that price",
    "the markdown taken as a percent of the reduced price, the expenses of the original price",
    ""};

}  // namespace

void Markdown::LossChoices(Visit& v) {
    const double P = p.original, R = p.reduced, C = p.cost, f = p.expensePercent / 100.0, m = p.percent / 100.0;
    const double OL = p.operatingLoss, AL = p.absoluteLoss;
    // Where the key shows an absolute loss, a student who checks the cost
    // against the original price sees none; where it shows none, one who
    // takes the reduced price less the cost shows that as one.
    static const std::string checkedOriginal = "the cost checked against the original price (no absolute loss)",
                             reducedLessCost = "the reduced price less the cost taken as an absolute loss";
    const std::string& absoluteName = AL > 0 ? checkedOriginal : reducedLessCost;
    struct Candidate {
        int mistake;
        bool absoluteToo;  // with the absolute loss mistaken as well
        double operatingLoss, absoluteLoss, weight;
    };
    std::array<Candidate, 2 * kLossMistakes> candidates;
    // The losses of the candidates again, side by side, for telling a value
    // shown already.
    std::array<double, 2 * kLossMistakes> operatingShown, absoluteShown;
    size_t count = 0;
    auto add = [&](int mistake, bool absoluteToo, double operatingLoss, double absoluteLoss, double weight) {
        // The statement rules out no operating loss and an absolute loss
        // above it; a value shown already is dropped.
        if (operatingLoss <= 0 || absoluteLoss > operatingLoss) return;
        if (operatingLoss == OL && absoluteLoss == AL) return;
        for (size_t i = 0; i < count; ++i)
            if (operatingShown[i] == operatingLoss && absoluteShown[i] == absoluteLoss) return;
        operatingShown[count] = operatingLoss;
        absoluteShown[count] = absoluteLoss;
        candidates[count++] = {mistake, absoluteToo, operatingLoss, absoluteLoss,
                               weight * (KeyLikeLoss(operatingLoss) + kFarLoss)};
    };
    const double R2 = RoundCents(P / (1 + m));  // the markdown taken of the reduced price
    auto absoluteAt = [&](double reduced) { return C > reduced ? RoundCents(C - reduced) : 0.0; };
    struct Worked {
        double operatingLoss, reduced;
    };
    std::array<Worked, kAbsoluteOnly> worked{};
    worked[kExpensesOfReduced] = {RoundCents(C + RoundCents(R * f) - R), R};
    worked[kBreakevenFromReduced] = {RoundCents(RoundCents(R * (1 + f)) - R), R};
    worked[kExpensesAsLoss] = {p.expenses, R};
    worked[kExpensesOfBreakeven] = {RoundCents(RoundCents(C / (1 - f)) - R), R};
    worked[kExpensesOfOriginal] = {RoundCents(C + RoundCents(P * f) - R), R};
    worked[kMarkdownOfReduced] = {RoundCents(p.breakeven - R2), R2};
    worked[kMarkdownPercentForExpenses] = {RoundCents(RoundCents(C * (1 + m)) - R), R};
    worked[kMarkdownAsLoss] = {RoundCents(P - R), R};
    worked[kAbsoluteAdded] = {AL > 0 ? RoundCents(OL + AL) : 0, R};
    worked[kReducedOverBoth] = {RoundCents(C + RoundCents(R2 * f) - R2), R2};
    worked[kReducedOverExpensesOfOriginal] = {RoundCents(C + RoundCents(P * f) - R2), R2};
    // The absolute loss a student shows who mistakes it, working with the
    // given reduced price (below 0: the mistake shows nothing else).
    auto absoluteMistaken = [&](double reduced) { return AL > 0 ? 0.0 : reduced > C ? RoundCents(reduced - C) : -1; };
    for (int k = 0; k < kAbsoluteOnly; ++k)
        add(k, false, worked[size_t(k)].operatingLoss, absoluteAt(worked[size_t(k)].reduced), 1);
    if (const double a = absoluteMistaken(R); a >= 0) add(kAbsoluteOnly, false, OL, a, 1);
    // (One who adds the absolute loss to the operating loss has found it.)
    for (int k = 0; k < kAbsoluteOnly; ++k) {
        const double a = absoluteMistaken(worked[size_t(k)].reduced);
        if (a >= 0 && k != kAbsoluteAdded) add(k, true, worked[size_t(k)].operatingLoss, a, kBoth);
    }
    // Only the heaviest mistakes are drawn from (those beyond keys' losses
    // weigh alike and little: the first of them).
    // (A stable insertion sort: a few dozen at most, heaviest first, ties
    // in the order they were added.)
    std::array<size_t, 2 * kLossMistakes> order;
    for (size_t i = 0; i < count; ++i) {
        size_t at = i;
        for (; at > 0 && candidates[order[at - 1]].weight < candidates[i].weight; --at) order[at] = order[at - 1];
        order[at] = i;
    }
    const size_t n = std::min(count, kDrawnFrom);
    // How a choice is written: whole dollars or not, an absolute loss or none.
    auto form = [](double operatingLoss, double absoluteLoss) {
        return (CentsIn(operatingLoss) % 100 == 0) + 2 * (absoluteLoss == 0) + 4 * (CentsIn(absoluteLoss) % 100 == 0);
    };
    const int keyForm = form(OL, AL);
    // The heaviest mistakes as the sets need them: each one's weight and
    // side of the key, and as bit masks (bit i for the i-th heaviest) those
    // that show the key's operating loss and those written like the key.
    std::array<double, kDrawnFrom> loss, weight;
    std::array<int, kDrawnFrom> below;
    unsigned keyShared = 0, alike = 0;
    for (size_t i = 0; i < n; ++i) {
        const Candidate& k = candidates[order[i]];
        loss[i] = k.operatingLoss;
        weight[i] = k.weight;
        below[i] = k.operatingLoss < OL;
        keyShared |= unsigned(k.operatingLoss == OL) << i;
        alike |= unsigned(form(k.operatingLoss, k.absoluteLoss) == keyForm) << i;
    }
    // A set in which some choice lies far from every other weighs
    // kApart: the key lies among its slips, and one that stands apart is
    // seldom it. As bit masks: the mistakes near each, and those near the
    // key (within kApartRatio of each other); with them, for each mistake
    // the lighter ones that show its operating loss.
    auto close = [](double x, double y) { return std::min(x, y) * kApartRatio >= std::max(x, y); };
    std::array<unsigned, kDrawnFrom> near{}, sameLater;
    unsigned nearKey = 0;
    for (size_t i = 0; i < n; ++i) {
        nearKey |= unsigned(close(loss[i], OL)) << i;
        unsigned same = 0;
        for (size_t j = i + 1; j < n; ++j) {
            same |= unsigned(loss[j] == loss[i]) << j;
            const unsigned c = close(loss[i], loss[j]);
            near[i] |= c << j;
            near[j] |= c << i;
        }
        sameLater[i] = same;
    }
    // A third mistake's factor where it shares an operating loss.
    std::array<double, kDrawnFrom> sharedFactor;
    for (size_t d = 0; d < n; ++d) sharedFactor[d] = keyShared >> d & 1 ? kSameAsKey : kSameAsOther;
    // The sets of three with a choice written like the key, weighed; at
    // most one operating loss shown twice (the key's counts). They are made
    // pair by pair (the first two of the set, in order), the third one of
    // the mistakes after the pair's that the pair's mask holds.
    //
    // Where a pair shares no operating loss (with the key or each other), a
    // third mistake shares at most one: with the key, or with one of the
    // pair, never both. Where the pair shares one, the third must share
    // none, and every such set is weighed alike.
    struct Pair {
        unsigned a, b, thirds;
        unsigned first;  // its first set's index
    };
    std::array<Pair, kDrawnFrom*(kDrawnFrom - 1) / 2> pairs;
    size_t pairCount = 0;
    constexpr size_t kSets = kDrawnFrom * (kDrawnFrom - 1) * (kDrawnFrom - 2) / 6;
    // The sets' weights summed in order (the first `made` written), for
    // drawing one by halves.
    std::array<double, kSets> setWeight;
    size_t made = 0;
    double total = 0, rawTotal = 0;
    // The mistakes after the b-th, and of those the ones written like the
    // key where the b-th is not (a pair needs one such among its three).
    std::array<unsigned, kDrawnFrom> after, afterAlike;
    for (unsigned b = 0; b < n; ++b) {
        after[b] = ((1u << n) - 1) & ~((2u << b) - 1);
        afterAlike[b] = alike >> b & 1 ? after[b] : after[b] & alike;
    }
    // The thirds that leave no choice of a set with the a-th and the b-th
    // apart.
    auto together = [&](unsigned a, unsigned b) {
        const unsigned pair = (1u << a) | (1u << b);
        const bool keyNear = (nearKey & pair) != 0;
        const bool aNear = (nearKey >> a & 1) || (near[a] >> b & 1), bNear = (nearKey >> b & 1) || (near[b] >> a & 1);
        return (keyNear ? ~0u : nearKey) & (aNear ? ~0u : near[a]) & (bNear ? ~0u : near[b]) &
               (nearKey | near[a] | near[b]);
    };
    for (unsigned a = 0; a < n; ++a) {
        const unsigned sharedA = keyShared >> a & 1, alikeA = alike >> a & 1, sameA = sameLater[a];
        const double weightA = weight[a];
        const int belowA = below[a];
        for (unsigned b = a + 1; b < n; ++b) {
            const unsigned sharedB = keyShared >> b & 1;
            const unsigned shares = sharedA + sharedB + (sameA >> b & 1);
            if (shares > 1) continue;
            const unsigned sharing = keyShared | sameA | sameLater[b];
            unsigned t = alikeA ? after[b] : afterAlike[b];
            if (shares == 1) t &= ~sharing;
            if (t == 0) continue;
            pairs[pairCount++] = {a, b, t, unsigned(made)};
            const unsigned closeThirds = together(a, b);
            const double w = weightA * weight[b];
            const double* belowKey = &kBelowKey[size_t(belowA + below[b])];
            if (shares == 1) {
                const double f = sharedA | sharedB ? kSameAsKey : kSameAsOther;
                for (; t != 0; t &= t - 1) {
                    const unsigned d = unsigned(std::countr_zero(t));
                    const double raw = w * weight[d] * belowKey[below[d]] * f;
                    total += raw * kTogether[closeThirds >> d & 1];
                    setWeight[made++] = total;
                    rawTotal += raw;
                }
                continue;
            }
            // (A factor of 1 where the third shares nothing: left out.)
            for (; t != 0; t &= t - 1) {
                const unsigned d = unsigned(std::countr_zero(t));
                double raw = w * weight[d] * belowKey[below[d]];
                if (sharing >> d & 1) raw *= sharedFactor[d];
                total += raw * kTogether[closeThirds >> d & 1];
                setWeight[made++] = total;
                rawTotal += raw;
            }
        }
    }
    if (total <= 0 || NextRandom() * (rawTotal + kSpreadWeight) >= rawTotal) {
        SpreadLossChoices(v);
        return;
    }
    auto nameOf = [&](const Candidate& x) {
        return x.mistake == kAbsoluteOnly ? absoluteName
               : x.absoluteToo            ? kLossMistakeNames[size_t(x.mistake)] + ", and " + absoluteName
                                          : kLossMistakeNames[size_t(x.mistake)];
    };
    // The slips lie mostly above the key and share its absolute loss: once
    // a set is drawn, it stands as drawn now and then (kStandsAsDrawn),
    // else one of its four (each alike) is drawn to stand for the key. The
    // operating losses are moved by the ratio that brings that one's onto
    // the key's, and its absolute loss and the key's trade places among the
    // set (each choice sharing the one shares the other), so that the key
    // takes that choice's place in both parts. A moved set
    // that shows no operating loss, an absolute loss above the operating
    // loss, a choice twice, the key written unlike every other choice, or
    // takes a loss that lay where keys' losses lie beyond them, is drawn
    // again. A moved value that a mistake gives keeps its name; the others
    // are spread.
    std::array<double, 4> mo{}, ma{};  // the key's first
    for (int tries = 0; tries < kMoves; ++tries) {
        const double r = NextRandom() * setWeight[made - 1];
        size_t pick = size_t(std::upper_bound(setWeight.begin(), setWeight.begin() + std::ptrdiff_t(made), r) -
                             setWeight.begin());
        // (Past the last by rounding: the last set with weight.)
        if (pick == made) pick = made - 1;
        while (pick > 0 && setWeight[pick] == setWeight[pick - 1]) --pick;
        // The pick-th set made: the last pair whose sets begin at it or before.
        // (Each pair makes one set at least: their first sets rise.)
        const size_t q = size_t(std::upper_bound(pairs.begin(), pairs.begin() + std::ptrdiff_t(pairCount), pick,
                                                 [](size_t x, const Pair& e) { return x < e.first; }) -
                                pairs.begin()) -
                         1;
        unsigned t = pairs[q].thirds;
        for (size_t left = pick - pairs[q].first; left > 0; --left) t &= t - 1;
        const std::array<size_t, 3> at = {order[pairs[q].a], order[pairs[q].b], order[size_t(std::countr_zero(t))]};
        std::array<double, 4> ol = {OL}, al = {AL};
        for (size_t k = 0; k < 3; ++k) {
            ol[k + 1] = candidates[at[k]].operatingLoss;
            al[k + 1] = candidates[at[k]].absoluteLoss;
        }
        mo = ol;
        ma = al;
        const size_t j = NextRandom() < kStandsAsDrawn ? 0 : size_t(NextRandom() * 4);
        if (j == 0) break;
        const double ratio = OL / ol[j], aj = al[j];
        const bool whole = CentsIn(OL) % 100 == 0;
        bool ok = true;
        for (size_t i = 0; i < 4; ++i) {
            mo[i] = i == j ? OL : whole ? RoundWhole(ol[i] * ratio) : RoundCents(ol[i] * ratio);
            ma[i] = al[i] == aj ? AL : al[i] == AL ? aj : al[i];
            if (mo[i] <= 0 || ma[i] > mo[i]) ok = false;
            if (i != j && KeyLikeLoss(mo[i]) <= 0 && KeyLikeLoss(ol[i]) > 0) ok = false;
        }
        for (size_t i = 0; i < 4 && ok; ++i)
            for (size_t k = i + 1; k < 4; ++k)
                if (mo[i] == mo[k] && ma[i] == ma[k]) ok = false;
        bool shared = false;
        for (size_t i = 0; i < 4; ++i)
            if (i != j && form(mo[i], ma[i]) == keyForm) shared = true;
        if (ok && shared) {
            std::swap(mo[0], mo[j]);
            std::swap(ma[0], ma[j]);
            break;
        }
        mo = ol;
        ma = al;
    }
    // (Emptied in place: the same as new, without making new ones.)
    for (size_t k = 0; k < v.Choices.size(); ++k) {
        v.Choices[k].clear();
        v.ChoiceMistakes[k].clear();
    }
    v.Choices[1] = LossText(OL, AL);
    for (size_t k = 0; k < 3; ++k) {
        v.Choices[k + 2] = LossText(mo[k + 1], ma[k + 1]);
        v.ChoiceMistakes[k + 2] = kSpreadChoice;
        for (size_t i = 0; i < count; ++i)
            if (candidates[i].operatingLoss == mo[k + 1] && candidates[i].absoluteLoss == ma[k + 1])
                v.ChoiceMistakes[k + 2] = nameOf(candidates[i]);
    }
}

namespace {

// The two losses another cost gives (as Losses works them).
struct ShownLosses {
    double operatingLoss, absoluteLoss;
};
ShownLosses LossesAt(double cost, double expensePercent, double reduced) {
    const double breakeven = RoundCents(cost * (1 + expensePercent / 100.0));
    return {RoundCents(breakeven - reduced), cost > reduced ? RoundCents(cost - reduced) : 0};
}
// How two losses are written: the operating loss in whole dollars or not,
// the absolute loss none (-1), in whole dollars (1) or not (0).
using LossForm = std::pair<bool, int>;
LossForm FormOfLosses(const ShownLosses& q) {
    return {CentsShape(q.operatingLoss) == 2, q.absoluteLoss == 0 ? -1 : int(CentsShape(q.absoluteLoss) == 2)};
}

}  // namespace

void Markdown::SpreadLossChoices(Visit& v) {
    ChoiceSpread spread;
    spread.scale = ChoiceSpread::Scale::Amount;
    // The losses worked from another cost, among the costs whose operating
    // loss lies where the problem's do: the breakeven point $10 to $15
    // above the reduced price, give or take the rounding of the expense
    // percent (half a percent of the cost). Where the key shows a whole
    // dollar amount, few costs give losses written alike: those are looked
    // for beyond.
    const double rate = 1 + p.expensePercent / 100.0, rounding = p.cost / 200;
    const double low = (p.reduced + 10 - rounding) / rate, high = (p.reduced + 15 + rounding) / rate;
    auto whole = [](double amount) { return amount == RoundWhole(amount); };
    spread.width = high - low;
    spread.keepStep = true;
    if (!whole(p.operatingLoss) && (p.absoluteLoss == 0 || !whole(p.absoluteLoss))) {
        spread.low = low;
        spread.high = high;
    }
    // Only costs whose losses are written like the key's (asked of every
    // cost drawn: a plain function, the absolute loss worked only where the
    // operating loss is written like the key's).
    struct Test {
        LossForm keyForm;
        double rate, reduced;
    };
    const Test test = {FormOfLosses({p.operatingLoss, p.absoluteLoss}), 1 + p.expensePercent / 100.0, p.reduced};
    spread.keyCanBe = {[](const void* data, double cost) {
                           const Test& t = *static_cast<const Test*>(data);
                           const double breakeven = RoundCents(cost * t.rate);
                           if ((CentsShape(RoundCents(breakeven - t.reduced)) == 2) != t.keyForm.first) return false;
                           const double absolute = cost > t.reduced ? RoundCents(cost - t.reduced) : 0;
                           return (absolute == 0 ? -1 : int(CentsShape(absolute) == 2)) == t.keyForm.second;
                       },
                       &test};
    SpreadChoices(v.Choices, p.cost, spread, [&](double cost) {
        const ShownLosses q = LossesAt(cost, p.expensePercent, p.reduced);
        return LossText(q.operatingLoss, q.absoluteLoss);
    });
}

std::string Markdown::Statement(int type) const {
    const std::string& store = storeName[size_t(p.store)];
    const std::string& item = itemName[size_t(p.store)][size_t(p.item)];
    switch (type) {
        case 2:
            return "Find the original price if a " + item + " is offered at a reduced price of " +
                   FormatMoneyCents(p.reduced) + " after " + WithIndefiniteArticle(NumberText(p.percent)) +
                   "% markdown from the original price.";
        case 3:
            return "A " + item + " normally selling for " + FormatMoneyCents(p.original) + " at " + store +
                   " is marked down " + PercentText(p.percent) + ".  If the cost of the item is " +
                   FormatMoneyCents(p.cost) + " and the operating expenses " + "are " + PercentText(p.expensePercent) +
                   " of cost, find the operating loss and absolute loss, if any.";
        default:
            return store + " has marked down a " + item + " from " + FormatMoneyCents(p.original) + " to " +
                   FormatMoneyCents(p.reduced) + ".  Find the percent of markdown on the original price.";
    }
}

void Markdown::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(Statement(v.ProblemType), {.row = 4.5});
}

AnswerBoxParams Markdown::answerBoxParams(const Visit& v) const {
    if (v.ProblemType == 3) return AnswerBoxParams::Column(14, 2, 38, 15, "Courier New", 15);
    return AnswerBoxParams::Wide();
}

Solution Markdown::BuildSolution(int type) const {
    const std::string P = FormatMoneyCents(p.original), R = FormatMoneyCents(p.reduced);
    const std::string m = NumberText(p.percent), rest = NumberText(100 - p.percent);
    const std::string reducedIs = "The reduced price is " + WithIndefiniteArticle(m) + "% markdown.  Therefore, the " +
                                  "reduced price is " + rest + "% of the original price " + "(100% - " + m +
                                  "% = " + rest + "%).";
    Solution sol;
    auto& st = sol.steps;
    if (type == 1) {
        const std::string M = FormatMoneyCents(p.markdown);
        sol.wiperRow = 19;
        st.push_back(
            {solution::WiperText("In order to find the markdown as a percent of the original price, we must first find "
                                 "the dollar amount of the markdown.  We can use the basic formula relating original "
                                 "price, markdown, and reduced price:",
                                 15),
             solution::WiperMarkup(5.3, 6, "Reduced Price = Original Price - Markdown", plat::colors::Red, 15)});
        st.push_back({solution::Locate(9, 5), solution::TutorStacked("Reduced", "Price", 0.5f),
                      solution::Tutor(solution::Action::Prints, " = "),
                      solution::TutorStacked("Original", "Price", 0.5f),
                      solution::Tutor(solution::Action::Print, " - Markdown")});
        st.push_back({solution::WiperText("Let's rewrite the formula to find markdown.", 15)});
        st.push_back({solution::Locate(12, 4), solution::Tutor(solution::Action::Prints, "Markdown = "),
                      solution::TutorStacked("Original", "Price", 0.5f),
                      solution::Tutor(solution::Action::Prints, " - "),
                      solution::TutorStacked("Reduced", "Price", 0.5f)});
        st.push_back({solution::Line(14, 13, "= " + P + " - " + R)});
        st.push_back({solution::Line(15.5, 13, "= " + M)});
        st.push_back({solution::WiperText(
                          "The dollar amount of the markdown is " + M + ". \\13\\ \\13\\ To find " +
                              "markdown as a percent of the original price, let's divide markdown by the original "
                              "price.",
                          15),
                      solution::FilledBox(8, 1, 19, 40, plat::colors::Blue),
                      solution::PrintAt(9, 11, "Markdown = " + M, plat::colors::Yellow)});
        st.push_back({solution::Locate(12.5, 2), solution::TutorStacked("Markdown as % of", "Original price", 0.5f),
                      solution::Tutor(solution::Action::Prints, " = "),
                      solution::TutorFraction("Markdown", "Original price", 0.3f)});
        st.push_back({solution::Locate(15.5, 18), solution::Tutor(solution::Action::Prints, " = "),
                      solution::TutorFraction(M, P, 0.3f)});
        st.push_back({solution::Tutor(solution::Action::Prints, " = "),
                      solution::Tutor(solution::Action::Prints, PercentAsDecimalText(p.percent))});
        st.push_back({solution::Tutor(solution::Action::Prints, " = "),
                      solution::Tutor(solution::Action::Prints, PercentText(p.percent))});
        st.push_back({solution::WiperText("The markdown is " + m + "% of the original price.", 15)});
    } else if (type == 2) {
        st.push_back({solution::WiperText(reducedIs, 15)});
        st.push_back(
            {solution::WiperText("We can find the original price with the percent equation.  In it ~Base~ is the "
                                 "original price, ~Part~ is the reduced price, and ~Rate~ is the reduced price as a "
                                 "percent of the original price.",
                                 15),
             solution::Locate(11, 6), solution::Tutor(solution::Action::Prints, "Base = "),
             solution::TutorFraction("Part", "Rate", 0.3f)});
        st.push_back({solution::Tutor(solution::Action::Prints, " = "),
                      solution::TutorFraction(R, PercentAsDecimalText(100 - p.percent), 0.3f)});
        st.push_back({solution::Tutor(solution::Action::Prints, " = " + P)});
        st.push_back({solution::WiperText("The original price is " + P + ".", 15)});
    } else {
        const std::string K = FormatMoneyCents(p.cost), E = FormatMoneyCents(p.expenses);
        const std::string B = FormatMoneyCents(p.breakeven), L = FormatMoneyCents(p.operatingLoss);
        const std::string A = FormatMoneyCents(p.absoluteLoss);
        auto column31 = [](double row, const std::string& amount) {
            return solution::PrintAt(row, 32 - double(amount.size()), amount, plat::colors::Yellow);
        };
        const std::string hard30(30, char(255)), hard39(39, char(255));
        sol.wiperRow = 19;
        st.push_back(
            {solution::WiperText("In order to determine the operating loss and absolute loss, if any, we need to "
                                 "determine the following things:",
                                 15),
             solution::WiperMarkup(3.5, 3, "Reduced price, cost, operating expenses, breakeven point",
                                   plat::colors::Red, 15)});
        st.push_back({solution::PrintAt(10, 5, "Reduced price:", plat::colors::Yellow),
                      solution::PrintAt(11, 5, "Cost:", plat::colors::Yellow),
                      solution::PrintAt(12, 5, "Operating expenses:", plat::colors::Yellow),
                      solution::PrintAt(13, 5, "Breakeven point:", plat::colors::Yellow)});
        st.push_back({solution::WiperText(reducedIs, 15)});
        st.push_back(
            {solution::Line(15, 5, "Reduced price = " + PercentAsDecimalText(100 - p.percent) + " \\141\\ " + P)});
        st.push_back({solution::Line(16, 19, "= " + R)});
        st.push_back({column31(10, R)});
        st.push_back({solution::WiperText("The cost is " + K + ".", 15),
                      solution::FilledBox(14, 1, 19, 40, plat::colors::Blue)});
        st.push_back({column31(11, K)});
        st.push_back(
            {solution::WiperText("The operating expenses are " + PercentText(p.expensePercent) + " of cost.", 15)});
        st.push_back(
            {solution::Line(15, 3,
                            "Operating expenses = " + PercentAsDecimalText(p.expensePercent) + " \\141\\ " + K)});
        st.push_back({solution::Line(16, 22, "= " + E)});
        st.push_back({column31(12, E)});
        st.push_back({solution::WiperText("The breakeven point is equal to cost plus operating expenses.", 15),
                      solution::FilledBox(14, 1, 19, 40, plat::colors::Blue)});
        st.push_back({solution::Line(15, 3, "Breakeven point = " + K + " + " + E)});
        st.push_back({solution::Line(16, 19, "= " + B)});
        st.push_back({column31(13, B)});
        st.push_back(
            {solution::WiperText(
                 "Is there an operating loss?  Yes.  The reduced price is lower than the breakeven point:", 15),
             solution::FilledBox(14, 1, 19, 40, plat::colors::Blue),
             solution::WiperMarkup(3.5, 3,
                                   "Operating loss = Breakeven point - Reduced price \\13\\ " + hard30 + "= " + B +
                                       " - " + R + " \\13\\ " + hard30 + "= " + L,
                                   plat::colors::Black, 15)});
        st.push_back({solution::LineStay(16, 7, "Operating loss:"), solution::Line(16, 30 - double(L.size()), L),
                      solution::Frame(15.5, 6, 17.5, 32, plat::colors::White)});
        if (p.reduced < p.cost) {
            st.push_back(
                {solution::WiperText("Is there an absolute loss?  Yes.  The reduced price is lower than the cost:", 15),
                 solution::WiperMarkup(3.5, 7,
                                       "Absolute loss = Cost - Reduced price \\13\\ " + hard39 + "= " + K + " - " + R +
                                           " \\13\\ " + hard39 + "= " + A,
                                       plat::colors::Black, 15)});
            st.push_back({solution::LineStay(17, 7, "Absolute loss:"), solution::Line(17, 30 - double(A.size()), A)});
        } else {
            st.push_back(
                {solution::WiperText("Is there an absolute loss?  No.  The reduced price is not below the cost.", 15)});
            st.push_back({solution::LineStay(17, 7, "Absolute loss:    None")});
        }
    }
    return sol;
}

void Markdown::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
