// The shuffle of the choices into the boxes and its draws, parted choices
// lined up in columns, the answer check outside practice, and choices
// compared by the values the student sees.

#include <set>

#include "engine/text/printlog.h"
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

// Slots 0 and 5 are left empty. The four choices sit at 1 to 4, matching the 1-based box numbers,
// so the key is choice 1, "$112.50".
ChoiceTexts sampleChoices() { return {"", "$112.50", "$110", "$115.25", "$120", "$99"}; }

// Each show starts its own screen with layout kind 2 and width 16, the same parameters the box
// tests use, so the boxes are laid out before choices are put in them.
void newScreen() {
    Header("Choices");
    picAnswerSetParameters(2, 18, 1, 21, 0, 16, 50, 27);
}
}  // namespace

class TestAnswersChoices : public QObject {
    Q_OBJECT
private slots:
    void init() { answerstest::resetLessonState(); }

    // The expected orders fit each draw r picking index floor(r × pool size) from the choices not
    // yet placed. For example, the mixed row starts with pool {1,2,3,4}: 0.5 picks 3, 0.0 picks 1
    // from {1,2,4}, 0.6 picks 4 from {2,4}, and 0.2 picks 2. Mode 2 shuffles four choices and
    // leaves 5 in box E. Mode 3 shuffles all five. Negative modes draw nothing, and the last
    // column is the expected gChoiceCount.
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
        // The scripted source is installed by hand here and cleared right after the show, before
        // any check runs.
        plat::setRandomSource(&src);
        ChoiceOrder got{};
        picAnswerShowChoices(mode, sampleChoices(), got, 1);
        plat::setRandomSource(nullptr);
        // Every scripted value must be used and no more, so a mode that takes one draw too many or
        // too few fails here.
        QCOMPARE(src.draws(), int(draws.size()));
        for (int b = 1; b <= 5; ++b) QCOMPARE(got[size_t(b)], order[b - 1]);
        QCOMPARE(gChoiceCount, boxes);
        // Box E is shown exactly when the mode puts five choices on the screen.
        QCOMPARE(LessonWindow().picAnswer[5]->isVisible(), boxes == 5);
    }

    void fifthBoxText() {
        // Mode 2: box E says "None of the above" unless the screen set a text.
        QImage none, custom;
        // The first pass keeps the default text of box E and the second sets its own text. Each
        // image is copied at once, because the next screen repaints the same box.
        for (int k = 0; k < 2; ++k) {
            newScreen();
            if (k == 1) gFifthChoiceText = "All of these";
            ChoiceOrder order{};
            picAnswerShowChoices(-2, sampleChoices(), order, 1);
            (k == 0 ? none : custom) = LessonWindow().picAnswer[5]->canvas().image().copy();
            QCOMPARE(LessonWindow().picAnswer[5]->canvas().font, (plat::FontSpec{"Courier New", 20, true}));
        }
        QVERIFY(none != custom);
        // The print position ends one 16-pixel cell per character past column 55. For "All of
        // these", with 12 characters, that is 55 + 192 = 247.
        QVERIFY(gpicAnswerCurX[5] == 55 + 16 * int(std::string("All of these").size()));
    }

    void sameSeedSameBoxes() {
        // Draws of a problem, then the shuffle: regenerating from the seed
        // gives the same boxes; another seed (in general) other ones.
        auto show = [](int seed) {
            // The problem's draws come before the shuffle in the seeded sequence. The test
            // therefore expects the same seed to give the same amounts and the same box order.
            UseSeed(seed);
            const double a = Rand(10, 99), b = RandCents(1, 50);
            // std::to_string writes six decimals, so the box texts are like "42.000000". Only
            // choices 1 and 2 depend on the seed.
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
        // Only the orders are compared. With 24 possible orders of four boxes, a seed can match
        // 4242 by chance, so requiring 4 of 8 seeds to differ leaves room for a few collisions.
        for (int seed = 1; seed <= 8; ++seed) differing += show(seed).first != first.first;
        QVERIFY(differing >= 4);
    }

    // Choices of two parts stand in columns in the boxes' fixed-pitch type,
    // whatever the digits: the second part starts at one place in every
    // box and each first amount ends at one place. Choices that are not
    // all parted alike are shown as written.
    void partedChoicesLineUp() {
        const ChoiceTexts losses{"",
                                 "Oper. Loss: $12.14   Absolute Loss: $2.45",
                                 "Oper. Loss: $9.14   Absolute Loss: None",
                                 "Oper. Loss: $112.50   Absolute Loss: $12.45",
                                 "Oper. Loss: $8.00   Absolute Loss: $0.45",
                                 ""};
        Header("Choices");
        // Kind 1 places one box per row, 38 columns wide, in 15-point Courier New. This is wide
        // enough for the longest two-part choice.
        picAnswerSetParameters(1, 14, 2, 0, 0, 38, 50, 15, "Courier New", 15, 0);
        std::vector<PrintedPiece> log;
        {
            // The braces end the PrintLogScope before the log is read.
            PrintLogScope scope(log);
            ChoiceOrder order{};
            picAnswerShowChoices(-1, losses, order, 1);
        }
        std::set<int> second, firstEnd;
        int boxes = 0;
        for (const PrintedPiece& piece : log) {
            const size_t at = piece.text.find("Absolute");
            // Pieces with no surface, or without the second part, are skipped. The count of 4
            // below checks that exactly one piece per box was kept.
            if (!piece.surface || at == std::string::npos) continue;
            ++boxes;
            // One cell a character: where a character stands is its index.
            const int cell = piece.width / int(piece.text.size());
            QCOMPARE(cell * int(piece.text.size()), piece.width);
            second.insert(piece.x + cell * int(at));
            // In the aligned "Oper. Loss:   $9.14   Absolute Loss: None", "Absolute" is at index
            // 22. The last non-blank before it is the final 4 of "$9.14", at index 18. "$112.50"
            // also ends at 18 and its "Absolute" starts at 22, so both sets hold one x each.
            firstEnd.insert(piece.x + cell * int(piece.text.find_last_not_of(' ', at - 1)));
        }
        QCOMPARE(boxes, 4);
        QCOMPARE(int(second.size()), 1);
        QCOMPARE(int(firstEnd.size()), 1);

        ChoiceTexts mixed = losses;
        // With choice 3 reduced to a bare amount, the choices are no longer parted alike, so
        // AlignChoiceColumns must leave every text as it was.
        mixed[3] = "$112.50";
        const ChoiceTexts before = mixed;
        AlignChoiceColumns(mixed, 4);
        QCOMPARE(mixed, before);
        ChoiceTexts aligned = losses;
        AlignChoiceColumns(aligned, 4);
        // "$9.14" is two characters shorter than the longest first amount, "$112.50". It gains two
        // blanks after the colon, and the longest choice stays as written.
        QCOMPARE(aligned[2], std::string("Oper. Loss:   $9.14   Absolute Loss: None"));
        QCOMPARE(aligned[3], losses[3]);
    }

    void randomChoiceOrderAskingTooMuch() {
        ChoiceOrder order{};
        // Asking for 4 values from a pool of 3 is an authoring error.
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, RandomChoiceOrder(3, 4, order));
        Scripted s{0.5f, 0.5f, 0.5f};
        // The pool is 1 to 41. The first 0.5 picks index 20, which is 21. The next picks index 20
        // of the remaining 40, which is 22. The last picks index 19 of 39, which is 20.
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
        // Clicking box 2 here stores "B" in both of the problem's slots. Index 4 belongs to
        // problem 5, and index 9 is the same offset five places later. The problem number
        // advances, gChoiceCount returns to 0, and one session record is written.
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
        // Box 4 is chosen, giving "D", while the key stays in box 2, giving "B". Answering problem
        // 30 moves gDiagProblem past it, and gDiagState becomes 2.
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
            // Lesson test mode and unit test mode set together are rejected before anything is
            // judged.
            CheckAnswer(1, 1, order);
            QFAIL("no authoring error");
        } catch (const plat::AuthoringError& e) {
            QCOMPARE(QString(e.what()), QString("Not clear if you are doing a test or not"));
        }
        gUnitTestMode = 0;
        gLessonTestProblem = 1;
        // A second argument of 7 raises an authoring error and leaves the problem number as it
        // was.
        QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, CheckAnswer(1, 7, order));
        QCOMPARE(gLessonTestProblem, 1);
    }

    // Equal values written differently count as the same: cents or none, thousands commas, a
    // leading zero, trailing zeros and date padding. A comma between single digits is a list, not
    // a thousands separator. A percent sign keeps "25%" apart from "25".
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
        // "$1" and "$2" equal no value in the data and differ from each other. A duplicate can
        // therefore come only from pairing a with b.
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
        // Under ChoiceCompare::Fractions, 2/10 and 3/15 are both 0.2, and 3/21 and 4/28 are both
        // 1/7. The default comparison keeps their numbers apart. A slash with blanks around it is
        // not read as a fraction in either mode.
        QTest::newRow("2/10 and 3/15") << "2/10"
                                       << "3/15" << false << true;
        QTest::newRow("3/21 and 4/28") << "3/21"
                                       << "4/28" << false << true;
        QTest::newRow("fraction and decimal") << "1/5"
                                              << "0.2" << false << true;
        QTest::newRow("same text") << "6/28"
                                   << "6/28" << true << true;
        QTest::newRow("different values") << "2/10"
                                          << "2/15" << false << false;
        QTest::newRow("terms") << "2/10, n/30"
                               << "3/15, n/30" << false << true;
        QTest::newRow("slash with blanks") << "2 / 10"
                                           << "3 / 15" << false << false;
    }
    void fractionsComparedByValue() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, asNumbers);
        QFETCH(bool, asFractions);
        QCOMPARE(ChoicesShowSameValue(a.toStdString(), b.toStdString()), asNumbers);
        QCOMPARE(ChoicesShowSameValue(a.toStdString(), b.toStdString(), ChoiceCompare::Fractions), asFractions);
        // The fillers 1/11 and 1/13 match none of the data's quotients, so any duplicate found is
        // between a and b.
        ChoiceTexts c{"", a.toStdString(), "1/11", b.toStdString(), "1/13", ""};
        QCOMPARE(HasDuplicateChoices(4, c, ChoiceCompare::Fractions), asFractions);
    }
};

// Declares the test program's entry point for this test class.
TESS_TEST_MAIN(TestAnswersChoices)
#include "test_answers_choices.moc"
