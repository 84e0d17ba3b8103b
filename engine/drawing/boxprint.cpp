#include "engine/drawing/boxprint.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    if (indx < -1 || indx > 5) plat::authoringError("", "print-info table: no row for this box number");
    return rows[size_t(indx + 1)];
}

plat::PictureBox* picCommentBoxTarget(int indx) {
    const EngineSurfaces& f = Surfaces();
    if (indx == 0) return f.pnlLesson;
    if (indx < 0) return f.picWiperBox;
    if (indx > 5) plat::authoringError("", "box printer: no comment box with this number");
    return f.picCommentBox[size_t(indx)];
}

namespace {

struct SizeRow {
    int size, cell, line, exponent;
};
constexpr SizeRow kSizes[] = {
    {9, 7, 11, 8},   {10, 8, 12, 8},   {11, 9, 13, 8},   {12, 10, 14, 10},
    {13, 10, 15, 8}, {14, 11, 17, 10}, {15, 12, 18, 10}, {20, 16, 25, 14},
};

struct Raise {
    int size;
    double up, right;
};
constexpr Raise kRaise[] = {{8, 0.05, 0.15}, {10, 0.1, 0.1}, {12, 0.3, 0}, {14, 0.4, 0}};

std::array<double, 12>& row(int indx) { return gpicCommentBoxPrintInfo[indx]; }

double rightLimit(int indx) { return gNarrowOn == 1 ? gNarrowCol : row(indx)[4]; }

// New line of the line printers.
void newLine(int indx) {
    auto& r = row(indx);
    r[5] = r[11];
    r[6] += r[2];
}

// New line of the word wrap, with the indent.
void newLineIndent(int indx) {
    auto& r = row(indx);
    r[5] = r[11] + r[1] * (gIndentCol - 1) * gIndentOn;
    r[6] += r[2];
}

double currentCol(int indx) {
    auto& r = row(indx);
    return (r[5] - r[11]) / r[1] + 1;
}

std::vector<std::string> splitAtReturns(const std::string& s) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t cr = s.find('\r', start);
        pieces.push_back(s.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
        if (cr == std::string::npos) break;
        start = cr + 1;
    }
    return pieces;
}

}  // namespace

