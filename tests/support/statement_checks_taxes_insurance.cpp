#include "support/statement_checks.h"

namespace statementchecks {

void AddTaxesInsurance(Checks& checks) {
    checks["PROPERTY TAX"] = {};
    checks["PERSONAL INCOME TAX"] = {};
    checks["FIRE INSURANCE"] = {};
    checks["MOTOR VEHICLE INSURANCE"] = {};
    checks["LIFE INSURANCE"] = {};
}

}  // namespace statementchecks
