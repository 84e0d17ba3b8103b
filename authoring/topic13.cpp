// Reference topic 13: the four ways of printing exponents in the lesson
// window, from the oldest to the most convenient, each shown live above a
// panel with the code that printed it; then the twin routines of the wiper
// box and the comment boxes, and who chooses the exponent size in each.
#include <functional>
#include <string>
#include <vector>

#include "authoring/topics.h"

#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/exponent.h"
#include "engine/text/grid.h"
#include "engine/text/wordwrap.h"
#include "platform/color.h"

namespace Docs {

namespace {

using namespace plat::colors;

// Chr(13), the carriage return, is appended to several WordWrap texts on the size screens.
const std::string CR = Chr(13);

// Unlike the single-screen start, this one also skips lines after the title so the text begins
// below it; 26 is the title's length in characters.
void StartScreen(Frame& f) {
    f.NewScreen();
    f.TitleBar("Ways of Printing Exponents", 26);
    SkipLines();
}

// The lower panel under an example: a light-cyan box, the code in black
// above a rule, the notes in red below it. The code and notes print
// themselves (each way has its own printer for them).
void CodePanel(const std::string& heading, const std::function<void()>& code, const std::function<void()>& notes) {
    // The box covers rows 13 to 23 and columns 0.5 to 40.2, below the live example, and the
    // heading starts at its top row.
    isDrawBoxFilled(13, 0.5, 23, 40.2, LightCyan);
    // This is set before the heading, code and notes are printed over the cyan fill.
    SetDontEraseBackground();
    SetColor(Black);
    Locate(13, 1);
    WordWrap(heading);
    SkipLines();
    // The code callback prints between the heading and the rule at row 18; the notes begin just
    // under the rule, at row 18.5, in red.
    code();
    isDrawHorizLineWithColor(18, 1, 39.8, 2, Black);
    Locate(18.5, 1);
    SetColor(Red);
    notes();
}

// One isPrint call for each entry, so the line breaks are fixed by the caller instead of by word
// wrap; an empty vector prints nothing.
void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) isPrint(l);
}

void Introduction(Frame& f) {
    StartScreen(f);
    WordWrap("First i'll talk about printing in the lesson window.");
    f.Continue();
    SkipLines();
    WordWrap("The exponent characters in the Tutor font looked \\cvery\\z bad, so i added SUBs that print better "
             "looking exponents.");
    f.Continue();
}

void TheOriginalWay(Frame& f) {
    StartScreen(f);
    WordWrap("Here's a summary of the different ways to print exponents in the lesson window.");
    f.Continue();
    SkipLines();
    WordWrap("(1) \\yThe original way\\z.  i simply print the exponent character in the Tutor font.  For example, "
             "below is an expression showing the exponent characters in the Tutor font.");
    SkipLines();
    // Five blanks, x, Chr(216), then nine codes from the loop, 144 through 152 inclusive, all
    // printed as raw Tutor font characters.
    std::string expression = "     x" + Chr(216);
    for (int code = 144; code <= 152; ++code) expression += Chr(code);
    isPrint(expression);
    f.Continue();
}

void PrintExponent1(Frame& f) {
    StartScreen(f);
    WordWrap("(2) \\ySUB isPrintExponent1\\z.  This prints a character raised up a bit.  In the example below, i "
             "print the exponent by printing the string " +
             Chr(34) + "23" + Chr(34) + " and not chr$(145) and chr$(146).");
    SkipLines();
    // Two examples share one line: each exponent follows its x, the left one at size 12 and the
    // right one at size 10, as the note in the panel explains.
    isPrints("     x");
    isPrintExponent1("23", 12);
    isPrints("     x");
    isPrintExponent1("23", 10);
    f.Continue();
    // The panel is drawn only after the pause, under the live example it describes, with its own
    // printers for the code and the notes.
    CodePanel(
        "Here's the code that printed the expression on the left:",
        [] {
            WordWrap("isPrints " + Chr(34) + "     x" + Chr(34));
            WordWrap("isPrintExponent1 " + Chr(34) + "23" + Chr(34) + ", 12");
        },
        [] {
            WordWrap("NOTE: The exponent on the left is printed in font size 12.  Size 10, on the right, keeps it "
                     "from the line above, and suits animation.");
        });
    f.Continue();
}

void PrintExponentExpression(Frame& f) {
    StartScreen(f);
    WordWrap("(3) \\ySUB isPrintExponentExpression\\z.  This is similar to \\cSUB isPrintExponent1\\z.  But it's "
             "nice because you can mix regular text and exponents in one string.");
    SkipLines();
    // Carets open and close each exponent run, so a, b and a+b are raised; 12 is the exponent
    // size.
    isPrintExponentExpression("     x^a^x^b^ = x^a+b^", 12);
    f.Continue();
    CodePanel(
        "Here's the code that printed the expression above:",
        [] { isPrints("isPrintExponentExpression " + Chr(34) + "x^a^x^b^=x^a+b^" + Chr(34) + ", 12"); },
        [] {
            // The notes are split into short lines by hand because PrintLines does no wrapping.
            PrintLines({"NOTE:", "(a) Put a " + Chr(34) + "^" + Chr(34) + " before and after", "the exponent terms.",
                        "(b) Exponents can be font size 10 or 12."});
        });
    f.Continue();
}

