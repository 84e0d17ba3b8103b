#pragma once
// What the four lessons of the buying unit share: series discounts, the
// calendar without a year, answer choices compared by the value a student
// reads, bounded redraws, and the steps their worked solutions share.
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lessons/frame.h"
#include "runner/choices.h"
#include "lessons/solution.h"
#include "platform/color.h"

namespace buying {

// Upper bound of every redraw loop. Past it a lesson falls back to values
// that depend on the problem alone (and so on the seed alone).
constexpr int kMaxRedraws = 200;

// ---- Series discounts (invoices, single discount equivalents) ----

struct SeriesDiscount {
    int count = 2;
    std::array<int, 4> d{};  // 1..count: whole percents, multiples of 5

    // "25/10", "20/10/5".
    std::string Text() const;
    // Product of the complements, in order, unrounded.
    double NetCostEquivalent() const;
};

// Draws the discount count and the discounts: two discounts redrawn while
// the second is above the first; three discounts 15..25, 5..15, 5..15.
void DrawSeriesDiscount(SeriesDiscount& s);

// The series' Text(), written once for each of the lesson's series.
const std::string& SeriesText(const SeriesDiscount& s);

// What a series-discount problem draws first: the series, its text and its
// net cost equivalent; and the passes of the problem's draw.
struct SeriesProblem {
    SeriesDiscount series;
    std::string seriesText;
    double netCostEquivalent = 0;
    int attempts = 0;

    // One more pass: the series drawn (DrawSeriesDiscount) and its net
    // cost equivalent worked; its text is written once the problem is kept
    // (WriteSeries).
    void DrawSeries();
    void WriteSeries() { seriesText = SeriesText(series); }
    // The two discounts d1/d2, for the problem a lesson falls back to.
    void SetSeries(int d1, int d2);
};

// A value worked once for each series, when first asked for: what depends
// on the series alone (its net cost equivalent's decimal places, the cents
// its keys end in) is not worked again for every problem.
template <class T>
class PerSeries {
public:
    template <class Make>
    const T& operator()(const SeriesDiscount& s, Make make) {
        const size_t i = indexOf(s);
        if (i >= cache.size()) {
            // Not one of the lesson's series: worked each time.
            lone = make(s);
            return *lone;
        }
        if (!cache[i]) cache[i] = make(s);
        return *cache[i];
    }

private:
    // Two or three discounts, each 0 to 25 by fives.
    static size_t indexOf(const SeriesDiscount& s) {
        size_t i = size_t(s.count - 2);
        for (size_t k = 1; k <= 3; ++k) {
            const int d = s.d[k];
            if (s.count < 2 || s.count > 3 || d < 0 || d > 25 || d % 5 != 0) return 2 * 216;
            i = 6 * i + size_t(d / 5);
        }
        return i;
    }
    std::array<std::optional<T>, 2 * 216> cache;
    std::optional<T> lone;
};

// Mistakes written over a list kept from problem to problem: each one's
// name takes the room of the name before it at its place, so that once the
// list has grown a type's mistakes are written without allocating. The list
// is cut to the mistakes written when the writer goes.
class MistakeWriter {
public:
    // `named` false: only the values and weights are read afterwards, and
    // the names at the places written over are left as they were.
    explicit MistakeWriter(Mistakes& list, bool named = true) : list(list), named(named) {}
    // Named, `literals` kept beside the list: the string literal each place's
    // name was last written from, so that a place given the same literal
    // again keeps its name without copying it.
    MistakeWriter(Mistakes& list, std::vector<const char*>& literals) : list(list), literals(&literals) {}
    MistakeWriter(const MistakeWriter&) = delete;
    MistakeWriter& operator=(const MistakeWriter&) = delete;
    ~MistakeWriter() { list.erase(list.begin() + std::ptrdiff_t(n), list.end()); }
    void reserve(size_t) {}
    // `name`: a string or a string literal, copied into the room there is.
    template <class Name>
    Mistake& emplace_back(const Name& name, double value, double weight = 1) {
        const char* literal = nullptr;
        if constexpr (std::is_array_v<Name>) literal = name;
        return put(name, literal, value, weight);
    }
    // A name that lasts as a literal does (a static table's entry), kept
    // like one.
    Mistake& emplaceLasting(const char* name, double value, double weight = 1) {
        return put(name, name, value, weight);
    }
    Mistake& back() { return list[n - 1]; }

private:
    template <class Name>
    Mistake& put(const Name& name, const char* literal, double value, double weight) {
        if (literals && literals->size() <= n) literals->resize(n + 1, nullptr);
        if (n == list.size()) {
            list.emplace_back(name, value, weight);
            if (literals) (*literals)[n] = literal;
            return list[n++];
        }
        Mistake& m = list[n];
        if (!literals) {
            if (named) m.name = name;
        } else if (!literal || (*literals)[n] != literal) {
            m.name = name;
            (*literals)[n] = literal;
        }
        ++n;
        m.value = value;
        m.text.clear();
        m.weight = weight;
        m.family = 0;
        return m;
    }

