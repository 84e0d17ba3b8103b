/*
 * Draws figures on the lesson panel by turning grid cells (row, column) into pixels with gLeft,
 * gTop, gCellWidth and gCellHeight, then into the panel canvas's own scale just before each
 * toolkit call. A cell's text band starts at rp - 2 rows below gTop. lineTo takes only an end
 * point, so it continues from where the previous line or lineTo on the same canvas stopped, and
 * isDrawPoly and isIntegralSign depend on that call order. Several routines change the shared
 * canvas's pen, fill or fore colour and then set fixed values back (width 1, white fore colour,
 * black transparent fill); isIntegralSign and isDrawArcLabel restore the width they found instead.
 * Arrows with several segments are chains of single-segment calls, and each head is built in
 * gTriangle and then filled by isDrawTriangleFilled.
 */
#include "engine/drawing/figures.h"

#include <cmath>
#include <utility>

#include "engine/drawing/anim.h"
#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using anim::sng;
using plat::Color;
using plat::LineKind;

namespace {

// Rounds half to even, so 2.5 gives 2 and 3.5 gives 4; every pixel corner built from a fractional
// cell goes through this.
int rnd(double v) { return int(plat::roundHalfEven(v)); }
// Floors rather than truncates, so -0.5 gives -1; Bracket uses it for the middle pixel of a span.
int intOf(double v) { return int(std::floor(v)); }

plat::PictureBox& panelBox() { return *Surfaces().pnlLesson; }
plat::Canvas& panel() { return panelBox().canvas(); }

// Toolkit drawing in the panel's scale from pixel positions.
void draw(double x1, double y1, double x2, double y2, Color colr, LineKind kind) {
    plat::Canvas& c = panel();
    c.line(c.fromPixelX(x1), c.fromPixelY(y1), c.fromPixelX(x2), c.fromPixelY(y2), colr, kind);
}
void filled(double x1, double y1, double x2, double y2, Color colr) { draw(x1, y1, x2, y2, colr, LineKind::FilledBox); }
void line(double x1, double y1, double x2, double y2, Color colr) { draw(x1, y1, x2, y2, colr, LineKind::Line); }
// Only the end point is given: the stroke starts at the canvas's current position, which the
// preceding line or lineTo call left behind.
void lineTo(double x2, double y2, Color colr) {
    plat::Canvas& c = panel();
    c.lineTo(c.fromPixelX(x2), c.fromPixelY(y2), colr);
}

struct RoundRectCorners {
    int left, top, right, bottom;
};
// Left and top are the first pixel of cell (rp1, cp1); right and bottom are the last pixel of cell
// (rp2, cp2). With gLeft 10 and a cell width of 16, cp1 3 gives left 10 + 32 = 42, and cp2 5 gives
// right 10 + 64 + 15 = 89.
RoundRectCorners roundRectCorners(double rp1, double cp1, double rp2, double cp2) {
    const double cw = gCellWidth, ch = gCellHeight;
    rp1 = sng(rp1), cp1 = sng(cp1), rp2 = sng(rp2), cp2 = sng(cp2);
    return {rnd(gLeft + cw * (cp1 - 1)), rnd(gTop + ch * (rp1 - 2)), rnd(gLeft + cw * (cp2 - 1) + cw - 1),
            rnd(gTop + ch * (rp2 - 2) + ch - 1)};
}

}  // namespace

// X1 is the left edge of column cp, X2 the last pixel of column cp + wd - 1, and Y lies 4 pixels
// into row rp's band. P is the floored middle of the span and K is 4 pixels right of it. The brace
// is built from two 3-pixel end arms, a bar th pixels thick with a gap from K - 8 to K, and two
// slanted strokes per bar row that form the point in that gap.
void Bracket(double rp, double cp, double wd, int th, int dir) {
    plat::Canvas& c = panel();
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), cp = sng(cp), wd = sng(wd);
    const Color fc = c.foreColor;
    const int t = th - 1;
    const int X1 = rnd(gLeft + cw * (cp - 1)), X2 = rnd(gLeft + cw * (cp + wd - 1) - 1);
    const int Y = rnd(gTop + ch * (rp - 2) + 4);
    const int P = intOf(gLeft + cw * (cp - 1 + wd / 2)), K = P + 4;
    // Only a thickness of 4 widens the pen, to 3; other thicknesses draw with whatever width the
    // canvas already had.
    if (th == 4) c.drawWidth = 3;
    // Pointing down: the arms hang from Y to W, the bar lies below them, and the strokes run 5
    // rows further down. From K they go to K - 5, and from K - 8 they go to K - 3, so they end 2
    // pixels apart.
    if (dir == 2) {
        const int W = Y + 3;
        filled(X1, Y, X1 + t, W, fc);
        filled(X2 - t, Y, X2, W, fc);
        filled(K, W, X2, W + t, fc);
        filled(X1, W, K - 8, W + t, fc);
        for (int i = W; i <= W + t; ++i) {
            line(K, i, K - 5, i + 5, fc);
            line(K - 8, i, K - 3, i + 5, fc);
        }
    } else {
        const int W = Y - 3;
        filled(X1, Y, X1 + t, W, fc);
        filled(X2 - t, Y, X2, W, fc);
        filled(K, W - t, X2, W, fc);
        filled(X1, W - t, K - 8, W, fc);
        for (int i = W - t; i <= W; ++i) {
            line(K, i, K - 5, i - 5, fc);
            line(K - 8, i, K - 3, i - 5, fc);
        }
    }
    // Set to 1 whatever the width was on entry.
    c.drawWidth = 1;
}

