/*
 * Implements the drawing surface. Scale-unit calls (line, pset, circle, print) turn coordinates
 * into pixels through the current scale, then either plot single pixels through the drawing mode
 * or paint a shape into a transparent mask whose painted pixels are plotted. The image is made
 * lazily by pixels(), so a surface never drawn on stays null and reads as its back colour.
 * Clearing refills with the back colour and repaints the picture, and drawing calls finish by
 * moving the current point and calling changed() so a picture box can repaint.
 */
#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"
#include "platform/qtcolor.h"
#include "platform/units.h"

namespace plat {

// mode - 1 is a four-bit truth table over pen and destination bits: bit 0 keeps ~P&~D, bit 1 ~P&D,
// bit 2 P&~D, bit 3 P&D. E.g. dmXorPen 7 gives t = 6, so P^D; dmCopyPen 13 gives 12, so P;
// dmBlackness 1 gives 0. The final mask drops the high bits that ~ sets.
Color applyDrawMode(int mode, Color pen, Color dst) {
    const int t = mode - 1;
    const Color P = pen & 0xFFFFFF, D = dst & 0xFFFFFF;
    Color r = 0;
    if (t & 1) r |= ~P & ~D;
    if (t & 2) r |= ~P & D;
    if (t & 4) r |= P & ~D;
    if (t & 8) r |= P & D;
    return r & 0xFFFFFF;
}

// Both sizes are at least one pixel, and the scale starts as pixels, equal to the size.
Canvas::Canvas(int width, int height, Color back)
    : width_(std::max(1, width)), height_(std::max(1, height)), back_(back) {
    scaleWidth_ = width_;
    scaleHeight_ = height_;
}

// Const so that reading image() can create the image too; img_ is mutable for that. The first fill
// makes the new image match what pixel() reported while it was null.
QImage& Canvas::pixels() const {
    if (img_.isNull()) {
        img_ = QImage(width_, height_, QImage::Format_RGB32);
        img_.fill(toQRgb(back_));
    }
    return img_;
}

// Reads without creating the image.
Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return colors::Black;
    if (img_.isNull()) return back_ & 0xFFFFFF;
    return fromQRgb(reinterpret_cast<const QRgb*>(img_.constScanLine(y))[x]);
}

void Canvas::setPixelRaw(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Only exact white stays white; every other colour becomes black.
    if (monochrome) c = (c & 0xFFFFFF) == colors::White ? colors::White : colors::Black;
    reinterpret_cast<QRgb*>(pixels().scanLine(y))[x] = toQRgb(c);
}

void Canvas::plot(int x, int y, Color pen) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Copy-pen writes without reading the destination; other modes combine the pen with the pixel
    // already there.
    if (drawMode == dmCopyPen)
        setPixelRaw(x, y, pen);
    else
        setPixelRaw(x, y, applyDrawMode(drawMode, pen, pixel(x, y)));
}

// The old image is drawn at the top-left of a new back-coloured one, so shrinking crops and
// growing pads. Re-applying the scale mode keeps pixel and twip scales in step with the size,
// while a user scale keeps its units and stretches over the new pixels.
void Canvas::resizePixels(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (!img_.isNull()) {
        QImage n(width, height, QImage::Format_RGB32);
        n.fill(toQRgb(back_));
        {
            // The painter must end before n replaces img_, hence the inner block.
            QPainter p(&n);
            p.drawImage(0, 0, img_);
        }
        img_ = n;
    }
    setScaleMode(scaleMode_);
    changed();
}

void Canvas::setBackColor(Color c) {
    back_ = c & 0xFFFFFF;
    cls();
}

void Canvas::setPicture(const QImage& pic) {
    picture_ = pic.convertToFormat(QImage::Format_RGB32);
    cls();
}

void Canvas::clearPicture() {
    picture_ = QImage();
    cls();
}

void Canvas::cls() {
    // A blank surface stays without an image: it is all back colour.
    if (!img_.isNull() || !picture_.isNull()) pixels().fill(toQRgb(back_));
    // The picture is drawn at its own size from the top-left, not stretched to the surface.
    if (!picture_.isNull()) {
        QPainter p(&img_);
        p.drawImage(0, 0, picture_);
    }
    currentX = 0;
    currentY = 0;
    changed();
}

