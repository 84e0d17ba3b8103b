#pragma once
// The word wrap of the printers that give every character a cell of one
// width: the grid printer's surfaces (the wiper box and the reasons window's
// box, engine/text/boxprinter.h) and the comment boxes
// (engine/drawing/boxprint.h). One routine walks a text's colour codes, hard
// returns and raised runs, finds where each line breaks and moves the print
// position. A surface says how it measures (its own cell width and print
// position: whole pixels and a single-precision column on the grid, real
// pixels in a comment box) and prints; the few rules in which the comment
// boxes keep their own way are switches of CellWrapRules.
//
// The lesson panel's WordWrap (engine/text/wordwrap.h) shares the hard
// returns, the indent and the new line, but finds its breaks its own way:
// never inside a raised or lowered run, looking ahead at the first word of
// the colour segments that follow, and printing a line's raised runs in
// place rather than character by character.
#include <cstddef>
#include <string>

#include "platform/color.h"

namespace plat {
class Canvas;
}

// The line of t that fits from column col with the right margin wid. A line
// breaks at its last blank that stands within the margin (the blank and
// those after it are dropped). joinNext: t's last word runs on into the next
// piece, so t may not end exactly at the margin. Found false when no blank
// allows a break; when atLineStart, a word too long for the line is cut at
// the margin instead (at least one character), so the search always ends.
struct WrapLine {
    bool found = false;
    std::string line, rest;
    int blank = 0;  // 1 when the line ended at a blank
};
WrapLine FindWrapLine(const std::string& t, double col, double wid, bool joinNext, bool atLineStart);

// Where the lines of a word wrap start: `left`, moved to column gIndentCol
// while the indent is on (gIndentOn), in the units of `cell`, one column.
double WrapLineStart(double left, double cell);

// The hard returns (character 13) of a wrapped text: the text before each
// return is wrapped by `wraps` (when there is any), then a new line starts.
// Leaves in t what follows the last return; false when nothing does.
template <class Wraps, class NewLine>
bool WrapHardReturns(std::string& t, Wraps&& wraps, NewLine&& newLine) {
    for (size_t cr; (cr = t.find('\r')) != std::string::npos;) {
        if (cr > 0) wraps(t.substr(0, cr));
        newLine();
        t = t.substr(cr + 1);
        if (t.empty()) return false;
    }
    return true;
}

// Where the comment boxes' wrap keeps its own way; the grid printer's
// surfaces leave every switch off.
struct CellWrapRules {
    const char* colourError = "";  // named by a colour code that is no colour
    // Above 0: at most this many colour segments, and pieces between and in
    // raised runs, in one text; more is an authoring error naming the error.
    size_t maxSegments = 0;
    const char* segmentsError = "";
    size_t maxRaisedPieces = 0;
    const char* raisedPiecesError = "";
    // A piece whose last word runs on into the next piece has a limit one
    // column short (the line search's own run-on rule comes on top).
    bool runOnLosesAColumn = false;
    // An empty piece is printed all the same, so that the box's extents
    // count the line it stands on.
    bool emptyPiecePrints = false;
};

// A surface the word wrap prints on.
class CellWrapSurface {
public:
    explicit CellWrapSurface(const CellWrapRules& r) : rules(r) {}
    const CellWrapRules rules;

    // The text codes this surface's texts use, expanded.
    virtual std::string expandCodes(const std::string& s) const = 0;
    // The right margin in columns: the narrow column while gNarrowOn.
    virtual double rightLimit() const = 0;
    virtual plat::Canvas& canvas() const = 0;
    // The colour of text outside colour codes, left in force after a wrap.
    virtual plat::Color defaultColor() const = 0;
    // The print position's column.
    virtual double column() = 0;
    // True where a word too long for the line is cut at once. After a new
    // line of its own the wrap cuts it in any case.
    virtual bool atLineStart() const = 0;
    // The wrap's new line: to WrapLineStart, one line down.
    virtual void newLine() = 0;
    // Moves the print position right by whole cells.
    virtual void advance(int cells) = 0;
    // Plain text at the print position, which does not move.
    virtual void textOut(const std::string& line) = 0;
    // Raised text at the print position, which moves past it.
    virtual void printRaised(const std::string& line) = 0;

protected:
    ~CellWrapSurface() = default;
};

// Word wrap with colour codes, hard returns and raised runs ("^...^"),
// ending with a new line unless gStayOnLine; inside a colour segment of an
// outer call (gWordWrapInSegment), one segment.
void CellWordWrap(CellWrapSurface& s, const std::string& text);
// The same, staying on the line.
void CellWordWraps(CellWrapSurface& s, const std::string& text);
