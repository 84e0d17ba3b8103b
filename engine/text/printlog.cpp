/*
 * Adds printed pieces to the installed log; RecordTextAt reads size and colour from the canvas as
 * it stands, so callers set font and colour before calling.
 */
#include "engine/text/printlog.h"

void RecordTextAt(const plat::Canvas& c, const std::string& text, int x, int y, int width, double row, double col) {
    if (!gPrintLog) return;
    const plat::InkRows ink = plat::inkRows(c.font, text);
    gPrintLog->push_back(PrintedPiece{&c, text, x, y, width, c.font.size, c.foreColor, row, col, gPrintLogKind,
                                      y + ink.top, y + ink.bottom});
}

void PrintAtCurrent(plat::Canvas& c, const std::string& text) {
    // The current point is read in pixels before print moves it right of the text.
    if (gPrintLog) RecordTextAt(c, text, c.toPixelX(c.currentX), c.toPixelY(c.currentY), c.textWidthPixels(text));
    c.print(text, true);
}
