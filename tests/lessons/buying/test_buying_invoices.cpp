// Invoices and trade discounts: every seed's problem against an independent
// computation in whole cents from what the student is shown, distinct
// choices, the worked solution's result, and the lesson's worked numbers.
#include <cmath>
#include <map>

#include "engine/text/helpers.h"
#include "lessons/buying/invoices_and_trade_discounts.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/testmain.h"

using namespace buyingcheck;

namespace {

// Every answer each mistake of the net cost can give, in dollars, worked from
// the discounts (percents) and the list price the statement shows: the
// discounts as read (one or all a point off), added in part, or the net
// cost equivalent rounded or cut to two places.
std::map<std::string, std::vector<double>> NetCostMistakes(const std::vector<int>& d, double list) {
    // Multiplies the complements of the given percents, so {25, 10} gives 0.75 × 0.9 = 0.675; an
    // empty list gives 1.
    auto nce = [](const std::vector<int>& ds) {
        double f = 1;
        for (int x : ds) f *= (100 - x) / 100.0;
        return f;
    };
    // Copies the series with discount k moved by the given points; k must index an entry of d, so
    // off(2, …) is only called for three-discount series.
    auto off = [&d](int k, int points) {
        std::vector<int> read = d;
        read[size_t(k)] += points;
        return read;
    };
    std::vector<int> higher = d, lower = d;
    for (int& x : higher) ++x;
    for (int& x : lower) --x;
    // Fractions used by the slip that takes the second discount of the first discount rather than
    // of what is left.
    const double a = d[0] / 100.0, b = d[1] / 100.0;
    // Each entry is the net cost in dollars under one slip; the test then checks that every wrong
    // choice comes from one of these names.
    std::map<std::string, std::vector<double>> m{
        {"only the first discount taken", {list * nce({d[0]})}},
        {"only the first discount taken, read a point higher", {list * nce({d[0] + 1})}},
        {"the first discount read a point higher", {list * nce(off(0, 1))}},
        {"the first discount read a point lower", {list * nce(off(0, -1))}},
        {"the second discount read a point higher", {list * nce(off(1, 1))}},
        {"the second discount read a point lower", {list * nce(off(1, -1))}},
        {"every discount read a point higher", {list * nce(higher)}},
        {"every discount read a point lower", {list * nce(lower)}},
        {"the net cost equivalent rounded to two places", {list * std::round(100 * nce(d)) / 100}},
        {"the net cost equivalent cut to two places", {list * std::floor(100 * nce(d) + 1e-9) / 100}},
    };
    // For 25/10 this slip gives 1 − 0.25 − 0.025 = 0.725 of list, against the correct 0.675.
    if (d.size() == 2) {
        m["the second discount taken of the first discount"] = {list * (1 - a - a * b)};
    } else {
        // Three-discount slips; off(2, …) and d[2] are only reached here, where d has three
        // entries.
        m["the third discount read a point higher"] = {list * nce(off(2, 1))};
        m["the third discount read a point lower"] = {list * nce(off(2, -1))};
        m["the third discount left out"] = {list * nce({d[0], d[1]})};
        m["the first two discounts added, then the third taken"] = {list * nce({d[0] + d[1], d[2]})};
        m["the first discount taken, then the last two added"] = {list * nce({d[0], d[1] + d[2]})};
        m["the second discount taken of the first, then the third taken"] = {list * (1 - a - a * b) *
                                                                               nce({d[2]})};
    }
    // Callers compare choices against these dollar values, so they may differ from the shown cents
    // by rounding.
    return m;
}

// Text source for the solution's final line; assumes the solution has at least one step and that
// its last step has an action.
const solution::Action& lastAction(const buying::Solution& s) { return s.steps.back().back(); }
}  // namespace

