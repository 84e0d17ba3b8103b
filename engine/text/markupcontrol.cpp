/*
 * Prints lesson markup into a picture box. PrintMarkupInControl expands the times-sign, hard-blank
 * and line-break codes, splits the text into colour segments and hands each one to
 * WordWrapInControl. Only the first segment gets the caller's x and y. Each later segment passes
 * (-1, -1) and so continues from the print position that the previous segment stored in
 * gCurX/gCurY (lesson panel) or gwbCurX/gwbCurY (wiper box). WordWrapInControl sets the font for
 * one segment, wraps it word by word against a right limit, and restores the canvas font and
 * colour when it returns.
 */
#include "engine/text/markupcontrol.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/text/markuptext.h"
#include "engine/text/grid.h"
#include "engine/text/printlog.h"
#include "engine/text/exponent.h"
#include "engine/text/helpers.h"
#include "platform/authoring.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "engine/surfaces.h"

using plat::roundHalfEven;

namespace {
// Passed to authoringError when a colour code is malformed.
constexpr char kWhere[] = "PrintMarkupInControl";

// False when no surfaces are attached, so any control counts as neither the lesson panel nor the
// wiper box.
bool isLessonPanel(const plat::PictureBox* c) {
    const EngineSurfaces* s = AttachedSurfaces();
    return s && c == s->pnlLesson;
}
bool isWiperBox(const plat::PictureBox* c) {
    const EngineSurfaces* s = AttachedSurfaces();
    return s && c == s->picWiperBox;
}

// Starts with one empty word, so "" gives {""} and a trailing blank gives an empty last word; "a b
// " gives "a", "b", "".
std::vector<std::string> splitAtBlanks(const std::string& s) {
    std::vector<std::string> words(1);
    for (char c : s) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

// Font and colour of a control, kept while a segment prints.
struct SavedFont {
    plat::Canvas& c;
    plat::Color fore;
    std::string name;
    // Saved rounded half to even, so the restored size is always a whole number.
    double size;
    bool bold;
    explicit SavedFont(plat::Canvas& canvas)
        : c(canvas),
          fore(canvas.foreColor),
          name(canvas.font.name),
          size(double(roundHalfEven(canvas.font.size))),
          bold(canvas.font.bold) {}
    // Runs at every exit of WordWrapInControl, including the early return of the centring branch.
    ~SavedFont() {
        c.foreColor = fore;
        c.font.name = name;
        c.font.size = size;
        c.font.bold = bold;
    }
};
}  // namespace

void PrintMarkupInControl(plat::PictureBox* ctrl, const std::string& s, double x, double y, double rightMargin,
                          double leftX, double lineHeight, int centreVert, double centreOffset, plat::Color colr,
                          const std::string& fontName, bool bold, int fontSize) {
    // "\215\" a times sign, "\255\" a hard blank, "\13\" a line break.
    std::string t = CharCodesExpanded(s, {215, 255, 13});

    // A run opens with a colour and only "z" ends it; ten segments at most.
    std::vector<ColorSegment> segs = SplitColorSegments(t, colr, kWhere, {.paired = true, .maxSegments = 10});
    // SplitColorSegments always returns at least one segment, so back() is valid. A run closed by
    // "\z" at the very end leaves an empty default-colour segment, which is dropped here.
    if (segs.back().text.empty()) segs.pop_back();

    for (size_t k = 0; k < segs.size(); ++k) {
        // Later segments get (-1, -1) so they pick up where the previous segment's stored print
        // position ended.
        const bool first = k == 0;
        WordWrapInControl(ctrl, segs[k].text, first ? x : -1, first ? y : -1, rightMargin, leftX, lineHeight,
                          centreVert, centreOffset, segs[k].color, fontName, bold, fontSize);
    }
}

void WordWrapInControl(plat::PictureBox* ctrl, const std::string& s, double x, double y, double rightMargin,
                       double leftX, double lineHeight, int centreVert, double centreOffset, plat::Color colr,
                       const std::string& fontName, bool bold, int fontSize) {
    plat::Canvas& c = ctrl->canvas();
    const bool lesson = isLessonPanel(ctrl), wiper = isWiperBox(ctrl);
    SavedFont saved(c);
    c.foreColor = colr;
    c.font.name = fontName;
    c.font.size = fontSize;
    c.font.bold = bold;

    // Padding "\r" with blanks makes each line break a word of its own; CollapseSpaces then
    // removes the doubled blanks, so no empty words appear mid-text.
    std::string t = ReplaceAll(s, "\r", " \r ");
    t = CollapseSpaces(t);
    t = QuotesShown(std::move(t));

    // Only in the lesson panel and wiper box: 0 becomes 32 pixels and -n becomes n columns of 16
    // pixels, e.g. -3 gives 48.
    if ((lesson || wiper) && rightMargin <= 0) rightMargin = rightMargin < 0 ? 16 * std::abs(rightMargin) : 32;
    const double limit = c.scaleWidth() - rightMargin;
    const std::vector<std::string> words = splitAtBlanks(t);
    auto width = [&](const std::string& w) { return c.textWidth(w); };
    auto newLine = [&] {
        c.currentX = leftX;
        c.currentY += lineHeight;
    };

    // Two passes. The first prints in the back colour, which leaves nothing visible, just to
    // measure the block: y=100 ending at currentY=150 with lineHeight 25 gives height 75. In a
    // 400-pixel box that puts the top at centreOffset + 162.5. Both passes only wrap and print
    // words, and this branch leaves the stored print positions as they were.
    if (centreVert != 0) {
        const plat::Color keep = c.foreColor;
        auto pass = [&](double top) {
            c.currentX = x;
            c.currentY = top;
            for (const std::string& w : words) {
                if (c.currentX + width(w) > limit) newLine();
                PrintAtCurrent(c, HardBlanksShown(w) + " ");
            }
        };
        c.foreColor = c.backColor();
        pass(y);
        const double height = (c.currentY - y) + lineHeight;
        const double top = centreOffset + (c.scaleHeight() - height) / 2;
        c.foreColor = keep;
        pass(top);
        ctrl->Refresh();
        return;
    }

    // (-1, -1) resumes at the stored print position; any other control raises an authoring error.
    if (x == -1 && y == -1) {
        if (lesson) {
            x = gCurX;
            y = gCurY;
        } else if (wiper) {
            x = gwbCurX;
            y = gwbCurY;
        } else {
            plat::authoringError("", "WordWrapInControl");
        }
    } else if (x < 0 && y < 0) {
        x = leftX;
        y = c.currentY + plat::Int(std::abs(y) * lineHeight);
    }
    c.currentX = x;
    c.currentY = y;

    // Kept across words, so the raised state carries from one word to the next.
    bool raised = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool last = i + 1 == words.size();
        if (w == "\r") {
            newLine();
            continue;
        }
        // The width check leaves out the trailing blank. A word wider than a whole line still
        // prints after the break and runs past the limit.
        if (c.currentX + width(w) > limit) newLine();
        // The empty word left by a trailing blank prints nothing.
        if (w.empty() && last) continue;
        if (w.find('^') == std::string::npos) {
            // The last word gets no trailing blank, so the print position ends right after it.
            PrintAtCurrent(c, HardBlanksShown(w) + (last ? "" : " "));
            continue;
        }
        if (CountChar(w, "^") % 2 != 0) plat::authoringError("", "WordWrapInControl");
        // Each caret toggles the raised state: opening a run drops the font 4 points and lifts the
        // pen 4 pixels, closing reverses both. Characters print one by one, so a word like "x^2^"
        // prints x normally and 2 smaller and higher.
        for (char ch : w) {
            if (ch == '^') {
                const bool on = !raised;
                c.font.size += on ? -4 : 4;
                c.currentY += on ? -4 : 4;
                raised = on;
                continue;
            }
            PrintAtCurrent(c, HardBlanksShown(std::string(1, ch)));
        }
        PrintAtCurrent(c, " ");
    }

    // Rounded to whole pixels so the next segment or call continues from here.
    if (lesson) {
        gCurX = int(roundHalfEven(c.currentX));
        gCurY = int(roundHalfEven(c.currentY));
    } else if (wiper) {
        gwbCurX = int(roundHalfEven(c.currentX));
        gwbCurY = int(roundHalfEven(c.currentY));
    }
    ctrl->Refresh();
}

void PrintStatement(const std::string& text, const StatementStyle& style) {
    // A positive row moves the print position first; either way printing starts from the print
    // position, with later lines at x=16.
    if (style.row > 0) Locate(style.row, 1);
    PrintMarkupInControl(Surfaces().pnlLesson, text, -1, -1, style.rightMargin, 16, style.lineHeight, 0, 0,
                         style.colour, "Arial", true, style.fontSize);
}

void wbArialPrint(const std::string& s, int fontSize) {
    // A rightMargin of 0 becomes 32 pixels in the wiper box.
    PrintMarkupInControl(Surfaces().picWiperBox, s, -1, -1, 0, 16, 25, 0, 0, plat::colors::Black, "Arial", true,
                         fontSize);
}
