#pragma once
// What the four lessons of the buying unit share: series discounts, the
// calendar without a year, answer choices compared by the value a student
// reads, bounded redraws, and the steps their worked solutions share.
#include <array>
#include <string>
#include <vector>

#include "lessons/frame.h"
#include "lessons/solution.h"
#include "platform/color.h"

namespace buying {

// Upper bound of every redraw loop. Past it a lesson falls back to values
// that depend on the problem alone (and so on the seed alone).
constexpr int kMaxRedraws = 200;

// ---- Series discounts (invoices, single discount equivalents) ----

struct SeriesDiscount {
    int count = 2;
    std::array<int, 4> d{};  // 1..count: whole percents, multiples of 5

    // "25/10", "20/10/5".
    std::string Text() const;
    // Product of the complements, in order, unrounded.
    double NetCostEquivalent() const;
};

// Draws the discount count and the discounts: two discounts redrawn while
// the second is above the first; three discounts 15..25, 5..15, 5..15.
void DrawSeriesDiscount(SeriesDiscount& s);

// ---- Calendar of one year of 365 days, no year ----

const std::array<std::string, 13>& MonthAbbrev();    // 1..12: "Jan." .. "Dec."
const std::array<std::string, 13>& MonthFullName();  // 1..12
const std::array<int, 13>& DaysInMonth();            // 1..12, February 28

// The date days after month/day: "Mar. 31". A sum equal to the month's
// length stays in that month.
std::string DateAfterDays(int month, int day, int days);
// text, hard blanks (character 255), text2: exactly width characters.
std::string PadToColumn(const std::string& text, const std::string& text2, int width);

// ---- Worked solutions ----

using solution::Solution;  // each lesson sets its wiper box row
using SolutionStep = solution::Step;
using SolutionAction = solution::Action;
using solution::WiperText;

// A formula in black in the wiper box at (row, col).
SolutionAction WiperFormula(double row, double col, const std::string& text, int size, double rightMargin);
// Lesson panel lines in the tutor font: word-wrapped from (row, col); the
// same with the print position kept after the text; and that from where
// the last one ended.
SolutionAction LessonLine(double row, double col, const std::string& text);
SolutionAction LessonLineStay(double row, double col, const std::string& text);
SolutionAction LessonLineOn(const std::string& text);

// The concept paragraphs: Arial bold 18, white, at the print position,
// each followed by a pause, two rows between them.
constexpr plat::Color kWhite = 0xFFFFFF;
constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kBlueText = 0xFF0000;  // RGB(0, 0, 255)

// A statement in Arial bold 18, white, from the print position.
void PrintStatement(const std::string& text, double rightMargin);

// ---- Steps shared by the series-discount lessons ----

// Percent, decimal, complement and check texts of discount k.
std::string PercentText(int discount);     // "25%"
std::string DecimalText(int discount);     // "0.25"
std::string ComplementText(int discount);  // "0.75"

// The complement explanation and, for each discount, its four steps at the
// given rows (1..count).
void AppendComplementSteps(Solution& sol, const SeriesDiscount& s, const std::array<double, 4>& rows, int size);
// "We can find the net cost equivalent by multiplying the complements.",
// the product line at row a and "= " + NCE under its equals sign.
void AppendProductSteps(Solution& sol, const SeriesDiscount& s, double a, int size);

// ---- Steps shared by the cash-discount lessons ----

// The DISCOUNT box from row 10.2, column 24 to row2, column 38 with its
// heading, and one discount line in it.
SolutionStep DiscountBoxStep(double row2, const std::string& firstLine);
SolutionAction DiscountLine(double row, const std::string& text);
// "We can calculate the discount as follows:" and the formula at wiper row 3,
// column 5.
SolutionStep DiscountCalcStep(int percent, double invoiceAmount, double discount, int textSize, int formulaSize,
                              double rightMargin);

}  // namespace buying
