#pragma once
// A worked solution kept as a list of steps: what each step prints or draws
// is data that a test can read without drawing, and Run performs the steps
// in order, one pause after each. Every lesson builds its solution from
// these kinds; a unit adds only its defaults (sizes, colours, its wiper
// box row) and the layouts that are its own.
//
// The wiper box explains, the lesson panel shows the work: lines in the
// tutor font (placed by Locate, printed or word-wrapped), lines and
// fractions in Arial bold (placed at a row and column, at the print
// position, or under the formula mark), and drawings (boxes, rules,
// headings, sweeps, and a unit's own layouts, such as a table in a box of
// its own scale).
#include <functional>
#include <string>
#include <vector>

#include "lessons/frame.h"
#include "platform/color.h"

namespace solution {

struct Action {
    enum Kind {
        // The wiper box.
        WiperText,    // wbWipe, then wbArialPrint(text, size)
        WiperAt,      // wbLocate(row, col), then wbArialPrint(text, size): no wipe
        WiperMarkup,  // wbLocate(row, col), then the text in colour, Arial bold size, rightMargin
        // The lesson panel in the tutor font; with `locate`, Locate(row, col) first.
        Locate,         // Locate(row, col)
        Wrap,           // WordWrap(text)
        WrapStay,       // WordWraps(text): the print position stays after the text
        Print,          // isPrint(text)
        Prints,         // isPrints(text)
        ColourPrint,    // isColorPrint(text, colour)
        TutorFraction,  // isPrintFraction(text over text2), closing in by `squeeze`
        TutorStacked,   // isPrintFractionNoBar(text over text2), closing in by `squeeze`
        // The lesson panel in Arial bold.
        PanelMarkup,  // (Locate with `locate`) the text in colour, size, word-wrapped between the margins
        Text,         // PrintTextInFont(text) at the place `from` names, dy pixels lower
        TextRight,    // PrintTextInFont2(text) ending at column col's right edge, then text2 when given
        Fraction,     // PrintFractionInFont(text over text2) at the print position
        Stacked,      // (Locate with `locate`) PrintFractionInFont2(text over text2): no bar, its end kept
        Mark,         // the formula mark := the end of the last Arial text
        // Drawings in the lesson panel.
        SunkenBox,   // isDrawSunkenBox(row, col, row2, col2, colour)
        FilledBox,   // isDrawBoxFilled(row, col, row2, col2, colour)
        Frame,       // isDrawBox(row, col, row2, col2, colour, thickness)
        Rule,        // isDrawHorizLine(row, col, col2, thickness) in the panel's drawing colour
        ColourRule,  // isDrawHorizLineWithColor(row, col, col2, thickness, colour)
        Heading,     // PrintNiceHeading in the lesson panel: colour with a yellow shadow, Arial bold size
        Note,        // note label `index` prepared at (row, col): text in colour on `back`, Arial bold size; then shown
        HideNote,    // note label `index` hidden
        Sweep,       // a strip `height` rows high from (row, col) moves `distance` rows down, erasing;
                     // `width` columns from col, or the panel's whole width when width is 0
        Colour,      // SetColor(colour): the panel's tutor-font and drawing colour from here on
        // A layout of the unit's own (a table in a box of its own scale): `draw`
        // draws it; `text` tells what it shows.
        Own,
    };
    // Where a Text goes.
    enum From {
        Given,     // (row, col); -1, -1 the print position, column 0 centred
        FromMark,  // `row` rows below the formula mark, at its column
        LastEnd,   // where the last Arial text ended, whatever ran in between
    };
    Kind kind = WiperText;
    std::string text, text2;
    double row = -1, col = -1;
    bool locate = false;
    From from = Given;
    bool marks = false;  // after it, the formula mark := the end of this text
    plat::Color colour = plat::colors::White;
    int size = 16;
    double dy = 3;
    // Fractions: the bar's offset and how far the two lines close in.
    float barOffset = 0, squeeze = 0;
    double rightMargin = 0;
    double row2 = 0, col2 = 0;
    int thickness = 2;
    double width = 0, height = 1, distance = 0;
    int speed = 50;
    int index = 0;               // Note, HideNote
    plat::Color back = 0;        // Note
    std::function<void()> draw;  // Own
};
using Step = std::vector<Action>;  // followed by one pause

struct Solution {
    double wiperRow = 19;  // wbPrepare(wiperRow, 38, wiperRows, white, black)
    double wiperRows = 0;  // the wiper box's height in rows; 0: to the panel's bottom
    std::vector<Step> steps;

