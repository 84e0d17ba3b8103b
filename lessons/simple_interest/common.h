#pragma once
// What the four lessons of the simple-interest unit share: their tables,
// the rate draw, bounded redraws, and the statement and concept printers.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lessons/frame.h"
#include "lessons/solution.h"
#include "lessons/stores.h"
#include "platform/color.h"
#include "runner/choices.h"

namespace simple_interest {

// Upper bound of every redraw loop; past it a lesson falls back to values
// that depend on the seed alone.
constexpr int kMaxRedraws = 200;

using ::StoreNames;  // the stores the problems are set in

// A whole percent from 5 to 12 plus 0, .5 or .25 (weights .5, .3, .2):
// two draws, the whole number first.
double DrawRate();
// A multiple of 3 from 3 (or `from`) to 18 other than 12, redrawn while 12.
double DrawMonths(double from = 3);
// A multiple of 30 from 90 to 210: one draw.
double DrawDays();
// A multiple of 500 from lo to hi: one draw.
double DrawAmount(double lo, double hi);

// ---- The values the draws give ----

// Each value DrawRate, DrawMonths(from) and DrawAmount(lo, hi) can give,
// with its share of the draws.
using Shares = std::vector<std::pair<double, double>>;
const Shares& RateShares();
Shares MonthShares(double from = 3);
Shares AmountShares(double lo, double hi);

// ---- Choices worked from wrong inputs ----

// The amounts are worked many at a time (out[i] from xs[i]): a lesson
// passes EachAmount of its working of one value, so that the loop over the
// values sees the working whole.
using Amounts = std::function<void(std::span<const double> xs, std::span<double> out)>;
template <class Amount>
struct EachAmountOf {
    Amount amount;
    // The working inlined into the loop, whole.
    [[gnu::flatten]] void operator()(std::span<const double> xs, std::span<double> out) const {
        for (size_t i = 0; i < xs.size(); ++i) out[i] = amount(xs[i]);
    }
};
template <class Amount>
Amounts EachAmount(Amount amount) {
    return EachAmountOf<Amount>{amount};
}

// An input of a problem whose wrong values give wrong choices: its value in
// the problem, the grid its values lie on, the range the problem draws it
// from, the chance a grid value is kept beside the values the draw gives
// most often, and the amount a value of it gives. The chances go by a
// value's place on the grid (its multiple of the grid), repeating every
// shares.size() places: {1, 0.5} keeps every even multiple and half the
// odd ones (empty: every grid value alike; 0: never).
struct WrongInput {
    double value = 0;
    double grid = 1;
    double low = 0, high = 0;
    std::vector<double> shares;
    Amounts amounts;
    double amount(double x) const {
        double out = 0;
        amounts({&x, 1}, {&out, 1});
        return out;
    }
};

// The problem's rate as a wrong input: whole, half and quarter percents as
// often as DrawRate gives them.
WrongInput RateInput(double rate, Amounts amounts);

// Choices 1..4: slot 1 `format` of the key's amount, the others `format` of
// the amounts of wrong values of an input, each written like the key: of
// the same `form` (by default whole dollars or not). Where nearly every
// grid value of the first input gives such an amount, its values are drawn
// on its grid in a window half again as wide as its low end. Where they are
// sparse, in a window wide enough for eight of them (at most as wide as the
// input's value); where the key is in whole dollars, of the input where
// they are densest for its size (the first while eight fit in half its
// value). The values keep to the input's range where eight such values lie
// in it. No choice shows one of `avoid`.
void WrongInputChoices(ChoiceTexts& choices, const std::vector<WrongInput>& inputs,
                       const std::function<std::string(double)>& format, const std::vector<std::string>& avoid = {},
                       const std::function<int(double)>& form = {});

// ---- Choices from mistakes ----

// How a type's keys come out over every problem the lesson draws, each
// with its share of the draws: how often near each size (bands 10 % wide)
// and with each number of cents, beside the cents its mistakes show.
class KeyShapes {
public:
    void add(double amount, double share);
    // A mistake's answer on a problem the lesson draws, with the problem's
    // share: the cents mistakes show when drawn alike.
    void addMistake(double amount, double share);
    // The share of keys in the band of `amount`.
    double sizeShare(double amount) const;
    // How much more often keys end in the cents of `amount` than mistakes
    // do.
    double centsShare(double amount) const;

private:
    static int bandOf(double amount);
    std::vector<double> bands_;
    std::array<double, 100> cents_{}, mistakeCents_{};
    double total_ = 0, mistakeTotal_ = 0;
};

// Mistakes weighed so that distractors come out near each size and with
// each number of cents as often as keys do: a mistake of a size or cents
// keys seldom show is drawn less often, and one they often show more often
// (by size 0.02 to 2 times, against the key's size; by cents 0.05 to 5
// times, against the mistakes' cents).
void WeighByShapes(Mistakes& mistakes, double key, const KeyShapes& shapes);

// One concept paragraph at the print position (white Arial bold 18), then
// the pause; the concept screen counts as started no longer.
void ConceptParagraph(Visit& v, const std::string& text);

// ---- Worked solutions ----

using solution::Solution;

}  // namespace simple_interest
