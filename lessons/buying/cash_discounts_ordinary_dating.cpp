#include "lessons/buying/cash_discounts_ordinary_dating.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/drawing/lines.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/markupcontrol.h"
#include "runner/answers.h"
#include "runner/choice_listing.h"
#include "runner/choices.h"
#include "runner/random.h"

using namespace buying;

std::vector<std::string> CashDiscountsOrdinaryDating::conceptParagraphs() const {
    return {"Sellers often offer a \\ycash discount\\z to buyers.  A cash discount offers a buyer a reduced price "
            "in exchange for paying the invoice within a certain number of days.  It is a way sellers encourage "
            "buyers to pay quickly.",
            "A common cash discount is ~2% 10/Net 30~, which means the buyer can deduct 2% from the invoice "
            "if payment is made within 10 days.  Otherwise, the full invoice amount is due within 30 days.",
            "In this lesson we will learn how to calculate the invoice price after a cash discount is taken, "
            "and the date by which payment is due.  We will also learn about other cash discounts "
            "such as ~4/10, 3/20, n/30~.",
            "Now let's look at some examples."};
}

void CashDiscountsOrdinaryDating::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    p.d = int(Rand(2, 3));
    p.oneDiscountTerms = std::to_string(p.d) + "/10, net 30";
    p.twoDiscountTerms = std::to_string(p.d) + "/10, " + std::to_string(p.d - 1) + "/20, n/30";
    p.discountPercent = {0, p.d, p.d - 1, 0};
    p.month = int(Rand(3, 11));
    if (v.ProblemType == 1) {
        p.dateStyle = int(Rand(1, 2));
        p.day = p.dateStyle == 1 ? int(Rand(1, 15)) : int(Rand(24, 27));
    } else {
        int tries = 0;
        do {
            p.day = int(Rand(5, 19));
        } while (p.day >= 10 && p.day <= 13 && ++tries < kMaxRedraws);
        if (p.day >= 10 && p.day <= 13) p.day = 9;
    }
    p.invoiceDateText = MonthAbbreviations()[size_t(p.month)] + " " + std::to_string(p.day);
    p.invoiceAmount = Rand(150, 400);
    p.shipping = RoundCents(p.invoiceAmount * Rand(2, 4) / 100);
    const int width = v.ProblemType == 1 ? 25 : 28;
    if (v.ProblemType == 1) {
        p.discount = RoundCents(p.invoiceAmount * p.d / 100);
        p.amountDue = RoundCents(p.invoiceAmount - p.discount);
    } else {
        p.paymentWindow = 1 + int(DrawByWeight(std::array{.3, .6, .1}));
        static const int lo[4] = {0, 5, 11, 21}, hi[4] = {0, 10, 20, 29};
        p.daysToPayment = int(Rand(lo[p.paymentWindow], hi[p.paymentWindow]));
        const int pw = p.discountPercent[size_t(p.paymentWindow)];
        p.discount = RoundCents(p.invoiceAmount * pw / 100);
        p.amountDue = RoundCents(p.invoiceAmount * (1 - pw / 100.0));
        p.paymentDateText = DateAfterDays(p.month, p.day, p.daysToPayment);
    }
    p.totalDue = RoundCents(p.amountDue + p.shipping);
    const std::string& terms = v.ProblemType == 1 ? p.oneDiscountTerms : p.twoDiscountTerms;
    p.invoiceLine[1] = PadToColumn("Invoice Date", p.invoiceDateText, width);
    p.invoiceLine[2] = PadToColumn("Invoice Amt", FormatMoneyCents(p.invoiceAmount), width);
    p.invoiceLine[3] = PadToColumn("Shipping/Ins.", FormatMoneyCents(p.shipping), width);
    p.invoiceLine[4] = PadToColumn("Terms", terms, width);
}

double CashDiscountsOrdinaryDating::TotalDueWithDiscount(int percent) const {
    return RoundCents(RoundCents(p.invoiceAmount - RoundCents(p.invoiceAmount * percent / 100)) + p.shipping);
}

