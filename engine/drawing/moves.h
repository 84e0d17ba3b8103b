#pragma once
// Moves built on the block move: a block through several moves in a row,
// the wipes that sweep a strip of rows over an area (leaving it in the
// erase colour), and the block move inside the wiper box.
#include <string>

// The block at rp, cp, wd x ht makes each 3-character move of `moves` in
// turn ("U02R05D02": up 2 rows, right 5 columns, down 2 rows; letters in
// either case; the distance in characters 2 and 3). Only the first move
// can copy (er 0 or -1); every later one erases. pause seconds between
// moves (none when 0).
void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, int sp, int er, double pause);

// The strip of rows rp to rp + ht across the whole panel (half a column
// beyond columns 1 and 40) moves "U" or "D" distance rows with erasing.
void WipeAndErase(const std::string& direction, double rp, double distance, int sp, double ht = 1);
// The same for the columns cp to cp + wd - 1 only.
void WipeAndEraseCols(const std::string& direction, double rp, double cp, double wd, double distance, int sp,
                      double ht = 1);

// One block of the wiper box moves one pixel per step (rows from 1); the
// uncovered strips take the wiper box's back colour. Takes no lock: the
// wipe that calls it holds it.
void wbAnimCore(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp);
