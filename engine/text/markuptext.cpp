/*
 * Text transforms for lesson markup. Backslash codes "\NNN\" become single characters,
 * trigonometric macros are expanded, "~" becomes a double quote and "`" becomes the lowered mark.
 * Other routines split text at colour codes, caret-raised runs or returns, and check or convert
 * the exponent marks. Each function takes a string and returns a new one or its pieces; none of
 * them keeps state.
 */
#include "engine/text/markuptext.h"

#include <algorithm>
#include <utility>

#include "engine/text/helpers.h"
#include "platform/authoring.h"

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // An empty pattern would match at every position forever, so the text comes back unchanged.
    if (from.empty()) return s;
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Scanning resumes after the inserted text, so replacements never rescan their own output:
        // ReplaceAll("a", "a", "aa") gives "aa".
        pos += to.size();
    }
    return s;
}

std::string HardBlanksShown(std::string s) {
    // Hard blanks (char 255) survive word splitting and show as ordinary spaces only when printed.
    std::replace(s.begin(), s.end(), char(255), ' ');
    return s;
}

namespace {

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

}  // namespace

std::string ExpandTextCodes(const std::string& s) {
    // Macros go first because their expansions contain "~" and "\129\", which the later steps turn
    // into quotes and character 129.
    std::string t = s;
    for (const auto& [macro, expansion] : kMacros) t = ReplaceAll(t, macro, expansion);
    t = QuotesShown(std::move(t));
    std::replace(t.begin(), t.end(), '`', kLoweredMark);
    return CharCodesExpanded(std::move(t), {248, 250, 129, 216, 249, 141});
}

std::string QuotesShown(std::string s) {
    std::replace(s.begin(), s.end(), '~', '"');
    return s;
}

std::string CharCodesExpanded(std::string s, std::initializer_list<int> codes) {
    // Codes not in the list stay as literal text; "\215\" with 215 listed becomes the single
    // character 215.
    for (int code : codes) s = ReplaceAll(std::move(s), "\\" + std::to_string(code) + "\\", std::string(1, char(code)));
    return s;
}

plat::Color ColorCodeValue(char letter, plat::Color current, const char* where) {
    switch (letter) {
        case 'b':
        case 'B': return plat::colors::Blue;
        case 'c':
        case 'C': return plat::colors::Cyan;
        case 'g':
        case 'G': return plat::colors::Green;
        case 'k':
        case 'K': return plat::colors::Black;
        case 'm':
        case 'M': return plat::colors::Magenta;
        case 'r':
        case 'R': return plat::colors::Red;
        case 'w':
        case 'W': return plat::colors::White;
        case 'y':
        case 'Y': return plat::colors::Yellow;
        case 'z':
        // 'z' returns the colour passed in; SplitColorSegments passes its default colour, so a
        // closing code goes back to it.
        case 'Z': return current;
        default: plat::authoringError("", where);
    }
}

std::vector<ColorSegment> SplitColorSegments(const std::string& t, plat::Color defaultColor, const char* where,
                                             const ColorCodeRules& rules) {
    // With no backslash the whole text is one default-colour segment.
    if (t.find('\\') == std::string::npos) return {{t, defaultColor}};
    std::vector<ColorSegment> segs{{"", defaultColor}};
    size_t i = 0;
    // Unpaired rules only: a code at the very start recolours the first segment instead of opening
    // a second one.
    if (!rules.paired && t[0] == '\\' && t.size() >= 2) {
        segs.back().color = ColorCodeValue(t[1], defaultColor, where);
        i = 2;
    }
    bool runOpen = false;
    for (; i < t.size(); ++i) {
        if (t[i] != '\\') {
            segs.back().text += t[i];
            continue;
        }
        if (i + 1 >= t.size()) break;  // a lone backslash at the end prints nothing
        const char code = t[++i];
        if (!rules.paired && i + 1 >= t.size()) break;  // a code at the very end changes nothing
        // Paired codes must alternate, an opening colour then 'z', starting with an opening one.
        // In paired mode "a\rb\zc" gives "a" (default), "b" (red), "c" (default).
        if (rules.paired) {
            const bool closes = code == 'z' || code == 'Z';
            if (closes != runOpen) plat::authoringError("", where);
            runOpen = !runOpen;
        }
        // The limit counts segments already made, so maxSegments 10 allows exactly 10.
        if (rules.maxSegments > 0 && segs.size() >= rules.maxSegments) plat::authoringError("", where);
        segs.push_back({"", ColorCodeValue(code, defaultColor, where)});
    }
    return segs;
}

std::vector<CaretPiece> SplitCaretPieces(const std::string& t) {
    std::vector<CaretPiece> pieces;
    // Each raised character becomes a piece of its own and starts a new normal run after it;
    // carets are dropped. "x^23^y" gives "x", "2", "3", "y".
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

std::vector<std::string> SplitAtReturns(const std::string& s) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t cr = s.find('\r', start);
        // Always at least one line: "" gives {""}, and "a\rb\r" gives "a", "b", "".
        lines.push_back(s.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
        if (cr == std::string::npos) break;
        start = cr + 1;
    }
    return lines;
}

bool IsValidExponentMarkup(const std::string& s) {
    // Both marks must come in pairs and never nest: "x^2^" passes, "^a`b^`" fails.
    if (CountChar(s, "^") % 2 != 0 || CountChar(s, std::string(1, kLoweredMark)) % 2 != 0) return false;
    bool inRaised = false, inLowered = false;
    for (char ch : s) {
        if (ch == '^') {
            if (inLowered) return false;
            inRaised = !inRaised;
        } else if (ch == kLoweredMark) {
            if (inRaised) return false;
            inLowered = !inLowered;
        }
    }
    return !inRaised && !inLowered;
}

std::string StripExponentMarks(const std::string& s) { return StripChars(s, std::string("^") + kLoweredMark); }

std::string ProtectExponentSpaces(const std::string& s) {
    std::string out = s;
    ExponentRuns runs;
    // The string keeps its length: each blank for which runs.take is false while runs.inside()
    // holds becomes 'X'.
    for (char& ch : out)
        if (!runs.take(ch) && ch == ' ' && runs.inside()) ch = 'X';
    return out;
}

std::string ExponentCharsToCarets(const std::string& s) {
    std::string t = s;
    for (int code = 143; code <= 152; ++code)
        t = ReplaceAll(t, std::string(1, char(code)), std::string("^") + char('0' + code - 143) + "^");
    static const std::pair<int, const char*> more[] = {{153, "^m^"}, {154, "^n^"}, {155, "^p^"},
                                                       {156, "^.^"}, {157, "^+^"}, {130, "^-^"},
                                                       {179, "^(^"}, {180, "^)^"}, {220, "^x^"}};
    for (const auto& [code, rep] : more) t = ReplaceAll(t, std::string(1, char(code)), rep);
    // Removing "^^" merges neighbouring raised characters into one run: characters 143 and 144
    // give "^0^^1^", then "^01^".
    return ReplaceAll(t, "^^", "");
}

std::string CollapseSpaces(const std::string& s) {
    std::string t = s;
    while (t.find("  ") != std::string::npos) t = ReplaceAll(t, "  ", " ");
    return t;
}
