#pragma once
// The characters of the tutor-font surfaces (the lesson panel and the wiper
// box), each printed in its own 16 x 25 cell by the surface's text out
// (isTextOut, wbisTextOut in grid.h). 39 codes between 127 and 255 are drawn
// by the engine itself (line graphics, the "Symbol" font, or cells of the
// glyph sheet); all other characters come from the surface's current font.
#include <string>
#include <vector>

// 1: isTextOut draws nothing (unless the don't-erase flag is set).
inline int gSuppressPrint = 0;
// The special characters, filled at start-up by InitSpecialCharList.
inline std::string gSpecialChars;

void InitSpecialCharList();

// True for the 39 codes the engine draws itself.
bool IsSpecialCode(unsigned char c);
// Codes 143 to 152: the raised digits 0 to 9, which the substitute of the
// tutor font has no glyphs for.
bool IsRaisedDigitCode(unsigned char c);
// What the tutor-font surfaces draw themselves: the 39 and the raised digits.
bool IsTutorDrawnCode(unsigned char c);

// A run of a text: one special character (code = its code) or a maximal
// stretch of other characters (code 0). Positions are 1-based.
struct TextRun {
    int first = 1, last = 0, code = 0;
};
// A text without special characters, the empty text too, is one plain run.
std::vector<TextRun> SpecialCharRuns(const std::string& s);
// The runs of s for the special-character set `isSpecial`, as SpecialCharRuns.
std::vector<TextRun> CharRuns(const std::string& s, bool (*isSpecial)(unsigned char));
