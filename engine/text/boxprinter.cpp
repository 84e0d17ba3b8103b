#include "engine/text/boxprinter.h"

#include <algorithm>

#include "engine/text/glyphsheet.h"
#include "engine/text/gridstate.h"
#include "engine/text/printlog.h"
#include "engine/text/drawnchars.h"
#include "engine/text/markuptext.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/gdi.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::Canvas;
using plat::roundHalfEven;
namespace gdi = plat::gdi;

namespace {

int lineStartX(const BoxTarget& t) { return int(roundHalfEven(t.left + gIndentOn * (gIndentCol - 1) * gCellWidth)); }

// The word wrap's new line.
void wrapNewLine(const BoxTarget& t) {
    t.curX = lineStartX(t);
    t.curY += gCellHeight + t.extraLineSpacing;
}

bool joinsNext(const std::string& next) { return next.empty() || next[0] != ' '; }

void wrapSegment(const BoxTarget& tg, std::string t, double wid) {
    for (size_t cr; (cr = t.find('\r')) != std::string::npos;) {
        const std::string before = t.substr(0, cr);
        if (!before.empty()) BoxWordWraps(tg, before);
        wrapNewLine(tg);
        t = t.substr(cr + 1);
        if (t.empty()) return;
    }
    if (t.find('^') != std::string::npos) {
        const std::vector<CaretPiece> pieces = SplitCaretPieces(t);
        for (size_t k = 0; k < pieces.size(); ++k) {
            gWordWrapSegment = pieces[k].text;
            gExponentRun = pieces[k].raised ? 1 : 0;
            gWordWrapJoinNext =
                k + 1 < pieces.size() ? (joinsNext(pieces[k + 1].text) ? -1 : 0) : gWordWrapJoinNextSaved;
            BoxWordWraps(tg, gWordWrapSegment);
        }
        gExponentRun = 0;
        return;
    }
    while (!t.empty()) {
        BoxUpdateRowCol(tg);
        // At the start of a line a word longer than the line is cut at the
        // margin; otherwise it would never find a place.
        const WrapLine wl = FindWrapLine(t, tg.curCol, wid, gWordWrapJoinNext != 0, tg.curX <= lineStartX(tg));
        if (!wl.found) {
            wrapNewLine(tg);
            continue;
        }
        if (gExponentRun == 1) {
            BoxPrintExponent1(tg, wl.line, 14);
            if (wl.blank == 1) tg.curX += gCellWidth;
        } else {
            BoxTextOut(tg, wl.line);
            if (gStayOnLine != 0)
                tg.curX += (int(wl.line.size()) + wl.blank) * gCellWidth;
            else
                wrapNewLine(tg);
        }
        t = wl.rest;
    }
}

// Splits at character 13, keeping at most `max` lines (0: all).
std::vector<std::string> splitLines(const std::string& s, size_t max) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t cr = s.find('\r', start);
        lines.push_back(s.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
        if (cr == std::string::npos) break;
        start = cr + 1;
    }
    if (max > 0 && lines.size() > max) lines.resize(max);
    return lines;
}

void recordRun(const BoxTarget& t, const Canvas& c, int x, int y, const std::string& text) {
    if (!gPrintLog) return;
    const plat::InkRows ink = plat::inkRows(c.font, text);
    RecordPrint(PrintedPiece{&c, text, x, y, int(text.size()) * gCellWidth, c.font.size, c.foreColor,
                             double(y - t.top) / gCellHeight + t.firstRow, double(x - t.left) / gCellWidth + 1,
                             gPrintLogKind, y + ink.top, y + ink.bottom});
}

void drawSpecial(const BoxTarget& t, Canvas& c, int code, int x, int y) {
    const int band = t.glyphBand;
    SpecialCharSurface s{c,
                         t.setFontSize,
                         t.restoreFontSize,
                         t.restoreTutorFont,
                         t.infinityDy,
                         t.infinitySize,
                         [&c, band](int k, int kx, int ky) { BltSpecialChar(k, kx, ky, band, c); }};
    s.arrowAndInfinityFromSheet = s.piFromSheet = s.squareDot = t.sheetSymbolsAndSquareDot;
    DrawSpecialChar(s, code, x, y);
}

struct RaisedOffset {
    bool placed = false;
    double row = 0, col = 0;
};

