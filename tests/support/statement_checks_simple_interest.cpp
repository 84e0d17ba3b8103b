#include "support/statement_checks.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "lessons/simple_interest/simple_discount_notes.h"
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
        },
        [](const LessonContent& lesson, const Visit&) -> std::vector<std::int64_t> {
            return {std::int64_t(dynamic_cast<const BasicsOfSimpleInterest&>(lesson).p.principal) * 100};
        },
        // The time and the year it is counted in.
        [](const LessonContent& lesson, const Visit&) -> std::string {
            const auto& p = dynamic_cast<const BasicsOfSimpleInterest&>(lesson).p;
            std::string text = std::to_string(std::lround(p.time)) + " " + p.timeUnit;
            if (p.timeKind == 2) text += p.basis == 1 ? ", exact" : ", ordinary";
            return text;
        },
        {}};
    checks["FINDING PRINCIPAL, RATE, AND TIME"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const FindingPrincipalRateAndTime&>(lesson).p;
            if (v.ProblemType == 1) {
                // A few percent for at most a year and a half earns less
                // than the principal.
                const std::int64_t shown = buyingcheck::ParseCents(choice);
                if (shown <= std::int64_t(p.interest) * 100) return "a principal no larger than its interest";
                return "";
            }
            if (v.ProblemType == 2) {
                if (choice.empty() || choice.back() != '%') return "no percent";
                // A rate that earns interest, at which a year's interest
                // stays below the principal.
                const std::int64_t shown = buyingcheck::ParseScaled(choice.substr(0, choice.size() - 1), 2);
                if (shown <= 0 || shown >= 10000) return "a rate not between 0 and 100%";
                return "";
            }
            const std::string unit = " months";
            if (choice.size() <= unit.size() || choice.compare(choice.size() - unit.size(), unit.size(), unit) != 0)
                return "no months";
            if (buyingcheck::ParseScaled(choice.substr(0, choice.size() - unit.size()), 2) <= 0) return "no time";
            return "";
        },
        [](const LessonContent& lesson, const Visit& v) -> std::vector<std::int64_t> {
            const auto& p = dynamic_cast<const FindingPrincipalRateAndTime&>(lesson).p;
            const std::int64_t interest = std::int64_t(p.interest) * 100;
            if (v.ProblemType == 1) return {interest};
            return {std::int64_t(p.principal) * 100, interest};
        },
        // The two of principal, rate and months the statement gives beside
        // the interest: the months (types 1 and 2) or the rate (type 3).
        [](const LessonContent& lesson, const Visit& v) -> std::string {
            const auto& p = dynamic_cast<const FindingPrincipalRateAndTime&>(lesson).p;
            if (v.ProblemType == 3) return std::to_string(std::llround(p.rate * 100)) + " hundredths of a percent";
            return std::to_string(std::lround(p.months)) + " months";
        },
        {}};
    checks["SIMPLE DISCOUNT NOTES"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const SimpleDiscountNotes&>(lesson).p;
            if (v.ProblemType == 1) {
                // The face value less its discount leaves the proceeds; a
                // few percent for at most a year and a half takes less than
                // half of it.
                const std::int64_t shown = buyingcheck::ParseCents(choice);
                const std::int64_t proceeds = std::int64_t(p.proceeds) * 100;
                if (shown <= proceeds || shown >= 2 * proceeds)
                    return "a face value not between the proceeds and twice them";
                return "";
            }
            if (choice.empty() || choice.back() != '%') return "no percent";
            // The discount is paid on the proceeds, less than the face value:
            // the effective rate is above the discount rate, and below twice
            // it while the discount takes less than half the face value.
            const std::int64_t shown = buyingcheck::ParseScaled(choice.substr(0, choice.size() - 1), 2);
            const std::int64_t rate = std::llround(p.discount * 100);
            if (shown <= rate || shown >= 2 * rate)
                return "an effective rate not between the discount rate and twice it";
            return "";
        },
        [](const LessonContent& lesson, const Visit& v) -> std::vector<std::int64_t> {
            const auto& p = dynamic_cast<const SimpleDiscountNotes&>(lesson).p;
            return {Cents(v.ProblemType == 1 ? p.proceeds : p.faceValue)};
        },
        // The time of the note, in the unit the statement gives it.
        [](const LessonContent& lesson, const Visit&) -> std::string {
            const auto& p = dynamic_cast<const SimpleDiscountNotes&>(lesson).p;
            return std::to_string(std::lround(p.count)) + " " + p.unitWord;
        },
        // Type 1: the discount on the proceeds added to them, which a
        // student works without the key step (the proceeds over one less
        // the discount rate times the time).
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::vector<std::string> {
            const auto& p = dynamic_cast<const SimpleDiscountNotes&>(lesson).p;
            if (v.ProblemType != 1) return {};
            const std::int64_t proceeds = Cents(p.proceeds);
            const std::int64_t added =
                proceeds + std::llround(double(proceeds) * p.discount / 100 * p.count / p.yearLength());
            // Beside a face value in whole dollars it is shown rounded so.
            const std::int64_t shown = buyingcheck::ParseCents(choice);
            if (shown == added || (shown % 100 == 0 && shown == (added + 50) / 100 * 100))
                return {"the proceeds plus the discount on them"};
            return {};
        }};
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
        [](const LessonContent& lesson, const Visit&) -> std::vector<std::int64_t> {
            return {std::int64_t(dynamic_cast<const DiscountingNoteBeforeMaturity&>(lesson).p.faceValue) * 100};
        },
        // The note's term and the months left when it is discounted.
        [](const LessonContent& lesson, const Visit&) -> std::string {
            const auto& p = dynamic_cast<const DiscountingNoteBeforeMaturity&>(lesson).p;
            return std::to_string(p.term) + " months, " + std::to_string(p.period) + " left";
        },
        {}};
}

}  // namespace statementchecks
