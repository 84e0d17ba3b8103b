// However a lesson run ends, the next one starts as after a fresh start:
// a unit test whose problem cannot be asked (its lesson missing, an error
// in it, an authoring error, the lesson window closed) leaves no test
// state behind, and an unexpected error in a lesson is shown, the practice
// record saved and the menu back.
#include <stdexcept>

#include "platform/authoring.h"
#include "records/records.h"
#include "runner/course.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/state.h"
#include "support/handshake_lesson.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::HandshakeLesson;
using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {
// A dispatch key's procedure replaced for the life of the object.
struct Replace {
    std::string key;
    LessonProcedure previous;
    Replace(std::string k, LessonProcedure p) : key(std::move(k)) { previous = SetLessonProcedure(key, std::move(p)); }
    ~Replace() { SetLessonProcedure(key, previous); }
};
}  // namespace

class TestRunnerRecovery : public QObject {
    Q_OBJECT
private slots:
    void unitTestThatCannotGoOnLeavesNoTestState_data() {
        QTest::addColumn<int>("ending");
        QTest::newRow("the problem's lesson is missing") << 0;
        QTest::newRow("the problem's lesson fails") << 1;
        QTest::newRow("an authoring error") << 2;
        QTest::newRow("the lesson window closed") << 3;
    }
    void unitTestThatCannotGoOnLeavesNoTestState() {
        QFETCH(int, ending);
        HandshakeLesson invoices;  // unit 1, lesson 1
        HandshakeLesson markup("MARKUP ON COST");
        LessonProcedure problemLesson;
        if (ending == 1) problemLesson = [] { throw std::runtime_error("no room for the problem"); };
        if (ending == 2)
            problemLesson = [] { plat::authoringError("A Call to SUB Anim used non-integer values", "Anim"); };
        if (ending == 3) problemLesson = [&markup] { markup.RunLesson(); };
        Replace unit2("MARKUP ON COST", problemLesson);

        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(2, 5));
        auto* start = qobject_cast<frmChapterTestStart*>(d.dialog());
        QVERIFY(start);
        QVERIFY(d.click(start->optNumProbs[2]));  // 3 problems from each lesson
        switch (ending) {
            case 0:
            case 1:
                QVERIFY(d.click(start->cmdStart));
                QCOMPARE(d.waiting(), Waiting::Dialog);
                QVERIFY(d.dialogText().contains("Markup on Cost"));
                QVERIFY(d.answerDialog("OK"));
                break;
            case 2: QVERIFY_THROWS_EXCEPTION(plat::AuthoringError, d.click(start->cmdStart)); break;
            case 3:
                QVERIFY(d.click(start->cmdStart));
                QCOMPARE(d.waiting(), Waiting::Pause);
                QCOMPARE(gUnitTestProblem, 1);
                QVERIFY(d.run([&d] { d.lesson().close(); }));
                QCOMPARE(d.dialogText(), QString("You are doing a Unit Test.\n\nDo you want to end the test?"));
                QVERIFY(d.answerDialog("Yes"));
                break;
        }
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QVERIFY(!LessonWindowLoaded());
        QCOMPARE(gUnitTestMode, 0);
        QCOMPARE(gChapterTestStatus, 0);
        QCOMPARE(gUnitTestProblem, 0);
        QCOMPARE(gHideNav, 0);

        // Unit 1's first lesson runs, with its section tabs.
        QVERIFY(d.startLesson(1, 1));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(invoices.visits.size(), size_t(1));
        QCOMPARE(d.lesson().windowTitle(), QString("Handshake Lesson"));
        QVERIFY(d.lesson().fraNav->isVisible());
        QVERIFY(d.leaveLesson());
    }

    void unexpectedErrorIsShownAndThePracticeRecordSaved() {
        HandshakeLesson lesson;
        bool fail = false;
        Replace failing("INVOICES AND TRADE DISCOUNTS", [&] {
            if (fail) throw std::runtime_error("the problem's table has no row 7");
            lesson.RunLesson();
        });
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        QVERIFY(d.clickTab(3));
        QVERIFY(d.clickContinue());  // a second practice problem
        QCOMPARE(gPracticeAttempted, 2);
        gSessionRecords.clear();
        fail = true;
        QVERIFY(d.clickContinue());
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QVERIFY(d.dialogText().contains("The lesson \"Invoices and Trade Discounts\""));
        QVERIFY(d.dialogText().contains("the problem's table has no row 7"));
        QCOMPARE(d.dialogTitle(), QString("Tessivar"));
        QVERIFY(d.lesson().isVisible());
        QVERIFY(d.answerDialog("OK"));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(d.menu().isVisible());
        QVERIFY(!LessonWindowLoaded());
        QVERIFY(!d.lessonRunning());
        QCOMPARE(int(gSessionRecords.size()), 1);
        QVERIFY(QString::fromStdString(gSessionRecords[0]).contains("0101002"));  // unit 1, lesson 1, 2 attempted

        // The program goes on: the lesson starts again.
        fail = false;
        QVERIFY(d.startLesson(1, 1));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QVERIFY(d.leaveLesson());
    }
};

TESS_TEST_MAIN(TestRunnerRecovery)
#include "test_runner_recovery.moc"
