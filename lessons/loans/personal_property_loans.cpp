#include "lessons/loans/personal_property_loans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/set_fits.h"
#include "lessons/stores.h"
#include "lessons/table_text.h"
#include "runner/random.h"

using namespace loans;

std::vector<std::string> PersonalPropertyLoans::conceptParagraphs() const {
    return {"A business may wish to borrow $10,000 to remodel its offices.  An individual may wish to "
            "borrow $12,000 to pay for a new car.  These kinds of loans are called \\ypersonal property loans\\z.",
            "Amortization tables are used to calculate payment amounts for personal property "
            "loans for different interest rates and time periods.",
            "In this lesson we will learn to calculate the periodic payments for personal property loans.",
            "Now let's look at some examples."};
}

double PersonalPropertyLoans::AmortizationNumber(double i, int n) {
    const double growth = std::pow(1 + i, n);
    return RoundTo(i * growth / (growth - 1), 5);
}

namespace {
const std::string kAmortizationTitle = "Amortization Table";
// The table's rates per period in percent and its numbers of periods: every
// rate and count the problems draw, and those between.
constexpr double kTableRates[] = {2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6};
constexpr int kTablePeriods = 30;
}  // namespace

std::vector<plat::RefTable> PersonalPropertyLoans::referenceTables() const {
    plat::RefTable t;
    t.title = kAmortizationTitle;
    t.corner = "Periods";
    for (double r : kTableRates) t.columns.push_back(TablePercent(r));
    for (int n = 1; n <= kTablePeriods; ++n) {
        t.rows.push_back(NumberText(n));
        auto& row = t.cells.emplace_back();
        for (double r : kTableRates) row.push_back(FixedDecimals(AmortizationNumber(r / 100, n), 5));
    }
    t.notes = {"The payment per period that amortizes a loan of $1, by number of periods and rate per period."};
    return {t};
}

std::vector<plat::TableLookup> PersonalPropertyLoans::tableLookups(const Visit& v) const {
    const int perYear = v.ProblemType == 1 ? 2 : 4;
    return {{kAmortizationTitle, NumberText(p.Periods), TablePercent(p.AnnualRate / double(perYear)),
             NumberText(p.AmortNumber)}};
}

void PersonalPropertyLoans::ComputePayment() {
    p.AmortNumber = AmortizationNumber(p.PeriodRate, p.Periods);
    p.Payment = RoundCents(p.LoanAmount * p.AmortNumber);
}

void PersonalPropertyLoans::GenerateProblem(Visit& v) {
    p = Problem{};
    v.ProblemType = int(Rand(1, 2));
    if (v.ProblemType == 1) {
        p.LoanAmount = RoundToMultiple(Rand(50000, 70000), 500);
        p.Periods = int(RoundToMultiple(Rand(18, 30), 6));
        p.AnnualRate = int(RoundToMultiple(Rand(8, 12), 2));
        p.PeriodRate = p.AnnualRate / 100.0 / 2;
    } else {
        p.BusinessName = BusinessNames()[size_t(Rand(1, 5))];
        p.RemodelCost = RoundToMultiple(Rand(50000, 70000), 500);
        p.DownPayment = RoundToMultiple(RandReal(0.15 * p.RemodelCost, 0.2 * p.RemodelCost), 500);
        p.LoanAmount = p.RemodelCost - p.DownPayment;
        p.Years = int(Rand(5, 7));
        p.Periods = 4 * p.Years;
        p.AnnualRate = int(RoundToMultiple(Rand(10, 12), 2));
        p.PeriodRate = p.AnnualRate / 100.0 / 4;
    }
    ComputePayment();
}

