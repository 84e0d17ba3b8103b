// Single discount equivalents: every seed's problem against an independent
// computation from what the student is shown, distinct choices, the worked
// solution's result, and the lesson's worked numbers.
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/text/helpers.h"
#include "lessons/buying/single_discount_equivalents.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {

// Makes a problem from discounts alone, and d keeps the lesson's own index layout. The list price
// is the net cost over the net cost equivalent, rounded to the cent, so 20/10 on $1530 gives 1530
// / 0.72 = $2125.
void setSeries(SingleDiscountEquivalents& lesson, std::array<int, 4> d, int count, double netCost) {
    auto& p = lesson.p;
    p.series.count = count;
    p.series.d = d;
    p.seriesText = p.series.Text();
    p.netCostEquivalent = p.series.NetCostEquivalent();
    p.singleDiscountEquivalent = 1 - p.netCostEquivalent;
    p.netCost = netCost;
    p.listPrice = RoundCents(netCost / p.netCostEquivalent);
}

// Collects, in step order, the Wrap actions that carry a location. These are the solution lines
// placed at a row and column, which the tests index from the end.
std::vector<solution::Action> lessonLines(const buying::Solution& sol) {
    std::vector<solution::Action> out;
    for (const auto& step : sol.steps)
        for (const auto& a : step)
            if (a.kind == solution::Action::Wrap && a.locate) out.push_back(a);
    return out;
}
}  // namespace

namespace {
// Every answer each mistake of the list price can give, in dollars, worked
// from the discounts (percents) and the net cost the statement shows: the
// net cost divided by the net cost equivalent of the discounts as read (one
// or all a point off, added in part, rounded or cut to two places), or
// marked up by them.
std::map<std::string, std::vector<double>> ListPriceMistakes(const std::vector<int>& d, double net) {
    // Multiplies the complements of the discounts. For {20, 10} that is 0.8 × 0.9 = 0.72.
    auto nce = [](const std::vector<int>& ds) {
        double f = 1;
        for (int x : ds) f *= (100 - x) / 100.0;
        return f;
    };
    // Copies the series with discount k moved by the given number of points, leaving d unchanged.
    auto off = [&d](int k, int points) {
        std::vector<int> read = d;
        read[size_t(k)] += points;
        return read;
    };
    std::vector<int> higher = d, lower = d;
    for (int& x : higher) ++x;
    for (int& x : lower) --x;
    // sum adds the discounts as fractions, and markedUp raises the net cost by each in turn. For
    // 20/10 on $1530 that is 1530 × 1.2 × 1.1 = 2019.6.
    double sum = 0, markedUp = net;
    for (int x : d) {
        sum += x / 100.0;
        markedUp *= 1 + x / 100.0;
    }
    const double a = d[0] / 100.0, b = d[1] / 100.0, sde = 1 - nce(d);
    std::map<std::string, std::vector<double>> m{
        {"the single discount equivalent added to the net cost", {net * (1 + sde)}},
        {"each discount added back to the net cost in turn", {markedUp}},
        {"the discounts added and added back to the net cost", {net * (1 + sum)}},
        {"only the first discount taken", {net / nce({d[0]})}},
        {"only the first discount taken, read a point higher", {net / nce({d[0] + 1})}},
        {"the first discount read a point higher", {net / nce(off(0, 1))}},
        {"the first discount read a point lower", {net / nce(off(0, -1))}},
        {"the second discount read a point higher", {net / nce(off(1, 1))}},
        {"the second discount read a point lower", {net / nce(off(1, -1))}},
        {"every discount read a point higher", {net / nce(higher)}},
        {"every discount read a point lower", {net / nce(lower)}},
        {"the net cost equivalent rounded to two places", {net / (std::round(100 * nce(d)) / 100)}},
        {"the net cost equivalent cut to two places", {net / (std::floor(100 * nce(d) + 1e-9) / 100)}},
    };
    // With two discounts, taking the second of the first gives 1 - a - a·b. For 20/10 that is 1 -
    // 0.2 - 0.02 = 0.78.
    if (d.size() == 2) {
        m["the second discount taken of the first discount"] = {net / (1 - a - a * b)};
    } else {
        // Three discounts add the third-discount slips and the ways of leaving out or combining
        // discounts.
        m["the third discount read a point higher"] = {net / nce(off(2, 1))};
        m["the third discount read a point lower"] = {net / nce(off(2, -1))};
        m["the third discount left out"] = {net / nce({d[0], d[1]})};
        m["the second discount left out"] = {net / nce({d[0], d[2]})};
        m["the first two discounts added, then the third taken"] = {net / nce({d[0] + d[1], d[2]})};
        m["the first discount taken, then the last two added"] = {net / nce({d[0], d[1] + d[2]})};
        m["the second discount taken of the first, then the third taken"] = {net / ((1 - a - a * b) *
                                                                                    nce({d[2]}))};
    }
    return m;
}
}  // namespace