void WordWrapWay(Frame& f) {
    StartScreen(f);
    WordWrap("(4) \\ySUB WordWrap\\z.  This is like \\cSUB isPrintExponentExpression\\z.  But "
             "\\cisPrintExponentExpression\\z doesn't have word wrap ability, and doesn't allow embedded color codes.");
    SkipLines();
    // A color code around the label and carets around each exponent are handled together in one
    // WordWrap string.
    WordWrap("\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^");
    f.Continue();
    CodePanel(
        "Here's the code that printed the expression above:",
        [] { isPrint("WordWrap " + Chr(34) + "\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^" + Chr(34)); },
        [] {
            PrintLines({"NOTE:", "The exponent parts will be printed in", "font size 10."});
        });
    f.Continue();
}

void TwinRoutines(Frame& f) {
    StartScreen(f);
    WordWrap("That completes printing exponents in the lesson window.  The \\cwiper box\\z and the \\ccomment "
             "boxes\\z have the same abilities.");
    f.Continue();
    SkipLines();
    // Each entry goes through WordWrap as its own line; the first entry of each list is its
    // heading.
    for (const char* line :
         {"\\yWiper Box SUBs\\z", "- wbisPrintExponent1", "- wbisPrintExponentExpression", "- wbWordWrap"})
        WordWrap(line);
    f.Continue();
    SkipLines();
    for (const char* line : {"\\ypicCommentBox() SUBs\\z", "- picCommentBoxisPrintExponent1",
                             "- picCommentBoxisPrintExponentExpression", "- picCommentBoxWordWrap"})
        WordWrap(line);
    f.Continue();
}

void WhoSetsTheSize(Frame& f) {
    StartScreen(f);
    // CR ends the lead-in, the last list item and each statement on this screen.
    WordWrap("When using these variations of WordWrap:" + CR);
    WordWrap("\\c- WordWrap\\z");
    WordWrap("\\c- wbWordWrap\\z");
    WordWrap("\\c- picCommentBoxWordWrap\\z" + CR);
    WordWrap("we don't have control over the print size of embedded exponents." + CR);
    f.Continue();
    WordWrap("\\cSUB WordWrap\\z and \\cSUB wbWordWrap\\z print exponents in font size 10." + CR);
    f.Continue();
    WordWrap("\\cSUB picCommentBoxWordWrap\\z prints exponents in a size that's fixed when the comment box is " +
             Chr(34) + "prepared" + Chr(34) +
             ", from its Tutor font size.  The value is stored in the \\cgpicCommentBoxPrintInfo\\z table.");
    f.Continue();
}

void ChoosingTheSize(Frame& f) {
    StartScreen(f);
    WordWrap("These variations of WordWrap pick a suitable exponent size, so a bad size can't " + Chr(34) +
             "mess things up" + Chr(34) + "." + CR);
    f.Continue();
    WordWrap("But what about these SUBs, where we \\yDO\\z specify an exponent size?" + CR);
    WordWrap("\\c- isPrintExponentExpression\\z");
    WordWrap("\\c- wbisPrintExponentExpression\\z");
    WordWrap("\\c- picCommentBoxisPrintExponentExpression\\z");
    // A rule at row 16 closes the list; both answers below are placed at row 17, under it.
    isDrawHorizLine(16, 1, 40, 2);
    f.Continue();
    Locate(17, 1);
    WordWrap("For the first two, no problem.  In both the lesson window and the wiper box the font size is 15, and "
             "an exponent size of 10 or 12 looks right.");
    f.Continue();
    // The first answer is wiped away before Locate returns to row 17, so the second answer prints
    // in its place.
    WipeAndErase("U", 22, 5, 50);
    Locate(17, 1);
    WordWrap("For the third, use a suitable exponent size.  For a comment box whose Tutor font size is 12 or less, "
             "use an exponent size of 8 or 10.");
    f.Continue();
}

}  // namespace

// Runs the eight screens in order, from the lesson window's four ways through the twin routines
// and exponent sizes, then returns to the topic menu.
TopicEnd Topic13Exponents(Frame& f) {
    Introduction(f);
    TheOriginalWay(f);
    PrintExponent1(f);
    PrintExponentExpression(f);
    WordWrapWay(f);
    TwinRoutines(f);
    WhoSetsTheSize(f);
    ChoosingTheSize(f);
    return TopicEnd::BackToMenu;
}

}  // namespace Docs
