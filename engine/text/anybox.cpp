/*
 * Prints text glyph by glyph into any picture box, drawing seven codes from lines and a circle
 * inside one character cell, and prints a coloured lesson-panel line through isPrint. All cell
 * geometry comes from the width and height of "A" in the box's current font, measured after any
 * size override.
 */
#include "engine/text/anybox.h"

#include <cmath>

#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

void isTextOutInObject(plat::PictureBox& obj, const std::string& s, double& x, double y,
                       std::optional<plat::Color> colr, std::optional<double> size) {
    plat::Canvas& c = obj.canvas();
    const plat::Color savedColor = c.foreColor;
    if (colr) c.foreColor = *colr;
    // The saved size is rounded to a whole point, so a fractional size comes back rounded when
    // size is given.
    const double savedSize = double(roundHalfEven(c.font.size));
    if (size) c.font.size = *size;
    const int savedWidth = c.drawWidth;
    const double w = c.textWidth("A");
    const double h = std::abs(c.textHeight("A"));
    const int savedFill = c.fillStyle;

    // A point a fraction a of w right of x and b of h above y.
    auto px = [&](double a) { return x + a * w; };
    // b is subtracted, so a larger fraction lands higher on the surface, at a smaller y.
    auto py = [&](double b) { return y - b * h; };
    auto printAt = [&](double atX, const std::string& t) {
        c.currentX = atX;
        c.currentY = y;
        PrintAtCurrent(c, t);
    };

    // Bytes are read unsigned so the codes above 127 compare as their numbers.
    for (unsigned char ch : s) {
        switch (ch) {
            case 127:  // triangle
                c.drawWidth = 2;
                c.line(px(0.55), py(0.2), px(0.05), py(0.75));
                c.lineTo(px(0.95), py(0.75));
                c.lineTo(px(0.55), py(0.2));
                c.drawWidth = 1;
                // The triangle and pi take 1.1 cells; the other drawn signs take one.
                x += 1.1 * w;
                break;
            case 129:  // theta
                // Theta is a printed O with a bar drawn across its middle.
                printAt(x, "O");
                c.drawWidth = 2;
                c.line(px(0.15), py(0.5), px(0.8), py(0.5));
                c.drawWidth = 1;
                x += w;
                break;
            case 133:  // square-root sign
                c.drawWidth = 2;
                c.line(px(0.1), py(0.4), px(0.3), py(0.3));
                c.lineTo(px(0.5), py(0.8));
                c.lineTo(px(0.95), py(0.1));
                c.drawWidth = 1;
                x += w;
                break;
            case 216:  // degree sign
                c.drawWidth = 1;
                c.fillStyle = plat::fsTransparent;
                c.circle(px(0.4), py(0.3), 0.2 * w);
                // Fill style goes back at once, so later shapes keep the box's own fill.
                c.fillStyle = savedFill;
                x += w;
                break;
            case 217:  // angle sign
                c.drawWidth = 2;
                c.line(px(0.75), py(0.2), px(0), py(0.75));
                c.lineTo(px(0.75), py(0.75));
                c.drawWidth = 1;
                x += w;
                break;
            case 249:  // pi
                c.drawWidth = 2;
                c.line(px(0.35), py(0.3), px(0.35), py(0.75));
                c.line(px(0.7), py(0.3), px(0.7), py(0.75));
                c.line(px(0.1), py(0.3), px(0.95), py(0.3));
                c.drawWidth = 1;
                x += 1.1 * w;
                break;
            default:
                // Codes 143..152 are the digits 0..9 printed 3 points smaller, nudged 0.05 cell
                // right; for example 145 prints "2" and advances 0.9 cell.
                if (ch >= 143 && ch <= 152) {  // raised digit
                    const double before = double(roundHalfEven(c.font.size));
                    c.font.size = before - 3;
                    printAt(px(0.05), std::string(1, char('0' + (ch - 143))));
                    c.font.size = before;
                    x += 0.9 * w;
                } else {
                    const std::string one(1, char(ch));
                    printAt(x, one);
                    // Ordinary characters advance by their own measured width, not by w.
                    x += c.textWidth(one);
                }
                break;
        }
    }

    // Draw width is always restored; colour and size only when this call overrode them.
    c.drawWidth = savedWidth;
    if (colr) c.foreColor = savedColor;
    if (size) c.font.size = savedSize;
    obj.Refresh();
}

void isColorPrint(const std::string& s, plat::Color colr) {
    Surfaces().pnlLesson->canvas().foreColor = colr;
    // The colour set on the panel holds only for this isPrint.
    isPrint(s);
    RestoreColor();
}
