#pragma once
// How a problem's answer choices are built, without any window: distractors
// drawn so that nothing in the four choices but the working of the problem
// tells the key (its rank, its last digits, a relation among the choices or
// the values keys take), every choice shown with a different value and
// written in the key's form, and the bounded redraws with their fallback.
//
// Which routine a lesson calls, in a type's MakeChoices:
//   - its distractors are this problem's answers under named mistakes (the
//     rule every type moves to): list the Mistakes, then MistakeChoices, or
//     for an amount of money MoneyChoices with a MoneyForm (how it is
//     written); mistakes named by lasting texts in whole dollars:
//     MoneyChoices of runner/money_choices.h; amounts in cents whose
//     mistakes fall all around the key (each a slip that leaves it the
//     middle of its set): PlacedMoneyChoices there, which draws the key's
//     nearness to the others' mean as it draws its rank;
//   - its working has two parts a student gets wrong apart (slips on
//     each, and both together): SlipSquareChoices of lessons/slip_squares.h;
//     its key is read from a table by a row and a column, either misread:
//     TableSlipChoices of lessons/table_slips.h;
//   - its keys take only a few values: PoolChoices or PoolAmountChoices
//     (the choices written), PoolValues or EvenPoolValues (the values);
//   - the older rule, distractors spread in a window around the key:
//     SpreadChoices or SpreadMoneyChoices.
//
// One type's mistakes, worked, as lessons/loans/open_end_credit.cpp builds
// them (the finance charge on a card's average daily balance b at a
// monthly rate r, key b x r to the cent; MoneyOptions and kCentsForm are
// runner/money_choices.h's; the days of the two years, 360 and 365, are the year
// slip's below), shortened:
//
//     const double year360 = r * 12 / kOrdinaryYearDays, year365 = r * 12 / kExactYearDays;
//     Mistakes mistakes{
//         {"a 365-day year: ...", charge(year365 * 30)},               // family: the year
//         {"the yearly rate over 360 days, times a twelfth of 365 days",
//          charge(year360 * kExactYearDays / 12)},                     // family: the year
//         {"a 31-day month: ...", charge(year360 * 31)},               // family: 31 days
//         {"the monthly rate taken over 31 days, times 30 days", charge(r / 31 * 30)},  // 31 days
//         {"a 365-day year and a 31-day month", charge(year365 * 31)},
//         {"the percent's tenths taken as hundredths", charge(tenthsAsHundredths)},
//         ...
//     };
//     WeighByRatioDistance(mistakes, 9.63, 0.05);  // charges lie near $9.63
//     MistakeOptions o = MoneyOptions(0.01, b);    // no charge reaches the balance
//     o.rankWeights = RankWeightsAt(charges.below(key), 0.15);
//     MoneyChoices(v.Choices, v.ChoiceMistakes, key, mistakes, o, kCentsForm);
//
// With b = $700.00 at 1.3% (key $9.10) they give $8.98, $9.23, $9.40,
// $8.81, $9.27 and $7.21 among others, on both sides of the key. The key's
// rank is drawn first (by rankWeights, which lean as the key's place among
// all charges does: a low charge is more often the lowest choice), then
// as many mistakes below and above it as that rank asks, each by its
// weight (cut the farther it lies from a typical charge, so $7.21 hardly
// ever), none outside [o.low, o.high]. A slip and its opposite (the
// yearly rate over 365 days where 360 belong, and over 360 days times a
// twelfth of 365) are one family: a pair of them around the key would put
// it in their middle. Slips made two at once reach past the single ones,
// so that either side of the key has enough for any rank. v.ChoiceMistakes then names the mistake behind each
// choice. Where a type's slips all lie beside the key on one side,
// MistakeOptions::keyAnywhere moves a drawn set onto it instead (below).
//
// Where each part is: the spread in runner/choice_spread.cpp, the pools in
// runner/choice_pools.cpp, the mistake draw in runner/mistake_draw.cpp,
// money forms in runner/money_forms.cpp, money of lasting names drawn in
// whole dollars in runner/money_choices.cpp and placed by the key's
// nearness to the others in runner/placed_money.cpp, the key moved to any
// place of its set in runner/key_place.cpp, the checks a set is held to (a
// percent change of the key, where the key stands among the amounts, the
// ratio-distance weight) in runner/set_checks.h, and choices compared by
// the values they show in runner/choices.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/text/helpers.h"
#include "runner/random.h"

