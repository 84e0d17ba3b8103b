/*
 * Builds fractions and positioned lines of text on the lesson panel in two ways. The tutor-font
 * fractions blank three grid rows, draw the bar and centre the numerator and denominator by
 * character count through the word wrap. The chosen-font routines first call target(), which
 * points gFractionTarget at the lesson panel. They then swap in their colour and font through
 * ChosenFont, measure in pixels against 16-pixel columns, print at pixel positions and refresh the
 * panel. Those that report an end convert the canvas's current point back to a grid position in
 * gFractionEndRow and gFractionEndCol.
 */
#include "engine/text/fractions.h"

#include <cmath>

#include "engine/text/grid.h"
#include "engine/text/markuptext.h"
#include "engine/text/printlog.h"
#include "engine/drawing/lines.h"
#include "engine/text/wordwrap.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

namespace {

// The lesson window as the chosen-font routines reach it.
plat::PictureBox* gFractionTarget = nullptr;

plat::Canvas& target() {
    // Set on every call; fontFraction and finishText refresh through gFractionTarget, so target()
    // has to run before them.
    gFractionTarget = Surfaces().pnlLesson;
    return gFractionTarget->canvas();
}

std::string withoutCarets(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '^') out += c;
    return out;
}

// Mapping of "~", "\215\" and "\255\" (character 255 stays until printed).
std::string mapQuotesAndCodes(const std::string& s) { return CharCodesExpanded(QuotesShown(s), {215, 255}); }

// Fore colour and font of the lesson window, restored on return.
struct ChosenFont {
    plat::Canvas& c;
    plat::Color fore;
    std::string name;
    double size;
    bool bold;
    // With wholeSize the saved size is rounded half to even before it is put back: a size of 12.5
    // returns as 12, and 13.5 as 14.
    ChosenFont(plat::Canvas& canvas, plat::Color colr, const std::string& fontName, double fontSize, bool b,
               bool wholeSize)
        : c(canvas),
          fore(canvas.foreColor),
          name(canvas.font.name),
          size(wholeSize ? double(roundHalfEven(canvas.font.size)) : canvas.font.size),
          bold(canvas.font.bold) {
        c.foreColor = colr;
        c.font.name = fontName;
        c.font.size = fontSize;
        c.font.bold = b;
    }
    ~ChosenFont() {
        c.foreColor = fore;
        c.font.name = name;
        c.font.size = size;
        c.font.bold = bold;
    }
};

int markedLength(const std::string& s) { return int(withoutCarets(s).size()); }

void tutorFraction(const std::string& num, const std::string& den, std::optional<float> minWidth, float barOffset,
                   float squeeze, bool bar) {
    // Carets are markup and take no column, so "x^2^" counts 2.
    const int lenN = markedLength(num), lenD = markedLength(den);
    float width = float(lenN > lenD ? lenN : lenD);
    if (minWidth && width < *minWidth) width = *minWidth;
    UpdateRowCol();
    const float row = gCurRow, col = gCurCol;
    // The area is cleared on the row above, the row itself and the row below, across the rounded
    // width; a negative width clears nothing.
    const std::string blanks(size_t(std::max(0L, roundHalfEven(width))), ' ');
    for (float r : {row - 1, row, row + 1}) {
        Locate(r, col);
        isPrints(blanks);
    }
    if (bar) isDrawHorizLine(row + 0.05 + barOffset, col, col + width - 1, 3);
    // Each part is centred on the wider one by column count and pulled towards the bar by squeeze.
    // Example: "12" over "345" gives width 3, with the numerator at col + 0.5 and the denominator
    // at col.
    Locate(row - 1 + squeeze, col + (width - lenN) / 2);
    WordWraps(num);
    Locate(row + 1 - squeeze, col + (width - lenD) / 2);
    WordWraps(den);
    // The print position ends on the bar's row, just past the fraction.
    Locate(row, col + width);
}

// Prints text with its left edge at pixel x and its top at pixel y.
void printAtPixel(plat::Canvas& c, int x, int y, const std::string& text) {
    c.currentX = x;
    c.currentY = y;
    PrintAtCurrent(c, text);
}

void fontFraction(std::string num, std::string den, plat::Color colr, const std::string& fontName, bool bold,
                  int fontSize, std::optional<float> minWidth, float barOffset, float squeeze, bool second) {
    plat::Canvas& c = target();
    ChosenFont chosen(c, colr, fontName, fontSize, bold, false);
    if (second) {
        num = HardBlanksShown(mapQuotesAndCodes(num));
        den = HardBlanksShown(mapQuotesAndCodes(den));
    } else {
        num = CharCodesExpanded(std::move(num), {215});
        den = CharCodesExpanded(std::move(den), {215});
    }
    const int wN = c.textWidthPixels(withoutCarets(num)), wD = c.textWidthPixels(withoutCarets(den));
    UpdateRowCol();
    const float row = gCurRow, col = gCurCol;
    // Columns are taken as 16 pixels, and the width is the wider part's whole columns plus one.
    // Example: 40 and 25 pixels give 3 columns (48 pixels), with the numerator 4 pixels and the
    // denominator 11 pixels in from the left.
    float widthCols = float(plat::Int(std::max(wN, wD) / 16.0) + 1);
    if (minWidth && widthCols < *minWidth) widthCols = *minWidth;
    // Only the first variant draws a bar; the second prints a two-line label.
    if (!second) isDrawHorizLine(row + 0.05 + barOffset, col, col + widthCols - 1, 3);
    Locate(row - 1 + squeeze, col);
    printAtPixel(c, gCurX + int(plat::Int((16 * widthCols - wN) / 2)), gCurY, HardBlanksShown(num));
    Locate(row + 1 - squeeze, col);
    printAtPixel(c, gCurX + int(plat::Int((16 * widthCols - wD) / 2)), gCurY, HardBlanksShown(den));
    Locate(row, col + widthCols);
    if (second) {
        gFractionEndRow = row;
        gFractionEndCol = col + widthCols;
    }
    gFractionTarget->Refresh();
}

