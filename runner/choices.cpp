// Choices compared by the values they show, distractors written in the
// key's form, and the redraws that keep a set free of repeats.
#include "runner/choices.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/authoring.h"
#include "runner/written_alike.h"

using plat::authoringError;

// ---- Choices compared by the values they show ----

namespace {

std::string withCommas(const std::string& whole) {
    std::string out;
    const int n = int(whole.size());
    for (int k = 0; k < n; ++k) {
        out += whole[size_t(k)];
        const int left = n - 1 - k;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string formatLike(double v, const NumberToken& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", t.decimals, v);
    std::string s = buf;
    if (t.commas) {
        const size_t dot = s.find('.');
        s = withCommas(s.substr(0, dot)) + (dot == std::string::npos ? "" : s.substr(dot));
    }
    return s;
}

bool showsAvoided(const std::string& choice, const std::vector<std::string>& avoid, ChoiceCompare how) {
    for (const std::string& a : avoid)
        if (ChoicesShowSameValue(choice, a, how)) return true;
    return false;
}

bool repeatsEarlier(const ChoiceTexts& choices, int j, ChoiceCompare how, const std::vector<std::string>& avoid) {
    for (int k = 1; k < j; ++k)
        if (ChoicesShowSameValue(choices[size_t(k)], choices[size_t(j)], how)) return true;
    return showsAvoided(choices[size_t(j)], avoid, how);
}

bool unacceptable(int n, const ChoiceTexts& choices, ChoiceCompare how, const std::vector<std::string>& avoid,
                  ChoiceForm form) {
    if (HasDuplicateChoices(n, choices, how)) return true;
    for (int j = 2; j <= n; ++j)
        if (showsAvoided(choices[size_t(j)], avoid, how)) return true;
    if (form == ChoiceForm::FromList) {
        for (int j = 2; j <= n; ++j)
            if (choice_parts::writtenAlike(choices[1], choices[size_t(j)])) return false;
        return true;
    }
    return false;
}

// A whole number of units of the d-th decimal place written out, thousands
// grouped when the whole part has `groupFrom` digits or more (0: never).
std::string unitsText(std::int64_t units, int d, int groupFrom) {
    const std::int64_t scale = choice_parts::powerOf10(d);
    std::string whole = std::to_string(units / scale);
    if (groupFrom > 0 && int(whole.size()) >= groupFrom) whole = withCommas(whole);
    if (d == 0) return whole;
    std::string frac = std::to_string(units % scale);
    return whole + "." + std::string(size_t(d) - frac.size(), '0') + frac;
}

// The digits before the first comma of a grouped number (4 for "1,500").
int groupedDigits(const std::string& text, const NumberToken& t) {
    int digits = 0;
    for (size_t k = t.pos; k < t.pos + t.len && text[k] != '.'; ++k)
        if (std::isdigit(static_cast<unsigned char>(text[k]))) ++digits;
    return digits;
}

// Number `t` of a distractor put on the step of the key's number `key`. One
// value gives one result wherever it stands, so distractors that share a
// drawn amount by design still share it.
std::string onKeyStep(const std::string& text, const NumberToken& t, const std::string& keyText,
                      const NumberToken& key) {
    const int d = key.decimals;
    const std::int64_t scale = choice_parts::powerOf10(d);
    const std::int64_t keyUnits = choice_parts::unitsOf(key.value, d);
    std::int64_t units = 0;
    if (d == 0 || keyUnits % scale == 0) {
        units = choice_parts::unitsOf(t.value, 0) * scale;
    } else {
        // Moves toward the key, so the distractor stays within the spread
        // it was drawn in.
        units = choice_parts::unitsOf(t.value, d);
        const std::int64_t toward = units > keyUnits ? -1 : 1;
        if (units % scale == 0) {
            // At most 99 units of the last place: cents on a dollar amount,
            // thousandths (not a whole dollar) on a small rate; one tenth
            // where the key shows tenths ("1" beside 0.6 becomes 0.9).
            const std::int64_t span = d == 1 ? 2 : std::min<std::int64_t>(scale, 100);
            const std::uint64_t mix = std::uint64_t(keyUnits) * 40503u + std::uint64_t(units) * 2654435761u;
            units += toward * (1 + std::int64_t(mix % std::uint64_t(span - 1)));
        }
    }
    int groupFrom = 0;
    if (t.commas || key.commas) {
        groupFrom = 5;
        if (t.commas && groupedDigits(text, t) == 4) groupFrom = 4;
        if (key.commas && groupedDigits(keyText, key) == 4) groupFrom = 4;
    }
    if (units == choice_parts::unitsOf(t.value, d) && t.decimals == d) return text.substr(t.pos, t.len);
    return unitsText(units, d, groupFrom);
}

// Distractor j written in the key's form.
void inKeyForm(ChoiceTexts& choices, int j) {
    const std::string& keyText = choices[1];
    const std::vector<NumberToken> keys = NumbersIn(keyText);
    std::string text = choices[size_t(j)];
    const std::vector<NumberToken> numbers = NumbersIn(text);
    for (size_t i = std::min(numbers.size(), keys.size()); i-- > 0;) {
        const NumberToken& t = numbers[i];
        const std::string written = onKeyStep(text, t, keyText, keys[i]);
        text = text.substr(0, t.pos) + written + text.substr(t.pos + t.len);
    }
    choices[size_t(j)] = text;
}

// Moves the last number of choice j in steps of about 5 % until the choice
// differs from every earlier one and from every avoided text.
void separate(ChoiceTexts& choices, int j, ChoiceCompare how, const std::vector<std::string>& avoid, ChoiceForm form) {
    const std::string original = choices[size_t(j)];
    const auto numbers = NumbersIn(original);
    if (numbers.empty()) authoringError("", "MakeDistinctChoices: repeated choice without a number");
    const NumberToken& t = numbers.back();
    const double unit = std::pow(10.0, -t.decimals);
    const double step = unit * std::max(1.0, std::round(std::fabs(t.value) * 0.05 / unit));
    for (int k = 1; k <= 2000; ++k) {
        const double offset = (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * step;
        const double v = t.value + offset;
        if (v < 0) continue;
        choices[size_t(j)] = original.substr(0, t.pos) + formatLike(v, t) + original.substr(t.pos + t.len);
        if (form == ChoiceForm::KeyStep) inKeyForm(choices, j);
        if (!repeatsEarlier(choices, j, how, avoid)) return;
    }
    authoringError("", "MakeDistinctChoices: no distinct value");
}

// What MakeDistinctChoices does once its redraws are spent: the fallback,
// then each repeating distractor moved apart.
void pastRedraws(ChoiceTexts& choices, int n, const std::function<void()>& fallback, ChoiceCompare how,
                 const std::vector<std::string>& avoid, ChoiceForm form) {
    if (fallback) {
        fallback();
        if (form == ChoiceForm::KeyStep) WriteChoicesInKeyForm(choices, n);
        if (!unacceptable(n, choices, how, avoid, form)) return;
    }
    for (int j = 2; j <= n; ++j)
        if (repeatsEarlier(choices, j, how, avoid)) separate(choices, j, how, avoid, form);
}

}  // namespace

bool ChoicesShowSameValue(const std::string& a, const std::string& b, ChoiceCompare how) {
    return ChoiceValueKey(a, how) == ChoiceValueKey(b, how);
}

bool HasDuplicateChoices(int n, const ChoiceTexts& choices, ChoiceCompare how) {
    return HasDuplicates(n, choices, how);
}

void WriteChoicesInKeyForm(ChoiceTexts& choices, int n) {
    for (int j = 2; j <= n; ++j) inKeyForm(choices, j);
}

void MakeDistinctChoices(const std::function<void()>& fill, ChoiceTexts& choices, int n,
                         const std::function<void()>& fallback, ChoiceCompare how,
                         const std::vector<std::string>& avoid, ChoiceForm form) {
    auto written = [&] {
        if (form == ChoiceForm::KeyStep) WriteChoicesInKeyForm(choices, n);
    };
    for (int attempt = 1;; ++attempt) {
        fill();
        written();
        if (!unacceptable(n, choices, how, avoid, form)) return;
        if (attempt >= kMaxChoiceRedraws) break;
    }
    pastRedraws(choices, n, fallback, how, avoid, form);
}
