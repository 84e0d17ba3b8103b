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
    // The powers of ten up to the first digit's place of any amount.
    static constexpr std::array<long long, 19> kPlaces = [] {
        std::array<long long, 19> t{};
        long long place = 1;
        for (long long& x : t) {
            x = place;
            if (place <= 100000000000000000LL) place *= 10;
        }
        return t;
    }();
    size_t digits = 1;
    while (digits < kPlaces.size() && kPlaces[digits] <= amount) ++digits;
    if (at + 1 >= digits) return 0;
    // The places of the two digits swapped.
    const long long first = kPlaces[digits - 1 - at], second = kPlaces[digits - 2 - at];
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
