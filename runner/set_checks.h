#pragma once
// The checks a set of choices is held to: what a student who compares the
// choices among themselves could read the key from. A distractor that is
// a whole or half percent change of the key (or the key of it) gives the
// key to a student who finds the relation; in a set of money choices the
// key should not be alone the choice nearest a typical key, the middle
// one nearest the midrange, the one nearest the mean of the others, nor
// the one most often related to the others by a percent change.
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/text/helpers.h"

// ---- Percent changes ----

// The first numbers of two texts: one a whole or half percent change of
// the other. A number y changed by a whole percent (per 100) or half
// percent (per 200) gives x where it comes to x as x is written (to half a
// unit of its last place).
bool PercentChangeEitherWay(const std::vector<NumberToken>& a, const std::vector<NumberToken>& b);

// PercentChangeEitherWay for two amounts in whole cents above 0, worked
// in whole numbers: whether x cents are y cents changed by a whole or half
// percent, to half a unit of the last place of x as written (`decimals`
// 0 to 2). A whole percent is two half percents, so only half percents
// are counted: their nearest count misses by no more than the nearest
// count of whole percents.
inline bool CentsChangedBy(long long y, long long x, int decimals) {
    const long long times = x * 200;
    long long k = times / y;
    if (2 * (times % y) >= y) ++k;
    const long long off = std::llabs(y * k - times);
    // off / 20000 dollars against half of 10^-decimals dollars.
    return off * (decimals == 2 ? 100 : decimals == 1 ? 10 : 1) <= 10000;
}

// ---- Where the key stands among four amounts (the key's first) ----

// The distance of an amount from `typical` on a ratio scale.
inline double RatioDistance(double amount, double typical) { return std::fabs(std::log(amount / typical)); }

// A mistake's weight lowered by the distance of its amount from an anchor
// on a ratio scale: `logRatio` is log(amount / anchor), d that over
// `scale`, and the weight becomes weight / (1 + d * d), none beyond
// `cutoff` (in units of `scale`). WeighByRatioDistance and the money
// forms' typical amount weigh so.
inline double WeighedByRatioDistance(double weight, double logRatio, double scale, double cutoff = 1e300) {
    const double d = logRatio / scale;
    return std::fabs(d) > cutoff ? 0 : weight / (1 + d * d);
}

// The key the choice nearest `typical` on a ratio scale, from the choices'
// distances (RatioDistance), the key's first.
bool KeyNearest(const std::array<double, 4>& distance);

// The key one of the two middle choices and the nearer of them to the
// midrange.
bool KeyMiddleNearestMidrange(const std::array<double, 4>& x);

// The key nearer the mean of the other three than any other choice is to
// the mean of its others.
bool KeyCentral(const std::array<double, 4>& x);

// The key alone the most often a whole or half percent change of the
// others (or they of it). Each pair of choices is tested once for each
// kind of change, the key's pairs first: where the key is related to none,
// the others need no test. `knownWhole`: all four are whole amounts above
// nothing, below 1e12.
bool KeyAloneRelated(const std::array<double, 4>& x, bool knownWhole);
