// Choices compared by the values they show; an amount copied with two
// digits swapped; a subtraction with a borrowing slip.
#include "runner/choices.h"

bool ChoicesShowSameValue(const std::string& a, const std::string& b, ChoiceCompare how) {
    return ChoiceValueKey(a, how) == ChoiceValueKey(b, how);
}

bool HasDuplicateChoices(int n, const ChoiceTexts& choices, ChoiceCompare how) {
    return HasDuplicates(n, choices, how);
}

long long SwappedDigits(long long amount, size_t at) {
    if (amount <= 0) return 0;
    long long first = 1;  // the place of the amount's first digit
    size_t digits = 1;
    for (; first <= amount / 10; first *= 10) ++digits;
    if (at + 1 >= digits) return 0;
    for (size_t i = 0; i < at; ++i) first /= 10;
    const long long second = first / 10;
    const long long a = amount / first % 10, b = amount / second % 10;
    if (a == b || (at == 0 && b == 0)) return 0;
    return amount + (b - a) * (first - second);
}

long long SlippedSubtraction(long long top, long long bottom, bool smallerFromLarger) {
    long long result = 0;
    for (long long place = 1; top > 0 || bottom > 0; place *= 10, top /= 10, bottom /= 10) {
        const long long a = top % 10, b = bottom % 10;
        result += place * (a >= b ? a - b : smallerFromLarger ? b - a : a + 10 - b);
    }
    return result;
}
