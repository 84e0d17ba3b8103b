#include "support/statement_checks.h"

namespace statementchecks {

void AddBuying(Checks& checks) {
    checks["INVOICES AND TRADE DISCOUNTS"] = {};
    checks["SINGLE DISCOUNT EQUIVALENTS"] = {};
    checks["CASH DISCOUNTS: ORDINARY DATING METHOD"] = {};
    checks["CASH DISCOUNTS: OTHER DATING METHODS"] = {};
}

}  // namespace statementchecks
