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

// The discounts of a series added and the largest of them, in hundredths
// of a percent.
struct SeriesBounds {
    std::int64_t sum = 0, largest = 0;
};
SeriesBounds BoundsOf(const std::string& seriesText) {
    SeriesBounds b;
    for (int d : buyingcheck::SplitSeries(seriesText)) {
        b.sum += 100 * d;
        b.largest = std::max<std::int64_t>(b.largest, 100 * d);
    }
    return b;
}

// A single discount equivalent takes no less off than the largest discount
// and no more than the discounts added.
std::string SingleEquivalentWithinSeries(const std::string& choice, const std::string& seriesText) {
    const SeriesBounds b = BoundsOf(seriesText);
    const std::int64_t shown = buyingcheck::ParseScaled(choice, 4);
    if (shown < b.largest || shown > b.sum)
        return "an equivalent outside the largest discount to the discounts added";
    return "";
}

// "2 discounts": how many discounts a series has, which a student reads
// before any working.
std::string DiscountCount(const std::string& seriesText) {
    return std::to_string(buyingcheck::SplitSeries(seriesText).size()) + " discounts";
}

// A choice equal to what a student works from the series without its key
// step: the discounts added or the largest alone, taken off (or divided
// into) the amount. `atBound(p)` gives the amount for p hundredths of a
// percent off.
template <class AtBound>
std::vector<std::string> BoundMarks(const std::string& seriesText, std::int64_t shown, AtBound atBound) {
    const SeriesBounds b = BoundsOf(seriesText);
    if (shown == atBound(b.sum) || shown == atBound(b.largest)) return {"a bound of the series"};
    return {};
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
            // The list price less the discounts added, up to the list price
            // less the largest.
            const SeriesBounds b = BoundsOf(p.seriesText);
            const std::int64_t list = Cents(p.listPrice);
            if (net < buyingcheck::DivRound(list * (10000 - b.sum), 10000) ||
                net > buyingcheck::DivRound(list * (10000 - b.largest), 10000))
                return "a net cost outside the list price less the discounts added to less the largest";
            return "";
        },
        {},
        // How many discounts the series has.
        [](const LessonContent& lesson, const Visit&) -> std::string {
            return DiscountCount(dynamic_cast<const InvoicesAndTradeDiscounts&>(lesson).p.seriesText);
        },
        // A net cost equivalent or a net cost at a bound of the series.
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::vector<std::string> {
            const auto& p = dynamic_cast<const InvoicesAndTradeDiscounts&>(lesson).p;
            if (v.ProblemType == 1)
                return BoundMarks(p.seriesText, buyingcheck::ParseScaled(choice, 4),
                                  [](std::int64_t off) { return 10000 - off; });
            const std::int64_t list = Cents(p.listPrice);
            return BoundMarks(p.seriesText, buyingcheck::ParseCents(choice), [list](std::int64_t off) {
                return buyingcheck::DivRound(list * (10000 - off), 10000);
            });
        }};
    // An equivalent between 0 and 1 (type 1); a list price above the net
    // cost (type 2).
    checks["SINGLE DISCOUNT EQUIVALENTS"] = {
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::string {
            const auto& p = dynamic_cast<const SingleDiscountEquivalents&>(lesson).p;
            if (v.ProblemType == 1) {
                const std::string why = EquivalentBetweenZeroAndOne(choice);
                return why.empty() ? SingleEquivalentWithinSeries(choice, p.seriesText) : why;
            }
            // The net cost over 1 less the largest discount, up to the net
            // cost over 1 less the discounts added.
            const std::int64_t list = buyingcheck::ParseCents(choice), net = Cents(p.netCost);
            const SeriesBounds b = BoundsOf(p.seriesText);
            if (list <= net) return "a list price not above the net cost";
            if (list < buyingcheck::DivRound(net * 10000, 10000 - b.largest) ||
                list > buyingcheck::DivRound(net * 10000, 10000 - b.sum))
                return "a list price outside the net cost over 1 less the largest discount to over 1 less the "
                       "discounts added";
            return "";
        },
        {},
        [](const LessonContent& lesson, const Visit&) -> std::string {
            return DiscountCount(dynamic_cast<const SingleDiscountEquivalents&>(lesson).p.seriesText);
        },
        // An equivalent or a list price at a bound of the series.
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::vector<std::string> {
            const auto& p = dynamic_cast<const SingleDiscountEquivalents&>(lesson).p;
            if (v.ProblemType == 1)
                return BoundMarks(p.seriesText, buyingcheck::ParseScaled(choice, 4),
                                  [](std::int64_t off) { return off; });
            const std::int64_t net = Cents(p.netCost);
            return BoundMarks(p.seriesText, buyingcheck::ParseCents(choice), [net](std::int64_t off) {
                return buyingcheck::DivRound(net * 10000, 10000 - off);
            });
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
        },
        // The payment's day after the invoice (type 2); the discount
        // percent of the terms (type 1).
        [](const LessonContent& lesson, const Visit& v) -> std::string {
            const auto& p = dynamic_cast<const CashDiscountsOrdinaryDating&>(lesson).p;
            if (v.ProblemType == 1) return p.oneDiscountTerms;
            return "paid " + std::to_string(p.daysToPayment) + " days after the invoice";
        },
        // A total that one of the terms' rates gives (the invoice less that
        // percent of it, the shipping added), whichever period the payment
        // falls in (type 2).
        [](const LessonContent& lesson, const Visit& v, const std::string& choice) -> std::vector<std::string> {
            const auto& p = dynamic_cast<const CashDiscountsOrdinaryDating&>(lesson).p;
            if (v.ProblemType != 2) return {};
            const std::int64_t amount = AmountOf(choice), invoice = Cents(p.invoiceAmount);
            for (int rate : {p.d, p.d - 1, 0})
                if (amount == invoice - buyingcheck::DivRound(invoice * rate, 100) + Cents(p.shipping))
                    return {"a total some listed rate gives"};
            return {};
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
        },
        {},
        // The terms (the dating method, the percent and the days), and for
        // end-of-month dating whether the invoice is dated before the 26th.
        [](const LessonContent& lesson, const Visit& v) -> std::string {
            const auto& p = dynamic_cast<const CashDiscountsOtherDating&>(lesson).p;
            if (v.ProblemType == 1) return p.terms + (p.beforeThe26th == 1 ? ", before the 26th" : ", the 26th or later");
            return p.terms;
        }};

    // The amounts the statements print: a net cost's list price (type 2),
    // an equivalent's net cost (type 2), the invoice amount.
    checks["INVOICES AND TRADE DISCOUNTS"].printed = [](const LessonContent& lesson, const Visit& v) {
        if (v.ProblemType != 2) return std::vector<std::int64_t>();
        return std::vector<std::int64_t>{Cents(dynamic_cast<const InvoicesAndTradeDiscounts&>(lesson).p.listPrice)};
    };
    checks["SINGLE DISCOUNT EQUIVALENTS"].printed = [](const LessonContent& lesson, const Visit& v) {
        if (v.ProblemType != 2) return std::vector<std::int64_t>();
        return std::vector<std::int64_t>{Cents(dynamic_cast<const SingleDiscountEquivalents&>(lesson).p.netCost)};
    };
    checks["CASH DISCOUNTS: OTHER DATING METHODS"].printed = [](const LessonContent& lesson, const Visit&) {
        return std::vector<std::int64_t>{Cents(dynamic_cast<const CashDiscountsOtherDating&>(lesson).p.invoiceAmount)};
    };
}

}  // namespace statementchecks
