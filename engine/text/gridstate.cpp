/*
 * Setters for the grid's global state that also apply it to the lesson panel's or wiper box's
 * canvas, each looked up through Surfaces() on every call. The colour setters write both the
 * canvas and the g* copy, which RestoreColor and the tutor-font restorers read or reset.
 */
#include "engine/text/gridstate.h"

#include <algorithm>

#include "engine/surfaces.h"

namespace {
// Both helpers dereference the surface pointers, so the surfaces must exist before any setter
// runs.
plat::Canvas& panel() { return Surfaces().pnlLesson->canvas(); }
plat::Canvas& wiper() { return Surfaces().picWiperBox->canvas(); }
}  // namespace

void SetColor(plat::Color colr) {
    panel().foreColor = colr;
    gForeColor = colr;
}
void wbSetColor(plat::Color colr) {
    wiper().foreColor = colr;
    gwbForeColor = colr;
}
void RestoreColor() { panel().foreColor = gForeColor; }
void wbSetBackColor(plat::Color colr) {
    gwbBackColor = colr;
    wiper().setBackColor(colr);
}
void SetFontSize(double size) { panel().font.size = size; }
void wbSetFontSize(double size) { wiper().font.size = size; }
void RestoreFontSize() { panel().font.size = 20; }
void wbRestoreFontSize() { wiper().font.size = 20; }

RowBand TextBand(const plat::FontSpec& font) {
    const plat::InkRows ink = plat::inkRows(font);
    RowBand b;
    // Widens the default 4..29: ink from row 2 to 27 gives 2..29.
    b.top = std::min(b.top, ink.top);
    b.bottom = std::max(b.bottom, ink.bottom);
    return b;
}

RowBand TutorBand() {
    static const RowBand band = [] {
        // A scratch canvas keeps the panel's font untouched; the band is worked out once.
        plat::Canvas scratch;
        SetTutorFont(scratch);
        return TextBand(scratch.font);
    }();
    return band;
}

void SetTutorFont(plat::Canvas& c) {
    c.font.name = "Courier New";
    c.font.bold = true;
    c.font.italic = false;
    c.font.size = 20;
    c.font.underline = false;
    c.font.strikethrough = false;
}

void RestoreTutorFont() {
    SetTutorFont(panel());
    panel().foreColor = plat::colors::White;
    gForeColor = plat::colors::White;
}
void wbRestoreTutorFont() {
    SetTutorFont(wiper());
    wiper().foreColor = plat::colors::Black;
    gwbForeColor = plat::colors::Black;
}
void SetDontEraseBackground() { gDontEraseBackground = 1; }
void ClearDontEraseBackground() { gDontEraseBackground = 0; }
void wbClearDontEraseBackground() { gwbDontEraseBackground = 0; }

void SetLessonFont(const std::string& fontName, bool bold, double size) {
    // Italic, underline and strikethrough keep their current values.
    plat::Canvas& c = panel();
    c.font.name = fontName;
    c.font.bold = bold;
    c.font.size = size;
}

void SetGridMetrics() {
    gCellHeight = 25;
    gCellWidth = 16;
    gLeft = 16;
    gTop = 5;
    gwbLeft = 16;
    gwbTop = 5;
}

void InitLessonMetrics() {
    SetLessonFont("Courier New", true, 20);
    SetGridMetrics();
    // The utility origin is set here only, not by SetGridMetrics.
    gpicUtilityLeft = 16;
    gpicUtilityTop = 5;
}
