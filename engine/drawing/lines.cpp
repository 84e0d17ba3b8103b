/*
 * Converts lesson-grid rows and columns into pixel positions and draws bars, boxes, flood fills
 * and the authoring overlay with them, mostly on the lesson panel's canvas. On the panel, columns
 * count from 1 at gLeft and rows from 2 at gTop, so most formulas subtract 1 from a column and 2
 * from a row; the wiper-box and comment-box branches count rows from 1 at their own origin.
 * isDrawHorizLineWithColor, isDrawBox and isDrawBoxFilled choose their box through targetBox from
 * the shared gDrawTarget and reset it to 0 afterwards, so a caller sets it just before each such
 * call. All drawing passes through box, which takes pixel positions.
 */
#include "engine/drawing/lines.h"

#include <cmath>

#include "engine/drawing/anim.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "platform/authoring.h"
#include "platform/gdi.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using anim::sng;
using plat::Color;
using plat::LineKind;

namespace {

// Rounds half to even: rnd(2.5) is 2 and rnd(3.5) is 4, unlike a plain round-half-up.
int rnd(double v) { return int(plat::roundHalfEven(v)); }

plat::PictureBox& panelBox() { return *Surfaces().pnlLesson; }
plat::Canvas& panel() { return panelBox().canvas(); }

// Which kind of box targetBox chose; the coordinate formulas in isDrawHorizLineWithColor and
// boxCorners branch on it.
enum class Target { Panel, Wiper, Comment };

// The control gDrawTarget names.
plat::PictureBox& targetBox(Target& kind, const char* where) {
    const EngineSurfaces& pr = Surfaces();
    if (gDrawTarget == 0) {
        kind = Target::Panel;
        return *pr.pnlLesson;
    }
    if (gDrawTarget < 0) {
        kind = Target::Wiper;
        return *pr.picWiperBox;
    }
    // Numbers above 5 name no comment box, so gDrawTarget goes back to 0 before the authoring
    // error is raised.
    if (gDrawTarget > 5) {
        gDrawTarget = 0;
        plat::authoringError("", where);
    }
    kind = Target::Comment;
    // Here gDrawTarget is 1 to 5 and indexes picCommentBox directly by the comment box's number.
    return *pr.picCommentBox[size_t(gDrawTarget)];
}

// Toolkit drawing in the box's own scale from pixel positions.
void box(plat::Canvas& c, double x1, double y1, double x2, double y2, Color colr, LineKind kind) {
    // fromPixelX/Y turn the pixel positions into the canvas's own scale, so the call works
    // whatever scale the box is set to; drawing width and mode are whatever the canvas holds,
    // which is why some callers set and restore them around it.
    c.line(c.fromPixelX(x1), c.fromPixelY(y1), c.fromPixelX(x2), c.fromPixelY(y2), colr, kind);
}

// The bar starts at the centre of column col and reaches thickness pixels right, from the top of
// row rp1 to 4 pixels above the bottom of row rp2. With gLeft 10, gTop 30, cw 14, ch 20, column 3
// and rows 2 to 3: x = 10 + 28 + 7 = 45, y1 = 30, y2 = 30 + 20 + 20 - 4 = 66.
void vertLine(double col, double rp1, double rp2, int thickness, Color colr) {
    const double cw = gCellWidth, ch = gCellHeight;
    col = sng(col), rp1 = sng(rp1), rp2 = sng(rp2);
    const int x = rnd(gLeft + cw * (col - 1) + cw / 2);
    const int y1 = rnd(gTop + ch * (rp1 - 2)), y2 = rnd(gTop + ch * (rp2 - 2) + ch - 4);
    box(panel(), x, y1, x + thickness - 1, y2, colr, LineKind::FilledBox);
}

}  // namespace

// Seven fine units per column: with gLeft 10 and cw 14, v 7 gives 24, floored and plus 1 to 25.
// Negative sums clamp to 0 before the +1, so the smallest result is 1.
int FineColToPixelX(double v) {
    double s = gLeft + sng(v) * gCellWidth / 7.0;
    if (s < 0) s = 0;
    return int(std::floor(s)) + 1;
}

