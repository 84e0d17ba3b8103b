// The distractors drawn from a pool of key values: every decimal form shown
// twice, a filler only beside the value it pairs, and within every set of
// four shown, each value of the pool as often the key as any other.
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
// Shares as uneven as the lessons' (0.76 twice as often as the rest).
const std::vector<std::pair<std::string, double>> kKeys{{"0.6", 1},    {"0.72", 1},  {"0.76", 2},  {"0.68", 1},
                                                        {"0.675", 1},  {"0.765", 1}, {"0.612", 1}, {"0.5625", 1},
                                                        {"0.8075", 1}, {"0.7125", 1}};
}  // namespace

class TestBuyingKeyPool : public QObject {
    Q_OBJECT
private slots:
    void everyValueAsOftenTheKey() {
        const buying::KeyPool pool(kKeys, {"0.7", "0.8"});
        double total = 0;
        for (const auto& k : kKeys) total += k.second;
        // Of every set of four shown, how often each of its values was the key.
        std::map<std::set<std::string>, std::map<std::string, int>> shown;
        UseSeed(7);
        for (int i = 0; i < 400000; ++i) {
            double r = NextRandom() * total;
            size_t k = 0;
            while (k + 1 < kKeys.size() && r >= kKeys[k].second) r -= kKeys[k++].second;
            std::array<std::string, 6> c{};
            c[1] = kKeys[k].first;
            pool.Choose(c);
            const std::set<std::string> set(c.begin() + 1, c.begin() + 5);
            QCOMPARE(int(set.size()), 4);
            std::map<int, int> forms;
            for (const std::string& t : set) ++forms[DecimalPlaces(t)];
            for (const auto& [places, count] : forms) QVERIFY2(count >= 2, c[1].c_str());
            const int fillers = int(set.count("0.7") + set.count("0.8"));
            QVERIFY(fillers <= 1);
            QCOMPARE(fillers == 1, set.count("0.6") == 1);
            ++shown[set][c[1]];
        }
        // Sets seen often enough: each value's count within 5 standard
        // deviations of an even split among the values that can be keys.
        int tried = 0;
        for (const auto& [set, keys] : shown) {
            int n = 0, values = 0;
            for (const std::string& t : set)
                if (t != "0.7" && t != "0.8") ++values;
            for (const auto& [key, count] : keys) n += count;
            if (n < 400) continue;
            ++tried;
            const double mean = double(n) / values, sd = std::sqrt(mean * (1 - 1.0 / values));
            for (const std::string& t : set) {
                if (t == "0.7" || t == "0.8") continue;
                const auto it = keys.find(t);
                const double count = it == keys.end() ? 0 : it->second;
                QVERIFY2(std::fabs(count - mean) < 5 * sd,
                         (t + " in a set seen " + std::to_string(n) + " times").c_str());
            }
        }
        QVERIFY(tried > 20);
    }

    void keyOutsideThePoolIsAnAuthoringError() {
        const buying::KeyPool pool(kKeys, {"0.7"});
        std::array<std::string, 6> c{};
        c[1] = "0.9";
        QVERIFY_THROWS_EXCEPTION(std::exception, pool.Choose(c));
    }
};

TESS_TEST_MAIN(TestBuyingKeyPool)
#include "test_buying_key_pool.moc"
