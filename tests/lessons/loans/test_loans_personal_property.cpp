// Personal property loans: every seed's problem against an independent
// computation in whole cents from the statement the student reads (the
// amortization numbers from a table worked out apart, in exact fractions),
// distinct choices, the worked solution's values, and the lesson's numbers.
#include <cmath>
#include <map>
#include <vector>

#include "engine/text/helpers.h"
#include "lessons/loans/personal_property_loans.h"
#include "runner/choices.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/loans_check.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {
// i (1 + i)^n / ((1 + i)^n - 1) in units of 10^-5, rounded half up.
struct Amort {
    // annualRate is a whole percent, perYear the payments a year (2 or 4), and periods the number
    // of payments.
    int annualRate, perYear, periods;
    // The table's value times 100000, e.g. 7247 for 0.07247.
    std::int64_t number;
};
// Semiannual cells at 8, 10 and 12% over 18, 24 and 30 payments, and quarterly cells at 10 and 12%
// over 20, 24 and 28; a lookup outside these finds nothing.
const Amort kNumbers[15] = {{8, 2, 18, 7899},  {8, 2, 24, 6559},  {8, 2, 30, 5783},  {10, 2, 18, 8555},
                            {10, 2, 24, 7247}, {10, 2, 30, 6505}, {12, 2, 18, 9236}, {12, 2, 24, 7968},
                            {12, 2, 30, 7265}, {10, 4, 20, 6415}, {10, 4, 24, 5591}, {10, 4, 28, 5009},
                            {12, 4, 20, 6722}, {12, 4, 24, 5905}, {12, 4, 28, 5329}};

// Any cell of the table: the rate per period in half points (2% to 6%) and
// the periods, i (1 + i)^n / ((1 + i)^n - 1) to five decimals, worked in
// long double.
std::int64_t amortNumberOf(int halfPoints, int periods) {
    // Ten half points give i = 0.05; growth is (1 + i)^n.
    const long double i = halfPoints / 200.0L, growth = std::pow(1 + i, periods);
    // llround rounds halves away from zero, which for these positive values is half up.
    return std::llround(i * growth / (growth - 1) * 100000);
}

// A linear search over the fifteen cells returns -1 when none matches, and the seed loop rejects
// that.
std::int64_t amortNumber(int annualRate, int perYear, int periods) {
    for (const Amort& a : kNumbers)
        if (a.annualRate == annualRate && a.perYear == perYear && a.periods == periods) return a.number;
    return -1;
}
}  // namespace

