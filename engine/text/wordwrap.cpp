#include "engine/text/wordwrap.h"

#include <algorithm>
#include <utility>

#include "engine/text/boxprinter.h"
#include "engine/text/exponent.h"
#include "engine/text/grid.h"
#include "engine/text/textout.h"
#include "platform/authoring.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

namespace {

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
    return s;
}

std::string trimLeadingBlanks(const std::string& s) {
    const size_t k = s.find_first_not_of(' ');
    return k == std::string::npos ? std::string() : s.substr(k);
}

// The trigonometric macros, in the order they are expanded.
const std::pair<const char*, const char*> kMacros[] = {
    {"\\ST\\", "sin \\129\\"},
    {"\\TST\\", "~sin \\129\\~"},
    {"\\CT\\", "cos \\129\\"},
    {"\\TCT\\", "~cos \\129\\~"},
    {"\\TT\\", "tan \\129\\"},
    {"\\TTT\\", "~tan \\129\\~"},
    {"\\COTT\\", "cot \\129\\"},
    {"\\TCOTT\\", "~cot \\129\\~"},
    {"\\SECT\\", "sec \\129\\"},
    {"\\TSECT\\", "~sec \\129\\~"},
    {"\\CSCT\\", "csc \\129\\"},
    {"\\TCSCT\\", "~csc \\129\\~"},
    {"\\S2T\\", "sin^2^\\129\\"},
    {"\\TS2T\\", "~sin^2^\\129\\~"},
    {"\\C2T\\", "cos^2^\\129\\"},
    {"\\TC2T\\", "~cos^2^\\129\\~"},
    {"\\T2T\\", "tan^2^\\129\\"},
    {"\\TT2T\\", "~tan^2^\\129\\~"},
    {"\\COT2T\\", "cot^2^\\129\\"},
    {"\\TCOT2T\\", "~cot^2^\\129\\~"},
    {"\\SEC2T\\", "sec^2^\\129\\"},
    {"\\TSEC2T\\", "~sec^2^\\129\\~"},
    {"\\CSC2T\\", "csc^2^\\129\\"},
    {"\\TCSC2T\\", "~csc^2^\\129\\~"},
    {"\\1ST\\", "1/sin \\129\\"},
    {"\\T1ST\\", "~1/sin \\129\\~"},
    {"\\1CT\\", "1/cos \\129\\"},
    {"\\T1CT\\", "~1/cos \\129\\~"},
    {"\\1S2T\\", "1/sin^2^\\129\\"},
    {"\\T1S2T\\", "~1/sin^2^\\129\\~"},
    {"\\1C2T\\", "1/cos^2^\\129\\"},
    {"\\T1C2T\\", "~1/cos^2^\\129\\~"},
    {"\\TSTOCT\\", "~sin \\129\\/cos \\129\\~"},
    {"\\TS2TOC2T\\", "~sin^2^\\129\\/cos^2^\\129\\~"},
    {"\\TCTOST\\", "~cos \\129\\/sin \\129\\~"},
    {"\\TC2TOS2T\\", "~cos^2^\\129\\/sin^2^\\129\\~"},
    {"\\TS2TPC2T\\", "~sin^2^\\129\\ + cos^2^\\129\\~"},
    {"\\T1MS2T\\", "~1-sin^2^\\129\\~"},
    {"\\T1MC2T\\", "~1-cos^2^\\129\\~"},
};

// Text up to the n-th visible character (marks take no room); a raised or
// lowered run cut in two is closed in the head and reopened in the tail.
std::pair<std::string, std::string> cutVisible(const std::string& t, long n) {
    long visible = 0;
    bool inRaised = false, inLowered = false;
    size_t i = 0;
    for (; i < t.size(); ++i) {
        const char ch = t[i];
        if (ch == '^') {
            inRaised = !inRaised;
            continue;
        }
        if (ch == kLoweredMark) {
            inLowered = !inLowered;
            continue;
        }
        if (visible == n) break;
        ++visible;
    }
    std::string head = t.substr(0, i), tail = t.substr(i);
    if (tail.empty()) return {head, tail};
    if (inRaised) {
        head += '^';
        tail = '^' + tail;
    }
    if (inLowered) {
        head += kLoweredMark;
        tail = kLoweredMark + tail;
    }
    return {head, tail};
}

int lessonLineStartX() { return int(roundHalfEven(gLeft + gIndentOn * (gIndentCol - 1) * gCellWidth)); }

void lessonNewLine() {
    gCurX = lessonLineStartX();
    gCurY += gCellHeight + gExtraLineSpacing;
}

void printPiece(const std::string& piece) { isPrintExponentExpression(piece, 14); }

