// Fire insurance from the real menu through the real windows at Turbo
// speed: the concept screen, worked examples until every problem type has
// been worked, practice with every result option and a shared loss problem
// in its one column of wide boxes, and the lesson test with its results and
// a review. The correct box of every problem is worked out independently
// from its seed: the problem's draws, its choices, then the shuffle.
#include <set>

#include "lessons/taxes_insurance/fire_insurance.h"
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
struct Drawn {
    int type = 0;
    int box = 0;  // 1..4, the box of the correct choice
    std::string correct;
};
// The problem of `seed` as a problem screen draws it.
Drawn drawn(int seed) {
    FireInsurance lesson;
    lesson.InitData();
    UseSeed(seed);
    Visit v;
    lesson.GenerateProblem(v);
    lesson.MakeChoices(v);
    ChoiceOrder order{};
    RandomChoiceOrder(4, 4, order);
    Drawn d;
    d.type = v.ProblemType;
    d.correct = v.Choices[1];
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

template <class T>
T* dialogAs(ProgramDriver& d) {
    return qobject_cast<T*>(d.dialog());
}

// Continues through the pauses of a worked solution; their number.
int stepThrough(ProgramDriver& d) {
    int steps = 0;
    while (d.waiting() == Waiting::Pause && steps < 60) {
        if (!d.clickContinue()) return -1;
        ++steps;
    }
    return steps;
}
}  // namespace

class TestTaxesFireInsuranceE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));  // Turbo
        QVERIFY(d.startLesson(6, 3));
        QCOMPARE(QString::fromStdString(plat::caption(&d.lesson())), QString("Fire Insurance"));

        // Concept: one screen, a pause after every paragraph, then examples.
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickContinue());
        }
        // Examples until every problem type has been worked: the statement's
        // pause, then the type's own steps.
        const int pausesOfType[4] = {0, 1 + 11, 1 + 7, 1 + 10};
        std::set<int> worked;
        for (int k = 0; k < 40 && worked.size() < 3; ++k) {
            QCOMPARE(int(gModeCode), modeExample);
            const int type = drawn(gSeed).type;
            QCOMPARE(stepThrough(d), pausesOfType[type]);
            if (!worked.count(type))
                d.lesson().grab().save(testsupport::artifactPath(QString("fire_example_type%1.png").arg(type)));
            worked.insert(type);
            QCOMPARE(d.waiting(), Waiting::Dialog);
            QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
            QVERIFY(d.answerDialog(worked.size() < 3 ? "Yes" : "No"));
        }
        QCOMPARE(worked.size(), size_t(3));

        // Practice: a wrong answer, then the same problem in the same boxes.
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        const int seed = gSeed;
        const Drawn first = drawn(seed);
        QVERIFY(first.box >= 1);
        const auto boxes = answerBoxes(d.lesson());
        QVERIFY(d.clickAnswerBox(wrongBox(first.box)));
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
        QVERIFY(d.clickAnswerBox(first.box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        QCOMPARE(stepThrough(d), pausesOfType[first.type]);
        correct = dialogAs<frmCorrect>(d);  // the options only
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem

        // Different problems until a shared loss problem: four wide boxes in
        // one column, each showing one whole set of the three amounts.
        bool sawShared = false;
        for (int k = 0; k < 40 && !sawShared; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeNewProblem);
            const Drawn p = drawn(gSeed);
            if (p.type == 3) {
                sawShared = true;
                const QRect a = d.lesson().picAnswer[1]->geometry(), b = d.lesson().picAnswer[2]->geometry();
                QCOMPARE(a.width(), 39 * 16);
                QCOMPARE(b.x(), a.x());
                QCOMPARE(b.y(), a.y() + 70);
                QCOMPARE(d.lesson().picAnswer[1]->canvas().font.name, std::string("Times New Roman"));
                d.lesson().grab().save(testsupport::artifactPath("fire_shared_practice.png"));
            }
            QVERIFY(d.clickAnswerBox(p.box));
            correct = dialogAs<frmCorrect>(d);
            QVERIFY(correct);
            QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
            QVERIFY(d.click(correct->cmdOption[1]));
        }
        QVERIFY(sawShared);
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
        // Review of problem 5: the letter of its correct box, then its
        // explanation, then the results again.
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
        QCOMPARE(stepThrough(d), pausesOfType[fifth.type]);
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }
};

TESS_TEST_MAIN(TestTaxesFireInsuranceE2E)
#include "test_taxes_fire_insurance_e2e.moc"
