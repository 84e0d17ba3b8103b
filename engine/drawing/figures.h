#pragma once
// Figures of the lesson panel beyond straight lines and boxes: braces and
// square brackets, single-cell arrows, arrows along one to three straight
// segments with filled heads, closed polygons, rounded rectangles, the
// integral sign, an arc over letters and a bullet.
#include <array>
#include <cstdint>
#include <string>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

// Polygon corners for isDrawPoly: row i (1 to 10) holds a corner's grid
// row in column 1 and its column in column 2. Nothing clears it.
inline std::array<std::array<double, 3>, 11> gPoly{};

// Pixel corners of the next filled triangle.
struct TriangleCorners {
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};
inline TriangleCorners gTriangle;

// -1: arrow heads 6 pixels in half-width; otherwise 8.
inline int gSmallArrowHeads = 0;

// A horizontal brace across wd columns from column cp at the top of row
// rp's text band, th pixels thick; dir 2 points down, anything else up.
void Bracket(double rp, double cp, double wd, int th, int dir = 2);
// A vertical square bracket ht rows high centred on row rp: "L" opens
// (arms to the right), anything else closes. Arms Int(16 x wd) pixels.
void Bracket2(double rp, double cp, double ht, double wd, const std::string& direc);
void Bracket2(double rp, double cp, double ht, double wd, const std::string& direc, plat::Color colr);

// Closed outline through the cell middles of corners 1 to np of gPoly.
void isDrawPoly(int np, plat::Color colr);

// ">" or "<" in cell (rp, col) with a 3-pixel tail, one column longer per
// unit of length above 2. Leave the fore colour white.
void isDrawArrowPointingRightWithColor(double rp, double col, plat::Color colr, double length = 2);
void isDrawArrowPointingLeftWithColor(double rp, double col, plat::Color colr, double length = 2);

// Rounded rectangles around cells (rp1, cp1) to (rp2, cp2).
void isDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int drawwid, plat::Color colr1);
// Filled with colr1, outlined in red with a 3-pixel pen.
void isDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int drawwid, plat::Color colr1,
                           plat::Color colr2, int corner = 15);

// An integral sign whose middle is cell (rp, col), 12 pixels longer up and
// down per step of ht above 1.
void isIntegralSign(double rp, double col, double ht);
// An arc over wd (2 or 3) letters starting above the letter at (rp, cp).
void isDrawArcLabel(double rp, double cp, int wd);
// A disc in colr 2 pixels below the middle of cell (rp, cp); a radius
// below 1 gives 6.
void isDrawBullet(double rp, double cp, plat::Color colr, double radius = 0);

// Arrows from cell centre to cell centre with filled heads where the flag
// is "A" (no head: "NA"; either case). One segment: horizontal or
// vertical only. Two segments: horizontal first, or vertical first when
// direction is "V". Three segments: through the four points.
void isDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow);
void isDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, plat::Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow,
                         const std::string& direction);
void isDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3, double rp4, double cp4,
                         plat::Color colr, const std::string& startPointArrow, const std::string& endPointArrow);

// The triangle of gTriangle, outline and inside in colr, on the target
// (the lesson panel when none is given).
void isDrawTriangleFilled(plat::Color colr, plat::PictureBox* target = nullptr);

// Withdrawn rays: they draw nothing.
void isDrawRay(int RayDir, double rp1, double cp1, double rp2, double cp2, int endpt);
void isDrawRayLabel(double rp, double cp, double wd);