namespace {
// The table's numbers by the rate per period in half points (2% to 6%) and
// the number of periods, worked once.
const auto& TableNumbers() {
    static const auto kNumbers = [] {
        std::array<std::array<double, kTablePeriods + 1>, 13> numbers{};
        for (int half = 4; half <= 12; ++half)
            for (int m = 1; m <= kTablePeriods; ++m)
                numbers[size_t(half)][size_t(m)] = PersonalPropertyLoans::AmortizationNumber(half / 200.0, m);
        return numbers;
    }();
    return kNumbers;
}

// Every problem of a type the lesson draws with its share of the problems,
// its payment worked.
template <class Fn>
void ForEachProblem(bool remodeling, Fn&& add) {
    PersonalPropertyLoans::Problem p;
    auto worked = [&](double chance) {
        p.AmortNumber = PersonalPropertyLoans::AmortizationNumber(p.PeriodRate, p.Periods);
        p.Payment = RoundCents(p.LoanAmount * p.AmortNumber);
        add(std::as_const(p), chance);
    };
    for (const auto& [amount, ac] : RoundedDraws(50000, 70000, 500, false)) {
        if (!remodeling) {
            p.LoanAmount = amount;
            for (const auto& [n, nc] : RoundedDraws(18, 30, 6, false))
                for (const auto& [rate, rc] : RoundedDraws(8, 12, 2, false)) {
                    p.Periods = int(n);
                    p.AnnualRate = int(rate);
                    p.PeriodRate = rate / 100 / 2;
                    worked(ac * nc * rc);
                }
            continue;
        }
        p.RemodelCost = amount;
        for (const auto& [down, dc] : RoundedDraws(0.15 * amount, 0.2 * amount, 500, true))
            for (const auto& [years, yc] : RoundedDraws(5, 7, 1, false))
                for (const auto& [rate, rc] : RoundedDraws(10, 12, 2, false)) {
                    p.DownPayment = down;
                    p.LoanAmount = amount - down;
                    p.Years = int(years);
                    p.Periods = 4 * p.Years;
                    p.AnnualRate = int(rate);
                    p.PeriodRate = rate / 100 / 4;
                    worked(ac * dc * yc * rc);
                }
    }
}

// A type's typical payment: the middle one, each as often as drawn.
double TypicalPayment(bool remodeling) {
    std::vector<std::pair<double, double>> keys;
    ForEachProblem(remodeling, [&](const PersonalPropertyLoans::Problem& p, double chance) {
        keys.push_back({p.Payment, chance});
    });
    return MiddleKey(std::move(keys));
}

// A problem's misreadings of the table (eleven at most), written in place.
struct Slips {
    std::array<TableSlip, 11> at;
    size_t count = 0;
    void push_back(const TableSlip& s) { at[count++] = s; }
    std::span<const TableSlip> all() const { return {at.data(), count}; }
};

// The misreadings of a problem's table and the bounds of its choices.
TableSlipDraw ListSlips(const PersonalPropertyLoans::Problem& p, bool remodeling, Slips& slips) {
    const double L = p.LoanAmount, annual = p.AnnualRate / 100.0;
    const int n = p.Periods;
    // The payment on the loan with the table's number for a rate of `half`
    // half points per period and m periods; none where the table has no
    // such number. (The rates read are the rate per period and those a
    // half or a whole point off it, and the yearly rate halved or divided
    // by 4: whole half points, the yearly rate being a whole even percent.)
    const auto& numbers = TableNumbers();
    auto payment = [L, &numbers](int half, int m) {
        if (m < 1 || m > kTablePeriods || half < 4 || half > 12) return 0.0;
        return RoundCents(L * numbers[size_t(half)][size_t(m)]);
    };
    const int perYear = remodeling ? 4 : 2;
    const int i = 2 * p.AnnualRate / perYear;  // the rate per period in half points
    // The table misread: the column (the payments' row right), or the row
    // (the rate's column right). A row or column misread to either side of
    // the right one is one family.
    slips.count = 0;
    using K = TableSlip::Kind;
    slips.push_back({"the column of the next higher rate", payment(i + 1, n), K::Column, 1});
    slips.push_back({"the column of the next lower rate", payment(i - 1, n), K::Column, 1});
    // (Semiannual payments' keys recur only among the misread columns a
    // point off, which read another rate the problems draw: those drawn
    // more often, the one a point higher most, so that an amount a student
    // remembers as a key stands about as often as a misreading.)
    slips.push_back({"the column a point higher", payment(i + 2, n), K::Column, 2, remodeling ? 0.5 : 3});
    slips.push_back({"the column a point lower", payment(i - 2, n), K::Column, 2, remodeling ? 0.5 : 0.7});
    // (The row beside the payments' lies nearer the key than any other
    // misreading, semiannual payments' most of all: drawn less often, so
    // that the key is not the closest pair's.)
    const double besideRow = remodeling ? 1 : 0.1;
    slips.push_back({"the row of one payment fewer", payment(i, n - 1), K::Row, 3, besideRow});
    slips.push_back({"the row of one payment more", payment(i, n + 1), K::Row, 3, besideRow});
    // (A semiannual year fewer lies nearer the key than a misread column
    // as well, and at 30 payments, the table's last row, every misread row
    // lies above the key: that one drawn less often, and the years taken as
    // the payments, far above, half as often as the others, so that the key
    // is not mostly the lower of its closest pair there.)
    slips.push_back({"a year fewer of payments", payment(i, n - perYear), K::Row, 4, remodeling ? 1 : 0.3});
    slips.push_back({"a year more of payments", payment(i, n + perYear), K::Row, 4});
    slips.push_back({"the number of years taken as the number of payments", payment(i, n / perYear), K::Row, 0,
                     remodeling ? 1 : 0.5});
    if (remodeling) {
        slips.push_back({"the yearly rate halved (as if semiannual)", payment(p.AnnualRate, n), K::Column});
        slips.push_back({"two payments a year (as if semiannual)", payment(i, n / 2), K::Row});
    } else {
        slips.push_back(
            {"the yearly rate divided by 4 (as if quarterly)", payment(p.AnnualRate / 2, n), K::Column, 0, 0.2});
    }
    // The payments repay the loan, and each costs no more than a year's
    // interest on all of it besides (for a remodeling on the whole cost).
    const double borrowed = remodeling ? p.RemodelCost : L;
    TableSlipDraw d{.low = L / n, .high = borrowed / n + borrowed * annual};
    // A semiannual key's size and cents, at its rank, tell a student who
    // remembers earlier keys less where it leans to its side of the
    // typical payment (see TableSlipDraw: above it, the highest choice
    // more often, its slips below it).
    if (!remodeling) {
        static const double kTypical = TypicalPayment(false);
        d.typical = kTypical;
        d.endTilt = 0.4;
    }
    return d;
}

// How often each set of a type's misreadings is drawn by the cents they end
// in (TableSlipEndings), fitted over every problem the lesson draws.
TableSlipEndings FitEndings(bool remodeling) {
    TableSlipEndings fit;
    Slips slips;
    ForEachProblem(remodeling, [&](const PersonalPropertyLoans::Problem& p, double chance) {
        const TableSlipDraw d = ListSlips(p, remodeling, slips);
        fit.Add(p.Payment, slips.all(), d, chance);
    });
    // (Semiannual payments' fit is moved round for longer, so that the
    // cents of its keys at their ranks stand on slips as often as asked.)
    fit.Fit(remodeling ? 6 : 12);
    return fit;
}
}  // namespace

