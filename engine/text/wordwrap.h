#pragma once
// Word wrap with markup in the tutor font: the lesson panel's WordWrap family
// and the wiper box's wbWordWrap. Markup: colour codes "\b \c \g \k \m \r \w
// \y" and "\z" (the colour in force), "^...^" raised, backquote pairs lowered
// (lesson panel only), "\129\"-style character codes, "~" for a double
// quote, character 13 for a line break, and the trigonometric macros.
// The lesson panel's lines break at blanks outside raised and lowered runs;
// a word too long for a whole line is cut at the margin. The wiper box's is
// the word wrap of the cell printers (engine/text/cellwrap.h).
#include <string>

#include "engine/text/markuptext.h"
#include "engine/text/wordwrapstate.h"

void WordWrap(const std::string& s);
void WordWraps(const std::string& s);
void WordWrapIndent(const std::string& s, double indentCol);
void WordWrapNarrow(const std::string& s, int rightCol);
void WordWrapIndentNarrow(const std::string& s, double indentCol, int rightCol);
void WordWrapNarrow38(const std::string& s);
void wbWordWrap(const std::string& s);
void wbWordWraps(const std::string& s);

// Where the lesson panel's word wrap breaks s printed from column col with
// the right margin wid: -1 all fits, -3 fits without its last blank, -2
// nothing fits on this line, else the number of characters before the blank
// to break at. Reads gWordWrapRest.
int WordWrapFindBreak(int col, int wid, const std::string& s);
