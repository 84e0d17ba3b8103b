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
                       const std::function<std::string(double)>& format, double high) {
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
        // Whole dollars away from the key, in a window 1.25 times as high as
        // it is low.
        ChoiceSpread spread;
        spread.width = 1.25;
        spread.step = 1;
        spread.stepFromKey = true;
        spread.high = high;
        SpreadChoices(v.Choices, answer, spread, format);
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

bool PercentChange(long long k, long long m) {
    for (double per : {100.0, 200.0}) {
        const double step = std::round(double(m) / double(k) * per);
        if (std::fabs(double(k) * step / per - double(m)) <= 0.5 + 1e-9) return true;
    }
    return false;
}

void PlacedMoneyChoices(Visit& v, double key, const Mistakes& mistakes, MistakeOptions o) {
    v.CorrectChoice = 1;
    if (o.band == 0) o.band = 1.35;
    const long long keyCents = std::llround(key * 100);
    const auto zeros = [](long long cents) { return cents % 100 == 0 ? 2 : cents % 10 == 0 ? 1 : 0; };
    const int keyZeros = zeros(keyCents);
    struct Candidate {
        long long cents;
        double weight;
        int family;
        bool likeKey;  // written like the key: as many zeros ending its cents
        const std::string* name;
    };
    std::vector<Candidate> left;
    left.reserve(mistakes.size());
    for (const Mistake& m : mistakes) {
        if (!std::isfinite(m.value) || m.value <= 0 || m.weight <= 0) continue;
        const long long c = std::llround(m.value * 100);
        if (c == keyCents || m.value < o.low || m.value > o.high) continue;
        if (m.value > key * o.band || m.value < key / o.band) continue;
        if (PercentChange(keyCents, c) || PercentChange(c, keyCents)) continue;
        auto same = std::find_if(left.begin(), left.end(), [c](const Candidate& x) { return x.cents == c; });
        if (same != left.end()) {
            same->weight += m.weight;
            continue;
        }
        left.push_back({c, m.weight, m.family, zeros(c) == keyZeros, &m.name});
    }
    // Every three mistakes that may stand together, by the key's rank among
    // the four and by how near the key lies to the mean of the others
    // compared with the three distractors: `visit(a, b, c, rank, central,
    // weight)` for each, in one order every time.
    const size_t n = left.size();
    const double k = double(keyCents);
    const auto forEachSet = [&](const auto& visit) {
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b) {
                if (left[a].family != 0 && left[a].family == left[b].family) continue;
                for (size_t c = b + 1; c < n; ++c) {
                    const int fc = left[c].family;
                    if (fc != 0 && (fc == left[a].family || fc == left[b].family)) continue;
                    // One distractor at least written like the key.
                    if (!left[a].likeKey && !left[b].likeKey && !left[c].likeKey) continue;
                    const double x = double(left[a].cents), y = double(left[b].cents), z = double(left[c].cents);
                    const double sum = k + x + y + z;
                    // A value's distance from the mean of the other three is
                    // |4 value - sum| / 3.
                    const double keyOff = std::fabs(4 * k - sum);
                    const int rank = (x < k) + (y < k) + (z < k);
                    const int central = (std::fabs(4 * x - sum) < keyOff) + (std::fabs(4 * y - sum) < keyOff) +
                                        (std::fabs(4 * z - sum) < keyOff);
                    if (visit(a, b, c, rank, central, left[a].weight * left[b].weight * left[c].weight)) return;
                }
            }
    };
    std::array<std::array<double, 4>, 4> classWeight{};
    forEachSet([&](size_t, size_t, size_t, int rank, int central, double weight) {
        classWeight[size_t(rank)][size_t(central)] += weight;
        return false;
    });
    // The rank and the place drawn, each alike; the nearest drawn place
    // that has sets where the drawn one has none.
    const int rank = std::min(3, int(NextRandom() * 4));
    const int central = std::min(3, int(NextRandom() * 4));
    int from = -1;
    for (int d = 0; d < 4 && from < 0; ++d)
        for (int sign : {1, -1}) {
            const int c = central + sign * d;
            if (c >= 0 && c < 4 && classWeight[size_t(rank)][size_t(c)] > 0) {
                from = c;
                break;
            }
        }
    if (from < 0) {
        o.noPercentChanges = true;
        MoneyMistakeChoices(v, key, mistakes, o);
        return;
    }
    double r = NextRandom() * classWeight[size_t(rank)][size_t(from)];
    std::array<size_t, 3> chosen{};
    bool found = false;
    forEachSet([&](size_t a, size_t b, size_t c, int k, int place, double weight) {
        if (k != rank || place != from) return false;
        chosen = {a, b, c};
        found = true;
        if (r < weight) return true;
        r -= weight;
        return false;
    });
    if (!found) plat::authoringError("", "PlacedMoneyChoices: no set drawn");
    v.ChoiceMistakes = {};
    v.Choices[1] = FormatMoneyCents(key);
    size_t slot = 2;
    for (size_t i : chosen) {
        v.Choices[slot] = FormatMoneyCents(double(left[i].cents) / 100);
        v.ChoiceMistakes[slot] = *left[i].name;
        ++slot;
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
