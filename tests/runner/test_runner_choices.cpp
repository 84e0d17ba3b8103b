// How distractors are drawn: the key's rank among the choices is uniform,
// every value keeps to the type's grid and bounds, choices are distinct and
// written like the key, a small set of key values gives its distractors with
// its own weights, and a seed gives the same choices every time.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <span>

#include "platform/authoring.h"
#include "platform/random.h"
#include "runner/choice_listing.h"
#include "runner/choices.h"
#include "runner/money_choices.h"
#include "runner/random.h"
#include "runner/seeds.h"
#include "runner/set_checks.h"
#include "support/testmain.h"

namespace {

// The key's rank (0: smallest) among itself and its distractors.
int RankOf(double key, const std::vector<double>& values) {
    int below = 0;
    for (double v : values) below += v < key ? 1 : 0;
    return below;
}

// The key's ranks counted over `n` sets, as a failure shows them.
QString RankCounts(const std::array<int, 4>& ranks, int n) {
    return QString("ranks %1 %2 %3 %4 of %5").arg(ranks[0]).arg(ranks[1]).arg(ranks[2]).arg(ranks[3]).arg(n);
}

// Every rank in a quarter of the `n` sets, give or take 4 points.
bool RanksAlike(const std::array<int, 4>& ranks, int n) {
    return std::all_of(ranks.begin(), ranks.end(), [n](int r) { return std::abs(double(r) / n - 0.25) < 0.04; });
}

double Cents(double x) { return std::round(x * 100); }

// The three distractors MistakeChoices draws from seed `seed` for a key of
// $100 written in cents, as amounts in the order of their slots; empty
// where two of the four choices show one value.
std::vector<double> DistractorsOf100(int seed, const Mistakes& mistakes, const MistakeOptions& o) {
    UseSeed(seed);
    ChoiceTexts c{};
    ChoiceNames names{};
    MistakeChoices(
        c, names, 100, mistakes, [](double x) { return FormatMoneyCents(x); }, o);
    if (HasDuplicateChoices(4, c)) return {};
    std::vector<double> shown;
    for (int j = 2; j <= 4; ++j) shown.push_back(std::stod(c[size_t(j)].substr(1)));
    return shown;
}

using AmountPool = std::vector<std::pair<double, double>>;

}  // namespace

class TestRunnerChoices : public QObject {
    Q_OBJECT
private slots:
    void keyRankUniform_data() {
        QTest::addColumn<double>("key");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("step");
        QTest::newRow("money, ratio 1.4") << 1234.56 << 0 << 1.4 << 0.01;
        QTest::newRow("principal in $500 steps") << 12000.0 << 1 << 8000.0 << 500.0;
        QTest::newRow("rate in quarter percents") << 8.25 << 1 << 6.0 << 0.25;
        QTest::newRow("small whole count") << 9.0 << 1 << 9.0 << 1.0;
    }
    void keyRankUniform() {
        QFETCH(double, key);
        QFETCH(int, scale);
        QFETCH(double, width);
        QFETCH(double, step);
        ChoiceSpread s;
        s.scale = scale == 0 ? ChoiceSpread::Scale::Ratio : ChoiceSpread::Scale::Amount;
        s.width = width;
        s.step = step;
        std::array<int, 4> ranks{};
        const int n = 20000;
        for (int seed = 0; seed < n; ++seed) {
            UseSeed(seed);
            const auto values = SpreadValues(key, s, 3);
            QCOMPARE(int(values.size()), 3);
            ++ranks[size_t(RankOf(key, values))];
            for (double v : values) {
                QVERIFY(v != key);
                QVERIFY2(std::fabs(v / step - std::round(v / step)) < 1e-6, qPrintable(QString::number(v)));
                QVERIFY(v > 0);
            }
        }
        for (int r = 0; r < 4; ++r)
            QVERIFY2(std::abs(ranks[size_t(r)] - n / 4) < n / 40,
                     qPrintable(QString("rank %1: %2 of %3").arg(r).arg(ranks[size_t(r)]).arg(n)));
    }

