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

// Index from 0 to count - 1 drawn with its weight, `weightOf(index)`, where
// `total` is the weights summed in order (as a caller that has summed
// them already hands it): one draw, the weights walked through in order.
// The walk never ends on an index without weight: where rounding carries
// it past the last weight, it steps back to the last index that has one
// (where none has, it ends on the last). A filtered draw is this draw
// with a weight of 0 for the indices filtered out (a 0 added changes no
// sum).
template <class WeightOf>
size_t DrawIndexByWeight(size_t count, WeightOf weightOf, double total) {
    double r = NextRandom() * total;
    if (count <= 1) return 0;
    for (size_t pick = 0;; ++pick) {
        const double w = weightOf(pick);
        if (pick + 1 == count) {
            if (w > 0) return pick;
            size_t back = pick;
            while (back > 0 && !(weightOf(back) > 0)) --back;
            return weightOf(back) > 0 ? back : pick;
        }
        if (!(r >= w)) return pick;
        r -= w;
    }
}

// The same draw, the weights summed here.
template <class WeightOf>
size_t DrawIndexByWeight(size_t count, WeightOf weightOf) {
    double total = 0;
    for (size_t i = 0; i < count; ++i) total += weightOf(i);
    return DrawIndexByWeight(count, weightOf, total);
}

// Index of one of `entries` drawn with its weight, `weightOf(entry)`: the
// same draw over the entries in their order.
template <class Entries, class Weight>
size_t DrawByWeight(const Entries& entries, Weight weightOf) {
    double total = 0;
    for (const auto& e : entries) total += weightOf(e);
    return DrawIndexByWeight(
        size_t(entries.size()), [&](size_t i) { return weightOf(entries[i]); }, total);
}

// Index of one of `weights` (numbers) drawn by its own weight, as above.
template <class Weights>
size_t DrawByWeight(const Weights& weights) {
    return DrawByWeight(weights, [](double w) { return w; });
}
