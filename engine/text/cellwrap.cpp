/*
 * Word-wraps text on any CellWrapSurface. The outer call splits it into colour segments, each
 * segment into hard-return pieces and caret-marked raised pieces, and each piece into lines that
 * end before the surface's right limit. Globals carry the state: gWordWrapInSegment tells
 * CellWordWrap whether it is the outer call, gWordWrapJoinNext whether the next piece runs on
 * without a blank, gExponentRun whether the piece is raised, and gStayOnLine whether a line ends
 * with a new line. Nested calls go through CellWordWraps, so only the outer call ends the text on
 * a new line.
 */
#include "engine/text/cellwrap.h"

#include <algorithm>
#include <vector>

#include "engine/text/gridstate.h"
#include "engine/text/helpers.h"
#include "engine/text/markuptext.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/canvas.h"
#include "platform/units.h"

using plat::roundHalfEven;

WrapLine FindWrapLine(const std::string& t, double col, double wid, bool joinNext, bool atLineStart) {
    WrapLine r;
    // In the comment boxes col is any real: these sums keep the order in
    // which they were always computed.
    const double len = double(t.size());
    double w = wid;
    // Text ending exactly at the margin while the next piece runs on does not fit as a whole: the
    // limit drops by one and a break is searched instead.
    if (joinNext && len + col - 1 == wid) {
        w = wid - 1;
    } else if (len + col - 1 <= wid) {
        r.found = true;
        r.line = t;
        return r;
    }
    // The search starts just past the last column that fits (w - col + 2), so a blank there breaks
    // with the line exactly full; at col 1 with w 40 it starts at 41.
    const long start = std::min<long>(roundHalfEven(w - col + 2), long(t.size()));
    for (long i = start; i >= 1; --i) {
        if (t[size_t(i - 1)] == ' ') {
            r.found = true;
            r.line = t.substr(0, size_t(i - 1));
            // The blank is dropped, rest loses any leading blanks, and blank 1 lets the printer
            // step over it.
            r.rest = TrimLeadingBlanks(t.substr(size_t(i)));
            r.blank = 1;
            return r;
        }
    }
    // Otherwise found stays false, and the caller starts a new line and tries again.
    if (atLineStart) {
        // A word longer than the whole line: cut it at the margin.
        const size_t n = size_t(std::max<long>(1, roundHalfEven(wid - col + 1)));
        r.found = true;
        r.line = t.substr(0, std::min(n, t.size()));
        r.rest = n < t.size() ? t.substr(n) : std::string();
    }
    return r;
}

// With gIndentOn 1, gIndentCol 3 and 10-pixel cells, lines start at left + 20; with gIndentOn 0
// they start at left.
double WrapLineStart(double left, double cell) { return left + gIndentOn * (gIndentCol - 1) * cell; }

namespace {

// The piece that follows runs on from this one unless it starts with a blank.
bool runsOn(const std::string& next) { return next.empty() || next[0] != ' '; }

void printLine(CellWrapSurface& s, const WrapLine& wl) {
    // Raised lines never end the line; a dropped blank still takes one cell.
    if (gExponentRun == 1) {
        s.printRaised(wl.line);
        if (wl.blank == 1) s.advance(1);
        return;
    }
    s.textOut(wl.line);
    // Staying on the line advances past the text and the dropped blank.
    if (gStayOnLine != 0)
        s.advance(int(wl.line.size()) + wl.blank);
    else
        s.newLine();
}

// Every raised character a piece of its own, wrapped with the raised flag.
void wrapRaisedPieces(CellWrapSurface& s, const std::string& t) {
    const std::vector<CaretPiece> pieces = SplitCaretPieces(t);
    // More raised pieces than the surface allows is an authoring error.
    if (s.rules.maxRaisedPieces > 0 && pieces.size() > s.rules.maxRaisedPieces)
        plat::authoringError("", s.rules.raisedPiecesError);
    for (size_t k = 0; k < pieces.size(); ++k) {
        gWordWrapSegment = pieces[k].text;
        gExponentRun = pieces[k].raised ? 1 : 0;
        // Within the text, a piece runs on unless the next one starts with a blank; the last piece
        // takes the segment's own join flag.
        gWordWrapJoinNext = k + 1 < pieces.size() ? (runsOn(pieces[k + 1].text) ? -1 : 0) : gWordWrapJoinNextSaved;
        CellWordWraps(s, gWordWrapSegment);
    }
    gExponentRun = 0;
}

// One colour segment (or a piece of one).
void wrapPiece(CellWrapSurface& s, std::string t, double limit) {
    // The callbacks print text before a return and start a new line; when WrapHardReturns returns
    // false, the piece is finished here.
    if (!WrapHardReturns(
            t, [&s](const std::string& before) { CellWordWraps(s, before); }, [&s] { s.newLine(); }))
        return;
    if (t.find('^') != std::string::npos) {
        wrapRaisedPieces(s, t);
        return;
    }
    // An empty piece prints only on surfaces whose rules ask for it.
    if (t.empty() && !s.rules.emptyPiecePrints) return;
    do {
        WrapLine wl;
        // After one new line, fresh forces atLineStart, so FindWrapLine must cut the word and the
        // loop ends.
        for (bool fresh = false;; fresh = true) {
            const double col = s.column();
            wl = FindWrapLine(t, col, limit, gWordWrapJoinNext != 0, fresh || s.atLineStart());
            if (wl.found) break;
            s.newLine();
        }
        printLine(s, wl);
        t = wl.rest;
    } while (!t.empty());
}

// The outer call: the text's colour segments, one after the other.
void wrapSegments(CellWrapSurface& s, const std::string& t) {
    plat::Canvas& c = s.canvas();
    const std::vector<ColorSegment> segs = SplitColorSegments(t, s.defaultColor(), s.rules.colourError);
    if (s.rules.maxSegments > 0 && segs.size() > s.rules.maxSegments) plat::authoringError("", s.rules.segmentsError);
    WordWrapOuterCallGuard guard;
    gWordWrapInSegment = 1;
    const int stay = gStayOnLine;
    for (size_t j = 0; j < segs.size(); ++j) {
        // Each segment prints in its own colour.
        c.foreColor = segs[j].color;
        gWordWrapJoinNext = j + 1 < segs.size() && runsOn(segs[j + 1].text) ? -1 : 0;
        // Kept for the last raised piece inside this segment.
        gWordWrapJoinNextSaved = gWordWrapJoinNext;
        CellWordWraps(s, segs[j].text);
    }
    // The caller's stay-on-line setting, read before the nested calls forced it.
    if (stay == 0) s.newLine();
    gWordWrapInSegment = 0;
    gWordWrapJoinNext = 0;
    // The surface's default colour is restored after the last segment.
    c.foreColor = s.defaultColor();
}

}  // namespace

void CellWordWrap(CellWrapSurface& s, const std::string& text) {
    const std::string t = s.expandCodes(text);
    double limit = s.rightLimit();
    if (gWordWrapInSegment == 1) {
        // A piece that runs on into the next loses one column of its limit on surfaces with that
        // rule.
        if (s.rules.runOnLosesAColumn && gWordWrapJoinNext == -1) limit -= 1;
        wrapPiece(s, t, limit);
        return;
    }
    wrapSegments(s, t);
}

void CellWordWraps(CellWrapSurface& s, const std::string& text) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    CellWordWrap(s, text);
    gStayOnLine = saved;
}
