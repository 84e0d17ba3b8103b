#pragma once
// What the lessons of the loans unit share: the problem statement's print,
// and worked solutions kept as a list of steps that can be checked without
// drawing and printed one step per pause. A step explains in the wiper box
// and builds formulas in the lesson panel: two-line labels, words and
// values in Arial bold, values placed under the formula's first equals sign
// (the position kept after the formula's first label).
#include <string>
#include <vector>

#include "lessons/frame.h"
#include "platform/color.h"

namespace loans {

constexpr plat::Color kWhite = 0xFFFFFF;
constexpr plat::Color kBlack = 0x000000;
constexpr plat::Color kYellow = 0x00FFFF;
constexpr plat::Color kLightCyan = 0xFFFFC0;

// The times sign in a formula text.
inline const std::string kTimes = "\\215\\";

struct SolutionAction {
    enum Kind {
        WiperText,     // wbWipe, then wbArialPrint(text, 15)
        WiperTextAt,   // wbLocate(row, col), wbArialPrint(text, 15): no wipe
        LessonLocate,  // Locate(row, col)
        Label,         // two-line label text / text2 at the print position
        Words,         // PrintTextInFont(text, row, col, 3, ...); -1, -1: at the print position
        RightWords,    // PrintTextInFont2(text, row, col, 3, ...): ends at column col's right edge, then text2
        Fraction,      // stacked fraction text over text2 at the print position
        KeepPosition,  // the formula position := the end of the last label or words
        SunkenBox,     // isDrawSunkenBox(row, col, row2, col2, colour)
        Sweep,         // WipeAndErase / WipeAndEraseCols down over the panel
    };
    Kind kind;
    std::string text{}, text2{};
    double row = -1, col = -1;
    bool underFormula = false;  // row is an offset from the kept row, col the kept column
    plat::Color colour = kYellow;
    int size = 16;
    // Label and Fraction: the bar's offset and how far the two lines close
    // in on the row (the last two arguments of the fraction printers).
    float barOffset = 0, shift = 0;
    // SunkenBox: the bottom-right cell. Sweep: a strip `height` rows high
    // from (row, col) moves `distance` rows down at `speed`, erasing; `width`
    // columns from col, or the panel's whole width when width is 0.
    double row2 = 0, col2 = 0;
    double width = 0, height = 1, distance = 0;
    int speed = 50;
};
using SolutionStep = std::vector<SolutionAction>;

struct Solution {
    double wiperRow = 19;  // wbPrepare(row, 38, 0, white, black)
    std::vector<SolutionStep> steps;
};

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
SolutionAction KeepPosition();
// A light field with a sunken border from cell (row, col) to (row2, col2).
SolutionAction SunkenBox(double row, double col, double row2, double col2, plat::Color colour = kLightCyan);
// Clears what lies in its path: a strip `height` rows high from row moves
// `distance` rows down, across the whole panel (width 0) or `width` columns
// from col.
SolutionAction SweepDown(double row, double distance, int speed, double height);
SolutionAction SweepDownCols(double row, double col, double width, double distance, int speed, double height);

// Opens the wiper box, then runs the steps, each followed by a pause.
void RunSolution(Visit& v, const Solution& s);

// The statement of a problem: white Arial bold, word-wrapped, from row 4.5.
void PrintStatement(const std::string& text, int size = 18);

// Choice 1 the answer in dollars and cents; choices 2 to 4 each within 10
// percent of it either way (one draw each), all three drawn again while two
// choices show the same value. The key is choice 1.
void MakeVariationChoices(Visit& v, double answer);

// The last wiper text of a solution (where it states the result).
const std::string& LastWiperText(const Solution& s);

}  // namespace loans
