// Real estate loans from the real menu through the real windows at Turbo
// speed: the concept screen, a worked example, practice with every result
// option, and the lesson test with its results and a review. The correct box
// of every problem is worked out from its seed: the problem's draws, its
// choices, then the shuffle, as the lesson makes them.
#include "lessons/loans/real_estate_loans.h"
#include "runner/answerbox.h"
#include "support/lesson_e2e.h"
#include "support/testmain.h"

class TestLoansRealEstateE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson() {
        // Concept: a pause after each of the five paragraphs.
        testsupport::LessonRun run{5, 5, "Real Estate Loans", testsupport::Make<RealEstateLoans>(), 5, "loans_5"};
        // The pauses of an example: the statement's and one per step.
        run.examplePauses = run.explanationPauses = [](int, int steps) { return steps == 1 + 6 || steps == 1 + 9; };
        run.atPractice = [](testsupport::ProgramDriver&) {
            QCOMPARE(gpicAnswerWidth, 17.0);
            QCOMPARE(gpicAnswerGap, 20.0);
            QCOMPARE(gpicAnswerRow, 18.0);
        };
        run.reviewed = 5;
        run.reviewExplained = true;
        testsupport::RunLessonThrough(run);
    }
};

TESS_TEST_MAIN(TestLoansRealEstateE2E)
#include "test_loans_real_estate_e2e.moc"
