// The draws the depreciation lessons share: the company and its asset, the
// salvage value of a cost, with the number and order of their draws; the
// endings of spread distractors drawn as keys end, and the mistakes
// weighed by them.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/text/helpers.h"
#include "lessons/depreciation/common.h"
#include "lessons/depreciation/macrs.h"
#include "platform/random.h"
#include "runner/state.h"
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

// The choices $6000 (the key), `second` (named `mistake`), `third` (named
// `thirdMistake`) and $7400 (named) after `rule` with `draws`; `drawn` how
// many it took.
template <class Rule>
Visit AfterSpreadRule(const std::string& second, const char* mistake, const std::string& third,
                      const char* thirdMistake, plat::ScriptedRandom draws, int& drawn, Rule&& rule) {
    Visit v;
    v.Choices = {"", "$6000", second, third, "$7400", ""};
    v.ChoiceMistakes = {"", "", mistake, thirdMistake, "two years too many", ""};
    plat::setRandomSource(&draws);
    rule(v);
    plat::setRandomSource(nullptr);
    drawn = draws.draws();
    return v;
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

    // A spread distractor takes the ending of its kind that keys take (here
    // 20 among the other tens, 07 among the other digits), the nearest such
    // amount; one draw each. Named distractors, and a spread one whose new
    // amount would leave the bounds or show another choice's, stand.
    void spreadEndsAsKeysEnd() {
        depreciation::KeyEndingShares shares{};
        shares[20] = 1;
        shares[7] = 1;
        shares[0] = 1;
        const depreciation::KeyEndingDraws keys(shares);
        struct Case {
            const char* name;
            std::string shown, named;  // choice 2: as drawn, and as ended
            const char* mistake;
            double high;
            int draws;
        };
        const Case cases[] = {
            {"another ten", "$4870", "$4820", "spread", 1e6, 1},
            {"into the next hundred", "$5190", "$5220", "spread", 1e6, 1},
            {"another digit", "$5133", "$5107", "spread", 1e6, 1},
            {"a named mistake", "$5133", "$5133", "one year too few", 1e6, 0},
            {"above the bounds", "$5190", "$5190", "spread", 5200, 1},
            {"another choice's amount", "$6170", "$6170", "spread", 1e6, 1},
        };
        for (const Case& c : cases) {
            int drawn = 0;
            const Visit v = AfterSpreadRule(c.shown, c.mistake, "$6120", "spread", {0.5f, 0.5f, 0.5f}, drawn,
                                            [&](Visit& v) { depreciation::EndSpreadAsKeysEnd(v, keys, 1, c.high); });
            QVERIFY2(v.Choices[2] == c.named, c.name);
            // $6120 already ends as keys do; $7400 is named.
            QVERIFY2(v.Choices[3] == "$6120" && v.Choices[4] == "$7400", c.name);
            QVERIFY2(drawn == c.draws + 1, c.name);
        }
    }

    // A type's mistakes weighed by how often keys end as each does on its
    // side of the key: keys end in 37, the slips above them in 00 or 37,
    // those below in 50. A slip above that ends as keys do is drawn twice
    // as often as listed, one that ends as no key does, on either side, as
    // seldom as the fit reaches. The typical key is the middle one.
    void endingsWeighSlipsAsKeysEnd() {
        depreciation::EndingWeights fit;
        for (double key : {1037.0, 1137.0, 1237.0}) {
            const NamedAmount slips[] = {{"round", key + 63, 1}, {"as keys end", key + 100, 1}, {"below", key - 87, 1}};
            fit.Add(key, slips, 1, 1e6);
        }
        fit.Fit(1, 50);
        QCOMPARE(fit.Typical(), 1137.0);
        NamedAmount beside[] = {{"round", 2100, 1}, {"as keys end", 2137, 0.5}, {"below", 1950, 1}};
        fit.Weigh(beside, 2037);
        QCOMPARE(beside[0].weight, 1.0 / 50);
        QVERIFY2(std::fabs(beside[1].weight - 1) < 1e-3, qPrintable(QString::number(beside[1].weight)));
        QCOMPARE(beside[2].weight, 1.0 / 50);
        // Beside a key above the typical one, a slip nearer it than the key
        // is weighed up; one beyond the key or past the typical key as far
        // stands.
        NamedAmount sizes[] = {{"nearer", 1500, 1}, {"beyond", 2500, 1}, {"past", 600, 1}};
        fit.WeighTowardTypical(sizes, 2037, 16);
        QCOMPARE(sizes[0].weight, 16.0);
        QCOMPARE(sizes[1].weight, 1.0);
        QCOMPARE(sizes[2].weight, 1.0);
    }
};

TESS_TEST_MAIN(TestDepreciationDraws)
#include "test_depreciation_draws.moc"
