// Each lesson of unit 4 from the real menu through the real windows: the
// concept screen, a worked example, practice with every result option, and
// the lesson test with its results and a review; then the unit test. The
// correct box of every problem is worked out independently from its seed and
// the lesson's count of new problems: the problem's draws, its choices, then
// the shuffle, as the lesson makes them.
#include <functional>
#include <memory>

#include "lessons/compound_interest/compound_interest.h"
#include "lessons/compound_interest/present_value.h"
#include "lessons/compound_interest/savings_daily_interest.h"
#include "engine/drawing/busywait.h"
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
// The problem of `seed` as the lesson draws it now, and the box (1..4) that
// shows its correct choice.
struct Drawn {
    int type = 0;
    int box = 0;
};
Drawn drawn(const Factory& make, int seed) {
    std::unique_ptr<LessonContent> lesson = make();
    lesson->InitData();
    UseSeed(seed);
    Visit v;
    lesson->GenerateProblem(v);
    lesson->MakeChoices(v);
    ChoiceOrder order{};
    RandomChoiceOrder(4, 4, order);
    Drawn d{v.ProblemType, 0};
    for (int b = 1; b <= 4; ++b)
        if (order[size_t(b)] == v.CorrectChoice) d.box = b;
    return d;
}
int correctBox(const Factory& make, int seed) { return drawn(make, seed).box; }
int wrongBox(int box) { return box == 1 ? 2 : 1; }

Factory lessonTitled(const std::string& title) {
    if (title == "Compound Interest") return [] { return std::make_unique<CompoundInterest>(); };
    if (title == "Savings Accounts: Daily Interest") return [] { return std::make_unique<SavingsDailyInterest>(); };
    return [] { return std::make_unique<PresentValue>(); };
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

// Clicks on through the pauses of a worked solution; the number of pauses.
int clickThrough(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        if (!d.clickContinue()) return -1;
        ++steps;
    }
    return steps;
}
}  // namespace

class TestCompoundInterestE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::newRow("compound interest") << 1 << "Compound Interest";
        QTest::newRow("daily interest") << 2 << "Savings Accounts: Daily Interest";
        QTest::newRow("present value") << 3 << "Present Value";
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        const Factory make = lessonTitled(title.toStdString());
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        gSessionCount[4][size_t(lesson)] = 0;
        QVERIFY(d.startLesson(4, lesson));
        QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), title);

        // Concept: one screen, a pause after every paragraph, then examples.
        QCOMPARE(int(gModeCode), modeConcept);
        const int paragraphs = int(make()->conceptParagraphs().size());
        for (int k = 0; k < paragraphs; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickContinue());
        }
        // A worked example (the lesson's first new problem), then the question.
        QCOMPARE(int(gModeCode), modeExample);
        QCOMPARE(gSessionCount[4][size_t(lesson)], 1);
        const Drawn example = drawn(make, gSeed);
        if (lesson > 1) QCOMPARE(example.type, 1);
        const int steps = clickThrough(d);
        // The pause after the statement, then the steps of the solution.
        static const int pauses[4] = {0, 1 + 12, 1 + 10, 1 + 7};
        QCOMPARE(steps, pauses[lesson]);
        d.lesson().grab().save(testsupport::artifactPath(QString("compound_%1_example.png").arg(lesson)));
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
        d.lesson().grab().save(testsupport::artifactPath(QString("compound_%1_practice.png").arg(lesson)));
        QVERIFY(d.clickAnswerBox(wrongBox(box)));
        auto* correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeRepeatProblem);
        QCOMPARE(gSeed, seed);
        QCOMPARE(gSessionCount[4][size_t(lesson)], 2);
        QVERIFY(answerBoxes(d.lesson()) == boxes);
        // The right answer, then its explanation with the same numbers.
        QVERIFY(d.clickAnswerBox(box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(clickThrough(d) >= 7);
        correct = dialogAs<frmCorrect>(d);  // the options only
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem: the third new problem
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        QCOMPARE(gSessionCount[4][size_t(lesson)], 3);
        QVERIFY(d.clickAnswerBox(correctBox(make, gSeed)));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[1]));
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(gSessionCount[4][size_t(lesson)], 4);

        // The lesson test: four right, the fifth wrong.
        const size_t recordsBefore = gSessionRecords.size();
        QVERIFY(d.clickTab(4));
        QCOMPARE(recordsBefore + 1, gSessionRecords.size());  // the practice record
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
        QCOMPARE(recordsBefore + 2, gSessionRecords.size());  // the test record
        // Review of problem 5 and its explanation, then back to the results.
        QVERIFY(d.click(results->cmdReview[5]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeLessonTestReview);
        const std::string letter(1, char('A' + correctBox(make, gTestSeeds[5]) - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeLessonTestExplain);
        QVERIFY(clickThrough(d) >= 7);
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QCOMPARE(gSessionCount[4][size_t(lesson)], 4);  // test seeds are not counted
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }

    // The unit test of unit 4: three problems from each lesson answered
    // through the real windows (the daily-interest problems before that
    // lesson has had three new problems, so of type 1; the present-value
    // problems after), the results, a review with its explanation.
    void unitTest() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo", as a student chooses it
        gSessionCount[4][2] = 0;
        gSessionCount[4][3] = 3;
        QVERIFY(d.startLesson(4, 4));
        auto* start = dialogAs<frmChapterTestStart>(d);
        QVERIFY(start);
        QVERIFY(d.click(start->optNumProbs[2]));  // 3 per lesson
        QCOMPARE(plat::caption(start->lblNum2), std::string("9"));
        const size_t records = gSessionRecords.size();
        QVERIFY(d.click(start->cmdStart));
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeUnitTest);
            QCOMPARE(gUnitTestProblem, k);
            const auto& row = gUnitTestList[size_t(k)];
            QCOMPARE(QString::fromStdString(row[kUnitTestTitle]),
                     QString::fromStdString(gLessonName[4][size_t((k + 2) / 3)]));
            const Drawn p = drawn(lessonTitled(row[kUnitTestTitle]), std::stoi(row[kUnitTestSeed]));
            if ((k + 2) / 3 == 2) QCOMPARE(p.type, 1);
            QVERIFY(d.clickAnswerBox(k == 5 ? wrongBox(p.box) : p.box));
        }
        auto* results = dialogAs<frmChapterTestResults>(d);
        QVERIFY(results);
        results->grab().save(testsupport::artifactPath("compound_unit_test_results.png"));
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("(8 out of 9)"));
        QCOMPARE(gSessionRecords.size(), records + 1);
        // Review problem 8 (present value), then its explanation step by step.
        QVERIFY(d.click(results->cmdReview[8]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeUnitTestReview);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeUnitTestExplain);
        QVERIFY(clickThrough(d) >= 7);
        results = dialogAs<frmChapterTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(gSessionRecords.size(), records + 1);
        QCOMPARE(gSessionCount[4][2], 0);
        QCOMPARE(gSessionCount[4][3], 3);
    }
};

TESS_TEST_MAIN(TestCompoundInterestE2E)
#include "test_compound_interest_e2e.moc"
