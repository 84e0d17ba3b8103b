#include "lessons/loans/common.h"

#include <optional>

#include "engine/drawing/lines.h"
#include "engine/drawing/moves.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "platform/authoring.h"
#include "runner/answers.h"
#include "runner/frmPR.h"
#include "runner/random.h"

namespace loans {

SolutionAction WiperText(const std::string& text) { return {SolutionAction::WiperText, text}; }

SolutionAction WiperTextAt(double row, double col, const std::string& text) {
    SolutionAction a{SolutionAction::WiperTextAt, text};
    a.row = row;
    a.col = col;
    return a;
}

SolutionAction LessonLocate(double row, double col) {
    SolutionAction a{SolutionAction::LessonLocate};
    a.row = row;
    a.col = col;
    return a;
}

SolutionAction Label(const std::string& top, const std::string& bottom) {
    return Label(top, bottom, kYellow, 16, 0.5f);
}

SolutionAction Label(const std::string& top, const std::string& bottom, plat::Color colour, int size, float shift) {
    SolutionAction a{SolutionAction::Label, top, bottom};
    a.colour = colour;
    a.size = size;
    a.shift = shift;
    return a;
}

SolutionAction Words(const std::string& text, double row, double col, plat::Color colour, int size) {
    SolutionAction a{SolutionAction::Words, text};
    a.row = row;
    a.col = col;
    a.colour = colour;
    a.size = size;
    return a;
}

SolutionAction UnderFormula(const std::string& text, double rowOffset) {
    SolutionAction a = Words(text, rowOffset, 0, kWhite);
    a.underFormula = true;
    return a;
}

SolutionAction RightWords(const std::string& text, double row, double rightCol, plat::Color colour, int size,
                          const std::string& tail) {
    SolutionAction a = Words(text, row, rightCol, colour, size);
    a.kind = SolutionAction::RightWords;
    a.text2 = tail;
    return a;
}

SolutionAction Fraction(const std::string& num, const std::string& den, plat::Color colour) {
    return Fraction(num, den, colour, 16, -0.1f, 0.3f);
}

SolutionAction Fraction(const std::string& num, const std::string& den, plat::Color colour, int size, float barOffset,
                        float shift) {
    SolutionAction a{SolutionAction::Fraction, num, den};
    a.colour = colour;
    a.size = size;
    a.barOffset = barOffset;
    a.shift = shift;
    return a;
}

SolutionAction KeepPosition() { return {SolutionAction::KeepPosition}; }

SolutionAction SunkenBox(double row, double col, double row2, double col2, plat::Color colour) {
    SolutionAction a{SolutionAction::SunkenBox};
    a.row = row;
    a.col = col;
    a.row2 = row2;
    a.col2 = col2;
    a.colour = colour;
    return a;
}

SolutionAction SweepDown(double row, double distance, int speed, double height) {
    return SweepDownCols(row, 0, 0, distance, speed, height);
}

SolutionAction SweepDownCols(double row, double col, double width, double distance, int speed, double height) {
    SolutionAction a{SolutionAction::Sweep};
    a.row = row;
    a.col = col;
    a.width = width;
    a.distance = distance;
    a.speed = speed;
    a.height = height;
    return a;
}

namespace {
struct FormulaPosition {
    double row = 0, col = 0;
};

void perform(const SolutionAction& a, FormulaPosition& kept) {
    switch (a.kind) {
    case SolutionAction::WiperText:
        wbWipe();
        wbArialPrint(a.text, 15);
        break;
    case SolutionAction::WiperTextAt:
        wbLocate(a.row, a.col);
        wbArialPrint(a.text, 15);
        break;
    case SolutionAction::LessonLocate:
        Locate(a.row, a.col);
        break;
    case SolutionAction::Label:
        PrintFractionInFont2(a.text, a.text2, a.colour, "Arial", true, a.size, 0, 0, a.shift);
        break;
    case SolutionAction::Words:
        if (a.underFormula)
            PrintTextInFont(a.text, float(kept.row + a.row), float(kept.col), 3, a.colour, "Arial", true, a.size);
        else
            PrintTextInFont(a.text, float(a.row), float(a.col), 3, a.colour, "Arial", true, a.size);
        break;
    case SolutionAction::RightWords:
        PrintTextInFont2(a.text, float(a.row), float(a.col), 3, a.colour, "Arial", true, a.size,
                         a.text2.empty() ? std::nullopt : std::optional<std::string>(a.text2));
        break;
    case SolutionAction::Fraction:
        PrintFractionInFont(a.text, a.text2, a.colour, "Arial", true, a.size, 0, a.barOffset, a.shift);
        break;
    case SolutionAction::KeepPosition:
        kept.row = gFractionEndRow;
        kept.col = gFractionEndCol;
        break;
    case SolutionAction::SunkenBox:
        isDrawSunkenBox(a.row, a.col, a.row2, a.col2, a.colour);
        break;
    case SolutionAction::Sweep:
        if (a.width > 0)
            WipeAndEraseCols("D", a.row, a.col, a.width, a.distance, a.speed, a.height);
        else
            WipeAndErase("D", a.row, a.distance, a.speed, a.height);
        break;
    }
}
}  // namespace

void RunSolution(Visit& v, const Solution& s) {
    wbPrepare(s.wiperRow, 38, 0, kWhite, kBlack);
    wbShow();
    FormulaPosition kept;
    for (const SolutionStep& step : s.steps) {
        for (const SolutionAction& a : step) perform(a, kept);
        v.Continue();
    }
}

void PrintStatement(const std::string& text, int size) {
    Locate(4.5, 1);
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 32, 16, 25, 0, 0, kWhite, "Arial", true, size);
}

void MakeVariationChoices(Visit& v, double answer) {
    auto& c = v.Choices;
    c[1] = FormatMoneyCents(answer);
    MakeDistinctChoices(
        [&] {
            for (int k = 2; k <= 4; ++k) c[size_t(k)] = FormatMoneyCents(RoundCents(RandomVariation(answer)));
        },
        c, 4,
        [&] {
            static const double factor[5] = {0, 0, 0.94, 1.03, 1.08};
            for (int k = 2; k <= 4; ++k) c[size_t(k)] = FormatMoneyCents(RoundCents(answer * factor[k]));
        });
    v.CorrectChoice = 1;
}

const std::string& LastWiperText(const Solution& s) {
    for (auto step = s.steps.rbegin(); step != s.steps.rend(); ++step)
        for (auto a = step->rbegin(); a != step->rend(); ++a)
            if (a->kind == SolutionAction::WiperText || a->kind == SolutionAction::WiperTextAt) return a->text;
    plat::authoringError("", "LastWiperText");
}

}  // namespace loans
