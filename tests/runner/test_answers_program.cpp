// A practice problem and a unit test started from the real menu and run by
// the real lesson runner: the sample lesson stands in for the lessons of
// unit 1, answered with clicks on the answer boxes and the windows' buttons.
#include <QGuiApplication>
#include <QLabel>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include "platform/clock.h"
#include "records/session.h"
#include "records/state.h"
#include "runner/course.h"
#include "runner/frmChapterTestResults.h"
#include "runner/frmChapterTestStart.h"
#include "runner/frmCorrect.h"
#include "runner/frmPR.h"
#include "runner/frmTestProbReview.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/answers_driver.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using namespace answerstest;
using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {
// A press of the left button on `box` at `at` ms on the event clock and its
// release 20 ms later, handed to the window system's entry as a mouse hands
// them in.
void pressAndRelease(QWidget* box, int at) {
    QWindow* win = box->window()->windowHandle();
    const QPoint pos = win->mapFromGlobal(box->mapToGlobal(box->rect().center()));
    QTest::lastMouseTimestamp = at - 1;
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, pos, 1);
    QTest::lastMouseTimestamp = at + 19;
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, pos, 1);
}

// The mouse button events a widget receives.
struct MouseEvents : QObject {
    QStringList kinds;
    explicit MouseEvents(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress: kinds << "press"; break;
            case QEvent::MouseButtonDblClick: kinds << "double"; break;
            case QEvent::MouseButtonRelease: kinds << "release"; break;
            default: break;
        }
        return false;
    }
};

// Unit 1's four lessons as sample lessons, while it lives.
struct SampleUnitOne {
    SampleUnitOne() { gSampleSumsTitle = "Single Discount Equivalents"; }
    AttachSample l1{"INVOICES AND TRADE DISCOUNTS"}, l2{"SINGLE DISCOUNT EQUIVALENTS"},
        l3{"CASH DISCOUNTS: ORDINARY DATING METHOD"}, l4{"CASH DISCOUNTS: OTHER DATING METHODS"};
};

// Starts unit 1's unit test from the menu with the fewest problems; true
// once problem 1 waits for its answer.
bool startShortUnitTest(ProgramDriver& d) {
    if (!d.startLesson(1, 5)) return false;
    auto* start = qobject_cast<frmChapterTestStart*>(d.dialog());
    return start && d.click(start->optNumProbs[1]) && d.click(start->cmdStart) && d.waiting() == Waiting::Answer;
}
}  // namespace

