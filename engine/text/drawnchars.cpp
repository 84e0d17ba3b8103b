#include "engine/text/drawnchars.h"

#include <algorithm>
#include <string>
#include <vector>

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
    int width;
    std::vector<Point> points;
};

// A character made of text and pen strokes: the text (if any) first, at
// `textAt` in the cell and at `textSize` (0: the surface's size), then the
// strokes.
struct PenChar {
    int code;
    std::string text;
    Point textAt;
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
    for (size_t k = 0; k < barred.size(); ++k)
        t.push_back({k < 6 ? 162 + int(k) : 176, barred.substr(k, 1), {}, 0, {{3, {{0, 3}, {15, 3}}}}});
    // The raised digits: the digit at the size and place of raised text.
    for (int d = 0; d <= 9; ++d) t.push_back({143 + d, std::to_string(d), {}, 14, {}});
    return t;
}

const PenChar* penChar(int code) {
    static const std::vector<PenChar> table = penChars();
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
        if (k.width != 0) c.drawWidth = k.width;
        c.line(x + k.points[0].x, y + k.points[0].y, x + k.points[1].x, y + k.points[1].y);
        for (size_t i = 2; i < k.points.size(); ++i) c.lineTo(x + k.points[i].x, y + k.points[i].y);
    }
}

}  // namespace

void DrawSpecialChar(SpecialCharSurface& s, int code, int x, int y) {
    Canvas& c = s.c;
    auto fromSheet = [&] {
        if (s.fromSheet) s.fromSheet(code, x, y);
    };
    auto symbol = [&](int dy, double size, int ch) {
        c.currentX = x;
        c.currentY = y + dy;
        c.font.name = "Symbol";
        c.font.size = size;
        c.font.bold = true;
        c.print(std::string(1, char(ch)), true);
        s.restoreTutorFont();
    };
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
        case 249: symbol(s.piDy, s.piSize, 112); break;
        case 161: {
            // A ring, never a disc, whatever the surface's fill.
            c.drawWidth = 2;
            c.pset(x + 8, y + 15);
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
    c.drawWidth = 1;
}