void picCommentBoxPrepare2(int indx, double rp, double cp, double wd, double ht, plat::Color backColor,
                           plat::Color foreColor, int size, int extraLineSpacing) {
    if (size < 9 || size > 20) plat::authoringError("", "picCommentBoxPrepare2: font size");
    plat::PictureBox* t = picCommentBoxTarget(indx);
    plat::Canvas& c = t->canvas();
    if (indx == 0) {
        wd = 40;
    } else {
        const double L = plat::leftTwips(Surfaces().pnlLesson), T = plat::topTwips(Surfaces().pnlLesson);
        const double left =
            cp > 0 ? L + kTPPX * (gLeft + gCellWidth * (cp - 1)) : L + kTPPX * (gLeft + gCellWidth * (40 - wd) / 2);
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
    r[3] = wd - 1;
    r[4] = std::floor(gCellWidth * (wd - 1) / r[1]);
    r[5] = r[6] = 0;
    r[7] = foreColor;
    r[8] = r[9] = 0;
    r[11] = indx > 0 ? 4 : gLeft;
    if (indx == 0)
        picCommentBoxLocate(indx, 2, 1);
    else
        picCommentBoxLocate(indx, 1, 1);
}

void picCommentBoxLocate(int indx, double rp, double cp) {
    auto& r = row(indx);
    r[5] = r[11] + r[1] * (cp - 1);
    r[6] = 2 + r[2] * (rp - (indx == 0 ? 2 : 1));
}

void picCommentBoxisPrint(int indx) { newLine(indx); }

void picCommentBoxisPrint(int indx, const std::string& text) {
    const double limit = rightLimit(indx);
    if (limit < 1) plat::authoringError("", "picCommentBoxisPrint: no room on the line");
    if (text.find('\r') != std::string::npos) {
        std::vector<std::string> pieces = splitAtReturns(text);
        if (pieces.size() > 10) plat::authoringError("", "picCommentBoxisPrint: more than ten lines");
        for (const std::string& p : pieces) picCommentBoxisPrint(indx, p);
        return;
    }
    auto& r = row(indx);
    double col = currentCol(indx);
    std::string rest = text;
    while (double(rest.size()) > limit - col + 1) {
        const long n = std::max(0L, roundHalfEven(limit - col + 1));
        picCommentBoxisTextOut(indx, rest.substr(0, size_t(n)));
        rest = rest.substr(size_t(n));
        newLine(indx);
        col = 1;
    }
    picCommentBoxisTextOut(indx, rest);
    if (gStayOnLine == 1)
        r[5] += r[1] * double(rest.size());
    else
        newLine(indx);
}

void picCommentBoxisPrints(int indx, const std::string& text) {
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
    const double extraRow = indx == 0 ? 1 : 0;
    const double c0 = (r[5] - r[11]) / r[1] + 1;
    const double r0 = (r[6] - 2) / r[2] + 1 + extraRow;
    for (size_t i = 0; i < text.size(); ++i) {
        const double col = (r[5] - r[11]) / r[1] + 1;
        const double rw = (r[6] - 2) / r[2] + 1 + extraRow;
        picCommentBoxSetFontSize(indx, size);
        picCommentBoxLocate(indx, rw - rz->up, col + rz->right);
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
        t->Refresh();
    }

    double n = double(text.size());
    if (!text.empty() && text.back() == ' ') n -= 1;
    r[8] = std::max(r[8], double(roundHalfEven(r[5] + r[1] * n)));
    r[9] = std::max(r[9], double(roundHalfEven(r[6] + r[2])));
}

// ---- word wrap ---------------------------------------------------------------

namespace {

struct Break {
    std::string line, rest;
    bool broken = false;
};

Break findBreak(int indx, const std::string& text, double limit) {
    bool freshLine = false;
    for (;;) {
        const double col = currentCol(indx);
        const double L = double(text.size());
        double breakCol;
        if (gWordWrapJoinNext == -1 && L + col - 1 == limit) {
            breakCol = limit - 1;
        } else if (L + col - 1 <= limit) {
            return {text, std::string(), false};
        } else {
            breakCol = limit;
        }
        long i = std::min<long>(roundHalfEven(breakCol - col + 2), long(text.size()));
        for (; i >= 1; --i) {
            if (text[size_t(i - 1)] == ' ') {
                Break b{text.substr(0, size_t(i - 1)), text.substr(size_t(i)), true};
                b.rest = TrimLeadingBlanks(b.rest);
                return b;
            }
        }
        if (freshLine) {
            // A word longer than the line: cut it at the limit.
            const long n = std::clamp<long>(roundHalfEven(limit - col + 1), 1, long(text.size()));
            return {text.substr(0, size_t(n)), text.substr(size_t(n)), false};
        }
        newLineIndent(indx);
        freshLine = true;
    }
}

void printLine(int indx, const Break& b) {
    auto& r = row(indx);
    if (gExponentRun == 1) {
        picCommentBoxisPrintExponent1(indx, b.line, int(r[10]));
        if (b.broken) r[5] += r[1];
        return;
    }
    picCommentBoxisTextOut(indx, b.line);
    if (gStayOnLine == 1)
        r[5] += r[1] * (double(b.line.size()) + (b.broken ? 1 : 0));
    else
        newLineIndent(indx);
}

void innerCall(int indx, std::string text, double limit) {
    // Line breaks.
    for (size_t cr; (cr = text.find('\r')) != std::string::npos;) {
        const std::string before = text.substr(0, cr);
        if (!before.empty()) picCommentBoxWordWraps(indx, before);
        newLineIndent(indx);
        text = text.substr(cr + 1);
        if (text.empty()) return;
    }
    // Raised runs: every raised character is a piece of its own.
    if (text.find('^') != std::string::npos) {
        struct Piece {
            std::string text;
            bool raised;
        };
        std::vector<Piece> pieces;
        bool raised = false;
        for (char ch : text) {
            if (ch == '^') {
                raised = !raised;
                continue;
            }
            if (raised || pieces.empty() || pieces.back().raised)
                pieces.push_back({std::string(1, ch), raised});
            else
                pieces.back().text += ch;
        }
        if (pieces.size() > 40) plat::authoringError("", "picCommentBoxWordWrap: too many raised pieces");
        for (size_t j = 0; j < pieces.size(); ++j) {
            gWordWrapSegment = pieces[j].text;
            gExponentRun = pieces[j].raised ? 1 : 0;
            if (j + 1 < pieces.size())
                gWordWrapJoinNext = pieces[j + 1].text[0] != ' ' ? -1 : 0;
            else
                gWordWrapJoinNext = gWordWrapJoinNextSaved;
            const std::string piece = gWordWrapSegment;
            picCommentBoxWordWraps(indx, piece);
        }
        gExponentRun = 0;
        return;
    }
    for (;;) {
        const Break b = findBreak(indx, text, limit);
        printLine(indx, b);
        if (b.rest.empty()) return;
        text = b.rest;
    }
}

void outerCall(int indx, const std::string& text) {
    plat::Canvas& c = picCommentBoxTarget(indx)->canvas();
    auto& r = row(indx);
    const std::vector<ColorSegment> segs =
        SplitColorSegments(text, plat::Color(r[7]), "picCommentBoxWordWrap: colour code");
    if (segs.size() > 20) plat::authoringError("", "picCommentBoxWordWrap: more than 20 colour segments");

    gWordWrapInSegment = 1;
    const int stay = gStayOnLine;
    for (size_t k = 0; k < segs.size(); ++k) {
        c.foreColor = segs[k].color;
        gWordWrapJoinNext = 0;
        if (k + 1 < segs.size() && (segs[k + 1].text.empty() || segs[k + 1].text[0] != ' ')) gWordWrapJoinNext = -1;
        gWordWrapJoinNextSaved = gWordWrapJoinNext;
        picCommentBoxWordWraps(indx, segs[k].text);
    }
    if (stay == 0) newLineIndent(indx);
    gWordWrapInSegment = 0;
    gWordWrapJoinNext = 0;
    c.foreColor = plat::Color(r[7]);
}

}  // namespace

void picCommentBoxWordWrap(int indx, std::string text) {
    text = QuotesShown(std::move(text));
    double limit = rightLimit(indx);
    if (gWordWrapInSegment == 1 && gWordWrapJoinNext == -1) limit -= 1;
    picCommentBoxTarget(indx);
    if (gWordWrapInSegment == 0)
        outerCall(indx, text);
    else
        innerCall(indx, text, limit);
}

void picCommentBoxWordWraps(int indx, const std::string& text) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    picCommentBoxWordWrap(indx, text);
    gStayOnLine = saved;
}

void picCommentBoxWordWrapIndent(int indx, const std::string& text, double indentCol) {
    gIndentOn = 1;
    gIndentCol = indentCol;
    picCommentBoxWordWrap(indx, text);
    gIndentOn = 0;
}

void picCommentBoxWordWrap0(int indx, std::string text) {
    if (indx < 1 || indx > 5) plat::authoringError("", "picCommentBoxWordWrap0: not a comment box");
    auto& r = row(indx);
    r[8] = r[9] = 0;
    picCommentBoxWordWrap(indx, std::move(text));
    plat::PictureBox* t = picCommentBoxTarget(indx);
    t->setTwipsGeometry(plat::leftTwips(t), plat::topTwips(t), kTPPX * (9 + r[8]), kTPPY * (11 + r[9]));
}
