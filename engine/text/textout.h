#pragma once
// Lowest printers of the tutor-font surfaces: the background band of the
// cells, then every character in its own cell.
#include <string>

inline int gSuppressPrint = 0;

void isTextOut(const std::string& s);
void wbisTextOut(const std::string& s);
