#pragma once
// The markup of tutor-font text as plain strings, shared by the printers
// of every surface: the text codes, the colour codes, raised ("^...^") and
// lowered (character 250 pairs) runs, and the hard returns. Nothing here
// prints.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/color.h"

constexpr char kLoweredMark = char(250);

// Every `from` in s (none: s) replaced by `to`, left to right; what `to`
// brings in is not searched again.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to);

// The text as printed: hard blanks (character 255, which no wrap breaks
// at) as blanks.
std::string HardBlanksShown(std::string s);

// The text codes: macros, "~", the backquote and the six character codes.
std::string ExpandTextCodes(const std::string& s);
// "~", which stands for the quote mark in the texts, as the quote mark.
std::string QuotesShown(std::string s);
// Each character code "\N\" of `codes` (in this order) as the character N;
// each printer expands the codes its texts use.
std::string CharCodesExpanded(std::string s, std::initializer_list<int> codes);

// Raised and lowered marks.
// Where a walk through a text stands among its raised and lowered runs.
struct ExponentRuns {
    bool raised = false, lowered = false;
    // Reads one character: a mark opens or closes its run and gives true
    // (marks take no room); any other character gives false.
    bool take(char ch) {
        if (ch == '^')
            raised = !raised;
        else if (ch == kLoweredMark)
            lowered = !lowered;
        else
            return false;
        return true;
    }
    bool inside() const { return raised || lowered; }
};
bool IsValidExponentMarkup(const std::string& s);
std::string StripExponentMarks(const std::string& s);
std::string ProtectExponentSpaces(const std::string& s);
std::string ExponentCharsToCarets(const std::string& s);
std::string CollapseSpaces(const std::string& s);

// Shared pieces of the word-wrapping printers.
struct ColorSegment {
    std::string text;
    plat::Color color = 0;
};
// The colour of a code letter (any case); "z" is `current`. Another letter
// is an authoring error naming `where`.
plat::Color ColorCodeValue(char letter, plat::Color current, const char* where);
// How strictly a text's colour codes must be written.
struct ColorCodeRules {
    // Codes come in pairs: a colour opens a run and "z" closes it, and the
    // text before the first code is a segment of its own even when empty.
    // A code as the last two characters is checked too (its empty segment
    // is kept).
    bool paired = false;
    // Above 0: at most this many segments.
    size_t maxSegments = 0;
};
// Cuts a text at its colour codes; the text before the first code is in
// `defaultColor`. A code as the last two characters changes nothing. A
// code out of the rules is an authoring error naming `where`.
std::vector<ColorSegment> SplitColorSegments(const std::string& t, plat::Color defaultColor, const char* where,
                                             const ColorCodeRules& rules = {});
// Pieces of a text with carets: every raised character a piece of its own,
// the characters between raised runs one plain piece; carets dropped.
struct CaretPiece {
    std::string text;
    bool raised = false;
};
std::vector<CaretPiece> SplitCaretPieces(const std::string& t);
// The lines of s between its hard returns (character 13): one more than
// the returns it holds.
std::vector<std::string> SplitAtReturns(const std::string& s);
