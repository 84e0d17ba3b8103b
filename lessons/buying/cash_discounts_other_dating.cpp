#include "lessons/buying/cash_discounts_other_dating.h"

#include <array>
#include <map>
#include <memory>

#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "lessons/stores.h"
#include "runner/answers.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace buying;

std::vector<std::string> CashDiscountsOtherDating::conceptParagraphs() const {
    return {"Sellers sometimes offer other varieties of cash discounts.  These may be based on "
            "\\yreceipt of goods dating\\z, \\yend of month dating\\z, and \\yextra dating\\z.",
            "In this lesson we will learn how to determine the discount dates in these discounts, "
            "and the net amount due when the discount is taken.",
            "Now let's look at some examples."};
}

void CashDiscountsOtherDating::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 3));
    p.company = int(Rand(1, 6));
    p.companyName = CompanyNames()[size_t(p.company)];
    const auto& abbrev = MonthAbbreviations();
    p.percent = int(Rand(2, 3));
    switch (v.ProblemType) {
        case 1: {
            p.discountDays = NextRandom() < 0.6 ? 10 : 12;
            const std::string suffix = NextRandom() < 0.7 ? " EOM" : " prox";
            p.terms = NumberText(p.percent) + "/" + NumberText(p.discountDays) + suffix;
            p.month = int(Rand(3, 9));
            if (NextRandom() < 0.6) {
                p.beforeThe26th = 1;
                p.day = int(Rand(2, 20));
                p.discountMonth = p.month + 1;
                p.otherMonth = p.month + 2;
            } else {
                p.beforeThe26th = 2;
                p.day = int(Rand(26, 29));
                p.discountMonth = p.month + 2;
                p.otherMonth = p.month + 1;
            }
            p.invoiceAmount = Rand(150, 400);
            p.invoiceDate = abbrev[size_t(p.month)] + " " + NumberText(p.day);
            p.discountDate = abbrev[size_t(p.discountMonth)] + " " + NumberText(p.discountDays);
            p.otherDate = abbrev[size_t(p.otherMonth)] + " " + NumberText(p.discountDays);
            break;
        }
        case 2:
            p.discountDays = 10;
            p.terms = NumberText(p.percent) + "/10 ROG";
            p.month = int(Rand(3, 9));
            p.day = int(Rand(2, 25));
            p.receiptDays = int(Rand(10, 20));
            p.invoiceAmount = Rand(150, 400);
            p.invoiceDate = DateAfterDays(p.month, p.day, 0);
            p.receiptDate = DateAfterDays(p.month, p.day, p.receiptDays);
            p.discountDate = DateAfterDays(p.month, p.day, p.receiptDays + 10);
            p.netPaymentDate = DateAfterDays(p.month, p.day, p.receiptDays + 10 + 20);
            break;
        default: {
            p.discountDays = 10;
            p.extraDays = 10 * int(Rand(2, 4));
            const std::string suffix = NextRandom() < 0.7 ? " extra" : " ex.";
            p.terms = NumberText(p.percent) + "/10-" + NumberText(p.extraDays) + suffix;
            p.month = int(Rand(3, 9));
            p.day = int(Rand(2, 25));
            p.invoiceAmount = Rand(150, 400);
            p.invoiceDate = DateAfterDays(p.month, p.day, 0);
            p.discountDate = DateAfterDays(p.month, p.day, 10 + p.extraDays);
            p.invoiceLine[1] = PadToColumn("Invoice Date", p.invoiceDate, 25);
            p.invoiceLine[2] = PadToColumn("Invoice Amt", FormatMoneyCents(p.invoiceAmount), 25);
            p.invoiceLine[3] = PadToColumn("Terms", p.terms, 25);
            break;
        }
    }
    if (v.ProblemType != 2) {
        p.discount = RoundCents(p.invoiceAmount * (p.percent / 100.0));
        p.amountDue = RoundCents(p.invoiceAmount - p.discount);
    }
}

