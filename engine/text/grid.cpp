#include "engine/text/grid.h"

#include <cmath>
#include <vector>

#include "engine/text/textout.h"
#include "platform/units.h"
#include "runner/frmPR.h"
#include "runner/state.h"

using plat::roundHalfEven;

namespace {
plat::Canvas& panel() { return LessonWindow().pnlLesson->canvas(); }
plat::Canvas& wiper() { return LessonWindow().picWiperBox->canvas(); }

// Splits at character 13 into at most 10 lines.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t cr = s.find('\r', start);
        lines.push_back(s.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
        if (cr == std::string::npos) break;
        start = cr + 1;
    }
    if (lines.size() > 10) lines.resize(10);
    return lines;
}

struct Surface {
    int& curX;
    int& curY;
    int left;
    int rightMargin;
    void (*updateRowCol)();
    float& curCol;
    void (*textOut)(const std::string&);
    void (*print)(const std::string&);
};

void printLine(Surface sf, const std::string& text) {
    if (text.find('\r') != std::string::npos) {
        for (const std::string& line : splitLines(text)) sf.print(line);
        return;
    }
    sf.updateRowCol();
    double col = sf.curCol;
    const int rm = sf.rightMargin;
    std::string rest = text;
    // A print position right of the margin starts on the next line rather
    // than cutting nothing for ever.
    if (rm - col + 1 < 1 && !rest.empty()) {
        sf.curX = sf.left;
        sf.curY += gCellHeight;
        col = 1;
    }
    while (double(rest.size()) > rm - col + 1) {
        long n = roundHalfEven(rm - col + 1);
        if (n < 1) n = 1;
        sf.textOut(rest.substr(0, size_t(n)));
        rest = rest.substr(size_t(n));
        sf.curX = sf.left;
        sf.curY += gCellHeight;
        col = 1;
    }
    sf.textOut(rest);
    if (gStayOnLine == 0) {
        sf.curX = sf.left;
        sf.curY += gCellHeight;
    } else {
        sf.curX += int(rest.size()) * gCellWidth;
    }
}
}  // namespace

int GridX(double cp) { return int(roundHalfEven(gLeft + double(gCellWidth) * (cp - 1))); }
int GridY(double rp) { return int(roundHalfEven(gTop + double(gCellHeight) * (rp - 2))); }
int wbGridX(double cp) { return int(roundHalfEven(gwbLeft + double(gCellWidth) * (cp - 1))); }
int wbGridY(double rp) { return int(roundHalfEven(gwbTop + double(gCellHeight) * (rp - 1))); }

// Grid positions arrive as single-precision reals, as the lesson code holds
// them (4.7 is a little below 4.7); the pixel is then computed in double.
void Locate(double rp, double cp) {
    gCurX = GridX(float(cp));
    gCurY = GridY(float(rp));
    gCurXSaved = gCurX;
    gCurYSaved = gCurY;
}

void wbLocate(double rp, double cp) {
    gwbCurX = wbGridX(float(cp));
    gwbCurY = wbGridY(float(rp));
}

void UpdateRowCol() {
    gCurCol = float(double(gCurX - gLeft) / gCellWidth + 1);
    gCurRow = float(double(gCurY - gTop) / gCellHeight + 2);
}

void wbUpdateRowCol() {
    gwbCurCol = float(double(gwbCurX - gwbLeft) / gCellWidth + 1);
    gwbCurRow = float(double(gwbCurY - gwbTop) / gCellHeight + 1);
}

void isPrint() {
    gCurX = gLeft;
    gCurY += gCellHeight;
}

void isPrint(const std::string& s) {
    printLine(Surface{gCurX, gCurY, gLeft, gRightMargin, &UpdateRowCol, gCurCol, &isTextOut,
                      [](const std::string& l) { isPrint(l); }},
              s);
}

void wbisPrint() {
    gwbCurX = gwbLeft;
    gwbCurY += gCellHeight;
}

void wbisPrint(const std::string& s) {
    printLine(Surface{gwbCurX, gwbCurY, gwbLeft, gwbCols, &wbUpdateRowCol, gwbCurCol, &wbisTextOut,
                      [](const std::string& l) { wbisPrint(l); }},
              s);
}

void isPrints(const std::string& s) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    isPrint(s);
    gStayOnLine = saved;
}

void wbisPrints(const std::string& s) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    wbisPrint(s);
    gStayOnLine = saved;
}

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

namespace {
void tutorFont(plat::Canvas& c) {
    c.font.name = "Courier New";
    c.font.bold = true;
    c.font.italic = false;
    c.font.size = 20;
    c.font.underline = false;
    c.font.strikethrough = false;
}
}  // namespace

void RestoreTutorFont() {
    tutorFont(panel());
    panel().foreColor = plat::colors::White;
    gForeColor = plat::colors::White;
}
void wbRestoreTutorFont() {
    tutorFont(wiper());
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
    gAnswerChosen = 0;
    gContinueFlag = 0;
    gGoFlag = 0;
    gCancelFlag = 0;
}
