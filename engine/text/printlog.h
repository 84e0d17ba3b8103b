#pragma once
// An optional record of what the printers put on a surface: one entry per
// piece of text, with where and how it was drawn. Nothing is recorded unless
// a reader installs a log; tests do, to check wrap points, colours and
// raised runs without reading glyph pixels.
//
// Who records:
//  - isTextOut and wbisTextOut (the tutor-font grids): one entry per run,
//    i.e. per stretch of plain characters and per special character, with
//    the grid row and column of the run's cell on that surface;
//  - PrintAtCurrent (the printers in proportional fonts): one entry per
//    piece, row and column left at 0;
//  - the box printer and the heading printers (comment boxes, headings):
//    one entry per run or per drawn layer, through RecordTextAt;
//  - the answer boxes' printer: one entry per run and per special
//    character, through RecordTextAt.
// Each entry also holds the pixel rows its characters paint. A second,
// optional watch hears of every erase (cell fills, erasing moves).
// `raised` tells the raised and lowered printers' characters apart from
// plain text (they set gPrintLogKind around their output).
//
// Use:
//   std::vector<PrintedPiece> log;
//   PrintLogScope scope(log);   // records until the scope ends
//   WordWrap("...");
//   log[0].row, log[0].col, log[0].text, log[0].color ...
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

struct PrintedPiece {
    const plat::Canvas* surface = nullptr;
    std::string text;  // as drawn (Windows-1252)
    int x = 0, y = 0;  // pixel of the text's top-left corner
    int width = 0;     // pixels
    double size = 0;   // points
    plat::Color color = 0;
    double row = 0, col = 0;        // grid position of (x, y) on a tutor-font surface
    int raised = 0;                 // 1 raised, -1 lowered, 0 plain
    int inkTop = 0, inkBottom = 0;  // pixel rows its characters paint (bottom exclusive)
};

// A rectangle a printer's cell fill or an erasing move left in the
// surface's background colour (pixels, right and bottom edges excluded).
// An erasing move of a block also names the block it carried: what lay in
// it went along, cut where the block's edge ran. A wipe names its strip
// where it started: what lay in the strip went along, the rest of the
// rectangle is left empty.
struct ErasedArea {
    const plat::Canvas* surface = nullptr;
    QRect rect;
    plat::Color color = 0;  // of the erased area
    QRect carried;          // the moved block where it started; empty for fills
    QRect strip;            // a wipe's strip where it started; empty for other erases
};

inline std::vector<PrintedPiece>* gPrintLog = nullptr;
// Kind of the characters being printed: set by the raised and lowered
// printers for the duration of one character.
inline int gPrintLogKind = 0;

inline void RecordPrint(const PrintedPiece& p) {
    if (gPrintLog) gPrintLog->push_back(p);
}

// Called after every erase while set (tests check what the erase left).
inline std::function<void(const ErasedArea&)> gEraseWatch;
inline void RecordErase(const plat::Canvas& c, const QRect& r, plat::Color color, const QRect& carried = {},
                        const QRect& strip = {}) {
    if (gEraseWatch && !r.isEmpty()) gEraseWatch(ErasedArea{&c, r, color, carried, strip});
}
// The same for a whole surface cleared to its back colour.
inline void RecordCleared(const plat::Canvas& c) {
    RecordErase(c, QRect(0, 0, c.pixelWidth(), c.pixelHeight()), c.backColor());
}

// Installs a log for the life of the scope (and puts back what was there).
class PrintLogScope {
public:
    explicit PrintLogScope(std::vector<PrintedPiece>& log) : saved_(gPrintLog) { gPrintLog = &log; }
    ~PrintLogScope() { gPrintLog = saved_; }
    PrintLogScope(const PrintLogScope&) = delete;
    PrintLogScope& operator=(const PrintLogScope&) = delete;

private:
    std::vector<PrintedPiece>* saved_;
};

// Sets gPrintLogKind for the life of the scope.
struct PrintLogKindScope {
    int saved;
    explicit PrintLogKindScope(int k) : saved(gPrintLogKind) { gPrintLogKind = k; }
    ~PrintLogKindScope() { gPrintLogKind = saved; }
};

// Records `text` drawn in the canvas's current font and fore colour with its
// top-left corner at pixel (x, y), `width` pixels wide; the ink rows come
// from the font. Does nothing unless a log is installed.
void RecordTextAt(const plat::Canvas& c, const std::string& text, int x, int y, int width, double row = 0,
                  double col = 0);

// Prints `text` at the canvas's current point in its current font and fore
// colour, leaving the current point right of the text, and records it.
void PrintAtCurrent(plat::Canvas& c, const std::string& text);
