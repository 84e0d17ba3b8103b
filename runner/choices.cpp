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
    // The count of digits from the amount's bit length: 1233 / 4096 lies
    // just above log10(2), so `guess` is the count less one, or one less
    // still where the amount lies below that power of ten.
    const int bits = 64 - __builtin_clzll(static_cast<unsigned long long>(amount));
    const size_t guess = size_t((bits * 1233) >> 12);
    const size_t digits = guess + (amount >= kPlaces[guess] ? 1 : 0);
    if (at + 1 >= digits) return 0;
    // The places of the two digits swapped.
    const long long first = kPlaces[digits - 1 - at], second = kPlaces[digits - 2 - at];
    const long long a = amount / first % 10, b = amount / second % 10;
    if (a == b || (at == 0 && b == 0)) return 0;
    return amount + (b - a) * (first - second);
}

namespace {

// One column of a slipped subtraction: its digit of the result.
constexpr long long slippedColumn(long long a, long long b, bool smallerFromLarger) {
    return a >= b ? a - b : smallerFromLarger ? b - a : a + 10 - b;
}

// The columns worked two at a time: of each pair of two-digit endings
// (top's 100 times, bottom's), the two digits of the result. A column's
// slip never reaches the next, so pairs of columns are worked alone.
struct SlippedPairs {
    std::array<unsigned char, 10000> of[2]{};
    constexpr SlippedPairs() {
        for (int mode = 0; mode < 2; ++mode)
            for (int t = 0; t < 100; ++t)
                for (int b = 0; b < 100; ++b)
                    of[mode][size_t(t * 100 + b)] = static_cast<unsigned char>(
                        slippedColumn(t % 10, b % 10, mode == 1) + 10 * slippedColumn(t / 10, b / 10, mode == 1));
    }
};
constexpr SlippedPairs kSlippedPairs;

}  // namespace

long long SlippedSubtraction(long long top, long long bottom, bool smallerFromLarger) {
    long long result = 0;
    if (top >= 0 && bottom >= 0 && top < 100000000000000000LL && bottom < 100000000000000000LL) {
        const auto& pairs = kSlippedPairs.of[smallerFromLarger ? 1 : 0];
        for (long long place = 1; top > 0 || bottom > 0; place *= 100, top /= 100, bottom /= 100)
            result += place * pairs[size_t(top % 100 * 100 + bottom % 100)];
        return result;
    }
    for (long long place = 1; top > 0 || bottom > 0; place *= 10, top /= 10, bottom /= 10)
        result += place * slippedColumn(top % 10, bottom % 10, smallerFromLarger);
    return result;
}
