// Each lesson of the simple-interest unit from the real menu through the
// real windows: the concept screen, a worked example, practice with every
// result option, and the lesson test with its results and a review; then the
// unit test. The correct box of every problem is worked out independently
// from its seed: the problem's draws, its choices, then the shuffle.
#include <functional>
#include <memory>
#include <set>

#include "engine/drawing/busywait.h"
#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "lessons/simple_interest/simple_discount_notes.h"
#include "platform/controls.h"
#include "records/state.h"
#include "runner/answers.h"
#include "runner/course.h"
#include "runner/frmChapterTestResults.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmCorrect.h"
#include "runner/frmLessonTestResults.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/section.h"
#include "runner/seeds.h"
#include "runner/state.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::ProgramDriver;
using testsupport::Waiting;
using Factory = std::function<std::unique_ptr<LessonContent>()>;
Q_DECLARE_METATYPE(Factory)

namespace {
int correctBox(const Factory& make, int seed) {
    std::unique_ptr<LessonContent> lesson = make();
    lesson->InitData();
    UseSeed(seed);
    Visit v;
    lesson->GenerateProblem(v);
    lesson->MakeChoices(v);
    ChoiceOrder order{};
    RandomChoiceOrder(4, 4, order);
    for (int b = 1; b <= 4; ++b)
        if (order[size_t(b)] == v.CorrectChoice) return b;
    return 0;
}
int wrongBox(int box) { return box == 1 ? 2 : 1; }

// The lessons of the unit, 1..4.
Factory lessonNumber(int n) {
    switch (n) {
        case 2:
            return [] { return std::make_unique<FindingPrincipalRateAndTime>(); };
        case 3:
            return [] { return std::make_unique<SimpleDiscountNotes>(); };
        case 4:
            return [] { return std::make_unique<DiscountingNoteBeforeMaturity>(); };
        default:
            return [] { return std::make_unique<BasicsOfSimpleInterest>(); };
    }
}
Factory lessonTitled(const std::string& title) {
    for (int n = 1; n <= 4; ++n)
        if (lessonNumber(n)()->title() == title) return lessonNumber(n);
    return {};
}

std::vector<QImage> answerBoxes(frmPR& pr) {
    std::vector<QImage> out;
    for (int i = 1; i <= 4; ++i) out.push_back(pr.picAnswer[size_t(i)]->canvas().image());
    return out;
}

template <class T>
T* dialogAs(ProgramDriver& d) {
    return qobject_cast<T*>(d.dialog());
}

// Continues through the pauses of a worked solution; the number of pauses.
int continueThrough(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        if (!d.clickContinue()) return -1;
        ++steps;
    }
    return steps;
}
}  // namespace

class TestSimpleInterestE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("conceptPauses");
        QTest::newRow("basics") << 1 << "Basics of Simple Interest" << 5;
        QTest::newRow("finding") << 2 << "Finding Principal, Rate, and Time" << 3;
        QTest::newRow("discount notes") << 3 << "Simple Discount Notes" << 5;
        QTest::newRow("before maturity") << 4 << "Discounting a Note Before Maturity" << 4;
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(int, conceptPauses);
        const Factory make = lessonNumber(lesson);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        QVERIFY(d.startLesson(3, lesson));
        QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), title);

        QCOMPARE(int(gModeCode), modeConcept);
        for (int k = 0; k < conceptPauses; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickContinue());
        }
        QCOMPARE(int(gModeCode), modeExample);
        QVERIFY(continueThrough(d) >= 5);
        d.lesson().grab().save(testsupport::artifactPath(QString("simple_interest_%1_example.png").arg(lesson)));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
        QVERIFY(d.answerDialog("No"));

        // Practice: a wrong answer, then the same problem in the same boxes.
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        const int seed = gSeed;
        const int box = correctBox(make, seed);
        QVERIFY(box >= 1);
        const auto boxes = answerBoxes(d.lesson());
        d.lesson().grab().save(testsupport::artifactPath(QString("simple_interest_%1_practice.png").arg(lesson)));
        QVERIFY(d.clickAnswerBox(wrongBox(box)));
        auto* correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeRepeatProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(answerBoxes(d.lesson()) == boxes);
        QVERIFY(d.clickAnswerBox(box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(continueThrough(d) >= 5);
        correct = dialogAs<frmCorrect>(d);  // the options only
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        QVERIFY(d.clickAnswerBox(correctBox(make, gSeed)));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[1]));
        QCOMPARE(d.waiting(), Waiting::Answer);

        // The lesson test: four right, the fifth wrong; a review.
        const size_t recordsBefore = gSessionRecords.size();
        QVERIFY(d.clickTab(4));
        QCOMPARE(recordsBefore + 1, gSessionRecords.size());
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeLessonTest);
            QCOMPARE(gLessonTestProblem, k);
            const int b = correctBox(make, gTestSeeds[size_t(k)]);
            QVERIFY(d.clickAnswerBox(k == 5 ? wrongBox(b) : b));
        }
        auto* results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("80"));
        QCOMPARE(recordsBefore + 2, gSessionRecords.size());
        QVERIFY(d.click(results->cmdReview[5]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeLessonTestReview);
        const std::string letter(1, char('A' + correctBox(make, gTestSeeds[5]) - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeLessonTestExplain);
        QVERIFY(continueThrough(d) >= 5);
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }

    // The unit test: three problems from each lesson answered through the
    // real windows, the results, a review with its explanation, the record.
    void unitTest() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        QVERIFY(d.startLesson(3, 5));
        auto* start = dialogAs<frmChapterTestStart>(d);
        QVERIFY(start);
        QVERIFY(d.click(start->optNumProbs[2]));  // 3 per lesson
        QCOMPARE(plat::caption(start->lblNum2), std::string("12"));
        const size_t records = gSessionRecords.size();
        QVERIFY(d.click(start->cmdStart));
        std::set<std::string> titles;
        for (int k = 1; k <= 12; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeUnitTest);
            QCOMPARE(gUnitTestProblem, k);
            const auto& row = gUnitTestList[size_t(k)];
            titles.insert(row[kUnitTestTitle]);
            QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), QString::fromStdString(row[kUnitTestTitle]));
            const Factory make = lessonTitled(row[kUnitTestTitle]);
            QVERIFY(make);
            const int b = correctBox(make, std::stoi(row[kUnitTestSeed]));
            QVERIFY(d.clickAnswerBox(k == 7 ? wrongBox(b) : b));
        }
        QCOMPARE(int(titles.size()), 4);
        auto* results = dialogAs<frmChapterTestResults>(d);
        QVERIFY(results);
        results->grab().save(testsupport::artifactPath("simple_interest_unit_test_results.png"));
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("(11 out of 12)"));
        QCOMPARE(gSessionRecords.size(), records + 1);
        QVERIFY(d.click(results->cmdReview[7]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeUnitTestReview);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeUnitTestExplain);
        QVERIFY(continueThrough(d) >= 5);
        results = dialogAs<frmChapterTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(gSessionRecords.size(), records + 1);
    }
};

TESS_TEST_MAIN(TestSimpleInterestE2E)
#include "test_simple_interest_e2e.moc"
