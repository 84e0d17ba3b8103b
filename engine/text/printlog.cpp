#include "engine/text/printlog.h"

void PrintAtCurrent(plat::Canvas& c, const std::string& text) {
    if (gPrintLog) {
        const int y = c.toPixelY(c.currentY);
        const plat::InkRows ink = plat::inkRows(c.font, text);
        gPrintLog->push_back(PrintedPiece{&c, text, c.toPixelX(c.currentX), y, c.textWidthPixels(text), c.font.size,
                                          c.foreColor, 0, 0, gPrintLogKind, y + ink.top, y + ink.bottom});
    }
    c.print(text, true);
}