// Choice texts, slots 1..5 (slot 0 unused); slot 1 the key.
using ChoiceTexts = std::array<std::string, 6>;

// ---- Distractors that give nothing away (runner/choice_spread.cpp) ----
//
// A type's distractors lie in a window of a fixed size that holds the key
// at a place drawn uniformly: the window is the hidden anchor, not the key,
// so the key is as often the smallest, the second, the third or the largest
// choice, and key and distractors are alike in every other way a student
// could compare them (they are values of one uniform draw).

// A test a spread asks of every value it tries, called directly (many
// times a problem): a plain function of `data` and the value, or a
// callable object it refers to. It owns nothing: what it refers to must
// last while the spread is used.
template <class R>
class ValueTest {
public:
    using Function = R (*)(const void* data, double value);
    ValueTest() = default;
    ValueTest(Function f, const void* data = nullptr) : f_(f), data_(data) {}
    // A named callable object (a lambda kept in a variable, say).
    template <class F>
    requires(!std::is_convertible_v<F, Function> &&
             std::is_invocable_r_v<R, const F&, double>) explicit ValueTest(const F& f)
        : f_([](const void* d, double v) -> R { return (*static_cast<const F*>(d))(v); }), data_(&f) {}
    // Not a temporary: it would be gone before the spread asks.
    template <class F>
    requires(!std::is_convertible_v<F, Function> && !std::is_lvalue_reference_v<F>) explicit ValueTest(F&& f) = delete;
    explicit operator bool() const { return f_ != nullptr; }
    R operator()(double value) const { return f_(data_, value); }

private:
    Function f_ = nullptr;
    const void* data_ = nullptr;
};

// Where a type's distractors are drawn.
struct ChoiceSpread {
    // Ratio: the window's high end is `width` times its low end (the draw
    // is even on a logarithmic scale, so a distractor is a percent change
    // of none of the others). Amount: the window is `width` wide.
    enum class Scale { Ratio, Amount };
    Scale scale = Scale::Ratio;
    double width = 1.4;
    // Every value is on this grid: multiples of `step`, or with stepFromKey
    // the key plus whole steps (all choices then share the key's last
    // digits). Against a whole key a grid finer than 1 becomes 1 (the
    // distractors are written whole like the key), unless keepStep.
    double step = 0.01;
    bool stepFromKey = false;
    bool keepStep = false;
    // No distractor outside [low, high], and none at 0 or below.
    double low = 0;
    double high = 1e300;
    // The values a key of this type can take, where keys keep to a narrower
    // set than the grid (no 75 cents, only even cents, ...); a distractor
    // keeps to it too. Empty: every grid value. It draws nothing: a value
    // refused once is refused again.
    ValueTest<bool> keyCanBe;
    // Where keys take some values less often than others: the chance that a
    // value is kept (1 or more: always), drawn each time it comes up.
    ValueTest<double> keepChance;
};

// `count` distractor values for `key`: one draw places the key in the
// window, then each value is drawn in the window, put on the grid, and
// drawn again when it is the key, a value drawn before, outside the bounds,
// a value no key can be, or refused by `accept` (at most 200 draws each;
// then the nearest free grid values beside the key are taken, alternately
// above and below).
std::vector<double> SpreadValues(double key, const ChoiceSpread& s, int count,
                                 const std::function<bool(double)>& accept = {});

// Choices 1..n: slot 1 `format(key)`, slots 2..n `format` of spread values,
// each shown with a value of its own (not an earlier choice's, not one of
// `avoid`, the results of other sound ways of working) and written like
// the key. `format` may build a whole answer set from one input value (a
// wrong rate, say): every set is then worked consistently from its input.
void SpreadChoices(ChoiceTexts& choices, double key, const ChoiceSpread& s,
                   const std::function<std::string(double)>& format, int n = 4,
                   const std::vector<std::string>& avoid = {}, ChoiceCompare how = ChoiceCompare::Numbers);

