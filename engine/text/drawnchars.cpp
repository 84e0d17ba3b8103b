/*
 * Draws special characters from two kinds of description. Most full-size characters come from a
 * table of pen characters, each an optional piece of text followed by polylines relative to the
 * cell. The table is built on the first lookup and searched by code. A few codes get their own
 * case in DrawSpecialChar: they go to the surface's glyph-sheet callback, to the "Symbol" font, or
 * to direct shapes. The comment-box printer's four scaled characters come from fixed segment lists
 * per area size, drawn in canvas units converted from pixels, and report the rows they inked.
 */
#include "engine/text/drawnchars.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/authoring.h"
#include "platform/gdi.h"

using plat::Canvas;
using plat::LineKind;
namespace gdi = plat::gdi;

namespace {

struct Point {
    int x = 0, y = 0;
};

// A line through `points`, relative to the cell, with a pen `width` pixels
// wide (0: the pen as it is, the surface's or the stroke before's).
struct Stroke {
    // Above 0 sets the canvas pen width before this stroke is drawn; 0 leaves whatever the stroke
    // before (or the surface) set, since drawPenChar never resets the width between strokes.
    int width;
    // Needs at least two points: the first two form the opening line and each later point
    // continues it with lineTo, so a list ending on its first point closes the shape.
    std::vector<Point> points;
};

// A character made of text and pen strokes: the text (if any) first, at
// `textAt` in the cell and at `textSize` (0: the surface's size), then the
// strokes.
struct PenChar {
    int code;
    std::string text;
    Point textAt;
    // Nonzero sets the font size around the text only; the surface's restoreFontSize puts the
    // previous size back before the strokes are drawn.
    double textSize;
    std::vector<Stroke> strokes;
};

std::vector<PenChar> penChars() {
    std::vector<PenChar> t = {
        {127, "", {}, 0, {{2, {{2, 22}, {8, 7}, {14, 22}, {2, 22}}}}},
        {129, "0", {}, 0, {{3, {{4, 14}, {12, 14}}}}},
        {130, "", {}, 0, {{0, {{5, 10}, {13, 10}}}, {0, {{5, 11}, {13, 11}}}}},
        {131, "", {}, 0, {{3, {{1, 5}, {13, 11}}}, {0, {{1, 17}, {13, 11}}}, {0, {{1, 21}, {13, 21}}}}},
        {132, "", {}, 0, {{3, {{1, 11}, {13, 5}}}, {0, {{1, 11}, {13, 17}}}, {0, {{1, 21}, {13, 21}}}}},
        {133, "", {}, 0, {{3, {{1, 10}, {4, 8}, {9, 22}, {15, 0}}}}},
        {134,
         "",
         {},
         0,
         {{0, {{2, 14}, {14, 14}}},
          {0, {{2, 15}, {14, 15}}},
          {0, {{2, 16}, {14, 16}}},
          {0, {{7, 8}, {10, 8}}},
          {0, {{7, 9}, {10, 9}}},
          {0, {{7, 10}, {10, 10}}},
          {0, {{7, 21}, {10, 21}}},
          {0, {{7, 22}, {10, 22}}},
          {0, {{7, 23}, {10, 23}}}}},
        {141, "", {}, 0, {{3, {{3, 11}, {12, 19}}}, {0, {{3, 19}, {12, 11}}}}},
        {157,
         "",
         {},
         0,
         {{0, {{5, 10}, {13, 10}}}, {0, {{5, 11}, {13, 11}}}, {0, {{8, 6}, {8, 15}}}, {0, {{9, 6}, {9, 15}}}}},
        {168, "~", {0, -6}, 0, {{2, {{1, 16}, {13, 16}}}, {0, {{1, 20}, {13, 20}}}}},
        {169, "", {}, 0, {{3, {{5, 4}, {5, 24}}}, {0, {{10, 4}, {10, 24}}}}},
        {170, "", {}, 0, {{3, {{7, 7}, {7, 21}}}, {0, {{1, 21}, {13, 21}}}}},
        {171,
         "",
         {},
         0,
         {{2, {{7, 8}, {14, 8}, {9, 22}, {2, 22}, {7, 8}}}, {1, {{6, 7}, {14, 7}}}, {0, {{2, 22}, {11, 22}}}}},
        {174, "", {}, 0, {{2, {{5, 11}, {11, 11}, {14, 22}, {2, 22}, {5, 11}}}, {1, {{5, 10}, {11, 10}}}}},
        {177, "~", {}, 0, {}},
        {191, "", {}, 0, {{3, {{1, 12}, {13, 12}}}, {0, {{7, 5}, {7, 21}}}, {0, {{1, 21}, {13, 21}}}}},
        {216, "o", {2, -3}, 14, {}},
        {217, "", {}, 0, {{3, {{1, 21}, {12, 5}}}, {0, {{1, 21}, {12, 21}}}}},
        {219, "", {}, 0, {{0, {{7, 5}, {7, 26}}}, {0, {{8, 5}, {8, 26}}}, {0, {{9, 5}, {9, 26}}}}},
        {221, "", {}, 0, {{3, {{11, 5}, {3, 22}}}, {0, {{1, 11}, {13, 11}}}, {0, {{1, 16}, {13, 16}}}}},
        {248, std::string(1, char(183)), {0, 2}, 0, {}},
        {255, " ", {}, 0, {}},
    };
    // The letters with a bar over them.
    const std::string barred = "abcdeop";
    // The first six letters take codes 162 to 167 and the last takes 176; each is the letter under
    // a 3-pixel line at row 3 running from x 0 to 15.
    for (size_t k = 0; k < barred.size(); ++k)
        t.push_back({k < 6 ? 162 + int(k) : 176, barred.substr(k, 1), {}, 0, {{3, {{0, 3}, {15, 3}}}}});
    // The raised digits: the digit at the size and place of raised text.
    for (int d = 0; d <= 9; ++d) t.push_back({143 + d, std::to_string(d), {}, 14, {}});
    // No code appears twice, so penChar's first-match search finds the one entry for a code.
    return t;
}

const PenChar* penChar(int code) {
    // Built on the first call and never changed afterwards, so the pointers penChar returns stay
    // valid for the program's life.
    static const std::vector<PenChar> table = penChars();
    // Linear search; a code not in the table gives nullptr, which DrawSpecialChar's default case
    // turns into drawing nothing.
    const auto it = std::find_if(table.begin(), table.end(), [code](const PenChar& p) { return p.code == code; });
    return it == table.end() ? nullptr : &*it;
}

void drawPenChar(SpecialCharSurface& s, const PenChar& p, int x, int y) {
    Canvas& c = s.c;
    if (!p.text.empty()) {
        if (p.textSize != 0) s.setFontSize(p.textSize);
        gdi::TextOut(c, x + p.textAt.x, y + p.textAt.y, p.text);
        if (p.textSize != 0) s.restoreFontSize();
    }
    for (const Stroke& k : p.strokes) {
        // The width set here carries over to later strokes and past the end of the character;
        // DrawSpecialChar sets it back to 1.
        if (k.width != 0) c.drawWidth = k.width;
        c.line(x + k.points[0].x, y + k.points[0].y, x + k.points[1].x, y + k.points[1].y);
        for (size_t i = 2; i < k.points.size(); ++i) c.lineTo(x + k.points[i].x, y + k.points[i].y);
    }
}

struct Seg {
    int x1, y1, x2, y2;
};

// The comment-box printer's characters, by the area's size.
std::vector<Seg> scaledLines(unsigned char code, int areaSize) {
    // Only areas of 15, 12 and 10 pixels have lists, each only for the four codes
    // IsScaledDrawnCode accepts; any other pair falls through to the authoring error.
    switch (areaSize) {
        case 15:
            switch (code) {
                case 130: return {{4, 8, 10, 8}, {4, 9, 10, 9}};
                case 141: return {{2, 8, 8, 14}, {2, 14, 8, 8}};
                case 248: return {{4, 11, 7, 11}, {4, 12, 7, 12}, {4, 13, 7, 13}};
                case 249:
                    return {{0, 7, 12, 7}, {0, 8, 12, 8},  {2, 8, 2, 17},  {3, 8, 3, 17},   {8, 8, 8, 17},
                            {9, 8, 9, 17}, {1, 16, 5, 16}, {1, 17, 5, 17}, {7, 16, 11, 16}, {7, 17, 11, 17}};
            }
            break;
        case 12:
            switch (code) {
                case 130: return {{3, 7, 8, 7}, {3, 8, 8, 8}};
                case 141: return {{2, 7, 7, 12}, {2, 12, 7, 7}};
                case 248: return {{3, 9, 6, 9}, {3, 10, 6, 10}, {3, 11, 6, 11}};
                case 249:
                    return {{0, 6, 9, 6}, {0, 7, 9, 7}, {2, 6, 2, 14}, {3, 6, 3, 14}, {5, 6, 5, 14}, {6, 6, 6, 14}};
            }
            break;
        case 10:
            switch (code) {
                case 130: return {{2, 5, 7, 5}, {2, 6, 7, 6}};
                case 141: return {{1, 6, 5, 10}, {1, 10, 5, 6}};
                case 248: return {{3, 7, 5, 7}, {3, 8, 5, 8}};
                case 249:
                    return {{0, 5, 9, 5}, {0, 6, 9, 6}, {2, 6, 2, 12}, {3, 6, 3, 12}, {5, 6, 5, 12}, {6, 6, 6, 12}};
            }
            break;
    }
    plat::authoringError("", "picCommentBoxisTextOut: special character in an area of this size");
}

}  // namespace