// Eight fine units per row, less one row height so v 8 lands on gTop; as in FineColToPixelX,
// negative sums clamp and the result is floor + 1.
int FineRowToPixelY(double v) {
    double s = gTop + sng(v) * gCellHeight / 8.0 - gCellHeight;
    if (s < 0) s = 0;
    return int(std::floor(s)) + 1;
}

// Mode 1 rounds the row's middle half to even; modes 2 and 3 are plain integer sums for the row's
// top edge and the next row's top edge. With gTop 30 and ch 20, row 2 gives 40, 30 and 50; any
// other mode is an authoring error.
int RowToPixelY(int mode, int r) {
    const int ch = gCellHeight;
    switch (mode) {
        case 1: return rnd(gTop + ch * (r - 2) + ch / 2.0);
        case 2: return gTop + ch * (r - 2);
        case 3: return gTop + ch * (r - 1);
        default: plat::authoringError("", "RowToPixelY");
    }
}

// Same scheme across columns from 1 at gLeft: with gLeft 10 and cw 14, column 1 gives 17 (mode 1),
// 10 (mode 2) and 24 (mode 3).
int ColToPixelX(int mode, int c) {
    const int cw = gCellWidth;
    switch (mode) {
        case 1: return rnd(gLeft + cw * (c - 1) + cw / 2.0);
        case 2: return gLeft + cw * (c - 1);
        case 3: return gLeft + cw * c;
        default: plat::authoringError("", "ColToPixelX");
    }
}

// Floors instead of rounding, so on a .5 middle it can differ from ColToPixelX mode 1: gLeft 10
// and cw 15 give 17.5, floored to 17 where rnd gives 18.
int ColCenterPixel(double c) { return int(std::floor(gLeft + double(gCellWidth) * (sng(c) - 1) + gCellWidth / 2.0)); }

// Adds the 4-pixel text offset to the row's middle: with gTop 30 and ch 20, row 2 gives floor(30 +
// 4 + 10) = 44.
int RowCenterPixel(double r) {
    return int(std::floor(gTop + double(gCellHeight) * (sng(r) - 2) + 4 + gCellHeight / 2.0));
}

namespace {
// Bar across the full width of columns col1 to col2, from the middle of row
// rp downward, on the lesson panel.
void horizLinePanel(double rp, double col1, double col2, int thickness, Color colr) {
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), col1 = sng(col1), col2 = sng(col2);
    const int y = rnd(gTop + ch * (rp - 2) + ch / 2);
    // x2 is the last pixel of column col2: with gLeft 10 and cw 14, columns 2 to 3 give x1 = 24
    // and x2 = 10 + 28 + 13 = 51.
    const int x1 = rnd(gLeft + cw * (col1 - 1)), x2 = rnd(gLeft + cw * (col2 - 1) + cw - 1);
    box(panel(), x1, y, x2, y + thickness - 1, colr, LineKind::FilledBox);
}
}  // namespace

void isDrawHorizLine(double rp, double col1, double col2, int thickness) {
    // Always draws on the panel in its fore colour and leaves gDrawTarget untouched, unlike the
    // coloured version.
    horizLinePanel(rp, col1, col2, thickness, panel().foreColor);
}