// Choices 1..4 of an amount of money that varies from cent to cent over the
// seeds: SpreadChoices in a window `width` times as high as it is low, the
// distractors whole dollars away from the key (all four end in its cents).
// With roundSteps, against a whole key they are whole multiples of the
// roundest of $100, $50, $25 and $5 that the key is a multiple of (at least
// sixteen of them in the key), so that a round key is as round as its
// distractors.
void SpreadMoneyChoices(ChoiceTexts& choices, double key, const std::function<std::string(double)>& format,
                        double width = 1.25, bool roundSteps = false);

// ---- Pools (runner/choice_pools.cpp) ----

// Choices 1..n where a type's keys take only a few values: slot 1
// `format(key)`, the distractors other values of `pool`, each drawn with
// its weight (the share of keys that take it), so that a value is as often
// a distractor as a key (a text listed twice takes both weights; texts that
// show one value are drawn as one). Values shown like the key or like an
// avoided text are left out.
void PoolChoices(ChoiceTexts& choices, double key, const std::vector<std::pair<double, double>>& pool,
                 const std::function<std::string(double)>& format, int n = 4,
                 const std::vector<std::string>& avoid = {}, ChoiceCompare how = ChoiceCompare::Numbers);

// A pool written out once, for types that draw from the same pool again
// and again: each text with the value it shows and its weight (texts
// listed twice merged, values of no weight left out).
struct ChoicePoolEntry {
    std::string text, value;
    double weight = 0;
};
using ChoicePool = std::vector<ChoicePoolEntry>;
ChoicePool MakeChoicePool(const std::vector<std::pair<double, double>>& pool,
                          const std::function<std::string(double)>& format, ChoiceCompare how = ChoiceCompare::Numbers);
// PoolChoices from a pool written out: the same choices and draws.
void PoolChoices(ChoiceTexts& choices, const std::string& keyText, const ChoicePool& pool, int n = 4,
                 const std::vector<std::string>& avoid = {}, ChoiceCompare how = ChoiceCompare::Numbers);

// PoolChoices for a pool of amounts that `format` writes each as a text of
// its own showing its own value (sums of money rounded to the cent or the
// dollar): the same choices and draws, the amounts compared as numbers and
// only the ones shown written out.
void PoolAmountChoices(ChoiceTexts& choices, double key, const std::vector<std::pair<double, double>>& pool,
                       const std::function<std::string(double)>& format, int n = 4);

// ---- Pools drawn as values (runner/choice_pools.cpp) ----
//
// The draws of the pool choices above, giving the values drawn, for types
// that work with the values before anything is written (or write them
// themselves). A pool lists each value with its weight (the share of keys
// that take it).
using PoolShares = std::vector<std::pair<double, double>>;

// `out.size()` other values of `pool` than `key`, each drawn with its
// weight (the weights of a value listed twice added), one draw each, no
// value twice: PoolAmountChoices' draw.
void PoolValues(double key, const PoolShares& pool, std::span<double> out);

// A pool worked once for the even draw of n values: n times each share, of
// the whole, and whether no share is above 1/n of all.
struct EvenPool {
    explicit EvenPool(PoolShares shares, int n = 4);
    PoolShares shares;
    std::vector<double> part;
    int n = 4;
    bool even = false;
};

// The n values of a set drawn from `pool` that holds `key`: the set is drawn
// so that each value lies in it n times as often as its share (systematic
// sampling in a drawn order: the order shuffled, then one draw for the
// start), drawn again until it holds the key; then, given the values shown,
// each is the key equally often. Writes the n - 1 values other than the key
// to `out` in the order drawn and returns true; false where a share is
// above 1/n of all (no draws) or 200 sets miss the key (`out` then holds
// nothing of use): the caller draws the pool's values one by one instead.
bool EvenPoolValues(double key, const EvenPool& pool, std::span<double> out);

// ---- Distractors from mistakes (runner/mistake_draw.cpp) ----
//
// A distractor is this problem's answer under one mistake students make on
// its type: the type lists its mistakes, each worked from the problem's own
// numbers, and MistakeChoices draws the distractors from them. It draws the
// key's rank among the choices first (every rank alike, or by the type's
// rank weights where its keys lean to one end), then as many mistakes
// below the key and above it as that rank asks, so that however a type's
// mistakes lean, no rank tells the key. Every choice keeps the name
// of its mistake (ChoiceNames), where a test can read it.

