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

SolutionAction WiperText(const std::string& text) { return solution::WiperText(text, 15); }

SolutionAction WiperTextAt(double row, double col, const std::string& text) {
    return solution::WiperAt(row, col, text, 15);
}

SolutionAction LessonLocate(double row, double col) { return solution::Locate(row, col); }

SolutionAction Label(const std::string& top, const std::string& bottom) {
    return Label(top, bottom, kYellow, 16, 0.5f);
}

SolutionAction Label(const std::string& top, const std::string& bottom, plat::Color colour, int size, float shift) {
    return solution::Stacked(top, bottom, colour, size, shift);
}

SolutionAction Words(const std::string& text, double row, double col, plat::Color colour, int size) {
    return solution::Text(text, row, col, colour, size);
}

SolutionAction UnderFormula(const std::string& text, double rowOffset) {
    return solution::TextBelowMark(text, rowOffset, kWhite, 16);
}

SolutionAction RightWords(const std::string& text, double row, double rightCol, plat::Color colour, int size,
                          const std::string& tail) {
    return solution::TextRight(text, row, rightCol, colour, size, tail);
}

SolutionAction Fraction(const std::string& num, const std::string& den, plat::Color colour) {
    return Fraction(num, den, colour, 16, -0.1f, 0.3f);
}

SolutionAction Fraction(const std::string& num, const std::string& den, plat::Color colour, int size, float barOffset,
                        float shift) {
    return solution::Fraction(num, den, colour, size, barOffset, shift);
}

SolutionAction KeepPosition() { return solution::Mark(); }

SolutionAction SunkenBox(double row, double col, double row2, double col2, plat::Color colour) {
    return solution::SunkenBox(row, col, row2, col2, colour);
}

SolutionAction SweepDown(double row, double distance, int speed, double height) {
    return SweepDownCols(row, 0, 0, distance, speed, height);
}

SolutionAction SweepDownCols(double row, double col, double width, double distance, int speed, double height) {
    return solution::SweepDown(row, col, width, distance, speed, height);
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

}  // namespace loans
