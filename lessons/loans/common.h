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
#include "lessons/table_slips.h"
#include "platform/color.h"
#include "runner/choices.h"
#include "runner/money_choices.h"

namespace loans {

// The times sign in a formula text.
inline const std::string kTimes = "\\215\\";

using solution::Solution;  // the wiper box at row 19 unless a lesson says otherwise

// ---- Answer choices ----

// A type's list of mistakes kept from problem to problem: the i-th set to
// `name`, `value` and `weight` (all else as a new Mistake's), written into
// the name the list held there before, so that a list filled alike every
// time allocates nothing after the first (names are longer than a string
// holds without allocating). The list grows by one where i is its size.
void PutMistake(Mistakes& mistakes, size_t i, std::string_view name, double value, double weight = 1);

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
