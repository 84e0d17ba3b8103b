#pragma once
// Money choices from mistakes named by lasting texts: the MoneyChoices of
// runner/choices.h for types that draw them at every problem, where the key
// and every mistake are whole dollars. Each set is drawn in whole numbers,
// with the same draws and the same choices as MoneyChoices makes, and only
// the set taken is written out; where that cannot be (a key or a mistake
// in cents, a form that writes or rounds otherwise), MoneyChoices itself
// draws them.
#include <array>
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
