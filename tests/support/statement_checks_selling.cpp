#include "support/statement_checks.h"

#include <algorithm>

#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "support/buying_check.h"

namespace statementchecks {

void AddSelling(Checks& checks) {
    checks["MARKUP ON COST"] = {};
    checks["MARKUP ON SELLING PRICE"] = {};
    checks["MARKDOWN"] = {};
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
        },
        true};
}

}  // namespace statementchecks
