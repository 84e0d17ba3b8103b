#include "lessons/selling/common.h"

#include "engine/drawing/lines.h"
#include "engine/text/anybox.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "runner/frmPR.h"
#include "runner/random.h"

namespace selling {

const std::array<std::array<std::string, 3>, 7>& ItemNames() {
    static const std::array<std::array<std::string, 3>, 7> names = {{{},
                                                                     {"", "car tire", "car battery"},
                                                                     {"", "table lamp", "rocking chair"},
                                                                     {"", "printer cartridge", "paper shredder"},
                                                                     {"", "baseball mitt", "baseball bat"},
                                                                     {"", "coffee maker", "microwave"},
                                                                     {"", "men's shirt", "lady's blouse"}}};
    return names;
}

const char* const kTableRule =
    "When working with the cost-markup-selling price table above, remember "
    "that \\rcost plus markup equals selling price\\z.  This is true both for dollar amounts "
    "and percents.";

std::string PercentText(double percent) { return NumberText(percent) + "%"; }
std::string RateText(double percent) { return NumberText(percent / 100); }

std::string Pad7Money(double amount) {
    const std::string m = FormatMoneyCents(amount);
    return std::string(m.size() < 7 ? 7 - m.size() : 0, ' ') + m;
}

void PrintStatement(const std::string& text) {
    Locate(4.5, 1);
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 0, 16, 25, 0, 0, kWhite, "Arial", true, 18);
}

void ShowTable(const std::array<std::string, 4>& rows) {
    static const double row[4] = {0, 8.5, 10, 12};
    for (int k = 1; k <= 3; ++k) {
        Locate(row[k], 11);
        isPrint(rows[size_t(k)]);
    }
    isDrawHorizLine(11, 11, 28, 2);
}

void ConceptParagraph(const std::string& text) {
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, 32, 16, 25, 0, 0, kWhite, "Arial", true, 18);
}

void ConceptFormula(double row) {
    PrintTextInFont("Cost + Markup = Selling Price", float(row), 0, 3, kYellow, "Arial", true, 24);
}

int PercentOffset() {
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        const int d = int(RoundToMultiple(Rand(-15, 15), 5));
        if (d != 0) return d;
    }
    return 5;
}

namespace {
SolutionAction Make(SolutionAction::Kind kind, const std::string& text, const std::string& text2 = {}) {
    SolutionAction a;
    a.kind = kind;
    a.text = text;
    a.text2 = text2;
    return a;
}
}  // namespace

std::vector<std::string> Solution::Texts(SolutionAction::Kind kind) const {
    std::vector<std::string> out;
    for (const SolutionStep& step : steps)
        for (const SolutionAction& a : step)
            if (a.kind == kind) out.push_back(a.text);
    return out;
}

SolutionAction Wiper(const std::string& text) { return Make(SolutionAction::WiperText, text); }

SolutionAction RedFormula(double row) {
    SolutionAction a = Make(SolutionAction::WiperFormula, "Selling Price = Cost + Markup");
    a.row = row;
    a.col = 10;
    return a;
}

SolutionAction Line(double row, double col, const std::string& text) {
    SolutionAction a = Make(SolutionAction::Line, text);
    a.row = row;
    a.col = col;
    return a;
}

SolutionAction At(double row, double col) {
    SolutionAction a = Make(SolutionAction::At, "");
    a.row = row;
    a.col = col;
    return a;
}

SolutionAction On(const std::string& text) { return Make(SolutionAction::On, text); }
SolutionAction OnLine(const std::string& text) { return Make(SolutionAction::OnLine, text); }
SolutionAction OnWrap(const std::string& text) { return Make(SolutionAction::OnWrap, text); }
SolutionAction Fraction(const std::string& num, const std::string& den) {
    return Make(SolutionAction::Fraction, num, den);
}
SolutionAction Stacked(const std::string& top, const std::string& bottom) {
    return Make(SolutionAction::Stacked, top, bottom);
}

SolutionAction Yellow(double row, double col, const std::string& text) {
    SolutionAction a = Make(SolutionAction::Yellow, text);
    a.row = row;
    a.col = col;
    return a;
}

