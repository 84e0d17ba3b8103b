// Markdown: every seed's problem against an independent computation in
// whole cents from what the student is shown, choices that differ in what
// they say, the worked solution's result, and the lesson's worked numbers.
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "lessons/selling/markdown.h"
#include "runner/seeds.h"
#include "support/buying_check.h"
#include "support/choice_form.h"
#include "support/selling_check.h"
#include "support/testmain.h"

using namespace sellingcheck;
using solution::Action;

namespace {
// "Oper. Loss: $12.14   Absolute Loss: None" as two amounts in cents, no
// absolute loss as -1.
std::pair<std::int64_t, std::int64_t> losses(const std::string& s) {
    const auto a = AmountsIn(s);
    return {a.at(0), s.find("None") != std::string::npos ? -1 : a.at(1)};
}

// A whole amount as a student copies it with two neighbouring digits
// swapped, at every place where they differ.
std::vector<std::int64_t> Swaps(std::int64_t amount) {
    std::vector<std::int64_t> out;
    const std::string s = std::to_string(amount);
    for (size_t at = 0; at + 1 < s.size(); ++at)
        if (s[at] != s[at + 1]) {
            std::string t = s;
            std::swap(t[at], t[at + 1]);
            out.push_back(std::stoll(t));
        }
    return out;
}

// `top` less `bottom` (cents) subtracted digit by digit on their decimal
// text: the smaller digit from the larger in each place, or (`keepBorrow`)
// ten borrowed where the top digit is the smaller, the next place left as
// it is.
std::int64_t SlippedDifference(std::int64_t top, std::int64_t bottom, bool keepBorrow) {
    const std::string t = std::to_string(top);
    std::string b = std::to_string(bottom);
    b.insert(0, t.size() - b.size(), '0');
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        const int x = t[i] - '0', y = b[i] - '0';
        out += char('0' + (x >= y ? x - y : keepBorrow ? x + 10 - y : y - x));
    }
    return std::stoll(out);
}

// The whole markdown percents a slip named `mistake` gives from the
// original and the reduced price (cents); empty for another name.
std::set<std::int64_t> percentsUnder(std::string mistake, std::int64_t O, std::int64_t R) {
    std::set<std::int64_t> out;
    const std::string dropped = ", and the percent's decimals dropped";
    const bool cut = mistake.size() > dropped.size() &&
                     mistake.compare(mistake.size() - dropped.size(), dropped.size(), dropped) == 0;
    if (cut) mistake.resize(mistake.size() - dropped.size());
    auto put = [&out, cut](std::int64_t part, std::int64_t base) {
        if (part > 0 && part < base) out.insert(cut ? 100 * part / base : DivRound(100 * part, base));
    };
    const std::string swapped = " copied with two digits swapped";
    const std::string subtracted = "the markdown subtracted ", overReduced = ", and divided by the reduced price";
    for (bool keepBorrow : {false, true}) {
        const std::string how = subtracted + (keepBorrow ? "without taking the borrowed ten off the next place"
                                                         : "taking the smaller digit from the larger in each place");
        const std::int64_t m = SlippedDifference(O, R, keepBorrow);
        if (mistake == how) put(m, O);
        if (mistake == how + overReduced) put(m, R);
        if (mistake == how + ", then" + swapped)
            for (std::int64_t x : Swaps(m)) put(x, O);
        // A price copied so, the markdown then subtracted from it so.
        for (std::int64_t r : Swaps(R))
            if (mistake == "the reduced price" + swapped + ", and " + how && r < O)
                put(SlippedDifference(O, r, keepBorrow), O);
        for (std::int64_t o : Swaps(O)) {
            if (mistake == "the original price" + swapped + ", and " + how && o > R)
                put(SlippedDifference(o, R, keepBorrow), o);
            if (mistake == how + ", and divided by the original price" + swapped) put(m, o);
        }
    }
    for (std::int64_t m : Swaps(O - R)) {
        if (mistake == "the markdown" + swapped) put(m, O);
        if (mistake == "the markdown" + swapped + " and divided by the reduced price") put(m, R);
    }
    for (std::int64_t r : Swaps(R)) {
        if (mistake == "the reduced price" + swapped) put(O - r, O);
        if (mistake == "the markdown divided by the reduced price" + swapped) put(O - R, r);
        if (mistake == "the reduced price" + swapped + ", the markdown divided by it") put(O - r, r);
        if (mistake == "the reduced price" + swapped + ", and the markdown found from it copied so too" && r < O)
            for (std::int64_t m : Swaps(O - r)) put(m, O);
    }
    // (The original price as printed, with its cents.)
    for (std::int64_t o : Swaps(O)) {
        if (mistake == "the original price" + swapped) put(o - R, o);
        if (mistake == "the markdown divided by the original price" + swapped) put(O - R, o);
        for (std::int64_t m : Swaps(O - R))
            if (mistake == "the markdown" + swapped + " and divided by the original price copied so too") put(m, o);
        if (mistake == "the original price" + swapped + ", the markdown divided by the reduced price") put(o - R, R);
        if (mistake == "the original price" + swapped + ", and the markdown found from it copied so too" && o > R)
            for (std::int64_t m : Swaps(o - R)) put(m, o);
        for (std::int64_t r : Swaps(R)) {
            if (mistake == "the original and the reduced price both" + swapped) put(o - r, o);
            if (mistake ==
                    "the original and the reduced price both" + swapped + ", the markdown divided by the reduced price" &&
                o % 100 == 0)
                put(o - r, r);
        }
    }
    return out;
}