void isDrawHorizLineWithColor(double rp, double col1, double col2, int thickness, Color colr) {
    Target kind;
    // Panel and wiper box take the same column formula from gLeft; the wiper box counts rows from
    // 1 at gwbTop, and a comment box counts both rows and columns from 1 at 0.
    plat::PictureBox& b = targetBox(kind, "isDrawHorizLineWithColor");
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), col1 = sng(col1), col2 = sng(col2);
    switch (kind) {
        case Target::Panel: horizLinePanel(rp, col1, col2, thickness, colr); break;
        case Target::Wiper: {
            const int y = rnd(gwbTop + ch * (rp - 1) + ch / 2);
            const int x1 = rnd(gLeft + cw * (col1 - 1)), x2 = rnd(gLeft + cw * (col2 - 1) + cw - 1);
            box(b.canvas(), x1, y, x2, y + thickness - 1, colr, LineKind::FilledBox);
            break;
        }
        case Target::Comment: {
            const int y = rnd(ch * (rp - 1) + ch / 2);
            const int x1 = rnd(cw * (col1 - 1)), x2 = rnd(cw * (col2 - 1) + cw - 1);
            box(b.canvas(), x1, y, x2, y + thickness - 1, colr, LineKind::FilledBox);
            break;
        }
    }
    // Resetting makes the target one-shot: the next call draws on the panel unless gDrawTarget is
    // set again.
    gDrawTarget = 0;
}

void isDrawVertLine(double col, double rp1, double rp2, int thickness) {
    // Panel only, whatever gDrawTarget holds; the same goes for the coloured version below.
    vertLine(col, rp1, rp2, thickness, panel().foreColor);
}

void isDrawVertLineWithColor(double col, double rp1, double rp2, int thickness, Color colr) {
    vertLine(col, rp1, rp2, thickness, colr);
}

// Joins the centres of two cells (row centres without the text offset) with a line thickness
// pixels wide; the canvas's drawWidth is swapped in for this one call and put back so later
// drawing keeps its width.
void isDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, int thickness, Color colr) {
    plat::Canvas& c = panel();
    const double cw = gCellWidth, ch = gCellHeight;
    const auto cx = [&](double col) { return gLeft + cw * (sng(col) - 1) + cw / 2; };
    const auto cy = [&](double r) { return gTop + ch * (sng(r) - 2) + ch / 2; };
    const int kept = c.drawWidth;
    c.drawWidth = thickness;
    box(c, cx(col1), cy(rp1), cx(col2), cy(rp2), colr, LineKind::Line);
    c.drawWidth = kept;
}

namespace {
// Inclusive pixel corners: x1, y1 top left and x2, y2 bottom right.
struct Corners {
    int x1, y1, x2, y2;
};

// The rectangle of isDrawBox (textBand false) or isDrawBoxFilled (true).
Corners boxCorners(Target kind, double rp1, double cp1, double rp2, double cp2, bool textBand) {
    const double cw = gCellWidth, ch = gCellHeight;
    rp1 = sng(rp1), cp1 = sng(cp1), rp2 = sng(rp2), cp2 = sng(cp2);
    // The text band of a row: the cells' band, reaching up to where the
    // tutor font starts painting.
    const int top = textBand ? TutorBand().top : 0, band = textBand ? 4 : 0;
    // With textBand the top moves down by TutorBand().top and the bottom by 4; a comment box
    // ignores both and uses fixed offsets 4 and 2, with its right edge 11 pixels past column cp2's
    // left edge. Panel, no band, gLeft 10, gTop 30, cw 14, ch 20, rows 2 to 3, columns 1 to 2:
    // (10, 30) to (37, 69).
    switch (kind) {
        case Target::Panel:
            return {rnd(gLeft + cw * (cp1 - 1)), rnd(gTop + ch * (rp1 - 2) + top), rnd(gLeft + cw * (cp2 - 1) + cw - 1),
                    rnd(gTop + ch * (rp2 - 2) + band + ch - 1)};
        case Target::Wiper:
            return {rnd(gwbLeft + cw * (cp1 - 1)), rnd(gwbTop + ch * (rp1 - 1) + top),
                    rnd(gwbLeft + cw * (cp2 - 1) + cw - 1), rnd(gwbTop + ch * (rp2 - 1) + band + ch - 1)};
        case Target::Comment:
        default:
            return {rnd(4 + cw * (cp1 - 1)), rnd(2 + ch * (rp1 - 1)), rnd(4 + cw * (cp2 - 1) + 11),
                    rnd(2 + ch * (rp2 - 1) + ch - 1)};
    }
}
}  // namespace