class TestBuyingInvoices : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("net cost equivalent") << 1;
        QTest::newRow("net cost") << 2;
    }
    // Walks every seed, rebuilding the problem the way the runner does: seed, InitData,
    // GenerateProblem, then MakeChoices; seeds of the other type are skipped but still counted
    // towards neither bound.
    void allSeeds() {
        QFETCH(int, type);
        InvoicesAndTradeDiscounts lesson;
        int count = 0, maxAttempts = 0, threeDiscounts = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const auto& p = lesson.p;
            maxAttempts = std::max(maxAttempts, p.attempts);
            const QByteArray where = "seed " + QByteArray::number(seed);

            // What the student reads: the series, and for type 2 the list price.
            const std::vector<int> d = SplitSeries(p.seriesText);
            QVERIFY2(d.size() == 2 || d.size() == 3, where);
            if (d.size() == 3) ++threeDiscounts;
            // The first discount is one of 15, 20 or 25; a second of two never exceeds the first.
            QVERIFY2(d[0] >= 15 && d[0] <= 25 && d[0] % 5 == 0, where);
            if (d.size() == 2)
                QVERIFY2(d[1] >= 5 && d[1] <= d[0] && d[1] % 5 == 0, where);
            else
                QVERIFY2(d[1] >= 5 && d[1] <= 15 && d[2] >= 5 && d[2] <= 15, where);
            // Exact integer form of the equivalent: 25/10 gives prod 6750 over denom 10000, so
            // DecimalText writes 0.675 with no floating error.
            std::int64_t prod = 1, denom = 1;
            for (int dk : d) {
                prod *= 100 - dk;
                denom *= 100;
            }
            const std::string nce = DecimalText(prod, 2 * int(d.size()));
            // At most four decimals even for three discounts, e.g. 20/10/15 gives 612000 over
            // 10^6, shown as 0.612.
            QVERIFY2(nce.size() - nce.find('.') - 1 <= 4, where);

            const std::string prefix = "List price: ";
            const size_t less = p.listText.find(" less ");
            QVERIFY2(p.listText.compare(0, prefix.size(), prefix) == 0 && less != std::string::npos, where);
            // Six is the length of " less ", so the rest of the line must repeat the series
            // exactly.
            QCOMPARE(p.listText.substr(less + 6), p.seriesText);
            const std::int64_t list = ParseCents(p.listText.substr(prefix.size(), less - prefix.size()));
            // List prices are whole dollars from $500 to $5000, held in cents.
            QVERIFY2(list >= 50000 && list <= 500000 && list % 100 == 0, where);
            // Net cost rounded to the cent: 235000 × 6750 / 10000 = 158625 cents, $1586.25.
            const std::int64_t net = DivRound(list * prod, denom);
            // The net cost always has cents, so a choice cut or rounded to dollars can be told
            // apart from it.
            QVERIFY2(net % 100 != 0, where);

            const std::string expected = type == 1 ? nce : MoneyText(net, false);
            // The key is placed at choice 1 before any reordering, and CorrectChoice must agree.
            QVERIFY2(v.Choices[1] == expected,
                     where + ": " + QByteArray(v.Choices[1].c_str()) + " vs " + expected.c_str());
            QVERIFY2(FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            QCOMPARE(v.CorrectChoice, 1);
            // Type 1: this series' equivalents under named mistakes,
            // strictly within its bounds; type 2: the net costs under named
            // mistakes, from the list price less the discounts added to
            // less the largest.
            int sum = 0, largest = 0;
            // Bounds for type 2 in cents: adding the discounts gives too low a price and taking
            // only the largest too high; for 25/10 on 235000 cents that is 152749 to 176251 after
            // the one-cent widening.
            for (int x : d) {
                sum += x;
                largest = std::max(largest, x);
            }
            const std::string fault = type == 1 ? NotSeriesSlips(v.Choices, v.ChoiceMistakes, d, false)
                                                : NotFromNamedMistakes(v.Choices, v.ChoiceMistakes,
                                                                       NetCostMistakes(d, double(list) / 100),
                                                                       list * (100 - sum) / 100 - 1,
                                                                       list * (100 - largest) / 100 + 1);
            QVERIFY2(fault.empty(), where + ": " + fault.c_str());

            // The solution is built from the same state the problem left in lesson.p, so its final
            // line must show the key.
            const buying::Solution sol = lesson.BuildSolution(type);
            const std::string last = lastAction(sol).text;
            if (type == 1)
                QCOMPARE(last, "The net cost equivalent of the series discount ~" + p.seriesText + "~ is " + nce + ".");
            else
                QCOMPARE(last, "The net cost is: \\r" + MoneyText(net, true) + "\\z");
        }
        // Guards against a generator that rarely yields this type or three-discount series, which
        // would make the per-seed checks prove little.
        QVERIFY(count > 10000);
        QVERIFY(threeDiscounts > 1000);
        // Each problem may redraw; reaching the bound on any seed means the draw loop gave up.
        QVERIFY2(maxAttempts < buying::kMaxRedraws, "a redraw bound was reached");
    }

    // Series 25/10 on a list price of $2350: net cost $1586.25.
    void workedExample() {
        // Sets the problem by hand instead of from a seed; count 2 uses the 25 and 10 in d's
        // second and third places.
        InvoicesAndTradeDiscounts lesson;
        lesson.p.series.count = 2;
        lesson.p.series.d = {0, 25, 10, 0};
        lesson.p.seriesText = lesson.p.series.Text();
        lesson.p.netCostEquivalent = lesson.p.series.NetCostEquivalent();
        lesson.p.listPrice = 2350;
        // 2350 × 0.675 = 1586.25, matching what GenerateProblem would store.
        lesson.p.netCost = 1586.25;
        QCOMPARE(lesson.ListPriceLessText(2350), std::string("List price: $2350 less 25/10"));
        const buying::Solution sol = lesson.BuildSolution(2);
        QCOMPARE(sol.wiperRow, 19.5);
        // Wiper texts are dropped so only the written lines are counted and indexed.
        std::vector<solution::Action> lines;
        for (const auto& step : sol.steps)
            for (const auto& a : step)
                if (a.kind != solution::Action::WiperText) lines.push_back(a);
        QCOMPARE(int(lines.size()), 8);
        QCOMPARE(lines[0].text, std::string("First Discount:  25%"));
        QCOMPARE(lines[1].text, std::string("Complement: 0.75"));
        QCOMPARE(lines[1].col, 23.0);
        QCOMPARE(lines[3].text, std::string("Complement: 0.9"));
        QCOMPARE(lines[4].text, std::string("Net Cost Equivalent = 0.75 \\141\\ 0.9"));
        QCOMPARE(lines[4].row, 14.5);
        QCOMPARE(lines[5].text, std::string("= 0.675"));
        QCOMPARE(lines[5].row, 15.5);
        QCOMPARE(lines[5].col, 21.0);
        QCOMPARE(lines[6].text, std::string("  Net Cost = 0.675 \\141\\ $2350"));
        QCOMPARE(lines[6].row, 17.0);
        QCOMPARE(lines[6].kind, solution::Action::WrapStay);
        QVERIFY(lines[6].locate);
        QCOMPARE(lines[7].text, std::string(" = $1586.25"));
        QCOMPARE(lines[7].kind, solution::Action::WrapStay);
        QVERIFY(!lines[7].locate);
        QCOMPARE(sol.steps.back().back().text, std::string("The net cost is: \\r$1586.25\\z"));
        // W1, W2, W3, W4, W5, 4 steps per discount, W8, E, F, W9, W10, G, H, W11.
        QCOMPARE(int(sol.steps.size()), 4 + 1 + 8 + 3 + 1 + 4);
        QCOMPARE(sol.steps[5].front().text, std::string("The first discount is 25%."));
        QCOMPARE(sol.steps[7].front().text,
                 std::string("25% as a decimal is 0.25.  The complement of 25% is 0.75 since 0.25 + 0.75 = 1."));
        QCOMPARE(sol.steps[11].front().text,
                 std::string("10% as a decimal is 0.1.  The complement of 10% is 0.9 since 0.1 + 0.9 = 1."));
    }

    // The rows of the discount and product lines by type and count.
    void solutionRows_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("firstRow");
        QTest::addColumn<double>("productRow");
        // With three discounts the product line moves one row down for type 1, while type 2 starts
        // the discount lines a row higher instead.
        QTest::newRow("type 1, two") << 1 << 2 << 11.0 << 14.5;
        QTest::newRow("type 1, three") << 1 << 3 << 11.0 << 15.5;
        QTest::newRow("type 2, two") << 2 << 2 << 11.0 << 14.5;
        QTest::newRow("type 2, three") << 2 << 3 << 10.0 << 14.5;
    }
    void solutionRows() {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(double, firstRow);
        QFETCH(double, productRow);
        InvoicesAndTradeDiscounts lesson;
        lesson.p.series.count = count;
        // Count 2 reads only 20/10; count 3 adds 15, giving 0.8 × 0.9 × 0.85.
        lesson.p.series.d = {0, 20, 10, 15};
        lesson.p.seriesText = lesson.p.series.Text();
        lesson.p.netCostEquivalent = lesson.p.series.NetCostEquivalent();
        lesson.p.listPrice = 1000;
        lesson.p.netCost = 612;
        const buying::Solution sol = lesson.BuildSolution(type);
        std::vector<solution::Action> lines;
        for (const auto& step : sol.steps)
            for (const auto& a : step)
                if (a.kind == solution::Action::Wrap && a.locate) lines.push_back(a);
        QCOMPARE(lines[0].row, firstRow);
        QCOMPARE(lines[size_t(2 * count)].row, productRow);
        QCOMPARE(lines[size_t(2 * count + 1)].row, productRow + 1);
        if (count == 3)
            QCOMPARE(lines[size_t(2 * count)].text, std::string("Net Cost Equivalent = 0.8 \\141\\ 0.9 \\141\\ 0.85"));
    }

    // The net cost equivalents of the twelve two-discount series.
    void netCostEquivalents_data() {
        QTest::addColumn<int>("d1");
        QTest::addColumn<int>("d2");
        QTest::addColumn<QString>("text");
        const struct {
            int a, b;
            const char* t;
        } rows[] = {{15, 5, "0.8075"}, {15, 10, "0.765"},  {15, 15, "0.7225"}, {20, 5, "0.76"},
                    {20, 10, "0.72"},  {20, 15, "0.68"},   {20, 20, "0.64"},   {25, 5, "0.7125"},
                    {25, 10, "0.675"}, {25, 15, "0.6375"}, {25, 20, "0.6"},    {25, 25, "0.5625"}};
        // All twelve pairs with the first of 15, 20 or 25 and the second a multiple of 5 not above
        // it.
        for (const auto& r : rows) QTest::addRow("%d/%d", r.a, r.b) << r.a << r.b << QString(r.t);
    }
    void netCostEquivalents() {
        QFETCH(int, d1);
        QFETCH(int, d2);
        QFETCH(QString, text);
        buying::SeriesDiscount s;
        s.d = {0, d1, d2, 0};
        // NumberText must drop trailing zeros, so 20/10 prints 0.72 and 25/20 prints 0.6.
        QCOMPARE(QString::fromStdString(NumberText(s.NetCostEquivalent())), text);
    }

    // The same seed gives the same problem and choices, with or without the
    // choices drawn after it.
    void sameSeedSameProblem() {
        // Includes both ends of the seed range walked by allSeeds.
        for (int seed : {0, 1, 4711, 32766}) {
            InvoicesAndTradeDiscounts a, b;
            Visit va, vb, vc;
            UseSeed(seed);
            a.GenerateProblem(va);
            a.MakeChoices(va);
            UseSeed(seed);
            b.GenerateProblem(vb);
            b.MakeChoices(vb);
            QCOMPARE(va.Choices, vb.Choices);
            // Reseeding and generating without MakeChoices must give the same problem, so drawing
            // choices happens only after the problem's draws.
            UseSeed(seed);
            b.GenerateProblem(vc);
            QCOMPARE(b.p.listText, a.p.listText);
            QCOMPARE(vc.ProblemType, va.ProblemType);
        }
    }

    // The slips a problem can show: those within the bounds to the cent,
    // each amount once (the first slip that gives it), with their names,
    // weights and families; a run of slips met again is written anew.
    void slipsWithinBounds() {
        struct Kept {
            std::string name;
            double value, weight;
            int family;
            // Defaulted equality lets whole result vectors be compared, values and order included.
            bool operator==(const Kept&) const = default;
        };
        auto keep = [](std::initializer_list<buying::SlipList::Slip> slips) {
            buying::SlipList list;
            // emplace_back takes name, value and weight; the family is set afterwards on the
            // returned slip.
            for (const buying::SlipList::Slip& s : slips) list.emplace_back(s.name, s.value, s.weight).family = s.family;
            std::vector<Kept> out;
            for (const Mistake& m : buying::KeepWithin(list, 100, 200))
                out.push_back({m.name, m.value, m.weight, m.family});
            return out;
        };
        // Bounds hold to the cent: a (99.99) and f (200.01) fall outside, b and e round onto the
        // bounds and stay, and d shares c's cent so only the earlier c is kept.
        const std::vector<Kept> first = keep({{"a", 99.994, 1, 0},
                                              {"b", 99.996, 2, 3},
                                              {"c", 150.5, 1, 0},
                                              {"d", 150.504, 1, 0},
                                              {"e", 200.004, 0.5, 1},
                                              {"f", 200.006, 1, 0}});
        QVERIFY(first == (std::vector<Kept>{{"b", 99.996, 2, 3}, {"c", 150.5, 1, 0}, {"e", 200.004, 0.5, 1}}));
        // Results keep the input order, not the order of value or name.
        const std::vector<Kept> other = keep({{"c", 120, 1, 0}, {"b", 130, 1, 0}});
        QVERIFY(other == (std::vector<Kept>{{"c", 120, 1, 0}, {"b", 130, 1, 0}}));
        // Names reused from the first call come back with this call's values and weights, d again
        // losing to c's cent and a lying below the bounds.
        const std::vector<Kept> again =
            keep({{"a", 50, 1, 0}, {"b", 110, 4, 0}, {"c", 111, 1, 2}, {"d", 111.001, 1, 0}, {"e", 190, 1, 0}});
        QVERIFY(again == (std::vector<Kept>{{"b", 110, 4, 0}, {"c", 111, 1, 2}, {"e", 190, 1, 0}}));
    }
};

TESS_TEST_MAIN(TestBuyingInvoices)
#include "test_buying_invoices.moc"