// The original price from the reduced price (cents) and the markdown
// percent under a named wrong way of working back, in cents, unrounded;
// `rest` the reduced price's percent the student works with.
double originalUnder(const std::string& mistake, std::int64_t reduced, int percent, int rest) {
    const double R = reduced / 100.0, m = percent / 100.0, r = rest / 100.0;
    double x = -1;
    if (mistake == "the markdown percent added to the reduced price") x = R * (1 + m);
    if (mistake == "the reduced price's percent added to it") x = R * (1 + r);
    if (mistake == "the markdown percent added as dollars") x = R + percent;
    if (mistake == "the reduced price divided by the markdown percent") x = R / m;
    if (mistake == "the reduced price's percent taken as the price") x = rest;
    if (mistake == "the reduced price divided by its percent twice") x = R / (r * r);
    return 100 * x;
}
double originalUnder(const std::string& mistake, std::int64_t reduced, int percent) {
    return originalUnder(mistake, reduced, percent, 100 - percent);
}

// The type 2 prices (cents, unrounded) a slip named `mistake` gives from
// the reduced price (cents) and the markdown percent: a wrong way of
// working back alone, or a copying slip alone or with a wrong way after
// ", and "; empty for another name.
std::vector<double> OriginalsUnder(const std::string& mistake, std::int64_t reduced, int percent) {
    const std::string swapped = " copied with two digits swapped";
    std::vector<double> under;
    if (const double x = originalUnder(mistake, reduced, percent); x > 0) under.push_back(x);
    if (mistake == "the original price found, then" + swapped) {
        for (std::int64_t o : Swaps(DivRound(100 * reduced, 100 - percent) / 100)) under.push_back(100.0 * double(o));
        return under;
    }
    if (mistake == "the reduced price and the markdown percent both" + swapped)
        for (std::int64_t r : Swaps(reduced))
            for (std::int64_t q : Swaps(percent))
                if (q < 100) under.push_back(100.0 * double(r) / double(100 - q));
    if (mistake == "the reduced price and its percent both" + swapped)
        for (std::int64_t r : Swaps(reduced))
            for (std::int64_t q : Swaps(100 - percent)) under.push_back(100.0 * double(r) / double(q));
    const size_t cut = mistake.find(", and ");
    const std::string copy = mistake.substr(0, cut), way = cut == std::string::npos ? "" : mistake.substr(cut + 6);
    struct Worked {
        std::int64_t reduced;
        int percent, rest;
    };
    std::vector<Worked> from;
    if (copy == "the reduced price" + swapped)
        for (std::int64_t r : Swaps(reduced)) from.push_back({r, percent, 100 - percent});
    if (copy == "the markdown percent" + swapped)
        for (std::int64_t q : Swaps(percent))
            if (q < 100) from.push_back({reduced, int(q), 100 - int(q)});
    if (copy == "the reduced price's percent" + swapped)
        for (std::int64_t q : Swaps(100 - percent)) from.push_back({reduced, percent, int(q)});
    for (const Worked& w : from)
        under.push_back(way.empty() ? 100.0 * double(w.reduced) / w.rest
                                    : originalUnder(way, w.reduced, w.percent, w.rest));
    return under;
}

