#pragma once
// Money choices from mistakes named by lasting texts: the MoneyChoices of
// runner/choices.h for types that draw them at every problem, where the key
// and every mistake are whole dollars. Each set is drawn in whole numbers,
// with the same draws and the same choices as MoneyChoices makes, and only
// the set taken is written out; where that cannot be (a key or a mistake
// in cents, a form that writes or rounds otherwise), MoneyChoices itself
// draws them.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "runner/choices.h"

// A mistake and this problem's answer under it, as Mistake holds them, its
// name one of the lesson's lasting texts (a literal or a table's): only the
// mistakes that can be drawn become choices, their names copied then.
struct NamedAmount {
    std::string_view name;
    double value = 0, weight = 1;
    int family = 0;  // as Mistake::family
};
using NamedAmounts = std::vector<NamedAmount>;

// The `i`-th of a list of mistakes kept from call to call set to `m` (its
// name copied, no text of its own), reusing the room a mistake there has;
// the list grows by one where `i` is its size.
inline void PutNamedAmount(Mistakes& list, size_t i, const NamedAmount& m) {
    if (i == list.size()) {
        list.emplace_back(std::string(m.name), m.value, m.weight);
    } else {
        Mistake& k = list[i];
        // (A slot mostly holds the name already: a type lists its
        // mistakes in one order at every problem.)
        if (std::string_view(k.name) != m.name) k.name.assign(m.name);
        k.value = m.value;
        k.text.clear();
        k.weight = m.weight;
    }
    list[i].family = m.family;
}

// The name of the first of `mistakes` of weight whose amount `text` shows
// (to the dollar where the text is whole, else to the cent); empty where
// none does.
std::string NamedAmountShowing(const std::string& text, std::span<const NamedAmount> mistakes);

// A mistake of a family (one year too few and one too many): never drawn
// beside another of its family.
inline NamedAmount InFamily(int family, NamedAmount m) {
    m.family = family;
    return m;
}

// MoneyChoices (the options `o` and `form`) of mistakes named by lasting
// texts: choice 1 the key, `names` the mistake of each choice.
// `avoidAmounts` are avoided as o.avoid's texts are, written out only where
// a set must be written to be drawn.
void MoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const NamedAmount> mistakes,
                  const MistakeOptions& o, const MoneyForm& form, std::span<const double> avoidAmounts = {});

// The MoneyChoices above for a type that draws its set again while a rule
// of its own turns it down: the mistakes are brought to the key's form,
// weighed and sorted to their sides once, and each call draws the set a
// call of MoneyChoices with these arguments would draw. `mistakes`, `o`
// and `form` are read at every call: they must outlive the draws and stay
// as they were.
class MoneyChoiceDraws {
public:
    MoneyChoiceDraws(double key, std::span<const NamedAmount> mistakes, const MistakeOptions& o, const MoneyForm& form,
                     std::span<const double> avoidAmounts = {});
    ~MoneyChoiceDraws();
    MoneyChoiceDraws(const MoneyChoiceDraws&) = delete;
    MoneyChoiceDraws& operator=(const MoneyChoiceDraws&) = delete;

    void operator()(ChoiceTexts& choices, ChoiceNames& names);
    // A set drawn as operator() draws it, the amounts its choices show in
    // `shown` (the key's first), for a type that reads them to turn most
    // sets down: where it is drawn in whole dollars it is written only by
    // write(), else at once into `choices` and `names`.
    void drawAmounts(ChoiceTexts& choices, ChoiceNames& names, std::array<double, 4>& shown);
    // The set drawn last by drawAmounts written out (where it is not yet).
    void write(ChoiceTexts& choices, ChoiceNames& names) const;

private:
    struct Whole;
    double key_;
    std::span<const NamedAmount> mistakes_;
    const MistakeOptions& o_;
    const MoneyForm& form_;
    // The avoided amounts, copied: in place where they are few (as they
    // are), else on the heap.
    std::array<double, 4> avoidIn_{};
    std::vector<double> avoidHeap_;
    std::span<const double> avoid_;
    // Null where the set cannot be drawn in whole dollars: MoneyChoices
    // itself draws it then.
    std::unique_ptr<Whole> whole_;
    // The room of the draws made last, kept for the next (one thread):
    // a type makes draws of its own at every problem.
    static std::unique_ptr<Whole> spare_;
};

// A draw of the distractors in two steps, for types whose usual mistakes
// give answers of other problems of the type (sized and ending as keys
// are) and whose rare ones do not: the distractors are taken first, then
// placed among the choices.
struct TakeThenPlace {
    // Taken: with o.drawRank, the key's rank drawn by o.rankWeights (four;
    // empty: every rank alike) only among the ranks this problem's usual
    // mistakes can fill, a pair of one family on both sides of the key
    // counted once, or among all ranks where they cannot fill three
    // choices; then as many mistakes below the key and above it as the rank
    // asks, a side short of them filled from the other side's. Without
    // drawRank, by weight wherever they lie. Placed: in an order drawn by
    // their weights, what is still missing spread beside the key on a side
    // drawn each time.
    // Mistakes of a lower weight than `rare` (as listed) are drawn now and
    // then beside the others, but never make a rank fillable.
    double rare = 0.5;
    // A mistake's weight times this where its amount is a whole or half
    // percent change of the key, or the key of it: a student who finds the
    // relation takes the key.
    double percentChange = 1;
};

