#pragma once
// The reasons window's own printer, for its picture box picUtility: the
// wiper box's printers (engine/text/boxprinter.h) given this box as their
// target, in cells of 16 x 25 pixels from the origin (gpicUtilityLeft,
// gpicUtilityTop), rows and columns numbered from 1. Markup of the word
// wrap: colour codes "\b \c \g \k \m \r \w \y" and "\z"
// (gpicUtilityForeColor), "^...^" raised, "~" for a double quote and
// character 13 for a line break; codes 127..255 placed in the text are
// drawn by the printer. The word wrap shares its flags with the engine's
// (engine/text/wordwrapstate.h).
//
// Also here: the resets that every new lesson screen makes of this printer
// and of the lesson window's second wiper box. A new screen calls them in
// this order among its own resets:
//   wb2ClearDontEraseBackground, picUtilityClearDontEraseBackground
//     (with the clearing of the other don't-erase flags);
//   wb2RestoreTutorFont, picUtilityRestoreTutorFont
//     (right after the lesson window's and the wiper box's font resets);
//   gpicUtilityExtraLineSpacing = 0;
//   wb2Hide (right after hiding the wiper box).
#include <functional>
#include <string>

#include "platform/color.h"
#include "windows/state.h"

namespace plat {
class PictureBox;
}

// The box the printer draws into. The reasons window hands over its
// picUtility (loading the window, hidden, when it is not loaded), as the
// lesson window hands the engine its surfaces.
void SetUtilityBox(std::function<plat::PictureBox&()> box);

void picUtilityLocate(double rp, double cp);
void picUtilityUpdateRowCol();
void picUtilityWordWrap(const std::string& s);
void picUtilityWordWraps(const std::string& s);
// Line printer without word wrap: text past the line's last column goes on
// at column 1 of the next line; without an argument, a new line.
void picUtilityisPrint();
void picUtilityisPrint(const std::string& s);
void picUtilityisPrints(const std::string& s);
// Lowest printer: fills the cells with gpicUtilityBackColor (unless the
// don't-erase flag is set), draws the special codes itself and every other
// character from the box's font; the print position does not move. Each
// run (plain stretch or special character) goes to the print log
// (engine/text/printlog.h) with its row and column in the box.
void picUtilityisTextOut(const std::string& s);
// Raised text at size 10..15 (another size is an authoring error).
void picUtilityisPrintExponent1(const std::string& s, int size);
void picUtilitySetColor(plat::Color colour);
void picUtilitySetFontSize(int n);
void picUtilityRestoreFontSize();
// A bar in the box's fore colour under row rp from column col1 to col2.
void picUtilityisDrawHorizLine(double rp, double col1, double col2, int thickness);

// True for the codes picUtilityisTextOut draws itself.
bool picUtilityIsSpecialCode(unsigned char c);

// New-screen resets.
void wb2Hide();
void wb2ClearDontEraseBackground();
void wb2RestoreTutorFont();
void picUtilityClearDontEraseBackground();
// Loads the reasons window (hidden) when it is not loaded.
void picUtilityRestoreTutorFont();
