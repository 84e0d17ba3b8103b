#include "lessons/loans/common.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wiperbox.h"
#include "platform/authoring.h"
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
    std::vector<double> f(features, 1.0), drawn(features);
    constexpr double kLeast = kDigitFactorLeast, kMost = 1e3;
    for (int round = 0; round < rounds; ++round) {
        std::fill(drawn.begin(), drawn.end(), 0.0);
        for (const DigitFit::Problem& q : fit.problems) {
            double side[2] = {0, 0};
            int many[2] = {0, 0};
            for (int i = q.first; i < q.first + q.count; ++i) {
                const std::uint16_t e = fit.features[size_t(i)];
                const int below = e & DigitFit::kBelow ? 1 : 0;
                side[below] += fit.weights[size_t(i)] * f[e & ~DigitFit::kBelow];
                ++many[below];
            }
            for (int i = q.first; i < q.first + q.count; ++i) {
                const std::uint16_t e = fit.features[size_t(i)];
                const int below = e & DigitFit::kBelow ? 1 : 0;
                const size_t feature = e & ~DigitFit::kBelow;
                const double share = fit.weights[size_t(i)] * f[feature] / side[below];
                // Taken on its side 0 to 3 times, alike; all of a side that
                // has no more than it asks.
                double taken = 0;
                for (int j = 1; j <= 3; ++j) taken += j >= many[below] ? 1 : std::min(1.0, j * share);
                drawn[feature] += q.chance * taken / 4;
            }
        }
        for (size_t x = 0; x < features; ++x) {
            if (keys[x] <= 0)
                f[x] = kLeast;
            else if (drawn[x] <= 0)
                f[x] = std::min(kMost, f[x] * 4);
            else
                f[x] = std::clamp(f[x] * std::sqrt(3 * keys[x] / drawn[x]), kLeast, kMost);
        }
    }
    return f;
}

bool KeyFormShared(const ChoiceTexts& choices) {
    auto whole = [](const NumberToken& t) { return IsWholeNumber(RoundTo(t.value, t.decimals)); };
    const std::vector<NumberToken> key = NumbersIn(choices[1]);
    for (int k = 2; k <= 4; ++k) {
        const std::vector<NumberToken> other = NumbersIn(choices[size_t(k)]);
        bool alike = other.size() == key.size();
        for (size_t i = 0; alike && i < key.size(); ++i)
            alike = other[i].decimals == key[i].decimals && whole(other[i]) == whole(key[i]);
        if (alike) return true;
    }
    return false;
}

void MoneyMistakeChoices(Visit& v, double key, const Mistakes& mistakes, double low, double high, double width,
                         bool drawRank, const std::function<bool(double)>& keyCanBe) {
    MistakeOptions o;
    o.low = low;
    o.high = high;
    o.drawRank = drawRank;
    o.spread.scale = ChoiceSpread::Scale::Ratio;
    o.spread.width = width;
    o.spread.step = 0.01;
    o.spread.keyCanBe = keyCanBe;
    MistakeChoices(v.Choices, v.ChoiceMistakes, key, mistakes, FormatMoneyCents, o);
    v.CorrectChoice = 1;
    if (KeyFormShared(v.Choices)) return;
    // A key in whole dollars beside three amounts in cents would stand out:
    // the last distractor becomes a whole-dollar amount spread beside it.
    ChoiceSpread s = o.spread;
    s.low = low;
    s.high = high;
    const std::vector<double> spread = SpreadValues(key, s, 1, [&v](double x) {
        ChoiceTexts c = v.Choices;
        c[4] = FormatMoneyCents(x);
        return !HasDuplicateChoices(4, c);
    });
    v.Choices[4] = FormatMoneyCents(spread.front());
    v.ChoiceMistakes[4] = kSpreadChoice;
}

}  // namespace loans
