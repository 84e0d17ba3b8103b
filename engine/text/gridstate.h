#pragma once
// The state of the character grid of the lesson panel and of the wiper box:
// metrics and origins, the print position of each surface, margins, default
// colours, the tutor font and the don't-erase flags, and their setters.
// The printers that move over the grid are in grid.h.
#include <string>

#include "platform/color.h"
#include "platform/fonts.h"

namespace plat {
class Canvas;
}

// Grid metrics, set by InitLessonMetrics.
inline int gCellWidth = 16;
inline int gCellHeight = 25;
inline int gLeft = 16, gTop = 5;      // lesson panel: x of column 1, y of row 2
inline int gwbLeft = 16, gwbTop = 5;  // wiper box: x of column 1, y of row 1
inline int gpicUtilityLeft = 16, gpicUtilityTop = 5;

// Print positions (pixels of the top-left corner of the next cell).
inline int gCurX = 16, gCurY = 5;
inline int gwbCurX = 16, gwbCurY = 5;
inline float gCurCol = 1, gCurRow = 2;
inline float gwbCurCol = 1, gwbCurRow = 1;
inline int gCurXSaved = 16, gCurYSaved = 5;

// Margins, flags and colours.
inline int gRightMargin = 40;
inline int gwbCols = 1, gwbRows = 1;
inline int gStayOnLine = 0;
inline plat::Color gForeColor = plat::colors::White;
inline plat::Color gwbForeColor = plat::colors::Black;
inline plat::Color gwbBackColor = plat::colors::White;
inline int gDontEraseBackground = 0;
inline int gwbDontEraseBackground = 0;

// The pixel rows of a grid row that fills and erases cover, counted from
// the row's top (its print y). A cell's band is 25 rows from 4 below the
// top, widened to every row its characters paint: the tutor font's
// substitute paints ascenders and brackets from 2 below the top.
struct RowBand {
    int top = 4, bottom = 29;  // bottom exclusive
};
// The band of text in the font `font`.
RowBand TextBand(const plat::FontSpec& font);
// The band of the tutor font: what the grid's wipes and boxes cover.
RowBand TutorBand();

void SetColor(plat::Color colr);
void wbSetColor(plat::Color colr);
void RestoreColor();
void wbSetBackColor(plat::Color colr);
void SetFontSize(double size);
void wbSetFontSize(double size);
void RestoreFontSize();
void wbRestoreFontSize();
// "Courier New" 20 bold, plain otherwise.
void SetTutorFont(plat::Canvas& c);
void RestoreTutorFont();
void wbRestoreTutorFont();
void SetDontEraseBackground();
void ClearDontEraseBackground();
void wbClearDontEraseBackground();
void SetLessonFont(const std::string& fontName, bool bold, double size);
// The cells of the lesson grid and where the panel's and the wiper box's
// text begins.
void SetGridMetrics();
// The lesson font, the grid metrics and the utility box's text origin.
void InitLessonMetrics();
