#include "support/statement_checks.h"

#include <cstdint>

#include "lessons/loans/early_payoffs.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/real_estate_loans.h"
#include "support/buying_check.h"

namespace statementchecks {

namespace {
// Whole cents of an amount given in dollars.
std::int64_t Cents(double dollars) { return std::int64_t(dollars * 100 + (dollars < 0 ? -0.5 : 0.5)); }
}  // namespace

void AddLoans(Checks& checks) {
    checks["OPEN END CREDIT AND CHARGE CARDS"] = {[](const LessonContent& lesson, const Visit&,
                                                     const std::string& choice) -> std::string {
                                                      const auto& p = dynamic_cast<const OpenEndCredit&>(lesson).p;
                                                      const std::int64_t shown = buyingcheck::ParseCents(choice);
                                                      if (shown <= 0) return "no charge at all";
                                                      if (shown >= Cents(p.balance))
                                                          return "a month's charge as large as the balance charged";
                                                      return "";
                                                  },
                                                  true};
    checks["INSTALLMENT LOANS"] = {};
    checks["EARLY PAYOFFS OF LOANS"] = {[](const LessonContent& lesson, const Visit& v,
                                           const std::string& choice) -> std::string {
                                            if (v.ProblemType != 1) return "";
                                            const auto& p = dynamic_cast<const EarlyPayoffs&>(lesson).p;
                                            const std::int64_t shown = buyingcheck::ParseCents(choice);
                                            // The principal after the payment is at least the face value
                                            // less the whole payment; with interest the note never owes
                                            // more than the face value and its interest for the whole term.
                                            const std::int64_t face = Cents(p.P), paid = Cents(p.pay);
                                            if (shown <= face - paid)
                                                return "no more than the face value less the payment";
                                            const double fullInterest = p.P * p.rate / 100 * p.term / 360;
                                            if (shown > Cents(p.P + fullInterest))
                                                return "more than the face value with interest for the whole term";
                                            return "";
                                        },
                                        false};
    checks["PERSONAL PROPERTY LOANS"] = {};
    checks["REAL ESTATE LOANS"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const RealEstateLoans&>(lesson).p;
            const double shown = double(buyingcheck::ParseCents(choice)) / 100;
            const double months = 12 * p.Years;
            if (v.ProblemType == 1) {
                // The payments repay the loan, and cost no more than the loan
                // with simple interest on all of it for the whole term.
                const double least = p.LoanAmount / months;
                if (shown < least - 0.005) return "payments that do not repay the loan";
                if (shown > least + p.LoanAmount * p.AnnualRate / 1200 + 0.005)
                    return "more than simple interest on the whole loan";
                return "";
            }
            // The payment holds a month of taxes and insurance, and no more
            // than the whole price with simple interest on all of it besides.
            const double escrow = (p.AnnualTaxes + p.AnnualInsurance) / 12;
            if (shown < escrow - 0.005) return "less than a month of taxes and insurance";
            if (shown > escrow + p.HomePrice / months + p.HomePrice * p.AnnualRate / 1200 + 0.005)
                return "more than the taxes and insurance with simple interest on the whole price";
            return "";
        },
        true};
}

}  // namespace statementchecks
