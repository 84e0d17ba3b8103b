#include "support/lesson_e2e.h"

#include <QTest>

#include "engine/surfaces.h"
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

// Runs a hook, and stops the run where the hook failed.
#define RUN_HOOK(hook, ...)                     \
    do {                                        \
        if (hook) hook(__VA_ARGS__);            \
        if (QTest::currentTestFailed()) return; \
    } while (0)

namespace testsupport {

Drawn DrawProblem(const LessonFactory& make, int seed) {
    std::unique_ptr<LessonContent> lesson = make();
    lesson->InitData();
    UseSeed(seed);
    Visit v;
    lesson->GenerateProblem(v);
    lesson->MakeChoices(v);
    ChoiceOrder order{};
    if (v.TwoBoxAnswer)
        DrawTwoBoxOrder(order);
    else
        RandomChoiceOrder(4, 4, order);
    Drawn d{v.ProblemType, 0};
    for (int b = 1; b <= 4; ++b)
        if (order[size_t(b)] == v.CorrectChoice) d.box = b;
    return d;
}

std::vector<QImage> AnswerBoxes(frmPR& pr) {
    std::vector<QImage> out;
    for (int i = 1; i <= 4; ++i) {
        // A hidden box (the two lower ones of a two-box answer) may still
        // hold what an earlier problem drew: it is not part of the problem.
        const auto* box = pr.picAnswer[size_t(i)];
        out.push_back(box->isHidden() ? QImage() : box->canvas().image());
    }
    return out;
}

int StepThrough(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        if (!d.clickContinue()) return -1;
        ++steps;
    }
    return steps;
}

