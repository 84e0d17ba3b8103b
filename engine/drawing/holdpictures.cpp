/*
 * Builds the gallery pictures in code. GalleryArtwork chooses a motif, a palette and a size from
 * an index and paints them on a white canvas. frmHoldPictures creates hidden picture boxes and
 * loads indices 0 to 33 through LoadPictureInto; headings.cpp copies these into the visible
 * gallery with the same function. HoldPictures makes the one store on its first call.
 */
#include "engine/drawing/holdpictures.h"

#include <cmath>
#include <vector>

#include "engine/text/glyphsheet.h"
#include "platform/gdi.h"

using plat::Canvas;
using plat::Color;
using plat::RGB;
namespace gdi = plat::gdi;

namespace {

// The course's everyday things, drawn with the drawing layer on white.
enum Motif {
    // Order matters: GalleryArtwork takes index % kMotifs (12), so indices 0, 12 and 24 are all
    // coins and 13 is a price tag.
    Coins,
    PriceTag,
    Calendar,
    BarChart,
    House,
    Car,
    Bank,
    Bill,
    Calculator,
    PieChart,
    Pointer,
    Receipt,
    kMotifs
};

struct Palette {
    Color main, accent, dark;
};
// GalleryArtwork chooses a row with (index / 12 + index) % 4: index 0 takes the first row and
// index 13 takes the third.
const Palette kPalettes[] = {
    {RGB(230, 180, 30), RGB(250, 220, 90), RGB(120, 80, 0)},
    {RGB(40, 120, 220), RGB(150, 200, 250), RGB(10, 40, 110)},
    {RGB(200, 50, 50), RGB(250, 160, 150), RGB(100, 10, 10)},
    {RGB(40, 160, 70), RGB(160, 230, 170), RGB(10, 80, 30)},
};

void box(Canvas& c, int l, int t, int r, int b, Color fill, Color edge) {
    gdi::Rectangle(c, {l, t, r, b}, gdi::Pen{edge, 1}, gdi::Brush{fill});
}

// Fill style is set back to transparent, so a later circle on the canvas is only an outline unless
// fill is set again. The coins pass 0.35 as the aspect.
void disc(Canvas& c, double x, double y, double r, Color fill, Color edge, double aspect = 1.0) {
    c.fillStyle = plat::fsSolid;
    c.fillColor = fill;
    c.circle(x, y, r, edge, {}, {}, aspect);
    c.fillStyle = plat::fsTransparent;
}

void text(Canvas& c, int x, int y, const std::string& s, Color colour, double size, bool bold = true,
          const char* font = "Arial") {
    // Each call carries its own font, bold Arial by default.
    gdi::TextOutWith(c, x, y, s, colour, plat::FontSpec{font, size, bold});
}

void draw(Canvas& c, Motif m, const Palette& p) {
    const int w = c.pixelWidth(), h = c.pixelHeight();
    const Color black = plat::colors::Black;
    switch (m) {
        case Coins:
            // Four discs stacked 12 pixels apart from the bottom, a fifth in the accent colour on
            // top at h - 68, and the "$" above that.
            for (int k = 0; k < 4; ++k) disc(c, w / 2.0, h - 20 - k * 12, w * 0.35, p.main, p.dark, 0.35);
            disc(c, w / 2.0, h - 20 - 4 * 12, w * 0.35, p.accent, p.dark, 0.35);
            text(c, w / 2 - 6, h - 78, "$", p.dark, 12);
            break;
        case PriceTag: {
            // A five-cornered tag pointing left, with its hole drawn as a white disc.
            std::vector<QPoint> tag{{10, h / 2}, {w / 3, 8}, {w - 8, 8}, {w - 8, h - 8}, {w / 3, h - 8}};
            gdi::Polygon(c, tag, gdi::Pen{p.dark, 1}, gdi::Brush{p.accent});
            disc(c, w / 3.0 - 4, h / 2.0, 5, plat::colors::White, p.dark);
            text(c, w / 2, h / 2 - 14, "$", p.dark, 20);
            break;
        }
        case Calendar:
            // White inside: shown as a transparent image, the page lets
            // what lies under it show through.
            box(c, 6, 10, w - 6, h - 6, plat::colors::White, black);
            box(c, 6, 10, w - 6, 30, p.main, black);
            for (int k = 1; k < 7; ++k)
                c.line(6 + k * (w - 12) / 7.0, 30, 6 + k * (w - 12) / 7.0, h - 6, RGB(180, 180, 180));
            for (int k = 1; k < 5; ++k)
                c.line(6, 30 + k * (h - 36) / 5.0, w - 6, 30 + k * (h - 36) / 5.0, RGB(180, 180, 180));
            text(c, w / 2 - 14, h / 2 - 4, "30", p.dark, 20);
            break;
        case BarChart:
            c.line(10, 6, 10, h - 10, black);
            c.line(10, h - 10, w - 6, h - 10, black);
            for (int k = 0; k < 4; ++k) {
                // Bars rise left to right: with h 80, the tops fall at 54, 44, 34 and 24.
                const int top = h - 16 - (k + 1) * (h - 30) / 5;
                box(c, 18 + k * (w - 30) / 4, top, 18 + k * (w - 30) / 4 + (w - 30) / 6, h - 10,
                    k % 2 ? p.accent : p.main, p.dark);
            }
            break;
        case House: {
            std::vector<QPoint> roof{{6, h / 2}, {w / 2, 6}, {w - 6, h / 2}};
            gdi::Polygon(c, roof, gdi::Pen{p.dark, 1}, gdi::Brush{p.main});
            box(c, 14, h / 2, w - 14, h - 6, RGB(240, 225, 190), black);
            box(c, w / 2 - 8, h - 30, w / 2 + 8, h - 6, p.dark, black);
            box(c, 22, h / 2 + 8, 38, h / 2 + 22, RGB(180, 220, 250), black);
            break;
        }
        case Car:
            gdi::RoundRect(c, {6, h / 2 - 6, w - 6, h - 16}, 14, 14, gdi::Pen{p.dark, 1}, gdi::Brush{p.main});
            gdi::RoundRect(c, {w / 4, h / 2 - 26, w * 3 / 4, h / 2 - 4}, 10, 10, gdi::Pen{p.dark, 1},
                           gdi::Brush{RGB(180, 220, 250)});
            disc(c, w / 4.0, h - 16, 9, RGB(40, 40, 40), black);
            disc(c, w * 3 / 4.0, h - 16, 9, RGB(40, 40, 40), black);
            break;
        case Bank: {
            std::vector<QPoint> pediment{{4, 26}, {w / 2, 4}, {w - 4, 26}};
            gdi::Polygon(c, pediment, gdi::Pen{black, 1}, gdi::Brush{RGB(220, 220, 210)});
            for (int k = 0; k < 4; ++k)
                box(c, 12 + k * (w - 24) / 4, 30, 12 + k * (w - 24) / 4 + 8, h - 14, RGB(235, 235, 225), black);
            box(c, 4, h - 14, w - 4, h - 4, p.main, black);
            text(c, w / 2 - 5, 8, "$", p.dark, 11);
            break;
        }
        case Bill:
            box(c, 4, h / 4, w - 4, h * 3 / 4, RGB(190, 230, 190), RGB(20, 100, 40));
            disc(c, w / 2.0, h / 2.0, h / 6.0, RGB(230, 250, 230), RGB(20, 100, 40));
            text(c, w / 2 - 6, h / 2 - 10, "$", RGB(20, 100, 40), 14);
            text(c, 8, h / 4 + 2, "10", RGB(20, 100, 40), 9);
            break;
        case Calculator:
            box(c, 10, 4, w - 10, h - 4, RGB(70, 70, 80), black);
            box(c, 16, 10, w - 16, 28, RGB(200, 220, 190), black);
            text(c, w - 52, 12, "0.25", black, 10, false, "Courier New");
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    // A 4 by 4 keypad whose rightmost column uses the palette's main colour.
                    const int kx = 16 + i * (w - 32) / 4, ky = 34 + j * (h - 42) / 4;
                    box(c, kx + 1, ky + 1, kx + (w - 32) / 4 - 1, ky + (h - 42) / 4 - 1,
                        i == 3 ? p.main : RGB(220, 220, 220), black);
                }
            break;
        case PieChart:
            // Three slices share a centre and radius; the fill colour is changed before each slice
            // and reset to transparent afterwards.
            c.fillStyle = plat::fsSolid;
            c.fillColor = p.main;
            c.circle(w / 2.0, h / 2.0, std::min(w, h) * 0.4, black, -0.0001, -2.2);
            c.fillColor = p.accent;
            c.circle(w / 2.0, h / 2.0, std::min(w, h) * 0.4, black, -2.2, -4.4);
            c.fillColor = RGB(230, 230, 230);
            c.circle(w / 2.0, h / 2.0, std::min(w, h) * 0.4, black, -4.4, -6.2831);
            c.fillStyle = plat::fsTransparent;
            break;
        case Pointer: {
            std::vector<QPoint> arrow{{4, h / 2},         {w / 2, 4},         {w / 2, h / 3}, {w - 4, h / 3},
                                      {w - 4, h * 2 / 3}, {w / 2, h * 2 / 3}, {w / 2, h - 4}};
            gdi::Polygon(c, arrow, gdi::Pen{p.dark, 1}, gdi::Brush{p.main});
            break;
        }
        case Receipt:
            box(c, 12, 4, w - 12, h - 4, RGB(252, 252, 240), RGB(120, 120, 120));
            for (int k = 0; k < 5; ++k) {
                c.line(18, 14 + k * 12, w - 40, 14 + k * 12, RGB(120, 120, 120));
                c.line(w - 34, 14 + k * 12, w - 18, 14 + k * 12, RGB(120, 120, 120));
            }
            c.line(18, h - 22, w - 18, h - 22, black);
            text(c, w - 42, h - 20, "$$", p.dark, 10);
            break;
        // Never reached from GalleryArtwork, since index % kMotifs is below kMotifs; it only
        // completes the switch.
        case kMotifs: break;
    }
}

}  // namespace

