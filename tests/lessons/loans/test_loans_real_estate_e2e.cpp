// Real estate loans from the real menu through the real windows at Turbo
// speed: the concept screen, a worked example, practice with every result
// option, and the lesson test with its results and a review. The correct box
// of every problem is worked out from its seed: the problem's draws, its
// choices, then the shuffle, as the lesson makes them.
#include "lessons/loans/real_estate_loans.h"
#include "platform/controls.h"
#include "records/state.h"
#include "runner/answerbox.h"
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
// The box (1..4) that shows the correct choice of the problem of `seed`.
int correctBox(int seed) {
    RealEstateLoans lesson;
    lesson.InitData();
    UseSeed(seed);
    Visit v;
    lesson.GenerateProblem(v);
    lesson.MakeChoices(v);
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

// Steps through a worked solution; the number of pauses.
int stepThrough(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        if (!d.clickContinue()) return -1;
        ++steps;
    }
    return steps;
}

// The pauses of an example: the statement's and one per step.
bool examplePauses(int steps) { return steps == 1 + 6 || steps == 1 + 9; }
}  // namespace

class TestLoansRealEstateE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // "Turbo"
        QVERIFY(d.startLesson(5, 5));
        QCOMPARE(plat::caption(&d.lesson()), std::string("Real Estate Loans"));

        // Concept: one screen, a pause after each of the five paragraphs,
        // then the examples.
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickContinue());
        }
        QCOMPARE(int(gModeCode), modeExample);
        const int steps = stepThrough(d);
        QVERIFY2(examplePauses(steps), QByteArray::number(steps));
        d.lesson().grab().save(testsupport::artifactPath("loans_5_example.png"));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
        QVERIFY(d.answerDialog("No"));

        // Practice: a wrong answer, then the same problem in the same boxes.
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        const int seed = gSeed;
        const int box = correctBox(seed);
        QVERIFY(box >= 1);
        const auto boxes = answerBoxes(d.lesson());
        d.lesson().grab().save(testsupport::artifactPath("loans_5_practice.png"));
        QCOMPARE(gpicAnswerWidth, 17.0);
        QCOMPARE(gpicAnswerGap, 20.0);
        QCOMPARE(gpicAnswerRow, 18.0);
        QVERIFY(d.clickAnswerBox(wrongBox(box)));
        auto* correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(correct->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeRepeatProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(answerBoxes(d.lesson()) == boxes);
        // The right answer, then its explanation.
        QVERIFY(d.clickAnswerBox(box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        QVERIFY(examplePauses(stepThrough(d)));
        correct = dialogAs<frmCorrect>(d);  // the options only
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        QVERIFY(d.clickAnswerBox(correctBox(gSeed)));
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
            const int b = correctBox(gTestSeeds[size_t(k)]);
            QVERIFY(d.clickAnswerBox(k == 5 ? wrongBox(b) : b));
        }
        auto* results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(QString::fromStdString(plat::caption(results->lblPercent)).contains("80"));
        QCOMPARE(recordsBefore + 2, gSessionRecords.size());  // the test record
        // Review of problem 5, then its explanation, back to the results.
        QVERIFY(d.click(results->cmdReview[5]));
        auto* review = dialogAs<frmTestProbReview>(d);
        QVERIFY(review);
        QCOMPARE(int(gModeCode), modeLessonTestReview);
        const std::string letter(1, char('A' + correctBox(gTestSeeds[5]) - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeLessonTestExplain);
        QVERIFY(examplePauses(stepThrough(d)));
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }
};

TESS_TEST_MAIN(TestLoansRealEstateE2E)
#include "test_loans_real_estate_e2e.moc"
