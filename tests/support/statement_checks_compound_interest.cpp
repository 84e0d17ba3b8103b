#include "support/statement_checks.h"

namespace statementchecks {

void AddCompoundInterest(Checks& checks) {
    checks["COMPOUND INTEREST"] = {};
    checks["SAVINGS ACCOUNTS: DAILY INTEREST"] = {};
    checks["PRESENT VALUE"] = {};
}

}  // namespace statementchecks
