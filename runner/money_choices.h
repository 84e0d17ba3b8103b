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
