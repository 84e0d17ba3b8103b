#include "lessons/loans/common.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "platform/authoring.h"
#include "runner/frmPR.h"
#include "runner/random.h"

namespace loans {

void PrintStatement(const std::string& text, int size) {
    Locate(4.5, 1);
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 32, 16, 25, 0, 0, plat::colors::White, "Arial", true,
                         size);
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

namespace {
// `count` values of `pool` other than `key`, each drawn with its weight
// among the values not drawn yet.
std::vector<double> DrawOthers(double key, const std::vector<std::pair<double, double>>& pool, int count) {
    std::vector<std::pair<double, double>> left;
    double total = 0;
    for (const auto& [value, weight] : pool)
        if (weight > 0 && std::fabs(value - key) > 1e-9) {
            left.push_back({value, weight});
            total += weight;
        }
    if (int(left.size()) < count) plat::authoringError("", "WrongInputChoices: too few values");
    std::vector<double> out;
    for (int k = 0; k < count; ++k) {
        double r = NextRandom() * total;
        size_t pick = 0;
        while (pick + 1 < left.size() && r >= left[pick].second) r -= left[pick++].second;
        out.push_back(left[pick].first);
        total -= left[pick].second;
        left.erase(left.begin() + long(pick));
    }
    return out;
}
}  // namespace

void WrongInputChoices(Visit& v, double input, const std::vector<std::pair<double, double>>& pool,
                       const std::function<std::string(double)>& format, double amount,
                       const std::function<std::string(double)>& moved) {
    auto& c = v.Choices;
    c[1] = format(input);
    const std::vector<double> others = DrawOthers(input, pool, 3);
    for (size_t k = 0; k < others.size(); ++k) c[k + 2] = format(others[k]);
    if (HasDuplicateChoices(4, c) || !KeyFormShared(c)) {
        // Whole-dollar moves in a window of a few dollars (at least five:
        // room for three of them beside a small amount).
        ChoiceSpread spread;
        spread.scale = ChoiceSpread::Scale::Amount;
        spread.width = std::max(5.0, 0.4 * amount);
        spread.step = 1;
        spread.stepFromKey = true;
        SpreadChoices(c, amount, spread, moved);
    }
    v.CorrectChoice = 1;
}

}  // namespace loans
