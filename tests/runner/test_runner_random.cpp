// The draw routines and the problem seeds: results and the number of draws
// each routine takes, against a scripted source; the real generator's
// repeatability from a seed.
#include "platform/authoring.h"
#include "platform/random.h"
#include "engine/text/helpers.h"
#include "runner/random.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/testmain.h"

using plat::ScriptedRandom;

namespace {
// Holds a scripted source that serves the listed values in order and counts draws, reseeds and
// restarts. The constructor registers it by address as the global random source, and the
// destructor clears that registration, so every draw made in one test comes from its own list and
// nothing reaches the next test. Because the address is registered, the holder is used where it
// was built.
struct ScriptedOfRandom {
    ScriptedRandom src;
    explicit ScriptedOfRandom(std::initializer_list<float> v) : src(v) { plat::setRandomSource(&src); }
    ~ScriptedOfRandom() { plat::setRandomSource(nullptr); }
};
}  // namespace

class TestRunnerRandom : public QObject {
    Q_OBJECT
private slots:
    // Each row agrees with lo + floor(r × (hi − lo + 1)). For 1..10 with r = 0.55 there are 10
    // values, floor(5.5) = 5, and 1 + 5 = 6. For −3..3 with r = 0.5 there are 7 values, floor(3.5)
    // = 3, and −3 + 3 = 0. The largest r, 1 − 2^−24, over 32767 values gives 32766.998, which
    // floors to 32766, so the top bound is reached and never passed.
    void rand_data() {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<float>("r");
        QTest::addColumn<double>("expected");
        QTest::newRow("5,5 still draws") << 5.0 << 5.0 << 0.7f << 5.0;
        QTest::newRow("1,6 top") << 1.0 << 6.0 << 0.999f << 6.0;
        QTest::newRow("1,6 bottom") << 1.0 << 6.0 << 0.0f << 1.0;
        QTest::newRow("10,1 as 1,10") << 10.0 << 1.0 << 0.55f << 6.0;
        QTest::newRow("1,10") << 1.0 << 10.0 << 0.55f << 6.0;
        QTest::newRow("negative") << -3.0 << 3.0 << 0.5f << 0.0;
        QTest::newRow("largest r") << 0.0 << 32766.0 << float(16777215.0 / 16777216.0) << 32766.0;
    }
    // Exactly one draw per call, even for 5..5 where the result is already fixed, so the number of
    // draws does not depend on the bounds.
    void rand() {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(float, r);
        QFETCH(double, expected);
        ScriptedOfRandom s{r};
        QCOMPARE(Rand(lo, hi), expected);
        QCOMPARE(s.src.draws(), 1);
    }