class TestAnswersProgram : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetLessonState();
        UnloadLessonWindow();
    }

    // A script's wait sleeps until input arrives: no timer of its own wakes
    // it while the student thinks (it used to wake every half second), and
    // the input that ends it, a leave request here, ends it at once.
    void answerWaitSleepsUntilInput() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        gCancelFlag = 0;
        QTimer::singleShot(1600, [] { gCancelFlag = 1; });
        int steps = 0;
        const std::int64_t t0 = plat::monotonicNs();
        while (gCancelFlag == 0) {
            ScriptWaitStep(ScriptWait::Answer);
            ++steps;
        }
        const double seconds = double(plat::monotonicNs() - t0) / 1e9;
        QVERIFY2(steps <= 2, qPrintable(QString("woke %1 times").arg(steps)));
        QVERIFY2(seconds >= 1.55 && seconds < 5, qPrintable(QString::number(seconds)));
        gCancelFlag = 0;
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
        SampleUnitOne unit;
        const int records = int(gSessionRecords.size());
        // As a lesson left on its concept screens leaves it.
        gModeCode = modeConcept;
        QVERIFY(d.startLesson(1, 5));
        auto* start = qobject_cast<frmChapterTestStart*>(d.dialog());
        QVERIFY(start);
        // Behind the start window the lesson window shows no lesson
        // screen's label.
        QVERIFY(d.lesson().isVisible());
        QVERIFY2(!d.lesson().lblScreenNumber->isVisible(), qPrintable(d.lesson().lblScreenNumber->text()));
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

    // One press of the mouse answers at most one problem. A unit test's box A
    // is pressed twice, the presses `gap` ms apart on the event clock and in
    // real time, through the window system's entry as a mouse hands them in:
    // the toolkit makes a double-click of two quick presses on one spot, as
    // it does for the student. The first press answers problem 1 and brings
    // up problem 2; within the desktop's double-click interval (400 ms) the
    // second press answers nothing, whether it comes as a double-click or
    // lands on another box; after it, it is a click of its own.
    void onePressAnswersOneProblem_data() {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("secondBox");
        QTest::addColumn<QString>("delivered");  // what box A received
        QTest::addColumn<int>("answered");
        QTest::newRow("double-click, 50 ms") << 50 << 1 << "press release double release" << 1;
        QTest::newRow("double-click, 150 ms") << 150 << 1 << "press release double release" << 1;
        QTest::newRow("double-click, 300 ms") << 300 << 1 << "press release double release" << 1;
        QTest::newRow("two clicks, 450 ms") << 450 << 1 << "press release press release" << 2;
        QTest::newRow("A then B, 300 ms") << 300 << 2 << "press release" << 1;
    }
    void onePressAnswersOneProblem() {
        QFETCH(int, gap);
        QFETCH(int, secondBox);
        QFETCH(int, answered);
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        if (interval <= 300 || interval >= 450) QSKIP("the rows expect a double-click interval between 300 and 450 ms");
        ProgramDriver d;
        QVERIFY(d.openMenu());
        SampleUnitOne unit;
        QVERIFY(startShortUnitTest(d));
        d.idle(150);  // the student reads problem 1

        QWidget* boxA = d.lesson().picAnswer[1];
        MouseEvents delivered(boxA);
        const int clock = QTest::lastMouseTimestamp + 100000;  // later than any earlier event
        const std::int64_t t0 = plat::monotonicNs();
        QVERIFY(d.run([&] { pressAndRelease(d.lesson().picAnswer[1], clock); }));
        QCOMPARE(d.waiting(), Waiting::Answer);
        QCOMPARE(gUnitTestProblem, 2);
        const int left = gap - int((plat::monotonicNs() - t0) / 1'000'000);
        if (left > 0) d.idle(left);
        QVERIFY(d.run([&] { pressAndRelease(d.lesson().picAnswer[size_t(secondBox)], clock + gap); }));
        QTEST(delivered.kinds.join(' '), "delivered");
        QCOMPARE(gUnitTestProblem, 1 + answered);
        QCOMPARE(gUnitTestList[1][kUnitTestChosen], std::string("A"));
        QCOMPARE(gUnitTestList[2][kUnitTestChosen], std::string(answered == 2 ? "A" : ""));

        // Problem 2 still takes a later press.
        if (answered == 1) {
            d.idle(interval);
            QVERIFY(d.run([&] { pressAndRelease(d.lesson().picAnswer[2], clock + gap + interval + 100); }));
            QCOMPARE(gUnitTestProblem, 3);
            QCOMPARE(gUnitTestList[2][kUnitTestChosen], std::string("B"));
        }
        QVERIFY(d.leaveLesson());
    }

    // A press on an answer box or a lettered answer button in the first
    // tenth of a second of the answer wait is dropped; a later one answers.
    void answersWaitATenthOfASecond_data() {
        QTest::addColumn<bool>("box");
        QTest::newRow("letter button") << false;
        QTest::newRow("answer box") << true;
    }
    void answersWaitATenthOfASecond() {
        QFETCH(bool, box);
        ProgramDriver d;
        QVERIFY(d.openMenu());
        SampleUnitOne unit;
        QVERIFY(startShortUnitTest(d));
        // Presses far apart on the event clock: never one double-click.
        const int clock = QTest::lastMouseTimestamp + 100000;
        auto pressB = [&](int at) {
            if (box)
                pressAndRelease(d.lesson().picAnswer[2], at);
            else
                d.lesson().cmdAnswer_Click(1);
        };
        double since = -1;
        QVERIFY(d.run([&] {
            since = SecondsSinceAnswerWaitStart();
            pressB(clock);
        }));
        QVERIFY(since >= 0 && since < 0.1);
        QCOMPARE(gUnitTestProblem, 1);
        d.idle(110);
        QVERIFY(d.run([&] { pressB(clock + 2000); }));
        QCOMPARE(gUnitTestProblem, 2);
        QCOMPARE(gUnitTestList[1][kUnitTestChosen], std::string("B"));
        QVERIFY(d.leaveLesson());
    }
};

TESS_TEST_MAIN(TestAnswersProgram)
#include "test_answers_program.moc"
