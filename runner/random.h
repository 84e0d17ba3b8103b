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

namespace weighted {
// The last index before `last` with weight, else `last` (kept out of the
// walk, which seldom needs it).
template <class WeightOf>
[[gnu::noinline, gnu::cold]] size_t lastWithWeight(size_t last, const WeightOf& weightOf) {
    for (size_t back = last; back > 0;)
        if (weightOf(--back) > 0) return back;
    return last;
}

// The indices 0..n-1 as entries, each its own index.
struct Indices {
    struct Iterator {
        size_t i;
        size_t operator*() const { return i; }
        Iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator!=(Iterator o) const { return i != o.i; }
    };
    size_t n;
    size_t size() const { return n; }
    size_t operator[](size_t i) const { return i; }
    Iterator begin() const { return {0}; }
    Iterator end() const { return {n}; }
};
}  // namespace weighted

// Index of one of `entries` drawn with its weight, `weightOf(entry)`, where
// `total` is the weights summed in order (as a caller that has summed them
// already hands it): one draw, the weights walked through in order. The
// walk never ends on an entry without weight: where rounding carries it
// past the last weight, it steps back to the last entry that has one
// (where none has, it ends on the last). A filtered draw is this draw with
// a weight of 0 for the entries filtered out (a 0 added changes no sum).
template <class Entries, class Weight>
size_t DrawByWeight(const Entries& entries, Weight weightOf, double total) {
    double r = NextRandom() * total;
    size_t pick = 0;
    while (pick + 1 < entries.size() && r >= weightOf(entries[pick])) r -= weightOf(entries[pick++]);
    if (pick + 1 == entries.size() && !(weightOf(entries[pick]) > 0)) [[unlikely]]
        return weighted::lastWithWeight(pick, [&](size_t i) { return weightOf(entries[i]); });
    return pick;
}

// The same draw, the weights summed here.
template <class Entries, class Weight>
size_t DrawByWeight(const Entries& entries, Weight weightOf) {
    double total = 0;
    for (const auto& e : entries) total += weightOf(e);
    return DrawByWeight(entries, weightOf, total);
}

// The same draws over the indices 0..count-1, `weightOf(index)`.
template <class WeightOf>
size_t DrawIndexByWeight(size_t count, WeightOf weightOf, double total) {
    return DrawByWeight(weighted::Indices{count}, weightOf, total);
}
template <class WeightOf>
size_t DrawIndexByWeight(size_t count, WeightOf weightOf) {
    return DrawByWeight(weighted::Indices{count}, weightOf);
}

// Index of one of `weights` (numbers) drawn by its own weight, as above.
template <class Weights>
size_t DrawByWeight(const Weights& weights) {
    return DrawByWeight(weights, [](double w) { return w; });
}
