/*
 * Binds the panel and wiper-box versions of grid conversion and printing to the shared box
 * routines by passing LessonPanelTarget() or WiperBoxTarget(); Locate and SkipLines(n) set the
 * panel's globals directly.
 */
#include "engine/text/grid.h"

#include "engine/text/boxprinter.h"
#include "platform/units.h"

using plat::roundHalfEven;

int GridX(double cp) { return BoxGridX(LessonPanelTarget(), cp); }
int GridY(double rp) { return BoxGridY(LessonPanelTarget(), rp); }
int wbGridX(double cp) { return BoxGridX(WiperBoxTarget(), cp); }
int wbGridY(double rp) { return BoxGridY(WiperBoxTarget(), rp); }

// Grid positions arrive as single-precision reals, as the lesson code holds
// them (4.7 is a little below 4.7); the pixel is then computed in double.
void Locate(double rp, double cp) {
    gCurX = GridX(float(cp));
    gCurY = GridY(float(rp));
    gCurXSaved = gCurX;
    gCurYSaved = gCurY;
}

void wbLocate(double rp, double cp) { BoxLocate(WiperBoxTarget(), rp, cp); }

void UpdateRowCol() { BoxUpdateRowCol(LessonPanelTarget()); }
void wbUpdateRowCol() { BoxUpdateRowCol(WiperBoxTarget()); }

void isPrint() { BoxNewLine(LessonPanelTarget()); }
void isPrint(const std::string& s) { BoxPrint(LessonPanelTarget(), s); }
void wbisPrint() { BoxNewLine(WiperBoxTarget()); }
void wbisPrint(const std::string& s) { BoxPrint(WiperBoxTarget(), s); }
void isPrints(const std::string& s) { BoxPrints(LessonPanelTarget(), s); }
void wbisPrints(const std::string& s) { BoxPrints(WiperBoxTarget(), s); }

// Prints an empty string through BoxPrint, not BoxNewLine as isPrint() does.
void SkipLines() { isPrint(std::string()); }
void SkipLines(double n) {
    gCurX = gLeft;
    // Only the pixel position moves; gCurRow and gCurCol are left as they were. With gCurY 5, n
    // 1.5 and cells of 25, the result 42.5 rounds to even, giving 42.
    gCurY = int(roundHalfEven(gCurY + n * gCellHeight));
}
void wbSkipLines() { wbisPrint(std::string()); }
void wbSkipLines(double n) {
    gwbCurX = gwbLeft;
    gwbCurY = int(roundHalfEven(gwbCurY + n * gCellHeight));
}

void isTextOut(const std::string& s) { BoxTextOut(LessonPanelTarget(), s); }
void wbisTextOut(const std::string& s) { BoxTextOut(WiperBoxTarget(), s); }
