#include "engine/drawing/anim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include <QRect>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/pointer.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using anim::Block;
using anim::sng;
using plat::roundHalfEven;

namespace {

// Pixel values are 16-bit whole numbers.
int px16(double v) { return int(std::clamp(v, -32768.0, 32767.0)); }
int round16(double v) { return px16(double(roundHalfEven(std::clamp(v, -1e9, 1e9)))); }

// The animation lock: input dropped and the speed frame disabled while a
// block moves. Released in the same order on every way out.
struct AnimLock {
    AnimLock() {
        gAnimating = 1;
        DisableAnimSpeed();
    }
    ~AnimLock() {
        gAnimating = 0;
        EnableAnimSpeed();
    }
    AnimLock(const AnimLock&) = delete;
    AnimLock& operator=(const AnimLock&) = delete;
};

struct Hourglass {
    Hourglass() { plat::setScreenMousePointer(plat::mpHourglass); }
    ~Hourglass() { plat::setScreenMousePointer(plat::mpDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

enum class Mode { None, CopyVertical, Erase, CopyHorizontal };

Mode chooseMode(int dr, int er) {
    const bool vertical = dr == 1 || dr == 2, horizontal = dr == 3 || dr == 4;
    if (er == 0 && vertical) return Mode::CopyVertical;
    if ((er == 1 && (vertical || horizontal)) || (er == 0 && horizontal)) return Mode::Erase;
    if (er == -1 && horizontal) return Mode::CopyHorizontal;
    return Mode::None;
}

std::int64_t delayNs(int sp) { return std::int64_t(std::llround(StepDelay(sp) * 1e9)); }

// One pixel step of one block: the copy, then the strip it uncovered (the
// place it left, which is all the step changes besides the move).
void stepBlock(plat::Canvas& c, Block& b, int dr, Mode m, int i, plat::Color erase) {
    const int dx = dr == 3 ? -1 : dr == 4 ? 1 : 0;
    const int dy = dr == 1 ? -1 : dr == 2 ? 1 : 0;
    plat::gdi::BitBlt(c, b.left + dx, b.top + dy, b.w, b.h, c, b.left, b.top, plat::gdi::SRCCOPY);

    const bool vertical = dr == 1 || dr == 2;
    int x = b.left, y = b.top, sx = b.left, sy = b.top;
    switch (dr) {
        case 1:
            y = b.top + b.h - 1;
            sy = b.top + b.h - i - 1;
            break;
        case 2:
            y = b.top;
            sy = b.top + i;
            break;
        case 3:
            x = b.left + b.w - 1;
            sx = b.left + b.w - i - 1;
            break;
        default:
            x = b.left;
            sx = b.left + i;
            break;
    }
    const bool restore = m != Mode::Erase && i <= (vertical ? b.h : b.w);
    if (restore) {
        // Rebuild the source block from the row (column) the copy carries.
        plat::gdi::BitBlt(c, x, y, vertical ? b.w : 1, vertical ? 1 : b.h, c, sx, sy, plat::gdi::SRCCOPY);
    } else if (b.w > 0 && b.h > 0) {
        // A plain line leaves out its last point: carry it one pixel on so
        // the whole strip takes the erase colour.
        const int x2 = vertical ? x + b.w : x, y2 = vertical ? y : y + b.h;
        c.line(c.fromPixelX(x), c.fromPixelY(y), c.fromPixelX(x2), c.fromPixelY(y2), erase);
    }
    b.top += dy;
    b.left += dx;
}

plat::PictureBox& panelBox() { return *Surfaces().pnlLesson; }

// While a block moves, its box shows each step's rectangle alone rather
// than repainting the whole box for every pixel; the whole box is brought
// up to date once the move ends.
struct QuietCanvas {
    plat::Canvas& c;
    std::function<void()> kept;
    explicit QuietCanvas(plat::Canvas& canvas) : c(canvas), kept(std::exchange(canvas.onChanged, {})) {}
    ~QuietCanvas() {
        c.onChanged = std::move(kept);
        c.changed();
    }
    QuietCanvas(const QuietCanvas&) = delete;
    QuietCanvas& operator=(const QuietCanvas&) = delete;
};

// Shows a step of the block that was at `before`. The block is moved on the
// screen as it is shown, so only the strip it left is painted again; a
// wider pen's erase line reaches past the strip, and then the block's place
// before the step and the pixel it moved on are painted.
void refreshStep(plat::PictureBox& box, const QRect& before, int dr) {
    const int pen = std::max(1, box.canvas().drawWidth);
    if (pen > 1) {
        box.RefreshRect(before.adjusted(-1 - pen, -1 - pen, 1 + pen, 1 + pen));
        return;
    }
    box.RefreshMoved(before, dr == 3 ? -1 : dr == 4 ? 1 : 0, dr == 1 ? -1 : dr == 2 ? 1 : 0);
}

// The move of Anim and Anim2 on the lesson panel. An erasing move leaves
// its path in the erase colour but for the block at its end. A wipe's
// strip is a blank row: nothing is carried.
void AnimCore(Block b, int n, int dr, int er, int sp, bool carries = true) {
    anim::moveBlock(panelBox(), b, n, dr, er, sp, gAnimEraseColor);
    if (chooseMode(dr, er) != Mode::Erase || n <= 0) return;
    const int dx = dr == 3 ? -n : dr == 4 ? n : 0, dy = dr == 1 ? -n : dr == 2 ? n : 0;
    const QRect from(b.left, b.top, b.w, b.h);
    RecordErase(panelBox().canvas(), from.united(from.translated(dx, dy)), gAnimEraseColor, carries ? from : QRect(),
                carries ? QRect() : from);
}

}  // namespace

namespace anim {

void moveBlock(plat::PictureBox& box, Block b, int n, int dr, int er, int sp, plat::Color erase) {
    Hourglass hourglass;
    const std::int64_t delay = delayNs(sp);
    const Mode m = chooseMode(dr, er);
    if (m == Mode::None) return;
    plat::Canvas& c = box.canvas();
    QuietCanvas quiet(c);
    const std::int64_t start = plat::monotonicNs();
    for (int i = 1; i <= n; ++i) {
        const QRect before(b.left, b.top, b.w, b.h);
        stepBlock(c, b, dr, m, i, erase);
        refreshStep(box, before, dr);
        WaitUntilNs(start + std::int64_t(i) * delay);
    }
}

}  // namespace anim

void ResetAnimEraseColor() { gAnimEraseColor = plat::colors::Blue; }

void Anim(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er) {
    for (double v : {rp, cp, wd, ht, ds})
        if (!(std::floor(v) == v)) plat::authoringError("A Call to SUB Anim used non-integer values", "Anim");
    AnimLock lock;
    const int cw = gCellWidth, ch = gCellHeight;
    const int r = px16(rp), c = px16(cp), w = px16(wd), h = px16(ht), d = px16(ds);
    const int dir = round16(dr);
    const RowBand band = TutorBand();
    Block b{px16(double(gTop) + ch * (r - 2) + band.top), px16(double(gLeft) + cw * (c - 1)), px16(double(cw) * w),
            px16(double(ch) * h + 4 - band.top)};
    const int n = px16(double(d) * (dir == 1 || dir == 2 ? ch : cw));
    AnimCore(b, n, dir, round16(er), round16(sp));
}

namespace {
// Anim2's block, its top `top` pixels below the row's top.
Block anim2Block(double rp, double cp, double wd, double ht, int top) {
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), cp = sng(cp), wd = sng(wd), ht = sng(ht);
    return Block{round16(ch * (rp - 2) + gTop + top), round16(cw * (cp - 1) + gLeft), round16(cw * wd),
                 round16(ch * ht + 4 - top)};
}
int anim2Steps(double ds, int dir) {
    const double steps = std::floor(sng(ds) * (dir == 1 || dir == 2 ? gCellHeight : gCellWidth));
    return steps < 1 ? 0 : px16(steps);
}
}  // namespace

void Anim2(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er) {
    AnimLock lock;
    const int dir = round16(dr);
    // The block takes its rows' text whole, from where the font paints.
    const Block b = anim2Block(rp, cp, wd, ht, TutorBand().top);
    AnimCore(b, anim2Steps(ds, dir), dir, round16(er), round16(sp));
}

namespace anim {

void wipeRows(double rp, double cp, double wd, double ht, int dir, double ds, int sp) {
    AnimLock lock;
    // The strip starts at the cells' band, so that it carries nothing of
    // the row above it; moving up, it then takes the tops of the row where
    // it stops, which lie above that band. Moving down, it ends where the
    // ink of the row below it begins, so that it carries nothing of that
    // row, and the rows it leaves out are taken where it stops.
    Block b = anim2Block(rp, cp, wd, ht, 4);
    int below = 0;
    if (dir == 2) {
        const int intoRow = ((b.top + b.h - gTop) % gCellHeight + gCellHeight) % gCellHeight;
        if (intoRow > TutorBand().top && intoRow <= 4) below = intoRow - TutorBand().top;
        b.h -= below;
    }
    const int n = anim2Steps(ds, dir);
    AnimCore(b, n, dir, 1, sp, false);
    if (n == 0 || b.w <= 0) return;
    plat::Canvas& c = panelBox().canvas();
    if (dir == 2 && below > 0) {
        const int bottom = b.top + n + b.h;
        plat::gdi::FillRect(c, {b.left, bottom, b.left + b.w, bottom + below}, gAnimEraseColor);
        RecordErase(c, QRect(b.left, bottom, b.w, below), gAnimEraseColor);
        panelBox().Refresh();
    }
    if (dir != 1) return;
    const int top = b.top - n, above = 4 - TutorBand().top;
    plat::gdi::FillRect(c, {b.left, top - above, b.left + b.w, top}, gAnimEraseColor);
    RecordErase(c, QRect(b.left, top - above, b.w, b.top + b.h - top + above), gAnimEraseColor);
    panelBox().Refresh();
}

}  // namespace anim

void Anim3(double rp1, double cp1, double wd1, double ht1, double dr1, double rp2, double cp2, double wd2, double ht2,
           double dr2, double ds, double sp, double er, std::optional<double> dsMult) {
    AnimLock lock;
    const int d1 = round16(dr1), d2 = round16(dr2);
    const auto vertical = [](int d) { return d == 1 || d == 2; };
    const auto horizontal = [](int d) { return d == 3 || d == 4; };
    if (!((vertical(d1) && vertical(d2)) || (horizontal(d1) && horizontal(d2)))) plat::authoringError("", "Anim3");

    Hourglass hourglass;
    const double cw = gCellWidth, ch = gCellHeight;
    const auto block = [&](double rp, double cp, double wd, double ht) {
        rp = sng(rp), cp = sng(cp), wd = sng(wd), ht = sng(ht);
        return Block{round16(ch * (rp - 2) + gTop + 6), round16(cw * (cp - 1) + gLeft), round16(cw * wd),
                     round16(ch * ht)};
    };
    Block b1 = block(rp1, cp1, wd1, ht1), b2 = block(rp2, cp2, wd2, ht2);
    const int n = round16(sng(ds) * (vertical(d1) ? ch : cw));
    const int e = round16(er), s = round16(sp);
    if (dsMult && !(std::floor(*dsMult) == *dsMult)) plat::authoringError("Invalid parameter: dsMult", "Anim3");

    plat::PictureBox& box = panelBox();
    QuietCanvas quiet(box.canvas());
    std::int64_t deadline = plat::monotonicNs();
    // One step of one block; the delay is taken afresh at every step.
    const auto step = [&](Block& b, int dr, int i) {
        const Mode m = chooseMode(dr, e);
        if (m == Mode::None) return;
        const QRect before(b.left, b.top, b.w, b.h);
        stepBlock(box.canvas(), b, dr, m, i, gAnimEraseColor);
        refreshStep(box, before, dr);
        deadline += delayNs(s);
        WaitUntilNs(deadline);
    };
    if (!dsMult) {
        for (int i = 1; i <= n; ++i) {
            step(b1, d1, i);
            step(b2, d2, i);
        }
    } else {
        const int mult = px16(*dsMult);
        int j = 0;
        for (int i = 1; i <= n; ++i) {
            step(b1, d1, i);
            for (int k = 0; k < mult; ++k) step(b2, d2, ++j);
        }
    }
}
