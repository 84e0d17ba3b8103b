/*
 * Breaks compound moves into block moves. MultiAnim parses a move string and steps a block through
 * Anim2, tracking where it now stands; the wipes hand a strip to anim::wipeRows; wbAnimCore
 * converts wiper-box cells to pixels for anim::moveBlock. Numbers are read leniently, while
 * unknown directions raise an authoring error.
 */
#include "engine/drawing/moves.h"

#include <cctype>
#include <cmath>

#include "engine/drawing/anim.h"
#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/cp1252.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using anim::sng;
using plat::roundHalfEven;

namespace {

// Lenient reading of a number: leading blanks skipped, the longest numeric
// prefix taken, 0 when there is none.
double readNumber(const std::string& s) {
    // " 7" gives 7, "-3x" gives -3, ".5" gives 0.5 and "ab" gives 0; only spaces count as blanks
    // and no exponent is read.
    size_t k = 0;
    while (k < s.size() && s[k] == ' ') ++k;
    double sign = 1;
    if (k < s.size() && (s[k] == '-' || s[k] == '+')) sign = s[k++] == '-' ? -1 : 1;
    double v = 0;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) v = v * 10 + (s[k++] - '0');
    if (k < s.size() && s[k] == '.') {
        double scale = 0.1;
        for (++k; k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); ++k, scale /= 10)
            v += (s[k] - '0') * scale;
    }
    return sign * v;
}

int wipeDirection(const std::string& direction, const char* where) {
    // Upper-cased, so "u" and "d" work too; any other string, longer ones included, is an
    // authoring error.
    const std::string d = plat::upperCase(direction);
    if (d == "U") return 1;
    if (d == "D") return 2;
    plat::authoringError("", where);
}

}  // namespace

void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, int sp, int er, double pause) {
    // A length that is not a multiple of 3 is rejected before any move; the loop condition alone
    // would just drop the trailing partial move.
    if (moves.size() % 3 != 0) plat::authoringError("", "MultiAnim");
    double r = rp, c = cp;
    int erase = er;
    for (size_t k = 0; k + 3 <= moves.size(); k += 3) {
        const char letter = plat::upperChar(moves[k]);
        int dir = 0;
        switch (letter) {
            case 'U': dir = 1; break;
            case 'D': dir = 2; break;
            case 'L': dir = 3; break;
            case 'R': dir = 4; break;
            default: plat::authoringError("", "MultiAnim");
        }
        // "R5 " reads "5 " as 5 and "D  " reads 0, which still calls Anim2 with distance 0.
        const double distance = readNumber(moves.substr(k + 1, 2));
        Anim2(r, c, wd, ht, dir, distance, sp, erase);
        // From the second move on, the old place is erased whatever er was.
        erase = 1;
        // Up lowers the row and left lowers the column, so the next move starts where this one
        // ended.
        switch (dir) {
            case 1: r -= distance; break;
            case 2: r += distance; break;
            case 3: c -= distance; break;
            default: c += distance; break;
        }
        if (pause != 0) Wait(pause);
    }
}

void WipeAndErase(const std::string& direction, double rp, double distance, int sp, double ht) {
    const int dir = wipeDirection(direction, "WipeAndErase");
    anim::wipeRows(rp, 0.5, 41, ht, dir, distance, sp);
}

void WipeAndEraseCols(const std::string& direction, double rp, double cp, double wd, double distance, int sp,
                      double ht) {
    const int dir = wipeDirection(direction, "WipeAndEraseCols");
    anim::wipeRows(rp, cp, wd, ht, dir, distance, sp);
}

void wbAnimCore(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp) {
    const double cw = gCellWidth, ch = gCellHeight;
    rp = sng(rp), cp = sng(cp), wd = sng(wd), ht = sng(ht), ds = sng(ds);
    const auto r = [](double v) { return int(roundHalfEven(v)); };
    // Rows count from 1 at gwbTop plus the 4-pixel text offset and columns from 1 at gwbLeft;
    // width and height are whole cell sizes rounded half to even.
    anim::Block b{r(ch * (rp - 1) + gwbTop + 4), r(cw * (cp - 1) + gwbLeft), r(cw * wd), r(ch * ht)};
    // Vertical moves count pixels by cell height, horizontal by cell width: ds 1.5 with ch 20
    // gives 30 steps; under one pixel becomes 0.
    const double steps = std::floor(ds * (dr == 1 || dr == 2 ? ch : cw));
    anim::moveBlock(*Surfaces().picWiperBox, b, steps < 1 ? 0 : int(steps), dr, er, sp, gwbBackColor);
}
