// Each lesson of unit 4 from the real menu through the real windows: the
// concept screen, a worked example, practice with every result option, and
// the lesson test with its results and a review; then the unit test. The
// correct box of every problem is worked out independently from its seed and
// the lesson's count of new problems: the problem's draws, its choices, then
// the shuffle, as the lesson makes them.
#include "lessons/compound_interest/compound_interest.h"
#include "lessons/compound_interest/present_value.h"
#include "lessons/compound_interest/savings_daily_interest.h"
#include "records/state.h"
#include "runner/state.h"
#include "support/course_place.h"
#include "support/lesson_e2e.h"
#include "support/program_driver.h"
#include "support/testmain.h"
#include "support/unit_test_e2e.h"

using testsupport::LessonFactory;
using testsupport::Make;
using testsupport::ProgramDriver;

class TestCompoundInterestE2E : public QObject {
    Q_OBJECT
private slots:
    void lesson_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("title");
        QTest::addColumn<LessonFactory>("make");
        QTest::newRow("compound interest") << 1 << "Compound Interest" << Make<CompoundInterest>();
        QTest::newRow("daily interest") << 2 << "Savings Accounts: Daily Interest" << Make<SavingsDailyInterest>();
        QTest::newRow("present value") << 3 << "Present Value" << Make<PresentValue>();
    }
    void lesson() {
        QFETCH(int, lesson);
        QFETCH(QString, title);
        QFETCH(LessonFactory, make);
        int& count = testsupport::SessionCountOf(title.toStdString());
        testsupport::LessonRun run{
            4, lesson, title, make, int(make()->conceptParagraphs().size()), QString("compound_%1").arg(lesson)};
        run.beforeStart = [&](ProgramDriver&) { count = 0; };
        // The example is the lesson's first new problem (of type 1 where the
        // lesson starts with it): the pause after the statement, then the
        // steps of the solution.
        run.examplePauses = [&](int seed, int steps) {
            static const int pauses[4] = {0, 1 + 12, 1 + 10, 1 + 7};
            const bool typeOne = lesson == 1 || testsupport::DrawProblem(make, seed).type == 1;
            return count == 1 && typeOne && steps == pauses[lesson];
        };
        run.explanationPauses = [](int, int pauses) { return pauses >= 7; };
        // Every practice problem is a new one, a try again is not.
        run.atPractice = [&](ProgramDriver&) { QCOMPARE(count, 2); };
        run.atNewProblem = [&](ProgramDriver&, const testsupport::Drawn&, int) { QCOMPARE(count, 3); };
        run.beforeTest = [&](ProgramDriver&) { QCOMPARE(count, 4); };
        run.reviewed = 5;
        run.reviewExplained = true;
        testsupport::RunLessonThrough(run);
        QCOMPARE(count, 4);  // test seeds are not counted
    }

    // The unit test of unit 4: three problems from each lesson answered
    // (the daily-interest problems before that lesson has had three new
    // problems, so of type 1; the present-value problems after), the
    // results, every problem reviewed, explanations; the counts kept.
    void unitTest() {
        testsupport::UnitTestRun run;
        run.unit = 4;
        run.lessons = {Make<CompoundInterest>(), Make<SavingsDailyInterest>(), Make<PresentValue>()};
        run.perLesson = 3;
        run.explanationPauses = 7;
        run.artifacts = "compound";
        run.beforeStart = [](ProgramDriver&) {
            testsupport::SessionCountOf("Savings Accounts: Daily Interest") = 0;
            testsupport::SessionCountOf("Present Value") = 3;
        };
        run.atProblem = [](ProgramDriver&, int, int lesson, const testsupport::Drawn& p) {
            if (lesson == 2) QCOMPARE(p.type, 1);
        };
        testsupport::RunUnitTestThrough(run);
        QCOMPARE(testsupport::SessionCountOf("Savings Accounts: Daily Interest"), 0);
        QCOMPARE(testsupport::SessionCountOf("Present Value"), 3);
    }
};

TESS_TEST_MAIN(TestCompoundInterestE2E)
#include "test_compound_interest_e2e.moc"