// Only the pixel and twip modes reset the scale; any other mode is recorded and the current left,
// top, width and height stay.
void Canvas::setScaleMode(int mode) {
    scaleMode_ = mode;
    if (mode == smPixels) {
        scaleLeft_ = scaleTop_ = 0;
        scaleWidth_ = width_;
        scaleHeight_ = height_;
    } else if (mode == smTwips) {
        scaleLeft_ = scaleTop_ = 0;
        scaleWidth_ = width_ * double(kTwipsPerPixel);
        scaleHeight_ = height_ * double(kTwipsPerPixel);
    }
}

// An empty range becomes 1 so the conversions never divide by zero. A reversed range gives a
// negative extent: setScale(0, 10, 20, 0) on a 200 by 100 surface maps y = 10 to pixel 0 and y = 0
// to pixel 100.
void Canvas::setScale(double x1, double y1, double x2, double y2) {
    scaleMode_ = smUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = (x2 == x1) ? 1 : x2 - x1;
    scaleHeight_ = (y2 == y1) ? 1 : y2 - y1;
}

double Canvas::toPixelXf(double x) const { return (x - scaleLeft_) / scaleWidth_ * width_; }
double Canvas::toPixelYf(double y) const { return (y - scaleTop_) / scaleHeight_ * height_; }
// Pixel positions are rounded with roundHalfEven, not truncated.
int Canvas::toPixelX(double x) const { return int(roundHalfEven(toPixelXf(x))); }
int Canvas::toPixelY(double y) const { return int(roundHalfEven(toPixelYf(y))); }
double Canvas::fromPixelX(double px) const { return scaleLeft_ + px * scaleWidth_ / width_; }
double Canvas::fromPixelY(double py) const { return scaleTop_ + py * scaleHeight_ / height_; }

