#pragma once
// What the lessons of the taxes and insurance unit share: the four answer
// boxes of their problem screens, rate tables kept as comma-separated text,
// a sentence that begins with a pronoun, and worked solutions kept as a
// list of steps (wiper texts, formula lines in Arial, the light-cyan form)
// that a test can read without drawing and the lesson prints one step per
// pause.
#include <string>
#include <vector>

#include "lessons/frame.h"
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

// Choice 1 the answer in dollars and cents, choices 2 to 4 each within 10
// percent of it (one draw each), all three drawn again while two choices show
// the same value; the key is choice 1. With wholeDollars each distractor is
// cut down to whole dollars (still shown with ".00"). Returns the number of
// fills.
int MakeVariationChoices(Visit& v, double answer, bool wholeDollars = false);

// s with its first character upper-cased ("he" -> "He"); "" stays "".
std::string CapitalizeFirst(const std::string& s);

// One thing a worked solution prints.
struct Action {
    enum Kind {
        Wiper,      // wbWipe, then wbArialPrint(text, size)
        WiperAt,    // wbLocate(row, col), then wbArialPrint(text, size), no wipe
        Text,       // PrintTextInFont(text, row, col, dy, colour, Arial bold size)
        TextRight,  // PrintTextInFont2(text, row, col, dy, ...): ends at column col's right edge
        Stacked,    // Locate(row, col) when row > 0, then PrintFractionInFont2(text over text2, ... 0, 0, 0.5)
        Mark,       // the formula mark := the end of the last text (gFractionEndRow/Col)
        Box,        // isDrawSunkenBox(row, col, row2, col2, colour)
        Rule,       // isDrawHorizLineWithColor(row, col, col2, thickness, colour)
        Fraction,   // PrintFractionInFont(text over text2, ... 0, -0.1, 0.3) at the print position
    };
    Kind kind = Wiper;
    std::string text, text2;
    double row = -1, col = -1;
    double dy = 3;
    plat::Color colour = kWhite;
    int size = 16;
    bool fromMark = false;  // Text: row is mark row + row, col the mark column
    bool here = false;      // Text: at the lesson print position as it stands (row, col unused)
    double row2 = 0, col2 = 0;
    int thickness = 2;  // Rule
};
using Step = std::vector<Action>;  // followed by one pause

struct Solution {
    double wiperRow = 20.5;  // wbPrepare(row, 38, 0, white, black)
    std::vector<Step> steps;

    // The wiper texts in order (what the student reads in the box).
    std::vector<std::string> WiperTexts() const;
    // Every text printed on the lesson panel, in order.
    std::vector<const Action*> PanelTexts() const;
};

Action WiperText(const std::string& text, int size);
Action WiperTextAt(double row, double col, const std::string& text, int size);
// At (row, col); row and col -1: at the print position; col 0: centred.
Action PanelText(const std::string& text, double row, double col, plat::Color colour, int size, double dy = 3);
// At the formula mark's column, `rowsBelow` rows under it.
Action MarkedText(const std::string& text, double rowsBelow, plat::Color colour, int size, double dy = 3);
Action RightText(const std::string& text, double row, double rightCol, plat::Color colour, int size, double dy = 3);
Action StackedLabel(const std::string& top, const std::string& bottom, double row, double col, plat::Color colour,
                    int size);
// At the lesson print position as the printer before it left it, in the
// same step (a fraction leaves no text end behind).
Action TextHere(const std::string& text, plat::Color colour, int size, double dy = 3);
// A stacked fraction with its bar at the print position.
Action FractionHere(const std::string& top, const std::string& bottom, plat::Color colour, int size);
Action MarkFormula();
Action SunkenBox(double row, double col, double row2, double col2, plat::Color colour);
// A bar `thickness` pixels high from column col to column col2, its top at
// the middle of row `row` (the rule under a column of amounts).
Action Rule(double row, double col, double col2, int thickness, plat::Color colour);

// Opens the wiper box at s.wiperRow, then prints the steps, each followed by
// a pause.
void RunSolution(Visit& v, const Solution& s);

// A paragraph of a concept screen or a statement: Arial bold, white, at the
// print position, word-wrapped between the lesson panel's margins.
void PrintParagraph(const std::string& text, int size);

}  // namespace taxins
