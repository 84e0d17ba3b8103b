#pragma once
// What the loans lessons' tests share about answer choices: distractors that
// are the key moved by whole dollars inside one window. Amounts are whole
// cents; nothing here uses the lessons' helpers.
#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace loanscheck
