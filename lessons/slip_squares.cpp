#include "lessons/slip_squares.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/text/helpers.h"
#include "runner/choice_listing.h"
#include "runner/choices.h"
#include "runner/random.h"

namespace {
// How round each ending is: one bit each for a multiple of 5, of 10 and of
// 25 cents and for none at all (two endings end as round where theirs are
// the same).
constexpr std::array<unsigned char, 100> kRoundness = [] {
    std::array<unsigned char, 100> r{};
    for (int c = 0; c < 100; ++c)
        r[size_t(c)] = (unsigned char)((c % 5 == 0 ? 1 : 0) | (c % 10 == 0 ? 2 : 0) | (c % 25 == 0 ? 4 : 0) |
                                       (c == 0 ? 8 : 0));
    return r;
}();

}  // namespace

void SlipSquareChoices(Visit& v, double key, const SlipSquares& s) {
    constexpr size_t kMost = 32;
    const size_t rows = std::min(s.rows.size(), kMost), cols = std::min(s.cols.size(), kMost);
    const long long keyCents = RoundHalfAway(key * 100), keyEnding = ((keyCents % 100) + 100) % 100;
    // Each ending asked of `endsAlike` once (it is a test of the ending
    // alone), then read back: sets and spread values ask again and again.
    // (A plain function is called as one: the test is asked of every slip.)
    std::array<signed char, 100> alikeEnding;
    alikeEnding.fill(-1);
    using EndsAlike = bool (*)(long long, long long);
    const EndsAlike* endsAlike = s.endsAlike ? s.endsAlike.target<EndsAlike>() : nullptr;
    const auto alike = [&](long long cents) {
        if (!s.endsAlike) return true;
        const long long ending =
            cents >= 0 ? (long long)((unsigned long long)cents % 100) : ((cents % 100) + 100) % 100;
        signed char& known = alikeEnding[size_t(ending)];
        if (known < 0)
            known = (endsAlike != nullptr ? (*endsAlike)(ending, keyEnding) : s.endsAlike(ending, keyEnding)) ? 1 : 0;
        return known == 1;
    };
    const bool worked = s.values.size() >= s.rows.size() * s.cols.size() && s.cents.empty();
    // The bounds, and the band about the key, as one range.
    const double lowest = std::max(s.low, key / s.band), highest = std::min(s.high, key * s.band);
    // Each slip's and pair's amount in cents, -1 where it cannot be a
    // distractor. (The range is tested first: an amount within it is
    // finite.)
    // (An amount within the range is above 0, so are its cents: their
    // ending is read without a sign. Without `endsAlike` every ending
    // is alike.)
    std::array<std::array<long long, kMost>, kMost> cents;
    const bool anyEnding = !s.endsAlike;
    // (Where the range lies above 0 and below 2^52 cents, an amount within
    // it is finite and its cents round half away from 0 as the whole part
    // and its fraction say.)
    const bool plainRange = lowest > 0 && highest < 4503599627370496.0 / 100;
    const auto distractor = [&](double x) -> long long {
        if (!(x >= lowest && x <= highest)) return -1;
        long long at = 0;
        if (plainRange) {
            const double c = x * 100;
            const long long whole = (long long)c;
            at = whole + (c - double(whole) >= 0.5 ? 1 : 0);
        } else {
            if (x <= 0 || !std::isfinite(x)) return -1;
            at = RoundHalfAway(x * 100);
        }
        if (at == keyCents) return -1;
        if (anyEnding) return at;
        signed char& known = alikeEnding[size_t((unsigned long long)at % 100)];
        if (known < 0)
            known = (endsAlike != nullptr ? (*endsAlike)(at % 100, keyEnding) : s.endsAlike(at % 100, keyEnding))
                        ? 1
                        : 0;
        return known == 1 ? at : -1;
    };
    if (s.cents.size() >= s.rows.size() * s.cols.size() && plainRange) {
        // Amounts given in cents: the range as the least and most cents
        // whose amounts lie within it (Dollars rises with the cents), so
        // that each amount is tested as a whole number; its cents are its
        // own (an amount in whole cents rounds back to them).
        long long least = (long long)std::ceil(lowest * 100), most = (long long)std::floor(highest * 100);
        while (Dollars(least - 1) >= lowest) --least;
        while (!(Dollars(least) >= lowest)) ++least;
        while (Dollars(most + 1) <= highest) ++most;
        while (!(Dollars(most) <= highest)) --most;
        // (Where every ending's test is known at once, each amount is
        // tested without a branch on it: its range, the key's own cents and
        // its ending. A cent amount in range below 2^32 has its ending
        // found in 32 bits.)
        const bool table = anyEnding || (endsAlike != nullptr && *endsAlike == &EndsAsRoundAsKey);
        if (anyEnding)
            alikeEnding.fill(1);
        else if (table)
            for (size_t e = 0; e < 100; ++e)
                alikeEnding[e] = kRoundness[e] == kRoundness[size_t(keyEnding)] ? 1 : 0;
        const bool narrow = most < (1LL << 32);
        const unsigned long long span = most >= least ? (unsigned long long)(most - least) : 0;
        const auto endingOf = [&](long long at) {
            return narrow ? size_t(std::uint32_t(at) % 100u) : size_t((unsigned long long)at % 100);
        };
        for (size_t i = 0; i < rows && most >= least; ++i) {
            const long long* row = s.cents.data() + i * s.cols.size();
            if (table) {
                // (The bounds taken by value: a store to a cell cannot
                // change them, so they stay in registers.)
                long long* out = cents[i].data();
                const signed char* alikeAt = alikeEnding.data();
                const auto keep = [from = (unsigned long long)least, span, keyCents, alikeAt](long long at,
                                                                                             size_t ending) {
                    const bool kept =
                        ((unsigned long long)at - from <= span) & (at != keyCents) & (alikeAt[ending] == 1);
                    return kept ? at : -1;
                };
                if (narrow)
                    for (size_t j = 0; j < cols; ++j) out[j] = keep(row[j], std::uint32_t(row[j]) % 100u);
                else
                    for (size_t j = 0; j < cols; ++j) out[j] = keep(row[j], size_t((unsigned long long)row[j] % 100));
                continue;
            }
            for (size_t j = 0; j < cols; ++j) {
                const long long at = row[j];
                long long& cell = cents[i][j];
                cell = -1;
                if ((unsigned long long)at - (unsigned long long)least > span || at == keyCents) continue;
                const size_t ending = endingOf(at);
                signed char& known = alikeEnding[ending];
                if (known < 0)
                    known = (endsAlike != nullptr ? (*endsAlike)((long long)ending, keyEnding)
                                                  : s.endsAlike((long long)ending, keyEnding))
                                ? 1
                                : 0;
                if (known == 1) cell = at;
            }
        }
        if (most < least)
            for (size_t i = 0; i < rows; ++i) std::fill_n(cents[i].begin(), cols, -1LL);
        cents[0][0] = -1;
    } else {
        for (size_t i = 0; i < rows; ++i) {
            const double* row = worked ? s.values.data() + i * s.cols.size() : nullptr;
            const long long* inCents = !worked && !s.cents.empty() ? s.cents.data() + i * s.cols.size() : nullptr;
            for (size_t j = 0; j < cols; ++j)
                cents[i][j] = i == 0 && j == 0 ? -1
                                               : distractor(row != nullptr       ? row[j]
                                                            : inCents != nullptr ? Dollars(inCents[j])
                                                                                 : s.value(int(i), int(j)));
        }
    }
    // The slips that can be drawn alone are the type's listed mistakes
    // (told only where someone listens).
    if (choicelisting::current.listener != nullptr) {
        struct Told {
            std::string_view name;
        };
        std::array<Told, 2 * kMost> told;
        size_t toldCount = 0;
        for (size_t i = 1; i < rows; ++i)
            if (cents[i][0] >= 0) told[toldCount++] = {s.rows[i].name};
        for (size_t j = 1; j < cols; ++j)
            if (cents[0][j] >= 0) told[toldCount++] = {s.cols[j].name};
        TellListedMistakes(std::span(told.data(), toldCount));
    }

    const int rank = s.rankWeights.empty() ? std::min(3, int(NextRandom() * 4))
                                           : int(DrawByWeight(std::span(s.rankWeights.data(), s.rankWeights.size())));
    // Written like the key: whole dollars or not, as the key is (a key
    // written unlike every other choice is seen at a glance).
    const auto likeKey = [&](long long c) { return (c % 100 == 0) == (keyCents % 100 == 0); };
    const auto near = [&](long long c) {
        if (s.nearness <= 0) return 1.0;
        const double d = std::log(double(c) / double(keyCents)) / s.nearness;
        return 1 / (1 + d * d);
    };
    // What a square asks of each slip alone, worked once for its row or
    // column: whether it can be a distractor, whether it lies below the key,
    // whether it is written like the key, and its nearness.
    struct Alone {
        long long cents;
        int below;
        bool like;
        double near;
    };
    const auto alone = [&](long long c) {
        return c < 0 ? Alone{c, 0, false, 0.0} : Alone{c, c < keyCents ? 1 : 0, likeKey(c), near(c)};
    };
    std::array<Alone, kMost> ofRow, ofCol;
    for (size_t i = 1; i < rows; ++i) ofRow[i] = alone(cents[i][0]);
    for (size_t j = 1; j < cols; ++j) ofCol[j] = alone(cents[0][j]);
    // The squares that give the rank, by weight.
    const bool weighedByNearness = s.nearness > 0;
    const auto squareWeight = [&](size_t i, size_t j) {
        const Alone &a = ofRow[i], &b = ofCol[j];
        const long long c = cents[i][j];
        if (c < 0 || a.cents == b.cents || a.cents == c || b.cents == c) return 0.0;
        if (a.below + b.below + (c < keyCents) != rank) return 0.0;
        if (!a.like && !b.like && !likeKey(c)) return 0.0;
        const double weight = s.rows[i].weight * s.cols[j].weight;
        return weighedByNearness ? weight * a.near * b.near * near(c) : weight;
    };
    std::array<long long, 4> set{keyCents, -1, -1, -1};
    // Each choice's slip, or its two slips ("<first>, and <second>"),
    // written out once the set is drawn.
    struct Named {
        std::string_view first, second;
    };
    std::array<Named, 4> names;
    size_t filled = 1;
    if (rows > 1 && cols > 1) {
        // (Each square weighed once; a row or column whose slip cannot be
        // a distractor gives none. Only the squares with weight are kept,
        // in order: a draw over them alone is the draw over every square,
        // the others weighing nothing.)
        struct Weighed {
            double weight;
            unsigned char i, j;
        };
        std::array<Weighed, (kMost - 1) * (kMost - 1)> weights;
        size_t weighed = 0;
        double total = 0;
        for (size_t i = 1; i < rows; ++i) {
            if (ofRow[i].cents < 0) continue;
            for (size_t j = 1; j < cols; ++j) {
                if (ofCol[j].cents < 0) continue;
                const double w = squareWeight(i, j);
                if (!(w > 0)) continue;
                weights[weighed++] = {w, (unsigned char)i, (unsigned char)j};
                total += w;
            }
        }
        if (total > 0) {
            const Weighed& drawn =
                weights[DrawIndexByWeight(weighed, [&](size_t at) { return weights[at].weight; }, total)];
            const size_t i = drawn.i, j = drawn.j;
            set = {keyCents, cents[i][0], cents[0][j], cents[i][j]};
            names[1] = {s.rows[i].name, {}};
            names[2] = {s.cols[j].name, {}};
            names[3] = {s.rows[i].name, s.cols[j].name};
            filled = 4;
        }
    }
    if (filled < 4) {
        // No square: the slips and pairs on each side of the key as the
        // rank asks, by weight, each value once.
        const auto taken = [&](long long c) {
            return std::find(set.begin(), set.begin() + std::ptrdiff_t(filled), c) !=
                   set.begin() + std::ptrdiff_t(filled);
        };
        const std::array<int, 2> need{rank, 3 - rank};
        // The slips and pairs that can be drawn, in order (row by row),
        // each with its weight: a draw over them alone is the draw over
        // every slip and pair with no weight for the others.
        struct Candidate {
            long long cents;
            double weight;
            unsigned char i, j;
        };
        std::array<Candidate, kMost * kMost> candidates;
        size_t candidateCount = 0;
        for (size_t i = 0; i < rows; ++i)
            for (size_t j = 0; j < cols; ++j) {
                if (cents[i][j] < 0) continue;
                const double weight = s.rows[i].weight * s.cols[j].weight * (i > 0 && j > 0 ? 0.5 : 1.0);
                if (weight > 0)
                    candidates[candidateCount++] = {cents[i][j], weight, (unsigned char)i, (unsigned char)j};
            }
        for (int side : {0, 1})
            for (int took = 0; took < need[size_t(side)]; ++took) {
                // (The last distractor written like the key where none is
                // yet: a slip or pair so written, else a spread value.)
                const bool last = filled == 3 && !likeKey(set[1]) && !likeKey(set[2]);
                std::array<const Candidate*, kMost * kMost> open;
                size_t openCount = 0;
                double total = 0;
                for (size_t k = 0; k < candidateCount; ++k) {
                    const Candidate& m = candidates[k];
                    if (taken(m.cents) || (m.cents < keyCents) != (side == 0) || (last && !likeKey(m.cents))) continue;
                    open[openCount++] = &m;
                    total += m.weight;
                }
                if (total > 0) {
                    const Candidate& m = *open[DrawIndexByWeight(
                        openCount, [&](size_t at) { return open[at]->weight; }, total)];
                    const size_t i = m.i, j = m.j;
                    set[filled] = cents[i][j];
                    names[filled++] = i == 0   ? Named{s.cols[j].name, {}}
                                      : j == 0 ? Named{s.rows[i].name, {}}
                                               : Named{s.rows[i].name, s.cols[j].name};
                    continue;
                }
                // A value spread beside the key on that side (at most 50
                // draws; then the nearest free cents there).
                const double sign = side == 0 ? -1 : 1;
                // (In whole dollars against a whole key; with
                // spreadOnKeyEnding, in the roundest of 50, 25, 10 and 5
                // cents the key's cents are a multiple of.)
                long long unit = keyCents % 100 == 0 ? 100 : 1;
                if (s.spreadOnKeyEnding && unit == 1)
                    for (long long u : {50, 25, 10, 5})
                        if (keyCents % u == 0) {
                            unit = u;
                            break;
                        }
                bool drawn = false;
                for (int draws = 0; draws < 50 && !drawn; ++draws) {
                    const long long c = RoundHalfAway(key *
                                                      std::exp(sign * (s.spreadGap + (1 - s.spreadGap) * NextRandom()) *
                                                               std::log(s.spread)) *
                                                      100 / double(unit)) *
                                        unit;
                    if (c > 0 && c != keyCents && alike(c) && !taken(c) && double(c) >= s.low * 100 &&
                        double(c) <= s.high * 100 && (!last || likeKey(c))) {
                        set[filled] = c;
                        drawn = true;
                    }
                }
                for (long long step = unit; !drawn; step += unit) {
                    const long long c = keyCents + (side == 0 ? -step : step);
                    if (c > 0 && alike(c) && !taken(c)) {
                        set[filled] = c;
                        drawn = true;
                    }
                    if (step > keyCents) break;
                }
                names[filled++] = {kSpreadChoice, {}};
            }
    }
    v.CorrectChoice = 1;
    v.ChoiceMistakes = {};
    for (size_t k = 0; k < 4; ++k) {
        v.Choices[k + 1] = FormatMoneyCents(double(set[k]) / 100);
        if (k == 0) continue;
        constexpr std::string_view kAnd = ", and ";
        const Named& n = names[k];
        std::string& name = v.ChoiceMistakes[k + 1];
        if (n.second.empty()) {
            name.assign(n.first);
        } else {
            name.reserve(n.first.size() + kAnd.size() + n.second.size());
            name.append(n.first).append(kAnd).append(n.second);
        }
    }
}

bool EndsAsRoundAsKey(long long cents, long long keyCents) {
    if ((unsigned long long)cents < 100 && (unsigned long long)keyCents < 100)
        return kRoundness[size_t(cents)] == kRoundness[size_t(keyCents)];
    return (cents % 5 == 0) == (keyCents % 5 == 0) && (cents % 10 == 0) == (keyCents % 10 == 0) &&
           (cents % 25 == 0) == (keyCents % 25 == 0) && (cents == 0) == (keyCents == 0);
}
