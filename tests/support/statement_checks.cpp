#include "support/statement_checks.h"

namespace statementchecks {

const LessonChecks* For(const std::string& courseKey) {
    static const Checks checks = [] {
        Checks c;
        AddBuying(c);
        AddSimpleInterest(c);
        AddSelling(c);
        AddCompoundInterest(c);
        AddLoans(c);
        AddDepreciation(c);
        AddTaxesInsurance(c);
        return c;
    }();
    const auto it = checks.find(courseKey);
    return it == checks.end() ? nullptr : &it->second;
}

}  // namespace statementchecks
