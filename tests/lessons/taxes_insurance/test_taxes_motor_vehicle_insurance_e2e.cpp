// Motor vehicle insurance from the real menu through the real windows: the
// concept screen's six pauses, a worked example step by step (12 steps for
// a driver of 35 to 40, 14 for a youthful operator), practice with every
// result option, and the lesson test with its results and a review. The
// correct box of every problem is worked out independently from its seed:
// the problem's draws, its choices, then the shuffle.
#include "engine/drawing/busywait.h"
#include "lessons/taxes_insurance/motor_vehicle_insurance.h"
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
// The problem type of `seed`, and the box (1..4) that shows its answer.
struct Drawn {
    int type = 0, box = 0;
};
Drawn drawn(int seed) {
    MotorVehicleInsurance lesson;
    lesson.InitData();
    UseSeed(seed);
    Visit v;
    lesson.GenerateProblem(v);
    lesson.MakeChoices(v);
    ChoiceOrder order{};
    RandomChoiceOrder(4, 4, order);
    Drawn d;
    d.type = v.ProblemType;
    for (int b = 1; b <= 4; ++b)
        if (order[size_t(b)] == v.CorrectChoice) d.box = b;
    return d;
}
int wrongBox(int box) { return box == 1 ? 2 : 1; }

std::vector<QImage> answerBoxes(frmPR& pr) {
    std::vector<QImage> out;
    for (int i = 1; i <= 4; ++i) out.push_back(pr.picAnswer[size_t(i)]->canvas().image());
    return out;
}

// Continues through the pauses of a worked solution; the number of pauses.
int stepThrough(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        if (!d.clickContinue()) return -1;
        ++steps;
    }
    return steps;
}

template <class T>
T* dialogAs(ProgramDriver& d) {
    return qobject_cast<T*>(d.dialog());
}
}  // namespace

class TestTaxesMotorVehicleInsuranceE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        gAnimSpeedUnit = 0;  // wipes at their quickest
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(6, 4));
        QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), QString("Motor Vehicle Insurance"));

        // Concept: one screen, a pause after each of the six paragraphs, then examples.
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickContinue());
        }
        // A worked example: the statement's pause, then the solution's steps.
        QCOMPARE(int(gModeCode), modeExample);
        const int exampleType = drawn(gSeed).type;
        QCOMPARE(stepThrough(d), 1 + (exampleType == 1 ? 12 : 14));
        d.lesson().grab().save(testsupport::artifactPath("taxes_4_example.png"));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
        QVERIFY(d.answerDialog("No"));

        // Practice: a wrong answer, then the same problem in the same boxes.
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        const int seed = gSeed;
        const Drawn problem = drawn(seed);
        QVERIFY(problem.box >= 1);
        const auto boxes = answerBoxes(d.lesson());
        d.lesson().grab().save(testsupport::artifactPath("taxes_4_practice.png"));
        QVERIFY(d.clickAnswerBox(wrongBox(problem.box)));
        auto* correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeRepeatProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(answerBoxes(d.lesson()) == boxes);
        QCOMPARE(plat::caption(d.lesson().lblPracticeResults), std::string(" Practice Probs Attempted: 1  Correct: 0 "));
        // The right answer, then its explanation: the steps of its type.
        QVERIFY(d.clickAnswerBox(problem.box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        QCOMPARE(stepThrough(d), 1 + (problem.type == 1 ? 12 : 14));
        correct = dialogAs<frmCorrect>(d);  // the options only
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        QVERIFY(d.clickAnswerBox(drawn(gSeed).box));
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
            const int b = drawn(gTestSeeds[size_t(k)]).box;
            QVERIFY(d.clickAnswerBox(k == 5 ? wrongBox(b) : b));
        }
        auto* results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("80"));
        QCOMPARE(recordsBefore + 2, gSessionRecords.size());  // the test record
        // Review of the fifth problem: the letters recorded, then its explanation.
        QVERIFY(d.click(results->cmdReview[5]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeLessonTestReview);
        QCOMPARE(gLessonTestReview, 5);
        const Drawn fifth = drawn(gTestSeeds[5]);
        const std::string letter(1, char('A' + fifth.box - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeLessonTestExplain);
        QCOMPARE(stepThrough(d), 1 + (fifth.type == 1 ? 12 : 14));
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }
};

TESS_TEST_MAIN(TestTaxesMotorVehicleInsuranceE2E)
#include "test_taxes_motor_vehicle_insurance_e2e.moc"
