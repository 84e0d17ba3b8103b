/*
 * One cell printer serves every BoxTarget: locating by row and column, line printing with hard
 * cuts at the right edge, filling and drawing runs of text with tutor-drawn special characters,
 * raised text, and word wrap through a CellWrapSurface adapter. Each routine reads and writes the
 * print position through the target's references, so the globals behind a target, such as gCurX
 * for the lesson panel, move with it. BoxUpdateRowCol turns the pixel position back into row and
 * column, and it runs before any step that needs the column. The two targets are built once, on
 * first use.
 */
#include "engine/text/boxprinter.h"

#include <algorithm>

#include "engine/text/cellwrap.h"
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

// The word wrap on a grid surface: pixel positions, a single-precision
// column, the tutor font's cell.
class GridWrap final : public CellWrapSurface {
public:
    explicit GridWrap(const BoxTarget& t) : CellWrapSurface(CellWrapRules{.colourError = t.wordWrapName}), t_(t) {}

    std::string expandCodes(const std::string& s) const override { return t_.expandCodes(s); }
    // With narrowing on (gNarrowOn 1) the line ends at gNarrowCol rather than at the target's
    // width.
    double rightLimit() const override { return gNarrowOn == 1 ? gNarrowCol : double(t_.cols); }
    Canvas& canvas() const override { return t_.box().canvas(); }
    plat::Color defaultColor() const override { return t_.foreColor; }
    double column() override {
        // The column is recomputed from the pixel position, since printing moves curX but not
        // curCol.
        BoxUpdateRowCol(t_);
        return t_.curCol;
    }
    // At (or left of) where lines start, a word too long for the line is
    // cut at once.
    bool atLineStart() const override { return t_.curX <= BoxWrapLineStartX(t_); }
    void newLine() override { BoxWrapNewLine(t_); }
    // Whole cells only; the wrap advances past printed characters and dropped blanks.
    void advance(int cells) override { t_.curX += cells * gCellWidth; }
    void textOut(const std::string& line) override { BoxTextOut(t_, line); }
    // Raised pieces inside a word wrap always print at size 14.
    void printRaised(const std::string& line) override { BoxPrintExponent1(t_, line, 14); }

private:
    const BoxTarget& t_;
};

void recordRun(const BoxTarget& t, const Canvas& c, int x, int y, const std::string& text) {
    // Nothing is built unless the print log is on. Row and column are derived from the pixels as
    // in BoxUpdateRowCol, the width counts one cell per character, and the ink rows give the
    // painted vertical extent.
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
    // One target flag switches all three sheet options together.
    s.arrowAndInfinityFromSheet = s.piFromSheet = s.squareDot = t.sheetSymbolsAndSquareDot;
    DrawSpecialChar(s, code, x, y);
}

struct RaisedOffset {
    bool placed = false;
    double row = 0, col = 0;
};

// No rule of its own for "."; see lowHighCodes for size 14.
RaisedOffset raisedOffset(const BoxTarget& t, int size, char& ch) {
    // p is 1 only for 'p', so only that letter gets the 0.2 column shift at sizes 12, 14 and 15.
    const double p = ch == 'p' ? 1 : 0;
    switch (size) {
        // Offsets are in rows and columns, added to the current position; at size 10 a 'p' shifts
        // 0.25 column, any other character 0.05.
        case 10: return {true, 0.05, ch == 'p' ? 0.25 : 0.05};
        case 12: return {true, -0.3, 0.2 * p};
        case 14:
            // Only targets with lowHighCodes, at size 14: a code above 128 is replaced by the one
            // 128 lower and dropped 0.6 row, so 200 prints as 72.
            if (t.lowHighCodes && static_cast<unsigned char>(ch) > 128) {
                ch = char(static_cast<unsigned char>(ch) - 128);
                return {true, 0.6, 0.05};
            }
            return {true, 0.0, 0.2 * p};
        case 15: return {true, -0.1, 0.2 * p};
        // Sizes 11 and 13 pass BoxPrintExponent1's range check but get no offset and no size
        // change.
        default: return {};
    }
}

}  // namespace

// Column 1 sits at left; with 10-pixel cells, cp 2.5 gives left + 15.
int BoxGridX(const BoxTarget& t, double cp) { return int(roundHalfEven(t.left + double(gCellWidth) * (cp - 1))); }
int BoxGridY(const BoxTarget& t, double rp) {
    // Row firstRow sits at top, so a target whose first row is 2 puts rp 2 on its top pixel.
    return int(roundHalfEven(t.top + double(gCellHeight) * (rp - t.firstRow)));
}

void BoxLocate(const BoxTarget& t, double rp, double cp) {
    // The float casts drop the grid position to single precision before the pixel is computed.
    t.curX = BoxGridX(t, float(cp));
    t.curY = BoxGridY(t, float(rp));
}

void BoxUpdateRowCol(const BoxTarget& t) {
    // Inverse of BoxGridX and BoxGridY; with 10-pixel cells, curX = left + 25 gives column 3.5.
    t.curCol = float(double(t.curX - t.left) / gCellWidth + 1);
    t.curRow = float(double(t.curY - t.top) / gCellHeight + t.firstRow);
}

void BoxNewLine(const BoxTarget& t) {
    t.curX = t.left;
    t.curY += gCellHeight;
}

int BoxWrapLineStartX(const BoxTarget& t) { return int(roundHalfEven(WrapLineStart(t.left, gCellWidth))); }

void BoxWrapNewLine(const BoxTarget& t) {
    t.curX = BoxWrapLineStartX(t);
    // Unlike BoxNewLine, this adds the target's extra line spacing and goes to the indented start.
    t.curY += gCellHeight + t.extraLineSpacing;
}

