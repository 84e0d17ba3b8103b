// Each lesson of the simple-interest unit from the real menu through the
// real windows: the concept screen, a worked example, practice with every
// result option, and the lesson test with its results and a review; then the
// unit test. The correct box of every problem is worked out independently
// from its seed: the problem's draws, its choices, then the shuffle.
#include "lessons/simple_interest/basics_of_simple_interest.h"
#include "lessons/simple_interest/discounting_note_before_maturity.h"
#include "lessons/simple_interest/finding_principal_rate_time.h"
#include "lessons/simple_interest/simple_discount_notes.h"
#include "support/lesson_e2e.h"
#include "support/testmain.h"
#include "support/unit_test_e2e.h"

using testsupport::LessonFactory;
using testsupport::Make;

class TestSimpleInterestE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("conceptPauses");
        QTest::addColumn<LessonFactory>("make");
        QTest::newRow("basics") << 1 << "Basics of Simple Interest" << 5 << Make<BasicsOfSimpleInterest>();
        QTest::newRow("finding") << 2 << "Finding Principal, Rate, and Time" << 3
                                 << Make<FindingPrincipalRateAndTime>();
        QTest::newRow("discount notes") << 3 << "Simple Discount Notes" << 5 << Make<SimpleDiscountNotes>();
        QTest::newRow("before maturity") << 4 << "Discounting a Note Before Maturity" << 4
                                         << Make<DiscountingNoteBeforeMaturity>();
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(int, conceptPauses);
        QFETCH(LessonFactory, make);
        testsupport::LessonRun run{3, lesson, title, make, conceptPauses, QString("simple_interest_%1").arg(lesson)};
        run.examplePauses = [](int, int pauses) { return pauses >= 5; };
        run.explanationPauses = [](int, int pauses) { return pauses >= 5; };
        run.reviewed = 5;
        run.reviewExplained = true;
        testsupport::RunLessonThrough(run);
    }

    // The unit test: three problems from each lesson answered, the results,
    // every problem reviewed, explanations, the record.
    void unitTest() {
        // Three problems from each lesson; at least 5 pauses in an explanation.
        testsupport::RunUnitTestThrough({3,
                                         {Make<BasicsOfSimpleInterest>(), Make<FindingPrincipalRateAndTime>(),
                                          Make<SimpleDiscountNotes>(), Make<DiscountingNoteBeforeMaturity>()},
                                         3,
                                         5,
                                         "simple_interest"});
    }
};

TESS_TEST_MAIN(TestSimpleInterestE2E)
#include "test_simple_interest_e2e.moc"
