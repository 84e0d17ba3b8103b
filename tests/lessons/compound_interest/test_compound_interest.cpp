// Compound interest: the Compound Interest Table against exact powers, every
// seed's problem against an independent computation in whole cents from
// what the student is shown, distinct choices, each distractor the interest
// under its named mistake, the worked solution's result,
// and the lesson's worked numbers on the example screen.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/compound_interest/compound_interest.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/compound_check.h"
#include "support/testmain.h"
#include "support/worked_run.h"

using namespace buyingcheck;
using namespace compoundcheck;

namespace {
const std::set<std::string> kBanks{"Citizens Bank",       "First Midwest Bank", "First National Bank",
                                   "La Salle State Bank", "North Central Bank", "Town & Country Bank"};
const std::set<std::string> kFirst{"Thomas", "Richard", "Earnest", "Susan", "Janet", "Mary"};
const std::set<std::string> kLast{"Baker", "Amante", "Lopez", "Brisson", "O'Brian", "Larson"};

// The compound interest in cents on a deposit at a yearly rate compounded
// semiannually: half the rate for 2 x years periods.
std::int64_t interestCents(std::int64_t deposit, int rate, int years) {
    return DivRound(ExactCompound(rate * 5, 2 * years) * deposit, 100000) - deposit;
}

// The interest under each mistake: compounded yearly (the yearly rate for
// the years) or quarterly (a quarter of it for four times the periods),
// the rate column beside that rate's, a period or a year too few or too
// many, and two of these at once; a year's interest times the years, the
// interest for half the time doubled, alone or compounded quarterly; the
// deposit copied with two digits swapped (12,500 as 15,200 or 12,050);
// the table's number copied with two decimals swapped, that of the key's
// cell or of a one-slip cell.
// The interest under each slip of the working, by its name, and whether it
// is one slip (not two at once).
struct Slips {
    std::map<std::string, std::set<std::int64_t>> values;
    std::set<std::string> single;
};
Slips slipsOf(std::int64_t deposit, int rate, int years) {
    auto interest = [&](int thousandths, int n) {
        return DivRound(ExactCompound(thousandths, n) * deposit, 100000) - deposit;
    };
    // The table's rates per period, in thousandths.
    const std::vector<int> columns{10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120};
    Slips out;
    auto& m = out.values;
    auto name = [](std::vector<std::string> parts) {
        std::string out;
        for (const std::string& p : parts)
            if (!p.empty()) out += (out.empty() ? "" : ", ") + p;
        return out;
    };
    for (const auto& [times, way] :
         std::vector<std::pair<int, std::string>>{{2, ""}, {1, "compounded yearly"}, {4, "compounded quarterly"}}) {
        const int thousandths = rate * 10 / times;
        const size_t at = size_t(std::find(columns.begin(), columns.end(), thousandths) - columns.begin());
        const int periods = times * years;
        std::vector<std::pair<int, std::string>> rows{{0, ""},
                                                      {-1, times == 1 ? "a year too few" : "one period too few"},
                                                      {1, times == 1 ? "a year too many" : "one period too many"}};
        if (times != 1) {
            rows.push_back({-times, "a year too few"});
            rows.push_back({times, "a year too many"});
        }
        for (const auto& [dc, column] : std::vector<std::pair<int, std::string>>{{0, ""},
                                                                                 {-1, "the next lower rate's column"},
                                                                                 {1, "the next higher rate's column"}})
            for (const auto& [dn, row] : rows) {
                const int slips = (times != 2) + (dc != 0) + (dn != 0);
                if (slips == 0 || slips == 3) continue;
                m[name({way, column, row})].insert(interest(columns.at(size_t(int(at) + dc)), periods + dn));
                if (slips != 1) continue;
                out.single.insert(name({way, column, row}));
                // That cell's number copied with its second and third
                // decimals swapped (1.48024 as 1.40824).
                std::string number = std::to_string(ExactCompound(columns.at(size_t(int(at) + dc)), periods + dn));
                if (number[2] == number[3]) continue;
                std::swap(number[2], number[3]);
                m[name({way, column, row, "the table number's second and third decimals swapped"})].insert(
                    DivRound(std::stoll(number) * deposit, 100000) - deposit);
            }
        if (times == 1) continue;
        m[name({"a year's interest times the years", way})].insert(years * interest(thousandths, times));
        m[name({"the interest for half the time, doubled", way})].insert(2 * interest(thousandths, periods / 2));
        if (times == 2) {
            out.single.insert("a year's interest times the years");
            out.single.insert("the interest for half the time, doubled");
        }
    }
    return out;
}

// Every mistake's interest by its name: the slips of the working, the
// deposit copied with two digits swapped, and the copied deposit worked
// with one slip of the working.
std::map<std::string, std::set<std::int64_t>> mistakes(std::int64_t deposit, int rate, int years) {
    std::map<std::string, std::set<std::int64_t>> m = slipsOf(deposit, rate, years).values;
    const std::string digits = std::to_string(deposit / 100);
    for (const auto& [at, slip] : std::vector<std::pair<size_t, std::string>>{
             {1, "the deposit's second and third digits swapped"}, {2, "the deposit's third and fourth digits swapped"}}) {
        std::string copied = digits;
        if (at + 1 >= copied.size() || copied[at] == copied[at + 1]) continue;
        std::swap(copied[at], copied[at + 1]);
        const std::int64_t wrong = std::stoll(copied) * 100;
        m[slip].insert(DivRound(ExactCompound(rate * 5, 2 * years) * wrong, 100000) - wrong);
        const Slips worked = slipsOf(wrong, rate, years);
        for (const std::string& one : worked.single) m[slip + ", " + one] = worked.values.at(one);
    }
    // The table's number copied with two of its decimals swapped (1.34010
    // as 1.30410, 1.34100 or 1.34001), the rest worked right.
    const std::string number = std::to_string(ExactCompound(rate * 5, 2 * years));
    for (const auto& [at, slip] : std::vector<std::pair<size_t, std::string>>{
             {2, "the table number's second and third decimals swapped"},
             {3, "the table number's third and fourth decimals swapped"},
             {4, "the table number's fourth and fifth decimals swapped"}}) {
        std::string copied = number;
        if (copied[at] == copied[at + 1]) continue;
        std::swap(copied[at], copied[at + 1]);
        m[slip].insert(DivRound(std::stoll(copied) * deposit, 100000) - deposit);
    }
    return m;
}

}  // namespace