// Whether a type 2 price (cents) is one the slip named `mistake` gives
// from the reduced price (cents) and the markdown percent: rounded to the
// dollar (either way at a half), or with the price's cents dropped, or
// found and then copied with two digits swapped.
bool NamedOriginal(std::string mistake, std::int64_t shown, std::int64_t reduced, int percent) {
    auto endsWith = [&mistake](const std::string& tail) {
        return mistake.size() > tail.size() && mistake.compare(mistake.size() - tail.size(), tail.size(), tail) == 0;
    };
    const std::string dropped = ", and the price's cents dropped",
                      thenCopied = ", then the price copied with two digits swapped";
    if (endsWith(dropped)) {
        mistake.resize(mistake.size() - dropped.size());
        for (double x : OriginalsUnder(mistake, reduced, percent))
            if (x > 0 && shown == 100 * std::int64_t(std::floor(x / 100 + 1e-9))) return true;
        return false;
    }
    if (endsWith(thenCopied)) {
        mistake.resize(mistake.size() - thenCopied.size());
        for (double x : OriginalsUnder(mistake, reduced, percent))
            for (std::int64_t o : Swaps(std::llround(x / 100)))
                if (x > 0 && shown == 100 * o) return true;
        return false;
    }
    for (double x : OriginalsUnder(mistake, reduced, percent))
        if (x > 0 && std::fabs(double(shown) - x) <= 50.001) return true;
    return false;
}

// Whether an amount (cents) is an original price some store's item can
// have: whole dollars within one of the stores' price ranges.
bool StorePrice(std::int64_t shown) {
    const std::int64_t d = shown / 100;
    return shown % 100 == 0 && ((d >= 50 && d <= 80) || (d >= 90 && d <= 110) || (d >= 120 && d <= 150));
}

// The losses (in cents, no absolute loss -1) a named mistake gives on a
// type 3 problem: original price P, markdown percent m, cost C, expense
// percent e; {-2, -2} for a name no mistake has.
std::pair<double, double> lossesUnder(std::string mistake, double P, int m, double C, int e) {
    const double R = P * (100 - m) / 100, f = e / 100.0, B = C * (1 + f);
    // The reduced price a student reaches taking the markdown of the
    // reduced price.
    const double R2 = P / (1 + m / 100.0);
    const std::string checked = ", and the cost checked against the original price (no absolute loss)";
    const std::string reversed = ", and the reduced price less the cost taken as an absolute loss";
    int absoluteMistake = 0;  // 1 none shown, 2 the reduced price less the cost
    auto endsWith = [&](const std::string& tail) {
        return mistake.size() > tail.size() && mistake.compare(mistake.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith(checked)) {
        absoluteMistake = 1;
        mistake.resize(mistake.size() - checked.size());
    } else if (endsWith(reversed)) {
        absoluteMistake = 2;
        mistake.resize(mistake.size() - reversed.size());
    }
    double oper = -2, reduced = R;
    if (mistake == "the expenses taken of the reduced price") oper = C + R * f - R;
    if (mistake == "the breakeven point worked up from the reduced price") oper = R * f;
    if (mistake == "the breakeven point less the cost taken as the operating loss") oper = C * f;
    if (mistake == "the expenses taken as a percent of the breakeven point") oper = C / (1 - f) - R;
    if (mistake == "the expenses taken of the original price") oper = C + P * f - R;
    if (mistake == "the markdown percent used for the expense percent") oper = C * (1 + m / 100.0) - R;
    if (mistake == "the markdown taken as the operating loss") oper = P - R;
    if (mistake == "the absolute loss added to the operating loss") oper = B - R + (C - R);
    if (mistake == "the markdown taken as a percent of the reduced price") {
        reduced = R2;
        oper = B - R2;
    }
    if (mistake == "the markdown taken as a percent of the reduced price, the expenses of that price") {
        reduced = R2;
        oper = C + R2 * f - R2;
    }
    if (mistake == "the markdown taken as a percent of the reduced price, the expenses of the original price") {
        reduced = R2;
        oper = C + P * f - R2;
    }
    if (mistake == "the cost checked against the original price (no absolute loss)") {
        oper = B - R;
        absoluteMistake = 1;
    }
    if (mistake == "the reduced price less the cost taken as an absolute loss") {
        oper = B - R;
        absoluteMistake = 2;
    }
    if (oper == -2) return {-2, -2};
    const double absolute = absoluteMistake == 1   ? -1
                            : absoluteMistake == 2 ? reduced - C
                            : C > reduced          ? C - reduced
                                                   : -1;
    return {100 * oper, absolute < 0 ? -1 : 100 * absolute};
}
}  // namespace

