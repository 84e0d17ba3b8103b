/*
 * Implements the GDI-style drawing calls on a Canvas: text placed at a pixel, clipped rectangle
 * fills, scanline flood fills, outlined and filled rectangles, rounded rectangles and polygons,
 * and block copies combined by ternary raster operations. Straight shapes and thin outlines are
 * plotted pixel by pixel. Curved or thick shapes are drawn by QPainter into an unantialiased mask
 * covering just the pixels they can reach, which the canvas then applies with a colour. Each
 * operation that draws ends by calling changed() on the canvas it drew on.
 */
#include "platform/gdi.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/cp1252.h"

namespace plat::gdi {

// Bits 16 to 23 of the operation form a truth table indexed by k = 4·P + 2·S + D; each set bit k
// adds the colour bits whose pattern, source and destination values match k. For SRCCOPY, 0xCC
// sets bits 2, 3, 6 and 7, exactly those with S set, so the result is the source.
Color applyRop3(std::uint32_t rop, Color pattern, Color src, Color dst) {
    const unsigned idx = (rop >> 16) & 0xFF;
    const Color P = pattern & 0xFFFFFF, S = src & 0xFFFFFF, D = dst & 0xFFFFFF;
    Color r = 0;
    for (int k = 0; k < 8; ++k) {
        if (!(idx & (1u << k))) continue;
        Color term = ((k & 4) ? P : ~P) & ((k & 2) ? S : ~S) & ((k & 1) ? D : ~D);
        r |= term;
    }
    return r & 0xFFFFFF;
}

void TextOutWith(Canvas& dc, int x, int y, const std::string& text, Color color, const FontSpec& font) {
    const QString q = isSymbolFont(font.name) ? symbolToQt(text) : toQt(text);
    dc.drawTextAt(x, y, q, color, font);
    dc.changed();
}

void TextOut(Canvas& dc, int x, int y, const std::string& text) { TextOutWith(dc, x, y, text, dc.foreColor, dc.font); }

// Each byte keeps its cell whether drawn or not: "AB C" with 8-pixel cells draws A at x, B at x +
// 8 and C at x + 24, leaving the space's cell empty.
void TextOutCells(Canvas& dc, int x, int y, const std::string& text, int cellWidth) {
    const bool sym = isSymbolFont(dc.font.name);
    for (size_t k = 0; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (c == ' ') continue;
        QString q(sym ? symbolToUnicode(c) : cp1252ToUnicode(c));
        dc.drawTextAt(x + int(k) * cellWidth, y, q, dc.foreColor, dc.font);
    }
    dc.changed();
}

void FillRect(Canvas& dc, const Rect& rc, Color brush) {
    // Clipped to the canvas, with right and bottom exclusive; a rectangle with right <= left or
    // bottom <= top draws nothing.
    const int l = std::max(0, rc.left), t = std::max(0, rc.top);
    const int r = std::min(dc.pixelWidth(), rc.right), b = std::min(dc.pixelHeight(), rc.bottom);
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x) dc.setPixelRaw(x, y, brush);
    dc.changed();
}

