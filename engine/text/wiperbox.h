#pragma once
// The wiper box: a text panel laid over a band of the lesson panel, printed
// into with the wiper-box printers and wiped between steps of working.
#include "platform/color.h"

// Places the box over lesson row rp (its top edge), wdCols text columns
// wide (plus a spare column each side), htRows rows high (0: down to the top
// of lesson row 25), centred over the lesson panel; sets its colours, clears
// it and puts the print position at row 1, column 1. Visibility unchanged.
void wbPrepare(double rp, int wdCols, double htRows, plat::Color backColor, plat::Color foreColor);
// Clears the box, shows it, print position at row 1, column 1.
void wbShow();
// Hides the box; its image is kept.
void wbHide();
// Sweeps a black bar down the box, erasing behind it, then leaves the box
// empty and shown with the print position at row 1, column 1.
void wbWipe(int speed = 50);
