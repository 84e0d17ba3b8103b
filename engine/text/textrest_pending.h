#pragma once
// Routines and state of neighbouring engine modules that the wiper box, the
// other-font word wrap, the control printers and the fractions call. Their
// owners' modules take their place when they land; the bodies in
// textrest_pending.cpp only keep this part of the engine linking and usable.
#include <string>

#include "engine/text/wordwrapstate.h"

// The lesson window's word wrap that stays on the line.
void WordWraps(const std::string& s);

// s with every run of blanks reduced to one blank.
std::string CollapseSpaces(const std::string& s);

// How many single characters of s equal ch (a longer ch never matches).
int CountChar(const std::string& s, const std::string& ch);

// Filled bar across columns col1 to col2 from the middle of row rp down,
// thickness pixels, in the lesson window's fore colour.
void isDrawHorizLine(double rp, double col1, double col2, int thickness);

// One block of the wiper box moves one pixel per step.
void wbAnimCore(double rp, double cp, double wd, double ht, int dr, double ds, int er, int sp);