class TestCompoundInterest : public QObject {
    Q_OBJECT
private slots:
    void table() {
        CompoundInterest lesson;
        lesson.InitData();
        for (int k = 1; k <= 11; ++k) {
            QCOMPARE(lesson.table.at(0, k), RateThousandths(k) / 1000.0);
            for (int n = 1; n <= 50; ++n)
                QCOMPARE(NumberText(lesson.table.at(n, k)), DecimalText(ExactCompound(RateThousandths(k), n), 5));
        }
        QCOMPARE(NumberText(lesson.table.at(10, 6)), std::string("1.48024"));
        QCOMPARE(NumberText(lesson.table.at(6, 5)), std::string("1.19405"));
        QCOMPARE(NumberText(lesson.table.at(6, 7)), std::string("1.3401"));
        QCOMPARE(NumberText(lesson.table.at(50, 11)), std::string("289.00219"));
        for (double r : {3.0, 4.0, 5.0}) QCOMPARE(lesson.table.at(0, compound::TableColumn(lesson.table, r)), r / 100);
        QVERIFY_THROWS_EXCEPTION(std::exception, compound::TableColumn(lesson.table, 7));
    }

    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("bank") << 1;
        QTest::newRow("depositor") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        CompoundInterest lesson;
        lesson.InitData();
        int count = 0;
        std::set<std::string> names;
        std::set<int> periods, rates;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const QByteArray where = "seed " + QByteArray::number(seed);

            // What the student reads.
            const std::string s = lesson.StatementText();
            size_t at = 0;
            std::string name, R, P, Y;
            if (type == 1) {
                name = Between(s, "A savings account at ", " pays ", at);
                R = Between(s, "", "% interest per year compounded semiannually.  Given an initial deposit of ", at);
                P = Between(s, "", " find the compound interest after ", at);
                Y = Between(s, "", " years.", at);
                QVERIFY2(kBanks.count(name), where);
            } else {
                name = Between(s, "", " deposited ", at);
                P = Between(s, "", " in a bank account paying interest of ", at);
                R = Between(s, "", "% per year, compounded semiannually, for ", at);
                Y = Between(s, "", " years.  Find the compound interest.", at);
                const size_t sp = name.find(' ');
                QVERIFY2(kFirst.count(name.substr(0, sp)) && kLast.count(name.substr(sp + 1)), where);
            }
            QVERIFY2(at == s.size(), where + ": " + QByteArray(s.c_str()));
            names.insert(name);
            const int rate = std::stoi(R), years = std::stoi(Y);
            const std::int64_t deposit = ParseCents(P);
            QVERIFY2(rate == 6 || rate == 8 || rate == 10, where);
            QVERIFY2(years == 3 || years == 5, where);
            QVERIFY2(deposit >= 500000 && deposit <= 2000000 && deposit % 50000 == 0, where);
            rates.insert(rate);
            periods.insert(2 * years);

