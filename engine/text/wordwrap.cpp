#include "engine/text/wordwrap.h"

#include <algorithm>
#include <utility>

#include "engine/text/boxprinter.h"
#include "engine/text/cellwrap.h"
#include "engine/text/exponent.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

namespace {

// Text up to the n-th visible character (marks take no room); a raised or
// lowered run cut in two is closed in the head and reopened in the tail.
std::pair<std::string, std::string> cutVisible(const std::string& t, long n) {
    long visible = 0;
    ExponentRuns runs;
    size_t i = 0;
    for (; i < t.size(); ++i) {
        if (runs.take(t[i])) continue;
        if (visible == n) break;
        ++visible;
    }
    std::string head = t.substr(0, i), tail = t.substr(i);
    if (tail.empty()) return {head, tail};
    if (runs.raised) {
        head += '^';
        tail = '^' + tail;
    }
    if (runs.lowered) {
        head += kLoweredMark;
        tail = kLoweredMark + tail;
    }
    return {head, tail};
}

// The lines start and advance as on the other grid surfaces.
int lessonLineStartX() { return BoxWrapLineStartX(LessonPanelTarget()); }

void lessonNewLine() { BoxWrapNewLine(LessonPanelTarget()); }

void printPiece(const std::string& piece) { isPrintExponentExpression(piece, 14); }

// Unlike the word wrap of the other grid surfaces (engine/text/cellwrap.h),
// it breaks only outside raised and lowered runs, looks ahead at the first
// word of the colour segments that follow (gWordWrapRest) rather than at a
// run-on flag, drops a last blank that alone would pass the margin, and
// prints each line with its raised and lowered runs in place.
void lessonSegment(std::string t, int wid) {
    if (!WrapHardReturns(t, WordWraps, lessonNewLine)) return;
    for (;;) {
        UpdateRowCol();
        const int col = int(roundHalfEven(gCurCol));
        const int r = WordWrapFindBreak(col, wid, t);
        if (r == -1) {
            printPiece(t);
            return;
        }
        if (r == -3) {
            printPiece(t.substr(0, t.size() - 1));
            return;
        }
        if (r == -2) {
            if (gCurX <= lessonLineStartX()) {
                // Not even one word fits on an empty line: cut it at the margin.
                auto [head, tail] = cutVisible(t, std::max(1, wid - col + 1));
                printPiece(head);
                if (tail.empty()) return;
                lessonNewLine();
                t = tail;
                continue;
            }
            lessonNewLine();
            if (!t.empty() && t[0] == ' ') t.erase(0, 1);
            continue;
        }
        if (r == 0) {
            t = TrimLeadingBlanks(t.substr(1));
            lessonNewLine();
            continue;
        }
        if (r > 0) {
            printPiece(t.substr(0, size_t(r)));
            t = TrimLeadingBlanks(size_t(r) + 1 <= t.size() ? t.substr(size_t(r) + 1) : std::string());
            lessonNewLine();
            if (t.empty()) return;
            continue;
        }
        plat::authoringError("", "WordWrap");
    }
}

}  // namespace

int WordWrapFindBreak(int col, int wid, const std::string& s) {
    if (col > wid) return -2;
    int d = 0;
    if (!gWordWrapRest.empty()) {
        const size_t blank = gWordWrapRest.find(' ');
        d = int(blank == std::string::npos ? gWordWrapRest.size() : blank);
    }
    const int L = int(StripExponentMarks(s).size());
    const int m = (col - 1) + L;
    const bool endsBlank = !s.empty() && s.back() == ' ';
    if (!endsBlank && m + d <= wid) return -1;
    if (endsBlank) {
        if (m <= wid) return -1;
        if (m == wid + 1) return -3;
    }
    int result = -2;
    ExponentRuns runs;
    int visibleBefore = 0;  // characters before position i, without marks
    for (size_t i = 0; i < s.size(); ++i) {
        if (runs.take(s[i])) continue;
        if (s[i] == ' ' && !runs.inside()) {
            if ((col - 1) + visibleBefore <= wid)
                result = int(i);
            else
                break;
        }
        ++visibleBefore;
    }
    return result;
}

void WordWrap(const std::string& s) {
    const std::string t = ExpandTextCodes(s);
    const double widReal = gNarrowOn == 1 ? gNarrowCol : double(gRightMargin);
    if (widReal < 10) plat::authoringError("The value of wid is too small", "WordWrap");
    const int wid = int(roundHalfEven(widReal));
    if (gWordWrapInSegment == 1) {
        lessonSegment(t, wid);
        return;
    }
    const std::vector<ColorSegment> segs = SplitColorSegments(t, gForeColor, "WordWrap");
    plat::Canvas& panel = Surfaces().pnlLesson->canvas();
    WordWrapOuterCallGuard guard;
    gWordWrapInSegment = 1;
    const int stay = gStayOnLine;
    for (size_t j = 0; j < segs.size(); ++j) {
        panel.foreColor = segs[j].color;
        std::string rest;
        for (size_t k = j + 1; k < segs.size(); ++k) rest += segs[k].text;
        gWordWrapRest = ProtectExponentSpaces(rest);
        WordWraps(segs[j].text);
    }
    gWordWrapRest.clear();
    if (stay == 0) lessonNewLine();
    gWordWrapInSegment = 0;
    panel.foreColor = gForeColor;
}

void WordWraps(const std::string& s) {
    const int saved = gStayOnLine;
    gStayOnLine = 1;
    WordWrap(s);
    gStayOnLine = saved;
}

void WordWrapIndent(const std::string& s, double indentCol) {
    gIndentOn = 1;
    gIndentCol = indentCol;
    WordWrap(s);
    gIndentOn = 0;
    gCurX = gLeft;
}

void WordWrapNarrow(const std::string& s, int rightCol) {
    gNarrowOn = 1;
    gNarrowCol = rightCol;
    WordWrap(s);
    gNarrowOn = 0;
}

void WordWrapIndentNarrow(const std::string& s, double indentCol, int rightCol) {
    gNarrowOn = 1;
    gNarrowCol = rightCol;
    WordWrapIndent(s, indentCol);
    gNarrowOn = 0;
}

void WordWrapNarrow38(const std::string& s) { WordWrapNarrow(s, 38); }

void wbWordWrap(const std::string& s) { BoxWordWrap(WiperBoxTarget(), s); }
void wbWordWraps(const std::string& s) { BoxWordWraps(WiperBoxTarget(), s); }
