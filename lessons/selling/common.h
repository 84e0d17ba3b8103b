#pragma once
// What the lessons of the selling unit share: the cost-markup-selling price
// table and its answer lines, the statement and concept printers, and
// worked solutions kept as a list of steps that can be checked without
// drawing and printed one step per pause.
#include <array>
#include <string>
#include <vector>

#include "lessons/frame.h"
#include "lessons/stores.h"
#include "platform/color.h"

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

// The offset of a percent distractor: 5, 10 or 15 points either way,
// drawn again while it is 0.
int PercentOffset();

// ---- Worked solutions ----

struct SolutionAction {
    enum Kind {
        WiperText,      // wbWipe, then wbArialPrint(text, 15)
        WiperFormula,   // wbLocate(row, 10), the text in red Arial bold 15
        Line,           // Locate(row, col), WordWrap(text)
        At,             // Locate(row, col)
        On,             // isPrints(text) at the print position
        OnLine,         // isPrint(text) at the print position
        OnWrap,         // WordWrap(text) at the print position
        Fraction,       // isPrintFraction(text, text2) at the print position
        Stacked,        // isPrintFractionNoBar(text, text2) at the print position
        Yellow,         // Locate(row, col), isColorPrint(text, yellow)
        Label,          // Locate(row, col), text in cyan Arial bold 16
        ClearWork,      // rows 13 to 19 painted in the panel's blue
        WiperLines,     // wbLocate(row, col), the text in colour, Arial bold 15
        ClearRows,      // rows row to row2 painted in the panel's blue
        Box,            // a white frame, 2 pixels, cells (row, col) to (row2, col2)
        LineStay,       // Locate(row, col), WordWraps(text)
        Rule,           // a white line, 2 pixels, on row from column col to col2
    };
    Kind kind = WiperText;
    std::string text, text2;
    double row = 0, col = 0;
    double row2 = 0, col2 = 0;
    plat::Color colour = kRed;
};
using SolutionStep = std::vector<SolutionAction>;

struct Solution {
    double wiperRow = 20;  // wbPrepare(wiperRow, 38, 0, white, black)
    std::vector<SolutionStep> steps;
    // Every text of the given kind, in order.
    std::vector<std::string> Texts(SolutionAction::Kind kind) const;
};

SolutionAction Wiper(const std::string& text);
SolutionAction RedFormula(double row);  // "Selling Price = Cost + Markup"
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
SolutionAction Label(double row, double col, const std::string& text);
SolutionAction ClearWork();
SolutionAction WiperLines(double row, double col, const std::string& text, plat::Color colour);
SolutionAction ClearRows(double row, double row2);
SolutionAction Box(double row, double col, double row2, double col2);
SolutionAction LineStay(double row, double col, const std::string& text);
SolutionAction Rule(double row, double col, double col2);

// Opens the wiper box (38 columns), then runs the steps, each
// followed by a pause.
void RunSolution(Visit& v, const Solution& s);

// "When working with the cost-markup-selling price table above, ..."
extern const char* const kTableRule;

}  // namespace selling
