/*
 * Lays out and fills the print-cell box: scaled 0 to 100 each way, it holds a 3 x 3 grid of
 * picture cells with three column captions and three row captions, then takes centred text in
 * single cells and slides as a whole. picPrintCellBoxPrepare1 places, clears and shows the cells
 * and captions, so it runs before printing; picPrintCellBoxShow only shows and refreshes the box.
 */
#include "engine/drawing/printcells.h"

#include <QLabel>

#include "engine/drawing/overlayplace.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/picturebox.h"
#include "engine/surfaces.h"

namespace {
struct LabelLayout {
    double left, top, width, height;
    plat::Color colour;
    const char* text;
};
// Indexed by label number 1 to 6, entry 0 unused; labels 1 to 3 sit above the three cell columns
// and 4 to 6 left of the three cell rows, and withNewlines turns their carriage returns into line
// breaks.
const LabelLayout kLabels[7] = {
    {},
    {16, 2, 23, 25, plat::colors::Red, "Percent\rof acid"},
    {44, 1, 23, 25, plat::colors::Red, "\rQuantity"},
    {72, 2, 23, 25, plat::colors::Red, "Amount\rof acid"},
    {1, 29, 14, 22, plat::colors::Black, "Original"},
    {1, 54, 14, 22, plat::colors::Black, "Additive"},
    {1, 79, 14, 22, plat::colors::Black, "Final"},
};
// Cell i takes column (i - 1) % 3 and row (i - 1) / 3 of these: cell 5 sits at 44, 50.
constexpr double kCellLeft[3] = {16, 44, 72};
constexpr double kCellTop[3] = {25, 50, 75};

// Places a child of the box in the box's scale (children sit in its client area).
void placeInBox(plat::PictureBox* outer, QWidget* child, double left, double top, double width, double height) {
    const plat::Canvas& c = outer->canvas();
    const int b = outer->borderPixels();
    const int x = c.toPixelX(left), y = c.toPixelY(top);
    const int r = c.toPixelX(left + width), btm = c.toPixelY(top + height);
    // The size is the difference of the converted edges, not a converted width; picture-box
    // children also resync their canvas to the new size.
    child->setGeometry(b + x, b + y, r - x, btm - y);
    if (auto* pb = qobject_cast<plat::PictureBox*>(child)) pb->syncCanvasSize();
}

std::string withNewlines(const char* s) {
    std::string out(s);
    for (char& ch : out)
        if (ch == '\r') ch = '\n';
    return out;
}
}  // namespace

void picPrintCellBoxPrepare1(double rp) {
    const EngineSurfaces& f = Surfaces();
    plat::PictureBox* box = f.picPrintCellBox;
    // 38 columns by 7 rows, starting one column past where grid column 1 begins, at row rp.
    box->setTwipsGeometry(OverlayLeft(1), OverlayTop(rp), 38 * gCellWidth * kTPPX, 7 * gCellHeight * kTPPY);
    box->canvas().cls();
    // All 12 cells are cleared and hidden, but only 1 to 9 are placed and shown again below, so 10
    // to 12 stay hidden and empty.
    for (int i = 1; i <= 12; ++i) {
        plat::PictureBox* cell = f.picPrintCell[size_t(i)];
        cell->hide();
        cell->canvas().cls();
        cell->Refresh();
    }
    for (int i = 1; i <= 6; ++i) f.lblPrintCell[size_t(i)]->hide();
    // The 0 to 100 scale is set after sizing, so the placements below are fractions of the box
    // whatever its pixel size.
    box->canvas().setScale(0, 0, 100, 100);
    for (int i = 1; i <= 9; ++i) {
        plat::PictureBox* cell = f.picPrintCell[size_t(i)];
        placeInBox(box, cell, kCellLeft[(i - 1) % 3], kCellTop[(i - 1) / 3], 23, 20);
        cell->show();
    }
    for (int i = 1; i <= 6; ++i) {
        QLabel* l = f.lblPrintCell[size_t(i)];
        const LabelLayout& k = kLabels[i];
        placeInBox(box, l, k.left, k.top, k.width, k.height);
        plat::setForeColor(l, k.colour);
        plat::setCaption(l, withNewlines(k.text));
        plat::setFont(l, plat::FontSpec{"MS Sans Serif", 10, true});
        l->show();
    }
}

void picPrintCellBoxShow() {
    plat::PictureBox* box = Surfaces().picPrintCellBox;
    box->show();
    box->Refresh();
}

void picPrintCellBoxHide() { Surfaces().picPrintCellBox->hide(); }

void picPrintCellPrint(int n, const std::string& text, plat::Color colr) {
    const EngineSurfaces& f = Surfaces();
    // Accepts 1 to 12, cells 10 to 12 included although Prepare1 leaves them hidden.
    if (n < 1 || n > 12) plat::authoringError("", "picPrintCellPrint: no cell with this number");
    plat::PictureBox* cell = f.picPrintCell[size_t(n)];
    plat::Canvas& c = cell->canvas();
    c.foreColor = colr;
    // The cell stays in pixel scale afterwards; centring then works in pixels: a 60 x 20 cell with
    // text 40 x 12 prints from 10, 4.
    c.setScaleMode(plat::smPixels);
    c.currentX = (c.scaleWidth() - c.textWidth(text)) / 2;
    c.currentY = (c.scaleHeight() - c.textHeight(text)) / 2;
    c.print(text);
    f.picPrintCellBox->Refresh();
    cell->Refresh();
}

void picPrintCellBoxMove(double rows, double cols, std::string& first, int speed) {
    MoveOverlay(Surfaces().picPrintCellBox, rows, cols, first, speed, "picPrintCellBoxMove");
}

void picPrintCellBoxMove(double rows, double cols, const std::string& first, int speed) {
    // The copy gives MoveOverlay's in-place upper-casing a writable string, so callers can pass
    // literals.
    std::string f = first;
    picPrintCellBoxMove(rows, cols, f, speed);
}