namespace {
template <class Inside>
bool fill4(Canvas& dc, int x0, int y0, Color fill, Inside inside) {
    const int w = dc.pixelWidth(), h = dc.pixelHeight();
    if (x0 < 0 || y0 < 0 || x0 >= w || y0 >= h || !inside(dc.pixel(x0, y0))) return false;
    std::vector<char> seen(size_t(w) * h, 0);
    std::vector<QPoint> stack{{x0, y0}};
    while (!stack.empty()) {
        QPoint p = stack.back();
        stack.pop_back();
        int x = p.x(), y = p.y();
        if (seen[size_t(y) * w + x] || !inside(dc.pixel(x, y))) continue;
        // Extend to the left and right of this row, then seed the rows above and below.
        int l = x, r = x;
        while (l > 0 && !seen[size_t(y) * w + l - 1] && inside(dc.pixel(l - 1, y))) --l;
        while (r < w - 1 && !seen[size_t(y) * w + r + 1] && inside(dc.pixel(r + 1, y))) ++r;
        for (int i = l; i <= r; ++i) seen[size_t(y) * w + i] = 1;
        for (int i = l; i <= r; ++i) {
            if (y > 0 && !seen[size_t(y - 1) * w + i] && inside(dc.pixel(i, y - 1))) stack.push_back({i, y - 1});
            if (y < h - 1 && !seen[size_t(y + 1) * w + i] && inside(dc.pixel(i, y + 1))) stack.push_back({i, y + 1});
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (seen[size_t(y) * w + x]) dc.setPixelRaw(x, y, fill);
    dc.changed();
    return true;
}
}  // namespace

bool FloodFill(Canvas& dc, int x, int y, Color border, Color fill) {
    border &= 0xFFFFFF;
    return fill4(dc, x, y, fill, [border](Color c) { return (c & 0xFFFFFF) != border; });
}

bool FloodFillSurface(Canvas& dc, int x, int y, Color surface, Color fill) {
    surface &= 0xFFFFFF;
    // A fill in the surface's own colour would change nothing, so it is refused with false.
    if ((fill & 0xFFFFFF) == surface) return false;
    return fill4(dc, x, y, fill, [surface](Color c) { return (c & 0xFFFFFF) == surface; });
}

namespace {
// Renders a shape into a mask with the platform's rules and applies it with
// the canvas's drawing mode.
template <class Draw>
void withMask(Canvas& dc, QRect bound, Color color, Draw draw) {
    // A shape lying wholly off the canvas draws nothing and makes no mask.
    bound = bound.intersected(QRect(0, 0, dc.pixelWidth(), dc.pixelHeight()));
    if (bound.isEmpty()) return;
    QImage mask(bound.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bound.topLeft());
        draw(p);
    }
    dc.applyMask(mask, bound.topLeft(), color);
}
// The pixels a shape within `shape` can touch with a pen of `penWidth`, with
// a margin: the mask covers only them, not the whole canvas (a lesson
// panel's mask would take megabytes for a small box).
QRect shapeBound(const QRect& shape, int penWidth) {
    // A pen of width 3 gives a margin of 5 pixels on every side of the normalized shape.
    const int m = std::max(penWidth, 1) + 2;
    return shape.normalized().adjusted(-m, -m, m, m);
}

}  // namespace

void Rectangle(Canvas& dc, const Rect& rc, std::optional<Pen> pen, std::optional<Brush> brush) {
    // Right and bottom are exclusive, so {0, 0, 3, 3} covers pixels 0 to 2. With a pen, the
    // outline takes all but (1, 1), which alone gets the brush, inset by one. The pen's width is
    // not used: the outline is always one pixel.
    const int l = rc.left, t = rc.top, r = rc.right - 1, b = rc.bottom - 1;
    if (brush) {
        const int inset = pen ? 1 : 0;
        for (int y = t + inset; y <= b - inset; ++y)
            for (int x = l + inset; x <= r - inset; ++x) dc.plot(x, y, brush->color);
    }
    if (pen) {
        for (int x = l; x <= r; ++x) {
            dc.plot(x, t, pen->color);
            // A rectangle only one row high, or one column wide, would otherwise plot the same
            // outline pixels twice.
            if (b != t) dc.plot(x, b, pen->color);
        }
        for (int y = t + 1; y < b; ++y) {
            dc.plot(l, y, pen->color);
            if (r != l) dc.plot(r, y, pen->color);
        }
    }
    dc.changed();
}

void RoundRect(Canvas& dc, const Rect& rc, int ew, int eh, std::optional<Pen> pen, std::optional<Brush> brush) {
    // The pen's box ends on the last pixel inside the exclusive edges, while the brush fills it
    // widened by one. The ellipse sizes are diameters, halved for Qt's radii.
    const QRectF box(rc.left, rc.top, rc.right - rc.left - 1, rc.bottom - rc.top - 1);
    const QRect around(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom));
    if (brush)
        withMask(dc, shapeBound(around, 1), brush->color, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRoundedRect(box.adjusted(0, 0, 1, 1), ew / 2.0, eh / 2.0);
        });
    if (pen)
        withMask(dc, shapeBound(around, pen->width), pen->color, [&](QPainter& p) {
            // Width 0 is Qt's cosmetic one-pixel pen; wider pens keep their width.
            p.setPen(QPen(Qt::black, pen->width <= 1 ? 0 : pen->width));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box, ew / 2.0, eh / 2.0);
        });
    dc.changed();
}

