/*
 * Draw routines over the platform's random sequence. Each call takes one value per draw: one for
 * most routines, count for RandUnique, one per try for RandExcept. Rand and RandExcept reject
 * bounds that are not whole numbers, swap reversed bounds, and scale one draw onto the count of
 * whole values between them.
 */
#include "runner/random.h"

#include <cmath>
#include <vector>

#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/random.h"

namespace {
void checkWhole(double lo, double hi) {
    // (Bounds below 2^52, the common case, tested as IsWholeNumber tests them.)
    constexpr double kWholeFrom = 4503599627370496.0;  // 2^52
    // Values below 2^52 that come back unchanged through long long are whole, so IsWholeNumber
    // runs only for the rest.
    if (std::fabs(lo) < kWholeFrom && std::fabs(hi) < kWholeFrom && double(static_cast<long long>(lo)) == lo &&
        double(static_cast<long long>(hi)) == hi)
        return;
    if (!IsWholeNumber(lo) || !IsWholeNumber(hi))
        plat::authoringError("Parameters for Rand() are not integers", "Rand");
}
// r (single precision) times the count, in double precision, floored (a
// product from 0 to below 2^52 by cutting off its fraction).
double drawIn(long lo, long hi) {
    const float r = plat::nextValue();
    // Example: lo 1, hi 6 gives a count of 6; r 0.5 makes x 3, which floors to 3, plus lo gives 4.
    const double x = double(r) * double(hi - lo + 1);
    return (x >= 0 && x < 4503599627370496.0 ? double(static_cast<long long>(x)) : std::floor(x)) + double(lo);
}
}  // namespace

double Rand(double lo, double hi) {
    checkWhole(lo, hi);
    long a = long(lo), b = long(hi);
    if (b < a) SwapVariants(a, b);
    return drawIn(a, b);
}

void RandUnique(int count, double lo, double hi) {
    if (count > hi - lo + 1) plat::authoringError("Invalid parms", "RandUnique");
    std::vector<int> pool;
    for (long v = long(lo); v <= long(hi); ++v) pool.push_back(int(v));
    int n = int(pool.size());
    for (int k = 1; k <= count; ++k) {
        // The draw is a 1-based position among the n values still pooled, and erasing that value
        // keeps every result different.
        const int l = int(Rand(1, n));
        gRandUnique[size_t(k)] = pool[size_t(l - 1)];
        pool.erase(pool.begin() + (l - 1));
        --n;
    }
}

double RandExcept(double lo, double hi, double except) {
    checkWhole(lo, hi);
    long a = long(lo), b = long(hi);
    if (b < a) SwapVariants(a, b);
    double v;
    do {
        v = drawIn(a, b);
    } while (v == except);
    return v;
}

double RandCents(double lo, double hi) {
    const float r = plat::nextValue();
    return RoundCents(lo + double(r) * (hi - lo));
}

double RandReal(double lo, double hi) {
    // Example: bounds 0.5 and 2.5 round to 0 and 2.
    long a = std::lrint(lo), b = std::lrint(hi);  // halves to even
    if (b < a) SwapVariants(a, b);
    const float r = plat::nextValue();
    return double(r) * double(b - a) + double(a);
}

double RandRealKeepBounds(double lo, double hi) {
    if (hi < lo) SwapVariants(lo, hi);
    const float r = plat::nextValue();
    return double(r) * (hi - lo) + lo;
}

double RandomVariation(double x) {
    // Example: x 200 with r 5 gives 210.
    const double r = RandReal(-10, 10);
    return x * (1 + r / 100);
}
