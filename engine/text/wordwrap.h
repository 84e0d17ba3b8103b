#pragma once
// Word wrap with markup in the tutor font: the lesson panel's WordWrap family
// and the wiper box's wbWordWrap. Markup: colour codes "\b \c \g \k \m \r \w
// \y" and "\z" (the colour in force), "^...^" raised, backquote pairs lowered
// (lesson panel only), "\129\"-style character codes, "~" for a double
// quote, character 13 for a line break, and the trigonometric macros.
// Lines break at blanks outside raised and lowered runs; a word too long for
// a whole line is cut at the margin.
#include <string>
#include <vector>

#include "engine/text/wordwrapstate.h"
#include "platform/color.h"

void WordWrap(const std::string& s);
void WordWraps(const std::string& s);
void WordWrapIndent(const std::string& s, double indentCol);
void WordWrapNarrow(const std::string& s, int rightCol);
void WordWrapIndentNarrow(const std::string& s, double indentCol, int rightCol);
void WordWrapNarrow38(const std::string& s);
void wbWordWrap(const std::string& s);
void wbWordWraps(const std::string& s);

// The text codes: macros, "~", the backquote and the six character codes.
std::string ExpandTextCodes(const std::string& s);

// Where the lesson panel's word wrap breaks s printed from column col with
// the right margin wid: -1 all fits, -3 fits without its last blank, -2
// nothing fits on this line, else the number of characters before the blank
// to break at. Reads gWordWrapRest.
int WordWrapFindBreak(int col, int wid, const std::string& s);

// Shared pieces of the word-wrapping printers.
struct ColorSegment {
    std::string text;
    plat::Color color = 0;
};
// The colour of a code letter (any case); "z" is `current`. Another letter
// is an authoring error naming `where`.
plat::Color ColorCodeValue(char letter, plat::Color current, const char* where);
// Cuts a text at its colour codes; the text before the first code is in
// `defaultColor`. A code as the last two characters changes nothing.
std::vector<ColorSegment> SplitColorSegments(const std::string& t, plat::Color defaultColor, const char* where);
// Pieces of a text with carets: every raised character a piece of its own,
// the characters between raised runs one plain piece; carets dropped.
struct CaretPiece {
    std::string text;
    bool raised = false;
};
std::vector<CaretPiece> SplitCaretPieces(const std::string& t);

// The wiper-box style line search shared by the printers that measure in
// whole cells: the line of t that fits from column col with the right
// margin wid (joinNext: t's last word runs on into the next piece). Found
// false when no blank allows a break; when atLineStart, a word too long for
// the line is cut at the margin instead, so the search always ends.
struct WrapLine {
    bool found = false;
    std::string line, rest;
    int blank = 0;  // 1 when the line ended at a blank
};
WrapLine FindWrapLine(const std::string& t, double col, double wid, bool joinNext, bool atLineStart);
