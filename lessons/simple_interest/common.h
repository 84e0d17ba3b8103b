#pragma once
// What the four lessons of the simple-interest unit share: their tables,
// the rate draw, bounded redraws, and the statement and concept printers.
#include <algorithm>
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

// An input of a problem whose wrong values give wrong choices: its value in
// the problem, the grid its values lie on, the range the problem draws it
// from, the chance a grid value is kept beside the values the draw gives
// most often, and the amount a value of it gives. The chances go by a
// value's place on the grid (its multiple of the grid), repeating every
// `places` places: {1, 0.5} keeps every even multiple and half the odd
// ones (no places: every grid value alike; 0: never).
// Interest is linear in each of its inputs, so the amount is worked in
// whole cents from the grid value k steps from the input's value:
// (num + k * numStep) / den rounded to the cent (halves up), plus `plus`
// (whole dollars, a principal repaid with the interest, say). `typical`,
// where set: a typical value of the input, by which the window of sparse
// values is sized (see WrongInputChoices).
struct WrongInput {
    double value = 0;
    double grid = 1;
    double low = 0, high = 0;
    std::array<double, 4> shares{};
    size_t places = 0;
    long long num = 0, numStep = 0, den = 1, plus = 0;
    double typical = 0;

    // The amount in cents of the value k grid steps from the input's.
    long long centsAt(long long k) const;
    // The grid steps from the input's value to x, a value on its grid.
    long long stepsTo(double x) const;
};

// The problem's rate as a wrong input (its amount still to be set): whole,
// half and quarter percents as often as DrawRate gives them.
WrongInput RateInput(double rate);

// Choices 1..4: slot 1 `format` of the key's amount, the others `format` of
// the amounts of wrong values of an input, each written like the key: in
// whole dollars or not, as the key. Where nearly every grid value of the
// first input gives such an amount, its values are drawn on its grid in a
// window half again as wide as its low end. Where they are sparse, in a
// window wide enough for eight of them: with a typical value, by ratio,
// eight of them beside that value (half again to twice as wide as its low
// end, whatever the key's value); else by amount, at most as wide as the
// input's value. Where the key is in whole dollars, of the input where they
// are densest for its size (the first while eight fit in half its value). The
// values keep to the input's range where eight such values lie in it. No
// choice shows one of `avoid`. One or two inputs.
void WrongInputChoices(ChoiceTexts& choices, std::span<const WrongInput> inputs, std::string (*format)(double),
                       const std::vector<std::string>& avoid = {});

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
    // The share of keys that end in `cents` (0..99).
    double keyCentsShare(int cents) const;
    // The size band of `amount` (-1 below $1).
    static int bandOf(double amount);

private:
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
// The two factors WeighByShapes puts on a mistake: by its band's share of
// keys against the key's band's (atKey above 0), and by its centsShare.
inline double SizeWeight(double share, double atKey) { return std::max(0.02, std::min(2.0, share / atKey)); }
inline double CentsWeight(double centsShare) { return std::clamp(centsShare, 0.05, 5.0); }

// One concept paragraph at the print position (white Arial bold 18), then
// the pause; the concept screen counts as started no longer.
void ConceptParagraph(Visit& v, const std::string& text);

// ---- Worked solutions ----

using solution::Solution;

}  // namespace simple_interest
