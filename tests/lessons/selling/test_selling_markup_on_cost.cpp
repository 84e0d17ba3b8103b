// Markup on cost: every seed's problem against an independent computation
// in whole cents from what the student is shown, distinct choices, the
// worked solution's result, and the lesson's worked numbers.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "lessons/selling/markup_on_cost.h"
#include "support/copy_slips.h"
#include "support/selling_check.h"
#include "support/testmain.h"

using namespace sellingcheck;
using solution::Action;

namespace {
const std::string kOnPrice = "the markup divided by the selling price";
const std::string kAsIfOnPrice = "the markup on cost converted as if it were on the selling price";
// The percent converted as if it were of the selling price.
double AsIfOnPrice(double percent) { return 100 * percent / (100 - percent); }

// The markup percents a student reaches from the selling price and the
// cost printed ("$56.46", "$43.43") with a slip, or with it and the markup
// divided by the selling price, each by its name, worked on the digits as
// written.
std::map<std::string, int> SlipPercents(const std::string& priceText, const std::string& costText) {
    auto digits = [](const std::string& money) {
        std::string d;
        for (char c : money)
            if (c >= '0' && c <= '9') d += c;
        return d;
    };
    // The copies of an amount with two neighbouring digits swapped, by the
    // first digit's place ("second and third").
    auto copies = [&](const std::string& amount) { return NamedSwappedCopies(digits(amount)); };
    const std::string priceDigits = digits(priceText);
    const std::int64_t S = std::stoll(priceDigits), C = std::stoll(digits(costText)), M = S - C;
    // The subtraction worked column by column with the borrow kept in its
    // column, or the smaller digit taken from the larger.
    std::string kept, smaller;
    const std::string cd = std::string(priceDigits.size() - digits(costText).size(), '0') + digits(costText);
    for (size_t i = 0; i < priceDigits.size(); ++i) {
        const int a = priceDigits[i] - '0', b = cd[i] - '0';
        kept += char('0' + (a - b + 10) % 10);
        smaller += char('0' + std::abs(a - b));
    }
    std::map<std::string, int> out;
    for (bool onPrice : {false, true}) {
        const std::string also = onPrice ? ", and " + kOnPrice : "";
        auto put = [&](const std::string& name, std::int64_t markup, std::int64_t cost, std::int64_t price) {
            if (markup > 0) out[name + also] = int(DivRound(100 * markup, onPrice ? price : cost));
        };
        out[onPrice ? kOnPrice + ", rounded to tenths" : "the markup over the cost rounded to tenths"] =
            int(DivRound(10 * M, onPrice ? S : C)) * 10;
        out[onPrice ? kOnPrice + ", cut to tenths" : "the markup over the cost cut to tenths, not rounded"] =
            int(10 * M / (onPrice ? S : C)) * 10;
        for (const auto& [swapped, c] : copies(costText)) put("the cost" + swapped, S - c, c, S);
        for (const auto& [swapped, s] : copies(priceText)) put("the selling price" + swapped, s - C, C, s);
        for (const auto& [swapped, m] : copies(Money(M))) put("the markup" + swapped + " as it was divided", m, C, S);
        if (!onPrice)
            for (const auto& [swapped, c] : copies(costText)) put("the cost" + swapped + " as it was divided", M, c, S);
        if (std::stoll(kept) != M)
            put("a borrow of the subtraction not taken from the next digit", std::stoll(kept), C, S);
        if (std::stoll(smaller) != M)
            put("the smaller digit taken from the larger in each column of the subtraction", std::stoll(smaller), C, S);
    }
    // Two slips at two steps of the working: an amount copied, the
    // subtraction, an amount copied into the division, the quotient
    // rounded or cut to tenths (the cost copied wrong twice is none).
    struct Worked {
        std::string name;
        std::int64_t price, cost, markup, divisor;
        int slips;
    };
    auto subtracted = [](std::int64_t price, std::int64_t cost, bool smallerFromLarger) {
        const std::string a = std::to_string(price);
        std::string b = std::to_string(cost), d;
        b.insert(0, a.size() - b.size(), '0');
        for (size_t i = 0; i < a.size(); ++i)
            d += char('0' + (smallerFromLarger ? std::abs(a[i] - b[i]) : (a[i] - b[i] + 10) % 10));
        return std::stoll(d);
    };
    std::vector<Worked> copied{{"", S, C, M, C, 0}};
    for (const auto& [swapped, c] : copies(costText))
        if (c < S) copied.push_back({"the cost" + swapped, S, c, S - c, c, 1});
    for (const auto& [swapped, s] : copies(priceText))
        if (s > C) copied.push_back({"the selling price" + swapped, s, C, s - C, C, 1});
    std::vector<Worked> worked;
    for (const Worked& w : copied) {
        worked.push_back(w);
        for (bool smaller : {false, true}) {
            const std::int64_t m = subtracted(w.price, w.cost, smaller);
            if (m == w.markup) continue;
            const std::string name = smaller ? "the smaller digit taken from the larger in each column of the subtraction"
                                             : "a borrow of the subtraction not taken from the next digit";
            worked.push_back({w.name.empty() ? name : w.name + ", and " + name, w.price, w.cost, m, w.cost, w.slips + 1});
        }
    }
    // (The markup copied into the division, then the cost.)
    for (size_t i = 0, n = worked.size(); i < n; ++i) {
        const Worked w = worked[i];
        if (w.slips >= 2) continue;
        for (const auto& [swapped, m] : copies(Money(w.markup)))
            worked.push_back({(w.name.empty() ? "" : w.name + ", and ") + "the markup" + swapped + " as it was divided",
                              w.price, w.cost, m, w.cost, w.slips + 1});
    }
    for (size_t i = 0, n = worked.size(); i < n; ++i) {
        const Worked w = worked[i];
        if (w.slips >= 2 || w.cost != C) continue;
        for (const auto& [swapped, c] : copies(costText))
            worked.push_back({(w.name.empty() ? "" : w.name + ", and ") + "the cost" + swapped + " as it was divided",
                              w.price, w.cost, w.markup, c, w.slips + 1});
    }
    for (const Worked& w : worked) {
        if (w.markup <= 0) continue;
        if (w.slips == 2) out[w.name] = int(DivRound(100 * w.markup, w.divisor));
        if (w.slips == 1)
            for (bool cut : {false, true})
                out[w.name + (cut ? ", and the markup over the cost cut to tenths"
                                  : ", and the markup over the cost rounded to tenths")] =
                    int(cut ? 10 * w.markup / w.divisor : DivRound(10 * w.markup, w.divisor)) * 10;
    }
    // A copy with two digits swapped, and the markup over the cost then
    // rounded or cut to tenths.
    for (bool cut : {false, true}) {
        const std::string then =
            std::string(", and the markup over the cost ") + (cut ? "cut" : "rounded") + " to tenths";
        auto put = [&](const std::string& name, std::int64_t markup, std::int64_t cost) {
            if (markup > 0) out[name + then] = int(cut ? 10 * markup / cost : DivRound(10 * markup, cost)) * 10;
        };
        for (const auto& [swapped, c] : copies(costText)) put("the cost" + swapped, S - c, c);
        for (const auto& [swapped, s] : copies(priceText)) put("the selling price" + swapped, s - C, C);
    }
    return out;
}

// The costs a student reaches from the markup and its percent printed
// ("$17.93", 35) with a slip, or two at two steps, each by its name, worked
// on the digits as written: the markup copied into the division with two
// digits swapped; the quotient (the cost) copied with two digits swapped;
// the quotient taken for the selling price given as the cost (plus the
// markup) or taken for the selling price (less the markup).
std::map<std::string, std::int64_t> CostSlips(const std::string& markupText, int percent) {
    auto digits = [](const std::string& money) {
        std::string d;
        for (char c : money)
            if (c >= '0' && c <= '9') d += c;
        return d;
    };
    const std::string asCost = "the selling price given as the cost";
    const std::string asPrice = "the markup divided by the rate taken for the selling price";
    const std::int64_t M = std::stoll(digits(markupText));
    std::map<std::string, std::int64_t> out;
    // After the division of `markup` (named `first`, or none): the quotient
    // copied, then the markup added or taken, one slip or two in all.
    auto after = [&](const std::string& first, std::int64_t markup) {
        const std::int64_t q = DivRound(100 * markup, percent);
        const std::string lead = first.empty() ? "" : first + ", and ";
        if (!first.empty()) out[first] = q;
        out[lead + asCost] = q + M;
        out[lead + asPrice] = q - M;
        for (const auto& [swapped, c] : NamedSwappedCopies(std::to_string(q))) {
            out[lead + "the cost" + swapped] = c;
            if (!first.empty()) continue;
            out["the cost" + swapped + ", and " + asCost] = c + M;
            out[asPrice + ", and the quotient" + swapped] = c - M;
        }
    };
    after("", M);
    for (const auto& [swapped, m] : NamedSwappedCopies(digits(markupText)))
        after("the markup" + swapped + " as it was divided", m);
    return out;
}

// Those of SlipPercents that leave the markup in dollars as it was found:
// every slip one of the division (an amount copied into it, the markup
// divided by the selling price, the quotient rounded or cut to tenths).
std::map<std::string, int> DivisionSlipPercents(const std::map<std::string, int>& slips) {
    std::map<std::string, int> out;
    for (const auto& [name, percent] : slips) {
        bool division = true;
        for (size_t from = 0; division;) {
            const size_t to = name.find(", and ", from);
            const std::string slip = name.substr(from, to - from);
            division = slip.ends_with(" as it was divided") || slip.find("tenths") != std::string::npos ||
                       slip == kOnPrice;
            if (to == std::string::npos) break;
            from = to + 6;
        }
        if (division) out[name] = percent;
    }
    return out;
}
}  // namespace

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
        int count = 0, keptTheDrawnCost = 0, wrongWaySets = 0;
        std::map<std::string, int> tableMistakes;  // layout 2's, by name
        int tableSlipNamed = 0;                    // layout 1's other sets named by a slip of the division
        std::map<std::string, int> slipNames;      // type 1's slips on the amounts printed, by name
        std::array<int, 2> slipNamed{};            // type 2's costs named by one slip, by two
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
                    // The others are other percents the lesson draws, the
                    // markup over the selling price and the percent converted
                    // as if it were of it named where they are that percent;
                    // in some sets one of them is the cost over the selling
                    // price or over the markup, to the whole percent.
                    const std::map<int, std::string> wrongWays{
                        {int(DivRound(100 * C, S)), "the cost divided by the selling price"},
                        {int(DivRound(100 * C, S - C)), "the cost divided by the markup"}};
                    const std::map<std::string, int> slips = SlipPercents(Money(S), Money(C));
                    int wrong = 0;
                    for (size_t k = 2; k <= 4; ++k) {
                        const int shown = PercentsIn(v.Choices[k]).at(0);
                        if (!IsOtherPercent(v.Choices[k], int(percent))) {
                            ++wrong;
                            QVERIFY2(wrongWays.count(shown) && wrongWays.at(shown) == v.ChoiceMistakes[k], where);
                            continue;
                        }
                        const std::string converted = PercentMistakeName(shown, 100.0 * percent / (100 + percent),
                                                                         kOnPrice, AsIfOnPrice(percent), kAsIfOnPrice);
                        if (converted != kSpreadChoice) {
                            QCOMPARE(v.ChoiceMistakes[k], converted);
                            continue;
                        }
                        // Else named by a slip on the amounts printed that
                        // comes to it, where one does.
                        const bool reached =
                            std::any_of(slips.begin(), slips.end(), [&](const auto& s) { return s.second == shown; });
                        if (!reached) {
                            QCOMPARE(v.ChoiceMistakes[k], kSpreadChoice);
                            continue;
                        }
                        QVERIFY2(slips.count(v.ChoiceMistakes[k]), where + " " + v.ChoiceMistakes[k].c_str());
                        QCOMPARE(slips.at(v.ChoiceMistakes[k]), shown);
                        ++slipNames[v.ChoiceMistakes[k]];
                    }
                    QVERIFY2(wrong <= 1, where);
                    wrongWaySets += wrong;
                    QCOMPARE(c.wiper.back(), "The markup is " + std::to_string(percent) + "% of cost.");
                } else if (type == 2) {
                    // Shown: the markup and its percent of cost.
                    const auto a = AmountsIn(c.statement);
                    const auto pc = PercentsIn(c.statement);
                    QVERIFY2(a.size() == 1 && pc.size() == 1, where);
                    const std::int64_t M = a[0], C = DivRound(100 * M, pc[0]), S = C + M;
                    keptTheDrawnCost += (std::llround(p.drawn * 100) == C);
                    const std::map<std::string, std::int64_t> slips = CostSlips(Money(M), int(pc[0]));
                    QCOMPARE(v.Choices[1], "Cost = " + Money(C) + ", Selling Price = " + Money(S));
                    // The others are the markup shown over another percent the
                    // lesson draws: each cost and selling price differ by the
                    // markup shown, the cost above it. The percent converted to
                    // a selling-price base is named where it is that percent.
                    for (size_t k = 2; k <= 4; ++k) {
                        const auto d = AmountsIn(v.Choices[k]);
                        QVERIFY2(d.size() == 2 && d[1] - d[0] == M && d[0] > M, where);
                        // (Where the key has cents and no other percent gives
                        // them, a mistake of another kind.)
                        const std::map<std::string, std::int64_t> otherKind{
                            {"the selling price given as the cost", S},
                            {"the markup divided by the rate taken for the selling price", C - M}};
                        if (otherKind.count(v.ChoiceMistakes[k])) {
                            QCOMPARE(d[0], otherKind.at(v.ChoiceMistakes[k]));
                            continue;
                        }
                        // (A slip on the markup and its percent printed,
                        // one or two: named by it where it comes to the
                        // cost shown, else an amount of the item's range or
                        // another percent's answer that none comes to.)
                        const std::string& named = v.ChoiceMistakes[k];
                        if (slips.count(named)) {
                            QCOMPARE(d[0], slips.at(named));
                            ++slipNamed[named.find(", and ") == std::string::npos ? 0 : 1];
                            continue;
                        }
                        const bool reached =
                            std::any_of(slips.begin(), slips.end(), [&](const auto& s) { return s.second == d[0]; });
                        if (named == kSpreadChoice) {
                            QVERIFY2(!reached, where + " " + v.Choices[k].c_str());
                            continue;
                        }
                        // (Where the key shows whole dollars and no other
                        // percent does, one is rounded to whole dollars too,
                        // its cost or its selling price.)
                        const std::string rounded = ", rounded to whole dollars";
                        const std::string& name = v.ChoiceMistakes[k];
                        const bool whole = name.ends_with(rounded);
                        int other = 0;
                        for (int x = 20; x <= 45; x += 5)
                            if (x != pc[0] && (whole ? DivRound(DivRound(100 * M, x), 100) * 100 == d[0] ||
                                                           DivRound(DivRound(100 * M, x) + M, 100) * 100 == d[1]
                                                     : DivRound(100 * M, x) == d[0]))
                                other = x;
                        QVERIFY2(other != 0, where + " " + v.Choices[k].c_str());
                        QCOMPARE(name, PercentMistakeName(other, 100.0 * pc[0] / (100 + pc[0]),
                                                          "the percent converted to a selling-price base",
                                                          AsIfOnPrice(pc[0]),
                                                          "the percent converted as if it were of the selling "
                                                          "price, the markup divided by it") +
                                           (whole ? rounded : ""));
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
                        // Whatever the percent, the markup is the selling price
                        // less the cost.
                        setAt = [C, S](int x) {
                            return std::array<std::string, 4>{"", "(a) " + std::to_string(x) + "%",
                                                              "(b) " + std::to_string(100 + x) + "%",
                                                              "(c) " + Money(S - C)};
                        };
                        otherPercent = PercentsIn(v.AnswerLines[2][1]).at(0);
                    } else {
                        // Shown: the markup percent and the markup. Where the
                        // markup over it does not come out in whole cents, the
                        // other box is that cost cut to the cent or rounded up
                        // (the one that is not the key's); else a cost worked a
                        // wrong way under the selling price's percent, or the
                        // set of the percent converted to the other base (or as
                        // if it were of it) where that is one of the lesson's.
                        percent = PercentsIn(p.tableRow[2]).at(0);
                        const std::int64_t M = AmountsIn(p.tableRow[2]).at(0);
                        const std::int64_t C = DivRound(100 * M, percent);
                        keptTheDrawnCost += (std::llround(p.drawn * 100) == C);
                        auto setOf = [M](int at, std::int64_t cost) {
                            return std::array<std::string, 4>{"", "(a) " + std::to_string(100 + at) + "%",
                                                              "(b) " + Money(cost), "(c) " + Money(cost + M)};
                        };
                        c.key = setOf(percent, C);
                        const bool even = 100 * M % percent == 0;
                        std::map<std::string, std::pair<int, std::int64_t>> mistakes;
                        if (!even) {
                            mistakes["the cost cut to the cent, not rounded"] = {percent, 100 * M / percent};
                            mistakes["the cost rounded up to the cent"] = {percent, 100 * M / percent + 1};
                        } else {
                            mistakes["the markup percent taken of the selling price"] = {percent, C - M};
                            mistakes["the selling price taken as the cost"] = {percent, C + M};
                            if (percent == 25) mistakes[kOnPrice] = {20, 5 * M};
                            if (percent == 20) mistakes[kAsIfOnPrice] = {25, 4 * M};
                        }
                        // Either way, the cost found right and copied with two
                        // of its dollar digits swapped (the selling price that
                        // copy plus the markup), a cost some item has.
                        for (const auto& [swapped, dollars] : NamedSwappedCopies(std::to_string(C / 100)))
                            if (const std::int64_t copied = 100 * dollars + C % 100;
                                copied > M && copied >= 3000 && copied <= 14000)
                                mistakes["the cost" + swapped] = {percent, copied};
                        const std::string& name = v.ChoiceMistakes[2];
                        QVERIFY2(mistakes.count(name), where + " " + name.c_str());
                        QCOMPARE(v.AnswerLines[2], setOf(mistakes.at(name).first, mistakes.at(name).second));
                        QVERIFY2(v.AnswerLines[2] != c.key, where);
                        ++tableMistakes[name];
                        return;
                    }
                    c.key = setAt(percent);
                    QVERIFY2(IsOtherPercent(std::to_string(otherPercent) + "%", percent), where);
                    QCOMPARE(v.AnswerLines[2], setAt(otherPercent));
                    const std::string converted = PercentMistakeName(otherPercent, 100.0 * percent / (100 + percent),
                                                                     kOnPrice, AsIfOnPrice(percent), kAsIfOnPrice);
                    if (converted != kSpreadChoice) {
                        QCOMPARE(v.ChoiceMistakes[2], converted);
                        return;
                    }
                    // Else named by a slip of the division that comes to
                    // it (the set shows the markup found right), where one
                    // does.
                    const std::int64_t C = AmountsIn(p.tableRow[1]).at(0), S = AmountsIn(p.tableRow[3]).at(0);
                    const auto slips = DivisionSlipPercents(SlipPercents(Money(S), Money(C)));
                    const bool reached = std::any_of(slips.begin(), slips.end(),
                                                     [&](const auto& x) { return x.second == otherPercent; });
                    if (!reached) {
                        QCOMPARE(v.ChoiceMistakes[2], kSpreadChoice);
                        return;
                    }
                    QVERIFY2(slips.count(v.ChoiceMistakes[2]), where + " " + v.ChoiceMistakes[2].c_str());
                    QCOMPARE(slips.at(v.ChoiceMistakes[2]), otherPercent);
                    ++tableSlipNamed;
                }
            },
            count);
        if (type == 1) QCOMPARE(percents, (std::set<int>{20, 25, 30, 35, 40, 45}));
        // Every kind of slip names some: rounding or cutting to tenths, a
        // copy with digits swapped, a column slip of the subtraction, each
        // alone and with the markup divided by the selling price.
        if (type == 1)
            for (const char* kind : {"tenths", "digits swapped", "subtraction"})
                for (bool onPrice : {false, true}) {
                    const bool named = std::any_of(slipNames.begin(), slipNames.end(), [&](const auto& n) {
                        return n.first.find(kind) != std::string::npos &&
                               (n.first.find("divided by the selling price") != std::string::npos) == onPrice;
                    });
                    QVERIFY2(named, kind);
                }
        // A percent worked a wrong way in some sets, not in most.
        if (type == 1)
            QVERIFY2(wrongWaySets > count / 5 && wrongWaySets < count / 2, QByteArray::number(wrongWaySets));
        // The drawn cost differs from the one the shown markup gives in most
        // problems that show the markup: the key follows the markup shown.
        if (type != 1) QVERIFY(keptTheDrawnCost < count);
        // Type 2: slips on the amounts printed name some costs, alone and
        // two together.
        if (type == 2)
            QVERIFY2(slipNamed[0] > 0 && slipNamed[1] > 0,
                     qPrintable(QString("%1 %2").arg(slipNamed[0]).arg(slipNamed[1])));
        // Layout 2: every kind comes up; a cost worked a wrong way lies
        // below the key (a base mistaken) as often as above it (the selling
        // price taken for the cost). Layout 1: slips of the division name
        // a good share of the other sets.
        if (type == 3) {
            QCOMPARE(int(tableMistakes.size()), 8);
            QVERIFY2(tableSlipNamed > count / 10, QByteArray::number(tableSlipNamed));
            const int below = tableMistakes["the markup percent taken of the selling price"];
            const int above = tableMistakes["the selling price taken as the cost"];
            QVERIFY2(std::abs(below - above) < (below + above) / 20, qPrintable(QString("%1 %2").arg(below).arg(above)));
        }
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