// One mistake and this problem's answer under it.
struct Mistake {
    Mistake(std::string name, double value, double weight = 1) : name(std::move(name)), value(value), weight(weight) {}
    Mistake(std::string name, double value, std::string text, double weight = 1)
        : name(std::move(name)), value(value), text(std::move(text)), weight(weight) {}
    std::string name;   // as a teacher names it ("interest for one year")
    double value = 0;   // the answer it gives; not finite, or 0 and below: none for this problem
    std::string text;   // the answer as shown; empty: written by the type's format
    double weight = 1;  // how often it is drawn beside the other mistakes (on its side of the key)
    // Mistakes of one family (one year too many and one too few, the rate
    // one point up and one down) never stand together: a pair around the
    // key would put the key in their middle. 0: a family of its own.
    int family = 0;
};
using Mistakes = std::vector<Mistake>;

// The mistake behind each choice, slots 1..5 (slot 1, the key, "").
using ChoiceNames = std::array<std::string, 6>;
// The name of a distractor that no mistake gave: a value spread beside the
// key, where a side of the key had too few mistakes for the drawn rank.
inline const std::string kSpreadChoice = "spread";

struct MistakeOptions {
    // What a student can check against the statement without the problem's
    // key step: no distractor outside [low, high] (a spread one neither).
    double low = 0;
    double high = 1e300;
    // Where a side of the key has too few mistakes: values drawn on that
    // side in the spread's window (its scale, width and grid; its own
    // low, high and keyCanBe kept too), the nearer end left free by
    // `spreadGap` (a share of the window).
    ChoiceSpread spread;
    double spreadGap = 0.1;
    // No distractor farther from the key than `band` times (above) or one
    // `band`-th of it (below): a mistake far from where keys lie shows
    // itself by its size. 0: no band.
    double band = 0;
    // No distractor whose first number is a whole or half percent change of
    // the key's (times 4/5, 3/2, 1/2, ...) or the key's of its: a student
    // who finds that relation among the choices takes the key.
    bool noPercentChanges = false;
    // The key's rank drawn first (each alike), the mistakes then taken on
    // each side as it asks. Without it, the mistakes are drawn by weight
    // wherever they lie: for types whose mistakes fall on both sides of the
    // key as often, problem by problem, so that ranks come out even by
    // themselves.
    bool drawRank = true;
    // With drawRank, for types whose keys lie nearer one end of their range
    // than the other: the weights of the key's ranks 0..n-1 (0: the lowest
    // choice). The rank is drawn by them (one draw) among the ranks of
    // weight that the mistakes on each side fill best (lacking the fewest,
    // each value counted once). Empty: every rank alike.
    std::vector<double> rankWeights;
    // For types whose mistakes are slips that sit beside the key, each
    // leaving it the centre of its set however the rank and the closest
    // pair fall: once a set is drawn, one of its values is drawn to stand
    // for the key (each alike) and the whole set is moved by the ratio that
    // brings that value onto the key. The key then stands to the others as
    // any of the set's values does; a moved value that no mistake shows is
    // "spread". A moved set that breaks a bound, shows one value twice or
    // is written unlike the key is drawn again, at most `keyAnywhere` times
    // in all (after that the last set stands as drawn). For answers of one
    // number that `format` writes in proportion to its value (amounts,
    // rates). 0: not drawn.
    int keyAnywhere = 0;
    // With keyAnywhere, where a type's moved sets are refused more often
    // with the key at one end than at the other (a bound near the key), or
    // its keys lie nearer one end of their range: the weights of the key's
    // rank in its set, the lowest first, by which that rank is drawn once
    // before the first set; each set is then moved from its value of that
    // rank. Empty: the value moved from drawn among the set's, each alike.
    std::vector<double> keyPlaceWeights;
    // With keyAnywhere, where a type's keys end in some last two digits far
    // more often than in others (amounts worked from round ones): the share
    // of the type's keys that end in each (0..99, in units of the key's
    // last place). Each moved value then takes, of the hundred values about
    // the one it is moved to, one that ends as the key does, drawn by that
    // share. Unset: the nearest value that ends as the key does.
    std::function<double(int lastTwo)> keyEndings;
    // Where set, what a side of the key lacks is this function's value, in
    // place of one drawn in the spread's window: its text on the side
    // `sign` (-1 below, +1 above), showing none of the values of `shown`
    // (the choices put so far, the key first), or empty where it has none.
    std::function<std::string(int sign, std::span<const std::string> shown)> spreadBeside;
    // The key as shown; empty: format(key).
    std::string keyText;
    int n = 4;
    ChoiceCompare how = ChoiceCompare::Numbers;
    // Results of other sound ways of working, which are never distractors.
    std::vector<std::string> avoid;
};

