/*
 * Lays out and draws the lesson window's five answer-choice boxes. picAnswerSetParameters stores a
 * layout; picAnswerLayout places the boxes in twips on the lesson panel's row and column grid,
 * then gives each used box its badge and font. The text routines draw at a cursor kept for each
 * box (gpicAnswerCurX/Y, in pixels). picAnswerLocate sets that cursor, and every character printed
 * moves it 16 px right. Special codes go through the shared special-character drawing, ordinary
 * runs through GDI text output, and each piece is logged with RecordTextAt.
 */
#include "runner/answerbox.h"

#include <algorithm>
#include <vector>

#include "engine/text/drawnchars.h"
#include "engine/text/glyphsheet.h"
#include "engine/text/printlog.h"
#include "engine/text/textout.h"
#include "platform/authoring.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/units.h"

#include "runner/frmPR.h"
#include "runner/state.h"

using namespace plat;

namespace {

// The cell of one character of an ordinary run in a fixed-pitch type: 16
// pixels, the advance of the boxes' own Courier New 20; a smaller
// fixed-pitch type keeps its own advance to the whole pixel, so that the
// longer texts it was chosen for fit in the box. 0 for a proportional type,
// which keeps its own letter widths.
int runCellWidth(const Canvas& c) {
    // Ten narrow and ten wide letters measure the same only in a fixed-pitch type.
    const int narrow = c.textWidthPixels("iiiiiiiiii"), wide = c.textWidthPixels("MMMMMMMMMM");
    if (wide <= 0) return 16;
    if (narrow != wide) return 0;
    // A 113 px "M" run gives int(11.8) = 11 px cells; the clamp keeps cells between 1 and 16 px.
    return std::clamp(int(wide / 10.0 + 0.5), 1, 16);
}

const FontSpec kTutorFont{"Courier New", 20, true};

PictureBox& box(int i) {
    // Only boxes 1 to 5 exist.
    if (i < 1 || i > 5) authoringError("", "picAnswer: box " + std::to_string(i));
    return *LessonWindow().picAnswer[size_t(i)];
}
Canvas& dc(int i) { return box(i).canvas(); }

// "TNR" in any letter case means Times New Roman; other names pass through unchanged.
std::string fontNameOf(const std::string& name) { return plat::upperCase(name) == "TNR" ? "Times New Roman" : name; }

// The special characters as the lesson window draws them, but for the
// arrow and the infinity sign, which come from the sheet, and the pi,
// set smaller at the top of the cell.
void drawSpecial(int i, unsigned char code, int x, int y) {
    Canvas& c = dc(i);
    // The lambdas bind the box number, so the shared drawing changes and restores this box's font
    // and sheet images.
    SpecialCharSurface s{c,
                         [i](double n) { picAnswerSetFontSize(i, n); },
                         [i] { picAnswerRestoreFontSize(i); },
                         [i] { picAnswerRestoreTutorFont(i); },
                         -2,
                         18,
                         [i](int k, int kx, int ky) { BltSpecialChar(k, kx, ky, 3, i); },
                         0,
                         16,
                         true};
    DrawSpecialChar(s, code, x, y);
    c.changed();
}

}  // namespace

void picAnswerSetParameters(int kind, double row, double col1, double col2, double col3, double width, double height,
                            double gap, const std::string& fontName, double fontSize, double yOffset) {
    gpicAnswerLayout = kind;
    gpicAnswerRow = row;
    gpicAnswerCol1 = col1;
    gpicAnswerCol2 = col2;
    gpicAnswerCol3 = col3;
    gpicAnswerWidth = width;
    gpicAnswerHeight = height;
    gpicAnswerGap = gap;
    gpicAnswerYOffset = yOffset;
    // An empty name gives Courier New, and a size of 0 gives 20.
    gpicAnswerFontName = fontName.empty() ? "Courier New" : fontNameOf(fontName);
    gpicAnswerFontSize = fontSize != 0 ? fontSize : 20;
    gpicAnswerParamsSet = 1;
}

double RowOrColumnInTwips(const std::string& which, double n) {
    const frmPR& w = LessonWindow();
    const std::string u = plat::upperCase(which);
    // Row n lies 5 px plus 25 px per row after row 2 below the panel's top, so row 4 is at 55 px.
    // Column n lies 16 px per column from the panel's left, so column 3 is at 48 px.
    if (u == "R") return topTwips(w.pnlLesson) + (5 + 25 * (n - 2)) * kTwipsPerPixel;
    if (u == "C") return leftTwips(w.pnlLesson) + (16 + 16 * (n - 1)) * kTwipsPerPixel;
    // Any selector other than R or C is an authoring error.
    authoringError("Function RowOrColumnInTwips: Improper parameter", "RowOrColumnInTwips");
}

