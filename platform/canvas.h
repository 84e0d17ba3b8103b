#pragma once
// The drawing surface behind every picture box and memory bitmap: a
// persistent image with the drawing state the lessons set (colours, fill,
// pen width, drawing mode, font, current point, scale), the toolkit-style
// drawing methods in scale units, and a background picture that clearing
// brings back. GDI-style pixel operations on canvases are in gdi.h.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/fonts.h"

namespace plat {

// Binary raster operations of the pen (drawing modes), numbered as the
// toolkit numbers them.
enum DrawMode : int {
    dmBlackness = 1,
    dmNotMergePen = 2,
    dmMaskNotPen = 3,
    dmNotCopyPen = 4,
    dmMaskPenNot = 5,
    dmInvert = 6,
    dmXorPen = 7,
    dmNotMaskPen = 8,
    dmMaskPen = 9,
    dmNotXorPen = 10,
    dmNop = 11,
    dmMergeNotPen = 12,
    dmCopyPen = 13,
    dmMergePenNot = 14,
    dmMergePen = 15,
    dmWhiteness = 16,
};

enum FillStyle : int { fsSolid = 0, fsTransparent = 1 };
enum ScaleMode : int { smUser = 0, smTwips = 1, smPixels = 3 };
enum class LineKind { Line, Box, FilledBox };

// Result of a binary raster operation on one 24-bit colour.
Color applyDrawMode(int mode, Color pen, Color dst);

class Canvas {
public:
    explicit Canvas(int width = 1, int height = 1, Color back = colors::White);
    virtual ~Canvas() = default;

    // Pixels. A surface nothing has drawn on yet holds no image: it is all
    // its back colour, and its image is made when it is first drawn on or
    // read as an image (most of a lesson window's boxes stay hidden and
    // blank).
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    QImage& image() { return pixels(); }
    const QImage& image() const { return pixels(); }
    Color pixel(int x, int y) const;          // out of range: black
    void setPixelRaw(int x, int y, Color c);  // no drawing mode
    // Keeps what fits; a new area gets the back colour.
    void resizePixels(int width, int height);
    // Called after every change (a picture box repaints from it).
    std::function<void()> onChanged;
    void changed() {
        if (onChanged) onChanged();
    }

    // Monochrome bitmaps: every pixel is black or white.
    bool monochrome = false;
    // The colours of the GDI device context: background colour (SetBkColor)
    // and text colour, used by block copies between colour and monochrome.
    Color gdiBkColor = colors::White;
    Color gdiTextColor = colors::Black;

    // Drawing state.
    Color backColor() const { return back_; }
    // Setting the back colour clears the surface to it, as the toolkit does.
    void setBackColor(Color c);
    Color foreColor = colors::Black;
    Color fillColor = colors::Black;
    int fillStyle = fsTransparent;
    int drawWidth = 1;
    int drawMode = dmCopyPen;
    FontSpec font;
    bool fontTransparent = true;
    double currentX = 0;
    double currentY = 0;

    // Background picture: shown under the drawing, brought back by cls().
    void setPicture(const QImage& pic);
    const QImage& picture() const { return picture_; }
    void clearPicture();
    // Erases the drawing: back colour, then the picture; current point (0, 0)
    // in scale units, i.e. the scale's left/top.
    void cls();

    // Scale. Pixels by default; twips; or a user scale (any orientation).
    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    // User scale with (x1, y1) at the top-left and (x2, y2) at the
    // bottom-right pixel edge; either axis may run upwards.
    void setScale(double x1, double y1, double x2, double y2);
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const { return scaleWidth_; }
    double scaleHeight() const { return scaleHeight_; }
    // Scale units to pixels (real) and back.
    double toPixelXf(double x) const;
    double toPixelYf(double y) const;
    int toPixelX(double x) const;
    int toPixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;
    double unitsPerPixelX() const { return scaleWidth_ / pixelWidth(); }
    double unitsPerPixelY() const { return scaleHeight_ / pixelHeight(); }

    // Toolkit drawing in scale units; colour defaults to foreColor.
    // A line leaves out its end point (width 1); a box includes all four
    // corners; a filled box is filled with the line colour. Afterwards the
    // current point is the end point.
    void line(double x1, double y1, double x2, double y2, std::optional<Color> color = {},
              LineKind kind = LineKind::Line);
    void lineTo(double x2, double y2, std::optional<Color> color = {}, LineKind kind = LineKind::Line);
    void pset(double x, double y, std::optional<Color> color = {});
    Color point(double x, double y) const;
    // Circle or arc of radius r (in x units). Angles in radians, 0 = east,
    // counter-clockwise; a negative angle draws the radius to that end
    // (a pie). aspect = height / width. Filled with fillColor when
    // fillStyle is solid.
    void circle(double x, double y, double r, std::optional<Color> color = {}, std::optional<double> start = {},
                std::optional<double> end = {}, double aspect = 1.0);
    // Text output at the current point in the current font and fore colour
    // (transparent background). stay = true leaves the current point right
    // of the text; otherwise it goes to the start of the next line.
    void print(const std::string& text, bool stay = false);
    double textWidth(const std::string& text) const;        // scale units
    double textHeight(const std::string& text = "") const;  // scale units
    int textWidthPixels(const std::string& text) const;
    int textHeightPixels() const;
    QString qtText(const std::string& text) const;  // Symbol aware

    // Pixel-level drawing with the current drawing mode. The mask is any
    // image whose non-zero alpha pixels are the shape; r its place.
    void applyMask(const QImage& mask, QPoint origin, Color pen);
    void plot(int x, int y, Color pen);  // with the drawing mode
    // A one-pixel line stepped from (x1, y1) to (x2, y2) with plot(); the
    // end point only when includeEnd (as the platform's line drawing).
    void plotLine(int x1, int y1, int x2, int y2, Color pen, bool includeEnd);
    // Draws text with its top-left at pixel (x, y), no drawing mode
    // (the way GDI text output behaves).
    void drawTextAt(int x, int y, const QString& text, Color color, const FontSpec& font);

private:
    void drawPenLine(int x1, int y1, int x2, int y2, Color c, bool includeEnd);
    // The image, made on first use (filled with the back colour).
    QImage& pixels() const;
    int width_ = 1, height_ = 1;
    mutable QImage img_;  // null while the surface is blank
    QImage picture_;
    Color back_ = colors::White;
    int scaleMode_ = smPixels;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
};

}  // namespace plat
