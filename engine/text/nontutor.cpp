/*
 * Word-wraps markup text into the lesson panel in a proportional font, measuring each piece with
 * the panel's own font between gNonTutorLeft and gNonTutorRight. NonTutorWordWrap is entered twice
 * for one text: the outer call cuts it at colour codes, sets gWordWrapInSegment to 1 and feeds
 * each segment through NonTutorWordWraps back into NonTutorWordWrap, which now hands it to
 * innerLevel. innerLevel deals with hard returns, then caret runs (re-entering once more with
 * gExponentRun set), and finally printPlain, which cuts plain text into pieces for printPiece.
 * NonTutorWordWraps holds gStayOnLine at 1 for its call, so pieces follow each other along the
 * line.
 */
#include "engine/text/nontutor.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "engine/text/cellwrap.h"
#include "engine/text/markuptext.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/wordwrapstate.h"
#include "platform/authoring.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

namespace {
plat::Canvas& panel() { return Surfaces().pnlLesson->canvas(); }

void newLine() {
    gCurXSaved = gNonTutorLeft;
    gCurYSaved += gNonTutorLineHeight;
}

int widthAt(plat::Canvas& c, const std::string& t) { return c.textWidthPixels(t); }

// Prints one piece at the saved position and moves along the line.
void printPiece(const std::string& piece, bool blankFollows) {
    plat::Canvas& c = panel();
    c.currentX = gCurXSaved;
    c.currentY = gCurYSaved;
    int size = gNonTutorSizes[1];
    // A raised piece prints smaller: with a setup size of 20 a lone "." gets 16 points and any
    // other raised piece 13.
    if (gExponentRun == 1) size = piece == "." ? gNonTutorSizes[3] : gNonTutorSizes[2];
    c.font.size = size;
    PrintAtCurrent(c, piece);
    // Staying on the line moves x by the piece's width, plus one blank when the piece was cut at a
    // blank.
    if (gStayOnLine != 0)
        gCurXSaved += widthAt(c, blankFollows ? piece + " " : piece);
    else
        newLine();
    // Put back at once, so a raised piece's size never leaks into the next measurement.
    c.font.size = gNonTutorSizes[1];
}

// Plain text: no character 13, no caret.
void printPlain(std::string t) {
    plat::Canvas& c = panel();
    c.font.size = gNonTutorSizes[1];
    while (!t.empty()) {
        std::string piece, rest;
        bool blank = false;
        // The whole rest fits between the current x and the right margin, so it prints as one
        // piece.
        if (gCurXSaved + widthAt(c, t) <= gNonTutorRight) {
            piece = t;
        } else {
            size_t cut = std::string::npos;
            // Searches from the right for the last blank whose text before it still fits: "ab cd
            // ef" with room for "ab cd" cuts at index 5, prints "ab cd" and keeps "ef", the run of
            // blanks after the cut being dropped.
            for (size_t i = t.size(); i-- > 0;)
                if (t[i] == ' ' && gCurXSaved + widthAt(c, t.substr(0, i)) <= gNonTutorRight) {
                    cut = i;
                    break;
                }
            if (cut != std::string::npos) {
                piece = t.substr(0, cut);
                size_t r = cut + 1;
                while (r < t.size() && t[r] == ' ') ++r;
                rest = t.substr(r);
                blank = true;
            } else if (gCurXSaved > gNonTutorLeft) {
                newLine();
                continue;
            } else {
                // A word wider than a whole line: cut it at the margin (at
                // least one character, so the printer always ends).
                size_t n = 1;
                while (n < t.size() && gCurXSaved + widthAt(c, t.substr(0, n + 1)) <= gNonTutorRight) ++n;
                piece = t.substr(0, n);
                rest = t.substr(n);
            }
        }
        printPiece(piece, blank);
        t = rest;
    }
}

void innerLevel(std::string t) {
    // A false result from WrapHardReturns ends the call; the text before a return is passed back
    // through NonTutorWordWraps and newLine is its line break.
    if (!WrapHardReturns(
            t, [](const std::string& before) { NonTutorWordWraps(before); }, newLine))
        return;
    if (t.find('^') != std::string::npos) {
        // Each caret piece goes back through NonTutorWordWraps with gExponentRun telling
        // printPiece its size; gWordWrapSegment holds the piece.
        for (const CaretPiece& piece : SplitCaretPieces(t)) {
            gWordWrapSegment = piece.text;
            gExponentRun = piece.raised ? 1 : 0;
            NonTutorWordWraps(gWordWrapSegment);
        }
        // Cleared so later plain text prints at the full size.
        gExponentRun = 0;
        return;
    }
    printPlain(t);
}
}  // namespace

void NonTutorWordWrapSetup(const std::string& fontName, bool bold, int size, int leftPx, int rightPx, int extra) {
    // The font is set first so that the line height below is measured in it.
    SetLessonFont(fontName.empty() ? "Times New Roman" : fontName, bold, size);
    gNonTutorLeft = leftPx;
    gNonTutorRight = rightPx;
    gNonTutorLineHeight = int(roundHalfEven(extra + panel().textHeight("A")));
    gNonTutorSizes[1] = size;
    // Example for size 20: 20 * 0.66 = 13.2 gives 13 and 20 * 0.8 = 16 gives 16.
    gNonTutorSizes[2] = int(roundHalfEven(size * 0.66));
    gNonTutorSizes[3] = int(roundHalfEven(size * 0.8));
    // -1 lets NonTutorWordWrap run without the authoring error.
    gNonTutorWordWrapReady = -1;
}

void NonTutorWordWrap(const std::string& s) {
    // A call made from inside a segment skips the colour splitting and goes straight to the inner
    // printer.
    if (gWordWrapInSegment == 1) {
        innerLevel(s);
        return;
    }
    if (gNonTutorWordWrapReady == 0)
        plat::authoringError("You are calling NonTutorWordWrap\rbut haven't called NonTutorWordWrapSetup",
                             "NonTutorWordWrap");
    // The text before the first colour code prints in gForeColor.
    const std::vector<ColorSegment> segs = SplitColorSegments(s, gForeColor, "NonTutorWordWrap");
    gWordWrapInSegment = 1;
    // The caller's gStayOnLine, kept before the segments run under NonTutorWordWraps, decides the
    // closing new line.
    const int stayed = gStayOnLine;
    // Runs on every way out of the call, so the next outer call splits colours again and prints
    // plain text in gForeColor.
    struct Reset {
        ~Reset() {
            gWordWrapInSegment = 0;
            gExponentRun = 0;
            panel().foreColor = gForeColor;
        }
    } reset;
    for (const ColorSegment& seg : segs) {
        panel().foreColor = seg.color;
        NonTutorWordWraps(seg.text);
    }
    // Text printed through NonTutorWordWraps from outside has gStayOnLine at 1, so it ends without
    // a new line.
    if (stayed == 0) newLine();
}

void NonTutorWordWraps(const std::string& s) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    struct Restore {
        int v;
        ~Restore() { gStayOnLine = v; }
    } restore{saved};
    NonTutorWordWrap(s);
}