// Prints s character by character from the canvas's current point; a caret
// toggles raised text (4 points smaller, 4 pixels higher).
void printRaisable(plat::Canvas& c, const std::string& s) {
    bool raised = false;
    for (char ch : s) {
        if (ch == '^') {
            raised = !raised;
            // An unpaired caret leaves the font 4 points smaller, but ChosenFont in the caller
            // restores the size when it goes out of scope.
            c.font.size += raised ? -4 : 4;
            c.currentY += raised ? -4 : 4;
            continue;
        }
        PrintAtCurrent(c, HardBlanksShown(std::string(1, ch)));
    }
}

void finishText(plat::Canvas& c, float dy) {
    gCurX = int(roundHalfEven(c.currentX));
    // dy is taken off so the recorded grid row is the one printing started on, not the shifted
    // baseline.
    gCurY = int(roundHalfEven(c.currentY - dy));
    UpdateRowCol();
    gFractionEndRow = gCurRow;
    gFractionEndCol = gCurCol;
    gFractionTarget->Refresh();
}
}  // namespace

void isPrintFraction(const std::string& num, const std::string& den, std::optional<float> minWidth, float barOffset,
                     float squeeze) {
    tutorFraction(num, den, minWidth, barOffset, squeeze, true);
}

void isPrintFractionNoBar(const std::string& num, const std::string& den, std::optional<float> minWidth,
                          float barOffset, float squeeze) {
    tutorFraction(num, den, minWidth, barOffset, squeeze, false);
}

void PrintFractionInFont(const std::string& num, const std::string& den, plat::Color colr, const std::string& fontName,
                         bool bold, int fontSize, std::optional<float> minWidth, float barOffset, float squeeze) {
    fontFraction(num, den, colr, fontName, bold, fontSize, minWidth, barOffset, squeeze, false);
}

void PrintFractionInFont2(const std::string& num, const std::string& den, plat::Color colr, const std::string& fontName,
                          bool bold, int fontSize, std::optional<float> minWidth, float barOffset, float squeeze) {
    fontFraction(num, den, colr, fontName, bold, fontSize, minWidth, barOffset, squeeze, true);
}

void PrintTextInFont(const std::string& s, float rp, float cp, float dy, plat::Color colr, const std::string& fontName,
                     bool bold, int fontSize) {
    plat::Canvas& c = target();
    ChosenFont chosen(c, colr, fontName, fontSize, bold, true);
    const std::string t = mapQuotesAndCodes(s);
    // Only rp above 0 moves the print position: cp 0 centres the line, and cp above 0 places it.
    // Any other pair prints where the position already is.
    if (rp > 0 && cp == 0) {
        // The panel width is converted from twips at 15 per pixel, and the line is centred in
        // 16-pixel columns. Example: a 640-pixel panel and a 160-pixel text give column (40 - 10)
        // / 2 - 1 = 14.
        const double W = plat::widthTwips(gFractionTarget) / 15;
        const double T = c.textWidthPixels(t);
        Locate(rp, (W / 16 - T / 16) / 2 - 1);
    } else if (rp > 0 && cp > 0) {
        Locate(rp, cp);
    }
    c.currentX = gCurX;
    c.currentY = gCurY + dy;
    printRaisable(c, t);
    // The trailing blank moves the recorded end one space past the text.
    PrintAtCurrent(c, " ");
    finishText(c, dy);
}

void PrintTextInFont2(const std::string& s, float rp, float rightCol, float dy, plat::Color colr,
                      const std::string& fontName, bool bold, int fontSize, std::optional<std::string> trail) {
    plat::Canvas& c = target();
    ChosenFont chosen(c, colr, fontName, fontSize, bold, true);
    const std::string t = mapQuotesAndCodes(s);
    Locate(rp, 1);
    // Locate above supplies the row's pixel top, and its column is overwritten here so the
    // measured text ends at pixel 16 × (rightCol + 1). Example: rightCol 20 and a 50-pixel text
    // start at pixel 286.
    gCurX = int(roundHalfEven(16 * (double(rightCol) + 1) - c.textWidthPixels(t)));
    c.currentX = gCurX;
    c.currentY = gCurY + dy;
    printRaisable(c, t);
    if (trail) PrintAtCurrent(c, *trail);
    finishText(c, dy);
}