class TestSellingMarkdown : public QObject {
    Q_OBJECT
private slots:
    void allSeeds_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("markdown percent") << 1;
        QTest::newRow("original price") << 2;
        QTest::newRow("losses") << 3;
    }
    void allSeeds() {
        QFETCH(int, type);
        Markdown lesson;
        int count = 0, noAbsoluteLoss = 0, maxCostDraws = 0, named = 0, overReducedSets = 0;
        std::set<int> percents;
        for (int seed = 0; seed <= 32766; ++seed) {
            UseSeed(seed);
            Visit v;
            lesson.InitData();
            lesson.GenerateProblem(v);
            lesson.MakeChoices(v);
            if (v.ProblemType != type) continue;
            ++count;
            const QByteArray where = "seed " + QByteArray::number(seed);
            QCOMPARE(v.CorrectChoice, 1);
            const std::string statement = lesson.Statement(type);
            const selling::Solution sol = lesson.BuildSolution(type);
            const std::vector<std::string> wiper = sol.Texts(solution::Action::WiperText);
            const auto a = AmountsIn(statement);
            const auto pc = PercentsIn(statement);
            if (type == 1) {
                // Shown: the original and the reduced price.
                QVERIFY2(a.size() == 2 && a[0] % 100 == 0, where);
                const std::int64_t percent = DivRound(100 * (a[0] - a[1]), a[0]);
                percents.insert(int(percent));
                QCOMPARE(v.Choices[1], std::to_string(percent) + "%");
                // The others are the other percents the lesson draws, or in
                // some sets two of them and the markdown over the reduced
                // price (to the whole percent), which no key is.
                std::set<int> shown;
                for (int k = 1; k <= 4; ++k) shown.insert(PercentsIn(v.Choices[size_t(k)]).at(0));
                if (shown != std::set<int>{25, 30, 35, 40}) {
                    const int overReduced = int(DivRound(100 * (a[0] - a[1]), a[1]));
                    QVERIFY2(shown.size() == 4 && shown.count(overReduced) && overReduced % 5 != 0, where);
                    QCOMPARE(v.ChoiceMistakes[4], std::string("the markdown divided by the reduced price"));
                    QCOMPARE(PercentsIn(v.Choices[4]).at(0), overReduced);
                    ++overReducedSets;
                }
                // A percent named by a slip is one that slip gives.
                for (int k = 2; k <= 4; ++k) {
                    const std::string& mistake = v.ChoiceMistakes[size_t(k)];
                    if (mistake.find("copied") != std::string::npos || mistake.find("subtracted") != std::string::npos)
                        QVERIFY2(percentsUnder(mistake, a[0], a[1]).count(PercentsIn(v.Choices[size_t(k)]).at(0)),
                                 where + " " + mistake.c_str());
                }
                QCOMPARE(wiper.back(), "The markdown is " + std::to_string(percent) + "% of the original price.");
            } else if (type == 2) {
                // Shown: the reduced price and the markdown percent.
                QVERIFY2(a.size() == 1 && pc.size() == 1, where);
                const std::int64_t original = DivRound(100 * a[0], 100 - pc[0]);
                QCOMPARE(v.Choices[1], Money(original));
                // The others are the original price worked back a named wrong
                // way, or spread: another price some store's item can have;
                // in whole dollars, above the reduced price and no higher
                // than any store's prices go.
                for (int k = 2; k <= 4; ++k) {
                    const std::int64_t x = AmountsIn(v.Choices[size_t(k)]).at(0);
                    const std::string& mistake = v.ChoiceMistakes[size_t(k)];
                    QVERIFY2(x % 100 == 0 && x > a[0] && x <= 15000, where);
                    // (Rounded to the dollar either way at a half.)
                    QVERIFY2(mistake == kSpreadChoice ? StorePrice(x) : NamedOriginal(mistake, x, a[0], pc[0]),
                             where + " " + mistake.c_str());
                }
                QCOMPARE(wiper.back(), "The original price is " + Money(original) + ".");
            } else {
                // Shown: the original price, the markdown percent, the cost
                // and the operating expenses as a percent of cost.
                QVERIFY2(a.size() == 2 && pc.size() == 2, where);
                const std::int64_t original = a[0], cost = a[1];
                const int m = pc[0], e = pc[1];
                QVERIFY2(e <= 70, where);
                const std::int64_t reduced = original * (100 - m) / 100;
                const std::int64_t breakeven = cost + DivRound(cost * e, 100);
                const std::int64_t oper = breakeven - reduced;
                const std::int64_t absolute = cost > reduced ? cost - reduced : -1;
                noAbsoluteLoss += absolute < 0;
                maxCostDraws = std::max(maxCostDraws, lesson.p.costDraws);
                QVERIFY2(oper > 0, where);
                QVERIFY2(losses(v.Choices[1]) == std::make_pair(oper, absolute), where);
                // Four different answers, each an operating loss with no
                // absolute loss above it: the losses a named mistake gives,
                // else (the spread) those of another cost at the expense
                // percent shown, where the key's operating loss lies. An
                // absolute loss of $0.00 would be no loss.
                std::set<std::pair<std::int64_t, std::int64_t>> said;
                for (int k = 1; k <= 4; ++k) {
                    const auto l = losses(v.Choices[size_t(k)]);
                    const std::string& mistake = v.ChoiceMistakes[size_t(k)];
                    const QByteArray what = where + " " + v.Choices[size_t(k)].c_str() + " " + mistake.c_str();
                    QVERIFY2(l.first > 0 && l.second != 0 && l.second <= l.first, what);
                    said.insert(l);
                    if (k == 1) continue;
                    if (!mistake.empty() && mistake != kSpreadChoice) {
                        // (Each step rounded to the cent: a cent or two either way.)
                        const auto [o, b] = lossesUnder(mistake, original / 100.0, m, cost / 100.0, e);
                        QVERIFY2(o != -2, what);
                        QVERIFY2(std::fabs(l.first - o) <= 2.001, what);
                        QVERIFY2((l.second < 0) == (b < 0) && std::fabs(l.second - b) <= 2.001, what);
                        ++named;
                        continue;
                    }
                    auto breakevenOf = [e](std::int64_t c) { return c + DivRound(c * e, 100); };
                    const std::int64_t shownBreakeven = l.first + reduced;
                    bool worked = false;
                    if (l.second > 0) {
                        worked = breakevenOf(reduced + l.second) == shownBreakeven;
                    } else {
                        const std::int64_t c = DivRound(100 * shownBreakeven, 100 + e);
                        for (std::int64_t x = c - 2; x <= c + 2; ++x)
                            worked = worked || (x <= reduced && breakevenOf(x) == shownBreakeven);
                    }
                    const bool wholeKey = oper % 100 == 0 || (absolute > 0 && absolute % 100 == 0);
                    if (worked && (wholeKey || (l.first >= 1000 - cost / 200 - 1 && l.first <= 1500 + cost / 200 + 1)))
                        continue;
                    // Else a value of a set moved onto the key: its
                    // absolute loss one the set can show (the key's, none,
                    // or one a mistake on the reduced price or the absolute
                    // loss gives).
                    const std::int64_t reduced2 = DivRound(100 * original, 100 + m);
                    bool shown = l.second == absolute || l.second < 0;
                    for (std::int64_t a : {reduced - cost, cost - reduced2, reduced2 - cost})
                        shown = shown || (a > 0 && std::llabs(l.second - a) <= 2);
                    QVERIFY2(shown, what);
                }
                QVERIFY2(said.size() == 4, where + " " + v.Choices[2].c_str());
                const auto lines = sol.Texts(solution::Action::Wrap, true);
                const std::string L = Money(oper);
                QVERIFY2(std::find(lines.begin(), lines.end(), L) != lines.end(), where);
                if (absolute >= 0)
                    QCOMPARE(lines.back(), Money(absolute));
                else
                    QCOMPARE(sol.steps.back().back().text, std::string("Absolute loss:    None"));
                QCOMPARE(int(sol.steps.size()), 20);
            }
            if (type != 3)
                QVERIFY2(buyingcheck::FourDistinct(v.Choices[1], v.Choices[2], v.Choices[3], v.Choices[4]), where);
            QVERIFY2(choiceform::KeyStandsOut(v.Choices).empty(),
                     where + ": " + choiceform::KeyStandsOut(v.Choices).c_str());
        }
        QVERIFY(count > 10000);
        if (type == 1) QCOMPARE(percents, (std::set<int>{25, 30, 35, 40}));
        // The markdown over the reduced price in some sets, not in most.
        if (type == 1)
            QVERIFY2(overReducedSets > count / 20 && overReducedSets < count / 5, QByteArray::number(overReducedSets));
        if (type == 3) {
            QVERIFY(noAbsoluteLoss > 100 && noAbsoluteLoss < count - 100);
            // Three in five distractors from a named mistake (a set moved
            // onto the key from another place names few).
            QVERIFY2(named >= 0.6 * 3 * count, QByteArray::number(named) + " of " + QByteArray::number(3 * count));
        }
        QVERIFY2(maxCostDraws < selling::kMaxRedraws, "the cost redraw bound was reached");
    }

    // $72 marked down 30%: reduced price $50.40, markdown $21.60, 0.3.
    void markdownOf72() {
        Markdown lesson;
        lesson.InitData();
        lesson.p.store = 1;
        lesson.p.item = 1;
        lesson.p.original = 72;
        lesson.p.percent = 30;
        lesson.p.reduced = 50.40;
        lesson.p.markdown = 21.60;
        QCOMPARE(lesson.Statement(1),
                 std::string("Dave's Automotive has marked down a car tire from $72.00 to $50.40.  "
                             "Find the percent of markdown on the original price."));
        const selling::Solution sol = lesson.BuildSolution(1);
        QCOMPARE(int(sol.steps.size()), 12);
        QCOMPARE(sol.wiperRow, 19.0);
        QCOMPARE(sol.Texts(solution::Action::Wrap, true), (std::vector<std::string>{"= $72.00 - $50.40", "= $21.60"}));
        QCOMPARE(sol.steps[9].back().text, std::string("0.3"));
    }

    // A reduced price of $90.00 after a 40% markdown: $150.00.
    void originalOf90() {
        Markdown lesson;
        lesson.InitData();
        lesson.p.original = 150;
        lesson.p.percent = 40;
        lesson.p.reduced = 90;
        const selling::Solution sol = lesson.BuildSolution(2);
        QCOMPARE(int(sol.steps.size()), 5);
        QCOMPARE(sol.wiperRow, 20.0);
        QCOMPARE(sol.steps[2].back().text, std::string("$90.00"));
        QCOMPARE(sol.steps[2].back().text2, std::string("0.6"));
        QCOMPARE(sol.steps[3].back().text, std::string(" = $150.00"));
    }

    // $64 marked down 35%, cost $44.05, expenses 22% of cost.
    void losses64() {
        Markdown lesson;
        lesson.InitData();
        lesson.p.original = 64;
        lesson.p.percent = 35;
        lesson.p.reduced = 41.60;
        lesson.SetLosses(44.05, 22);
        QCOMPARE(lesson.p.breakeven, 53.74);
        QCOMPARE(lesson.p.expenses, 9.69);
        QCOMPARE(lesson.p.operatingLoss, 12.14);
        QCOMPARE(lesson.p.absoluteLoss, 2.45);
        QCOMPARE(Markdown::LossText(12.14, 2.45), std::string("Oper. Loss: $12.14   Absolute Loss: $2.45"));
        QCOMPARE(Markdown::LossText(12.14, 0), std::string("Oper. Loss: $12.14   Absolute Loss: None"));
        // The cost equal to the reduced price: no absolute loss.
        lesson.SetLosses(41.60, 30);
        QCOMPARE(lesson.p.absoluteLoss, 0.0);
        QCOMPARE(lesson.BuildSolution(3).steps.back().back().text, std::string("Absolute loss:    None"));
    }
};

TESS_TEST_MAIN(TestSellingMarkdown)
#include "test_selling_markdown.moc"
