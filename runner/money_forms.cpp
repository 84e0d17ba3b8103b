// Money forms: choices of an amount of money, each mistake brought to the
// key's form (its cents, its roundness, its unit) before the mistake draw,
// and sets where the key alone stands out drawn again now and then.
#include "runner/choices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/authoring.h"
#include "runner/choice_listing.h"
#include "runner/choice_parts.h"
#include "runner/random.h"
#include "runner/set_checks.h"

using plat::authoringError;

// ---- Choices of an amount of money ----

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The first number of a text, as NumbersIn reads it (no list of them built).
double firstNumber(const std::string& text) {
    NumberToken first;
    return FirstNumberIn(text, first) ? first.value : 0;
}

}  // namespace

double AmountShown(const std::string& text) {
    static constexpr double kPowers[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const size_t n = text.size();
    if (n < 2 || text[0] != '$') return firstNumber(text);
    // One pass over "$" and the whole dollars: their digits as one whole
    // number, and whether each comma stands before three digits and no
    // more (where NumbersIn reads it as a thousands comma).
    long long digits = 0;
    int count = 0;
    bool commasInPlace = true;
    size_t i = 1;
    for (; i < n; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            if (++count > 15) return firstNumber(text);
            digits = digits * 10 + (c - '0');
        } else if (c == ',' && i > 1) {
            if (i + 3 >= n || !isDigit(text[i + 1]) || !isDigit(text[i + 2]) || !isDigit(text[i + 3]) ||
                (i + 4 < n && isDigit(text[i + 4])))
                commasInPlace = false;
        } else {
            break;
        }
    }
    // A whole amount of up to 12 characters, read digit by digit.
    if (i == n) return n <= 12 ? double(digits) : firstNumber(text);
    // An amount with a decimal part, its commas in place, at most 15
    // digits in all: all its digits as one whole number over the power of
    // ten of its decimals, the value NumbersIn reads.
    if (text[i] != '.' || i + 1 >= n || !commasInPlace || !isDigit(text[1])) return firstNumber(text);
    int decimals = 0;
    for (++i; i < n; ++i) {
        if (!isDigit(text[i]) || ++count > 15) return firstNumber(text);
        digits = digits * 10 + (text[i] - '0');
        ++decimals;
    }
    return double(digits) / kPowers[decimals];
}

bool DrawMoneySetAgain(const MoneyForm& form, int attempt, const std::array<double, 4>& amounts, bool keyNearest,
                       bool wholeAmounts) {
    const MoneyForm::Redraws& r = form.redraw;
    if (attempt >= r.most) return false;
    double redraw = 0;
    if (r.nearest > redraw && form.typical > 0 && keyNearest) redraw = r.nearest;
    if (r.middle > redraw && KeyMiddleNearestMidrange(amounts)) redraw = r.middle;
    if (r.central > redraw && KeyCentral(amounts)) redraw = r.central;
    if (r.farthest > redraw && KeyFarthest(amounts)) redraw = r.farthest;
    if (r.related > redraw && KeyAloneRelated(amounts, wholeAmounts)) redraw = r.related;
    return redraw > 0 && NextRandom() < redraw;
}

bool KeyFormShared(const ChoiceTexts& choices, int n) {
    auto whole = [](const NumberToken& t) { return IsWholeNumber(RoundTo(t.value, t.decimals)); };
    const std::vector<NumberToken> key = NumbersIn(choices[1]);
    for (int k = 2; k <= n; ++k) {
        const std::vector<NumberToken> other = NumbersIn(choices[size_t(k)]);
        bool alike = other.size() == key.size();
        for (size_t i = 0; alike && i < key.size(); ++i)
            alike = other[i].decimals == key[i].decimals && whole(other[i]) == whole(key[i]);
        if (alike) return true;
    }
    return false;
}

void MoneyChoices(ChoiceTexts& choices, ChoiceNames& names, double key, const Mistakes& mistakes,
                  const MistakeOptions& options, const MoneyForm& form) {
    TellListedMistakes(mistakes);
    if (choice_parts::wholeDollarChoices(choices, names, key, mistakes, options, form)) return;
    choice_parts::moneyChoicesAsDrawn(choices, names, key, mistakes, options, form);
}