// A whole amount as a student copies it with its digits at `at` and
// `at` + 1 (counted from the left, from 0) swapped: 45,200 from at = 1 is
// 42,500. A real slip of either sign that lands near the amount; 0 (no
// slip) where the two digits are alike, the amount is too short, or a 0
// would come to the front (nobody copies 1,050 as 0,150). Worked on the
// digits' values: lessons copy several amounts a problem.
long long SwappedDigits(long long wholeAmount, size_t at);
inline long long SwappedDigits(int wholeAmount, size_t at) { return SwappedDigits((long long)wholeAmount, at); }
// The same for an amount held as a double (rounded to a whole number).
inline double SwappedDigits(double wholeAmount, size_t at) {
    return double(SwappedDigits(std::llround(wholeAmount), at));
}

// `top` less `bottom` (whole amounts, top the larger) worked column by
// column as a student who slips in borrowing does, in every column whose
// top digit is the smaller: ten borrowed but the next digit left as it is,
// or (`smallerFromLarger`) the smaller digit taken from the larger.
long long SlippedSubtraction(long long top, long long bottom, bool smallerFromLarger);

// The days of a year as interest for days is worked: 360 for ordinary
// interest, 365 for exact interest (366 in a leap year). Taking the one
// for the other is a slip of every type that counts days: its answer
// stands to the right one as 365 to 360, or 360 to 365. Lessons work it
// with these lengths and name it YearName(the year taken), joined to what
// their own names tell more ("a 365-day year for ordinary interest").
inline constexpr int kOrdinaryYearDays = 360, kExactYearDays = 365, kLeapYearDays = 366;
// The year a student takes where `days` (ordinary or exact) belong: 365
// for 360, 360 for 365.
constexpr int SlippedYear(int days) { return days == kOrdinaryYearDays ? kExactYearDays : kOrdinaryYearDays; }
// A year of `days` days as a mistake's name gives it: "a 365-day year".
inline std::string YearName(int days) { return "a " + std::to_string(days) + "-day year"; }

// The class of a number's ending in units of its last place, by which a
// moved value ends as the key does: 0 ending in 00, 1 in 50, 2 in 25 or 75,
// 3 in another 0, 4 in any other digit (its last two digits').
int EndingClass(long long units);

// MistakeOptions::keyAnywhere for a type that draws its set its own way:
// after the set is drawn (choices 1..o.n, the key first, each a value that
// `format` writes in proportion), one of its values drawn to stand for the
// key (each alike) and the set moved by the ratio that brings it onto the
// key, within o's bounds, each value once and written like the key; each
// moved value named `nameOf(its text)`, "spread" where that is empty.
// True where the set stands (the key's own place drawn, or the moved set
// put in place); false where the moved set would break a rule: the set is
// left as drawn, and the type draws it again (at most o.keyAnywhere sets
// in all, the last one standing as drawn). `endingShares`, where given,
// holds o.keyEndings of each ending 0..99, asked once for all the sets of
// a problem.
bool PlaceKeyAnywhere(ChoiceTexts& choices, ChoiceNames& names, double key,
                      const std::function<std::string(double)>& format, const MistakeOptions& o,
                      const std::function<std::string(const std::string& text)>& nameOf,
                      const std::array<double, 100>* endingShares = nullptr);

// Each mistake's weight cut the farther (on a ratio scale) its value lies
// from `anchor` (a typical key of the type, or the key itself): divided by
// 1 + d * d, where d is the log of the ratio over `scale`; a mistake with d
// beyond `cutoff` is not drawn at all. Keys lie nearer the middle of their
// range than answers under mistakes do; so weighed, the key is not the
// choice nearest a typical key, nor a far mistake one that its size gives
// away.
void WeighByRatioDistance(Mistakes& mistakes, double anchor, double scale, double cutoff = 1e300);

