/*
 * Reduces each choice to a form and compares the forms, so a key can be caught standing out by how
 * it is written rather than by its value. A form is a skeleton, with each number as '#' and each
 * word as 'a'. It also records, for each number, its whole and decimal digit counts, whether every
 * decimal shown is 0, and whether commas group it. KeyStandsOut first needs some other choice to
 * share the key's skeleton and decimals, then checks comma grouping over every ordered pair of
 * choices. OnKeyStep and KeyStepSlack do integer rounding in units of a decimal place and use no
 * forms.
 */
#include "support/choice_form.h"

#include <cctype>
#include <vector>

namespace choiceform {

namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

struct Number {
    int wholeDigits = 0;
    int decimals = 0;
    bool zeros = false;   // decimals shown, every one of them 0
    bool commas = false;  // thousands grouped
};

struct Form {
    std::string skeleton;  // the text with each number replaced by '#', each word by 'a'
    std::vector<Number> numbers;
};

// A comma joins a number only after one of its digits and before another. A number may begin at a
// point, so ".5" has no whole digits. A word takes its trailing dot, so "Apr. 5" and "May 5" both
// give "a #".
Form FormOf(const std::string& s) {
    Form f;
    size_t i = 0;
    while (i < s.size()) {
        const bool starts = digit(s[i]) || (s[i] == '.' && i + 1 < s.size() && digit(s[i + 1]));
        if (std::isalpha(static_cast<unsigned char>(s[i]))) {
            // Words are values (month names, "None"), not form; so is the
            // full stop of an abbreviation ("Apr." beside "May").
            while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
            if (i < s.size() && s[i] == '.') ++i;
            f.skeleton += 'a';
            continue;
        }
        if (!starts) {
            f.skeleton += s[i++];
            continue;
        }
        Number n;
        while (i < s.size() &&
               (digit(s[i]) || (s[i] == ',' && i + 1 < s.size() && digit(s[i + 1]) && n.wholeDigits > 0))) {
            if (s[i] == ',')
                n.commas = true;
            else
                ++n.wholeDigits;
            ++i;
        }
        if (i + 1 < s.size() && s[i] == '.' && digit(s[i + 1])) {
            ++i;
            n.zeros = true;
            while (i < s.size() && digit(s[i])) {
                if (s[i] != '0') n.zeros = false;
                ++n.decimals;
                ++i;
            }
        }
        f.skeleton += '#';
        f.numbers.push_back(n);
    }
    return f;
}

// Whole digits and commas are not compared, so "$980.00" and "$1,250.00" share a form; grouping is
// judged apart in KeyStandsOut.
bool SameForm(const Form& a, const Form& b) {
    if (a.skeleton != b.skeleton || a.numbers.size() != b.numbers.size()) return false;
    for (size_t i = 0; i < a.numbers.size(); ++i)
        if (a.numbers[i].decimals != b.numbers[i].decimals || a.numbers[i].zeros != b.numbers[i].zeros) return false;
    return true;
}

std::int64_t Power10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// x rounded to a multiple of `step`, halves up (x >= 0).
std::int64_t HalfUp(std::int64_t x, std::int64_t step) { return (x + step / 2) / step * step; }

}  // namespace

// Cents with key 1250: drawn 1999 must be shown as 1999, while drawn 2000 is whole and may show
// 1901..1999, moved down toward the key. With keyPlaces 1, step is 10 and span 20, so only 1990
// passes. Key 1200 wants drawn 1249 shown as 1200.
bool OnKeyStep(std::int64_t shown, std::int64_t drawn, std::int64_t key, int places, int keyPlaces) {
    const std::int64_t whole = Power10(places), step = Power10(places - keyPlaces);
    if (key % whole == 0) return shown == HalfUp(drawn, whole);
    const std::int64_t r = HalfUp(drawn, step);
    if (r % whole != 0) return shown == r;
    // r is whole and key is not here, so r never equals key; off is the move toward the key.
    const std::int64_t off = (shown - r) * (r < key ? 1 : -1);
    const std::int64_t span = keyPlaces == 1 ? 2 * step : std::min(whole, 100 * step);
    return off % step == 0 && off >= step && off < span;
}

bool OnKeyStepOfAny(std::int64_t shown, const std::set<std::int64_t>& drawn, std::int64_t key) {
    for (std::int64_t d : drawn)
        if (OnKeyStep(shown, d, key)) return true;
    return false;
}

std::int64_t KeyStepSlack(std::int64_t key, int places) {
    const std::int64_t whole = Power10(places);
    return key % whole == 0 ? whole / 2 : 0;
}

std::string KeyStandsOut(const std::array<std::string, 6>& choices, int key) {
    std::array<Form, 5> forms;
    // Slot 0 stays empty so indices match choices 1..4; choices 0 and 5 are never read.
    for (int k = 1; k <= 4; ++k) forms[size_t(k)] = FormOf(choices[size_t(k)]);
    bool shared = false;
    for (int k = 1; k <= 4; ++k)
        if (k != key && SameForm(forms[size_t(key)], forms[size_t(k)])) shared = true;
    if (!shared) return "the key " + choices[size_t(key)] + " is written unlike every other choice";
    // One grouping rule: a number grouped with commas has no ungrouped
    // counterpart of as many digits or more at its place in another choice.
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b) {
            const Form &fa = forms[size_t(a)], &fb = forms[size_t(b)];
            if (fa.skeleton != fb.skeleton) continue;
            // "1,250" against "1250" fails, with four whole digits each; against "950" it passes,
            // as 950 has fewer.
            for (size_t i = 0; i < fa.numbers.size(); ++i)
                if (fa.numbers[i].commas && !fb.numbers[i].commas &&
                    fb.numbers[i].wholeDigits >= fa.numbers[i].wholeDigits)
                    return choices[size_t(a)] + " and " + choices[size_t(b)] + " group thousands by different rules";
        }
    return {};
}

}  // namespace choiceform
