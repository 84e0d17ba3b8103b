#include "lessons/taxes_insurance/steps.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/drawing/lines.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "platform/authoring.h"
#include "runner/answers.h"
#include "runner/frmPR.h"
#include "runner/random.h"

namespace taxins {

AnswerBoxParams FourBoxes() {
    AnswerBoxParams p;
    p.layout = 2;
    p.row = 18;
    p.col1 = 1;
    p.col2 = 21;
    p.col3 = 0;
    p.width = 17;
    p.height = 50;
    p.gap = 20;
    return p;
}

std::vector<double> TableValues(const std::string& text, int count, const std::string& where) {
    // Each piece between commas is one number, written whole (no blanks).
    std::vector<double> values;
    values.reserve(size_t(count > 0 ? count : 0));
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        const char* comma = std::find(p, end, ',');
        double x = 0;
        const auto [stop, ec] = std::from_chars(p, comma, x);
        if (ec != std::errc() || stop != comma || p == comma) plat::authoringError("", where);
        values.push_back(x);
        if (comma == end) break;
        p = comma + 1;
    }
    if (int(values.size()) != count) plat::authoringError("", where);
    return values;
}

int MakeVariationChoices(Visit& v, double answer, bool wholeDollars) {
    auto& c = v.Choices;
    int fills = 0;
    const auto shown = [wholeDollars](double x) {
        const double cents = RoundCents(x);
        return FormatMoneyCents(wholeDollars ? std::floor(cents) : cents);
    };
    MakeDistinctChoices(
        [&] {
            ++fills;
            c[1] = FormatMoneyCents(answer);
            for (int k = 2; k <= 4; ++k) c[size_t(k)] = shown(RandomVariation(answer));
        },
        c, 4,
        [&] {
            static const double factor[5] = {0, 0, 0.95, 1.04, 0.92};
            for (int k = 2; k <= 4; ++k) c[size_t(k)] = shown(answer * factor[k]);
        });
    v.CorrectChoice = 1;
    return fills;
}

std::string CapitalizeFirst(const std::string& s) {
    if (s.empty()) return s;
    std::string t = s;
    t[0] = char(std::toupper(static_cast<unsigned char>(t[0])));
    return t;
}

std::vector<std::string> Solution::WiperTexts() const {
    std::vector<std::string> out;
    for (const Step& step : steps)
        for (const Action& a : step)
            if (a.kind == Action::Wiper || a.kind == Action::WiperAt) out.push_back(a.text);
    return out;
}

std::vector<const Action*> Solution::PanelTexts() const {
    std::vector<const Action*> out;
    for (const Step& step : steps)
        for (const Action& a : step)
            if (a.kind == Action::Text || a.kind == Action::TextRight || a.kind == Action::Stacked ||
                a.kind == Action::Fraction)
                out.push_back(&a);
    return out;
}

Action WiperText(const std::string& text, int size) {
    Action a;
    a.kind = Action::Wiper;
    a.text = text;
    a.size = size;
    return a;
}

Action WiperTextAt(double row, double col, const std::string& text, int size) {
    Action a = WiperText(text, size);
    a.kind = Action::WiperAt;
    a.row = row;
    a.col = col;
    return a;
}

Action PanelText(const std::string& text, double row, double col, plat::Color colour, int size, double dy) {
    Action a;
    a.kind = Action::Text;
    a.text = text;
    a.row = row;
    a.col = col;
    a.colour = colour;
    a.size = size;
    a.dy = dy;
    return a;
}

Action MarkedText(const std::string& text, double rowsBelow, plat::Color colour, int size, double dy) {
    Action a = PanelText(text, rowsBelow, 0, colour, size, dy);
    a.fromMark = true;
    return a;
}

Action RightText(const std::string& text, double row, double rightCol, plat::Color colour, int size, double dy) {
    Action a = PanelText(text, row, rightCol, colour, size, dy);
    a.kind = Action::TextRight;
    return a;
}

