#pragma once
// The draw routines of the lessons. Every routine takes a fixed number of
// values from the program's one random sequence, in a fixed order, so that
// a problem regenerated from its seed draws the same values again.
#include <array>
#include <string>
#include <utility>

#include "platform/random.h"

// Results of RandUnique (1..50).
inline std::array<int, 51> gRandUnique{};

// Whole number from min(lo, hi) to max(lo, hi); one draw. Bounds that are
// not whole numbers are an authoring error.
double Rand(double lo, double hi);
// a or b; one draw (r < 0.5 gives b).
template <class T>
T RandPick(const T& a, const T& b);
// count different whole numbers from lo to hi into gRandUnique(1..count);
// count draws.
void RandUnique(int count, double lo, double hi);
// Like Rand, never equal to except; one draw per try.
double RandExcept(double lo, double hi, double except);
// Amount from lo to hi rounded to cents; one draw.
double RandCents(double lo, double hi);
// x changed by a random amount of up to 10 percent either way; one draw.
double RandomVariation(double x);
// Real number from the rounded lower bound up to, not including, the
// rounded upper bound; one draw.
double RandReal(double lo, double hi);
// Real number from min(lo, hi) up to, not including, max(lo, hi), the
// bounds kept as they are (fractions too); one draw.
double RandRealKeepBounds(double lo, double hi);

template <class T>
void SwapVariants(T& a, T& b) {
    std::swap(a, b);
}

// One value of the sequence (for RandPick and callers that need a raw draw).
inline double NextRandom() { return double(plat::nextValue()); }

template <class T>
T RandPick(const T& a, const T& b) {
    return NextRandom() < 0.5 ? b : a;
}

// Index of one of `entries` drawn with its weight, `weightOf(entry)`: one
// draw, the weights summed in order and walked through in order.
template <class Entries, class Weight>
size_t DrawByWeight(const Entries& entries, Weight weightOf) {
    double total = 0;
    for (const auto& e : entries) total += weightOf(e);
    double r = NextRandom() * total;
    size_t pick = 0;
    while (pick + 1 < entries.size() && r >= weightOf(entries[pick])) r -= weightOf(entries[pick++]);
    return pick;
}

// Index of one of `weights` (numbers) drawn by its own weight, as above.
template <class Weights>
size_t DrawByWeight(const Weights& weights) {
    return DrawByWeight(weights, [](double w) { return w; });
}
