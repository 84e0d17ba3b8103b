/*
 * Prints monospaced text into the lesson panel, the wiper box or a comment box, keeping each
 * area's font metrics, print position and extents in its row of gpicCommentBoxPrintInfo.
 * picCommentBoxPrepare2 sets up an area and its row, and picCommentBoxLocate places the position.
 * The line printers, the exponent printers and the word wrap all end in picCommentBoxisTextOut,
 * which draws at the stored position but never moves it. Callers move fields 5 and 6 themselves: a
 * new line resets x to a line start and adds one line height, while staying on the line adds one
 * cell width per character.
 */
#include "engine/drawing/boxprint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/cellwrap.h"
#include "engine/text/drawnchars.h"
#include "engine/text/helpers.h"
#include "engine/text/markuptext.h"
#include "engine/drawing/overlayplace.h"
#include "platform/gdi.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

std::array<double, 12>& PrintInfoTable::operator[](int indx) {
    // Shifts indx by one, so the wiper box's -1 lands on row 0 and comment box 5 lands on row 6.
    if (indx < -1 || indx > 5) plat::authoringError("", "print-info table: no row for this box number");
    return rows[size_t(indx + 1)];
}

plat::PictureBox* picCommentBoxTarget(int indx) {
    const EngineSurfaces& f = Surfaces();
    if (indx == 0) return f.pnlLesson;
    // Any negative indx reaches the wiper box here, but only -1 has a row in the print-info table.
    if (indx < 0) return f.picWiperBox;
    if (indx > 5) plat::authoringError("", "box printer: no comment box with this number");
    return f.picCommentBox[size_t(indx)];
}

namespace {

// Metrics of each allowed font size, in pixels: cell width, line height and the size used for
// raised characters.
struct SizeRow {
    int size, cell, line, exponent;
};
// Sizes 16 to 19 pass the range check in picCommentBoxPrepare2 but have no entry here, so they
// fail the lookup. For example, size 12 gives 10-pixel cells, 14-pixel lines and size-10
// exponents.
constexpr SizeRow kSizes[] = {
    {9, 7, 11, 8},   {10, 8, 12, 8},   {11, 9, 13, 8},   {12, 10, 14, 10},
    {13, 10, 15, 8}, {14, 11, 17, 10}, {15, 12, 18, 10}, {20, 16, 25, 14},
};

struct Raise {
    int size;
    double up, right;
};
// Offset of a raised character from its base position, in rows up and columns right, keyed by
// exponent font size. It covers every exponent size listed in kSizes.
constexpr Raise kRaise[] = {{8, 0.05, 0.15}, {10, 0.1, 0.1}, {12, 0.3, 0}, {14, 0.4, 0}};

std::array<double, 12>& row(int indx) { return gpicCommentBoxPrintInfo[indx]; }

// In narrow mode gNarrowCol replaces the box's characters-per-line limit.
double rightLimitOf(int indx) { return gNarrowOn == 1 ? gNarrowCol : row(indx)[4]; }

// New line of the line printers. Unlike the grid's (BoxNewLine) it takes
// the box's one line height, extra spacing included.
void newLine(int indx) {
    auto& r = row(indx);
    r[5] = r[11];
    r[6] += r[2];
}

// New line of the word wrap, with the indent.
void newLineIndent(int indx) {
    auto& r = row(indx);
    r[5] = WrapLineStart(r[11], r[1]);
    r[6] += r[2];
}

double currentCol(int indx) {
    auto& r = row(indx);
    // Column from 1, worked out from pixel x. For example, with margin 4 and cell 10, an x of 24
    // gives column 3.
    return (r[5] - r[11]) / r[1] + 1;
}

}  // namespace

