/*
 * Routes the reasons window's printing through the shared box printers by describing picUtility
 * once as a BoxTarget, and fetches that box only through the source that SetUtilityBox hands over.
 * The print, locate and word-wrap functions all go through target(). The colour, font and
 * tutor-font functions write both the printer's state variables and the box's canvas, so that the
 * two stay in step. The new-screen resets also clear the second wiper box's flag, font and
 * visibility.
 */
#include "windows/routines_supplementary2.h"

#include <algorithm>

#include "engine/text/boxprinter.h"
#include "engine/text/glyphsheet.h"
#include "engine/text/grid.h"
#include "engine/text/markuptext.h"
#include "engine/text/textout.h"
#include "platform/authoring.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::Canvas;
using plat::roundHalfEven;

namespace {

// The glyph-sheet band whose colours suit a white box with black text.
constexpr int kGlyphBand = 2;

// Function-local static holding the box source; it stays empty until SetUtilityBox is called.
std::function<plat::PictureBox&()>& boxSource() {
    static std::function<plat::PictureBox&()> source;
    return source;
}

// Every drawing call reaches the box through here. With no source handed over, it reports an
// authoring error naming picUtility instead of calling an empty function.
plat::PictureBox& utilityBox() {
    if (!boxSource()) plat::authoringError("No reasons window to print in", "picUtility");
    return boxSource()();
}

Canvas& utility() { return utilityBox().canvas(); }

// Plain function wrapper, so the target can hold it as a function pointer.
bool isSpecial(unsigned char c) { return picUtilityIsSpecialCode(c); }

// Only "~" is a text code here.
std::string expandUtilityCodes(const std::string& s) { return QuotesShown(s); }

// Given to the target as suppressPrint, so this printer's output is never suppressed.
const int kNever = 0;

// Built once, on the first print. It stores &utilityBox rather than a box, so each print looks the
// box up again through the current source.
const BoxTarget& target() {
    static const BoxTarget t{.box = &utilityBox,
                             .curX = gpicUtilityCurX,
                             .curY = gpicUtilityCurY,
                             .curCol = gpicUtilityCurCol,
                             .curRow = gpicUtilityCurRow,
                             .left = gpicUtilityLeft,
                             .top = gpicUtilityTop,
                             .firstRow = 1,
                             .cols = gpicUtilityCols,
                             .maxPrintLines = 0,
                             .foreColor = gpicUtilityForeColor,
                             .backColor = gpicUtilityBackColor,
                             .dontErase = gpicUtilityDontEraseBackground,
                             .suppressPrint = kNever,
                             .extraLineSpacing = gpicUtilityExtraLineSpacing,
                             .isSpecial = &isSpecial,
                             .glyphBand = kGlyphBand,
                             .infinityDy = 0,
                             .infinitySize = 16,
                             .sheetSymbolsAndSquareDot = true,
                             .setFontSize = [](double size) { picUtilitySetFontSize(int(size)); },
                             .restoreFontSize = &picUtilityRestoreFontSize,
                             .restoreTutorFont = &picUtilityRestoreTutorFont,
                             .expandCodes = &expandUtilityCodes,
                             .lowHighCodes = false,
                             .wordWrapName = "picUtilityWordWrap",
                             .exponentName = "picUtilityisPrintExponent1"};
    return t;
}

}  // namespace

// The engine's special codes minus 135 and 136, which this printer therefore draws from the box's
// font.
bool picUtilityIsSpecialCode(unsigned char c) { return c != 135 && c != 136 && IsSpecialCode(c); }

void SetUtilityBox(std::function<plat::PictureBox&()> box) { boxSource() = std::move(box); }

void picUtilityLocate(double rp, double cp) { BoxLocate(target(), rp, cp); }
void picUtilityUpdateRowCol() { BoxUpdateRowCol(target()); }
void picUtilityWordWrap(const std::string& s) { BoxWordWrap(target(), s); }
void picUtilityWordWraps(const std::string& s) { BoxWordWraps(target(), s); }
void picUtilityisPrint() { BoxNewLine(target()); }
void picUtilityisPrint(const std::string& s) { BoxPrint(target(), s); }
void picUtilityisPrints(const std::string& s) { BoxPrints(target(), s); }
void picUtilityisTextOut(const std::string& s) { BoxTextOut(target(), s); }
void picUtilityisPrintExponent1(const std::string& s, int size) { BoxPrintExponent1(target(), s, size); }

// The \z colour code reads gpicUtilityForeColor, so the global is updated along with the canvas.
void picUtilitySetColor(plat::Color colour) {
    gpicUtilityForeColor = colour;
    utility().foreColor = colour;
}

void picUtilitySetFontSize(int n) { utility().font.size = n; }
// Size 20 is this box's normal text size.
void picUtilityRestoreFontSize() { utility().font.size = 20; }

// Converts cells to pixels with 16 x 25 cells. For example, with origin (0,0), rp 2, col1 1 and
// col2 3: x1 = 0, x2 = 32 + 15 = 47 (the last cell's full width), y1 = roundHalfEven(25 + 12.5) =
// 38, the middle of the row. The bar fills y 38 to 38 + thickness - 1.
void picUtilityisDrawHorizLine(double rp, double col1, double col2, int thickness) {
    const int x1 = int(roundHalfEven(gpicUtilityLeft + double(gCellWidth) * (col1 - 1)));
    const int x2 = int(roundHalfEven(gpicUtilityLeft + double(gCellWidth) * (col2 - 1) + 15));
    const int y1 = int(roundHalfEven(gpicUtilityTop + double(gCellHeight) * (rp - 1) + 12.5));
    plat::PictureBox& box = utilityBox();
    box.canvas().line(x1, y1, x2, y1 + thickness - 1, {}, plat::LineKind::FilledBox);
    // Repaints the box so the bar shows at once.
    box.Refresh();
}

void wb2Hide() { Surfaces().picWiperBox2->hide(); }
void wb2ClearDontEraseBackground() { gwb2DontEraseBackground = 0; }

void wb2RestoreTutorFont() {
    Canvas& c = Surfaces().picWiperBox2->canvas();
    SetTutorFont(c);
    gwb2ForeColor = plat::colors::Black;
    c.foreColor = plat::colors::Black;
}

void picUtilityClearDontEraseBackground() { gpicUtilityDontEraseBackground = 0; }

// Reaching the canvas goes through the box source, which may load the window; the colour reset to
// black also resets gpicUtilityForeColor.
void picUtilityRestoreTutorFont() {
    Canvas& c = utility();
    SetTutorFont(c);
    gpicUtilityForeColor = plat::colors::Black;
    c.foreColor = plat::colors::Black;
}