namespace {

// Receipt of goods dating from an invoice of month/day with the goods
// received r days later: the discount date under each mistake that keeps
// the net payment date 20 days after it, as days from the invoice date.
// (The mistakes whose net payment date is not 20 days on from the
// discount date give pairs of dates no key has.)
Mistakes ReceiptDatingMistakes(int month, int day, int r) {
    Mistakes m;
    m.reserve(7);
    m.emplace_back("the days counted from the invoice date, not the receipt of the goods", 10);
    m.emplace_back("the discount date on the day the goods were received", r);
    m.emplace_back("the day of receipt counted as the first of the 10 days", r + 9);
    m.emplace_back("10 days counted from the day after the receipt of the goods", r + 11);
    m.emplace_back("the discount period taken as 20 days", r + 20);
    // Ten days counted on from the receipt date with months of one length
    // (no day where the count reaches Apr. 31).
    const auto [rm, rd] = DayAfter(month, day, r);
    for (int length : {30, 31}) {
        int mm = rm, d = rd + 10;
        while (d > length) {
            d -= length;
            ++mm;
        }
        if (d <= DaysInMonth()[size_t(mm)])
            m.emplace_back(length == 30 ? "every month taken as 30 days" : "every month taken as 31 days",
                           DaysBetween(month, day, mm, d));
    }
    return m;
}

// Receipt of goods dating: the discount date, as days on from the invoice
// date, under slips on this problem's own printed dates and terms that the
// list above leaves out, single slips first, then two together: the
// receipt date copied with the day's two digits swapped (Apr. 21 as Apr.
// 12), end-of-month dating taken for it (10 days after the end of the month
// of receipt, or of the invoice month), the discount percent read as the
// days (2/10 as 2 days); with them the day of receipt counted as the first
// day or a day too many, the period taken as 20 days, the days counted
// from the invoice date. Names are written once; only the count a slip
// gives is worked per problem.
struct DateSlip {
    const char* name;
    int days;
};
size_t ReceiptDatingSlips(int month, int day, int r, int percent, std::array<DateSlip, 16>& out) {
    size_t n = 0;
    auto add = [&](const char* name, int days) { out[n++] = {name, days}; };
    const auto [rm, rd] = DayAfter(month, day, r);
    const long long swapped = SwappedDigits((long long)rd, 0);
    const bool copied = swapped > 0 && swapped <= DaysInMonth()[size_t(rm)];
    const int copiedDays = copied ? DaysBetween(month, day, rm, double(swapped)) : 0;
    if (copied) add("the receipt date copied with the day's two digits swapped", copiedDays + 10);
    add("end-of-month dating: 10 days after the end of the month of receipt", DaysBetween(month, day, rm + 1, 10));
    add("end-of-month dating: 10 days after the end of the invoice month", DaysBetween(month, day, month + 1, 10));
    add("the discount percent taken as the number of days", r + percent);
    if (copied) {
        add("the receipt date copied with the day's two digits swapped, and the day of receipt counted as the "
            "first of the 10 days",
            copiedDays + 9);
        add("the receipt date copied with the day's two digits swapped, and 10 days counted from the day after",
            copiedDays + 11);
        add("the receipt date copied with the day's two digits swapped, and the discount period taken as 20 days",
            copiedDays + 20);
    }
    add("the discount period taken as 20 days, and the day of receipt counted as the first of them", r + 19);
    add("the days counted from the invoice date, not the receipt of the goods, and the discount period taken as "
        "20 days",
        20);
    add("the days counted from the day after the invoice date, and the discount period taken as 20 days", 21);
    add("the discount percent taken as the number of days, and the day of receipt counted as the first of them",
        r + percent - 1);
    add("the discount percent taken as the number of days, counted from the day after the receipt", r + percent + 1);
    return n;
}

}  // namespace