bool IsScaledDrawnCode(unsigned char code) { return code == 130 || code == 141 || code == 248 || code == 249; }

InkedRows DrawScaledSpecialChar(Canvas& c, unsigned char code, int areaSize, int x, int y) {
    const std::vector<Seg> segs = scaledLines(code, areaSize);
    // Times is the only scaled character drawn with a doubled pen.
    const bool wide = code == 141;
    const int savedWidth = c.drawWidth;
    if (wide) c.drawWidth = 2;
    for (const Seg& s : segs)
        c.line(c.fromPixelX(x + s.x1), c.fromPixelY(y + s.y1), c.fromPixelX(x + s.x2), c.fromPixelY(y + s.y2));
    // After times the pen is left at 1 rather than at the saved width; the other three characters
    // restore what the caller had.
    c.drawWidth = wide ? 1 : savedWidth;
    // The doubled pen paints a row either side too.
    int top = segs.front().y1, bottom = top;
    for (const Seg& s : segs) {
        top = std::min({top, s.y1, s.y2});
        bottom = std::max({bottom, s.y1, s.y2});
    }
    // bottom is one past the last inked row. Example: times in a 15-pixel area spans rows 8 to 14,
    // so it returns y + 7 and y + 16; not-equal at 15 spans rows 8 to 9 and returns y + 8 and y +
    // 10.
    return {y + top - (wide ? 1 : 0), y + bottom + (wide ? 2 : 1)};
}

