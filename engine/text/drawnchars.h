#pragma once
// Drawing of one special character into its cell, shared by the tutor-font
// printers and the glyph sheet. The caller says how the surface changes its
// font and where glyph-sheet characters come from.
#include <functional>

#include "platform/canvas.h"

struct SpecialCharSurface {
    plat::Canvas& c;
    std::function<void(double)> setFontSize;
    std::function<void()> restoreFontSize;
    std::function<void()> restoreTutorFont;
    int infinityDy = -2;         // infinity sign: offset and "Symbol" size
    double infinitySize = 18;
    std::function<void(int code, int x, int y)> fromSheet;  // 135, 226, 230, 231
};

// Draws `code` in the cell whose text top-left is (x, y), in the surface's
// fore colour; the pen width is 1 afterwards. Codes outside the set of 39
// and the raised digits (143 to 152) draw nothing.
void DrawSpecialChar(SpecialCharSurface& s, int code, int x, int y);