void isDrawBox(double rp1, double cp1, double rp2, double cp2, Color colr, int thickness) {
    Target kind;
    plat::PictureBox& b = targetBox(kind, "isDrawBox");
    const Corners k = boxCorners(kind, rp1, cp1, rp2, cp2, false);
    // Each pass draws an outline one pixel further inside, so thickness 3 gives three nested
    // outlines growing inward; thickness 0 or less draws nothing but still resets the target.
    for (int i = 0; i < thickness; ++i) box(b.canvas(), k.x1 + i, k.y1 + i, k.x2 - i, k.y2 - i, colr, LineKind::Box);
    gDrawTarget = 0;
}

void isDrawBoxFilled(double rp1, double cp1, double rp2, double cp2, Color colr) {
    Target kind;
    plat::PictureBox& b = targetBox(kind, "isDrawBoxFilled");
    const Corners k = boxCorners(kind, rp1, cp1, rp2, cp2, true);
    box(b.canvas(), k.x1, k.y1, k.x2, k.y2, colr, LineKind::FilledBox);
    // The same inclusive rectangle and fill colour are handed to RecordErase with the box's
    // canvas.
    RecordErase(b.canvas(), QRect(QPoint(k.x1, k.y1), QPoint(k.x2, k.y2)), colr);
    gDrawTarget = 0;
}

// Always on the panel with the unfilled corners. Outer top and left edges are shadow grey, outer
// bottom and right white and one pixel longer so their corner closes; one pixel in, top and left
// are black and bottom and right light grey.
void isDrawSunkenBox(double rp1, double cp1, double rp2, double cp2, Color colr) {
    plat::Canvas& c = panel();
    const Corners k = boxCorners(Target::Panel, rp1, cp1, rp2, cp2, false);
    const int X1 = k.x1, Y1 = k.y1, X2 = k.x2, Y2 = k.y2;
    const Color grey = plat::colors::ShadowGrey, light = plat::colors::HighlightGrey;
    const Color white = plat::colors::White, black = plat::colors::Black;
    box(c, X1, Y1, X2, Y2, colr, LineKind::FilledBox);
    box(c, X1, Y1, X2, Y1, grey, LineKind::Line);
    box(c, X1, Y1, X1, Y2, grey, LineKind::Line);
    box(c, X1, Y2, X2 + 1, Y2, white, LineKind::Line);
    box(c, X2, Y1, X2, Y2 + 1, white, LineKind::Line);
    box(c, X1 + 1, Y1 + 1, X2 - 1, Y1 + 1, black, LineKind::Line);
    box(c, X1 + 1, Y1 + 1, X1 + 1, Y2 - 1, black, LineKind::Line);
    box(c, X1 + 1, Y2 - 1, X2, Y2 - 1, light, LineKind::Line);
    box(c, X2 - 1, Y1 + 1, X2 - 1, Y2, light, LineKind::Line);
}

void isDrawBoxInverse(double rp1, double cp1, double rp2, double cp2) {
    plat::Canvas& c = panel();
    const double cw = gCellWidth, ch = gCellHeight;
    rp1 = sng(rp1), cp1 = sng(cp1), rp2 = sng(rp2), cp2 = sng(cp2);
    // NotXor with a fixed colour is its own inverse, so a second identical call restores the
    // pixels. The rectangle runs to column cp2's right boundary and 3 pixels below row rp2's
    // bottom boundary, and afterwards the mode is set to copy whatever it was before.
    c.drawMode = plat::dmNotXorPen;
    box(c, gLeft + cw * (cp1 - 1), gTop + ch * (rp1 - 2) + TutorBand().top, gLeft + cw * cp2, gTop + ch * (rp2 - 1) + 3,
        plat::colors::Blue, LineKind::FilledBox);
    c.drawMode = plat::dmCopyPen;
}

