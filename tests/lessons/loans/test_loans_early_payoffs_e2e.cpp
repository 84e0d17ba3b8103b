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
#include "platform/color.h"
#include "runner/answerbox.h"
#include "runner/frmPR.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/lesson_e2e.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {
const testsupport::LessonFactory kMake = testsupport::Make<EarlyPayoffs>();
int typeOf(int seed) { return testsupport::DrawProblem(kMake, seed).type; }

// Pixels of colour c in the lesson panel from cell (r1, c1) to (r2, c2).
int pixelsOf(frmPR& pr, plat::Color c, double r1, double c1, double r2, double c2) {
    const plat::Canvas& panel = pr.pnlLesson->canvas();
    int n = 0;
    for (int y = GridY(r1); y < GridY(r2 + 1) && y < panel.pixelHeight(); ++y)
        for (int x = GridX(c1); x < GridX(c2 + 1) && x < panel.pixelWidth(); ++x)
            if (panel.pixel(x, y) == c) ++n;
    return n;
}

// Steps through a worked solution; the number of pauses (below 0 when a
// click fails or the payoff screen is wrong). In the payoff solution, the
// pause after the sweeps finds no formula left in yellow and both summary
// boxes as they were.
int stepThrough(ProgramDriver& d, int type) {
    int pauses = 0, boxesBefore = 0;
    while (d.waiting() == Waiting::Pause && pauses < 40) {
        ++pauses;
        if (type == 2 && pauses == 7) {  // the refund box is up
            boxesBefore = pixelsOf(d.lesson(), plat::colors::PaleCyan, 15, 1, 17, 40);
            d.lesson().grab().save(testsupport::artifactPath("loans_3_rule_of_78.png"));
            if (pixelsOf(d.lesson(), plat::colors::Yellow, 10, 1, 15, 40) == 0 || boxesBefore < 500) return -4;
        }
        if (type == 2 && pauses == 8) {  // after the sweeps
            if (pixelsOf(d.lesson(), plat::colors::Yellow, 2, 1, 22, 40) != 0) return -2;
            if (pixelsOf(d.lesson(), plat::colors::PaleCyan, 15, 1, 17, 40) != boxesBefore) return -3;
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
        // Concept: one screen, a pause after every paragraph, then examples.
        testsupport::LessonRun run{5, 3, "Early Payoffs of Loans", kMake, 4, "loans_3"};
        run.stepThrough = [](ProgramDriver& d, int seed) { return stepThrough(d, typeOf(seed)); };
        run.examplePauses = run.explanationPauses = [](int seed, int steps) { return steps == pausesOf(typeOf(seed)); };
        // Examples until both problem types have been worked.
        bool seen[3] = {false, false, false};
        int firstType = 0;
        run.afterExample = [&](ProgramDriver& d) {
            firstType = typeOf(gSeed);
            d.lesson().grab().save(testsupport::artifactPath(QString("loans_3_example_%1.png").arg(firstType)));
            seen[firstType] = true;
            for (int example = 1; example < 30 && !(seen[1] && seen[2]); ++example) {
                QVERIFY(d.answerDialog("Yes"));
                QCOMPARE(int(gModeCode), modeExample);
                const int type = typeOf(gSeed);
                QCOMPARE(stepThrough(d, type), pausesOf(type));
                if (!seen[type])
                    d.lesson().grab().save(testsupport::artifactPath(QString("loans_3_example_%1.png").arg(type)));
                seen[type] = true;
                QCOMPARE(d.waiting(), Waiting::Dialog);
                QCOMPARE(d.dialogText(), QString("Would you like to see another example?"));
            }
            QVERIFY(seen[1] && seen[2]);
        };
        // New problems until both types' answer boxes have been seen.
        bool boxesSeen[3] = {false, false, false};
        run.atNewProblem = [&](ProgramDriver& d, const testsupport::Drawn& p, int) {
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
                if (!boxesSeen[2]) d.lesson().grab().save(testsupport::artifactPath("loans_3_practice_2.png"));
            }
            boxesSeen[p.type] = true;
        };
        run.morePractice = [&] { return !(boxesSeen[1] && boxesSeen[2]); };
        // Leave Lesson: back at the menu, as with Return to Menu; the test
        // from the lesson started again.
        run.leaveBeforeTest = true;
        run.reviewed = 5;
        run.reviewExplained = true;
        testsupport::RunLessonThrough(run);
        QVERIFY(seen[1] && seen[2]);
        QVERIFY(boxesSeen[1] && boxesSeen[2]);
    }
};

TESS_TEST_MAIN(TestLoansEarlyPayoffsE2E)
#include "test_loans_early_payoffs_e2e.moc"