void PersonalPropertyLoans::MakeChoices(Visit& v) {
    const bool remodeling = v.ProblemType == 2;
    Slips slips;
    TableSlipDraw d = ListSlips(p, remodeling, slips);
    static const std::array<TableSlipEndings, 2> kEndings{FitEndings(false), FitEndings(true)};
    // (The sets are not leaned to even out the two table marks problem by
    // problem: the table's edges the problems reach, the highest rate and
    // the last row, lean each way about as often, and sets leaned to
    // misread rows would put semiannual payments' nearest misreadings
    // beside the key more often.)
    d.endings = &kEndings[size_t(remodeling)];
    TableSlipChoices(v.Choices, v.ChoiceMistakes, p.Payment, slips.all(), d);
}

std::string PersonalPropertyLoans::StatementText(int problemType) const {
    if (problemType == 1)
        return "A " + FormatMoney(p.LoanAmount) + " loan is paid off with " + PercentText(p.AnnualRate) +
               " interest in " + NumberText(p.Periods) +
               " semiannual payments.  What is the amount of each payment "
               "necessary to " +
               "amortize the loan?";
    return p.BusinessName + " has its building remodeled for " + FormatMoney(p.RemodelCost) + ".  They pay " +
           FormatMoney(p.DownPayment) +
           " down and pay off the balance in payments made at the end of each quarter for " + NumberText(p.Years) +
           " years.  Interest is " + PercentText(p.AnnualRate) + " compounded quarterly.  " +
           "Find the amount of each payment so that the loan is amortized.";
}

