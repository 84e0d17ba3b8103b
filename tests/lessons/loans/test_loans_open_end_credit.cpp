// Open-end credit: every seed's problem against an independent computation
// in whole cents from the statement the student reads, distinct choices,
// each distractor the charge under its mistake, the worked solution's
// values, and the lesson's numbers.
#include <map>

#include "engine/text/helpers.h"
#include "lessons/loans/open_end_credit.h"
#include "runner/choices.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/loans_check.h"
#include "support/testmain.h"

using namespace buyingcheck;

// Qt Test runs each private slot as its own test case: allSeeds sweeps every seed, and
// workedNumbers checks problems set by hand.
class TestLoansOpenEndCredit : public QObject {
    Q_OBJECT
private slots:
    void allSeeds() {
        OpenEndCredit lesson;
        // The running minimum starts at 2^30, above any charge in cents, so the first seed's
        // charge replaces it; both bounds are checked after the loop.
        std::int64_t lowest = 1 << 30, highest = 0;
        // How often each mistake stands behind a distractor.
        std::map<std::string, int> named;
        // Seeds 0 through 32766, 32767 in all; each seeds the draws before InitData,
        // GenerateProblem and MakeChoices, so every problem can be rebuilt from its seed.
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            const QByteArray where = "seed " + QByteArray::number(seed);
            QCOMPARE(v.ProblemType, 1);
            // "... statement is $745.20, with interest of 1.3% per month.  Find ..."
            const std::string text = lesson.StatementText();
            // Both markers must be found; the text between them is the balance, and the text after
            // the second is the rate and the question.
            const size_t is = text.find(" statement is $"), comma = text.find(", with interest of ");
            QVERIFY2(is != std::string::npos && comma != std::string::npos, where);
            // Offset 14 into the 15-character marker keeps the dollar sign, so shown reads like
            // "$745.20" and is used as is in the solution check.
            const std::string shown = text.substr(is + 14, comma - is - 14);
            // 19 is the full length of the second marker, so rate starts at the rate's first
            // digit.
            const std::string rate = text.substr(comma + 19);
            // The 49 characters are the rate's three plus the fixed 46-character question, so only
            // rates from 1.1% to 1.5% pass.
            QVERIFY2(rate.size() == 49 && rate[0] == '1' && rate[1] == '.' && rate[2] >= '1' && rate[2] <= '5' &&
                         rate.substr(3) == "% per month.  Find the monthly finance charge.",
                     where + ": " + text.c_str());
            const std::int64_t balance = ParseCents(shown);
            // The rate in tenths of a percent: "1.3" gives 3 + 10 = 13.
            const std::int64_t tenths = rate[2] - '0' + 10;
            QVERIFY2(balance >= 60000 && balance <= 90000, where);
            // balance x (tenths / 10) / 100, to the cent, half up.
            const std::int64_t charge = DivRound(balance * tenths, 1000);
            lowest = std::min(lowest, charge);
            highest = std::max(highest, charge);
            // The key always sits in slot 1 and must read exactly as the computed charge formatted
            // by MoneyText.
            QVERIFY2(v.Choices[1] == MoneyText(charge, true), where + ": " + v.Choices[1].c_str());
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            // KeyStandsOut passes when it returns an empty string; the second call only builds the
            // failure message.
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            // Each distractor is the charge under its mistake, worked here in
            // whole cents from the balance and the rate in tenths of a percent.
            auto at = [balance](std::int64_t top, std::int64_t bottom) { return DivRound(balance * top, bottom); };
            const std::int64_t tenthsRead = 90 + tenths;  // 1.3% read as 1.03%: 103 ten-thousandths
            // Keyed by the mistake text the lesson stores in ChoiceMistakes. For $745.20 at 1.3%,
            // the 365-day entry is 74520 x 13 x 360 / 365000 = 955.49, so $9.55.
            const std::map<std::string, std::int64_t> mistakes{
                {"a 365-day year: the yearly rate over 365 days, times 30 days", at(tenths * 12 * 30, 1000 * 365)},
                {"a 366-day year: the yearly rate over 366 days, times 30 days", at(tenths * 12 * 30, 1000 * 366)},
                {"the yearly rate over 360 days, times a twelfth of 365 days", at(tenths * 365, 1000 * 360)},
                {"a 31-day month: the yearly rate over 360 days, times 31 days", at(tenths * 31, 1000 * 30)},
                {"the monthly rate taken over 31 days, times 30 days", at(tenths * 30, 1000 * 31)},
                {"a 28-day month: the yearly rate over 360 days, times 28 days", at(tenths * 28, 1000 * 30)},
                {"the monthly rate taken over 28 days, times 30 days", at(tenths * 30, 1000 * 28)},
                {"a 365-day year and a 31-day month", at(tenths * 12 * 31, 1000 * 365)},
                {"a 366-day year and a 31-day month", at(tenths * 12 * 31, 1000 * 366)},
                {"a 365-day year and a 28-day month", at(tenths * 12 * 28, 1000 * 365)},
                {"the monthly rate taken over 28 days, times 31 days", at(tenths * 31, 1000 * 28)},
                {"the percent's tenths taken as hundredths", at(tenthsRead, 10000)},
                {"the percent's tenths taken as hundredths, and a 31-day month", at(tenthsRead * 31, 10000 * 30)},
                {"the percent's tenths taken as hundredths, and a 365-day year", at(tenthsRead * 360, 10000 * 365)},
            };
            // Each named distractor is compared with its entry here; an empty result means every
            // one matched.
            const std::string wrong = loanscheck::WrongNamedAmount(v.Choices, v.ChoiceMistakes, mistakes);
            QVERIFY2(wrong.empty(), where + ": " + wrong.c_str());
            // Slots 2 to 4 hold the distractors; those marked kSpreadChoice name no mistake and
            // are not counted.
            for (size_t k = 2; k <= 4; ++k)
                if (v.ChoiceMistakes[k] != kSpreadChoice) {
                    ++named[v.ChoiceMistakes[k]];
                    // 85% and 70% of the key would mark it.
                    QVERIFY2(v.ChoiceMistakes[k] != "the percent's tenths taken as hundredths" ||
                                 (tenths != 12 && tenths != 15),
                             where);
                }
            // The solution is built from the lesson's state as this seed's draws left it.
            const loans::Solution sol = lesson.BuildSolution(1);
            QCOMPARE(sol.steps.size(), size_t(5));
            // "0.0" followed by the two-digit tenths writes the rate as a decimal, 13 giving
            // 0.013; this holds only while tenths stays between 11 and 15.
            QCOMPARE(sol.steps[2][0].text, "  =  " + shown + " \\215\\ 0.0" + std::to_string(tenths));
            QCOMPARE(sol.steps[3][0].text, "  =  " + MoneyText(charge, true));
            QCOMPARE(sol.LastWiperText(), "The monthly finance charge is " + MoneyText(charge, true) + ".");
        }
        // 660 is $600.00 at 1.1% and 1350 is $900.00 at 1.5%, the extremes the range checks allow.
        QVERIFY(lowest >= 660 && highest <= 1350);
        // Every mistake turns up: none is crowded out by the others.
        QCOMPARE(named.size(), size_t(14));
    }

    // The lesson's numbers: the statement of its example, rounding half up,
    // and the smallest and largest charges.
    void workedNumbers_data() {
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("product");
        // 601.25 x 0.012 = 7.215, exactly half a cent, which must round up to $7.22.
        QTest::newRow("half a cent up") << 601.25 << 1.2 << "$7.22"
                                        << "  =  $601.25 \\215\\ 0.012";
        QTest::newRow("smallest") << 600.0 << 1.1 << "$6.60"
                                  << "  =  $600.00 \\215\\ 0.011";
        QTest::newRow("largest") << 900.0 << 1.5 << "$13.50"
                                 << "  =  $900.00 \\215\\ 0.015";
        // 745.20 x 0.013 = 9.6876, rounded to $9.69.
        QTest::newRow("statement example") << 745.2 << 1.3 << "$9.69"
                                           << "  =  $745.20 \\215\\ 0.013";
    }
    // The problem is set by hand on p after InitData, with no draws, so the statement and the
    // solution show known numbers.
    void workedNumbers() {
        QFETCH(double, balance);
        QFETCH(double, rate);
        QFETCH(QString, charge);
        QFETCH(QString, product);
        OpenEndCredit lesson;
        lesson.InitData();
        lesson.PersonName = "Janet Lopez";
        lesson.p.card = "Discover Card";
        lesson.p.rate = rate;
        lesson.p.balance = balance;
        // The charge is computed here rather than by the lesson, so the next compare checks
        // rounding and formatting of the expected value.
        lesson.p.charge = RoundCents(balance * (rate / 100));
        QCOMPARE(QString::fromStdString(FormatMoneyCents(lesson.p.charge)), charge);
        const loans::Solution sol = lesson.BuildSolution(1);
        QCOMPARE(QString::fromStdString(sol.steps[2][0].text), product);
        // Rows are grid positions; the result step sits one and a half rows below the product.
        QCOMPARE(sol.steps[2][0].row, 2.0);
        QCOMPARE(sol.steps[3][0].row, 3.5);
        // Only this row carries the statement example's balance; rate and 1.3 compare equal
        // because both come from the same literal.
        if (rate == 1.3)
            QCOMPARE(lesson.StatementText(),
                     std::string("The average daily balance on Janet Lopez's Discover Card statement is $745.20, with "
                                 "interest of 1.3% per month.  Find the monthly finance charge."));
    }
};

TESS_TEST_MAIN(TestLoansOpenEndCredit)
#include "test_loans_open_end_credit.moc"
