#include "lessons/buying/common.h"

#include "engine/drawing/headings.h"
#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wordwrap.h"
#include "runner/frmPR.h"
#include "runner/random.h"

namespace buying {

std::string SeriesDiscount::Text() const {
    std::string s = NumberText(d[1]) + "/" + NumberText(d[2]);
    if (count != 2) s += "/" + NumberText(d[3]);
    return s;
}

double SeriesDiscount::NetCostEquivalent() const {
    double nce = 1;
    for (int k = 1; k <= count; ++k) nce = nce * (1 - d[size_t(k)] / 100.0);
    return nce;
}

void DrawSeriesDiscount(SeriesDiscount& s) {
    s.count = int(Rand(2, 3));
    if (s.count == 2) {
        int tries = 0;
        do {
            s.d[1] = 5 * int(Rand(3, 5));
            s.d[2] = 5 * int(Rand(1, 5));
        } while (s.d[2] > s.d[1] && ++tries < kMaxRedraws);
        if (s.d[2] > s.d[1]) s.d[2] = s.d[1];
    } else {
        s.d[1] = 5 * int(Rand(3, 5));
        s.d[2] = 5 * int(Rand(1, 3));
        s.d[3] = 5 * int(Rand(1, 3));
    }
}

const std::array<std::string, 13>& MonthAbbrev() {
    static const std::array<std::string, 13> t{"",     "Jan.", "Feb.", "Mar.", "Apr.", "May", "June",
                                               "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    return t;
}

const std::array<std::string, 13>& MonthFullName() {
    static const std::array<std::string, 13> t{"",     "January", "February",  "March",   "April",    "May", "June",
                                               "July", "August",  "September", "October", "November", "December"};
    return t;
}

const std::array<int, 13>& DaysInMonth() {
    static const std::array<int, 13> t{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return t;
}

std::string DateAfterDays(int month, int day, int days) {
    int n = day + days, m = month;
    // The draws keep every date within the year; a later date stays in
    // December rather than reading past the tables.
    while (m < 12 && n > DaysInMonth()[size_t(m)]) {
        n -= DaysInMonth()[size_t(m)];
        ++m;
    }
    return MonthAbbrev()[size_t(m)] + " " + std::to_string(n);
}

std::string PadToColumn(const std::string& text, const std::string& text2, int width) {
    const int pad = width - int(text.size()) - int(text2.size());
    return text + std::string(size_t(pad > 0 ? pad : 0), char(255)) + text2;
}

SolutionAction WiperFormula(double row, double col, const std::string& text, int size, double rightMargin) {
    return solution::WiperMarkup(row, col, text, kBlack, size, rightMargin);
}

SolutionAction LessonLine(double row, double col, const std::string& text) {
    return solution::At(row, col, solution::Tutor(SolutionAction::Wrap, text));
}

SolutionAction LessonLineStay(double row, double col, const std::string& text) {
    return solution::At(row, col, LessonLineOn(text));
}

SolutionAction LessonLineOn(const std::string& text) { return solution::Tutor(SolutionAction::WrapStay, text); }

void PrintStatement(const std::string& text, double rightMargin) {
    PrintMarkupInControl(LessonWindow().pnlLesson, text, -1, -1, rightMargin, 16, 25, 0, 0, kWhite, "Arial", true, 18);
}

std::string PercentText(int discount) { return NumberText(discount) + "%"; }
std::string DecimalText(int discount) { return NumberText(discount / 100.0); }
std::string ComplementText(int discount) { return NumberText(1 - discount / 100.0); }

void AppendComplementSteps(Solution& sol, const SeriesDiscount& s, const std::array<double, 4>& rows, int size) {
    static const char* const sentence[4] = {"", "The first discount is ", "The second discount is ",
                                            "The third discount is "};
    static const char* const label[4] = {"", "First Discount:  ", "Second Discount: ", "Third Discount:  "};
    sol.steps.push_back({WiperText("To find the net cost equivalent, we first find the \\rcomplement\\z (with respect to 1) "
                                   "of each single discount.  We find the complement by subtracting the discount (as a "
                                   "decimal) from 1.",
                                   size)});
    for (int k = 1; k <= s.count; ++k) {
        const int dk = s.d[size_t(k)];
        const std::string p = PercentText(dk), e = DecimalText(dk), c = ComplementText(dk);
        sol.steps.push_back({WiperText(sentence[k] + p + ".", size)});
        sol.steps.push_back({LessonLine(rows[size_t(k)], 1, label[k] + p)});
        sol.steps.push_back({WiperText(p + " as a decimal is " + e + ".  The complement of " + p + " is " + c +
                                           " since " + e + " + " + c + " = 1.",
                                       size)});
        sol.steps.push_back({LessonLine(rows[size_t(k)], 23, "Complement: " + c)});
    }
}

void AppendProductSteps(Solution& sol, const SeriesDiscount& s, double a, int size) {
    sol.steps.push_back({WiperText("We can find the net cost equivalent by multiplying the complements.", size)});
    std::string e = "Net Cost Equivalent = " + ComplementText(s.d[1]) + " \\141\\ " + ComplementText(s.d[2]);
    if (s.count == 3) e += " \\141\\ " + ComplementText(s.d[3]);
    sol.steps.push_back({LessonLine(a, 1, e)});
    sol.steps.push_back({LessonLine(a + 1, 21, "= " + NumberText(s.NetCostEquivalent()))});
}

SolutionStep DiscountBoxStep(double row2, const std::string& firstLine) {
    return {solution::SunkenBox(10.2, 24, row2, 38, plat::RGB(192, 255, 255)),
            solution::Heading(10.5, 28, "DISCOUNT", kBlueText, 16), DiscountLine(12, firstLine)};
}

SolutionAction DiscountLine(double row, const std::string& text) {
    return solution::Heading(row, 25.5, text, kBlueText, 14);
}

SolutionStep DiscountCalcStep(int percent, double invoiceAmount, double discount, int textSize, int formulaSize,
                              double rightMargin) {
    return {WiperText("We can calculate the discount as follows:", textSize),
            WiperFormula(3, 5,
                         "Discount = " + NumberText(percent / 100.0) + " " + std::string(1, char(215)) + " " +
                             FormatMoneyCents(invoiceAmount) + " = " + FormatMoneyCents(discount),
                         formulaSize, rightMargin)};
}

}  // namespace buying
