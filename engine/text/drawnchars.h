#pragma once
// The strokes of the special characters, for every printer that draws them:
// the tutor-font printers, the answer boxes and the glyph sheet (full-size
// cells), the reasons box (its own dot and more glyph-sheet characters) and
// the comment-box printer (four characters scaled to its smaller areas).
// The caller says how the surface changes its font, where glyph-sheet
// characters come from and how it sets the characters of the "Symbol" font.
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
    // Pi (249) copied from the sheet too, and the multiplication dot (248)
    // drawn as a 4 x 4 square: the reasons box's way.
    bool piFromSheet = false;
    bool squareDot = false;
};

// Draws `code` in the cell whose text top-left is (x, y), in the surface's
// fore colour; the pen width is 1 afterwards. Codes outside the set of 39
// and the raised digits (143 to 152) draw nothing.
void DrawSpecialChar(SpecialCharSurface& s, int code, int x, int y);

// The characters the comment-box printer draws with lines scaled to its
// area: not-equal (130), times (141), the dot (248) and pi (249).
bool IsScaledDrawnCode(unsigned char code);

// Rows a drawn character inked, in pixels of the canvas.
struct InkedRows {
    int top = 0, bottom = 0;  // bottom: one past the last
};

// Draws one of those characters for an area of `areaSize` pixels (15, 12 or
// 10; any other size is an authoring error) with its cell's top-left at
// pixel (x, y), in the canvas's fore colour and pen width (times: a pen 2
// wide, then 1). Returns the rows it inked, the wide pen's included.
InkedRows DrawScaledSpecialChar(plat::Canvas& c, unsigned char code, int areaSize, int x, int y);
