// The MACRS lesson from the real menu through the real windows: the concept
// screen, worked examples up to one with its schedule box, practice with
// every result option (the last one leaves the lesson), and the lesson test
// with its results, a review and its explanation. The correct box of every
// problem is worked out independently from its seed: the problem's draws,
// its choices, then the shuffle.
#include "lessons/depreciation/macrs.h"
#include "platform/controls.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/lesson_e2e.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::ProgramDriver;
using testsupport::Waiting;

class TestMacrsE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        const auto make = testsupport::Make<MacrsDepreciation>();
        // Concept: one screen of four paragraphs, then examples.
        testsupport::LessonRun run{7, 5, "Depreciation: MACRS Method", make, 4, "depreciation_5"};
        // The first problems of a run ask for a rate: the statement and two steps.
        run.examplePauses = [make](int seed, int steps) {
            return testsupport::DrawProblem(make, seed).type == 1 && steps == 3;
        };
        run.explanationPauses = [](int, int steps) { return steps >= 2; };
        // Further examples until one fills its schedule box.
        bool schedule = false;
        run.afterExample = [&](ProgramDriver& d) {
            for (int n = 0; n < 40 && !schedule; ++n) {
                QVERIFY(d.answerDialog("Yes"));
                QCOMPARE(int(gModeCode), modeExample);
                const int type = testsupport::DrawProblem(make, gSeed).type;
                QVERIFY(testsupport::StepThrough(d) >= 2);
                if (type >= 3) {
                    schedule = true;
                    QVERIFY(!d.lesson().picCommentBox[1]->isHidden());
                    d.lesson().grab().save(testsupport::artifactPath("depreciation_5_example.png"));
                }
                QCOMPARE(d.waiting(), Waiting::Dialog);
            }
            QVERIFY(schedule);
        };
        run.afterNewProblem = [](ProgramDriver& d, int) {
            QCOMPARE(plat::caption(d.lesson().lblPracticeResults),
                     std::string(" Practice Probs Attempted: 2  Correct: 1 "));
        };
        run.reviewed = 5;
        run.reviewExplained = true;
        // Back in practice, a problem answered and the lesson left from the
        // result dialog.
        run.leave = [make](ProgramDriver& d) {
            QCOMPARE(d.waiting(), Waiting::Pause);
            QCOMPARE(int(gModeCode), modeConcept);
            QVERIFY(d.clickTab(3));
            QCOMPARE(d.waiting(), Waiting::Answer);
            QVERIFY(d.clickAnswerBox(testsupport::CorrectBox(make, gSeed)));
            auto* correct = qobject_cast<frmCorrect*>(d.dialog());
            QVERIFY(correct);
            QVERIFY(d.click(correct->cmdOption[4]));  // Leave Lesson
        };
        testsupport::RunLessonThrough(run);
        QVERIFY(schedule);
    }
};

TESS_TEST_MAIN(TestMacrsE2E)
#include "test_depreciation_macrs_e2e.moc"
