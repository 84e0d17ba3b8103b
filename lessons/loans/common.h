#pragma once
// What the lessons of the loans unit share: the problem statement's print,
// the answer choices, and the steps of their worked solutions. A step
// explains in the wiper box and builds formulas in the lesson panel:
// two-line labels, words and values in Arial bold, values placed under the
// formula's first equals sign (the position kept after the formula's first
// label).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lessons/frame.h"
#include "lessons/solution.h"
#include "platform/color.h"
#include "runner/choices.h"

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

// ---- Answer choices ----

// Choices worked from a wrong value of one input: choice 1 `format(input)`,
// choices 2 to 4 `format` of three other values of `pool`, each drawn with
// its weight (how often the problems draw it), so that a value is as often
// a distractor as a key. Where two choices then show one value, or none of
// the distractors is written like the key (an amount that comes out in
// whole dollars beside amounts in cents), `moved(x)` of the key's amount
// `amount` and of three values of it moved by whole dollars instead
// (`moved(amount)` must be the key's text). The key is choice 1.
void WrongInputChoices(Visit& v, double input, const std::vector<std::pair<double, double>>& pool,
                       const std::function<std::string(double)>& format, double amount,
                       const std::function<std::string(double)>& moved);

// Whether one of choices 2 to 4 is written like choice 1: as many numbers,
// each with as many decimals, whole (all decimals zeros) where the key's is.
bool KeyFormShared(const ChoiceTexts& choices);

}  // namespace loans
