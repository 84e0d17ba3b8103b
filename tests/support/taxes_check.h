#pragma once
// Checks shared by the tests of the taxes and insurance lessons: whether a
// problem's distractors are the answers of other values of its inputs.
// Nothing here uses the lessons' helpers.
#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace taxescheck {

// What is wrong with choices 2..4 as distractors of the key `key` (cents)
// drawn from `answers`, the answers in cents of every other value the
// problem's inputs can take: each must be one of those written like the key
// (whole dollars or not, the key's own amount left out). Where fewer than
// three of them are, the distractors are the key plus or minus whole
// dollars, all four within a window whose top is 1.25 times its bottom.
// "" when nothing is wrong; `spread` tells which way they were checked.
std::string WrongInputFault(const std::array<std::string, 6>& choices, std::int64_t key,
                            const std::set<std::int64_t>& answers, bool& spread);

}  // namespace taxescheck