void picAnswerInstallBadge(int b) {
    static const char letters[] = "ABCDE";
    // The badge picture: a light cyan strip with a dark blue disc at (116,16), and box b's letter
    // (box 1 gets A) in white Arial centred on it.
    Canvas pic(133, 33, colors::LightCyan);
    pic.fillStyle = fsSolid;
    pic.fillColor = colors::DarkBlue;
    pic.circle(116, 16, 14, colors::DarkBlue);
    const FontSpec f{"Arial", 14, true};
    // This 1x1 canvas only measures the letter.
    Canvas probe(1, 1);
    probe.font = f;
    const std::string s(1, letters[b - 1]);
    const int tw = probe.textWidthPixels(s), th = probe.textHeightPixels();
    gdi::TextOutWith(pic, 116 - tw / 2, 16 - th / 2, s, colors::White, f);
    dc(b).setPicture(pic.image());
}

void picAnswerLayout() {
    const int kind = gpicAnswerLayout;
    if (kind < 1 || kind > 4) authoringError("", "picAnswerLayout: layout kind " + std::to_string(kind));
    // Each row of boxes is one box height plus the gap, converted from pixels to twips.
    const double step = (gpicAnswerHeight + gpicAnswerGap) * kTwipsPerPixel;
    const double top0 = RowOrColumnInTwips("R", gpicAnswerRow);
    auto C = [](double n) { return RowOrColumnInTwips("C", n); };
    struct Place {
        double left, top;
    };
    std::array<Place, 6> p{};
    switch (kind) {
        case 1:
            for (int b = 1; b <= 5; ++b) p[size_t(b)] = {C(gpicAnswerCol1), top0 + (b - 1) * step};
            break;
        case 2:
        case 3:
            p[1] = {C(gpicAnswerCol1), top0};
            p[2] = {C(gpicAnswerCol2), top0};
            p[3] = {C(gpicAnswerCol1), top0 + step};
            p[4] = {C(gpicAnswerCol2), top0 + step};
            // Layout 2 puts the fifth box under the first column. Layout 3 centres it at column
            // (40 - width)/2 + 1, so a width of 10 gives column 16.
            p[5] = {kind == 2 ? C(gpicAnswerCol1) : C((40 - gpicAnswerWidth) / 2 + 1), top0 + 2 * step};
            break;
        case 4:
            p[1] = {C(gpicAnswerCol1), top0};
            p[2] = {C(gpicAnswerCol2), top0};
            p[3] = {C(gpicAnswerCol3), top0};
            p[4] = {C(gpicAnswerCol1), top0 + step};
            p[5] = {C(gpicAnswerCol2), top0 + step};
            break;
    }
    // Width is counted in 16 px character cells, height in pixels.
    const double w = gpicAnswerWidth * 16 * kTwipsPerPixel, h = gpicAnswerHeight * kTwipsPerPixel;
    // All five boxes are placed, but only the first gChoiceCount are drawn and shown below.
    for (int b = 1; b <= 5; ++b) box(b).setTwipsGeometry(p[size_t(b)].left, p[size_t(b)].top, w, h);

    if (gChoiceCount == 0) authoringError("gChoiceCount% hasn't been set!", "picAnswerLayout");
    for (int b = 1; b <= gChoiceCount; ++b) {
        PictureBox& pb = box(b);
        Canvas& c = pb.canvas();
        // The badge is built once, while the box has no picture; later layouts reuse it.
        if (c.picture().isNull()) picAnswerInstallBadge(b);
        c.cls();
        c.setScaleMode(smPixels);
        // Centres the 34 px badge vertically. A 45 px box gives 5.5, which rounds half-to-even to
        // 6.
        const int t = int(roundHalfEven((c.pixelHeight() - 34) / 2.0));
        // Copies the square around the badge's disc to x = 5, then covers the original with light
        // cyan.
        gdi::BitBlt(c, 5, t, 34, 34, c, 100, 0, gdi::SRCCOPY);
        gdi::FillRect(c, gdi::Rect{100, 0, 134, 34}, colors::LightCyan);
        c.changed();
        pb.show();
        // The font is set last, so later text uses the layout's font.
        picAnswerSetFont(b, gpicAnswerFontName, true, gpicAnswerFontSize);
    }
}

void picAnswerLocate(int i, double y, double x) {
    gpicAnswerCurX[size_t(i)] = int(roundHalfEven(x));
    // The layout's y offset is added on each locate, with y and offset rounded separately: 10.5
    // and 2.5 give 10 + 2 = 12.
    gpicAnswerCurY[size_t(i)] = int(roundHalfEven(y)) + int(roundHalfEven(gpicAnswerYOffset));
    Canvas& c = dc(i);
    c.currentX = gpicAnswerCurX[size_t(i)];
    c.currentY = gpicAnswerCurY[size_t(i)];
}

void picAnswerisPrint(int i, const std::string& text) {
    Canvas& c = dc(i);
    // Printing starts at the stored cursor, not wherever the canvas's own position was left.
    c.currentX = gpicAnswerCurX[size_t(i)];
    c.currentY = gpicAnswerCurY[size_t(i)];
    picAnswerisTextOut(i, text);
}

void picAnswerisPrints(int i, const std::string& text) { picAnswerisPrint(i, text); }

