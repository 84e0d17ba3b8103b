#include "windows/routines_supplementary2.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/specialchars.h"
#include "engine/text/textout.h"
#include "engine/text/wordwrap.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/gdi.h"
#include "platform/units.h"
#include "runner/frmPR.h"
#include "windows/frmGeoUtility.h"

using plat::Canvas;
using plat::roundHalfEven;
namespace gdi = plat::gdi;

namespace {

// The glyph-sheet band whose colours suit a white box with black text.
constexpr int kGlyphBand = 2;

plat::PictureBox& utilityBox() { return *GeoUtilityWindow().picUtility; }
Canvas& utility() { return utilityBox().canvas(); }

int lineStartX() { return int(roundHalfEven(gpicUtilityLeft + gIndentOn * (gIndentCol - 1) * gCellWidth)); }

// The word wrap's new line.
void newLine() {
    gpicUtilityCurX = lineStartX();
    gpicUtilityCurY += gCellHeight + gpicUtilityExtraLineSpacing;
}

// The line printer's new line.
void plainNewLine() {
    gpicUtilityCurX = gpicUtilityLeft;
    gpicUtilityCurY += gCellHeight;
}

bool joinsNext(const std::string& next) { return next.empty() || next[0] != ' '; }

// Resets the word-wrap flags if an authoring error unwinds an outer call.
struct OuterCallGuard {
    ~OuterCallGuard() {
        if (std::uncaught_exceptions() > 0) {
            gWordWrapInSegment = 0;
            gWordWrapJoinNext = 0;
            gExponentRun = 0;
        }
    }
};

struct LogKindScope {
    int saved;
    explicit LogKindScope(int k) : saved(gPrintLogKind) { gPrintLogKind = k; }
    ~LogKindScope() { gPrintLogKind = saved; }
};

void recordRun(const Canvas& c, int x, int y, const std::string& text) {
    if (!gPrintLog) return;
    RecordPrint(PrintedPiece{&c, text, x, y, int(text.size()) * gCellWidth, c.font.size, c.foreColor,
                             double(y - gpicUtilityTop) / gCellHeight + 1,
                             double(x - gpicUtilityLeft) / gCellWidth + 1, gPrintLogKind});
}

void drawSpecial(Canvas& c, int code, int x, int y) {
    switch (code) {
        case 218: case 226: case 230: case 231: case 249:
            BltSpecialChar(code, x, y, kGlyphBand, c);
            return;
        case 248:  // the multiplication dot: a 4 x 4 square
            c.drawWidth = 1;
            for (int dy = 14; dy <= 17; ++dy) c.line(x + 5, y + dy, x + 9, y + dy);
            return;
        default: {
            SpecialCharSurface s{c,
                                 [](double size) { picUtilitySetFontSize(int(size)); },
                                 [] { picUtilityRestoreFontSize(); },
                                 [] { picUtilityRestoreTutorFont(); },
                                 0,
                                 16,
                                 [&c](int k, int kx, int ky) { BltSpecialChar(k, kx, ky, kGlyphBand, c); }};
            DrawSpecialChar(s, code, x, y);
        }
    }
}

void wrapSegment(std::string t, double wid) {
    for (size_t cr; (cr = t.find('\r')) != std::string::npos;) {
        const std::string before = t.substr(0, cr);
        if (!before.empty()) picUtilityWordWraps(before);
        newLine();
        t = t.substr(cr + 1);
        if (t.empty()) return;
    }
    if (t.find('^') != std::string::npos) {
        const std::vector<CaretPiece> pieces = SplitCaretPieces(t);
        for (size_t k = 0; k < pieces.size(); ++k) {
            gWordWrapSegment = pieces[k].text;
            gExponentRun = pieces[k].raised ? 1 : 0;
            gWordWrapJoinNext = k + 1 < pieces.size() ? (joinsNext(pieces[k + 1].text) ? -1 : 0)
                                                       : gWordWrapJoinNextSaved;
            picUtilityWordWraps(gWordWrapSegment);
        }
        gExponentRun = 0;
        return;
    }
    while (!t.empty()) {
        picUtilityUpdateRowCol();
        // At the start of a line a word longer than the line is cut at the
        // margin; otherwise it would never find a place.
        const WrapLine wl =
            FindWrapLine(t, gpicUtilityCurCol, wid, gWordWrapJoinNext != 0, gpicUtilityCurX <= lineStartX());
        if (!wl.found) {
            newLine();
            continue;
        }
        if (gExponentRun == 1) {
            picUtilityisPrintExponent1(wl.line, 14);
            if (wl.blank == 1) gpicUtilityCurX += gCellWidth;
        } else {
            picUtilityisTextOut(wl.line);
            if (gStayOnLine == 1)
                gpicUtilityCurX += (int(wl.line.size()) + wl.blank) * gCellWidth;
            else
                newLine();
        }
        t = wl.rest;
    }
}

void tutorFont(Canvas& c) {
    c.font.name = "Courier New";
    c.font.bold = true;
    c.font.italic = false;
    c.font.size = 20;
    c.font.underline = false;
    c.font.strikethrough = false;
}

}  // namespace