// Discount date and total (type 1): the date for 9 days or for 11 (10
// counted from the day after the invoice), alike; the total under a slip
// on the amount, above or below the key alike (below). Total due (type 2):
// the totals of the other payment periods (the invoice amount among them
// where the shipping equals a listed discount), the discount taken on the
// shipping too (for this period or another), off the shipping alone, read
// as tenths or rounded to whole dollars, all between the total with the
// largest discount taken on the whole bill and the bill without a
// discount; the key's rank drawn by the payment's period (the first
// period's key sits at the low end of that range, the last period's at the
// top, the second period's anywhere) and by whether it is whole dollars.
void CashDiscountsOrdinaryDating::MakeChoices(Visit& v) {
    const double A = p.invoiceAmount, S = p.shipping;
    auto onWholeBill = [&](int percent) { return RoundCents((A + S) * (1 - percent / 100.0)); };
    auto total = [&](double percent) { return RoundCents(RoundCents(A * (1 - percent / 100.0)) + S); };
    if (v.ProblemType == 1) {
        // The net period's 30 days are left out: a late invoice's net date
        // has a day number far from the discount date's, which would show
        // the key's date as the one with the smaller day number.
        // Written over for every problem; the wrong date's text once it is
        // drawn (its value: the days counted).
        static Mistakes dates, below, above;
        {
            MistakeWriter w(dates);
            w.emplace_back("9 days counted, not 10", 9);
            w.emplace_back("10 days counted from the day after the invoice", 11);
        }
        // The key is the invoice amount less a whole-percent discount with
        // a shipping charge that is a whole percent of it: a whole percent
        // of the invoice amount, as are the slips that leave out or misuse
        // a whole step (the shipping left out, subtracted or added twice,
        // the discount taken twice, the invoice amount alone). Those lie
        // mostly below the key; above it, only the invoice amount alone and
        // the shipping added twice do, and only where the shipping is below
        // the discount. Elsewhere the amount above is the discount percent
        // one point lower (no slip a student makes on these terms: spread),
        // or now and then a slip that is no whole percent (the discount
        // taken off the shipping alone, the percent read as tenths), so that
        // the wrong amount is about as often above the key as below it and
        // a whole percent of the invoice as the key is.
        const long long key = std::llround(p.totalDue * 100);
        {
            MistakeWriter b(below), a(above);
            std::array<long long, 9> shown{};
            size_t count = 0;
            auto put = [&](const auto& name, double value, double weightBelow, double weightAbove) {
                const long long cents = std::llround(value * 100);
                if (value <= 0 || cents == key || value >= A + S - 0.005) return;
                if ((cents < key ? weightBelow : weightAbove) <= 0) return;
                if (std::find(shown.begin(), shown.begin() + std::ptrdiff_t(count), cents) !=
                    shown.begin() + std::ptrdiff_t(count))
                    return;
                shown[count++] = cents;
                if (cents < key)
                    b.emplace_back(name, value, weightBelow);
                else
                    a.emplace_back(name, value, weightAbove);
            };
            // Put first, so that a slip of the same amount is named by it.
            put("the invoice amount alone, no discount and no shipping", A, 8, 3);
            put("the shipping and insurance left out", p.amountDue, 1, 0);
            put("the discount taken twice", total(2.0 * p.d), 0.4, 0);
            put("the shipping and insurance subtracted, not added", RoundCents(p.amountDue - S), 0.3, 0);
            put("the shipping and insurance added twice", RoundCents(p.totalDue + S), 0, 0.5);
            put("the discount taken on the shipping too", onWholeBill(p.d), 0.15, 0);
            put("the discount taken off the shipping alone", RoundCents(A + S * (1 - p.d / 100.0)), 0, 0.1);
            put("the discount percent read as tenths", total(p.d / 10.0), 0, 0.1);
            put(kSpreadChoice, TotalDueWithDiscount(p.d - 1), 0, 0.7);
        }
        TellListedMistakes(below);
        TellListedMistakes(above);
        Mistake& date = dates[size_t(DrawMistake(dates) - dates.data())];
        date.text = DateAfterDays(p.month, p.day, int(date.value));
        const bool up = NextRandom() < 0.5;
        const Mistake* drawn = DrawMistake(up ? above : below);
        if (!drawn) drawn = DrawMistake(up ? below : above);
        DateAmountChoices(v, DateAfterDays(p.month, p.day, 10), date, p.totalDue, *drawn);
        return;
    }
    const int window = p.paymentWindow, pw = p.discountPercent[size_t(window)];
    static const char* const period[4] = {"", "the payment put in the first discount period",
                                          "the payment put in the second discount period",
                                          "the payment put past the discount periods"};
    static const std::string shippingToo[3] = {"", std::string(period[1]) + ", the shipping discounted too",
                                               std::string(period[2]) + ", the shipping discounted too"};
    static const std::string onAmountDue[3] = {
        "", std::string(period[1]) + ", the discount figured on the amount due",
        std::string(period[2]) + ", the discount figured on the amount due"};
    static const std::string offShippingAlone[3] = {
        "", std::string(period[1]) + ", the discount taken off the shipping alone",
        std::string(period[2]) + ", the discount taken off the shipping alone"};
    static const std::string readAsTenths[3] = {"", std::string(period[1]) + ", the discount percent read as tenths",
                                                std::string(period[2]) + ", the discount percent read as tenths"};
    // One list for every problem, written over.
    static Mistakes mistakes;
    {
        MistakeWriter list(mistakes);
        // The discount and the shipping both left out gives the invoice
        // amount as printed, which is within the bill's range only where
        // the shipping is as large as a listed discount: then it is that
        // period's total too (the key itself where that period is the
        // payment's). It is drawn as often as the range allows, so that the
        // printed amount is a distractor about as often as it is the key.
        // The other periods' totals are taken first on their side of the
        // key, so that the key is one of three totals the terms' rates give
        // wherever its rank leaves room for them.
        for (int w = 1; w <= 3; ++w)
            if (w != window) list.emplace_back(period[w], total(p.discountPercent[size_t(w)]), 1000);
        // The discount figured on the amount due (the invoice less the
        // discount) lies a little above a period's total, the discount
        // taken on the shipping too a little below it: the key's own are
        // drawn less than the other periods', so that the key is not the
        // higher or the lower of the two closest choices more often than
        // another.
        auto figuredOnDue = [&](int percent) {
            return RoundCents(A - RoundCents(RoundCents(A * (1 - percent / 100.0)) * percent / 100.0) + S);
        };
        if (pw > 0) {
            list.emplace_back("the discount taken on the shipping too", onWholeBill(pw), 0.3);
            list.emplace_back("the discount figured on the amount due, not the invoice amount", figuredOnDue(pw),
                              0.5);
            list.emplace_back("the discount taken off the shipping alone", RoundCents(A + S * (1 - pw / 100.0)), 0.7);
            list.emplace_back("the discount percent read as tenths", total(pw / 10.0), 0.7);
            list.emplace_back("the discount rounded to whole dollars",
                              RoundCents(A - std::round(A * pw / 100.0) + S), 0.3);
        }
        for (int w = 1; w <= 2; ++w)
            if (w != window) {
                list.emplace_back(shippingToo[w], onWholeBill(p.discountPercent[size_t(w)]), 1.5);
                list.emplace_back(onAmountDue[w], figuredOnDue(p.discountPercent[size_t(w)]), 1);
                // Past the discount periods the key is the bill, the other
                // totals a point or two of the invoice below it and their
                // slips beside them: an earlier period's discount taken off
                // the shipping alone, or read as tenths, lies just below
                // the bill, so that the bill does not stand apart.
                if (window == 3) {
                    const int rate = p.discountPercent[size_t(w)];
                    list.emplace_back(offShippingAlone[w], RoundCents(A + S * (1 - rate / 100.0)), 3);
                    list.emplace_back(readAsTenths[w], total(rate / 10.0), 3);
                }
            }
    }
    MistakeOptions o;
    // The bill less the largest discount taken on all of it, up to the
    // bill: what a student checks without finding the period.
    o.low = onWholeBill(p.d);
    o.high = RoundCents(A + S);
    // A total in whole dollars is mostly the invoice amount itself (the
    // shipping as large as the discount): its distractors keep their cents,
    // the other periods' totals as the terms give them, and the printed
    // invoice amount is as often a distractor among totals with cents (the
    // other periods' total where the shipping equals their discount).
    // Only the mistakes that give a total of their own within the range
    // are listed (one rounded onto the key or onto an earlier one is none).
    // Against the first period's whole key a slip that rounds onto it is
    // left out too: its whole-dollar choice is then a slip rounded, not an
    // other period's total losing its cents.
    {
        const long long key = std::llround(p.totalDue * 100);
        const bool wholeKey = key % 100 == 0 && window == 1;
        std::vector<long long> seen{key};
        std::erase_if(mistakes, [&](const Mistake& m) {
            const long long cents = std::llround(m.value * 100);
            if (m.value < o.low - 0.005 || m.value > o.high + 0.005 ||
                std::find(seen.begin(), seen.end(), cents) != seen.end())
                return true;
            const bool isTotal = m.name == period[1] || m.name == period[2] || m.name == period[3];
            if (wholeKey && !isTotal && std::llround(std::round(m.value)) * 100 == key) return true;
            seen.push_back(cents);
            return false;
        });
    }
    // The first period's key is the lowest total, below one slip on it or
    // two (the shipping discounted too, the discount rounded), the last
    // period's the highest (the bill): a student who finds the period from
    // the payment's day knows that much. The second period's key, with
    // slips on both sides of it, takes any rank alike. Where the key is at
    // an end of its set only one other total has room beside it, and where
    // it is between two slips both do: ranks spread more evenly let the
    // choice that is a total some listed rate gives find the key more
    // often, so these weights hold the two about alike. A whole key is put
    // where its whole-dollar companion, a slip rounded, leaves both other
    // totals their cents (lowest in the first period, at an end in the
    // second); the others make up its share of each rank.
    static const std::vector<double> ranks[4] = {{}, {0.22, 1, 1.5, 0}, {0.64, 1, 1, 0.64}, {0, 0, 0, 1}};
    static const std::vector<double> wholeRanks[4] = {{}, {1, 0, 0, 0}, {1, 0, 0, 1}, {0, 0, 0, 1}};
    o.rankWeights = CentsShape(p.totalDue) == 2 ? wholeRanks[window] : ranks[window];
    o.spreadBeside = GridSpreadBeside(p.totalDue, o.low, o.high, 1.4, 0.01, FormatMoney);
    MistakeChoices(v.Choices, v.ChoiceMistakes, p.totalDue, mistakes, FormatMoney, o);
    v.CorrectChoice = 1;
    // A key in whole dollars or whole tens of cents is not the one choice so
    // written: where no distractor is, a whole key (mostly the invoice
    // amount itself) has a slip among them rounded to whole dollars, as a
    // student who rounds gets it, the other periods' totals keeping their
    // cents as the terms give them; else the last becomes a mistake that is
    // so written (or, where none is, a total beside the key so written,
    // spread).
    const int shape = CentsShape(p.totalDue);
    auto shown = [&](long long cents) {
        for (int c = 1; c <= 4; ++c)
            if (std::llround(AmountShown(v.Choices[size_t(c)]) * 100) == cents) return true;
        return false;
    };
    for (int c = 2; c <= 4; ++c)
        if (CentsShape(AmountShown(v.Choices[size_t(c)])) == shape) return;
    // (The other periods' totals are rounded only where no slip can be.)
    for (int pass = 0; pass < 2 && shape == 2; ++pass)
        for (int c = 4; c >= 2; --c) {
            const std::string& name = v.ChoiceMistakes[size_t(c)];
            if ((name == period[1] || name == period[2] || name == period[3]) == (pass == 0)) continue;
            const double x = std::round(AmountShown(v.Choices[size_t(c)]));
            if (x < o.low || x > o.high || shown(std::llround(x * 100))) continue;
            v.Choices[size_t(c)] = FormatMoney(x);
            v.ChoiceMistakes[size_t(c)] += ", rounded to whole dollars";
            return;
        }
    for (const Mistake& m : mistakes)
        if (CentsShape(m.value) == shape && !shown(std::llround(m.value * 100))) {
            v.Choices[4] = FormatMoney(m.value);
            v.ChoiceMistakes[4] = m.name;
            return;
        }
    for (int step = 1; step < 100; ++step)
        for (int sign : {1, -1}) {
            const double x = RoundCents(p.totalDue + sign * step * 0.1);
            if (x < o.low || x > o.high || CentsShape(x) != shape || shown(std::llround(x * 100))) continue;
            v.Choices[4] = FormatMoney(x);
            v.ChoiceMistakes[4] = kSpreadChoice;
            return;
        }
}