void Polygon(Canvas& dc, const std::vector<QPoint>& points, std::optional<Pen> pen, std::optional<Brush> brush,
             bool winding) {
    if (points.empty()) return;
    QPolygon poly;
    for (const QPoint& pt : points) poly << pt;
    if (brush)
        withMask(dc, shapeBound(poly.boundingRect(), 1), brush->color, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawPolygon(poly, winding ? Qt::WindingFill : Qt::OddEvenFill);
        });
    if (pen && pen->width <= 1) {
        // A thin pen draws each edge as the platform's line does, from its
        // first point up to but not including its last: every corner is
        // drawn exactly once.
        for (size_t k = 0; k < points.size(); ++k) {
            const QPoint a = points[k], b = points[(k + 1) % points.size()];
            dc.plotLine(a.x(), a.y(), b.x(), b.y(), pen->color, false);
        }
        // A single point gives a zero-length edge that, with its last point left out, plots
        // nothing, so the point is plotted here.
        if (points.size() == 1) dc.plot(points[0].x(), points[0].y(), pen->color);
    } else if (pen) {
        withMask(dc, shapeBound(poly.boundingRect(), pen->width), pen->color, [&](QPainter& p) {
            p.setPen(QPen(Qt::black, pen->width));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(poly);
        });
    }
    dc.changed();
}

void BitBlt(Canvas& dst, int x, int y, int w, int h, const Canvas& src, int sx, int sy, std::uint32_t rop,
            Color pattern) {
    if (w <= 0 || h <= 0) return;
    if (rop == SRCCOPY && !dst.monochrome && !src.monochrome) {
        // Plain copy between colour canvases: whole rows, clipped to both
        // canvases. Within one canvas the rows go in the order that reads
        // every source row before it is overwritten, and each row moves as
        // one overlapping copy.
        const int i0 = std::max({0, -sx, -x}), j0 = std::max({0, -sy, -y});
        // i0 and j0 skip the columns and rows that fall left of or above either canvas, so sx = -2
        // with x = 0 starts at i = 2. i1 and j1 stop at the nearer right and bottom edge.
        const int i1 = std::min({w, src.pixelWidth() - sx, dst.pixelWidth() - x});
        const int j1 = std::min({h, src.pixelHeight() - sy, dst.pixelHeight() - y});
        if (i1 <= i0 || j1 <= j0) return;
        const size_t rowBytes = size_t(i1 - i0) * sizeof(QRgb);
        QImage& di = dst.image();
        di.bits();  // unshares the image before its rows are read
        const QImage& si = src.image();
        // When both share one image and the destination lies lower, rows are copied bottom first.
        // With y = 5 and sy = 3, row j1 - 1 goes first, so no source row is overwritten before it
        // is read.
        const bool upward = &di == &si && y > sy;
        for (int k = j0; k < j1; ++k) {
            const int j = upward ? j1 - 1 - (k - j0) : k;
            std::memmove(reinterpret_cast<QRgb*>(di.scanLine(y + j)) + x + i0,
                         reinterpret_cast<const QRgb*>(si.constScanLine(sy + j)) + sx + i0, rowBytes);
        }
        dst.changed();
        return;
    }
    // Read the whole source block first, so copies within one canvas may overlap.
    std::vector<Color> block(size_t(w) * h);
    // Marks the block entries that came from inside the source canvas; the others hold 0 and stand
    // for no source pixel.
    std::vector<char> valid(size_t(w) * h, 0);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int px = sx + i, py = sy + j;
            if (px < 0 || py < 0 || px >= src.pixelWidth() || py >= src.pixelHeight()) continue;
            Color c = src.pixel(px, py);
            if (dst.monochrome && !src.monochrome)
                c = (c == (src.gdiBkColor & 0xFFFFFF)) ? colors::White : colors::Black;
            else if (src.monochrome && !dst.monochrome)
                c = (c == colors::White) ? dst.gdiBkColor : dst.gdiTextColor;
            block[size_t(j) * w + i] = c;
            valid[size_t(j) * w + i] = 1;
        }
    // True when the result depends on the source. The shift pairs each truth-table bit that has S
    // set with the one that differs only in S. PATCOPY's 0xF0 gives 0x30 on both sides, so its
    // pattern also reaches destination pixels that have no source pixel behind them.
    const bool usesSource = (((rop >> 16) & 0xFF) >> 2 & 0x33) != (((rop >> 16) & 0xFF) & 0x33);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int dx = x + i, dy = y + j;
            if (dx < 0 || dy < 0 || dx >= dst.pixelWidth() || dy >= dst.pixelHeight()) continue;
            if (usesSource && !valid[size_t(j) * w + i]) continue;
            const Color s = block[size_t(j) * w + i];
            dst.setPixelRaw(dx, dy, applyRop3(rop, pattern, s, dst.pixel(dx, dy)));
        }
    dst.changed();
}

}  // namespace plat::gdi
