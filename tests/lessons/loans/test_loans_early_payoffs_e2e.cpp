// Early payoffs of loans from the real menu through the real windows: the
// concept screen, worked examples of both problem types (the rule-of-78
// formulas swept away while the two summary boxes stay), practice with every
// result option and each type's answer boxes, and the lesson test with its
// results, a review and its explanation. The correct box of every problem is
// worked out from its seed: the problem's draws, its choices, then the
// shuffle, as the lesson makes them.
#include "engine/drawing/busywait.h"
#include "engine/text/grid.h"
#include "lessons/loans/early_payoffs.h"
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
struct Problem {
    int type = 0;
    int box = 0;  // the box (1..4) that shows the correct choice
};

Problem problemOf(int seed) {
    EarlyPayoffs lesson;
    lesson.InitData();
    UseSeed(seed);
    Visit v;
    lesson.GenerateProblem(v);
    lesson.MakeChoices(v);
    ChoiceOrder order{};
    RandomChoiceOrder(4, 4, order);
    Problem p{v.ProblemType, 0};
    for (int b = 1; b <= 4; ++b)
        if (order[size_t(b)] == v.CorrectChoice) p.box = b;
    return p;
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

// Pixels of colour c in the lesson panel from cell (r1, c1) to (r2, c2).
int pixelsOf(frmPR& pr, plat::Color c, double r1, double c1, double r2, double c2) {
    const plat::Canvas& panel = pr.pnlLesson->canvas();
    int n = 0;
    for (int y = GridY(r1); y < GridY(r2 + 1) && y < panel.pixelHeight(); ++y)
        for (int x = GridX(c1); x < GridX(c2 + 1) && x < panel.pixelWidth(); ++x)
            if (panel.pixel(x, y) == c) ++n;
    return n;
}

constexpr plat::Color kYellow = 0x00FFFF, kBoxCyan = 0xFFFFC0;

// Steps through a worked solution; the number of pauses (below 0 when a
// click fails or the payoff screen is wrong). In the payoff solution, the
// pause after the sweeps finds no formula left in yellow and both summary
// boxes as they were.
int stepThrough(ProgramDriver& d, int type) {
    int pauses = 0, boxesBefore = 0;
    while (d.waiting() == Waiting::Pause && pauses < 40) {
        ++pauses;
        if (type == 2 && pauses == 7) {  // the refund box is up
            boxesBefore = pixelsOf(d.lesson(), kBoxCyan, 15, 1, 17, 40);
            d.lesson().grab().save(testsupport::artifactPath("loans_3_rule_of_78.png"));
            if (pixelsOf(d.lesson(), kYellow, 10, 1, 15, 40) == 0 || boxesBefore < 500) return -4;
        }
        if (type == 2 && pauses == 8) {  // after the sweeps
            if (pixelsOf(d.lesson(), kYellow, 2, 1, 22, 40) != 0) return -2;
            if (pixelsOf(d.lesson(), kBoxCyan, 15, 1, 17, 40) != boxesBefore) return -3;
        }
        if (!d.clickContinue()) return -1;
    }
    return pauses;
}
int pausesOf(int type) { return type == 1 ? 11 : 10; }  // the statement's and each step's
}  // namespace