bool picUtilityIsSpecialCode(unsigned char c) { return c != 135 && c != 136 && IsSpecialCode(c); }

void picUtilityLocate(double rp, double cp) {
    gpicUtilityCurX = int(roundHalfEven(gpicUtilityLeft + double(gCellWidth) * (double(float(cp)) - 1)));
    gpicUtilityCurY = int(roundHalfEven(gpicUtilityTop + double(gCellHeight) * (double(float(rp)) - 1)));
}

void picUtilityUpdateRowCol() {
    gpicUtilityCurCol = float(double(gpicUtilityCurX - gpicUtilityLeft) / gCellWidth + 1);
    gpicUtilityCurRow = float(double(gpicUtilityCurY - gpicUtilityTop) / gCellHeight + 1);
}

void picUtilityWordWrap(const std::string& s) {
    std::string t = s;
    std::replace(t.begin(), t.end(), '~', '"');
    const double wid = gNarrowOn == 1 ? gNarrowCol : double(gpicUtilityCols);
    if (gWordWrapInSegment == 1) {
        wrapSegment(t, wid);
        return;
    }
    const std::vector<ColorSegment> segs = SplitColorSegments(t, gpicUtilityForeColor, "picUtilityWordWrap");
    Canvas& c = utility();
    OuterCallGuard guard;
    gWordWrapInSegment = 1;
    const int stay = gStayOnLine;
    for (size_t j = 0; j < segs.size(); ++j) {
        c.foreColor = segs[j].color;
        gWordWrapJoinNext = j + 1 < segs.size() && joinsNext(segs[j + 1].text) ? -1 : 0;
        gWordWrapJoinNextSaved = gWordWrapJoinNext;
        picUtilityWordWraps(segs[j].text);
    }
    if (stay == 0) newLine();
    gWordWrapInSegment = 0;
    gWordWrapJoinNext = 0;
    c.foreColor = gpicUtilityForeColor;
}

void picUtilityWordWraps(const std::string& s) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    picUtilityWordWrap(s);
    gStayOnLine = saved;
}

void picUtilityisPrint() { plainNewLine(); }

void picUtilityisPrint(const std::string& s) {
    if (s.find('\r') != std::string::npos) {
        size_t start = 0;
        for (;;) {
            const size_t cr = s.find('\r', start);
            picUtilityisPrint(s.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
            if (cr == std::string::npos) return;
            start = cr + 1;
        }
    }
    picUtilityUpdateRowCol();
    double col = gpicUtilityCurCol;
    const int w = gpicUtilityCols;
    std::string rest = s;
    // A print position right of the last column starts on the next line
    // rather than cutting nothing for ever.
    if (w - col + 1 < 1 && !rest.empty()) {
        plainNewLine();
        col = 1;
    }
    while (double(rest.size()) > w - col + 1) {
        const long n = std::max(1L, roundHalfEven(w - col + 1));
        picUtilityisTextOut(rest.substr(0, size_t(n)));
        rest = rest.substr(size_t(n));
        plainNewLine();
        col = 1;
    }
    picUtilityisTextOut(rest);
    if (gStayOnLine == 1)
        gpicUtilityCurX += int(rest.size()) * gCellWidth;
    else
        plainNewLine();
}

void picUtilityisPrints(const std::string& s) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    picUtilityisPrint(s);
    gStayOnLine = saved;
}

