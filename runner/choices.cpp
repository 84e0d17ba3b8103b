// Choices compared by the values they show; an amount copied with two
// digits swapped.
#include "runner/choices.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

bool ChoicesShowSameValue(const std::string& a, const std::string& b, ChoiceCompare how) {
    return ChoiceValueKey(a, how) == ChoiceValueKey(b, how);
}

bool HasDuplicateChoices(int n, const ChoiceTexts& choices, ChoiceCompare how) {
    return HasDuplicates(n, choices, how);
}

double SwappedDigits(double wholeAmount, size_t at) {
    char digits[24];
    const int n = std::snprintf(digits, sizeof digits, "%lld", std::llround(wholeAmount));
    if (n < 0 || at + 1 >= size_t(n) || digits[at] == digits[at + 1]) return 0.0;
    std::swap(digits[at], digits[at + 1]);
    return double(std::atoll(digits));
}
