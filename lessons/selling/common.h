#pragma once
// What the lessons of the selling unit share: the cost-markup-selling price
// table and its answer lines, the statement and concept printers, and the
// steps of their worked solutions.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lessons/frame.h"
#include "lessons/solution.h"
#include "lessons/stores.h"
#include "platform/color.h"
#include "runner/choices.h"

namespace selling {

constexpr plat::Color kWhite = 0xFFFFFF;
constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kRed = 0x0000FF;
constexpr plat::Color kYellow = 0x00FFFF;
constexpr plat::Color kCyan = 0xFFFF00;
constexpr plat::Color kPanelBlue = 0xFF0000;

// Upper bound of the lessons' own redraw loops; past it a value that
// depends on the draws alone is taken.
constexpr int kMaxRedraws = 200;

// ---- The unit's stores and items ----

using ::StoreNames;  // the stores the problems are set in
// The two items of each store (store 1 to 6, item 1 to 2; 0 unused).
const std::array<std::array<std::string, 3>, 7>& ItemNames();

// ---- Texts ----

// "25%".
std::string PercentText(double percent);
// "0.25": a percent as a decimal rate.
std::string RateText(double percent);
// A dollar amount with cents, right-aligned in 7 characters.
std::string Pad7Money(double amount);

// ---- Choices ----

// Choices 1..n of an answer that takes few values, each with its share of
// the keys: slot 1 `format(key)`, the others other values of `shares`. The
// n are drawn as a set in which each value lies n times as often as its
// share (systematic sampling in a drawn order), drawn again until it holds
// the key: then, given the values shown, each is the key equally often.
// Where a value's share is above 1/n of all, or the key does not come up in
// 200 sets, PoolChoices draws them.
void EvenPoolChoices(ChoiceTexts& choices, double key, const std::vector<std::pair<double, double>>& shares,
                     const std::function<std::string(double)>& format, int n = 4);

// How an amount in cents is written, as far as the form of a choice goes:
// 2 in whole dollars, 1 in whole tens of cents, 0 otherwise. Choices whose
// amounts differ in it are written unlike (a whole "$45.00" beside
// "$44.87"; "8.7%" beside "8.73%").
int CentsShape(double amount);

// ---- Drawing ----

// The statement of a problem: white Arial bold 18 from row 4.5, column 1.
void PrintStatement(const std::string& text);
// The three lines of a cost-markup-selling price table from column 11 on
// rows 8.5, 10 and 12, and the sum line under the markup line.
void ShowTable(const std::array<std::string, 4>& rows);
// A concept paragraph in white Arial bold 18 at the print position.
void ConceptParagraph(const std::string& text);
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
using SolutionStep = solution::Step;
using SolutionAction = solution::Action;

SolutionAction Wiper(const std::string& text);
SolutionAction RedFormula(double row);  // "Selling Price = Cost + Markup"
// The lesson panel in the tutor font: a line word-wrapped from (row, col);
// the print position moved; text printed there (the position kept after
// it, or a new line after it, or word-wrapped); fractions there.
SolutionAction Line(double row, double col, const std::string& text);
SolutionAction At(double row, double col);
SolutionAction On(const std::string& text);
SolutionAction OnLine(const std::string& text);
SolutionAction OnWrap(const std::string& text);
SolutionAction Fraction(const std::string& num, const std::string& den);
SolutionAction Stacked(const std::string& top, const std::string& bottom);
SolutionAction Yellow(double row, double col, const std::string& text);
// A dollar amount in yellow ending in column 28 of the table.
SolutionAction YellowAmount(double row, const std::string& text);
// A label in cyan Arial bold 16 at (row, col).
SolutionAction Label(double row, double col, const std::string& text);
// Rows 13 to 19 painted in the panel's blue.
SolutionAction ClearWork();
// Wiper lines from (row, col) in a colour, Arial bold 15.
SolutionAction WiperLines(double row, double col, const std::string& text, plat::Color colour);
// Rows row to row2 painted in the panel's blue.
SolutionAction ClearRows(double row, double row2);
// A white frame, 2 pixels, cells (row, col) to (row2, col2).
SolutionAction Box(double row, double col, double row2, double col2);
SolutionAction LineStay(double row, double col, const std::string& text);
// A white line, 2 pixels, on row from column col to col2.
SolutionAction Rule(double row, double col, double col2);

// "When working with the cost-markup-selling price table above, ..."
extern const char* const kTableRule;

}  // namespace selling