void picCommentBoxPrepare2(int indx, double rp, double cp, double wd, double ht, plat::Color backColor,
                           plat::Color foreColor, int size, int extraLineSpacing) {
    if (size < 9 || size > 20) plat::authoringError("", "picCommentBoxPrepare2: font size");
    plat::PictureBox* t = picCommentBoxTarget(indx);
    plat::Canvas& c = t->canvas();
    if (indx == 0) {
        // The lesson panel is neither moved nor recoloured; it always counts as 40 columns wide.
        wd = 40;
    } else {
        const double L = plat::leftTwips(Surfaces().pnlLesson), T = plat::topTwips(Surfaces().pnlLesson);
        // A positive cp places the box at that grid column. Otherwise the box is centred on the
        // 40-column grid: with wd 20 it starts 10 cells from gLeft.
        const double left =
            cp > 0 ? L + kTPPX * (gLeft + gCellWidth * (cp - 1)) : L + kTPPX * (gLeft + gCellWidth * (40 - wd) / 2);
        // Grid rows count from 2, so row 2 is at gTop.
        const double top = T + kTPPY * (gTop + gCellHeight * (rp - 2));
        t->setTwipsGeometry(left, top, kTPPX * gCellWidth * wd, kTPPY * gCellHeight * ht);
        c.setBackColor(backColor);
    }
    c.foreColor = foreColor;
    c.font.name = "Courier New";
    c.font.bold = true;
    c.font.italic = false;
    c.font.size = size;
    c.cls();
    t->Refresh();

    const SizeRow* sr = nullptr;
    for (const SizeRow& s : kSizes)
        if (s.size == size) sr = &s;
    if (!sr) plat::authoringError("", "picCommentBoxPrepare2: font size");
    auto& r = row(indx);
    r[0] = size;
    r[1] = sr->cell;
    r[2] = sr->line + extraLineSpacing;
    r[10] = sr->exponent;
    // The print width leaves out one grid column, and field 4 counts how many box cells fit into
    // it. For example, a 16-pixel grid cell, wd 40 and cell 10 give floor(624/10) = 62 characters.
    r[3] = wd - 1;
    r[4] = std::floor(gCellWidth * (wd - 1) / r[1]);
    r[5] = r[6] = 0;
    r[7] = foreColor;
    r[8] = r[9] = 0;
    // Comment boxes print from 4 pixels in; the panel prints from the grid's own left edge.
    r[11] = indx > 0 ? 4 : gLeft;
    if (indx == 0)
        picCommentBoxLocate(indx, 2, 1);
    else
        picCommentBoxLocate(indx, 1, 1);
}

void picCommentBoxLocate(int indx, double rp, double cp) {
    auto& r = row(indx);
    r[5] = r[11] + r[1] * (cp - 1);
    // y starts 2 pixels down. The panel's rows count from 2 and a box's rows from 1, so with a
    // 14-pixel line, box row 3 puts y at 30.
    r[6] = 2 + r[2] * (rp - (indx == 0 ? 2 : 1));
}

// Only moves to a new line; nothing is drawn.
void picCommentBoxisPrint(int indx) { newLine(indx); }

// Cuts at the limit as the grid's line printer (BoxPrint) does, but more
// than ten lines is an authoring error (the grid keeps the first ten), and a
// print position less than a column from the limit is not moved to the next
// line first: the piece there is cut at the rounded room, maybe empty.
void picCommentBoxisPrint(int indx, const std::string& text) {
    const double limit = rightLimitOf(indx);
    if (limit < 1) plat::authoringError("", "picCommentBoxisPrint: no room on the line");
    if (text.find('\r') != std::string::npos) {
        const std::vector<std::string> pieces = SplitAtReturns(text);
        if (pieces.size() > 10) plat::authoringError("", "picCommentBoxisPrint: more than ten lines");
        for (const std::string& p : pieces) picCommentBoxisPrint(indx, p);
        return;
    }
    auto& r = row(indx);
    double col = currentCol(indx);
    std::string rest = text;
    // Room is the characters left from the current column to the limit. For example, with limit 20
    // and column 15 there are 6: a 10-character text prints 6, moves to a new line, then prints 4
    // from column 1.
    while (double(rest.size()) > limit - col + 1) {
        // A fractional column rounds the room. A column past the limit gives a negative room that
        // clamps to 0, so an empty piece is printed and the text moves on to a new line.
        const long n = std::max(0L, roundHalfEven(limit - col + 1));
        picCommentBoxisTextOut(indx, rest.substr(0, size_t(n)));
        rest = rest.substr(size_t(n));
        newLine(indx);
        col = 1;
    }
    picCommentBoxisTextOut(indx, rest);
    // In stay mode x moves past only the last piece; otherwise the print ends with a new line.
    if (gStayOnLine == 1)
        r[5] += r[1] * double(rest.size());
    else
        newLine(indx);
}

void picCommentBoxisPrints(int indx, const std::string& text) {
    // Forces staying on the line for this one call and restores the caller's setting afterwards,
    // so the position ends just after the text.
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    picCommentBoxisPrint(indx, text);
    gStayOnLine = saved;
}

