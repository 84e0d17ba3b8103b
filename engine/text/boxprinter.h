#pragma once
// The cell printer behind the wiper box, the reasons window's box and the
// lesson panel's line printer: one set of routines, each given the surface
// it prints on. A surface says which box it draws in, where its grid starts,
// which globals hold its print position and colours, how wide a line is,
// and the few ways its printing differs (text codes, the characters drawn
// by the printer itself, the glyph-sheet band).
#include <string>
#include <vector>

#include "engine/text/textout.h"
#include "platform/color.h"

namespace plat {
class Canvas;
class PictureBox;
}  // namespace plat

struct BoxTarget {
    plat::PictureBox& (*box)();  // drawn in, refreshed after every run
    int& curX;                   // print position in pixels
    int& curY;
    float& curCol;  // filled by BoxUpdateRowCol
    float& curRow;
    const int& left;  // pixel of column 1
    const int& top;   // pixel of row firstRow
    int firstRow;
    const int& cols;               // line width in columns
    size_t maxPrintLines;          // lines of one BoxPrint call kept; 0: all
    plat::Color& foreColor;        // colour code \z, restored after a word wrap
    const plat::Color& backColor;  // fill behind printed cells
    const int& dontErase;          // 1: cells are not filled first
    const int& suppressPrint;      // 1: text out draws nothing (unless don't-erase)
    const int& extraLineSpacing;   // added to every word-wrap line advance
    // Special characters: which codes the printer draws itself, the
    // glyph-sheet band, the infinity sign's offset and "Symbol" size, and
    // whether it takes the arrow, infinity and pi from the sheet and draws
    // the dot as a square (the reasons box's way, see SpecialCharSurface).
    bool (*isSpecial)(unsigned char code);
    int glyphBand;
    int infinityDy;
    double infinitySize;
    bool sheetSymbolsAndSquareDot = false;
    void (*setFontSize)(double size);
    void (*restoreFontSize)();
    void (*restoreTutorFont)();
    // Text codes expanded by the word wrap.
    std::string (*expandCodes)(const std::string& s);
    // Raised text at size 14: a code above 128 stands for the one 128 lower,
    // printed low.
    bool lowHighCodes;
    const char* wordWrapName;  // named by authoring errors
    const char* exponentName;
};

int BoxGridX(const BoxTarget& t, double cp);
int BoxGridY(const BoxTarget& t, double rp);
// Grid positions arrive as single-precision reals, as the lesson code holds
// them; the pixel is then computed in double.
void BoxLocate(const BoxTarget& t, double rp, double cp);
void BoxUpdateRowCol(const BoxTarget& t);
// Plain new line: column 1 of the next row. The line printer's: no extra
// line spacing, no indent.
void BoxNewLine(const BoxTarget& t);
// The word wrap's lines start at this pixel (WrapLineStart) ...
int BoxWrapLineStartX(const BoxTarget& t);
// ... and its new line goes there, one row and the extra line spacing down.
void BoxWrapNewLine(const BoxTarget& t);
// The word wrap of engine/text/cellwrap.h on this surface.
void BoxWordWrap(const BoxTarget& t, const std::string& s);
void BoxWordWraps(const BoxTarget& t, const std::string& s);
void BoxPrint(const BoxTarget& t, const std::string& s);
void BoxPrints(const BoxTarget& t, const std::string& s);
// Fills the cells (unless don't-erase), then prints runs of plain text and
// single special characters; the print position does not move.
void BoxTextOut(const BoxTarget& t, const std::string& s);
void BoxPrintExponent1(const BoxTarget& t, const std::string& s, int size);

// The surfaces of the lesson window.
const BoxTarget& WiperBoxTarget();
const BoxTarget& LessonPanelTarget();