    void gridsAndBounds() {
        UseSeed(7);
        ChoiceSpread fromKey;
        fromKey.step = 1;
        fromKey.stepFromKey = true;
        for (double v : SpreadValues(1234.56, fromKey, 3)) QCOMPARE(std::fmod(Cents(v), 100.0), 56.0);

        // Against a whole key a cent grid becomes whole dollars, unless kept.
        ChoiceSpread cents;
        for (double v : SpreadValues(1200, cents, 3)) QCOMPARE(v, std::round(v));
        cents.keepStep = true;
        int whole = 0;
        for (int seed = 0; seed < 50; ++seed) {
            UseSeed(seed);
            for (double v : SpreadValues(1200, cents, 3)) whole += v == std::round(v) ? 1 : 0;
        }
        QVERIFY(whole < 10);

        // Bounds and the values keys can take.
        ChoiceSpread bounded;
        bounded.scale = ChoiceSpread::Scale::Amount;
        bounded.width = 40;
        bounded.step = 5;
        bounded.low = 10;
        bounded.high = 60;
        const auto tens = [](double v) { return std::fmod(v, 10) == 0; };
        bounded.keyCanBe = ValueTest<bool>(tens);
        for (int seed = 0; seed < 200; ++seed) {
            UseSeed(seed);
            for (double v : SpreadValues(20, bounded, 3)) {
                QVERIFY(v >= 10 && v <= 60 && v != 20);
                QCOMPARE(std::fmod(v, 10.0), 0.0);
            }
        }
        // A window that cannot give enough: the nearest free values.
        bounded.high = 40;
        UseSeed(3);
        auto values = SpreadValues(20, bounded, 3);
        std::sort(values.begin(), values.end());
        QCOMPARE(values, (std::vector<double>{10, 30, 40}));
        bounded.high = 30;
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, SpreadValues(20, bounded, 3));
    }

    void choicesDistinctAndAlike() {
        // "$45.10" and "$45.1" show one value; a distractor of "$45.00" is not
        // written like a key with cents; avoided values are never shown.
        auto format = [](double v) { return "$" + FixedDecimals(v, 2); };
        ChoiceSpread s;
        s.scale = ChoiceSpread::Scale::Amount;
        s.width = 0.5;
        s.step = 0.05;
        s.keepStep = true;
        for (int seed = 0; seed < 300; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            SpreadChoices(c, 45.10, s, format, 4, {"$45.15"});
            QCOMPARE(c[1], std::string("$45.10"));
            QVERIFY(!HasDuplicateChoices(4, c));
            for (int k = 2; k <= 4; ++k) {
                QVERIFY(c[size_t(k)] != "$45.15");
                QVERIFY(c[size_t(k)].substr(c[size_t(k)].size() - 3) != ".00");
            }
            UseSeed(seed);
            ChoiceTexts again{};
            SpreadChoices(again, 45.10, s, format, 4, {"$45.15"});
            QCOMPARE(again, c);
        }
    }

    // A keep chance given as a plain function with its data draws as the
    // same chance given as a callable object (the draws after included),
    // and a value it never keeps is never shown.
    void keepChanceAsFunction() {
        auto format = [](double v) { return "$" + FixedDecimals(v, 2); };
        // Odd multiples of 0.05 kept half the time, multiples of 0.25 never.
        static const auto chance = [](const void*, double x) {
            const long long k = std::llround(x / 0.05);
            return k % 5 == 0 ? 0.0 : k % 2 == 1 ? 0.5 : 1.0;
        };
        const auto asObject = [](double x) { return chance(nullptr, x); };
        for (int seed = 0; seed < 300; ++seed) {
            std::array<ChoiceTexts, 2> c{};
            std::array<double, 2> after{};
            for (int way = 0; way < 2; ++way) {
                ChoiceSpread s;
                s.scale = ChoiceSpread::Scale::Amount;
                s.width = 0.6;
                s.step = 0.05;
                s.keepStep = true;
                if (way == 0) {
                    s.keepChance = ValueTest<double>(asObject);
                } else {
                    s.keepChance = {chance, nullptr};
                }
                UseSeed(seed);
                SpreadChoices(c[size_t(way)], 45.10, s, format);
                after[size_t(way)] = NextRandom();
            }
            QCOMPARE(c[1], c[0]);
            QCOMPARE(after[1], after[0]);
            for (int k = 2; k <= 4; ++k)
                QVERIFY2(chance(nullptr, std::stod(c[0][size_t(k)].substr(1))) > 0, c[0][size_t(k)].c_str());
        }
    }

    void poolWeights() {
        // Keys 6, 9, 15 and 18 months equally often: every other value as
        // often as a distractor; 6 twice as often as a key gives 6 twice the
        // share of distractors.
        auto months = [](double v) { return std::to_string(int(v)) + " months"; };
        std::map<std::string, int> shown;
        for (int seed = 0; seed < 3000; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            PoolChoices(c, 9, {{6, 2}, {9, 1}, {12, 1}, {15, 1}, {18, 1}}, months, 4);
            QCOMPARE(c[1], std::string("9 months"));
            QVERIFY(!HasDuplicateChoices(4, c));
            for (int k = 2; k <= 4; ++k) ++shown[c[size_t(k)]];
        }
        QCOMPARE(shown.count("9 months"), size_t(0));
        QVERIFY(shown["6 months"] > shown["12 months"]);
        QVERIFY(std::abs(shown["12 months"] - shown["18 months"]) < 200);
        ChoiceTexts c{};
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, PoolChoices(c, 9, {{6, 1}, {9, 1}, {12, 1}}, months, 4));
    }

    void amountPoolsAsPools_data() {
        QTest::addColumn<double>("key");
        QTest::addColumn<AmountPool>("pool");
        using Pool = AmountPool;
        QTest::newRow("distinct") << 45.5 << Pool{{12.25, 1}, {45.5, 1}, {60, 2}, {1234.56, 1}, {7, 0.5}};
        // An amount listed twice takes both weights; the key's amount listed
        // again, and amounts of no weight, are never shown.
        QTest::newRow("repeated") << 300.0 << Pool{{310, 1},   {300, 2}, {310, 1}, {0.99, 0},
                                                   {12000, 3}, {300, 1}, {5, 1},   {0.99, 1}};
        QTest::newRow("whole dollars") << 1500.0 << Pool{{1500, 1}, {1501, 1}, {1499, 1}, {15000, 1}, {150, 1}};
    }

    void amountPoolsAsPools() {
        // Written only where shown, the amounts give the same choices and
        // the same draws as the pool written out whole.
        QFETCH(double, key);
        QFETCH(AmountPool, pool);
        auto money = [](double x) { return FormatMoneyCents(x); };
        for (int seed = 0; seed < 500; ++seed) {
            ChoiceTexts whole{}, shown{};
            UseSeed(seed);
            PoolChoices(whole, key, pool, money);
            const double nextWhole = NextRandom();
            UseSeed(seed);
            PoolAmountChoices(shown, key, pool, money);
            QCOMPARE(shown, whole);
            QCOMPARE(NextRandom(), nextWhole);
        }
        ChoiceTexts c{};
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError,
                                 PoolAmountChoices(c, 1, {{1, 1}, {2, 1}, {2, 3}, {3, 0}}, money));
    }

    void evenPoolSets() {
        // Four even shares of eight values: every set holds the key and
        // three other values of the pool, all of them over the seeds.
        const PoolShares shares{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}};
        const EvenPool pool(shares);
        std::set<double> seen;
        for (int seed = 0; seed < 300; ++seed) {
            UseSeed(seed);
            std::array<double, 3> out{};
            QVERIFY(EvenPoolValues(5, pool, out));
            std::set<double> distinct(out.begin(), out.end());
            QCOMPARE(distinct.size(), size_t(3));
            QVERIFY(!distinct.count(5));
            for (double x : out) QVERIFY(x >= 1 && x <= 8 && x == std::floor(x));
            seen.insert(out.begin(), out.end());
        }
        QCOMPARE(seen.size(), size_t(7));

        // No set: a share above a quarter of all draws nothing; a key outside
        // the pool takes all 200 sets' draws (the order's and the start's).
        std::array<double, 3> out{-1, -1, -1};
        UseSeed(7);
        const double fresh = NextRandom();
        UseSeed(7);
        QVERIFY(!EvenPoolValues(1, EvenPool({{1, 4}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}), out));
        QCOMPARE(NextRandom(), fresh);
        QCOMPARE(out[0], -1.0);
        UseSeed(7);
        for (int k = 0; k < 200 * 8; ++k) NextRandom();
        const double after = NextRandom();
        UseSeed(7);
        QVERIFY(!EvenPoolValues(9, pool, out));
        QCOMPARE(NextRandom(), after);

        // The program's generator, stepped in place, draws the same sets as
        // any source handing out the same values: pools of odd and even
        // sizes, keys of small and large shares (many sets passing them by).
        const std::vector<PoolShares> pools{
            {{10, 1}, {20, 2}, {30, 1}, {40, 3}, {50, 1}, {60, 2}, {70, 1}},
            {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 3}, {7, 1}, {8, 1}, {9, 2}, {10, 1}, {11, 1}, {12, 1}},
            {{100, 0.5}, {200, 1}, {300, 1}, {400, 1}, {500, 1}}};
        for (const PoolShares& s : pools) {
            const EvenPool even(s);
            for (const auto& [key, share] : s)
                for (int seed = 0; seed < 40; ++seed) {
                    std::array<double, 3> own{}, scripted{};
                    UseSeed(seed);
                    const bool ownHeld = EvenPoolValues(key, even, own);
                    const double ownNext = NextRandom();
                    plat::Generator replay;
                    replay.restart(seed);
                    plat::ScriptedRandom values;
                    for (int k = 0; k < 201 * int(s.size() + 1); ++k) values.push(replay.next());
                    plat::setRandomSource(&values);
                    const bool scriptedHeld = EvenPoolValues(key, even, scripted);
                    const double scriptedNext = NextRandom();
                    plat::setRandomSource(nullptr);
                    QCOMPARE(ownHeld, scriptedHeld);
                    if (ownHeld) QCOMPARE(own, scripted);
                    QCOMPARE(ownNext, scriptedNext);
                }
        }
    }

    // Distractors from named mistakes: each choice shows the value of the
    // mistake it names, none lies outside the statement's bounds or repeats
    // the key or another choice, and the key's rank is uniform whether a side
    // has mistakes enough or is filled with spread values on that side.
    void mistakeChoices_data() {
        QTest::addColumn<double>("key");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("spreadAllowed");  // a side lacks mistakes for some ranks
        QTest::newRow("three each side") << 100.0 << QList<double>{90, 95, 97, 103, 105, 110} << 0.0 << 1e300 << false;
        QTest::newRow("two below, four above, one repeating the key, one out of bounds")
            << 100.0 << QList<double>{92, 96, 100, 104, 106, 108, 111, 300} << 0.0 << 200.0 << true;
        QTest::newRow("none above the key's bound") << 100.0 << QList<double>{80, 90, 95, 97} << 50.0 << 100.0 << false;
    }
    void mistakeChoices() {
        QFETCH(double, key);
        QFETCH(QList<double>, values);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, spreadAllowed);
        Mistakes mistakes;
        for (double v : values) mistakes.emplace_back("mistake " + std::to_string(int(v)), v);
        MistakeOptions o;
        o.low = low;
        o.high = high;
        o.spread.width = 1.25;
        auto format = [](double x) { return FormatMoneyCents(x); };
        const int n = 8000;
        std::array<int, 4> ranks{};
        int spread = 0;
        for (int seed = 0; seed < n; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            MistakeChoices(c, names, key, mistakes, format, o);
            QCOMPARE(c[1], format(key));
            QVERIFY(names[1].empty());
            QVERIFY(!HasDuplicateChoices(4, c));
            std::vector<double> shown;
            for (int j = 2; j <= 4; ++j) {
                const double v = std::stod(c[size_t(j)].substr(1));
                shown.push_back(v);
                QVERIFY2(v >= low && v <= high && v != key, c[size_t(j)].c_str());
                if (names[size_t(j)] == kSpreadChoice) {
                    ++spread;
                } else {
                    QCOMPARE(c[size_t(j)], format(std::stod(names[size_t(j)].substr(8))));
                    QVERIFY(values.contains(v));
                }
            }
            ++ranks[size_t(RankOf(key, shown))];
            // The same seed, the same choices.
            if (seed % 1000 == 0) {
                UseSeed(seed);
                ChoiceTexts again{};
                ChoiceNames againNames{};
                MistakeChoices(again, againNames, key, mistakes, format, o);
                QCOMPARE(again, c);
                QCOMPARE(againNames, names);
            }
        }
        QCOMPARE(spread > 0, spreadAllowed);
        if (high > key)
            for (int r = 0; r < 4; ++r)
                QVERIFY2(std::abs(ranks[size_t(r)] - n / 4) < n / 40,
                         qPrintable(QString("rank %1: %2 of %3").arg(r).arg(ranks[size_t(r)]).arg(n)));
        else
            QCOMPARE(ranks[3], n);  // no room above: the key is the largest
    }

    // What a type may shut out: a mistake outside the band around the key,
    // one that is a whole or half percent change of the key (either way),
    // and a second mistake of a family beside the first.
    // Amounts written by FormatMoney or FormatMoneyCents are tested by their
    // cents, any other format by its text: both give the same choices.
    void mistakeFilters_data() {
        QTest::addColumn<bool>("cents");
        QTest::newRow("FormatMoney") << false;
        QTest::newRow("FormatMoneyCents") << true;
    }
    void mistakeFilters() {
        QFETCH(bool, cents);
        const std::function<std::string(double)> byCents =
            cents ? std::function<std::string(double)>(FormatMoneyCents) : FormatMoney;
        const std::function<std::string(double)> byText = [cents](double x) {
            return cents ? FormatMoneyCents(x) : FormatMoney(x);
        };
        for (int seed = 0; seed < 500; ++seed) {
            Mistakes mistakes{{"far", 300},
                              {"fifth off", 800},
                              {"half up", 1005},
                              {"plain 1", 937},
                              {"plain 4", 927.43},
                              {"plain 2", 1067.5},
                              {"plain 3", 1121},
                              {"one less", 961},
                              {"one more", 1041},
                              {"key fifth off", 1250},
                              {"tenth up off the cent", 1100 + 1e-12},
                              {"key a change of it to the dollar", 952.5}};
            mistakes[7].family = mistakes[8].family = 1;
            MistakeOptions o;
            o.band = 1.5;
            o.noPercentChanges = true;
            std::array<ChoiceTexts, 2> c{};
            std::array<ChoiceNames, 2> names{};
            std::array<double, 2> after{};
            for (int way : {0, 1}) {
                UseSeed(seed);
                MistakeChoices(c[size_t(way)], names[size_t(way)], 1000, mistakes, way == 0 ? byCents : byText, o);
                after[size_t(way)] = NextRandom();
            }
            QCOMPARE(c[0], c[1]);
            QCOMPARE(names[0], names[1]);
            QCOMPARE(after[0], after[1]);
            std::set<std::string> taken(names[0].begin() + 2, names[0].begin() + 5);
            for (const char* shut : {"far", "fifth off", "half up", "key fifth off", "tenth up off the cent"})
                QVERIFY2(!taken.count(shut), shut);
            // $952.50 changed by 5 % is $1,000.13: the key's value where
            // it is written to the dollar.
            if (!cents) QVERIFY(!taken.count("key a change of it to the dollar"));
            QVERIFY(!(taken.count("one less") && taken.count("one more")));
            QVERIFY(!taken.count(kSpreadChoice));
        }
    }

    // Money choices written in the key's form: each mistake rounded as the
    // form says (named distractors show exactly that amount), the ones not
    // written like the key never drawn, and the spread values alike too.
    void moneyForms_data() {
        QTest::addColumn<double>("key");
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<double>>("values");
        // Each mistake's amount as drawn (0: never drawn).
        QTest::addColumn<QList<double>>("shown");
        QTest::newRow("whole key: to its unit of $50")
            << 1250.0 << 0 << QList<double>{1237.4, 1310, 980.2, 1490, 1105.5}
            << QList<double>{0, 1300, 1000, 1500, 1100};
        QTest::newRow("key with cents: to the cent, no whole amount")
            << 1249.37 << 0 << QList<double>{1300, 1187.123, 1320.456, 1100.5}
            << QList<double>{0, 1187.12, 1320.46, 1100.5};
        QTest::newRow("cents of the key's kind")
            << 45.5 << 1 << QList<double>{47.25, 48.1, 50, 41.3, 43.2} << QList<double>{0, 48.1, 0, 41.3, 43.2};
        QTest::newRow("enough alike: the others left out")
            << 120.0 << 2 << QList<double>{130, 110, 140, 125.5} << QList<double>{130, 110, 140, 0};
        QTest::newRow("too few alike: all rounded to the dollar")
            << 120.0 << 2 << QList<double>{130.55, 110.25, 140} << QList<double>{131, 110, 140};
    }
    void moneyForms() {
        QFETCH(double, key);
        QFETCH(int, form);
        QFETCH(QList<double>, values);
        QFETCH(QList<double>, shown);
        const std::array<MoneyForm, 3> forms{
            MoneyForm{
                .alike = MoneyForm::Alike::Whole, .roundToKeyUnit = true, .spreadOnKeyUnit = true, .spreadAlike = true},
            MoneyForm{.cents = true, .alike = MoneyForm::Alike::CentsShape, .spreadOnKeyUnit = true},
            MoneyForm{.alike = MoneyForm::Alike::Whole, .unlike = MoneyForm::Unlike::DropOrRound}};
        const MoneyForm& f = forms[size_t(form)];
        Mistakes mistakes;
        for (qsizetype i = 0; i < values.size(); ++i) mistakes.emplace_back(std::string(1, char('a' + i)), values[i]);
        const Mistakes listed = mistakes;
        MistakeOptions o;
        o.spread.width = 1.3;
        for (int seed = 0; seed < 200; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            MoneyChoices(c, names, key, mistakes, o, f);
            QCOMPARE(c[1], f.cents ? FormatMoneyCents(key) : FormatMoney(key));
            QVERIFY(!HasDuplicateChoices(4, c));
            for (size_t k = 2; k <= 4; ++k) {
                std::string digits = c[k].substr(1);
                std::erase(digits, ',');
                const double amount = std::stod(digits);
                QCOMPARE(c[k], f.cents ? FormatMoneyCents(amount) : FormatMoney(amount));
                if (names[k] != kSpreadChoice) QCOMPARE(amount, shown[names[k][0] - 'a']);
                if (form == 0) {
                    QCOMPARE(IsWholeNumber(amount), IsWholeNumber(key));
                    if (IsWholeNumber(key)) QCOMPARE(std::fmod(amount, 50.0), 0.0);
                }
                if (form == 1 && names[k] != kSpreadChoice) QCOMPARE(CentsShape(amount), CentsShape(key));
            }
        }
        QCOMPARE(mistakes.size(), listed.size());
        for (size_t i = 0; i < listed.size(); ++i) QCOMPARE(mistakes[i].value, listed[i].value);
    }

    // Where no mistake comes out written like the key, the last choice
    // becomes a spread amount that is, within the bounds.
    void moneyRespread() {
        const MoneyForm f{.cents = true, .unlike = MoneyForm::Unlike::Respread};
        const Mistakes mistakes{{"a", 312.45}, {"b", 287.13}, {"c", 330.07}};
        MistakeOptions o;
        o.low = 250;
        o.high = 350;
        for (int seed = 0; seed < 100; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            MoneyChoices(c, names, 300, mistakes, o, f);
            QVERIFY(KeyFormShared(c));
            QCOMPARE(names[4], kSpreadChoice);
            const double last = std::stod(c[4].substr(1));
            QVERIFY(IsWholeNumber(last) && last >= 250 && last <= 350 && last != 300);
            QVERIFY(!HasDuplicateChoices(4, c));
        }
    }

    // Money choices of mistakes named by lasting texts, drawn in whole
    // dollars, give seed by seed the choices, the mistakes' names and the
    // number of draws of MistakeChoices: the key's rank, each side's
    // mistakes by weight with families kept apart, the spread where a side
    // lacks mistakes, and the other side standing in where a side has no
    // room (the bounds shut it).
    void namedMoneyDrawsAsTheBuilder() {
        struct Case {
            const char* what;
            double low, high;
            NamedAmounts mistakes;
        };
        const double key = 10000;
        const Case cases[] = {
            {"both sides, a family",
             1,
             1e300,
             {InFamily(1, {"year short", 8000}),
              InFamily(1, {"year over", 12000}),
              {"a", 9000},
              {"b", 11000},
              {"c", 9500, 2},
              {"d", 13000},
              {"e", 7000, 0.5}}},
            {"few mistakes, spread", 1, 1e300, {{"a", 9000}, {"b", 12500}}},
            {"no room below",
             9950,
             1e300,
             {{"a", 9975}, {"b", 11000}, InFamily(2, {"f1", 10500}), InFamily(2, {"f2", 10700})}},
            {"no room above", 1, 10050, {{"a", 9000}, {"b", 8000}, {"d", 10020}}},
        };
        plat::Generator g;
        plat::setRandomSource(&g);
        for (const Case& c : cases) {
            MistakeOptions o;
            o.keyText = FormatMoney(key);
            o.low = c.low;
            o.high = c.high;
            o.spread.step = 100;
            o.spread.width = 1.3;
            Mistakes named;
            for (const NamedAmount& m : c.mistakes)
                named.emplace_back(std::string(m.name), m.value, m.weight).family = m.family;
            // The key and an avoided amount given as numbers, not texts,
            // draw as the builder given their texts.
            MistakeOptions byNumbers = o;
            byNumbers.keyText.clear();
            const double avoided[] = {c.mistakes[0].value};
            MistakeOptions avoiding = o;
            avoiding.avoid = {FormatMoney(avoided[0])};
            int spread = 0;
            for (int seed = 1; seed <= 400; ++seed) {
                const bool asNumbers = seed > 200;
                ChoiceTexts whole{};
                ChoiceNames wholeNames{};
                g.restart(seed);
                MoneyChoices(whole, wholeNames, key, c.mistakes, asNumbers ? byNumbers : o, MoneyForm{},
                             asNumbers ? std::span<const double>(avoided) : std::span<const double>());
                const float wholeNext = plat::nextValue();
                ChoiceTexts choices{};
                ChoiceNames names{};
                g.restart(seed);
                MistakeChoices(choices, names, key, named, FormatMoney, asNumbers ? avoiding : o);
                const std::string where = std::string(c.what) + ", seed " + std::to_string(seed);
                if (asNumbers)
                    for (size_t k = 1; k <= 4; ++k)
                        QVERIFY2(whole[k] != avoiding.avoid[0], (where + ": avoided amount shown").c_str());
                for (size_t k = 1; k <= 4; ++k) {
                    QVERIFY2(whole[k] == choices[k], (where + ": " + whole[k]).c_str());
                    QVERIFY2(wholeNames[k] == names[k], where.c_str());
                    spread += names[k] == kSpreadChoice;
                }
                QVERIFY2(wholeNext == plat::nextValue(), where.c_str());
            }
            // Every case but the first lacks mistakes on a side now and then.
            QVERIFY2((spread > 0) == (c.what != cases[0].what), c.what);
        }
        plat::setRandomSource(nullptr);
    }

    // A type that draws its set again and again (each kept or not by a rule
    // of its own) gets, from mistakes set up once, the sets MoneyChoices
    // draws from the same arguments, draw after draw: whole-dollar sets,
    // sets whose key is moved into a drawn place, and a set in cents (which
    // MoneyChoices itself draws).
    void moneyDrawsRepeatAsTheBuilder() {
        const double key = 10000;
        const NamedAmounts whole{InFamily(1, {"year short", 8000}),
                                 InFamily(1, {"year over", 12000}),
                                 {"a", 9000},
                                 {"b", 11000},
                                 {"c", 9500, 2},
                                 {"d", 13000}};
        const NamedAmounts cents{{"a", 9000.25}, {"b", 11000.5}, {"c", 9500.75}, {"d", 12000.1}};
        const double avoided[] = {10500};
        plat::Generator g;
        plat::setRandomSource(&g);
        for (const int anywhere : {0, 20})
            for (const NamedAmounts* mistakes : {&whole, &cents}) {
                MistakeOptions o;
                o.low = 1;
                o.spread.step = 100;
                o.spread.width = 1.3;
                o.keyAnywhere = anywhere;
                MoneyForm form;
                form.typical = 10500;
                form.redraw = {.nearest = 0.3, .most = 3};
                for (int seed = 1; seed <= 60; ++seed) {
                    std::array<ChoiceTexts, 3> made{}, drawn{};
                    std::array<ChoiceNames, 3> madeNames{}, drawnNames{};
                    g.restart(seed);
                    for (size_t i = 0; i < 3; ++i)
                        MoneyChoices(made[i], madeNames[i], key, *mistakes, o, form, avoided);
                    const float madeNext = plat::nextValue();
                    g.restart(seed);
                    MoneyChoiceDraws draws(key, *mistakes, o, form, avoided);
                    for (size_t i = 0; i < 3; ++i) draws(drawn[i], drawnNames[i]);
                    const std::string where = "anywhere " + std::to_string(anywhere) + ", " +
                                              (mistakes == &whole ? "whole" : "cents") + ", seed " +
                                              std::to_string(seed);
                    QVERIFY2(made == drawn, where.c_str());
                    QVERIFY2(madeNames == drawnNames, where.c_str());
                    QVERIFY2(madeNext == plat::nextValue(), where.c_str());
                }
            }
        plat::setRandomSource(nullptr);
    }

    // Taken, then placed: the key's rank drawn only among the ranks the
    // usual mistakes can fill (a rare one makes none, a family's pair on
    // both sides of the key counts once), a percent change of the key
    // weighed as asked, each amount rounded to the dollar.
    void moneyTakenThenPlaced() {
        const double key = 9871;
        MistakeOptions o;
        o.low = o.spread.low = 1;
        o.spread.width = 1.3;
        o.spread.step = 1;
        MoneyForm form;
        form.roundToDollar = true;
        TakeThenPlace draw;
        draw.percentChange = 0;
        // The usual mistakes all above the key: it is always the lowest
        // choice, the rare one below never shown, nor the 10 % rise.
        const NamedAmounts above{{"a", 10500.4}, {"b", 11700}, {"c", 12300}, {"rise", 10858.1}, {"rare", 9000, 0.02}};
        // A pair of one family around the key and one more: too few to
        // fill three choices, so every rank is drawn (the key lowest where
        // "over" is taken), and the pair never stands together.
        const NamedAmounts pair{InFamily(1, {"short", 9000}), InFamily(1, {"over", 11000}), {"d", 12000}};
        int over = 0;
        for (int seed = 0; seed < 400; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            MoneyChoices(c, names, key, above, o, form, draw);
            QCOMPARE(c[1], FormatMoney(key));
            for (size_t j = 2; j <= 4; ++j) {
                QVERIFY2(names[j] != "rise" && names[j] != "rare" && names[j] != kSpreadChoice, names[j].c_str());
                if (names[j] == "a") QCOMPARE(c[j], FormatMoney(10500));
            }
            MoneyChoices(c, names, key, pair, o, form, draw);
            QVERIFY(!HasDuplicateChoices(4, c));
            const auto shown = [&](const char* name) { return std::count(names.begin(), names.end(), name) > 0; };
            QVERIFY(!(shown("short") && shown("over")));
            over += shown("over");
        }
        QVERIFY2(over > 60, qPrintable(QString::number(over)));
        // Only whole dollars are drawn so.
        form.roundToDollar = false;
        ChoiceTexts c{};
        ChoiceNames names{};
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, MoneyChoices(c, names, key, above, o, form, draw));
    }

    // Amounts that end as the key does (its Roundness), rounded to the
    // dollar, weighed by their distance from a typical key and drawn again
    // where the key stands out: named mistakes drawn in whole dollars give
    // seed by seed what MoneyChoices gives for the same mistakes, every
    // choice ends as the key does, and a set where the key is the choice
    // nearest the typical key is drawn again.
    void moneyEndingsAndRedraws_data() {
        QTest::addColumn<double>("key");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("key in 00") << 8400.0
                                   << QList<double>{7200, 9600, 8250, 8125.4, 10800, 6000, 9000.3, 7900, 8799.6};
        QTest::newRow("key in 25") << 8475.0 << QList<double>{8300, 8525, 9175, 7725, 8450, 8912.6, 7975, 9025.2};
        QTest::newRow("key in other digits")
            << 8437.0 << QList<double>{8300, 8524.7, 8611, 8583, 8450, 8913, 7975, 9038, 6613.2};
    }
    void moneyEndingsAndRedraws() {
        QFETCH(double, key);
        QFETCH(QList<double>, values);
        NamedAmounts amounts;
        Mistakes mistakes;
        static const char* const kNames[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
        for (qsizetype i = 0; i < values.size(); ++i) {
            amounts.push_back({kNames[i], values[i], 1.0 + 0.25 * double(i % 3), i < 2 ? 1 : 0});
            mistakes.emplace_back(kNames[i], values[i], amounts.back().weight).family = amounts.back().family;
        }
        MistakeOptions o;
        o.low = 1;
        o.high = 20000;
        o.spread.width = 1.3;
        MoneyForm form{.alike = MoneyForm::Alike::Ending,
                       .spreadOnKeyUnit = true,
                       .spreadAlike = true,
                       .roundToDollar = true,
                       .typical = 8600,
                       .typicalScale = 0.65};
        form.redraw = {.nearest = 0.9, .middle = 0.7, .central = 0.5, .related = 0.9, .most = 12};
        plat::Generator g;
        plat::setRandomSource(&g);
        // Sets whose key is the choice nearest the typical key, drawn again
        // every time (at most 40 times) and never.
        std::array<int, 2> keyNearest{};
        for (int seed = 1; seed <= 300; ++seed) {
            ChoiceTexts whole{}, choices{};
            ChoiceNames wholeNames{}, names{};
            g.restart(seed);
            MoneyChoices(whole, wholeNames, key, amounts, o, form);
            const float wholeNext = plat::nextValue();
            g.restart(seed);
            MoneyChoices(choices, names, key, mistakes, o, form);
            const std::string where = "seed " + std::to_string(seed);
            for (size_t k = 1; k <= 4; ++k) {
                QVERIFY2(whole[k] == choices[k], (where + ": " + whole[k] + " against " + choices[k]).c_str());
                QVERIFY2(wholeNames[k] == names[k], where.c_str());
                std::string digits = whole[k].substr(1);
                std::erase(digits, ',');
                QVERIFY2(Roundness(std::stod(digits)) == Roundness(key), (where + ": " + whole[k]).c_str());
            }
            QVERIFY2(wholeNext == plat::nextValue(), where.c_str());
            for (size_t redraw = 0; redraw < 2; ++redraw) {
                MoneyForm nearest = form;
                nearest.redraw = redraw == 0 ? MoneyForm::Redraws{.nearest = 1, .most = 40} : MoneyForm::Redraws{};
                g.restart(seed);
                MoneyChoices(whole, wholeNames, key, amounts, o, nearest);
                bool keyIsNearest = true;
                for (size_t k = 2; k <= 4; ++k) {
                    std::string digits = whole[k].substr(1);
                    std::erase(digits, ',');
                    keyIsNearest = keyIsNearest && std::fabs(std::log(std::stod(digits) / form.typical)) >
                                                       std::fabs(std::log(key / form.typical));
                }
                keyNearest[redraw] += keyIsNearest;
            }
        }
        plat::setRandomSource(nullptr);
        QVERIFY2(keyNearest[1] >= 30 && keyNearest[0] * 10 <= keyNearest[1],
                 qPrintable(QString("%1 against %2").arg(keyNearest[0]).arg(keyNearest[1])));
    }

    // The key's place by the mean of the others, as a redraw reads it: the
    // nearest to it alone, or as far from it as any choice (an end of the
    // set whose others bunch away from it; a tie with the other end counts).
    void keyCentralOrFarthest() {
        struct Case {
            std::array<double, 4> x;
            bool central, farthest;
        };
        for (const Case& c : std::array<Case, 4>{{{{100, 130, 140, 150}, false, true},
                                                  {{100, 110, 120, 200}, false, false},
                                                  {{130, 100, 140, 150}, true, false},
                                                  {{100, 140, 150, 190}, false, true}}}) {
            const QString set = QString("%1 %2 %3 %4").arg(c.x[0]).arg(c.x[1]).arg(c.x[2]).arg(c.x[3]);
            QVERIFY2(KeyCentral(c.x) == c.central, qPrintable(set));
            QVERIFY2(KeyFarthest(c.x) == c.farthest, qPrintable(set));
        }
    }

    // Digits shared with the others, place by place, from either end: only
    // digits count (not "$" nor ","), and a shorter text is compared as far
    // as it goes.
    void digitsSharedWithOthers() {
        const std::array<std::string, 4> texts{"$125", "$1,025", "$25", "$120"};
        QCOMPARE(DigitsSharedWithOthers(texts, false), (std::array<int, 4>{3, 2, 0, 3}));
        QCOMPARE(DigitsSharedWithOthers(texts, true), (std::array<int, 4>{6, 5, 5, 4}));
    }

    // The closest pairs and the near neighbours of four amounts: a tie for
    // the closest marks both pairs, and a tenth apart counts as near.
    void closenessOfSet() {
        auto logs = [](std::array<double, 4> x) {
            for (double& v : x) v = std::log(v);
            return x;
        };
        const SetCloseness ties = ClosenessOf(logs({100, 110, 121, 200}));
        QCOMPARE(ties.lowerOfClosest, 0b0011u);
        QCOMPARE(ties.higherOfClosest, 0b0110u);
        QCOMPARE(ties.withinTenth, (std::array<int, 4>{1, 2, 1, 0}));
        const SetCloseness apart = ClosenessOf(logs({300, 100, 150, 105}));
        QCOMPARE(apart.lowerOfClosest, 0b0010u);
        QCOMPARE(apart.higherOfClosest, 0b1000u);
        QCOMPARE(apart.withinTenth, (std::array<int, 4>{0, 1, 0, 1}));
    }

    // Where no value drawn in the window can stand, the spread takes the
    // nearest free values beside the key, one after another on a side
    // (none twice, none skipped), until a bound leaves that side no room:
    // then the other side gives the rest.
    void spreadBesideTheKey() {
        const std::function<std::string(double)> format = [](double x) { return NumberText(x); };
        std::set<int> ranks;
        for (int seed = 0; seed < 60; ++seed) {
            MistakeOptions o;
            o.low = 49;
            o.spread.width = 1.25;
            o.spread.step = 1;
            const auto farFromKey = [](double v) { return v <= 50 || v >= 200; };
            o.spread.keyCanBe = ValueTest<bool>(farFromKey);
            ChoiceTexts c{};
            ChoiceNames names{};
            UseSeed(seed);
            MistakeChoices(c, names, 100, {}, format, o);
            std::vector<std::string> below, above;
            for (int k = 2; k <= 4; ++k) {
                QCOMPARE(names[size_t(k)], kSpreadChoice);
                (std::stod(c[size_t(k)]) < 100 ? below : above).push_back(c[size_t(k)]);
            }
            ranks.insert(int(below.size()));
            const std::vector<std::string> nearBelow{"50", "49"}, nearAbove{"200", "201", "202"};
            QVERIFY(below.size() <= nearBelow.size());
            QCOMPARE(below, std::vector<std::string>(nearBelow.begin(), nearBelow.begin() + long(below.size())));
            QCOMPARE(above, std::vector<std::string>(nearAbove.begin(), nearAbove.begin() + long(above.size())));
        }
        QCOMPARE(ranks, (std::set<int>{0, 1, 2}));
    }

    // A rule given as a plain function with its data, and the same rule
    // with the values it allows set as the spread's bounds, give the
    // choices and draws the rule as a callable object gives: keys close to a bound, where most of
    // a side's window lies beyond it, and one with room on both sides.
    void spreadRuleAsFunctionAndBounds_data() {
        QTest::addColumn<double>("key");
        QTest::newRow("just above the low bound") << 3539.90;
        QTest::newRow("just below the high bound") << 5686.10;
        QTest::newRow("room on both sides") << 4504.50;
    }
    void spreadRuleAsFunctionAndBounds() {
        QFETCH(double, key);
        // Taxes of a 28% bracket: $3,412.50 and whole multiples of 28 cents,
        // up to $5,700.
        struct Rule {
            long long base = 341250, every = 28, limit = 228748;
        };
        static const Rule rule;
        const auto allows = [](const void* data, double x) {
            const Rule& r = *static_cast<const Rule*>(data);
            const long long over = static_cast<long long>(x * 100 + 0.5) - r.base;
            return over >= 0 && over <= r.limit && over % r.every == 0;
        };
        const std::function<std::string(double)> format = FormatMoneyCents;
        const Mistakes mistakes{{"far below", key * 0.8}, {"near above", key + 11.76}};
        const auto asObject = [&](double x) { return allows(&rule, x); };
        for (int seed = 0; seed < 40; ++seed) {
            std::array<ChoiceTexts, 3> c{};
            std::array<ChoiceNames, 3> names{};
            std::array<double, 3> after{};
            for (int way = 0; way < 3; ++way) {
                MistakeOptions o;
                o.spread.width = 1.25;
                o.spread.stepFromKey = true;
                o.spread.keepStep = true;
                if (way == 0) {
                    o.spread.keyCanBe = ValueTest<bool>(asObject);
                } else {
                    o.spread.keyCanBe = {allows, &rule};
                }
                if (way == 2) {
                    o.spread.low = double(rule.base) / 100;
                    o.spread.high = double(rule.base + rule.limit) / 100;
                }
                UseSeed(seed);
                MistakeChoices(c[size_t(way)], names[size_t(way)], key, mistakes, format, o);
                after[size_t(way)] = NextRandom();
            }
            for (int way = 1; way < 3; ++way) {
                QCOMPARE(c[size_t(way)], c[0]);
                QCOMPARE(names[size_t(way)], names[0]);
                QCOMPARE(after[size_t(way)], after[0]);
            }
            for (int k = 2; k <= 4; ++k)
                if (names[0][size_t(k)] == kSpreadChoice) {
                    const double x = std::stod(c[0][size_t(k)].substr(1));
                    QVERIFY2(allows(&rule, x), c[0][size_t(k)].c_str());
                }
        }
    }

    // Mistakes that show one amount are one choice, however their values
    // are spelt: an amount a hair off the cent shows the cent's text, two
    // mistakes of one value show one text, and an avoided text shuts out
    // the amount it shows. Amounts written by FormatMoney itself are
    // compared by their cents, others by their texts: both alike.
    void mistakesShowingOneAmount_data() {
        QTest::addColumn<bool>("byFormatMoney");
        QTest::newRow("FormatMoney") << true;
        QTest::newRow("a format of the lesson's own") << false;
    }
    void mistakesShowingOneAmount() {
        QFETCH(bool, byFormatMoney);
        const std::function<std::string(double)> format =
            byFormatMoney ? std::function<std::string(double)>(FormatMoney) : [](double x) { return FormatMoney(x); };
        const Mistakes mistakes{{"exact", 50},    {"off the cent", 50 + 1e-14},
                                {"twin a", 47.5}, {"twin b", 47.5},
                                {"avoided", 60},  {"other", 42.25},
                                {"above", 52}};
        MistakeOptions o;
        o.avoid = {"$60.00"};
        std::map<std::string, int> taken;
        for (int seed = 0; seed < 400; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            MistakeChoices(c, names, 45, mistakes, format, o);
            QVERIFY(!HasDuplicateChoices(4, c));
            std::set<std::string> named(names.begin() + 2, names.begin() + 5);
            QVERIFY(!(named.count("exact") && named.count("off the cent")));
            QVERIFY(!(named.count("twin a") && named.count("twin b")));
            for (const std::string& name : named) ++taken[name];
            for (int j = 2; j <= 4; ++j) QVERIFY(!ChoicesShowSameValue(c[size_t(j)], "$60"));
        }
        // The first of each amount names it, with the weight of all.
        QCOMPARE(taken.count("off the cent") + taken.count("twin b") + taken.count("avoided"), size_t(0));
        QVERIFY(taken["exact"] > 0 && taken["twin a"] > 0);
    }

    // The rank-first draw on values alone picks what MistakeChoices picks
    // from the same mistakes, seed by seed: the same mistakes in the same
    // slots, spread values where it spreads them, families kept apart; a
    // side with no room is made up from the other side's mistakes.
    void rankFirstDrawOnValues_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QList<int>>("families");
        QTest::newRow("three each side, weighed") << QList<double>{90, 95, 97, 103, 105, 110}
                                                  << QList<double>{1, 5, 0.5, 2, 1, 7} << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("one below: the rest spread")
            << QList<double>{96, 102, 104, 108, 115} << QList<double>{1, 1, 3, 1, 2} << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("a family on both sides") << QList<double>{91, 94, 98, 102, 106, 109}
                                                << QList<double>{1, 2, 4, 4, 2, 1} << QList<int>{0, 1, 2, 2, 1, 0};
    }
    void rankFirstDrawOnValues() {
        QFETCH(QList<double>, values);
        QFETCH(QList<double>, weights);
        QFETCH(QList<int>, families);
        const double key = 100;
        struct Amount {
            double value, weight;
            int family;
            std::string name;
        };
        Mistakes mistakes;
        std::array<std::vector<Amount>, 2> all;
        for (qsizetype i = 0; i < values.size(); ++i) {
            const std::string name = "mistake " + std::to_string(int(values[i]));
            mistakes.emplace_back(name, values[i], weights[i]).family = families[i];
            all[values[i] < key ? 0 : 1].push_back({values[i], weights[i], families[i], name});
        }
        MistakeOptions o;
        o.spread.width = 1.25;
        auto format = [](double x) { return FormatMoneyCents(x); };
        std::array<std::vector<Amount>, 2> picked;
        for (int seed = 0; seed < 600; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            MistakeChoices(c, names, key, mistakes, format, o);
            UseSeed(seed);
            std::array<std::vector<Amount>, 2> sides = all;
            std::vector<std::string> drawn;
            const int put = DrawRankThenSides(
                sides, picked, 4, [&](const Amount& a) { drawn.push_back(a.name); },
                [&](int) {
                    drawn.push_back(kSpreadChoice);
                    return true;
                });
            QCOMPARE(put, 3);
            QCOMPARE(drawn, std::vector<std::string>(names.begin() + 2, names.begin() + 5));
        }
        // No mistake and no room above the key: every distractor lies
        // below it, from its mistakes and then its spread.
        for (int seed = 0; seed < 50; ++seed) {
            UseSeed(seed);
            std::array<std::vector<Amount>, 2> sides = all;
            sides[1].clear();
            int below = 0;
            const int put = DrawRankThenSides(
                sides, picked, 4, [&](const Amount& a) { below += a.value < key ? 1 : 0; },
                [&](int sign) {
                    below += sign < 0 ? 1 : 0;
                    return sign < 0;
                });
            QCOMPARE(put, 3);
            QCOMPARE(below, 3);
        }
    }

    // With rank weights the key's rank comes as often as its weight asks,
    // among the ranks the mistakes fill best; a rank of weight that none
    // fills is drawn where no other is, its gaps spread beside the key (by
    // the type's own spread where it gives one).
    void mistakeChoicesWithRankWeights_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QList<double>>("shares");  // of each rank, expected
        QTest::addColumn<bool>("ownSpread");
        const QList<double> bothSides{90, 95, 97, 103, 105, 110};
        QTest::newRow("both sides filled, 1 to 3")
            << bothSides << QList<double>{1, 0, 0, 3} << QList<double>{0.25, 0, 0, 0.75} << false;
        QTest::newRow("both sides filled, the middle")
            << bothSides << QList<double>{0, 1, 1, 0} << QList<double>{0, 0.5, 0.5, 0} << false;
        QTest::newRow("none below: the rank they fill")
            << QList<double>{103, 105, 110} << QList<double>{1, 1, 1, 1} << QList<double>{1, 0, 0, 0} << false;
        QTest::newRow("only an unfilled rank of weight")
            << QList<double>{103, 105, 110} << QList<double>{0, 0, 0, 1} << QList<double>{0, 0, 0, 1} << false;
        QTest::newRow("the type's own spread")
            << QList<double>{103, 105, 110} << QList<double>{0, 0, 0, 1} << QList<double>{0, 0, 0, 1} << true;
    }
    void mistakeChoicesWithRankWeights() {
        QFETCH(QList<double>, values);
        QFETCH(QList<double>, weights);
        QFETCH(QList<double>, shares);
        QFETCH(bool, ownSpread);
        Mistakes mistakes;
        for (double v : values) mistakes.emplace_back("mistake " + std::to_string(int(v)), v);
        MistakeOptions o;
        o.rankWeights.assign(weights.begin(), weights.end());
        auto format = [](double x) { return FormatMoneyCents(x); };
        // The own spread: the nearest whole dollar on the side not shown yet.
        if (ownSpread)
            o.spreadBeside = [&](int sign, std::span<const std::string> shown) {
                for (double x = 100 + sign;; x += sign)
                    if (std::find(shown.begin(), shown.end(), format(x)) == shown.end()) return format(x);
            };
        const int n = 2000;
        std::array<int, 4> ranks{};
        for (int seed = 0; seed < n; ++seed) {
            const std::vector<double> shown = DistractorsOf100(seed, mistakes, o);
            QVERIFY(!shown.empty());
            ++ranks[size_t(RankOf(100, shown))];
            if (ownSpread) QCOMPARE(shown, (std::vector<double>{99, 98, 97}));
        }
        for (int r = 0; r < 4; ++r)
            QVERIFY2(std::abs(double(ranks[size_t(r)]) / n - shares[r]) < 0.04,
                     qPrintable(QString("rank %1: %2 of %3").arg(r).arg(ranks[size_t(r)]).arg(n)));
    }

    // Slips that always err one way leave the key the centre of its set
    // whatever its rank: the key is then drawn at any place of the set's
    // shape, the set moved by a ratio onto it. Each choice then ends as the
    // key does, stays within the bounds, and keeps a mistake's name only
    // where that mistake shows its value.
    void mistakeChoicesKeyAnywhere_data() {
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("money");
        QTest::newRow("key at the centre") << 0 << true;
        QTest::newRow("key anywhere, money") << 20 << true;
        QTest::newRow("key anywhere, a number") << 20 << false;
    }
    void mistakeChoicesKeyAnywhere() {
        QFETCH(int, tries);
        QFETCH(bool, money);
        const double key = 100.37;
        Mistakes mistakes{{"slip up", RoundCents(key * 1.013), 4},
                          {"slip down", RoundCents(key * 0.97), 4},
                          {"both slips", RoundCents(key * 1.013 * 0.97)},
                          {"far", RoundCents(key * 1.21)},
                          {"farther", RoundCents(key * 1.33)}};
        MistakeOptions o;
        o.keyAnywhere = tries;
        o.low = 80;
        o.high = 140;
        const std::function<std::string(double)> format =
            money ? std::function<std::string(double)>(&FormatMoneyCents)
                  : std::function<std::string(double)>([](double x) { return NumberText(RoundCents(x)) + " units"; });
        const int n = 2000;
        // The key as the higher and the lower of the closest pair, and as
        // the choice with a neighbour 1.3% above it (its "slip up").
        int keyHigher = 0, keyLower = 0, slipAbove = 0, named = 0;
        for (int seed = 0; seed < n; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            MistakeChoices(c, names, key, mistakes, format, o);
            QVERIFY(!HasDuplicateChoices(4, c));
            std::vector<double> v;
            for (int j = 1; j <= 4; ++j) {
                const double x = NumbersIn(c[size_t(j)])[0].value;
                v.push_back(x);
                const long long cents = std::llround(x * 100);
                if (tries > 0) QVERIFY2(cents % 10 != 0 && cents % 25 != 0, c[size_t(j)].c_str());
                QVERIFY2(x >= o.low && x <= o.high, c[size_t(j)].c_str());
                if (j == 1) continue;
                if (names[size_t(j)] == kSpreadChoice) continue;
                ++named;
                const auto m = std::find_if(mistakes.begin(), mistakes.end(),
                                            [&](const Mistake& x) { return x.name == names[size_t(j)]; });
                QVERIFY2(m != mistakes.end() && std::llround(m->value * 100) == cents,
                         (c[size_t(j)] + " named " + names[size_t(j)]).c_str());
            }
            for (double x : v)
                slipAbove += (x == v[0] && std::any_of(v.begin(), v.end(),
                                                       [&](double y) { return std::fabs(y / x - 1.013) < 0.002; }))
                                 ? 1
                                 : 0;
            std::vector<double> sorted = v;
            std::sort(sorted.begin(), sorted.end());
            size_t closest = 0;
            for (size_t g = 1; g < 3; ++g)
                if (std::log(sorted[g + 1] / sorted[g]) < std::log(sorted[closest + 1] / sorted[closest])) closest = g;
            keyHigher += sorted[closest + 1] == key ? 1 : 0;
            keyLower += sorted[closest] == key ? 1 : 0;
        }
        const QString shares = QString("higher %1, lower %2, slip above %3 of %4, named %5")
                                   .arg(keyHigher)
                                   .arg(keyLower)
                                   .arg(slipAbove)
                                   .arg(n)
                                   .arg(named);
        if (tries == 0) {
            // The key's own slips give it away: it is the lower of the
            // closest pair in half the sets.
            QVERIFY2(keyLower > 0.4 * n, qPrintable(shares));
            QVERIFY2(slipAbove > 0.6 * n, qPrintable(shares));
        } else {
            QVERIFY2(std::abs(double(keyHigher) / n - 0.25) < 0.05, qPrintable(shares));
            QVERIFY2(std::abs(double(keyLower) / n - 0.25) < 0.05, qPrintable(shares));
            // One choice of four has its slip up above it in the set.
            QVERIFY2(slipAbove < 0.45 * n, qPrintable(shares));
            QVERIFY2(named > n / 2, qPrintable(shares));
        }
    }

    // A bound just below the key refuses sets moved to put the key at
    // their top more often than others, and the key sinks to the bottom;
    // with its rank drawn first it takes each rank alike all the same.
    // Where keys end in a few cents far more often than in others, the
    // values moved end in those (three slips each side: only a value moved
    // is spread).
    void mistakeChoicesKeyPlaceByRank() {
        const double key = 100.37;
        const Mistakes mistakes{{"slip up", RoundCents(key * 1.013), 4},
                                {"slip down", RoundCents(key * 0.99), 4},
                                {"both slips", RoundCents(key * 1.013 * 0.99)},
                                {"far", RoundCents(key * 1.21)},
                                {"far down", RoundCents(key * 0.975)},
                                {"farther", RoundCents(key * 1.1)},
                                {"slip down twice", RoundCents(key * 0.98)}};
        const int n = 2000;
        for (bool byRank : {false, true}) {
            MistakeOptions o;
            o.keyAnywhere = 20;
            o.low = 97;
            o.high = 140;
            if (byRank) {
                o.keyPlaceWeights = {1, 1, 1, 1};
                o.keyEndings = [](int cents) { return cents == 33 || cents == 67 ? 1.0 : 0.0; };
            }
            std::array<int, 4> ranks{};
            for (int seed = 0; seed < n; ++seed) {
                UseSeed(seed);
                ChoiceTexts c{};
                ChoiceNames names{};
                MistakeChoices(c, names, key, mistakes, &FormatMoneyCents, o);
                QVERIFY(!HasDuplicateChoices(4, c));
                std::vector<double> v;
                for (int j = 1; j <= 4; ++j) {
                    const double x = NumbersIn(c[size_t(j)])[0].value;
                    v.push_back(x);
                    QVERIFY2(x >= o.low && x <= o.high, c[size_t(j)].c_str());
                    const long long cents = std::llround(x * 100) % 100;
                    if (byRank && j > 1 && names[size_t(j)] == kSpreadChoice)
                        QVERIFY2(cents == 33 || cents == 67, c[size_t(j)].c_str());
                }
                ++ranks[size_t(RankOf(key, {v[1], v[2], v[3]}))];
            }
            const QString shares = RankCounts(ranks, n);
            if (!byRank)
                QVERIFY2(ranks[3] < 0.18 * n, qPrintable(shares));
            else
                QVERIFY2(RanksAlike(ranks, n), qPrintable(shares));
        }
    }

    // A type that draws its sets its own way moves them with
    // PlaceKeyAnywhere. The shares of the keys' endings handed in, asked
    // once for all the sets of a problem, move a set as asking keyEndings
    // set by set does (the same choices, names and draws), and a moved
    // value takes, of the endings that stand about it, one by its share.
    void placeKeyAnywhereEndingShares() {
        const double key = 100.37;
        const Mistakes mistakes{{"slip up", RoundCents(key * 1.013), 4},
                                {"slip down", RoundCents(key * 0.97), 4},
                                {"both slips", RoundCents(key * 1.013 * 0.97)},
                                {"slip down twice", RoundCents(key * 0.97 * 0.97)},
                                {"far", RoundCents(key * 1.21)},
                                {"farther", RoundCents(key * 1.33)}};
        // (Three mistakes each side: a value spread is a value moved.)
        // Two amounts in a choice, the second what is left of 500.
        auto format = [](double x) {
            return "Paid = " + FormatMoneyCents(x) + ", Left = " + FormatMoneyCents(500 - x);
        };
        auto nameOf = [&](const std::string& text) {
            const long long cents = std::llround(NumbersIn(text)[0].value * 100);
            for (const Mistake& m : mistakes)
                if (std::llround(m.value * 100) == cents) return m.name;
            return std::string();
        };
        MistakeOptions drawn;
        drawn.low = 80;
        drawn.high = 140;
        MistakeOptions place = drawn;
        place.keyAnywhere = 20;
        place.keyEndings = [](int cents) { return cents == 33 ? 1.0 : cents == 67 ? 3.0 : 0.0; };
        std::array<double, 100> shares{};
        for (int e = 0; e < 100; ++e) shares[size_t(e)] = place.keyEndings(e);
        std::array<int, 100> endings{};
        const int n = 1500;
        for (int seed = 0; seed < n; ++seed) {
            std::array<ChoiceTexts, 2> c{};
            std::array<ChoiceNames, 2> names{};
            std::array<unsigned long long, 2> state{};
            for (size_t given : {0, 1}) {
                UseSeed(seed);
                for (int attempt = 1;; ++attempt) {
                    MistakeChoices(c[given], names[given], key, mistakes, format, drawn);
                    if (PlaceKeyAnywhere(c[given], names[given], key, format, place, nameOf,
                                         given ? &shares : nullptr) ||
                        attempt >= place.keyAnywhere)
                        break;
                }
                state[given] = plat::ownGenerator()->state();
            }
            QCOMPARE(c[1], c[0]);
            QCOMPARE(names[1], names[0]);
            QCOMPARE(state[1], state[0]);
            QVERIFY(!HasDuplicateChoices(4, c[0]));
            for (size_t j = 2; j <= 4; ++j)
                if (names[0][j] == kSpreadChoice)
                    ++endings[size_t(std::llround(NumbersIn(c[0][j])[0].value * 100) % 100)];
        }
        const int moved = endings[33] + endings[67];
        const QString counts = QString("33: %1, 67: %2").arg(endings[33]).arg(endings[67]);
        QVERIFY2(moved > n / 2, qPrintable(counts));
        QCOMPARE(std::accumulate(endings.begin(), endings.end(), 0), moved);
        QVERIFY2(std::abs(double(endings[67]) / moved - 0.75) < 0.05, qPrintable(counts));
    }

    // Without a drawn rank the mistakes are drawn by weight wherever they
    // lie; too few mistakes for the choices are made up with spread values.
    void mistakeChoicesByWeight() {
        const Mistakes mistakes{{"heavy", 90, 20}, {"a", 95}, {"b", 105}, {"c", 110}, {"d", 120}};
        MistakeOptions o;
        o.drawRank = false;
        auto format = [](double x) { return FormatMoneyCents(x); };
        int heavy = 0;
        for (int seed = 0; seed < 2000; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            MistakeChoices(c, names, 100, mistakes, format, o);
            for (int j = 2; j <= 4; ++j) {
                QVERIFY(names[size_t(j)] != kSpreadChoice);
                heavy += names[size_t(j)] == "heavy" ? 1 : 0;
            }
        }
        QVERIFY2(heavy > 1900, qPrintable(QString::number(heavy)));
        UseSeed(1);
        ChoiceTexts c{};
        ChoiceNames names{};
        MistakeChoices(c, names, 100, {{"only", 90}}, format, o);
        QCOMPARE(names[2], std::string("only"));
        QCOMPARE(names[3], kSpreadChoice);
        QCOMPARE(names[4], kSpreadChoice);
        QVERIFY(!HasDuplicateChoices(4, c));
        // No room for a distractor at all is an authoring error.
        MistakeOptions shut;
        shut.low = shut.high = 100;
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, MistakeChoices(c, names, 100, {}, format, shut));
    }

    // Money choices placed by the key's place in the set: mistakes that fall
    // around the key (a family of two, one a percent change of the key, one
    // beyond the band) give sets where the key's rank is each alike and the
    // key is no more often the choice nearest the mean of the others than
    // another; a side short of mistakes is filled from the amounts given,
    // or MoneyChoices stands in; every choice keeps to the bounds and the
    // band, and every name is the mistake that shows the amount.
    void placedMoneyChoices_data() {
        QTest::addColumn<bool>("bothSides");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("keyAnywhere");
        QTest::newRow("mistakes on both sides") << true << false << 0;
        QTest::newRow("mistakes on both sides, key anywhere") << true << false << 20;
        QTest::newRow("mistakes below, filled above") << false << true << 0;
        QTest::newRow("mistakes below, spread above") << false << false << 0;
    }
    void placedMoneyChoices() {
        QFETCH(bool, bothSides);
        QFETCH(bool, filled);
        QFETCH(int, keyAnywhere);
        const double key = 100.37;
        NamedAmounts mistakes{
            {"a", 96.21},  {"b", 98.64, 2}, {"c", 93.58}, {"down one", 99.41, 1, 1}, {"three percent off", 97.36},
            {"far", 60.15}};
        if (bothSides)
            for (const NamedAmount& m : NamedAmounts{
                     {"d", 102.19}, {"e", 104.83}, {"f", 107.44, 0.5}, {"up one", 101.22, 1, 1}, {"too high", 121.70}})
                mistakes.push_back(m);
        MistakeOptions o;
        o.low = 70;
        o.high = 120;
        o.keyAnywhere = keyAnywhere;
        o.spread.width = 1.25;
        // Other problems' answers within the bounds, every 37 cents.
        std::vector<long long> fill;
        for (long long c = 7000; c <= 12000; c += 37) fill.push_back(c);
        const int n = 2000;
        std::array<int, 4> ranks{};
        int central = 0, spread = 0;
        for (int seed = 0; seed < n; ++seed) {
            UseSeed(seed);
            ChoiceTexts c{};
            ChoiceNames names{};
            PlacedMoneyChoices(c, names, key, mistakes, o, filled ? &fill : nullptr);
            QCOMPARE(c[1], std::string("$100.37"));
            QVERIFY(!HasDuplicateChoices(4, c));
            std::array<double, 4> x{};
            const std::string set = c[1] + " " + c[2] + " " + c[3] + " " + c[4];
            for (size_t j = 1; j <= 4; ++j) {
                x[j - 1] = AmountShown(c[j]);
                QCOMPARE(c[j], FormatMoneyCents(x[j - 1]));
                if (j == 1) continue;
                const long long cents = std::llround(x[j - 1] * 100);
                QVERIFY2(x[j - 1] >= o.low && x[j - 1] <= o.high && x[j - 1] < key * 1.35 && x[j - 1] > key / 1.35,
                         set.c_str());
                if (names[j] == kSpreadChoice) {
                    ++spread;
                    if (filled) QVERIFY2(std::binary_search(fill.begin(), fill.end(), cents), set.c_str());
                    continue;
                }
                const auto m = std::find_if(mistakes.begin(), mistakes.end(),
                                            [&](const NamedAmount& a) { return a.name == names[j]; });
                QVERIFY2(m != mistakes.end() && std::llround(m->value * 100) == cents, (set + ": " + names[j]).c_str());
                // (A moved amount is named by the mistake that shows it,
                // whatever it is.)
                if (keyAnywhere == 0) QVERIFY2(!UnitsChangedByPercentEitherWay(10037, cents), set.c_str());
            }
            if (keyAnywhere == 0)
                QVERIFY2(!(std::count(names.begin(), names.end(), "up one") &&
                           std::count(names.begin(), names.end(), "down one")),
                         set.c_str());
            ++ranks[size_t(std::count_if(x.begin() + 1, x.end(), [&](double a) { return a < key; }))];
            central += KeyCentral(x) ? 1 : 0;
        }
        const QString shares = QString("ranks %1 %2 %3 %4, central %5, spread %6 of %7")
                                   .arg(ranks[0])
                                   .arg(ranks[1])
                                   .arg(ranks[2])
                                   .arg(ranks[3])
                                   .arg(central)
                                   .arg(spread)
                                   .arg(n);
        // (Where MoneyChoices stands in, it draws the rank again.)
        if (bothSides || filled)
            for (int r : ranks) QVERIFY2(std::abs(double(r) / n - 0.25) < 0.05, qPrintable(shares));
        QVERIFY2(double(central) / n < 0.32, qPrintable(shares));
        // Both sides listed: the mistakes fill every set (but moved ones).
        if (bothSides && keyAnywhere == 0) QVERIFY2(spread == 0, qPrintable(shares));
        if (!bothSides) QVERIFY2(spread > n, qPrintable(shares));
        // Too few mistakes for a set: MoneyChoices draws them, and a
        // listener hears this list's mistakes alone, none of the lists
        // drawn before.
        std::set<std::string> told;
        const MistakeListening before =
            ListenToMistakes({[](void* context, std::string_view name) {
                                  static_cast<std::set<std::string>*>(context)->insert(std::string(name));
                              },
                              &told});
        ChoiceTexts c{};
        ChoiceNames names{};
        PlacedMoneyChoices(c, names, key, NamedAmounts{{"x", 96.21}, {"y", 104.83}}, o);
        ListenToMistakes(before);
        QCOMPARE(told, (std::set<std::string>{"x", "y"}));
        QVERIFY(!HasDuplicateChoices(4, c));
    }

    // Placed money sets moved onto the key: with a bound a little above the
    // key, sets moved to put the key at the bottom are refused more often
    // than others, so that a value drawn with each set leaves the key low
    // too seldom; with rank weights the rank is drawn once for all the
    // sets and every rank comes alike, within the bounds and the band.
    void placedMoneyChoicesKeyPlaceByRank() {
        const double key = 100.37;
        const NamedAmounts mistakes{{"a", 96.21},  {"b", 98.64},  {"c", 93.58},  {"d", 102.19},
                                    {"e", 104.83}, {"f", 107.44}, {"g", 110.20}, {"h", 91.12}};
        const int n = 2000;
        for (bool byRank : {false, true}) {
            MistakeOptions o;
            o.keyAnywhere = 20;
            o.low = 80;
            o.high = 108;
            if (byRank) o.keyPlaceWeights = {1, 1, 1, 1};
            std::array<int, 4> ranks{};
            for (int seed = 0; seed < n; ++seed) {
                UseSeed(seed);
                ChoiceTexts c{};
                ChoiceNames names{};
                PlacedMoneyChoices(c, names, key, mistakes, o);
                QVERIFY(!HasDuplicateChoices(4, c));
                std::array<double, 4> x{};
                for (size_t j = 1; j <= 4; ++j) {
                    x[j - 1] = AmountShown(c[j]);
                    QVERIFY2(x[j - 1] >= o.low && x[j - 1] <= o.high && x[j - 1] < key * 1.35, c[j].c_str());
                }
                ++ranks[size_t(std::count_if(x.begin() + 1, x.end(), [&](double a) { return a < key; }))];
            }
            const QString shares = RankCounts(ranks, n);
            if (!byRank)
                QVERIFY2(ranks[0] < 0.16 * n, qPrintable(shares));
            else
                QVERIFY2(RanksAlike(ranks, n), qPrintable(shares));
        }
    }

    // Each builder that takes a list of mistakes tells a listener every
    // mistake listed, drawn or not (one with no answer, one outside the
    // bounds), and draws exactly as it does unheard; with the listener
    // taken away, nothing is told.
    void listedMistakesTold() {
        const double key = 9871;
        const NamedAmounts listed{{"a", 10500},           {"b", 11700},        {"c", 8800},
                                  {"none", std::nan("")}, {"too high", 40000}, {"d", 9300}};
        Mistakes named;
        for (const NamedAmount& m : listed) named.emplace_back(std::string(m.name), m.value, m.weight);
        MistakeOptions o;
        o.high = 20000;
        o.spread.width = 1.3;
        o.spread.step = 1;
        MoneyForm whole;
        whole.roundToDollar = true;
        const std::vector<std::pair<const char*, std::function<void(ChoiceTexts&, ChoiceNames&)>>> builders{
            {"MistakeChoices",
             [&](ChoiceTexts& c, ChoiceNames& n) { MistakeChoices(c, n, key, named, FormatMoney, o); }},
            {"MoneyChoices", [&](ChoiceTexts& c, ChoiceNames& n) { MoneyChoices(c, n, key, named, o, MoneyForm{}); }},
            {"MoneyChoices of lasting names",
             [&](ChoiceTexts& c, ChoiceNames& n) { MoneyChoices(c, n, key, listed, o, MoneyForm{}); }},
            {"MoneyChoices taken then placed",
             [&](ChoiceTexts& c, ChoiceNames& n) { MoneyChoices(c, n, key, listed, o, whole, TakeThenPlace{}); }},
            {"PlacedMoneyChoices", [&](ChoiceTexts& c, ChoiceNames& n) { PlacedMoneyChoices(c, n, key, listed, o); }},
        };
        std::multiset<std::string> told;
        const auto hear = [](void* context, std::string_view name) {
            static_cast<std::multiset<std::string>*>(context)->insert(std::string(name));
        };
        for (const auto& [what, build] : builders)
            for (int seed = 0; seed < 50; ++seed) {
                ChoiceTexts unheard{}, heard{};
                ChoiceNames unheardNames{}, heardNames{};
                UseSeed(seed);
                build(unheard, unheardNames);
                const float unheardNext = plat::nextValue();
                told.clear();
                const MistakeListening before = ListenToMistakes({hear, &told});
                UseSeed(seed);
                build(heard, heardNames);
                const float heardNext = plat::nextValue();
                ListenToMistakes(before);
                QVERIFY2(heard == unheard && heardNames == unheardNames && heardNext == unheardNext, what);
                const std::set<std::string> names(told.begin(), told.end());
                QCOMPARE(names, (std::set<std::string>{"a", "b", "c", "none", "too high", "d"}));
                told.clear();
                build(heard, heardNames);
                QVERIFY2(told.empty(), what);
            }
    }

    // The copying slip: two neighbouring digits of the whole amount swapped;
    // none where they are alike or the amount has no digit at `at` + 1.
    void swappedDigits() {
        // (A 0 brought to the front, 305 copied as 035, and amounts below
        // nothing are no slip.)
        const struct {
            double amount;
            size_t at;
            double swapped;
        } cases[] = {
            {45200, 1, 42500}, {45200, 0, 54200}, {45200, 3, 0},       {45200, 4, 0},     {5, 0, 0},
            {305, 0, 0},       {305, 1, 350},     {120, 1, 102},       {45199.6, 2, 45020}, {1234567, 5, 1234576},
            {0, 0, 0},         {-452, 1, 0},      {100001, 4, 100010}, {99999, 0, 0},     {1000000002, 8, 1000000020},
        };
        for (const auto& c : cases) {
            QCOMPARE(SwappedDigits(c.amount, c.at), c.swapped);
            QCOMPARE(SwappedDigits(std::llround(c.amount), c.at), std::llround(c.swapped));
        }
    }

    // The borrowing slips, column by column: ten borrowed and the next
    // digit left as it is, or the smaller digit taken from the larger.
    void slippedSubtraction() {
        const struct {
            long long top, bottom, borrowedOnly, smallerFromLarger;
        } cases[] = {
            {5234, 1867, 4477, 4633},      // every column but the first borrows
            {5678, 1234, 4444, 4444},      // no column borrows: the true difference
            {100000, 1, 100009, 100001},   // a long top over a short bottom
            {7003, 2948, 5165, 5945},      // zeros in the top
            {12, 0, 12, 12},
            {123456789012, 98765432109, 135791357913, 175311357117},
        };
        for (const auto& c : cases) {
            QCOMPARE(SlippedSubtraction(c.top, c.bottom, false), c.borrowedOnly);
            QCOMPARE(SlippedSubtraction(c.top, c.bottom, true), c.smallerFromLarger);
        }
    }

    // The amount a money choice shows, however it is written; where the
    // text is no plain amount, its first number.
    void amountShown() {
        const struct {
            const char* text;
            double amount;
        } cases[] = {
            {"$45", 45},           {"$12,345", 12345},     {"$1,234.56", 1234.56}, {"$1,234,567.8", 1234567.8},
            {"$45.00", 45},        {"$0.07", 0.07},        {"$12,34.5", 12},       {"$5.", 5},
            {"$3.25 a month", 3.25}, {"about $80.10", 80.1}, {"$", 0},             {"$1234567890123.45", 1234567890123.45},
        };
        for (const auto& c : cases) QCOMPARE(AmountShown(c.text), c.amount);
    }
};

TESS_TEST_MAIN(TestRunnerChoices)
#include "test_runner_choices.moc"
