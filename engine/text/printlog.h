#pragma once
// An optional record of what the proportional-font printers put on a
// surface: one entry per piece of text, with where and how it was drawn.
// Nothing is recorded unless a reader installs a log (tests do, to check
// positions and wrap points without reading glyph pixels).
#include <string>
#include <vector>

#include "platform/canvas.h"

struct PrintedPiece {
    const plat::Canvas* surface = nullptr;
    std::string text;  // as drawn
    int x = 0, y = 0;  // pixel of the text's top-left corner
    int width = 0;     // pixels
    double size = 0;   // points
    plat::Color color = 0;
};

inline std::vector<PrintedPiece>* gPrintLog = nullptr;

// Prints `text` at the canvas's current point in its current font and fore
// colour, leaving the current point right of the text, and records it.
void PrintAtCurrent(plat::Canvas& c, const std::string& text);
