// The MACRS lesson from the real menu through the real windows: the concept
// screen, worked examples up to one with its schedule box, practice with
// every result option (the last one leaves the lesson), and the lesson test
// with its results, a review and its explanation. The correct box of every
// problem is worked out independently from its seed: the problem's draws,
// its choices, then the shuffle.
#include "lessons/depreciation/macrs.h"
#include "platform/controls.h"
#include "records/state.h"
#include "runner/answers.h"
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

namespace {
// The problem of `seed` and the box (1..4) that shows its correct choice.
int correctBox(int seed, int* type = nullptr) {
    MacrsDepreciation lesson;
    lesson.InitData();
    UseSeed(seed);
    Visit v;
    lesson.GenerateProblem(v);
    lesson.MakeChoices(v);
    if (type) *type = v.ProblemType;
    ChoiceOrder order{};
    RandomChoiceOrder(4, 4, order);
    for (int b = 1; b <= 4; ++b)
        if (order[size_t(b)] == v.CorrectChoice) return b;
    return 0;
}
int wrongBox(int box) { return box == 1 ? 2 : 1; }

template <class T>
T* dialogAs(ProgramDriver& d) {
    return qobject_cast<T*>(d.dialog());
}

// Continues every pause of a worked solution; the number of pauses.
int continueToEnd(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        if (!d.clickContinue()) return -1;
        ++steps;
    }
    return steps;
}
}  // namespace

class TestMacrsE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QVERIFY(d.startLesson(7, 5));
        QCOMPARE(plat::caption(&d.lesson()), std::string("Depreciation: MACRS Method"));

        // Concept: one screen of four paragraphs, then examples.
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickContinue());
        }
        // The first problems of a run ask for a rate.
        QCOMPARE(int(gModeCode), modeExample);
        int type = 0;
        correctBox(gSeed, &type);
        QCOMPARE(type, 1);
        QCOMPARE(continueToEnd(d), 3);  // the statement and two steps
        QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
        // Further examples until one fills its schedule box.
        bool schedule = false;
        for (int n = 0; n < 40 && !schedule; ++n) {
            QVERIFY(d.answerDialog("Yes"));
            QCOMPARE(int(gModeCode), modeExample);
            correctBox(gSeed, &type);
            const int steps = continueToEnd(d);
            QVERIFY(steps >= 2);
            if (type >= 3) {
                schedule = true;
                QVERIFY(!d.lesson().picCommentBox[1]->isHidden());
                d.lesson().grab().save(testsupport::artifactPath("depreciation_5_example.png"));
            }
            QCOMPARE(d.waiting(), Waiting::Dialog);
        }
        QVERIFY(schedule);
        QVERIFY(d.answerDialog("No"));

        // Practice: a wrong answer, then the same problem again.
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        const int seed = gSeed;
        const int box = correctBox(seed);
        QVERIFY(box >= 1);
        QVERIFY(d.clickAnswerBox(wrongBox(box)));
        auto* correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeRepeatProblem);
        QCOMPARE(gSeed, seed);
        QCOMPARE(plat::caption(d.lesson().lblPracticeResults), std::string(" Practice Probs Attempted: 1  Correct: 0 "));
        // The right answer, then its explanation with the same numbers.
        QVERIFY(d.clickAnswerBox(box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(continueToEnd(d) >= 2);
        correct = dialogAs<frmCorrect>(d);  // the options only
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        QVERIFY(d.clickAnswerBox(correctBox(gSeed)));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QCOMPARE(plat::caption(d.lesson().lblPracticeResults), std::string(" Practice Probs Attempted: 2  Correct: 1 "));

        // The lesson test: four right, the fifth wrong.
        QVERIFY(d.click(correct->cmdOption[1]));
        QCOMPARE(d.waiting(), Waiting::Answer);
        const size_t recordsBefore = gSessionRecords.size();
        QVERIFY(d.clickTab(4));
        QCOMPARE(recordsBefore + 1, gSessionRecords.size());  // the practice record
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeLessonTest);
            QCOMPARE(gLessonTestProblem, k);
            const int b = correctBox(gTestSeeds[size_t(k)]);
            QVERIFY(d.clickAnswerBox(k == 5 ? wrongBox(b) : b));
        }
        auto* results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("80"));
        QCOMPARE(recordsBefore + 2, gSessionRecords.size());  // the test record
        // Review of problem 5: the letters recorded, then its explanation,
        // after which the results come back.
        QVERIFY(d.click(results->cmdReview[5]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeLessonTestReview);
        const std::string letter(1, char('A' + correctBox(gTestSeeds[5]) - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeLessonTestExplain);
        QVERIFY(continueToEnd(d) >= 2);
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));

        // Back in practice, a problem answered and the lesson left from the
        // result dialog.
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(int(gModeCode), modeConcept);
        QVERIFY(d.clickTab(3));
        QCOMPARE(d.waiting(), Waiting::Answer);
        QVERIFY(d.clickAnswerBox(correctBox(gSeed)));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[4]));  // Leave Lesson
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }
};

TESS_TEST_MAIN(TestMacrsE2E)
#include "test_depreciation_macrs_e2e.moc"
