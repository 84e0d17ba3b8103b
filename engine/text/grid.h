#pragma once
// The character grid of the lesson panel and of the wiper box: conversions
// between grid positions and pixels, the line printers and line skipping of
// each surface. The grid's metrics, print positions, colours and fonts are
// in gridstate.h.
#include <string>

#include "engine/text/gridstate.h"

// Pixel of a grid position (rounded, halves to even).
int GridX(double cp);
int GridY(double rp);
int wbGridX(double cp);
int wbGridY(double rp);

void Locate(double rp, double cp);
void wbLocate(double rp, double cp);
void UpdateRowCol();
void wbUpdateRowCol();

// Line printers: without an argument, a new line.
void isPrint();
void isPrint(const std::string& s);
void wbisPrint();
void wbisPrint(const std::string& s);
void isPrints(const std::string& s);
void wbisPrints(const std::string& s);
void SkipLines();
void SkipLines(double n);
void wbSkipLines();
void wbSkipLines(double n);

// Fills the cells (unless don't-erase), then prints the text's runs at the
// print position, which does not move; see textout.h.
void isTextOut(const std::string& s);
void wbisTextOut(const std::string& s);
