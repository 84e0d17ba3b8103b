#pragma once
// Stacked fractions and two-line labels in the lesson panel, and short
// pieces of text in a chosen font placed at a grid position, centred on a
// row or right-aligned to a column. All work at the lesson print position
// and leave it just after what they printed.
#include <optional>
#include <string>

#include "platform/color.h"

// Row and column just after the last text of PrintFractionInFont2,
// PrintTextInFont or PrintTextInFont2.
inline float gFractionEndRow = 0;
inline float gFractionEndCol = 0;

// Fractions in the tutor font, built around the print position's row.
void isPrintFraction(const std::string& num, const std::string& den, std::optional<float> minWidth = {},
                     float barOffset = 0, float squeeze = 0);
void isPrintFractionNoBar(const std::string& num, const std::string& den, std::optional<float> minWidth = {},
                          float barOffset = 0, float squeeze = 0);

// Fractions in a chosen font; the second has no bar and reports its end.
void PrintFractionInFont(const std::string& num, const std::string& den, plat::Color colr, const std::string& fontName,
                         bool bold, int fontSize, std::optional<float> minWidth = {}, float barOffset = 0,
                         float squeeze = 0);
void PrintFractionInFont2(const std::string& num, const std::string& den, plat::Color colr, const std::string& fontName,
                          bool bold, int fontSize, std::optional<float> minWidth = {}, float barOffset = 0,
                          float squeeze = 0);

// One line in a chosen font: at row rp, column cp (cp 0: centred on the
// row; rp or cp below 1 as -1: at the print position), dy pixels lower.
void PrintTextInFont(const std::string& s, float rp, float cp, float dy, plat::Color colr, const std::string& fontName,
                     bool bold, int fontSize);
// One line ending at the right edge of column rightCol, then trail if given.
void PrintTextInFont2(const std::string& s, float rp, float rightCol, float dy, plat::Color colr,
                      const std::string& fontName, bool bold, int fontSize, std::optional<std::string> trail = {});
