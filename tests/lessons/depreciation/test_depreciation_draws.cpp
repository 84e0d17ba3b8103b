// The draws the depreciation lessons share: the company and its asset, the
// salvage value of a cost, with the number and order of their draws, and
// money choices drawn in whole dollars as the builder draws them.
#include <cstdint>
#include <string>

#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/macrs.h"
#include "lessons/depreciation/money_mistakes.h"
#include "platform/random.h"
#include "runner/choices.h"
#include "support/buying_check.h"
#include "support/testmain.h"

using buyingcheck::RandPick;

namespace {

// The salvage word and value of `cost` drawn from `draws`; returns how many
// it took.
int drawSalvage(plat::ScriptedRandom draws, double cost, std::string& word, double& salvage) {
    plat::setRandomSource(&draws);
    depreciation::DrawSalvage(cost, word, salvage);
    plat::setRandomSource(nullptr);
    return draws.draws();
}
}  // namespace

class TestDepreciationDraws : public QObject {
    Q_OBJECT
private slots:
    // Every cost the lessons draw (multiples of $500 from $8,000 to $30,000,
    // and of $2,000 from $30,000 to $100,000) with every percent: the
    // salvage value is the percent of the cost to the nearest $500, halves
    // up, worked in whole numbers; three draws, the word first.
    void salvageIsThePercentOfTheCostRounded() {
        int cases = 0;
        for (int grid = 0; grid < 2; ++grid) {
            const std::int64_t low = grid == 0 ? 8000 : 30000, high = grid == 0 ? 30000 : 100000;
            const std::int64_t step = grid == 0 ? 500 : 2000;
            for (std::int64_t cost = low; cost <= high; cost += step)
                for (int percent = 15; percent <= 20; ++percent) {
                    const bool scrap = (cost / step + percent) % 2 == 0;
                    std::string word;
                    double salvage = -1;
                    const int draws = drawSalvage({scrap ? 0.25f : 0.75f, 0.5f, RandPick(15, 20, percent)},
                                                  double(cost), word, salvage);
                    const std::int64_t expected = (cost * percent + 25000) / 50000 * 500;
                    const std::string where = std::to_string(cost) + " at " + std::to_string(percent) + "%";
                    QVERIFY2(salvage == double(expected), where.c_str());
                    QCOMPARE(word, std::string(scrap ? "scrap" : "salvage"));
                    QCOMPARE(draws, 3);
                    ++cases;
                }
        }
        QCOMPARE(cases, (45 + 36) * 6);
        // One problem in five has no salvage value: no percent is drawn.
        std::string word;
        double salvage = -1;
        QCOMPARE(drawSalvage({0.75f, 0.1f}, 12000, word, salvage), 2);
        QCOMPARE(salvage, 0.0);
        QCOMPARE(word, std::string("salvage"));
    }

    // The company first, then its asset from the lesson's own table.
    void companyThenAsset() {
        plat::ScriptedRandom draws{RandPick(1, 6, 1), RandPick(1, 2, 2), RandPick(1, 6, 1), RandPick(1, 2, 2)};
        plat::setRandomSource(&draws);
        std::string company, asset, macrsCompany, macrsAsset;
        const int number = depreciation::DrawCompanyAndAsset(company, asset);
        const int macrsNumber =
            depreciation::DrawCompanyAndAsset(macrsCompany, macrsAsset, MacrsDepreciation::AssetName);
        plat::setRandomSource(nullptr);
        QCOMPARE(number, 1);
        QCOMPARE(company, std::string("Johnson Farms"));
        QCOMPARE(asset, std::string("pickup truck"));
        QCOMPARE(macrsNumber, 1);
        QCOMPARE(macrsAsset, std::string("tractor"));
        QCOMPARE(draws.remaining(), 0);
    }

    // Whole-dollar money choices give, seed by seed, the choices, the
    // mistakes' names and the number of draws of MistakeChoices: the key's
    // rank, each side's mistakes by weight with families kept apart, the
    // spread where a side lacks mistakes, and the other side standing in
    // where a side has no room (the bounds shut it).
    void wholeDollarChoicesDrawAsTheBuilder() {
        struct Case {
            const char* what;
            double low, high;
            depreciation::NamedAmounts mistakes;
        };
        using depreciation::InFamily;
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
            for (const depreciation::NamedAmount& m : c.mistakes)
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
                Visit whole;
                g.restart(seed);
                depreciation::WholeMoneyMistakeChoices(
                    whole, key, c.mistakes, asNumbers ? byNumbers : o,
                    [](int, const std::array<double, 4>&) { return false; },
                    asNumbers ? std::span<const double>(avoided) : std::span<const double>());
                const float wholeNext = plat::nextValue();
                ChoiceTexts choices{};
                ChoiceNames names{};
                g.restart(seed);
                MistakeChoices(choices, names, key, named, FormatMoney, asNumbers ? avoiding : o);
                const std::string where = std::string(c.what) + ", seed " + std::to_string(seed);
                if (asNumbers)
                    for (size_t k = 1; k <= 4; ++k)
                        QVERIFY2(whole.Choices[k] != avoiding.avoid[0], (where + ": avoided amount shown").c_str());
                for (size_t k = 1; k <= 4; ++k) {
                    QVERIFY2(whole.Choices[k] == choices[k], (where + ": " + whole.Choices[k]).c_str());
                    QVERIFY2(whole.ChoiceMistakes[k] == names[k], where.c_str());
                    spread += names[k] == kSpreadChoice;
                }
                QVERIFY2(wholeNext == plat::nextValue(), where.c_str());
            }
            // Every case but the first lacks mistakes on a side now and then.
            QVERIFY2((spread > 0) == (c.what != cases[0].what), c.what);
        }
        plat::setRandomSource(nullptr);
    }
};

TESS_TEST_MAIN(TestDepreciationDraws)
#include "test_depreciation_draws.moc"
