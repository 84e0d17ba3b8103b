#pragma once
// Block animation: a rectangle of grid cells of the lesson panel moves up,
// down, left or right one pixel per step, at the chosen animation speed.
// The strip it uncovers is painted in the erase colour (the block leaves
// its place) or rebuilt from the moving copy (a copy travels away and the
// block stays).
//
// Arguments: rp, cp the block's top-left cell (rows from 2, columns from 1);
// wd, ht its width in columns and height in rows; dr 1 up, 2 down, 3 left,
// 4 right; ds the distance in rows (up, down) or columns (left, right);
// sp the speed (larger is slower); er 1 erase, 0 copy for up and down,
// -1 copy for left and right (0 sideways erases).
#include <optional>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

// Colour of the uncovered strips; blue from the first new screen on.
inline plat::Color gAnimEraseColor = 0;

// gAnimEraseColor := blue, the lesson panel's background.
void ResetAnimEraseColor();

// Whole cells; rp, cp, wd, ht and ds must be whole numbers.
void Anim(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er);
// Fractional rows, columns and distances; no checks.
void Anim2(double rp, double cp, double wd, double ht, double dr, double ds, double sp, double er);
// Two blocks on one axis move in turns, one pixel each; box 2 makes dsMult
// steps per step of box 1 when dsMult is given.
void Anim3(double rp1, double cp1, double wd1, double ht1, double dr1, double rp2, double cp2, double wd2, double ht2,
           double dr2, double ds, double sp, double er, std::optional<double> dsMult = {});

namespace anim {

// A block in pixels of its picture box.
struct Block {
    int top = 0, left = 0, w = 0, h = 0;
};

// The move of one block: n one-pixel steps in direction dr with the erase
// flag er, each followed by a refresh and the step delay of sp, placed
// against a deadline. Shows the hourglass meanwhile; takes no lock.
void moveBlock(plat::PictureBox& box, Block b, int n, int dr, int er, int sp, plat::Color erase);

// The erasing move of a strip of rows (Anim2's arguments, direction 1 up or
// 2 down) that wipes the rows it passes: the strip is the rows' cells'
// band, and a strip moving up also takes the tops of the row where it
// stops.
void wipeRows(double rp, double cp, double wd, double ht, int dir, double ds, int sp);

// Value as the program's single-precision numbers hold it.
inline double sng(double v) { return double(float(v)); }

}  // namespace anim
