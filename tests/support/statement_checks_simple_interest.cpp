#include "support/statement_checks.h"

#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "support/buying_check.h"

namespace statementchecks {

void AddSimpleInterest(Checks& checks) {
    checks["BASICS OF SIMPLE INTEREST"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const BasicsOfSimpleInterest&>(lesson).p;
            const std::int64_t shown = buyingcheck::ParseCents(choice);
            const std::int64_t loan = std::int64_t(p.principal) * 100;
            if (shown <= 0) return "no amount";
            // The interest on a loan for at most a year and a half at a rate
            // well below 100 % is less than the loan; the repayment is more
            // than the loan and less than twice it.
            if (v.ProblemType == 1 && shown >= loan) return "interest as large as the loan";
            if (v.ProblemType == 2 && (shown <= loan || shown >= 2 * loan))
                return "a repayment not between the loan and twice the loan";
            return "";
        }};
    checks["FINDING PRINCIPAL, RATE, AND TIME"] = {};
    checks["SIMPLE DISCOUNT NOTES"] = {};
    checks["DISCOUNTING A NOTE BEFORE MATURITY"] = {
        [](const LessonContent& lesson, const Visit&, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const DiscountingNoteBeforeMaturity&>(lesson).p;
            const std::int64_t shown = buyingcheck::ParseCents(choice);
            const std::int64_t face = std::int64_t(p.faceValue) * 100;
            // A few months' interest and discount at a few percent keep the
            // proceeds near the face value.
            if (2 * shown <= face || 2 * shown >= 3 * face) return "proceeds far from the face value";
            return "";
        },
        true};
}

}  // namespace statementchecks
