#pragma once
// What the three lessons of the compound-interest unit share: the interest
// tables, the people and the type gate of the problems, the lessons worked
// from a few drawn inputs, the statement printer, and the defaults of their
// worked solutions.
#include <array>
#include <string>
#include <vector>

#include "lessons/frame.h"
#include "lessons/solution.h"
#include "platform/color.h"
#include "runner/choices.h"

namespace compound {

// ---- Tables of one dollar by period and periodic rate ----

// Rows n = 0..50, rate columns k = 1..11. Row 0 holds each column's
// periodic rate as a fraction (.01 .. .12); rows 1..50 the table's value
// for n periods, to five decimal places.
struct RateTable {
    std::array<std::array<double, 12>, 51> v{};
    double at(int n, int k) const { return v[size_t(n)][size_t(k)]; }
};
// The periodic rates of the columns, k = 1..11 (slot 0 unused).
const std::array<double, 12>& TableRates();
// The tables never change: each is worked out once, on first use, and the
// lessons read that one.
// (1 + i)^n: the compound amount of one dollar.
const RateTable& CompoundInterestTable();
// 1 / (1 + i)^n: the present value of one dollar.
const RateTable& PresentValueTable();
// The column whose row-0 rate equals ratePercent / 100 exactly, searched
// from column 1; a rate without a column is an authoring error.
int TableColumn(const RateTable& t, double ratePercent);

// The compound amount of one dollar after n = 1..90 days at 5-1/4 % a year
// compounded daily on a year of 365 days, to nine decimal places.
struct DailyTable {
    std::array<double, 91> v{};  // 1..90
    double at(int days) const { return v[size_t(days)]; }
};
const DailyTable& DailyCompoundInterestTable();

// The tables as the tables document prints them: periods by rate per
// period, and days by the one rate.
inline const std::string kCompoundInterestTitle = "Compound Interest Table";
inline const std::string kPresentValueTitle = "Present Value Table";
inline const std::string kDailyTitle = "Daily Compound Interest Table";
inline constexpr double kDailyRatePercent = 5.25;  // the daily table's yearly rate
plat::RefTable RateTableSheet(const RateTable& t, const std::string& title);
plat::RefTable DailyTableSheet(const DailyTable& t);
// What a problem reads: the number of a rate table for n periods at a rate
// per period in percent, or of the daily table for a number of days.
plat::TableLookup RateTableLookup(const std::string& title, double n, double ratePercent, double value);
plat::TableLookup DailyTableLookup(int days, double value);

// ---- People and problem types ----

const std::array<std::string, 7>& FirstNames();  // 1..6: three men, then three women
const std::array<std::string, 7>& LastNames();   // 1..6

struct Person {
    std::string name;         // "Susan Lopez"
    std::string he = "he";    // "he" / "she"
    std::string his = "his";  // "his" / "her"
    std::string He = "He";    // "He" / "She"
};
// Draws the first name, then the last name (two draws).
Person PickPerson();

// ---- Answers ----

// How the unit's answers in money are written among the choices
// (MoneyChoices): only the mistakes that come out in whole dollars beside a
// key in whole dollars, and with cents beside a key with cents, where there
// are enough of them; against a key in whole dollars with too few, every
// mistake rounded to whole dollars. So the key is never the one choice
// written its way.
inline constexpr MoneyForm kAnswerForm{.alike = MoneyForm::Alike::Whole, .unlike = MoneyForm::Unlike::DropOrRound};

// Whether an amount is `base` times a number of the rate tables (five
// decimals), to the cent, as every amount read from them is: the grid a
// value spread beside such a key keeps to.
bool OnTableGrid(double amount, double base);

// A lesson whose answer is worked from a few drawn inputs (rates, terms,
// amounts); its distractors read the answer worked from other values of
// them.
template <class Problem>
class InputsLesson : public WideBoxLesson {
public:
    Problem p;

    // What is worked from the inputs: of the problem, or of another with
    // other inputs.
    void Compute() { Compute(p); }
    virtual void Compute(Problem& q) const = 0;
};

// ---- Worked solutions ----

// The unit's worked solutions open the wiper box at row 19 and explain in
// Arial 15.
using solution::Solution;

// How far below its formula's first line a worked line in row 18 stands, so
// that it stays clear of the wiper box at row 19.
constexpr double kLastLineBelow = 0.88;
// The wiper row of a text added under the previous one: three lines of it
// fit under a three-line text in the unit's wiper box.
constexpr double kAddedRow = 4;
// The present value lesson's wiper box: from row 19 to just above the
// panel's bottom.
constexpr double kWiperRows = 6.25;

// A formula: its head at (row, col) and its right side after it; the right
// side's start is the mark of the lines worked under it.
solution::Step Formula(double row, double col, const std::string& head, const std::string& rest, int size);

// The actions of `from` added at the end of `to`.
void Append(solution::Step& to, const solution::Step& from);

// The compound amount of a principal from the number of a table: the
// explanation, with the formula "<head> = Principal x Number from table" at
// row 14, column 4, then the amount worked a row under it.
void AppendCompoundAmountSteps(Solution& s, const std::string& head, double principal, double number, double amount);
// The interest earned: the formula "Interest = Compound amount - Principal"
// at (row, 7), the interest worked `below` it, and the result.
void AppendInterestSteps(Solution& s, double row, double below, double principal, double amount, double interest);

// How a worked solution reads a rate table: "We can refer to <table> to find
// the number we will use to calculate the <what>.", then where to look for
// the rate per period r (in percent) and N periods; and "The number for ~r%~
// and N periods is F."
std::string ReadTableText(const std::string& table, const std::string& what, const std::string& r,
                          const std::string& N);
std::string TableNumberText(const std::string& r, const std::string& N, const std::string& F);

}  // namespace compound