// End of month (type 1): the discount days of the invoice month, an extra
// month added before the 26th, none added from the 26th, or added twice;
// all on the terms' day, drawn so that a wrong date is as often before the
// key's as after it. Receipt of goods (type 2): the dates of another count
// of days from the invoice to the receipt of the goods, 10 to 20, drawn as
// a set with the key as if picked among them, those that this problem's
// mistakes give preferred (the receipt day counted, or a day too many,
// months counted as 30 or 31 days, the discount period taken as the
// receipt day or 20 days); a count left unnamed is named by a slip on
// the printed dates and terms where one gives it. Extra dating (type 3): the extra days alone, or
// the 10 days counted twice. Amounts (types 1 and 3): the discount
// subtracted twice (below the key), figured on the amount due or the
// percent read as tenths (above it), or 1% off or the other percent
// (spread).
void CashDiscountsOtherDating::MakeChoices(Visit& v) {
    const double A = p.invoiceAmount;
    // The lists are written over for every problem; a wrong date's text is
    // written once it is drawn (its value: the month, or the days on from
    // the invoice date).
    static Mistakes amounts, dates;
    if (v.ProblemType != 2) {
        // The wrong amount, rounded as the lesson rounds. The key is a
        // whole percent of the invoice amount (whole dollars), and so is
        // the discount subtracted twice, below it. The slips above it (the
        // discount figured on the amount due, not the invoice amount, a few
        // cents less off; the percent read as tenths) are not, and a set
        // with one of them leaves the key one of only two amounts that
        // are, so they are drawn seldom. No slip on these terms gives a
        // whole percent between the key and the invoice amount, so where
        // the key stands below the wrong amount (about as often as above
        // it) that is mostly 1% off, or 2% off above a 3% key (values
        // beside the key: spread); 3% off also stands below a 2% key.
        // The key's cents are even at 2% and follow the parity of the
        // invoice dollars at 3%, while the discount subtracted twice ends
        // in even cents: the weights differ with the dollars' parity so
        // that the cents at each rank (the higher amount, the lower) are a
        // key's as often as a wrong amount's, measured over every seed.
        // Weights of: figured on the amount due, read as tenths,
        // subtracted twice, 1% off, the other percent.
        static constexpr double kWeights[2][2][5] = {
            {{6, 8, 47, 19, 0}, {5, 7, 38, 21, 9}},     // 2%: even dollars, odd
            {{14, 10, 28, 19, 9}, {2, 6, 57, 15, 0}}};  // 3%
        const double* weight = kWeights[p.percent == 3][long(A) % 2];
        static std::vector<const char*> amountLiterals;
        MistakeWriter w(amounts, amountLiterals);
        const double discount = RoundCents(A * (p.percent / 100.0));
        const double due = RoundCents(A - discount);
        auto atPercent = [&](int percent) { return RoundCents(A - RoundCents(A * (percent / 100.0))); };
        static constexpr char kOnDue[] = "the discount figured on the amount due, not the invoice amount";
        static constexpr char kTenths[] = "the discount percent read as tenths";
        static constexpr char kTwice[] = "the discount subtracted twice";
        w.emplace_back(kOnDue, RoundCents(A - RoundCents(due * (p.percent / 100.0))), weight[0]);
        w.emplace_back(kTenths, RoundCents(A - RoundCents(A * (p.percent / 1000.0))), weight[1]);
        w.emplace_back(kTwice, RoundCents(A - 2 * discount), weight[2]);
        w.emplace_back(kSpreadChoice, atPercent(1), weight[3]);
        w.emplace_back(kSpreadChoice, atPercent(OtherCashDiscountPercent(p.percent)), weight[4]);
    }
    auto drawn = [](Mistakes& list) -> Mistake& { return list[size_t(DrawMistake(list) - list.data())]; };
    const auto& abbrev = MonthAbbreviations();
    auto onTermsDay = [&](int month) { return abbrev[size_t(month)] + " " + NumberText(p.discountDays); };
    switch (v.ProblemType) {
        case 1: {
            {
                MistakeWriter w(dates);
                if (p.beforeThe26th == 1) {
                    // The invoice month's discount date is drawn whenever
                    // the invoice is dated on or before the terms' day, so
                    // that of all invoices dated before the 26th about half
                    // show the wrong month before the key's (more of them are
                    // dated after the 10th than after the 12th).
                    if (p.day <= p.discountDays)
                        w.emplace_back("the discount days of the invoice month", p.month, p.discountDays == 10 ? 40 : 6);
                    w.emplace_back("an extra month added before the 26th", p.month + 2, 1);
                } else {
                    w.emplace_back("no extra month added from the 26th", p.month + 1, 1);
                    w.emplace_back("the extra month added twice", p.month + 3, 1);
                }
            }
            // (The amount is drawn first.)
            const Mistake& amount = drawn(amounts);
            Mistake& date = drawn(dates);
            date.text = onTermsDay(int(date.value));
            DateAmountChoices(v, p.discountDate, date, p.amountDue, amount);
            break;
        }
        case 2: {
            // The counts of days to the receipt of the goods (10 to 20, alike),
            // each beside the counts whose dates its mistakes give (one day or
            // ten days off); invoice dates whose mistakes relate the counts
            // alike draw from one pool.
            // For each invoice date, its pool and the choice each count
            // writes (its discount date and net payment date), worked
            // when the date first comes.
            struct OfDate {
                const NamedKeyPool* pool = nullptr;
                std::array<std::string, 11> choices;
            };
            static std::map<std::string, NamedKeyPool> pools;
            static std::array<std::array<std::unique_ptr<OfDate>, 32>, 13> ofDates;
            std::unique_ptr<OfDate>& ofDate = ofDates[size_t(p.month)][size_t(p.day)];
            if (!ofDate) {
                ofDate = std::make_unique<OfDate>();
                for (int r = 10; r <= 20; ++r) {
                    std::string& choice = ofDate->choices[size_t(r - 10)];
                    AppendDateAfterDays(choice, p.month, p.day, r + 10);
                    choice.append(",  ");
                    AppendDateAfterDays(choice, p.month, p.day, r + 30);
                }
            }
            const NamedKeyPool*& pool = ofDate->pool;
            if (!pool) {
                std::vector<NamedKeyPool::Key> keys;
                std::string pattern;
                for (int r = 10; r <= 20; ++r) {
                    NamedKeyPool::Key k{std::to_string(r), 1, {}};
                    for (const Mistake& m : ReceiptDatingMistakes(p.month, p.day, r)) {
                        const int q = int(m.value) - 10;  // the count whose dates the mistake gives
                        if (q < 10 || q > 20 || q == r) continue;
                        k.named.push_back({std::to_string(q), m.name});
                        pattern += k.text + ">" + std::to_string(q) + " " + m.name + ";";
                    }
                    keys.push_back(std::move(k));
                }
                auto it = pools.find(pattern);
                if (it == pools.end()) it = pools.emplace(pattern, NamedKeyPool(keys, {}, 300, false)).first;
                pool = &it->second;
            }
            NamedKeyPool::Shown shown;
            pool->Choose(size_t(p.receiptDays - 10), shown, v.ChoiceMistakes);
            // The counts shown (the pool's texts are the counts written).
            std::array<int, 5> count{0, p.receiptDays};
            for (size_t k = 2; k <= 4; ++k)
                for (char c : *shown[k - 2]) count[k] = 10 * count[k] + (c - '0');
            // A count the pool's mistakes leave unnamed is named by the
            // first slip on this problem's dates that gives it (the choices
            // as drawn; the slips are worked only where one is unnamed).
            if (v.ChoiceMistakes[2].empty() || v.ChoiceMistakes[3].empty() || v.ChoiceMistakes[4].empty()) {
                std::array<DateSlip, 16> slips;
                const size_t n = ReceiptDatingSlips(p.month, p.day, p.receiptDays, p.percent, slips);
                for (size_t k = 2; k <= 4; ++k) {
                    if (!v.ChoiceMistakes[k].empty()) continue;
                    const int days = count[k] + 10;
                    for (size_t i = 0; i < n; ++i)
                        if (slips[i].days == days) {
                            v.ChoiceMistakes[k] = slips[i].name;
                            break;
                        }
                }
            }
            for (size_t k = 1; k <= 4; ++k) v.Choices[k] = ofDate->choices[size_t(count[k] - 10)];
            v.requestedAnswerMode = 1;
            break;
        }
        default: {
            const int x = p.extraDays;
            {
                MistakeWriter w(dates);
                w.emplace_back("the extra days alone", x);
                w.emplace_back("the 10 days counted twice", 20 + x);
            }
            const Mistake& amount = drawn(amounts);
            Mistake& date = drawn(dates);
            date.text = DateAfterDays(p.month, p.day, int(date.value));
            DateAmountChoices(v, p.discountDate, date, p.amountDue, amount);
            break;
        }
    }
    v.CorrectChoice = 1;
}

