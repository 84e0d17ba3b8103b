#pragma once
// GDI-style pixel operations on canvases: text out at a pixel, rectangle
// fills, flood fills, rounded rectangles, polygons and block copies with
// raster operations. Coordinates are pixels; rectangles leave out their
// right and bottom edges. A memory bitmap is simply a Canvas.
#include <QPoint>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace plat::gdi {

// Ternary raster operations of block copies.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;
constexpr std::uint32_t SRCAND = 0x008800C6;
constexpr std::uint32_t SRCINVERT = 0x00660046;
constexpr std::uint32_t SRCERASE = 0x00440328;
constexpr std::uint32_t NOTSRCCOPY = 0x00330008;
constexpr std::uint32_t NOTSRCERASE = 0x001100A6;
constexpr std::uint32_t MERGECOPY = 0x00C000CA;
constexpr std::uint32_t MERGEPAINT = 0x00BB0226;
constexpr std::uint32_t PATCOPY = 0x00F00021;
constexpr std::uint32_t PATPAINT = 0x00FB0A09;
constexpr std::uint32_t PATINVERT = 0x005A0049;
constexpr std::uint32_t DSTINVERT = 0x00550009;
constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t WHITENESS = 0x00FF0062;

// Result of a ternary raster operation on one colour.
Color applyRop3(std::uint32_t rop, Color pattern, Color src, Color dst);

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
struct Pen {
    Color color = colors::Black;
    int width = 1;
};
struct Brush {
    Color color = colors::White;
};

// Text with its top-left at (x, y) in the canvas's font and fore colour on a
// transparent background, at the font's own advances.
void TextOut(Canvas& dc, int x, int y, const std::string& text);
// The same in a given colour and font.
void TextOutWith(Canvas& dc, int x, int y, const std::string& text, Color color, const FontSpec& font);
// Every character in its own cell of cellWidth pixels (grid printers).
void TextOutCells(Canvas& dc, int x, int y, const std::string& text, int cellWidth);

void FillRect(Canvas& dc, const Rect& rc, Color brush);

// 4-connected fill from (x, y) of every pixel up to the border colour.
// False, with nothing filled, when the start pixel is the border colour or
// lies outside the canvas.
bool FloodFill(Canvas& dc, int x, int y, Color border, Color fill);
// 4-connected fill of the area of the start pixel's colour `surface`.
bool FloodFillSurface(Canvas& dc, int x, int y, Color surface, Color fill);

// Outline with the pen (if any), interior with the brush (if any), as the
// platform's Rectangle / RoundRect / Polygon do.
void Rectangle(Canvas& dc, const Rect& rc, std::optional<Pen> pen, std::optional<Brush> brush);
void RoundRect(Canvas& dc, const Rect& rc, int ellipseWidth, int ellipseHeight, std::optional<Pen> pen,
               std::optional<Brush> brush);
void Polygon(Canvas& dc, const std::vector<QPoint>& points, std::optional<Pen> pen, std::optional<Brush> brush,
             bool winding = false);

// Copies a w x h block of src at (sx, sy) to dst at (x, y) with the raster
// operation. The source and destination may be the same canvas and may
// overlap. Between colour and monochrome canvases, colours convert as the
// platform does: to monochrome, the source's gdiBkColor becomes white and
// everything else black; from monochrome, white becomes the destination's
// gdiBkColor and black its gdiTextColor. `pattern` is the brush colour of
// operations that use one.
void BitBlt(Canvas& dst, int x, int y, int w, int h, const Canvas& src, int sx, int sy, std::uint32_t rop,
            Color pattern = colors::White);

}  // namespace plat::gdi