SolutionAction YellowAmount(double row, const std::string& text) { return Yellow(row, 29 - double(text.size()), text); }

SolutionAction Label(double row, double col, const std::string& text) {
    SolutionAction a = Make(SolutionAction::Label, text);
    a.row = row;
    a.col = col;
    return a;
}

SolutionAction ClearWork() { return Make(SolutionAction::ClearWork, ""); }

SolutionAction WiperLines(double row, double col, const std::string& text, plat::Color colour) {
    SolutionAction a = Make(SolutionAction::WiperLines, text);
    a.row = row;
    a.col = col;
    a.colour = colour;
    return a;
}

SolutionAction ClearRows(double row, double row2) {
    SolutionAction a = Make(SolutionAction::ClearRows, "");
    a.row = row;
    a.row2 = row2;
    return a;
}

SolutionAction Box(double row, double col, double row2, double col2) {
    SolutionAction a = Make(SolutionAction::Box, "");
    a.row = row;
    a.col = col;
    a.row2 = row2;
    a.col2 = col2;
    return a;
}

SolutionAction Rule(double row, double col, double col2) {
    SolutionAction a = Make(SolutionAction::Rule, "");
    a.row = row;
    a.col = col;
    a.col2 = col2;
    return a;
}

SolutionAction LineStay(double row, double col, const std::string& text) {
    SolutionAction a = Line(row, col, text);
    a.kind = SolutionAction::LineStay;
    return a;
}

namespace {
void perform(const SolutionAction& a) {
    switch (a.kind) {
        case SolutionAction::WiperText:
            wbWipe();
            wbArialPrint(a.text, 15);
            break;
        case SolutionAction::WiperFormula:
            wbLocate(a.row, a.col);
            PrintMarkupInControl(LessonWindow().picWiperBox, a.text, -1, -1, 0, 16, 25, 0, 0, kRed, "Arial", true, 15);
            break;
        case SolutionAction::Line:
            Locate(a.row, a.col);
            WordWrap(a.text);
            break;
        case SolutionAction::At:
            Locate(a.row, a.col);
            break;
        case SolutionAction::On:
            isPrints(a.text);
            break;
        case SolutionAction::OnLine:
            isPrint(a.text);
            break;
        case SolutionAction::OnWrap:
            WordWrap(a.text);
            break;
        case SolutionAction::Fraction:
            isPrintFraction(a.text, a.text2, 0, 0, 0.3f);
            break;
        case SolutionAction::Stacked:
            isPrintFractionNoBar(a.text, a.text2, 0, 0, 0.5f);
            break;
        case SolutionAction::Yellow:
            Locate(a.row, a.col);
            isColorPrint(a.text, kYellow);
            break;
        case SolutionAction::Label:
            Locate(a.row, a.col);
            PrintMarkupInControl(LessonWindow().pnlLesson, a.text, -1, -1, 0, 16, 25, 0, 0, kCyan, "Arial", true, 16);
            break;
        case SolutionAction::ClearWork:
            isDrawBoxFilled(13, 1, 19, 40, kPanelBlue);
            break;
        case SolutionAction::WiperLines:
            wbLocate(a.row, a.col);
            PrintMarkupInControl(LessonWindow().picWiperBox, a.text, -1, -1, 0, 16, 25, 0, 0, a.colour, "Arial", true,
                                 15);
            break;
        case SolutionAction::ClearRows:
            isDrawBoxFilled(a.row, 1, a.row2, 40, kPanelBlue);
            break;
        case SolutionAction::Box:
            isDrawBox(a.row, a.col, a.row2, a.col2, kWhite, 2);
            break;
        case SolutionAction::Rule:
            isDrawHorizLine(a.row, a.col, a.col2, 2);
            break;
        case SolutionAction::LineStay:
            Locate(a.row, a.col);
            WordWraps(a.text);
            break;
    }
}
}  // namespace

void RunSolution(Visit& v, const Solution& s) {
    wbPrepare(s.wiperRow, 38, 0, kWhite, kBlack);
    wbShow();
    for (const SolutionStep& step : s.steps) {
        for (const SolutionAction& a : step) perform(a);
        v.Continue();
    }
}

}  // namespace selling
