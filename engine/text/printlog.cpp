#include "engine/text/printlog.h"

void PrintAtCurrent(plat::Canvas& c, const std::string& text) {
    if (gPrintLog)
        gPrintLog->push_back(PrintedPiece{&c, text, c.toPixelX(c.currentX), c.toPixelY(c.currentY),
                                          c.textWidthPixels(text), c.font.size, c.foreColor, 0, 0, gPrintLogKind});
    c.print(text, true);
}
