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
            if (v.ProblemType != 1) return "";
            const std::int64_t shown = buyingcheck::ParseCents(choice) / 100;
            const int lo = std::min({p.value[1], p.value[2], p.value[3]});
            const int hi = std::max({p.value[1], p.value[2], p.value[3]});
            if (shown < lo || shown > hi) return "an average outside the range of the counts averaged";
            return "";
        },
        true};
}

}  // namespace statementchecks