void picAnswerisTextOut(int i, const std::string& text) {
    PictureBox& pb = box(i);
    Canvas& c = pb.canvas();
    size_t k = 0;
    // Splits the text into single special codes and runs of ordinary characters. Each piece is
    // drawn at the cursor, the box is refreshed, and the cursor moves on.
    while (k < text.size()) {
        int x = gpicAnswerCurX[size_t(i)];
        const int y = gpicAnswerCurY[size_t(i)];
        const unsigned char ch = static_cast<unsigned char>(text[k]);
        if (IsSpecialCode(ch)) {
            drawSpecial(i, ch, x, y);
            RecordTextAt(c, std::string(1, char(ch)), x, y, 16);
            // A special character takes one 16 px cell.
            x += 16;
            ++k;
        } else {
            size_t e = k;
            while (e < text.size() && !IsSpecialCode(static_cast<unsigned char>(text[e]))) ++e;
            const std::string run = text.substr(k, e - k);
            c.currentX = x;
            c.currentY = y;
            // A fixed-pitch type stands one character to a cell; a text font
            // (the wide boxes' Times New Roman) keeps its own advances, so a
            // long choice fits its box. Either way the position moves on one
            // cell per character.
            if (const int cell = runCellWidth(c); cell > 0) {
                gdi::TextOutCells(c, x, y, run, cell);
                RecordTextAt(c, run, x, y, cell * int(run.size()));
            } else {
                gdi::TextOut(c, x, y, run);
                RecordTextAt(c, run, x, y, c.textWidthPixels(run));
            }
            x += 16 * int(run.size());
            k = e;
        }
        pb.Refresh();
        gpicAnswerCurX[size_t(i)] = x;
        gpicAnswerCurY[size_t(i)] = y;
    }
}

void picAnswerisPrintExponentExpression(int i, const std::string& text, int size) {
    const auto carets = std::count(text.begin(), text.end(), '^');
    // Each ^ toggles raised text on or off, so an odd count is an authoring error.
    if (carets % 2 != 0)
        authoringError(
            "An incorrect number of ^ characters appears in the string \nsupplied to SUB isPrintExponentExpression",
            "picAnswerisPrintExponentExpression");
    // Without carets, the text is printed whole, so a run is drawn in one call instead of
    // character by character.
    if (carets == 0) {
        picAnswerisPrint(i, text);
        return;
    }
    std::vector<std::pair<char, bool>> kept;
    bool raised = false;
    for (char ch : text) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        // At most 40 characters are kept; the rest are dropped. For example, "x^2^+1" gives x, a
        // raised 2, then +, 1.
        if (kept.size() < 40) kept.emplace_back(ch, raised);
    }
    for (const auto& [ch, up] : kept) {
        if (up)
            picAnswerisPrintExponent1(i, std::string(1, ch), size);
        else
            picAnswerisPrints(i, std::string(1, ch));
    }
}

void picAnswerisPrintExponent1(int i, const std::string& text, int size) {
    // Sizes 11 and 13 pass this check but match no case below, so they print with the font and
    // position unchanged.
    if (size < 10 || size > 15) authoringError("", "picAnswerisPrintExponent1: size " + std::to_string(size));
    const int x0 = gpicAnswerCurX[size_t(i)], y0 = gpicAnswerCurY[size_t(i)];
    for (size_t k = 0; k < text.size(); ++k) {
        const int x = gpicAnswerCurX[size_t(i)], y = gpicAnswerCurY[size_t(i)];
        // Each size has its own shift of the cursor, passed to picAnswerLocate before the
        // character is printed.
        switch (size) {
            case 10:
                picAnswerSetFontSize(i, 10);
                picAnswerLocate(i, y + 1, x + 1);
                break;
            case 12:
                picAnswerSetFontSize(i, 12);
                picAnswerLocate(i, y - 7, x);
                break;
            case 14:
                picAnswerSetFontSize(i, 14);
                picAnswerLocate(i, y, x);
                break;
            case 15:
                picAnswerSetFontSize(i, 15);
                picAnswerLocate(i, y - 3, x);
                break;
            default: break;
        }
        picAnswerisPrints(i, text.substr(k, 1));
        picAnswerSetFontSize(i, 20);
        // After each character the size returns to 20, and the horizontal position returns to x0
        // plus 16 px per character printed.
        picAnswerLocate(i, y0, x0 + 16 * int(k + 1));
    }
}

void picAnswerSetFont(int i, const std::string& name, bool bold, double size) {
    Canvas& c = dc(i);
    // Sets the name (with TNR mapped), boldness and size; other font settings stay as they were.
    c.font.name = fontNameOf(name);
    c.font.bold = bold;
    c.font.size = size;
}

void picAnswerSetFontSize(int i, double n) { dc(i).font.size = n; }
void picAnswerRestoreFontSize(int i) { dc(i).font.size = 20; }

void picAnswerRestoreTutorFont(int i) {
    Canvas& c = dc(i);
    // Restores the whole tutor font and black text, undoing any size or colour change.
    c.font = kTutorFont;
    c.foreColor = colors::Black;
}