void picCommentBoxisPrintExponent1(int indx, const std::string& text, int size) {
    const Raise* rz = nullptr;
    for (const Raise& x : kRaise)
        if (x.size == size) rz = &x;
    if (!rz) plat::authoringError("", "picCommentBoxisPrintExponent1: exponent size");
    auto& r = row(indx);
    // Row numbers are made to match picCommentBoxLocate's base, which is 2 on the panel and 1 in a
    // box.
    const double extraRow = indx == 0 ? 1 : 0;
    const double c0 = (r[5] - r[11]) / r[1] + 1;
    const double r0 = (r[6] - 2) / r[2] + 1 + extraRow;
    // Each character is printed raised at the exponent size, then the position goes back to the
    // base row, one column further on. For example, size 10 at row 3, column 5 prints at row 2.9,
    // column 5.1 and leaves the position at row 3, column 6.
    for (size_t i = 0; i < text.size(); ++i) {
        const double col = (r[5] - r[11]) / r[1] + 1;
        const double rw = (r[6] - 2) / r[2] + 1 + extraRow;
        picCommentBoxSetFontSize(indx, size);
        picCommentBoxLocate(indx, rw - rz->up, col + rz->right);
        // Pieces printed while this scope lives are logged as kind 1.
        const PrintLogKindScope kind(1);
        picCommentBoxisPrints(indx, text.substr(i, 1));
        picCommentBoxRestoreFontSize(indx);
        picCommentBoxLocate(indx, r0, c0 + double(i + 1));
    }
}

void picCommentBoxisPrintExponentExpression(int indx, std::string text, int expSize) {
    struct Entry {
        char ch;
        bool raised;
    };
    std::vector<Entry> entries;
    bool raised = false;
    for (char ch : text) {
        // Each '^' toggles raising, so "x^2^+1" prints x plain, 2 raised and +1 plain; the carets
        // count neither as characters nor toward the 40-character limit.
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        entries.push_back({ch, raised});
    }
    if (entries.size() > 40) plat::authoringError("", "picCommentBoxisPrintExponentExpression: text too long");
    for (const Entry& e : entries) {
        const std::string s(1, e.ch);
        if (e.raised)
            picCommentBoxisPrintExponent1(indx, s, expSize);
        else
            picCommentBoxisPrints(indx, s);
    }
}

// Changes only the canvas font; row field 0 keeps the box's own size for
// picCommentBoxRestoreFontSize.
void picCommentBoxSetFontSize(int indx, double size) { picCommentBoxTarget(indx)->canvas().font.size = size; }

void picCommentBoxRestoreFontSize(int indx) { picCommentBoxTarget(indx)->canvas().font.size = row(indx)[0]; }

// ---- character output ------------------------------------------------------

void picCommentBoxisTextOut(int indx, const std::string& text) {
    plat::PictureBox* t = picCommentBoxTarget(indx);
    plat::Canvas& c = t->canvas();
    auto& r = row(indx);

    struct Run {
        std::string text;
        unsigned char code;  // 0 plain
    };
    std::vector<Run> runs;
    // Each scaled drawn code becomes a run of its own, and consecutive ordinary characters share
    // one plain run.
    for (char ch : text) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (IsScaledDrawnCode(u))
            runs.push_back({std::string(), u});
        else if (runs.empty() || runs.back().code != 0)
            runs.push_back({std::string(1, ch), 0});
        else
            runs.back().text += ch;
    }
    if (runs.size() > 30) plat::authoringError("", "picCommentBoxisTextOut: too many runs");

    // Drawing starts at the stored position, and the local x advances across the runs without
    // writing back to field 5.
    int x = int(roundHalfEven(r[5]));
    const int y = int(roundHalfEven(r[6]));
    const int cell = int(r[1]);
    // Box row and column of a pixel position, for the print log.
    const double logRow = (y - 2) / r[2] + (indx == 0 ? 2 : 1);
    auto logCol = [&](int px) { return (px - r[11]) / r[1] + 1; };
    for (const Run& run : runs) {
        if (run.code == 0) {
            const std::string s = HardBlanksShown(run.text);
            plat::gdi::TextOutCells(c, x, y, s, cell);
            // Blanks paint nothing here: the piece is what lies between them.
            if (const std::string inked = TrimBlanks(s); !inked.empty()) {
                // The log position skips the leading blanks, so it is where the first inked
                // character sits.
                const int at = x + cell * int(s.find_first_not_of(' '));
                RecordTextAt(c, inked, at, y, cell * int(inked.size()), logRow, logCol(at));
            }
            x += cell * int(s.size());
        } else {
            const InkedRows ink = DrawScaledSpecialChar(c, run.code, int(r[0]), x, y);
            if (gPrintLog)
                RecordPrint(PrintedPiece{&c, std::string(1, char(run.code)), x, y, cell, c.font.size, c.foreColor,
                                         logRow, logCol(x), gPrintLogKind, ink.top, ink.bottom});
            x += cell;
        }
        // The box is refreshed after every run, plain or drawn.
        t->Refresh();
    }

    double n = double(text.size());
    // A single trailing blank does not count toward the extent. For example, with x 4, cell 10 and
    // "ab ", the extent is 24.
    if (!text.empty() && text.back() == ' ') n -= 1;
    r[8] = std::max(r[8], double(roundHalfEven(r[5] + r[1] * n)));
    // The bottom extent is the line's top plus one line height.
    r[9] = std::max(r[9], double(roundHalfEven(r[6] + r[2])));
}

