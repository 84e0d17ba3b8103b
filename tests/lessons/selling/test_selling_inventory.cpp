// Turnover and valuation of inventory: every seed's problem against an
// independent computation in whole cents from what the student is shown,
// distinct choices each worked by its named mistake, the worked solution's result, and the table lines.
#include <map>
#include <set>

#include "lessons/selling/turnover_and_valuation_of_inventory.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/selling_check.h"
#include "support/testmain.h"

using namespace sellingcheck;
using solution::Action;

// Checks the inventory lesson's two problem types: every seed's problem worked independently from
// what the student is shown, the wrong choices matched to their named mistakes, and the exact
// texts and layout of the worked solution.
class TestSellingInventory : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("average inventory") << 1;
        QTest::newRow("weighted average") << 2;
    }
    // For each seed, the problem is drawn and its choices made in the lesson's own order
    // (InitData, GenerateProblem, MakeChoices), and only problems of this row's type are checked,
    // so each seed's draws stay as the lesson makes them.
    void allSeeds() {
        QFETCH(int, type);
        TurnoverAndValuationOfInventory lesson;
        int count = 0, maxDraws = 0;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const auto& p = lesson.p;
            // The largest draw count over all seeds must stay under the redraw bound checked after
            // the loop.
            maxDraws = std::max(maxDraws, p.draws);
            const QByteArray where = "seed " + QByteArray::number(seed);
            // Choices are checked before any shuffle, so the key is always choice 1.
            QCOMPARE(v.CorrectChoice, 1);
            QVERIFY2(buyingcheck::FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
            const selling::Solution sol = lesson.BuildSolution(type);
            const std::vector<std::string> wiper = sol.Texts(solution::Action::WiperText);
            std::int64_t answer = 0;
            if (type == 1) {
                // Shown: the three table lines, each 25 characters, the
                // amount at the end.
                std::int64_t sum = 0;
                for (int i = 1; i <= 3; ++i) {
                    const std::string& line = p.line[size_t(i)];
                    QVERIFY2(line.size() == 25 && line.find(',') != std::string::npos, where);
                    const auto a = AmountsIn(line);
                    // Amounts are in cents, so each line holds one amount from $25,000 to $40,000.
                    QVERIFY2(a.size() == 1 && a[0] >= 2500000 && a[0] <= 4000000, where);
                    sum += a[0];
                }
                // A sum divisible by 300 cents makes the average a whole dollar: for example,
                // $25,000 + $40,000 + $31,000 is 9,600,000 cents, and 9,600,000 / 3 = 3,200,000
                // cents, or $32,000.
                QVERIFY2(sum % 300 == 0, where);
                answer = sum / 3;
                // Each of the others is the average its mistake gives, in
                // whole dollars.
                const std::int64_t a = p.value[1], b = p.value[2], c = p.value[3];
                // Each two-step average weights the value taken last twice: with 25000, 40000 and
                // 31000, averaging the first two and then the third gives (25000 + 40000 + 62000)
                // / 4 = 31750.
                const std::map<std::string, std::int64_t> mistakes{
                    {"the first two averaged, then the third", DivRound(a + b + 2 * c, 4)},
                    {"the last two averaged, then the first", DivRound(2 * a + b + c, 4)},
                    {"the first and last averaged, then the middle", DivRound(a + 2 * b + c, 4)},
                    {"the first two counts averaged", DivRound(a + b, 2)},
                    {"the last two counts averaged", DivRound(b + c, 2)},
                    {"the first and last counts averaged", DivRound(a + c, 2)},
                    {"the middle count taken", std::max(std::min(a, b), std::min(std::max(a, b), c))},
                    {"the last count taken", c},
                    {"the first count taken", a},
                };
                const std::int64_t lo = std::min({a, b, c}), hi = std::max({a, b, c});
                for (size_t k = 2; k <= 4; ++k) {
                    // A spread choice has no formula; it must only be a whole dollar between the
                    // lowest and highest of the three counts.
                    if (v.ChoiceMistakes[k] == kSpreadChoice) {
                        const std::int64_t x = AmountsIn(v.Choices[k]).at(0);
                        QVERIFY2(x % 100 == 0 && x >= lo * 100 && x <= hi * 100, where);
                        continue;
                    }
                    const auto m = mistakes.find(v.ChoiceMistakes[k]);
                    QVERIFY2(m != mistakes.end(), where + ": " + v.ChoiceMistakes[k].c_str());
                    // Mistake values are whole dollars, so they are scaled to cents before being
                    // formatted like the key.
                    QCOMPARE(v.Choices[k], buyingcheck::MoneyText(m->second * 100, false));
                }
                QCOMPARE(wiper.back(), "The average inventory is " + buyingcheck::MoneyText(answer, false) + ".");
            } else {
                // Shown: the quantities and prices, the count left.
                std::int64_t q = 0, total = 0;
                for (int i = 1; i <= 4; ++i) {
                    q += p.qty[size_t(i)];
                    total += std::int64_t(p.qty[size_t(i)]) * p.price[size_t(i)] * 100;
                }
                QVERIFY2(q % 4 == 0 && q >= 80 && q <= 160, where);
                const std::string statement = lesson.Statement(2);
                const size_t at = statement.find("shows that ");
                QVERIFY2(at != std::string::npos, where);
                // The count left is parsed from the number that follows "shows that " (11
                // characters) in the statement.
                const std::int64_t left = std::stoi(statement.substr(at + 11));
                QVERIFY2(left >= 25 && left <= 45, where);
                // The unit cost is rounded to cents before multiplying, as the student sees it;
                // with $8020 over 80 units that is 10025 cents, and 31 left gives 310775 cents,
                // which rounds to $3108.
                const std::int64_t unit = DivRound(total, q);  // cents, as shown
                answer = DivRound(left * unit, 100) * 100;     // whole dollars
                // Worked with the unit cost unrounded: never a wrong choice.
                const std::int64_t unrounded = DivRound(left * total, q * 100) * 100;
                // Each of the others is the value its mistake gives, in whole
                // dollars (a spread one between the count left at the lowest
                // and at the highest price), never the unrounded one.
                std::int64_t cheap = p.price[1], dear = p.price[1], sum = 0;
                // Ties go to the earliest purchase, because the comparison is strict.
                size_t most = 1;
                for (size_t i = 1; i <= 4; ++i) {
                    cheap = std::min<std::int64_t>(cheap, p.price[i]);
                    dear = std::max<std::int64_t>(dear, p.price[i]);
                    sum += p.price[i];
                    if (p.qty[i] > p.qty[most]) most = i;
                }
                // The weighted unit cost of the three purchases that remain, rounded to cents and
                // then applied to the count left in whole dollars.
                auto leftOut = [&](size_t skip) {
                    std::int64_t qty = 0, cost = 0;
                    for (size_t i = 1; i <= 4; ++i)
                        if (i != skip) {
                            qty += p.qty[i];
                            cost += std::int64_t(p.qty[i]) * p.price[i] * 100;
                        }
                    return DivRound(left * DivRound(cost, qty), 100);
                };
                // The count left valued at the purchases' prices, the latest
                // (or earliest) first, as many of each as it takes.
                auto inOrder = [&](bool latestFirst) {
                    // Prices are whole dollars, so this value is in dollars; with 31 left and 20
                    // bought each time, latest first takes 20 at the fourth price and 11 at the
                    // third.
                    std::int64_t remaining = left, value = 0;
                    for (size_t k = 0; k < 4 && remaining > 0; ++k) {
                        const size_t i = latestFirst ? 4 - k : 1 + k;
                        const std::int64_t take = std::min<std::int64_t>(remaining, p.qty[i]);
                        value += take * p.price[i];
                        remaining -= take;
                    }
                    return value;
                };
                const std::map<std::string, std::int64_t> mistakes{
                    {"the count left valued at the latest purchases' prices", inOrder(true)},
                    {"the count left valued at the earliest purchases' prices", inOrder(false)},
                    {"the four prices averaged, not weighted", DivRound(left * DivRound(sum * 100, 4), 100)},
                    {"the first purchase left out", leftOut(1)},
                    {"the second purchase left out", leftOut(2)},
                    {"the third purchase left out", leftOut(3)},
                    {"the last purchase left out", leftOut(4)},
                    {"the last price paid", left * p.price[4]},
                    {"the first price paid", left * p.price[1]},
                    {"the price of the largest purchase", left * p.price[most]},
                    {"the lowest and highest prices averaged", DivRound(left * (cheap + dear), 2)},
                    {"the unit cost rounded to whole dollars", left * DivRound(unit, 100)},
                };
                for (size_t k = 2; k <= 4; ++k) {
                    const std::int64_t x = AmountsIn(v.Choices[k]).at(0);
                    // The unrounded result is ruled out for every wrong choice, spread ones
                    // included.
                    QVERIFY2(x != unrounded, where + ": " + v.Choices[k].c_str());
                    if (v.ChoiceMistakes[k] == kSpreadChoice) {
                        // (Four purchases at one price leave no room between.)
                        QVERIFY2(x % 100 == 0 && (cheap == dear || (x >= left * cheap * 100 && x <= left * dear * 100)),
                                 where);
                        continue;
                    }
                    const auto m = mistakes.find(v.ChoiceMistakes[k]);
                    QVERIFY2(m != mistakes.end(), where + ": " + v.ChoiceMistakes[k].c_str());
                    QCOMPARE(x, m->second * 100);
                }
                // Pins one seed where rounding the unit cost first changes the answer, so the two
                // methods provably differ.
                if (seed == 351)
                    QCOMPARE(std::make_pair(answer, unrounded),
                             std::make_pair(std::int64_t(247500), std::int64_t(247400)));
                // Answers range from $1,250 to $7,200, in cents.
                QVERIFY2(answer >= 125000 && answer <= 720000, where);
                // The last wiper text must show the rounded unit cost in the middle and the answer
                // after its final " = ".
                QVERIFY2(wiper.back().find(" = " + buyingcheck::MoneyText(unit, false) + ". ") != std::string::npos,
                         where);
                QVERIFY2(wiper.back().size() > 2 && wiper.back().substr(wiper.back().rfind(" = ") + 3) ==
                                                        buyingcheck::MoneyText(answer, false) + ".",
                         where);
            }
            // For both types the key is the independently computed answer, formatted in whole
            // dollars.
            QCOMPARE(v.Choices[1], buyingcheck::MoneyText(answer, false));
        }
        // More than 15000 of the 32767 seeds must produce each type, so both types are well
        // covered.
        QVERIFY(count > 15000);
        QVERIFY2(maxDraws < selling::kMaxRedraws, "a redraw bound was reached");
    }

    // Table lines and the microwaves' forms.
    void shownTexts() {
        // Fields are set by hand after InitData, so BuildSolution formats known values; the totals
        // must agree with the quantities and prices.
        TurnoverAndValuationOfInventory lesson;
        lesson.InitData();
        lesson.p.store = 5;
        lesson.p.item = 2;
        lesson.p.left = 31;
        QVERIFY(lesson.Statement(2).find("31 microwaves remain") != std::string::npos);
        // Four purchases of 20 at $100, $100, $100 and $101 total $8020 over 80 units, a unit cost
        // of $100.25 that needs cents shown.
        lesson.p.qty = {0, 20, 20, 20, 20};
        lesson.p.price = {0, 100, 100, 100, 101};
        lesson.p.totalQty = 80;
        lesson.p.totalCost = 8020;
        lesson.p.unitCost = 100.25;
        const std::string last = lesson.BuildSolution(2).Texts(solution::Action::WiperText).back();
        QVERIFY(last.find("The average cost of each microwave is $8020/80 = $100.25.") != std::string::npos);
        QVERIFY(last.find("31 microwaves remain in inventory, the inventory value is 31 \xd7 $100.25 = $3108.") !=
                std::string::npos);
        // Three values averaging exactly $32,000 check the comma formatting of the sum line and of
        // the result line.
        lesson.p.date = {"", "April 1", "July 1", "September 1"};
        lesson.p.value = {0, 25000, 40000, 31000};
        lesson.p.average = 32000;
        const auto sol = lesson.BuildSolution(1);
        QCOMPARE(sol.steps[1].back().text, std::string("$25,000 + $40,000 + $31,000"));
        QCOMPARE(sol.steps[2].back().text, std::string(" = $32,000"));
    }

    // The rule under the purchases and the total end in the column where
    // the longest purchase line ends: 29 with two-digit prices, further
    // right with three-digit ones.
    void ruleUnderTheLongestPurchase_data() {
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("lastColumn");
        QTest::newRow("two-digit prices") << 99 << 29;
        QTest::newRow("three-digit prices") << 145 << 30;
    }
    void ruleUnderTheLongestPurchase() {
        QFETCH(int, price);
        QFETCH(int, lastColumn);
        TurnoverAndValuationOfInventory lesson;
        lesson.InitData();
        lesson.p.store = 5;
        lesson.p.item = 2;
        lesson.p.left = 31;
        // The first purchase is the largest, so its line, with the price of this row, is the
        // longest.
        lesson.p.qty = {0, 40, 20, 20, 20};
        lesson.p.price = {0, price, 50, 50, 50};
        lesson.p.totalQty = 100;
        // 40 at the given price plus 60 at $50; with $99 that is 3960 + 3000 = 6960, a unit cost
        // of 69.6.
        lesson.p.totalCost = 40 * price + 3000;
        lesson.p.unitCost = lesson.p.totalCost / 100.0;
        const selling::Solution sol = lesson.BuildSolution(2);
        const solution::Step& purchases = sol.steps.at(1);
        size_t longest = 0;
        // Only wrapped texts above row 17 are purchase lines.
        for (const auto& a : purchases)
            if (a.kind == solution::Action::Wrap && a.row < 17) {
                // One cell for the multiplication sign's code.
                std::string shown = a.text;
                shown.replace(shown.find("\\141\\"), 5, "x");
                // Columns are 1-based, so a text starting at column col ends at col - 1 + its
                // length.
                longest = std::max(longest, size_t(a.col - 1) + shown.size());
            }
        QCOMPARE(int(longest), lastColumn);
        // The rule is the step's second-to-last action and the total is its last.
        const auto& rule = purchases.at(purchases.size() - 2);
        const auto& total = purchases.back();
        QCOMPARE(rule.kind, solution::Action::Rule);
        QCOMPARE(rule.col2, double(lastColumn));
        // The rule is five columns wide, ending where the longest line ends.
        QCOMPARE(rule.col2 - rule.col, 5.0);
        // The total's last character sits in that same column.
        QCOMPARE(total.col + double(total.text.size()) - 1, double(lastColumn));
    }
};

TESS_TEST_MAIN(TestSellingInventory)
#include "test_selling_inventory.moc"