void lessonSegment(std::string t, int wid) {
    for (size_t cr; (cr = t.find('\r')) != std::string::npos;) {
        const std::string before = t.substr(0, cr);
        if (!before.empty()) WordWraps(before);
        lessonNewLine();
        t = t.substr(cr + 1);
        if (t.empty()) return;
    }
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
            t = trimLeadingBlanks(t.substr(1));
            lessonNewLine();
            continue;
        }
        if (r > 0) {
            printPiece(t.substr(0, size_t(r)));
            t = trimLeadingBlanks(size_t(r) + 1 <= t.size() ? t.substr(size_t(r) + 1) : std::string());
            lessonNewLine();
            if (t.empty()) return;
            continue;
        }
        plat::authoringError("", "WordWrap");
    }
}

}  // namespace

std::string ExpandTextCodes(const std::string& s) {
    std::string t = s;
    for (const auto& [macro, expansion] : kMacros) t = replaceAll(t, macro, expansion);
    std::replace(t.begin(), t.end(), '~', '"');
    std::replace(t.begin(), t.end(), '`', kLoweredMark);
    for (int code : {248, 250, 129, 216, 249, 141})
        t = replaceAll(t, "\\" + std::to_string(code) + "\\", std::string(1, char(code)));
    return t;
}

plat::Color ColorCodeValue(char letter, plat::Color current, const char* where) {
    switch (letter) {
        case 'b': case 'B': return plat::colors::Blue;
        case 'c': case 'C': return plat::colors::Cyan;
        case 'g': case 'G': return plat::colors::Green;
        case 'k': case 'K': return plat::colors::Black;
        case 'm': case 'M': return plat::colors::Magenta;
        case 'r': case 'R': return plat::colors::Red;
        case 'w': case 'W': return plat::colors::White;
        case 'y': case 'Y': return plat::colors::Yellow;
        case 'z': case 'Z': return current;
        default: plat::authoringError("", where);
    }
}

std::vector<ColorSegment> SplitColorSegments(const std::string& t, plat::Color defaultColor, const char* where) {
    if (t.find('\\') == std::string::npos) return {{t, defaultColor}};
    std::vector<ColorSegment> segs;
    size_t i = 0;
    if (t[0] == '\\' && t.size() >= 2) {
        segs.push_back({"", ColorCodeValue(t[1], defaultColor, where)});
        i = 2;
    } else {
        segs.push_back({"", defaultColor});
        if (t[0] == '\\') i = 1;  // a lone backslash is the whole text
    }
    for (; i < t.size(); ++i) {
        if (t[i] != '\\') {
            segs.back().text += t[i];
            continue;
        }
        ++i;
        if (i + 1 >= t.size()) break;  // a code at the very end changes nothing
        segs.push_back({"", ColorCodeValue(t[i], defaultColor, where)});
    }
    return segs;
}

std::vector<CaretPiece> SplitCaretPieces(const std::string& t) {
    std::vector<CaretPiece> pieces;
    bool inRaised = false, newRun = true;
    for (char ch : t) {
        if (ch == '^') {
            inRaised = !inRaised;
        } else if (inRaised) {
            pieces.push_back({std::string(1, ch), true});
            newRun = true;
        } else {
            if (newRun) pieces.push_back({std::string(), false});
            pieces.back().text += ch;
            newRun = false;
        }
    }
    return pieces;
}

WrapLine FindWrapLine(const std::string& t, double col, double wid, bool joinNext, bool atLineStart) {
    WrapLine r;
    const double len = double(t.size());
    double w = wid;
    if (joinNext && (col - 1) + len == wid) {
        w = wid - 1;
    } else if ((col - 1) + len <= wid) {
        r.found = true;
        r.line = t;
        return r;
    }
    const long start = std::min<long>(roundHalfEven(w - col + 2), long(t.size()));
    for (long i = start; i >= 1; --i) {
        if (t[size_t(i - 1)] == ' ') {
            r.found = true;
            r.line = t.substr(0, size_t(i - 1));
            r.rest = trimLeadingBlanks(t.substr(size_t(i)));
            r.blank = 1;
            return r;
        }
    }
    if (atLineStart) {
        // A word longer than the whole line: cut it at the margin.
        const size_t n = size_t(std::max<long>(1, roundHalfEven(wid - col + 1)));
        r.found = true;
        r.line = t.substr(0, std::min(n, t.size()));
        r.rest = n < t.size() ? t.substr(n) : std::string();
    }
    return r;
}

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
    bool inRaised = false, inLowered = false;
    int visibleBefore = 0;  // characters before position i, without marks
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '^') {
            inRaised = !inRaised;
            continue;
        }
        if (ch == kLoweredMark) {
            inLowered = !inLowered;
            continue;
        }
        if (ch == ' ' && !inRaised && !inLowered) {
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
