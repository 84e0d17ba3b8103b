/*
 * Builds each interest table once, on first use, and turns it into a printable sheet or a lookup
 * record that a problem reports. It also draws the people named in statements and adds the shared
 * steps of the worked solutions. Both rate tables come from one filler that writes the rates into
 * row 0 and then the rounded values; TableColumn searches that same row. Formula sets the mark
 * that the lines written after it with TextBelowMark hang from, so each formula step must be
 * pushed before its worked lines.
 */
#include "lessons/compound_interest/common.h"

#include <cmath>

#include "engine/drawing/lines.h"
#include "engine/text/fractions.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "lessons/table_text.h"
#include "engine/text/wiperbox.h"
#include "platform/authoring.h"
#include "runner/answers.h"
#include "runner/random.h"
#include "runner/state.h"

namespace compound {

// Slot 0 is never read by the fillers, whose loops start at k = 1, so row 0, column 0 of every
// table stays 0.
const std::array<double, 12>& TableRates() {
    static const std::array<double, 12> r{0, .01, .015, .02, .025, .03, .04, .05, .06, .08, .10, .12};
    return r;
}

namespace {
template <class Value>
void fillRateTable(RateTable& t, Value value) {
    // Row 0 holds exact copies of these doubles, so TableColumn's == test matches a percent only
    // if ratePercent / 100 gives the same double.
    for (int k = 1; k <= 11; ++k) t.v[0][size_t(k)] = TableRates()[size_t(k)];
    // Rate .03 and n = 6: 1.03^6 = 1.1940523, stored as 1.19405.
    for (int n = 1; n <= 50; ++n)
        for (int k = 1; k <= 11; ++k) t.v[size_t(n)][size_t(k)] = RoundTo(value(t.v[0][size_t(k)], n), 5);
}
}  // namespace

const RateTable& CompoundInterestTable() {
    // A function-local static is initialized once, on the first call, by running the lambda; every
    // later call returns that same table.
    static const RateTable table = [] {
        RateTable x;
        fillRateTable(x, [](double i, int n) { return std::pow(1 + i, n); });
        return x;
    }();
    return table;
}

const RateTable& PresentValueTable() {
    static const RateTable table = [] {
        RateTable x;
        // Rate .05 and n = 10: 1 / 1.6288946 = 0.6139133, stored as 0.61391.
        fillRateTable(x, [](double i, int n) { return 1 / std::pow(1 + i, n); });
        return x;
    }();
    return table;
}

int TableColumn(const RateTable& t, double ratePercent) {
    const double rate = ratePercent / 100;
    for (int k = 1; k <= 11; ++k)
        if (t.v[0][size_t(k)] == rate) return k;
    plat::authoringError("No table column for the rate " + PercentText(ratePercent), "TableColumn");
}

const DailyTable& DailyCompoundInterestTable() {
    static const DailyTable table = [] {
        DailyTable x;
        // Day 1 is 1 + 0.0525 / 365 = 1.000143836 to nine places; slot 0 is left at 0.
        for (int n = 1; n <= 90; ++n) x.v[size_t(n)] = RoundTo(std::pow(1 + 0.0525 / kExactYearDays, n), 9);
        return x;
    }();
    return table;
}

bool OnTableGrid(double amount, double base) {
    // With a base of 10000, per is 0.1, so one step of the fifth decimal moves the amount by ten
    // cents.
    const double per = base / 100000;  // dollars per unit of a table number's last place
    const long long cents = RoundHalfAway(amount * 100);
    // The rounded amount can land one grid step off the nearest multiple, so the neighbours j - 1
    // and j + 1 are tried as well.
    const long long j = RoundHalfAway(amount / per);
    for (long long d = -1; d <= 1; ++d)
        if (RoundHalfAway(double(j + d) * per * 100) == cents) return true;
    return false;
}

plat::RefTable RateTableSheet(const RateTable& t, const std::string& title) {
    plat::RefTable sheet;
    sheet.title = title;
    sheet.corner = "Periods";
    // The headers are the row-0 rates times 100, so they show the same rates TableColumn matches.
    for (int k = 1; k <= 11; ++k) sheet.columns.push_back(TablePercent(t.at(0, k) * 100));
    for (int n = 1; n <= 50; ++n) {
        sheet.rows.push_back(std::to_string(n));
        auto& row = sheet.cells.emplace_back();
        for (int k = 1; k <= 11; ++k) row.push_back(FixedDecimals(t.at(n, k), 5));
    }
    // Only the present value title gets the present value note; any other title gets the compound
    // amount note.
    sheet.notes = {title == kPresentValueTitle ? "The present value of $1 due after n periods, by rate per period."
                                               : "The compound amount of $1 after n periods, by rate per period."};
    return sheet;
}

plat::RefTable DailyTableSheet(const DailyTable& t) {
    plat::RefTable sheet;
    sheet.title = kDailyTitle;
    sheet.corner = "Days";
    sheet.columns = {TablePercent(kDailyRatePercent)};
    for (int n = 1; n <= 90; ++n) {
        sheet.rows.push_back(std::to_string(n));
        sheet.cells.push_back({FixedDecimals(t.at(n), 9)});
    }
    sheet.notes = {"The compound amount of $1 after n days at " + TablePercent(kDailyRatePercent) +
                   " a year compounded daily (365-day year)."};
    return sheet;
}

plat::TableLookup RateTableLookup(const std::string& title, double n, double ratePercent, double value) {
    // The record's fields are given in order: the table's title, the row, the column and the
    // value, each as text.
    return {title, NumberText(n), TablePercent(ratePercent), NumberText(value)};
}

plat::TableLookup DailyTableLookup(int days, double value) {
    return {kDailyTitle, std::to_string(days), TablePercent(kDailyRatePercent), NumberText(value)};
}

const std::array<std::string, 7>& FirstNames() {
    static const std::array<std::string, 7> t{"", "Thomas", "Richard", "Earnest", "Susan", "Janet", "Mary"};
    return t;
}

const std::array<std::string, 7>& LastNames() {
    static const std::array<std::string, 7> t{"", "Baker", "Amante", "Lopez", "Brisson", "O'Brian", "Larson"};
    return t;
}

Person PickPerson() {
    Person p;
    const int i = int(Rand(1, 6));
    // Draws 4 to 6 are the three women of FirstNames, so the pronouns follow the first name; the
    // last name does not affect them.
    if (i >= 4) {
        p.he = "she";
        p.his = "her";
        p.He = "She";
    }
    const int j = int(Rand(1, 6));
    p.name = FirstNames()[size_t(i)] + " " + LastNames()[size_t(j)];
    return p;
}

solution::Step Formula(double row, double col, const std::string& head, const std::string& rest, int size) {
    return {solution::ThenMark(solution::Text(head, row, col, plat::colors::Yellow, size)),
            solution::TextBelowMark(rest, 0, plat::colors::Yellow, size)};
}

void Append(solution::Step& to, const solution::Step& from) { to.insert(to.end(), from.begin(), from.end()); }

void AppendCompoundAmountSteps(Solution& s, const std::string& head, double principal, double number, double amount) {
    const std::string P = FormatMoney(principal);
    solution::Step step{
        solution::WiperText("The number in the table represents the compound amount for a principal of $1.  "
                            "To find the compound amount in this problem, let's use the formula shown above.  "
                            "The principal is equal to " +
                                P + ".",
                            15)};
    // The explanation and the formula go into one step, so they appear together; the arithmetic
    // follows as its own step.
    Append(step, Formula(14, 4, head, "  =  Principal \\215\\ Number from table", 16));
    s.steps.push_back(step);
    s.steps.push_back(
        {solution::TextBelowMark("  =  " + P + " \\215\\ " + NumberText(number) + " = " + FormatMoneyCents(amount), 1,
                                 plat::colors::White, 16)});
}

void AppendInterestSteps(Solution& s, double row, double below, double principal, double amount, double interest) {
    const std::string I = FormatMoneyCents(interest);
    solution::Step step{solution::WiperText("We can now find the interest earned using the formula above.", 15)};
    Append(step, Formula(row, 7, "Interest", "  =  Compound amount - Principal", 16));
    s.steps.push_back(step);
    s.steps.push_back(
        {solution::TextBelowMark("  =  " + FormatMoneyCents(amount) + "  -  " + FormatMoneyCents(principal) + " = " + I,
                                 below, plat::colors::White, 16)});
    s.steps.push_back({solution::WiperText("The interest earned is " + I + ".", 15)});
}

std::string ReadTableText(const std::string& table, const std::string& what, const std::string& r,
                          const std::string& N) {
    // A percent sign is added after r, so callers pass the rate without one.
    return "We can refer to " + table + " to find the number we will use to calculate the " + what +
           ".  Since the interest rate per period is " + r + "%, look in the table in the column labeled ~" + r +
           "%~.  " + "Then find the row corresponding to " + N + " periods.";
}

std::string TableNumberText(const std::string& r, const std::string& N, const std::string& F) {
    return "The number for ~" + r + "%~ and " + N + " periods " + "is \\r" + F + "\\z.";
}

}  // namespace compound
