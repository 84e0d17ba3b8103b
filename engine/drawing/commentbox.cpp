/*
 * Sets up, shows, hides, colours and moves the comment boxes 1 to 5. picCommentBoxPrepare1 places
 * and clears a box in grid coordinates with a chosen font. The nice-heading setup sizes a box from
 * its text's measured extent, calls picCommentBoxPrepare1, then draws the text in stacked shadow
 * layers.
 */
#include "engine/drawing/commentbox.h"

#include <cmath>

#include "engine/text/helpers.h"
#include "engine/drawing/boxprint.h"
#include "engine/drawing/overlayplace.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "platform/authoring.h"
#include "platform/gdi.h"
#include "platform/picturebox.h"
#include "engine/surfaces.h"

namespace {
plat::PictureBox* box(int indx) {
    // Only boxes 1 to 5; the panel and the wiper box cannot be reached through this helper.
    if (indx < 1 || indx > 5) plat::authoringError("", "comment box: no box with this number");
    return Surfaces().picCommentBox[size_t(indx)];
}

}  // namespace

void picCommentBoxPrepare1(int indx, double rp, double cp, double wd, double ht, plat::Color backColor,
                           plat::Color foreColor, std::string& fontName, bool bold, bool italic, double size) {
    plat::PictureBox* b = box(indx);
    b->setTwipsGeometry(OverlayLeft(cp), OverlayTop(rp), gCellWidth * wd * kTPPX, gCellHeight * ht * kTPPY);
    plat::Canvas& c = b->canvas();
    c.setBackColor(backColor);
    c.foreColor = foreColor;
    // The caller's font name is trimmed in place. An empty or all-blank name falls back to MS Sans
    // Serif.
    fontName = TrimBlanks(fontName);
    c.font.name = fontName.empty() ? "MS Sans Serif" : fontName;
    c.font.bold = bold;
    c.font.italic = italic;
    c.font.size = size;
    c.cls();
    b->Refresh();
}

void picCommentBoxPrepare1(int indx, double rp, double cp, double wd, double ht, plat::Color backColor,
                           plat::Color foreColor, const std::string& fontName, bool bold, bool italic, double size) {
    // The copy keeps the caller's const name untouched by the trimming.
    std::string name = fontName;
    picCommentBoxPrepare1(indx, rp, cp, wd, ht, backColor, foreColor, name, bold, italic, size);
}

void picCommentBoxShow(int indx) { box(indx)->show(); }

void picCommentBoxHide(int indx) { box(indx)->hide(); }

void picCommentBoxWithNiceHeadingPrepare(int indx, plat::Color backColor, std::string text, double rp, double cp,
                                         std::string fontName, bool bold, bool italic, double size,
                                         plat::Color frontColor, plat::Color shadowColor, int shadowThickness, int hPad,
                                         int vPad, int dy) {
    if (!(cp == -1 || (cp >= 0 && cp <= 40))) plat::authoringError("", "picCommentBoxWithNiceHeadingPrepare: column");
    if (shadowThickness < 0 || shadowThickness > 3)
        plat::authoringError("", "picCommentBoxWithNiceHeadingPrepare: shadow thickness");
    plat::PictureBox* b = box(indx);
    plat::Canvas& c = b->canvas();
    // The font is set before measuring, because the box's size comes from the text's extent in
    // this font.
    if (fontName.empty()) fontName = "Times New Roman";
    c.font.name = fontName;
    c.font.bold = bold;
    c.font.italic = italic;
    c.font.size = size;

    // The width and height are in grid cells, including the padding on both sides. For example, a
    // 100-pixel text with hPad 8 and 16-pixel cells gives 116/16 = 7.25 columns.
    const double wd = double(plat::roundHalfEven(2.0 * hPad + c.textWidthPixels(text))) / gCellWidth;
    const double ht = double(plat::roundHalfEven(2.0 * vPad + c.textHeightPixels())) / gCellHeight;
    // A cp of -1 centres the box: wd 7.25 gives column 16.875.
    if (cp == -1) cp = (41 - wd) / 2;
    picCommentBoxPrepare1(indx, rp, cp, wd, ht, backColor, plat::colors::Black, fontName, bold, italic, size);

    const int y0 = dy + vPad - 5;
    // The shadow layers are drawn first, each one pixel further left and down, and the front
    // colour is drawn last at offset shadowThickness. A thickness of 0 draws only the front text
    // at hPad, y0.
    for (int i = 0; i <= shadowThickness; ++i) {
        const plat::Color colour = i < shadowThickness ? shadowColor : frontColor;
        c.foreColor = colour;
        plat::gdi::TextOut(c, hPad - i, y0 + i, text);
        RecordTextAt(c, text, hPad - i, y0 + i, c.textWidthPixels(text));
    }
    b->Refresh();
}

void picCommentBoxWithNiceHeadingShow(int indx) { picCommentBoxShow(indx); }

void picCommentBoxSetColor(int indx, plat::Color colr) {
    // The colour is stored as the row's default before box() checks the number.
    gpicCommentBoxPrintInfo[indx][7] = colr;
    box(indx)->canvas().foreColor = colr;
}

void picCommentBoxMove(int indx, double rows, double cols, std::string& first, int speed) {
    // first is passed by reference to MoveOverlay, together with the function name used in its
    // errors.
    MoveOverlay(box(indx), rows, cols, first, speed, "picCommentBoxMove");
}

void picCommentBoxMove(int indx, double rows, double cols, const std::string& first, int speed) {
    std::string f = first;
    picCommentBoxMove(indx, rows, cols, f, speed);
}
