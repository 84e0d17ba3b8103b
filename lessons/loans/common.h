#pragma once
#include <array>
// What the lessons of the loans unit share: the problem statement's print,
// the answer choices, and the times sign of their worked solutions' formulas.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lessons/frame.h"
#include "lessons/solution.h"
#include "platform/color.h"
#include "runner/choices.h"

namespace loans {

// The times sign in a formula text.
inline const std::string kTimes = "\\215\\";

using solution::Solution;  // the wiper box at row 19 unless a lesson says otherwise

// ---- Answer choices ----

// How the unit's amounts of money are written among the choices
// (MoneyChoices): in cents, and where no distractor comes out written like
// the key (a key in whole dollars, say), the last one an amount spread
// beside it that is.
inline constexpr MoneyForm kCentsForm{.cents = true, .unlike = MoneyForm::Unlike::Respread};
// The options of the unit's money choices: each within [low, high] (what
// the statement lets a student check); where a side of the key has too few
// mistakes for the drawn rank, amounts to the cent spread beside the key in
// a window `width` times as high as it is low fill it.
MistakeOptions MoneyOptions(double low, double high, double width = 1.15, bool drawRank = true);

// A type's list of mistakes kept from problem to problem: the i-th set to
// `name`, `value` and `weight` (all else as a new Mistake's), written into
// the name the list held there before, so that a list filled alike every
// time allocates nothing after the first (names are longer than a string
// holds without allocating). The list grows by one where i is its size.
void PutMistake(Mistakes& mistakes, size_t i, std::string_view name, double value, double weight = 1);

// ---- Misreadings of a payment table ----

// A misreading of a payment table and the payment it gives. A student
// reads a cell by its row (the term, or the number of payments) and its
// column (the rate), and may read either wrong: the column (the next rate,
// the yearly rate divided the wrong way), the row (the next term, a year
// more, the years taken as the payments), or both.
struct TableSlip {
    enum Kind { Column, Row, Both };
    std::string_view name;  // lasting text
    double value = 0;       // 0 or below: none for this problem
    Kind kind = Column;
    int family = 0;  // as Mistake's: one of a family at most in a set
    double weight = 1;
    // Both: the places in the list of the column and the row misread; a
    // set holds it only beside those two.
    std::array<int, 2> of{-1, -1};
};

// What the name of a misreading gains where its payment is shown rounded to
// the dollar (beside a key in whole dollars).
inline constexpr std::string_view kRoundedToTheDollar = ", the payment rounded to the dollar";

// Choices 1..4 of a payment read from a table: the key (in cents) and
// three of `slips` within [low, high], each a value of its own, named in
// `names`. A student who takes the choices that some cell of the right row,
// or of the right column, gives on the loan finds the key among the key and
// the misread columns, or the misread rows: the key's rank among the four
// is drawn first, each alike but where the table's edge leaves a rank only
// sets with three of one kind of misreading (drawn a tenth as often),
// then a set of that rank with the fewest such choices beside the key,
// misread columns or misread rows leading as the problem's other ranks
// need for both to lead as often (`leanToEven`; else each in half the sets
// where both can), each set by the product of its slips' weights. Beside a
// key in whole dollars one misreading is shown rounded to the dollar where
// none comes out whole. Where fewer than three slips are left, MoneyChoices
// draws from them.
void TableSlipChoices(ChoiceTexts& choices, ChoiceNames& names, double key, std::span<const TableSlip> slips,
                      double low, double high, bool leanToEven);

// ---- Where a key stands among its type's keys ----

// A type's keys over every problem the lesson draws, each with its share:
// where one key lies among them, and how often they end in each number of
// cents.
class KeyAmounts {
public:
    void add(double amount, double share);
    // The share of keys below `amount` (to the dollar), with half of those
    // in its dollar.
    double below(double amount) const;
    // The share of keys that end in `cents` (0..99).
    double centsShare(int cents) const;

private:
    std::vector<double> dollars_;
    mutable std::vector<double> cumulative_;
    std::array<double, 100> cents_{};
    double total_ = 0;
};


// ---- Distractors whose last digits look like keys' ----

// Each value of a draw rounded to a multiple of `unit`, with its chance:
// whole numbers lo..hi drawn alike, or (real) a number from lo up to hi.
std::vector<std::pair<double, double>> RoundedDraws(double lo, double hi, double unit, bool real);

// Every problem a type draws, with its chance, and the mistakes it may
// show, each by a feature of its digits (its last two, say), its side of
// the key and its weight; `key` is the key's feature.
struct DigitFit {
    struct Problem {
        double chance;
        int first, count;  // its candidates
        int key;
    };
    std::vector<Problem> problems;
    // The candidates of all problems in turn, kept in two arrays (there are
    // hundreds of thousands): each one's weight, and its feature (below
    // 1 << 15) with kBelow set where it lies below the key.
    static constexpr std::uint16_t kBelow = 1 << 15;
    std::vector<double> weights;
    std::vector<std::uint16_t> features;
    void add(int feature, bool below, double weight) {
        weights.push_back(weight);
        features.push_back(std::uint16_t(feature | (below ? kBelow : 0)));
    }
};

// The least factor DigitFactors gives: a feature that stands on no key.
constexpr double kDigitFactorLeast = 1e-3;

// A factor for each feature (0 .. features - 1) by which a mistake that
// shows it is drawn more or less often, so that over every problem, as
// often as it is drawn, a feature that stands on some key stands on
// distractors about three times as often (as often per choice as on keys),
// and one that stands on no key hardly ever. The key's rank is taken as
// drawn alike and each side's mistakes by weight. Where problems come back,
// or keys keep to some digits, a student who learns which digits keys show
// then learns nothing; the mistakes stay each problem's own, only which of
// them are drawn moves. `rounds` of fitting.
std::vector<double> DigitFactors(const DigitFit& fit, size_t features, int rounds);

}  // namespace loans
