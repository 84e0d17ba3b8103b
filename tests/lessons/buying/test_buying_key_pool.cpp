// The distractors drawn from a pool of key values, those a key's mistakes
// give preferred: every decimal form shown twice, a filler only beside the
// value it pairs, a distractor named only where the key's mistake gives it,
// and within every set of four shown, each value of the pool as often the
// key as any other.
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "engine/text/helpers.h"
#include "lessons/buying/common.h"
#include "runner/random.h"
#include "runner/seeds.h"
#include "support/testmain.h"

namespace {
// Shares as uneven as the lessons' (0.76 twice as often as the rest); a few
// keys name others as their mistakes, one way only (0.72 names 0.76, 0.76
// does not name 0.72) as well as both ways.
const std::vector<buying::NamedKeyPool::Key> kKeys{{"0.6", 1, {{"0.64", "m1"}}},
                                                   {"0.72", 1, {{"0.76", "m1"}, {"0.68", "m2"}, {"0.7", "m3"}}},
                                                   {"0.76", 2, {{"0.765", "m1"}}},
                                                   {"0.68", 1, {{"0.72", "m1"}, {"0.64", "m2"}}},
                                                   {"0.64", 1, {{"0.68", "m1"}, {"0.6", "m2"}}},
                                                   {"0.675", 1, {{"0.612", "m1"}}},
                                                   {"0.765", 1, {}},
                                                   {"0.612", 1, {{"0.675", "m1"}}},
                                                   {"0.5625", 1, {{"0.8075", "m1"}}},
                                                   {"0.8075", 1, {}},
                                                   {"0.7125", 1, {{"0.5625", "m1"}, {"0.99", "never a key"}}}};
bool IsFiller(const std::string& t) { return t == "0.7" || t == "0.8"; }
}  // namespace

class TestBuyingKeyPool : public QObject {
    Q_OBJECT
private slots:
    void everyValueAsOftenTheKey() {
        const buying::NamedKeyPool pool(kKeys, {"0.7", "0.8"}, 20);
        double total = 0;
        for (const auto& k : kKeys) total += k.share;
        // Of every set of four shown, how often each of its values was the key.
        std::map<std::set<std::string>, std::map<std::string, int>> shown;
        int named = 0;
        UseSeed(7);
        for (int i = 0; i < 400000; ++i) {
            double r = NextRandom() * total;
            size_t k = 0;
            while (k + 1 < kKeys.size() && r >= kKeys[k].share) r -= kKeys[k++].share;
            ChoiceTexts c{};
            ChoiceNames names{};
            c[1] = kKeys[k].text;
            pool.Choose(k, c, names);
            const std::set<std::string> set(c.begin() + 1, c.begin() + 5);
            QCOMPARE(int(set.size()), 4);
            std::map<int, int> forms;
            for (const std::string& t : set) ++forms[DecimalPlaces(t)];
            for (const auto& [places, count] : forms) QVERIFY2(count >= 2, c[1].c_str());
            const int fillers = int(set.count("0.7") + set.count("0.8"));
            QVERIFY(fillers <= 1);
            QCOMPARE(fillers == 1, set.count("0.6") == 1);
            QVERIFY(!set.count("0.99"));
            for (size_t s = 2; s <= 4; ++s) {
                if (names[s].empty()) continue;
                ++named;
                const auto& listed = kKeys[k].named;
                QVERIFY2(std::any_of(listed.begin(), listed.end(),
                                     [&](const auto& n) { return n.text == c[s] && n.name == names[s]; }),
                         (c[1] + ": " + c[s] + " named " + names[s]).c_str());
            }
            ++shown[set][c[1]];
        }
        // The boost makes the keys' mistakes common among the distractors.
        QVERIFY2(named > 400000 / 2, QByteArray::number(named));
        // Sets seen often enough: each value's count within 5 standard
        // deviations of an even split among the values that can be keys.
        int tried = 0;
        for (const auto& [set, keys] : shown) {
            int n = 0, values = 0;
            for (const std::string& t : set)
                if (!IsFiller(t)) ++values;
            for (const auto& [key, count] : keys) n += count;
            if (n < 400) continue;
            ++tried;
            const double mean = double(n) / values, sd = std::sqrt(mean * (1 - 1.0 / values));
            for (const std::string& t : set) {
                if (IsFiller(t)) continue;
                const auto it = keys.find(t);
                const double count = it == keys.end() ? 0 : it->second;
                QVERIFY2(std::fabs(count - mean) < 5 * sd,
                         (t + " in a set seen " + std::to_string(n) + " times").c_str());
            }
        }
        QVERIFY(tried > 20);
    }

    void keyOutsideThePoolIsAnAuthoringError() {
        const buying::NamedKeyPool pool(kKeys, {"0.7"}, 1);
        ChoiceTexts c{};
        ChoiceNames names{};
        c[1] = "0.9";
        QVERIFY_THROWS_EXCEPTION(std::exception, pool.Choose(kKeys.size(), c, names));
    }
};

TESS_TEST_MAIN(TestBuyingKeyPool)
#include "test_buying_key_pool.moc"
