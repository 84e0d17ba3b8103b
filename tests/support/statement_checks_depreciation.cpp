#include <cstdint>
#include <string>

#include "lessons/depreciation/declining_balance.h"
#include "lessons/depreciation/macrs.h"
#include "lessons/depreciation/straight_line.h"
#include "lessons/depreciation/sum_of_years_digits.h"
#include "lessons/depreciation/units_of_production.h"
#include "support/buying_check.h"
#include "support/statement_checks.h"

namespace statementchecks {

namespace {

std::int64_t Dollars(double d) { return std::int64_t(d) * 100; }

// A money choice within [low, high] (cents), or why not. `what` names it.
std::string MoneyWithin(const std::string& choice, std::int64_t low, std::int64_t high, const std::string& what) {
    const std::int64_t c = buyingcheck::ParseCents(choice);
    if (c < 0) return "not an amount of money";
    if (c < low) return what + " below " + buyingcheck::MoneyText(low, false);
    if (c > high) return what + " above " + buyingcheck::MoneyText(high, false);
    return "";
}

// The checks of a year's depreciation, a book value and an accumulated
// depreciation (types 2, 3 and 4 of every lesson of the unit): a year
// takes something and no more than can be depreciated at all; a book value
// stays between what the asset is worth at the end (salvage) and its cost;
// the depreciation so far is no more than cost less salvage.
std::string ScheduleAmountCheck(int type, const std::string& choice, double cost, double salvage) {
    const std::int64_t C = Dollars(cost), S = Dollars(salvage);
    switch (type) {
        case 2: return MoneyWithin(choice, 1, C - S, "a year's depreciation");
        case 3: return MoneyWithin(choice, S, C, "a book value");
        case 4: return MoneyWithin(choice, 1, C - S, "an accumulated depreciation");
        default: return "";
    }
}

// A rate "12.5%" between 0 and 100 percent.
std::string RateCheck(const std::string& choice) {
    if (choice.empty() || choice.back() != '%') return "not a percent";
    const std::int64_t hundredths = buyingcheck::ParseScaled(choice.substr(0, choice.size() - 1), 2);
    if (hundredths <= 0 || hundredths >= 10000) return "a rate outside 0% to 100%";
    return "";
}

// What places a key among an asset's answers before any working: the
// useful life (for MACRS the recovery period) and the year asked, the
// year's place in the life among them (a book value early in a long life
// lies high among the asset's other years' book values).
std::string LifeAndYear(const std::string& life, int years, int k) {
    std::string text = life + " " + std::to_string(years);
    if (k > 0) text += ", year " + std::to_string(k);
    return text;
}

}  // namespace

void AddDepreciation(Checks& checks) {
    checks["STRAIGHT LINE DEPRECIATION"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const StraightLineDepreciation&>(lesson).p;
            if (v.ProblemType == 1) return RateCheck(choice);
            return ScheduleAmountCheck(v.ProblemType, choice, p.cost, p.salvage);
        },
        {},
        [](const LessonContent& lesson, const Visit& v) {
            const auto& p = dynamic_cast<const StraightLineDepreciation&>(lesson).p;
            return LifeAndYear("life", p.life, v.ProblemType >= 3 ? p.k : 0);
        }};
    // A declining balance stops at the salvage value only in the year it
    // would fall below it: before that year no book value is the salvage
    // value, and no depreciation so far is all of cost less salvage.
    checks["DECLINING-BALANCE METHOD"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const DecliningBalanceDepreciation&>(lesson).p;
            if (v.ProblemType == 1) return RateCheck(choice);
            const std::string why = ScheduleAmountCheck(v.ProblemType, choice, p.cost, p.salvage);
            if (!why.empty() || v.ProblemType == 2) return why;
            const bool reached = p.bookValue[size_t(p.k)] <= p.salvage;
            const std::int64_t shown = buyingcheck::ParseCents(choice), C = Dollars(p.cost), S = Dollars(p.salvage);
            if (!reached && v.ProblemType == 3 && shown == S)
                return "a book value at the salvage value before the schedule reaches it";
            if (!reached && v.ProblemType == 4 && shown == C - S)
                return "all of cost less salvage depreciated before the schedule reaches the salvage value";
            return "";
        },
        {},
        [](const LessonContent& lesson, const Visit& v) {
            const auto& p = dynamic_cast<const DecliningBalanceDepreciation&>(lesson).p;
            return LifeAndYear("life", p.life, v.ProblemType >= 2 ? p.k : 0);
        }};
    checks["SUM-OF-THE-YEARS DIGITS METHOD"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const SumOfYearsDigitsDepreciation&>(lesson).p;
            if (v.ProblemType == 1) {
                // A year's share of the depreciable amount: a proper fraction.
                const size_t slash = choice.find('/');
                if (slash == std::string::npos) return "not a fraction";
                const int num = std::stoi(choice.substr(0, slash)), den = std::stoi(choice.substr(slash + 1));
                if (num <= 0 || num >= den) return "not a fraction between 0 and 1";
                return "";
            }
            return ScheduleAmountCheck(v.ProblemType, choice, p.cost, p.salvage);
        },
        {},
        [](const LessonContent& lesson, const Visit&) {
            const auto& p = dynamic_cast<const SumOfYearsDigitsDepreciation&>(lesson).p;
            return LifeAndYear("life", p.life, p.k);
        }};
    checks["UNITS-OF-PRODUCTION METHOD"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const UnitsOfProductionDepreciation&>(lesson).p;
            if (v.ProblemType == 1) {
                // A rate in thousandths of a dollar, above nothing and below
                // the cost.
                if (choice.size() < 2 || choice[0] != '$') return "not an amount of money";
                const std::int64_t mills = buyingcheck::ParseScaled(choice.substr(1), 3);
                if (mills <= 0) return "a rate of nothing";
                if (double(mills) >= 1000.0 * p.cost) return "a rate of the whole cost";
                return "";
            }
            return ScheduleAmountCheck(v.ProblemType, choice, p.cost, p.salvage);
        },
        {},
        // The year asked is always the second: what a student reads before
        // any working is whether there is a salvage value to take off (with
        // none, no slip of it can be among the choices).
        [](const LessonContent& lesson, const Visit&) {
            const auto& p = dynamic_cast<const UnitsOfProductionDepreciation&>(lesson).p;
            return std::string(p.salvage > 0 ? "a salvage value" : "no salvage value");
        }};
    checks["MACRS METHOD"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const MacrsDepreciation&>(lesson).p;
            if (v.ProblemType == 1) return RateCheck(choice);
            // Salvage value is ignored: a book value runs down to nothing.
            return ScheduleAmountCheck(v.ProblemType, choice, p.cost, 0);
        },
        {},
        [](const LessonContent& lesson, const Visit&) {
            const auto& p = dynamic_cast<const MacrsDepreciation&>(lesson).p;
            return LifeAndYear("recovery period", p.period, p.k);
        }};

    // The cost and the salvage (scrap, trade-in) value the statements print
    // (MACRS: the cost alone); a rate's statement prints none.
    auto costAndSalvage = [](double cost, double salvage, const Visit& v) {
        if (v.ProblemType == 1) return std::vector<std::int64_t>();
        return std::vector<std::int64_t>{Dollars(cost), Dollars(salvage)};
    };
    checks["STRAIGHT LINE DEPRECIATION"].printed = [costAndSalvage](const LessonContent& lesson, const Visit& v) {
        const auto& p = dynamic_cast<const StraightLineDepreciation&>(lesson).p;
        return costAndSalvage(p.cost, p.salvage, v);
    };
    checks["DECLINING-BALANCE METHOD"].printed = [costAndSalvage](const LessonContent& lesson, const Visit& v) {
        const auto& p = dynamic_cast<const DecliningBalanceDepreciation&>(lesson).p;
        return costAndSalvage(p.cost, p.salvage, v);
    };
    checks["SUM-OF-THE-YEARS DIGITS METHOD"].printed = [costAndSalvage](const LessonContent& lesson, const Visit& v) {
        const auto& p = dynamic_cast<const SumOfYearsDigitsDepreciation&>(lesson).p;
        return costAndSalvage(p.cost, p.salvage, v);
    };
    checks["UNITS-OF-PRODUCTION METHOD"].printed = [](const LessonContent& lesson, const Visit&) {
        const auto& p = dynamic_cast<const UnitsOfProductionDepreciation&>(lesson).p;
        return std::vector<std::int64_t>{Dollars(p.cost), Dollars(p.salvage)};
    };
    checks["MACRS METHOD"].printed = [](const LessonContent& lesson, const Visit& v) {
        if (v.ProblemType == 1) return std::vector<std::int64_t>();
        return std::vector<std::int64_t>{Dollars(dynamic_cast<const MacrsDepreciation&>(lesson).p.cost)};
    };
}

}  // namespace statementchecks
