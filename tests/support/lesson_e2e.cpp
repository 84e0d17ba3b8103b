#include "support/lesson_e2e.h"

#include <QTest>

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

namespace testsupport {

namespace {
// The box (1..4) that shows the correct choice of the problem of `seed`.
int correctBox(const LessonFactory& make, int seed) {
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

std::vector<QImage> answerBoxes(frmPR& pr) {
    std::vector<QImage> out;
    for (int i = 1; i <= 4; ++i) out.push_back(pr.picAnswer[size_t(i)]->canvas().image());
    return out;
}

template <class T>
T* dialogAs(ProgramDriver& d) {
    return qobject_cast<T*>(d.dialog());
}
}  // namespace

void RunLessonThrough(const LessonRun& run) {
    const LessonFactory& make = run.make;
    ProgramDriver d;
    QVERIFY(d.openMenu());
    QVERIFY(d.chooseSpeed(3));
    QVERIFY(d.startLesson(run.unit, run.lesson));
    QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), run.title);

    // Concept: one screen, a pause after every paragraph, then examples.
    QCOMPARE(int(gModeCode), modeConcept);
    for (int k = 0; k < run.paragraphs; ++k) {
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(int(gModeCode), modeConcept);
        QVERIFY(d.clickContinue());
    }
    // A worked example, step by step, then the question.
    QCOMPARE(int(gModeCode), modeExample);
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        QVERIFY(d.clickContinue());
        ++steps;
    }
    QVERIFY(steps >= 4);
    d.lesson().grab().save(artifactPath(run.artifacts + "_example.png"));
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
    d.lesson().grab().save(artifactPath(run.artifacts + "_practice.png"));
    QVERIFY(d.clickAnswerBox(wrongBox(box)));
    auto* correct = dialogAs<frmCorrect>(d);
    QVERIFY(correct);
    QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
    QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
    QCOMPARE(d.waiting(), Waiting::Answer);
    QCOMPARE(int(gModeCode), modeRepeatProblem);
    QCOMPARE(gSeed, seed);
    QVERIFY(answerBoxes(d.lesson()) == boxes);
    QCOMPARE(plat::caption(d.lesson().lblPracticeResults), std::string(" Practice Probs Attempted: 1  Correct: 0 "));
    // The right answer, then its explanation with the same numbers.
    QVERIFY(d.clickAnswerBox(box));
    correct = dialogAs<frmCorrect>(d);
    QVERIFY(correct);
    QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
    QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
    QCOMPARE(int(gModeCode), modeExplainProblem);
    QCOMPARE(gSeed, seed);
    steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        QVERIFY(d.clickContinue());
        ++steps;
    }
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
    // Review of problem 3: the same boxes, the letters recorded.
    QVERIFY(d.click(results->cmdReview[3]));
    auto* review = dialogAs<frmTestProbReview>(d);
    QVERIFY(review);
    QCOMPARE(int(gModeCode), modeLessonTestReview);
    QCOMPARE(gLessonTestReview, 3);
    const std::string letter(1, char('A' + correctBox(make, gTestSeeds[3]) - 1));
    QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
    QVERIFY(d.click(review->cmdContinue));
    results = dialogAs<frmLessonTestResults>(d);
    QVERIFY(results);
    QVERIFY(d.click(results->cmdContinue));
    QVERIFY(d.leaveLesson());
    QCOMPARE(d.waiting(), Waiting::Idle);
    QVERIFY(d.menu().isVisible());
}

}  // namespace testsupport