            // Half the yearly rate for 2 x years periods, in whole cents.
            const std::int64_t factor = ExactCompound(rate * 5, 2 * years);
            const std::int64_t amount = DivRound(factor * deposit, 100000);
            const std::int64_t interest = amount - deposit;
            QCOMPARE(interestCents(deposit, rate, years), interest);
            QVERIFY2(v.Choices[1] == MoneyText(interest, false), where + ": " + QByteArray(v.Choices[1].c_str()));
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str() + " " + v.Choices[2].c_str() + " " +
                         v.Choices[3].c_str() + " " + v.Choices[4].c_str());
            // Every choice is at least the simple interest and less than
            // twice it. Each distractor is the interest under its mistake,
            // or a spread value: another problem's answer, or a value beside
            // the key on the deposit's grid of the table's numbers.
            auto expected = mistakes(deposit, rate, years);
            const std::int64_t simple = deposit * rate * years / 100;
            for (int k = 1; k <= 4; ++k) {
                const std::int64_t c = ParseCents(v.Choices[size_t(k)]);
                QVERIFY2(c >= simple && c < 2 * simple, where + ": " + v.Choices[size_t(k)].c_str());
                if (v.ChoiceMistakes[size_t(k)] == kSpreadChoice) expected[kSpreadChoice].insert(c);
            }
            const std::string wrong = NotItsMistake(v.Choices, v.ChoiceMistakes, expected);
            QVERIFY2(wrong.empty(), where + ": " + wrong.c_str());
            const compound::Solution sol = lesson.BuildSolution();
            QCOMPARE(int(sol.steps.size()), 12);
            QCOMPARE(sol.LastText(), "The interest earned is " + MoneyText(interest, true) + ".");
            QCOMPARE(sol.steps[8].back().text,
                     "  =  " + P + " \\215\\ " + DecimalText(factor, 5) + " = " + MoneyText(amount, true));
        }
        QVERIFY(count > 15000);
        QCOMPARE(int(rates.size()), 3);
        QCOMPARE(int(periods.size()), 2);
        QVERIFY(names.size() >= 6);
    }

    // $10,000 at 8% for 5 years compounded semiannually: 10 periods at 4%,
    // 1.48024 from the table, interest $4802.40, worked on the panel.
    void workedExample() {
        CompoundInterest lesson;
        lesson.InitData();
        lesson.p.type = 1;
        lesson.p.name = "Citizens Bank";
        lesson.p.R = 8;
        lesson.p.Y = 5;
        lesson.p.P = 10000;
        lesson.Compute();
        QCOMPARE(lesson.p.N, 10.0);
        QCOMPARE(NumberText(lesson.p.F), std::string("1.48024"));
        QCOMPARE(FormatMoneyCents(lesson.p.A), std::string("$14,802.40"));
        QCOMPARE(FormatMoney(lesson.p.I), std::string("$4802.40"));
        QCOMPARE(lesson.StatementText(),
                 std::string("A savings account at Citizens Bank pays 8% interest per year compounded semiannually.  "
                             "Given an initial deposit of $10,000 find the compound interest after 5 years."));

        const std::vector<PrintedPiece> log = RunWorkedSolution([&](Visit& v) { lesson.WorkedSolution(v); });
        const auto runs = RunsOn(log, &LessonWindow().pnlLesson->canvas());
        auto run = [&](double row, double col) { return RunAt(runs, GridX(col), GridY(row) + 3); };
        const std::string times(1, char(215));
        QCOMPARE(run(9.5, 6).text, std::string("Interest rate:  "));
        QCOMPARE(run(9.5, 27).text, std::string("8% "));
        QCOMPARE(run(10.5, 27).text, std::string("4% "));
        QCOMPARE(run(11.5, 6).text, std::string("Number of periods:  "));
        QCOMPARE(run(11.5, 27).text, std::string("10 "));
        QCOMPARE(run(12.5, 27).text, std::string("1.48024 "));
        // The worked lines start under the formula's "=".
        const Run formula = run(14, 4);
        QCOMPARE(formula.text, "Compound amount   =  Principal " + times + " Number from table ");
        QVERIFY(formula.xOf("  =") > GridX(5));
        QCOMPARE(RunAt(runs, formula.xOf("  ="), GridY(15) + 3).text,
                 "  =  $10,000 " + times + " 1.48024 = $14,802.40 ");
        const Run interest = run(17, 7);
        QCOMPARE(interest.text, std::string("Interest   =  Compound amount - Principal "));
        QCOMPARE(RunAt(runs, interest.xOf("  ="), GridY(17 + compound::kLastLineBelow) + 3).text,
                 std::string("  =  $14,802.40  -  $10,000.00 = $4802.40 "));
        std::string wiper;
        for (const PrintedPiece& p : log)
            if (p.surface == &LessonWindow().picWiperBox->canvas()) wiper += p.text;
        QVERIFY(wiper.find("2" + std::string(1, char(255)) + times) != std::string::npos ||
                wiper.find("2 " + times + " 5, or 10, periods.") != std::string::npos);
        QVERIFY(
            LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("compound_interest_panel.png")));
    }
};

TESS_TEST_MAIN(TestCompoundInterest)
#include "test_compound_interest.moc"
