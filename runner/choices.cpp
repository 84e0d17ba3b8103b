// Choices compared by the values they show; an amount copied with two
// digits swapped.
#include "runner/choices.h"

#include <algorithm>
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
    const long long whole = std::llround(wholeAmount);
    char digits[24];
    if (whole >= 0) {
        // (Written and read back by hand: lessons copy several amounts
        // each problem.)
        int n = 0;
        for (long long rest = whole; n == 0 || rest != 0; rest /= 10) digits[n++] = char('0' + rest % 10);
        std::reverse(digits, digits + n);
        if (at + 1 >= size_t(n) || digits[at] == digits[at + 1]) return 0.0;
        std::swap(digits[at], digits[at + 1]);
        long long swapped = 0;
        for (int i = 0; i < n; ++i) swapped = swapped * 10 + (digits[i] - '0');
        return double(swapped);
    }
    const int n = std::snprintf(digits, sizeof digits, "%lld", whole);
    if (n < 0 || at + 1 >= size_t(n) || digits[at] == digits[at + 1]) return 0.0;
    std::swap(digits[at], digits[at + 1]);
    return double(std::atoll(digits));
}
