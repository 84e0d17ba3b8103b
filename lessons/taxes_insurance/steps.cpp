#include "lessons/taxes_insurance/steps.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/drawing/lines.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "platform/authoring.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/frmPR.h"
#include "runner/random.h"

namespace taxins {

std::vector<double> TableValues(const std::string& text, int count, const std::string& where) {
    // Each piece between commas is one number, written whole (no blanks).
    std::vector<double> values;
    values.reserve(size_t(count > 0 ? count : 0));
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        const char* comma = std::find(p, end, ',');
        double x = 0;
        const auto [stop, ec] = std::from_chars(p, comma, x);
        if (ec != std::errc() || stop != comma || p == comma) plat::authoringError("", where);
        values.push_back(x);
        if (comma == end) break;
        p = comma + 1;
    }
    if (int(values.size()) != count) plat::authoringError("", where);
    return values;
}

void WeighByNearness(Mistakes& mistakes, double key, double reach) {
    for (Mistake& m : mistakes)
        if (m.value > 0 && key > 0) {
            const double d = std::log(m.value / key) / reach;
            m.weight = std::fabs(d) > 3 ? 0 : m.weight / (1 + d * d);
        }
}

void KeepEndingsAlike(Mistakes& mistakes, double key, const std::function<bool(long long, long long)>& alike) {
    const long long keyCents = std::llround(key * 100) % 100;
    for (Mistake& m : mistakes)
        if (!alike(std::llround(m.value * 100) % 100, keyCents)) m.weight = 0;
}

void MoneyMistakeChoices(Visit& v, double key, Mistakes mistakes, MistakeOptions o) {
    v.CorrectChoice = 1;
    // Cents written with as many trailing zeros as the key's.
    KeepEndingsAlike(mistakes, key, [](long long cents, long long k) {
        return (cents % 10 == 0) == (k % 10 == 0) && (cents == 0) == (k == 0);
    });
    if (std::llround(key * 100) % 100 == 0) {
        o.spread.keepStep = false;
        o.spread.stepFromKey = false;
        o.spread.step = 1;
    }
    MistakeChoices(v.Choices, v.ChoiceMistakes, key, mistakes, FormatMoneyCents, o);
}

std::string CapitalizeFirst(const std::string& s) {
    if (s.empty()) return s;
    std::string t = s;
    t[0] = char(std::toupper(static_cast<unsigned char>(t[0])));
    return t;
}

void PrintParagraph(const std::string& text, int size) {
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 32, 16, 25, 0, 0, plat::colors::White, "Arial", true,
                         size);
}

}  // namespace taxins
