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

}  // namespace loans
