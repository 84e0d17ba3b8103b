#pragma once
// The checks a set of choices is held to: what a student who compares the
// choices among themselves could read the key from. A distractor that is
// a whole or half percent change of the key (or the key of it) gives the
// key to a student who finds the relation; in a set of money choices the
// key should not be alone the choice nearest a typical key, the middle
// one nearest the midrange, the one nearest the mean of the others, nor
// the one most often related to the others by a percent change.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/text/helpers.h"
#include "runner/choices.h"

// ---- Percent changes ----

// One test of a change by k parts in `per` (per 100: a whole percent, per
// 200: a half percent), for the builder and the lessons alike: worked in
// doubles for any amounts, or in whole numbers for whole amounts.

// std::round without the library call (halves away from zero).
inline double RoundAwayFromZero(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return std::round(x);  // 2^52: already whole, or not finite
    return double(RoundHalfAway(x));
}

// `to` is `from` changed by k / `per` of it, k the ratio to / from times
// `per` rounded: from x k / per lies within `within` of `to`. The caller
// rules out a `from` the test is not meant for (nothing, below nothing).
inline bool ChangedByParts(double from, double to, double per, double within) {
    const double k = RoundAwayFromZero(to / from * per);
    return std::fabs(from * k / per - to) <= within;
}

// `to` is `from` changed by a whole or half percent, to the unit (within
// half a unit of `to`, a little widened): to the dollar for amounts in
// dollars, to the cent for amounts in cents.
inline bool ChangedByPercentToUnit(double from, double to) {
    constexpr double kHalfUnit = 0.5 + 1e-9;
    return ChangedByParts(from, to, 100.0, kHalfUnit) || ChangedByParts(from, to, 200.0, kHalfUnit);
}

// ChangedByParts for whole amounts (`from` above 0, `to` not below 0), in
// whole numbers: per x to lies within half of `twiceWithin` of a multiple
// of `from` (`twiceWithin` = per: to half a unit of `to`). Where it lies
// halfway between two, either k gives the same distance, so the test
// agrees with the nearest k however the ratio was rounded.
inline bool ChangedByWhole(long long from, long long to, long long per, long long twiceWithin) {
    const long long r = per * to % from;
    return 2 * std::min(r, from - r) <= twiceWithin;
}

// `to` is `from` changed by a whole or half percent, to half a unit of
// `to`, for whole amounts (`from` above 0, `to` not below 0). A whole
// percent is two half percents, so only half percents are counted: their
// nearest count misses by no more than the nearest count of whole percents.
inline bool ChangedByPercentWhole(long long from, long long to) { return ChangedByWhole(from, to, 200, 200); }

// `to` is `from` changed by a whole or half percent, to half a unit of
// `to`, for whole amounts in one unit (cents, dollars) of any sign: in
// whole numbers where ChangedByPercentWhole applies, else in doubles.
inline bool UnitsChangedByPercent(long long from, long long to) {
    if (from <= 0 || to < 0) return ChangedByPercentToUnit(double(from), double(to));
    return ChangedByPercentWhole(from, to);
}

// UnitsChangedByPercent either way: `a` a change of `b`, or `b` of `a`.
inline bool UnitsChangedByPercentEitherWay(long long a, long long b) {
    return UnitsChangedByPercent(a, b) || UnitsChangedByPercent(b, a);
}

// The first numbers of two texts: one a whole or half percent change of
// the other. A number y changed by a whole percent (per 100) or half
// percent (per 200) gives x where it comes to x as x is written (to half a
// unit of its last place).
bool PercentChangeEitherWay(const std::vector<NumberToken>& a, const std::vector<NumberToken>& b);

// PercentChangeEitherWay for two amounts in whole cents above 0, worked
// in whole numbers: whether x cents (not below 0) are y cents (above 0)
// changed by a whole or half percent, to half a unit of the last place of
// x as written (`decimals` 0 to 2).
inline bool CentsChangedBy(long long y, long long x, int decimals) {
    // Half a cent, a dime or a dollar, in 200ths of a cent, twice.
    return ChangedByWhole(y, x, 200, decimals == 2 ? 200 : decimals == 1 ? 2000 : 20000);
}

// ---- One slip of units apart ----
// The ratios one slip of units puts between two answers: a 365-day year
// where 360 days belong (or 366 days where 365 do), months or weeks taken
// for years, half or quarter years taken for whole ones, a decimal point
// moved.
inline constexpr double kUnitSlipRatios[] = {double(kExactYearDays) / kOrdinaryYearDays,
                                             double(kLeapYearDays) / kExactYearDays, 12.0, 2.0, 4.0, 10.0, 100.0, 52.0};
// `a` and `b` stand in one of those ratios as a student reads them: b
// times it within `withinA` of a, or a times it within `withinB` of b.
inline bool InUnitSlipRatio(double a, double b, double withinA, double withinB) {
    for (double r : kUnitSlipRatios)
        if (std::fabs(b * r - a) <= withinA || std::fabs(a * r - b) <= withinB) return true;
    return false;
}

// ---- Where the key stands among four amounts (the key's first) ----

// The distance of an amount from `typical` on a ratio scale.
inline double RatioDistance(double amount, double typical) { return std::fabs(std::log(amount / typical)); }

// A mistake's weight lowered by the distance of its amount from an anchor:
// d, `distance` over `scale`, makes the weight weight / (1 + d * d), none
// beyond `cutoff` (in units of `scale`).
inline double WeighedByDistance(double weight, double distance, double scale, double cutoff = 1e300) {
    const double d = distance / scale;
    return std::fabs(d) > cutoff ? 0 : weight / (1 + d * d);
}

// The same on a ratio scale: `logRatio` is log(amount / anchor).
// WeighByRatioDistance and the money forms' typical amount weigh so.
inline double WeighedByRatioDistance(double weight, double logRatio, double scale, double cutoff = 1e300) {
    return WeighedByDistance(weight, logRatio, scale, cutoff);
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

// The key at least as far from the mean of the other three as any other
// choice is from the mean of its others.
bool KeyFarthest(const std::array<double, 4>& x);

// How four amounts stand to each other on a ratio scale, from their
// logarithms (the key's first): the choices that are the lower and the
// higher of a pair that stands closest (bit c for choice c), and how many
// others lie within a tenth of each choice.
struct SetCloseness {
    unsigned lowerOfClosest = 0, higherOfClosest = 0;
    std::array<int, 4> withinTenth{};
};
SetCloseness ClosenessOf(const std::array<double, 4>& logs);

// Each choice's digits shared with the other three, place by place from
// the left (from the right where `fromRight`), as a student who compares
// how the choices are written counts them: the choice sharing the most
// looks like the one the others were made from.
std::array<int, 4> DigitsSharedWithOthers(const std::array<std::string, 4>& texts, bool fromRight);

// The key alone the most often a whole or half percent change of the
// others (or they of it). Each pair of choices is tested once for each
// kind of change, the key's pairs first: where the key is related to none,
// the others need no test. `knownWhole`: all four are whole amounts above
// nothing, below 1e12.
bool KeyAloneRelated(const std::array<double, 4>& x, bool knownWhole);
