/*
 * Looks up a lesson's statement checks by course key in a map that each unit's Add function fills
 * once, on the first call; an unknown key gives nullptr.
 */
#include "support/statement_checks.h"

#include <cmath>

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

// llround takes halves away from zero, e.g. 0.125 dollars gives 13 cents and -0.125 gives -13.
std::int64_t Cents(double dollars) { return std::llround(dollars * 100); }

}  // namespace statementchecks