class TestLoansPersonalProperty : public QObject {
    Q_OBJECT
private slots:
    // Each row runs the whole seed sweep and keeps only the problems of its type.
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("semiannual") << 1;
        QTest::newRow("remodeling, quarterly") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        PersonalPropertyLoans lesson;
        int count = 0;
        // Every seed is generated and given choices before the type filter, so a seed's draws do
        // not depend on which row is being tested.
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const QByteArray where = "seed " + QByteArray::number(seed);
            const std::string text = lesson.StatementText(type);
            // One cursor is passed to each TextBetween call in turn, so the statement's pieces are
            // read in the order they appear.
            size_t at = 0;
            std::int64_t loan = 0, down = 0, cost = 0;
            int rate = 0, periods = 0, years = 0;
            if (type == 1) {
                loan = ParseCents(TextBetween(text, "A ", " loan is paid off with ", at));
                rate = std::stoi(TextBetween(text, "", "% interest in ", at));
                periods = std::stoi(TextBetween(text, "",
                                                " semiannual payments.  What is the amount of each payment "
                                                "necessary to amortize the loan?",
                                                at));
                // $50,000 to $70,000 in $500 steps, in cents.
                QVERIFY2(loan >= 5000000 && loan <= 7000000 && loan % 50000 == 0, where + ": " + text.c_str());
            } else {
                cost = ParseCents(TextBetween(text, " has its building remodeled for ", ".  They pay ", at));
                down = ParseCents(TextBetween(text, "",
                                              " down and pay off the balance in payments made at the end of "
                                              "each quarter for ",
                                              at));
                years = std::stoi(TextBetween(text, "", " years.  Interest is ", at));
                rate = std::stoi(TextBetween(text, "",
                                             "% compounded quarterly.  Find the amount of each payment so that "
                                             "the loan is amortized.",
                                             at));
                QVERIFY2(cost >= 5000000 && cost <= 7000000 && cost % 50000 == 0, where + ": " + text.c_str());
                // The down payment comes in $500 steps within 15% to 20% of the cost, give or take
                // $250: for a $60,000 cost, $8,750 to $12,250.
                QVERIFY2(down % 50000 == 0 && down * 100 >= cost * 15 - 2500000 && down * 100 <= cost * 20 + 2500000,
                         where);
                // 5 to 7 years gives 20, 24 or 28 quarters, the quarterly periods the table holds.
                QVERIFY2(years >= 5 && years <= 7, where);
                loan = cost - down;
                periods = 4 * years;
            }
            // A rate or period count outside the fifteen cells returns -1 and fails the next
            // check.
            const std::int64_t number = amortNumber(rate, type == 1 ? 2 : 4, periods);
            QVERIFY2(number > 0, where + ": " + text.c_str());
            // Dollars times the five-decimal number, in cents, half up.
            const std::int64_t payment = DivRound((loan / 100) * number, 1000);
            QVERIFY2(v.Choices[1] == MoneyText(payment, true), where + ": " + v.Choices[1].c_str());
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            // Each distractor the payment with the table misread: a row or a
            // column wrong (none past the table's edge).
            const int perYear = type == 1 ? 2 : 4;
            std::map<std::string, std::int64_t> mistakes;
            auto cell = [&](const char* name, int halfPoints, int m) {
                // 4 to 12 half points is 2% to 6% a period; other cells are left out of the map.
                if (halfPoints >= 4 && halfPoints <= 12 && m >= 1 && m <= 30)
                    mistakes[name] = DivRound((loan / 100) * amortNumberOf(halfPoints, m), 1000);
            };
            // 10% semiannual gives 10 (5%), 12% quarterly gives 6 (3%), and 10% quarterly gives 5
            // (2.5%).
            const int halfPoints = 2 * rate / perYear;  // the rate per period in half points
            cell("the row of one payment fewer", halfPoints, periods - 1);
            cell("the row of one payment more", halfPoints, periods + 1);
            cell("a year fewer of payments", halfPoints, periods - perYear);
            cell("a year more of payments", halfPoints, periods + perYear);
            // For 24 semiannual payments this reads the row of 12.
            cell("the number of years taken as the number of payments", halfPoints, periods / perYear);
            cell("the column of the next higher rate", halfPoints + 1, periods);
            cell("the column of the next lower rate", halfPoints - 1, periods);
            cell("the column a point higher", halfPoints + 2, periods);
            cell("the column a point lower", halfPoints - 2, periods);
            if (type == 1) {
                // rate / 2 half points is the yearly rate over 4: 10% gives 5, that is 2.5%.
                cell("the yearly rate divided by 4 (as if quarterly)", rate / 2, periods);
            } else {
                // rate half points is the yearly rate over 2: 12% gives 12, that is 6%.
                cell("the yearly rate halved (as if semiannual)", rate, periods);
                cell("two payments a year (as if semiannual)", halfPoints, periods / 2);
            }
            loanscheck::AddRoundedToTheDollar(mistakes);
            // Every distractor here must name a mistake; none may be kSpreadChoice.
            for (size_t k = 2; k <= 4; ++k) QVERIFY2(v.ChoiceMistakes[k] != kSpreadChoice, where);
            const std::string wrong = loanscheck::WrongNamedAmount(v.Choices, v.ChoiceMistakes, mistakes);
            QVERIFY2(wrong.empty(), where + ": " + wrong.c_str());

