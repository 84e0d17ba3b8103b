#include "support/statement_checks.h"

namespace statementchecks {

void AddLoans(Checks& checks) {
    checks["OPEN END CREDIT AND CHARGE CARDS"] = {};
    checks["INSTALLMENT LOANS"] = {};
    checks["EARLY PAYOFFS OF LOANS"] = {};
    checks["PERSONAL PROPERTY LOANS"] = {};
    checks["REAL ESTATE LOANS"] = {};
}

}  // namespace statementchecks
