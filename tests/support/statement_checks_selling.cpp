#include "support/statement_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lessons/selling/markdown.h"
#include "lessons/selling/markup.h"
#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "support/buying_check.h"
#include "support/selling_check.h"

namespace statementchecks {

namespace {

// What the markup lessons' statements let a student check. Type 1: a
// markup percent above 0 (and, of selling price, below 100). Type 2: the
// amounts keep the statement's relation (the cost and the selling price
// differ by the markup given, the cost above it; a selling price above the
// cost given). Type 3: every column of the table that the box completes
// adds up where it has two blanks or none (100% and the percent column of
// the first layout of markup on cost; the dollar column, whose given amount
// is the difference of the two found).
std::string MarkupCheck(const selling::MarkupProblem& p, int type, bool onCost, const std::string& choice) {
    using sellingcheck::AmountsIn;
    using sellingcheck::PercentsIn;
    const std::vector<std::int64_t> amounts = AmountsIn(choice);
    const std::vector<int> percents = PercentsIn(choice);
    const std::int64_t C = Cents(p.cost), M = Cents(p.markup), S = Cents(p.price);
    if (type == 1) {
        if (percents.size() != 1) return "not one percent";
        if (percents[0] <= 0 || (!onCost && percents[0] >= 100)) return "a markup percent out of its range";
        return "";
    }
    if (type == 2) {
        if (onCost) {
            if (amounts.size() != 2) return "not a cost and a selling price";
            if (amounts[1] - amounts[0] != M) return "a cost and selling price that differ by another markup";
            if (amounts[0] <= M) return "a cost not above its markup";
            return "";
        }
        if (amounts.size() != 1) return "not one selling price";
        if (amounts[0] <= C) return "a selling price not above the cost";
        return "";
    }
    if (onCost && p.layout == 1) {
        if (percents.size() != 2 || amounts.size() != 1) return "not two percents and an amount";
        if (percents[1] - percents[0] != 100) return "a selling price percent not 100% plus the markup percent";
        if (amounts[0] != S - C) return "a markup other than the selling price less the cost";
        return "";
    }
    if (amounts.size() != 2) return "not two amounts";
    // The dollar column's given amount: the markup, or the cost in the
    // first layout of markup on selling price.
    const std::int64_t given = !onCost && p.layout == 1 ? C : M;
    if (amounts[1] - amounts[0] != given) return "found amounts that do not add up with the one given";
    if (onCost && amounts[0] <= M) return "a cost not above its markup";
    return "";
}

// What a markup statement prints that a choice could show, in cents: type
// 1 the selling price and the cost, type 2 the amount given (the markup of
// cost, the cost of selling price), type 3 the table's dollar amounts.
std::vector<std::int64_t> MarkupPrinted(const selling::MarkupProblem& p, int type, bool onCost) {
    if (type == 1) return {Cents(p.price), Cents(p.cost)};
    if (type == 2) return {Cents(onCost ? p.markup : p.cost)};
    if (onCost) return p.layout == 1 ? std::vector<std::int64_t>{Cents(p.cost), Cents(p.price)}
                                     : std::vector<std::int64_t>{Cents(p.markup)};
    return {Cents(p.layout == 1 ? p.cost : p.markup)};
}

// The small numbers a markup statement gives before any working: type 2
// the markup percent (each percent puts the amounts of the others on one
// side of it), type 3 the table's layout and the percent it prints.
std::string MarkupContext(const selling::MarkupProblem& p, int type, bool onCost) {
    if (type == 2) return std::to_string(p.percent) + "%";
    if (type != 3) return "";
    const std::string layout = "layout " + std::to_string(p.layout);
    if (onCost) return p.layout == 1 ? layout : layout + ", " + std::to_string(p.percent) + "%";
    return layout + ", " + std::to_string(p.layout == 1 ? p.percent : 100 - p.percent) + "%";
}

// Type 3: the box's percents agree with the percents the table prints,
// which a student checks by adding (cost and markup percents add to the
// selling price's; 100% of the base).
std::vector<std::string> MarkupMarks(const selling::MarkupProblem& p, int type, bool onCost,
                                     const std::string& choice) {
    if (type != 3) return {};
    const std::vector<int> percents = sellingcheck::PercentsIn(choice);
    if (percents.empty()) return {};
    bool adds = false;
    if (onCost && p.layout == 1) adds = percents.size() == 2 && percents[1] == 100 + percents[0];
    else if (onCost) adds = percents[0] == 100 + p.percent;
    else adds = percents[0] == (p.layout == 1 ? 100 - p.percent : p.percent);
    if (!adds) return {};
    return {"percents that add to 100"};
}

template <class Lesson>
LessonChecks ForMarkup(bool onCost) {
    return {[onCost](const LessonContent& lesson, const Visit& v, const std::string& choice) {
                return MarkupCheck(dynamic_cast<const Lesson&>(lesson).p, v.ProblemType, onCost, choice);
            },
            [onCost](const LessonContent& lesson, const Visit& v) {
                return MarkupPrinted(dynamic_cast<const Lesson&>(lesson).p, v.ProblemType, onCost);
            },
            [onCost](const LessonContent& lesson, const Visit& v) {
                return MarkupContext(dynamic_cast<const Lesson&>(lesson).p, v.ProblemType, onCost);
            },
            [onCost](const LessonContent& lesson, const Visit& v, const std::string& choice) {
                return MarkupMarks(dynamic_cast<const Lesson&>(lesson).p, v.ProblemType, onCost, choice);
            }};
}

}  // namespace

void AddSelling(Checks& checks) {
    checks["MARKUP ON COST"] = ForMarkup<selling::MarkupLesson>(true);
    checks["MARKUP ON SELLING PRICE"] = ForMarkup<selling::MarkupLesson>(false);
    checks["MARKDOWN"] = {[](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
        const auto& p = dynamic_cast<const Markdown&>(lesson).p;
        const std::vector<std::int64_t> amounts = sellingcheck::AmountsIn(choice);
        if (v.ProblemType == 1) {
            const std::vector<int> percents = sellingcheck::PercentsIn(choice);
            if (percents.size() != 1 || percents[0] <= 0 || percents[0] >= 100)
                return "a markdown percent out of its range";
            return "";
        }
        if (v.ProblemType == 2) {
            // The original price is above the reduced price.
            if (amounts.size() != 1 || amounts[0] <= Cents(p.reduced))
                return "an original price not above the reduced price";
            return "";
        }
        // Both losses above 0, the absolute loss no larger than the
        // operating loss (the breakeven point is above the cost).
        if (amounts.empty() || amounts[0] <= 0) return "no operating loss";
        if (amounts.size() > 1 && (amounts[1] <= 0 || amounts[1] > amounts[0]))
            return "an absolute loss above the operating loss";
        return "";
    }};
    checks["TURNOVER AND VALUATION OF INVENTORY"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const TurnoverAndValuationOfInventory&>(lesson).p;
            const std::int64_t shown = buyingcheck::ParseCents(choice) / 100;
            if (v.ProblemType == 2) {
                // The weighted average unit cost lies between the lowest and
                // the highest price paid.
                const int cheap = std::min({p.price[1], p.price[2], p.price[3], p.price[4]});
                const int dear = std::max({p.price[1], p.price[2], p.price[3], p.price[4]});
                if (cheap < dear && (shown < std::int64_t(p.left) * cheap || shown > std::int64_t(p.left) * dear))
                    return "a value outside the count left at the lowest and the highest price";
                return "";
            }
            const int lo = std::min({p.value[1], p.value[2], p.value[3]});
            const int hi = std::max({p.value[1], p.value[2], p.value[3]});
            if (shown < lo || shown > hi) return "an average outside the range of the counts averaged";
            return "";
        }};
    // What the markdown statements print: type 1 the original and the
    // reduced price, type 2 the reduced price, type 3 the original price and
    // the cost. Type 2 and 3 give the markdown percent before any working
    // (type 3 the expense percent too); a type 2 choice of which the
    // reduced price is a whole percent is marked.
    checks["MARKDOWN"].printed = [](const LessonContent& lesson, const Visit& v) -> std::vector<std::int64_t> {
        const auto& p = dynamic_cast<const Markdown&>(lesson).p;
        if (v.ProblemType == 1) return {Cents(p.original), Cents(p.reduced)};
        if (v.ProblemType == 2) return {Cents(p.reduced)};
        return {Cents(p.original), Cents(p.cost)};
    };
    checks["MARKDOWN"].context = [](const LessonContent& lesson, const Visit& v) -> std::string {
        const auto& p = dynamic_cast<const Markdown&>(lesson).p;
        if (v.ProblemType == 2) return std::to_string(p.percent) + "%";
        if (v.ProblemType == 3) return std::to_string(p.percent) + "%, " + std::to_string(p.expensePercent) + "%";
        return "";
    };
    checks["MARKDOWN"].marks = [](const LessonContent& lesson, const Visit& v,
                                  const std::string& choice) -> std::vector<std::string> {
        if (v.ProblemType != 2) return {};
        const auto& p = dynamic_cast<const Markdown&>(lesson).p;
        const std::vector<std::int64_t> amounts = sellingcheck::AmountsIn(choice);
        if (amounts.size() != 1 || amounts[0] <= 0) return {};
        const std::int64_t scaled = 100 * Cents(p.reduced);
        if (scaled % amounts[0] != 0 || scaled / amounts[0] >= 100) return {};
        return {"a whole percent of the printed price"};
    };
    // The inventory statements print the counts' values (type 1) and the
    // prices paid (type 2), in whole dollars; type 1 gives the dates, one
    // of two sets.
    checks["TURNOVER AND VALUATION OF INVENTORY"].printed = [](const LessonContent& lesson,
                                                               const Visit& v) -> std::vector<std::int64_t> {
        const auto& p = dynamic_cast<const TurnoverAndValuationOfInventory&>(lesson).p;
        std::vector<std::int64_t> out;
        if (v.ProblemType == 1)
            for (size_t i = 1; i <= 3; ++i) out.push_back(100 * std::int64_t(p.value[i]));
        else
            for (size_t i = 1; i <= 4; ++i) out.push_back(100 * std::int64_t(p.price[i]));
        return out;
    };
    checks["TURNOVER AND VALUATION OF INVENTORY"].context = [](const LessonContent& lesson,
                                                               const Visit& v) -> std::string {
        const auto& p = dynamic_cast<const TurnoverAndValuationOfInventory&>(lesson).p;
        return v.ProblemType == 1 ? p.date[1] : "";
    };
}

}  // namespace statementchecks
