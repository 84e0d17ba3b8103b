#pragma once
// What the lessons of the loans unit share: the problem statement's print,
// the answer choices, and the times sign of their worked solutions' formulas.
#include <functional>
#include <string>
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

// The statement of a problem: white Arial bold, word-wrapped, from row 4.5.
void PrintStatement(const std::string& text, int size = 18);

// ---- Answer choices ----

// Choices worked from a wrong value of one input: choice 1 `format(input)`,
// choices 2 to 4 `format` of three other values of `pool`, each drawn with
// its weight (how often the problems draw it), so that a value is as often
// a distractor as a key. Where two choices then show one value, or none of
// the distractors is written like the key (an amount that comes out in
// whole dollars beside amounts in cents), `moved(x)` of the key's amount
// `amount` and of three values of it moved by whole dollars instead
// (`moved(amount)` must be the key's text). The key is choice 1.
void WrongInputChoices(Visit& v, double input, const std::vector<std::pair<double, double>>& pool,
                       const std::function<std::string(double)>& format, double amount,
                       const std::function<std::string(double)>& moved);

// Whether one of choices 2 to 4 is written like choice 1: as many numbers,
// each with as many decimals, whole (all decimals zeros) where the key's is.
bool KeyFormShared(const ChoiceTexts& choices);

}  // namespace loans
