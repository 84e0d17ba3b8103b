#pragma once
// Drawing of one special character into its cell, shared by the tutor-font
// printers, the answer boxes and the glyph sheet. The caller says how the
// surface changes its font, where glyph-sheet characters come from and how
// it sets the characters of the "Symbol" font.
#include <functional>

#include "platform/canvas.h"

struct SpecialCharSurface {
    plat::Canvas& c;
    std::function<void(double)> setFontSize;
    std::function<void()> restoreFontSize;
    std::function<void()> restoreTutorFont;
    int infinityDy = -2;  // infinity sign: offset and "Symbol" size
    double infinitySize = 18;
    std::function<void(int code, int x, int y)> fromSheet;  // 135, 226, 230, 231
    int piDy = -1;                                          // pi: offset and "Symbol" size
    double piSize = 18;
    // The right arrow (136) and the infinity sign (218) copied from the
    // sheet as well, in place of their "Symbol" glyphs.
    bool arrowAndInfinityFromSheet = false;
};

// Draws `code` in the cell whose text top-left is (x, y), in the surface's
// fore colour; the pen width is 1 afterwards. Codes outside the set of 39
// and the raised digits (143 to 152) draw nothing.
void DrawSpecialChar(SpecialCharSurface& s, int code, int x, int y);