void picUtilityisTextOut(const std::string& s) {
    plat::PictureBox& box = utilityBox();
    Canvas& c = box.canvas();
    int x = gpicUtilityCurX;
    const int y = gpicUtilityCurY;
    if (gpicUtilityDontEraseBackground != 1)
        gdi::FillRect(c, {x, y + 4, x + int(s.size()) * gCellWidth, y + 4 + gCellHeight}, gpicUtilityBackColor);
    // Runs of plain characters and single special characters.
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char code = static_cast<unsigned char>(s[i]);
        if (picUtilityIsSpecialCode(code)) {
            recordRun(c, x, y, s.substr(i, 1));
            drawSpecial(c, code, x, y);
            x += gCellWidth;
            ++i;
        } else {
            size_t j = i;
            while (j < s.size() && !picUtilityIsSpecialCode(static_cast<unsigned char>(s[j]))) ++j;
            const std::string run = s.substr(i, j - i);
            recordRun(c, x, y, run);
            gdi::TextOutCells(c, x, y, run, gCellWidth);
            x += int(run.size()) * gCellWidth;
            i = j;
        }
        c.changed();
        box.Refresh();
    }
}

void picUtilityisPrintExponent1(const std::string& s, int size) {
    if (size < 10 || size > 15) plat::authoringError("", "picUtilityisPrintExponent1");
    if (s.empty()) return;
    picUtilityUpdateRowCol();
    const double r0 = gpicUtilityCurRow, c0 = gpicUtilityCurCol;
    LogKindScope kind(1);
    for (size_t i = 0; i < s.size(); ++i) {
        const double dx = s[i] == 'p' ? 0.2 : 0;
        picUtilityUpdateRowCol();
        const double row = gpicUtilityCurRow, col = gpicUtilityCurCol;
        switch (size) {
            case 10:
                picUtilitySetFontSize(10);
                picUtilityLocate(row + 0.05, col + 0.05 + dx);
                break;
            case 12:
                picUtilitySetFontSize(12);
                picUtilityLocate(row - 0.3, col + dx);
                break;
            case 14:
                picUtilitySetFontSize(14);
                picUtilityLocate(row, col + dx);
                break;
            case 15:
                picUtilitySetFontSize(15);
                picUtilityLocate(row - 0.1, col + dx);
                break;
            default: break;  // 11 and 13: the character as it is
        }
        picUtilityisPrints(std::string(1, s[i]));
        picUtilityRestoreFontSize();
        picUtilityLocate(r0, c0 + double(i + 1));
    }
}

void picUtilitySetColor(plat::Color colour) {
    gpicUtilityForeColor = colour;
    utility().foreColor = colour;
}

void picUtilitySetFontSize(int n) { utility().font.size = n; }
void picUtilityRestoreFontSize() { utility().font.size = 20; }

void picUtilityisDrawHorizLine(double rp, double col1, double col2, int thickness) {
    const int x1 = int(roundHalfEven(gpicUtilityLeft + double(gCellWidth) * (col1 - 1)));
    const int x2 = int(roundHalfEven(gpicUtilityLeft + double(gCellWidth) * (col2 - 1) + 15));
    const int y1 = int(roundHalfEven(gpicUtilityTop + double(gCellHeight) * (rp - 1) + 12.5));
    plat::PictureBox& box = utilityBox();
    box.canvas().line(x1, y1, x2, y1 + thickness - 1, {}, plat::LineKind::FilledBox);
    box.Refresh();
}

void wb2Hide() { LessonWindow().picWiperBox2->hide(); }
void wb2ClearDontEraseBackground() { gwb2DontEraseBackground = 0; }

void wb2RestoreTutorFont() {
    Canvas& c = LessonWindow().picWiperBox2->canvas();
    tutorFont(c);
    gwb2ForeColor = plat::colors::Black;
    c.foreColor = plat::colors::Black;
}

void picUtilityClearDontEraseBackground() { gpicUtilityDontEraseBackground = 0; }

void picUtilityRestoreTutorFont() {
    Canvas& c = utility();
    tutorFont(c);
    gpicUtilityForeColor = plat::colors::Black;
    c.foreColor = plat::colors::Black;
}