void DrawSpecialChar(SpecialCharSurface& s, int code, int x, int y) {
    Canvas& c = s.c;
    // Does nothing when the surface gave no sheet callback.
    auto fromSheet = [&] {
        if (s.fromSheet) s.fromSheet(code, x, y);
    };
    // Prints one bold "Symbol" character at `size`, dy pixels below the cell's top, then hands the
    // font back to the surface; the current point is left where print moved it.
    auto symbol = [&](int dy, double size, int ch) {
        c.currentX = x;
        c.currentY = y + dy;
        c.font.name = "Symbol";
        c.font.size = size;
        c.font.bold = true;
        c.print(std::string(1, char(ch)), true);
        s.restoreTutorFont();
    };
    // Codes with a case of their own are handled here; every other code goes to the pen table.
    switch (code) {
        case 135:
        case 226:
        case 230:
        case 231: fromSheet(); break;
        case 136:
            if (s.arrowAndInfinityFromSheet)
                fromSheet();
            else
                symbol(0, 16, 174);
            break;
        case 218:
            if (s.arrowAndInfinityFromSheet)
                fromSheet();
            else
                symbol(s.infinityDy, s.infinitySize, 165);
            break;
        case 249:
            if (s.piFromSheet)
                fromSheet();
            else
                symbol(s.piDy, s.piSize, 112);
            break;
        case 248:
            // The reasons box's dot: four rows, 14 to 17, each drawn from x + 5 to x + 9 with a
            // 1-pixel pen.
            if (s.squareDot) {
                c.drawWidth = 1;
                for (int dy = 14; dy <= 17; ++dy) c.line(x + 5, y + dy, x + 9, y + dy);
            } else {
                drawPenChar(s, *penChar(code), x, y);
            }
            break;
        case 161: {
            // A ring, never a disc, whatever the surface's fill.
            c.drawWidth = 2;
            c.pset(x + 8, y + 15);
            // The fill style is saved and put back, so the surface keeps its own fill after the
            // ring.
            const int fill = c.fillStyle;
            c.fillStyle = plat::fsTransparent;
            c.circle(x + 8, y + 15, 6);
            c.fillStyle = fill;
            break;
        }
        case 173:
            c.drawWidth = 2;
            c.line(x + 4, y + 8, x + 12, y + 22, {}, LineKind::Box);
            break;
        case 253: c.line(x + 4, y + 12, x + 11, y + 19, {}, LineKind::FilledBox); break;
        default:
            if (const PenChar* p = penChar(code)) drawPenChar(s, *p, x, y);
            break;
    }
    // Every path ends here, so the pen is 1 after any character, including those whose strokes
    // used width 2 or 3.
    c.drawWidth = 1;
}
