#include "support/statement_checks.h"

#include <cstdint>
#include <string>
#include <vector>

#include "lessons/compound_interest/compound_interest.h"
#include "lessons/compound_interest/present_value.h"
#include "lessons/compound_interest/savings_daily_interest.h"
#include "engine/text/helpers.h"
#include "support/buying_check.h"

namespace statementchecks {

namespace {

// A student who counts the periods but not the rate per period, or the
// other way round, may take any choice that a number of the periods' row
// (or of the rate's column) of `table` gives on this problem: `gives(F)`
// is the answer, in cents, worked with the table number F. The key has
// both marks, a misread cell one or none.
template <class Gives>
std::vector<std::string> RowOrColumnMarks(const compound::RateTable& table, int n, int k, std::int64_t shown,
                                          Gives gives, const std::string& what) {
    std::vector<std::string> marks;
    for (int c = 1; c <= 11; ++c)
        if (gives(table.at(n, c)) == shown) {
            marks.push_back(what + " times a number of the periods' row");
            break;
        }
    for (int r = 1; r <= 50; ++r)
        if (gives(table.at(r, k)) == shown) {
            marks.push_back(what + " times a number of the rate's column");
            break;
        }
    return marks;
}

}  // namespace

void AddCompoundInterest(Checks& checks) {
    // At 10 % a year or less for at most 5 years the interest stays below
    // the deposit. Interest earned on interest comes on top of simple
    // interest at the same rate for the same time, and over these terms
    // (at most 5 % a half-year for 10 half-years) it adds less than the
    // simple interest would earn again at that rate for that time: the
    // compound interest lies a little above the simple interest, below it
    // times one plus the rate times the years.
    checks["COMPOUND INTEREST"] = {
        [](const LessonContent& lesson, const Visit&, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const CompoundInterest&>(lesson).p;
            const std::int64_t shown = buyingcheck::ParseCents(choice);
            if (shown <= 0) return "no interest earned";
            if (shown >= Cents(p.P)) return "interest as large as the deposit";
            const std::int64_t simple = Cents(p.P * p.R * p.Y / 100);
            if (shown <= simple) return "compound interest no more than simple interest";
            if (shown >= Cents(p.P * p.R * p.Y / 100 * (1 + p.R * p.Y / 100)))
                return "compound interest more than a little above simple interest";
            return "";
        },
        [](const LessonContent& lesson, const Visit&) -> std::vector<std::int64_t> {
            return {Cents(dynamic_cast<const CompoundInterest&>(lesson).p.P)};
        },
        // The rate and the years place every slip on the table.
        [](const LessonContent& lesson, const Visit&) -> std::string {
            const auto& p = dynamic_cast<const CompoundInterest&>(lesson).p;
            return std::to_string(int(p.R)) + "% for " + std::to_string(int(p.Y)) + " years";
        },
        {}};
    checks["COMPOUND INTEREST"].marks = [](const LessonContent& lesson, const Visit&, const std::string& choice) {
        const auto& ci = dynamic_cast<const CompoundInterest&>(lesson);
        const auto& p = ci.p;
        return RowOrColumnMarks(
            ci.table, int(p.N), p.k, buyingcheck::ParseCents(choice),
            [&p](double F) { return CentsIn(RoundCents(RoundCents(F * p.P) - p.P)); }, "the deposit");
    };
    // Under three months at 5 1/4 % a year: less than a year's interest; a
    // balance above the deposits.
    checks["SAVINGS ACCOUNTS: DAILY INTEREST"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const SavingsDailyInterest&>(lesson).p;
            const std::int64_t shown = buyingcheck::ParseCents(choice);
            const std::int64_t deposits = Cents(v.ProblemType == 2 ? p.P1 + p.P2 : p.P);
            const std::int64_t yearsInterest = deposits * 525 / 10000;
            if (v.ProblemType == 2) {
                if (shown <= deposits) return "a balance no larger than the deposits";
                if (shown >= deposits + yearsInterest) return "a balance with more than a year's interest";
                return "";
            }
            if (shown <= 0) return "no interest earned";
            if (shown >= yearsInterest) return "more than a year's interest";
            return "";
        },
        [](const LessonContent& lesson, const Visit& v) -> std::vector<std::int64_t> {
            const auto& p = dynamic_cast<const SavingsDailyInterest&>(lesson).p;
            if (v.ProblemType == 2) return {Cents(p.P1), Cents(p.P2)};
            return {Cents(p.P)};
        },
        // The days the money stays in place the key among its slips (a
        // day more or fewer, the days of a month).
        [](const LessonContent& lesson, const Visit& v) -> std::string {
            const auto& p = dynamic_cast<const SavingsDailyInterest&>(lesson).p;
            if (v.ProblemType == 2) return std::to_string(p.days1) + " and " + std::to_string(p.days2) + " days";
            return std::to_string(p.days) + " days";
        },
        {}};
    // The deposit grows to the cost, so it is less than the cost, and as it
    // earns interest on interest over more than one period it is less than
    // the cost discounted at simple interest; the business grows faster
    // than the account pays (12 or 16 % against 6 or 8 %), so its price
    // today is above its worth today.
    checks["PRESENT VALUE"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const PresentValue&>(lesson).p;
            const std::int64_t shown = buyingcheck::ParseCents(choice);
            if (v.ProblemType == 2) return shown > Cents(p.V) ? "" : "a price no higher than the worth today";
            if (shown <= 0 || shown >= Cents(p.FV)) return "a deposit outside zero to the cost";
            if (shown >= Cents(p.FV / (1 + p.R * p.Y / 100)))
                return "a deposit no less than the cost discounted at simple interest";
            return "";
        },
        [](const LessonContent& lesson, const Visit& v) -> std::vector<std::int64_t> {
            const auto& p = dynamic_cast<const PresentValue&>(lesson).p;
            return {Cents(v.ProblemType == 2 ? p.V : p.FV)};
        },
        // The rate and the years (and the business's growth) pick the
        // table's cells, and so where the key stands among its slips.
        [](const LessonContent& lesson, const Visit& v) -> std::string {
            const auto& p = dynamic_cast<const PresentValue&>(lesson).p;
            std::string text = std::to_string(int(p.R)) + "% for " + std::to_string(int(p.Y)) + " years";
            if (v.ProblemType == 2) text += ", growing " + std::to_string(int(p.G)) + "%";
            return text;
        },
        // The deposit for a purchase (type 1) from the present value table.
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::vector<std::string> {
            const auto& pv = dynamic_cast<const PresentValue&>(lesson);
            const auto& p = pv.p;
            if (v.ProblemType != 1) return {};
            return RowOrColumnMarks(
                pv.presentValueTable, int(p.N), compound::TableColumn(pv.presentValueTable, p.r),
                buyingcheck::ParseCents(choice), [&p](double F) { return CentsIn(RoundCents(F * p.FV)); }, "the cost");
        }};
}

}  // namespace statementchecks
