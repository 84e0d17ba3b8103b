#pragma once
// The glyph sheet: a 921 x 455 picture holding, in cells of 16 x 25 pixels,
// the glyphs of the special characters in three colour bands (lesson panel:
// white on blue, top 200; wiper box: black on white, top 285; answer boxes:
// black on light cyan, top 370). Each band has three rows: codes 127-169,
// 170-212 and 213-255; the cell of code c starts at x = 20 + 16 (c - first
// code of its row). Code 249 sits one pixel lower than the others.
// The program draws it itself, once, from the installed Unicode fonts and
// its own line drawings.
#include <QImage>
#include <QPoint>

namespace plat {
class Canvas;
}

constexpr int kGlyphSheetWidth = 921;
constexpr int kGlyphSheetHeight = 455;

// Built on first use.
const plat::Canvas& GlyphSheet();
QImage GlyphSheetImage();

// Top of the band of target 1, 2 or 3.
int GlyphBandTop(int target);
// Top-left pixel of the source cell of `code` (127..255) in that band.
QPoint GlyphCell(int code, int target);

// Copies the glyph-sheet cell of `code` from the band of `target` (1 lesson
// panel, 2 wiper box, 3 answer box `index`) to (x, y + 4), or (x, y + 1) in
// an answer box. A target outside 1..3, an answer box outside 1..5 or a code
// outside 127..255 is an authoring error.
void BltSpecialChar(int code, int x, int y, int target, int index);
// The same into any canvas (the utility window's own box, for one): the
// cell comes from the band of `target` and lands at (x, y + 4), or at
// (x, y + 1) for target 3.
void BltSpecialChar(int code, int x, int y, int target, plat::Canvas& dest);
