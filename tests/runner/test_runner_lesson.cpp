// A lesson run through the real menu and lesson window: concept screens
// with pauses and the screen strip, section tabs, Previous, restart, the
// ways to leave, the busy guard, the 0.1 s guard of a pause, File > Exit
// during a lesson, and the lesson-test confirmation.
#include <QTimer>

#include "engine/drawing/busywait.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "records/records.h"
#include "runner/frmMenu.h"
#include "runner/frmPR.h"
#include "runner/handshake.h"
#include "runner/section.h"
#include "runner/state.h"
#include "support/handshake_lesson.h"
#include "support/program_driver.h"
#include "support/testmain.h"

using testsupport::HandshakeLesson;
using testsupport::ProgramDriver;
using testsupport::Waiting;

namespace {
// Both images are converted to RGB32 before comparing, so a held picture stored in another pixel
// format still matches when its pixels agree.
bool sameImage(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

// Each private slot is one Qt Test case. Each case builds its own HandshakeLesson and
// ProgramDriver, opens the menu and starts unit 1, lesson 1 before driving the lesson window.
class TestRunnerLesson : public QObject {
    Q_OBJECT
private slots:
    void conceptScreensAndTabs() {
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        d.menu().grab().save(testsupport::artifactPath("runner_menu_window.png"));
        QVERIFY(d.startLesson(1, 1));
        // Right after the start, the first concept step is shown and the driver is waiting at a
        // pause.
        QCOMPARE(d.waiting(), Waiting::Pause);
        frmPR& pr = d.lesson();
        QVERIFY(pr.isVisible());
        QVERIFY(!d.menu().isVisible());
        QCOMPARE(pr.windowTitle(), QString("Handshake Lesson"));
        QCOMPARE(gUnitNum, 1);
        QCOMPARE(gLessonNum, 1);
        QCOMPARE(lesson.visits.size(), size_t(1));
        QCOMPARE(lesson.visits[0].section, 1);
        QCOMPARE(lesson.visits[0].mode, modeConcept);
        QCOMPARE(lesson.visits[0].screen, 1);
        // The "of 3" comes from the lesson's three concept screens. The label counts from 1.
        QCOMPARE(pr.lblScreenNumber->text(), QString("Lesson\nConcept\nScreen\n1 of 3"));
        pr.grab().save(testsupport::artifactPath("runner_lesson_window.png"));
        QVERIFY(pr.picScreenBox->isVisible());
        QVERIFY(pr.cmdNavigate[2]->isVisible());
        QVERIFY(pr.fraAnimSpeed->isVisible());
        QVERIFY(sameImage(pr.picNav[1]->canvas().image(), pr.picHoldImage[1]));
        QVERIFY(sameImage(pr.picNav[2]->canvas().image(), pr.picHoldImage[6]));

        // Two steps per screen, three screens, then the examples.
        for (int step = 0; step < 5; ++step) QVERIFY(d.clickContinue());
        // The first step is already showing at the start, so five Continues (2 steps × 3 screens −
        // 1) end on the second step of screen 3.
        QCOMPARE(lesson.visits.back().screen, 3);
        // A panel click past the last concept step moves on to section 2, the examples.
        QVERIFY(d.clickPanel());
        QCOMPARE(lesson.visits.back().section, 2);
        QCOMPARE(lesson.visits.back().mode, modeExample);
        QVERIFY(sameImage(pr.picNav[2]->canvas().image(), pr.picHoldImage[2]));
        QVERIFY(sameImage(pr.picNav[1]->canvas().image(), pr.picHoldImage[5]));
        QVERIFY(!pr.lblScreenNumber->isVisible());
        QVERIFY(pr.cmdNavigate[5]->isVisible() && pr.cmdNavigate[8]->isVisible());

        // "Same example again" keeps the seed; the example's end goes to practice.
        const int seed = lesson.visits.back().seed;
        QVERIFY(d.clickNavigate(8));
        QCOMPARE(lesson.visits.back().mode, modeExample);
        // The repeated example reuses the stored seed, so it draws the same problem.
        QCOMPARE(lesson.visits.back().seed, seed);
        QVERIFY(d.clickContinue());
        QCOMPARE(lesson.visits.back().section, 3);
        QCOMPARE(lesson.visits.back().mode, modeNewProblem);
        QCOMPARE(pr.lblPracticeResults->text(), QString(" Practice Probs Attempted: 0  Correct: 0 "));
        // The animation-speed frame is hidden in practice, where nothing is animated.
        QVERIFY(!pr.fraAnimSpeed->isVisible());

        // Tab 1 goes back to the first concept screen.
        QVERIFY(d.clickTab(1));
        QCOMPARE(lesson.visits.back().section, 1);
        QCOMPARE(lesson.visits.back().screen, 1);
        QVERIFY(d.leaveLesson());
        QVERIFY(d.menu().isVisible());
        // Leaving unloads the lesson window and clears the active flag, so the next start builds a
        // fresh window.
        QVERIFY(!LessonWindowLoaded());
        QCOMPARE(gLessonWindowActive, 0);
    }

    void previousAndScreenBoxes() {
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        QVERIFY(d.clickContinue());
        QVERIFY(d.clickContinue());  // screen 2, first step
        QCOMPARE(lesson.visits.back().screen, 2);
        // Previous depends on the step. At a screen's first step it goes back one screen.
        QVERIFY(d.clickNavigate(0));  // at the first step: the screen before
        QCOMPARE(lesson.visits.back().screen, 1);
        QVERIFY(d.clickNavigate(1));  // Next
        QCOMPARE(lesson.visits.back().screen, 2);
        QVERIFY(d.clickContinue());   // screen 2, second step
        QVERIFY(d.clickNavigate(0));  // past the first step: the same screen again
        QCOMPARE(lesson.visits.back().screen, 2);
        // Screen boxes: 3 screens at 27, 67, 107; the current one red 26 x 26.
        frmPR& pr = d.lesson();
        // The boxes sit 40 pixels apart. The current box (screen 2) is one pixel smaller than the
        // 27 × 27 boxes around it.
        QCOMPARE(pr.picScreenNum[1]->geometry(), QRect(27, 18, 27, 27));
        QCOMPARE(pr.picScreenNum[2]->geometry(), QRect(67, 18, 26, 26));
        QCOMPARE(pr.picScreenNum[3]->geometry(), QRect(107, 18, 27, 27));
        // The current box is red from its corner. Another box has red only in its border, at (1,
        // 1), with a white inside at (3, 3).
        QCOMPARE(pr.picScreenNum[2]->canvas().pixel(0, 0), plat::colors::Red);
        QCOMPARE(pr.picScreenNum[1]->canvas().pixel(1, 1), plat::colors::Red);
        QCOMPARE(pr.picScreenNum[1]->canvas().pixel(3, 3), plat::colors::White);
        // With three screens, box 4 stays hidden.
        QVERIFY(!pr.picScreenNum[4]->isVisible());
        // Clicking a screen box jumps straight to that screen.
        QVERIFY(d.click(pr.picScreenNum[3]));
        QCOMPARE(lesson.visits.back().screen, 3);
        QVERIFY(d.clickTab(3));
        // Restart is triggered from practice, which is reached through tab 3, and it returns to
        // the concept section.
        QVERIFY(d.trigger(pr.mnuFileRestart));  // back to the concept section
        QCOMPARE(lesson.visits.back().section, 1);
        QCOMPARE(lesson.visits.back().mode, modeConcept);
    }

    void waysToLeave_data() {
        // The column "way" selects one of the four branches of the switch in waysToLeave.
        QTest::addColumn<int>("way");
        QTest::newRow("Return to Menu") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("File > Return to Menu") << 2;
        QTest::newRow("title-bar close") << 3;
    }
    void waysToLeave() {
        QFETCH(int, way);
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        // The records are cleared after the menu opens, so the count at the end reflects only this
        // lesson run.
        gSessionRecords.clear();
        QVERIFY(d.startLesson(1, 1));
        frmPR& pr = d.lesson();
        switch (way) {
            case 0: QVERIFY(d.clickNavigate(3)); break;
            case 1: QVERIFY(d.pressEsc()); break;
            case 2: QVERIFY(d.trigger(pr.mnuFileReturn)); break;
            // The close is sent inside run, so the driver sees the window's close handling as part
            // of this step.
            case 3: QVERIFY(d.run([&] { pr.close(); })); break;
        }
        QCOMPARE(d.waiting(), Waiting::Idle);
        // A single visit shows that leaving did not show another screen on the way out.
        QCOMPARE(lesson.visits.size(), size_t(1));
        QVERIFY(d.menu().isVisible());
        QVERIFY(!LessonWindowLoaded());
        QCOMPARE(int(gSessionRecords.size()), 0);  // nothing attempted, nothing saved
        // The next run starts afresh.
        QVERIFY(d.startLesson(1, 1));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(lesson.visits.back().mode, modeConcept);
        // The cancel flag is back at 0 after the leave, so it cannot cut short the new run.
        QCOMPARE(gCancelFlag, 0);
    }

    void pauseIgnoresNavigationInItsFirstTenthOfASecond() {
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        frmPR& pr = d.lesson();
        double early = -1;
        QVERIFY(d.run([&] {
            // A fresh pause, then an immediate click on Continue.
            gWaitStartTime = plat::monotonicSeconds();
            early = SecondsSincePauseStart();
            QTest::mouseClick(pr.cmdNavigate[2], Qt::LeftButton);
        }));
        // Within the first 0.1 s, the Continue click is dropped. The continue flag stays 0 and the
        // lesson still shows only its first step.
        QVERIFY(early < 0.1);
        QCOMPARE(gContinueFlag, 0);
        QCOMPARE(lesson.stepsShown, 1);
        // The panel has no such guard.
        QVERIFY(d.run([&] {
            gWaitStartTime = plat::monotonicSeconds();
            // A panel click during the same fresh pause advances to the second step.
            QTest::mouseClick(pr.pnlLesson, Qt::LeftButton);
        }));
        QCOMPARE(lesson.stepsShown, 2);
        // Idling for 150 ms carries the pause past its 0.1 s guard.
        d.idle(150);
        QVERIFY(d.run([&] { QTest::mouseClick(pr.cmdNavigate[2], Qt::LeftButton); }));
        // The lesson was on screen 1's second step, so this Continue opens screen 2.
        QCOMPARE(lesson.visits.back().screen, 2);
    }

    void busyGuardDropsInputDuringADelay() {
        HandshakeLesson lesson;
        lesson.screenCount = 1;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        QVERIFY(d.clickContinue());
        frmPR& pr = d.lesson();
        int waitingSeen = -1, optionBefore = gAnimSpeedOption;
        d.idle(110);  // past the pause's first tenth of a second
        // The example waits 0.3 s before its pause; input arrives meanwhile.
        // The input comes at the first event the delay handles, however late
        // the machine runs it.
        QTimer during;
        // A zero-interval timer fires on every event-loop pass. It acts only once gWaiting is 1,
        // which is the delay, and then stops, so the four inputs are sent exactly once.
        connect(&during, &QTimer::timeout, &pr, [&] {
            if (gWaiting != 1) return;
            during.stop();
            waitingSeen = gWaiting;
            // Four inputs arrive during the delay: a panel click, File > Return to Menu, speed
            // option 3, and strip picture 3.
            QTest::mouseClick(pr.pnlLesson, Qt::LeftButton);
            pr.mnuFileReturn->trigger();
            QTest::mouseClick(pr.optAnimSpeed[3], Qt::LeftButton);
            QTest::mouseClick(pr.picNav[3], Qt::LeftButton);
        });
        QVERIFY(d.run([&] {
            during.start(0);
            QTest::mouseClick(pr.cmdNavigate[2], Qt::LeftButton);
        }));
        during.stop();
        QCOMPARE(waitingSeen, 1);
        // All four inputs were dropped. The example still reaches its pause, nothing was
        // cancelled, the speed option and its checked button are unchanged, and the section is
        // still 2.
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(lesson.visits.back().mode, modeExample);
        QCOMPARE(gCancelFlag, 0);
        QCOMPARE(gAnimSpeedOption, optionBefore);
        QVERIFY(pr.optAnimSpeed[size_t(optionBefore)]->isChecked());
        QCOMPARE(gSection, 2);
        // Esc has no busy guard: it leaves even during a delay.
        QVERIFY(d.clickTab(1));
        QVERIFY(d.run([&] {
            // Setting gWaiting to 1 by hand makes the Esc key arrive as if during a delay. It is
            // reset afterwards so later input is not blocked.
            gWaiting = 1;
            QTest::keyClick(pr.pnlLesson, Qt::Key_Escape);
            gWaiting = 0;
        }));
        QCOMPARE(d.waiting(), Waiting::Idle);
    }

    void animationSpeedOptions() {
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        QVERIFY(d.click(d.lesson().optAnimSpeed[3]));
        // Option 3 gives a speed unit of 0, and option 2 gives 0.002.
        QCOMPARE(gAnimSpeedUnit, 0.0);
        QVERIFY(d.click(d.lesson().optAnimSpeed[2]));
        QCOMPARE(gAnimSpeedUnit, 0.002);
        QVERIFY(d.click(d.lesson().optAnimSpeed[3]));
        QVERIFY(d.leaveLesson());
        QVERIFY(d.startLesson(1, 1));
        // The chosen option survives leaving the lesson and starting it again within the same menu
        // session.
        QVERIFY(d.lesson().optAnimSpeed[3]->isChecked());
        QCOMPARE(gAnimSpeedOption, 3);
    }

    // The driver's promise: a run it was told to make at one speed fails
    // when the program runs at another (the menu's load resets the speed).
    void driverFailsARunAtAnotherSpeed() {
        HandshakeLesson lesson;
        ProgramDriver d;
        // Choosing a speed before openMenu is refused with this warning, because the menu's load
        // would set the speed to "Slower" anyway.
        QTest::ignoreMessage(QtWarningMsg,
                             "ProgramDriver: choose the speed after openMenu(): the menu's load sets \"Slower\"");
        QVERIFY(!d.chooseSpeed(3));
        QVERIFY(d.openMenu());
        QVERIFY(d.chooseSpeed(3));
        QCOMPARE(gAnimSpeedUnit, 0.0);
        QVERIFY(d.startLesson(1, 1));
        QVERIFY(d.lesson().optAnimSpeed[3]->isChecked());
        QVERIFY(d.clickContinue());
        // This marks the check that fails during the following run as expected. The Continue mode
        // lets the test go on to the checks after it.
        QEXPECT_FAIL("", "the speed was set back behind the driver's back", Continue);
        const bool ran = d.run([] {
            // Inside the run, the program's speed is set back to option 1 with unit 0.005, which
            // differs from the option 3 the driver chose.
            gAnimSpeedOption = 1;
            gAnimSpeedUnit = 0.005;
        });
        QVERIFY(!ran);
        QVERIFY(!d.clickContinue());  // no further input once failed
    }

    void exitDuringALessonSavesThePracticeRecord() {
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        QVERIFY(d.clickTab(3));
        // Tab 3 shows the first practice problem and Continue shows a second, so two are counted
        // as attempted.
        QVERIFY(d.clickContinue());  // a second problem
        QCOMPARE(gPracticeAttempted, 2);
        gSessionRecords.clear();
        // File > Exit ends the whole program rather than returning to the menu. On the way out it
        // writes one session record and resets the practice counter.
        QVERIFY(d.trigger(d.lesson().mnuFileExit));
        QCOMPARE(d.waiting(), Waiting::Ended);
        QCOMPARE(int(gSessionRecords.size()), 1);
        QVERIFY(QString::fromStdString(gSessionRecords[0]).contains("0101002"));  // unit 1, lesson 1, 2 attempted
        QCOMPARE(gPracticeAttempted, 0);
        QVERIFY(!LessonWindowLoaded());
    }

    void leavingPracticeSavesOnce() {
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        gSessionRecords.clear();
        QVERIFY(d.clickTab(3));
        // Practice opens with zero attempts. A Continue counts one more attempt without a correct
        // answer.
        QCOMPARE(pr_results(d), QString(" Practice Probs Attempted: 0  Correct: 0 "));
        QVERIFY(d.clickContinue());
        QCOMPARE(pr_results(d), QString(" Practice Probs Attempted: 1  Correct: 0 "));
        QVERIFY(d.clickTab(2));  // leaving practice saves the record
        QCOMPARE(int(gSessionRecords.size()), 1);
        QVERIFY(d.leaveLesson());
        // The record was already written when practice was left, so leaving the lesson does not
        // add a second one.
        QCOMPARE(int(gSessionRecords.size()), 1);
    }

    void lessonTestTabAsksBeforeEndingTheTest() {
        HandshakeLesson lesson;
        ProgramDriver d;
        QVERIFY(d.openMenu());
        QVERIFY(d.startLesson(1, 1));
        // Tab 4 enters the lesson test, and its first problem draws on seed 1 of the test seeds.
        QVERIFY(d.clickTab(4));
        QCOMPARE(lesson.visits.back().mode, modeLessonTest);
        QCOMPARE(gLessonTestMode, 1);
        const std::array<int, 6> seeds = gTestSeeds;
        QCOMPARE(lesson.visits.back().seed, gTestSeeds[1]);
        QVERIFY(d.clickContinue());
        // Continue moves the test to its second problem.
        QCOMPARE(gLessonTestProblem, 2);
        // Pressing tab 4 again during a test asks first, and the driver then waits on the question
        // box.
        QVERIFY(d.clickTab(4));
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QCOMPARE(d.dialogText(), QString("You are doing a Lesson Test.\n\nDo you want to end the test?"));
        // Answering No keeps the test where it was, still on problem 2 and waiting at a pause.
        QVERIFY(d.answerDialog("No"));
        QCOMPARE(d.waiting(), Waiting::Pause);
        QCOMPARE(gLessonTestProblem, 2);
        QVERIFY(d.clickNavigate(3));  // Return to Menu asks too
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QVERIFY(d.pressKey(d.dialog(), Qt::Key_Escape));  // Esc does not answer a Yes/No box
        QCOMPARE(d.waiting(), Waiting::Dialog);
        QVERIFY(d.answerDialog("No"));
        QVERIFY(d.clickTab(4));
        // Answering Yes restarts the test at problem 1. The test mode stays on and a new set of
        // seeds is drawn.
        QVERIFY(d.answerDialog("Yes"));
        QCOMPARE(gLessonTestProblem, 1);
        QCOMPARE(gLessonTestMode, 1);
        bool allDifferent = true;
        // Test seeds 1 through 5 are compared in every pair (10 pairs), and no two may be equal.
        // Index 0 takes no part in this check.
        for (int i = 1; i <= 5; ++i)
            for (int j = i + 1; j <= 5; ++j)
                allDifferent = allDifferent && gTestSeeds[size_t(i)] != gTestSeeds[size_t(j)];
        QVERIFY(allDifferent);
        QVERIFY(gTestSeeds != seeds);
        // File > Return to Menu leaves without a question.
        QVERIFY(d.trigger(d.lesson().mnuFileReturn));
        QCOMPARE(d.waiting(), Waiting::Idle);
        // Leaving through File > Return to Menu also turns the test mode off.
        QCOMPARE(gLessonTestMode, 0);
    }

private:
    // This returns the practice label's text, which shows the attempted and correct counts.
    static QString pr_results(ProgramDriver& d) { return d.lesson().lblPracticeResults->text(); }
};

TESS_TEST_MAIN(TestRunnerLesson)
#include "test_runner_lesson.moc"
