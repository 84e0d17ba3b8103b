#include "lessons/simple_interest/common.h"

#include "engine/drawing/headings.h"
#include "engine/text/anybox.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "runner/frmPR.h"
#include "runner/random.h"
#include "runner/state.h"

namespace simple_interest {

const std::array<std::string, 13>& MonthNames() {
    static const std::array<std::string, 13> names = {"",     "January", "February",  "March",   "April",
                                                      "May",  "June",    "July",      "August",  "September",
                                                      "October", "November", "December"};
    return names;
}

double DrawRate() {
    static const double fraction[4] = {0, 0, 0.5, 0.25};
    const double whole = Rand(5, 12);
    return whole + fraction[RandWeighted(".5,.3,.2")];
}

double DrawMonths(double from) {
    for (int i = 0; i < kMaxRedraws; ++i) {
        const double months = RoundToMultiple(Rand(from, 18), 3);
        if (months != 12) return months;
    }
    return 9;
}

double DrawDays() { return RoundToMultiple(Rand(90, 210), 30); }

double DrawAmount(double lo, double hi) { return RoundToMultiple(Rand(lo, hi), 500); }

AnswerBoxParams FourBoxes(int row) {
    AnswerBoxParams a;
    a.layout = 2;
    a.row = row;
    a.col1 = 1;
    a.col2 = 21;
    a.col3 = 0;
    a.width = 17;
    a.height = 50;
    a.gap = 20;
    return a;
}

void PrintStatement(const std::string& text, double rightMargin) {
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, rightMargin, 16, 25, 0, 0, kWhite, "Arial", true, 18);
}

void ConceptParagraph(Visit& v, const std::string& text) {
    PrintStatement(text, 32);
    v.Continue();
    gScreenStarted = 0;
}

std::vector<std::string> Solution::PanelTexts() const {
    std::vector<std::string> out;
    for (const SolutionStep& step : steps)
        for (const SolutionPiece& p : step)
            if (p.where == SolutionPiece::Panel) out.push_back(p.text);
    return out;
}

SolutionPiece WiperText(const std::string& text, int size) {
    return {SolutionPiece::Wiper, text, [size](const std::string& text) {
                wbWipe();
                wbArialPrint(text, size);
            }};
}

SolutionPiece WiperAt(double row, double col, const std::string& text, int size) {
    return {SolutionPiece::Wiper, text, [=](const std::string& text) {
                wbLocate(row, col);
                wbArialPrint(text, size);
            }};
}

SolutionPiece PanelPrint(double row, double col, const std::string& text, plat::Color colour) {
    return {SolutionPiece::Panel, text, [=](const std::string& text) {
                Locate(row, col);
                if (colour == kWhite)
                    isPrint(text);
                else
                    isColorPrint(text, colour);
            }};
}

SolutionPiece PanelPrints(double row, double col, const std::string& text) {
    return {SolutionPiece::Panel, text, [=](const std::string& text) {
                Locate(row, col);
                isPrints(text);
            }};
}

SolutionPiece PanelWrap(double row, double col, const std::string& text, bool stayOnLine) {
    return {SolutionPiece::Panel, text, [=](const std::string& text) {
                if (row > 0) Locate(row, col);
                if (stayOnLine)
                    WordWraps(text);
                else
                    WordWrap(text);
            }};
}

SolutionPiece PanelFraction(const std::string& num, const std::string& den, float squeeze) {
    return {SolutionPiece::Panel, num + "/" + den, [=](const std::string&) { isPrintFraction(num, den, 0.0f, 0, squeeze); }};
}

SolutionPiece FontText(const std::string& text, double row, double col, plat::Color colour, int size) {
    return {SolutionPiece::Panel, text,
            [=](const std::string& text) {
                PrintTextInFont(text, float(row), float(col), 3, colour, "Arial", true, size);
            }};
}

SolutionPiece FontFraction(const std::string& num, const std::string& den, plat::Color colour, int size) {
    return {SolutionPiece::Panel, num + "/" + den,
            [=](const std::string&) { PrintFractionInFont(num, den, colour, "Arial", true, size, 0.0f, -0.1f, 0.3f); }};
}

namespace {
float notedRow = 0, notedCol = 0;
}

SolutionPiece NotePosition() {
    return {SolutionPiece::Drawing, "", [](const std::string&) {
                notedRow = gFractionEndRow;
                notedCol = gFractionEndCol;
            }};
}

SolutionPiece FontTextBelowNoted(double rows, const std::string& text, plat::Color colour, int size) {
    return {SolutionPiece::Panel, text,
            [=](const std::string& text) {
                PrintTextInFont(text, float(notedRow + rows), notedCol, 3, colour, "Arial", true, size);
            }};
}

SolutionPiece Draw(std::function<void()> draw) {
    return {SolutionPiece::Drawing, "", [draw = std::move(draw)](const std::string&) { draw(); }};
}

void RunSolution(Visit& v, const Solution& s) {
    wbPrepare(s.wiperRow, 38, 0, kWhite, kBlack);
    wbShow();
    for (const SolutionStep& step : s.steps) {
        for (const SolutionPiece& p : step) p.draw(p.text);
        v.Continue();
    }
}

}  // namespace simple_interest
