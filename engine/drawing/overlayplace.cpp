/*
 * Converts grid rows and columns into window twips for overlays over the lesson panel and slides
 * an overlay one pixel per step. MoveOverlay covers one axis fully and then the other, refreshing
 * the panel after each step and pacing the steps against a running deadline built from StepDelay.
 */
#include "engine/drawing/overlayplace.h"

#include <QWidget>
#include <cmath>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "platform/authoring.h"
#include "platform/clock.h"
#include "platform/picturebox.h"
#include "engine/surfaces.h"

// The panel's left edge plus cp + 1 columns, without gLeft; OverlayTop below adds gTop and counts
// rows from 2.
double OverlayLeft(double cp) { return plat::leftTwips(Surfaces().pnlLesson) + (cp + 1) * gCellWidth * kTPPX; }

double OverlayTop(double rp) { return plat::topTwips(Surfaces().pnlLesson) + (gTop + (rp - 2) * gCellHeight) * kTPPY; }

void MoveOverlay(QWidget* w, double rows, double cols, std::string& first, int speed, const char* who) {
    if (rows == 0 && cols == 0) plat::authoringError("", std::string(who) + ": nothing to move");
    // With one axis zero, first is never read and horizontalFirst just picks the axis that has a
    // distance.
    bool horizontalFirst = cols != 0;
    if (rows != 0 && cols != 0) {
        for (char& ch : first)
            if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
        if (first == "H")
            horizontalFirst = true;
        else if (first == "V")
            horizontalFirst = false;
        else
            plat::authoringError("", std::string(who) + ": the first direction is neither H nor V");
    }
    // Steps are placed against a deadline so drawing time does not add up;
    // each step's delay is worked out from the speed unit then in force.
    std::int64_t deadline = plat::monotonicNs();
    auto move = [&](bool horizontal) {
        const double amount = horizontal ? cols : rows;
        if (amount == 0) return;
        // One step per pixel: 2 rows with ch 20 gives 40 steps, each moving the widget one pixel's
        // worth of twips in the sign of amount.
        const long n = plat::roundHalfEven(std::abs(amount) * (horizontal ? gCellWidth : gCellHeight));
        const double step = (amount < 0 ? -1 : 1) * (horizontal ? kTPPX : kTPPY);
        for (long k = 0; k < n; ++k) {
            const double left = plat::leftTwips(w), top = plat::topTwips(w);
            if (horizontal)
                plat::moveTwips(w, left + step, top);
            else
                plat::moveTwips(w, left, top + step);
            Surfaces().pnlLesson->Refresh();
            deadline += std::int64_t(std::llround(StepDelay(speed) * 1e9));
            WaitUntilNs(deadline);
        }
    };
    move(horizontalFirst);
    move(!horizontalFirst);
}
