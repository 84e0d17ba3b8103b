#include "support/statement_checks.h"

#include <QDate>

#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "support/buying_check.h"

namespace statementchecks {

namespace {

// The amount of a choice ("Apr. 10  $152.29", "$166.65"), in cents.
std::int64_t AmountOf(const std::string& choice) {
    const size_t dollar = choice.find('$');
    return dollar == std::string::npos ? -1 : buyingcheck::ParseCents(choice.substr(dollar));
}

// The date that opens a choice, or an invalid date.
QDate DateOf(const std::string& choice, size_t from = 0) {
    const size_t end = choice.find_first_of(",$", from);
    std::string text = choice.substr(from, end == std::string::npos ? std::string::npos : end - from);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return buyingcheck::ParseDate(text);
}

std::int64_t Cents(double dollars) { return std::int64_t(dollars * 100 + 0.5); }

}  // namespace

void AddBuying(Checks& checks) {
    checks["INVOICES AND TRADE DISCOUNTS"] = {};
    checks["SINGLE DISCOUNT EQUIVALENTS"] = {};
    // A date by which to pay is on or after the invoice date; the total a
    // customer pays who takes a discount is below the bill (type 1); the
    // total on a payment date lies between the bill less the largest
    // discount taken on all of it and the bill itself (type 2).
    checks["CASH DISCOUNTS: ORDINARY DATING METHOD"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const CashDiscountsOrdinaryDating&>(lesson).p;
            const std::int64_t amount = AmountOf(choice);
            const std::int64_t invoice = Cents(p.invoiceAmount), shipping = Cents(p.shipping);
            if (amount < 0) return "no amount";
            if (v.ProblemType == 1) {
                const QDate date = DateOf(choice), invoiceDate = buyingcheck::ParseDate(p.invoiceDateText);
                if (!date.isValid()) return "no date";
                if (date < invoiceDate) return "a date before the invoice date";
                if (amount >= invoice + shipping) return "no discount taken off the bill";
                return "";
            }
            // The whole bill less d percent, to the cent, rounded half up.
            const std::int64_t lowest = buyingcheck::DivRound((invoice + shipping) * (100 - p.d), 100);
            if (amount < lowest) return "a total below the bill less the largest discount";
            if (amount > invoice + shipping) return "a total above the bill";
            return "";
        },
        true};
    // A date by which to pay is on or after the invoice date, and an amount
    // paid with the discount is below the invoice amount.
    checks["CASH DISCOUNTS: OTHER DATING METHODS"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const CashDiscountsOtherDating&>(lesson).p;
            const QDate invoiceDate = buyingcheck::ParseDate(p.invoiceDate);
            const QDate date = DateOf(choice);
            if (!date.isValid()) return "no date";
            if (date < invoiceDate) return "a date before the invoice date";
            if (v.ProblemType == 2) {
                const size_t comma = choice.find(',');
                const QDate net = comma == std::string::npos ? QDate() : DateOf(choice, comma + 3);
                if (!net.isValid() || net <= date) return "a net payment date not after the discount date";
                return "";
            }
            const std::int64_t amount = AmountOf(choice);
            if (amount < 0) return "no amount";
            if (amount >= Cents(p.invoiceAmount)) return "no discount taken off the invoice amount";
            return "";
        },
        false};
}

}  // namespace statementchecks