void CashDiscountsOrdinaryDating::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(v.ProblemType), {.rightMargin = v.ProblemType == 1 ? -20.0 : -21.0});
    isDrawBoxFilled(4.5, 22.5, 8, 40, plat::colors::White);
    const int size = v.ProblemType == 1 ? 14 : 13;
    for (int i = 1; i <= 4; ++i) PrintTableLine(4 + i, 23, p.invoiceLine[size_t(i)], size);
}

std::string CashDiscountsOrdinaryDating::StatementText(int problemType) const {
    if (problemType == 1)
        return "An invoice is shown to the right.  The customer wishes to take the cash discount.  "
               "Find the date by which it must be paid, and the total amount to be paid.";
    return "An invoice is shown to the right.  The customer pays the invoice on " + p.paymentDateText +
           " and takes any cash discount he is eligible for.  Find the total amount due.";
}

AnswerBoxParams CashDiscountsOrdinaryDating::answerBoxParams(const Visit&) const {
    return AnswerBoxParams::SmallType(19);
}

Solution CashDiscountsOrdinaryDating::BuildSolution(int problemType) const {
    const int size = problemType == 1 ? 16 : 15;
    const auto& full = MonthNames();
    Solution sol;
    sol.wiperRow = 20.5;
    const std::string firstDate = DateAfterDays(p.month, p.day, 10);
    const std::string box = "%   if paid by ";
    // Steps 5 to 11 of the discount-date solution.
    auto amountSteps = [&] {
        sol.steps.push_back({solution::Line(14, 1, "Discount = " + FormatMoneyCents(p.discount))});
        sol.steps.push_back(
            {solution::WiperText("Next we can calculate the invoice amount after the discount is subtracted.", size)});
        sol.steps.push_back({solution::Line(15.5, 1, "Amount due = Invoice amount - Discount")});
        sol.steps.push_back({solution::Line(16.5, 12, "= " + FormatMoneyCents(p.amountDue))});
        sol.steps.push_back(
            {solution::WiperText("Next we can calculate the total amount due by adding shipping and insurance.",
                                 size)});
        sol.steps.push_back({solution::Line(18, 1, "Total due = Amount due + Shipping/Ins")});
        sol.steps.push_back({solution::Line(19, 11, "= " + FormatMoneyCents(p.totalDue))});
    };
    if (problemType == 1) {
        sol.steps.push_back({solution::WiperText("The invoice terms are ~" + p.oneDiscountTerms +
                                                     "~.  This means that a discount of " + PercentText(p.d) +
                                                     " may be taken if the invoice is paid within 10 days of the "
                                                     "date of the invoice.  Let's determine that date.",
                                                 size)});
        if (p.dateStyle == 1) {
            sol.steps.push_back({solution::WiperText("The invoice date is " + p.invoiceDateText +
                                                         ".  The discount date is 10 days later.  Since " +
                                                         NumberText(p.day) + " + 10 = " + NumberText(p.day + 10) +
                                                         ", the discount date is " + firstDate + ".",
                                                     size)});
        } else {
            const int remaining = DaysInMonth()[size_t(p.month)] - p.day, into = 10 - remaining;
            sol.steps.push_back(
                {solution::WiperText("The invoice date is " + p.invoiceDateText +
                                         ".  The discount date is 10 days later.  However, there are only " +
                                         NumberText(remaining) + " days remaining in " + full[size_t(p.month)] +
                                         ".  Subtracting " + NumberText(remaining) + " from 10 we get " +
                                         NumberText(into) + ".  The discount date is " + full[size_t(p.month + 1)] +
                                         " " + NumberText(into) + ".",
                                     size)});
        }
        sol.steps.push_back(DiscountBoxStep(12.2, NumberText(p.d) + box + firstDate));
        sol.steps.push_back(DiscountCalcStep(p.d, p.invoiceAmount, p.discount, size, 18, 32));
        amountSteps();
        sol.steps.push_back(
            {solution::WiperText("If the invoice is paid by " + firstDate + " " +
                                     WithIndefiniteArticle(NumberText(p.d)) +
                                     "% discount may be taken.  The total due is " + FormatMoneyCents(p.totalDue) + ".",
                                 size)});
        return sol;
    }
    const int p1 = p.discountPercent[1], p2 = p.discountPercent[2];
    const int pw = p.discountPercent[size_t(p.paymentWindow)];
    const std::string secondDate = DateAfterDays(p.month, p.day, 20);
    sol.steps.push_back(
        {solution::WiperText("The invoice terms are ~" + p.twoDiscountTerms + "~.  This means that a discount of " +
                                 PercentText(p1) +
                                 " may be taken if the invoice is paid within 10 days of the date of the "
                                 "invoice, and " +
                                 PercentText(p2) +
                                 " if payment is made from the 11th to 20th day.  "
                                 "Let's determine the discount dates.",
                             size)});
    sol.steps.push_back({solution::WiperText("The invoice date is " + p.invoiceDateText +
                                                 ".  The first discount date is 10 days later.  Since " +
                                                 NumberText(p.day) + " + 10 = " + NumberText(p.day + 10) +
                                                 ", the first discount date is " + firstDate + ".",
                                             size)});
    sol.steps.push_back(DiscountBoxStep(13.2, NumberText(p1) + box + firstDate));
    if (p.day < 10) {
        sol.steps.push_back(
            {solution::WiperText("The second discount date is 10 days after the first discount date (" + firstDate +
                                     ").  Since " + NumberText(p.day + 10) + " + 10 = " + NumberText(p.day + 20) +
                                     ", the second discount date is " + secondDate + ".",
                                 size)});
    } else {
        const int remaining = DaysInMonth()[size_t(p.month)] - (p.day + 10), into = 10 - remaining;
        sol.steps.push_back(
            {solution::WiperText("The second discount date is 10 days after the first discount date (" + firstDate +
                                     ").  However, there are only " + NumberText(remaining) + " days remaining in " +
                                     full[size_t(p.month)] + ".  Subtracting " + NumberText(remaining) +
                                     " from 10 we get " + NumberText(into) + ".  The second discount date is " +
                                     full[size_t(p.month + 1)] + " " + NumberText(into) + ".",
                                 size)});
    }
    sol.steps.push_back({DiscountLine(13, NumberText(p2) + box + secondDate)});
    if (p.paymentWindow == 3) {
        sol.steps.push_back({solution::WiperText("The customer paid the invoice on " + p.paymentDateText +
                                                     " and was not eligible for a cash discount.  "
                                                     "Let's calculate the amount the customer paid.",
                                                 size)});
        sol.steps.push_back(
            {solution::WiperText("The total amount due is equal to the invoice amount plus shipping and insurance.",
                                 size)});
        sol.steps.push_back({solution::Line(16.5, 1, "Total due = Invoice amt + Shipping/Ins")});
        sol.steps.push_back({solution::Line(17.5, 11, "= " + FormatMoneyCents(p.totalDue))});
    } else {
        sol.steps.push_back({solution::WiperText("The customer paid the invoice on " + p.paymentDateText +
                                                     " and was able to take " + WithIndefiniteArticle(NumberText(pw)) +
                                                     "% discount.  Let's calculate the amount the customer paid.",
                                                 size)});
        sol.steps.push_back(DiscountCalcStep(pw, p.invoiceAmount, p.discount, size, 15, 32));
        amountSteps();
    }
    sol.steps.push_back({solution::WiperText("The customer paid " + FormatMoneyCents(p.totalDue) + ".", size)});
    return sol;
}

void CashDiscountsOrdinaryDating::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
