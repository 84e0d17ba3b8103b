// Present value: the Present Value Table (and the lesson's own Compound
// Interest Table) against exact powers, every seed's problem of both types
// against an independent computation in whole cents, each distractor the
// answer under its named mistake (or, selling a business, another
// problem's answer), the purpose that
// follows the person, and the lesson's worked numbers.
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "engine/text/helpers.h"
#include "engine/text/printlog.h"
#include "lessons/compound_interest/present_value.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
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
const std::set<std::string> kMen{"Thomas", "Richard", "Earnest"};
const std::set<std::string> kWomen{"Susan", "Janet", "Mary"};
const std::set<std::string> kBusinesses{"Johnson Farms", "A&R Trucking", "Garman Printing", "Gina's Bakery",
                                        "Thain's Carpeting"};

// The deposit in cents that grows to a future cost FV at R% a year
// compounded semiannually in Y years: half the rate (in thousandths 5 R)
// for 2 Y periods.
std::int64_t depositCents(std::int64_t FV, int R, int Y) {
    return DivRound(ExactPresentValue(5 * R, 2 * Y) * FV, 100000);
}

// The selling price in whole dollars (in cents) of a business worth V that
// grows at G% a year compounded semiannually for Y years, against an account
// paying R% compounded quarterly: G / 2 per half-year, R / 4 a quarter (in
// thousandths 5 G and 5 R / 2).
std::int64_t sellingPriceCents(std::int64_t V, int G, int R, int Y) {
    const std::int64_t FV = DivRound(ExactCompound(5 * G, 2 * Y) * V, 100000);
    return DivRound(ExactPresentValue(5 * R / 2, 4 * Y) * FV, 100000 * 100) * 100;
}
}  // namespace

