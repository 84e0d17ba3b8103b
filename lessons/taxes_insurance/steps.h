#pragma once
// What the lessons of the taxes and insurance unit share: the four answer
// boxes of their problem screens, rate tables kept as comma-separated text,
// a sentence that begins with a pronoun, and the steps of their worked
// solutions (wiper texts, formula lines in Arial, the light-cyan form).
#include <functional>
#include <string>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/frame.h"
#include "lessons/solution.h"
#include "platform/color.h"

namespace taxins {

constexpr plat::Color kWhite = 0xFFFFFF;
constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kYellow = 0x00FFFF;
constexpr plat::Color kLightCyan = 0xFFFFC0;

// Upper bound of the lessons' own redraw loops.
constexpr int kMaxRedraws = 200;

// Four boxes in two rows of two: row 18, columns 1 and 21, 17 columns wide,
// 50 pixels high, the second row 20 pixels lower.
AnswerBoxParams FourBoxes();

// The numbers of a comma-separated table text, in order. A text that does
// not split into exactly `count` pieces is an authoring error of `where`.
std::vector<double> TableValues(const std::string& text, int count, const std::string& where);

// Choices 1..4 of an answer worked from inputs that take a few values
// (table cells, coverages, face values): `answers[i]` is the amount in money
// worked from the inputs' values numbered i (the answer, or the amount
// `format` writes the answer from), `weights[i]` the chance that a problem
// draws them, `key` the number the problem drew. The key is choice
// 1, `format(answers[key])`; the distractors are the answers of three other
// numbers, drawn with their chances among those whose answers are written
// like the key's (whole dollars or not) and show values of their own. The
// key is then as likely any of the four, and each distractor is the key of a
// problem that differs in these inputs only. Where fewer than three such
// answers exist, SpreadMoneyChoices.
void WrongInputChoices(Visit& v, int key, const std::vector<double>& answers, const std::vector<double>& weights,
                       const std::function<std::string(double)>& format = FormatMoneyCents);

// s with its first character upper-cased ("he" -> "He"); "" stays "".
std::string CapitalizeFirst(const std::string& s);

// The unit's worked solutions open the wiper box at row 20.5 unless a
// lesson says otherwise.
using Action = solution::Action;
using Step = solution::Step;
struct Solution : solution::Solution {
    Solution() { wiperRow = 20.5; }
    // Every text printed on the lesson panel in Arial, in order.
    std::vector<const Action*> PanelTexts() const;
};

using solution::SunkenBox;
using solution::WiperText;
Action WiperTextAt(double row, double col, const std::string& text, int size);
// At (row, col); col 0: centred; row and col -1: where the last text ended,
// whatever ran in between.
Action PanelText(const std::string& text, double row, double col, plat::Color colour, int size, double dy = 3);
// At the formula mark's column, `rowsBelow` rows under it.
Action MarkedText(const std::string& text, double rowsBelow, plat::Color colour, int size, double dy = 3);
Action RightText(const std::string& text, double row, double rightCol, plat::Color colour, int size, double dy = 3);
// Two lines without a bar, placed at (row, col) first when row > 0.
Action StackedLabel(const std::string& top, const std::string& bottom, double row, double col, plat::Color colour,
                    int size);
// At the lesson print position as the printer before it left it, in the
// same step (a fraction leaves no text end behind).
Action TextHere(const std::string& text, plat::Color colour, int size, double dy = 3);
// A stacked fraction with its bar at the print position.
Action FractionHere(const std::string& top, const std::string& bottom, plat::Color colour, int size);
Action MarkFormula();
// A bar `thickness` pixels high from column col to column col2, its top at
// the middle of row `row` (the rule under a column of amounts).
Action Rule(double row, double col, double col2, int thickness, plat::Color colour);

// A paragraph of a concept screen or a statement: Arial bold, white, at the
// print position, word-wrapped between the lesson panel's margins.
void PrintParagraph(const std::string& text, int size);

}  // namespace taxins