// The weights of the key's rank among n choices (the lowest first) for a
// key with a share `below` of its type's keys below it: a share `pull` of
// them the chances of 0 to n - 1 of n - 1 keys drawn at random lying below
// it, the rest each rank alike. A key low among the type's keys is then
// more often the lowest choice, the others above it where keys lie, and
// one high more often the highest; over all keys each rank alike.
std::vector<double> RankWeightsAt(double below, double pull, int n = 4);

// Choices 1..n: slot 1 the key, slots 2..n distractors from `mistakes`,
// each showing a value of its own within the bounds, and `names` the
// mistake of each. `format` writes one value one way (mistakes of one
// value are written once). Mistakes that show the key's value, an earlier
// mistake's or an avoided one are passed over. Draws: one for the rank
// (with drawRank), one for each mistake taken from more than it needs, and
// the spread's.
void MistakeChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                    const std::function<std::string(double)>& format, const MistakeOptions& o = {});

// ---- Choices of an amount of money (runner/money_forms.cpp) ----

// How the choices of an amount of money are written, and how its mistakes
// are brought to the key's form, so that no choice is told apart by how it
// is written (a whole "$45" among amounts with cents, or the one amount
// ending in 0 cents).
struct MoneyForm {
    // Every amount written with its cents ("$45.00", FormatMoneyCents), or
    // whole amounts without ("$45", FormatMoney).
    bool cents = false;
    // Which mistakes are written like the key: any; whole or not as the key
    // is; with cents of the key's kind (CentsShape: whole dollars, whole
    // tens of cents, any other); whole amounts that end as the key does
    // (Roundness: in 00, in 50, in 25 or 75, in any other two digits), for
    // types whose keys are worked from round amounts and so end in round
    // digits more often than their mistakes do.
    enum class Alike { Any, Whole, CentsShape, Ending };
    Alike alike = Alike::Any;
    // What becomes of the mistakes not alike. Drop: left out. DropOrRound:
    // left out where at least n - 1 mistakes (of weight, not the key's
    // value) are alike; else, against a whole key, every mistake rounded to
    // whole dollars, its own text dropped. Respread: kept; where no
    // distractor comes out written like the key (KeyFormShared), the last
    // becomes a spread value within the bounds that repeats no choice.
    enum class Unlike { Drop, DropOrRound, Respread };
    Unlike unlike = Unlike::Drop;
    // Each mistake first rounded to the key's unit: against a key with
    // cents to the cent, against a whole key to the roundest of $100, $50,
    // $25, $10 and $5 that the key is a multiple of (else $1).
    bool roundToKeyUnit = false;
    // Against a whole key, spread values on whole multiples of that unit
    // ($1 unless rounded to the key's unit; where alike is Ending, the
    // key's Roundness), not stepped from the key.
    bool spreadOnKeyUnit = false;
    // Spread values kept to `alike` too (beside the spread's own keyCanBe).
    bool spreadAlike = false;
    // Each mistake first rounded to the whole dollar (before `alike`).
    bool roundToDollar = false;
    // A typical key of the type (0: none), and how fast a mistake's weight
    // falls with its distance from it, as WeighByRatioDistance weighs
    // (0: the weights as given). Keys lie nearer the middle of their range
    // than answers under mistakes do.
    double typical = 0, typicalScale = 0;
    // A set where the key alone stands out is drawn again now and then, at
    // most `most` times, so that it does so no more often than another
    // choice: the chance of a redraw where the key is the choice nearest
    // `typical` on a ratio scale (nearest), one of the two middle choices
    // and the nearer of them to the midrange (middle), the choice nearest
    // the mean of the other three (central), as far as any from the mean
    // of its others (farthest), or alone the most often a whole or half
    // percent change of the others or they of it (related). Where several
    // hold, the largest chance, one draw; none holds, no draw.
    struct Redraws {
        double nearest = 0, middle = 0, central = 0, farthest = 0, related = 0;
        int most = 0;
    };
    Redraws redraw{};
};

// MistakeChoices for an amount of money written as `form` says, the
// mistakes brought to the key's form first (the list itself unchanged).
// Mistakes named by lasting texts, drawn in whole dollars:
// runner/money_choices.h.
void MoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                  const MistakeOptions& o, const MoneyForm& form);