void BoxWordWrap(const BoxTarget& t, const std::string& s) {
    GridWrap w(t);
    CellWordWrap(w, s);
}

void BoxWordWraps(const BoxTarget& t, const std::string& s) {
    GridWrap w(t);
    CellWordWraps(w, s);
}

void BoxPrint(const BoxTarget& t, const std::string& s) {
    // Hard returns split s; each line gets its own BoxPrint call and so ends as gStayOnLine says,
    // and lines beyond maxPrintLines (10 for both targets) are dropped.
    if (s.find('\r') != std::string::npos) {
        std::vector<std::string> lines = SplitAtReturns(s);
        if (t.maxPrintLines > 0 && lines.size() > t.maxPrintLines) lines.resize(t.maxPrintLines);
        for (const std::string& line : lines) BoxPrint(t, line);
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
    // Cuts at the right edge with no regard for words: with 40 columns at column 35, ten
    // characters print as 6, then 4 at column 1 of the next line.
    while (double(rest.size()) > w - col + 1) {
        // At least one character per pass, so a fractional space under half a cell still makes
        // progress.
        const long n = std::max(1L, roundHalfEven(w - col + 1));
        BoxTextOut(t, rest.substr(0, size_t(n)));
        rest = rest.substr(size_t(n));
        BoxNewLine(t);
        col = 1;
    }
    BoxTextOut(t, rest);
    // Staying on the line moves one cell right per character of the last piece instead.
    if (gStayOnLine == 0)
        BoxNewLine(t);
    else
        t.curX += int(rest.size()) * gCellWidth;
}

void BoxPrints(const BoxTarget& t, const std::string& s) {
    const int saved = gStayOnLine;
    // Forced for this one call; the caller's setting comes back afterwards.
    gStayOnLine = 1;
    BoxPrint(t, s);
    gStayOnLine = saved;
}

void BoxTextOut(const BoxTarget& t, const std::string& s) {
    plat::PictureBox& box = t.box();
    Canvas& c = box.canvas();
    // x is local, so the target's curX stays where the text began.
    int x = t.curX;
    const int y = t.curY;
    if (t.dontErase != 1) {
        // suppressPrint is checked only when erasing; with dontErase set the text is drawn
        // regardless.
        if (t.suppressPrint == 1) return;
        // The cells' band, as deep as the characters in this font paint, so
        // that nothing of what stood there before is left.
        const RowBand band = TextBand(c.font);
        // One cell width per character, as the runs below are drawn.
        const gdi::Rect cells{x, y + band.top, x + int(s.size()) * gCellWidth, y + band.bottom};
        gdi::FillRect(c, cells, t.backColor);
        RecordErase(c, {cells.left, cells.top, cells.right - cells.left, cells.bottom - cells.top}, t.backColor);
    }
    // A run with code 0 is plain text; any other code is one special character. first and last are
    // 1-based.
    for (const TextRun& r : CharRuns(s, t.isSpecial)) {
        const int n = r.last - r.first + 1;
        if (n <= 0) continue;
        const std::string text = s.substr(size_t(r.first - 1), size_t(n));
        recordRun(t, c, x, y, text);
        if (r.code == 0) {
            // Each character is placed in its own cell, whatever its glyph width.
            gdi::TextOutCells(c, x, y, text, gCellWidth);
            x += n * gCellWidth;
        } else {
            drawSpecial(t, c, r.code, x, y);
            // A special character always takes exactly one cell.
            x += gCellWidth;
        }
        c.changed();
        // Refreshed after every run.
        box.Refresh();
    }
}

void BoxPrintExponent1(const BoxTarget& t, const std::string& s, int size) {
    // Sizes 10..15 only.
    if (size < 10 || size > 15) plat::authoringError("", t.exponentName);
    if (s.empty()) return;
    BoxUpdateRowCol(t);
    // Each character is relocated to start + i + 1 columns afterwards, so the offsets never build
    // up and raised characters advance one cell each.
    const double startRow = t.curRow, startCol = t.curCol;
    // Log entries made inside this call are tagged with kind 1.
    PrintLogKindScope kind(1);
    for (size_t i = 0; i < s.size(); ++i) {
        BoxUpdateRowCol(t);
        char ch = s[i];
        const RaisedOffset o = raisedOffset(t, size, ch);
        if (o.placed) {
            // The size changes only when an offset is placed, while restoreFontSize runs after
            // every character.
            t.setFontSize(size);
            BoxLocate(t, double(t.curRow) + o.row, double(t.curCol) + o.col);
        }
        BoxPrints(t, std::string(1, ch));
        t.restoreFontSize();
        BoxLocate(t, startRow, startCol + double(i + 1));
    }
}

namespace {
// Looked up on each call, so a target follows whichever surface set is attached.
plat::PictureBox& wiperBox() { return *Surfaces().picWiperBox; }
plat::PictureBox& lessonPanel() { return *Surfaces().pnlLesson; }
// The lesson panel's cells are always filled with blue.
const plat::Color kPanelBackColor = plat::colors::Blue;
// The wiper box never suppresses printing.
const int kNever = 0;
}  // namespace

const BoxTarget& WiperBoxTarget() {
    // Built once; the references bind to the wiper-box globals, so later changes to them take
    // effect.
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

// The lesson panel's line printer, text out and word-wrap new line; where
// its word wrap breaks, and how it prints raised text, are its own
// (engine/text/wordwrap.cpp).
const BoxTarget& LessonPanelTarget() {
    // First row 2, width from gRightMargin, a fixed blue fill, and printing that gSuppressPrint
    // can silence.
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