void PersonalPropertyLoans::ShowProblem(Visit& v) {
    v.LocateRpCp(5, 1);
    PrintStatement(StatementText(v.ProblemType), {.row = 4.5, .fontSize = v.ProblemType == 1 ? 18 : 16});
}

Solution PersonalPropertyLoans::BuildSolution(int problemType) const {
    const int perYear = problemType == 1 ? 2 : 4;
    const double first = problemType == 1 ? 10 : 11;  // row of the first label
    const std::string rate = PercentText(p.AnnualRate / double(perYear));
    const std::string periods = NumberText(p.Periods), number = NumberText(p.AmortNumber);
    const solution::Action introduction = solution::WiperText(
        "We will be using an \\ramortization table\\z to determine the amount of each payment.  "
        "In order to use an amortization table we need to know the interest rate per period and the "
        "number of periods.",
        15);
    auto white14 = [](const std::string& text, double row, double col) {
        return solution::Text(text, row, col, plat::colors::White, 14);
    };

    Solution sol;
    if (problemType == 1) {
        sol.wiperRow = 19;
        sol.steps.push_back({introduction});
    } else {
        sol.wiperRow = 20;
        sol.steps.push_back(
            {solution::WiperText("The borrower makes a down payment of " + FormatMoney(p.DownPayment) +
                                     ", so the amount that is " + "borrowed is " + FormatMoney(p.RemodelCost) + " - " +
                                     FormatMoney(p.DownPayment) + " or " + FormatMoney(p.LoanAmount) + ".",
                                 15)});
        sol.steps.push_back({white14("Amount borrowed:", 10, 4), white14(FormatMoney(p.LoanAmount), 10, 24)});
        sol.steps.push_back({introduction});
    }
    sol.steps.push_back({white14("Interest rate per period:", first, 4), white14("Number of periods:", first + 1, 4),
                         white14("Number from amortization table:", first + 2, 4)});
    if (problemType == 1)
        sol.steps.push_back({solution::WiperText("The payments are semiannual, so the interest rate per period is " +
                                                     PercentText(p.AnnualRate) + "/2 or " + rate +
                                                     ".  The number of periods is " + periods + ".",
                                                 15)});
    else
        sol.steps.push_back({solution::WiperText("The payments are quarterly, so the interest rate per period is " +
                                                     PercentText(p.AnnualRate) + "/4 or " + rate +
                                                     ".  There are 4 periods per year "
                                                     "so the " +
                                                     "number of payments is 4 " + kTimes + " " + NumberText(p.Years) +
                                                     " or " + periods + ".",
                                                 15)});
    sol.steps.push_back({white14(rate, first, 24), white14(periods, first + 1, 24)});
    sol.steps.push_back(
        {solution::WiperText("If we refer to an amortization table, we find that the number corresponding to " +
                                 WithIndefiniteArticle(rate) + " interest rate and " + periods + " payments is \\r" +
                                 number + "\\z.",
                             15)});
    sol.steps.push_back({white14(number, first + 2, 24)});
    sol.steps.push_back(
        {solution::WiperText("We can now find the payment per period using the formula shown above.", 15),
         solution::Locate(first + 4.5, 5), solution::Stacked("Payment", "per period", plat::colors::Yellow, 16, 0.5f),
         solution::Mark(),
         solution::Text("  =  Loan amount " + kTimes + " Number from table", -1, -1, plat::colors::Yellow, 16)});
    sol.steps.push_back(
        {solution::WiperText("Let's substitute in the loan amount and the number from the table.", 15)});
    sol.steps.push_back({solution::TextBelowMark("  =  " + FormatMoney(p.LoanAmount) + " " + kTimes + " " + number, 1.5,
                                                 plat::colors::White, 16),
                         solution::TextBelowMark("  =  " + FormatMoneyCents(p.Payment), 2.5, plat::colors::White, 16)});
    sol.steps.push_back({solution::WiperText("The payment per period is " + FormatMoneyCents(p.Payment) + ".", 15)});
    return sol;
}

void PersonalPropertyLoans::WorkedSolution(Visit& v) { solution::Run(v, BuildSolution(v.ProblemType)); }
