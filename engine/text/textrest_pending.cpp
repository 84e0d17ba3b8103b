/*
 * Draws a bar across lesson columns and slides a block of the wiper box downward, turning row and
 * column positions into pixels with the cell size and the surface's origin. The slide copies the
 * block one pixel down per step, fills the row it left in the back colour and waits out the step's
 * delay.
 */
#include "engine/text/textrest_pending.h"

#include <cmath>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/units.h"
#include "runner/frmPR.h"

using plat::roundHalfEven;

void isDrawHorizLine(double rp, double col1, double col2, int thickness) {
    plat::Canvas& c = LessonWindow().pnlLesson->canvas();
    // The middle of row rp, rows counted so that row 2 starts at gTop: with 25-pixel cells, gTop 0
    // and rp 3, 25 + 12.5 = 37.5 rounds half-even to 38.
    const int y = int(roundHalfEven(gTop + double(gCellHeight) * (rp - 2) + gCellHeight / 2.0));
    const int x1 = int(roundHalfEven(gLeft + double(gCellWidth) * (col1 - 1)));
    // The last pixel of column col2, so the bar covers that column entirely.
    const int x2 = int(roundHalfEven(gLeft + double(gCellWidth) * (col2 - 1) + gCellWidth - 1));
    c.line(x1, y, x2, y + thickness - 1, {}, plat::LineKind::FilledBox);
}

void wbAnimCore(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp) {
    // Only the downward move with erasing is served here.
    if (dr != 2 || er != 1) return;
    plat::PictureBox* box = LessonWindow().picWiperBox;
    plat::Canvas& c = box->canvas();
    const int top = int(roundHalfEven(gCellHeight * (rp - 1) + gwbTop + 4));
    const int left = int(roundHalfEven(gCellWidth * (cp - 1) + gwbLeft));
    const int w = int(roundHalfEven(gCellWidth * wd));
    const int h = int(roundHalfEven(gCellHeight * ht));
    // One pixel per step: ds rows of 25-pixel cells give floor(ds * 25) steps.
    const int steps = int(std::floor(ds * gCellHeight));
    const auto delayNs = std::int64_t(std::llround(StepDelay(sp) * 1e9));
    // Deadlines are added to the start time, so the time spent drawing does not lengthen the whole
    // slide.
    std::int64_t deadline = plat::monotonicNs();
    for (int k = 0; k < steps; ++k) {
        // Copies the block one pixel down, then fills its old top row with the back colour,
        // erasing behind it.
        plat::gdi::BitBlt(c, left, top + k + 1, w, h, c, left, top + k, plat::gdi::SRCCOPY);
        plat::gdi::FillRect(c, {left, top + k, left + w, top + k + 1}, gwbBackColor);
        box->Refresh();
        deadline += delayNs;
        WaitUntilNs(deadline);
    }
}
