// Markup on cost: every seed's problem against an independent computation
// in whole cents from what the student is shown, distinct choices, the
// worked solution's result, and the lesson's worked numbers.
#include <functional>
#include <set>

#include "lessons/selling/markup_on_cost.h"
#include "support/selling_check.h"
#include "support/testmain.h"

using namespace sellingcheck;
using solution::Action;

class TestSellingMarkupOnCost : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("markup percent") << 1;
        QTest::newRow("cost and selling price") << 2;
        QTest::newRow("table") << 3;
    }
    void allSeeds() {
        QFETCH(int, type);
        MarkupOnCost lesson;
        int count = 0, keptTheDrawnCost = 0;
        std::set<int> percents;
        CheckEverySeed(
            lesson, type,
            [&](MarkupCase& c) {
                const Visit& v = c.v;
                const auto& p = c.p;
                const QByteArray& where = c.where;
                if (type == 1) {
                    // Shown: the selling price and the cost.
                    const auto a = AmountsIn(c.statement);
                    QVERIFY2(a.size() == 2, where);
                    const std::int64_t S = a[0], C = a[1];
                    const std::int64_t percent = DivRound(100 * (S - C), C);
                    percents.insert(int(percent));
                    QCOMPARE(v.Choices[1], std::to_string(percent) + "%");
                    // The others are other percents the lesson draws.
                    for (int k = 2; k <= 4; ++k) QVERIFY2(IsOtherPercent(v.Choices[size_t(k)], int(percent)), where);
                    QCOMPARE(c.wiper.back(), "The markup is " + std::to_string(percent) + "% of cost.");
                } else if (type == 2) {
                    // Shown: the markup and its percent of cost.
                    const auto a = AmountsIn(c.statement);
                    const auto pc = PercentsIn(c.statement);
                    QVERIFY2(a.size() == 1 && pc.size() == 1, where);
                    const std::int64_t M = a[0], C = DivRound(100 * M, pc[0]), S = C + M;
                    keptTheDrawnCost += (std::llround(p.drawn * 100) == C);
                    QCOMPARE(v.Choices[1], "Cost = " + Money(C) + ", Selling Price = " + Money(S));
                    // The others are worked from other costs at the same
                    // percent: each selling price is its cost marked up by the
                    // percent shown. Their costs lie near the key's, but where
                    // the key shows a whole-dollar amount: few costs give amounts
                    // written alike, some further away.
                    for (int k = 2; k <= 4; ++k) {
                        const auto d = AmountsIn(v.Choices[size_t(k)]);
                        QVERIFY2(d.size() == 2 && d[1] == d[0] + DivRound(d[0] * pc[0], 100), where);
                        QVERIFY2(InSpread(d[0], C, 1.36) || C % 100 == 0 || S % 100 == 0, where);
                    }
                    QCOMPARE(c.sol.Texts(solution::Action::Wrap, false).back(), Money(C));
                    QCOMPARE(c.wiper.back(), "The selling price is " + Money(S) + ".");
                } else {
                    // The set worked from the table taking the markup percent as
                    // `percent`: the key at the percent shown or worked out, the
                    // other box at another percent the lesson draws.
                    std::function<std::array<std::string, 4>(int)> setAt;
                    int percent = 0, otherPercent = 0;
                    if (p.layout == 1) {
                        // Shown: the cost and the selling price.
                        const std::int64_t C = AmountsIn(p.tableRow[1]).at(0), S = AmountsIn(p.tableRow[3]).at(0);
                        percent = int(DivRound(100 * (S - C), C));
                        setAt = [C](int x) {
                            return std::array<std::string, 4>{"", "(a) " + std::to_string(x) + "%",
                                                              "(b) " + std::to_string(100 + x) + "%",
                                                              "(c) " + Money(DivRound(C * x, 100))};
                        };
                        otherPercent = PercentsIn(v.AnswerLines[2][1]).at(0);
                    } else {
                        // Shown: the markup percent and the markup.
                        percent = PercentsIn(p.tableRow[2]).at(0);
                        const std::int64_t M = AmountsIn(p.tableRow[2]).at(0);
                        keptTheDrawnCost += (std::llround(p.drawn * 100) == DivRound(100 * M, percent));
                        setAt = [M](int x) {
                            const std::int64_t C = DivRound(100 * M, x);
                            return std::array<std::string, 4>{"", "(a) " + std::to_string(100 + x) + "%",
                                                              "(b) " + Money(C), "(c) " + Money(C + M)};
                        };
                        otherPercent = PercentsIn(v.AnswerLines[2][1]).at(0) - 100;
                    }
                    c.key = setAt(percent);
                    QVERIFY2(IsOtherPercent(std::to_string(otherPercent) + "%", percent), where);
                    QCOMPARE(v.AnswerLines[2], setAt(otherPercent));
                }
            },
            count);
        if (type == 1) QCOMPARE(percents, (std::set<int>{20, 25, 30, 35, 40, 45}));
        // The drawn cost differs from the one the shown markup gives in most
        // problems that show the markup: the key follows the markup shown.
        if (type != 1) QVERIFY(keptTheDrawnCost < count);
    }

    // A cost of $45.38 at 20% shows a markup of $9.08: the cost it gives is
    // $45.40 and the selling price $54.48.
    void keyFromTheShownMarkup_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("price");
        QTest::newRow("type 1 keeps the cost") << 1 << 1 << 45.38 << 54.46;
        QTest::newRow("type 2") << 2 << 1 << 45.40 << 54.48;
        QTest::newRow("table, cost given") << 3 << 1 << 45.38 << 54.46;
        QTest::newRow("table, markup given") << 3 << 2 << 45.40 << 54.48;
    }
    void keyFromTheShownMarkup() {
        QFETCH(int, type);
        QFETCH(int, layout);
        QFETCH(double, cost);
        QFETCH(double, price);
        MarkupOnCost lesson;
        lesson.InitData();
        lesson.SetAmounts(type, layout, 45.38, 20);
        QCOMPARE(lesson.p.markup, 9.08);
        QCOMPARE(lesson.p.cost, cost);
        QCOMPARE(lesson.p.price, price);
        if (type == 2) {
            const selling::Solution sol = lesson.BuildSolution(2);
            const auto lines = sol.Texts(solution::Action::Wrap, true);
            QCOMPARE(lines.at(3), std::string("= $45.40 + $9.08"));
            QCOMPARE(lines.at(4), std::string("= $54.48"));
        }
    }

    // The table of each layout and its worked steps, cost $45.00 at 20%.
    void tables() {
        MarkupOnCost lesson;
        lesson.InitData();
        lesson.SetAmounts(3, 1, 45, 20);
        QCOMPARE(lesson.p.tableRow[1], std::string("100%   C    $45.00"));
        QCOMPARE(lesson.p.tableRow[2], std::string(" (a)   M     (c)"));
        QCOMPARE(lesson.p.tableRow[3], std::string(" (b)   S    $54.00"));
        selling::Solution sol = lesson.BuildSolution(3);
        QCOMPARE(int(sol.steps.size()), 18);
        QCOMPARE(sol.Texts(solution::Action::ColourPrint), (std::vector<std::string>{"$9.00", "20%", "120%"}));
        QCOMPARE(sol.Texts(solution::Action::Print), std::vector<std::string>{" = 0.2"});
        lesson.SetAmounts(3, 2, 45, 20);
        QCOMPARE(lesson.p.tableRow[1], std::string("100%   C     (b)"));
        QCOMPARE(lesson.p.tableRow[2], std::string(" 20%   M     $9.00"));
        QCOMPARE(lesson.p.tableRow[3], std::string(" (a)   S     (c)"));
        sol = lesson.BuildSolution(3);
        QCOMPARE(int(sol.steps.size()), 18);
        QCOMPARE(sol.Texts(solution::Action::ColourPrint), (std::vector<std::string>{"120%", "$45.00", "$54.00"}));
        // Dollar amounts end in column 28.
        for (const auto& step : sol.steps)
            for (const auto& a : step)
                if (a.kind == solution::Action::ColourPrint && a.text[0] == '$')
                    QCOMPARE(a.col + double(a.text.size()), 29.0);
        QCOMPARE(lesson.BuildSolution(1).steps.size(), size_t(12));
        QCOMPARE(lesson.BuildSolution(2).steps.size(), size_t(12));
    }

    void sameSeedSameProblem() {
        CheckSameSeedSameProblem([] { return std::make_unique<MarkupOnCost>(); });
    }
};

TESS_TEST_MAIN(TestSellingMarkupOnCost)
#include "test_selling_markup_on_cost.moc"
