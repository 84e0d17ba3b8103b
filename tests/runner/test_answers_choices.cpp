// The shuffle of the choices into the boxes and its draws, the answer check
// outside practice, and the redraw of distractors judged by the values the
// student sees.
#include <QRegularExpression>

#include "platform/authoring.h"
#include "platform/random.h"
#include "runner/answerbox.h"
#include "runner/answers.h"
#include "records/session.h"
#include "records/state.h"
#include "runner/header.h"
#include "runner/frmPR.h"
#include "runner/random.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/answers_driver.h"
#include "support/testmain.h"

using plat::ScriptedRandom;

namespace {
struct Scripted {
    ScriptedRandom src;
    explicit Scripted(std::initializer_list<float> v) : src(v) { plat::setRandomSource(&src); }
    ~Scripted() { plat::setRandomSource(nullptr); }
};

ChoiceTexts sampleChoices() { return {"", "$112.50", "$110", "$115.25", "$120", "$99"}; }

void newScreen() {
    Header("Choices");
    picAnswerSetParameters(2, 18, 1, 21, 0, 16, 50, 27);
}
}  // namespace

class TestAnswersChoices : public QObject {
    Q_OBJECT
private slots:
    void init() { answerstest::resetLessonState(); }

    void shuffleDraws_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("boxes");
        QTest::newRow("1, first of each pool") << 1 << QList<float>{0, 0, 0, 0} << QList<int>{1, 2, 3, 4, 5} << 4;
        QTest::newRow("1, last of each pool")
            << 1 << QList<float>{0.99f, 0.99f, 0.99f, 0.99f} << QList<int>{4, 3, 2, 1, 5} << 4;
        QTest::newRow("1, mixed") << 1 << QList<float>{0.5f, 0.0f, 0.6f, 0.2f} << QList<int>{3, 1, 4, 2, 5} << 4;
        QTest::newRow("-1, no draw") << -1 << QList<float>{} << QList<int>{1, 2, 3, 4, 5} << 4;
        QTest::newRow("2, four shuffled") << 2 << QList<float>{0.99f, 0, 0, 0} << QList<int>{4, 1, 2, 3, 5} << 5;
        QTest::newRow("3, five shuffled") << 3 << QList<float>{0.99f, 0.99f, 0, 0, 0} << QList<int>{5, 4, 1, 2, 3} << 5;
        QTest::newRow("-3, no draw") << -3 << QList<float>{} << QList<int>{1, 2, 3, 4, 5} << 5;
    }
    void shuffleDraws() {
        QFETCH(int, mode);
        QFETCH(QList<float>, draws);
        QFETCH(QList<int>, order);
        QFETCH(int, boxes);
        newScreen();
        ScriptedRandom src;
        for (float r : draws) src.push(r);
        plat::setRandomSource(&src);
        ChoiceOrder got{};
        picAnswerShowChoices(mode, sampleChoices(), got, 1);
        plat::setRandomSource(nullptr);
        QCOMPARE(src.draws(), int(draws.size()));
        for (int b = 1; b <= 5; ++b) QCOMPARE(got[size_t(b)], order[b - 1]);
        QCOMPARE(gChoiceCount, boxes);
        QCOMPARE(LessonWindow().picAnswer[5]->isVisible(), boxes == 5);
    }

    void fifthBoxText() {
        // Mode 2: box E says "None of the above" unless the screen set a text.
        QImage none, custom;
        for (int k = 0; k < 2; ++k) {
            newScreen();
            if (k == 1) gFifthChoiceText = "All of these";
            ChoiceOrder order{};
            picAnswerShowChoices(-2, sampleChoices(), order, 1);
            (k == 0 ? none : custom) = LessonWindow().picAnswer[5]->canvas().image().copy();
            QCOMPARE(LessonWindow().picAnswer[5]->canvas().font, (plat::FontSpec{"Courier New", 20, true}));
        }
        QVERIFY(none != custom);
        QVERIFY(gpicAnswerCurX[5] == 55 + 16 * int(std::string("All of these").size()));
    }

    void sameSeedSameBoxes() {
        // Draws of a problem, then the shuffle: regenerating from the seed
        // gives the same boxes; another seed (in general) other ones.
        auto show = [](int seed) {
            UseSeed(seed);
            const double a = Rand(10, 99), b = RandCents(1, 50);
            ChoiceTexts c{"", std::to_string(a), std::to_string(b), "x", "y", ""};
            newScreen();
            ChoiceOrder order{};
            picAnswerShowChoices(1, c, order, 1);
            std::vector<QImage> images;
            for (int k = 1; k <= 4; ++k) images.push_back(LessonWindow().picAnswer[size_t(k)]->canvas().image().copy());
            return std::make_pair(order, images);
        };
        const auto first = show(4242);
        QCOMPARE(show(4242), first);
        int differing = 0;
        for (int seed = 1; seed <= 8; ++seed) differing += show(seed).first != first.first;
        QVERIFY(differing >= 4);
    }

    void randomChoiceOrderAskingTooMuch() {
        ChoiceOrder order{};
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, RandomChoiceOrder(3, 4, order));
        Scripted s{0.5f, 0.5f, 0.5f};
        RandomChoiceOrder(41, 3, order);
        QCOMPARE(order[1], 21);
        QCOMPARE(order[2], 22);
        QCOMPARE(order[3], 20);
    }

    void testAnswersAreLetters() {
        // Lesson test problem 5: letters stored, the test scored and saved.
        ChoiceOrder order{0, 3, 1, 4, 2, 5};
        gLessonTestMode = 1;
        gLessonTestAnswers = {"A", "B", "C", "D", "", "A", "C", "C", "A", ""};
        gLessonTestProblem = 5;
        gChoiceCount = 4;
        CheckAnswer(2, 1, order);
        QCOMPARE(gLessonTestAnswers[4], std::string("B"));
        QCOMPARE(gLessonTestAnswers[9], std::string("B"));
        QCOMPARE(gLessonTestProblem, 6);
        QCOMPARE(gChoiceCount, 0);
        QCOMPARE(int(gSessionRecords.size()), 1);
        QVERIFY(QString::fromStdString(gSessionRecords[0]).contains("005003"));

        // Diagnostic test, last problem: correct letter in column 3, chosen in 2.
        gLessonTestMode = 0;
        gDiagnosticMode = 1;
        for (int k = 1; k <= 29; ++k) gDiagList[size_t(k)][kDiagChosen] = gDiagList[size_t(k)][kDiagCorrect] = "A";
        gDiagProblem = 30;
        CheckAnswer(4, 1, order);
        QCOMPARE(gDiagList[30][kDiagCorrect], std::string("B"));
        QCOMPARE(gDiagList[30][kDiagChosen], std::string("D"));
        QCOMPARE(gDiagState, 2);
        QCOMPARE(gDiagProblem, 31);
    }

    void checkAnswerAuthoringErrors() {
        ChoiceOrder order{0, 3, 1, 4, 2, 5};
        gLessonTestMode = 1;
        gUnitTestMode = 1;
        try {
            CheckAnswer(1, 1, order);
            QFAIL("no authoring error");
        } catch (const plat::AuthoringError& e) {
            QCOMPARE(QString(e.what()), QString("Not clear if you are doing a test or not"));
        }
        gUnitTestMode = 0;
        gLessonTestProblem = 1;
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, CheckAnswer(1, 7, order));
        QCOMPARE(gLessonTestProblem, 1);
    }

    void choicesComparedByValue_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("cents or not") << "$45.00"
                                      << "$45" << true;
        QTest::newRow("thousands comma") << "$12,345.60"
                                         << "$12345.6" << true;
        QTest::newRow("leading zero") << "0.60"
                                      << ".6" << true;
        QTest::newRow("two amounts") << "Cost = $45.00, Selling Price = $50"
                                     << "Cost = $45, Selling Price = $50.00" << true;
        QTest::newRow("dates") << "March 5,  April 4"
                               << "March 05,  April 4" << true;
        QTest::newRow("a cent apart") << "$45.01"
                                      << "$45" << false;
        QTest::newRow("percent and number") << "25%"
                                            << "25" << false;
        QTest::newRow("different words") << "March 5"
                                         << "April 5" << false;
        QTest::newRow("list, not thousands") << "1,5"
                                             << "15" << false;
        QTest::newRow("zeros") << "0.00"
                               << "0" << true;
        QTest::newRow("below a ten-thousandth") << "0.00005"
                                                << ".000050" << true;
        QTest::newRow("more than 15 digits") << "$1,234,567,890,123,456.5"
                                             << "$1234567890123456.50" << true;
    }
    void choicesComparedByValue() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(ChoicesShowSameValue(a.toStdString(), b.toStdString()), same);
        ChoiceTexts c{"", a.toStdString(), "$1", b.toStdString(), "$2", ""};
        QCOMPARE(HasDuplicateChoices(4, c), same);
    }

    // Fraction choices compared by their quotients; terms and dates written
    // with a slash keep their numbers apart unless fractions are asked for.
    void fractionsComparedByValue_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("asNumbers");
        QTest::addColumn<bool>("asFractions");
        // As a distractor beside the key a, b is redrawn (a decimal beside a
        // whole key is first written whole: "0.2" shows 0).
        QTest::addColumn<bool>("redrawn");
        QTest::newRow("2/10 and 3/15") << "2/10"
                                       << "3/15" << false << true << true;
        QTest::newRow("3/21 and 4/28") << "3/21"
                                       << "4/28" << false << true << true;
        QTest::newRow("fraction and decimal") << "1/5"
                                              << "0.2" << false << true << false;
        QTest::newRow("same text") << "6/28"
                                   << "6/28" << true << true << true;
        QTest::newRow("different values") << "2/10"
                                          << "2/15" << false << false << false;
        QTest::newRow("terms") << "2/10, n/30"
                               << "3/15, n/30" << false << true << true;
        QTest::newRow("slash with blanks") << "2 / 10"
                                           << "3 / 15" << false << false << false;
    }
    void fractionsComparedByValue() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, asNumbers);
        QFETCH(bool, asFractions);
        QFETCH(bool, redrawn);
        QCOMPARE(ChoicesShowSameValue(a.toStdString(), b.toStdString()), asNumbers);
        QCOMPARE(ChoicesShowSameValue(a.toStdString(), b.toStdString(), ChoiceCompare::Fractions), asFractions);
        ChoiceTexts c{"", a.toStdString(), "1/11", b.toStdString(), "1/13", ""};
        QCOMPARE(HasDuplicateChoices(4, c, ChoiceCompare::Fractions), asFractions);
        // The redraw sees the fractions' values too.
        int passes = 0;
        MakeDistinctChoices(
            [&] {
                ++passes;
                c = {"", a.toStdString(), "1/11", passes < 2 ? b.toStdString() : "1/12", "1/13", ""};
            },
            c, 4, {}, ChoiceCompare::Fractions);
        QCOMPARE(passes, redrawn ? 2 : 1);
    }

    // Each distractor is written in the key's form, number by number: on a
    // whole key's step it is whole, against a key with other decimals it
    // has as many and they are not all zeros (cents less than a unit toward
    // the key where the draw gave none), numbers paired from the first.
    void distractorsInKeyForm_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("shown");  // a pattern of the whole text
        QTest::newRow("whole key with .00") << "$2850.00"
                                            << "$2858.39"
                                            << "\\$2858\\.00";
        QTest::newRow("whole key without cents") << "$14,322"
                                                 << "$13,284.02"
                                                 << "\\$13,284";
        QTest::newRow("rate with zero decimals") << "32.00%"
                                                 << "30.88%"
                                                 << "31\\.00%";
        QTest::newRow("rounded half up") << "$120"
                                         << "$118.50"
                                         << "\\$119";
        QTest::newRow("cents against whole below") << "$2858.39"
                                                   << "$2850"
                                                   << "\\$2850\\.(0[1-9]|[1-9]\\d)";
        QTest::newRow("cents against whole above") << "$2858.39"
                                                   << "$2870.00"
                                                   << "\\$2869\\.(0[1-9]|[1-9]\\d)";
        QTest::newRow("thousandths move less than a tenth") << "$0.893"
                                                            << "$1.000"
                                                            << "\\$0\\.9\\d\\d";
        QTest::newRow("rate to hundredths") << "8.61%"
                                            << "8.6%"
                                            << "8\\.60%";
        QTest::newRow("more places rounded") << "0.675"
                                             << "0.7204"
                                             << "0\\.720";
        QTest::newRow("one place from whole") << "0.7"
                                              << "1"
                                              << "0\\.9";
        QTest::newRow("one place from zero") << "0.7"
                                             << "0"
                                             << "0\\.1";
        QTest::newRow("each number of a pair") << "Cost = $12.00, Selling Price = $15.50"
                                               << "Cost = $12.57, Selling Price = $17"
                                               << "Cost = \\$13\\.00, Selling Price = \\$16\\.(0[1-9]|[1-9]\\d)";
        QTest::newRow("dates kept") << "Mar. 5  $1,234.56"
                                    << "Apr. 14  $1,200.00"
                                    << "Apr\\. 14  \\$1,200\\.(0[1-9]|[1-9]\\d)";
        QTest::newRow("grouping kept") << "$9875.40"
                                       << "$10,512"
                                       << "\\$10,511\\.(0[1-9]|[1-9]\\d)";
        QTest::newRow("grouped like the key") << "$10,500.25"
                                              << "$12345"
                                              << "\\$12,344\\.(0[1-9]|[1-9]\\d)";
        QTest::newRow("ungrouped below") << "$10,500.25"
                                         << "$9000"
                                         << "\\$9000\\.(0[1-9]|[1-9]\\d)";
        QTest::newRow("other count of numbers") << "Operating loss $5.25, absolute loss $1.10"
                                                << "Operating loss $6, absolute loss None"
                                                << "Operating loss \\$5\\.(0[1-9]|[1-9]\\d), absolute loss None";
        QTest::newRow("words only") << "$5.25"
                                    << "None"
                                    << "None";
    }
    void distractorsInKeyForm() {
        QFETCH(QString, key);
        QFETCH(QString, drawn);
        QFETCH(QString, shown);
        ChoiceTexts c{"", key.toStdString(), drawn.toStdString(), "", "", ""};
        WriteChoicesInKeyForm(c, 2);
        QCOMPARE(c[1], key.toStdString());
        const QString got = QString::fromStdString(c[2]);
        QVERIFY2(QRegularExpression("^" + shown + "$").match(got).hasMatch(), qPrintable(got));
        // Computed from the values, never drawn: the same again.
        ChoiceTexts again{"", key.toStdString(), drawn.toStdString(), "", "", ""};
        WriteChoicesInKeyForm(again, 2);
        QCOMPARE(again[2], c[2]);
    }

    void avoidedValuesRedrawn() {
        // A distractor showing the value of another sound way of working is
        // drawn again, as a repeated one is, and the last resort moves it too.
        ChoiceTexts c{};
        int passes = 0;
        MakeDistinctChoices(
            [&] {
                ++passes;
                c = {"", "$2475", passes < 3 ? "$2474.00" : "$2480", "$2490", "$2460", ""};
            },
            c, 4, {}, ChoiceCompare::Numbers, {"$2474"});
        QCOMPARE(passes, 3);
        QCOMPARE(c[2], std::string("$2480"));

        auto always = [] {
            ChoiceTexts c{};
            MakeDistinctChoices([&] { c = {"", "8.61%", "8.6%", "9.25%", "7.5%", ""}; }, c, 4, {},
                                ChoiceCompare::Numbers, {"8.60%"});
            return c;
        };
        const ChoiceTexts last = always();
        QVERIFY(!ChoicesShowSameValue(last[2], "8.6%"));
        QVERIFY(!HasDuplicateChoices(4, last));
        QCOMPARE(always(), last);
    }

    void redrawUntilDistinct() {
        // Redrawn while two show the same value; every pass draws anew.
        ChoiceTexts c{};
        int passes = 0;
        MakeDistinctChoices(
            [&] {
                ++passes;
                c[1] = "$45.00";
                c[2] = passes < 3 ? "$45" : "$44";
                c[3] = "$46";
                c[4] = "$47";
            },
            c);
        QCOMPARE(passes, 3);
        QCOMPARE(c[2], std::string("$44.00"));
    }

    void redrawIsBounded() {
        // A fill that can never succeed ends after the bound; the fallback
        // keeps the key and depends on the drawn values only.
        auto run = [] {
            ChoiceTexts c{};
            int passes = 0;
            MakeDistinctChoices(
                [&] {
                    ++passes;
                    c[1] = "$45.10";
                    c[2] = "$45.1";
                    c[3] = "$47.35";
                    c[4] = "$45.100";
                },
                c);
            return std::make_pair(passes, c);
        };
        const auto [passes, c] = run();
        QCOMPARE(passes, kMaxChoiceRedraws);
        QCOMPARE(c[1], std::string("$45.10"));
        QVERIFY(!HasDuplicateChoices(4, c));
        QCOMPARE(run().second, c);
        QCOMPARE(c[3], std::string("$47.35"));
        QCOMPARE(c[2], std::string("$47.36"));
        QCOMPARE(c[4], std::string("$42.84"));

        ChoiceTexts words{};
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, MakeDistinctChoices(
                                                           [&] {
                                                               words[1] = "yes";
                                                               words[2] = "yes";
                                                               words[3] = "no";
                                                               words[4] = "maybe";
                                                           },
                                                           words));
    }

    void fallbackPastTheRedraws_data() {
        QTest::addColumn<bool>("fallbackDistinct");
        QTest::newRow("fallback distinct") << true;
        QTest::newRow("fallback repeats, moved apart") << false;
    }

    void fallbackPastTheRedraws() {
        // A fill that can never succeed: past the redraws the fallback's
        // choices, a repeating one moved apart.
        QFETCH(bool, fallbackDistinct);
        ChoiceTexts c{};
        auto fill = [&] {
            c[2] = "$" + std::to_string(int(Rand(1, 9))) + "2.40";
            c[3] = "$" + std::to_string(int(Rand(1, 9))) + "2.40";
            c[4] = "$12.40";
        };
        auto fallback = [&] {
            c[2] = "$11.90";
            c[3] = fallbackDistinct ? "$13.05" : "$11.9";
            c[4] = "$13.60";
        };
        UseSeed(4711);
        c = {"", "$12.40", "", "", "", ""};
        MakeDistinctChoices(fill, c, 4, fallback);
        QVERIFY(!HasDuplicateChoices(4, c));
        QCOMPARE(c[2], std::string("$11.90"));
        QCOMPARE(c[3] == "$13.05", fallbackDistinct);
    }
};

TESS_TEST_MAIN(TestAnswersChoices)
#include "test_answers_choices.moc"