void Canvas::plotLine(int x1, int y1, int x2, int y2, Color c, bool includeEnd) {
    // Bresenham.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // dy is kept negative, so a step moves x when 2*err >= dy and y when 2*err <= dx, both on a
    // diagonal step.
    int err = dx + dy;
    int x = x1, y = y1;
    for (;;) {
        const bool atEnd = (x == x2 && y == y2);
        // Checked before plotting, so a line from a point to itself plots nothing unless
        // includeEnd.
        if (atEnd && !includeEnd) break;
        plot(x, y, c);
        if (atEnd) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::drawPenLine(int x1, int y1, int x2, int y2, Color c, bool includeEnd) {
    if (drawWidth <= 1 && drawMode == dmCopyPen && (x1 == x2 || y1 == y2)) {
        // A level or upright line in the copy mode: the same pixels as the
        // stepping below, filled as one run (a block animation draws one a
        // step).
        const bool level = y1 == y2;
        const int from = level ? x1 : y1, to = level ? x2 : y2, dir = from < to ? 1 : -1;
        // Excluding the end stops one short of `to`: from 2 to 5 fills 2..4, from 5 to 2 fills
        // 3..5.
        const int last = includeEnd ? to : to - dir;
        // Needed because dir is -1 when from == to, so last would be one past and two pixels would
        // be drawn.
        if (!includeEnd && from == to) return;
        int lo = std::min(from, last), hi = std::max(from, last);
        const int fixed = level ? y1 : x1, extent = level ? width_ : height_;
        // A row or column off the surface draws nothing; otherwise the run is clipped to the
        // surface.
        if (fixed < 0 || fixed >= (level ? height_ : width_)) return;
        lo = std::max(lo, 0);
        hi = std::min(hi, extent - 1);
        if (lo > hi) return;
        // This path writes pixels directly, so it repeats setPixelRaw's monochrome rule.
        if (monochrome) c = (c & 0xFFFFFF) == colors::White ? colors::White : colors::Black;
        const QRgb v = toQRgb(c);
        if (level) {
            QRgb* row = reinterpret_cast<QRgb*>(pixels().scanLine(fixed));
            std::fill(row + lo, row + hi + 1, v);
        } else {
            QImage& img = pixels();
            for (int y = lo; y <= hi; ++y) reinterpret_cast<QRgb*>(img.scanLine(y))[fixed] = v;
        }
        return;
    }
    if (drawWidth <= 1) {
        plotLine(x1, y1, x2, y2, c, includeEnd);
        return;
    }
    // A wide pen is painted as a round-capped line into a transparent mask padded by w on every
    // side, with antialiasing off so each mask pixel is fully painted or empty. Plotting the mask
    // then honours the drawing mode and touches each pixel once, even where the pen overlaps
    // itself.
    const int w = drawWidth;
    QRect bound = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                      .adjusted(-w, -w, w, w);
    QImage mask(bound.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bound.topLeft());
        QPen pen(Qt::black, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        if (x1 == x2 && y1 == y2)
            p.drawPoint(x1, y1);
        else
            p.drawLine(x1, y1, x2, y2);
    }
    applyMask(mask, bound.topLeft(), c);
}

void Canvas::applyMask(const QImage& mask, QPoint origin, Color pen) {
    // Other formats are converted so rows can be read as QRgb; any non-zero alpha counts as shape.
    const QImage m = mask.format() == QImage::Format_ARGB32 ? mask : mask.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < m.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        for (int x = 0; x < m.width(); ++x)
            if (qAlpha(row[x]) != 0) plot(origin.x() + x, origin.y() + y, pen);
    }
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Color> color, LineKind kind) {
    const Color c = color.value_or(foreColor);
    const int px1 = toPixelX(x1), py1 = toPixelY(y1), px2 = toPixelX(x2), py2 = toPixelY(y2);
    // The box kinds use the sorted corners and include both edges; the plain line keeps the given
    // direction so its excluded end is the second point.
    const int l = std::min(px1, px2), r = std::max(px1, px2), t = std::min(py1, py2), b = std::max(py1, py2);
    switch (kind) {
        case LineKind::Line: drawPenLine(px1, py1, px2, py2, c, false); break;
        case LineKind::FilledBox:
            // Every pixel of the box is plotted, whatever drawWidth is.
            for (int y = t; y <= b; ++y)
                for (int x = l; x <= r; ++x) plot(x, y, c);
            break;
        case LineKind::Box:
            if (drawWidth <= 1) {
                for (int x = l; x <= r; ++x) {
                    plot(x, t, c);
                    // The b != t and r != l tests keep a one-pixel-high or -wide box from plotting
                    // a pixel twice, which an xor-like mode would undo.
                    if (b != t) plot(x, b, c);
                }
                // Starts and stops one row inside so the corners drawn above are not plotted
                // again.
                for (int y = t + 1; y < b; ++y) {
                    plot(l, y, c);
                    if (r != l) plot(r, y, c);
                }
            } else {
                // A wide pen is centred on the box's edge.
                const int w = drawWidth, lo = w / 2, hi = w - lo - 1;
                for (int y = t - lo; y <= b + hi; ++y)
                    for (int x = l - lo; x <= r + hi; ++x) {
                        bool inner = x > l + hi && x < r - lo && y > t + hi && y < b - lo;
                        if (!inner) plot(x, y, c);
                    }
            }
            break;
    }
    // The current point becomes the second corner in scale units, for boxes as well.
    currentX = x2;
    currentY = y2;
    changed();
}

void Canvas::lineTo(double x2, double y2, std::optional<Color> color, LineKind kind) {
    line(currentX, currentY, x2, y2, color, kind);
}

void Canvas::pset(double x, double y, std::optional<Color> color) {
    const Color c = color.value_or(foreColor);
    const int px = toPixelX(x), py = toPixelY(y);
    if (drawWidth <= 1) {
        plot(px, py, c);
    } else {
        // A wide pen draws a round dot through the mask path, with both ends equal and the end
        // included.
        drawPenLine(px, py, px, py, c, true);
    }
    currentX = x;
    currentY = y;
    changed();
}

Color Canvas::point(double x, double y) const { return pixel(toPixelX(x), toPixelY(y)); }

void Canvas::circle(double x, double y, double r, std::optional<Color> color, std::optional<double> start,
                    std::optional<double> end, double aspect) {
    const Color c = color.value_or(foreColor);
    const double cx = toPixelXf(x), cy = toPixelYf(y);
    // r is converted with the x scale alone, so the circle is round in pixels even when the two
    // axes have different units per pixel.
    double rpx = std::abs(r / unitsPerPixelX());
    double rx = rpx, ry = rpx;
    // aspect at or below 1 shortens the height, above 1 the width: a 40-pixel radius with aspect 2
    // gives rx 20 and ry 40.
    if (aspect <= 1.0)
        ry = rpx * aspect;
    else
        rx = rpx / aspect;
    const int w = std::max(1, drawWidth);
    // Padded by the pen width plus one so a wide outline fits inside the mask.
    QRect bound = QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry).toAlignedRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    const QRectF ell(cx - rx, cy - ry, 2 * rx, 2 * ry);
    const bool arc = start.has_value() || end.has_value();
    // A missing start is 0 and a missing end 2π; a negative value asks for a spoke at that end and
    // its magnitude is the angle.
    const double a0 = start.value_or(0.0), a1 = end.value_or(2 * M_PI);
    const bool pie0 = a0 < 0, pie1 = a1 < 0;
    const double s = std::abs(a0), e = std::abs(a1);
    double span = e - s;
    // A span at or below zero wraps: start 3π/2, end π/2 gives span π.
    if (span <= 0) span += 2 * M_PI;
    // Qt angles are in sixteenths of a degree, so π/2 becomes 1440.
    const int qs = int(std::lround(s * 180.0 / M_PI * 16)), qspan = int(std::lround(span * 180.0 / M_PI * 16));

    auto render = [&](bool fill) {
        QImage mask(bound.size(), QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bound.topLeft());
        if (fill) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            if (!arc)
                p.drawEllipse(ell);
            else
                p.drawPie(ell, qs, qspan);
        } else {
            // Width 1 becomes Qt's zero-width cosmetic pen, a one-pixel outline.
            p.setPen(QPen(Qt::black, w == 1 ? 0 : w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            if (!arc) {
                p.drawEllipse(ell);
            } else {
                p.drawArc(ell, qs, qspan);
                auto spoke = [&](double ang) {
                    // The spoke subtracts ry·sin because pixel y grows downward while the angles
                    // turn counter-clockwise.
                    p.drawLine(QPointF(cx, cy), QPointF(cx + rx * std::cos(ang), cy - ry * std::sin(ang)));
                };
                if (pie0) spoke(s);
                if (pie1) spoke(e);
            }
        }
        p.end();
        return mask;
    };
    // The fill goes first in fillColor, only for a whole ellipse or a pie; an arc with no negative
    // end is never filled. The outline is plotted over it in the line colour.
    if (fillStyle == fsSolid && (!arc || pie0 || pie1)) applyMask(render(true), bound.topLeft(), fillColor);
    applyMask(render(false), bound.topLeft(), c);
    currentX = x;
    currentY = y;
    changed();
}

QString Canvas::qtText(const std::string& text) const {
    // A Symbol font's text takes its own conversion; any other font uses toQt.
    return isSymbolFont(font.name) ? symbolToQt(text) : toQt(text);
}

int Canvas::textWidthPixels(const std::string& text) const {
    QFontMetrics fm(canvasFont(font));
    return fm.horizontalAdvance(qtText(text));
}

int Canvas::textHeightPixels() const {
    QFontMetrics fm(canvasFont(font));
    // No leading is added, so print's line step leaves no gap between lines.
    return fm.ascent() + fm.descent();
}

double Canvas::textWidth(const std::string& text) const { return textWidthPixels(text) * unitsPerPixelX(); }
// The text is not used; the height is the font's, the same for any text.
double Canvas::textHeight(const std::string&) const { return textHeightPixels() * unitsPerPixelY(); }

void Canvas::drawTextAt(int x, int y, const QString& text, Color color, const FontSpec& f) {
    if (text.isEmpty()) return;
    QPainter p(&pixels());
    QFont qf = canvasFont(f);
    p.setFont(qf);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(toQColor(monochrome ? ((color & 0xFFFFFF) == colors::White ? colors::White : colors::Black) : color));
    QFontMetrics fm(qf);
    // y is the top of the text, while Qt's drawText takes a baseline, hence the ascent. The text
    // goes straight into the image, ignoring drawMode.
    p.drawText(x, y + fm.ascent(), text);
}

void Canvas::print(const std::string& text, bool stay) {
    const int px = toPixelX(currentX), py = toPixelY(currentY);
    const QString q = qtText(text);
    // An opaque font first fills the text's box with the back colour.
    if (!fontTransparent) {
        QPainter p(&pixels());
        p.fillRect(QRect(px, py, textWidthPixels(text), textHeightPixels()), toQColor(back_));
    }
    drawTextAt(px, py, q, foreColor, font);
    // stay moves right by the text width; otherwise currentX returns to 0 and currentY moves down
    // one text height.
    if (stay) {
        currentX += textWidth(text);
    } else {
        currentX = 0;
        currentY += textHeight(text);
    }
    changed();
}

}  // namespace plat
