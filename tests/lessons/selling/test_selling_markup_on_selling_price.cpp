// Markup on selling price: every seed's problem against an independent
// computation in whole cents from what the student is shown, distinct
// choices, the worked solution's result, and the lesson's worked numbers.
#include <set>

#include "lessons/selling/markup_on_selling_price.h"
#include "support/selling_check.h"
#include "support/testmain.h"

using namespace sellingcheck;
using selling::SolutionAction;

class TestSellingMarkupOnSellingPrice : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("markup percent") << 1;
        QTest::newRow("selling price") << 2;
        QTest::newRow("table") << 3;
    }
    void allSeeds() {
        QFETCH(int, type);
        MarkupOnSellingPrice lesson;
        int count = 0, keptTheDrawnPrice = 0;
        std::set<int> percents;
        CheckEverySeed(lesson, type, [&](MarkupCase& c) {
            const Visit& v = c.v;
            const auto& p = c.p;
            const QByteArray& where = c.where;
            if (type == 1) {
                // Shown: the selling price and the cost.
                const auto a = AmountsIn(c.statement);
                QVERIFY2(a.size() == 2, where);
                const std::int64_t S = a[0], K = a[1];
                const std::int64_t percent = DivRound(100 * (S - K), S);
                percents.insert(int(percent));
                QCOMPARE(v.Choices[1], std::to_string(percent) + "%");
                for (int k = 2; k <= 4; ++k) {
                    const int d = PercentsIn(v.Choices[size_t(k)]).at(0) - int(percent);
                    QVERIFY2(d != 0 && d % 5 == 0 && d >= -15 && d <= 15, where);
                }
                QCOMPARE(c.wiper.back(), "The markup is " + std::to_string(percent) + "% of selling price.");
            } else if (type == 2) {
                // Shown: the markup percent and the cost.
                const auto a = AmountsIn(c.statement);
                const auto pc = PercentsIn(c.statement);
                QVERIFY2(a.size() == 1 && pc.size() == 1, where);
                const std::int64_t K = a[0], S = DivRound(100 * K, 100 - pc[0]);
                keptTheDrawnPrice += (std::llround(p.drawn * 100) == S);
                QCOMPARE(v.Choices[1], Money(S));
                for (int k = 2; k <= 4; ++k) {
                    const auto d = AmountsIn(v.Choices[size_t(k)]);
                    QVERIFY2(d.size() == 1 && std::llabs(d[0] - S) <= 400, where);
                }
                QCOMPARE(c.sol.Texts(SolutionAction::Wrap, false).back(), Money(S));
                QCOMPARE(c.wiper.back(), "The selling price is " + Money(S) + ".");
            } else {
                std::int64_t S = 0;
                if (p.layout == 1) {
                    // Shown: the cost and the markup percent.
                    const std::int64_t K = AmountsIn(p.tableRow[1]).at(0);
                    const int percent = PercentsIn(p.tableRow[2]).at(0);
                    S = DivRound(100 * K, 100 - percent);
                    c.key = {"", "(a) " + std::to_string(100 - percent) + "%", "(b) " + Money(S - K), "(c) " + Money(S)};
                } else {
                    // Shown: the cost percent and the markup.
                    const int percent = 100 - PercentsIn(p.tableRow[1]).at(0);
                    const std::int64_t M = AmountsIn(p.tableRow[2]).at(0);
                    S = DivRound(100 * M, percent);
                    c.key = {"", "(a) " + std::to_string(percent) + "%", "(b) " + Money(S - M), "(c) " + Money(S)};
                }
                keptTheDrawnPrice += (std::llround(p.drawn * 100) == S);
                QCOMPARE(v.AnswerLines[2][1], c.key[1]);
                const auto right = AmountsIn(Joined(v.AnswerLines[1])), wrong = AmountsIn(Joined(v.AnswerLines[2]));
                const std::int64_t d = wrong[0] - right[0];
                QVERIFY2(d != 0 && std::llabs(d) <= 200 && d % 100 == 0 && wrong[1] - right[1] == d, where);
            }
        }, count);
        if (type == 1) QCOMPARE(percents, (std::set<int>{20, 25, 30, 35, 40, 45}));
        if (type != 1) QVERIFY(keptTheDrawnPrice < count);
    }

    // A cost of $31.51 at 30% of the selling price: the selling price is
    // $45.01, whatever price the cost was drawn from.
    void keyFromTheShownCost() {
        MarkupOnSellingPrice lesson;
        lesson.InitData();
        lesson.SetAmounts(2, 1, 45.02, 30);
        QCOMPARE(lesson.p.cost, 31.51);
        QCOMPARE(lesson.p.price, 45.01);
        QCOMPARE(lesson.p.markup, 13.50);
        const selling::Solution sol = lesson.BuildSolution(2);
        QCOMPARE(int(sol.steps.size()), 9);
        QCOMPARE(sol.Texts(SolutionAction::Wrap, true).at(1), std::string("$31.51 = 0.7 \\141\\ Selling price"));
        QCOMPARE(sol.Texts(SolutionAction::Wrap, false), std::vector<std::string>{"$45.01"});
        lesson.SetAmounts(3, 1, 45.02, 30);
        QCOMPARE(lesson.p.tableRow[1], std::string(" (a)   C    $31.51"));
        QCOMPARE(lesson.p.price, 45.01);
    }

    // $45.00 at 30%: markup $13.50, cost $31.50; the worked solution shows
    // $13.50 over $45.00, 0.3 and 30%.
    void workedExampleType1() {
        MarkupOnSellingPrice lesson;
        lesson.InitData();
        lesson.p.store = 4;
        lesson.p.item = 2;
        lesson.SetAmounts(1, 1, 45, 30);
        QCOMPARE(lesson.Statement(1), std::string("A&T Sports sells a baseball bat for $45.00.  The cost of the baseball "
                                                  "bat is $31.50.  What is the markup as a percent of selling price?"));
        const selling::Solution sol = lesson.BuildSolution(1);
        QCOMPARE(int(sol.steps.size()), 12);
        const auto& s9 = sol.steps[8];
        QCOMPARE(s9.back().text, std::string("$13.50"));
        QCOMPARE(s9.back().text2, std::string("$45.00"));
        QCOMPARE(sol.steps[9].back().text, std::string("0.3"));
        QCOMPARE(sol.steps[10].back().text, std::string("30%"));
    }

    // $60.00 at 25% in both table layouts.
    void tables() {
        MarkupOnSellingPrice lesson;
        lesson.InitData();
        lesson.SetAmounts(3, 1, 60, 25);
        QCOMPARE(lesson.p.tableRow[1], std::string(" (a)   C    $45.00"));
        QCOMPARE(lesson.p.tableRow[2], std::string(" 25%   M     (b)"));
        QCOMPARE(lesson.p.tableRow[3], std::string("100%   S     (c)"));
        selling::Solution sol = lesson.BuildSolution(3);
        QCOMPARE(int(sol.steps.size()), 20);
        QCOMPARE(sol.Texts(SolutionAction::ColourPrint), (std::vector<std::string>{"75%", "$60.00", "$15.00"}));
        QCOMPARE(sol.steps[11].back().text, std::string("$45.00"));
        QCOMPARE(sol.steps[11].back().text2, std::string("0.75"));
        lesson.SetAmounts(3, 2, 60, 25);
        QCOMPARE(lesson.p.tableRow[1], std::string(" 75%   C     (b)"));
        QCOMPARE(lesson.p.tableRow[2], std::string(" (a)   M    $15.00"));
        sol = lesson.BuildSolution(3);
        QCOMPARE(int(sol.steps.size()), 20);
        QCOMPARE(sol.Texts(SolutionAction::ColourPrint), (std::vector<std::string>{"25%", "$60.00", "$45.00"}));
        QCOMPARE(sol.steps[11].back().text, std::string("$15.00"));
        QCOMPARE(sol.steps[11].back().text2, std::string("0.25"));
        for (const auto& step : sol.steps)
            for (const auto& a : step)
                if (a.kind == SolutionAction::ColourPrint && a.text[0] == '$') QCOMPARE(a.col + double(a.text.size()), 29.0);
    }

    void sameSeedSameProblem() {
        CheckSameSeedSameProblem([] { return std::make_unique<MarkupOnSellingPrice>(); });
    }
};

TESS_TEST_MAIN(TestSellingMarkupOnSellingPrice)
#include "test_selling_markup_on_selling_price.moc"