void isDrawFineBox(double x1, double y1, double x2, double y2, int mode) {
    plat::Canvas& c = panel();
    // XOR makes a repeat call with the same arguments remove the yellow; this area sits 4 pixels
    // lower than the white box of the other mode.
    if (mode == 1) {
        c.drawMode = plat::dmXorPen;
        box(c, FineColToPixelX(x1), FineRowToPixelY(y1) + 4, FineColToPixelX(x2), FineRowToPixelY(y2) + 4,
            plat::colors::Yellow, LineKind::FilledBox);
        c.drawMode = plat::dmCopyPen;
    } else {
        box(c, FineColToPixelX(x1), FineRowToPixelY(y1), FineColToPixelX(x2), FineRowToPixelY(y2), plat::colors::White,
            LineKind::FilledBox);
    }
}

namespace {
void floodFill(int x, int y, Color paintColor, Color boundaryColor) {
    // gdi::FloodFill takes the boundary colour before the paint colour, the reverse of this
    // function's order; the refresh makes the fill show.
    plat::gdi::FloodFill(panel(), x, y, boundaryColor, paintColor);
    panelBox().Refresh();
}
}  // namespace

void isPaint(double pixelRow, double pixelCol, Color paintColor, Color boundaryColor) {
    // Row comes first in the arguments but is passed second as y, both rounded half to even.
    floodFill(rnd(sng(pixelCol)), rnd(sng(pixelRow)), paintColor, boundaryColor);
}

void Paint2(double rp, double cp, Color paintColor, Color boundaryColor) {
    const double cw = gCellWidth, ch = gCellHeight;
    // Starts at the floor of cell rp, cp's centre, rows counting from 2 at gTop.
    const int x = int(std::floor(gLeft + cw * (sng(cp) - 1) + cw / 2));
    const int y = int(std::floor(gTop + ch * (sng(rp) - 2) + ch / 2));
    floodFill(x, y, paintColor, boundaryColor);
}

void ShowGrid(int mode) {
    plat::Canvas& c = panel();
    const int cw = gCellWidth, ch = gCellHeight;
    if (mode == 1) {
        int n = 2;
        // Prints the last digit of row numbers 2 to 23 at the left margin, one per boundary from
        // gTop to gTop + 21 * ch, then marks each boundary with a 9-pixel tick.
        for (int y = gTop; y <= gTop + 21 * ch; y += ch, ++n) {
            c.currentX = c.fromPixelX(0);
            c.currentY = c.fromPixelY(y);
            c.print(std::to_string(n % 10));
        }
        for (int y = gTop; y <= gTop + 21 * ch; y += ch) box(c, 0, y, 8, y, c.foreColor, LineKind::Line);
        // 41 column marks at multiples of cw from x = cw, not offset by gLeft; every tenth gets
        // two yellow dots at top (y 1, 2) and bottom (y 401, 402), the others one cyan dot at
        // each.
        for (int i = 0; i <= 40; ++i) {
            const int x = cw * (i + 1);
            const auto dot = [&](int py, Color col) { c.pset(c.fromPixelX(x), c.fromPixelY(py), col); };
            if (i % 10 == 0) {
                dot(1, plat::colors::Yellow);
                dot(2, plat::colors::Yellow);
                dot(402, plat::colors::Yellow);
                dot(401, plat::colors::Yellow);
            } else {
                dot(1, plat::colors::Cyan);
                dot(402, plat::colors::Cyan);
            }
        }
    } else if (mode == 2) {
        // Outlines only odd columns 1 to 39 in rows 2 to 22, so boxed and unboxed cells alternate
        // along each row.
        for (int r = 2; r <= 22; ++r)
            for (int col = 1; col <= 39; col += 2) {
                const int x = gLeft + cw * (col - 1), y = gTop + ch * (r - 2);
                box(c, x, y, x + cw - 1, y + ch - 1, plat::colors::Yellow, LineKind::Box);
            }
    }
}

void ShowGridCells() { ShowGrid(2); }