            const loans::Solution sol = lesson.BuildSolution(type);
            // Type 2 has two more steps than type 1, and in both the substitution is taken as the
            // second-to-last step.
            QCOMPARE(sol.steps.size(), size_t(type == 1 ? 10 : 12));
            const std::string shownNumber = DecimalText(number, 5);
            const auto& substitution = sol.steps[sol.steps.size() - 2];
            // The loan prints without cents, as in the "$60,000" of the semiannual example,
            // followed by the five-decimal number.
            QCOMPARE(substitution[0].text, "  =  " + MoneyText(loan, false) + " \\215\\ " + shownNumber);
            QCOMPARE(substitution[1].text, "  =  " + MoneyText(payment, true));
            QCOMPARE(sol.LastWiperText(), "The payment per period is " + MoneyText(payment, true) + ".");
        }
        // Each type must take well over 15000 of the 32767 seeds.
        QVERIFY(count > 15000);
    }

    // The fifteen amortization numbers the problems can use, and the
    // test's own working of any cell agreeing with them.
    void amortizationNumbers() {
        // Each cell is checked against the lesson's AmortizationNumber, given the rate per period
        // as a fraction (10% / 2 = 0.05), and against the test's own working in half points.
        for (const Amort& a : kNumbers) {
            QCOMPARE(NumberText(PersonalPropertyLoans::AmortizationNumber(a.annualRate / 100.0 / a.perYear, a.periods)),
                     DecimalText(a.number, 5));
            QCOMPARE(amortNumberOf(2 * a.annualRate / a.perYear, a.periods), a.number);
        }
    }

    // $60,000 at 10% over 24 semiannual payments: 0.07247, $4348.20.
    void workedNumbersSemiannual() {
        // Fields are set by hand after InitData, and PeriodRate is set to match 10% / 2 because
        // the test does not derive it.
        PersonalPropertyLoans lesson;
        lesson.InitData();
        lesson.p.LoanAmount = 60000;
        lesson.p.Periods = 24;
        lesson.p.AnnualRate = 10;
        lesson.p.PeriodRate = 0.05;
        lesson.ComputePayment();
        // 60,000 x 0.07247 = 4348.20 exactly.
        QCOMPARE(FormatMoneyCents(lesson.p.Payment), std::string("$4348.20"));
        QCOMPARE(lesson.StatementText(1),
                 std::string("A $60,000 loan is paid off with 10% interest in 24 semiannual payments.  What is the "
                             "amount of each payment necessary to amortize the loan?"));
        const loans::Solution sol = lesson.BuildSolution(1);
        // wiperRow, like the step rows, is a grid position compared exactly.
        QCOMPARE(sol.wiperRow, 19.0);
        QCOMPARE(sol.steps[2][0].text, std::string("The payments are semiannual, so the interest rate per period is "
                                                   "10%/2 or 5%.  The number of periods is 24."));
        QCOMPARE(sol.steps[3][0].text, std::string("5%"));
        QCOMPARE(sol.steps[4][0].text, std::string("If we refer to an amortization table, we find that the number "
                                                   "corresponding to a 5% interest rate and 24 payments is "
                                                   "\\r0.07247\\z."));
        QCOMPARE(sol.steps[6][1].row, 14.5);
        QCOMPARE(sol.steps[8][0].text, std::string("  =  $60,000 \\215\\ 0.07247"));
        QCOMPARE(sol.steps[8][1].text, std::string("  =  $4348.20"));
    }

    // $60,000 remodeling, $10,500 down, 6 years at 12%: 0.05905, $2922.98.
    void workedNumbersQuarterly() {
        // LoanAmount, Periods and PeriodRate are set by hand to agree with cost minus down
        // ($49,500), 4 x 6 quarters, and 12% / 4.
        PersonalPropertyLoans lesson;
        lesson.InitData();
        lesson.p.BusinessName = "Gina's Bakery";
        lesson.p.RemodelCost = 60000;
        lesson.p.DownPayment = 10500;
        lesson.p.LoanAmount = 49500;
        lesson.p.Years = 6;
        lesson.p.Periods = 24;
        lesson.p.AnnualRate = 12;
        lesson.p.PeriodRate = 0.03;
        lesson.ComputePayment();
        QCOMPARE(NumberText(lesson.p.AmortNumber), std::string("0.05905"));
        // 49,500 x 0.05905 = 2922.975, which rounds half up to $2922.98.
        QCOMPARE(FormatMoneyCents(lesson.p.Payment), std::string("$2922.98"));
        const loans::Solution sol = lesson.BuildSolution(2);
        QCOMPARE(sol.wiperRow, 20.0);
        QCOMPARE(sol.steps[0][0].text, std::string("The borrower makes a down payment of $10,500, so the amount that "
                                                   "is borrowed is $60,000 - $10,500 or $49,500."));
        QCOMPARE(sol.steps[4][0].text, std::string("The payments are quarterly, so the interest rate per period is "
                                                   "12%/4 or 3%.  There are 4 periods per year so the number of "
                                                   "payments is 4 \\215\\ 6 or 24."));
        QCOMPARE(sol.steps[7][0].text, std::string("0.05905"));
        QCOMPARE(sol.steps[7][0].row, 13.0);
        QCOMPARE(sol.steps[8][1].row, 15.5);
        QCOMPARE(sol.steps[10][0].text, std::string("  =  $49,500 \\215\\ 0.05905"));
        // A rate per period of 2.5%.
        lesson.p.AnnualRate = 10;
        QVERIFY(lesson.BuildSolution(2).steps[5][0].text == "2.5%");
    }
};

TESS_TEST_MAIN(TestLoansPersonalProperty)
#include "test_loans_personal_property.moc"
