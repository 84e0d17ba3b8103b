/*
 * Shared helpers for the selling lessons: item names, padded money text, drawing the
 * cost-markup-selling price table and its formula, and filling answer choices. EvenPoolChoices
 * keeps each EvenPool it builds in a static list and reuses it when the same count and shares come
 * back. If no even set is drawn, it hands the work to PoolChoices. ChoiceSetWriter writes the key
 * into choice 1 when it is built. Each put then fills the next slot from 2 upward and records the
 * value and whether it is whole, which shown uses to compare later candidates.
 */
#include "lessons/selling/common.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/lines.h"
#include "engine/text/anybox.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "runner/random.h"

namespace selling {

const std::array<std::array<std::string, 3>, 7>& ItemNames() {
    static const std::array<std::array<std::string, 3>, 7> names = {{{},
                                                                     {"", "car tire", "car battery"},
                                                                     {"", "table lamp", "rocking chair"},
                                                                     {"", "printer cartridge", "paper shredder"},
                                                                     {"", "baseball mitt", "baseball bat"},
                                                                     {"", "coffee maker", "microwave"},
                                                                     {"", "men's shirt", "lady's blouse"}}};
    return names;
}

const char* const kTableRule =
    "When working with the cost-markup-selling price table above, remember "
    "that \\rcost plus markup equals selling price\\z.  This is true both for dollar amounts "
    "and percents.";

std::string Pad7Money(double amount) {
    const std::string m = FormatMoneyCents(amount);
    // Pads with spaces to a width of 7; text already 7 or more characters long gets no padding,
    // and the size check keeps the unsigned subtraction from wrapping.
    return std::string(m.size() < 7 ? 7 - m.size() : 0, ' ') + m;
}

void ShowTable(const std::array<std::string, 4>& rows) {
    // Index 0 is unused, so row[k] lines up with rows[k] for k from 1 to 3.
    static const double row[4] = {0, 8.5, 10, 12};
    for (int k = 1; k <= 3; ++k) {
        Locate(row[k], 11);
        isPrint(rows[size_t(k)]);
    }
    isDrawHorizLine(11, 11, 28, 2);
}

void ConceptFormula(double row) {
    PrintTextInFont("Cost + Markup = Selling Price", float(row), 0, 3, plat::colors::Yellow, "Arial", true, 24);
}

void EvenPoolChoices(ChoiceTexts& choices, double key, const std::vector<std::pair<double, double>>& shares,
                     std::string (*format)(double), int n) {
    std::array<double, 5> values;
    // Room for five values, of which n - 1 are drawn because slot 1 holds the key: n of 4 draws 3,
    // and n of 1 or less draws none.
    const std::span<double> drawn(values.data(), size_t(std::clamp(n - 1, 0, 5)));
    // (The lessons draw from a few pools again and again: each is worked
    // once and kept.)
    static std::vector<EvenPool> pools;
    // A pool is matched on both n and shares, so the same shares with another count build a
    // separate pool.
    const EvenPool* pool = nullptr;
    for (const EvenPool& kept : pools)
        if (kept.n == n && kept.shares == shares) pool = &kept;
    // The pointer is taken after emplace_back, so any reallocation has already happened when it is
    // used.
    if (!pool) pool = &pools.emplace_back(shares, n);
    if (EvenPoolValues(key, *pool, drawn)) {
        choices[1] = format(key);
        for (size_t k = 0; k < drawn.size(); ++k) choices[k + 2] = format(drawn[k]);
        return;
    }
    PoolChoices(choices, key, shares, format, n);
}

std::string WholePercentText(double percent) {
    static const std::array<std::string, 101> texts = [] {
        std::array<std::string, 101> t;
        for (size_t i = 0; i < t.size(); ++i) t[i] = PercentText(double(i));
        return t;
    }();
    // A whole percent from 0 to 100 reads the table built once, so 35 returns texts[35]; 12.5 or
    // -5 falls through to PercentText.
    if (percent >= 0 && percent <= 100 && double(size_t(percent)) == percent) return texts[size_t(percent)];
    return PercentText(percent);
}

std::vector<std::pair<double, double>> RoundedDrawShares(int lo, int hi, int unit) {
    std::vector<std::pair<double, double>> shares;
    // Each integer in [lo, hi] carries an equal share: lo 25 and hi 40 give 16 draws of 1/16 each.
    // Because x rises, values that round alike come one after another, so checking only the last
    // entry merges them.
    const double each = 1.0 / (hi - lo + 1);
    for (int x = lo; x <= hi; ++x) {
        const double value = RoundToMultiple(x, unit);
        if (shares.empty() || shares.back().first != value) shares.push_back({value, 0});
        shares.back().second += each;
    }
    return shares;
}

solution::Action RedFormula(double row) {
    return solution::WiperMarkup(row, 10, "Selling Price = Cost + Markup", plat::colors::Red, 15);
}

solution::Action YellowAmount(double row, const std::string& text) {
    // Starting at 29 minus the length right-aligns the text, so a 7-character amount takes columns
    // 22 to 28.
    return solution::PrintAt(row, 29 - double(text.size()), text, plat::colors::Yellow);
}

bool TextsAlike(double a, double b, std::string (*format)(double)) { return format(a) == format(b); }

// Every choice and mistake name is cleared first, so nothing from a previous set survives; slot_
// starts at 2.
ChoiceSetWriter::ChoiceSetWriter(Visit& v, double key, std::string (*format)(double), std::optional<double> avoid)
    : v_(v), format_(format), avoid_(avoid), avoidWhole_(avoid && WholeAmount(*avoid)) {
    for (size_t k = 0; k < v.Choices.size(); ++k) {
        v.Choices[k].clear();
        v.ChoiceMistakes[k].clear();
    }
    v.Choices[1] = format(key);
    values_[1] = key;
    whole_[1] = WholeAmount(key);
}

void ChoiceSetWriter::put(double value, std::string_view name) {
    // Each put advances slot_ by one, and the arrays end at index 4, so callers stop once full()
    // is true.
    values_[slot_] = value;
    whole_[slot_] = WholeAmount(value);
    v_.Choices[slot_] = format_(value);
    v_.ChoiceMistakes[slot_++] = name;
}

}  // namespace selling
