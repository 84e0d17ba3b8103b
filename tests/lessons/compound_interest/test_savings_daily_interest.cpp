// Savings accounts with daily interest: the Daily Compound Interest Table
// against exact powers, the type gate on the lesson's count of new problems,
// every seed's problem of both types against an independent computation in
// whole cents with Qt's calendar, each distractor the answer under its named
// mistake, and the lesson's worked numbers.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/compound_interest/savings_daily_interest.h"
#include "runner/frmPR.h"
#include "runner/choices.h"
#include "runner/handshake.h"
#include "runner/random.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/course_place.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/compound_check.h"
#include "support/testmain.h"
#include "support/worked_run.h"

using namespace buyingcheck;
using namespace compoundcheck;

namespace {
// Name pools the statement's depositor must come from; a first name in the men's set makes the
// statement say "he", any other "she".
const std::set<std::string> kMenSavingsDailyInterest{"Thomas", "Richard", "Earnest"};
const std::set<std::string> kWomenSavingsDailyInterest{"Susan", "Janet", "Mary"};
const std::set<std::string> kLastSavingsDailyInterest{"Baker", "Amante", "Lopez", "Brisson", "O'Brian", "Larson"};

// The compound amount of a deposit kept from `from` through `to`, in cents.
std::int64_t amountCents(std::int64_t deposit, int days) { return DivRound(ExactDaily(days) * deposit, 1000000000); }
// Counts days with QDate::daysTo, so the deposit day is left out and the withdrawal day is
// counted. The factor is kept to nine places and the product is rounded back by 10^9. For $6000
// over 46 days: 600000 × 1006637896 / 10^9 = 603982.7376, which rounds to 603983 cents, or
// $6039.83.
std::int64_t amountCents(std::int64_t deposit, const QDate& from, const QDate& to) {
    return amountCents(deposit, int(from.daysTo(to)));
}
// The days between two dates counted with months of 30 days.
int thirtyDayMonths(const QDate& from, const QDate& to) {
    // Assumes both dates are in the same year and caps day 31 at 30. March 5 to May 31 gives 60 +
    // 30 − 5 = 85, against 87 true days. April 20 to May 31 gives 30 + 30 − 20 = 40, against 41.
    return 30 * (to.month() - from.month()) + std::min(to.day(), 30) - std::min(from.day(), 30);
}
}  // namespace

// Each slot drives the lesson with fixed seeds and checks what it generates against sums rebuilt
// in this file.
class TestSavingsDailyInterest : public QObject {
    Q_OBJECT
private slots:
    // Resets session counts after every slot, so one slot's count cannot open the type gate in the
    // next.
    void cleanup() { gSessionCount = {}; }

    void table() {
        SavingsDailyInterest lesson;
        lesson.InitData();
        // Every table entry from 1 to 90 days must print the same as the exact power at nine
        // places.
        for (int n = 1; n <= 90; ++n) QCOMPARE(NumberText(lesson.table.at(n)), DecimalText(ExactDaily(n), 9));
        // These are the days used below. 30 prints only eight places, so a trailing zero is
        // dropped. 41, 46 and 87 come from the worked examples, and 56 from the DaysBetween check.
        const std::map<int, std::string> telling{{1, "1.000143836"},  {30, "1.00432408"},  {41, "1.005914257"},
                                                 {46, "1.006637896"}, {56, "1.008086738"}, {87, "1.012591411"},
                                                 {90, "1.013028414"}};
        for (const auto& [n, text] : telling) QCOMPARE(NumberText(lesson.table.at(n)), text);
        // July 10 to September 4 is 21 + 31 + 4 = 56 days.
        QCOMPARE(DaysBetween(7, 10, 9, 4), 56);
    }