// The amount a choice of money shows: a whole amount ("$12,345") read digit
// by digit, any other text as NumbersIn reads it (its first number).
double AmountShown(const std::string& text);

// Whether a set of four money choices (their amounts, the key's first) is
// drawn again after its `attempt`-th draw (from 0), as form.redraw says,
// with its draw where a rule holds. `keyNearest`: the key is the choice
// nearest form.typical on a ratio scale (read only where form.typical and
// form.redraw.nearest are above 0); `wholeAmounts`: the four are whole
// dollars, from 1 up.
bool DrawMoneySetAgain(const MoneyForm& form, int attempt, const std::array<double, 4>& amounts, bool keyNearest,
                       bool wholeAmounts);

// Whether one of choices 2 to n is written like choice 1: as many numbers,
// each with as many decimals, whole (all decimals zeros) where the key's is.
bool KeyFormShared(const ChoiceTexts& choices, int n = 4);

// The rank-first draw MistakeChoices makes, on values alone: for types
// that sift their mistakes themselves (amounts compared as numbers, only
// the set taken written out) and draw many sets, with the same draws and
// picks as MistakeChoices would make. `sides[0]` holds the mistakes below the key, `sides[1]` those
// above, each showing a value of its own (not the key's, none shut out);
// a candidate has a `weight` and a `family` (as Mistake's). The key's rank
// is drawn (each of 0..n-1 alike, one draw), then that many mistakes below
// the key and the rest above, each side's by weight (one draw each, none
// where one is left; a mistake taken removes the rest of its family from
// both sides); `putMistake(candidate)` takes each, those below first.
// What a side lacks, `putSpread(sign)` (-1 below, +1 above) fills with one
// spread value each time, returning false where that side has no room;
// the other side's mistakes then stand in, and its spread after them.
// `sides` is used up and `picked` is working room. Returns how many
// distractors were put (n - 1 unless there was no room). A `rank` of 0 and
// up is the key's, drawn already (no draw for it).
template <class Candidate, class PutMistake, class PutSpread>
int DrawRankThenSides(std::array<std::vector<Candidate>, 2>& sides, std::array<std::vector<Candidate>, 2>& picked,
                      int n, PutMistake&& putMistake, PutSpread&& putSpread, int rank = -1);
// The same draw where a type keeps its mistakes its own way (in place of
// lists it erases from): `drawOne(side)` draws one of the side's mistakes
// left (side 0 below the key, 1 above) by weight as above (one draw, none
// where one is left; the rest of its family shut out of both sides), keeps
// it after those it drew before and returns true, or returns false where
// none is left; `putDrawn(side, from, to)` puts the side's drawn mistakes
// from the `from`-th to before the `to`-th. The rank, the order of the
// puts, `putSpread` and `rank` as above.
template <class DrawOne, class PutDrawn, class PutSpread>
int DrawRankThenSides(int n, DrawOne&& drawOne, PutDrawn&& putDrawn, PutSpread&& putSpread, int rank = -1);

// One of the mistakes left on `side` of the key (0 below, 1 above; each a
// `weight` and a `family`, as Mistake's) drawn by weight (one draw, none
// where one is left) and put after those in `taken`; the rest of its
// family is shut out of both sides. False where the side has none left.
template <class Candidate>
bool TakeOneByWeight(std::array<std::vector<Candidate>, 2>& sides, int side, std::vector<Candidate>& taken);

// The key's rank among n choices drawn by `weights` (MistakeOptions::
// rankWeights, one for each rank), one draw, among the ranks of weight
// that lack the fewest of the `below` mistakes below the key and the
// `above` above it.
int DrawWeightedRank(std::span<const double> weights, int below, int above);

// ---- Choices compared (runner/choices.cpp) ----

// Two choices are equal when they show the same values: every number in
// the text is compared by value ("$45.00" equals "$45", "$1,500" equals
// "$1500", "0.60" equals ".6"), the rest of the text as written; with
// ChoiceCompare::Fractions a fraction "a/b" too ("2/10" equals "3/15").
bool ChoicesShowSameValue(const std::string& a, const std::string& b, ChoiceCompare how = ChoiceCompare::Numbers);
// True when two of choices 1..n show the same value.
bool HasDuplicateChoices(int n, const ChoiceTexts& choices, ChoiceCompare how = ChoiceCompare::Numbers);

