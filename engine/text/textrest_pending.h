#pragma once
// Drawing routines that the wiper box's wipe and the fraction bars call.
// The drawing module's own versions take their place when it lands; the
// bodies in textrest_pending.cpp only keep this part of the engine linking
// and usable.

// Filled bar across columns col1 to col2 from the middle of row rp down,
// thickness pixels, in the lesson window's fore colour.
void isDrawHorizLine(double rp, double col1, double col2, int thickness);

// One block of the wiper box moves one pixel per step.
void wbAnimCore(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp);