// MoneyChoices drawn as `draw` says: four choices of whole dollars (each
// mistake rounded to the dollar, as form.roundToDollar asks; weighed by
// form.typical and form.typicalScale where given), no distractor outside
// [o.low, o.high], each value once; what the mistakes leave spread in
// o.spread's window.
void MoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const NamedAmount> mistakes,
                  const MistakeOptions& o, const MoneyForm& form, const TakeThenPlace& draw);

// ---- Sets placed by the key's place among them (runner/placed_money.cpp) ----
//
// For amounts in cents whose mistakes fall all around the key (each a slip
// that leaves it the middle of its set): drawn by rank alone, the key would
// be the choice nearest the mean of the others in most sets.

// Each mistake's weight cut the farther (on a ratio scale) its amount lies
// from `anchor`, as WeighByRatioDistance of runner/choices.h weighs
// Mistakes.
void WeighByRatioDistance(std::span<NamedAmount> mistakes, double anchor, double scale, double cutoff = 1e300);

// Mistakes whose cents differ in kind from the key's (`alike(cents, key's
// cents)` false, each 0..99) are given no weight: amounts worked the same
// way end alike, and a distractor that ends unlike the keys would be told
// apart by its last digits.
template <class Alike>
void KeepEndingsAlike(std::span<NamedAmount> mistakes, double key, const Alike& alike) {
    const long long keyCents = RoundHalfAway(key * 100) % 100;
    for (NamedAmount& m : mistakes)
        if (!alike(RoundHalfAway(m.value * 100) % 100, keyCents)) m.weight = 0;
}

// Choices 1..4 of an amount of money written with its cents
// (FormatMoneyCents), the key choice 1, `names` the mistake of each: three
// mistakes that may stand together (one of a family at most, each within
// o.band, 1.35 where that is 0, within [o.low, o.high], no whole or half
// percent change of the key, one at least written like the key), drawn so
// that the key's rank among the four is each alike and so is its place by
// nearness to the mean of the others (how many distractors lie nearer the
// mean of their other three than it does). Both are drawn first; every set
// of three that gives the rank is weighed (the product of its mistakes'
// weights) and one of the drawn place taken, or of the nearest place that
// has sets. Where no three mistakes give the rank: with `fill` (amounts in
// cents, sorted, each once: the answers of other problems of the type),
// the mistakes each side has and on a side that lacks them amounts of
// `fill` in the spread's window (o.spread.width, 1.25 where it is 1 or
// less), named "spread"; else, or where `fill` has too few there,
// MoneyChoices, in cents of the key's kind. With `fill` a mistake is
// written like the key where it is whole dollars or not as the key is,
// and only the six heaviest of each side are weighed. With o.keyAnywhere,
// each set is then moved as PlaceKeyAnywhere moves it (the same band), a
// moved amount named by the first mistake of weight that shows it; with
// o.keyPlaceWeights too, from its value of the key's rank drawn by them
// once for all the sets (on the last set the nearest rank that can be).
//
// A fire premium of $431.85 whose slips fall on both sides:
//
//     NamedAmounts mistakes{{"rates of the neighbouring rating", 412.35, 1, 2},
//                           {"rates of the neighbouring rating", 451.27, 1, 2},
//                           {"contents rate used for the building too", 352.10},
//                           {"building rate used for the contents too", 489.60}};
//     PlacedMoneyChoices(choices, names, 431.85, mistakes, o);
//
// The two neighbouring ratings (one family) never stand together, which
// leaves two sets: at rank 1 $352.10, $451.27 and $489.60, at rank 2
// $352.10, $412.35 and $489.60. At ranks 0 and 3, which no three give,
// MoneyChoices takes the mistakes each side has and spreads what a side
// lacks beside the key.
void PlacedMoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const NamedAmount> mistakes,
                        const MistakeOptions& o, const std::vector<long long>* fill = nullptr);

// How amounts of money in cents are written among the choices
// (MoneyChoices): in cents, and where no distractor comes out written like
// the key (a key in whole dollars, say), the last one an amount spread
// beside it that is.
inline constexpr MoneyForm kCentsForm{.cents = true, .unlike = MoneyForm::Unlike::Respread};
// The options of money choices in cents: each within [low, high] (what
// the statement lets a student check); where a side of the key has too few
// mistakes for the drawn rank, amounts to the cent spread beside the key in
// a window `width` times as high as it is low fill it.
MistakeOptions MoneyOptions(double low, double high, double width = 1.15, bool drawRank = true);