class TestLoansEarlyPayoffsE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        gAnimSpeedUnit = 0;  // wipes at their quickest
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(5, 3));
        QCOMPARE(plat::caption(&d.lesson()), std::string("Early Payoffs of Loans"));

        // Concept: one screen, a pause after every paragraph, then examples.
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickContinue());
        }
        // Examples until both problem types have been worked.
        bool seen[3] = {false, false, false};
        for (int example = 0; example < 30 && !(seen[1] && seen[2]); ++example) {
            if (example > 0) QVERIFY(d.answerDialog("Yes"));
            QCOMPARE(int(gModeCode), modeExample);
            const int type = problemOf(gSeed).type;
            QCOMPARE(stepThrough(d, type), pausesOf(type));
            if (!seen[type])
                d.lesson().grab().save(testsupport::artifactPath(QString("loans_3_example_%1.png").arg(type)));
            seen[type] = true;
            QCOMPARE(d.waiting(), Waiting::Dialog);
            QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
        }
        QVERIFY(seen[1] && seen[2]);
        QVERIFY(d.answerDialog("No"));

        // Practice: a wrong answer, then the same problem in the same boxes.
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(int(gModeCode), modeNewProblem);
        const int seed = gSeed;
        const Problem first = problemOf(seed);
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
        // The right answer, then its explanation.
        QVERIFY(d.clickAnswerBox(first.box));
        correct = dialogAs<frmCorrect>(d);
        QVERIFY(correct);
        QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        QVERIFY(d.click(correct->cmdOption[2]));  // See Explanation of Problem
        QCOMPARE(int(gModeCode), modeExplainProblem);
        QCOMPARE(gSeed, seed);
        QCOMPARE(stepThrough(d, first.type), pausesOf(first.type));
        correct = dialogAs<frmCorrect>(d);  // the options only
        QVERIFY(correct);
        QVERIFY(d.click(correct->cmdOption[1]));  // Try a Different Problem
        // New problems until both types' answer boxes have been seen.
        bool boxesSeen[3] = {false, false, false};
        for (int k = 0; k < 30 && !(boxesSeen[1] && boxesSeen[2]); ++k) {
            if (k > 0) QVERIFY(d.click(correct->cmdOption[1]));
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeNewProblem);
            const Problem p = problemOf(gSeed);
            if (p.type == 1) {
                // Two rows of two boxes 17 columns wide, the second 20 pixels lower.
                QCOMPARE(gpicAnswerLayout, 2);
                QCOMPARE(gpicAnswerRow, 18.0);
                QCOMPARE(gpicAnswerWidth, 17.0);
                QCOMPARE(gpicAnswerGap, 20.0);
                QCOMPARE(gpicAnswerFontSize, 20.0);
            } else {
                // One column of four wide boxes in a smaller type.
                QCOMPARE(gpicAnswerLayout, 1);
                QCOMPARE(gpicAnswerRow, 15.5);
                QCOMPARE(gpicAnswerCol1, 3.0);
                QCOMPARE(gpicAnswerWidth, 36.0);
                QCOMPARE(gpicAnswerGap, 10.0);
                QCOMPARE(gpicAnswerFontName, std::string("Courier New"));
                QCOMPARE(gpicAnswerFontSize, 15.0);
                if (!boxesSeen[2])
                    d.lesson().grab().save(testsupport::artifactPath("loans_3_practice_2.png"));
            }
            boxesSeen[p.type] = true;
            QVERIFY(d.clickAnswerBox(p.box));
            correct = dialogAs<frmCorrect>(d);
            QVERIFY(correct);
            QCOMPARE(plat::caption(correct->lblInfo2), std::string("Correct"));
        }
        QVERIFY(boxesSeen[1] && boxesSeen[2]);
        // Leave Lesson: back at the menu, as with Return to Menu.
        const size_t recordsBefore = gSessionRecords.size();
        QVERIFY(d.click(correct->cmdOption[4]));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QCOMPARE(recordsBefore + 1, gSessionRecords.size());  // the practice record

        // The lesson test: four right, the fifth wrong.
        QVERIFY(d.startLesson(5, 3));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QVERIFY(d.clickTab(4));
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(int(gModeCode), modeLessonTest);
            QCOMPARE(gLessonTestProblem, k);
            const int b = problemOf(gTestSeeds[size_t(k)]).box;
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
        const Problem fifth = problemOf(gTestSeeds[5]);
        const std::string letter(1, char('A' + fifth.box - 1));
        QVERIFY(plat::caption(review->lblCorrectAns2).find(letter) != std::string::npos);
        QVERIFY(d.click(review->cmdExplanation));
        QCOMPARE(int(gModeCode), modeLessonTestExplain);
        QCOMPARE(stepThrough(d, fifth.type), pausesOf(fifth.type));
        results = dialogAs<frmLessonTestResults>(d);
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QVERIFY(d.leaveLesson());
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
    }
};

TESS_TEST_MAIN(TestLoansEarlyPayoffsE2E)
#include "test_loans_early_payoffs_e2e.moc"
