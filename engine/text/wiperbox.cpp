/*
 * Places, shows, hides and wipes the wiper box over the lesson panel. wbPrepare works out the
 * box's place in twips from the panel's geometry and the cell size, then sets it in pixels. wbWipe
 * draws a black bar at the box's top and slides it down with wbAnimCore while AnimationLock holds
 * gAnimating and keeps the speed frame disabled.
 */
#include "engine/text/wiperbox.h"

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/drawing/moves.h"
#include "platform/controls.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

namespace {
plat::PictureBox* box() { return Surfaces().picWiperBox; }

// Clears the gAnimating lock and enables the speed frame however the move
// ends (a lesson may leave its visit from inside the move's waits).
struct AnimationLock {
    AnimationLock() {
        gAnimating = 1;
        DisableAnimSpeed();
    }
    ~AnimationLock() {
        gAnimating = 0;
        EnableAnimSpeed();
    }
};
}  // namespace

void wbPrepare(double rp, int wdCols, double htRows, plat::Color backColor, plat::Color foreColor) {
    // Example: rp 10 with htRows 0 gives 15 rows.
    if (htRows == 0) htRows = 25 - rp;
    gwbCols = wdCols;
    gwbRows = int(roundHalfEven(htRows));

    const QWidget* panel = Surfaces().pnlLesson;
    const double tpp = plat::kTwipsPerPixel;
    const double panelLeft = plat::leftTwips(panel), panelTop = plat::topTwips(panel);
    const double panelWidth = plat::widthTwips(panel);
    const int W = wdCols + 2;
    // N is the panel's width in cells; left = panelLeft + (N - W) / 2 cells, so with N 41 and
    // wdCols 20 (W 22) the box starts 9.5 cells in.
    const double N = panelWidth / (gCellWidth * tpp);
    const double left = panelLeft + panelWidth * 0.5 * (N - W) / N;
    // Row rp counted the same way as the lesson panel's rows, row 2 starting at gTop.
    const double top = panelTop + (gTop + (rp - 2) * gCellHeight) * tpp;
    const double width = double(W) * gCellWidth * tpp;
    const double height = htRows * gCellHeight * tpp;

    plat::PictureBox* b = box();
    const int w = int(roundHalfEven(width / tpp)), h = int(roundHalfEven(height / tpp));
    b->setOuterGeometry(int(roundHalfEven(left / tpp)), int(roundHalfEven(top / tpp)), w, h);

    // The colours are set before cls, so the clear uses the new back colour.
    wbSetBackColor(backColor);
    wbSetColor(foreColor);
    b->canvas().cls();
    RecordCleared(b->canvas());
    wbLocate(1, 1);
}

void wbShow() {
    plat::PictureBox* b = box();
    b->canvas().cls();
    RecordCleared(b->canvas());
    b->show();
    b->Refresh();
    wbLocate(1, 1);
}

void wbHide() { box()->hide(); }

void wbWipe(int speed) {
    AnimationLock lock;
    plat::Canvas& c = box()->canvas();
    // A black bar from pixel x 6 to 5 short of the right edge, over rows 3 to 5, the part that
    // then slides down.
    c.line(6, 3, c.scaleWidth() - 5, 5, plat::colors::Black, plat::LineKind::FilledBox);
    box()->Refresh();
    // 0.7 and 0.2 rows as single-precision numbers: the strip starts at y 1.
    wbAnimCore(double(0.7f), 0, gwbCols + 2, double(0.2f), 2, gwbRows + 0.5, 1, speed);
    // Whatever the slide left is cleared before the print position returns to row 1, column 1.
    c.cls();
    RecordCleared(c);
    box()->Refresh();
    wbLocate(1, 1);
}