    // Every text of the given kind, in order.
    std::vector<std::string> Texts(Action::Kind kind) const;
    // Those placed at a row and column first (located), or those printed at
    // the print position as it stood.
    std::vector<std::string> Texts(Action::Kind kind, bool located) const;
    // The texts of the wiper box (wiped or placed), in order.
    std::vector<std::string> WiperTexts() const;
    // The last wiper text (where a solution states its result); a solution
    // without one is an authoring error.
    const std::string& LastWiperText() const;
    // Every text of the lesson panel, tutor font and Arial, in order (a
    // fraction as "num/den").
    std::vector<std::string> PanelTexts() const;
    // Every text printed on the lesson panel in Arial, in order.
    std::vector<const Action*> ArialTexts() const;
    // The text of the last action of the last step.
    const std::string& LastText() const { return steps.back().back().text; }
};

// ---- The kinds ----

Action WiperText(const std::string& text, int size);
Action WiperAt(double row, double col, const std::string& text, int size);
Action WiperMarkup(double row, double col, const std::string& text, plat::Color colour, int size,
                   double rightMargin = 0);

Action Locate(double row, double col);
// A tutor-font kind with the text at the print position; placed at (row,
// col) first with At.
Action Tutor(Action::Kind kind, const std::string& text, plat::Color colour = plat::colors::White);
Action At(double row, double col, Action a);
// Word-wrapped from (row, col); the same with the print position kept after
// the text.
Action Line(double row, double col, const std::string& text);
Action LineStay(double row, double col, const std::string& text);
// Printed at (row, col), in colour when not white.
Action PrintAt(double row, double col, const std::string& text, plat::Color colour = plat::colors::White);
Action TutorFraction(const std::string& num, const std::string& den, float squeeze);
Action TutorStacked(const std::string& top, const std::string& bottom, float squeeze);

Action PanelMarkup(double row, double col, const std::string& text, plat::Color colour, int size);
// Arial bold on the lesson panel.
Action Text(const std::string& text, double row, double col, plat::Color colour, int size, double dy = 3);
Action TextBelowMark(const std::string& text, double rowsBelow, plat::Color colour, int size, double dy = 3);
Action TextAtLastEnd(const std::string& text, plat::Color colour, int size, double dy = 3);
Action TextRight(const std::string& text, double row, double rightCol, plat::Color colour, int size,
                 const std::string& tail = "", double dy = 3);
Action Fraction(const std::string& num, const std::string& den, plat::Color colour, int size, float barOffset = -0.1f,
                float squeeze = 0.3f);
Action Stacked(const std::string& top, const std::string& bottom, plat::Color colour, int size, float squeeze = 0.5f);
Action Mark();
// `a`, then the formula mark set at its end.
Action ThenMark(Action a);

Action SunkenBox(double row, double col, double row2, double col2, plat::Color colour);
Action FilledBox(double row, double col, double row2, double col2, plat::Color colour);
Action Frame(double row, double col, double row2, double col2, plat::Color colour, int thickness = 2);
Action Rule(double row, double col, double col2, int thickness = 2);
Action ColourRule(double row, double col, double col2, int thickness, plat::Color colour);
Action Heading(double row, double col, const std::string& text, plat::Color colour, int size);
Action SweepDown(double row, double col, double width, double distance, int speed, double height);
Action Note(int index, double row, double col, const std::string& text, plat::Color colour, plat::Color back, int size);
Action HideNote(int index);
Action Colour(plat::Color colour);
Action Own(const std::string& what, std::function<void()> draw);

// Opens the wiper box at s.wiperRow (38 columns, white, black text), then
// performs the steps, each followed by a pause.
void Run(Visit& v, const Solution& s);

}  // namespace solution
