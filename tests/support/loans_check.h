#pragma once
// What the loans lessons' tests share about answer choices: distractors that
// are the key moved by whole dollars inside one window, and distractors that
// show the amounts of their named mistakes. Amounts are whole cents; nothing
// here uses the lessons' helpers.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runner/choices.h"

namespace loanscheck {

// How a window is measured: `width` times as high as it is low (Ratio), or
// `width` cents wide (Amount).
enum class Window { Ratio, Amount };

// Why the distractors (cents) are not the key moved by whole dollars, each a
// different positive amount, all four inside one window of the given size
// (half a dollar of rounding to whole dollars either way allowed); "" when
// they are.
std::string NotMovedInWindow(std::int64_t key, const std::vector<std::int64_t>& distractors, Window window,
                             double width);

// Why a distractor (choices 2..4) does not show, in dollars and cents, the
// amount its named mistake gives in `mistakes` (a spread one is passed
// over); "" when each does.
std::string WrongNamedAmount(const ChoiceTexts& choices, const ChoiceNames& names,
                             const std::map<std::string, std::int64_t>& mistakes);

// Each mistake of `mistakes` again, shown rounded to the dollar: named
// with ", the payment rounded to the dollar" after its own name.
void AddRoundedToTheDollar(std::map<std::string, std::int64_t>& mistakes);

}  // namespace loanscheck
