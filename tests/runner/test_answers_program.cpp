// A practice problem and a unit test started from the real menu and run by
// the real lesson runner: the sample lesson stands in for the lessons of
// unit 1, answered with clicks on the answer boxes and the windows' buttons.
#include "records/session.h"
#include "records/state.h"
#include "runner/course.h"
#include "runner/frmChapterTestResults.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/handshake.h"
#include "runner/state.h"
#include "support/answers_driver.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using namespace answerstest;
using testsupport::ProgramDriver;
using testsupport::Waiting;

class TestAnswersProgram : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetLessonState();
        UnloadLessonWindow();
    }

    void practiceFromTheMenu() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        AttachSample lesson("INVOICES AND TRADE DISCOUNTS");
        QVERIFY(d.startLesson(1, 1));
        QCOMPARE(d.waiting(), Waiting::Answer);
        const Shown first = gShown.back();
        QCOMPARE(first.lesson, std::string("Invoices and Trade Discounts"));
        QVERIFY(d.clickAnswerBox(otherBox(first.correctBox)));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        auto* dlg = qobject_cast<frmCorrect*>(d.dialog());
        QVERIFY(dlg);
        QCOMPARE(text(dlg->lblInfo2), std::string("Incorrect"));
        QVERIFY(d.click(dlg->cmdOption[0]));  // Try problem again
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(gShown.back().order, first.order);
        QCOMPARE(gShown.back().boxes, first.boxes);
        QVERIFY(d.clickAnswerBox(first.correctBox));
        dlg = qobject_cast<frmCorrect*>(d.dialog());
        QVERIFY(dlg);
        QCOMPARE(text(dlg->lblInfo2), std::string("Correct"));
        QCOMPARE(text(d.lesson().lblPracticeResults), std::string(" Practice Probs Attempted: 1  Correct: 0 "));
        QVERIFY(d.click(dlg->cmdOption[4]));  // Leave Lesson
        QCOMPARE(d.waiting(), Waiting::Idle);
        QVERIFY(QString::fromStdString(gSessionRecords.back()).contains("0101001000"));
    }

    void unitTestFromTheMenu() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        gSampleSumsTitle = "Single Discount Equivalents";
        AttachSample l1("INVOICES AND TRADE DISCOUNTS"), l2("SINGLE DISCOUNT EQUIVALENTS"),
            l3("CASH DISCOUNTS: ORDINARY DATING METHOD"), l4("CASH DISCOUNTS: OTHER DATING METHODS");
        const int records = int(gSessionRecords.size());
        QVERIFY(d.startLesson(1, 5));
        auto* start = qobject_cast<frmChapterTestStart*>(d.dialog());
        QVERIFY(start);
        QCOMPARE(text(start->lblChapterName), std::string("Mathematics of Buying"));
        QCOMPARE(text(start->lblNum1), std::string("4"));
        QVERIFY(d.click(start->optNumProbs[1]));
        QCOMPARE(text(start->lblNum2), std::string("8"));
        QVERIFY(d.click(start->cmdStart));
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(d.waiting(), Waiting::Answer);
            QCOMPARE(gUnitTestProblem, k);
            QCOMPARE(gShown.back().lesson, gLessonName[1][size_t((k + 1) / 2)]);
            QVERIFY(!d.lesson().fraNav->isVisible());
            QVERIFY(d.clickAnswerBox(k == 8 ? otherBox(gShown.back().correctBox) : gShown.back().correctBox));
        }
        auto* results = qobject_cast<frmChapterTestResults*>(d.dialog());
        QVERIFY(results);
        QCOMPARE(results->windowTitle(), QString("Tessivar"));
        QCOMPARE(text(results->lblPercent), std::string(" Percent Correct: 88% (7 out of 8)"));
        QCOMPARE(text(results->lblLessonDesc[5]), std::string("Cash Discounts: Ordinary Dating"));
        QCOMPARE(int(gSessionRecords.size()), records + 1);
        QVERIFY(QString::fromStdString(gSessionRecords[size_t(records)]).contains("5105008007"));
        QVERIFY(d.click(results->cmdReview[3]));
        auto* review = qobject_cast<frmTestProbReview*>(d.dialog());
        QVERIFY(review);
        QCOMPARE(gShown.back().boxes, gShown[2].boxes);
        QCOMPARE(text(review->lblHeading), std::string("Unit Test Problem Review"));
        QVERIFY(d.click(review->cmdContinue));
        results = qobject_cast<frmChapterTestResults*>(d.dialog());
        QVERIFY(results);
        QVERIFY(d.click(results->cmdContinue));
        QCOMPARE(d.waiting(), Waiting::Idle);
        QCOMPARE(gUnitTestMode, 0);
        QCOMPARE(int(gSessionRecords.size()), records + 1);
    }

    // A double-click on an answer box: the first click answers the problem;
    // the second, arriving as the next problem's answer wait begins, is
    // dropped, as the navigation buttons drop clicks early in a pause.
    void doubleClickAnswersOneProblem() {
        ProgramDriver d;
        QVERIFY(d.openMenu());
        gSampleSumsTitle = "Single Discount Equivalents";
        AttachSample l1("INVOICES AND TRADE DISCOUNTS"), l2("SINGLE DISCOUNT EQUIVALENTS"),
            l3("CASH DISCOUNTS: ORDINARY DATING METHOD"), l4("CASH DISCOUNTS: OTHER DATING METHODS");
        QVERIFY(d.startLesson(1, 5));
        auto* start = qobject_cast<frmChapterTestStart*>(d.dialog());
        QVERIFY(start);
        QVERIFY(d.click(start->optNumProbs[1]));
        QVERIFY(d.click(start->cmdStart));
        QCOMPARE(gUnitTestProblem, 1);
        QVERIFY(d.clickAnswerBox(1));
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(gUnitTestProblem, 2);
        QVERIFY(d.clickAnswerBox(1));  // the double-click's first click
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(gUnitTestProblem, 3);
        QWidget* boxA = d.lesson().picAnswer[1];
        double since = -1;
        QVERIFY(d.run([&] {  // its second click
            since = SecondsSinceAnswerWaitStart();
            QTest::mouseClick(boxA, Qt::LeftButton, Qt::NoModifier, boxA->rect().center());
        }));
        QVERIFY(since >= 0 && since < 0.1);
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(gUnitTestProblem, 3);
        QCOMPARE(gUnitTestList[3][kUnitTestChosen], std::string());
        // A click after the first tenth of a second answers.
        d.idle(110);
        QVERIFY(d.run([&] { QTest::mouseClick(boxA, Qt::LeftButton, Qt::NoModifier, boxA->rect().center()); }));
        QCOMPARE(gUnitTestProblem, 4);
        QCOMPARE(gUnitTestList[3][kUnitTestChosen], std::string("A"));
        // The lettered answer buttons have the same guard.
        QVERIFY(d.run([&] { d.lesson().cmdAnswer_Click(1); }));
        QCOMPARE(gUnitTestProblem, 4);
        d.idle(110);
        QVERIFY(d.run([&] { d.lesson().cmdAnswer_Click(1); }));
        QCOMPARE(gUnitTestProblem, 5);
        QCOMPARE(gUnitTestList[4][kUnitTestChosen], std::string("B"));
        QVERIFY(d.leaveLesson());
    }
};

TESS_TEST_MAIN(TestAnswersProgram)
#include "test_answers_program.moc"