void Bracket2(double rp, double cp, double ht, double wd, const std::string& direc) {
    // Uses the panel's current fore colour.
    Bracket2(rp, cp, ht, wd, direc, panel().foreColor);
}

void Bracket2(double rp, double cp, double ht, double wd, const std::string& direc, Color colr) {
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), cp = sng(cp), ht = sng(ht), wd = sng(wd);
    // L is the arm length in pixels, floored from wd cells.
    const int L = intOf(cw * wd);
    // The band of ht rows centred on rp: ht 3 at rp 10 spans rows 9 to 11. Y1 is the top of row
    // 9's band and Y2 the bottom of row 11's band (rB - 1 rather than rB - 2).
    const double rT = rp - (ht - 1) / 2, rB = rp + (ht - 1) / 2;
    const int Y1 = rnd(gTop + ch * (rT - 2)), Y2 = rnd(gTop + ch * (rB - 1));
    if (direc == "L") {
        // An opening bracket sits a quarter cell into column cp with its arms to the right. A
        // closing one sits three quarters in, with its arms to the left. Each bar is 2 pixels
        // thick.
        const int X = rnd(gLeft + cw * (cp - 1) + cw * 0.25);
        filled(X, Y1, X + L, Y1 + 2, colr);
        filled(X, Y1, X + 2, Y2, colr);
        filled(X, Y2 + 2, X + L, Y2, colr);
    } else {
        const int X = rnd(gLeft + cw * (cp - 1) + cw * 0.75);
        filled(X, Y1, X - L, Y1 + 2, colr);
        filled(X, Y1, X - 2, Y2, colr);
        filled(X, Y2 + 2, X - L, Y2, colr);
    }
}

void isDrawPoly(int np, Color colr) {
    // gPoly has corner rows 1 to 10 only, so np outside 3 to 10 goes to authoringError.
    if (np < 3 || np > 10) plat::authoringError("", "isDrawPoly");
    const auto corner = [](int k) {
        // Row and column are rounded to whole cells before the pixel conversion.
        const int r = rnd(sng(gPoly[size_t(k)][1])), c = rnd(sng(gPoly[size_t(k)][2]));
        return std::pair<int, int>{ColToPixelX(1, c), RowToPixelY(1, r)};
    };
    const auto [x1, y1] = corner(1);
    const auto [x2, y2] = corner(2);
    line(x1, y1, x2, y2, colr);
    for (int i = 2; i <= np; ++i) {
        const auto [x, y] = corner(i == np ? 1 : i + 1);
        lineTo(x, y, colr);
    }
}

namespace {
void singleCellArrow(double rp, double col, Color colr, double length, bool right) {
    plat::Canvas& c = panel();
    c.foreColor = colr;
    rp = sng(rp), col = sng(col), length = sng(length);
    // The glyph is raised 0.09 row and nudged 0.05 column away from the tail side, with the tail
    // following at row rp.
    Locate(rp - 0.09, right ? col - 0.05 : col + 0.05);
    isPrints(right ? ">" : "<");
    // Length 2 gives a tail from col - 0.7 to col - 0.35 for a right arrow. Length 4 starts it at
    // col - 2.7, two columns earlier. A left arrow mirrors this.
    if (right)
        isDrawHorizLineWithColor(rp, col - 0.7 - (length - 2), col - 0.35, 3, colr);
    else
        isDrawHorizLineWithColor(rp, col + 0.35, col + 0.7 + (length - 2), 3, colr);
    // Left white, not restored to the caller's colour.
    c.foreColor = plat::colors::White;
}
}  // namespace

void isDrawArrowPointingRightWithColor(double rp, double col, Color colr, double length) {
    singleCellArrow(rp, col, colr, length, true);
}

void isDrawArrowPointingLeftWithColor(double rp, double col, Color colr, double length) {
    singleCellArrow(rp, col, colr, length, false);
}

void isDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int drawwid, Color colr1) {
    plat::Canvas& c = panel();
    const RoundRectCorners k = roundRectCorners(rp1, cp1, rp2, cp2);
    c.foreColor = colr1;
    c.drawWidth = drawwid;
    std::optional<plat::gdi::Brush> brush;
    // Filled only when the canvas fill style is already solid; otherwise the brush stays empty and
    // only the outline is drawn.
    if (c.fillStyle == plat::fsSolid) brush = plat::gdi::Brush{c.fillColor};
    plat::gdi::RoundRect(c, {k.left, k.top, k.right, k.bottom}, 15, 15, plat::gdi::Pen{c.foreColor, c.drawWidth},
                         brush);
    panelBox().Refresh();
    RestoreColor();
    c.drawWidth = 1;
}

void isDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int drawwid, Color colr1, Color colr2,
                           int corner) {
    plat::Canvas& c = panel();
    const RoundRectCorners k = roundRectCorners(rp1, cp1, rp2, cp2);
    c.foreColor = colr1;
    c.drawWidth = drawwid;
    // The corner argument sets the rounding, both across and down.
    plat::gdi::RoundRect(c, {k.left, k.top, k.right, k.bottom}, corner, corner, plat::gdi::Pen{plat::colors::Red, 3},
                         plat::gdi::Brush{colr1});
    panelBox().Refresh();
    RestoreColor();
    c.drawWidth = 1;
}

void isIntegralSign(double rp, double col, double ht) {
    plat::Canvas& c = panel();
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), col = sng(col), ht = sng(ht);
    // The stroke grows g pixels at each end: ht 1 adds nothing, and ht 2 adds 12 above and 12
    // below.
    const double g = 12 * (ht - 1);
    const double xc = gLeft + cw * (col - 1) + cw / 2;
    const double top = gTop + ch * (rp - 2) - 2 - g, bottom = gTop + ch * (rp - 1) + 2 + g;
    const Color fc = c.foreColor;
    const int kept = c.drawWidth;
    c.drawWidth = 2;
    // The stem is 2 pixels wide and reaches 2 pixels past the cell band at each end.
    filled(xc, top, xc + 1, bottom, fc);
    c.drawWidth = 3;
    // The top hook bends up and to the right, and the bottom hook (from 212) bends down and to the
    // left; each is a three-stroke chain of line then lineTo.
    line(xc, top, xc + 1, top - 2, fc);
    lineTo(xc + 4, top - 2, fc);
    lineTo(xc + 5, top, fc);
    line(xc, bottom, xc - 1, bottom + 2, fc);
    lineTo(xc - 4, bottom + 2, fc);
    lineTo(xc - 5, bottom, fc);
    c.drawWidth = kept;
}

void isDrawArcLabel(double rp, double cp, int wd) {
    // Only arcs over 2 or 3 letters have fixed sizes; any other width goes to authoringError.
    if (wd != 2 && wd != 3) plat::authoringError("", "isDrawArcLabel");
    plat::Canvas& c = panel();
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), cp = sng(cp);
    const int kept = c.drawWidth;
    c.drawWidth = 2;
    if (wd == 2)
        c.circle(c.fromPixelX(gLeft + cw * cp), c.fromPixelY(ch * (rp - 2) + 22), 22 * c.unitsPerPixelX(), c.foreColor,
                 0.9110619, 2.2305308);
    else
        c.circle(c.fromPixelX(gLeft + cw * cp + cw / 2), c.fromPixelY(ch * (rp - 2) + 42), 42 * c.unitsPerPixelX(),
                 c.foreColor, 1.0367256, 2.1048671);
    c.drawWidth = kept;
}

void isDrawBullet(double rp, double cp, Color colr, double radius) {
    plat::Canvas& c = panel();
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), cp = sng(cp);
    // Written as !(radius >= 1), so a NaN radius also falls back to 6.
    if (!(radius >= 1)) radius = 6;
    c.fillColor = colr;
    c.fillStyle = plat::fsSolid;
    c.circle(c.fromPixelX(gLeft + cw * (cp - 1) + cw / 2), c.fromPixelY(gTop + ch * (rp - 2) + 2 + ch / 2),
             radius * c.unitsPerPixelX(), colr);
    // The fill is reset to black and transparent, not to what the canvas had before.
    c.fillColor = plat::colors::Black;
    c.fillStyle = plat::fsTransparent;
}

void isDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, Color colr, const std::string& startPointArrow,
                         const std::string& endPointArrow) {
    rp1 = sng(rp1), cp1 = sng(cp1), rp2 = sng(rp2), cp2 = sng(cp2);
    std::string startFlag = startPointArrow, endFlag = endPointArrow;
    // The two points must differ in exactly one coordinate; the same point twice is neither
    // horizontal nor vertical.
    const bool horizontal = rp1 == rp2 && cp1 != cp2;
    const bool vertical = cp1 == cp2 && rp1 != rp2;
    if (!horizontal && !vertical) plat::authoringError("", "isDrawArrow1Segment");
    // Left to right, bottom to top; each head stays at its own end.
    if ((horizontal && cp2 < cp1) || (vertical && rp2 > rp1)) {
        std::swap(rp1, rp2);
        std::swap(cp1, cp2);
        std::swap(startFlag, endFlag);
    }
    // Flags are upper-cased after the swap, so "a" and "A" both give a head.
    startFlag = plat::upperCase(startFlag);
    endFlag = plat::upperCase(endFlag);
    const auto known = [](const std::string& f) { return f == "A" || f == "NA"; };
    if (!known(startFlag) || !known(endFlag)) plat::authoringError("", "isDrawArrow1Segment");
    const bool startHead = startFlag == "A", endHead = endFlag == "A";

    const int x1 = ColCenterPixel(cp1), y1 = RowCenterPixel(rp1);
    const int x2 = ColCenterPixel(cp2), y2 = RowCenterPixel(rp2);
    // Half-width of each head: 6 pixels when gSmallArrowHeads is -1, otherwise 8.
    const int h = gSmallArrowHeads == -1 ? 6 : 8;
    const int ch = gCellHeight;
    const auto head = [&](int tx, int ty, int ax, int ay, int bx, int by) {
        gTriangle = {std::int16_t(tx), std::int16_t(ty), std::int16_t(ax),
                     std::int16_t(ay), std::int16_t(bx), std::int16_t(by)};
        isDrawTriangleFilled(colr);
    };
    // After the swap, x1 < x2, so the end head points right. Each head's tip is on the point and
    // its base is 23 pixels back.
    if (horizontal) {
        const int y = y1;
        if (endHead) head(x2, y, x2 - 23, y - h, x2 - 23, y + h);
        if (startHead) head(x1, y, x1 + 23, y - h, x1 + 23, y + h);
        // The 3-pixel shaft stops at the base of each head and reaches the point itself where
        // there is no head.
        filled(startHead ? x1 + 23 : x1, y - 1, endHead ? x2 - 23 : x2, y + 1, colr);
    } else {
        const int x = x1;
        // After the swap, the end is the upper point, so its head points up with its base one cell
        // height below the tip. The start head points down.
        if (endHead) head(x, y2, x - h, y2 + ch - 1, x + h, y2 + ch - 1);
        if (startHead) head(x, y1, x - h, y1 - ch + 1, x + h, y1 - ch + 1);
        filled(x - 1, startHead ? y1 - ch + 1 : y1, x + 1, endHead ? y2 + ch - 1 : y2, colr);
    }
}

void isDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, Color colr, const std::string& startPointArrow,
                         const std::string& endPointArrow, const std::string& direction) {
    // The corner is (rp1, cp2) when going horizontal first and (rp2, cp1) for "V". The two points
    // must differ in both row and column; otherwise one leg has zero length and
    // isDrawArrow1Segment rejects it.
    const bool verticalFirst = plat::upperCase(direction) == "V";
    const double rc = verticalFirst ? rp2 : rp1, cc = verticalFirst ? cp1 : cp2;
    isDrawArrow1Segment(rp1, cp1, rc, cc, colr, plat::upperCase(startPointArrow), "NA");
    isDrawArrow1Segment(rc, cc, rp2, cp2, colr, "NA", plat::upperCase(endPointArrow));
}

void isDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3, double rp4, double cp4,
                         Color colr, const std::string& startPointArrow, const std::string& endPointArrow) {
    // Each of the three legs must itself be horizontal or vertical. Only the outer ends can carry
    // heads.
    isDrawArrow1Segment(rp1, cp1, rp2, cp2, colr, plat::upperCase(startPointArrow), "NA");
    isDrawArrow1Segment(rp2, cp2, rp3, cp3, colr, "NA", "NA");
    isDrawArrow1Segment(rp3, cp3, rp4, cp4, colr, "NA", plat::upperCase(endPointArrow));
}

void isDrawTriangleFilled(Color colr, plat::PictureBox* target) {
    // A null target draws on the lesson panel.
    plat::PictureBox& box = target ? *target : panelBox();
    const std::vector<QPoint> pts{{gTriangle.x1, gTriangle.y1},
                                  {gTriangle.x2, gTriangle.y2},
                                  {gTriangle.x3, gTriangle.y3}};
    plat::gdi::Polygon(box.canvas(), pts, plat::gdi::Pen{colr, 1}, plat::gdi::Brush{colr});
    box.Refresh();
}

void isDrawRay(int, double, double, double, double, int) {}
void isDrawRayLabel(double, double, double) {}