// No rule of its own for "."; see lowHighCodes for size 14.
RaisedOffset raisedOffset(const BoxTarget& t, int size, char& ch) {
    const double p = ch == 'p' ? 1 : 0;
    switch (size) {
        case 10: return {true, 0.05, ch == 'p' ? 0.25 : 0.05};
        case 12: return {true, -0.3, 0.2 * p};
        case 14:
            if (t.lowHighCodes && static_cast<unsigned char>(ch) > 128) {
                ch = char(static_cast<unsigned char>(ch) - 128);
                return {true, 0.6, 0.05};
            }
            return {true, 0.0, 0.2 * p};
        case 15: return {true, -0.1, 0.2 * p};
        default: return {};
    }
}

}  // namespace

int BoxGridX(const BoxTarget& t, double cp) { return int(roundHalfEven(t.left + double(gCellWidth) * (cp - 1))); }
int BoxGridY(const BoxTarget& t, double rp) {
    return int(roundHalfEven(t.top + double(gCellHeight) * (rp - t.firstRow)));
}

void BoxLocate(const BoxTarget& t, double rp, double cp) {
    t.curX = BoxGridX(t, float(cp));
    t.curY = BoxGridY(t, float(rp));
}

void BoxUpdateRowCol(const BoxTarget& t) {
    t.curCol = float(double(t.curX - t.left) / gCellWidth + 1);
    t.curRow = float(double(t.curY - t.top) / gCellHeight + t.firstRow);
}

void BoxNewLine(const BoxTarget& t) {
    t.curX = t.left;
    t.curY += gCellHeight;
}

void BoxWordWrap(const BoxTarget& tg, const std::string& s) {
    const std::string t = tg.expandCodes(s);
    const double wid = gNarrowOn == 1 ? gNarrowCol : double(tg.cols);
    if (gWordWrapInSegment == 1) {
        wrapSegment(tg, t, wid);
        return;
    }
    const std::vector<ColorSegment> segs = SplitColorSegments(t, tg.foreColor, tg.wordWrapName);
    Canvas& c = tg.box().canvas();
    WordWrapOuterCallGuard guard;
    gWordWrapInSegment = 1;
    const int stay = gStayOnLine;
    for (size_t j = 0; j < segs.size(); ++j) {
        c.foreColor = segs[j].color;
        gWordWrapJoinNext = j + 1 < segs.size() && joinsNext(segs[j + 1].text) ? -1 : 0;
        gWordWrapJoinNextSaved = gWordWrapJoinNext;
        BoxWordWraps(tg, segs[j].text);
    }
    if (stay == 0) wrapNewLine(tg);
    gWordWrapInSegment = 0;
    gWordWrapJoinNext = 0;
    c.foreColor = tg.foreColor;
}

void BoxWordWraps(const BoxTarget& t, const std::string& s) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    BoxWordWrap(t, s);
    gStayOnLine = saved;
}

void BoxPrint(const BoxTarget& t, const std::string& s) {
    if (s.find('\r') != std::string::npos) {
        for (const std::string& line : splitLines(s, t.maxPrintLines)) BoxPrint(t, line);
        return;
    }
    BoxUpdateRowCol(t);
    double col = t.curCol;
    const int w = t.cols;
    std::string rest = s;
    // A print position right of the last column starts on the next line
    // rather than cutting nothing for ever.
    if (w - col + 1 < 1 && !rest.empty()) {
        BoxNewLine(t);
        col = 1;
    }
    while (double(rest.size()) > w - col + 1) {
        const long n = std::max(1L, roundHalfEven(w - col + 1));
        BoxTextOut(t, rest.substr(0, size_t(n)));
        rest = rest.substr(size_t(n));
        BoxNewLine(t);
        col = 1;
    }
    BoxTextOut(t, rest);
    if (gStayOnLine == 0)
        BoxNewLine(t);
    else
        t.curX += int(rest.size()) * gCellWidth;
}

void BoxPrints(const BoxTarget& t, const std::string& s) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    BoxPrint(t, s);
    gStayOnLine = saved;
}