void CashDiscountsOtherDating::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(v.ProblemType), {.rightMargin = v.ProblemType == 3 ? -20.0 : 32.0});
    if (v.ProblemType == 3) {
        isDrawBoxFilled(4.5, 22.5, 8, 40, plat::colors::White);
        for (int i = 1; i <= 3; ++i) PrintTableLine(4.5 + i, 23, p.invoiceLine[size_t(i)]);
    }
}

std::string CashDiscountsOtherDating::StatementText(int problemType) const {
    const std::string head = p.companyName + " received an invoice dated " + p.invoiceDate + " for " +
                             FormatMoneyCents(p.invoiceAmount) + " with terms of " + p.terms + ".";
    switch (problemType) {
        case 1:
            return head + " Find the date by which it must be paid to receive the discount, and the total amount to be "
                          "paid.";
        case 2:
            return head + " The goods were received on " + p.receiptDate +
                   ".  Find the date on which the cash discount may be taken, and the net payment date.";
        default:
            return "An invoice is shown to the right.  The customer wishes to take the cash discount.  "
                   "Find the date by which it must be paid, and the total amount to be paid.";
    }
}

AnswerBoxParams CashDiscountsOtherDating::answerBoxParams(const Visit&) const { return AnswerBoxParams::SmallType(19); }

