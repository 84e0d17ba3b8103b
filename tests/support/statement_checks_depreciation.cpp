#include "support/statement_checks.h"

namespace statementchecks {

void AddDepreciation(Checks& checks) {
    checks["STRAIGHT LINE DEPRECIATION"] = {};
    checks["DECLINING-BALANCE METHOD"] = {};
    checks["SUM-OF-THE-YEARS DIGITS METHOD"] = {};
    checks["UNITS-OF-PRODUCTION METHOD"] = {};
    checks["MACRS METHOD"] = {};
}

}  // namespace statementchecks
