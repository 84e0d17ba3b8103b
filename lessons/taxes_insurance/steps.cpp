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

void WrongInputChoices(Visit& v, int key, const std::vector<double>& answers, const std::vector<double>& weights,
                       const std::function<std::string(double)>& format) {
    auto& c = v.Choices;
    v.CorrectChoice = 1;
    const double answer = answers[size_t(key)];
    const std::int64_t keyCents = RoundHalfAway(answer * 100);
    // The numbers whose answers could be distractors, with their cents.
    std::vector<std::pair<size_t, std::int64_t>> left;
    left.reserve(answers.size());
    for (size_t i = 0; i < answers.size(); ++i) {
        const std::int64_t cents = RoundHalfAway(answers[i] * 100);
        if (weights[i] > 0 && cents != keyCents && (cents % 100 == 0) == (keyCents % 100 == 0))
            left.push_back({i, cents});
    }
    // Answers shown by more than one number count once.
    std::int64_t distinct[3];
    int shown = 0;
    for (size_t j = 0; j < left.size() && shown < 3; ++j)
        if (std::find(distinct, distinct + shown, left[j].second) == distinct + shown)
            distinct[shown++] = left[j].second;
    if (shown < 3) {
        SpreadMoneyChoices(v.Choices, answer, format);
        return;
    }
    c[1] = format(answer);
    for (size_t k = 2; k <= 4; ++k) {
        double total = 0;
        for (const auto& l : left) total += weights[l.first];
        double r = NextRandom() * total;
        size_t pick = 0;
        while (pick + 1 < left.size() && r >= weights[left[pick].first]) r -= weights[left[pick++].first];
        const std::int64_t drawn = left[pick].second;
        c[k] = format(answers[left[pick].first]);
        std::erase_if(left, [drawn](const auto& l) { return l.second == drawn; });
    }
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