void BoxTextOut(const BoxTarget& t, const std::string& s) {
    plat::PictureBox& box = t.box();
    Canvas& c = box.canvas();
    int x = t.curX;
    const int y = t.curY;
    if (t.dontErase != 1) {
        if (t.suppressPrint == 1) return;
        // The cells' band, as deep as the characters in this font paint, so
        // that nothing of what stood there before is left.
        const RowBand band = TextBand(c.font);
        const gdi::Rect cells{x, y + band.top, x + int(s.size()) * gCellWidth, y + band.bottom};
        gdi::FillRect(c, cells, t.backColor);
        RecordErase(c, {cells.left, cells.top, cells.right - cells.left, cells.bottom - cells.top}, t.backColor);
    }
    for (const TextRun& r : CharRuns(s, t.isSpecial)) {
        const int n = r.last - r.first + 1;
        if (n <= 0) continue;
        const std::string text = s.substr(size_t(r.first - 1), size_t(n));
        recordRun(t, c, x, y, text);
        if (r.code == 0) {
            gdi::TextOutCells(c, x, y, text, gCellWidth);
            x += n * gCellWidth;
        } else {
            drawSpecial(t, c, r.code, x, y);
            x += gCellWidth;
        }
        c.changed();
        box.Refresh();
    }
}

void BoxPrintExponent1(const BoxTarget& t, const std::string& s, int size) {
    if (size < 10 || size > 15) plat::authoringError("", t.exponentName);
    if (s.empty()) return;
    BoxUpdateRowCol(t);
    const double startRow = t.curRow, startCol = t.curCol;
    PrintLogKindScope kind(1);
    for (size_t i = 0; i < s.size(); ++i) {
        BoxUpdateRowCol(t);
        char ch = s[i];
        const RaisedOffset o = raisedOffset(t, size, ch);
        if (o.placed) {
            t.setFontSize(size);
            BoxLocate(t, double(t.curRow) + o.row, double(t.curCol) + o.col);
        }
        BoxPrints(t, std::string(1, ch));
        t.restoreFontSize();
        BoxLocate(t, startRow, startCol + double(i + 1));
    }
}

namespace {
plat::PictureBox& wiperBox() { return *Surfaces().picWiperBox; }
plat::PictureBox& lessonPanel() { return *Surfaces().pnlLesson; }
const plat::Color kPanelBackColor = plat::colors::Blue;
const int kNever = 0;
}  // namespace

const BoxTarget& WiperBoxTarget() {
    static const BoxTarget t{.box = &wiperBox,
                             .curX = gwbCurX,
                             .curY = gwbCurY,
                             .curCol = gwbCurCol,
                             .curRow = gwbCurRow,
                             .left = gwbLeft,
                             .top = gwbTop,
                             .firstRow = 1,
                             .cols = gwbCols,
                             .maxPrintLines = 10,
                             .foreColor = gwbForeColor,
                             .backColor = gwbBackColor,
                             .dontErase = gwbDontEraseBackground,
                             .suppressPrint = kNever,
                             .extraLineSpacing = gwbExtraLineSpacing,
                             .isSpecial = &IsTutorDrawnCode,
                             .glyphBand = 2,
                             .infinityDy = 0,
                             .infinitySize = 16,
                             .setFontSize = &wbSetFontSize,
                             .restoreFontSize = &wbRestoreFontSize,
                             .restoreTutorFont = &wbRestoreTutorFont,
                             .expandCodes = &ExpandTextCodes,
                             .lowHighCodes = true,
                             .wordWrapName = "wbWordWrap",
                             .exponentName = "wbisPrintExponent1"};
    return t;
}

// The lesson panel's line printer and text out; its word wrap and raised
// text are its own.
const BoxTarget& LessonPanelTarget() {
    static const BoxTarget t{.box = &lessonPanel,
                             .curX = gCurX,
                             .curY = gCurY,
                             .curCol = gCurCol,
                             .curRow = gCurRow,
                             .left = gLeft,
                             .top = gTop,
                             .firstRow = 2,
                             .cols = gRightMargin,
                             .maxPrintLines = 10,
                             .foreColor = gForeColor,
                             .backColor = kPanelBackColor,
                             .dontErase = gDontEraseBackground,
                             .suppressPrint = gSuppressPrint,
                             .extraLineSpacing = gExtraLineSpacing,
                             .isSpecial = &IsTutorDrawnCode,
                             .glyphBand = 1,
                             .infinityDy = -2,
                             .infinitySize = 18,
                             .setFontSize = &SetFontSize,
                             .restoreFontSize = &RestoreFontSize,
                             .restoreTutorFont = &RestoreTutorFont,
                             .expandCodes = &ExpandTextCodes,
                             .lowHighCodes = false,
                             .wordWrapName = "WordWrap",
                             .exponentName = "isPrintExponent1"};
    return t;
}
