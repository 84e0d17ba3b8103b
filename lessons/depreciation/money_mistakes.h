#pragma once
// Money choices of the depreciation lessons from named mistakes: each
// distractor this problem's answer under a mistake, rounded to the dollar
// as the key is and ending as the key does, drawn the more often the nearer
// it lies to where keys of its type lie.
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "lessons/frame.h"
#include "runner/choices.h"

namespace depreciation {

// How a money type's distractors are drawn: its row of the lesson's table.
struct MoneyRules {
    // What the statement lets a student check: no distractor outside.
    double low = 1, high = 1e300;
    // A typical key of the type, and how fast a mistake's weight falls with
    // its distance from it (WeighByRatioDistance); 0: no weighting.
    double typical = 0, scale = 0.5;
    // No distractor beyond key x band or key / band (0: none).
    double band = 0;
    // The key's rank drawn first, as MistakeChoices does.
    bool drawRank = true;
    // How often a set is drawn again (at most a few times) where the key is
    // the choice nearest `typical`: keys lie nearer the middle of their
    // range than answers under mistakes do.
    double redrawNearest = 0;
    // The same where the key is the middle choice nearest the midrange of
    // the choices, and where it alone is a whole or half percent change of
    // the others (or they of it); at most `redraws` times.
    double redrawMiddle = 0, redrawRelated = 0;
    int redraws = 3;
    // The window of spread values, where a side of the key lacks mistakes;
    // where `keyCanBe` is given, only values it allows, on the grid of
    // `step` from the key (else multiples of the key's Roundness).
    double width = 1.3;
    std::function<bool(double)> keyCanBe;
    double step = 0;
    // Where every key is a whole multiple of this amount (a rate to the
    // thousandth times whole thousands of units): only such amounts.
    double multipleOf = 0;
    // Results of other sound ways of working: never distractors.
    std::vector<double> avoid;
};

// The last two digits' class of a whole amount: the largest of 100, 50
// and 25 that divides it, or 1 for any other amount. Amounts worked from
// whole hundreds of dollars come out in the round classes; any other amount
// ends in any digits alike.
int Roundness(double amount);

// A mistake and this problem's answer under it, as Mistake holds them, its
// name one of the lesson's lasting texts (a literal or a table's): only the
// mistakes that can be drawn become Mistakes, their names copied then.
struct NamedAmount {
    std::string_view name;
    double value = 0, weight = 1;
    int family = 0;  // as Mistake::family
    // Its distance from the type's typical key on a ratio scale, worked
    // with its weight (MoneyMistakeChoices' own).
    double distance = 0;
};
using NamedAmounts = std::vector<NamedAmount>;

// A mistake of a family (one year too few and one too many): never drawn
// beside another of its family.
inline NamedAmount InFamily(int family, NamedAmount m) {
    m.family = family;
    return m;
}

// Choices of a question whose answer is a whole number of dollars: choice 1
// the key, the distractors this problem's answers under `mistakes`, each
// rounded to the dollar; only mistakes whose amount ends as the key's does
// (Roundness) are drawn, so that no ending tells the key.
void MoneyMistakeChoices(Visit& v, double key, NamedAmounts mistakes, const MoneyRules& rules);

// MistakeChoices (FormatMoney, the options `o`) drawn again while
// `drawAgain(attempt, amounts)` says so (the amounts shown, the key's
// first): the same choices, worked in whole dollars where the key and
// every mistake are whole dollars (WholeDollarChoices' conditions). An
// empty o.keyText stands for FormatMoney(key); `avoidAmounts` are avoided
// as o.avoid's texts are, written by FormatMoney only where a set must be
// written to be drawn.
void WholeMoneyMistakeChoices(Visit& v, double key, std::span<const NamedAmount> mistakes, const MistakeOptions& o,
                              const std::function<bool(int, const std::array<double, 4>&)>& drawAgain,
                              std::span<const double> avoidAmounts = {});

}  // namespace depreciation
