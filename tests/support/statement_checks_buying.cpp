#include "support/statement_checks.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>

#include "lessons/buying/cash_discounts_ordinary_dating.h"
#include "lessons/buying/cash_discounts_other_dating.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "lessons/buying/single_discount_equivalents.h"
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

// "" for a decimal strictly between 0 and 1 ("0.765", ".3").
std::string EquivalentBetweenZeroAndOne(const std::string& choice) {
    const double x = std::strtod(choice.c_str(), nullptr);
    if (choice.find_first_of("0123456789") == std::string::npos) return "no number";
    if (x <= 0 || x >= 1) return "an equivalent not between 0 and 1";
    return "";
}

// A series discount takes more off than its largest discount alone and no
// more than its discounts added: "" for a net cost equivalent (what is left
// to pay) between 1 less the discounts added and 1 less the largest.
std::string NetCostEquivalentWithinSeries(const std::string& choice, const std::string& seriesText) {
    std::int64_t sum = 0, largest = 0;
    for (int d : buyingcheck::SplitSeries(seriesText)) {
        sum += 100 * d;
        largest = std::max<std::int64_t>(largest, 100 * d);
    }
    const std::int64_t shown = buyingcheck::ParseScaled(choice, 4);
    if (shown < 10000 - sum || shown > 10000 - largest)
        return "an equivalent outside 1 less the discounts added to 1 less the largest";
    return "";
}

}  // namespace

void AddBuying(Checks& checks) {
    // An equivalent of a series discount is a fraction of the price between
    // 0 and 1, within what the series' discounts allow (type 1); a net cost
    // is below the list price (type 2).
    checks["INVOICES AND TRADE DISCOUNTS"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const InvoicesAndTradeDiscounts&>(lesson).p;
            if (v.ProblemType == 1) {
                const std::string why = EquivalentBetweenZeroAndOne(choice);
                return why.empty() ? NetCostEquivalentWithinSeries(choice, p.seriesText) : why;
            }
            const std::int64_t net = buyingcheck::ParseCents(choice);
            if (net <= 0) return "no amount";
            if (net >= Cents(p.listPrice)) return "a net cost not below the list price";
            return "";
        }};
    // An equivalent between 0 and 1 (type 1); a list price above the net
    // cost (type 2).
    checks["SINGLE DISCOUNT EQUIVALENTS"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const SingleDiscountEquivalents&>(lesson).p;
            if (v.ProblemType == 1) return EquivalentBetweenZeroAndOne(choice);
            const std::int64_t list = buyingcheck::ParseCents(choice), net = Cents(p.netCost);
            if (list <= net) return "a list price not above the net cost";
            return "";
        }};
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
        // The invoice amount and the shipping, printed on the invoice.
        [](const LessonContent& lesson, const Visit&) -> std::vector<std::int64_t> {
            const auto& p = dynamic_cast<const CashDiscountsOrdinaryDating&>(lesson).p;
            return {Cents(p.invoiceAmount), Cents(p.shipping)};
        }};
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
        }};
}

}  // namespace statementchecks
