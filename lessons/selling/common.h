#pragma once
// What the lessons of the selling unit share: the cost-markup-selling price
// table and its answer lines, the statement and concept printers, and the
// wiper box row and the two layouts of their worked solutions.
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lessons/frame.h"
#include "lessons/solution.h"
#include "lessons/stores.h"
#include "platform/color.h"
#include "runner/choices.h"

namespace selling {

// Upper bound of the lessons' own redraw loops; past it a value that
// depends on the draws alone is taken.
constexpr int kMaxRedraws = 200;

// ---- The unit's stores and items ----

using ::StoreNames;  // the stores the problems are set in
// The two items of each store (store 1 to 6, item 1 to 2; 0 unused).
const std::array<std::array<std::string, 3>, 7>& ItemNames();

// ---- Texts ----

// A dollar amount with cents, right-aligned in 7 characters.
std::string Pad7Money(double amount);

// ---- Choices ----

// Choices 1..n of an answer that takes few values, each with its share of
// the keys: slot 1 `format(key)`, the others the values of EvenPoolValues'
// set, so that, given the values shown, each is the key equally often.
// Where that draws no set, PoolChoices draws them.
void EvenPoolChoices(ChoiceTexts& choices, double key, const std::vector<std::pair<double, double>>& shares,
                     std::string (*format)(double), int n = 4);

// PercentText, the whole percents 0% to 100% written once.
std::string WholePercentText(double percent);

// ---- Drawing ----

// The three lines of a cost-markup-selling price table from column 11 on
// rows 8.5, 10 and 12, and the sum line under the markup line.
void ShowTable(const std::array<std::string, 4>& rows);
// "Cost + Markup = Selling Price" in yellow Arial bold 24, centred on row.
void ConceptFormula(double row);

// ---- Draws ----

// Each value RoundToMultiple(Rand(lo, hi), unit) can give, with its share of
// the draws (the values a choice pool draws from with the keys' weights).
std::vector<std::pair<double, double>> RoundedDrawShares(int lo, int hi, int unit);

// ---- Worked solutions ----

// The unit's worked solutions open the wiper box at row 20 unless a lesson
// says otherwise, and explain in Arial 15.
struct Solution : solution::Solution {
    Solution() { wiperRow = 20; }
};

// "Selling Price = Cost + Markup" in red in the wiper box at row, column 10.
solution::Action RedFormula(double row);
// A dollar amount in yellow ending in column 28 of the table.
solution::Action YellowAmount(double row, const std::string& text);

// "When working with the cost-markup-selling price table above, ..."
extern const char* const kTableRule;

// A candidate for one side of the key in a rank-first draw
// (DrawRankThenSides): a mistake's name and value, or, with a value below
// 0, a value to be spread on its side once taken (-1 below the key, -2
// above).
struct SideCandidate {
    const std::string* name;
    double value, weight;
    int family = 0;
};

// Whether `a` and `b`, written in `format`, read alike.
bool TextsAlike(double a, double b, std::string (*format)(double));
// A whole amount well within what the money formats write to the cent: two
// such amounts that differ are written differently.
inline bool WholeAmount(double x) { return std::fabs(x) < 1e9 && x == std::floor(x); }
// Whether `a` and `b` are written alike in `format` (a money format):
// equal values are, and two whole amounts that differ are not, so only
// other values are written out to be compared.
inline bool WrittenAlike(double a, double b, std::string (*format)(double)) {
    if (a == b) return true;
    if (WholeAmount(a) && WholeAmount(b)) return false;
    return TextsAlike(a, b, format);
}

// The choices of a rank-first draw of whole amounts, written one by one:
// the key in choice 1, each value after it in `format` with its name, none
// showing a value written before it (or `avoid`, where given).
class ChoiceSetWriter {
public:
    ChoiceSetWriter(Visit& v, double key, std::string (*format)(double), std::optional<double> avoid = {});
    // (Told by value: see WrittenAlike.)
    bool shown(double value) const {
        const bool whole = WholeAmount(value);
        auto alike = [&](double other, bool otherWhole) {
            return value == other || (!(whole && otherWhole) && TextsAlike(value, other, format_));
        };
        if (avoid_ && alike(*avoid_, avoidWhole_)) return true;
        for (size_t j = 1; j < slot_; ++j)
            if (alike(values_[j], whole_[j])) return true;
        return false;
    }
    bool full() const { return slot_ > 4; }
    // The value each choice written shows (1..4).
    const std::array<double, 5>& values() const { return values_; }
    void put(double value, std::string_view name);
    // The draw's put of a candidate: a mistake's value where not shown yet,
    // or a value `spread` puts on the candidate's side.
    template <class Spread>
    void putCandidate(const SideCandidate& c, Spread&& spread) {
        if (c.value < 0) {
            spread(c.value < -1.5 ? 1 : -1);
            return;
        }
        if (!shown(c.value)) put(c.value, *c.name);
    }

private:
    Visit& v_;
    std::string (*format_)(double);
    std::optional<double> avoid_;
    bool avoidWhole_ = false;
    // The value of each choice written (1..4), and whether it is whole.
    std::array<double, 5> values_{};
    std::array<bool, 5> whole_{};
    size_t slot_ = 2;
};

}  // namespace selling
