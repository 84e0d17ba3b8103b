#pragma once
// What the lessons of the loans unit share: the problem statement's print,
// the answer choices, and the steps of their worked solutions. A step
// explains in the wiper box and builds formulas in the lesson panel:
// two-line labels, words and values in Arial bold, values placed under the
// formula's first equals sign (the position kept after the formula's first
// label).
#include <string>
#include <vector>

#include "lessons/frame.h"
#include "lessons/solution.h"
#include "platform/color.h"

namespace loans {

constexpr plat::Color kWhite = 0xFFFFFF;
constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kYellow = 0x00FFFF;
constexpr plat::Color kLightCyan = 0xFFFFC0;

// The times sign in a formula text.
inline const std::string kTimes = "\\215\\";

using solution::Solution;  // the wiper box at row 19 unless a lesson says otherwise
using SolutionStep = solution::Step;
using SolutionAction = solution::Action;

// Wiper texts in Arial 15: after a wipe, or at (row, col) without one.
SolutionAction WiperText(const std::string& text);
SolutionAction WiperTextAt(double row, double col, const std::string& text);
SolutionAction LessonLocate(double row, double col);
// A yellow two-line label, Arial bold 16.
SolutionAction Label(const std::string& top, const std::string& bottom);
// A two-line label in a colour and size, its lines `shift` rows in from the
// rows above and below the print position.
SolutionAction Label(const std::string& top, const std::string& bottom, plat::Color colour, int size, float shift);
// Words at (row, col) (or at the print position with -1, -1).
SolutionAction Words(const std::string& text, double row = -1, double col = -1, plat::Color colour = kYellow,
                     int size = 16);
// White values `rowOffset` rows below the kept formula row, at its column.
SolutionAction UnderFormula(const std::string& text, double rowOffset);
// Words ending at the right edge of column rightCol, then `tail` (not
// counted in the alignment): amounts set flush right in a column.
SolutionAction RightWords(const std::string& text, double row, double rightCol, plat::Color colour, int size,
                          const std::string& tail = "");
SolutionAction Fraction(const std::string& num, const std::string& den, plat::Color colour);
SolutionAction Fraction(const std::string& num, const std::string& den, plat::Color colour, int size, float barOffset,
                        float shift);
// The formula position := the end of the last label or words.
SolutionAction KeepPosition();
// A light field with a sunken border from cell (row, col) to (row2, col2).
SolutionAction SunkenBox(double row, double col, double row2, double col2, plat::Color colour = kLightCyan);
// Clears what lies in its path: a strip `height` rows high from row moves
// `distance` rows down, across the whole panel (width 0) or `width` columns
// from col.
SolutionAction SweepDown(double row, double distance, int speed, double height);
SolutionAction SweepDownCols(double row, double col, double width, double distance, int speed, double height);

// The statement of a problem: white Arial bold, word-wrapped, from row 4.5.
void PrintStatement(const std::string& text, int size = 18);

// Choice 1 the answer in dollars and cents; choices 2 to 4 each within 10
// percent of it either way (one draw each), all three drawn again while two
// choices show the same value. The key is choice 1.
void MakeVariationChoices(Visit& v, double answer);

}  // namespace loans
