#include "engine/text/grid.h"

#include <cmath>
#include <vector>

#include "engine/text/boxprinter.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

namespace {
plat::Canvas& panel() { return Surfaces().pnlLesson->canvas(); }
plat::Canvas& wiper() { return Surfaces().picWiperBox->canvas(); }
}  // namespace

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

void SkipLines() { isPrint(std::string()); }
void SkipLines(double n) {
    gCurX = gLeft;
    gCurY = int(roundHalfEven(gCurY + n * gCellHeight));
}
void wbSkipLines() { wbisPrint(std::string()); }
void wbSkipLines(double n) {
    gwbCurX = gwbLeft;
    gwbCurY = int(roundHalfEven(gwbCurY + n * gCellHeight));
}

void SetColor(plat::Color colr) {
    panel().foreColor = colr;
    gForeColor = colr;
}
void wbSetColor(plat::Color colr) {
    wiper().foreColor = colr;
    gwbForeColor = colr;
}
void RestoreColor() { panel().foreColor = gForeColor; }
void wbSetBackColor(plat::Color colr) {
    gwbBackColor = colr;
    wiper().setBackColor(colr);
}
void SetFontSize(double size) { panel().font.size = size; }
void wbSetFontSize(double size) { wiper().font.size = size; }
void RestoreFontSize() { panel().font.size = 20; }
void wbRestoreFontSize() { wiper().font.size = 20; }

void SetTutorFont(plat::Canvas& c) {
    c.font.name = "Courier New";
    c.font.bold = true;
    c.font.italic = false;
    c.font.size = 20;
    c.font.underline = false;
    c.font.strikethrough = false;
}

void RestoreTutorFont() {
    SetTutorFont(panel());
    panel().foreColor = plat::colors::White;
    gForeColor = plat::colors::White;
}
void wbRestoreTutorFont() {
    SetTutorFont(wiper());
    wiper().foreColor = plat::colors::Black;
    gwbForeColor = plat::colors::Black;
}
void SetDontEraseBackground() { gDontEraseBackground = 1; }
void ClearDontEraseBackground() { gDontEraseBackground = 0; }
void wbClearDontEraseBackground() { gwbDontEraseBackground = 0; }

void SetLessonFont(const std::string& fontName, bool bold, double size) {
    plat::Canvas& c = panel();
    c.font.name = fontName;
    c.font.bold = bold;
    c.font.size = size;
}

void InitLessonMetrics() {
    SetLessonFont("Courier New", true, 20);
    gCellHeight = 25;
    gCellWidth = 16;
    gLeft = 16;
    gTop = 5;
    gwbLeft = 16;
    gwbTop = 5;
    gpicUtilityLeft = 16;
    gpicUtilityTop = 5;
}