void choice_parts::moneyChoicesAsDrawn(ChoiceTexts& choices, ChoiceNames& names, double key,
                                       const Mistakes& mistakes, const MistakeOptions& options,
                                       const MoneyForm& form) {
    // FormatMoney itself, not a call of it: the amounts are then compared by
    // their cents, and only the ones shown are written.
    const std::function<std::string(double)> format =
        form.cents ? &FormatMoneyCents : static_cast<std::string (*)(double)>(&FormatMoney);
    choice_parts::MistakeForm rule;
    rule.alike = form.alike;
    rule.keyShape = CentsShape(key);
    rule.keyRound = Roundness(key);
    rule.typical = form.typical;
    rule.typicalScale = form.typicalScale;
    // Whole as the rule tells it.
    rule.keyWhole = form.alike == MoneyForm::Alike::CentsShape ? rule.keyShape == 2 : IsWholeNumber(key);
    if (form.roundToDollar) rule.round = choice_parts::MistakeForm::Round::Whole;
    if (form.alike == MoneyForm::Alike::Ending) rule.unit = rule.keyRound;
    if (form.roundToKeyUnit) {
        rule.round = choice_parts::MistakeForm::Round::ToKeyUnit;
        if (rule.keyWhole)
            for (double u : {100.0, 50.0, 25.0, 10.0, 5.0})
                if (std::fmod(key, u) == 0) {
                    rule.unit = u;
                    break;
                }
    }
    if (form.unlike == MoneyForm::Unlike::Respread) {
        rule.alike = MoneyForm::Alike::Any;
    } else if (form.unlike == MoneyForm::Unlike::DropOrRound) {
        int alike = 0;
        for (const Mistake& m : mistakes)
            if (m.weight > 0 && m.value != key && rule.keeps(rule.valueOf(m.value))) ++alike;
        if (alike < options.n - 1) {
            rule.alike = MoneyForm::Alike::Any;
            if (rule.keyWhole) {
                rule.round = choice_parts::MistakeForm::Round::Whole;
                rule.dropText = true;
            }
        }
    }
    const bool onKeyUnit = form.spreadOnKeyUnit && rule.keyWhole;
    const MistakeOptions* o = &options;
    MistakeOptions adjusted;
    // The spread's own rule, then the key's form.
    const auto spreadAlike = [&options, &rule, &form](double x) {
        return (!options.spread.keyCanBe || options.spread.keyCanBe(x)) && rule.alikeToKey(x, form.alike);
    };
    if (onKeyUnit || form.spreadAlike) {
        adjusted = options;
        if (onKeyUnit) {
            adjusted.spread.step = rule.unit;
            adjusted.spread.stepFromKey = false;
            adjusted.spread.keepStep = false;
        }
        if (form.spreadAlike) adjusted.spread.keyCanBe = ValueTest<bool>(spreadAlike);
        o = &adjusted;
    }
    if (form.redraw.most > 0 && o->n != 4) authoringError("", "MoneyChoices: redraws of four choices");
    for (int attempt = 0;; ++attempt) {
        choice_parts::mistakeChoices(choices, names, key, mistakes, format, *o, &rule);
        if (attempt >= form.redraw.most) break;
        std::array<double, 4> x{}, distance{};
        for (size_t c = 0; c < 4; ++c) x[c] = AmountShown(choices[c + 1]);
        if (form.typical > 0)
            for (size_t c = 0; c < 4; ++c) distance[c] = RatioDistance(x[c], form.typical);
        if (!DrawMoneySetAgain(form, attempt, x, form.typical > 0 && KeyNearest(distance), false)) break;
    }
    const int n = o->n;
    if (form.unlike != MoneyForm::Unlike::Respread || KeyFormShared(choices, n)) return;
    // A key in whole dollars beside amounts in cents (or the other way)
    // would stand out: the last distractor becomes a spread value.
    ChoiceSpread s = o->spread;
    s.low = std::max(s.low, o->low);
    s.high = std::min(s.high, o->high);
    const std::vector<double> spread = SpreadValues(key, s, 1, [&](double x) {
        ChoiceTexts c = choices;
        c[size_t(n)] = format(x);
        return !HasDuplicateChoices(n, c, o->how);
    });
    choices[size_t(n)] = format(spread.front());
    names[size_t(n)] = kSpreadChoice;
}
