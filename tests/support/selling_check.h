#pragma once
// Reading back what a problem of the selling unit shows: every dollar
// amount of a text in whole cents and every percent as a whole number.
// Nothing here uses the lessons' helpers.
#include <cstdint>
#include <string>
#include <vector>

namespace sellingcheck {

// The dollar amounts of s in order, in cents ("$45.38" -> 4538).
std::vector<std::int64_t> AmountsIn(const std::string& s);
// The whole percents of s in order ("(b) 125%" -> 125).
std::vector<int> PercentsIn(const std::string& s);
// Round-half-up division of non-negative integers.
std::int64_t DivRound(std::int64_t num, std::int64_t den);
// "$45.40": cents written with two decimals.
std::string Money(std::int64_t cents);

}  // namespace sellingcheck
