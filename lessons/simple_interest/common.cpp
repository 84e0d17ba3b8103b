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
    using A = SolutionPiece;
    std::vector<std::string> out;
    for (const SolutionStep& step : steps)
        for (const SolutionPiece& p : step) switch (p.kind) {
            case A::Print: case A::ColourPrint: case A::Prints: case A::Wrap: case A::WrapStay: case A::Text:
                out.push_back(p.text);
                break;
            case A::TutorFraction: case A::Fraction:
                out.push_back(p.text + "/" + p.text2);
                break;
            default:
                break;
            }
    return out;
}

SolutionPiece PanelPrint(double row, double col, const std::string& text, plat::Color colour) {
    if (colour == kWhite) return solution::At(row, col, solution::Tutor(SolutionPiece::Print, text));
    return solution::At(row, col, solution::Tutor(SolutionPiece::ColourPrint, text, colour));
}

SolutionPiece PanelPrints(double row, double col, const std::string& text) {
    return solution::At(row, col, solution::Tutor(SolutionPiece::Prints, text));
}

SolutionPiece PanelWrap(double row, double col, const std::string& text, bool stayOnLine) {
    const SolutionPiece p = solution::Tutor(stayOnLine ? SolutionPiece::WrapStay : SolutionPiece::Wrap, text);
    return row > 0 ? solution::At(row, col, p) : p;
}

SolutionPiece PanelFraction(const std::string& num, const std::string& den, float squeeze) {
    return solution::TutorFraction(num, den, squeeze);
}

SolutionPiece FontText(const std::string& text, double row, double col, plat::Color colour, int size) {
    return solution::Text(text, row, col, colour, size);
}

SolutionPiece FontFraction(const std::string& num, const std::string& den, plat::Color colour, int size) {
    return solution::Fraction(num, den, colour, size, -0.1f, 0.3f);
}

SolutionPiece NotePosition() { return solution::Mark(); }

SolutionPiece FontTextBelowNoted(double rows, const std::string& text, plat::Color colour, int size) {
    return solution::TextBelowMark(text, rows, colour, size);
}

}  // namespace simple_interest