Action StackedLabel(const std::string& top, const std::string& bottom, double row, double col, plat::Color colour,
                    int size) {
    Action a = PanelText(top, row, col, colour, size, 0);
    a.kind = Action::Stacked;
    a.text2 = bottom;
    return a;
}

Action Rule(double row, double col, double col2, int thickness, plat::Color colour) {
    Action a = SunkenBox(row, col, row, col2, colour);
    a.kind = Action::Rule;
    a.thickness = thickness;
    return a;
}

Action TextHere(const std::string& text, plat::Color colour, int size, double dy) {
    Action a = PanelText(text, -1, -1, colour, size, dy);
    a.here = true;
    return a;
}

Action FractionHere(const std::string& top, const std::string& bottom, plat::Color colour, int size) {
    Action a = PanelText(top, -1, -1, colour, size, 0);
    a.kind = Action::Fraction;
    a.text2 = bottom;
    return a;
}

Action MarkFormula() {
    Action a;
    a.kind = Action::Mark;
    return a;
}

Action SunkenBox(double row, double col, double row2, double col2, plat::Color colour) {
    Action a;
    a.kind = Action::Box;
    a.row = row;
    a.col = col;
    a.row2 = row2;
    a.col2 = col2;
    a.colour = colour;
    return a;
}

namespace {
struct Mark {
    float row = 0, col = 0;
};

void perform(const Action& a, Mark& mark) {
    switch (a.kind) {
    case Action::Wiper:
        wbWipe();
        wbArialPrint(a.text, a.size);
        break;
    case Action::WiperAt:
        wbLocate(a.row, a.col);
        wbArialPrint(a.text, a.size);
        break;
    case Action::Text:
        if (a.here)
            PrintTextInFont(a.text, -1, -1, float(a.dy), a.colour, "Arial", true, a.size);
        else if (a.fromMark)
            PrintTextInFont(a.text, float(mark.row + a.row), mark.col, float(a.dy), a.colour, "Arial", true, a.size);
        else if (a.row < 0 && a.col < 0)
            // At the print position the last text left, whatever ran in between.
            PrintTextInFont(a.text, gFractionEndRow, gFractionEndCol, float(a.dy), a.colour, "Arial", true, a.size);
        else
            PrintTextInFont(a.text, float(a.row), float(a.col), float(a.dy), a.colour, "Arial", true, a.size);
        break;
    case Action::TextRight:
        PrintTextInFont2(a.text, float(a.row), float(a.col), float(a.dy), a.colour, "Arial", true, a.size);
        break;
    case Action::Stacked:
        if (a.row > 0) Locate(a.row, a.col);
        PrintFractionInFont2(a.text, a.text2, a.colour, "Arial", true, a.size, 0.0f, 0, 0.5f);
        break;
    case Action::Mark:
        mark.row = gFractionEndRow;
        mark.col = gFractionEndCol;
        break;
    case Action::Box:
        isDrawSunkenBox(a.row, a.col, a.row2, a.col2, a.colour);
        break;
    case Action::Rule:
        isDrawHorizLineWithColor(a.row, a.col, a.col2, a.thickness, a.colour);
        break;
    case Action::Fraction:
        PrintFractionInFont(a.text, a.text2, a.colour, "Arial", true, a.size, 0.0f, -0.1f, 0.3f);
        break;
    }
}
}  // namespace

void RunSolution(Visit& v, const Solution& s) {
    wbPrepare(s.wiperRow, 38, 0, kWhite, kBlack);
    wbShow();
    Mark mark;
    for (const Step& step : s.steps) {
        for (const Action& a : step) perform(a, mark);
        v.Continue();
    }
}

void PrintParagraph(const std::string& text, int size) {
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 32, 16, 25, 0, 0, kWhite, "Arial", true, size);
}

}  // namespace taxins