    // Before the lesson's third new problem no type is drawn: the first draw
    // is the depositor's first name.
    void typeGate() {
        SavingsDailyInterest lesson;
        lesson.InitData();
        for (int count : {0, 1, 2, 3}) {
            // Counts 0 to 2 must give a single type over 200 seeds, and count 3 must give both.
            testsupport::SessionCountOf("Savings Accounts: Daily Interest") = count;
            std::set<int> types;
            for (int seed = 0; seed < 200; ++seed) {
                UseSeed(seed);
                // The seed is set again after this draw, so the lesson's first draw sees the same
                // value. Values 1 to 3 pick a man's name and 4 to 6 a woman's, by the array below.
                const int first = int(Rand(1, 6));
                UseSeed(seed);
                Visit v;
                lesson.GenerateProblem(v);
                types.insert(v.ProblemType);
                if (count < 3) {
                    const std::string name = lesson.p.depositor.name;
                    QCOMPARE(name.substr(0, name.find(' ')),
                             std::string(std::array<const char*, 7>{"", "Thomas", "Richard", "Earnest", "Susan",
                                                                    "Janet", "Mary"}[size_t(first)]));
                }
            }
            // Counts below 3 give type 1 only; from 3 on, types 1 and 2 both appear.
            QCOMPARE(int(types.size()), count < 3 ? 1 : 2);
        }
        testsupport::SessionCountOf("Savings Accounts: Daily Interest") = 2;
        // Only this lesson's own count is read, so at count 2 every seed must still give type 1.
        // The same Visit is reused across seeds.
        testsupport::SessionCountOf("Present Value") = 5;  // another lesson's count does not open the gate
        Visit v;
        for (int seed = 0; seed < 50; ++seed) {
            UseSeed(seed);
            lesson.GenerateProblem(v);
            QCOMPARE(v.ProblemType, 1);
        }
    }

