#pragma once
// Running prose in a proportional font in any picture box: colour runs,
// raised runs, hard blanks and line breaks, wrapped word by word against a
// right limit in pixels. In the lesson panel and the wiper box it goes on
// at, and moves, their print position.
#include <string>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

// x, y: pixel of the first line; (-1, -1) the print position (lesson panel
// and wiper box only). rightMargin: pixels kept free at the right (in the
// lesson panel and the wiper box 0 means 32, -n means n columns). leftX:
// x of every following line; lineHeight: pixels per line. centreVert (-1
// true) centres the block vertically, shifted by centreOffset.
void PrintMarkupInControl(plat::PictureBox* ctrl, const std::string& s, double x, double y, double rightMargin,
                          double leftX, double lineHeight, int centreVert, double centreOffset, plat::Color colr,
                          const std::string& fontName, bool bold, int fontSize);

// Wraps and prints one single-colour segment (same arguments).
void WordWrapInControl(plat::PictureBox* ctrl, const std::string& s, double x, double y, double rightMargin,
                       double leftX, double lineHeight, int centreVert, double centreOffset, plat::Color colr,
                       const std::string& fontName, bool bold, int fontSize);

// How a lesson's statements, concept paragraphs and worked-solution lines
// are printed in the lesson panel: Arial bold, word-wrapped.
struct StatementStyle {
    double row = 0;           // above 0: from (row, column 1); else from the print position
    double rightMargin = 32;  // as PrintMarkupInControl takes it: pixels kept free, -n n columns
    int fontSize = 18;
    int lineHeight = 25;  // pixels from one line to the next
    plat::Color colour = plat::colors::White;
};
// The text in that style; the print position ends after it.
void PrintStatement(const std::string& text, const StatementStyle& style = {});
// Black "Arial" bold at the wiper box's print position.
void wbArialPrint(const std::string& s, int fontSize);
