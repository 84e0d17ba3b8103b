#include "lessons/loans/common.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wiperbox.h"
#include "lessons/set_fits.h"
#include "platform/authoring.h"
#include "runner/choice_listing.h"
#include "runner/random.h"

namespace loans {

std::vector<std::pair<double, double>> RoundedDraws(double lo, double hi, double unit, bool real) {
    std::vector<std::pair<double, double>> out;
    const int steps = real ? 2000 : int(hi - lo) + 1;
    for (int i = 0; i < steps; ++i) {
        const double x = real ? lo + (i + 0.5) * (hi - lo) / steps : lo + i;
        const double value = RoundToMultiple(x, unit);
        if (out.empty() || out.back().first != value) out.push_back({value, 0});
        out.back().second += 1.0 / steps;
    }
    return out;
}

std::vector<double> DigitFactors(const DigitFit& fit, size_t features, int rounds) {
    std::vector<double> keys(features, 0.0);
    for (const DigitFit::Problem& q : fit.problems) keys[size_t(q.key)] += q.chance;
    // What stays from round to round, read once: each problem's count of
    // candidates on each side, each candidate's side and feature.
    const size_t candidates = fit.features.size();
    std::vector<std::array<int, 2>> many(fit.problems.size(), {0, 0});
    std::vector<std::uint8_t> below(candidates);
    std::vector<std::uint16_t> feature(candidates);
    for (size_t q = 0; q < fit.problems.size(); ++q)
        for (int i = fit.problems[q].first; i < fit.problems[q].first + fit.problems[q].count; ++i) {
            const std::uint16_t e = fit.features[size_t(i)];
            below[size_t(i)] = e & DigitFit::kBelow ? 1 : 0;
            feature[size_t(i)] = std::uint16_t(e & ~DigitFit::kBelow);
            ++many[q][below[size_t(i)]];
        }
    // Each candidate's weight times its feature's factor, this round.
    std::vector<double> weighed(candidates);
    std::vector<double> f(features, 1.0), drawn(features);
    constexpr double kLeast = kDigitFactorLeast;
    constexpr FactorStep kStep{.least = kLeast, .most = 1e3, .growth = 4};
    for (int round = 0; round < rounds; ++round) {
        std::fill(drawn.begin(), drawn.end(), 0.0);
        for (size_t q = 0; q < fit.problems.size(); ++q) {
            const DigitFit::Problem& problem = fit.problems[q];
            const size_t first = size_t(problem.first), last = first + size_t(problem.count);
            double side[2] = {0, 0};
            for (size_t i = first; i < last; ++i) {
                weighed[i] = fit.weights[i] * f[feature[i]];
                side[below[i]] += weighed[i];
            }
            for (size_t i = first; i < last; ++i) {
                const int b = below[i];
                const double share = weighed[i] / side[b];
                // Taken on its side 0 to 3 times, alike; all of a side that
                // has no more than it asks. (Most candidates share a side
                // with many others, each taken less than once in three
                // draws: the sum below, without the cases.)
                double taken = 0;
                if (many[q][size_t(b)] > 3 && 3 * share < 1)
                    taken = (share + 2 * share) + 3 * share;
                else
                    for (int j = 1; j <= 3; ++j) taken += j >= many[q][size_t(b)] ? 1 : std::min(1.0, j * share);
                drawn[feature[i]] += problem.chance * taken / 4;
            }
        }
        kStep.Move(f, keys, drawn, kLeast);
    }
    return f;
}

void KeyAmounts::add(double amount, double share) {
    const long long cents = CentsIn(amount);
    if (cents < 0 || !(share > 0)) return;
    const size_t dollar = size_t(cents / 100);
    if (dollar >= dollars_.size()) dollars_.resize(dollar + 1, 0.0);
    dollars_[dollar] += share;
    cents_[size_t(cents % 100)] += share;
    total_ += share;
    cumulative_.clear();
}

double KeyAmounts::below(double amount) const {
    if (!(total_ > 0)) return 0.5;
    if (cumulative_.empty()) {
        cumulative_.resize(dollars_.size() + 1, 0.0);
        for (size_t d = 0; d < dollars_.size(); ++d) cumulative_[d + 1] = cumulative_[d] + dollars_[d];
    }
    const long long cents = CentsIn(amount);
    if (cents < 0) return 0;
    const size_t dollar = size_t(cents / 100);
    if (dollar >= dollars_.size()) return 1;
    return (cumulative_[dollar] + dollars_[dollar] / 2) / total_;
}

double KeyAmounts::centsShare(int cents) const {
    return total_ > 0 && cents >= 0 && cents < 100 ? cents_[size_t(cents)] / total_ : 0.0;
}

void PutMistake(Mistakes& mistakes, size_t i, std::string_view name, double value, double weight) {
    if (i == mistakes.size()) {
        mistakes.emplace_back(std::string(name), value, weight);
        return;
    }
    // In place: the name written over the one held (most often the same
    // name again), every other field as a new Mistake has it.
    Mistake& m = mistakes[i];
    if (m.name != name) m.name.assign(name);
    m.value = value;
    m.text.clear();
    m.weight = weight;
    m.family = 0;
}

}  // namespace loans