Solution CashDiscountsOtherDating::BuildSolution(int problemType) const {
    constexpr int size = 15;
    Solution sol;
    sol.wiperRow = 20.5;
    const std::string terms = "The invoice terms are ~" + p.terms + "~.  This means that a discount of " +
                              PercentText(p.percent) + " may be taken if the invoice is paid within ";
    if (problemType == 2) {
        sol.steps.push_back(
            {solution::WiperText(terms + "10 days of the receipt of the goods.  The goods were received " +
                                     p.receiptDate + ".  The discount date is " + p.discountDate + " (" +
                                     p.receiptDate + " plus 10 days).",
                                 size)});
        sol.steps.push_back({solution::Line(14, 7, "Discount date:    " + p.discountDate)});
        sol.steps.push_back(
            {solution::WiperText("The net payment date is 20 days after the discount date.  The net payment date "
                                 "is " +
                                     p.netPaymentDate + ", which is 20 days after " + p.discountDate + ".",
                                 size)});
        sol.steps.push_back({solution::Line(15, 7, "Net Payment date: " + p.netPaymentDate)});
        return sol;
    }
    const auto& full = MonthNames();
    if (problemType == 1) {
        sol.steps.push_back(
            {solution::WiperText(terms + NumberText(p.discountDays) +
                                     " days of the end of the month in which the invoice is dated.  If the "
                                     "invoice date is the 26th or later, an extra month is added.",
                                 size)});
        const bool before = p.day <= 20;
        sol.steps.push_back(
            {solution::WiperText("The invoice date is " + p.invoiceDate +
                                     (before ? ".  Since this is before the 26th of the month, "
                                             : ".  Since this is after the 25th of the month, ") +
                                     "the discount date is " + NumberText(p.discountDays) +
                                     " days after the last day of " + full[size_t(before ? p.month : p.month + 1)] +
                                     ".  So the discount date is " + p.discountDate + ".",
                                 size)});
    } else {
        const int total = 10 + p.extraDays;
        sol.steps.push_back(
            {solution::WiperText(terms + "10\\255\\+\\255\\" + NumberText(p.extraDays) + "\\255\\=\\255\\" +
                                     NumberText(total) + "\\255\\days of the invoice date.  The discount date is " +
                                     p.discountDate + " (" + p.invoiceDate + " plus " + NumberText(total) + " days).",
                                 size)});
    }
    sol.steps.push_back(DiscountBoxStep(12.2, PercentText(p.percent) + "   if paid by " + p.discountDate));
    sol.steps.push_back(DiscountCalcStep(p.percent, p.invoiceAmount, p.discount, size, 15, 0));
    sol.steps.push_back({solution::Line(14, 1, "Discount = " + FormatMoneyCents(p.discount))});
    sol.steps.push_back(
        {solution::WiperText("Next we can calculate the invoice amount after the discount is subtracted.", size)});
    sol.steps.push_back({solution::Line(15.5, 1, "Amount due = Invoice amount - Discount")});
    sol.steps.push_back(
        {solution::Line(16.5, 12, "= " + FormatMoneyCents(p.invoiceAmount) + " - " + FormatMoneyCents(p.discount))});
    sol.steps.push_back({solution::Line(17.5, 12, "= " + FormatMoneyCents(p.amountDue))});
    sol.steps.push_back({solution::WiperText("If the invoice is paid by " + p.discountDate + " the amount due is " +
                                                 FormatMoneyCents(p.amountDue) + ".",
                                             size)});
    return sol;
}

void CashDiscountsOtherDating::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