    // Bounds that are not whole throw AuthoringError before anything is drawn, so a failing call
    // takes nothing from the sequence. The same holds for RandExcept's bounds.
    void randRejectsFractionsBeforeDrawing() {
        ScriptedOfRandom s{0.5f};
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, Rand(2.5, 7));
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, RandExcept(1, 7.25, 3));
        QCOMPARE(s.src.draws(), 0);
        try {
            Rand(1, 2.5);
        } catch (const plat::AuthoringError& e) {
            QCOMPARE(QString(e.what()), QString("Parameters for Rand() are not integers"));
        }
    }

    // One draw picks one of the two arguments. 0.3 and 0.4999, both below one half, give the
    // second argument. 0.5 gives the first. Strings are picked the same way as numbers.
    void randPick() {
        ScriptedOfRandom s{0.3f, 0.5f, 0.4999f};
        QCOMPARE(RandPick(3, 5), 5);
        QCOMPARE(RandPick(3, 5), 3);
        QCOMPARE(RandPick(std::string("a"), std::string("b")), std::string("b"));
        QCOMPARE(s.src.draws(), 3);
    }

    // RandUnique fills gRandUnique from index 1 with distinct values and takes one draw per value.
    // The last value takes a draw too, although only one value is left in the pool. Asking for 4
    // values from a pool of 3 throws without drawing.
    void randUnique() {
        // Pool 1,2,3: picks position 3 (value 3), then 1 (value 1), then the last.
        ScriptedOfRandom s{0.9f, 0.0f, 0.0f};
        RandUnique(3, 1, 3);
        QCOMPARE(gRandUnique[1], 3);
        QCOMPARE(gRandUnique[2], 1);
        QCOMPARE(gRandUnique[3], 2);
        QCOMPARE(s.src.draws(), 3);
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, RandUnique(4, 1, 3));
        QCOMPARE(s.src.draws(), 3);
    }

    // The third argument is the value to avoid, and each rejected result costs one more draw. Over
    // −3..3, r = 0.5 gives −3 + floor(3.5) = 0, which is rejected. r = 0.9 gives −3 + floor(6.3) =
    // 3. The bounds are also given high first here.
    void randExceptCostsADrawPerTry() {
        // r = 0.5 gives 0 in -3..3 twice, then 0.9 gives 3.
        ScriptedOfRandom s{0.5f, 0.5f, 0.9f};
        QCOMPARE(RandExcept(3, -3, 0), 3.0);
        QCOMPARE(s.src.draws(), 3);
    }

    // One draw r; the weights walked in order, r * total >= a weight going
    // past it, so a weight of 0 is never drawn and the last takes the rest.
    // A walk carried past the last weight (r of 1 here, rounding in a real
    // draw) steps back to the last entry with weight, the last entry where
    // none has one.
    void drawByWeight_data() {
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("expected");
        const QList<double> shares{.5, .3, .2};
        QTest::newRow("first, just below its end") << shares << 0.4999f << 0;
        // With shares .5, .3, .2, r = 0.5 makes r × total = 0.5. That equals the first weight, so
        // the walk goes past it and lands on index 1. r = 0.81 leaves 0.31 after the first weight,
        // which passes 0.3, so the result is 2.
        QTest::newRow("an end goes to the next") << shares << 0.5f << 1;
        QTest::newRow("second") << shares << 0.79f << 1;
        QTest::newRow("third") << shares << 0.81f << 2;
        QTest::newRow("weights not summing to 1") << QList<double>{1, 3} << 0.2f << 0;
        QTest::newRow("weights not summing to 1, second") << QList<double>{1, 3} << 0.25f << 1;
        // With r = 0.5 over a total of 2, the value is 1.0. It passes the first weight of 1 and
        // also the 0 after it, because 0 ≥ 0, so the result is 2.
        QTest::newRow("a weight of 0 passed over") << QList<double>{1, 0, 1} << 0.5f << 2;
        QTest::newRow("a weight of 0 first") << QList<double>{0, 1} << 0.0f << 1;
        QTest::newRow("one entry") << QList<double>{2} << 0.99f << 0;
        QTest::newRow("past the end, last of weight") << QList<double>{1, 1} << 1.0f << 1;
        QTest::newRow("past the end, back over 0") << QList<double>{1, 1, 0} << 1.0f << 1;
        // The total is 3 and r = 1 carries the walk past all six entries. It then steps back over
        // the trailing zeros to index 3, the last entry with weight.
        QTest::newRow("past the end, back over 0s") << QList<double>{0, 1, 0, 2, 0, 0} << 1.0f << 3;
        QTest::newRow("past the end, back to the first") << QList<double>{1, 0, 0} << 1.0f << 0;
        QTest::newRow("no weight at all") << QList<double>{0, 0, 0} << 0.5f << 2;
    }
    // The same row is checked through three entry points: a plain weight list, entries with a
    // weight accessor, and an index count with a weight function. All three must agree, and each
    // takes exactly one draw.
    void drawByWeight() {
        QFETCH(QList<double>, weights);
        QFETCH(float, r);
        QFETCH(int, expected);
        // Three copies of r, one for each of the three calls.
        ScriptedOfRandom s{r, r, r};
        QCOMPARE(int(DrawByWeight(weights)), expected);
        // Entries with a weight of their own draw alike, and so do indices.
        std::vector<std::pair<char, double>> entries;
        for (double w : weights) entries.emplace_back('x', w);
        QCOMPARE(int(DrawByWeight(entries, [](const auto& e) { return e.second; })), expected);
        QCOMPARE(int(DrawIndexByWeight(size_t(weights.size()), [&](size_t i) { return weights[qsizetype(i)]; })),
                 expected);
        QCOMPARE(s.src.draws(), 3);
    }

    void randCentsAndReal() {
        ScriptedOfRandom s{0.5f, 0.0f, 0.25f, 0.5f};
        // 600 + 0.5 × 300 = 750.
        QCOMPARE(RandCents(600, 900), 750.0);
        // With r = 0 the result is 900, so RandCents keeps the first argument as the starting
        // bound instead of exchanging the pair.
        QCOMPARE(RandCents(900, 600), 900.0);  // no exchange
        // 10.5 rounds to 10 (half to even), 13 stays.
        QCOMPARE(RandReal(10.5, 13), 10.75);
        QCOMPARE(RandReal(13, 11.5), 12.0 + 0.5 * 1.0);  // 11.5 -> 12, exchanged
        QCOMPARE(s.src.draws(), 4);
        int a = 1, b = 2;
        SwapVariants(a, b);
        QCOMPARE(a, 2);
        QCOMPARE(b, 1);
    }

    // Unlike RandReal, the bounds are used as given. 10.5 + 0 × 2.5 = 10.5, and 10.5 + 0.5 × 2.5 =
    // 11.75. Reversed bounds are exchanged to 11.5..13, so 11.5 + 0.5 × 1.5 = 12.25.
    void randRealKeepBounds() {
        ScriptedOfRandom s{0.0f, 0.5f, 0.5f};
        QCOMPARE(RandRealKeepBounds(10.5, 13), 10.5);
        QCOMPARE(RandRealKeepBounds(10.5, 13), 11.75);
        QCOMPARE(RandRealKeepBounds(13, 11.5), 12.25);  // exchanged
        QCOMPARE(s.src.draws(), 3);
    }

    // The source is set by hand and cleared before the first check. A failing QCOMPARE returns
    // early, so clearing first keeps the global from pointing at a destroyed local. A 5 percent
    // rise on 200 is 10, so the result is 210.
    void randomVariationTakesOneDraw() {
        plat::ScriptedRandom src{0.75f};
        plat::setRandomSource(&src);
        const double v = RandomVariation(200);
        plat::setRandomSource(nullptr);
        QCOMPARE(src.draws(), 1);
        QCOMPARE(NumberText(v), std::string("210"));  // r = -10 + 0.75 x 20 = 5 percent
    }

    // restart with the same seed gives the same 100 values even after a clock reseed and a draw in
    // between. A neighbouring seed gives a different first value.
    void realGeneratorRepeatsFromASeed() {
        plat::Generator g;
        std::vector<float> first, second;
        g.restart(1234);
        for (int i = 0; i < 100; ++i) first.push_back(g.next());
        g.reseedFromClock();
        g.next();
        g.restart(1234);
        for (int i = 0; i < 100; ++i) second.push_back(g.next());
        QCOMPARE(first, second);
        g.restart(1235);
        QVERIFY(g.next() != first[0]);
        // Values are k / 2^24 in [0, 1).
        for (float v : first) {
            QVERIFY(v >= 0.0f && v < 1.0f);
            // 2^24 = 16777216. A value of the form k / 2^24 scaled back by 2^24 must be a whole
            // number.
            const double k = double(v) * 16777216.0;
            QCOMPARE(k, std::floor(k));
        }
    }

    // No scripted source is installed, so this uses the real generator. Reseeding with the same
    // seed repeats a mixed run of Rand, RandCents and RandReal draw for draw.
    void useSeedRegeneratesTheSameDraws() {
        UseSeed(4321);
        const double a = Rand(1, 1000), b = RandCents(1, 100), c = RandReal(0, 5);
        UseSeed(4321);
        QCOMPARE(Rand(1, 1000), a);
        QCOMPARE(RandCents(1, 100), b);
        QCOMPARE(RandReal(0, 5), c);
    }

    // The seed comes from one draw times 32767, floored. 0.999999 × 32767 = 32766.97 gives 32766,
    // and 0 gives 0. The first call reseeds the source once. Each call adds one to the count for
    // the current unit and lesson, gSessionCount[2][3].
    void newProblemSeedCountsPerLesson() {
        gUnitNum = 2;
        gLessonNum = 3;
        gSessionCount = {};
        ScriptedOfRandom s{0.999999f, 0.0f};
        NewProblemSeed();
        QCOMPARE(gSeed, 32766);
        QCOMPARE(s.src.reseeds, 1);
        NewProblemSeed();
        QCOMPARE(gSeed, 0);
        QCOMPARE(gSessionCount[2][3], 2);
    }

    // Every pair of the five can hold the tie.
    void makeTestSeedsRedrawsAllFiveOnATie_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 5; ++j) QTest::addRow("problems %d and %d", i, j) << i << j;
    }
    void makeTestSeedsRedrawsAllFiveOnATie() {
        // The first five hold one tie; the next five are all different.
        QFETCH(int, first);
        QFETCH(int, second);
        const float draws[5] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
        ScriptedOfRandom s{};
        // Problem `second` is given problem `first`'s draw, which makes exactly one tie among the
        // first five draws.
        for (int k = 1; k <= 5; ++k) s.src.push(draws[(k == second ? first : k) - 1]);
        for (float v : {0.11f, 0.21f, 0.31f, 0.41f, 0.51f}) s.src.push(v);
        // A tie makes MakeTestSeeds redraw all five seeds, not only the repeated one. That is why
        // ten draws and one reseed are expected, and why seeds 1 and 5 come from the second five
        // values, floor(r × 32767).
        MakeTestSeeds();
        QCOMPARE(s.src.reseeds, 1);
        QCOMPARE(s.src.draws(), 10);
        QCOMPARE(gTestSeeds[1], int(std::floor(double(0.11f) * 32767)));
        QCOMPARE(gTestSeeds[5], int(std::floor(double(0.51f) * 32767)));
    }
};

TESS_TEST_MAIN(TestRunnerRandom)
#include "test_runner_random.moc"