// How an amount in cents is written, as far as the form of a choice goes:
// 2 in whole dollars, 1 in whole tens of cents, 0 otherwise. Choices whose
// amounts differ in it are written unlike (a whole "$45.00" beside
// "$44.87"; "8.7%" beside "8.73%"). CentsShapeOfCents: of an amount given
// in whole cents.
inline int CentsShapeOfCents(long long cents) { return cents % 100 == 0 ? 2 : cents % 10 == 0 ? 1 : 0; }
inline int CentsShape(double amount) { return CentsShapeOfCents(RoundHalfAway(std::fabs(amount) * 100)); }

// The class of a whole amount's last two digits: the largest of 100, 50 and
// 25 that divides it, or 1 for any other amount. Amounts worked from whole
// hundreds of dollars come out in the round classes; any other amount ends
// in any digits alike.
inline int Roundness(double amount) {
    const long long a = RoundHalfAway(amount) % 100;
    const long long r = a < 0 ? -a : a;
    return r == 0 ? 100 : r == 50 ? 50 : r % 25 == 0 ? 25 : 1;
}

// ---- Template definitions ----

template <class DrawOne, class PutDrawn, class PutSpread>
int DrawRankThenSides(int n, DrawOne&& drawOne, PutDrawn&& putDrawn, PutSpread&& putSpread, int rank) {
    // Up to `count` mistakes of a side: how many there were.
    auto drawSide = [&drawOne](int side, int count) {
        int took = 0;
        while (took < count && drawOne(side)) ++took;
        return took;
    };
    if (rank < 0) rank = std::min(n - 1, int(NextRandom() * n));
    const std::array<int, 2> need{rank, n - 1 - rank};
    std::array<int, 2> drawn{};
    for (int side : {0, 1}) drawn[size_t(side)] = drawSide(side, need[size_t(side)]);
    int put = 0;
    for (int side : {0, 1}) {
        putDrawn(side, 0, drawn[size_t(side)]);
        put += drawn[size_t(side)];
    }
    std::array<int, 2> missing{need[0] - drawn[0], need[1] - drawn[1]};
    for (int round = 0; round < 2 && put < n - 1; ++round)
        for (int side : {0, 1}) {
            const size_t other = size_t(1 - side);
            while (missing[size_t(side)] > 0) {
                if (!putSpread(side == 0 ? -1 : 1)) {
                    // No room on this side: the other side's mistakes, then its spread.
                    const int more = drawSide(int(other), missing[size_t(side)]);
                    putDrawn(int(other), drawn[other], drawn[other] + more);
                    drawn[other] += more;
                    put += more;
                    missing[other] += missing[size_t(side)] - more;
                    missing[size_t(side)] = 0;
                    break;
                }
                ++put;
                --missing[size_t(side)];
            }
        }
    return put;
}

template <class Candidate>
bool TakeOneByWeight(std::array<std::vector<Candidate>, 2>& sides, int side, std::vector<Candidate>& taken) {
    auto& left = sides[size_t(side)];
    if (left.empty()) return false;
    const size_t pick = left.size() == 1 ? 0 : DrawByWeight(left, [](const Candidate& c) { return c.weight; });
    const int family = left[pick].family;
    taken.push_back(left[pick]);
    left.erase(left.begin() + std::ptrdiff_t(pick));
    if (family != 0)
        for (auto& s : sides) std::erase_if(s, [family](const Candidate& c) { return c.family == family; });
    return true;
}

template <class Candidate, class PutMistake, class PutSpread>
int DrawRankThenSides(std::array<std::vector<Candidate>, 2>& sides, std::array<std::vector<Candidate>, 2>& picked,
                      int n, PutMistake&& putMistake, PutSpread&& putSpread, int rank) {
    for (auto& side : picked) side.clear();
    auto drawOne = [&](int side) { return TakeOneByWeight(sides, side, picked[size_t(side)]); };
    auto putDrawn = [&](int side, int from, int to) {
        for (int k = from; k < to; ++k) putMistake(picked[size_t(side)][size_t(k)]);
    };
    return DrawRankThenSides(n, drawOne, putDrawn, std::forward<PutSpread>(putSpread), rank);
}