    void allSeeds_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        // The first row covers the gated state, where all problems are interest ones. The other
        // rows take each type once the gate is open.
        QTest::newRow("interest, first problems") << 0 << 1;
        QTest::newRow("interest") << 3 << 1;
        QTest::newRow("balance") << 3 << 2;
    }
    void allSeeds() {
        QFETCH(int, count);
        QFETCH(int, type);
        testsupport::SessionCountOf("Savings Accounts: Daily Interest") = count;
        SavingsDailyInterest lesson;
        lesson.InitData();
        int found = 0;
        std::set<int> months;
        std::set<std::int64_t> deposits;
        // Walks every seed from 0 to 32766 and keeps only those that yield the row's type.
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++found;
            const QByteArray where = "seed " + QByteArray::number(seed);
            const std::string s = lesson.StatementText();
            size_t at = 0;
            // Between reads the text up to each marker and moves `at` forward. The statement is
            // taken apart in order, and any change to its wording breaks the parse.
            const std::string name = Between(s, "", " deposited ", at);
            const size_t sp = name.find(' ');
            const std::string first = name.substr(0, sp);
            QVERIFY2((kMenSavingsDailyInterest.count(first) || kWomenSavingsDailyInterest.count(first)) &&
                         kLastSavingsDailyInterest.count(name.substr(sp + 1)),
                     where);
            const std::string he = kMenSavingsDailyInterest.count(first) ? "he" : "she";
            std::int64_t answer = 0;
            if (type == 1) {
                const std::int64_t P = ParseCents(Between(s, "", " on ", at));
                const QDate d1 = ParseMonthDay(Between(s, "", " and withdrew the money on ", at));
                const QDate d2 = ParseMonthDay(Between(s, "", ".  Find the amount of interest ", at));
                QCOMPARE(Between(s, "", " earned, assuming ", at), he);
                QCOMPARE(Between(s, "", " earns 5 1/4% interest, compounded daily.", at), he);
                // `at` reaching the end proves the whole statement was read with nothing left
                // over.
                QVERIFY2(at == s.size() && d1.isValid() && d2.isValid(), where + ": " + QByteArray(s.c_str()));
                // Deposits start in March through July on days 5 to 10, and are withdrawn the next
                // month on days 20 to 29.
                QVERIFY2(d1.month() >= 3 && d1.month() <= 7 && d2.month() == d1.month() + 1, where);
                QVERIFY2(d1.day() >= 5 && d1.day() <= 10 && d2.day() >= 20 && d2.day() <= 29, where);
                // Deposits run from $5000 to $8000 in $25 steps, held here in cents.
                QVERIFY2(P >= 500000 && P <= 800000 && P % 2500 == 0, where);
                months.insert(d1.month());
                deposits.insert(P);
                const std::int64_t A = amountCents(P, d1, d2);
                answer = A - P;
                // Each distractor is the interest under its mistake, alone
                // or with a day more or fewer on top; a spread one, where a
                // side of the key lacks mistakes, is more than nothing and
                // less than a year's interest on the deposit.
                const int days = int(d1.daysTo(d2));
                // Maps each mistake label to the value, or values, that the label allows. Choices
                // are checked against this map.
                std::map<std::string, std::set<std::int64_t>> expected{
                    {"the deposit day counted too", {amountCents(P, days + 1) - P}},
                    {"a day short", {amountCents(P, days - 1) - P}},
                    {"a year of 360 days", {ExactAmountCents(P, 3600525, 3600000, days) - P}},
                    {"simple interest", {DivRound(P * 525 * days, 10000 * 365)}},
                    {"simple interest on a year of 360 days", {DivRound(P * 525 * days, 10000 * 360)}},
                };
                // Each way of working made with a day count's slip as well.
                for (const auto& [suffix, count] : std::vector<std::pair<std::string, int>>{
                         {", the deposit day counted too", days + 1}, {", a day short", days - 1}}) {
                    expected["a year of 360 days" + suffix] = {ExactAmountCents(P, 3600525, 3600000, count) - P};
                    expected["simple interest" + suffix] = {DivRound(P * 525 * count, 10000 * 365)};
                    expected["simple interest on a year of 360 days" + suffix] = {
                        DivRound(P * 525 * count, 10000 * 360)};
                    // 36505/36500 is 1 + 0.05/365, the 5% rate on a 365-day year.
                    expected["the rate taken as 5%" + suffix] = {ExactAmountCents(P, 36505, 36500, count) - P};
                }
                // A day more and a day fewer made the same way never stand
                // together: the value they sit around (the key's, for the
                // key's own way) would be their middle.
                for (int k = 2; k <= 4; ++k)
                    for (int j = 2; j <= 4; ++j) {
                        const std::string& a = v.ChoiceMistakes[size_t(k)];
                        const std::string& b = v.ChoiceMistakes[size_t(j)];
                        const std::string more = "the deposit day counted too", fewer = "a day short";
                        // A label with a day more is paired with a label with a day fewer, and
                        // their ways of working are compared once the suffixes are removed.
                        if (a.ends_with(more) && b.ends_with(fewer))
                            QVERIFY2(a.substr(0, a.size() - more.size()) != b.substr(0, b.size() - fewer.size()),
                                     where + ": " + a.c_str() + " with " + b.c_str());
                    }
                for (int k = 2; k <= 4; ++k)
                    if (v.ChoiceMistakes[size_t(k)] == kSpreadChoice) {
                        const std::int64_t c = ParseCents(v.Choices[size_t(k)]);
                        // A spread choice must be positive and at most one year's simple interest
                        // on the deposit: c ≤ P × 5.25%.
                        QVERIFY2(c > 0 && c * 10000 <= P * 525,
                                 where + ": " + v.Choices[size_t(k)].c_str() + " against " + v.Choices[1].c_str());
                        expected[kSpreadChoice].insert(c);
                    }
                // An empty result means every choice equals a value allowed by its own mistake
                // label.
                const std::string wrong = NotItsMistake(v.Choices, v.ChoiceMistakes, expected);
                QVERIFY2(wrong.empty(), where + ": " + wrong.c_str());
                const compound::Solution sol = lesson.BuildSolution();
                // The interest solution has ten steps. Step 5's last line shows deposit × factor =
                // amount, with the factor at nine places.
                QCOMPARE(int(sol.steps.size()), 10);
                QCOMPARE(sol.steps[5].back().text, "  =  " + MoneyText(P, false) + " \\215\\ " +
                                                       DecimalText(ExactDaily(int(d1.daysTo(d2))), 9) + " = " +
                                                       MoneyText(A, true));
                QCOMPARE(sol.LastText(), "The interest earned is " + MoneyText(answer, true) + ".");
            } else {
                // In the balance statement the parse runs through the first deposit, its date, the
                // second deposit, its date, and then the closing date.
                const std::int64_t P1 = ParseCents(Between(s, "", " in a savings account on ", at));
                const QDate d1 = ParseMonthDay(Between(s, "", " and deposited an additional ", at));
                const std::int64_t P2 = ParseCents(Between(s, "", " in the account on ", at));
                const QDate d2 = ParseMonthDay(Between(s, "", ".  Find the balance in the account on ", at));
                const QDate d3 =
                    ParseMonthDay(Between(s, "", " assuming an interest rate of 5 1/4% compounded daily.", at));
                QVERIFY2(at == s.size() && d1.isValid() && d2.isValid() && d3.isValid(),
                         where + ": " + QByteArray(s.c_str()));
                // The second deposit falls in the next month, and the balance is asked for in the
                // month after that.
                QVERIFY2(d2.month() == d1.month() + 1 && d3.month() == d1.month() + 2, where);
                // The balance date is always the last day of its month.
                QVERIFY2(d3.day() == d3.daysInMonth(), where);
                QVERIFY2(P1 >= 500000 && P1 <= 800000 && P1 % 2500 == 0, where);
                // Second deposits run from $2000 to $3000 in $25 steps.
                QVERIFY2(P2 >= 200000 && P2 <= 300000 && P2 % 2500 == 0, where);
                months.insert(d1.month());
                deposits.insert(P2);
                // Each deposit compounds from its own date to the closing date, and the two
                // amounts are added.
                const std::int64_t A1 = amountCents(P1, d1, d3), A2 = amountCents(P2, d2, d3);
                answer = A1 + A2;
                // Each distractor is the balance under its mistake.
                const int days1 = int(d1.daysTo(d3)), days2 = int(d2.daysTo(d3));
                // Gives the compounded balance for any pair of day counts. The day-count mistakes
                // shift both counts together.
                auto balance = [&](int n1, int n2) { return amountCents(P1, n1) + amountCents(P2, n2); };
                // Simple interest over the true day counts, with the year length passed in as 365
                // or 360.
                auto simple = [&](std::int64_t year) {
                    return P1 + P2 + DivRound(P1 * 525 * days1, 10000 * year) +
                           DivRound(P2 * 525 * days2, 10000 * year);
                };
                std::map<std::string, std::set<std::int64_t>> expected{
                    {"the deposit day counted too", {balance(days1 + 1, days2 + 1)}},
                    {"a day short", {balance(days1 - 1, days2 - 1)}},
                    {"months of 30 days", {balance(thirtyDayMonths(d1, d3), thirtyDayMonths(d2, d3))}},
                    {"a year of 360 days",
                     {ExactAmountCents(P1, 3600525, 3600000, days1) + ExactAmountCents(P2, 3600525, 3600000, days2)}},
                    {"simple interest", {simple(365)}},
                    {"simple interest on a year of 360 days", {simple(360)}},
                    {"the rate taken as 5%",
                     {ExactAmountCents(P1, 36505, 36500, days1) + ExactAmountCents(P2, 36505, 36500, days2)}},
                    {"no interest on the second deposit", {A1 + P2}},
                    {"the first deposit kept only to the second date", {amountCents(P1, d1, d2) + A2}},
                    {"both deposits from the first date", {amountCents(P1 + P2, days1)}},
                    {"both deposits from the second date", {amountCents(P1 + P2, days2)}},
                };
                // Each way of working made with a day count's slip as well.
                for (const auto& [suffix, shift] : std::vector<std::pair<std::string, int>>{
                         {", the deposit day counted too", 1}, {", a day short", -1}}) {
                    // Applies the same one-day slip to both deposits.
                    const int n1 = days1 + shift, n2 = days2 + shift;
                    expected["a year of 360 days" + suffix] = {ExactAmountCents(P1, 3600525, 3600000, n1) +
                                                               ExactAmountCents(P2, 3600525, 3600000, n2)};
                    expected["simple interest" + suffix] = {P1 + P2 + DivRound(P1 * 525 * n1, 10000 * 365) +
                                                            DivRound(P2 * 525 * n2, 10000 * 365)};
                    expected["simple interest on a year of 360 days" + suffix] = {
                        P1 + P2 + DivRound(P1 * 525 * n1, 10000 * 360) + DivRound(P2 * 525 * n2, 10000 * 360)};
                    expected["the rate taken as 5%" + suffix] = {ExactAmountCents(P1, 36505, 36500, n1) +
                                                                 ExactAmountCents(P2, 36505, 36500, n2)};
                }
                // A spread balance, where a side of the key lacks mistakes:
                // more than the deposits, and less than the deposits with a
                // year's interest.
                for (int k = 2; k <= 4; ++k)
                    if (v.ChoiceMistakes[size_t(k)] == kSpreadChoice) {
                        const std::int64_t c = ParseCents(v.Choices[size_t(k)]);
                        // A spread balance lies between the deposits and the deposits plus one
                        // year's 5.25% interest. The added 5000 allows half a cent.
                        QVERIFY2(c >= P1 + P2 && c * 10000 <= (P1 + P2) * 10525 + 5000, where);
                        expected[kSpreadChoice].insert(c);
                    }
                const std::string wrong = NotItsMistake(v.Choices, v.ChoiceMistakes, expected);
                QVERIFY2(wrong.empty(), where + ": " + wrong.c_str());
                const compound::Solution sol = lesson.BuildSolution();
                // The balance solution has 19 steps. Step 17 adds the two compounded amounts.
                QCOMPARE(int(sol.steps.size()), 19);
                QCOMPARE(sol.steps[17].back().text, "Account balance = " + MoneyText(A1, true) + " + " +
                                                        MoneyText(A2, true) + " = " + MoneyText(answer, true));
                QCOMPARE(sol.LastText(), "The balance in the account is " + MoneyText(answer, true) + ".");
            }
            // For both types the key sits in choice 1 and is the independently computed answer.
            QVERIFY2(v.Choices[1] == MoneyText(answer, false), where + ": " + QByteArray(v.Choices[1].c_str()));
            QCOMPARE(v.CorrectChoice, 1);
            // The four choices must all differ, and no check on the key's form may report
            // anything.
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        }
        // With the gate closed nearly every seed is an interest problem. With it open, each type
        // must take well over 15000 of the 32767 seeds.
        QVERIFY(found > (count < 3 ? 32000 : 15000));
        // All five start months, March to July, must occur.
        QCOMPARE(int(months.size()), 5);
        // Both ends of the deposit range must be drawn for the row's type.
        QVERIFY(deposits.count(type == 1 ? 500000 : 200000) && deposits.count(type == 1 ? 800000 : 300000));
    }

    // $6000 from July 10 to August 25; $5000 on March 5 and $2000 on April
    // 20 through May 31: the numbers, and the balance worked on the panel.
    void workedExamples() {
        SavingsDailyInterest lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.type = 1;
        p.m1 = 7, p.d1 = 10, p.m2 = 8, p.d2 = 25;
        p.P = 6000;
        lesson.Compute();
        // July 10 to August 25 is 21 + 25 = 46 days.
        QCOMPARE(p.days, 46);
        QCOMPARE(NumberText(p.t), std::string("1.006637896"));
        QCOMPARE(FormatMoneyCents(p.A), std::string("$6039.83"));
        QCOMPARE(FormatMoney(p.I), std::string("$39.83"));

        p = {};
        p.type = 2;
        p.depositor.name = "Susan Lopez";
        p.m1 = 3, p.d1 = 5, p.m2 = 4, p.d2 = 20, p.m3 = 5, p.d3 = 31;
        p.P1 = 5000;
        p.P2 = 2000;
        lesson.Compute();
        // March 5 to May 31 is 26 + 30 + 31 = 87 days, and April 20 to May 31 is 10 + 31 = 41
        // days.
        QCOMPARE(p.days1, 87);
        QCOMPARE(p.days2, 41);
        QCOMPARE(NumberText(p.t1), std::string("1.012591411"));
        QCOMPARE(NumberText(p.t2), std::string("1.005914257"));
        // 500000 × 1.012591411 = 506295.71, which rounds to $5062.96. 200000 × 1.005914257 =
        // 201182.85, which rounds to $2011.83. Their sum is $7074.79.
        QCOMPARE(FormatMoneyCents(p.A1), std::string("$5062.96"));
        QCOMPARE(FormatMoneyCents(p.A2), std::string("$2011.83"));
        QCOMPARE(FormatMoney(p.B), std::string("$7074.79"));
        QCOMPARE(lesson.StatementText(),
                 std::string("Susan Lopez deposited $5000 in a savings account on March 5 and deposited an additional "
                             "$2000 in the account on April 20.  Find the balance in the account on May 31 assuming "
                             "an interest rate of 5 1/4% compounded daily."));

        // Runs the worked solution and captures everything it printed, so placement can be checked
        // by canvas and position.
        const std::vector<PrintedPiece> log = RunWorkedSolution([&](Visit& v) { lesson.WorkedSolution(v); });
        const auto runs = RunsOn(log, &LessonWindow().pnlLesson->canvas());
        std::string wiper;
        for (const Run& r : RunsOn(log, &LessonWindow().picWiperBox->canvas())) wiper += r.text;
        // Looks up the printed run found at a grid row and column on the lesson panel.
        auto at = [&](double row, double col) { return RunAt(runs, GridX(col), GridY(row) + 3).text; };
        QCOMPARE(at(10.6, 8), std::string("Deposit 1 "));
        QCOMPARE(at(10.6, 26), std::string("Deposit 2 "));
        QCOMPARE(at(13.4, 3), std::string("Days on deposit:  "));
        QCOMPARE(at(13.4, 12), std::string("87 days "));
        QCOMPARE(at(13.4, 30), std::string("41 days "));
        QCOMPARE(at(14.2, 30), std::string("1.005914257 "));
        QCOMPARE(at(15, 12), std::string("$5062.96 "));
        QCOMPARE(at(15, 30), std::string("$2011.83 "));
        QCOMPARE(at(17, 3), std::string("Account balance = $5062.96 + $2011.83 = $7074.79 "));
        // The wiper box's text, joined across runs, must end a sentence with the balance.
        QVERIFY(wiper.find("$7074.79.") != std::string::npos);
        // Saves the panel as a test artifact, and the save must succeed.
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("daily_interest_panel.png")));
    }
};

TESS_TEST_MAIN(TestSavingsDailyInterest)
#include "test_savings_daily_interest.moc"
