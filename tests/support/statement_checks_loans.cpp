#include "support/statement_checks.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/loans/early_payoffs.h"
#include "lessons/loans/installment_loans.h"
#include "lessons/loans/open_end_credit.h"
#include "lessons/loans/personal_property_loans.h"
#include "lessons/loans/real_estate_loans.h"
#include "support/buying_check.h"

namespace statementchecks {

void AddLoans(Checks& checks) {
    checks["OPEN END CREDIT AND CHARGE CARDS"] = {
        [](const LessonContent& lesson, const Visit&, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const OpenEndCredit&>(lesson).p;
            const std::int64_t shown = buyingcheck::ParseCents(choice);
            if (shown <= 0) return "no charge at all";
            if (shown >= Cents(p.balance)) return "a month's charge as large as the balance charged";
            return "";
        }};
    checks["INSTALLMENT LOANS"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const InstallmentLoans&>(lesson).p;
            if (v.ProblemType == 1) {
                // A charge, and part of what the payments add up to.
                const std::int64_t shown = buyingcheck::ParseCents(choice);
                if (shown <= 0) return "no charge at all";
                if (shown >= p.payments * Cents(p.payment)) return "a charge as large as all the payments";
                return "";
            }
            // A rate at the head of one of the table's columns: 10% to 12%
            // in quarter points.
            if (choice.empty() || choice.back() != '%') return "no percent";
            const std::int64_t hundredths = buyingcheck::ParseScaled(choice.substr(0, choice.size() - 1), 2);
            if (hundredths < 1000 || hundredths > 1200 || hundredths % 25 != 0) return "a rate the table does not head";
            return "";
        }};
    checks["EARLY PAYOFFS OF LOANS"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const EarlyPayoffs&>(lesson).p;
            if (v.ProblemType == 2) {
                // A refund of part of the finance charge (the
                // payments beyond the amount financed), and
                // something left to pay.
                const std::vector<std::int64_t> amounts = buyingcheck::ChoiceValues(choice);
                if (amounts.size() != 2) return "not a refund and a payoff";
                const std::int64_t charge = p.n * Cents(p.M) - Cents(p.A);
                if (amounts[0] <= 0) return "no refund";
                if (amounts[0] > charge) return "a refund above the finance charge";
                if (amounts[1] <= 0) return "nothing to pay off";
                // The payoff is the payments still to come less
                // the refund.
                if (amounts[0] + amounts[1] != p.k * Cents(p.M))
                    return "a refund and payoff that do not make up the "
                           "remaining payments";
                return "";
            }
            const std::int64_t shown = buyingcheck::ParseCents(choice);
            // The principal after the payment is at least the face value
            // less the whole payment; with interest the note never owes
            // more than the face value and its interest for the whole term.
            const std::int64_t face = Cents(p.P), paid = Cents(p.pay);
            if (shown <= face - paid) return "no more than the face value less the payment";
            const double fullInterest = p.P * p.rate / 100 * p.term / 360;
            if (shown > Cents(p.P + fullInterest)) return "more than the face value with interest for the whole term";
            return "";
        }};
    checks["PERSONAL PROPERTY LOANS"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const PersonalPropertyLoans&>(lesson).p;
            const double shown = double(buyingcheck::ParseCents(choice)) / 100;
            // The payments repay what is borrowed (the cost less the down
            // payment), and none costs more than the loan (for a remodeling
            // the whole cost) over the payments with a year's interest on
            // all of it besides.
            const double borrowed = v.ProblemType == 1 ? p.LoanAmount : p.RemodelCost - p.DownPayment;
            const double most = v.ProblemType == 1 ? p.LoanAmount : p.RemodelCost;
            if (shown * p.Periods < borrowed - 0.005 * p.Periods) return "payments that do not repay the loan";
            if (shown > most / p.Periods + most * p.AnnualRate / 100.0 + 0.005)
                return "more than a year's interest on the whole loan besides its share";
            return "";
        }};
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
        }};

    // What places a key among its choices before any working: the rate and
    // the term the statement prints (they set where the key lies among the
    // keys of its type), the number of payments, the payments left.
    checks["OPEN END CREDIT AND CHARGE CARDS"].context = [](const LessonContent& lesson, const Visit&) {
        const auto& p = dynamic_cast<const OpenEndCredit&>(lesson).p;
        return "a rate of " + std::to_string(std::lround(p.rate * 10)) + " tenths of a percent";
    };
    checks["INSTALLMENT LOANS"].context = [](const LessonContent& lesson, const Visit&) {
        const auto& p = dynamic_cast<const InstallmentLoans&>(lesson).p;
        return std::to_string(p.payments) + " payments";
    };
    checks["EARLY PAYOFFS OF LOANS"].context = [](const LessonContent& lesson, const Visit& v) {
        const auto& p = dynamic_cast<const EarlyPayoffs&>(lesson).p;
        if (v.ProblemType == 1) return std::to_string(p.term) + " days";
        return std::to_string(p.n) + " payments, " + std::to_string(p.k) + " left";
    };
    checks["PERSONAL PROPERTY LOANS"].context = [](const LessonContent& lesson, const Visit&) {
        const auto& p = dynamic_cast<const PersonalPropertyLoans&>(lesson).p;
        return std::to_string(p.Periods) + " payments at " + std::to_string(p.AnnualRate) + "%";
    };
    checks["REAL ESTATE LOANS"].context = [](const LessonContent& lesson, const Visit&) {
        const auto& p = dynamic_cast<const RealEstateLoans&>(lesson).p;
        return std::to_string(std::lround(p.Years)) + " years at " + std::to_string(std::lround(p.AnnualRate * 100)) +
               " hundredths of a percent";
    };

    // A student who reads the table's number for the printed rate and term
    // may take any choice that some number of the same row (the printed
    // term, another rate) or of the same column (the printed rate, another
    // term) gives on this loan: the key has both marks, the payment of a
    // misread row or a misread column one, a cell misread both ways
    // neither.
    checks["PERSONAL PROPERTY LOANS"].marks = [](const LessonContent& lesson, const Visit&, const std::string& choice) {
        const auto& p = dynamic_cast<const PersonalPropertyLoans&>(lesson).p;
        const std::int64_t shown = buyingcheck::ParseCents(choice);
        auto gives = [&](double rate, int periods) {
            return CentsIn(RoundCents(p.LoanAmount * PersonalPropertyLoans::AmortizationNumber(rate, periods))) ==
                   shown;
        };
        std::vector<std::string> marks;
        for (int halves = 4; halves <= 12; ++halves)  // the table's rates, 2% to 6%
            if (gives(halves / 200.0, p.Periods)) {
                marks.push_back("the loan times a number of the printed term's row");
                break;
            }
        for (int periods = 1; periods <= 30; ++periods)
            if (gives(p.PeriodRate, periods)) {
                marks.push_back("the loan times a number of the printed rate's column");
                break;
            }
        return marks;
    };
    checks["REAL ESTATE LOANS"].marks = [](const LessonContent& lesson, const Visit& v, const std::string& choice) {
        const auto& lessonRef = dynamic_cast<const RealEstateLoans&>(lesson);
        const auto& p = lessonRef.p;
        const std::int64_t shown = buyingcheck::ParseCents(choice);
        const double escrow = v.ProblemType == 2 ? p.MonthlyEscrow : 0;
        auto gives = [&](size_t row, size_t column) {
            return CentsIn(RoundCents(p.LoanThousands * lessonRef.RealEstateTable[row][column] + escrow)) == shown;
        };
        const size_t row = size_t(std::lround((p.Years - 5) / 5)),
                     column = size_t(std::lround(4 * (p.AnnualRate - 7) + 1));
        std::vector<std::string> marks;
        for (size_t c = 1; c <= 12; ++c)
            if (gives(row, c)) {
                marks.push_back("the loan's thousands times a number of the printed term's row");
                break;
            }
        for (size_t r = 1; r <= 5; ++r)
            if (gives(r, column)) {
                marks.push_back("the loan's thousands times a number of the printed rate's column");
                break;
            }
        return marks;
    };

    // The amounts the statements print: the balance; the cash price, the
    // down payment and the payment (type 1); the face value and the partial
    // payment (type 1), the amount financed and the payment (type 2); the
    // loan (type 1), the cost and the down payment (type 2); the loan
    // (type 1), the price, the taxes and the insurance (type 2).
    checks["OPEN END CREDIT AND CHARGE CARDS"].printed = [](const LessonContent& lesson, const Visit&) {
        return std::vector<std::int64_t>{Cents(dynamic_cast<const OpenEndCredit&>(lesson).p.balance)};
    };
    checks["INSTALLMENT LOANS"].printed = [](const LessonContent& lesson, const Visit& v) {
        const auto& p = dynamic_cast<const InstallmentLoans&>(lesson).p;
        if (v.ProblemType == 1) return std::vector<std::int64_t>{Cents(p.price), Cents(p.down), Cents(p.payment)};
        return std::vector<std::int64_t>{Cents(p.price), Cents(p.charge)};
    };
    checks["EARLY PAYOFFS OF LOANS"].printed = [](const LessonContent& lesson, const Visit& v) {
        const auto& p = dynamic_cast<const EarlyPayoffs&>(lesson).p;
        if (v.ProblemType == 1) return std::vector<std::int64_t>{Cents(p.P), Cents(p.pay)};
        return std::vector<std::int64_t>{Cents(p.P), Cents(p.M)};
    };
    checks["PERSONAL PROPERTY LOANS"].printed = [](const LessonContent& lesson, const Visit& v) {
        const auto& p = dynamic_cast<const PersonalPropertyLoans&>(lesson).p;
        if (v.ProblemType == 1) return std::vector<std::int64_t>{Cents(p.LoanAmount)};
        return std::vector<std::int64_t>{Cents(p.RemodelCost), Cents(p.DownPayment)};
    };
    checks["REAL ESTATE LOANS"].printed = [](const LessonContent& lesson, const Visit& v) {
        const auto& p = dynamic_cast<const RealEstateLoans&>(lesson).p;
        if (v.ProblemType == 1) return std::vector<std::int64_t>{Cents(p.LoanAmount)};
        return std::vector<std::int64_t>{Cents(p.HomePrice), Cents(p.AnnualTaxes), Cents(p.AnnualInsurance)};
    };
}

}  // namespace statementchecks