// For every seed, checks the problem the student is shown against exact integer arithmetic on its
// discounts. It then checks the choices, their named mistakes and the worked solution's last
// lines.
class TestBuyingSingleDiscount : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("single discount equivalent") << 1;
        QTest::newRow("list price") << 2;
    }
    void allSeeds() {
        QFETCH(int, type);
        SingleDiscountEquivalents lesson;
        int count = 0, maxAttempts = 0;
        // The lesson object is reused for every seed, so InitData runs before each one. Seeds of
        // the other type are generated and then skipped.
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const auto& p = lesson.p;
            // Tracks the most redraw attempts any seed needed, for the check after the loop.
            maxAttempts = std::max(maxAttempts, p.attempts);
            const QByteArray where = "seed " + QByteArray::number(seed);

            // A series has two or three discounts, and with two the second is never larger than
            // the first.
            const std::vector<int> d = SplitSeries(p.seriesText);
            QVERIFY2(d.size() == 2 || d.size() == 3, where);
            if (d.size() == 2) QVERIFY2(d[1] <= d[0], where);
            // Keeps the net cost equivalent exact as prod/denom. For 20/10, 80 × 90 = 7200 over
            // 10000 gives 0.72, and the single discount equivalent is 2800 over 10000 at scale 4.
            std::int64_t prod = 1, denom = 1;
            for (int dk : d) {
                prod *= 100 - dk;
                denom *= 100;
            }
            const int scale = 2 * int(d.size());
            const std::string sde = DecimalText(denom - prod, scale);
            // The single discount equivalent must show at most four decimal places.
            QVERIFY2(sde.size() - sde.find('.') - 1 <= 4, where);

            // The net cost as the statement shows it.
            const std::string statement = lesson.StatementText(2);
            const std::string lead = "A company bought merchandise at a net cost of ";
            QVERIFY2(statement.compare(0, lead.size(), lead) == 0, where);
            // 28 is the length of " after a series discount of ", so the tail must be the series
            // and the question.
            const size_t after = statement.find(" after a series discount of ");
            QCOMPARE(statement.substr(after + 28), p.seriesText + ".  Find the list price.");
            const std::int64_t net = ParseCents(statement.substr(lead.size(), after - lead.size()));
            // The net cost is in cents, a whole number of dollars from $500 to $5000.
            QVERIFY2(net >= 50000 && net <= 500000 && net % 100 == 0, where);
            // Rounds net / (prod/denom) to the cent. For example, 153000 × 10000 / 7200 gives
            // 212500, or $2125.
            const std::int64_t list = DivRound(net * denom, prod);

            if (type == 1) {
                // Type 1's key is the single discount equivalent text.
                QVERIFY2(v.Choices[1] == sde, where + ": " + v.Choices[1].c_str() + " vs " + sde.c_str());
                // This series' equivalents under named mistakes, strictly
                // within its bounds.
                const std::string fault = NotSeriesSlips(v.Choices, v.ChoiceMistakes, d, true);
                QVERIFY2(fault.empty(), where + ": " + fault.c_str());
            } else {
                QVERIFY2(v.Choices[1] == MoneyText(list, false),
                         where + ": " + v.Choices[1].c_str() + " vs " + MoneyText(list, false).c_str());
                // The list price must lie strictly between $619 and $8889.
                QVERIFY2(list > 61900 && list < 888900, where);
                // The list prices under named mistakes, from the net cost
                // over 1 less the largest discount to over 1 less the
                // discounts added.
                int sum = 0, largest = 0;
                for (int x : d) {
                    sum += x;
                    largest = std::max(largest, x);
                }
                // For 20/10 on $1530, the bounds are 191250 - 1 and 218571 + 1 cents. These are
                // the net cost over 0.8 and over 0.7.
                const std::string fault = NotFromNamedMistakes(
                    v.Choices, v.ChoiceMistakes, ListPriceMistakes(d, double(net) / 100),
                    DivRound(net * 100, 100 - largest) - 1, DivRound(net * 100, 100 - sum) + 1);
                QVERIFY2(fault.empty(), where + ": " + fault.c_str());
            }
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());

            const buying::Solution sol = lesson.BuildSolution(type);
            // The closing sentence of the solution carries the answer.
            const std::string last = sol.steps.back().back().text;
            if (type == 1) {
                // "..., or 28%." with the percent from the exact value.
                const std::string pct = DecimalText((denom - prod) * 100, scale);
                QCOMPARE(last, "The single discount equivalent is " + sde + ", or " + pct + "%.");
            } else {
                QCOMPARE(last, "The list price is: " + MoneyText(list, false));
                const auto lines = lessonLines(sol);
                // The list-price formula is the second-last placed line, just above its result.
                const auto& listLine = lines[lines.size() - 2];
                QCOMPARE(listLine.text, "List price = " + MoneyText(net, false) + " / " + DecimalText(prod, scale));
            }
        }
        // Each type must turn up in more than 10000 of the seeds.
        QVERIFY(count > 10000);
        // No seed may reach the redraw bound.
        QVERIFY2(maxAttempts < buying::kMaxRedraws, "a redraw bound was reached");
    }

    void partNumbers_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("d1");
        QTest::addColumn<int>("d2");
        QTest::addColumn<int>("d3");
        QTest::addColumn<QString>("nce");
        QTest::addColumn<QString>("sde");
        // Each row gives a series and its expected equivalents: 0.8 × 0.9 = 0.72, 0.8 × 0.9 × 0.85
        // = 0.612, 0.75 × 0.8 = 0.6, and 0.75 × 0.85 × 0.85 = 0.541875.
        QTest::newRow("20/10") << 2 << 20 << 10 << 0 << "0.72"
                               << "0.28";
        QTest::newRow("20/10/15") << 3 << 20 << 10 << 15 << "0.612"
                                  << "0.388";
        QTest::newRow("25/20") << 2 << 25 << 20 << 0 << "0.6"
                               << "0.4";
        QTest::newRow("25/15/15") << 3 << 25 << 15 << 15 << "0.541875"
                                  << "0.458125";
    }
    void partNumbers() {
        QFETCH(int, count);
        QFETCH(int, d1);
        QFETCH(int, d2);
        QFETCH(int, d3);
        QFETCH(QString, nce);
        QFETCH(QString, sde);
        SingleDiscountEquivalents lesson;
        // The net cost of 1000 does not affect the two equivalents being checked.
        setSeries(lesson, {0, d1, d2, d3}, count, 1000);
        QCOMPARE(QString::fromStdString(NumberText(lesson.p.netCostEquivalent)), nce);
        QCOMPARE(QString::fromStdString(NumberText(lesson.p.singleDiscountEquivalent)), sde);
    }

    // 20/10 as a type 1 example: the lines and the closing text.
    void workedExampleSingleDiscount() {
        SingleDiscountEquivalents lesson;
        setSeries(lesson, {0, 20, 10, 0}, 2, 1530);
        const buying::Solution sol = lesson.BuildSolution(1);
        // The wiper box sits at row 20.5 for this two-discount example.
        QCOMPARE(sol.wiperRow, 20.5);
        const auto lines = lessonLines(sol);
        QCOMPARE(int(lines.size()), 8);
        QCOMPARE(lines[4].text, std::string("Net Cost Equivalent = 0.8 \\141\\ 0.9"));
        QCOMPARE(lines[5].text, std::string("= 0.72"));
        QCOMPARE(lines[6].text, std::string("Single discount equivalent = 1 - 0.72"));
        // The single discount line sits at row 17, with its result at column 28 below.
        QCOMPARE(lines[6].row, 17.0);
        QCOMPARE(lines[7].text, std::string("= 0.28"));
        QCOMPARE(lines[7].col, 28.0);
        QCOMPARE(sol.steps.back().back().text, std::string("The single discount equivalent is 0.28, or 28%."));
        QCOMPARE(sol.steps.front().size(), size_t(2));  // the text and the formula below it
        QCOMPARE(sol.steps.front().back().text, std::string("Single discount equivalent = 1 - Net cost equivalent"));
    }

    // A net cost of $1530 with 20/10: list price $2125, its lines centred.
    void workedExampleListPrice() {
        SingleDiscountEquivalents lesson;
        setSeries(lesson, {0, 20, 10, 0}, 2, 1530);
        const buying::Solution sol = lesson.BuildSolution(2);
        const auto lines = lessonLines(sol);
        const auto& a = lines[lines.size() - 2];
        const auto& b = lines.back();
        QCOMPARE(a.text, std::string("List price = $1530 / 0.72"));
        QCOMPARE(a.row, 17.0);
        QCOMPARE(a.col, (38 - 25) / 2.0 + 1);  // 7.5: odd length, half a column off the grid
        QCOMPARE(b.text, std::string("= $2125"));
        // "List price " is 11 characters, so the result's "=" sits under the formula's "=".
        QCOMPARE(b.col, a.col + 11);
        QCOMPARE(sol.steps.back().back().text, std::string("The list price is: $2125"));
        QCOMPARE(sol.steps[1].front().text,
                 std::string(
                     "~20/10~ is a series discount.  Let's calculate the net cost equivalent of the discount."));
        // Three discounts move the list-price lines half a row down.
        setSeries(lesson, {0, 20, 10, 15}, 3, 1530);
        const auto lines3 = lessonLines(lesson.BuildSolution(2));
        QCOMPARE(lines3[0].row, 10.0);
        QCOMPARE(lines3[lines3.size() - 2].row, 17.5);
        QCOMPARE(lines3.back().row, 18.5);
    }
};

TESS_TEST_MAIN(TestBuyingSingleDiscount)
#include "test_buying_single_discount.moc"