    Mistakes& list;
    bool named = true;
    std::vector<const char*>* literals = nullptr;
    size_t n = 0;
};

// A problem's mistakes as they are first written, before those it can show
// are listed: each name a string that lasts (a literal or a static table's
// entry), so that writing them copies no text. Written as a MistakeWriter
// is (emplace_back, emplaceLasting, back), over the same room each problem.
class SlipList {
public:
    struct Slip {
        const char* name = "";
        double value = 0, weight = 1;
        int family = 0;
    };
    static constexpr size_t kMost = 32;
    void clear() { n = 0; }
    Slip& emplace_back(const char* name, double value, double weight = 1) {
        if (n == slips.size()) overflow(name);
        Slip& s = slips[n++];
        s = {name, value, weight, 0};
        return s;
    }
    Slip& emplaceLasting(const char* name, double value, double weight = 1) { return emplace_back(name, value, weight); }
    Slip& back() { return slips[n - 1]; }
    size_t size() const { return n; }
    const Slip& operator[](size_t i) const { return slips[i]; }

private:
    [[noreturn]] static void overflow(const char* name);
    std::array<Slip, kMost> slips{};
    size_t n = 0;
};

// The slips whose values lie within [low, high] (to the cent), each amount
// once (the first slip that gives it), as mistakes. They are written over a
// list kept for each run of names kept, so that a run met before has its
// names in place; a later call may write the list over.
Mistakes& KeepWithin(const SlipList& slips, double low, double high);

// Each mistake's weight times the share of keys that end in its cents
// (EndingShares: 0 where no key does), so that the distractors end as the
// keys do; and times `unlikeTens` where it ends in whole tens of cents and
// `key` does not, or the other way round (a net cost's lowest bound, a
// whole percent of the list price, ends so far more often than a key).
void WeighByEndingShares(Mistakes& mistakes, const std::array<double, 100>& shares, double key,
                         double unlikeTens = 0.3);
// The factor it weighs a mistake by, `cents` its value in whole cents
// and `keyInTens` whether the key ends in whole tens of cents.
inline double EndingShareFactor(const std::array<double, 100>& shares, long long cents, bool keyInTens,
                                double unlikeTens = 0.3) {
    return shares[size_t(cents % 100)] * ((cents % 10 == 0) == keyInTens ? 1 : unlikeTens);
}

// A series' discounts read a point off, into a writer of mistakes: each
// discount's complement 0.01 lower ("read a point higher") or higher, the
// two of a discount one family, then every discount a point off the same
// way (two slips at once). `pointOff(k, step)` is the answer with the k-th
// complement moved by `step`; `allOff(factor)` the answer whose net cost
// equivalent is `factor`.
template <class List, class PointOff, class AllOff>
void WritePointSlips(List& mistakes, const SeriesDiscount& s, PointOff pointOff, AllOff allOff) {
    static constexpr const char* kNames[4][2] = {
        {"", ""},
        {"the first discount read a point higher", "the first discount read a point lower"},
        {"the second discount read a point higher", "the second discount read a point lower"},
        {"the third discount read a point higher", "the third discount read a point lower"}};
    // (The table's names last: a writer that keeps literals keeps them.)
    auto put = [&mistakes](const char* name, double value) {
        if constexpr (requires { mistakes.emplaceLasting(name, value); })
            mistakes.emplaceLasting(name, value);
        else
            mistakes.emplace_back(name, value);
    };
    for (int k = 1; k <= s.count && k <= 3; ++k) {
        put(kNames[k][0], pointOff(k, -0.01));
        mistakes.back().family = 10 + k;
        put(kNames[k][1], pointOff(k, 0.01));
        mistakes.back().family = 10 + k;
    }
    double higher = 1, lower = 1;
    for (int k = 1; k <= s.count; ++k) {
        const double c = 1 - s.d[size_t(k)] / 100.0;
        higher *= c - 0.01;
        lower *= c + 0.01;
    }
    mistakes.emplace_back("every discount read a point higher", allOff(higher), 0.7);
    mistakes.back().family = 20;
    mistakes.emplace_back("every discount read a point lower", allOff(lower), 0.7);
    mistakes.back().family = 20;
}

// Every series DrawSeriesDiscount draws, with the share of draws it takes.
struct SeriesShare {
    SeriesDiscount series;
    double share = 0;
};
const std::vector<SeriesShare>& SeriesShares();

// ---- Answer choices ----

// The values of a type's keys where they are few (net cost equivalents),
// each with how often it is the key (texts given more than once are one
// value, their shares added), and the draw of distractors among them, where
// they can be this problem's mistakes: each key of the pool lists the
// values of the pool its problem's mistakes give, by name. The four values
// shown are drawn as a set, weighted by `boost` for each pair of them of
// which one is a mistake of the other (so the weighting is alike whichever
// of them is the key), and the key then as if picked among them: a value is
// as often the key as any other of the four shown with it, whatever a
// student reads from their sizes, digits or ranks. Every decimal form among
// the four is shown at least twice (of numbers); a form that only one value
// of the pool has (0.6 beside values of two to four places) is paired with
// one of `fillers`, values of that form that are never keys, at most one to
// a problem.
class NamedKeyPool {
public:
    struct Named {
        std::string text, name;
    };
    struct Key {
        std::string text;
        double share = 0;          // how often it is the key
        std::vector<Named> named;  // the pool's values its mistakes give
    };
    // `pairForms`: numbers, each decimal form shown twice; false: texts of
    // one form (dates).
    NamedKeyPool(const std::vector<Key>& keys, const std::vector<std::string>& fillers, double boost,
                 bool pairForms = true);
    // Choices 2..4 and their mistakes' names ("" for another value of the
    // pool) beside keys[key], shown in choice 1: one draw.
    void Choose(size_t key, ChoiceTexts& choices, ChoiceNames& names) const;
    // The same draw, the three values shown given as their texts in the
    // pool (for a lesson that writes its choices from them), not copied.
    using Shown = std::array<const std::string*, 3>;
    void Choose(size_t key, Shown& shown, ChoiceNames& names) const;

private:
    struct Value {
        std::string text;
        double keyShare = 0, weight = 0;
        int form = 0;
        bool filler = false;
    };
    struct Draw {
        std::array<size_t, 3> values{};
        double upTo = 0;
        int boosts = 0;  // pairs of the set of which one is a mistake of the other
    };
    struct Asker {
        size_t value = 0;
        std::vector<std::string> names;
        std::vector<int> nameOf;  // of each value: into names, or -1
    };
    std::vector<Value> values;
    std::vector<Asker> askers;
    std::vector<bool> related;  // values i and j: one a mistake of the other
    std::vector<std::vector<Draw>> draws;
    double boost = 1;
    // The sets each key can be shown with, listed once; their weights are
    // worked again at each pass of the weighting.
    void listSets();
    void weighDraws();
};

// Values beside `key` for MistakeOptions::spreadBeside: on the grid of
// `step` (of whole dollars at least, against a whole key) between the key
// and the bound of its side, `low` or `high` or the key `width` times
// nearer or farther, each a grid place drawn evenly (at most 2 x the
// places, up to 50, and 4 more draws); where the side has none free, the
// other side's; where neither has, the same on the grid of `step` itself.
std::function<std::string(int, std::span<const std::string>)> GridSpreadBeside(
    double key, double low, double high, double width, double step, const std::function<std::string(double)>& format);

// How the lessons' prices are written among the choices (MoneyChoices):
// against a key in whole dollars the mistakes and the spread are rounded to
// its unit, against any other key none in whole dollars is drawn (nor
// spread), so that the key is not the one choice written with or without
// cents.
inline constexpr MoneyForm kPriceForm{.alike = MoneyForm::Alike::Whole,
                                      .unlike = MoneyForm::Unlike::Drop,
                                      .roundToKeyUnit = true,
                                      .spreadOnKeyUnit = true,
                                      .spreadAlike = true};

// Where a type's keys lie against where its mistakes lie, over the
// problems the lesson draws: for each cents ending (00..99) and each band of
// sizes (5 % wide), how much more often keys take it than mistakes do.
// `kept` tells the series whose problems the lesson keeps (the others it
// draws again), `keyOf` the key for a series' net cost equivalent and a
// drawn amount (0: a problem the lesson draws again), `mistakesOf` the
// problem's mistakes; the amounts run `low`..`high`, each also rounded to a
// multiple of `round`.
struct KeyProfile {
    std::array<double, 100> endings{};
    std::vector<double> sizes;  // by floor(log(value) / log(1.05))
    // Each mistake's weight times how much more often keys than mistakes
    // end as it does and are of its size: a mistake that ends where keys
    // seldom do (in sevenths of a dollar, say) or of a size keys seldom
    // take is drawn less, so that the distractors end and lie as keys do.
    // Then each mistake whose cents end as a key of this problem's series
    // can (`ends`, from EndingsOfKeys) has its weight times `boost`: a series
    // whose keys end in few ways (thirds of a dollar) has its distractors
    // end so too.
    void Weigh(Mistakes& mistakes, const std::array<bool, 100>& ends, double boost) const;
    // The same for one mistake's weight, its value above 0 and `cents`
    // its value in whole cents.
    double Weighed(double weight, double value, long long cents, const std::array<bool, 100>& ends,
                   double boost) const;
};
using SeriesKept = bool (*)(const SeriesDiscount&);
using KeyOf = double (*)(double netCostEquivalent, double amount);
// Writes the problem's mistakes over the list (as a MistakeWriter does).
using MistakesOf = void (*)(Mistakes&, const SeriesDiscount&, double);
KeyProfile MakeKeyProfile(SeriesKept kept, KeyOf keyOf, MistakesOf mistakesOf, int low, int high, int round);

// The cents ends of a series' keys.
using Endings = std::array<bool, 100>;
// The cents that `keyAt` of the amounts $1 to $100 end in.
template <class KeyAt>
Endings EndingsOfKeys(KeyAt keyAt) {
    Endings ends{};
    for (int amount = 1; amount <= 100; ++amount) ends[size_t(std::llround(keyAt(amount) * 100) % 100)] = true;
    return ends;
}

// How often a series' keys end in each cents (00..99), against the
// commonest cents of the same kind (00, 50, 25 or 75, another 0, another
// digit): 1 for it, 0 for cents no key ends in. `keyAt` gives the key for
// an amount the lesson draws (0 where it draws the problem again); the
// amounts run `low`..`high`, each also rounded to a multiple of `round`,
// as the lesson draws them.
using EndingShares = std::array<double, 100>;
template <class KeyAt>
EndingShares EndingSharesOfKeys(KeyAt keyAt, int low, int high, int round) {
    EndingShares count{};
    for (int amount = low; amount <= high; ++amount)
        for (double x : {double(amount), RoundToMultiple(amount, round)}) {
            const double key = keyAt(x);
            if (key > 0) count[size_t(RoundHalfAway(key * 100) % 100)] += 1;
        }
    auto kind = [](size_t c) { return c == 0 ? 0 : c == 50 ? 1 : c % 25 == 0 ? 2 : c % 10 == 0 ? 3 : 4; };
    std::array<double, 5> most{};
    for (size_t c = 0; c < 100; ++c) most[size_t(kind(c))] = std::max(most[size_t(kind(c))], count[c]);
    EndingShares shares{};
    for (size_t c = 0; c < 100; ++c) shares[c] = most[size_t(kind(c))] > 0 ? count[c] / most[size_t(kind(c))] : 0;
    return shares;
}
// A spread's keyCanBe over EndingShares (`shares`): whether an amount's
// cents are kept, each amount of cents `c` with the chance shares[c], read
// from the amount itself (the same amount is always kept or always
// refused), so that values spread or moved beside the key end as often in
// each cents as keys do.
bool EndsAsKeysDo(const void* shares, double amount);

// One of `mistakes` drawn by weight (one draw; none when only one has
// weight), skipping those without weight; nullptr when none has any.
const Mistake* DrawMistake(const Mistakes& mistakes);

// Choices of a date and an amount: the key (date, amount), the key's date
// with the wrong amount, the wrong date with the key's amount, and both
// wrong, so that each date and each amount is in two choices.
void DateAmountChoices(std::array<std::string, 6>& choices, const std::string& date, const std::string& wrongDate,
                       double amount, double wrongAmount);
// The same with the mistake behind each distractor named: the wrong amount's,
// the wrong date's, and both.
void DateAmountChoices(Visit& v, const std::string& date, const Mistake& wrongDate, double amount,
                       const Mistake& wrongAmount);
// The other cash discount percent of the lessons (2 and 3): the wrong
// amounts are worked with it, so that a wrong amount is as often above as
// below the key and ends in digits like a key's.
inline int OtherCashDiscountPercent(int percent) { return 5 - percent; }

// ---- Calendar of one year of 365 days, no year ----

// The date days after month/day: "Mar. 31". A sum equal to the month's
// length stays in that month.
std::string DateAfterDays(int month, int day, int days);
// The same date written at the end of `out`.
void AppendDateAfterDays(std::string& out, int month, int day, int days);

// ---- Worked solutions ----

using solution::Solution;  // each lesson sets its wiper box row

// ---- Steps shared by the series-discount lessons ----

// The complement of a discount in percent, as a decimal: 25 gives "0.75".
std::string ComplementText(int discount);

// The complement explanation and, for each discount, its four steps at the
// given rows (1..count).
void AppendComplementSteps(Solution& sol, const SeriesDiscount& s, const std::array<double, 4>& rows, int size);
// "We can find the net cost equivalent by multiplying the complements.",
// the product line at row a and "= " + NCE under its equals sign.
void AppendProductSteps(Solution& sol, const SeriesDiscount& s, double a, int size);

// ---- Steps shared by the cash-discount lessons ----

// The DISCOUNT box from row 10.2, column 24 to row2, column 38 with its
// heading, and one discount line in it.
solution::Step DiscountBoxStep(double row2, const std::string& firstLine);
solution::Action DiscountLine(double row, const std::string& text);
// "We can calculate the discount as follows:" and the formula at wiper row 3,
// column 5.
solution::Step DiscountCalcStep(int percent, double invoiceAmount, double discount, int textSize, int formulaSize,
                                double rightMargin);

// ---- Equivalents of a series drawn from its own slips ----

// The choices of a series-discount lesson's type 1, which asks for an
// equivalent of the series (what is left to pay, or what is taken off):
// the distractors are this series' equivalents under the slips a student
// makes with it (a discount read a point off, two discounts added, one
// left out, the second taken of the first, the equivalent rounded or cut,
// and two of these at once), each within what the series allows: above
// 1 less the discounts added and below 1 less the largest discount, so
// that no choice is one a student who checks that much crosses out. Sets
// are worked once for each series: three slips of different families, at
// least one written with as many places as the key. Their weights are
// fitted over all series so that the key takes each rank as often among
// the series of one discount count (the count does not tell it), the
// rules that read the key's place among the values (the higher or lower of
// the two closest, nearest the mean of the others, the most others near
// it, the most digits shared, ...) pick it about as often as a guess, and
// what a student remembers of earlier keys (their values, their last
// digits with their rank, their sizes) stands on distractors as often as
// the series' slips reach: the slips that give another series' key (a
// discount left out, the average taken twice, the equivalent rounded, ...)
// are drawn where they help. One draw a problem.
class SeriesSlipChoices {
public:
    // The equivalent of a series from its net cost equivalent, and the
    // share of the series' problems the lesson's draw keeps.
    using OfNetCostEquivalent = double (*)(double netCostEquivalent);
    SeriesSlipChoices(OfNetCostEquivalent equivalent, OfNetCostEquivalent kept);
    void Make(Visit& v, const SeriesDiscount& series) const;

    // A series' slips as net cost equivalents, by name (`family` as a
    // Mistake's: a slip and its opposite are one), unfiltered.
    static Mistakes NetCostEquivalentSlips(const SeriesDiscount& s);

private:
    struct Set {
        std::array<std::string, 3> texts, names;
        double upTo = 0;  // the sets' weights added up to this one
    };
    struct OfSeries {
        std::string key;
        std::vector<Set> sets;
        Mistakes slips;  // those the sets are drawn from
    };
    // Each series the lesson keeps, with its key and sets.
    std::vector<std::pair<SeriesDiscount, OfSeries>> all;
};

}  // namespace buying
