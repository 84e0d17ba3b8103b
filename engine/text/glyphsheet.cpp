/*
 * Draws, on first use, a 921 x 455 white sheet of special-character glyphs in three coloured
 * bands, and copies single cells from it onto lesson surfaces. buildSheet fills and labels each
 * band, renders each special code with drawCell and blits the 16 x 25 cell to the spot GlyphCell
 * gives. GlyphSheet keeps that sheet in a function-local static. drawCell uses a Unicode character
 * of the tutor font where sheetGlyph has one, and otherwise hands the cell to DrawSpecialChar
 * through callbacks that change and restore its font and colour.
 */
#include "engine/text/glyphsheet.h"

#include <QFont>
#include <QFontMetrics>

#include "engine/surfaces.h"
#include "engine/text/drawnchars.h"
#include "engine/text/textout.h"
#include "platform/authoring.h"
#include "platform/canvas.h"
#include "platform/gdi.h"

using plat::Canvas;
using plat::Color;
using plat::FontSpec;
namespace gdi = plat::gdi;

namespace {

struct Band {
    int top;
    Color fore, back;
    const char* label;
};
// Entry 0 only pads the table so that targets 1 to 3 index it directly; buildSheet walks 1..3 and
// GlyphBandTop maps any other target to 1.
const Band kBands[4] = {{0, 0, 0, ""},
                        {200, plat::colors::White, plat::colors::Blue, "lesson panel"},
                        {285, plat::colors::Black, plat::colors::White, "wiper box"},
                        {370, plat::colors::Black, plat::colors::LightCyan, "answer boxes"}};

const FontSpec kTutorFont{"Courier New", 20, true};

// Glyphs that the printers copy from the sheet, as Unicode characters of the
// tutor font's substitute.
QChar sheetGlyph(int code) {
    // A null QChar for every other code sends drawCell to the line drawings.
    switch (code) {
        case 135: return QChar(0x2190);  // left arrow
        case 136: return QChar(0x2192);  // right arrow
        case 218: return QChar(0x221E);  // infinity
        case 226: return QChar(0x2248);  // approximately
        case 230: return QChar(0x03B1);  // alpha
        case 231: return QChar(0x03B2);  // beta
        case 249: return QChar(0x03C0);  // pi
        default: return QChar();
    }
}

// One cell as the printers would show it: text top at y = -4.
Canvas drawCell(int code, const Band& band) {
    Canvas cell(16, 25, band.back);
    cell.font = kTutorFont;
    cell.foreColor = band.fore;
    const QChar g = sheetGlyph(code);
    if (!g.isNull()) {
        const int advance = QFontMetrics(plat::canvasFont(kTutorFont)).horizontalAdvance(g);
        // The glyph is centred by its advance: one 12 pixels wide starts at (16 - 12) / 2 = 2.
        cell.drawTextAt((16 - advance) / 2, -4, QString(g), band.fore, kTutorFont);
        return cell;
    }
    // The lambdas hold references to cell and band, which live only until drawCell returns.
    SpecialCharSurface s{cell,
                         [&cell](double size) { cell.font.size = size; },
                         [&cell] { cell.font.size = 20; },
                         [&cell, &band] {
                             cell.font = kTutorFont;
                             cell.foreColor = band.fore;
                         },
                         -2,
                         18,
                         nullptr};
    DrawSpecialChar(s, code, 0, -4);
    return cell;
}

Canvas buildSheet() {
    Canvas sheet(kGlyphSheetWidth, kGlyphSheetHeight, plat::colors::White);
    const FontSpec caption{"Arial", 10, true};
    gdi::TextOutWith(sheet, 20, 170, "Special characters: codes 127-255, cells of 16 x 25 pixels", plat::colors::Black,
                     caption);
    for (int t = 1; t <= 3; ++t) {
        const Band& b = kBands[t];
        // Three rows of cells, and one row more for the lowered cell of 249.
        gdi::FillRect(sheet, {20, b.top, 20 + 43 * 16, b.top + 76}, b.back);
        // The label sits 12 pixels right of the band, at x = 720.
        gdi::TextOutWith(sheet, 20 + 43 * 16 + 12, b.top + 28, b.label, plat::colors::Black, caption);
        for (int code = 127; code <= 255; ++code) {
            // Codes that are not special get no cell and show the band colour.
            if (!IsSpecialCode(static_cast<unsigned char>(code))) continue;
            const Canvas cell = drawCell(code, b);
            const QPoint at = GlyphCell(code, t);
            gdi::BitBlt(sheet, at.x(), at.y(), 16, 25, cell, 0, 0, gdi::SRCCOPY);
        }
    }
    return sheet;
}

}  // namespace

int GlyphBandTop(int target) { return kBands[target >= 1 && target <= 3 ? target : 1].top; }

QPoint GlyphCell(int code, int target) {
    // For code 249: it falls in row 2, codes 213..255, so x = 20 + 16 * 36 = 596; in band 3, y =
    // 370 + 50 + 1 = 421.
    const int first = code <= 169 ? 127 : code <= 212 ? 170 : 213;
    const int row = code <= 169 ? 0 : code <= 212 ? 1 : 2;
    return QPoint(20 + 16 * (code - first), GlyphBandTop(target) + 25 * row + (code == 249 ? 1 : 0));
}

const Canvas& GlyphSheet() {
    static const Canvas sheet = buildSheet();
    return sheet;
}

QImage GlyphSheetImage() { return GlyphSheet().image(); }

void BltSpecialChar(int code, int x, int y, int target, plat::Canvas& dest) {
    if (target < 1 || target > 3 || code < 127 || code > 255) plat::authoringError("", "BltSpecialChar");
    const QPoint src = GlyphCell(code, target);
    gdi::BitBlt(dest, x, y + (target == 3 ? 1 : 4), 16, 25, GlyphSheet(), src.x(), src.y(), gdi::SRCCOPY);
}

void BltSpecialChar(int code, int x, int y, int target, int index) {
    if (target < 1 || target > 3 || code < 127 || code > 255) plat::authoringError("", "BltSpecialChar");
    const EngineSurfaces& w = Surfaces();
    plat::PictureBox* box = nullptr;
    if (target == 1)
        box = w.pnlLesson;
    else if (target == 2)
        box = w.picWiperBox;
    else if (index >= 1 && index <= 5)
        box = w.picAnswer[size_t(index)];
    // Null when an answer box index is outside 1..5, or when the chosen surface pointer is null.
    if (!box) plat::authoringError("", "BltSpecialChar");
    BltSpecialChar(code, x, y, target, box->canvas());
}