class TestPresentValue : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { gSessionCount = {}; }

    void tables() {
        PresentValue lesson;
        lesson.InitData();
        for (int k = 1; k <= 11; ++k) {
            QCOMPARE(lesson.presentValueTable.at(0, k), RateThousandths(k) / 1000.0);
            QCOMPARE(lesson.compoundTable.at(0, k), RateThousandths(k) / 1000.0);
            for (int n = 1; n <= 50; ++n) {
                QCOMPARE(NumberText(lesson.presentValueTable.at(n, k)),
                         DecimalText(ExactPresentValue(RateThousandths(k), n), 5));
                QCOMPARE(NumberText(lesson.compoundTable.at(n, k)),
                         DecimalText(ExactCompound(RateThousandths(k), n), 5));
            }
        }
        QCOMPARE(NumberText(lesson.presentValueTable.at(10, 6)), std::string("0.67556"));
        QCOMPARE(NumberText(lesson.presentValueTable.at(16, 3)), std::string("0.72845"));
        QCOMPARE(NumberText(lesson.presentValueTable.at(20, 2)), std::string("0.74247"));
        QCOMPARE(NumberText(lesson.presentValueTable.at(50, 11)), std::string("0.00346"));
        for (double r : {1.5, 2.0, 3.0, 4.0, 6.0, 8.0})
            QCOMPARE(lesson.presentValueTable.at(0, compound::TableColumn(lesson.presentValueTable, r)), r / 100);
    }

    void allSeeds_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        QTest::newRow("saving, first problems") << 0 << 1;
        QTest::newRow("saving") << 3 << 1;
        QTest::newRow("selling a business") << 3 << 2;
    }
    void allSeeds() {
        QFETCH(int, count);
        QFETCH(int, type);
        testsupport::SessionCountOf("Present Value") = count;
        PresentValue lesson;
        lesson.InitData();
        int found = 0;
        std::set<std::string> purposes;
        std::set<int> years;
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
            std::int64_t answer = 0;
            std::map<std::string, std::set<std::int64_t>> expected;
            std::string first;
            const compound::Solution sol = lesson.BuildSolution();
            if (type == 1) {
                const std::string name = Between(s, "", " plans to ", at);
                first = name.substr(0, name.find(' '));
                const std::string purpose = Between(s, "", " at a cost of ", at);
                const std::int64_t FV = ParseCents(Between(s, "", " in ", at));
                const int Y = std::stoi(Between(s, "", " years.  How much should ", at));
                const std::string he = Between(s, "", " invest in an account paying ", at);
                const int R = std::stoi(Between(s, "", "% compounded semiannually, in order to have the ", at));
                QCOMPARE(ParseCents(Between(s, "", "?", at)), FV);
                QVERIFY2(at == s.size(), where + ": " + QByteArray(s.c_str()));
                QCOMPARE(he, std::string(kMen.count(first) ? "he" : "she"));
                if (purpose.rfind("remodel", 0) == 0)
                    QCOMPARE(purpose, std::string(kMen.count(first) ? "remodel his kitchen" : "remodel her kitchen"));
                purposes.insert(purpose);
                years.insert(Y);
                QVERIFY2(FV >= 700000 && FV <= 1200000 && FV % 100000 == 0, where);
                QVERIFY2(Y >= 4 && Y <= 6 && (R == 6 || R == 8), where);
                // Half the yearly rate (in thousandths: 5 R) for 2 Y periods.
                answer = depositCents(FV, R, Y);
                // A cell of the table beside the problem's: the rate column
                // before it or after it, up to two periods fewer or more; the
                // yearly rate for the years (or a year more), the yearly rate
                // for the periods, a quarter of it for four periods a year,
                // simple interest for a year more, or the simple interest on
                // the cost taken off it.
                const std::map<int, std::pair<int, int>> besideColumns{{6, {25, 40}}, {8, {30, 50}}};
                for (int c = -1; c <= 1; ++c)
                    for (int d = -2; d <= 2; ++d) {
                        if ((c == 0 && d == 0) || (c < 0 && d < 0)) continue;
                        const int thousandths = c == 0 ? 5 * R
                                                : c < 0 ? besideColumns.at(R).first
                                                        : besideColumns.at(R).second;
                        std::string name = c < 0 ? "the rate column before the rate's" : c > 0 ? "the next rate column" : "";
                        if (d != 0)
                            name += std::string(c != 0 ? ", and " : "") + (std::abs(d) == 1 ? "one period" : "two periods") +
                                    (d > 0 ? " too many" : " too few");
                        expected[name] = {DivRound(ExactPresentValue(thousandths, 2 * Y + d) * FV, 100000)};
                    }
                auto read = [&](std::int64_t number) { return DivRound(number * FV, 100000); };
                expected["compounded yearly"] = {read(ExactPresentValue(10 * R, Y))};
                expected["compounded yearly, for a year more"] = {read(ExactPresentValue(10 * R, Y + 1))};
                expected["the rate not halved"] = {read(ExactPresentValue(10 * R, 2 * Y))};
                expected["compounded quarterly"] = {read(ExactPresentValue(10 * R / 4, 4 * Y))};
                expected["simple interest for a year more"] = {DivRound(FV * 100, 100 + R * (Y + 1))};
                expected["the simple interest on the cost taken off it"] = {DivRound(FV * (100 - R * Y), 100)};
                // Every choice below the cost discounted at simple interest;
                // where a side of the key has too few cells, a value spread
                // beside it.
                const std::int64_t simple = DivRound(FV * 100, 100 + R * Y);
                for (int c = 1; c <= 4; ++c) {
                    const std::int64_t shown = ParseCents(v.Choices[size_t(c)]);
                    QVERIFY2(shown < simple, where + ": " + QByteArray(v.Choices[size_t(c)].c_str()));
                    if (v.ChoiceMistakes[size_t(c)] == kSpreadChoice) expected[kSpreadChoice].insert(shown);
                }
                QCOMPARE(int(sol.steps.size()), 7);
                QCOMPARE(sol.LastText(), "The amount that needs to be deposited is " + MoneyText(answer, true) + ".");
            } else {
                const std::string name = Between(s, "", " owns ", at);
                first = name.substr(0, name.find(' '));
                QVERIFY2(kBusinesses.count(Between(s, "", ", which is worth ", at)), where);
                const std::int64_t V = ParseCents(Between(s, "", ".  ", at));
                QCOMPARE(Between(s, "", " believes that its value will increase at a rate of ", at),
                         std::string(kMen.count(first) ? "He" : "She"));
                const int G = std::stoi(Between(s, "", "% per year, compounded semiannually, for the next ", at));
                const int Y = std::stoi(Between(s, "", " years. \r \r If ", at));
                const std::string he = kMen.count(first) ? "he" : "she";
                QCOMPARE(Between(s, "", " sells the business today, ", at), he);
                QCOMPARE(Between(s, "", " will invest the proceeds in a bank account paying ", at), he);
                const int R = std::stoi(Between(s, "", "% compounded quarterly.  What selling price would ", at));
                QCOMPARE(Between(s, "", " have to receive in order to have the same future value in ", at), he);
                QCOMPARE(std::stoi(Between(s, "", " years?", at)), Y);
                QVERIFY2(at == s.size(), where + ": " + QByteArray(s.c_str()));
                QVERIFY2(V >= 12500000 && V <= 17500000 && V % 2500000 == 0, where);
                QVERIFY2((G == 12 || G == 16) && (Y == 4 || Y == 5) && (R == 6 || R == 8), where);
                years.insert(Y);
                // The business grows at G / 2 per half-year; the account pays
                // R / 4 a quarter (in thousandths 5 G and 5 R / 2).
                const std::int64_t CN = ExactCompound(5 * G, 2 * Y);
                const std::int64_t FV = DivRound(CN * V, 100000);
                const std::int64_t F = ExactPresentValue(5 * R / 2, 4 * Y);
                answer = DivRound(F * FV, 100000 * 100) * 100;
                QCOMPARE(sellingPriceCents(V, G, R, Y), answer);
                // Another cell of the tables the problems read: the next
                // growth column, the next column of the present value table,
                // the rows of a year more or fewer, or two or three of these.
                for (int r : {6, 8})
                    for (int g : {12, 16})
                        for (int y : {4, 5}) {
                            if (r == R && g == G && y == Y) continue;
                            std::vector<std::string> parts;
                            if (g != G) parts.push_back("the next growth column");
                            if (r != R) parts.push_back("the next column of the present value table");
                            if (y != Y) parts.push_back(y > Y ? "the rows of a year more" : "the rows of a year fewer");
                            std::string name = parts[0];
                            for (size_t i = 1; i < parts.size(); ++i) name += ", " + parts[i];
                            expected[name].insert(sellingPriceCents(V, g, r, y));
                        }
                // Or another problem's answer: the selling price of a
                // business of another worth, above this one's worth.
                for (std::int64_t other = 12500000; other <= 17500000; other += 2500000)
                    for (int r : {6, 8})
                        for (int g : {12, 16})
                            for (int y : {4, 5})
                                if (other != V && sellingPriceCents(other, g, r, y) > V)
                                    expected[kSpreadChoice].insert(sellingPriceCents(other, g, r, y));
                QCOMPARE(int(sol.steps.size()), 10);
                QCOMPARE(sol.steps[3].back().text, "  =  " + MoneyText(V, false) + " \\215\\ " + DecimalText(CN, 5) +
                                                       " = " + MoneyText(FV, true));
                QCOMPARE(sol.steps[8].back().text, "  =  " + MoneyText(FV, true) + " \\215\\ " + DecimalText(F, 5) +
                                                       " = " + MoneyText(answer, false));
                QCOMPARE(sol.LastText(),
                         "The selling price that " + name + " should request is " + MoneyText(answer, false) + ".");
            }
            QVERIFY2(kMen.count(first) || kWomen.count(first), where);
            QVERIFY2(v.Choices[1] == MoneyText(answer, false), where + ": " + QByteArray(v.Choices[1].c_str()));
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            // Each distractor is the answer under its named mistake, or
            // another problem's answer where listed.
            const std::string wrong = NotItsMistake(v.Choices, v.ChoiceMistakes, expected);
            QVERIFY2(wrong.empty(), where + ": " + wrong.c_str());
        }
        QVERIFY(found > (count < 3 ? 32000 : 15000));
        QCOMPARE(int(years.size()), type == 1 ? 3 : 2);
        if (type == 1) QCOMPARE(int(purposes.size()), 6);  // both kitchens
    }

    // $10,000 in 5 years at 8% semiannually; a business worth $150,000
    // growing 12% a year for 4 years, the proceeds at 8% quarterly.
    void workedExamples() {
        PresentValue lesson;
        lesson.InitData();
        auto& p = lesson.p;
        p.type = 1;
        p.person.name = "Janet Baker";
        p.FV = 10000;
        p.R = 8;
        p.Y = 5;
        lesson.Compute();
        QCOMPARE(p.N, 10.0);
        QCOMPARE(NumberText(p.F), std::string("0.67556"));
        QCOMPARE(FormatMoney(p.PV), std::string("$6755.60"));

        const std::vector<PrintedPiece> log = RunWorkedSolution([&](Visit& v) { lesson.WorkedSolution(v); });
        const auto runs = RunsOn(log, &LessonWindow().pnlLesson->canvas());
        const std::string times(1, char(215));
        const Run formula = RunAt(runs, GridX(3), GridY(12) + 3);
        QCOMPARE(formula.text, "Present value   =  Future value " + times + " Number from table ");
        QVERIFY(formula.xOf("  =") > GridX(4));
        QCOMPARE(RunAt(runs, formula.xOf("  ="), GridY(14) + 3).text, "  =  $10,000 " + times + " 0.67556 = $6755.60 ");

        p = {};
        p.type = 2;
        p.V = 150000;
        p.G = 12;
        p.Y = 4;
        p.R = 8;
        lesson.Compute();
        QCOMPARE(p.g, 6.0);
        QCOMPARE(p.N1, 8.0);
        QCOMPARE(NumberText(p.CN), std::string("1.59385"));
        QCOMPARE(FormatMoneyCents(p.FV), std::string("$239,077.50"));
        QCOMPARE(p.r, 2.0);
        QCOMPARE(p.N, 16.0);
        QCOMPARE(NumberText(p.F), std::string("0.72845"));
        QCOMPARE(FormatMoney(p.PV), std::string("$174,156"));

        // Both formulas of the selling price with their worked lines under them.
        const std::vector<PrintedPiece> log2 = RunWorkedSolution([&](Visit& v) { lesson.WorkedSolution(v); });
        const auto runs2 = RunsOn(log2, &LessonWindow().pnlLesson->canvas());
        const Run grows = RunAt(runs2, GridX(4), GridY(14) + 3);
        QCOMPARE(grows.text, "Compound amount   =  Initial amount " + times + " Number from table ");
        QCOMPARE(RunAt(runs2, grows.xOf("  ="), GridY(15) + 3).text,
                 "  =  $150,000 " + times + " 1.59385 = $239,077.50 ");
        const Run today = RunAt(runs2, GridX(4), GridY(17) + 3);
        QCOMPARE(today.text, "Present value   =  Future value " + times + " Number from table ");
        QCOMPARE(RunAt(runs2, today.xOf("  ="), GridY(17 + compound::kLastLineBelow) + 3).text,
                 "  =  $239,077.50 " + times + " 0.72845 = $174,156 ");
        QVERIFY(LessonWindow().pnlLesson->canvas().image().save(testsupport::artifactPath("present_value_panel.png")));
    }
};

TESS_TEST_MAIN(TestPresentValue)
#include "test_present_value.moc"
