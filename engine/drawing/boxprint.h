#pragma once
// The box printer: the tutor font's face at one of eight sizes, printing
// into a comment box (indx 1..5), the lesson panel (indx 0) or the wiper box
// (indx -1). Everything it knows about an area lives in one row of the
// print-info table; each area keeps its own print position there.
#include <array>
#include <string>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

// Rows -1..5 (one per indx), fields 0..11:
//  0 font size, 1 cell width, 2 line height (with extra spacing),
//  3 print width in grid columns, 4 characters per line, 5/6 print position
//  x/y, 7 default colour, 8/9 largest x/y reached, 10 exponent size,
//  11 left margin.
struct PrintInfoTable {
    std::array<std::array<double, 12>, 7> rows{};
    // Any other indx is an authoring error.
    std::array<double, 12>& operator[](int indx);
};
inline PrintInfoTable gpicCommentBoxPrintInfo;

// The area of indx: 0 the lesson panel, negative the wiper box, 1..5 a
// comment box.
plat::PictureBox* picCommentBoxTarget(int indx);

void picCommentBoxPrepare2(int indx, double rp, double cp, double wd, double ht, plat::Color backColor,
                           plat::Color foreColor, int size, int extraLineSpacing = 0);
void picCommentBoxLocate(int indx, double rp, double cp);
void picCommentBoxisPrint(int indx);
void picCommentBoxisPrint(int indx, const std::string& text);
void picCommentBoxisPrints(int indx, const std::string& text);
void picCommentBoxisPrintExponent1(int indx, const std::string& text, int size);
void picCommentBoxisPrintExponentExpression(int indx, std::string text, int expSize);
void picCommentBoxSetFontSize(int indx, double size);
void picCommentBoxRestoreFontSize(int indx);

// Word wrap with markup, and character output.
void picCommentBoxWordWrap(int indx, std::string text);
void picCommentBoxWordWraps(int indx, const std::string& text);
void picCommentBoxWordWrapIndent(int indx, const std::string& text, double indentCol);
void picCommentBoxWordWrap0(int indx, std::string text);
void picCommentBoxisTextOut(int indx, const std::string& text);
