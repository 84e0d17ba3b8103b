#include "support/statement_checks.h"

namespace statementchecks {

void AddSimpleInterest(Checks& checks) {
    checks["BASICS OF SIMPLE INTEREST"] = {};
    checks["FINDING PRINCIPAL, RATE, AND TIME"] = {};
    checks["SIMPLE DISCOUNT NOTES"] = {};
    checks["DISCOUNTING A NOTE BEFORE MATURITY"] = {};
}

}  // namespace statementchecks
