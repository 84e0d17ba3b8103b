/*
 * Prints raised and lowered runs of the tutor font one character at a time, each character taking
 * exactly one grid column. For sizes with a table entry, the character is printed at `size` and
 * shifted by a fraction of a row and column. isPrintExponentExpression splits a marked-up string
 * into numbered runs (plain, raised or lowered) as its marks are met, then prints them in order
 * through isPrints or the two run printers. A run printer leaves the print position on the run's
 * starting row, one column past its last character.
 */
#include "engine/text/exponent.h"

#include <vector>

#include "engine/text/boxprinter.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "platform/authoring.h"

namespace {

struct Offset {
    // False for sizes with no entry (11 and 13): the character is then printed at its grid
    // position without a size change or shift.
    bool placed = false;
    double row = 0, col = 0;
};

// Raised, lesson panel.
Offset raisedOffset(int size, char ch) {
    switch (size) {
        case 10:
            if (ch == '.') return {true, -0.1, 0.05};
            return {true, 0.05, ch == 'p' ? 0.25 : 0.05};
        case 12: return {true, -0.3, ch == 'p' ? 0.2 : 0.0};
        case 14:
            if (ch == '.') return {true, -0.1, 0.05};
            return {true, 0.0, ch == 'p' ? 0.2 : 0.0};
        case 15: return {true, -0.1, ch == 'p' ? 0.2 : 0.0};
        default: return {};
    }
}

// Lowered, lesson panel.
Offset loweredOffset(int size, char ch) {
    switch (size) {
        case 10: return ch == '.' ? Offset{true, 0.6, 0.05} : Offset{true, 0.75, 0.05};
        case 12: return {true, 0.4, 0.0};
        case 14: return ch == '.' ? Offset{true, 0.6, 0.05} : Offset{true, 0.7, 0.1};
        case 15: return {true, 0.6, 0.0};
        default: return {};
    }
}

void checkSize(int size, const char* where) {
    if (size < 10 || size > 15) plat::authoringError("", where);
}

template <class OffsetOf>
void printRun(const std::string& s, int size, double dy, int kind, OffsetOf offsetOf) {
    if (s.empty()) return;
    UpdateRowCol();
    const double startRow = gCurRow, startCol = gCurCol;
    // Tags the run's prints as raised (1) or lowered (-1) for the print log while the scope lives.
    PrintLogKindScope k(kind);
    for (size_t i = 0; i < s.size(); ++i) {
        UpdateRowCol();
        const Offset o = offsetOf(size, s[i]);
        if (o.placed) {
            SetFontSize(size);
            Locate(double(gCurRow) + o.row + dy, double(gCurCol) + o.col);
        }
        isPrints(std::string(1, s[i]));
        RestoreFontSize();
        // Moves back to the run's start row, one column past this character, whatever its printed
        // width. Example: a run "23" begun at column 5 ends at column 7.
        Locate(startRow, startCol + double(i + 1));
    }
}

}  // namespace

void isPrintExponent1(const std::string& s, int size, double dy) {
    checkSize(size, "isPrintExponent1");
    printRun(s, size, dy, 1, raisedOffset);
}

void isPrintSubscript1(const std::string& s, int size, double dy) {
    checkSize(size, "isPrintSubscript1");
    printRun(s, size, dy, -1, loweredOffset);
}

void wbisPrintExponent1(const std::string& s, int size) { BoxPrintExponent1(WiperBoxTarget(), s, size); }

void isPrintExponentExpression(const std::string& s, int size, double dy) {
    if (!IsValidExponentMarkup(s))
        plat::authoringError(std::string("An incorrect number of ^ or Chr$(250) characters appears ") +
                                 "in the string \r\nsupplied to SUB isPrintExponentExpression",
                             "isPrintExponentExpression");
    enum Kind { None, Plain, Raised, Lowered };
    struct Run {
        std::string text;
        Kind kind = None;
    };
    std::vector<Run> runs(1);  // runs[0] unused: runs are counted from 1
    auto at = [&](size_t n) -> Run& {
        if (runs.size() <= n) runs.resize(n + 1);
        return runs[n];
    };
    size_t count = 0;
    ExponentRuns marks;
    for (char ch : s) {
        // Each mark raises the run number, so the characters between two marks always land in a
        // run of their own.
        if (marks.take(ch)) {
            ++count;
        } else if (marks.raised) {
            at(count).text += ch;
            at(count).kind = Raised;
        } else if (marks.lowered) {
            at(count).text += ch;
            at(count).kind = Lowered;
        } else {
            // Text before any mark starts run 1; a string that opens with a mark begins its first
            // run at 1 as well.
            if (count == 0) count = 1;
            at(count).text += ch;
            at(count).kind = Plain;
        }
    }
    if (count == 0) return;
    // A mark at the very end opens a run that never gets text, and that run is dropped. Example
    // "x^2^": x goes to run 1, the carets raise the count to 2 and then 3, "2" goes to run 2, and
    // the empty run 3 is dropped.
    if (count > 1 && at(count).text.empty()) --count;
    for (size_t k = 1; k <= count; ++k) {
        const Run r = at(k);
        switch (r.kind) {
            case Plain: isPrints(r.text); break;
            case Raised: isPrintExponent1(r.text, size, dy); break;
            case Lowered: isPrintSubscript1(r.text, size, dy); break;
            // A counted run that received no character, as between two adjacent marks, is an
            // authoring error.
            case None: plat::authoringError("", "isPrintExponentExpression");
        }
    }
}