void RunLessonThrough(const LessonRun& run) {
    const LessonFactory& make = run.make;
    const auto stepThrough = [&](ProgramDriver& d, int seed) {
        return run.stepThrough ? run.stepThrough(d, seed) : StepThrough(d);
    };
    const auto explanationPauses = [&](int seed, int pauses) {
        return pauses >= 0 && (!run.explanationPauses || run.explanationPauses(seed, pauses));
    };
    ProgramDriver d;
    QVERIFY(d.openMenu());
    if (run.speed) QVERIFY(d.chooseSpeed(run.speed));
    RUN_HOOK(run.beforeStart, d);
    QVERIFY(d.startLesson(run.unit, run.lesson));
    QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), run.title);

    // Concept: one screen, a pause after every paragraph, then examples.
    QCOMPARE(int(gModeCode), modeConcept);
    for (int k = 0; k < run.paragraphs; ++k) {
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(int(gModeCode), modeConcept);
        RUN_HOOK(run.atConceptPause, d, k);
        QVERIFY(d.clickContinue());
    }
    // A worked example, step by step, then the question.
    QCOMPARE(int(gModeCode), modeExample);
    const int exampleSeed = gSeed;
    const int steps = stepThrough(d, exampleSeed);
    QVERIFY2(run.examplePauses ? run.examplePauses(exampleSeed, steps) : steps >= 4, QByteArray::number(steps));
    d.lesson().grab().save(artifactPath(run.artifacts + "_example.png"));
    QCOMPARE(d.waiting(), Waiting::Dialog);
    QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
    RUN_HOOK(run.afterExample, d);
    QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
    QVERIFY(d.answerDialog("No"));

    // Practice: a wrong answer, then the same problem in the same boxes.
    QCOMPARE(d.waiting(), Waiting::Answer);
    QCOMPARE(int(gModeCode), modeNewProblem);
    const int seed = gSeed;
    const int box = CorrectBox(make, seed);
    QVERIFY(box >= 1);
    const auto boxes = AnswerBoxes(d.lesson());
    d.lesson().grab().save(artifactPath(run.artifacts + "_practice.png"));
    RUN_HOOK(run.atPractice, d);
    QVERIFY(d.clickAnswerBox(WrongBox(box)));
    auto* correct = DialogAs<frmCorrect>(d);
    QVERIFY(correct);
    QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
    QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
    QCOMPARE(d.waiting(), Waiting::Answer);
    QCOMPARE(int(gModeCode), modeRepeatProblem);
    QCOMPARE(gSeed, seed);
    QVERIFY(AnswerBoxes(d.lesson()) == boxes);
    QCOMPARE(plat::caption(d.lesson().lblPracticeResults), std::string(" Practice Probs Attempted: 1  Correct: 0 "));
    // The right answer, then its explanation with the same numbers.
    QVERIFY(d.clickAnswerBox(box));
    correct = DialogAs<frmCorrect>(d);
    QVERIFY(correct);
    QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
    QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
    QCOMPARE(int(gModeCode), modeExplainProblem);
    QCOMPARE(gSeed, seed);
    const int explained = stepThrough(d, seed);
    QVERIFY2(explanationPauses(seed, explained), QByteArray::number(explained));
    correct = DialogAs<frmCorrect>(d);  // the options only
    QVERIFY(correct);
    // Different problems, each answered right.
    for (int n = 0; n < 60; ++n) {
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        const Drawn p = DrawProblem(make, gSeed);
        QVERIFY(p.box >= 1);
        RUN_HOOK(run.atNewProblem, d, p, n);
        QVERIFY(d.clickAnswerBox(p.box));
        correct = DialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        RUN_HOOK(run.afterNewProblem, d, n);
        if (!run.morePractice || !run.morePractice()) break;
    }

    const size_t recordsBefore = gSessionRecords.size();
    if (run.leaveBeforeTest) {
        // Leave Lesson: back at the menu, as with Return to Menu; then the
        // lesson again, straight to its test.
        QVERIFY(d.click(correct->cmdOption[4]));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QCOMPARE(recordsBefore + 1, gSessionRecords.size());  // the practice record
        QVERIFY(d.startLesson(run.unit, run.lesson));
        QCOMPARE(d.waiting(), Waiting::Pause);
    } else {
        QVERIFY(d.click(correct->cmdOption[1]));
        QCOMPARE(d.waiting(), Waiting::Answer);
        RUN_HOOK(run.beforeTest, d);
    }

    // The lesson test: four right, the fifth wrong.
    QVERIFY(d.clickTab(4));
    QCOMPARE(recordsBefore + 1, gSessionRecords.size());  // the practice record
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeLessonTest);
        QCOMPARE(gLessonTestProblem, k);
        const int b = CorrectBox(make, gTestSeeds[size_t(k)]);
        QVERIFY(b >= 1);
        QVERIFY(d.clickAnswerBox(k == 5 ? WrongBox(b) : b));
    }
    auto* results = DialogAs<frmLessonTestResults>(d);
    QVERIFY(results);
    QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("80"));
    QCOMPARE(recordsBefore + 2, gSessionRecords.size());  // the test record
    // A review: the letters recorded, perhaps the explanation; back to the
    // results.
    const int reviewed = run.pickReview ? run.pickReview() : run.reviewed;
    QVERIFY(reviewed >= 1 && reviewed <= 5);
    QVERIFY(d.click(results->cmdReview[size_t(reviewed)]));
    auto* review = DialogAs<frmTestProbReview>(d);
    QVERIFY(review);
    QCOMPARE(int(gModeCode), modeLessonTestReview);
    QCOMPARE(gLessonTestReview, reviewed);
    const int reviewSeed = gTestSeeds[size_t(reviewed)];
    const std::string letter(1, char('A' + CorrectBox(make, reviewSeed) - 1));
    QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
    // It stands clear of the answer boxes it speaks of.
    for (const plat::PictureBox* box : Surfaces().picAnswer)
        if (box && box->isVisible())
            QVERIFY2(!review->frameGeometry().intersects(QRect(box->mapToGlobal(QPoint(0, 0)), box->size())),
                     "the review covers an answer box");
    RUN_HOOK(run.atReview, d, reviewed);
    if (run.reviewExplained) {
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeLessonTestExplain);
        const int pauses = stepThrough(d, reviewSeed);
        QVERIFY2(explanationPauses(reviewSeed, pauses), QByteArray::number(pauses));
    } else {
        QVERIFY(d.click(review->cmdContinue));
    }
    results = DialogAs<frmLessonTestResults>(d);
    QVERIFY(results);
    QVERIFY(d.click(results->cmdContinue));
    if (run.leave) {
        RUN_HOOK(run.leave, d);
    } else {
        QVERIFY(d.leaveLesson());
    }
    QCOMPARE(d.waiting(), Waiting::Idle);
    QVERIFY(d.menu().isVisible());
}

}  // namespace testsupport