// ---- word wrap ---------------------------------------------------------------

namespace {

// The comment boxes' limits, and the three rules in which their wrap keeps
// its own way (see CellWrapRules and atLineStart below).
const CellWrapRules kCommentBoxWrapRules{.colourError = "picCommentBoxWordWrap: colour code",
                                         .maxSegments = 20,
                                         .segmentsError = "picCommentBoxWordWrap: more than 20 colour segments",
                                         .maxRaisedPieces = 40,
                                         .raisedPiecesError = "picCommentBoxWordWrap: too many raised pieces",
                                         .runOnLosesAColumn = true,
                                         .emptyPiecePrints = true};

// The word wrap in a comment box: real pixel positions, the box's own cell
// width and line height (by font size), only "~" among the text codes.
class CommentBoxWrap final : public CellWrapSurface {
public:
    explicit CommentBoxWrap(int indx) : CellWrapSurface(kCommentBoxWrapRules), indx_(indx) {}

    // Of the text codes, only quotes are expanded here.
    std::string expandCodes(const std::string& s) const override { return QuotesShown(s); }
    double rightLimit() const override { return rightLimitOf(indx_); }
    plat::Canvas& canvas() const override { return picCommentBoxTarget(indx_)->canvas(); }
    plat::Color defaultColor() const override { return plat::Color(row(indx_)[7]); }
    double column() override { return currentCol(indx_); }
    // Never: a word too long for the line always goes to a new line first,
    // even from the start of one, and is cut there.
    bool atLineStart() const override { return false; }
    void newLine() override { newLineIndent(indx_); }
    // Moves the stored x by whole box cells; this is how the wrap moves past text it has output,
    // since textOut leaves x where it was.
    void advance(int cells) override { row(indx_)[5] += row(indx_)[1] * double(cells); }
    void textOut(const std::string& line) override { picCommentBoxisTextOut(indx_, line); }
    void printRaised(const std::string& line) override {
        // Raised pieces use the box's exponent size from field 10.
        picCommentBoxisPrintExponent1(indx_, line, int(row(indx_)[10]));
    }

private:
    int indx_;
};

}  // namespace

void picCommentBoxWordWrap(int indx, std::string text) {
    CommentBoxWrap w(indx);
    CellWordWrap(w, text);
}

void picCommentBoxWordWraps(int indx, const std::string& text) {
    CommentBoxWrap w(indx);
    CellWordWraps(w, text);
}

void picCommentBoxWordWrapIndent(int indx, const std::string& text, double indentCol) {
    // Turns indenting on for this one wrap. Afterwards gIndentOn is left at 0, whatever it was
    // before, and gIndentCol keeps the new value.
    gIndentOn = 1;
    gIndentCol = indentCol;
    picCommentBoxWordWrap(indx, text);
    gIndentOn = 0;
}

void picCommentBoxWordWrap0(int indx, std::string text) {
    if (indx < 1 || indx > 5) plat::authoringError("", "picCommentBoxWordWrap0: not a comment box");
    auto& r = row(indx);
    // The extents are cleared so that they measure only this wrap's text.
    r[8] = r[9] = 0;
    picCommentBoxWordWrap(indx, std::move(text));
    plat::PictureBox* t = picCommentBoxTarget(indx);
    // The box is resized to fit the text: 9 pixels beyond the rightmost x and 11 beyond the
    // bottom. For example, extents of 124 and 44 give a box of 133 by 55 pixels.
    t->setTwipsGeometry(plat::leftTwips(t), plat::topTwips(t), kTPPX * (9 + r[8]), kTPPY * (11 + r[9]));
}
