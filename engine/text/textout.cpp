#include "engine/text/textout.h"

#include "engine/text/grid.h"
#include "platform/gdi.h"
#include "runner/frmPR.h"

namespace {
void textOut(plat::PictureBox* box, int x, int y, const std::string& s, bool erase, plat::Color band) {
    plat::Canvas& c = box->canvas();
    if (erase)
        plat::gdi::FillRect(c, {x, y + 4, x + int(s.size()) * gCellWidth, y + 4 + gCellHeight}, band);
    plat::gdi::TextOutCells(c, x, y, s, gCellWidth);
    box->Refresh();
}
}  // namespace

void isTextOut(const std::string& s) {
    if (gDontEraseBackground != 1 && gSuppressPrint == 1) return;
    textOut(LessonWindow().pnlLesson, gCurX, gCurY, s, gDontEraseBackground != 1, plat::colors::Blue);
}

void wbisTextOut(const std::string& s) {
    textOut(LessonWindow().picWiperBox, gwbCurX, gwbCurY, s, gwbDontEraseBackground != 1, gwbBackColor);
}