namespace {
constexpr int kTransparentDemoPicture = 2;
}

QImage GalleryArtwork(int index) {
    // Tested before the range check, so this index always gets the glyph sheet.
    if (index == kGlyphSheetPicture) return GlyphSheetImage();  // drawn by the special-character printer
    // Indices outside 0 to 33 give a null image.
    if (index < 0 || index > 33) return QImage();
    const Motif m = Motif(index % kMotifs);
    const Palette& p = kPalettes[(index / kMotifs + index) % 4];
    // Indices 0 to 11 are 96 by 80, 12 to 23 are 112 by 90, and 24 to 33 are 128 by 100.
    int w = 96 + 16 * ((index / kMotifs) % 3), h = 80 + 10 * ((index / kMotifs) % 3);
    if (index == kTransparentDemoPicture) {
        // Large enough to lie under the text printed over it in the
        // transparent-image demonstration (rows 7 to 14 from column 12).
        w = 160;
        h = 210;
    }
    Canvas c(w, h, plat::colors::White);
    draw(c, m, p);
    return c.image();
}

void LoadPictureInto(plat::PictureBox* box, const QImage& picture) {
    box->canvas().setPicture(picture);
    box->autoSizeToPicture();
    box->canvas().setScaleMode(plat::smPixels);
    box->canvas().cls();
}

frmHoldPictures::frmHoldPictures() {
    // Boxes 34 and 35 stay as empty 1 by 1 boxes; all are hidden children of the store.
    for (int i = 0; i < 36; ++i) {
        auto* b = new plat::PictureBox(this, 1, 1);
        b->hide();
        if (i <= 33) LoadPictureInto(b, GalleryArtwork(i));
        picGallery[size_t(i)] = b;
    }
    // The four transparent-reference boxes are left empty here.
    for (int i = 0; i < 4; ++i) {
        auto* b = new plat::PictureBox(this, 1, 1);
        b->hide();
        picTransparentReference[size_t(i)] = b;
    }
}

frmHoldPictures& HoldPictures() {
    // Made on the first call and never deleted.
    static frmHoldPictures* store = new frmHoldPictures;  // lives as long as the program
    return *store;
}
