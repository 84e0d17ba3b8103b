// Markup on selling price: every seed's problem against an independent
// computation in whole cents from what the student is shown, distinct
// choices, the worked solution's result, and the lesson's worked numbers.
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "lessons/selling/markup_on_selling_price.h"
#include "support/copy_slips.h"
#include "support/selling_check.h"
#include "support/testmain.h"

using namespace sellingcheck;
using solution::Action;

namespace {
const std::string kOnCost = "the markup divided by the cost";
const std::string kAsIfOnCost = "the markup on selling price converted as if it were on cost";
const std::string kBorrowKept = "100% less the markup percent found with a borrow not taken off the tens";
// The percent converted as if it were of cost.
double AsIfOnCost(double percent) { return 100 * percent / (100 + percent); }

// The amounts (selling price, cost, markup in cents) a student works with
// after a slip on those given.
struct WorkedAmounts {
    std::int64_t price, cost, markup;
};

// A whole amount copied with two neighbouring digits swapped, at every
// place where they differ (no 0 brought to the front).
std::vector<std::int64_t> CopiesSwapped(std::int64_t amount) {
    std::vector<std::int64_t> out;
    const std::string s = std::to_string(amount);
    for (size_t at = 0; at + 1 < s.size(); ++at)
        if (s[at] != s[at + 1] && !(at == 0 && s[1] == '0')) {
            std::string t = s;
            std::swap(t[at], t[at + 1]);
            out.push_back(std::stoll(t));
        }
    return out;
}

// What one slip, named as the lesson names it, makes of the amounts.
std::vector<WorkedAmounts> AmountsAfterSlip(const std::string& slip, const WorkedAmounts& w) {
    std::vector<WorkedAmounts> out;
    const std::string swapped = " copied with two digits swapped";
    if (slip == "the selling price" + swapped)
        for (std::int64_t s : CopiesSwapped(w.price))
            if (s > w.cost) out.push_back({s, w.cost, s - w.cost});
    if (slip == "the cost" + swapped)
        for (std::int64_t c : CopiesSwapped(w.cost))
            if (c < w.price) out.push_back({w.price, c, w.price - c});
    if (slip == "the markup" + swapped)
        for (std::int64_t m : CopiesSwapped(w.markup)) out.push_back({w.price, w.cost, m});
    // The subtraction written out column by column, the cost's digits
    // padded with zeros on the left.
    const std::string a = std::to_string(w.price);
    std::string b = std::to_string(w.cost);
    b.insert(0, a.size() - b.size(), '0');
    if (slip == "the markup found by taking the smaller digit from the larger in each place") {
        std::string d = a;
        for (size_t i = 0; i < a.size(); ++i) d[i] = char('0' + std::abs(a[i] - b[i]));
        out.push_back({w.price, w.cost, std::stoll(d)});
    }
    if (slip == "the markup found with a borrow not taken off the next digit") {
        // A borrow into a place leaves the place above one higher.
        int borrow = 0;
        std::int64_t above = 10;
        for (size_t i = a.size(); i-- > 1; above *= 10) {
            borrow = (a[i] - '0') - borrow < (b[i] - '0') ? 1 : 0;
            if (borrow) out.push_back({w.price, w.cost, w.markup + above});
        }
    }
    return out;
}

// The whole markup percents that a slip, or two together (", and "
// between them, a slip of the division last where it is one), come to
// from the selling price and the cost shown (cents), rounded as the
// answers are. The division's slips: the markup divided by the cost, the
// quotient rounded or cut to tenths (over the selling price or over the
// cost), the selling price copied into it with two digits swapped.
std::set<std::int64_t> MarkupPercentsUnder(const std::string& mistake, std::int64_t S, std::int64_t K) {
    std::vector<std::string> slips;
    for (size_t from = 0;;) {
        const size_t to = mistake.find(", and ", from);
        slips.push_back(mistake.substr(from, to - from));
        if (to == std::string::npos) break;
        from = to + 6;
    }
    enum class Tenths { No, Rounded, Cut };
    struct Division {
        bool overCost;
        Tenths tenths;
    };
    const std::map<std::string, Division> divisions{
        {kOnCost, {true, Tenths::No}},
        {"the markup over the selling price rounded to tenths", {false, Tenths::Rounded}},
        {"the markup over the selling price cut to tenths, not rounded", {false, Tenths::Cut}},
        {"the markup divided by the cost, rounded to tenths", {true, Tenths::Rounded}},
        {"the markup divided by the cost, cut to tenths", {true, Tenths::Cut}}};
    const std::string priceDivided = "the selling price copied with two digits swapped as it was divided";
    Division division{false, Tenths::No};
    bool priceCopiedIn = false;
    if (const auto d = divisions.find(slips.back()); d != divisions.end()) {
        division = d->second;
        slips.pop_back();
    } else if (slips.back() == priceDivided) {
        priceCopiedIn = true;
        slips.pop_back();
    }
    std::vector<WorkedAmounts> ways{{S, K, S - K}};
    for (const std::string& slip : slips) {
        std::vector<WorkedAmounts> next;
        for (const WorkedAmounts& w : ways)
            for (const WorkedAmounts& x : AmountsAfterSlip(slip, w)) next.push_back(x);
        ways = next;
    }
    std::set<std::int64_t> out;
    for (const WorkedAmounts& w : ways) {
        if (w.markup <= 0) continue;
        if (priceCopiedIn) {
            for (std::int64_t s : CopiesSwapped(w.price)) out.insert(DivRound(100 * w.markup, s));
            continue;
        }
        const std::int64_t base = division.overCost ? w.cost : w.price;
        switch (division.tenths) {
            case Tenths::No: out.insert(DivRound(100 * w.markup, base)); break;
            case Tenths::Rounded: out.insert(DivRound(10 * w.markup, base) * 10); break;
            case Tenths::Cut: out.insert(10 * w.markup / base * 10); break;
        }
    }
    return out;
}
}  // namespace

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
        int count = 0, keptTheDrawnPrice = 0, tableBelow = 0, tableAbove = 0, wrongWaySets = 0, slipNamed = 0,
            borrowNamed = 0;
        std::map<std::string, int> tableMistakes;  // by name
        // Type 3's copies and cent slips, where the keys' cents take few
        // endings (the divisor over its common factor with 100 at most 4)
        // and where they take many.
        std::array<std::array<int, 2>, 2> copiesAndCentSlips{};
        std::map<std::string, int> lastSteps;      // type 1's slips named, by the last one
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
                    const std::int64_t S = a[0], K = a[1];
                    const std::int64_t percent = DivRound(100 * (S - K), S);
                    percents.insert(int(percent));
                    QCOMPARE(v.Choices[1], std::to_string(percent) + "%");
                    // The others are other percents the lesson draws, the
                    // markup over the cost and the percent converted as if it
                    // were of cost named where they are that percent; in
                    // some sets one of them is the markup over the cost
                    // where that is no markup percent the lesson draws.
                    int wrong = 0;
                    for (size_t k = 2; k <= 4; ++k) {
                        const int shown = PercentsIn(v.Choices[k]).at(0);
                        if (!IsOtherPercent(v.Choices[k], int(percent))) {
                            ++wrong;
                            QCOMPARE(shown, int(DivRound(100 * (S - K), K)));
                            QCOMPARE(v.ChoiceMistakes[k], kOnCost);
                            continue;
                        }
                        const std::string named = PercentMistakeName(shown, 100.0 * percent / (100 - percent),
                                                                     kOnCost, AsIfOnCost(percent), kAsIfOnCost);
                        if (v.ChoiceMistakes[k] == named) continue;
                        // Another percent is named only by a slip that
                        // comes to it with this problem's amounts.
                        QCOMPARE(named, kSpreadChoice);
                        QVERIFY2(MarkupPercentsUnder(v.ChoiceMistakes[k], S, K).count(shown),
                                 where + " " + v.ChoiceMistakes[k].c_str());
                        ++slipNamed;
                        const std::string& name = v.ChoiceMistakes[k];
                        ++lastSteps[name.substr(name.rfind(", and ") == std::string::npos ? 0
                                                                                         : name.rfind(", and ") + 6)];
                    }
                    QVERIFY2(wrong <= 1, where);
                    wrongWaySets += wrong;
                    QCOMPARE(c.wiper.back(), "The markup is " + std::to_string(percent) + "% of selling price.");
                } else if (type == 2) {
                    // Shown: the markup percent and the cost.
                    const auto a = AmountsIn(c.statement);
                    const auto pc = PercentsIn(c.statement);
                    QVERIFY2(a.size() == 1 && pc.size() == 1, where);
                    const std::int64_t K = a[0], S = DivRound(100 * K, 100 - pc[0]);
                    keptTheDrawnPrice += (std::llround(p.drawn * 100) == S);
                    QCOMPARE(v.Choices[1], Money(S));
                    // The others lie above the cost: the slips of the
                    // working, the cost shown over 100% less another percent
                    // the lesson draws (the percent converted to a cost base
                    // named where it is that percent), or amounts of the
                    // item's range.
                    for (size_t k = 2; k <= 4; ++k) {
                        const auto d = AmountsIn(v.Choices[k]);
                        QVERIFY2(d.size() == 1 && d[0] > K, where);
                        const std::int64_t once = DivRound(K * (100 + pc[0]), 100);
                        std::map<std::string, std::int64_t> otherKind{
                            {"the markup percent taken of cost", once},
                            {"the markup percent taken of the cost already marked up by it",
                             K + DivRound(once * pc[0], 100)},
                            {"the markup percent taken of cost, then of that price and added to it",
                             once + DivRound(once * pc[0], 100)},
                            {"the percent converted to a cost base over 100% plus it",
                             DivRound(K * (100 + 2 * pc[0]), 100 + pc[0])},
                            {"the cost divided by the markup percent", DivRound(100 * K, pc[0])}};
                        // The cost copied with its dollars' last digit and
                        // its dimes swapped, worked right or with the
                        // percent taken of it.
                        std::string digits = std::to_string(K);
                        const size_t at = digits.size() - 3;
                        static const char* const kPlace[] = {"first", "second", "third", "fourth", "fifth"};
                        std::swap(digits[at], digits[at + 1]);
                        const std::int64_t swapped = std::stoll(digits);
                        const std::string copied =
                            std::string("the cost's ") + kPlace[at] + " and " + kPlace[at + 1] + " digits swapped";
                        otherKind[copied] = DivRound(100 * swapped, 100 - pc[0]);
                        otherKind[copied + ", and the markup percent taken of it"] =
                            DivRound(swapped * (100 + pc[0]), 100);
                        // 100% less 35% (45%) figured without taking the
                        // units' borrow off the tens: 75% (65%), ten
                        // points too many.
                        if (pc[0] % 10 == 5) otherKind[kBorrowKept] = DivRound(100 * K, 110 - pc[0]);
                        borrowNamed += v.ChoiceMistakes[k] == kBorrowKept;
                        if (otherKind.count(v.ChoiceMistakes[k])) {
                            QCOMPARE(d[0], otherKind.at(v.ChoiceMistakes[k]));
                            continue;
                        }
                        // (An amount of the item's range, where another
                        // percent's lies where no key does: the relation
                        // above is all it keeps.)
                        if (v.ChoiceMistakes[k] == kSpreadChoice) continue;
                        // (Where the key shows whole dollars and no other
                        // percent does, one is rounded to whole dollars too.)
                        const std::string rounded = ", rounded to whole dollars";
                        const std::string& name = v.ChoiceMistakes[k];
                        const bool whole = name.ends_with(rounded);
                        int other = 0;
                        for (int x = 20; x <= 45; x += 5)
                            if (x != pc[0] && (whole ? DivRound(DivRound(100 * K, 100 - x), 100) * 100
                                                     : DivRound(100 * K, 100 - x)) == d[0])
                                other = x;
                        QVERIFY2(other != 0, where + " " + v.Choices[k].c_str());
                        QCOMPARE(name, PercentMistakeName(other, 100.0 * pc[0] / (100 - pc[0]),
                                                          "the percent converted to a cost base", AsIfOnCost(pc[0]),
                                                          "the percent converted as if it were of cost, the cost "
                                                          "divided by 100% less it") +
                                           (whole ? rounded : ""));
                    }
                    QCOMPARE(c.sol.Texts(solution::Action::Wrap, false).back(), Money(S));
                    QCOMPARE(c.wiper.back(), "The selling price is " + Money(S) + ".");
                } else {
                    // The key's set at the percent shown or worked out; the
                    // other box mostly keeps its percent (100% less the one
                    // shown, which a student checks by adding) and takes a
                    // selling price cut to the cent or rounded up (the one
                    // that is not the key's), or one worked a wrong way; else
                    // it writes the percent wrong.
                    std::function<std::array<std::string, 4>(std::int64_t)> setOf;
                    std::map<std::string, std::int64_t> mistakes;
                    std::map<std::string, std::array<std::string, 4>> percentSlips;
                    std::int64_t S = 0, over = 0;
                    int overPercent = 0;
                    if (p.layout == 1) {
                        // Shown: the cost and the markup percent.
                        const std::int64_t K = AmountsIn(p.tableRow[1]).at(0);
                        const int P = PercentsIn(p.tableRow[2]).at(0);
                        S = DivRound(100 * K, 100 - P);
                        setOf = [K, P](std::int64_t price) {
                            return std::array<std::string, 4>{"", "(a) " + std::to_string(100 - P) + "%",
                                                              "(b) " + Money(price - K), "(c) " + Money(price)};
                        };
                        mistakes = {{"the markup percent taken of cost", DivRound(K * (100 + P), 100)},
                                    {"the markup taken of the selling price and added to it, not to the cost",
                                     DivRound(S * (100 + P), 100)},
                                    {"the cost divided by the markup percent", DivRound(100 * K, P)}};
                        over = K;
                        overPercent = 100 - P;
                        percentSlips["the markup percent given as the cost's, not 100% less it"] = {
                            "", "(a) " + std::to_string(P) + "%", "(b) " + Money(S - K), "(c) " + Money(S)};
                    } else {
                        // Shown: the cost percent and the markup.
                        const int P = 100 - PercentsIn(p.tableRow[1]).at(0);
                        const std::int64_t M = AmountsIn(p.tableRow[2]).at(0);
                        S = DivRound(100 * M, P);
                        setOf = [M, P](std::int64_t price) {
                            return std::array<std::string, 4>{"", "(a) " + std::to_string(P) + "%",
                                                              "(b) " + Money(price - M), "(c) " + Money(price)};
                        };
                        mistakes = {{"the markup divided by the cost percent", DivRound(100 * M, 100 - P)},
                                    {"the markup divided by its percent taken as the cost", S + M}};
                        over = M;
                        overPercent = P;
                        const std::int64_t wrong = DivRound(100 * M, 100 - P);
                        percentSlips["the printed cost percent given as the markup's"] = {
                            "", "(a) " + std::to_string(100 - P) + "%", "(b) " + Money(S - M), "(c) " + Money(S)};
                        percentSlips["the printed cost percent taken as the markup percent"] = {
                            "", "(a) " + std::to_string(100 - P) + "%", "(b) " + Money(wrong - M),
                            "(c) " + Money(wrong)};
                    }
                    c.key = setOf(S);
                    keptTheDrawnPrice += (std::llround(p.drawn * 100) == S);
                    const std::string& name = v.ChoiceMistakes[2];
                    ++tableMistakes[name];
                    const bool fewEndings = overPercent / std::gcd(100, overPercent) <= 4;
                    if (name.ends_with("digits swapped")) ++copiesAndCentSlips[fewEndings][0];
                    if (name.find("to the cent") != std::string::npos) ++copiesAndCentSlips[fewEndings][1];
                    // Or the selling price found right and copied with two
                    // of its dollar digits swapped (the other amount worked
                    // from the copy), a price some item has.
                    for (const auto& [swapped, dollars] : NamedSwappedCopies(std::to_string(S / 100)))
                        if (const std::int64_t copied = 100 * dollars + S % 100;
                            name == "the selling price" + swapped) {
                            QVERIFY2(copied > over && copied >= 4000 && copied <= 15000, where);
                            QCOMPARE(v.AnswerLines[2], setOf(copied));
                            return;
                        }
                    const std::int64_t cut = 100 * over / overPercent;
                    if (name == "the selling price cut to the cent, not rounded" ||
                        name == "the selling price rounded up to the cent") {
                        const std::int64_t price =
                            cut + (name == "the selling price cut to the cent, not rounded" ? 0 : 1);
                        QVERIFY2(price != S && 100 * over % overPercent != 0, where);
                        QCOMPARE(v.AnswerLines[2], setOf(price));
                        return;
                    }
                    if (percentSlips.count(name)) {
                        QCOMPARE(v.AnswerLines[2], percentSlips.at(name));
                        return;
                    }
                    QVERIFY2(mistakes.count(name), where + " " + name.c_str());
                    QCOMPARE(v.AnswerLines[2], setOf(mistakes.at(name)));
                    ++(mistakes.at(name) < S ? tableBelow : tableAbove);
                }
            },
            count);
        if (type == 1) QCOMPARE(percents, (std::set<int>{20, 25, 30, 35, 40, 45}));
        // The markup over the cost in some sets, not in most.
        if (type == 1)
            QVERIFY2(wrongWaySets > count / 10 && wrongWaySets < count / 4, QByteArray::number(wrongWaySets));
        // Slips name a good part of the other percents (a few in ten).
        if (type == 1) QVERIFY2(slipNamed > count / 2, QByteArray::number(slipNamed));
        // Each slip of the division names some, alone or after a slip on
        // the amounts.
        if (type == 1)
            for (const char* last : {"the markup over the selling price rounded to tenths",
                                     "the markup over the selling price cut to tenths, not rounded",
                                     "the markup divided by the cost, rounded to tenths",
                                     "the markup divided by the cost, cut to tenths",
                                     "the selling price copied with two digits swapped as it was divided"})
                QVERIFY2(lastSteps[last] > 0, last);
        if (type != 1) QVERIFY(keptTheDrawnPrice < count);
        if (type == 2) QVERIFY(borrowNamed > 0);
        // Every mistake drawn; those worked a wrong way below the key as
        // often as above it.
        if (type == 3) {
            QCOMPARE(int(tableMistakes.size()), 12);
            QVERIFY2(std::abs(tableBelow - tableAbove) < (tableBelow + tableAbove) / 20,
                     qPrintable(QString("%1 %2").arg(tableBelow).arg(tableAbove)));
            // The copy stands in for the cent slip mostly where keys' cents
            // take few endings (there a cent off ends as no key does).
            const auto& [many, few] = copiesAndCentSlips;
            QVERIFY2(few[0] > few[1] && many[0] < many[1],
                     qPrintable(QString("%1 %2 %3 %4").arg(few[0]).arg(few[1]).arg(many[0]).arg(many[1])));
        }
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
        QCOMPARE(sol.Texts(solution::Action::Wrap, true).at(1), std::string("$31.51 = 0.7 \\141\\ Selling price"));
        QCOMPARE(sol.Texts(solution::Action::Wrap, false), std::vector<std::string>{"$45.01"});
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
        QCOMPARE(lesson.Statement(1),
                 std::string("A&T Sports sells a baseball bat for $45.00.  The cost of the baseball "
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
        QCOMPARE(sol.Texts(solution::Action::ColourPrint), (std::vector<std::string>{"75%", "$60.00", "$15.00"}));
        QCOMPARE(sol.steps[11].back().text, std::string("$45.00"));
        QCOMPARE(sol.steps[11].back().text2, std::string("0.75"));
        lesson.SetAmounts(3, 2, 60, 25);
        QCOMPARE(lesson.p.tableRow[1], std::string(" 75%   C     (b)"));
        QCOMPARE(lesson.p.tableRow[2], std::string(" (a)   M    $15.00"));
        sol = lesson.BuildSolution(3);
        QCOMPARE(int(sol.steps.size()), 20);
        QCOMPARE(sol.Texts(solution::Action::ColourPrint), (std::vector<std::string>{"25%", "$60.00", "$45.00"}));
        QCOMPARE(sol.steps[11].back().text, std::string("$15.00"));
        QCOMPARE(sol.steps[11].back().text2, std::string("0.25"));
        for (const auto& step : sol.steps)
            for (const auto& a : step)
                if (a.kind == solution::Action::ColourPrint && a.text[0] == '$')
                    QCOMPARE(a.col + double(a.text.size()), 29.0);
    }

    void sameSeedSameProblem() {
        CheckSameSeedSameProblem([] { return std::make_unique<MarkupOnSellingPrice>(); });
    }
};

TESS_TEST_MAIN(TestSellingMarkupOnSellingPrice)
#include "test_selling_markup_on_selling_price.moc"
